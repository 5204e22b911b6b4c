// The program's timeline dock: the preview against a manual clock (passes, end time,
// looping, speeds), the sound file through the recording player (opened, closed, found
// beside a moved project, followed while it plays), markers, keys and selections.

#include "audio/wavereader.h"
#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/programtimeline.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/waveformtimeline.h"
#include "core/clock.h"
#include "core/recordingaudioplayer.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <vector>

using programtest::ms;
using programtest::StepTimes;


namespace {

using programtest::dataFile;

// The buffer starts as 512 zeros, so results can be compared with one another and with an all-zero
// vector, which is how the tests recognise a cleared preview.
std::vector<unsigned char> valuesOf(ProjectScene& scene)
{
    std::vector<unsigned char> values(512);
    scene.copyValues(values, 1);
    return values;
}

} // namespace

// Clock, audio player and prompts are replaced by test doubles for each test, so no real time
// passes for the preview and no sound is played. Two things can move the cursor during play:
// tick(), which advances the clock and calls the dock's timeout slot, and reportPosition() on the
// player while a sound file is playing. Tool bar actions are triggered through their real buttons,
// so an action has to be visible to be used.
class TestProgramTimelineDock : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    // The doubles are created with new in init() and handed to the install functions. The pointers
    // kept here are only for steering them and are stale once cleanup() has installed nullptr.
    RecordingAudioPlayerFactory* m_players = nullptr;
    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Project> m_project;
    QUndoStack m_stack;
    QSharedPointer<ProjectScene> m_preview;
    std::unique_ptr<ProgramTimelineWidget> m_dock;

    // The cast is valid only because init() installs the recording factory before it creates the
    // dock.
    RecordingAudioPlayer* player() const { return static_cast<RecordingAudioPlayer*>(m_dock->audioPlayer()); }

    // Only builds the program in the project; the caller still has to hand it to the dock. The
    // defaults give one pass without an end time.
    QSharedPointer<ProjectProgram> program(const QList<StepTimes>& steps, bool loop, int repeat = 1, int endMs = 0)
    {
        QSharedPointer<ProjectProgram> p = programtest::timedProgram(m_project.get(), steps);
        p->setLoopProgram(loop);
        p->setRepeat(repeat);
        p->setEndTime(ms(endMs));
        return p;
    }

    // One tick of the preview after the clock moved on.
    void tick(int elapsedMs)
    {
        // The clock has to move before the slot runs, because the slot works out the elapsed time
        // when it is called. It is called by name through the meta object, which returns false if
        // there is no such slot.
        m_clock->advance(elapsedMs);
        QVERIFY(QMetaObject::invokeMethod(m_dock.get(), "timeout"));
    }

    void trigger(const char* action)
    {
        // The action is looked up by object name. A failed check here leaves only this helper, and
        // the calling test goes on as if the click had been made.
        auto* a = m_dock->findChild<QAction*>(QLatin1String(action));
        QVERIFY(a);
        QWidget* button = m_dock->toolBar()->widgetForAction(a);
        QVERIFY(button);
        // The tool bar lays out shown actions on its next pass.
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void chooseSpeed(const QString& text)
    {
        auto* box = m_dock->findChild<QComboBox*>(QStringLiteral("speedBox"));
        const int index = box->findText(text);
        QVERIFY(index >= 0);
        // As a user: open the list, go to the item, take it.
        box->setFocus();
        while (box->currentIndex() != index)
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    bool waveControlsShown() const
    {
        // True only if all four are shown, so a negated call says no more than that at least one
        // is hidden. The waveform is asked with isHidden(), which reports its own state, whereas
        // isVisible() would also depend on the windows around it.
        return m_dock->findChild<QAction*>(QStringLiteral("closeWaveAction"))->isVisible()
               && m_dock->findChild<QAction*>(QStringLiteral("clearMarkersAction"))->isVisible()
               && m_dock->findChild<QAction*>(QStringLiteral("bandPassAction"))->isVisible()
               && !m_dock->waveform()->isHidden();
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record arguments of these types only if the meta type system knows them.
        qRegisterMetaType<QSharedPointer<ProgramStep>>();
        qRegisterMetaType<QList<QSharedPointer<ProgramStep>>>();
    }

    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_players = new RecordingAudioPlayerFactory;
        AudioPlayerFactory::install(m_players);
        m_prompts = new ScriptedPrompts;
        UserPrompts::install(m_prompts);
        m_project = programtest::fixtureProject();
        m_preview = QSharedPointer<ProjectScene>::create();
        // The dock is created after the doubles are installed, so that it picks up the manual
        // clock and the recording player instead of real ones.
        m_dock.reset(new ProgramTimelineWidget);
        m_dock->setProject(m_project.get());
        m_dock->setUndoStack(&m_stack);
        m_dock->setPreviewScene(m_preview);
        m_dock->resize(1200, 320);
        m_dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
    }

    void cleanup()
    {
        // The dock goes first, since it points to the project and may still use the player and the
        // clock while it is being destroyed.
        m_dock.reset();
        m_project.reset();
        UserPrompts::install(nullptr);
        AudioPlayerFactory::install(nullptr);
        Clock::install(nullptr);
    }

    void toolBarAtStart()
    {
        QStringList texts;
        // Entries without a text, such as separators or embedded widgets, are skipped. Hidden
        // actions are still listed, which is why "Close WAVE" appears although it is not visible
        // yet. The band-pass button has no text and is missing for that reason.
        for (QAction* action : m_dock->toolBar()->actions()) {
            if (!action->text().isEmpty())
                texts << action->text();
        }
        QCOMPARE(texts, (QStringList{"PLAY", "PAUSE", "STOP", "Open WAVE", "Close WAVE", "Clear markers"}));
        auto* box = m_dock->findChild<QComboBox*>(QStringLiteral("speedBox"));
        QCOMPARE(box->currentText(), QStringLiteral("x 1"));
        QCOMPARE(box->count(), 8);
        QCOMPARE(box->itemData(7).toInt(), 800);
        // No sound file: no sound controls and no waveform.
        QVERIFY(!m_dock->findChild<QAction*>(QStringLiteral("closeWaveAction"))->isVisible());
        QVERIFY(!m_dock->findChild<QAction*>(QStringLiteral("bandPassAction"))->isVisible());
        QVERIFY(m_dock->waveform()->isHidden());
        QVERIFY(!player()->hasMedia());
    }

    // Ticks of 250 ms from Play to the end; the largest cursor time seen in each pass.
    void passesAndEnd_data()
    {
        QTest::addColumn<QList<StepTimes>>("steps");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("endMs");
        QTest::addColumn<QList<float>>("maxima");
        const QList<StepTimes> twoSeconds{{0, 1000}, {0, 1000}};
        // The cursor starts at 1 ms; the first pass ends past 2 s, the later ones too,
        // and only the last adds the end time.
        QTest::newRow("repeat 3, end time 1.5 s") << twoSeconds << false << 3 << 1500 << QList<float>{1.751f, 2.0f, 3.5f};
        // A single pass is also the last one and gets the end time: thirteen ticks lead to 3.251,
        // and the next, 3.501, is past 3.5.
        QTest::newRow("end time 1.5 s") << twoSeconds << false << 1 << 1500 << QList<float>{3.251f};
        QTest::newRow("no end time") << twoSeconds << false << 1 << 0 << QList<float>{1.751f};
        QTest::newRow("empty program stops at once") << QList<StepTimes>{} << false << 1 << 0 << QList<float>{};
    }

    void passesAndEnd()
    {
        QFETCH(QList<StepTimes>, steps);
        QFETCH(bool, loop);
        QFETCH(int, repeat);
        QFETCH(int, endMs);
        QFETCH(QList<float>, maxima);
        m_dock->setProjectProgram(program(steps, loop, repeat, endMs));
        trigger("playAction");
        QVERIFY(m_dock->isPreviewRunning());
        QList<float> seen;
        float largest = -1;
        // The longest row needs 8 + 9 + 15 = 32 ticks. The limit of 100 keeps a preview that never
        // stops from hanging the test.
        for (int i = 0; i < 100 && m_dock->isPreviewRunning(); ++i) {
            tick(250);
            const float cursor = m_dock->secCursor();
            // A cursor back at exactly 0, or a stopped preview, marks the end of a pass. The value
            // -1 means that nothing has been seen since, so the empty program, which stops on its
            // first tick, adds no entry.
            if (cursor == 0.f || !m_dock->isPreviewRunning()) {
                if (largest >= 0)
                    seen << largest;
                largest = -1;
            } else {
                largest = std::max(largest, cursor);
            }
        }
        QVERIFY(!m_dock->isPreviewRunning());
        // The sizes are compared first, because the loop below reads maxima with the indexes of
        // seen.
        QCOMPARE(seen.size(), maxima.size());
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(qAbs(seen.at(i) - maxima.at(i)) < 1e-4f, qPrintable(QString::number(seen.at(i))));
        // Stopped: cursor at 0 and the preview cleared.
        QCOMPARE(m_dock->secCursor(), 0.f);
        QVERIFY(valuesOf(*m_preview) == std::vector<unsigned char>(512, 0));
    }

    void loopedProgramRunsUntilStopped()
    {
        m_dock->setProjectProgram(program({{0, 1000}, {0, 1000}}, true, 1, 1500));
        trigger("playAction");
        // Ten seconds of ticks cover several passes of 2 s. The 1.5 s end time must not lengthen
        // them: a looped program has no last pass, so the cursor never goes beyond 2 s.
        for (int i = 0; i < 40; ++i)
            tick(250);
        QVERIFY(m_dock->isPreviewRunning());
        QVERIFY(m_dock->secCursor() <= 2.0f);
        trigger("stopAction");
        QVERIFY(!m_dock->isPreviewRunning());
        QCOMPARE(m_dock->secCursor(), 0.f);

        // A looped program without steps keeps its cursor at 0.
        m_dock->setProjectProgram(program({}, true));
        trigger("playAction");
        tick(1000);
        QVERIFY(m_dock->isPreviewRunning());
        QCOMPARE(m_dock->secCursor(), 0.f);
    }

    void clockCorrectionsDoNotMoveTheCursor()
    {
        // The wall clock goes back an hour (end of summer time) and on past midnight: the
        // preview counts only the time that passed.
        m_dock->setProjectProgram(program({{0, 10000}}, false));
        trigger("playAction");
        m_clock->setDateTime(m_clock->currentDateTimeUtc().addSecs(-3600));
        // Setting the date and time is not elapsed time. After the hour back, only the 500 ms of
        // the tick are added to the starting 1 ms, which gives 0.501. The next tick crosses
        // midnight and adds its 200 ms in the same way.
        tick(500);
        QVERIFY(qAbs(m_dock->secCursor() - 0.501f) < 1e-4f);
        m_clock->setDateTime(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59, 900), Qt::UTC));
        tick(200);
        QVERIFY(qAbs(m_dock->secCursor() - 0.701f) < 1e-4f);
    }

    void previewHoldsTheValuesAtTheCursor()
    {
        const QSharedPointer<ProjectProgram> p = program({{0, 10000}, {0, 10000}, {0, 10000}}, false);
        const QSharedPointer<ProjectScene> second = p->getStep(1)->getProjectScene();
        // If both steps had the same values, the comparison after the tick would prove nothing.
        QVERIFY(valuesOf(*second) != valuesOf(*p->getStep(0)->getProjectScene()));
        m_dock->setProjectProgram(p);
        trigger("playAction");
        // The cursor arrives at 15.001 s, inside the second step, which runs from 10 s to 20 s.
        // Its switch-in time is 0, so the preview has to match the scene exactly, without a blend.
        tick(15000);
        QCOMPARE(valuesOf(*m_preview), valuesOf(*second));
        QCOMPARE(m_dock->timeline()->getSecCursor(), m_dock->secCursor());
        QCOMPARE(m_dock->overview()->getSecCursor(), m_dock->secCursor());
        // Pause keeps the cursor; time passing changes nothing until Play.
        trigger("pauseAction");
        const float paused = m_dock->secCursor();
        // The 5 s pass without a tick while the preview is paused. Play has to start measuring
        // afresh, otherwise the next tick would add 6 s instead of 1 s.
        m_clock->advance(5000);
        trigger("playAction");
        tick(1000);
        QVERIFY(qAbs(m_dock->secCursor() - (paused + 1.0f)) < 1e-4f);

        // A click on the step timeline puts the cursor there and shows that moment.
        m_dock->setSelectedSteps({});
        ProgramTimeline* timeline = m_dock->timeline();
        timeline->setRange(0, 30);
        const QRect band = timeline->getTimelineRect();
        // The click lands two pixels below the band, outside the steps, so it sets the cursor. The
        // position is a whole pixel, hence the wide tolerance of 0.2 s.
        QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                          QPoint(timeline->secToPos(25.0f), band.bottom() + 2));
        QVERIFY(qAbs(m_dock->secCursor() - 25.0f) < 0.2f);
        QCOMPARE(valuesOf(*m_preview), valuesOf(*p->getStep(2)->getProjectScene()));
        // The player is moved along with the cursor even though no sound file is open. The
        // expected value goes through double and cuts off the fraction, so a rounded value could
        // differ by a millisecond.
        QCOMPARE(player()->position(), qint64(double(m_dock->secCursor()) * 1000.0));
    }

    void speedsAndTheSound()
    {
        m_dock->setProjectProgram(program({{0, 10000}, {0, 10000}}, false));
        m_dock->setWAVfile(dataFile("s16stereo.wav"));
        QCOMPARE(player()->media(), dataFile("s16stereo.wav"));
        trigger("playAction");
        QVERIFY(player()->isPlaying());
        // While the sound plays its reports drive the cursor, not the clock.
        player()->reportPosition(1234);
        QCOMPARE(m_dock->secCursor(), 1.234f);
        tick(500);
        QCOMPARE(m_dock->secCursor(), 1.234f);

        // "x 8": the sound pauses and the clock runs the cursor at eight times.
        player()->clearCalls();
        chooseSpeed(QStringLiteral("x 8"));
        QCOMPARE(m_dock->speed(), 8.0f);
        QVERIFY(player()->calls().contains(QStringLiteral("pause")));
        QVERIFY(!player()->isPlaying());
        tick(100);
        // 100 ms at eight times add 0.8 s to 1.234. The 500 ms that the clock ran while the sound
        // was in charge must not be made up now.
        QVERIFY(qAbs(m_dock->secCursor() - 2.034f) < 1e-4f);
        QCOMPARE(player()->position(), qint64(double(m_dock->secCursor()) * 1000.0));
        // Back below four times the sound follows at that rate.
        chooseSpeed(QStringLiteral("x 2"));
        QCOMPARE(player()->playbackRate(), 2.0);
        trigger("playAction");
        QVERIFY(player()->isPlaying());

        // Another program: speed back to "x 1", sound closed, the old program keeps its file.
        const QSharedPointer<ProjectProgram> first = m_dock->getProjectProgram();
        m_dock->setProjectProgram(program({{0, 1000}}, false));
        QCOMPARE(m_dock->findChild<QComboBox*>(QStringLiteral("speedBox"))->currentText(), QStringLiteral("x 1"));
        QCOMPARE(player()->playbackRate(), 1.0);
        QVERIFY(!player()->hasMedia());
        // Switching programs closes the sound in the player only. The file name stays with the old
        // program, unlike after the close button, which empties it.
        QCOMPARE(first->getAudioFileName(), dataFile("s16stereo.wav"));
    }

    void playerDrivenStepChanges()
    {
        const QSharedPointer<ProjectProgram> p = program({{0, 1000}, {0, 1000}}, false);
        m_dock->setProjectProgram(p);
        m_dock->setWAVfile(dataFile("s16stereo.wav"));
        QSignalSpy steps(m_dock.get(), &ProgramTimelineWidget::programStepChanged);
        trigger("playAction");
        // Play names the scene of the step at the start.
        QCOMPARE(steps.count(), 1);
        // takeFirst() also removes the signal, so the count is 0 again for the next check.
        QCOMPARE(steps.takeFirst().first().value<QSharedPointer<ProgramStep>>()->getProjectScene(),
                 p->getStep(0)->getProjectScene());
        player()->reportPosition(500);
        // 500 ms is still within the first step. Position reports announce a step only when it
        // changes, which happens at 1500 ms.
        QCOMPARE(steps.count(), 0);
        player()->reportPosition(1500);
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().value<QSharedPointer<ProgramStep>>(), p->getStep(1));
    }

    void soundFileFoundBesideAMovedProject()
    {
        QTemporaryDir moved;
        const QString projectFile = moved.filePath(QStringLiteral("show.nvp"));
        // Creates an empty project file. It has to exist because canonicalFilePath() returns an
        // empty string for a path that does not.
        QFile(projectFile).open(QIODevice::WriteOnly);
        QVERIFY(QFile::copy(dataFile("s16stereo.wav"), moved.filePath(QStringLiteral("track.wav"))));
        m_dock->setCurrentPath(projectFile);
        QCOMPARE(m_dock->currentPath(), QFileInfo(moved.path()).canonicalFilePath());

        const QSharedPointer<ProjectProgram> p = program({{0, 1000}}, false);
        // This folder does not exist, so only the file name is of use: "track.wav" is looked for
        // in the project's folder, and the path found there is written back to the program.
        p->setAudioFileName(QStringLiteral("/old/place/track.wav"));
        m_dock->setProjectProgram(p);
        const QString found = QFileInfo(moved.path()).canonicalFilePath() + QStringLiteral("/track.wav");
        QCOMPARE(p->getAudioFileName(), found);
        QCOMPARE(player()->media(), found);
        QVERIFY(waveControlsShown());
        QVERIFY(m_dock->waveform()->reader());

        // Neither file there: nothing opened, the stored name stays.
        const QSharedPointer<ProjectProgram> lost = program({{0, 1000}}, false);
        lost->setAudioFileName(QStringLiteral("/old/place/gone.wav"));
        m_dock->setProjectProgram(lost);
        // The stored path is left as it was, so the file can still be found once it is back in
        // place.
        QCOMPARE(lost->getAudioFileName(), QStringLiteral("/old/place/gone.wav"));
        QVERIFY(!player()->hasMedia());
        QVERIFY(!waveControlsShown());
        // The program shown before keeps the file it found.
        QCOMPARE(p->getAudioFileName(), found);

        // A new project has no folder.
        m_dock->setCurrentPath(QString());
        QVERIFY(m_dock->currentPath().isEmpty());
    }

    void openAndCloseTheSoundFile()
    {
        const QSharedPointer<ProjectProgram> p = program({{0, 1000}}, false);
        m_dock->setProjectProgram(p);
        // An empty file name is what a cancelled file dialog returns. It must leave the program
        // without a sound file.
        m_prompts->fileNames.enqueue(QString());  // cancelled
        trigger("openWaveAction");
        QVERIFY(!waveControlsShown());
        QVERIFY(p->getAudioFileName().isEmpty());
        m_prompts->fileNames.enqueue(dataFile("s16stereo.wav"));
        trigger("openWaveAction");
        QVERIFY(waveControlsShown());
        QCOMPARE(p->getAudioFileName(), dataFile("s16stereo.wav"));

        // The band-pass follows its button; the boxes are read when it is switched on.
        QSignalSpy filtered(const_cast<WAVEreader*>(m_dock->waveform()->reader()), &WAVEreader::filterFinished);
        m_dock->findChild<QSpinBox*>(QStringLiteral("lowFrequencyBox"))->setValue(100);
        m_dock->findChild<QSpinBox*>(QStringLiteral("highFrequencyBox"))->setValue(200);
        trigger("bandPassAction");
        // wait() only reacts to a signal that arrives after it is called. The list is checked
        // first, or a filter that had already finished would cost the full minute and then fail.
        QVERIFY(!filtered.isEmpty() || filtered.wait(60000));
        QVERIFY(m_dock->waveform()->reader()->isFiltered());
        trigger("bandPassAction");
        QVERIFY(!m_dock->waveform()->reader()->isFiltered());

        trigger("closeWaveAction");
        QVERIFY(!waveControlsShown());
        // Closing with the button is a change to the program: its stored file name is emptied
        // along with the player.
        QVERIFY(p->getAudioFileName().isEmpty());
        QVERIFY(!player()->hasMedia());
    }

    void markersAndKeys()
    {
        const QSharedPointer<ProjectProgram> p = program({{0, 1000}, {0, 1000}}, false);
        m_dock->setProjectProgram(p);
        m_dock->setSec(1.5f);
        // Enter adds a marker at the cursor, even without a sound file; both timelines draw it.
        m_dock->setFocus();
        QTest::keyClick(m_dock.get(), Qt::Key_Return);
        QCOMPARE(m_dock->timeline()->getMarkers(), QList<float>{1.5f});
        QCOMPARE(m_dock->overview()->getMarkers(), QList<float>{1.5f});

        // Escape empties the selection of both timelines and asks to edit nothing.
        m_dock->setSelectedSteps({p->getStep(0)});
        // The selection is set on the dock, and the overview has to follow as well as the step
        // timeline.
        QCOMPARE(m_dock->overview()->getSelectedSteps(), QList<QSharedPointer<ProgramStep>>{p->getStep(0)});
        QSignalSpy toEdit(m_dock.get(), &ProgramTimelineWidget::stepsToEdit);
        QTest::keyClick(m_dock.get(), Qt::Key_Escape);
        QVERIFY(m_dock->timeline()->getSelectedSteps().isEmpty());
        QVERIFY(m_dock->overview()->getSelectedSteps().isEmpty());
        QCOMPARE(toEdit.count(), 1);
        // The signal is still sent, with an empty list, so that a receiver stops editing the steps
        // it had before.
        QVERIFY(toEdit.first().first().value<QList<QSharedPointer<ProgramStep>>>().isEmpty());

        // Clear markers (shown with a sound file) empties both timelines.
        m_dock->setWAVfile(dataFile("s16stereo.wav"));
        // Key_Enter is the key on the number pad, Key_Return the one used above. Both have to add
        // a marker.
        QTest::keyClick(m_dock.get(), Qt::Key_Enter);
        QCOMPARE(m_dock->timeline()->getMarkers().size(), 1);
        trigger("clearMarkersAction");
        QVERIFY(m_dock->timeline()->getMarkers().isEmpty());
        QVERIFY(m_dock->overview()->getMarkers().isEmpty());
    }

    void selectionFromTheTablePausesAndIsNotSentBack()
    {
        const QSharedPointer<ProjectProgram> p = program({{0, 1000}, {0, 1000}}, false);
        m_dock->setProjectProgram(p);
        m_dock->setWAVfile(dataFile("s16stereo.wav"));
        trigger("playAction");
        // The spy starts after Play, so whatever it records can only come from the selection
        // below.
        QSignalSpy out(m_dock.get(), &ProgramTimelineWidget::selectedStepsChanged);
        m_dock->setSelectedSteps({p->getStep(1)});
        QVERIFY(!m_dock->isPreviewRunning());
        // The sound is paused, not stopped, so that Play can carry on.
        QCOMPARE(player()->state(), AudioPlayer::PausedState);
        QCOMPARE(m_dock->timeline()->getSelectedSteps(), QList<QSharedPointer<ProgramStep>>{p->getStep(1)});
        QCOMPARE(out.count(), 0);
    }
};

NV_TEST_MAIN(TestProgramTimelineDock)
#include "tst_programtimelinedock.moc"
