#include "link/upgrader_nv268.h"
#include "link/upgrader_nv296.h"
#include "link/upgrader_nv296_s.h"
#include "link/upgrader_nv515.h"
#include "link/upgrader_nv517.h"
#include "link/upgraderfactory.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>
#include <memory>

class TestUpgraderFactory : public QObject
{
    Q_OBJECT

private slots:
    void byDeviceType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cls"); // empty: no session
        QTest::newRow("0") << 0 << "Upgrader_NV515";
        QTest::newRow("5, NV515 plus") << 5 << "Upgrader_NV515";
        QTest::newRow("1") << 1 << "Upgrader_NV517";
        QTest::newRow("6") << 6 << "Upgrader_NV517";
        QTest::newRow("2") << 2 << "Upgrader_NV296";
        QTest::newRow("7, the same class as 2") << 7 << "Upgrader_NV296";
        QTest::newRow("3") << 3 << "Upgrader_NV296_S";
        QTest::newRow("8") << 8 << "Upgrader_NV296_S";
        QTest::newRow("4, touch panel") << 4 << "Upgrader_NV268";
        QTest::newRow("9") << 9 << "";
    }

    void byDeviceType()
    {
        QFETCH(int, type);
        QFETCH(QString, cls);
        QObject parent;
        Upgrader* session = UpgraderFactory::createUpgrader(device_type_e(type), &parent);
        if (cls.isEmpty()) {
            QVERIFY(!session);
            return;
        }
        QVERIFY(session);
        QCOMPARE(QString::fromLatin1(session->metaObject()->className()), cls);
        QCOMPARE(session->parent(), &parent);
    }

    void byModelName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::newRow("NV515") << "NV515" << "Upgrader_NV515";
        QTest::newRow("NV517") << "NV517" << "Upgrader_NV517";
        QTest::newRow("NV296") << "NV296" << "Upgrader_NV296";
        QTest::newRow("lower case") << "nv515" << "";
        QTest::newRow("slave") << "NV296_S" << "";
        QTest::newRow("panel") << "NV268" << "";
        QTest::newRow("brand spelling") << "YK515" << "";
        QTest::newRow("empty") << "" << "";
    }

    void byModelName()
    {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        std::unique_ptr<Upgrader> session(UpgraderFactory::createUpgrader(name, nullptr));
        QCOMPARE(session ? QString::fromLatin1(session->metaObject()->className()) : QString(), cls);
    }

    void forSendTarget()
    {
        DriverInfo device;
        device.setDeviceType(DEVICE_NV296_SLAVE);
        device.setAddress(QStringLiteral("10.0.0.7"));
        device.setName(QStringLiteral("Slave two"));
        device.setRemotePorts({6000}); // only the login port
        const MultiDriverInfo target(device, QStringLiteral("ADMIN"), QStringLiteral("secret"), 2, false);
        std::unique_ptr<Upgrader_515_517_296> session(UpgraderFactory::createUpgrader(target));
        QVERIFY(session);
        QVERIFY(qobject_cast<Upgrader_NV296_S*>(session.get()));
        QVERIFY(!session->parent());
        QCOMPARE(session->getDriverAddress(), QStringLiteral("10.0.0.7"));
        QCOMPARE(session->getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(session->getPassword(), QStringLiteral("secret"));
        QCOMPARE(session->getSlaveId(), 2);
        QCOMPARE(session->getDriverNumber(), 2);
        QCOMPARE(session->getProxyName(), QStringLiteral("Slave two"));
        QCOMPARE(session->ports(), QList<int>({6000, 50001}));

        MultiDriverInfo panel(device, QString(), QString(), 0, false);
        panel.setDeviceType(DEVICE_NV268);
        QVERIFY(!UpgraderFactory::createUpgrader(panel));
        panel.setDeviceType(device_type_e(11));
        QVERIFY(!UpgraderFactory::createUpgrader(panel));
    }
};

NV_TEST_MAIN(TestUpgraderFactory)
#include "tst_upgraderfactory.moc"
