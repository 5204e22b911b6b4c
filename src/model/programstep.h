#pragma once

#include "model/projectconfigelement.h"

#include <QSharedPointer>
#include <QTime>

class Project;
class ProjectEvent;
class ProjectScene;
class QUndoCommand;

// One step of a program: a crossfade (switch-in) into a scene, then a hold (step time).
class ProgramStep : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit ProgramStep(QObject* parent = nullptr);
    // With duplicateScene the copy shows a duplicate of the scene, inserted into the
    // project by a command that is a child of parentCommand (run at once without one).
    ProgramStep(const ProgramStep& other, bool duplicateScene, Project* project, QUndoCommand* parentCommand);
    ~ProgramStep() override;

    Type type() const override { return ProgStep; }
    // The scene's zone.
    QSharedPointer<ProjectZone> getProjectZone() const override;

    QSharedPointer<ProjectScene> getProjectScene() const { return m_scene; }
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }
    QTime getSwitchInTime() const { return m_switchInTime; }
    QTime getStepTime() const { return m_stepTime; }
    bool getInfiniteTime() const { return m_infinite; }

public slots:
    void setProjectScene(QSharedPointer<ProjectScene> scene);
    void setProjectEvent(QSharedPointer<ProjectEvent> event);
    void setSwitchInTime(QTime time);
    void setStepTime(QTime time);
    void setInfiniteTime(bool infinite);

signals:
    void sceneChanged(QSharedPointer<ProjectScene> scene);
    void eventChanged(QSharedPointer<ProjectEvent> event);
    void switchInTimeChanged(QTime time);
    void stepTimeChanged(QTime time);
    void infTimeChanged(bool infinite);

private:
    QSharedPointer<ProjectScene> m_scene;
    QSharedPointer<ProjectEvent> m_event;
    bool m_infinite = false;
    QTime m_switchInTime = QTime(0, 0);
    QTime m_stepTime = QTime(0, 1);
};
