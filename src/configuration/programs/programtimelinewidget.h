#pragma once

#include "model/project.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class AudioPlayer;
class ProgramStep;
class ProgramTimeline;
class ProjectProgram;
class ProjectScene;
class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;
class QUndoStack;
class WaveformTimeline;

// The program of the "Timeline" dock: the waveform of the program's sound file, the
// editing timeline of its steps and an overview in which the visible range is picked.
// It previews the program against the clock at a chosen speed, writing the values at the
// cursor into the preview scene while the sound file plays along, keeps the program's
// sound file, filters the waveform through a band-pass and sets time markers.
class ProgramTimelineWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectScene> previewScene READ previewScene WRITE setPreviewScene NOTIFY
                   previewSceneChanged)

public:
    explicit ProgramTimelineWidget(QWidget* parent = nullptr);
    ~ProgramTimelineWidget() override;

    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }
    QSharedPointer<ProjectScene> getPreviewScene() const { return m_previewScene; }
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    // The step timeline's own preview scene.
    QSharedPointer<ProjectScene> getProgramScene() const;
    Project* project() const { return m_project; }
    QUndoStack* undoStack() const { return m_undoStack; }
    QList<QSharedPointer<ProgramStep>> selectedSteps() const { return m_selectedSteps; }
    ProgramTimeline* timeline() const { return m_timeline; }
    ProgramTimeline* overview() const { return m_overview; }
    WaveformTimeline* waveform() const { return m_waveform; }
    AudioPlayer* audioPlayer() const { return m_player; }
    QToolBar* toolBar() const { return m_toolBar; }
    QString currentPath() const { return m_currentPath; }
    float secCursor() const { return m_cursorTime; }
    float speed() const { return m_speed; }
    bool isPreviewRunning() const { return m_clockTimer.isActive(); }
    int passCount() const { return m_passCount; }

    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);

public slots:
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    // The folder of the project file; an empty or missing file gives an empty path.
    void setCurrentPath(const QString& filePath);
    void stop();
    void setSec(float sec);
    // Opens the sound file, or closes it when the name is empty or names no file.
    void setWAVfile(const QString& fileName);
    void programParametersChanged();

signals:
    void programStepChanged(QSharedPointer<ProgramStep> step);
    void selectedStepsChanged(QList<QSharedPointer<ProgramStep>> steps);
    void activeProjectSceneChanged(QSharedPointer<ProjectScene> scene);
    void editStepChanged(QSharedPointer<ProgramStep> step);
    void stepsToEdit(QList<QSharedPointer<ProgramStep>> steps);
    void previewSceneChanged(QSharedPointer<ProjectScene> previewScene);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void play();
    void pause();
    void timeout();
    void secCursorMouse(float sec);
    void secCursorPlayer(qlonglong msec);
    void slotOpenWave();
    void slotCloseWave();
    void clearMarkers();
    void filterBandPass(bool engage);
    void bandPass();
    void slotAccelComboIndexChanged(int index);
    void setPlayerAccel(int accelPercent);
    void set1x();
    void slotEditStepChanged(QSharedPointer<ProgramStep> step);

private:
    void buildToolBar();
    void retranslate();
    void setWaveControlsVisible(bool visible);
    void updatePreview(float sec);
    void restartPass();
    void applySpeed(float speed);

    QToolBar* m_toolBar = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    WaveformTimeline* m_waveform = nullptr;
    ProgramTimeline* m_timeline = nullptr;
    ProgramTimeline* m_overview = nullptr;
    AudioPlayer* m_player = nullptr;
    QAction* m_playAction = nullptr;
    QAction* m_pauseAction = nullptr;
    QAction* m_stopAction = nullptr;
    QAction* m_openWaveAction = nullptr;
    QAction* m_closeWaveAction = nullptr;
    QAction* m_clearMarkersAction = nullptr;
    QAction* m_bandPassAction = nullptr;
    QComboBox* m_speedBox = nullptr;
    QSpinBox* m_lowFrequency = nullptr;
    QSpinBox* m_highFrequency = nullptr;
    QLabel* m_hzLabel = nullptr;
    QList<QAction*> m_filterControls;
    QTimer m_clockTimer;
    int m_tickInterval = 30;
    float m_speed = 1.0f;
    float m_cursorTime = 0.0f;
    // Monotonic milliseconds of the previous tick.
    qint64 m_lastTick = 0;
    QUndoStack* m_undoStack = nullptr;
    QPointer<Project> m_project;
    QSharedPointer<ProjectProgram> m_program;
    QList<QSharedPointer<ProgramStep>> m_selectedSteps;
    QString m_currentPath;
    bool m_wrapped = false;
    int m_repeatLimit = 1;
    int m_passCount = 0;
    bool m_applyingSelection = false;
};
