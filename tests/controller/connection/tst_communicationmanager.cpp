#include "controller/connection/communicationmanager.h"
#include "controller/connection/drivercommunicationguimanager.h"
#include "controller/link/upgrader_nv515.h"
#include "support/testenv.h"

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
};

QTEST_MAIN(TestCommunicationManager)
#include "tst_communicationmanager.moc"
