#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class Project;
class ProjectStatus;

// Appends a status whose number the caller chose, under the given name and description.
// Undo keeps the name and description the status has then, for the next redo.
class SetProjectStatusCommand : public QUndoCommand
{
public:
    SetProjectStatusCommand(Project* project, QSharedPointer<ProjectStatus> status, const QString& name,
                            const QString& description, QUndoCommand* parent = nullptr);
    ~SetProjectStatusCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectStatus> m_status;
    QString m_name;
    QString m_description;
};

// Takes a status out; undo gives it back the name and description it had when the
// command was built, at its former row.
class RemoveProjectStatusCommand : public QUndoCommand
{
public:
    RemoveProjectStatusCommand(Project* project, QSharedPointer<ProjectStatus> status,
                               QUndoCommand* parent = nullptr);
    ~RemoveProjectStatusCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    int m_index = -1;
    QSharedPointer<ProjectStatus> m_status;
    QString m_name;
    QString m_description;
};

// Adds a copy of a status right after it, with the next free number and a free name.
class DuplicateProjectStatusCommand : public QUndoCommand
{
public:
    DuplicateProjectStatusCommand(Project* project, const QSharedPointer<ProjectStatus>& status,
                                  QUndoCommand* parent = nullptr);
    ~DuplicateProjectStatusCommand() override;

    void undo() override;
    void redo() override;

    QSharedPointer<ProjectStatus> getDupStatus() const { return m_copy; }

private:
    Project* m_project;
    QSharedPointer<ProjectStatus> m_source;
    QSharedPointer<ProjectStatus> m_copy;
};
