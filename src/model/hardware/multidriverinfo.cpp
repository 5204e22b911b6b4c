/*
 * Builds and copies a DriverInfo extended by login, configuration index and remember flag; the
 * copy constructor leaves the work to operator=.
 */
#include "model/hardware/multidriverinfo.h"

MultiDriverInfo::MultiDriverInfo(const DriverInfo& info, const QString& username, const QString& password, int configIndex,
                                 bool remember)
    : DriverInfo(info)
    , m_username(username)
    , m_password(password)
    , m_configIndex(configIndex)
    , m_remember(remember)
{
}

MultiDriverInfo::MultiDriverInfo(const MultiDriverInfo& other)
    : DriverInfo(other)
{
    *this = other;
}

MultiDriverInfo& MultiDriverInfo::operator=(const MultiDriverInfo& other)
{
    // Copies the device part, which assigning the own fields alone would leave behind.
    DriverInfo::operator=(other);
    m_username = other.m_username;
    m_password = other.m_password;
    m_configIndex = other.m_configIndex;
    m_remember = other.m_remember;
    return *this;
}
