// The search dialog's login: the ports a controller is reached through, and the login
// to the last controller at start-up, against an emulated controller on 127.0.0.1.

#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/searchdialogfixture.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/driverssearcher515.h"
#include "link/loginkeychain.h"
#include "link/upgrader_nv515.h"
#include "link/upgraderfactory.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// The controller session on a thread of its own, as the connection front-end keeps it.
class ThreadedSession
{
public:
    // When the factory gives back null, the constructor leaves m_session empty and never starts
    // the thread. Users of session() therefore check the pointer first, and the destructor still
    // works, as quit() and wait() do nothing on a thread that isn't running.
    ThreadedSession()
    {
        Upgrader* session = UpgraderFactory::createUpgrader(QStringLiteral("NV515"), nullptr);
        if (!session)
            return;
        // moveToThread() must be called from the thread that owns the object, so the move comes
        // before the pointer is handed out. From then on, queued calls to the session run in
        // m_thread's event loop.
        session->moveToThread(&m_thread);
        // The last reference is dropped on the test's thread while the session lives on m_thread.
        // deleteLater() leaves the deletion to the session's own thread, where a plain delete
        // would destroy it from outside.
        m_session = QSharedPointer<Upgrader>(session, [](Upgrader* s) { s->deleteLater(); });
        m_thread.start();
    }
    ~ThreadedSession()
    {
        // The order counts: the reset posts the deferred deletion if this is the last reference,
        // quit() ends the event loop, and wait() keeps the QThread from being destroyed while it
        // still runs. Copies got from session() have to be gone by then.
        m_session.reset();
        m_thread.quit();
        m_thread.wait();
    }
    QSharedPointer<Upgrader> session() const { return m_session; }

private:
    QThread m_thread;
    QSharedPointer<Upgrader> m_session;
};

// A session whose login goes nowhere and is counted.
class CountingSession : public Upgrader_NV515
{
public:
    int logins = 0;
    // Answers at once without any network traffic. The object stays on the test's thread, so the
    // count can be read right after the click.
    LOGIN_RESULT login(bool) override
    {
        ++logins;
        return LOGIN_DEVICE_UNREACHABLE;
    }
};

} // namespace

class TestDriversSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. Queued signals between the session's thread and this one
    // can only carry argument types known to Qt's meta-type system, so the registration precedes
    // every session.
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        DriverInfoModel::initColumnNames();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        ScriptedPrompts::install();
    }

    // Runs after each data row, also when a failed check has left the test function early. The
    // model is a singleton, so a controller left in it would show up in the next row's dialog.
    void cleanup() { DriverInfoModel::getInstance()->clear(); }

    // sessionPorts is what the session must hold after the click. A port missing from remotePorts
    // falls back to the default at the same position: {52000} gives {52000, 50001}, and an empty
    // list gives {50000, 50001}.
    void loginPorts_data()
    {
        QTest::addColumn<QList<int>>("remotePorts");
        QTest::addColumn<QList<int>>("sessionPorts");
        QTest::newRow("found on the network") << QList<int>{} << QList<int>{50000, 50001};
        QTest::newRow("remote, two ports") << QList<int>{51000, 51001} << QList<int>{51000, 51001};
        QTest::newRow("remote, one port") << QList<int>{52000} << QList<int>{52000, 50001};
    }

    void loginPorts()
    {
        QFETCH(QList<int>, remotePorts);
        QFETCH(QList<int>, sessionPorts);
        DriverInfoModel::getInstance()->clear();
        DriverInfo info;
        info.setName(QStringLiteral("Hall"));
        info.setAddress(QStringLiteral("127.0.0.1"));
        info.setSerialNumber(Crypt::serialFromString(QStringLiteral("21140042")));
        info.setRemotePorts(remotePorts);
        info.setDeviceType(DEVICE_NV515);
        DriverInfoModel::getInstance()->addDriver(info, !remotePorts.isEmpty());

        // Only the ports are looked at here: the login itself goes nowhere.
        auto* counting = new CountingSession;
        // The shared pointer owns the object; the raw pointer stays only to read the counter,
        // which the base class doesn't have.
        QSharedPointer<Upgrader> session(counting);
        // Starting values that occur in no expected list, so a port the dialog failed to set would
        // be noticed in the comparison below.
        session->setPortNumber(0, 1);
        session->setPortNumber(1, 2);
        DriversSearchDialog dialog;
        dialog.setUpgrader(session);
        QVERIFY(connectiontest::pickController(dialog));
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QCOMPARE(session->ports(), sessionPorts);
        QCOMPARE(session->getDriverAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(counting->logins, 1);
        dialog.setUpgrader({});
        DriverInfoModel::getInstance()->clear();
    }

    // A search is expected when autoLogin and remember are both true and lastSerial is not empty.
    // A login needs, on top of that, a recordSerial equal to the emulator's 21140042. With
    // 21140077 in both places the search runs, but the controller it finds is the wrong one.
    void autoLoginAtStartUp_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("lastSerial"); // the "lastDriver" preference; empty: not set
        QTest::addColumn<QString>("recordSerial"); // the remembered last controller; empty: none
        QTest::addColumn<bool>("searches");
        QTest::addColumn<bool>("logsIn");
        QTest::newRow("last controller found") << true << true << "21140042" << "21140042" << true << true;
        QTest::newRow("auto login off") << false << true << "21140042" << "21140042" << false << false;
        QTest::newRow("remember off") << true << false << "21140042" << "21140042" << false << false;
        QTest::newRow("nothing stored") << true << true << "" << "" << false << false;
        QTest::newRow("another controller") << true << true << "21140077" << "21140077" << true << false;
        // The preference decides whether to search; the record whether a found controller
        // is logged in to.
        QTest::newRow("preference without record") << true << true << "21140042" << "" << true << false;
        QTest::newRow("record without preference") << true << true << "" << "21140042" << false << false;
    }

    void autoLoginAtStartUp()
    {
        QFETCH(bool, autoLogin);
        QFETCH(bool, remember);
        QFETCH(QString, lastSerial);
        QFETCH(QString, recordSerial);
        QFETCH(bool, searches);
        QFETCH(bool, logsIn);
        // The settings outlast a data row, so they are emptied before this row writes its own.
        // Clearing them any later would also remove the discovery settings made below.
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        DriverInfoModel::getInstance()->clear();

        ControllerEmulator controller(ControllerEmulator::NV515);
        controller.setSerial(Crypt::serialFromString(QStringLiteral("21140042")));
        // The same user and password go into the remembered record further down; a mismatch would
        // keep the expected LOGIN_OK from coming.
        controller.setUser(1, QStringLiteral("Operator"), QStringLiteral("s3cret"), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(controller.start());
        QVERIFY(controller.startDiscovery());
        controller.setDiscoveryReplies({controller.discoveryReply()});
        QSettings settings;
        settings.setValue(QStringLiteral("Discovery/targets"), QStringList{QStringLiteral("127.0.0.1")});
        // The port is asked for after startDiscovery() has succeeded, and it must be in the
        // settings before the dialog starts its search.
        settings.setValue(QStringLiteral("Discovery/port"), controller.discoveryPort());
        settings.setValue(QStringLiteral("Discovery/localPort"), 0);

        // What a remembered login with auto login leaves behind.
        Preferences::getInstance()->setAutoLogin(autoLogin);
        Preferences::getInstance()->setPasswordRemember(remember);
        // Login port first, command port second. The same list goes into the record and is
        // compared with session->ports() after the login, so a swapped pair would be noticed.
        const QList<int> ports{controller.loginPort(), controller.commandPort()};
        // An empty serial is skipped rather than stored, so these rows test a missing value and
        // not an empty one.
        if (!lastSerial.isEmpty())
            Preferences::getInstance()->setLastDriver(lastSerial);
        if (!recordSerial.isEmpty()) {
            QVERIFY(DriverDatabase::getInstance()->setLastDriver(Crypt::serialFromString(recordSerial),
                                                                 QStringLiteral("Operator"), QStringLiteral("s3cret"),
                                                                 controller.address(), ports, DEVICE_NV515));
        }

        // Declared before the session copy and the dialog, so it is destroyed after them, also
        // when a check returns early.
        ThreadedSession threaded;
        QSharedPointer<Upgrader> session = threaded.session();
        QVERIFY(session);
        DriversSearchDialog dialog;
        dialog.setUpgrader(session);
        // The spies have to exist before initAutoLogin(), because the start of the search is
        // counted directly after that call, with no event loop in between.
        QSignalSpy started(dialog.searcher(), &DriversSearcher::searchingStarted);
        QSignalSpy done(dialog.searcher(), &DriversSearcher::searchingDone);
        // Results are taken on this thread, as the dialog takes them.
        QList<Upgrader::LOGIN_RESULT> results;
        // With the dialog as context object, the lambda is queued to the dialog's thread although
        // the session emits on another one. The list therefore needs no lock, but it fills only
        // while events are processed.
        connect(session.data(), &Upgrader::loginResult, &dialog,
                [&results](Upgrader::LOGIN_RESULT result) { results.append(result); });
        QSignalSpy logins(&dialog, &DriversSearchDialog::autologinRequested);
        QSignalSpy accepted(&dialog, &QDialog::accepted);

        dialog.initAutoLogin();
        QCOMPARE(started.count(), searches ? 1 : 0);
        QCOMPARE(dialog.isAutoLoginPending(), searches);
        // wait() counts only signals that arrive after it is called, so the search has to end from
        // the event loop and not inside initAutoLogin().
        if (searches)
            QVERIFY(done.wait(30000));

        if (logsIn) {
            // The result comes from the session's thread, possibly after the search has ended, so
            // the check is repeated with events processed in between.
            QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
            QCOMPARE(results.first(), Upgrader::LOGIN_OK);
            QVERIFY(session->isLoggedIn());
            QCOMPARE(session->getUsername(), QStringLiteral("Operator"));
            QCOMPARE(session->getDriverAddress(), controller.address());
            QCOMPARE(session->ports(), ports);
            QVERIFY(!dialog.isAutoLoginPending());
            // The result closes the dialog, which was never shown.
            QCOMPARE(accepted.count(), 1);
        } else {
            // The search has ended and handed over every device: no login was asked for.
            QCOMPARE(logins.count(), 0);
            QVERIFY(results.isEmpty());
            QVERIFY(!session->isLoggedIn());
            QCOMPARE(accepted.count(), 0);
            // Still waiting for the last controller: a later search may find it.
            QCOMPARE(dialog.isAutoLoginPending(), searches);
        }
        QCOMPARE(logins.count(), logsIn ? 1 : 0);
        QVERIFY(!dialog.isVisible());
        // Takes the session away from the dialog before the locals are destroyed in reverse order,
        // ending with the thread's owner.
        dialog.setUpgrader({});
    }
};

NV_TEST_MAIN(TestDriversSearchDialog)
#include "tst_driverssearchdialog.moc"
