// The program timeline in the window: an opened program shows in the configuration tab's
// "Timeline" dock; the project file's folder reaches it after an open and goes with a new
// project, so a sound file kept beside a moved project is found; Play previews the program
// into the tab's preview scene against the clock, without a sound device.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "configuration/programs/programtimeline.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramlistview.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/waveformtimeline.h"
#include "configuration/configtab.h"
#include "configuration/configurationtoolbox.h"
#include "core/clock.h"
#include "core/recordingaudioplayer.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <vector>

// Runs the program timeline in a real main window, with a hand-moved clock and recording audio
// players installed for the test. init() installs both before it creates the window, and cleanup()
// destroys the window before it removes them, so the window's parts never outlive what they were
// given. A test opens a project, activates a row of the program list and then reads the timeline,
// its preview scene or its player. Both tests end with a new project and check that the timeline
// has dropped what it held.
class TestWindowTimeline : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    RecordingAudioPlayerFactory* m_players = nullptr;
    std::unique_ptr<Nolvex_Designer> m_window;
    Project* m_project = nullptr;

    ConfigTab* tab() const { return m_window->findChild<ConfigTab*>(); }
    ProgramTimelineWidget* timeline() const { return tab()->getProgramTimeline(); }
    ProjectProgramsWidget* page() const { return m_window->findChild<ConfigurationToolBox*>()->programsWidget(); }
    // The cast relies on init() installing the recording factory before the window exists; with a
    // player of another class it would be undefined behaviour.
    RecordingAudioPlayer* player() const { return static_cast<RecordingAudioPlayer*>(timeline()->audioPlayer()); }

    // Opens a project as the window does after reading a file.
    void open(const QString& path)
    {
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // Kept before release() empties the unique_ptr, since the tests still need the project
        // once the window has it.
        m_project = built.get();
        m_window->projectReadOk(built.release(), path);
        QCOMPARE(m_window->getProject(), m_project);
        m_window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
    }

    void activateProgram(int row)
    {
        // Emits the view's own signal, as a double click or Enter would, so the row need not be
        // scrolled into sight or hit with the mouse.
        QAbstractItemView* list = page()->listView();
        emit list->activated(list->model()->index(row, 0));
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_players = new RecordingAudioPlayerFactory;
        AudioPlayerFactory::install(m_players);
        m_window.reset(new Nolvex_Designer);
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_project = nullptr;
        AudioPlayerFactory::install(nullptr);
        Clock::install(nullptr);
    }

    void programShowsInTheTimelineDock()
    {
        open(QString());
        QDockWidget* dock = tab()->getProgramTimelineDockWidget();
        QCOMPARE(dock->windowTitle(), QStringLiteral("Timeline"));
        QCOMPARE(tab()->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        activateProgram(1);
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(1);
        QCOMPARE(dock->widget(), timeline());
        // Retries while events are processed, so the timeline may become visible a little after
        // the activation.
        QTRY_VERIFY(timeline()->isVisible());
        QCOMPARE(timeline()->getProjectProgram(), program);
        QVERIFY(timeline()->toolBar()->isVisible());
        QCOMPARE(timeline()->timeline()->getProjectProgram(), program);
        // The dock previews into the tab's own preview scene.
        QVERIFY(timeline()->previewScene());

        // Play runs the program against the clock into that scene.
        QSignalSpy running(timeline()->timeline(), &ProgramTimeline::secCursorChanged);
        QAction* play = timeline()->findChild<QAction*>(QStringLiteral("playAction"));
        QTest::mouseClick(timeline()->toolBar()->widgetForAction(play), Qt::LeftButton);
        QVERIFY(timeline()->isPreviewRunning());
        const QSharedPointer<ProgramStep> first = program->getStep(0);
        // A moment when the first step is fully switched in and still held: its whole switch-in
        // time plus half its step time. The division covers the step time alone, so 2 s and 10 s
        // would give 2000 + 5000 = 7000 ms.
        const int holdMs = first->getSwitchInTime().msecsSinceStartOfDay() + first->getStepTime().msecsSinceStartOfDay() / 2;
        m_clock->advance(holdMs);
        // The tick is called by name right after the clock moves, so the test waits for no real
        // timer. invokeMethod() returns false if there is no such slot, which fails the check.
        QVERIFY(QMetaObject::invokeMethod(timeline(), "timeout"));
        QVERIFY(!running.isEmpty());
        std::vector<unsigned char> shown(512), expected(512);
        timeline()->previewScene()->copyValues(shown, 1);
        first->getProjectScene()->copyValues(expected, 1);
        // Both buffers hold 512 values, so they match only if the preview scene agrees with the
        // step's scene in each of them.
        QVERIFY(shown == expected);

        // Another project: the dock lets go of the program and stops.
        m_window->slotNewProjectRequested();
        m_project = nullptr;
        QVERIFY(!timeline()->getProjectProgram());
        QVERIFY(!timeline()->isPreviewRunning());
    }

    void soundFileFoundBesideTheOpenedProject()
    {
        QTemporaryDir moved;
        const QString projectFile = moved.filePath(QStringLiteral("garden.nvp"));
        // An empty file is enough, as open() takes the project from the fixture and passes on just
        // the path. The temporary QFile closes at the end of the statement.
        QFile(projectFile).open(QIODevice::WriteOnly);
        const QString sound = moved.filePath(QStringLiteral("birds.wav"));
        QVERIFY(QFile::copy(nvtest::sourceDir() + QStringLiteral("/tests/audio/data/s16stereo.wav"), sound));
        open(projectFile);
        // Symbolic links are resolved here, because the timeline is expected to report the
        // canonical folder; the plain path would differ where the temporary folder is reached
        // through a link.
        const QString folder = QFileInfo(moved.path()).canonicalFilePath();
        QCOMPARE(timeline()->currentPath(), folder);

        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        // Set before the activation, which is when the lookup is expected: the folder part is
        // replaced by the project's folder and the name birds.wav stays. The program itself takes
        // the new path, as well as the player.
        program->setAudioFileName(QStringLiteral("/where/it/was/birds.wav"));
        activateProgram(0);
        QCOMPARE(program->getAudioFileName(), folder + QStringLiteral("/birds.wav"));
        QCOMPARE(player()->media(), folder + QStringLiteral("/birds.wav"));
        QTRY_VERIFY(timeline()->waveform()->isVisible());

        // A new project has no folder of its own.
        m_window->slotNewProjectRequested();
        m_project = nullptr;
        QVERIFY(timeline()->currentPath().isEmpty());
        QVERIFY(!player()->hasMedia());
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below, where the class is
// already defined.
NV_TEST_MAIN(TestWindowTimeline)
#include "tst_windowtimeline.moc"
