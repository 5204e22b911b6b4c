#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class ProgramStep;
class ProgramTimeline;
class Project;
class ProjectProgram;
class ProjectScene;
class QUndoStack;

// The program of the "Timeline" dock: the editing timeline over an overview of the whole
// program, in which the visible range is dragged and wheeled. Moving the cursor shows the
// program at that moment in the preview scene.
class ProgramTimelineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramTimelineWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectScene> getPreviewScene() const { return m_previewScene; }
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    // The scene that playback renders for the program; none without playback.
    QSharedPointer<ProjectScene> getProgramScene() const { return nullptr; }
    Project* project() const { return m_project; }
    QUndoStack* undoStack() const { return m_undoStack; }
    QList<QSharedPointer<ProgramStep>> selectedSteps() const { return m_selectedSteps; }
    ProgramTimeline* timeline() const { return m_timeline; }
    ProgramTimeline* overview() const { return m_overview; }

public slots:
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    void setCurrentPath(const QString& path) { m_currentPath = path; }
    void stop();

signals:
    void previewSceneChanged(QSharedPointer<ProjectScene> scene);
    void selectedStepsChanged(QList<QSharedPointer<ProgramStep>> steps);
    void stepsToEdit(QList<QSharedPointer<ProgramStep>> steps);
    void activeProjectSceneChanged(QSharedPointer<ProjectScene> scene);

private slots:
    void slotCursorMouse(float sec);
    void slotTimelineSelection(QList<QSharedPointer<ProgramStep>> steps);
    void slotEditStepChanged(QSharedPointer<ProgramStep> step);

private:
    ProgramTimeline* m_timeline = nullptr;
    ProgramTimeline* m_overview = nullptr;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    QSharedPointer<ProjectProgram> m_program;
    QList<QSharedPointer<ProgramStep>> m_selectedSteps;
    QString m_currentPath;
    bool m_applyingSelection = false;
};
