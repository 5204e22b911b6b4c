#include "app/commandline.h"
#include "app/consoleconfigsender.h"
#include "controlleremulator.h"
#include "support/testenv.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Upgrader_515_517_296::Timings sendTestTimings()
{
    Upgrader_515_517_296::Timings timings;
    timings.connectMs = 1000;
    timings.writeMs = 2000;
    timings.resetRoundMs = 20;
    timings.reconnectionDelay = 0;
    timings.movieReloginWaitMs = 50;
    return timings;
}

// A port on the loopback interface that nobody listens on.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

// The command-line send before and around the upload: options, file checks, login.
class TestSendConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QBuffer m_messages;

    QString touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not a project");
        return path;
    }

    int send(const QStringList& arguments)
    {
        CommandLine parser;
        if (!parser.parse(QStringList{QStringLiteral("NvDesigner"), QStringLiteral("--send")} + arguments))
            return -1;
        ConsoleConfigSender sender(nullptr, &m_messages);
        sender.setTimings(sendTestTimings());
        return sender.sendConfig(&parser);
    }

    QString messages() const { return QString::fromLocal8Bit(m_messages.data()); }

private slots:
    void init()
    {
        m_messages.close();
        m_messages.setData(QByteArray());
        m_messages.open(QIODevice::WriteOnly);
    }

    void missingOption_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("file") << "file";
        QTest::newRow("username") << "username";
        QTest::newRow("password") << "password";
        QTest::newRow("address") << "address";
    }

    void missingOption()
    {
        QFETCH(QString, left);
        QStringList arguments;
        for (const char* option : {"file", "username", "password", "address"})
            if (QLatin1String(option) != left)
                arguments << QStringLiteral("--") + QLatin1String(option)
                          << (QLatin1String(option) == QLatin1String("file") ? QStringLiteral("/no/such/file.cfg515")
                                                                              : QStringLiteral("127.0.0.1"));
        QCOMPARE(send(arguments), int(ConsoleConfigSender::MissingOption));
        QVERIFY(messages().contains(QStringLiteral("--") + left));
    }

    void fileChecks_data()
    {
        QTest::addColumn<QString>("name"); // empty: a file that does not exist
        QTest::addColumn<int>("code");
        QTest::newRow("no file") << "" << int(ConsoleConfigSender::FileUnreadable);
        QTest::newRow("another extension") << "project.txt" << int(ConsoleConfigSender::SendFailed);
        QTest::newRow("one more dot") << "project.v2.cfg515" << int(ConsoleConfigSender::SendFailed);
        QTest::newRow("no model") << "project.cfg" << int(ConsoleConfigSender::SendFailed);
        QTest::newRow("unknown model") << "project.cfg999" << int(ConsoleConfigSender::NoSession);
        QTest::newRow("brand spelling, unknown model") << "project.yk100" << int(ConsoleConfigSender::NoSession);
    }

    void fileChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.cfg515")) : touch(name);
        QCOMPARE(send({QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"),
                       QStringLiteral("--password"), emulator.adminPassword(), QStringLiteral("--address"),
                       QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
                       QStringLiteral("%1,%2").arg(emulator.loginPort()).arg(emulator.commandPort())}),
                 code);
        QVERIFY(!messages().isEmpty());
        QVERIFY(emulator.lastLoginFrame().isEmpty()); // nothing went to the network
    }

    void ports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("two, comma") << "6000,6001" << QList<int>{6000, 6001};
        QTest::newRow("spaces and colon") << " 7000 : 7001 " << QList<int>{7000, 7001};
        QTest::newRow("one") << "6000" << QList<int>{6000};
        QTest::newRow("not a number") << "abc,6001" << QList<int>{0, 6001};
        QTest::newRow("empty") << "" << QList<int>{};
    }

    void ports()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, ports);
        const QMap<int, int> parsed = ConsoleConfigSender::parsePorts(text);
        QCOMPARE(parsed.keys(), [&] {
            QList<int> keys;
            for (int i = 0; i < ports.size(); ++i)
                keys << i;
            return keys;
        }());
        QCOMPARE(parsed.values(), ports);
    }

    void loginFailures_data()
    {
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << false << "wrong" << "wrong user name or password";
        QTest::newRow("closed port") << true << "" << "cannot be reached";
    }

    void loginFailures()
    {
        QFETCH(bool, closedPort);
        QFETCH(QString, password);
        QFETCH(QString, message);
        ControllerEmulator emulator{ControllerEmulator::NV296};
        QVERIFY(emulator.start());
        const quint16 loginPort = closedPort ? closedLoopbackPort() : emulator.loginPort();
        const QString path = touch(QStringLiteral("project.cfg296"));
        QCOMPARE(send({QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"),
                       QStringLiteral("--password"), password.isEmpty() ? emulator.adminPassword() : password,
                       QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
                       QStringLiteral("%1,%2").arg(loginPort).arg(emulator.commandPort())}),
                 int(ConsoleConfigSender::LoginFailed));
        QVERIFY2(messages().contains(message), qPrintable(messages()));
        QVERIFY(emulator.received().isEmpty()); // no command after a failed login
    }

    void programExitCodes()
    {
        // The program itself, headless: no display, no window.
        const QString program = qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesigner");
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = touch(QStringLiteral("project.cfg515"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        struct Run
        {
            QStringList arguments;
            int code;
            QString message;
        };
        const QList<Run> runs{
            {{QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"), QStringLiteral("--password"),
              QStringLiteral("x")},
             6, QStringLiteral("--address")},
            {{QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"), QStringLiteral("--password"),
              QStringLiteral("wrong"), QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
              QStringLiteral("%1,%2").arg(emulator.loginPort()).arg(emulator.commandPort())},
             3, QStringLiteral("wrong user name or password")},
        };
        for (const Run& run : runs) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, QStringList{QStringLiteral("--send")} + run.arguments);
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
            QVERIFY2(process.exitCode() == run.code, qPrintable(errors));
            QVERIFY2(errors.contains(run.message), qPrintable(errors));
        }
    }
};

QTEST_MAIN(TestSendConfig)
#include "tst_sendconfig.moc"
