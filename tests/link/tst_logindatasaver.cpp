/*
 * Checks that a successful login is remembered, with the password in the keychain and the rest in
 * QSettings, and that a failed or unusable one leaves nothing behind. A LoginDataSaver is attached
 * to a session before login, stores what the session's result signals deliver and then deletes
 * itself. One test logs in to a controller emulator; the others emit the signals by hand. The
 * settings, keychain and database are shared by the whole process, so init() resets them before
 * each case.
 */
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/logindatasaver.h"
#include "link/upgrader_nv268.h"
#include "link/loginkeychain.h"
#include "core/preferences.h"
#include "model/projectmanager.h"
#include "sessionfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QPointer>
#include <QSettings>
#include <QtTest>

using namespace linktest;

// m_keychain points at the in-memory keychain that init() installs, so tests can look at the
// stored secrets directly. Use it only between init() and cleanup().
class TestLoginDataSaver : public QObject
{
    Q_OBJECT

    MemoryLoginKeychain* m_keychain = nullptr;

private slots:
    void init()
    {
        QSettings().clear();
        m_keychain = new MemoryLoginKeychain;
        // Installed before any saver runs, so passwords go into memory and not into the keychain
        // of the machine running the tests.
        LoginKeychain::install(m_keychain);
        ScriptedPrompts::install();
        // Resets a notice kept between calls, so one test's outcome doesn't depend on whether an
        // earlier one already raised it.
        DriverDatabase::resetNoKeychainNotice();
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
    }

    void cleanup()
    {
        LoginKeychain::install(nullptr);
        UserPrompts::install(nullptr);
    }

    // All four combinations are needed: the password decides whether the login is stored, and only
    // a right password together with auto login may set the last driver.
    void loginAgainstTheController_data()
    {
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("remember") << true << false;
        QTest::newRow("auto login") << true << true;
        QTest::newRow("wrong password") << false << false;
        QTest::newRow("wrong password, auto login") << false << true;
    }

    void loginAgainstTheController()
    {
        QFETCH(bool, rightPassword);
        QFETCH(bool, autoLogin);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        // Packs to (10 << 19) | (14 << 13) | 42, since the year counts from 11. The database is
        // keyed by this number, while lastDriver holds the text.
        const quint32 serial = Crypt::serialFromString(QStringLiteral("21140042"));
        emulator.setSerial(serial);
        emulator.setUser(4, QStringLiteral("operator"), QStringLiteral("op-secret"), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator, QStringLiteral("operator"),
                                                   rightPassword ? QStringLiteral("op-secret") : QStringLiteral("nope"));
        // Must exist before login() is called, or it would miss the result signals. The session is
        // its parent, so it can't outlive the session; the QPointer turns null when it is deleted.
        QPointer<LoginDataSaver> saver = new LoginDataSaver(session.get(), autoLogin);
        QCOMPARE(saver->parent(), session.get());

        const Upgrader::LOGIN_RESULT result = session->login();
        QCOMPARE(result, rightPassword ? Upgrader::LOGIN_OK : Upgrader::BAD_USERNAME_PASSWORD);
        QTRY_VERIFY(saver.isNull()); // one result, then it is gone

        const bool stored = DriverDatabase::getInstance()->containsDriver(serial);
        QCOMPARE(stored, rightPassword);
        bool lastFound = false;
        const DatabaseLastDriver last = DriverDatabase::getInstance()->lastDriver(&lastFound);
        QCOMPARE(lastFound, rightPassword && autoLogin);
        QCOMPARE(Preferences::getInstance()->autoLogin(), rightPassword && autoLogin);
        QCOMPARE(QSettings().value(QStringLiteral("lastDriver")).toString(),
                 rightPassword && autoLogin ? QStringLiteral("21140042") : QString());
        if (!rightPassword) {
            // A wrong password must leave no trace, so the test ends here: there is no stored
            // login to read.
            QVERIFY(m_keychain->secrets().isEmpty());
            return;
        }
        const DatabaseDriver login = DriverDatabase::getInstance()->driver(serial);
        QCOMPARE(login.userName, QStringLiteral("operator"));
        QCOMPARE(login.password, QStringLiteral("op-secret"));
        // The password lives in the keychain, never in the settings file.
        QSettings().sync();
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("op-secret"));
        if (autoLogin) {
            QCOMPARE(DriverDatabase::getInstance()->lastDriverSerial(), serial);
            QCOMPARE(last.userName, QStringLiteral("operator"));
            QCOMPARE(last.address, emulator.address());
            // Both ports are kept, login first and then command, so an automatic login can reach
            // the same controller again.
            QCOMPARE(last.ports, (QList<int>{emulator.loginPort(), emulator.commandPort()}));
            QCOMPARE(last.deviceType, DEVICE_NV515);
        }
    }

    // Each text breaks a different rule: no text, letters among the eight characters, seven
    // digits, and a year of 99, where the packed form ends at 31 + 11 = 42.
    void unparsableSerialStoresNothing_data()
    {
        QTest::addColumn<QString>("serialText");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << QStringLiteral("21AB0042");
        QTest::newRow("too short") << QStringLiteral("2114004");
        QTest::newRow("year out of range") << QStringLiteral("99140042");
    }

    void unparsableSerialStoresNothing()
    {
        QFETCH(QString, serialText);
        Upgrader_NV515 session;
        // Auto login is requested, which makes the last check meaningful: without a usable serial
        // it must still stay off.
        QPointer<LoginDataSaver> saver = new LoginDataSaver(&session, true);
        Upgrader::LoginData data;
        data.serialNumber = serialText;
        data.username = QStringLiteral("ADMIN");
        data.password = QStringLiteral("pw");
        data.address = QStringLiteral("127.0.0.1");
        // Emitted by hand because a result can then be a success and yet carry a bad serial. The
        // session never connects.
        emit session.loginResultWithData(Upgrader::LOGIN_OK, data);
        emit session.loginResult(Upgrader::LOGIN_OK);
        QTRY_VERIFY(saver.isNull());
        QVERIFY(DriverDatabase::getInstance()->driverSerialList().isEmpty());
        // A serial that fails to parse must not end up stored under number 0.
        QVERIFY(!DriverDatabase::getInstance()->containsDriver(0));
        QVERIFY(m_keychain->secrets().isEmpty());
        QVERIFY(!Preferences::getInstance()->autoLogin());
    }

    void panelLoginIsStoredToo()
    {
        // A panel saver stores under the panel's reported serial, like a controller's.
        Upgrader_NV268 session;
        QPointer<LoginDataSaver> saver = new LoginDataSaver(&session, false);
        Upgrader::LoginData data;
        data.serialNumber = QStringLiteral("22010005");
        data.username = QStringLiteral("ADMIN");
        data.password = QStringLiteral("panel-pw");
        data.deviceType = DEVICE_NV268;
        emit session.loginResultWithData(Upgrader::LOGIN_OK, data);
        // Only loginResultWithData was emitted, so on success that signal alone must make the
        // saver store the login and go.
        QTRY_VERIFY(saver.isNull());
        QCOMPARE(DriverDatabase::getInstance()->driver(Crypt::serialFromString("22010005")).password, QStringLiteral("panel-pw"));
    }
};

NV_TEST_GUILESS_MAIN(TestLoginDataSaver)
#include "tst_logindatasaver.moc"
