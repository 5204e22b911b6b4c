#include "link/driverssearcher.h"
#include "link/touchpanelinfo.h"
#include "model/hardware/driverinfo.h"
#include "model/hardware/multidriverinfo.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QSettings>
#include <QtTest>

namespace {
// The least searcher: sends nothing, so a search ends on the timer alone.
class SilentSearcher : public DriversSearcher
{
public:
    using DriversSearcher::DriversSearcher;
    void searchDrivers() override
    {
        m_drivers.clear();
        emit searchingStarted();
        m_timer->start();
    }
    void searchDrivers(brandId_e) override { searchDrivers(); }
    void readPendingDatagrams() override {}
};
} // namespace

class TestDriverInfo : public QObject
{
    Q_OBJECT

private slots:
    void emptyRecord()
    {
        DriverInfo info;
        QCOMPARE(info.getSerialNumberStr(), QStringLiteral("11000000"));
        QVERIFY(!info.getMac().isNull());
        QVERIFY(info.getMac().isEmpty());
        QVERIFY(info.address().isNull());
        QVERIFY(info.getRemotePorts().isEmpty());
        QCOMPARE(info.getDeviceType(), DEVICE_NV515);
    }

    void byteSetters()
    {
        DriverInfo info;
        uint8_t ip[] = {192, 168, 1, 10};
        info.setIp(ip);
        QCOMPARE(info.getIp(), QHostAddress(QStringLiteral("192.168.1.10")));
        uint8_t mac[] = {0x00, 0x1A, 0xB2, 0x03, 0xFF, 0x10};
        info.setMac(mac);
        QCOMPARE(info.getMac(), QStringLiteral("00:1A:B2:03:FF:10"));
        QSignalSpy spy(&info, &DriverInfo::addressChanged);
        const quint8 address[] = {10, 0, 0, 7};
        info.setAddress(address);
        info.setAddress(address);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("10.0.0.7"));
    }

    void equality()
    {
        DriverInfo a, b;
        a.setName("Hall");
        b.setName("Hall");
        b.setSerialNumber(42);
        b.setDeviceType(DEVICE_NV296_SLAVE);
        b.setDriverNumber(3);
        b.setBrandId(BRAND_YK);
        b.setAddress(QStringLiteral("10.1.1.1"));
        QVERIFY(a == b);
        b.setUseDHCP(true);
        QVERIFY(!(a == b));
        b.setUseDHCP(false);
        b.setName("Stage");
        QVERIFY(!(a == b));
        QVERIFY(a.compareAddresses(b));
        b.setRemotePorts({6000});
        QVERIFY(!a.compareAddresses(b));
    }

    void copiesKeepEverythingButParent()
    {
        QObject parentA, parentB;
        DriverInfo source(&parentA);
        source.setSerialNumber(7);
        source.setRemotePorts({1, 2});
        source.setDeviceType(DEVICE_NV517);
        DriverInfo copy(source);
        QCOMPARE(copy.parent(), nullptr);
        {
            // A copy held by value outlives the source's parent.
            auto* owner = new QObject;
            auto* parented = new DriverInfo(owner);
            parented->setSerialNumber(9);
            QList<MultiDriverInfo> held{MultiDriverInfo(*parented, "u", "p", 0, false)};
            TouchPanelInfo panel;
            panel.setSerialNumber(9);
            QList<TouchPanelInfo> panels{panel};
            QCOMPARE(held.first().parent(), nullptr);
            QCOMPARE(panels.first().parent(), nullptr);
            delete owner;
            QCOMPARE(held.first().getSerialNumber(), 9u);
        }
        DriverInfo target(&parentB);
        target = source;
        QCOMPARE(target.parent(), &parentB);
        QCOMPARE(target.getSerialNumber(), 7u);
        QCOMPARE(target.getDeviceType(), DEVICE_NV517);

        MultiDriverInfo multi(source, "user", "pw", 2, true);
        MultiDriverInfo multiCopy;
        multiCopy = multi;
        QCOMPARE(multiCopy.getSerialNumber(), 7u);
        QCOMPARE(multiCopy.getConfigIndex(), 2);
        QVERIFY(multiCopy.getRemember());
        QCOMPARE(MultiDriverInfo().getConfigIndex(), 0);

        TouchPanelInfo panel;
        QCOMPARE(panel.getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(panel.getPassword(), QStringLiteral("qorvu"));
        QCOMPARE(panel.getNumber(), -1);

        // The factory login is a setting: a site that changed it on its panels sets it once.
        QSettings settings;
        settings.setValue(QStringLiteral("LinkSecrets/panelUsername"), QStringLiteral("SITE"));
        settings.setValue(QStringLiteral("LinkSecrets/panelPassword"), QStringLiteral("s3cret"));
        TouchPanelInfo configured;
        settings.remove(QStringLiteral("LinkSecrets"));
        QCOMPARE(configured.getUsername(), QStringLiteral("SITE"));
        QCOMPARE(configured.getPassword(), QStringLiteral("s3cret"));
        QCOMPARE(TouchPanelInfo().getPassword(), QStringLiteral("qorvu"));
    }

    void toolTip()
    {
        DriverInfo info;
        info.setAddress(QStringLiteral("10.0.0.7"));
        info.setRemotePorts({6000, 6001});
        const QStringList lines = info.toolTipText().split('\n');
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines.at(0).startsWith("Device type: "));
        QCOMPARE(lines.at(2), QStringLiteral("Address: 10.0.0.7"));
        QCOMPARE(lines.at(3), QStringLiteral("Port 1: 6000"));
        QCOMPARE(lines.at(4), QStringLiteral("Port 2: 6001"));
        QVERIFY(lines.last().startsWith("MAC: "));
        QVERIFY(!info.toolTipText().endsWith('\n'));
        info.setRemotePorts({});
        QCOMPARE(info.toolTipText().split('\n').size(), 6);
    }

    void searchEndsOnTimer()
    {
        SilentSearcher searcher;
        QSignalSpy done(&searcher, &DriversSearcher::searchingDone);
        QSignalSpy text(&searcher, &DriversSearcher::sendText);
        searcher.searchDrivers();
        QVERIFY(done.wait(5000));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Socket closed"));
        QCOMPARE(searcher.getDriversCount(), 0);
    }
};

NV_TEST_MAIN(TestDriverInfo)
#include "tst_driverinfo.moc"
