#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class ProgramStep;
class Project;
class ProjectProgram;
class ProjectScene;
class QLabel;
class QUndoStack;

// The program of the "Timeline" dock. For now it names the loaded program; playback,
// the time axis and step editing come with the program editors.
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateText();

    QLabel* m_label = nullptr;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    QSharedPointer<ProjectProgram> m_program;
    QList<QSharedPointer<ProgramStep>> m_selectedSteps;
    QString m_currentPath;
};
