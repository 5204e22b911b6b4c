#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/loginkeychain.h"
#include "model/hardware/driverinfo.h"
#include "model/projectmanager.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

class TestDriverDatabase : public QObject
{
    Q_OBJECT

    DriverDatabase* db() { return DriverDatabase::getInstance(); }

    static QByteArray settingsFileBytes()
    {
        QSettings().sync();
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QSettings().clear();
        m_keychain = new MemoryLoginKeychain;
        LoginKeychain::install(m_keychain);
        m_prompts = ScriptedPrompts::install();
        DriverDatabase::resetNoKeychainNotice();
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
    }

    void cleanup()
    {
        LoginKeychain::install(nullptr);
        UserPrompts::install(nullptr);
    }

    void loginsRoundTripWithoutPasswordsInTheSettingsFile()
    {
        QVERIFY(db()->setDriver(5, "operator", ""));
        DatabaseDriver d = db()->driver(5);
        QCOMPARE(d.serialNumber, 5u);
        QCOMPARE(d.userName, QStringLiteral("operator"));
        QCOMPARE(d.password, QString());

        const QString user = QString::fromUtf8("\u0141ukasz \u4e2d\u6587");
        QVERIFY(db()->setDriver(7, user, "s3cret-pass"));
        QCOMPARE(QSettings().value("DriversLoginData/sn7/UserName").toByteArray(), user.toUtf8().toBase64());
        d = db()->driver(7);
        QCOMPARE(d.userName, user);
        QCOMPARE(d.password, QStringLiteral("s3cret-pass"));

        const QByteArray file = settingsFileBytes();
        QVERIFY(!file.isEmpty());
        QVERIFY(!file.contains("s3cret-pass"));
        QVERIFY(!file.contains(QByteArray("s3cret-pass").toBase64()));
        QVERIFY(!QSettings().contains("DriversLoginData/sn7/Password"));
        QCOMPARE(m_keychain->secrets().value("DriversLoginData/sn7"), QStringLiteral("s3cret-pass"));

        d = db()->driver(6);
        QCOMPARE(d.serialNumber, 6u);
        QVERIFY(d.userName.isEmpty() && d.password.isEmpty());
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void clearTextPasswordOfOlderVersionsIsDropped()
    {
        QSettings().setValue("DriversLoginData/sn9/Password", QByteArray("cGFzcw=="));
        QCOMPARE(db()->driver(9).password, QString()); // never read from the file
        QVERIFY(db()->setDriver(9, "u", "new"));
        QVERIFY(!QSettings().contains("DriversLoginData/sn9/Password"));
    }

    void withoutKeychainNothingIsRememberedAndUserToldOnce()
    {
        LoginKeychain::install(new MemoryLoginKeychain(false));
        QVERIFY(!db()->setDriver(5, "admin", "pw"));
        QVERIFY(!db()->setLastDriver(5, "admin", "pw", "127.0.0.1", {1, 2}, DEVICE_NV515));
        QVERIFY(!db()->setDriver(6, "admin", "pw"));
        QVERIFY(!db()->containsDriver(5));
        QVERIFY(db()->driverSerialList().isEmpty());
        bool found = true;
        db()->lastDriver(&found);
        QVERIFY(!found);
        QVERIFY(!settingsFileBytes().contains("admin"));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Information);
    }

    void noticeFromAnotherThreadReachesTheGuiThread()
    {
        LoginKeychain::install(new MemoryLoginKeychain(false));
        QtConcurrent::run([] { DriverDatabase::getInstance()->setDriver(3, "a", "b"); }).waitForFinished();
        QVERIFY(m_prompts->asked.isEmpty());
        QTRY_COMPARE(m_prompts->asked.size(), 1);
    }

    void lastDriverPerFamily()
    {
        bool found = true;
        DatabaseLastDriver last = db()->lastDriver(&found);
        QVERIFY(!found);
        QCOMPARE(last.serialNumber, 0u);
        QVERIFY(!db()->isLastDriver(Crypt::serialToString(100)));

        const quint32 first = (5u << 19) | (10u << 13) | 42u;
        const quint32 second = (6u << 19) | (1u << 13) | 7u;
        QVERIFY(db()->setLastDriver(first, "admin", "pw1", "10.0.0.5", {50000, 50001}, DEVICE_NV515_PLUS));
        last = db()->lastDriver(&found);
        QVERIFY(found);
        QCOMPARE(last.serialNumber, 0u);
        QCOMPARE(last.userName, QStringLiteral("admin"));
        QCOMPARE(last.password, QStringLiteral("pw1"));
        QCOMPARE(last.address, QStringLiteral("10.0.0.5"));
        QCOMPARE(last.ports, (QList<int>{50000, 50001}));
        QCOMPARE(last.deviceType, DEVICE_NV515_PLUS);
        QCOMPARE(QSettings().value(QStringLiteral("LastDriver/NV515/sn%1/Ports").arg(first)).toString(),
                 QStringLiteral("50000;50001")); // plain text here
        QVERIFY(db()->isLastDriver(Crypt::serialToString(first)));

        // Another family does not touch the NV515 entry.
        ProjectManager::getInstance()->setProjectType(PROJECT_NV517);
        db()->lastDriver(&found);
        QVERIFY(!found);
        QVERIFY(db()->setLastDriver(second, "u", "pw2", "10.0.0.6", {}, DEVICE_NV517));
        QCOMPARE(db()->lastDriver().ports, QList<int>{});

        // A second controller of the same family replaces the first, secret included.
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
        QVERIFY(db()->setLastDriver(second, "other", "pw3", "10.0.0.7", {1}, DEVICE_NV515));
        QSettings settings;
        settings.beginGroup("LastDriver/NV515");
        QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("sn%1").arg(second)});
        settings.endGroup();
        QVERIFY(!db()->isLastDriver(Crypt::serialToString(first)));
        QVERIFY(db()->isLastDriver(Crypt::serialToString(second)));
        QCOMPARE(db()->lastDriver().password, QStringLiteral("pw3"));
        QVERIFY(!m_keychain->secrets().contains(QStringLiteral("LastDriver/NV515/sn%1").arg(first)));

        db()->clearLastDriver();
        QVERIFY(!QSettings().childGroups().contains("LastDriver"));
        QVERIFY(m_keychain->secrets().isEmpty());
    }

    void unreadableSerialTextMatchesOnlySerialZero()
    {
        QVERIFY(db()->setLastDriver(0, "a", "b", "1.2.3.4", {}, DEVICE_NV515));
        QVERIFY(db()->isLastDriver("garbage"));
        QVERIFY(db()->setLastDriver(12, "a", "b", "1.2.3.4", {}, DEVICE_NV515));
        QVERIFY(!db()->isLastDriver("garbage"));
    }

    void remoteDrivers()
    {
        QSignalSpy added(db(), &DriverDatabase::remoteDriverAdded);
        QSignalSpy edited(db(), &DriverDatabase::remoteDriverEdited);
        QSignalSpy removed(db(), &DriverDatabase::remoteDriverRemoved);

        db()->setRemoteDriver(12, "Hall", "example.org", {50000, 50001}, DEVICE_NV296_MASTER);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toUInt(), 12u);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(QSettings().value("RemoteDrivers/sn12/Ports").toByteArray(), QByteArray("50000;50001").toBase64());
        QCOMPARE(QSettings().value("RemoteDrivers/sn12/DeviceType").toInt(), int(DEVICE_NV296_MASTER));

        db()->setRemoteDriver(12, "Hall 2", "example.org", {}, DEVICE_NV296_MASTER);
        QCOMPARE(added.count(), 1);
        QCOMPARE(edited.count(), 1);

        DatabaseRemoteDriver remote = db()->remoteDriver(12);
        QCOMPARE(remote.serialNumber, 12u);
        QCOMPARE(remote.name, QStringLiteral("Hall 2"));
        QCOMPARE(remote.ports, QList<int>{}); // no ports read back as none
        db()->setRemoteDriver(12, "Hall", "example.org", {50000, 50001}, DEVICE_NV296_MASTER);
        remote = db()->remoteDriver(12);
        QCOMPARE(remote.ports, (QList<int>{50000, 50001}));
        QCOMPARE(remote.address, QStringLiteral("example.org"));
        QCOMPARE(remote.deviceType, DEVICE_NV296_MASTER);

        DriverInfo info;
        info.setSerialNumber(30);
        info.setName("Roof");
        info.setAddress(QStringLiteral("192.0.2.1"));
        info.setRemotePorts({7000});
        info.setDeviceType(DEVICE_NV517);
        db()->setRemoteDriver(info);
        const QList<DriverInfo> infos = db()->remoteDriverInfo();
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos.at(0).getSerialNumber(), 12u);
        QCOMPARE(infos.at(1).getName(), QStringLiteral("Roof"));
        QCOMPARE(infos.at(1).address(), QStringLiteral("192.0.2.1"));
        QCOMPARE(infos.at(1).getRemotePorts(), QList<int>{7000});
        QCOMPARE(infos.at(1).getDeviceType(), DEVICE_NV517);

        // Hand-made groups: only names holding "sn" and digits count.
        QSettings().setValue("RemoteDrivers/junk/DriverName", "x");
        QSettings().setValue("RemoteDrivers/xsn44y/DeviceType", 77);
        QCOMPARE(db()->remoteDriverCount(), 3);
        QVERIFY(db()->containsRemote(12));
        QVERIFY(db()->containsRemote(44));
        QVERIFY(!db()->containsRemote(13));
        QCOMPARE(db()->remoteDriver(44).serialNumber, 0u); // its exact group name is "sn44"
        QSettings().setValue("RemoteDrivers/sn45/DeviceType", 77);
        remote = db()->remoteDriver(45);
        QCOMPARE(remote.deviceType, DEVICE_NV515);
        QCOMPARE(remote.address, QStringLiteral("0.0.0.0"));

        db()->removeRemoteDriver(12);
        QVERIFY(!db()->containsRemote(12));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(db()->remoteDriver(12).serialNumber, 0u);
        db()->clearRemoteDrivers();
        QCOMPARE(db()->remoteDriverCount(), 0);
    }

    void serialListsAndPairs()
    {
        QVERIFY(db()->setDriver(8, "a", "1"));
        QVERIFY(db()->setDriver(3, "b", "2"));
        QCOMPARE(db()->driverSerialList().size(), 2);
        QVERIFY(db()->containsDriver(3) && db()->containsDriver(8));
        QVERIFY(db()->driverSerialList().contains(db()->lastDriverSerial()));
        db()->clearDrivers();
        QCOMPARE(db()->lastDriverSerial(), 0u);
        QVERIFY(m_keychain->secrets().isEmpty());

        QCOMPARE(db()->panelDriverPair(99), 0u);
        db()->setPanelDriverPair(99, 4000000000u);
        QCOMPARE(db()->panelDriverPair(99), 4000000000u);
        QSettings().setValue("PanelDriverPair/sn98/DriverSerialNumber", "nonsense");
        QCOMPARE(db()->panelDriverPair(98), 0u);
    }

    void portsFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("one") << "50000" << QList<int>{50000};
        QTest::newRow("two") << "50000;50001" << QList<int>{50000, 50001};
        QTest::newRow("empty middle") << "1;;3" << QList<int>{1, 0, 3};
        QTest::newRow("junk") << "a;2" << QList<int>{0, 2};
    }

    void portsFromString()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, ports);
        QCOMPARE(db()->portsFromString(text), ports);
        if (!text.contains(";;") && !text.contains("a"))
            QCOMPARE(DriverDatabase::portsToString(ports), text);
    }

    void decodeData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("plain") << QByteArray("YWRtaW4=") << "admin";
        QTest::newRow("junk skipped") << QByteArray("YW*Rt\naW4=") << "admin";
        QTest::newRow("stops at zero") << QByteArray("YWIAY2Q=") << "ab"; // "ab\0cd"
        QTest::newRow("utf-8") << QByteArray("xYF1a2Fzeg==") << QString::fromUtf8("\u0141ukasz");
    }

    void decodeData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QCOMPARE(db()->decodeData(data), text);
    }

    void projectTypeString()
    {
        ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
        QCOMPARE(db()->projectTypeString(), QStringLiteral("NV296"));
        ProjectManager::getInstance()->setProjectType(PROJECT_NV517);
        QCOMPARE(db()->projectTypeString(), QStringLiteral("NV517"));
    }

    void instanceIsOneAcrossThreads()
    {
        QList<QFuture<DriverDatabase*>> futures;
        for (int i = 0; i < 8; ++i)
            futures << QtConcurrent::run([] { return DriverDatabase::getInstance(); });
        for (auto& f : futures)
            QCOMPARE(f.result(), db());
    }

private:
    MemoryLoginKeychain* m_keychain = nullptr;
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestDriverDatabase)
#include "tst_driverdatabase.moc"
