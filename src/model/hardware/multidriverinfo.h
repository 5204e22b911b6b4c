/*
 * Extends a DriverInfo with user name, password, configuration index and remember flag, plain
 * values whose setters neither check nor signal.
 */
#pragma once

#include "model/hardware/driverinfo.h"

// One target of a multi-device send: the device and the login and choices made for it.
class MultiDriverInfo : public DriverInfo
{
public:
    MultiDriverInfo() = default;
    MultiDriverInfo(const DriverInfo& info, const QString& username, const QString& password, int configIndex, bool remember);
    MultiDriverInfo(const MultiDriverInfo& other);
    MultiDriverInfo& operator=(const MultiDriverInfo& other);

    QString getUsername() const { return m_username; }
    QString getPassword() const { return m_password; }
    int getConfigIndex() const { return m_configIndex; }
    bool getRemember() const { return m_remember; }
    void setUsername(const QString& username) { m_username = username; }
    void setPassword(const QString& password) { m_password = password; }
    void setConfigIndex(int index) { m_configIndex = index; }
    void setRemember(bool remember) { m_remember = remember; }

private:
    // A field added here needs a line in operator= as well, or copies lose it.
    QString m_username = QLatin1String("");
    QString m_password = QLatin1String("");
    int m_configIndex = 0;
    bool m_remember = false;
};
// Lets a QVariant carry the type, which needs the public default and copy constructors.
Q_DECLARE_METATYPE(MultiDriverInfo)
