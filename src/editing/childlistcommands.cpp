/*
 * Turns positions in the child lists of programs, sequences, events and smartphone pages into
 * calls on the model, behind free functions that the command templates in the header choose by
 * argument type. The functions keep no state: insertion clamps the index, removal checks it, and
 * lookup gives -1 for a null item. The constructors settle which item and index the base command
 * stores; the list itself changes only at redo.
 */
#include "editing/childlistcommands.h"

#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/programstep.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"

#include <QCoreApplication>

// The pointer is never read; its type alone picks the overload, so the commands can pass a null
// one and get their text without a container.
ChildItemTexts childItemTexts(const ProjectProgram*)
{
    return {QCoreApplication::translate("ChildItemCommands", "Add step"),
            QCoreApplication::translate("ChildItemCommands", "Remove step")};
}

ChildItemTexts childItemTexts(const ProjectSequence*)
{
    return {QCoreApplication::translate("ChildItemCommands", "Add sequence step"),
            QCoreApplication::translate("ChildItemCommands", "Remove sequence step")};
}

ChildItemTexts childItemTexts(const ProjectEvent*)
{
    return {QCoreApplication::translate("ChildItemCommands", "Add action"),
            QCoreApplication::translate("ChildItemCommands", "Remove action")};
}

ChildItemTexts childItemTexts(const ProjectZone*)
{
    return {QCoreApplication::translate("ChildItemCommands", "Add smartphone item"),
            QCoreApplication::translate("ChildItemCommands", "Remove smartphone item")};
}

void insertChildItem(ProjectProgram& program, int index, const QSharedPointer<ProgramStep>& step)
{
    // With three steps, index 7 becomes 3 and appends, while -2 becomes 0 and puts the step first.
    // Position 3 is valid here but not in removal, which stops at 2.
    program.insertStep(qBound(0, index, program.getStepCount()), step);
}

void removeChildItemAt(ProjectProgram& program, int index)
{
    if (index >= 0 && index < program.getStepCount())
        program.removeStep(index);
}

int childItemIndex(const ProjectProgram& program, const QSharedPointer<ProgramStep>& step)
{
    return step ? program.getStepIndex(step) : -1;
}

int childItemCount(const ProjectProgram& program)
{
    return program.getStepCount();
}

QSharedPointer<ProgramStep> childItemAt(const ProjectProgram& program, int index)
{
    return program.getStep(index);
}

void insertChildItem(ProjectSequence& sequence, int index, const QSharedPointer<ProjectSequenceStep>& step)
{
    sequence.insertSequenceStep(qBound(0, index, sequence.getSequenceStepsCount()), step);
}

void removeChildItemAt(ProjectSequence& sequence, int index)
{
    if (index >= 0 && index < sequence.getSequenceStepsCount())
        sequence.removeSequenceStepAt(index);
}

int childItemIndex(const ProjectSequence& sequence, const QSharedPointer<ProjectSequenceStep>& step)
{
    return step ? sequence.getSequenceStepIndex(step) : -1;
}

int childItemCount(const ProjectSequence& sequence)
{
    return sequence.getSequenceStepsCount();
}

void insertChildItem(ProjectEvent& event, int index, const QSharedPointer<EventAction>& action)
{
    event.insertEventAction(qBound(0, index, event.getEventActionsCount()), action);
}

void removeChildItemAt(ProjectEvent& event, int index)
{
    if (index >= 0 && index < event.getEventActionsCount())
        event.removeEventActionAt(index);
}

int childItemIndex(const ProjectEvent& event, const QSharedPointer<EventAction>& action)
{
    return action ? event.getEventActionIndex(action) : -1;
}

int childItemCount(const ProjectEvent& event)
{
    return event.getEventActionsCount();
}

void insertChildItem(ProjectZone& zone, int index, const QSharedPointer<SmartphoneZoneConfigItem>& item)
{
    // The list belongs to the zone's smartphone page, which is used without a null test: callers
    // of the zone overloads must pass a zone that has one.
    SmartphoneZone* page = zone.smartphoneZone();
    page->insertItem(qBound(0, index, page->getItemsCount()), item);
}

void removeChildItemAt(ProjectZone& zone, int index)
{
    SmartphoneZone* page = zone.smartphoneZone();
    if (index >= 0 && index < page->getItemsCount())
        page->removeItem(index);
}

int childItemIndex(const ProjectZone& zone, const QSharedPointer<SmartphoneZoneConfigItem>& item)
{
    return item ? zone.smartphoneZone()->getItemIndex(item) : -1;
}

int childItemCount(const ProjectZone& zone)
{
    return zone.smartphoneZone()->getItemsCount();
}

QSharedPointer<SmartphoneZoneConfigItem> childItemAt(const ProjectZone& zone, int index)
{
    return zone.smartphoneZone()->getItemAt(index);
}

// Any negative index is replaced by the present step count, whereas the base would append afresh
// at each redo: with four steps, -1 is stored as 4, and a redo after the list has grown to six
// still inserts at 4. The program is copied, not moved, into the base because the index argument
// reads it too and the order of evaluation is open.
InsertProjectProgramStep::InsertProjectProgramStep(QSharedPointer<ProjectProgram> program,
                                                   QSharedPointer<ProgramStep> step, int index,
                                                   QUndoCommand* parent)
    : InsertChildItemCommand(program, std::move(step), index < 0 && program ? program->getStepCount() : index,
                             parent)
{
}

RemoveProjectProgramStep::RemoveProjectProgramStep(QSharedPointer<ProjectProgram> program,
                                                   QSharedPointer<ProgramStep> step, QUndoCommand* parent)
    : RemoveChildItemCommand(std::move(program), std::move(step), parent)
{
}

// Resolves the index to a step once, at construction; redo then follows the step. If index 1 meant
// b in [a, b, c], b is removed even if it stands at 2 by then. A null program or step leaves the
// stored index at -1.
RemoveProjectProgramStep::RemoveProjectProgramStep(QSharedPointer<ProjectProgram> program, int index,
                                                   QUndoCommand* parent)
    : RemoveChildItemCommand(program, program ? program->getStep(index) : nullptr, index, parent)
{
}

RemoveSmartphoneZoneConfigItem::RemoveSmartphoneZoneConfigItem(QSharedPointer<ProjectZone> zone,
                                                               QSharedPointer<SmartphoneZoneConfigItem> item,
                                                               QUndoCommand* parent)
    : RemoveChildItemCommand(std::move(zone), std::move(item), parent)
{
}

// The zone is copied because the item argument still reads it. A zone that is not null must have a
// smartphone page, as childItemAt goes straight to it.
RemoveSmartphoneZoneConfigItem::RemoveSmartphoneZoneConfigItem(QSharedPointer<ProjectZone> zone, int index,
                                                               QUndoCommand* parent)
    : RemoveChildItemCommand(zone, zone ? childItemAt(*zone, index) : nullptr, index, parent)
{
}
