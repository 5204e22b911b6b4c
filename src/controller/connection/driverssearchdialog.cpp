#include "controller/connection/driverssearchdialog.h"

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "link/driverdatabase.h"
#include "link/logindatasaver.h"
#include "connection/linktypes.h"
#include "core/preferences.h"
#include "widgets/nvbutton.h"

#include <QTimer>

DriversSearchDialog::DriversSearchDialog(QWidget* parent) : DeviceSearchDialog(parent)
{
    resize(800, 520);
    m_loginWidget->setRemember(Preferences::getInstance()->isPasswordRemembered());
    m_loginWidget->setAutoLogin(Preferences::getInstance()->autoLogin());
    m_driversTable->showColumnsForSearching();
    m_sendButton->hide();
}

void DriversSearchDialog::search()
{
    setLoginEnabled(false);
    DeviceSearchDialog::search();
}

namespace {

// A record's remote ports by index; a controller reached through a router brings its own.
void addPorts(Upgrader::LoginTarget& target, const QList<int>& ports)
{
    for (int i = 0; i < ports.size(); ++i)
        target.ports.insert(i, ports.at(i));
}

} // namespace

void DriversSearchDialog::onLoginClicked()
{
    const int driverRow = m_driversTable->currentRow();
    if (driverRow != -1 && m_upgrader) {
        const DriverInfo info = m_driversTable->driverInfoAt(driverRow);
        Upgrader::LoginTarget target{info.address(), m_loginWidget->login(), m_loginWidget->password(),
                                     {{0, 50000}, {1, 50001}}};
        addPorts(target, info.getRemotePorts());
        target.serialNumber = info.getSerialNumber();
        target.remember = m_loginWidget->remember();
        target.autoLogin = m_loginWidget->autoLogin();
        QString refusal;
        if (!m_upgrader->requestLogin(target, false, &refusal)) {
            refuseLogin(refusal);
            return;
        }
        Preferences::getInstance()->setPasswordRemember(m_loginWidget->remember());
        Preferences::getInstance()->setAutoLogin(m_loginWidget->autoLogin());
    }
    const int panelRow = m_panelsTable->currentRow();
    if (panelRow != -1) {
        const DriverInfo info = m_panelsTable->driverInfoAt(panelRow);
        DriverCommunicationGUImanager* manager = CommunicationManager::getInstance()->driverGuiManager();
        QSharedPointer<Upgrader_NV268> panel = manager ? manager->panelUpgrader() : nullptr;
        if (panel) {
            Upgrader::LoginTarget target{info.address(), m_loginWidget->login(), m_loginWidget->password(), {}};
            addPorts(target, info.getRemotePorts());
            target.serialNumber = info.getSerialNumber();
            target.remember = m_loginWidget->remember();
            QString refusal;
            if (!panel->requestLogin(target, false, &refusal))
                refuseLogin(refusal);
        }
    }
}

void DriversSearchDialog::initAutoLogin()
{
    Preferences* preferences = Preferences::getInstance();
    if (!preferences->autoLogin() || !preferences->isPasswordRemembered())
        return;
    // The preference holds the serial text of the last controller saved with auto login;
    // its digits read as an address, so only an empty or foreign text stops here. Whether
    // that controller's record is stored is asked when it is found.
    if (preferences->lastDriver().isNull())
        return;
    m_autoLoginPending = true;
    search();
}

void DriversSearchDialog::driverFound(DriverInfo driver)
{
    DeviceSearchDialog::driverFound(driver);
    if (!m_autoLoginPending || !m_upgrader)
        return;
    DriverDatabase* database = DriverDatabase::getInstance();
    if (!database->isLastDriver(driver.getSerialNumberStr()))
        return;
    bool found = false;
    const DatabaseLastDriver last = database->lastDriver(&found);
    if (!found)
        return;
    Upgrader::LoginTarget target{last.address, last.userName, last.password, {}};
    addPorts(target, last.ports);
    target.serialNumber = driver.getSerialNumber();
    // Held by a send, the automatic login is tried again with the next controller found.
    if (!m_upgrader->requestLogin(target, false))
        return;
    m_autoLoginPending = false;
    emit autologinRequested();
}

void DriversSearchDialog::onLoginResult(Upgrader::LOGIN_RESULT result)
{
    DeviceSearchDialog::onLoginResult(result);
    accept();
}
