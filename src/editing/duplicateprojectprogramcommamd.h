#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class Project;
class ProjectProgram;

// Adds a copy of a program right after it, under a free name. With copy-scenes set,
// every step gets its own copy of its scene, inserted and removed with the program copy.
// The work is done by the child commands: the scene copies, then the program insertion.
class DuplicateProjectProgramCommamd : public QUndoCommand
{
public:
    DuplicateProjectProgramCommamd(Project* project, QSharedPointer<ProjectProgram> program, bool copyScenes,
                                   QUndoCommand* parent = nullptr);
    ~DuplicateProjectProgramCommamd() override;

    // Null when no copy was made.
    QSharedPointer<ProjectProgram> getDupProgram() const { return m_copy; }

protected:
    enum class SceneMode { Keep, Frozen };
    DuplicateProjectProgramCommamd(Project* project, QSharedPointer<ProjectProgram> program, bool copyScenes,
                                   SceneMode mode, QUndoCommand* parent);

private:
    QSharedPointer<ProjectProgram> m_copy;
};

// The same, and the scenes of the copy's steps are made not editable and not force-sent
// (once, at construction; undo leaves them so). Used by the scene merger.
class DuplicateProjectProgramCommamd2 : public DuplicateProjectProgramCommamd
{
public:
    DuplicateProjectProgramCommamd2(Project* project, QSharedPointer<ProjectProgram> program, bool copyScenes,
                                    QUndoCommand* parent = nullptr);
    ~DuplicateProjectProgramCommamd2() override;
};
