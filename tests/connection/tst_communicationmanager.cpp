#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "link/upgrader_nv515.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestCommunicationManager : public QObject
{
    Q_OBJECT

private slots:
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
        auto session = linktest::makeSession<Upgrader_NV515>(emulator);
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
        // Queued to the session, as it would be on its own thread.
        QVERIFY(emulator.eventFrames().isEmpty());
        QTRY_COMPARE(emulator.eventFrames().size(), 1);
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
};

NV_TEST_MAIN(TestCommunicationManager)
#include "tst_communicationmanager.moc"
