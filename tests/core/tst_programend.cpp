#include "core/programend.h"
#include "support/childprocess.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include <signal.h>
#include <unistd.h>

namespace {

// The argument that makes the test executable a program that installs the handlers and says
// what asked it to end.
const char* const programEndChildArgument = "--program-end-child";

} // namespace

// The program's end asked by a signal, as a shutdown, a closed terminal or Ctrl+C sends it:
// each in a program of its own (the test executable again), since the request is the
// process's for good.
class TestProgramEnd : public QObject
{
    Q_OBJECT

    // The child started and ready for its signals; `ignoring` starts it with SIGHUP ignored,
    // as nohup does.
    static void startChild(ChildProcess& child, bool ignoring = false)
    {
        const QStringList arguments = TestRegistry::selfArguments({QString::fromLatin1(programEndChildArgument)});
        if (ignoring)
            child.start(QStringLiteral("nohup"), QStringList{QCoreApplication::applicationFilePath()} + arguments);
        else
            child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForOutput("ready\n", 120000), qPrintable(child.getErrorsText()));
    }

    static void signal(ChildProcess& child, int number)
    {
        QCOMPARE(::kill(pid_t(child.getProcess().processId()), number), 0);
    }

private slots:
    // The first signal asks the end, which the GUI thread hears once, with the signal's name;
    // a second of the same kind ends the program at once, as that signal's default does.
    void signalAsksTheEndAndASecondEndsAtOnce_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalAsksTheEndAndASecondEndsAtOnce()
    {
        QFETCH(int, number);
        ChildProcess child;
        startChild(child);
        if (QTest::currentTestFailed())
            return;
        signal(child, number);
        const QByteArray told = "requested " + ProgramEnd::signalName(number).toLatin1() + " set\n";
        QVERIFY2(child.waitForOutput(told, 120000), qPrintable(child.getOutputText() + child.getErrorsText()));
        QVERIFY(child.isRunning());
        signal(child, number);
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.getExitStatus(), QProcess::CrashExit);
        QCOMPARE(child.getExitCode(), number);
        QCOMPARE(child.getOutput().count("requested"), 1);
    }

    // Another kind asks nothing more: the first signal stays the one that asked.
    void theFirstSignalIsTheOneThatAsked()
    {
        ChildProcess child;
        startChild(child);
        if (QTest::currentTestFailed())
            return;
        signal(child, SIGINT);
        QVERIFY(child.waitForOutput("requested SIGINT set\n", 120000));
        signal(child, SIGTERM);
        child.write("quit\n");
        QVERIFY(child.waitForOutput("first SIGINT\n", 120000));
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.getExitStatus(), QProcess::NormalExit);
        QCOMPARE(child.getExitCode(), 0);
    }

    // A program started to outlive its terminal (nohup) is not ended when the terminal goes.
    void ignoredHangupStaysIgnored()
    {
        ChildProcess child;
        startChild(child, true);
        if (QTest::currentTestFailed())
            return;
        signal(child, SIGHUP);
        signal(child, SIGTERM);
        QVERIFY2(child.waitForOutput("requested SIGTERM set\n", 120000), qPrintable(child.getOutputText()));
        child.write("quit\n");
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.getExitStatus(), QProcess::NormalExit);
        QVERIFY2(!child.getOutput().contains("SIGHUP"), qPrintable(child.getOutputText()));
    }
};

// The child: installs the handlers, says when it is ready and what asked it to end, and on a
// line of its input says which signal asked first and ends.
static int programEndChildMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProgramEnd* end = ProgramEnd::instance();
    QObject::connect(end, &ProgramEnd::requested, [] {
        std::printf("requested %s %s\n", qPrintable(ProgramEnd::signalName(ProgramEnd::signalNumber())),
                    ProgramEnd::isRequested() ? "set" : "unset");
        std::fflush(stdout);
    });
    if (!ProgramEnd::installSignalHandlers())
        return 3;
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QSocketNotifier lines(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lines, &QSocketNotifier::activated, &app, [&input] {
        input.readLine();
        std::printf("first %s\n", qPrintable(ProgramEnd::signalName(ProgramEnd::signalNumber())));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    // A child nobody ends goes by itself.
    QTimer::singleShot(300000, &app, [] { QCoreApplication::exit(4); });
    return app.exec();
}

static int runProgramEndTest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], programEndChildArgument) == 0)
            return programEndChildMain(argc, argv);
    }
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestProgramEnd>();
    QCoreApplication app(argc, argv);
    TestProgramEnd test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runProgramEndTest)
#include "tst_programend.moc"
