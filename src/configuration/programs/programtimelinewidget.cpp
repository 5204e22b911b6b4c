/*
 * Ties the waveform, the step editor and the overview of one program to a sound player and a 30 ms
 * timer, and runs the preview from them. The cursor second m_cursorTime has two drivers: a playing
 * player reports its position to secCursorPlayer(), otherwise timeout() advances the cursor by
 * elapsed time and speed and moves the player after it. In both cases timeout() checks for the end
 * of a pass and fills the preview scene. Changing the program stops the preview and detaches the
 * old program before the new one is stored, since opening a sound file writes its name into the
 * current program.
 */
#include "configuration/programs/programtimelinewidget.h"

#include "configuration/programs/programtimeline.h"
#include "configuration/programs/waveformtimeline.h"
#include "core/audioplayer.h"
#include "core/clock.h"
#include "core/userprompts.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One row of the speed box: the untranslated label and the speed in percent, which becomes the
// item's data.
struct SpeedItem
{
    const char* text;
    int percent;
};

// The macro only marks the texts for translation; retranslate() looks them up with tr(), so the
// context given here has to be the class name. Row i of this table is entry i of the box.
const SpeedItem speedItems[] = {
    {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 0.25"), 25}, {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 0.5"), 50},
    {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 0.75"), 75}, {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 1"), 100},
    {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 1.5"), 150}, {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 2"), 200},
    {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 4"), 400},   {QT_TRANSLATE_NOOP("ProgramTimelineWidget", "x 8"), 800},
};

// Position of the 100 percent row above. It has to move along when rows are added or reordered, as
// buildToolBar() and set1x() select the normal speed by it.
const int oneTimesIndex = 3;
// From this speed on the sound cannot follow: the clock alone drives the cursor.
const float silentSpeed = 4.0f;

// Cuts to whole milliseconds instead of rounding: 1.2345 s gives 1234.
qint64 toPlayerMs(float sec)
{
    return qint64(double(sec) * 1000.0);
}

// An unset time counts as no duration; 00:00:01.500 gives 1.5.
double seconds(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000.0 : 0.0;
}

} // namespace

// The order matters: buildToolBar() needs nothing but the widget itself, yet the closing
// setWAVfile() touches the toolbar actions, the waveform and the player, so all of these have to
// exist by then.
ProgramTimelineWidget::ProgramTimelineWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    // Lets the widget take the keyboard focus by click and by tab, which keyPressEvent() depends
    // on for markers and Escape.
    setFocusPolicy(Qt::StrongFocus);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("programTimelineToolBar"));
    m_waveform = new WaveformTimeline(this);
    m_waveform->setObjectName(QStringLiteral("programWaveform"));
    m_waveform->setMargins(10, 0, 10, 0);
    m_waveform->hide();
    m_timeline = new ProgramTimeline(this);
    m_timeline->setObjectName(QStringLiteral("programTimeline"));
    m_overview = new ProgramTimeline(this);
    m_overview->setObjectName(QStringLiteral("programTimelineOverview"));
    m_overview->setZoomMode(true);
    m_overview->setMinimumHeight(50);
    m_overview->setMaximumHeight(50);
    m_player = AudioPlayer::create(this);
    m_player->setMedia(QString());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_waveform);
    layout->addWidget(m_timeline, 1);
    layout->addWidget(m_overview);

    buildToolBar();

    connect(m_overview, &ProgramTimeline::rangeChanged, m_timeline, &ProgramTimeline::setRange);
    connect(m_overview, &ProgramTimeline::rangeChanged, m_waveform, &WaveformTimeline::setRange);
    // The overview is not connected to the waveform. Its cursor moves go to the editor, whose own
    // signal passes them on.
    connect(m_timeline, &ProgramTimeline::secCursorChanged, m_overview, &ProgramTimeline::setSecCursor);
    connect(m_timeline, &ProgramTimeline::secCursorChanged, m_waveform, &WaveformTimeline::setSecCursor);
    connect(m_overview, &ProgramTimeline::secCursorChanged, m_timeline, &ProgramTimeline::setSecCursor);
    // Slots run in the order of connection, so outside listeners get the new steps before
    // setSelectedSteps() stores them. During the signal its argument is current, while
    // selectedSteps() still gives the previous list.
    connect(m_timeline, &ProgramTimeline::selectedStepsChanged, this, &ProgramTimelineWidget::selectedStepsChanged);
    connect(m_timeline, &ProgramTimeline::selectedStepsChanged, this, &ProgramTimelineWidget::setSelectedSteps);
    connect(m_timeline, &ProgramTimeline::ActiveProjectSceneChanged, this,
            &ProgramTimelineWidget::activeProjectSceneChanged);
    connect(m_timeline, &ProgramTimeline::editStepChanged, m_overview, &ProgramTimeline::setEditStep);
    connect(m_timeline, &ProgramTimeline::editStepChanged, this, &ProgramTimelineWidget::slotEditStepChanged);
    connect(m_timeline, &ProgramTimeline::stepsToEdit, this, &ProgramTimelineWidget::stepsToEdit);
    connect(m_waveform, &WaveformTimeline::markersChanged, m_timeline, &ProgramTimeline::slotMarkersChanged);
    connect(m_waveform, &WaveformTimeline::markersChanged, m_overview, &ProgramTimeline::slotMarkersChanged);
    connect(m_timeline, &ProgramTimeline::secCursorMouse, this, &ProgramTimelineWidget::secCursorMouse);
    connect(m_overview, &ProgramTimeline::secCursorMouse, this, &ProgramTimelineWidget::secCursorMouse);
    // A seek of a halted player reports its position too; only a playing one drives the
    // cursor, or each tick would cut the cursor to whole milliseconds and slow it down.
    connect(m_player, &AudioPlayer::positionChanged, this, [this](qint64 msec) {
        if (m_player->isPlaying())
            secCursorPlayer(msec);
    });
    m_clockTimer.setInterval(m_tickInterval);
    connect(&m_clockTimer, &QTimer::timeout, this, &ProgramTimelineWidget::timeout);

    // Starts without sound: hides the waveform and the controls that make sense only with a file.
    setWAVfile(QString());
}

ProgramTimelineWidget::~ProgramTimelineWidget()
{
    m_clockTimer.stop();
}

void ProgramTimelineWidget::buildToolBar()
{
    IconLoader* icons = IconLoader::getInstance();
    // Buttons appear in the toolbar in the order of these calls. They have no text yet;
    // retranslate() supplies it.
    auto makeAction = [&](const char* icon, const char* name) {
        auto* action = new QAction(icons->getIcon(QLatin1String(icon)), QString(), this);
        action->setObjectName(QLatin1String(name));
        m_toolBar->addAction(action);
        return action;
    };
    m_playAction = makeAction("time_play", "playAction");
    m_pauseAction = makeAction("time_pause", "pauseAction");
    m_stopAction = makeAction("time_stop", "stopAction");
    connect(m_playAction, &QAction::triggered, this, &ProgramTimelineWidget::play);
    connect(m_pauseAction, &QAction::triggered, this, &ProgramTimelineWidget::pause);
    connect(m_stopAction, &QAction::triggered, this, &ProgramTimelineWidget::stop);

    m_speedBox = new QComboBox(m_toolBar);
    m_speedBox->setObjectName(QStringLiteral("speedBox"));
    m_speedBox->setMinimumWidth(70);
    // The labels stay empty until retranslate(); the percent is stored as item data, so the speed
    // does not depend on the language.
    for (const SpeedItem& item : speedItems)
        m_speedBox->addItem(QString(), item.percent);
    m_speedBox->setCurrentIndex(oneTimesIndex);
    m_toolBar->addWidget(m_speedBox);
    // Connected after the first selection, so filling the box does not run the slot. m_speed
    // already starts at 1.
    connect(m_speedBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProgramTimelineWidget::slotAccelComboIndexChanged);
    m_toolBar->addSeparator();

    m_openWaveAction = makeAction("time_sound_add", "openWaveAction");
    m_closeWaveAction = makeAction("time_sound_rem", "closeWaveAction");
    m_clearMarkersAction = makeAction("time_pin_rem", "clearMarkersAction");
    connect(m_openWaveAction, &QAction::triggered, this, &ProgramTimelineWidget::slotOpenWave);
    connect(m_closeWaveAction, &QAction::triggered, this, &ProgramTimelineWidget::slotCloseWave);
    connect(m_clearMarkersAction, &QAction::triggered, this, &ProgramTimelineWidget::clearMarkers);

    // A toolbar shows or hides an embedded widget through the action that addWidget() returns, so
    // the actions are collected here rather than the boxes themselves.
    m_filterControls.append(m_toolBar->addSeparator());
    auto frequencyBox = [this](const char* name, int value) {
        auto* box = new QSpinBox(m_toolBar);
        box->setObjectName(QLatin1String(name));
        // The range has to come before the value: a spin box ends at 99 by default and would cut
        // 20000 down to that.
        box->setRange(0, 20000);
        box->setValue(value);
        return box;
    };
    m_lowFrequency = frequencyBox("lowFrequencyBox", 0);
    m_highFrequency = frequencyBox("highFrequencyBox", 20000);
    m_hzLabel = new QLabel(m_toolBar);
    m_filterControls.append(m_toolBar->addWidget(m_lowFrequency));
    m_filterControls.append(m_toolBar->addWidget(m_hzLabel));
    m_filterControls.append(m_toolBar->addWidget(m_highFrequency));
    m_bandPassAction = makeAction("time_filter_add", "bandPassAction");
    m_bandPassAction->setCheckable(true);
    m_filterControls.append(m_bandPassAction);
    // Listens to triggered, which a user's click sends and setChecked() does not. Code that
    // unchecks the button therefore has to clear the filter itself, as setWAVfile() does.
    connect(m_bandPassAction, &QAction::triggered, this, &ProgramTimelineWidget::filterBandPass);

    retranslate();
}

// Sets all visible texts in one place, for the first build and again on each language change. It
// uses the controls without checks, so it can run only after buildToolBar() has created them.
void ProgramTimelineWidget::retranslate()
{
    auto setTexts = [](QAction* action, const QString& text, const QString& tip) {
        action->setText(text);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    setTexts(m_playAction, tr("PLAY"), tr("Play"));
    setTexts(m_pauseAction, tr("PAUSE"), tr("Pause"));
    setTexts(m_stopAction, tr("STOP"), tr("Stop"));
    setTexts(m_openWaveAction, tr("Open WAVE"), tr("Open WAVE file"));
    setTexts(m_closeWaveAction, tr("Close WAVE"), tr("Close WAVE file"));
    setTexts(m_clearMarkersAction, tr("Clear markers"), tr("Clear markers"));
    m_bandPassAction->setToolTip(tr("Band-pass filter"));
    m_bandPassAction->setStatusTip(tr("Band-pass filter"));
    m_speedBox->setToolTip(tr("Preview speed"));
    m_speedBox->setStatusTip(tr("Preview speed"));
    // Relies on the box having exactly the rows of speedItems, in the same order.
    for (int i = 0; i < m_speedBox->count(); ++i)
        m_speedBox->setItemText(i, tr(speedItems[i].text));
    m_hzLabel->setText(tr("Hz"));
}

void ProgramTimelineWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QSharedPointer<ProjectScene> ProgramTimelineWidget::getProgramScene() const
{
    return m_timeline->getPreviewScene();
}

// Setting the same project again does nothing, so the shown program and a running preview are
// kept.
void ProgramTimelineWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    m_timeline->setProject(project);
    m_overview->setProject(project);
    // A program of the project before is not shown over another project.
    setProjectProgram(nullptr);
}

// Only the editor receives the stack; the overview stays without one.
void ProgramTimelineWidget::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_timeline->setUndoStack(undoStack);
}

// Writes no values itself: the new scene is filled at the next tick or cursor drag, and the former
// scene keeps what it last held.
void ProgramTimelineWidget::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    if (m_previewScene == scene)
        return;
    m_previewScene = scene;
    emit previewSceneChanged(scene);
}

// Accepts null, which leaves an empty, stopped display at normal speed with no connections to a
// program.
void ProgramTimelineWidget::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    stop();
    // Removes just this widget's connections. Without it a change to the former program would
    // still reset the pass count, and setting the same program twice would connect it twice.
    if (m_program)
        disconnect(m_program.data(), nullptr, this, nullptr);
    // From here until the new program is stored m_program is null, so slots set off by the
    // timelines in between find no program to work on.
    m_program.clear();
    m_selectedSteps.clear();
    // Closes the display only: the program keeps its sound file.
    setWAVfile(QString());
    set1x();
    m_timeline->setProjectProgram(program);
    m_overview->setProjectProgram(program);
    m_program = program;
    // Puts the cursor at 0.001 s, which toPlayerMs() turns into player position 1. This happens
    // without a program too.
    setSec(0.001f);
    if (!m_program)
        return;
    connect(m_program.data(), &ProjectProgram::loopProgramChanged, this,
            &ProgramTimelineWidget::programParametersChanged);
    connect(m_program.data(), &ProjectProgram::repeatChanged, this, &ProgramTimelineWidget::programParametersChanged);
    // Needs m_program to be set already, because setWAVfile() writes the name it opens back into
    // the program. If song.wav is missing at its stored place but found in the project's folder,
    // the program then holds the new path. If it is found in neither, the sound stays closed and
    // the stored name is kept.
    const QString stored = m_program->getAudioFileName();
    if (!stored.isEmpty()) {
        // A sound file kept beside a project that has moved is found in the project's folder.
        if (QFileInfo::exists(stored))
            setWAVfile(stored);
        else
            setWAVfile(m_currentPath + QLatin1Char('/') + QFileInfo(stored).fileName());
    }
    programParametersChanged();
}

// The canonical path has symbolic links and ".." resolved. It is read when a program is set, so it
// has to be up to date before setProjectProgram() for a moved sound file to be found.
void ProgramTimelineWidget::setCurrentPath(const QString& filePath)
{
    m_currentPath = filePath.isEmpty() ? QString() : QFileInfo(filePath).canonicalPath();
}

// Also restarts the count of passes: if the repeat or loop setting changes during the second of
// three passes, the full number runs again from there.
void ProgramTimelineWidget::programParametersChanged()
{
    if (!m_program)
        return;
    m_repeatLimit = m_program->getRepeat();
    m_passCount = 0;
}

// Opening stores the name in the program, closing does not erase it. That lets setProjectProgram()
// close the display without losing a program's sound, and it is why slotCloseWave() clears the
// name itself.
void ProgramTimelineWidget::setWAVfile(const QString& fileName)
{
    m_waveform->setWAVEfilename(fileName);
    // A folder or a missing file takes the closing branch, just like an empty name.
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        m_player->setMedia(fileName);
        // A new file starts unfiltered. Unchecking the button does not run filterBandPass(), hence
        // the separate call to clear the filter.
        m_bandPassAction->setChecked(false);
        m_waveform->clearFilter();
        setWaveControlsVisible(true);
        if (m_program)
            m_program->setAudioFileName(fileName);
        m_waveform->show();
    } else {
        m_player->setMedia(QString());
        setWaveControlsVisible(false);
        m_waveform->hide();
    }
}

// The play, speed and open controls are left out, since the preview also runs without a sound
// file.
void ProgramTimelineWidget::setWaveControlsVisible(bool visible)
{
    m_closeWaveAction->setVisible(visible);
    m_clearMarkersAction->setVisible(visible);
    for (QAction* control : qAsConst(m_filterControls))
        control->setVisible(visible);
}

void ProgramTimelineWidget::slotOpenWave()
{
    const QString name =
        UserPrompts::instance()->getOpenFileName(this, tr("Open sound file"), QString(), tr("WAVE Files (*.wav)"));
    // A cancelled dialog gives an empty name, which setWAVfile() would take as a request to close
    // the current sound.
    if (!name.isEmpty())
        setWAVfile(name);
}

// Unlike a bare setWAVfile() with an empty name, this also makes the program forget its file, so
// it is not reopened with the program.
void ProgramTimelineWidget::slotCloseWave()
{
    setWAVfile(QString());
    if (m_program)
        m_program->setAudioFileName(QString());
}

void ProgramTimelineWidget::clearMarkers()
{
    m_waveform->setMarkers({});
}

void ProgramTimelineWidget::filterBandPass(bool engage)
{
    if (engage)
        bandPass();
    else
        m_waveform->clearFilter();
}

// Takes the frequencies as they stand at this moment. The boxes have no connection of their own,
// so a later change counts when the filter is next switched on.
void ProgramTimelineWidget::bandPass()
{
    m_waveform->passBand(float(m_lowFrequency->value()), float(m_highFrequency->value()));
}

void ProgramTimelineWidget::slotAccelComboIndexChanged(int index)
{
    // Percent to factor: 75 gives 0.75.
    applySpeed(float(m_speedBox->itemData(index).toInt()) / 100.0f);
}

void ProgramTimelineWidget::setPlayerAccel(int accelPercent)
{
    applySpeed(float(accelPercent) / 100.0f);
}

// Pausing the player is enough to hand over the cursor, because timeout() advances it whenever the
// player is not playing. Going back to a slower speed sets the rate but does not restart the
// player; the clock goes on driving until play().
void ProgramTimelineWidget::applySpeed(float speed)
{
    m_speed = speed;
    if (speed < silentSpeed)
        m_player->setPlaybackRate(double(speed));
    else
        m_player->pause();
}

// Sets speed and rate directly instead of through the box. The box may already stand at x 1 when
// the speed came from setPlayerAccel(), and then no change signal would arrive.
void ProgramTimelineWidget::set1x()
{
    const QSignalBlocker blocker(m_speedBox);
    m_speedBox->setCurrentIndex(oneTimesIndex);
    m_speed = 1.0f;
    m_player->setPlaybackRate(1.0);
}

// Moves the cursor in all three displays and the player, but does not refill the preview scene as
// secCursorMouse() does.
void ProgramTimelineWidget::setSec(float sec)
{
    m_cursorTime = sec;
    m_timeline->setSecCursor(sec);
    m_overview->setSecCursor(sec);
    m_waveform->setSecCursor(sec);
    m_player->setPosition(toPlayerMs(sec));
}

void ProgramTimelineWidget::play()
{
    // Announces the scene of the step under the player's position, 1500 ms being 1.5 s. Where no
    // step lies there, nothing is sent.
    if (m_program) {
        const ProjectProgram::StepAtTime at = m_program->getProgramStepAtTime(float(m_player->position()) / 1000.0f);
        if (at.first) {
            // Only the scene: the step's times are not the preview's business.
            QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
            step->setProjectScene(at.first->getProjectScene());
            emit programStepChanged(step);
        }
    }
    // The step timeline never fills a scene of its own: nothing to hand over then.
    if (m_project && m_timeline->getPreviewScene())
        m_project->setPreviewScene(m_timeline->getPreviewScene());
    m_player->play();
    // Has to be renewed before the timer starts. Otherwise the first tick would count the time
    // since the last run, and a break of 10 s would throw the cursor 10 s ahead at normal speed.
    m_lastTick = Clock::instance()->monotonicMs();
    m_clockTimer.start(m_tickInterval);
}

// Keeps cursor, pass count and wrap flag, so play() goes on within the same pass; stop() resets
// them.
void ProgramTimelineWidget::pause()
{
    m_clockTimer.stop();
    m_player->pause();
}

// Rewinds everything and empties the scenes. The timer halts before the scenes are cleared, so no
// further tick fills them again. The overview and the waveform are not set here; they follow the
// editor's cursor signal.
void ProgramTimelineWidget::stop()
{
    m_wrapped = false;
    m_passCount = 0;
    m_clockTimer.stop();
    m_player->stop();
    m_cursorTime = 0.0f;
    m_timeline->setSecCursor(0.0f);
    m_player->setPosition(0);
    if (m_previewScene)
        m_previewScene->clearScene();
    // A second scene, held by the editor, apart from the one given through setPreviewScene().
    // Either may be null.
    if (const QSharedPointer<ProjectScene> own = m_timeline->getPreviewScene())
        own->clearScene();
}

// Rewinds between passes while the timer, the player and the pass count carry on. The cursor goes
// to exactly 0; a small overshoot, such as 10.02 s in a pass of 10 s, is dropped.
void ProgramTimelineWidget::restartPass()
{
    m_cursorTime = 0.0f;
    m_timeline->setSecCursor(0.0f);
    m_player->setPosition(0);
}

// One tick of the preview: advance the cursor if the player does not, handle the end of a pass,
// then write the values at the resulting second into the preview scene.
void ProgramTimelineWidget::timeout()
{
    if (!m_program)
        return;
    // The monotonic clock: a time of day jumps at daylight-saving changes and corrections.
    const qint64 now = Clock::instance()->monotonicMs();
    if (!m_player->isPlaying()) {
        // Uses the time that really passed, not the interval, so a late tick catches up. At double
        // speed 30 ms move the cursor by 0.06 s.
        const qint64 elapsed = std::max<qint64>(0, now - m_lastTick);
        m_cursorTime += float(double(elapsed) / 1000.0 * double(m_speed));
        m_timeline->setSecCursor(m_cursorTime);
        m_player->setPosition(toPlayerMs(m_cursorTime));
    }
    double end = m_program->cumulativeTime().ms() / 1000.0;
    const bool looped = m_program->isLooped();
    // The end time is added to the last pass alone. With a repeat of 2, steps of 10 s in total and
    // an end time of 3 s, the first pass ends past 10 s and the second past 13 s.
    if (!looped && m_passCount + 1 == m_repeatLimit)
        end += seconds(m_program->getEndTime());
    if (double(m_cursorTime) > end) {
        if (!looped) {
            // Counted before the comparison, so a limit of 1 stops after the first pass. Looped
            // programs skip the count and never stop here.
            ++m_passCount;
            if (m_passCount >= m_repeatLimit) {
                // Returns at once, because updatePreview() below would fill the scene that stop()
                // has just cleared.
                stop();
                return;
            }
        }
        // Stays set until stop() and tells fillProgramScene() that the program has already run
        // through once.
        m_wrapped = true;
        restartPass();
    }
    // A looped pass can end earlier than the check above: a timeline of 12 s whose first step
    // switches in over 2 s restarts past 10 s. The test for an empty program protects the access
    // to step 0.
    if (looped && !m_program->isEmpty()) {
        const double limit = double(m_timeline->getLengthSec()) - seconds(m_program->getStep(0)->getSwitchInTime());
        if (double(m_cursorTime) > limit)
            restartPass();
    }
    // Comes after the wrap checks, so a restarted pass shows second 0 and not a second beyond the
    // end.
    updatePreview(m_cursorTime);
    // Takes the time read at the start of the tick, so the time spent in this slot counts towards
    // the next one.
    m_lastTick = now;
}

// Does nothing until project, program and preview scene are all present, so callers need not
// check.
void ProgramTimelineWidget::updatePreview(float sec)
{
    if (m_project && m_program && m_previewScene)
        m_program->fillProgramScene(sec, m_previewScene, m_project, m_wrapped);
}

// Moves the cursor to the player's position and reports a step only when the cursor enters another
// one. Filling the preview scene is left to timeout().
void ProgramTimelineWidget::secCursorPlayer(qlonglong msec)
{
    if (!m_program) {
        emit programStepChanged(nullptr);
        return;
    }
    // Has to be looked up before m_cursorTime is overwritten, or both lookups would give the same
    // step and no change would be noticed.
    const QSharedPointer<ProgramStep> before = m_program->getProgramStepAtTime(m_cursorTime).first;
    m_cursorTime = float(double(msec) / 1000.0);
    m_timeline->setSecCursor(m_cursorTime);
    const QSharedPointer<ProgramStep> after = m_program->getProgramStepAtTime(m_cursorTime).first;
    // May send null when the new second belongs to no step, so receivers have to accept that.
    if (after != before)
        emit programStepChanged(after);
}

// Answers a drag in either timeline. It refreshes the preview at once, so the values follow the
// mouse even while the timer is halted.
void ProgramTimelineWidget::secCursorMouse(float sec)
{
    m_cursorTime = sec;
    m_player->setPosition(toPlayerMs(sec));
    updatePreview(sec);
}

// Selecting steps pauses a running preview; clearing the selection lets it run.
void ProgramTimelineWidget::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    // Setting the selection on the editor below can send its signal straight back into this slot;
    // the flag ends that round trip.
    if (m_applyingSelection)
        return;
    m_selectedSteps = steps;
    if (!steps.isEmpty())
        pause();
    // Shown, not sent back to where it came from.
    m_applyingSelection = true;
    // Blocks the signals of this widget, not of the timelines, so the editor's answer is not
    // forwarded to outside listeners. The former state is restored afterwards, which keeps a block
    // set by a caller.
    const bool blocked = blockSignals(true);
    m_timeline->setSelectedSteps(steps);
    m_overview->setSelectedSteps(steps);
    blockSignals(blocked);
    m_applyingSelection = false;
}

// Halts the preview before passing the step on, so the cursor does not run on while the step is
// being edited.
void ProgramTimelineWidget::slotEditStepChanged(QSharedPointer<ProgramStep> step)
{
    m_clockTimer.stop();
    m_player->pause();
    emit editStepChanged(step);
}

void ProgramTimelineWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The marker lands at the cursor's second, also during a running preview.
        m_waveform->addMarker(m_cursorTime);
        break;
    case Qt::Key_Escape:
        // Clears both timelines and then sends an empty list, so that listeners to stepsToEdit let
        // go of their steps too.
        m_timeline->clearSelectedSteps();
        m_overview->clearSelectedSteps();
        emit stepsToEdit({});
        break;
    default:
        // The base class ignores keys it does not use, which lets them travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
        break;
    }
}
