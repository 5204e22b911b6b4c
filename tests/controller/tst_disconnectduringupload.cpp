// Logged in, Upload, then Disconnect while the controller restarts within the upload, with
// the controller menu's windows and the status strip following the front-end as the main
// window wires them: the click says at once that the logoff waits, the window shows the
// login the controller has until the upload ends, then logs off; after the logoff nothing
// goes out without a login, whatever the windows asked for when the upload logged in again.

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/driverconnectionstatuslabel.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/connection/uploadsessionfixture.h"
#include "controller/controllermenu.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

class TestDisconnectDuringUpload : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    bool told(const QString& title, const QString& text) const
    {
        return connectiontest::wasAsked(*m_prompts, title, text);
    }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        m_prompts = connectiontest::prepareUploadRun();
    }

    void disconnectWaitsForTheUpload()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(connectiontest::startRestartingController(controller));

        QWidget parent;
        QMenu menu;
        auto* frontEnd = new DriverCommunicationGUImanager(nullptr, QStringLiteral("NV515"), &parent);
        CommunicationManager::getInstance()->setDriverGuiManager(frontEnd);
        new ControllerMenu(frontEnd, &menu, &parent);
        DriverConnectionStatusWidget strip;
        strip.setCommunicationManager(frontEnd);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        frontEnd->setProject(project.get());
        strip.setProject(project.get());
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        auto* label = strip.findChild<DriverConnectionStatusLabel*>(QStringLiteral("statusLabel"));
        auto* connectButton = strip.findChild<NvButton*>(QStringLiteral("connectButton"));
        QVERIFY(label && connectButton);

        Upgrader* session = frontEnd->getUpgrader();
        QCOMPARE(linktest::loginOnItsThread(session, controller), Upgrader::LOGIN_OK);
        QTRY_VERIFY_WITH_TIMEOUT(label->text().startsWith(QStringLiteral("Connected with:")), 60000);

        QSignalSpy ended(frontEnd, &DriverCommunicationGUImanager::sendEnded);
        frontEnd->slotSendConfig();
        QTRY_VERIFY_WITH_TIMEOUT(controller.resetCount() >= 1, 120000);
        QVERIFY(session->isHeldBySend());
        m_prompts->asked.clear();
        QCOMPARE(connectButton->text(), QStringLiteral("Disconnect"));
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QVERIFY(told(QStringLiteral("Disconnect"), QStringLiteral("disconnects from it as soon as the upload has ended")));
        QVERIFY(label->text().startsWith(QStringLiteral("Connected with:")));

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 120000);
        QVERIFY(ended.first().first().toBool());
        QTRY_VERIFY_WITH_TIMEOUT(controller.receivedCount(0x0C) == 1 && !session->isLoggedIn(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(told(QStringLiteral("Logoff OK"), QStringLiteral("Logged off.")), 60000);
        QCOMPARE(label->text(), QStringLiteral("Disconnected"));
        QVERIFY(!controller.isSessionOpen());
        // Whatever is still on its way, on this thread or the session's, has arrived.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection);
        }
        QCOMPARE(controller.refusedWithoutLogin(), QList<quint8>());
        QCOMPARE(controller.receivedCount(0x0C), 1);
        QCOMPARE(controller.loginNames(), QStringList({QStringLiteral("ADMIN"), QStringLiteral("ADMIN")}));

        strip.setCommunicationManager(nullptr);
        CommunicationManager::getInstance()->setDriverGuiManager(nullptr);
        frontEnd->setProject(nullptr);
        delete frontEnd; // waits for both threads
    }
};

NV_TEST_MAIN(TestDisconnectDuringUpload)
#include "tst_disconnectduringupload.moc"
