/*
 * Provides undoable insertion and removal of child items for four kinds of container through two
 * templates, which reach the lists solely through the overloaded free functions declared first. A
 * command shares ownership of its container and item, so a removed item stays alive for undo.
 * Building a command leaves the list alone; redo makes the change, and QUndoStack calls it on
 * push. The classes at the end bind the templates to concrete types and decide which ways of
 * giving a position are open to callers.
 */
#pragma once

#include <QString>
#include <QSharedPointer>
#include <QUndoCommand>

class EventAction;
class ProgramStep;
class ProjectEvent;
class ProjectProgram;
class ProjectSequence;
class ProjectSequenceStep;
class ProjectZone;
class SmartphoneZoneConfigItem;

// The ordered lists inside one element, reached the same way for every kind: the steps
// of a program or sequence, the actions of an event and the items of a zone's smartphone
// page. Insertion past the end appends; removal outside the list does nothing.
void insertChildItem(ProjectProgram& program, int index, const QSharedPointer<ProgramStep>& step);
void removeChildItemAt(ProjectProgram& program, int index);
int childItemIndex(const ProjectProgram& program, const QSharedPointer<ProgramStep>& step);
int childItemCount(const ProjectProgram& program);
// Needed just for removal by position, which programs and zones offer; the templates do without
// it. A new kind of container needs the other four list and text functions.
QSharedPointer<ProgramStep> childItemAt(const ProjectProgram& program, int index);

void insertChildItem(ProjectSequence& sequence, int index, const QSharedPointer<ProjectSequenceStep>& step);
void removeChildItemAt(ProjectSequence& sequence, int index);
int childItemIndex(const ProjectSequence& sequence, const QSharedPointer<ProjectSequenceStep>& step);
int childItemCount(const ProjectSequence& sequence);

void insertChildItem(ProjectEvent& event, int index, const QSharedPointer<EventAction>& action);
void removeChildItemAt(ProjectEvent& event, int index);
int childItemIndex(const ProjectEvent& event, const QSharedPointer<EventAction>& action);
int childItemCount(const ProjectEvent& event);

void insertChildItem(ProjectZone& zone, int index, const QSharedPointer<SmartphoneZoneConfigItem>& item);
void removeChildItemAt(ProjectZone& zone, int index);
int childItemIndex(const ProjectZone& zone, const QSharedPointer<SmartphoneZoneConfigItem>& item);
int childItemCount(const ProjectZone& zone);
QSharedPointer<SmartphoneZoneConfigItem> childItemAt(const ProjectZone& zone, int index);

// The names of the undo steps that put an item of that kind in and take one out.
struct ChildItemTexts
{
    // The order of the two fields counts: each childItemTexts overload fills them by position,
    // insertion text first.
    QString insert;
    QString remove;
};
ChildItemTexts childItemTexts(const ProjectProgram*);
ChildItemTexts childItemTexts(const ProjectSequence*);
ChildItemTexts childItemTexts(const ProjectEvent*);
ChildItemTexts childItemTexts(const ProjectZone*);

// Puts an item into its container at an index; index -1 appends at each redo. Undo takes
// that very item out again, wherever it stands.
template <typename C, typename I>
class InsertChildItemCommand : public QUndoCommand
{
public:
    InsertChildItemCommand(QSharedPointer<C> container, QSharedPointer<I> item, int index,
                           QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_container(std::move(container))
        , m_item(std::move(item))
        , m_index(index)
    {
        // No object is needed for the text: a typed null pointer selects the overload, so this
        // works for a null container too.
        setText(childItemTexts(static_cast<const C*>(nullptr)).insert);
    }
    ~InsertChildItemCommand() override = default;

    void undo() override
    {
        // Child commands are undone before this one, the reverse of redo, where the item goes in
        // first. Children can therefore rely on the item being in the list.
        QUndoCommand::undo();
        if (!m_container)
            return;
        // The stored index cannot be used here, because insertion may have clamped it: index 5 in
        // a list of three puts the item at 3, and -1 is no position at all.
        const int index = childItemIndex(*m_container, m_item);
        if (index >= 0)
            removeChildItemAt(*m_container, index);
    }
    void redo() override
    {
        // The count is worked out on the spot and not written to m_index, so a negative index
        // keeps its meaning for the next redo.
        if (m_container)
            insertChildItem(*m_container, m_index < 0 ? childItemCount(*m_container) : m_index, m_item);
        QUndoCommand::redo();
    }

protected:
    QSharedPointer<C> m_container;
    QSharedPointer<I> m_item;
    int m_index;
};

// Takes an item out of its container. Its position is looked up at each redo; an item
// that is no longer there is left alone, and undo then puts nothing back.
template <typename C, typename I>
class RemoveChildItemCommand : public QUndoCommand
{
public:
    RemoveChildItemCommand(QSharedPointer<C> container, QSharedPointer<I> item, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_container(std::move(container))
        , m_item(std::move(item))
    {
        setText(childItemTexts(static_cast<const C*>(nullptr)).remove);
        // An early lookup, so that removedIndex() has an answer before the first redo. With a null
        // container or item the index keeps its default of -1.
        if (m_container && m_item)
            m_index = childItemIndex(*m_container, m_item);
    }
    ~RemoveChildItemCommand() override = default;

    void undo() override
    {
        QUndoCommand::undo();
        // Only an index found by the lookup gets here: b taken from [a, b, c] left 1 behind and
        // goes back between a and c.
        if (m_container && m_index >= 0)
            insertChildItem(*m_container, m_index, m_item);
    }
    void redo() override
    {
        // Reset before the lookup, so that a redo that finds nothing cannot leave an old position
        // for undo to insert at.
        m_index = -1;
        if (m_container && m_item) {
            m_index = childItemIndex(*m_container, m_item);
            if (m_index >= 0)
                removeChildItemAt(*m_container, m_index);
        }
        QUndoCommand::redo();
    }

    QSharedPointer<I> item() const { return m_item; }
    // The position found at construction or, after that, at the latest redo; -1 if the item was
    // not in the list.
    int removedIndex() const { return m_index; }

protected:
    // For the commands built from a position: the item there now.
    RemoveChildItemCommand(QSharedPointer<C> container, QSharedPointer<I> item, int index, QUndoCommand* parent)
        : QUndoCommand(parent)
        , m_container(std::move(container))
        , m_item(std::move(item))
        , m_index(m_item ? index : -1)
    {
        setText(childItemTexts(static_cast<const C*>(nullptr)).remove);
    }

    QSharedPointer<C> m_container;
    // Must stay declared before m_index: members are initialised in this order, and the
    // constructor with an index tests m_item to choose between that index and -1.
    QSharedPointer<I> m_item;
    int m_index = -1;
};

// A program step at an index; -1 is the step count at construction, so it appends.
class InsertProjectProgramStep : public InsertChildItemCommand<ProjectProgram, ProgramStep>
{
public:
    InsertProjectProgramStep(QSharedPointer<ProjectProgram> program, QSharedPointer<ProgramStep> step, int index,
                             QUndoCommand* parent = nullptr);
};

// Declares its own constructors, since the base's constructor with an index is protected and
// callers may remove a step by position here.
class RemoveProjectProgramStep : public RemoveChildItemCommand<ProjectProgram, ProgramStep>
{
public:
    RemoveProjectProgramStep(QSharedPointer<ProjectProgram> program, QSharedPointer<ProgramStep> step,
                             QUndoCommand* parent = nullptr);
    RemoveProjectProgramStep(QSharedPointer<ProjectProgram> program, int index, QUndoCommand* parent = nullptr);
};

// Always passes -1, so the step goes to the end of the list as it is at each redo, not as it was
// when the command was built.
class AddProjectSequenceStepCommand : public InsertChildItemCommand<ProjectSequence, ProjectSequenceStep>
{
public:
    AddProjectSequenceStepCommand(QSharedPointer<ProjectSequence> sequence, QSharedPointer<ProjectSequenceStep> step,
                                  QUndoCommand* parent = nullptr)
        : InsertChildItemCommand(std::move(sequence), std::move(step), -1, parent)
    {
    }
};
class InsertProjectSequenceStepCommand : public InsertChildItemCommand<ProjectSequence, ProjectSequenceStep>
{
public:
    using InsertChildItemCommand::InsertChildItemCommand;
};
// Inherited constructors keep their access, so callers can only name the step itself; the form
// with an index stays protected.
class RemoveProjectSequenceStepCommand : public RemoveChildItemCommand<ProjectSequence, ProjectSequenceStep>
{
public:
    using RemoveChildItemCommand::RemoveChildItemCommand;
};

class AddProjectEventActionCommand : public InsertChildItemCommand<ProjectEvent, EventAction>
{
public:
    AddProjectEventActionCommand(QSharedPointer<ProjectEvent> event, QSharedPointer<EventAction> action,
                                 QUndoCommand* parent = nullptr)
        : InsertChildItemCommand(std::move(event), std::move(action), -1, parent)
    {
    }
};
class InsertProjectEventActionCommand : public InsertChildItemCommand<ProjectEvent, EventAction>
{
public:
    using InsertChildItemCommand::InsertChildItemCommand;
};
class RemoveProjectEventActionCommand : public RemoveChildItemCommand<ProjectEvent, EventAction>
{
public:
    using RemoveChildItemCommand::RemoveChildItemCommand;
};

class AddSmartphoneZoneConfigItem : public InsertChildItemCommand<ProjectZone, SmartphoneZoneConfigItem>
{
public:
    AddSmartphoneZoneConfigItem(QSharedPointer<ProjectZone> zone, QSharedPointer<SmartphoneZoneConfigItem> item,
                                QUndoCommand* parent = nullptr)
        : InsertChildItemCommand(std::move(zone), std::move(item), -1, parent)
    {
    }
};
// Takes over the base constructor, so the caller gives the index; a negative one appends as in
// AddSmartphoneZoneConfigItem.
class InsertSmartphoneZoneConfigItem : public InsertChildItemCommand<ProjectZone, SmartphoneZoneConfigItem>
{
public:
    using InsertChildItemCommand::InsertChildItemCommand;
};
class RemoveSmartphoneZoneConfigItem : public RemoveChildItemCommand<ProjectZone, SmartphoneZoneConfigItem>
{
public:
    RemoveSmartphoneZoneConfigItem(QSharedPointer<ProjectZone> zone, QSharedPointer<SmartphoneZoneConfigItem> item,
                                   QUndoCommand* parent = nullptr);
    RemoveSmartphoneZoneConfigItem(QSharedPointer<ProjectZone> zone, int index, QUndoCommand* parent = nullptr);
};
