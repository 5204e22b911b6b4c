/*
 * Builds undoable list edits on top of the ProjectListOps table of an element kind, so the three
 * templates never name a concrete list function of Project. Pushing a command on a QUndoStack runs
 * its redo, which makes the change; undo finds the element again by identity, or reinserts it at a
 * remembered index. The commands hold the element through a shared pointer and the project through
 * a plain one. Named subclasses at the end bind the templates to concrete kinds and, apart from
 * the group's add command, only inherit constructors.
 */
#pragma once

#include "model/projectlistops.h"
#include "model/projectsceneprogramgroup.h"

#include <QCoreApplication>
#include <QSharedPointer>
#include <QUndoCommand>

// Undo commands that put configuration elements into the project's lists and take
// them out again, written once for every kind. Child commands run after the command's
// own change on redo and before it on undo.

// Appends an element; with the rename flag it first gets a name free in its list.
// Undo takes out that very element wherever it stands.
template <typename T>
class AddProjectItemCommand : public QUndoCommand
{
public:
    // The renaming happens once, here, and not in redo: the element keeps the name it got through
    // every undo and redo, and undo does not bring the former name back.
    AddProjectItemCommand(Project* project, QSharedPointer<T> element, bool rename, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_project(project)
        , m_element(std::move(element))
    {
        // The table holds the untranslated text, so the undo step's name is translated at
        // construction and stays in that language.
        setText(QCoreApplication::translate("ProjectListCommands", ProjectListOps<T>::get().addText));
        // Must test and use m_element, because the parameter was moved from in the initialiser
        // list and is null by now.
        if (rename && m_element)
            giveFreeProjectName(project, *m_element);
    }
    ~AddProjectItemCommand() override = default;

    void undo() override
    {
        // Children were applied after the append and may rely on the element being in the list, so
        // they are undone while it is still there.
        QUndoCommand::undo();
        // Looks the element up again instead of assuming it is still last; if it has left the
        // list, nothing is removed.
        takeOutOfProjectList(m_project, m_element);
    }
    void redo() override
    {
        // Calls through a pointer to member from the kind's table. Each redo appends the same
        // object, not a copy, so pointers to it held elsewhere stay meaningful.
        if (m_project && m_element)
            (m_project->*ProjectListOps<T>::get().append)(m_element);
        QUndoCommand::redo();
    }

    QSharedPointer<T> element() const { return m_element; }

protected:
    // Not owned: the project has to outlive the command. A null project turns the command's own
    // list change into a no-op, while child commands still run.
    Project* m_project;
    // Shared ownership keeps the element alive between undo and redo, when the list no longer
    // holds it.
    QSharedPointer<T> m_element;
};

// Inserts an element at a fixed position; undo takes that element out again.
template <typename T>
class InsertProjectItemCommand : public QUndoCommand
{
public:
    // The index is passed on as given, without a range check here, and the element is never
    // renamed, unlike in the add command.
    InsertProjectItemCommand(Project* project, QSharedPointer<T> element, int index, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_project(project)
        , m_element(std::move(element))
        , m_index(index)
    {
        setText(QCoreApplication::translate("ProjectListCommands", ProjectListOps<T>::get().addText));
    }
    ~InsertProjectItemCommand() override = default;

    void undo() override
    {
        QUndoCommand::undo();
        takeOutOfProjectList(m_project, m_element);
    }
    void redo() override
    {
        // Uses the same index at each redo. This fits a strictly linear undo history, where the
        // list is back in its earlier state whenever redo runs.
        if (m_project && m_element)
            (m_project->*ProjectListOps<T>::get().insert)(m_index, m_element);
        QUndoCommand::redo();
    }

private:
    Project* m_project;
    QSharedPointer<T> m_element;
    int m_index;
};

// Takes an element out of its list. The position is looked up at each redo, so edits
// made in between are respected; an element that is no longer in the list is left
// alone and undo then puts nothing back.
template <typename T>
class RemoveProjectItemCommand : public QUndoCommand
{
public:
    // Looks up the index already here, so removedIndex() gives the current position even before
    // the first redo; each redo then replaces it.
    RemoveProjectItemCommand(Project* project, QSharedPointer<T> element, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_project(project)
        , m_element(std::move(element))
    {
        setText(QCoreApplication::translate("ProjectListCommands", ProjectListOps<T>::get().removeText));
        if (m_project && m_element)
            m_index = (m_project->*ProjectListOps<T>::get().indexOf)(m_element);
    }
    ~RemoveProjectItemCommand() override = default;

    void undo() override
    {
        QUndoCommand::undo();
        // Puts the element back where the last redo found it. Taken from index 2 of five elements,
        // it returns to index 2 of the remaining four, and its old neighbours follow it again.
        if (m_project && m_index >= 0)
            (m_project->*ProjectListOps<T>::get().insert)(m_index, m_element);
    }
    void redo() override
    {
        const auto& ops = ProjectListOps<T>::get();
        // Cleared first so that a failed lookup, or a null project or element, leaves -1 and the
        // next undo skips the insert. A stale index would otherwise put in an element this redo
        // never removed.
        m_index = -1;
        if (m_project && m_element) {
            m_index = (m_project->*ops.indexOf)(m_element);
            if (m_index >= 0)
                (m_project->*ops.removeAt)(m_index);
        }
        QUndoCommand::redo();
    }

    // The position the element was taken from at the last redo; -1 when it was not found.
    int removedIndex() const { return m_index; }

protected:
    Project* m_project;
    QSharedPointer<T> m_element;
    int m_index = -1;
};

// The inherited constructor takes project, element, rename flag and an optional parent command.
class AddProjectSceneCommand : public AddProjectItemCommand<ProjectScene>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectMaskCommand : public AddProjectItemCommand<ProjectMask>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectProgramCommand : public AddProjectItemCommand<ProjectProgram>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectMovieCommand : public AddProjectItemCommand<ProjectMovie>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectSequenceCommand : public AddProjectItemCommand<ProjectSequence>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectDelayCommand : public AddProjectItemCommand<ProjectDelay>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
class AddProjectEventCommand : public AddProjectItemCommand<ProjectEvent>
{
public:
    using AddProjectItemCommand::AddProjectItemCommand;
};
// Groups keep their name.
class AddProjectSceneProgramGroupCommand : public AddProjectItemCommand<ProjectSceneProgramGroup>
{
public:
    // Has no rename flag and passes false. The flag would have no effect for groups anyway: their
    // table has a null containsName, on which giveFreeProjectName returns at once.
    AddProjectSceneProgramGroupCommand(Project* project, QSharedPointer<ProjectSceneProgramGroup> group,
                                       QUndoCommand* parent = nullptr)
        : AddProjectItemCommand(project, std::move(group), false, parent)
    {
    }
};

// The inherited constructor takes project, element, index and an optional parent command; there is
// no rename flag, so a caller that needs a free name must set it beforehand.
class InsertProjectMaskCommand : public InsertProjectItemCommand<ProjectMask>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectProgramCommand : public InsertProjectItemCommand<ProjectProgram>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectMovieCommand : public InsertProjectItemCommand<ProjectMovie>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectSequenceCommand : public InsertProjectItemCommand<ProjectSequence>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectDelayCommand : public InsertProjectItemCommand<ProjectDelay>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectEventCommand : public InsertProjectItemCommand<ProjectEvent>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};
class InsertProjectSceneProgramGroupCommand : public InsertProjectItemCommand<ProjectSceneProgramGroup>
{
public:
    using InsertProjectItemCommand::InsertProjectItemCommand;
};

// Several removals can share a parent command, since each looks up its own index when it runs.
// With A at 0 and B at 1, A is taken from 0 and then B from 0; undo runs in reverse, inserts B at
// 0 and then A at 0, which restores A, B.
class RemoveProjectSceneCommand : public RemoveProjectItemCommand<ProjectScene>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
class RemoveProjectMaskCommand : public RemoveProjectItemCommand<ProjectMask>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
class RemoveProjectProgramCommand : public RemoveProjectItemCommand<ProjectProgram>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
class RemoveProjectSequenceCommand : public RemoveProjectItemCommand<ProjectSequence>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
class RemoveProjectDelayCommand : public RemoveProjectItemCommand<ProjectDelay>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
class RemoveProjectEventCommand : public RemoveProjectItemCommand<ProjectEvent>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
// Works like the other removals although groups have no name test, because removing needs only
// indexOf, removeAt and insert from the table.
class RemoveProjectSceneProgramGroupCommand : public RemoveProjectItemCommand<ProjectSceneProgramGroup>
{
public:
    using RemoveProjectItemCommand::RemoveProjectItemCommand;
};
