#pragma once

#include "link/rdm.h"
#include "link/rdmdev.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// What the RDM views ask of a device, queued for the session's thread.
class RdmCommandBase
{
public:
    virtual ~RdmCommandBase() = default;
    virtual int type() const { return 0; }
};

// A command addressed to one device.
class RdmCommand : public RdmCommandBase
{
public:
    RdmCommand(const RdmDev& device, Rdm::CommandClass commandClass, Rdm::RdmCategories pid);
    int type() const override { return 0; }

    RdmDev device() const { return m_device; }
    Rdm::CommandClass commandClass() const { return m_commandClass; }
    Rdm::RdmCategories pid() const { return m_pid; }
    bool hasUidAndSubDevice(const RdmUid& uid, int subDevice) const;

private:
    RdmDev m_device;
    Rdm::CommandClass m_commandClass;
    Rdm::RdmCategories m_pid;
};

class RdmSearchDeviceCommand : public RdmCommandBase
{
public:
    explicit RdmSearchDeviceCommand(int universeIndex) : m_universeIndex(universeIndex) {}
    int type() const override { return 1; }
    int universeIndex() const { return m_universeIndex; }
    void setUniverseIndex(int index) { m_universeIndex = index; }

private:
    int m_universeIndex;
};

class RdmCommandGroup : public RdmCommandBase
{
public:
    int type() const override { return 2; }
};

// A plain request: the type number, the command class and the parameter it carries.
template <int Type, Rdm::CommandClass Class, Rdm::RdmCategories Pid>
class RdmRequestCommand : public RdmCommand
{
public:
    explicit RdmRequestCommand(const RdmDev& device) : RdmCommand(device, Class, Pid) {}
    int type() const override { return Type; }
};

using RdmGetDeviceInfoCommand = RdmRequestCommand<3, Rdm::GET_COMMAND, Rdm::DEVICE_INFO>;
using RdmGetDeviceLabelCommand = RdmRequestCommand<5, Rdm::GET_COMMAND, Rdm::DEVICE_LABEL>;
using RdmGetManufacturerLabelCommand = RdmRequestCommand<7, Rdm::GET_COMMAND, Rdm::MANUFACTURER_LABEL>;
using RdmGetDeviceModelCommand = RdmRequestCommand<8, Rdm::GET_COMMAND, Rdm::DEVICE_MODEL_DESCRIPTION>;
using RdmGetBootSoftwareVersionLabelCommand = RdmRequestCommand<9, Rdm::GET_COMMAND, Rdm::BOOT_SOFTWARE_VERSION_LABEL>;
using RdmGetSoftwareVersionLabelCommand = RdmRequestCommand<10, Rdm::GET_COMMAND, Rdm::SOFTWARE_VERSION_LABEL>;
using RdmGetSupportedParametersCmd = RdmRequestCommand<15, Rdm::GET_COMMAND, Rdm::SUPPORTED_PARAMETERS>;
using RdmGetSupportedParametersEnhancedCommand =
    RdmRequestCommand<16, Rdm::GET_COMMAND, Rdm::SUPPORTED_PARAMETERS_ENHANCED>;
using RdmSetFactoryDefaultsCommand = RdmRequestCommand<18, Rdm::SET_COMMAND, Rdm::FACTORY_DEFAULTS>;

class RdmSetDeviceLabelCommand : public RdmCommand
{
public:
    RdmSetDeviceLabelCommand(const RdmDev& device, const QString& label)
        : RdmCommand(device, Rdm::SET_COMMAND, Rdm::DEVICE_LABEL), m_label(label) {}
    int type() const override { return 6; }
    QString label() const { return m_label; }

private:
    QString m_label;
};

class RdmGetPersonalityDescriptionCommand : public RdmCommand
{
public:
    RdmGetPersonalityDescriptionCommand(const RdmDev& device, const QList<int>& personalities)
        : RdmCommand(device, Rdm::GET_COMMAND, Rdm::DMX_PERSONALITY_DESCRIPTION), m_personalities(personalities) {}
    int type() const override { return 11; }
    QList<int> personalities() const { return m_personalities; }

private:
    QList<int> m_personalities;
};

class RdmSetPersonalityCommand : public RdmCommand
{
public:
    RdmSetPersonalityCommand(const RdmDev& device, int personality)
        : RdmCommand(device, Rdm::SET_COMMAND, Rdm::DMX_PERSONALITY), m_personality(personality) {}
    int type() const override { return 12; }
    int personality() const { return m_personality; }
    void setPersonality(int personality) { m_personality = personality; }

private:
    int m_personality;
};

class RdmSetDmxStartAddressCommand : public RdmCommand
{
public:
    RdmSetDmxStartAddressCommand(const RdmDev& device, int address)
        : RdmCommand(device, Rdm::SET_COMMAND, Rdm::DMX_START_ADDRESS), m_address(address) {}
    int type() const override { return 13; }
    int address() const { return m_address; }
    void setAddress(int address) { m_address = address; }

private:
    int m_address;
};

class RdmToggleIdentifyCommand : public RdmCommand
{
public:
    RdmToggleIdentifyCommand(const RdmDev& device, quint8 identify)
        : RdmCommand(device, Rdm::SET_COMMAND, Rdm::IDENTIFY_DEVICE), m_identify(identify) {}
    int type() const override { return 14; }
    quint8 identify() const { return m_identify; }
    void setIdentify(quint8 identify) { m_identify = identify; }

private:
    quint8 m_identify;
};

class RdmGetParameterDescriptionCommand : public RdmCommand
{
public:
    RdmGetParameterDescriptionCommand(const RdmDev& device, quint16 pid)
        : RdmCommand(device, Rdm::GET_COMMAND, Rdm::PARAMETER_DESCRIPTION), m_pid(pid) {}
    int type() const override { return 17; }
    quint16 pid() const { return m_pid; }
    void setPid(quint16 pid) { m_pid = pid; }

private:
    quint16 m_pid;
};

// A sensor request: the type number, the parameter and the sensor number.
template <int Type, Rdm::RdmCategories Pid>
class RdmSensorCommand : public RdmCommand
{
public:
    RdmSensorCommand(const RdmDev& device, quint8 sensorNumber)
        : RdmCommand(device, Rdm::GET_COMMAND, Pid), m_sensorNumber(sensorNumber) {}
    int type() const override { return Type; }
    quint8 sensorNumber() const { return m_sensorNumber; }
    void setSensorNumber(quint8 number) { m_sensorNumber = number; }

private:
    quint8 m_sensorNumber;
};

using RdmGetSensorDefinitionCommand = RdmSensorCommand<19, Rdm::SENSOR_DEFINITION>;
using RdmGetSensorValueCommand = RdmSensorCommand<20, Rdm::SENSOR_VALUE>;

using RdmCommandList = QList<QSharedPointer<RdmCommandBase>>;

Q_DECLARE_METATYPE(QSharedPointer<RdmCommandBase>)
