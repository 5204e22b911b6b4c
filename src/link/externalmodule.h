#pragma once

#include "link/kbd_dev_info_t.h"
#include "link/modulesettngs.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One external module behind a controller's hub, as the session reads it and the
// external modules page edits it. A plain value.
class ExternalModule
{
public:
    enum DeviceType { NV459 = 1, NV405 = 2, NV937 = 3, NV482 = 6 };

    ExternalModule() = default;
    ExternalModule(const ExternalModule& other) = default;
    explicit ExternalModule(const kbd_dev_info_t& info);
    explicit ExternalModule(const kbd_msg_get_device_info_response_t& response);

    // Copies everything but the missing flag: whether the hub reaches a module is the
    // target's own knowledge.
    ExternalModule& operator=(const ExternalModule& other);

    ExternalModule& operator<<(const kbd_dev_info_t& info);
    ExternalModule& operator<<(const kbd_msg_get_device_info_response_t& response);
    ExternalModule& operator<<(const nv459_settings_t& settings);
    ExternalModule& operator<<(const nv482_settings_t& settings);

    bool operator==(const ExternalModule& other) const;
    bool operator!=(const ExternalModule& other) const { return !(*this == other); }

    bool isNV459() const { return m_deviceType == NV459; }
    bool isNV405() const { return m_deviceType == NV405; }
    bool isNV937() const { return m_deviceType == NV937; }
    bool isNV482() const { return m_deviceType == NV482; }
    // True for the models that have a settings record.
    bool hasSettings() const { return isNV459() || isNV405() || isNV937() || isNV482(); }

    QString deviceTypeString() const;
    static QString deviceTypeString(int type);
    QString serialNumberString() const;

    // Both logical addresses (24 bits) equal.
    bool cmpLogicalAddresses(const ExternalModule& other) const;
    // Same type and equal settings as the type's record defines them; a type without a
    // record never compares equal.
    bool cmpParameters(const ExternalModule& other) const;
    void clearParams();
    void printDebug() const {}

    quint32 m_serialNumber = 0;
    quint16 m_digitalAddress = 0;
    quint8 m_analogAddress = 0;
    quint8 m_deviceType = 0;
    quint8 m_digitalInputsCount = 0;
    quint8 m_analogInputsCount = 0;
    QString m_label;
    bool m_missing = false;
    ModuleSettngs m_settings;

private:
    void takeDeviceInfo(const kbd_dev_info_t& info);
};
Q_DECLARE_METATYPE(ExternalModule)
Q_DECLARE_METATYPE(QList<ExternalModule>)
