#pragma once

#include <QByteArray>
#include <QMetaType>

// The decoded answers to DEVICE_INFO, SENSOR_DEFINITION and SENSOR_VALUE.
struct RdmDeviceInfoData
{
    quint16 rdmProtocolVersion = 0;
    quint16 deviceModelId = 0;
    quint16 productCategory = 0;
    quint32 softwareVersionId = 0;
    quint16 dmxFootprint = 0;
    quint8 currentPersonality = 0;
    quint8 personalityCount = 0;
    quint16 dmxStartAddress = 0;
    quint16 subDeviceCount = 0;
    quint8 sensorCount = 0;
};

struct RdmSensorDefinitionData
{
    quint8 sensorNumber = 0;
    quint8 type = 0;
    quint8 unit = 0;
    quint8 prefix = 0;
    qint16 rangeMin = 0;
    qint16 rangeMax = 0;
    qint16 normalMin = 0;
    qint16 normalMax = 0;
    quint8 recordedValueSupport = 0;
    QByteArray description;
};

struct RdmSensorValueData
{
    quint8 sensorNumber = 0;
    qint16 presentValue = 0;
    qint16 lowestValue = 0;
    qint16 highestValue = 0;
    qint16 recordedValue = 0;
};

Q_DECLARE_METATYPE(RdmDeviceInfoData)
Q_DECLARE_METATYPE(RdmSensorDefinitionData)
Q_DECLARE_METATYPE(RdmSensorValueData)
