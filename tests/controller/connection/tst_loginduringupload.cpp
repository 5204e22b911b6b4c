// A login from the Devices dialog while an upload runs on the logged-in session, the
// session on its own thread as the connection front-end keeps it: the login says why it
// cannot start, nothing reaches the session's socket from this thread, and the upload ends
// with the controller and the account it began with. Qt's warnings are fatal here.

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/searchdialogfixture.h"
#include "link/sessionfixture.h"
#include "core/preferences.h"
#include "link/crypt.h"
#include "link/loginkeychain.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "widgets/nvbutton.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's warnings stop the run where they are given, on whichever thread: a socket notifier
// touched from another thread is one.
void stopAtWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    // What the offscreen platform cannot do for a window is no fault of the program; the
    // scripted prompts echo a warning box at its level, and the test reads what they asked.
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || qstrcmp(context.category, "prompts") == 0)
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        std::abort();
}

} // namespace

class TestLoginDuringUpload : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    bool asked(const QString& title, const QString& text) const
    {
        for (const ScriptedPrompts::Asked& question : m_prompts->asked) {
            if (question.title == title && question.text.contains(text))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        DriverInfoModel::initColumnNames();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        m_prompts = ScriptedPrompts::install();
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        Preferences::getInstance()->setPasswordRemember(false);
        // Every wait long enough for a loaded machine; the controller's restart takes five
        // seconds of the upload, in which the login is tried.
        Upgrader_515_517_296::Timings timings = linktest::patientTimings();
        timings.resetRoundMs = 500;
        Upgrader_515_517_296::setDefaultTimings(timings);
        previousHandler = qInstallMessageHandler(stopAtWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void loginWaitsForTheUpload()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setUser(1, QStringLiteral("Operator"), QStringLiteral("s3cret"), {1, 1, 1, 1, 1, 1, 1, 1});
        controller.setResetDelayMs(500);
        QVERIFY(controller.start());

        DriverCommunicationGUImanager frontEnd(nullptr, QStringLiteral("NV515"), nullptr);
        CommunicationManager::getInstance()->setDriverGuiManager(&frontEnd);
        Upgrader* session = frontEnd.getUpgrader();
        QVERIFY(session && session->thread() != QThread::currentThread());
        const Upgrader::LOGIN_RESULT login = linktest::loginOnItsThread(session, controller);
        QCOMPARE(login, Upgrader::LOGIN_OK);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        frontEnd.setProject(project.get());

        // The Devices dialog, the controller chosen and the Operator's login typed in.
        DriverInfoModel::getInstance()->clear();
        DriverInfo info;
        info.setName(QStringLiteral("Hall"));
        info.setAddress(controller.address());
        info.setSerialNumber(controller.serial());
        info.setRemotePorts({controller.loginPort(), controller.commandPort()});
        info.setDeviceType(DEVICE_NV515);
        DriverInfoModel::getInstance()->addDriver(info, true);
        DriversSearchDialog dialog;
        dialog.setUpgrader(frontEnd.upgrader());
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QVERIFY(connectiontest::pickController(dialog));
        dialog.loginWidget()->setLogin(QStringLiteral("Operator"));
        dialog.loginWidget()->setPassword(QStringLiteral("s3cret"));

        QSignalSpy ended(&frontEnd, &DriverCommunicationGUImanager::sendEnded);
        frontEnd.slotSendConfig();
        // The files are on the controller, which restarts: the session waits to log in again.
        QTRY_VERIFY_WITH_TIMEOUT(controller.resetCount() >= 1, 120000);
        QVERIFY(session->isHeldBySend());
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QVERIFY(asked(QStringLiteral("Login"), QStringLiteral("An upload is still running on this connection.")));
        QVERIFY(dialog.isVisible());
        QCOMPARE(session->getUsername(), QStringLiteral("ADMIN"));

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 120000);
        QVERIFY(ended.first().first().toBool());
        QVERIFY(!controller.loginNames().contains(QStringLiteral("Operator")));
        QCOMPARE(session->getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(session->getDriverAddress(), controller.address());
        QVERIFY(!session->isHeldBySend());

        // Once it has ended, the same click logs in as the Operator, and says so.
        m_prompts->asked.clear();
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(asked(QStringLiteral("Login OK"), QStringLiteral("Logged in.")), 60000);
        QCOMPARE(controller.loginNames().last(), QStringLiteral("Operator"));
        QCOMPARE(session->getUsername(), QStringLiteral("Operator"));

        QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
        dialog.setUpgrader({});
        CommunicationManager::getInstance()->setDriverGuiManager(nullptr);
        DriverInfoModel::getInstance()->clear();
    }
};

NV_TEST_MAIN(TestLoginDuringUpload)
#include "tst_loginduringupload.moc"
