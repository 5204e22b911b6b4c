/*
 * Undoable adding, removing and duplicating of a status in a project's list. The constructors
 * leave the list alone; redo changes it and undo reverses that from what the command stored. Each
 * command shares ownership of its status, so the same object comes back after any number of undo
 * and redo runs. The project is a raw pointer and must outlive that use.
 */
#include "editing/projectstatuscommands.h"

#include "model/project.h"
#include "model/projectlistops.h"
#include "model/projectstatus.h"

#include <QCoreApplication>
#include <QObject>

SetProjectStatusCommand::SetProjectStatusCommand(Project* project, QSharedPointer<ProjectStatus> status,
                                                 const QString& name, const QString& description,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_status(std::move(status))
    , m_name(name)
    , m_description(description)
{
    setText(QCoreApplication::translate("SetProjectStatusCommand", "Add status"));
}

SetProjectStatusCommand::~SetProjectStatusCommand() = default;

void SetProjectStatusCommand::undo()
{
    if (!m_status)
        return;
    m_name = m_status->getName();
    m_description = m_status->getDescription();
    takeOutOfProjectList(m_project, m_status);
}

void SetProjectStatusCommand::redo()
{
    if (!m_status)
        return;
    // Set before the append, so the list receives the status already named; until the first redo
    // it keeps its own name.
    m_status->setName(m_name);
    m_status->setDescription(m_description);
    if (m_project)
        m_project->addProjectStatus(m_status);
}

RemoveProjectStatusCommand::RemoveProjectStatusCommand(Project* project, QSharedPointer<ProjectStatus> status,
                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_status(std::move(status))
{
    setText(QCoreApplication::translate("RemoveProjectStatusCommand", "Remove status"));
    if (m_status) {
        m_name = m_status->getName();
        m_description = m_status->getDescription();
    }
}

RemoveProjectStatusCommand::~RemoveProjectStatusCommand() = default;

void RemoveProjectStatusCommand::undo()
{
    if (!m_status || !m_project || m_index < 0)
        return;
    m_status->setName(m_name);
    m_status->setDescription(m_description);
    m_project->insertProjectStatus(m_index, m_status);
}

void RemoveProjectStatusCommand::redo()
{
    // The row is looked up again on each run. A status at row 2 goes back to row 2 on undo; one
    // not in the list leaves -1, and undo then does nothing.
    m_index = -1;
    if (!m_status || !m_project)
        return;
    m_index = m_project->getProjectStatusIndex(m_status);
    if (m_index >= 0)
        m_project->removeProjectStatusAt(m_index);
}

DuplicateProjectStatusCommand::DuplicateProjectStatusCommand(Project* project,
                                                             const QSharedPointer<ProjectStatus>& status,
                                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_source(status)
{
    setText(QCoreApplication::translate("DuplicateProjectStatusCommand", "Duplicate status"));
    if (!project || !status)
        return;
    // Built once, so its number stays the same through undo and redo. Stays null without a project
    // or source.
    m_copy = QSharedPointer<ProjectStatus>::create(project->findFreeStatusNumber());
    m_copy->setDescription(status->getDescription());
    m_copy->setProjectSceneProgramGroup(status->getProjectSceneProgramGroup());
    m_copy->setName(status->getName() + QObject::tr(" - copy"));
    giveFreeProjectName(project, *m_copy);
}

DuplicateProjectStatusCommand::~DuplicateProjectStatusCommand() = default;

void DuplicateProjectStatusCommand::undo()
{
    takeOutOfProjectList(m_project, m_copy);
}

void DuplicateProjectStatusCommand::redo()
{
    if (!m_project || !m_copy)
        return;
    // A source at row 3 puts the copy at row 4. If the source is not in the list, nothing is
    // inserted.
    const int index = m_project->getProjectStatusIndex(m_source);
    if (index >= 0)
        m_project->insertProjectStatus(index + 1, m_copy);
}
