#include "controller/link/touchpanelinfo.h"

// The factory login the panels ship with; the user changes it on the panel.
const char* const TouchPanelInfo::FactoryUsername = "ADMIN";
const char* const TouchPanelInfo::FactoryPassword = "qorvu";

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
