#pragma once

#include "controller/connection/devicesearchdialog.h"

// The search and login dialog behind the controller menu's Connect: it logs in to the
// chosen controller or touch panel and, at start-up, to the last controller on its own.
class DriversSearchDialog : public DeviceSearchDialog
{
    Q_OBJECT

public:
    explicit DriversSearchDialog(QWidget* parent = nullptr);

    bool isAutoLoginPending() const { return m_autoLoginPending; }

public slots:
    void search() override;
    void driverFound(DriverInfo driver) override;
    void onLoginResult(Upgrader::LOGIN_RESULT result) override;
    void onLoginClicked() override;
    void initAutoLogin();

signals:
    void autologinRequested();
};
