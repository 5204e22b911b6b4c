/*
 * Holds the state that the parts of a show editor share: show, project, undo stack, cursor,
 * playback state, speed and preview scene. Outside code reads it through getters and changes it
 * through setters. Apart from the speed, these values have a change signal beside their setter, so
 * other widgets can follow them. The child widgets are handed out as plain pointers that start as
 * null.
 */
#pragma once

#include "core/audioplayer.h"
#include "model/movietime.h"
#include "shows/previewclock.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

class MovieAxis;
class MovieLayersTableWidget;
class MovieTimelinePreviewWidget;
class MovieWaveformTimeline;
class Project;
class ProjectMovie;
class ProjectScene;
class QAction;
class QComboBox;
class QTableWidget;
class QToolBar;
class QUndoStack;

// The editor of one show: tool bar, sound row, layer table, ruler and overview strip,
// kept on one visible range and one cursor. It previews the show into the preview scene
// with the show's sound.
class MovieTimelineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MovieTimelineWidget(QWidget* parent = nullptr);
    ~MovieTimelineWidget() override;

    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    QSharedPointer<ProjectMovie> getMovie() const { return m_movie; }
    Project* project() const;
    QUndoStack* undoStack() const { return m_undoStack; }
    MovieTime cursor() const { return m_cursor; }
    AudioPlayer::State state() const { return m_state; }
    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }
    QSharedPointer<ProjectScene> getPreviewScene() const { return m_previewScene; }
    double playerSpeed() const { return m_speed; }
    void setPlayerSpeed(double speed);

    MovieLayersTableWidget* layersWidget() const { return m_layers; }
    MovieAxis* axis() const { return m_axis; }
    MovieWaveformTimeline* waveform() const { return m_waveform; }
    MovieTimelinePreviewWidget* overview() const { return m_overview; }
    QComboBox* speedBox() const { return m_speedBox; }
    QToolBar* toolBar() const { return m_toolBar; }
    AudioPlayer* audioPlayer() const { return m_audio; }
    QTableWidget* soundRow() const { return m_soundRow; }

    // The values index m_actions, so they must run from 0 without gaps. ToolActionCount has to
    // stay last because it gives the array its size; a new action goes before it.
    enum ToolAction {
        AddElement,
        RemoveElement,
        AddLayer,
        RemoveLayers,
        AddSound,
        RemoveSound,
        AddMarker,
        RemoveMarkers,
        Freeze,
        Play,
        Pause,
        Stop,
        CheckCorrectness,
        ToolActionCount
    };
    // There is no bounds check: pass a real action, not ToolActionCount, which lies one past the
    // end. An entry is null until its action has been made.
    QAction* action(ToolAction which) const { return m_actions[which]; }

public slots:
    void setMovie(QSharedPointer<ProjectMovie> newMovie);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setPreviewScene(QSharedPointer<ProjectScene> newPreviewScene);
    void play();
    void pause();
    void stop();
    void setCursor(MovieTime cursor);
    void setState(AudioPlayer::State state);
    void openWaveFile();
    void openWaveFile(QString filename);
    void removeSound();
    void updatePreview(MovieTime time);
    void updatePreview();
    void slotUpdateLayers();

signals:
    void statusString(QString text);
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void projectChanged(Project* project);
    void undoStackChanged(QUndoStack* undoStack);
    void cursorChanged(MovieTime cursor);
    void stateChanged(AudioPlayer::State state);
    void previewSceneChanged(QSharedPointer<ProjectScene> previewScene);

protected slots:
    void timeout();
    void speedComboIndexChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildToolBar();
    void retranslate();
    void cursorSetWithMouse(qlonglong msecs);
    void showSoundActions(bool loaded);

    // Shared ownership keeps the show alive while it is being edited here, even if its other
    // holders let go of it.
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<ProjectScene> m_previewScene;
    // Becomes null by itself when the project is destroyed, so a use of project() has to allow for
    // null.
    QPointer<Project> m_project;
    // A plain pointer, which is not cleared when the stack is destroyed. Set another stack or null
    // before that happens.
    QUndoStack* m_undoStack = nullptr;
    MovieTime m_cursor = MovieTime(0);
    AudioPlayer::State m_state = AudioPlayer::StoppedState;
    // A factor, not a percentage. In PreviewClock::advance, 1.0 leaves elapsed time as it is and
    // 2.0 turns 40 ms into 80.
    double m_speed = 1.0;
    QTimer m_timer;
    // A QTimer can fire late, whereas this clock's tick() returns the time that really passed
    // between two calls.
    PreviewClock m_clock;
    AudioPlayer* m_audio = nullptr;

    QToolBar* m_toolBar = nullptr;
    QAction* m_actions[ToolActionCount] = {};
    QComboBox* m_speedBox = nullptr;
    QTableWidget* m_soundRow = nullptr;
    QWidget* m_soundSpacer = nullptr;
    QWidget* m_axisSpacer = nullptr;
    MovieWaveformTimeline* m_waveform = nullptr;
    MovieLayersTableWidget* m_layers = nullptr;
    MovieAxis* m_axis = nullptr;
    MovieTimelinePreviewWidget* m_overview = nullptr;
};
