#pragma once

#include "link/upgrader.h"

#include <QObject>

// Attached to a session just before a login the user asked to remember: on the first
// login result it stores the login for the device's serial number (and, with auto login,
// marks the device as the one to reach at the next start), then deletes itself.
class LoginDataSaver : public QObject
{
    Q_OBJECT

public:
    // The session becomes the saver's parent.
    LoginDataSaver(Upgrader* upgrader, bool autoLogin);

private slots:
    void onLoginResult(Upgrader::LOGIN_RESULT result);
    void onLoginResultWithData(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData);

private:
    bool m_autoLogin;
};
