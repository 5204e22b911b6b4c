#pragma once

#include "link/rdmuid.h"

#include <QMetaType>
#include <QString>

// A value of a device record and whether the device has reported it.
template <typename T>
struct RdmParameter
{
    T value = T();
    bool isSet = false;
};

// One parameter a device supports: its id and the text shown for it.
struct RdmDeviceParameter
{
    quint16 pid = 0;
    QString description;
};

// One DMX personality of a device.
struct RdmDevicePersonality
{
    QString description;
};

// One sensor of a device: its definition and its last values.
struct RdmSensor
{
    quint8 type = 0x7F;
    quint8 unit = 0;
    quint8 prefix = 0;
    qint16 rangeMin = 0;
    qint16 rangeMax = -1;
    qint16 normalMin = 0;
    qint16 normalMax = -1;
    bool recordedValueSupport = false;
    QString description;
    qint16 presentValue = 0;
    qint16 lowestValue = 0;
    qint16 highestValue = 0;
    qint16 recordedValue = 0;
};

Q_DECLARE_METATYPE(RdmParameter<QString>)
Q_DECLARE_METATYPE(RdmParameter<RdmUid>)
Q_DECLARE_METATYPE(RdmParameter<quint16>)
Q_DECLARE_METATYPE(RdmParameter<int>)
Q_DECLARE_METATYPE(RdmDeviceParameter)
Q_DECLARE_METATYPE(RdmDevicePersonality)
Q_DECLARE_METATYPE(RdmParameter<RdmDeviceParameter>)
Q_DECLARE_METATYPE(RdmParameter<RdmDevicePersonality>)
