/*
 * Inserts, removes and moves the steps of a program as undoable commands. A move is one removal
 * followed by one insertion, undone in the opposite order. The commands hold shared pointers, so
 * steps taken out of the program stay alive for undo.
 */
#include "editing/programstepscommands.h"

#include "editing/childlistcommands.h"
#include "model/programstep.h"
#include "model/projectprogram.h"

#include <QCoreApplication>

InsertProjectProgramSteps::InsertProjectProgramSteps(QSharedPointer<ProjectProgram> program,
                                                     const QList<QSharedPointer<ProgramStep>>& steps, int index,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_program(std::move(program))
    , m_steps(steps)
    , m_index(index < 0 && m_program ? m_program->getStepCount() : index)
{
    setText(QCoreApplication::translate("InsertProjectProgramSteps", "Add steps"));
}

InsertProjectProgramSteps::~InsertProjectProgramSteps() = default;

void InsertProjectProgramSteps::undo()
{
    if (!m_program)
        return;
    // Steps are looked up anew, so one that is no longer in the program is skipped.
    for (int k = m_steps.size() - 1; k >= 0; --k) {
        const int index = childItemIndex(*m_program, m_steps.at(k));
        if (index >= 0)
            removeChildItemAt(*m_program, index);
    }
}

void InsertProjectProgramSteps::redo()
{
    if (!m_program)
        return;
    for (int k = 0; k < m_steps.size(); ++k)
        insertChildItem(*m_program, m_index + k, m_steps.at(k));
}

RemoveProjectProgramSteps::RemoveProjectProgramSteps(QSharedPointer<ProjectProgram> program,
                                                     const QList<QSharedPointer<ProgramStep>>& steps,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_program(std::move(program))
    , m_steps(steps)
{
    setText(QCoreApplication::translate("RemoveProjectProgramSteps", "Remove steps"));
    // Until a redo records real positions, undo puts nothing back.
    for (const QSharedPointer<ProgramStep>& step : steps)
        m_positions.insert(step, -1);
}

RemoveProjectProgramSteps::~RemoveProjectProgramSteps() = default;

void RemoveProjectProgramSteps::undo()
{
    if (!m_program)
        return;
    // Last first, because each position was recorded after the earlier removals. Taking A, then B
    // from A B C records 0 and 0; undo inserts B at 0, then A at 0, giving A B C again.
    for (int k = m_steps.size() - 1; k >= 0; --k) {
        const int position = m_positions.value(m_steps.at(k), -1);
        if (position >= 0)
            insertChildItem(*m_program, position, m_steps.at(k));
    }
}

void RemoveProjectProgramSteps::redo()
{
    if (!m_program)
        return;
    for (const QSharedPointer<ProgramStep>& step : qAsConst(m_steps)) {
        const int position = childItemIndex(*m_program, step);
        m_positions.insert(step, position);
        if (position >= 0)
            removeChildItemAt(*m_program, position);
    }
}

MoveProjectProgramSteps::MoveProjectProgramSteps(QSharedPointer<ProjectProgram> program,
                                                 const QList<QSharedPointer<ProgramStep>>& steps, int target,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_remove(new RemoveProjectProgramSteps(program, steps))
    , m_target(target)
{
    setText(QCoreApplication::translate("MoveProjectProgramSteps", "Move steps"));
    if (program) {
        // The target counts the steps before removal, so each moved step ahead of it lowers the
        // insertion index by one. Moving A and B to target 3 in A B C D gives 1: C D remains, then
        // C A B D.
        for (const QSharedPointer<ProgramStep>& step : steps) {
            const int index = childItemIndex(*program, step);
            if (index >= 0 && index < target)
                --m_target;
        }
    }
    // Built only now because the insertion takes its index at construction.
    m_insert.reset(new InsertProjectProgramSteps(program, steps, m_target));
}

MoveProjectProgramSteps::~MoveProjectProgramSteps() = default;

void MoveProjectProgramSteps::undo()
{
    // The insertion goes first, since the recorded positions fit only the list without the moved
    // steps.
    m_insert->undo();
    m_remove->undo();
}

void MoveProjectProgramSteps::redo()
{
    m_remove->redo();
    m_insert->redo();
}
