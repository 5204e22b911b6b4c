#pragma once

#include "model/projectlistcommands.h"

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectZone;

// Appends a zone; with the rename flag it first gets a name no other zone carries.
class AddProjectZone : public AddProjectItemCommand<ProjectZone>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};

// Takes a zone out of the project and the scenes, masks, programs and shows assigned to
// it out of the zone; undo gives all of them their zone back. The zone object itself,
// with its smartphone page, leaves and returns unchanged. Actions and smartphone items
// that refer to it are detached beforehand by the caller, in the same macro.
class RemoveProjectZone : public QUndoCommand
{
public:
    RemoveProjectZone(Project* project, QSharedPointer<ProjectZone> zone, QUndoCommand* parent = nullptr);
    ~RemoveProjectZone() override;

    void undo() override;
    void redo() override;

private:
    void assignZone(const QSharedPointer<ProjectZone>& zone);

    Project* m_project;
    QSharedPointer<ProjectZone> m_zone;
    int m_index = -1;
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QSharedPointer<ProjectMask>> m_masks;
    QList<QSharedPointer<ProjectProgram>> m_programs;
    QList<QSharedPointer<ProjectMovie>> m_movies;
};
