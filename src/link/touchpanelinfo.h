#pragma once

#include "link/linksecrets.h"
#include "model/hardware/driverinfo.h"

// A touch panel and the login used to reach it (the panels' factory login at first).
class TouchPanelInfo : public DriverInfo
{
public:
    TouchPanelInfo() = default;
    TouchPanelInfo(const TouchPanelInfo& other);
    TouchPanelInfo& operator=(const TouchPanelInfo& other);

    QString getUsername() const { return m_username; }
    QString getPassword() const { return m_password; }
    int getNumber() const { return m_number; }
    void setUsername(const QString& username) { m_username = username; }
    void setPassword(const QString& password) { m_password = password; }
    void setNumber(int number) { m_number = number; }

private:
    QString m_username = LinkSecrets::panelFactoryUsername();
    QString m_password = LinkSecrets::panelFactoryPassword();
    int m_number = -1;
};
Q_DECLARE_METATYPE(TouchPanelInfo)
