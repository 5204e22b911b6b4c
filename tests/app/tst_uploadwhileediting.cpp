// An upload in the window sends the project as it was when it started: with the progress
// window closed, the designer edits, undoes, redoes and opens another project while the
// controller restarts, and the controller ends up with exactly what was there at the start.

#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configsendwidget.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "link/multiupgrader.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

#include <memory>

namespace {

// The database a controller keeps, out of the archive it was sent in.
QByteArray sentDatabase(const QByteArray& archive)
{
    QByteArray copy = archive;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("project.cfg")))
        return QByteArray();
    QuaZipFile file(&zip);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUploadWhileEditing : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    QTemporaryDir m_dir;

    static QStringList readBack(const QString& path)
    {
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        if (!project)
            return {};
        const QStringList snapshot = ProjectSnapshot::take(*project);
        ProjectFixture::releaseReferences(*project);
        return snapshot;
    }
    static QStringList readBack(Project& project, const QString& path)
    {
        return ProjectSaver().saveProject(&project, path) ? readBack(path) : QStringList();
    }

    // `controller` started, away for a while after its reset, and `window` shown with
    // `project`, logged in to it.
    static void showLoggedInWindow(Nolvex_Designer& window, ControllerEmulator& controller, Project* project)
    {
        // The controller is away long enough after its reset for the designer to go on.
        controller.setResetDelayMs(3000);
        QVERIFY(controller.start());
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.projectReadOk(project, QString());
        QCOMPARE(window.getProject(), project);
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
            timings.resetRoundMs = 800; // ten rounds: the controller is back within them
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
    }

    // Upload, straight to the logged-in controller; its progress window is closed at once.
    void uploadWithItsWindowClosed(Nolvex_Designer& window)
    {
        ControllerMenu* view = window.controllerMenuView();
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        ConfigSendWidget* progress = view->sendWindow();
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 30000);
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(!progress->isVisible());
        QVERIFY2(m_prompts->timesAsked(QStringLiteral("Upload status"),
                                       QStringLiteral("The upload goes on without its progress window")),
                 qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.last().text));
        QCOMPARE(view->manager()->state(), DriverCommunicationGUImanager::Uploading);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        nvtest::prepareConnectionRun();
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        nvtest::forgetLogins();
    }
    void cleanup() { UserPrompts::install(nullptr); }

    void controllerGetsTheProjectOfTheStart_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("model");
        QTest::newRow("NV515") << "NV515" << int(ControllerEmulator::NV515);
        QTest::newRow("NV517") << "NV517" << int(ControllerEmulator::NV517);
        QTest::newRow("NV296") << "NV296" << int(ControllerEmulator::NV296);
    }

    void controllerGetsTheProjectOfTheStart()
    {
        QFETCH(QString, family);
        QFETCH(int, model);
        ProjectManager::getInstance()->setProjectType(family);
        ControllerEmulator controller{ControllerEmulator::Model(model)};

        // Another project, on disk, to open while the upload runs.
        const QString other = m_dir.filePath(QStringLiteral("other.cfg") + family.right(3));
        {
            const std::unique_ptr<Project> project = ProjectFixture::build(family);
            project->getProjectSceneAt(0)->setName(QStringLiteral("Scene of the other project"));
            project->getSystemSettings()->getUserAt(0)->setUsername(QStringLiteral("User of the other project"));
            QVERIFY(ProjectSaver().saveProject(project.get(), other));
            ProjectFixture::releaseReferences(*project);
        }

        Nolvex_Designer window;
        Project* sent = ProjectFixture::build(family).release();
        showLoggedInWindow(window, controller, sent);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();

        // What the controller must end up with: the project at the click, as its file reads.
        const QStringList expected = readBack(*sent, m_dir.filePath(QStringLiteral("at the click.cfg") + family.right(3)));
        QVERIFY(!expected.isEmpty());
        const QString firstUser = sent->getSystemSettings()->getUserAt(0)->getUsername();

        uploadWithItsWindowClosed(window);
        if (QTest::currentTestFailed())
            return;
        ConfigSendWidget* progress = view->sendWindow();

        // While the controller restarts: edits, undo and redo, a user renamed, Upload asked
        // again (it shows the progress again), and another project opened over this one.
        QTRY_COMPARE_WITH_TIMEOUT(controller.resetCount(), 1, 60000);
        QUndoStack* stack = UndoStack::getUndoStack();
        auto added = QSharedPointer<ProjectScene>::create();
        added->setName(QStringLiteral("Added while sending"));
        stack->push(new AddProjectSceneCommand(sent, added, true));
        stack->push(new RemoveProjectItemCommand<ProjectScene>(sent, sent->getProjectSceneAt(0)));
        sent->getSystemSettings()->getUserAt(0)->setUsername(QStringLiteral("renamed while sending"));
        window.activateWindow();
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack->index(), 1);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stack->index(), 2);
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QVERIFY(progress->isVisible());
        m_prompts->choices.enqueue(2); // discard the changes
        window.slotOpenPathRequested(other);
        QTRY_VERIFY(window.getProject() && window.getProject() != sent);
        QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), QStringLiteral("Scene of the other project"));

        QTRY_VERIFY_WITH_TIMEOUT(
            m_prompts->timesAsked(QStringLiteral("Upload status"), QStringLiteral("completed successfully")), 60000);
        QTRY_COMPARE(manager->state(), DriverCommunicationGUImanager::Idle);
        QCOMPARE(controller.user(3).name, firstUser);
        const QByteArray database = sentDatabase(controller.file(QStringLiteral("project.cfg")));
        QVERIFY(!database.isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("received.cfg") + family.right(3));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(database) == database.size());
        }
        ProjectSnapshot::verifySame(expected, readBack(path));
    }

    // Download asked while the upload's controller restarts says at once that it waits for
    // the upload; "Save current project?" comes when it starts, after the upload and before
    // its first read. With nothing asked for after the click it runs to its end and the
    // window opens what the controller now holds. A project opened or closed after the
    // click stays: the download does not start, and the status bar says why; a Download
    // clicked again after it is the last request, and opens.
    void downloadAskedDuringTheUploadWaitsForIt_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("edit");      // the project has unsaved edits at the click
        QTest::addColumn<QString>("then");   // the File commands asked for after the click
        QTest::addColumn<QString>("chosen"); // what the status bar says was chosen; "@" is the file
        const int nv515 = ControllerEmulator::NV515;
        const int nv296 = ControllerEmulator::NV296;
        QTest::newRow("NV515") << "NV515" << nv515 << false << QString() << QString();
        QTest::newRow("NV296, edited") << "NV296" << nv296 << true << QString() << QString();
        QTest::newRow("NV515, edited, Open") << "NV515" << nv515 << true << "Open" << "\"@\" was opened";
        QTest::newRow("NV296, Close project, Download again")
            << "NV296" << nv296 << false << "Close project,Download" << QString();
    }

    void downloadAskedDuringTheUploadWaitsForIt()
    {
        QFETCH(QString, family);
        QFETCH(int, model);
        QFETCH(bool, edit);
        QFETCH(QString, then);
        QFETCH(QString, chosen);
        ProjectManager::getInstance()->setProjectType(family);
        const QString other = m_dir.filePath(QStringLiteral("chosen.cfg") + family.right(3));
        {
            const std::unique_ptr<Project> project = ProjectFixture::build(family);
            QVERIFY(ProjectSaver().saveProject(project.get(), other));
            ProjectFixture::releaseReferences(*project);
        }
        chosen.replace(QLatin1Char('@'), QDir::toNativeSeparators(other));
        // The reads the controller had when "Save current project?" was first asked.
        int readsAtQuestion = -1;
        ControllerEmulator controller{ControllerEmulator::Model(model)};
        Nolvex_Designer window;
        Project* sent = ProjectFixture::build(family).release();
        const QString sentScene = QStringLiteral("Scene of the upload");
        sent->getProjectSceneAt(0)->setName(sentScene);
        showLoggedInWindow(window, controller, sent);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        uploadWithItsWindowClosed(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(controller.resetCount(), 1, 60000);
        if (edit) {
            sent->getProjectSceneAt(0)->setName(QStringLiteral("Edited during the upload"));
            QTRY_VERIFY(window.windowTitle().endsWith(QLatin1String(" *")));
        }
        // Discard, whichever asks first.
        m_prompts->choices.enqueue(2);
        m_prompts->whileOpen = [&](const QString& title) {
            if (title == QLatin1String("Save current project?") && readsAtQuestion < 0)
                readsAtQuestion = controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE);
        };
        const auto waitsSaid = [this] {
            return m_prompts->timesAsked(QStringLiteral("Download configuration"),
                                         QStringLiteral("The download starts as soon as the upload has ended"));
        };

        QElapsedTimer click;
        click.start();
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QVERIFY2(click.elapsed() < 2000, "the click waited for the upload");
        QVERIFY2(waitsSaid() == 1, qPrintable(m_prompts->asked.isEmpty() ? QString() : m_prompts->asked.last().text));
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?")), 0);
        for (const QString& command : then.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QCOMPARE(manager->state(), DriverCommunicationGUImanager::Uploading);
            if (command == QLatin1String("Download")) {
                nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
                QCOMPARE(waitsSaid(), 2);
                continue;
            }
            m_prompts->fileNames.enqueue(other);
            nvtest::fileAction(window, command)->trigger();
            QTRY_VERIFY(window.getProject() != sent);
            if (command == QLatin1String("Open"))
                QTRY_COMPARE(window.getCurrentPath(), other);
        }
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        const Project* shown = window.getProject();

        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Upload status"),
                                                       QStringLiteral("completed successfully")),
                                 60000);
        if (chosen.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download status"),
                                                           QStringLiteral("completed")),
                                     60000);
            QTRY_VERIFY(window.getProject() && window.getProject() != shown);
            QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), sentScene);
            QVERIFY(window.getCurrentPath().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(window.mainStatusBar()->currentMessage(),
                                      QStringLiteral("The download is not started: %1 after it was asked for.")
                                          .arg(chosen),
                                      30000);
            QTest::qWait(500);
            QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
            QCOMPARE(m_prompts->timesAsked(QStringLiteral("Download status")), 0);
            QCOMPARE(window.getProject(), shown);
            if (then == QLatin1String("Open"))
                QCOMPARE(window.getCurrentPath(), other);
        }
        // Asked once, at the start of the replacement it was asked for.
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?")), edit ? 1 : 0);
        if (edit && chosen.isEmpty())
            QCOMPARE(readsAtQuestion, 0);
        m_prompts->whileOpen = nullptr;
        QVERIFY(manager->isLoggedIn());
        nvtest::logOff(manager);
    }

    // The upload's end opens its "Upload status" box, a real modal one in its own nested
    // loop; a Download asked during the upload waits while that box is open, whether the
    // user closes it at once or after a few seconds, the status bar saying so, and starts
    // when it closes: never refused by it ("Project in use"), it reads the controller's
    // files and opens what the upload sent.
    void downloadAskedDuringTheUploadStartsWhenItsBoxCloses_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("openMs"); // how long the box stays open
        QTest::newRow("NV515, closed at once") << "NV515" << int(ControllerEmulator::NV515) << 0;
        QTest::newRow("NV515, open 3 s") << "NV515" << int(ControllerEmulator::NV515) << 3000;
        QTest::newRow("NV517, open 1 s") << "NV517" << int(ControllerEmulator::NV517) << 1000;
        QTest::newRow("NV296, open 2 s") << "NV296" << int(ControllerEmulator::NV296) << 2000;
    }

    void downloadAskedDuringTheUploadStartsWhenItsBoxCloses()
    {
        QFETCH(QString, family);
        QFETCH(int, model);
        QFETCH(int, openMs);
        ProjectManager::getInstance()->setProjectType(family);
        ControllerEmulator controller{ControllerEmulator::Model(model)};
        Nolvex_Designer window;
        Project* sent = ProjectFixture::build(family).release();
        const QString sentScene = QStringLiteral("Scene of the upload");
        sent->getProjectSceneAt(0)->setName(sentScene);
        showLoggedInWindow(window, controller, sent);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        uploadWithItsWindowClosed(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(controller.resetCount(), 1, 60000);

        // The upload's result box, shown for real and closed after `openMs`.
        int readsWhileOpen = -1;
        QString saidWhileOpen;
        m_prompts->whileOpen = [&](const QString& title) {
            if (title != QLatin1String("Upload status") || readsWhileOpen >= 0)
                return;
            nvtest::showRealBoxFor(&window, title, openMs, [&] {
                readsWhileOpen = controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE);
                saidWhileOpen = window.mainStatusBar()->currentMessage();
            });
        };
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Download configuration"),
                                       QStringLiteral("The download starts as soon as the upload has ended")),
                 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download status"), QStringLiteral("completed")),
                                 90000);
        QCOMPARE(readsWhileOpen, 0);
        if (openMs >= 1000)
            QCOMPARE(saidWhileOpen, QStringLiteral("The window \"Upload status\" is still open. The download that "
                                                   "waited for the upload starts when it closes."));
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Project in use")), 0);
        QVERIFY(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE) > 0);
        QTRY_VERIFY(window.getProject() && window.getProject() != sent);
        QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), sentScene);
        m_prompts->whileOpen = nullptr;
        nvtest::logOff(view->manager());
    }

    // A Download that waited for the upload and can no longer run says so: Disconnect was
    // asked after it or before it, in the order the user asked them, or the session is no
    // longer logged in at the upload's end. The box comes after the upload's own result,
    // which counts the upload's time only, however long the box stays open.
    void downloadThatWaitedAndCannotRunSaysSo_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("said");
        QTest::newRow("Disconnect asked after it") << "Disconnect" << "Disconnect was asked after it";
        QTest::newRow("Disconnect asked before it")
            << "Disconnect first" << "Disconnect was asked before it, and NvDesigner disconnected";
        QTest::newRow("the controller did not come back")
            << "away" << "NvDesigner is no longer logged in to the controller";
    }

    void downloadThatWaitedAndCannotRunSaysSo()
    {
        QFETCH(QString, then);
        QFETCH(QString, said);
        const bool disconnect = then.startsWith(QLatin1String("Disconnect"));
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        ControllerEmulator controller{ControllerEmulator::NV515};
        Nolvex_Designer window;
        showLoggedInWindow(window, controller, ProjectFixture::build(QStringLiteral("NV515")).release());
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        DriverCommunicationGUImanager* manager = view->manager();
        if (then == QLatin1String("away"))
            controller.setResetDelayMs(60 * 60 * 1000); // gone for the rest of the test
        // The send's own time, from the click to the end that lets its sessions go.
        QElapsedTimer sendTime;
        qint64 sendMs = -1;
        connect(manager->multiUpgrader(), &MultiUpgrader::busyChanged, this, [&](bool busy) {
            if (!busy && sendMs < 0)
                sendMs = sendTime.elapsed();
        });
        // The box about the download is shown for real and held open for four seconds.
        QStringList order;
        m_prompts->whileOpen = [&](const QString& title) {
            order << title;
            if (disconnect && title == QLatin1String("Download configuration") && order.count(title) > 1)
                nvtest::showRealBoxFor(&window, title, 4000, [] {});
        };
        sendTime.start();
        uploadWithItsWindowClosed(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(controller.resetCount(), 1, 60000);
        if (then == QLatin1String("Disconnect first"))
            manager->slotLogoffRequested();
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        if (then == QLatin1String("Disconnect"))
            manager->slotLogoffRequested();
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download configuration"), said), 90000);
        QTRY_VERIFY(!manager->isLoggedIn());
        m_prompts->whileOpen = nullptr;
        QCOMPARE(controller.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Download status")), 0);
        if (!disconnect)
            return;
        // Asked at the clicks (Disconnect, Download), then the upload's result, then the box.
        QStringList ends;
        for (const QString& title : qAsConst(order)) {
            if (title == QLatin1String("Upload status") || title == QLatin1String("Download configuration"))
                ends << title;
        }
        QCOMPARE(ends.mid(ends.size() - 2),
                 QStringList({QStringLiteral("Upload status"), QStringLiteral("Download configuration")}));
        QString result;
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked) {
            if (asked.title == QLatin1String("Upload status") && asked.text.contains(QLatin1String("completed successfully in")))
                result = asked.text;
        }
        const QTime reported = QTime::fromString(result.section(QLatin1String(" in "), -1).chopped(1), QStringLiteral("hh:mm:ss"));
        QVERIFY2(reported.isValid(), qPrintable(result));
        QVERIFY(sendMs > 0);
        QVERIFY2(reported.msecsSinceStartOfDay() <= sendMs + 1000,
                 qPrintable(QStringLiteral("%1 for a send of %2 ms").arg(result).arg(sendMs)));
    }

    // Upload asked while a Download reads the controller's files is refused with its text,
    // and nothing of it reaches the controller; the download ends whole and opens.
    void uploadDuringADownloadIsRefused()
    {
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        ControllerEmulator controller{ControllerEmulator::NV515};
        Nolvex_Designer window;
        Project* shown = ProjectFixture::build(QStringLiteral("NV515")).release();
        showLoggedInWindow(window, controller, shown);
        if (QTest::currentTestFailed())
            return;
        ControllerMenu* view = window.controllerMenuView();
        // The controller first gets a project to download.
        uploadWithItsWindowClosed(window);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(
            m_prompts->timesAsked(QStringLiteral("Upload status"), QStringLiteral("completed successfully")), 60000);
        QTRY_COMPARE(view->manager()->state(), DriverCommunicationGUImanager::Idle);
        const int resets = controller.resetCount();
        // The download's blocks come slowly: it is still reading when Upload is asked.
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 40;
        slow.count = -1;
        controller.addFault(slow);
        controller.clearWrittenFiles();
        nvtest::clickMenuEntry(window.controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(controller.receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) >= 2, 30000);
        nvtest::clickMenuEntry(window.controllerMenu(), view->uploadAction());
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Upload"),
                                       QStringLiteral("A configuration download is under way on this connection")),
                 1);
        controller.clearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download status"), QStringLiteral("completed")),
                                 60000);
        QCOMPARE(controller.resetCount(), resets);
        QVERIFY(controller.writtenFiles().isEmpty());
        QTRY_VERIFY(window.getProject() && window.getProject() != shown);
        QCOMPARE(view->manager()->state(), DriverCommunicationGUImanager::Idle);
        nvtest::logOff(view->manager());
    }
};

NV_TEST_MAIN(TestUploadWhileEditing)
#include "tst_uploadwhileediting.moc"
