#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QUndoCommand>

#include <memory>

class ProgramStep;
class ProjectProgram;

// Inserts several steps one after the other from an index (-1: the end at construction).
class InsertProjectProgramSteps : public QUndoCommand
{
public:
    InsertProjectProgramSteps(QSharedPointer<ProjectProgram> program, const QList<QSharedPointer<ProgramStep>>& steps,
                              int index, QUndoCommand* parent = nullptr);
    ~InsertProjectProgramSteps() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<ProjectProgram> m_program;
    QList<QSharedPointer<ProgramStep>> m_steps;
    int m_index;
};

// Takes several distinct steps out, in list order; undo puts each back where it was.
class RemoveProjectProgramSteps : public QUndoCommand
{
public:
    RemoveProjectProgramSteps(QSharedPointer<ProjectProgram> program, const QList<QSharedPointer<ProgramStep>>& steps,
                              QUndoCommand* parent = nullptr);
    ~RemoveProjectProgramSteps() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<ProjectProgram> m_program;
    QList<QSharedPointer<ProgramStep>> m_steps;
    // Where the last redo took each step from; -1 when it was not in the program.
    QMap<QSharedPointer<ProgramStep>, int> m_positions;
};

// Moves steps so that they stand one after the other, in list order, before the step
// that stood at the target index.
class MoveProjectProgramSteps : public QUndoCommand
{
public:
    MoveProjectProgramSteps(QSharedPointer<ProjectProgram> program, const QList<QSharedPointer<ProgramStep>>& steps,
                            int target, QUndoCommand* parent = nullptr);
    ~MoveProjectProgramSteps() override;

    void undo() override;
    void redo() override;

    // The position of the first moved step after the move.
    int getTgtIndex() const { return m_target; }

private:
    std::unique_ptr<RemoveProjectProgramSteps> m_remove;
    std::unique_ptr<InsertProjectProgramSteps> m_insert;
    int m_target;
};
