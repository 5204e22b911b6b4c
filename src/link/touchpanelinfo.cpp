#include "link/touchpanelinfo.h"

TouchPanelInfo::TouchPanelInfo(const TouchPanelInfo& other)
    : DriverInfo(other)
{
    *this = other;
}

TouchPanelInfo& TouchPanelInfo::operator=(const TouchPanelInfo& other)
{
    DriverInfo::operator=(other);
    m_username = other.m_username;
    m_password = other.m_password;
    m_number = other.m_number;
    return *this;
}
