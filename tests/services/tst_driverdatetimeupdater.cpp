#include "connection/drivercommunicationguimanager.h"
#include "link/upgrader_nv515.h"
#include "core/clock.h"
#include "services/driverdatetimeupdater.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A controller session whose login state and business the test sets, and which counts
// the clock requests it gets instead of asking a controller.
class ClockLink : public Upgrader_NV515
{
public:
    bool logged = false;
    bool busy = false;
    int requests = 0;

    bool isLoggedIn() const override { return logged; }
    bool isBusy() const override { return busy; }
    void requestDateTime() override { ++requests; }
};

} // namespace

class TestDriverDateTimeUpdater : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    const QDateTime m_controllerTime = QDateTime(QDate(2026, 3, 1), QTime(23, 59, 50), Qt::UTC);

    // Lets queued requests run.
    static void settle() { QCoreApplication::processEvents(); }

    // n ticks of 500 ms.
    void tick(DriverDateTimeUpdater& updater, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            m_clock->advance(500);
            QMetaObject::invokeMethod(&updater, "timeout");
        }
    }

private slots:
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
    }

    void cleanup() { Clock::install(nullptr); }

    void followingManagers()
    {
        DriverDateTimeUpdater updater;
        DriverCommunicationGUImanager manager;
        QSignalSpy notConnected(&updater, &DriverDateTimeUpdater::notConnected);
        QSignalSpy changed(&updater, &DriverDateTimeUpdater::driverManagerChanged);

        updater.setDriverManager(nullptr); // the same (none): nothing happens
        QCOMPARE(notConnected.count(), 0);
        QCOMPARE(changed.count(), 0);

        updater.setDriverManager(&manager);
        QCOMPARE(notConnected.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(updater.property("driverManager").value<DriverCommunicationGUImanager*>(), &manager);
        updater.setDriverManager(&manager);
        QCOMPARE(notConnected.count(), 1);
        QCOMPARE(changed.count(), 1);

        updater.setDriverManager(nullptr);
        QCOMPARE(notConnected.count(), 2);
        QCOMPARE(changed.count(), 2);
        QVERIFY(changed.last().first().value<DriverCommunicationGUImanager*>() == nullptr);

        // The old manager no longer reaches the updater.
        emit manager.driverDateTime(m_controllerTime);
        QVERIFY(!updater.isRunning());
    }

    void loggedInManagerIsAskedAtOnce()
    {
        ClockLink link;
        link.logged = true;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        QVERIFY(updater.isRequestPending());
        settle();
        QCOMPARE(link.requests, 1);

        // A busy link is not disturbed.
        DriverDateTimeUpdater other;
        link.busy = true;
        other.setDriverManager(&manager);
        settle();
        QCOMPARE(link.requests, 1);
        other.requestDateTime();
        settle();
        QCOMPARE(link.requests, 1);
    }

    void loginReadsTheClockAndTheCopyAdvances()
    {
        ClockLink link;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        settle();
        QCOMPARE(link.requests, 0); // not logged in yet

        link.logged = true;
        emit manager.loginResult(Upgrader::LOGIN_OK);
        emit manager.loginResult(Upgrader::LOGIN_OK); // a request is pending already
        settle();
        QCOMPARE(link.requests, 1);

        QSignalSpy times(&updater, &DriverDateTimeUpdater::driverDateTime);
        emit manager.driverDateTime(m_controllerTime);
        QVERIFY(updater.isRunning());
        QVERIFY(!updater.isRequestPending());
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.last().first().toDateTime(), m_controllerTime);

        tick(updater, 2);
        QCOMPARE(times.count(), 3);
        QCOMPARE(times.last().first().toDateTime(), m_controllerTime.addMSecs(1000));
        QCOMPARE(updater.timerInterval(), 500);
    }

    void readsAgainAfterFortyFiveSeconds()
    {
        ClockLink link;
        link.logged = true;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        settle();
        emit manager.driverDateTime(m_controllerTime);

        tick(updater, 90); // exactly 45 000 ms: not more than the refresh rate
        settle();
        QCOMPARE(link.requests, 1);
        QCOMPARE(updater.currentDriverDateTime(), m_controllerTime.addMSecs(45000));
        tick(updater);
        settle();
        QCOMPARE(link.requests, 2);
        tick(updater, 10); // pending: no more requests
        settle();
        QCOMPARE(link.requests, 2);

        // The answer resets the count.
        emit manager.driverDateTime(m_controllerTime.addSecs(100));
        tick(updater, 90);
        settle();
        QCOMPARE(link.requests, 2);
        QCOMPARE(updater.currentDriverDateTime(), m_controllerTime.addSecs(145));
    }

    void wallClockChangesDoNotMoveTheCopy()
    {
        DriverDateTimeUpdater updater;
        DriverCommunicationGUImanager manager;
        updater.setDriverManager(&manager);
        emit manager.driverDateTime(m_controllerTime);
        // The computer's clock passes midnight and is then set back an hour.
        m_clock->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59, 900), Qt::UTC));
        tick(updater);
        m_clock->setDateTime(m_clock->currentDateTimeUtc().addSecs(-3600));
        tick(updater);
        QCOMPARE(updater.currentDriverDateTime(), m_controllerTime.addMSecs(1000));
    }

    void failedLoginAndLogoutStopTheCopy_data()
    {
        QTest::addColumn<int>("event"); // login result, or -1 for a logout
        QTest::newRow("bad password") << int(Upgrader::BAD_USERNAME_PASSWORD);
        QTest::newRow("unreachable") << int(Upgrader::LOGIN_DEVICE_UNREACHABLE);
        QTest::newRow("logout") << -1;
    }

    void failedLoginAndLogoutStopTheCopy()
    {
        QFETCH(int, event);
        ClockLink link;
        link.logged = true;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        emit manager.driverDateTime(m_controllerTime);
        tick(updater);
        QSignalSpy notConnected(&updater, &DriverDateTimeUpdater::notConnected);
        if (event < 0)
            emit manager.loggedOff(true);
        else
            emit manager.loginResult(Upgrader::LOGIN_RESULT(event));
        QCOMPARE(notConnected.count(), 1);
        QVERIFY(!updater.isRunning());
        QVERIFY(!updater.isRequestPending());
        QCOMPARE(updater.currentDriverDateTime(), m_controllerTime.addMSecs(500)); // kept, not advancing
    }

    void requestDateTimeAsksEvenWhilePending()
    {
        ClockLink link;
        link.logged = true;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        updater.requestDateTime();
        settle();
        QCOMPARE(link.requests, 2);

        DriverDateTimeUpdater unattached;
        unattached.requestDateTime(); // no manager: nothing, no crash
        QVERIFY(!unattached.isRequestPending());
    }

    void refreshRates()
    {
        DriverDateTimeUpdater updater;
        updater.setTimerRefreshRate(QTime(0, 0, 1));
        QCOMPARE(updater.timerInterval(), 1000);
        updater.setTimerRefreshRate(QTime());
        QCOMPARE(updater.timerInterval(), 0);

        ClockLink link;
        link.logged = true;
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(&link);
        updater.setDriverRefreshRate(QTime(0, 0, 2));
        updater.setDriverManager(&manager);
        emit manager.driverDateTime(m_controllerTime);
        tick(updater, 5);
        settle();
        QCOMPARE(link.requests, 2);
    }

    void managerRelaysTheSessionSignals()
    {
        ClockLink link;
        DriverCommunicationGUImanager manager;
        QVERIFY(!manager.isLoggedIn());
        manager.setUpgrader(&link);
        QSignalSpy login(&manager, &DriverCommunicationGUImanager::loginResult);
        QSignalSpy time(&manager, &DriverCommunicationGUImanager::driverDateTime);
        QSignalSpy off(&manager, &DriverCommunicationGUImanager::loggedOff);
        emit link.loginResult(Upgrader::SESSION_EXISTS);
        emit link.driverDateTime(m_controllerTime);
        emit link.loggedOff(true);
        QCOMPARE(login.count(), 0); // queued: the session lives on its own thread
        QTRY_COMPARE(off.count(), 1);
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first().first().value<Upgrader::LOGIN_RESULT>(), Upgrader::SESSION_EXISTS);
        QCOMPARE(time.first().first().toDateTime(), m_controllerTime);
        link.logged = true;
        QVERIFY(manager.isLoggedIn());

        manager.setUpgrader(nullptr);
        QVERIFY(!manager.isLoggedIn());
        emit link.loggedOff(true);
        QCoreApplication::processEvents();
        QCOMPARE(off.count(), 1);
    }

    void familyHelpers_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("family");
        QTest::newRow("cfg515") << "cfg515" << "NV515";
        QTest::newRow("yk296") << "yk296" << "NV296";
        QTest::newRow("cfg517") << "cfg517" << "NV517";
        QTest::newRow("unknown model") << "cfg999" << "";
        QTest::newRow("upper case") << "CFG515" << "";
        QTest::newRow("other") << "txt" << "";
    }

    void familyHelpers()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, family);
        QCOMPARE(DriverCommunicationGUImanager::getDriverType(suffix), family);
        QVERIFY(!DriverCommunicationGUImanager::isDriverSupported("nv515"));
    }
};

NV_TEST_MAIN(TestDriverDateTimeUpdater)
#include "tst_driverdatetimeupdater.moc"
