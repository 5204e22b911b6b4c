/*
 * Drives AppPaths::runtimeDir() through a table of variable values and session folders, each built
 * on disk in a temporary directory. initTestCase() saves the real XDG_RUNTIME_DIR, the rows
 * overwrite it, and cleanup() puts it back. Within a row the order counts: folders and variable
 * come first, then the overrides are dropped and the session root is pointed at the temporary
 * tree, and only then is the folder asked for.
 */
#include "core/apppaths.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The runtime folder every program of the user on this computer shares, however it was
// started: XDG_RUNTIME_DIR when set; without it the login session's folder when it is the
// user's own; else what Qt falls back to.
class TestAppPaths : public QObject
{
    Q_OBJECT

    QByteArray m_variable;
    // Kept beside the value because an unset variable and one set to nothing both give an empty
    // array, and cleanup() must restore the right one of the two.
    bool m_variableSet = false;

private slots:
    void initTestCase()
    {
        m_variableSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_variable = qgetenv("XDG_RUNTIME_DIR");
    }

    // Qt runs this after each row, also a failed or skipped one, so no row passes its variable or
    // session root on to the next.
    void cleanup()
    {
        if (m_variableSet)
            qputenv("XDG_RUNTIME_DIR", m_variable);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        AppPaths::reset();
        nvtest::isolate();
    }

    void runtimeDir_data()
    {
        QTest::addColumn<QString>("variable"); // "set", "empty" or "unset"
        QTest::addColumn<QString>("session");  // what stands at <root>/<uid>
        QTest::addColumn<QString>("expected"); // "variable", "session" or "fallback"
        QTest::newRow("variable set, a session folder too") << "set" << "0700" << "variable";
        QTest::newRow("unset, the session's folder") << "unset" << "0700" << "session";
        QTest::newRow("empty, the session's folder") << "empty" << "0700" << "session";
        // Differs from the accepted session row only in the read and execute bits for group and
        // others.
        QTest::newRow("unset, a folder others may read") << "unset" << "0755" << "fallback";
        // The link's target is the user's own with owner-only rights, so it is the link itself
        // that rules the folder out.
        QTest::newRow("unset, a link to a folder of the user's") << "unset" << "link" << "fallback";
        QTest::newRow("unset, a file in its place") << "unset" << "file" << "fallback";
        QTest::newRow("unset, another user's folder") << "unset" << "other" << "fallback";
        QTest::newRow("unset, no session folder") << "unset" << "missing" << "fallback";
    }

    void runtimeDir()
    {
        QFETCH(QString, variable);
        QFETCH(QString, session);
        QFETCH(QString, expected);
        // Skipped before anything is built, since the chown() below would fail for an ordinary
        // user.
        if (session == QLatin1String("other") && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir dir;
        const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QString root = dir.filePath(QStringLiteral("sessions"));
        const QString sessionDir = root + QLatin1Char('/') + QString::number(::geteuid());
        QVERIFY(QDir().mkpath(root));
        if (session == QLatin1String("link")) {
            const QString real = dir.filePath(QStringLiteral("real"));
            QVERIFY(QDir().mkdir(real));
            QVERIFY(QFile::setPermissions(real, own));
            QVERIFY(QFile::link(real, sessionDir));
        } else if (session == QLatin1String("file")) {
            QFile file(sessionDir);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Owner-only rights here too, so that being a file is the one thing wrong with it.
            QVERIFY(file.setPermissions(own));
        } else if (session != QLatin1String("missing")) {
            QVERIFY(QDir().mkdir(sessionDir));
            QVERIFY(QFile::setPermissions(sessionDir, session == QLatin1String("0755")
                                                          ? own | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther
                                                          : own));
            // The result is checked: had the folder stayed the user's own, the row would test the
            // wrong case.
            if (session == QLatin1String("other"))
                QCOMPARE(::chown(QFile::encodeName(sessionDir).constData(), 65534, 65534), 0);
        }
        const QString variableDir = dir.filePath(QStringLiteral("xdg"));
        QVERIFY(QDir().mkdir(variableDir));
        QVERIFY(QFile::setPermissions(variableDir, own));
        if (variable == QLatin1String("set"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(variableDir));
        else if (variable == QLatin1String("empty"))
            qputenv("XDG_RUNTIME_DIR", QByteArray());
        else
            qunsetenv("XDG_RUNTIME_DIR");

        // The test environment's own folder, an override, goes first.
        AppPaths::reset();
        // Has to follow reset(), which forgets this root again, as the end of the test shows.
        AppPaths::setSessionRuntimeRoot(root);
        // Asked only once the variable is in place, because Qt reads XDG_RUNTIME_DIR itself for
        // this location.
        const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        const QString wanted = expected == QLatin1String("variable") ? variableDir
            : expected == QLatin1String("session")                   ? sessionDir
                                                                     : fallback;
        // Qt answers with an empty string when it finds no location, and two empty strings would
        // compare equal below.
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(AppPaths::runtimeDir(), wanted);

        // Forgotten with the other overrides: the computer's own session folders again.
        AppPaths::reset();
        QVERIFY(AppPaths::runtimeDir() != sessionDir);
    }
};

NV_TEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
