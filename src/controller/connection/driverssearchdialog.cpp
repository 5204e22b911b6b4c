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

#include <QThread>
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

void setPorts(Upgrader* session, const QList<int>& ports)
{
    for (int i = 0; i < ports.size(); ++i)
        session->setPortNumber(i, ports.at(i));
}

// The saver becomes the session's child, so it is made on the session's thread; the
// login posted after it reaches that thread after it.
void attachLoginSaver(Upgrader* session, bool autoLogin)
{
    if (session->thread() == QThread::currentThread())
        new LoginDataSaver(session, autoLogin);
    else
        QMetaObject::invokeMethod(session, [session, autoLogin] { new LoginDataSaver(session, autoLogin); },
                                  Qt::QueuedConnection);
}

} // namespace

void DriversSearchDialog::onLoginClicked()
{
    const int driverRow = m_driversTable->currentRow();
    if (driverRow != -1 && m_upgrader) {
        const DriverInfo info = m_driversTable->driverInfoAt(driverRow);
        Upgrader* session = m_upgrader.data();
        session->setDriver(info.address(), m_loginWidget->login(), m_loginWidget->password());
        session->setPortNumber(0, 50000);
        session->setPortNumber(1, 50001);
        setPorts(session, info.getRemotePorts());
        if (m_loginWidget->remember())
            attachLoginSaver(session, m_loginWidget->autoLogin());
        Preferences::getInstance()->setPasswordRemember(m_loginWidget->remember());
        Preferences::getInstance()->setAutoLogin(m_loginWidget->autoLogin());
        emit setUpgraderLogin(false);
    }
    const int panelRow = m_panelsTable->currentRow();
    if (panelRow != -1) {
        const DriverInfo info = m_panelsTable->driverInfoAt(panelRow);
        DriverCommunicationGUImanager* manager = CommunicationManager::getInstance()->driverGuiManager();
        QSharedPointer<Upgrader_NV268> panel = manager ? manager->panelUpgrader() : nullptr;
        if (panel) {
            panel->setDriverParameters(info.address(), m_loginWidget->login(), m_loginWidget->password());
            setPorts(panel.data(), info.getRemotePorts());
            if (m_loginWidget->remember())
                attachLoginSaver(panel.data(), false);
            QMetaObject::invokeMethod(panel.data(), "login", Qt::QueuedConnection, Q_ARG(bool, false));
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
    m_autoLoginPending = false;
    Upgrader* session = m_upgrader.data();
    session->setDriver(last.address, last.userName, last.password);
    setPorts(session, last.ports);
    emit autologinRequested();
    emit setUpgraderLogin(false);
}

void DriversSearchDialog::onLoginResult(Upgrader::LOGIN_RESULT result)
{
    DeviceSearchDialog::onLoginResult(result);
    accept();
}
