/*
 * Assembles the timeline editor from a tool bar, a sound row, the layer table, an axis and an
 * overview strip, and runs the preview playback. The layer table is the hub: the other views send
 * range changes to it and take its values back, while cursor changes also pass through setCursor
 * here, which keeps the audio in step. During playback a timer reads the elapsed time, moves the
 * table's cursor and draws the preview scene; at other times setCursor does the drawing. setMovie
 * stops playback before it hands a new show to the four views and loads its sound.
 */
#include "shows/movietimelinewidget.h"

#include "core/userprompts.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "shows/movieaxis.h"
#include "shows/movielayerstablewidget.h"
#include "shows/movietimelinepreviewwidget.h"
#include "shows/moviewaveformtimeline.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One tool button. Row i describes m_actions[i], so the order of the table has to match the action
// indices, and there must be a row for each index below ToolActionCount.
struct TimelineToolActionRow
{
    // Untranslated source text. retranslate passes it to tr(), which finds it only under the
    // context given in QT_TRANSLATE_NOOP, the class name.
    const char* text;
    const char* icon;
};

const TimelineToolActionRow timelineToolActionRows[] = {
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Add element"), "Icon-24/lib_elem_add.svg"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Remove element"), "Icon-24/lib_elem_rem.svg"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Add layer"), "time_layer_add"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Remove layers"), "time_layer_rem"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Add sound"), "time_sound_add"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Remove sound"), "time_sound_rem"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Add marker"), "time_pin_add"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Remove selected markers"), "time_pin_rem"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Freeze"), "time_freeze"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Play"), "time_play"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Pause"), "time_pause"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Stop"), "time_stop"},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "Check correctness"), "error"},
};

// One entry of the speed box: the label is translated later by row index, the factor is stored as
// item data.
struct PreviewSpeedRow
{
    const char* text;
    double factor;
};

// The row at index 3, normal speed, is the one buildToolBar selects at start. Adding a row before
// it shifts that choice.
const PreviewSpeedRow previewSpeedRows[] = {
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 0.25"), 0.25}, {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 0.5"), 0.5},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 0.75"), 0.75}, {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 1"), 1.0},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 1.5"), 1.5},   {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 2"), 2.0},
    {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 4"), 4.0},     {QT_TRANSLATE_NOOP("MovieTimelineWidget", "x 8"), 8.0},
};

// A spacer that stands for the layer table's vertical scroll bar.
QWidget* timelineScrollBarSpacer()
{
    // Created without a parent; the layout it is added to gives it one.
    auto* spacer = new QWidget;
    spacer->setFixedWidth(14);
    return spacer;
}

} // namespace

MovieTimelineWidget::MovieTimelineWidget(QWidget* parent) : QWidget(parent)
{
    // Painting is held back until the views are built, connected and filled with their first
    // values.
    setUpdatesEnabled(false);
    m_audio = AudioPlayer::create(this);
    m_audio->setPosition(0);
    m_audio->setPlaybackRate(1.0);
    m_audio->setMedia(QString());
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, &MovieTimelineWidget::timeout);

    // Has to run before the main layout is put together, which adds m_toolBar.
    buildToolBar();

    m_waveform = new MovieWaveformTimeline;
    m_layers = new MovieLayersTableWidget;
    m_axis = new MovieAxis;
    m_overview = new MovieTimelinePreviewWidget;

    // A table with a single cell is used so that the waveform gets a vertical header like the one
    // beside the layers; both headers have the same minimum width.
    m_soundRow = new QTableWidget(1, 1);
    m_soundRow->setMinimumHeight(35);
    m_soundRow->horizontalHeader()->setStretchLastSection(true);
    m_soundRow->horizontalHeader()->hide();
    m_soundRow->verticalHeader()->setStretchLastSection(true);
    m_soundRow->verticalHeader()->setMinimumWidth(25);
    m_soundRow->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto* soundHeader = new QTableWidgetItem;
    soundHeader->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("time_sound")));
    m_soundRow->setVerticalHeaderItem(0, soundHeader);
    auto* soundCell = new QWidget;
    auto* soundLayout = new QHBoxLayout(soundCell);
    soundLayout->setSpacing(0);
    soundLayout->setContentsMargins(0, 0, 0, 0);
    soundLayout->addWidget(m_waveform);
    m_soundSpacer = timelineScrollBarSpacer();
    soundLayout->addWidget(m_soundSpacer);
    m_soundRow->setCellWidget(0, 0, soundCell);

    m_layers->verticalHeader()->setMinimumWidth(25);
    m_layers->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(0);
    splitter->addWidget(m_soundRow);
    splitter->addWidget(m_layers);
    // Neither part can be dragged down to nothing. Spare height is shared 1 to 5 in favour of the
    // layers.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 5);

    auto* axisRow = new QWidget;
    axisRow->setFixedHeight(25);
    auto* axisLayout = new QHBoxLayout(axisRow);
    axisLayout->setSpacing(0);
    // The left margin leaves room for the vertical headers of the tables above, so that the axis
    // starts near where their cells do.
    axisLayout->setContentsMargins(26, 0, 2, 0);
    axisLayout->addWidget(m_axis);
    m_axisSpacer = timelineScrollBarSpacer();
    axisLayout->addWidget(m_axisSpacer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(splitter);
    layout->addWidget(axisRow);
    layout->addWidget(m_overview);

    // The range and cursor protocol: the layer table holds the values that count.
    connect(m_layers, &MovieLayersTableWidget::rangeChanged, m_waveform, &MovieWaveformTimeline::setRange);
    connect(m_layers, &MovieLayersTableWidget::rangeChanged, m_axis, &MovieAxis::setRange);
    connect(m_layers, &MovieLayersTableWidget::rangeChanged, m_overview, &MovieTimelinePreviewWidget::setRange);
    // The way back: a range changed in a view goes to the table, whose own rangeChanged then
    // brings all three views into line.
    connect(m_waveform, &MovieWaveformTimeline::rangeChanged, m_layers, &MovieLayersTableWidget::setRange);
    connect(m_axis, &MovieAxis::rangeChanged, m_layers, &MovieLayersTableWidget::setRange);
    connect(m_overview, &MovieTimelinePreviewWidget::rangeChanged, m_layers, &MovieLayersTableWidget::setRange);
    connect(m_layers, &MovieLayersTableWidget::cursorChanged, m_waveform, &MovieWaveformTimeline::setCursor);
    connect(m_layers, &MovieLayersTableWidget::cursorChanged, m_axis, &MovieAxis::setCursor);
    // Together with the connection from cursorChanged back to the table this forms a loop. It ends
    // because setCursor returns when the value is the one already stored.
    connect(m_layers, &MovieLayersTableWidget::cursorChanged, this, &MovieTimelineWidget::setCursor,
            Qt::UniqueConnection);
    connect(m_waveform, &MovieWaveformTimeline::cursorChanged, m_layers, &MovieLayersTableWidget::setCursor);
    connect(m_axis, &MovieAxis::cursorChanged, m_layers, &MovieLayersTableWidget::setCursor);
    connect(this, &MovieTimelineWidget::cursorChanged, m_layers, &MovieLayersTableWidget::setCursor,
            Qt::UniqueConnection);
    // The overview takes its cursor from this widget, not from the table, so it hears of a move
    // after the audio has been dealt with.
    connect(this, &MovieTimelineWidget::cursorChanged, m_overview, &MovieTimelinePreviewWidget::setCursor,
            Qt::UniqueConnection);
    connect(m_overview, &MovieTimelinePreviewWidget::cursorChanged, this, &MovieTimelineWidget::setCursor,
            Qt::UniqueConnection);
    connect(m_layers, &MovieLayersTableWidget::statusString, this, &MovieTimelineWidget::statusString);
    connect(m_axis, &MovieAxis::statusString, this, &MovieTimelineWidget::statusString, Qt::UniqueConnection);
    connect(m_waveform, &MovieWaveformTimeline::statusString, this, &MovieTimelineWidget::statusString,
            Qt::UniqueConnection);
    connect(m_layers, &MovieLayersTableWidget::setCursorMouse, this, &MovieTimelineWidget::cursorSetWithMouse);
    // A resize of the first column is taken as the sign that the table's vertical scroll bar may
    // have come or gone. The spacers then follow its visibility, which keeps the waveform and the
    // axis as wide as the visible cells.
    connect(m_layers->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section != 0)
            return;
        const bool visible = m_layers->verticalScrollBar()->isVisible();
        m_soundSpacer->setVisible(visible);
        m_axisSpacer->setVisible(visible);
    });

    // The connections carry changes only, so the starting values are copied over by hand.
    m_waveform->setRange(m_layers->begin(), m_layers->end());
    m_waveform->setCursor(m_layers->cursor());
    m_axis->setRange(m_layers->begin(), m_layers->end());
    m_axis->setCursor(m_layers->cursor());
    m_overview->setRange(m_layers->begin(), m_layers->end());
    m_overview->setCursor(m_cursor);
    setUpdatesEnabled(true);
}

MovieTimelineWidget::~MovieTimelineWidget()
{
    // No tick may arrive once the show and the scene are let go. The child widgets are deleted
    // afterwards by the QWidget destructor.
    m_timer.stop();
    m_movie.clear();
    m_previewScene.clear();
}

Project* MovieTimelineWidget::project() const { return m_project; }

void MovieTimelineWidget::buildToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("Movie timeline tool bar"));
    IconLoader* icons = IconLoader::getInstance();
    // Actions start without text; retranslate fills it in at the end, and again on a language
    // change.
    for (int i = 0; i < ToolActionCount; ++i) {
        m_actions[i] = m_toolBar->addAction(icons->getIcon(QString::fromLatin1(timelineToolActionRows[i].icon)), QString());
    }
    m_actions[AddElement]->setVisible(false);
    m_actions[Freeze]->setVisible(false);
    m_actions[CheckCorrectness]->setVisible(false);
    // m_layers does not exist yet when this runs. The lambdas read the member when the action is
    // triggered, whereas a direct connection would need the object now.
    connect(m_actions[RemoveElement], &QAction::triggered, this, [this] { m_layers->removeSelectedElements(); });
    connect(m_actions[AddLayer], &QAction::triggered, this, [this] { m_layers->slotAddLayer(); });
    connect(m_actions[RemoveLayers], &QAction::triggered, this, [this] { m_layers->removeSelectedLayers(); });
    // Selects the overload without arguments, which asks for a file, over the one that takes a
    // name.
    connect(m_actions[AddSound], &QAction::triggered, this, QOverload<>::of(&MovieTimelineWidget::openWaveFile));
    connect(m_actions[RemoveSound], &QAction::triggered, this, &MovieTimelineWidget::removeSound);
    connect(m_actions[AddMarker], &QAction::triggered, this, [this] { m_layers->addMarkerAtCursorPos(); });
    connect(m_actions[RemoveMarkers], &QAction::triggered, this, [this] { m_layers->removeSelectedMarkers(); });
    connect(m_actions[Play], &QAction::triggered, this, &MovieTimelineWidget::play);
    connect(m_actions[Pause], &QAction::triggered, this, &MovieTimelineWidget::pause);
    connect(m_actions[Stop], &QAction::triggered, this, &MovieTimelineWidget::stop);

    m_speedBox = new QComboBox;
    for (const PreviewSpeedRow& row : previewSpeedRows)
        m_speedBox->addItem(QString(), row.factor);
    // Set before the signal is connected, so no speed change is reported while the bar is being
    // built; setMovie applies the selected speed later.
    m_speedBox->setCurrentIndex(3);
    m_toolBar->addWidget(m_speedBox);
    connect(m_speedBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MovieTimelineWidget::speedComboIndexChanged);
    retranslate();
}

void MovieTimelineWidget::retranslate()
{
    for (int i = 0; i < ToolActionCount; ++i) {
        const QString text = tr(timelineToolActionRows[i].text);
        m_actions[i]->setText(text);
        m_actions[i]->setToolTip(text);
        m_actions[i]->setStatusTip(text);
    }
    // These three keep fixed captions in every language. They have to be set after the loop, which
    // would overwrite them; their tool tips stay translated.
    m_actions[Play]->setText(QStringLiteral("PLAY"));
    m_actions[Pause]->setText(QStringLiteral("PAUSE"));
    m_actions[Stop]->setText(QStringLiteral("STOP"));
    for (int i = 0; i < m_speedBox->count(); ++i)
        m_speedBox->setItemText(i, tr(previewSpeedRows[i].text));
    m_speedBox->setToolTip(tr("Preview speed"));
    m_speedBox->setStatusTip(tr("Preview speed"));
}

void MovieTimelineWidget::changeEvent(QEvent* event)
{
    // Sent by Qt when a translator is installed or removed, so the texts change without rebuilding
    // the bar.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Swaps the show being edited; a null pointer empties the editor. The order matters: playback
// stops and the cursor returns to 0 while the old show is still set, then its connections are cut,
// and only then do the views receive the new one.
void MovieTimelineWidget::setMovie(QSharedPointer<ProjectMovie> newMovie)
{
    if (newMovie == m_movie)
        return;
    stop();
    m_waveform->removeWaveFile();
    if (m_movie) {
        disconnect(m_movie.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_movie.data(), nullptr);
    }
    m_movie = newMovie;
    if (m_movie) {
        // A stream show hides the buttons for adding and removing layers.
        m_actions[AddLayer]->setVisible(!m_movie->isStream());
        m_actions[RemoveLayers]->setVisible(!m_movie->isStream());
        connect(m_movie.data(), &ProjectMovie::layersUpdated, this, QOverload<>::of(&MovieTimelineWidget::updatePreview),
                Qt::UniqueConnection);
    }
    m_layers->setMovie(m_movie);
    m_axis->setMovie(m_movie);
    m_waveform->setMovie(m_movie);
    m_overview->setMovie(m_movie);
    // Without a show, or with one that has no sound, the name is empty, and openWaveFile then
    // unloads the player and hides the sound row.
    openWaveFile(m_movie ? m_movie->getAudioFileName() : QString());
    speedComboIndexChanged(m_speedBox->currentIndex());
    emit movieChanged(m_movie);
}

void MovieTimelineWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    // The lambda below is connected with this widget as its context, so this call removes it from
    // the old project as well.
    if (m_project)
        disconnect(m_project, nullptr, this, nullptr);
    m_project = project;
    // A show the project no longer holds leaves the editor.
    if (m_project)
        connect(m_project, &Project::ProjectMovieRemoved, this,
                [this](int, QSharedPointer<ProjectMovie> movie) {
                    if (movie && movie == m_movie)
                        setMovie({});
                });
    m_layers->setProject(project);
    emit projectChanged(project);
}

void MovieTimelineWidget::setUndoStack(QUndoStack* undoStack)
{
    if (undoStack == m_undoStack)
        return;
    m_undoStack = undoStack;
    m_layers->setUndoStack(undoStack);
    emit undoStackChanged(undoStack);
}

void MovieTimelineWidget::setPreviewScene(QSharedPointer<ProjectScene> newPreviewScene)
{
    if (newPreviewScene == m_previewScene)
        return;
    m_previewScene = newPreviewScene;
    emit previewSceneChanged(newPreviewScene);
}

// Only records the state and reports it. play, pause and stop call it first, because the setCursor
// calls that follow decide by m_state whether to touch the audio and who draws the preview.
void MovieTimelineWidget::setState(AudioPlayer::State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// The same factor drives both the timer's cursor and the audio rate, so picture and sound speed up
// together.
void MovieTimelineWidget::setPlayerSpeed(double speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    m_audio->setPlaybackRate(speed);
}

void MovieTimelineWidget::speedComboIndexChanged(int index)
{
    Q_UNUSED(index)
    bool ok = false;
    // Reads the box itself instead of using the index, which lets setMovie call this as a plain
    // refresh. With nothing selected the data is invalid, ok turns false and the speed becomes 0.
    double factor = m_speedBox->currentData().toDouble(&ok);
    if (!ok)
        factor = 0;
    setPlayerSpeed(factor);
}

// Preview playback

void MovieTimelineWidget::play()
{
    setState(AudioPlayer::PlayingState);
    // The clock starts before the timer, so the first tick has a point to measure from.
    m_clock.start();
    m_timer.start(30);
    m_audio->play();
}

void MovieTimelineWidget::pause()
{
    setState(AudioPlayer::PausedState);
    m_timer.stop();
    m_audio->pause();
    // The player and the timer run separately and may have drifted apart. Moving the sound to the
    // visible cursor makes play resume from what the user sees.
    m_audio->setPosition(m_layers->cursor().ms());
}

void MovieTimelineWidget::stop()
{
    setState(AudioPlayer::StoppedState);
    m_timer.stop();
    m_clock.reset();
    // Reaches setCursor through the table's signal. As the state is already stopped, that call
    // does not restart the sound and draws the preview at 0.
    m_layers->setCursor(MovieTime(0));
    m_audio->setPosition(0);
    m_audio->stop();
}

// One playback step. It uses the time really elapsed, not an assumed 30 ms, so late ticks do not
// slow the preview down.
void MovieTimelineWidget::timeout()
{
    if (!m_movie)
        return;
    const qint64 length = m_movie->getLengthMs();
    if (length <= 0)
        return;
    const qint64 elapsed = m_clock.tick();
    // Read from the table on each tick, so playback carries on from wherever the user has dragged
    // the cursor.
    const int cursor = m_layers->cursor().ms();
    const int wrapped = int(PreviewClock::wrap(PreviewClock::advance(cursor, elapsed, m_speed), length));
    m_layers->setCursor(MovieTime(wrapped));
    // A new position below the old one means the end was passed, for instance from 9990 to 20 in a
    // show of 10000 ms. A looping show moves the sound along and restarts it if it had run out;
    // any other show stops, and the return keeps the preview at 0 instead of drawing position 20.
    if (wrapped < cursor) {
        if (m_movie->getLoopMovie()) {
            if (wrapped > 0) {
                m_audio->setPosition(wrapped);
                if (m_audio->state() == AudioPlayer::StoppedState)
                    m_audio->play();
            }
        } else {
            stop();
            return;
        }
    }
    // setCursor leaves the drawing to this call while playing, so a tick does not draw the scene
    // twice.
    updatePreview(MovieTime(wrapped));
}

void MovieTimelineWidget::setCursor(MovieTime cursor)
{
    if (cursor == m_cursor)
        return;
    // Stored before anything is emitted, so the table's echo of the same value returns at once.
    m_cursor = cursor;
    const qint64 duration = m_audio->duration();
    // The sound may be shorter than the show. With 4000 ms of sound, a cursor at 4030 stops the
    // player, and a jump back to 500 starts it again from 500.
    const bool inside = cursor.ms() >= 0 && cursor.ms() <= duration;
    if (!inside && m_state == AudioPlayer::PlayingState && m_audio->isPlaying())
        m_audio->stop();
    // The duration test matters at cursor 0 with no sound loaded, where inside is true because 0
    // lies within 0 to 0.
    if (m_state == AudioPlayer::PlayingState && !m_audio->isPlaying() && duration > 0 && inside) {
        m_audio->setPosition(cursor.ms());
        m_audio->play();
    }
    if (m_state != AudioPlayer::PlayingState)
        updatePreview(cursor);
    emit cursorChanged(cursor);
}

// Moves the sound after the user has placed the cursor by mouse. setCursor seeks only when it
// restarts a silent player, so a sound that is already playing would otherwise run on from its old
// position. Places outside the sound are ignored.
void MovieTimelineWidget::cursorSetWithMouse(qlonglong msecs)
{
    const qint64 duration = m_audio->duration();
    if (duration <= 0 || msecs < 0 || msecs > duration)
        return;
    m_audio->setPosition(msecs);
    if (m_state == AudioPlayer::PlayingState && !m_audio->isPlaying())
        m_audio->play();
}

// Draws at the stored cursor; connected to layersUpdated, so an edit shows without the cursor
// moving.
void MovieTimelineWidget::updatePreview() { updatePreview(m_cursor); }

void MovieTimelineWidget::updatePreview(MovieTime time)
{
    if (!m_project || !m_movie || !m_previewScene)
        return;
    // Filling the scene may change many items. Their signals are held back and replaced by the
    // single notification at the end.
    const bool blocked = m_previewScene->blockSignals(true);
    m_previewScene->setProjectZone(m_movie->getProjectZone());
    m_movie->updateScene(m_previewScene, time);
    // Puts back the earlier setting instead of plain false, so a scene its owner had already
    // blocked stays blocked. This comes before notifyBigChange, as signals sent while blocked are
    // lost.
    m_previewScene->blockSignals(blocked);
    m_previewScene->notifyBigChange();
}

void MovieTimelineWidget::slotUpdateLayers()
{
    // Repaints the first cell of each row; the index overload of update touches just that cell.
    for (int row = 0; row < m_layers->rowCount(); ++row)
        m_layers->update(m_layers->model()->index(row, 0));
    m_layers->updateLayerWidget(-1);
}

// Sound

void MovieTimelineWidget::showSoundActions(bool loaded)
{
    // One button takes the place of the other, and the waveform row is shown only with a sound
    // loaded.
    m_actions[AddSound]->setVisible(!loaded);
    m_actions[RemoveSound]->setVisible(loaded);
    m_soundRow->setVisible(loaded);
}

void MovieTimelineWidget::openWaveFile()
{
    const QString name = UserPrompts::instance()->getOpenFileName(nullptr, tr("Open file"), QString(),
                                                                  QStringLiteral("WAVE Files (*.wav *.wave)"));
    // A cancelled dialog returns an empty name. Passing that on would unload the current sound.
    if (!name.isEmpty())
        openWaveFile(name);
}

// Loads a sound picked by the user or named by a show. An empty name, a missing file or a
// directory ends in the last two lines, which unload the player and hide the row but leave the
// name stored in the show as it was.
void MovieTimelineWidget::openWaveFile(QString filename)
{
    const QFileInfo info(filename);
    if (!filename.isEmpty() && info.exists() && info.isFile()) {
        // The type is judged by QMimeDatabase, and inherits also accepts types derived from WAV.
        if (QMimeDatabase().mimeTypeForFile(filename).inherits(QStringLiteral("audio/x-wav"))) {
            m_waveform->setWaveFile(filename);
            if (m_movie)
                m_movie->setAudioFileName(filename);
            m_audio->setMedia(filename);
            showSoundActions(true);
        } else {
            m_audio->setMedia(QString());
        }
        return;
    }
    showSoundActions(false);
    m_audio->setMedia(QString());
}

// Unlike a failed load, this also clears the name in the show, so the sound stays gone when the
// show is next set. Playback is stopped first, before the player loses its media.
void MovieTimelineWidget::removeSound()
{
    stop();
    m_waveform->removeWaveFile();
    if (m_movie)
        m_movie->setAudioFileName(QString());
    m_audio->setMedia(QString());
    showSoundActions(false);
}
