#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "link/upgrader_nv515.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestCommunicationManager : public QObject
{
    Q_OBJECT

private slots:
    // While an upload runs, the window's session's own logins (its login again after the
    // restart) show nothing; a login the window asked is told, whatever its result.
    void loginTheWindowAskedIsToldDuringAnUpload()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        DriverCommunicationGUImanager frontEnd;
        QVERIFY(QMetaObject::invokeMethod(&frontEnd, "onUploadBegin", Qt::DirectConnection));
        const auto result = [&frontEnd](Upgrader::LOGIN_RESULT login, bool requested) {
            Upgrader::LoginData data;
            data.requested = requested;
            QVERIFY(QMetaObject::invokeMethod(&frontEnd, "slotLoginResult", Qt::DirectConnection,
                                              Q_ARG(Upgrader::LOGIN_RESULT, login), Q_ARG(Upgrader::LoginData, data)));
        };
        result(Upgrader::LOGIN_OK, false);
        result(Upgrader::BAD_USERNAME_PASSWORD, false);
        QVERIFY(prompts->asked.isEmpty());
        result(Upgrader::BAD_USERNAME_PASSWORD, true);
        QCOMPARE(prompts->timesAsked(QStringLiteral("Login error"), QStringLiteral("Bad username or password")), 1);
        result(Upgrader::LOGIN_OK, true);
        QCOMPARE(prompts->timesAsked(QStringLiteral("Login OK"), QStringLiteral("Logged in.")), 1);
    }

    void singleInstance()
    {
        QVERIFY(CommunicationManager::getInstance());
        QCOMPARE(CommunicationManager::getInstance(), CommunicationManager::getInstance());
        QVERIFY(!CommunicationManager::getInstance()->parent());
    }

    void frontEndRegisteredOnce()
    {
        CommunicationManager* manager = CommunicationManager::getInstance();
        manager->retranslateUi(); // nothing registered: nothing happens
        QSignalSpy changed(manager, &CommunicationManager::driverGuiManagerChanged);
        {
            DriverCommunicationGUImanager frontEnd;
            manager->setDriverGuiManager(&frontEnd);
            manager->setDriverGuiManager(&frontEnd);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(manager->driverGuiManager(), &frontEnd);
            manager->retranslateUi();
        }
        // A destroyed front-end is not handed out.
        QVERIFY(!manager->driverGuiManager());
        manager->retranslateUi();
        manager->setDriverGuiManager(nullptr); // already cleared
        QCOMPARE(changed.count(), 1);
    }

    void currentSession()
    {
        CommunicationManager* manager = CommunicationManager::getInstance();
        QSignalSpy changed(manager, &CommunicationManager::currentUpgraderChanged);
        const QSharedPointer<Upgrader> session(new Upgrader_NV515);
        manager->setCurrentUpgrader(session);
        manager->setCurrentUpgrader(session);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager->currentUpgrader(), session);
        manager->setCurrentUpgrader({});
        QCOMPARE(changed.count(), 2);
    }

    void sessionByModelName()
    {
        std::unique_ptr<Upgrader> session(DriverCommunicationGUImanager::createUpgrader(QStringLiteral("NV517")));
        QVERIFY(session);
        QCOMPARE(session->getDriverType(), QStringLiteral("NV517"));
        QVERIFY(!DriverCommunicationGUImanager::createUpgrader(QStringLiteral("NV999")));
    }

    void runRequestsReachTheSession()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        Project project(session->getDriverType());
        session->setProject(&project);
        auto powerOn = QSharedPointer<ProjectEvent>::create();
        powerOn->setPowerOn();
        auto dmx = QSharedPointer<ProjectEvent>::create();
        dmx->setDMXinput(11, ProjectEvent::ValueChange);

        DriverCommunicationGUImanager frontEnd;
        frontEnd.setUpgrader(session.get());
        QSignalSpy text(session.get(), &Upgrader::sendText);
        emit frontEnd.runEvent(powerOn);
        // A session on this thread sends at once.
        QCOMPARE(emulator.eventFrames().size(), 1);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 3), 16); // power on
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send OK"));
        emit frontEnd.runEventValue(dmx, 90);
        QTRY_COMPARE(emulator.eventFrames().size(), 2);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 7), 11);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 11), 90);

        // A session let go of gets no more requests.
        frontEnd.setUpgrader(nullptr);
        emit frontEnd.runEvent(powerOn);
        QCoreApplication::processEvents();
        QCOMPARE(emulator.eventFrames().size(), 2);
    }

    // The window replaces and frees its project while the session, on its own thread, is
    // busy: each event goes out as numbered in the project it was asked from, and the
    // session's thread reads no project.
    void eventsKeepTheProjectTheyWereAskedFrom()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        QThread thread;
        // Last: the session, let go of before, is deleted on its thread as that ends.
        const auto stopThread = qScopeGuard([&thread] {
            thread.quit();
            thread.wait(10000);
        });
        Upgrader_NV515* session = linktest::makePatientSession<Upgrader_NV515>(emulator).release();
        const QSharedPointer<Upgrader> shared(session, &QObject::deleteLater);
        DriverCommunicationGUImanager frontEnd;
        frontEnd.setUpgrader(shared);
        session->moveToThread(&thread);
        thread.start();
        QStringList text;
        QObject receiver;
        connect(session, &Upgrader::sendText, &receiver, [&text](const QString& line) { text << line; });
        Upgrader::LOGIN_RESULT login = Upgrader::LOGIN_UNKNOWN_ERROR;
        QMetaObject::invokeMethod(
            session, [session, &login] { login = session->login(false); }, Qt::BlockingQueuedConnection);
        QCOMPARE(login, Upgrader::LOGIN_OK);

        // A project whose delay `n` is at position n.
        const auto projectWithDelays = [session](int count) {
            auto project = std::make_unique<Project>(session->getDriverType());
            for (int i = 0; i < count; ++i)
                project->addProjectDelay(QSharedPointer<ProjectDelay>::create());
            return project;
        };
        std::unique_ptr<Project> project = projectWithDelays(3);
        frontEnd.setProject(project.get());

        // The session's thread held up while the window asks, then moves on to another project.
        QSemaphore hold;
        QMetaObject::invokeMethod(session, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
        emit frontEnd.runEventValue(project->getProjectDelayAt(2), 9);
        std::unique_ptr<Project> next = projectWithDelays(1);
        frontEnd.setProject(next.get());
        project.reset();
        hold.release();
        QTRY_COMPARE_WITH_TIMEOUT(emulator.eventFrames().size(), 1, 30000);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 3), 15); // a delay
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 7), 2);  // the third of its project
        // The text comes queued from the session's thread, after the frame reached the controller.
        QTRY_VERIFY_WITH_TIMEOUT(text.contains(QStringLiteral("Event send OK")), 30000);

        // Many at once, each project freed as soon as the next takes its place.
        const int rounds = 30;
        for (int i = 0; i < rounds; ++i) {
            std::unique_ptr<Project> current = projectWithDelays(1 + i % 4);
            frontEnd.setProject(current.get());
            emit frontEnd.runEvent(current->getProjectDelayAt(i % 4));
            next = std::move(current);
        }
        frontEnd.setProject(nullptr);
        next.reset();
        QTRY_COMPARE_WITH_TIMEOUT(emulator.eventFrames().size(), 1 + rounds, 60000);
        for (int i = 0; i < rounds; ++i)
            QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().at(1 + i), 7), i % 4);
        QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
    }
};

NV_TEST_MAIN(TestCommunicationManager)
#include "tst_communicationmanager.moc"
