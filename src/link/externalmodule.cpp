#include "link/externalmodule.h"

#include "link/crypt.h"

#include <cstring>

ExternalModule::ExternalModule(const kbd_dev_info_t& info)
{
    takeDeviceInfo(info);
}

ExternalModule::ExternalModule(const kbd_msg_get_device_info_response_t& response)
{
    *this << response;
}

ExternalModule& ExternalModule::operator=(const ExternalModule& other)
{
    if (this == &other)
        return *this;
    const bool missing = m_missing;
    m_serialNumber = other.m_serialNumber;
    m_digitalAddress = other.m_digitalAddress;
    m_analogAddress = other.m_analogAddress;
    m_deviceType = other.m_deviceType;
    m_digitalInputsCount = other.m_digitalInputsCount;
    m_analogInputsCount = other.m_analogInputsCount;
    m_label = other.m_label;
    m_settings = other.m_settings;
    m_missing = missing;
    return *this;
}

void ExternalModule::takeDeviceInfo(const kbd_dev_info_t& info)
{
    m_serialNumber = info.serial;
    m_digitalAddress = info.digitalAddress;
    m_analogAddress = info.analogAddress;
    m_deviceType = info.moduleType;
    m_digitalInputsCount = info.digitalInputs;
    m_analogInputsCount = info.analogInputs;
}

ExternalModule& ExternalModule::operator<<(const kbd_dev_info_t& info)
{
    takeDeviceInfo(info);
    return *this;
}

ExternalModule& ExternalModule::operator<<(const kbd_msg_get_device_info_response_t& response)
{
    takeDeviceInfo(response.deviceInfo);
    // UTF-8 like every other label the hub sends and receives.
    m_label = QString::fromUtf8(response.label);
    return *this;
}

ExternalModule& ExternalModule::operator<<(const nv459_settings_t& settings)
{
    nv459ToModuleSettings(&m_settings, settings);
    return *this;
}

ExternalModule& ExternalModule::operator<<(const nv482_settings_t& settings)
{
    nv482ToModuleSettings(&m_settings, settings);
    return *this;
}

bool ExternalModule::operator==(const ExternalModule& other) const
{
    return m_serialNumber == other.m_serialNumber && m_digitalAddress == other.m_digitalAddress
        && m_analogAddress == other.m_analogAddress && m_deviceType == other.m_deviceType
        && m_digitalInputsCount == other.m_digitalInputsCount && m_analogInputsCount == other.m_analogInputsCount
        && m_label == other.m_label && m_missing == other.m_missing && m_settings == other.m_settings;
}

QString ExternalModule::deviceTypeString() const
{
    return deviceTypeString(m_deviceType);
}

QString ExternalModule::deviceTypeString(int type)
{
    switch (type) {
    case NV459: return QStringLiteral("NV459");
    case NV482: return QStringLiteral("NV482");
    default: return QStringLiteral("Unknown");
    }
}

QString ExternalModule::serialNumberString() const
{
    return Crypt::serialToString(m_serialNumber);
}

bool ExternalModule::cmpLogicalAddresses(const ExternalModule& other) const
{
    return m_digitalAddress == other.m_digitalAddress && m_analogAddress == other.m_analogAddress;
}

bool ExternalModule::cmpParameters(const ExternalModule& other) const
{
    if (m_deviceType != other.m_deviceType)
        return false;
    int length = 0;
    switch (m_deviceType) {
    case NV459:
    case NV937: length = nv459_settings_t::Size; break;
    case NV405: length = nv405_settings_t::Size; break;
    case NV482: length = nv482_settings_t::Size; break;
    default: return false;
    }
    return std::memcmp(m_settings.bytes, other.m_settings.bytes, size_t(length)) == 0;
}

void ExternalModule::clearParams()
{
    m_settings = ModuleSettngs();
}
