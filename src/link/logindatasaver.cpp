#include "link/logindatasaver.h"

#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "core/preferences.h"

LoginDataSaver::LoginDataSaver(Upgrader* upgrader, bool autoLogin)
    : QObject(upgrader)
    , m_autoLogin(autoLogin)
{
    if (!upgrader)
        return;
    connect(upgrader, &Upgrader::loginResult, this, &LoginDataSaver::onLoginResult, Qt::QueuedConnection);
    connect(upgrader, &Upgrader::loginResultWithData, this, &LoginDataSaver::onLoginResultWithData,
            Qt::QueuedConnection);
}

void LoginDataSaver::onLoginResult(Upgrader::LOGIN_RESULT result)
{
    if (result != Upgrader::LOGIN_OK)
        deleteLater();
}

void LoginDataSaver::onLoginResultWithData(Upgrader::LOGIN_RESULT result, Upgrader::LoginData loginData)
{
    // A serial text that does not parse names no device: storing it under serial 0
    // would hand this login to every such device.
    const quint32 serial = Crypt::serialFromString(loginData.serialNumber);
    if (result == Upgrader::LOGIN_OK && serial != 0) {
        DriverDatabase* database = DriverDatabase::getInstance();
        database->setDriver(serial, loginData.username, loginData.password);
        if (m_autoLogin) {
            Preferences::getInstance()->setAutoLogin(true);
            Preferences::getInstance()->setLastDriver(loginData.serialNumber);
            database->setLastDriver(serial, loginData.username, loginData.password, loginData.address,
                                    loginData.ports, device_type_e(loginData.deviceType));
        }
    }
    deleteLater();
}
