// Work the window waits for keeps its project until it ends: a download that ends, or a
// New, Open, Close, Exit or Download asked for meanwhile, waits or is refused with a text
// saying why; a project is replaced only once the user has answered for every change made
// up to then, for that replacement; and a download that waited never replaces what the
// user chose after asking for it. The downloads come from an emulated controller on
// 127.0.0.1.

#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "link/upgrader_515_517_296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "shows/projectmovieparamswidget.h"
#include "shows/projectmovieswidget.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "support/widgets/modaldriver.h"
#include "widgets/emptydialog.h"
#include "windowtest.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString downloadedScene = QStringLiteral("Downloaded scene");
const QString streamName = QStringLiteral("Stream A");

bool isDownloaded(const Project* project)
{
    return project && project->getProjectSceneAt(0) && project->getProjectSceneAt(0)->getName() == downloadedScene;
}

bool hasShowNamed(const Project& project, const QString& name)
{
    for (const QSharedPointer<ProjectMovie>& show : project.getProjectMovieList())
        if (show && show->getName() == name)
            return true;
    return false;
}

// Runs `work` inside a modal window of that title and its own event loop, as the program's
// file dialog runs while it is open.
void inModalWindow(const QString& title, const std::function<void()>& work)
{
    QDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&dialog, &work] {
        work();
        dialog.reject();
    });
    dialog.exec();
}

} // namespace

class TestWindowJobs : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<ControllerEmulator> m_controller;
    std::unique_ptr<Nolvex_Designer> m_window;
    Project* m_mine = nullptr;
    QTemporaryDir m_dir;
    // What an upload leaves on the controller: project.cfg (the saved file, compressed) and
    // the configuration images built from the project.
    QByteArray m_download;
    QByteArray m_config;
    QByteArray m_scenes;
    int m_readsBefore = 0;
    // A project file the user opens while a download runs.
    QString m_chosenFile;

    // What the controller hands back: a site whose first scene says where it came from,
    // without shows (one the controller could record would open a dialog of its own).
    void makeDownloadableProject()
    {
        const std::unique_ptr<Project> site = ProjectFixture::build(QStringLiteral("NV515"));
        site->getProjectSceneAt(0)->setName(downloadedScene);
        const QString path = m_dir.filePath(QStringLiteral("controller.cfg515"));
        QVERIFY(ProjectSaver().saveProject(site.get(), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_download = qCompress(file.readAll());
        const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(
            ProjectManager::deviceTypeFromProjectType(PROJECT_NV515), site.get(), 0, 0, {}));
        QVERIFY(image);
        m_config = QByteArray(image->getConfig(), image->getConfigSize());
        m_scenes = QByteArray(image->getScenesValues(), image->getScenesValuesSize());
    }

    DriverCommunicationGUImanager* manager() const { return m_window->controllerMenuView()->manager(); }

    QPushButton* generateButton() const
    {
        auto* area = m_window->findChild<ProjectMovieParamsWidgetScrollArea*>();
        return area ? area->params()->findChild<QPushButton*>(QStringLiteral("genStreamButton")) : nullptr;
    }

    // Download in the controller menu, seen under way at the controller: each file's read
    // is answered late, so the download ends seconds after this returns.
    void startSlowDownload()
    {
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_FILE;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 1500;
        m_controller->addFault(slow);
        m_readsBefore = m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_FILE);
        nvtest::clickMenuEntry(m_window->controllerMenu(), m_window->controllerMenuView()->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_FILE) > m_readsBefore,
                                 10000);
    }

    // Waits, inside the job, until the download has ended and the window has had it.
    void waitForTheDownloadsEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            m_prompts->timesAsked(QStringLiteral("Download status"), QStringLiteral("completed")) == 1, 60000);
    }

    // What the answer to "Save current project?" asked again leaves: Return keeps the project
    // with its edit, unsaved; Save as writes the edit to the file and Discard drops it, and
    // either opens the download. `hasEdit` finds the edit in a project.
    void checkAnswered(int answer, const QString& saved, const std::function<bool(const Project&)>& hasEdit)
    {
        if (answer == 3) {
            QCOMPARE(m_window->getProject(), m_mine);
            QVERIFY(hasEdit(*m_mine));
            QTRY_VERIFY(m_window->windowTitle().endsWith(QLatin1String(" *")));
            return;
        }
        QTRY_VERIFY(isDownloaded(m_window->getProject()));
        m_mine = nullptr;
        if (answer != 1)
            return;
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(saved));
        QVERIFY(read);
        QVERIFY(hasEdit(*read));
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareConnectionRun();
        nvtest::forgetLogins();
        QVERIFY(m_dir.isValid());
        makeDownloadableProject();
        m_chosenFile = m_dir.filePath(QStringLiteral("chosen.cfg515"));
        const std::unique_ptr<Project> chosen = ProjectFixture::build(QStringLiteral("NV515"));
        chosen->getProjectSceneAt(0)->setName(QStringLiteral("Chosen scene"));
        QVERIFY(ProjectSaver().saveProject(chosen.get(), m_chosenFile));
    }

    // A window logged in to the emulated controller, its project's editable show in the
    // Params dock on the Config tab.
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        m_controller = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_controller->start());
        m_controller->setFile(QStringLiteral("project.cfg"), m_download);
        m_controller->setFile(QStringLiteral("config.bin"), m_config);
        m_controller->setFile(QStringLiteral("scenes.bin"), m_scenes);

        m_window = std::make_unique<Nolvex_Designer>();
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*built);
        m_mine = built.get();
        m_window->projectReadOk(built.release(), QString());
        QCOMPARE(m_window->getProject(), m_mine);
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        const QSharedPointer<ProjectMovie> show = m_mine->getProjectMovieAt(1);
        QVERIFY(show && !show->isStream());
        m_mine->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
        QVERIFY(generateButton());

        nvtest::logInToEmulator(manager(), *m_controller,
                                [](Upgrader_515_517_296::Timings& timings) { timings.replyWaitFactor = 10; });
        QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 20000);
        QTRY_VERIFY(m_window->controllerMenuView()->downloadAction()->isEnabled());
        QVERIFY(!m_window->windowTitle().endsWith(QLatin1String(" *")));
        m_prompts->asked.clear();
    }

    void cleanup()
    {
        m_prompts->whileOpen = nullptr;
        m_mine = nullptr;
        nvtest::closeConnectionWindow(m_window, m_controller);
    }

    // The download ends while Generate stream asks the stream's name or renders its frames:
    // the stream goes into the project it was made from, and the download opens only once
    // the job has ended and the user has answered for the stream.
    void aDownloadEndingDuringGenerateStreamWaitsForIt_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<int>("answer");  // to "Save current project?" once the job has ended
        QTest::newRow("name asked, discard") << "Stream name" << 2;
        QTest::newRow("frames rendering, save as") << "Generate stream" << 1;
        QTest::newRow("frames rendering, return") << "Generate stream" << 3;
    }

    void aDownloadEndingDuringGenerateStreamWaitsForIt()
    {
        QFETCH(QString, during);
        QFETCH(int, answer);
        const int shows = m_mine->getProjectMoviesCount();
        const QString saved = m_dir.filePath(QStringLiteral("kept.cfg515"));
        m_prompts->texts.enqueue(streamName);
        m_prompts->choices.enqueue(answer);
        m_prompts->fileNames.enqueue(saved);

        startSlowDownload();
        bool ended = false;
        bool kept = false;
        QString waiting;
        m_prompts->whileOpen = [&](const QString& title) {
            if (title != during || ended)
                return;
            ended = true;
            waitForTheDownloadsEnd();
            kept = m_window->getProject() == m_mine;
            waiting = m_window->mainStatusBar()->currentMessage();
        };
        generateButton()->click();
        m_prompts->whileOpen = nullptr;

        QVERIFY(ended);
        QVERIFY(kept);
        QCOMPARE(waiting, QStringLiteral("\"Generate stream\" is still running. The configuration downloaded from the "
                                         "controller opens when it ends."));
        QCOMPARE(m_window->getProject(), m_mine);
        QCOMPARE(m_mine->getProjectMoviesCount(), shows + 1);
        QVERIFY(hasShowNamed(*m_mine, streamName));

        // The stream came after the download's question: it is asked about again.
        QTRY_COMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?"),
                                QStringLiteral("downloaded from the controller")),
                     1);
        checkAnswered(answer, saved, [](const Project& project) { return hasShowNamed(project, streamName); });
    }

    // While the frames render, whatever would replace or close the project says why it
    // cannot, and nothing goes out to the controller.
    void requestsDuringGenerateStreamAreRefused_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("New") << "New";
        QTest::newRow("Open") << "Open";
        QTest::newRow("Close project") << "Close project";
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("Download") << "Download";
    }

    void requestsDuringGenerateStreamAreRefused()
    {
        QFETCH(QString, request);
        const int shows = m_mine->getProjectMoviesCount();
        const int reads = m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_FILE);
        m_prompts->texts.enqueue(streamName);
        bool asked = false;
        m_prompts->whileOpen = [&](const QString& title) {
            if (title != QLatin1String("Generate stream") || asked)
                return;
            asked = true;
            QAction* action = request == QLatin1String("Download") ? m_window->controllerMenuView()->downloadAction()
                                                                    : nvtest::fileAction(*m_window, request);
            QVERIFY(action && action->isEnabled());
            action->trigger();
        };
        generateButton()->click();
        m_prompts->whileOpen = nullptr;

        QVERIFY(asked);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Project in use"),
                            QStringLiteral("\"Generate stream\" is still running. Until it ends, the project can be "
                                           "neither replaced nor closed")),
                 1);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Open project")), 0);
        QCOMPARE(m_window->getProject(), m_mine);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_mine->getProjectMoviesCount(), shows + 1);
        QTest::qWait(300);
        QCOMPARE(m_window->getProject(), m_mine);
        QCOMPARE(m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_FILE), reads);
    }

    // The question comes when the download starts; what the user edits while it runs is
    // asked about again before the downloaded project replaces it.
    void anEditMadeWhileADownloadRunsIsAskedAbout_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("answer");
        QTest::newRow("no edit") << false << -1;
        QTest::newRow("edit, save as") << true << 1;
        QTest::newRow("edit, discard") << true << 2;
        QTest::newRow("edit, return") << true << 3;
    }

    void anEditMadeWhileADownloadRunsIsAskedAbout()
    {
        QFETCH(bool, edit);
        QFETCH(int, answer);
        const QString edited = QStringLiteral("Edited while downloading");
        const QString saved = m_dir.filePath(QStringLiteral("edited.cfg515"));
        if (answer >= 0)
            m_prompts->choices.enqueue(answer);
        m_prompts->fileNames.enqueue(saved);

        startSlowDownload();
        // A form writes straight into the model, as the scene's name field does.
        if (edit)
            m_mine->getProjectSceneAt(0)->setName(edited);
        waitForTheDownloadsEnd();

        const int questions = m_prompts->timesAsked(QStringLiteral("Save current project?"),
                                         QStringLiteral("downloaded from the controller"));
        QCOMPARE(questions, edit ? 1 : 0);
        checkAnswered(answer, saved,
                      [&edited](const Project& project) { return project.getProjectSceneAt(0)->getName() == edited; });
    }

    // A dialog's caller waits for its answer with what it read: a download that ends while
    // the "New show" dialog is open opens once the new show is in the project it was made
    // for, and the new show is asked about first.
    void aDownloadEndingUnderADialogWaitsForIt()
    {
        auto handed = QSharedPointer<QTemporaryFile>::create();
        QVERIFY(handed->open());
        handed->write(m_download);
        handed->close();
        auto* list = m_window->findChild<ProjectMoviesWidget*>();
        QVERIFY(list);
        const int shows = m_mine->getProjectMoviesCount();
        m_prompts->choices.enqueue(2);

        bool kept = false;
        QString waiting;
        nvtest::whenModalShown<EmptyDialog>([&](EmptyDialog* dialog) {
            emit m_window->controllerMenuView()->downloadWindow()->downloadFinished(true, 10, QString(), {handed});
            kept = m_window->getProject() == m_mine;
            waiting = m_window->mainStatusBar()->currentMessage();
            dialog->accept();
        });
        list->newActionTriggered();

        QVERIFY(nvtest::modalHandled());
        QVERIFY(kept);
        QCOMPARE(waiting, QStringLiteral("The window \"New show\" is still open. The configuration downloaded from "
                                         "the controller opens when it ends."));
        QCOMPARE(m_window->getProject(), m_mine);
        QCOMPARE(m_mine->getProjectMoviesCount(), shows + 1);
        QTRY_VERIFY(isDownloaded(m_window->getProject()));
        m_mine = nullptr;
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?"),
                            QStringLiteral("downloaded from the controller")),
                 1);
        QVERIFY(m_window->mainStatusBar()->currentMessage().isEmpty());
    }

    // What the user asks for last wins: a download that ends under a dialog and waits is
    // dropped, with a word in the status bar, once the user opens a file in the dialog, or
    // makes a new project or closes this one as the dialog closes, before the window looks
    // again at what waits; a file read that waits is dropped the same way.
    void aProjectChosenWhileAResultWaitsStays_data()
    {
        QTest::addColumn<bool>("download");   // what waits: the download, or a file read
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("holder");  // the dialog it waits under
        QTest::addColumn<QString>("chosen");  // what the status bar says was chosen; "@" is the file
        QTest::newRow("download, Open in the file dialog") << true << "Open" << "Open project" << "\"@\" was chosen";
        QTest::newRow("download, New as the dialog closes") << true << "New" << "New show" << "a new project was made";
        QTest::newRow("download, Close project as the dialog closes")
            << true << "Close project" << "New show" << "the project was closed";
        QTest::newRow("file read, New as the dialog closes") << false << "New" << "New show" << "a new project was made";
    }

    void aProjectChosenWhileAResultWaitsStays()
    {
        QFETCH(bool, download);
        QFETCH(QString, request);
        QFETCH(QString, holder);
        QFETCH(QString, chosen);
        const QString file = QDir::toNativeSeparators(m_chosenFile);
        chosen.replace(QLatin1Char('@'), file);
        const QString waits = download ? QStringLiteral("The configuration downloaded from the controller")
                                       : QStringLiteral("\"%1\"").arg(file);
        QAction* action = nvtest::fileAction(*m_window, request);
        QVERIFY(action);

        if (download)
            startSlowDownload();
        bool kept = false;
        QString waiting;
        const auto untilItWaits = [&] {
            if (download) {
                waitForTheDownloadsEnd();
            } else {
                m_window->openProjectFromPath(m_chosenFile);
                QTRY_VERIFY(!m_window->mainStatusBar()->currentMessage().isEmpty());
            }
            kept = m_window->getProject() == m_mine;
            waiting = m_window->mainStatusBar()->currentMessage();
        };
        if (request == QLatin1String("Open")) {
            m_prompts->fileNames.enqueue(m_chosenFile);
            m_prompts->whileOpen = [&](const QString& title) {
                if (title == holder)
                    inModalWindow(title, untilItWaits);
            };
            action->trigger();
            m_prompts->whileOpen = nullptr;
        } else {
            nvtest::whenModalShown<EmptyDialog>([&](EmptyDialog* dialog) {
                untilItWaits();
                dialog->accept();
            });
            auto* list = m_window->findChild<ProjectMoviesWidget*>();
            QVERIFY(list);
            list->newActionTriggered();
            QVERIFY(nvtest::modalHandled());
            // The new show is dropped.
            m_prompts->choices.enqueue(2);
            action->trigger();
        }

        QVERIFY(kept);
        QCOMPARE(waiting, QStringLiteral("The window \"%1\" is still open. %2 opens when it ends.").arg(holder, waits));
        m_mine = nullptr;
        QTRY_COMPARE(m_window->mainStatusBar()->currentMessage(),
                     QStringLiteral("%1 is not opened: %2 after it was asked for.").arg(waits, chosen));
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?"), QStringLiteral("now replaces it")), 0);
        Project* shown = m_window->getProject();
        if (request == QLatin1String("Open")) {
            QTRY_COMPARE(m_window->getCurrentPath(), m_chosenFile);
            shown = m_window->getProject();
            QVERIFY(shown);
            QCOMPARE(shown->getProjectSceneAt(0)->getName(), QStringLiteral("Chosen scene"));
            QCOMPARE(Preferences::getInstance()->getRecentProjects({}).value(0), m_chosenFile);
        } else if (request == QLatin1String("New")) {
            QVERIFY(shown);
            QCOMPARE(shown->getProjectScenesCount(), 0);
            QVERIFY(m_window->getCurrentPath().isEmpty());
        } else {
            QVERIFY(!shown);
        }
        QVERIFY(!isDownloaded(shown));
        QVERIFY(!QApplication::overrideCursor());
    }

    // "Discard changes" answered for an Open whose file dialog is then cancelled is no
    // answer for the download: it asks again when it ends.
    void anAnswerCountsOnlyForItsOwnRequest_data()
    {
        QTest::addColumn<int>("answer");  // to the download's question
        QTest::newRow("return") << 3;
        QTest::newRow("discard") << 2;
    }

    void anAnswerCountsOnlyForItsOwnRequest()
    {
        QFETCH(int, answer);
        const QString edited = QStringLiteral("Edited while downloading");
        startSlowDownload();
        m_mine->getProjectSceneAt(0)->setName(edited);
        QTRY_VERIFY(m_window->windowTitle().endsWith(QLatin1String(" *")));
        // Discard for the Open, whose file dialog is then cancelled.
        m_prompts->choices.enqueue(2);
        nvtest::fileAction(*m_window, QStringLiteral("Open"))->trigger();
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?")), 1);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Open project")), 1);
        QCOMPARE(m_window->getProject(), m_mine);

        m_prompts->choices.enqueue(answer);
        waitForTheDownloadsEnd();
        QTRY_COMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?"),
                                QStringLiteral("downloaded from the controller")),
                     1);
        checkAnswered(answer, QString(),
                      [&edited](const Project& project) { return project.getProjectSceneAt(0)->getName() == edited; });
    }

    // What the user opens, makes or closes while the download still reads its blocks stays
    // in the window, no dialog between: the download runs to its end, is not opened, and
    // the status bar says why.
    void aProjectChosenWhileADownloadReadsStays_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("chosen");  // what the status bar says was chosen; "@" is the file
        QTest::newRow("Open") << "Open" << "\"@\" was opened";
        QTest::newRow("New") << "New" << "a new project was made";
        QTest::newRow("Close project") << "Close project" << "the project was closed";
    }

    void aProjectChosenWhileADownloadReadsStays()
    {
        QFETCH(QString, request);
        QFETCH(QString, chosen);
        chosen.replace(QLatin1Char('@'), QDir::toNativeSeparators(m_chosenFile));
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 300;
        // The first blocks, for the seconds the user works meanwhile.
        slow.count = 10;
        m_controller->addFault(slow);
        ControllerMenu* view = m_window->controllerMenuView();
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) > 0, 20000);

        m_prompts->fileNames.enqueue(m_chosenFile);
        nvtest::fileAction(*m_window, request)->trigger();
        if (request == QLatin1String("Open"))
            QTRY_COMPARE(m_window->getCurrentPath(), m_chosenFile);
        QVERIFY(m_window->getProject() != m_mine);
        m_mine = nullptr;
        const Project* shown = m_window->getProject();
        // Nothing of the project that left, still shown in an editor, is written into it.
        QVERIFY2(!m_window->windowTitle().endsWith(QLatin1String(" *")), qPrintable(m_window->undoAction()->text()));
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Download status")), 0);
        QVERIFY(view->downloadWindow()->isVisible());

        waitForTheDownloadsEnd();
        QTRY_COMPARE(m_window->mainStatusBar()->currentMessage(),
                     QStringLiteral("The configuration downloaded from the controller is not opened: %1 after it was "
                                    "asked for.")
                         .arg(chosen));
        QCOMPARE(m_window->getProject(), shown);
        QVERIFY(!isDownloaded(shown));
        if (request == QLatin1String("Open")) {
            QCOMPARE(shown->getProjectSceneAt(0)->getName(), QStringLiteral("Chosen scene"));
            QCOMPARE(m_window->getCurrentPath(), m_chosenFile);
        } else if (request == QLatin1String("New")) {
            QVERIFY(shown);
            QCOMPARE(shown->getProjectScenesCount(), 0);
        }
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Save current project?")), 0);
        QVERIFY(!QApplication::overrideCursor());
        // The session is left as it was: the next Download opens.
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(isDownloaded(m_window->getProject()), 60000);
    }

    // A download is ended by a Disconnect (before the logoff goes out) or by Escape on its
    // window, with a message; the window then shows the session as it is, and the next
    // Download, after a new login where the first logged off, completes.
    void aDownloadEndedMidwayLeavesTheSessionAsItIs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("Disconnect") << "Disconnect" << "the session logs off";
        QTest::newRow("Escape") << "Escape" << "cancelled";
    }

    void aDownloadEndedMidwayLeavesTheSessionAsItIs()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 300;
        m_controller->addFault(slow);
        ControllerMenu* view = m_window->controllerMenuView();
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) > 0, 20000);
        if (how == QLatin1String("Disconnect")) {
            nvtest::clickMenuEntry(m_window->controllerMenu(), view->disconnectAction());
        } else {
            QVERIFY(view->downloadWindow()->isVisible());
            QTest::keyClick(view->downloadWindow(), Qt::Key_Escape);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(QStringLiteral("Download status"), message) == 1, 30000);
        QCOMPARE(m_window->getProject(), m_mine);
        if (how == QLatin1String("Disconnect")) {
            QTRY_VERIFY_WITH_TIMEOUT(!manager()->isLoggedIn(), 10000);
            QTRY_VERIFY(!m_controller->isSessionOpen());
            QCOMPARE(m_controller->receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
            QTRY_VERIFY(!view->downloadAction()->isEnabled());
            m_controller->clearFaults();
            nvtest::logInToEmulator(manager(), *m_controller);
            QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 20000);
        } else {
            QVERIFY(manager()->isLoggedIn());
            QVERIFY(m_controller->isSessionOpen());
            m_controller->clearFaults();
        }
        QTRY_VERIFY(view->downloadAction()->isEnabled());
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->downloadAction());
        waitForTheDownloadsEnd();
        QTRY_VERIFY(isDownloaded(m_window->getProject()));
        m_mine = nullptr;
    }
};

NV_TEST_MAIN(TestWindowJobs)
#include "tst_windowjobs.moc"
