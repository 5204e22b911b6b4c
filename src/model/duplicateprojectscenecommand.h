#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class Project;
class ProjectScene;

// Adds a copy of a scene right after it, under a free name.
class DuplicateProjectSceneCommand : public QUndoCommand
{
public:
    DuplicateProjectSceneCommand(Project* project, QSharedPointer<ProjectScene> scene, QUndoCommand* parent = nullptr);
    ~DuplicateProjectSceneCommand() override;

    void redo() override;
    void undo() override;

    // Null when no scene was given.
    QSharedPointer<ProjectScene> getDupScene() const { return m_copy; }

private:
    QSharedPointer<ProjectScene> m_source;
    QSharedPointer<ProjectScene> m_copy;
    Project* m_project;
};
