// A login from the Devices dialog while an upload runs, on the logged-in session or on the
// send dialog's own, the sessions on their threads as the connection front-end keeps them:
// the login says why it cannot start, nothing reaches the controller or the session's
// socket from this thread, and the upload ends with the controller and the account it
// began with. Qt's warnings are fatal here.

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/searchdialogfixture.h"
#include "controller/connection/uploadsessionfixture.h"
#include "link/sessionfixture.h"
#include "link/crypt.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/nvbutton.h"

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
        return connectiontest::wasAsked(*m_prompts, title, text);
    }

private slots:
    void initTestCase()
    {
        m_prompts = connectiontest::prepareUploadRun();
        previousHandler = qInstallMessageHandler(stopAtWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void loginWaitsForTheUpload()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(connectiontest::startRestartingController(controller));

        DriverCommunicationGUImanager frontEnd(nullptr, QStringLiteral("NV515"), nullptr);
        CommunicationManager::getInstance()->setDriverGuiManager(&frontEnd);
        Upgrader* session = frontEnd.getUpgrader();
        QVERIFY(session && session->thread() != QThread::currentThread());
        const Upgrader::LOGIN_RESULT login = linktest::loginOnItsThread(session, controller);
        QCOMPARE(login, Upgrader::LOGIN_OK);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        frontEnd.setProject(project.get());

        // The Devices dialog, the controller chosen and the Operator's login typed in.
        connectiontest::listController(controller);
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

    // The window not logged in: the send dialog sends on a session of its own. A login from
    // the Devices dialog to that controller while it restarts within the upload says why it
    // waits and reaches nothing; the upload ends with its own account and logs off, and the
    // window, never logged in meanwhile, says so until the user logs in after the end.
    void loginWaitsForAnotherSessionsUpload()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(connectiontest::startRestartingController(controller));

        DriverCommunicationGUImanager frontEnd(nullptr, QStringLiteral("NV515"), nullptr);
        CommunicationManager::getInstance()->setDriverGuiManager(&frontEnd);
        Upgrader* session = frontEnd.getUpgrader();
        QVERIFY(session && !session->isLoggedIn());
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        frontEnd.setProject(project.get());

        connectiontest::listController(controller);

        // The send dialog, as Upload opens it: the controller chosen, ADMIN's login typed in.
        DriversSendConfigDialog send(DriversSendConfigDialog::SingleDriver, project.get(), nullptr);
        send.setUpgrader(frontEnd.upgrader());
        send.setMultiupgrader(frontEnd.multiUpgrader());
        send.show();
        QVERIFY(QTest::qWaitForWindowExposed(&send));
        DriverSelectionWidget* selection = send.selectionWidget();
        const auto chosen = [selection, &controller] {
            selection->setControllerComboToSerial(controller.serial());
            return selection->currentDriver().address() == controller.address();
        };
        QTRY_VERIFY(chosen());
        for (const auto& [field, text] : {std::make_pair("userLineEdit", QStringLiteral("ADMIN")),
                                          std::make_pair("passwordLineEdit", controller.adminPassword())}) {
            auto* edit = selection->findChild<EditLineWithCheckBox*>(QLatin1String(field));
            QVERIFY(edit);
            edit->lineEdit()->clear();
            QTest::keyClicks(edit->lineEdit(), text);
        }

        DriversSearchDialog dialog;
        dialog.setUpgrader(frontEnd.upgrader());
        QVERIFY(connectiontest::pickController(dialog));
        dialog.loginWidget()->setLogin(QStringLiteral("Operator"));
        dialog.loginWidget()->setPassword(QStringLiteral("s3cret"));

        QSignalSpy ended(&frontEnd, &DriverCommunicationGUImanager::sendEnded);
        QTest::mouseClick(send.sendButton(), Qt::LeftButton);
        QCOMPARE(send.result(), int(QDialog::Accepted));
        QTRY_VERIFY_WITH_TIMEOUT(controller.resetCount() >= 1, 120000);
        QVERIFY(!ended.count());
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QVERIFY(asked(QStringLiteral("Login"), QStringLiteral("An upload is under way to ")));
        QVERIFY(dialog.isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 120000);
        QVERIFY(ended.first().first().toBool());
        QVERIFY(!controller.loginNames().contains(QStringLiteral("Operator")));
        // The upload's own session logged off at its end; the window was never logged in.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSessionOpen(), 60000);
        QVERIFY(!session->isLoggedIn());
        QVERIFY(!frontEnd.isLoggedIn());

        m_prompts->asked.clear();
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(QStringLiteral("Login OK"), QStringLiteral("Logged in.")), 60000);
        QCOMPARE(controller.loginNames().last(), QStringLiteral("Operator"));
        QVERIFY(controller.isSessionOpen());

        QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
        send.setUpgrader({});
        dialog.setUpgrader({});
        CommunicationManager::getInstance()->setDriverGuiManager(nullptr);
        DriverInfoModel::getInstance()->clear();
    }
};

NV_TEST_MAIN(TestLoginDuringUpload)
#include "tst_loginduringupload.moc"
