// A program of ours ended by a signal (a shutdown, the desktop session's end, a terminal
// closed) or by the loss of its display ends as a quit does: the controller, which keeps one
// login for this computer until a logoff, gets its logoff, so that once the runtime folder and
// the registry in it are gone (a logout, a reboot) the next --send of the user still logs in.
// The window is played by this executable in a child mode that builds the main window, logs in
// and then runs as main() runs it; --send is the program itself.

#include "app/consoleconfigsender.h"
#include "app/nolvex_designer.h"
#include "app/programendhandler.h"
#include "app/startscreentab.h"
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "connectionwindowtest.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "link/controllerregistry.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>

#include <signal.h>

namespace {

// The arguments that make the test executable the window of another program of ours, or such
// a program at a dialog before its window (as the family chooser is).
const char* const signalQuitWindowArgument = "--signal-quit-window";
const char* const signalQuitDialogArgument = "--signal-quit-dialog";

// Patient waits: a loaded machine may stall a thread, and no wait here is for silence.
const char* const signalQuitTimingsText = "connectMs=60000,writeMs=60000,resetRoundMs=20,reconnectionDelay=0,"
                                          "movieReloginWaitMs=50,replyWaitFactor=30";

// What the window asks, told on its standard output, answered as nobody there answers.
class SignalQuitPrompts : public NonInteractivePrompts
{
public:
    // The box that tells the login has been shown.
    static inline bool loginTold = false;

    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttons,
                   Button defaultButton) override
    {
        loginTold = loginTold || title == QLatin1String("Login OK");
        std::printf("asked: %s: %s\n", qPrintable(title), qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
        return NonInteractivePrompts::message(parent, icon, title, text, buttons, defaultButton);
    }
};

// Unsaved work: the first scene renamed, as its editor would.
void signalQuitEdit(Project& project)
{
    const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
    scene->setName(scene->getName() + QStringLiteral(" edited"));
}

} // namespace

class TestSignalQuit : public QObject
{
    Q_OBJECT

    QString m_project;

    // The runtime folder the children share, as the user's programs share theirs.
    static QString childRuntime() { return QDir::home().absoluteFilePath(QStringLiteral("signal-quit-runtime")); }

    // The folder gone and made anew, as a logout or a reboot leaves it: the registry with it.
    static void renewChildRuntime()
    {
        QDir(childRuntime()).removeRecursively();
        QVERIFY(QDir().mkpath(childRuntime()));
        QVERIFY(QFile::setPermissions(childRuntime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static QDir autosaveFolder()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/autosave"));
    }

    static QStringList sendArguments(const ControllerEmulator& emulator, const QString& path)
    {
        return {QStringLiteral("--send"),     QStringLiteral("--file"),     path,
                QStringLiteral("--username"), QStringLiteral("ADMIN"),      QStringLiteral("--password"),
                emulator.adminPassword(),     QStringLiteral("--address"),  QStringLiteral("127.0.0.1"),
                QStringLiteral("--ports"),    QStringLiteral("%1,%2").arg(emulator.loginPort()).arg(emulator.commandPort())};
    }

    // The program in send mode, in the children's runtime folder, its waits from `timings`.
    static std::unique_ptr<ChildProcess> startSend(const ControllerEmulator& emulator, const QString& path,
                                                   const QString& timings = QLatin1String(signalQuitTimingsText))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), childRuntime());
        environment.insert(QStringLiteral("NV_SEND_TIMINGS"), timings);
        auto process = std::make_unique<ChildProcess>();
        process->getProcess().setProcessEnvironment(environment);
        process->start(qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesignerSendTest"),
                       sendArguments(emulator, path));
        return process;
    }

    // After the end of a program that was logged in there: the controller holds no login of
    // ours, the registry is gone with its folder, and the user's next --send completes, its
    // own logoff the one more the controller gets. `ended` is the program that was there.
    static void nextSendCompletes(ControllerEmulator& emulator, const QString& path, const ChildProcess& ended)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(!emulator.isSessionOpen(), qPrintable(ended.getErrorsText()), 60000);
        const int logoffs = emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF);
        QVERIFY(logoffs >= 1);
        renewChildRuntime();
        if (QTest::currentTestFailed())
            return;
        emulator.clearFaults();
        const std::unique_ptr<ChildProcess> next = startSend(emulator, path);
        QVERIFY(next->waitForFinished(180000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        QVERIFY(!emulator.isSessionOpen());
        QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), logoffs + 1);
    }

    static void signalChild(ChildProcess& child, int number)
    {
        QCOMPARE(::kill(pid_t(child.getProcess().processId()), number), 0);
    }

    // An X server of this test's own on a display it picks; its number in `display`.
    static void startXServer(QProcess& server, QString* display)
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1280x1024x24")});
        QVERIFY2(server.waitForStarted(), "Xvfb did not start");
        QByteArray number;
        const QDeadlineTimer started(60000);
        while (!number.endsWith('\n') && !started.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        QVERIFY2(number.endsWith('\n'), "Xvfb named no display");
        *display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

private slots:
    void initTestCase()
    {
        // The window tests' start-up, so that a window made here reads the children's autosaves.
        nvtest::prepareConnectionRun();
        Preferences::getInstance();
        m_project = QDir::home().absoluteFilePath(QStringLiteral("site.cfg515"));
        const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        QVERIFY(ProjectSaver().saveProject(built.get(), m_project));
    }

    void init()
    {
        autosaveFolder().removeRecursively();
        renewChildRuntime();
    }

    // A window logged in is ended by a signal, or loses its X server: it logs off, asking
    // nothing. Its work not saved is in its autosave, which the next start offers as after a
    // crash; without such work the next start offers nothing.
    void windowEndedFromOutsideLogsOff_data()
    {
        QTest::addColumn<int>("number"); // the signal; 0: the display goes
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, unsaved work") << int(SIGTERM) << true;
        QTest::newRow("display lost, unsaved work") << 0 << true;
    }

    void windowEndedFromOutsideLogsOff()
    {
        QFETCH(int, number);
        QFETCH(bool, unsaved);
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::RefuseSecondLogin);
        emulator.setKeepsLoginUntilLogoff(true);
        QVERIFY(emulator.start());

        QProcess xServer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), childRuntime());
        if (number == 0) {
            QString display;
            startXServer(xServer, &display);
            if (QTest::currentTestFailed())
                return;
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("DISPLAY"), display);
            // Qt ends the program where it runs, its window and threads still there.
            environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:intercept_tls_get_addr=0"));
        }
        ChildProcess window;
        window.getProcess().setProcessEnvironment(environment);
        window.start(QCoreApplication::applicationFilePath(),
                     TestRegistry::selfArguments({QString::fromLatin1(signalQuitWindowArgument), emulator.address(),
                                                  QString::number(emulator.loginPort()),
                                                  QString::number(emulator.commandPort()), emulator.adminPassword(),
                                                  m_project, unsaved ? QStringLiteral("edit") : QStringLiteral("keep")}));
        QVERIFY(window.waitForStarted());
        QVERIFY2(window.waitForOutput("login ok\n", 300000), qPrintable(window.getOutputText() + window.getErrorsText()));
        QVERIFY(emulator.isSessionOpen());
        const int before = window.getOutput().size();

        if (number == 0) {
            xServer.kill();
            QVERIFY(xServer.waitForFinished(60000));
        } else {
            signalChild(window, number);
        }
        // Within the end's wait for its logoffs and the window's for its sessions', with room
        // for a loaded machine and the sanitizers' exit.
        QVERIFY2(window.waitForFinished(ControllerRegistry::FinishLogoffsMs + 60000),
                 qPrintable(window.getErrorsText()));
        QCOMPARE(window.getExitStatus(), QProcess::NormalExit);
        // Qt ends a program whose display has gone with 1; a signal ends it as Exit does.
        QVERIFY2(window.getExitCode() == (number == 0 ? 1 : 0), qPrintable(window.getErrorsText()));
        const QByteArray after = window.getOutput().mid(before);
        QVERIFY2(!after.contains("asked:"), after.constData());
        nextSendCompletes(emulator, m_project, window);
        if (QTest::currentTestFailed())
            return;

        // The next start: the work is offered as after a crash, and recovers as it was.
        Nolvex_Designer next;
        QListWidget* quick = next.startScreenTab()->quickStartList();
        if (!unsaved) {
            QCOMPARE(quick->count(), 3);
            QVERIFY(autosaveFolder().entryList({QStringLiteral("autosave-*")}, QDir::Files).isEmpty());
            return;
        }
        QCOMPARE(quick->count(), 4);
        QCOMPARE(quick->item(3)->text(), QStringLiteral("Autosave"));
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QTest::mouseClick(quick->viewport(), Qt::LeftButton, {}, quick->visualItemRect(quick->item(3)).center());
        QVERIFY(next.getProject());
        ProjectReader reader;
        const std::unique_ptr<Project> expected(reader.readProject(m_project));
        QVERIFY(expected);
        signalQuitEdit(*expected);
        ProjectSnapshot::verifySame(ProjectSnapshot::take(*expected), ProjectSnapshot::take(*next.getProject()));
    }

    // A dialog that waits for its answer before the window (the family chooser) closes at a
    // signal as its user closes it, and the program goes on to its own end.
    void dialogBeforeTheWindowClosesAtASignal()
    {
        ChildProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      TestRegistry::selfArguments({QString::fromLatin1(signalQuitDialogArgument)}));
        QVERIFY(program.waitForStarted());
        QVERIFY2(program.waitForOutput("ready\n", 120000), qPrintable(program.getErrorsText()));
        signalChild(program, SIGTERM);
        QVERIFY2(program.waitForFinished(60000), qPrintable(program.getOutputText()));
        QCOMPARE(program.getExitStatus(), QProcess::NormalExit);
        QCOMPARE(program.getExitCode(), 0);
        QVERIFY2(program.getOutput().contains("dialog closed\n"), qPrintable(program.getOutputText()));
    }

    // A --send ended by SIGTERM while its first write waits for its answer ends at once, within
    // the end's bound (the answer would take far longer), with its failure code and a line that
    // says the send did not complete; the controller gets its logoff.
    void sendEndedBySignalAtItsFirstWriteLogsOff()
    {
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::RefuseSecondLogin);
        emulator.setKeepsLoginUntilLogoff(true);
        QVERIFY(emulator.start());
        emulator.addFault({Upgrader_515_517_296::CMD_WRITE_FILE, ControllerEmulator::Withheld, 0, 0, 1});
        // The withheld answer would be waited for some five minutes.
        const std::unique_ptr<ChildProcess> send =
            startSend(emulator, m_project, QString::fromLatin1(signalQuitTimingsText).replace(QStringLiteral("Factor=30"), QStringLiteral("Factor=300")));
        QTRY_COMPARE_WITH_TIMEOUT(emulator.withheldCount(), 1, 180000);
        signalChild(*send, SIGTERM);
        QVERIFY2(send->waitForFinished(ControllerRegistry::FinishLogoffsMs + 60000), qPrintable(send->getErrorsText()));
        QCOMPARE(send->getExitStatus(), QProcess::NormalExit);
        const QString errors = send->getErrorsText();
        QVERIFY2(send->getExitCode() == ConsoleConfigSender::SendFailed, qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("Sending the configuration to 127.0.0.1 failed: NvDesigner was ended "
                                                "by a signal (SIGTERM) before the send completed")),
                 qPrintable(errors));
        emulator.releaseWithheld();
        nextSendCompletes(emulator, m_project, *send);
    }
};

// Another program of ours with its window, as main() runs it: the project of the arguments
// opened (and edited, with "edit"), logged in to the controller they name, told on the standard
// output, then on until it is ended from outside.
static int signalQuitWindowMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int at = arguments.indexOf(QString::fromLatin1(signalQuitWindowArgument));
    if (at < 0 || at + 6 >= arguments.size())
        return 2;
    nvtest::prepareConnectionRun();
    nvtest::forgetLogins();
    Upgrader_515_517_296::setDefaultTimings(ConsoleConfigSender::parseTimings(QLatin1String(signalQuitTimingsText)).value());
    UserPrompts::install(new SignalQuitPrompts);
    ProgramEndHandler::install();
    CommunicationManager::startControllerLogins(true);
    auto window = std::make_unique<Nolvex_Designer>(nullptr, Nolvex_Designer::ViewsWhenNeeded);
    window->show();

    const QDeadlineTimer patience(240000);
    window->openProjectFromPath(arguments.at(at + 5));
    while (!window->getProject() && !patience.hasExpired())
        QTest::qWait(50);
    if (!window->getProject())
        return 3;
    if (arguments.at(at + 6) == QLatin1String("edit")) {
        signalQuitEdit(*window->getProject());
        while (!window->getProject()->isModified() && !patience.hasExpired())
            QTest::qWait(50);
    }
    DriverCommunicationGUImanager* manager = window->controllerMenuView()->manager();
    Upgrader* session = manager->getUpgrader();
    const QString address = arguments.at(at + 1);
    const int loginPort = arguments.at(at + 2).toInt();
    const int commandPort = arguments.at(at + 3).toInt();
    const QString password = arguments.at(at + 4);
    QMetaObject::invokeMethod(
        session,
        [session, address, loginPort, commandPort, password] {
            session->setDriver(address, QStringLiteral("ADMIN"), password);
            session->setPortNumber(0, loginPort);
            session->setPortNumber(1, commandPort);
        },
        Qt::BlockingQueuedConnection);
    emit manager->signalLogin(false);
    // Logged in, and told so: nothing the window shows of the login comes later.
    while (!(manager->isLoggedIn() && SignalQuitPrompts::loginTold) && !patience.hasExpired())
        QTest::qWait(50);
    std::printf("login %s\n", manager->isLoggedIn() ? "ok" : "failed");
    std::fflush(stdout);
    return ProgramEndHandler::runWindow(std::move(window));
}

// A program of ours at a modal dialog before its window, with the handling main() installs;
// once the dialog has closed it ends.
static int signalQuitDialogMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramEndHandler::install();
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    // A dialog nobody closes goes by itself, too late for the test.
    QTimer::singleShot(300000, &dialog, &QDialog::accept);
    dialog.exec();
    std::printf("dialog closed\n");
    std::fflush(stdout);
    ProgramEndHandler::finish();
    return 0;
}

static int runSignalQuitTest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], signalQuitWindowArgument) == 0)
            return signalQuitWindowMain(argc, argv);
        if (qstrcmp(argv[i], signalQuitDialogArgument) == 0)
            return signalQuitDialogMain(argc, argv);
    }
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestSignalQuit>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSignalQuit test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runSignalQuitTest)
#include "tst_signalquit.moc"
