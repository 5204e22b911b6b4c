/*
 * Detaches everything that refers to an element about to be deleted, and lists those references as
 * a tree. The collections are filled beforehand, merged by append() and tested by isUsed().
 * removeElements() then walks them and pushes one command per reference inside a macro, so a
 * single undo brings all of them back. Each push runs its command at once, so later checks see the
 * model as earlier commands left it; that is what makes repeated entries harmless. Scene, mask,
 * program, show and status groups are cleared by a separate method, which also works without an
 * undo stack.
 */
#include "editing/dependencyelements.h"

#include "editing/childlistcommands.h"
#include "editing/elementpropertycommands.h"
#include "editing/setpropertycommand.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/user.h"
#include "model/movieelementcommands.h"
#include "model/movielayer.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/edittpactioncommand.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tpwidget.h"

#include <QHash>
#include <QSet>
#include <QStandardItem>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>

namespace {

// The references a deletion detaches that no command of their own changes: each is one
// property, read and written through the model's getter and setter, so that the
// generic property command undoes it.
struct DependencyInputControl
{
    // A snapshot of what an input controls. The mode decides whether the rest matters, and the
    // control mode decides which one of the pointers is used when it is written back.
    struct Target
    {
        // Ignore as the default makes an empty Target mean an unused input, which is what
        // clearInputControls() passes as {}.
        AnalogInputConfig::Mode mode = AnalogInputConfig::Ignore;
        AnalogInputConfig::ControlMode controlMode = AnalogInputConfig::SceneValue;
        QSharedPointer<ProjectScene> scene;
        QSharedPointer<ProjectMask> mask;
        QSharedPointer<ProjectProgram> program;
        QSharedPointer<ProjectSequence> sequence;
        // Separate from program although the type is the same: an input can control a program's
        // value or its speed.
        QSharedPointer<ProjectProgram> speed;
    };
    using Object = AnalogInputConfig;
    using Value = Target;
    static Value get(const Object& input)
    {
        // Filled by position, so the order must match the fields of Target. Program and speed
        // share a type, and swapping them would still compile.
        return {input.getMode(),           input.getControlMode(),     input.getSceneControl(),
                input.getMaskControl(),    input.getProgramControl(),  input.getSequenceControl(),
                input.getProgramSpeedControl()};
    }
    static void set(Object& input, const Value& target)
    {
        // Outside Control mode there is no target to write, so the pointers in the snapshot are
        // ignored.
        if (target.mode != AnalogInputConfig::Control) {
            input.setMode(target.mode);
            return;
        }
        // These branches do not call setMode(): bringing back the mode and control mode is left to
        // the setter of each target.
        switch (target.controlMode) {
        case AnalogInputConfig::SceneValue:
            input.setSceneControl(target.scene);
            break;
        case AnalogInputConfig::MaskValue:
            input.setMaskControl(target.mask);
            break;
        case AnalogInputConfig::ProgramValue:
            input.setProgramControl(target.program);
            break;
        case AnalogInputConfig::SequenceValue:
            input.setSequenceControl(target.sequence);
            break;
        case AnalogInputConfig::ProgramSpeed:
            input.setProgramSpeedControl(target.speed);
            break;
        default:
            input.setMode(AnalogInputConfig::Control);
            break;
        }
    }
};

struct DependencyRangeInEvent
{
    using Object = AnalogInputZoneConfig;
    using Value = QSharedPointer<ProjectEvent>;
    static Value get(const Object& range) { return range.getInEvent(); }
    static void set(Object& range, const Value& event) { range.setInEvent(event); }
};

struct DependencyRangeOutEvent
{
    using Object = AnalogInputZoneConfig;
    using Value = QSharedPointer<ProjectEvent>;
    static Value get(const Object& range) { return range.getOutEvent(); }
    static void set(Object& range, const Value& event) { range.setOutEvent(event); }
};

// The value is the whole list, not one zone, so undo puts a removed zone back at its old place
// among the others.
struct DependencyUserZones
{
    using Object = User;
    using Value = QList<QSharedPointer<ProjectZone>>;
    static Value get(const Object& user) { return user.getAllowedZones(); }
    static void set(Object& user, const Value& zones) { user.setAllowedZones(zones); }
};

struct DependencyUserMasterZones
{
    using Object = User;
    using Value = QList<QSharedPointer<ProjectZone>>;
    static Value get(const Object& user) { return user.getAllowedMasterZones(); }
    static void set(Object& user, const Value& zones) { user.setAllowedMasterZones(zones); }
};

// Works on the log model itself and not on the widget, so undo reaches the same model even if the
// widget has been given another action since.
struct DependencyLogEntries
{
    using Object = TpLogSettingsModel;
    using Value = QList<QSharedPointer<TpLogSettingsItem>>;
    static Value get(const Object& log) { return log.items(); }
    static void set(Object& log, const Value& items) { log.setItems(items); }
};

// Replaces the text set by the command's constructor and returns the same pointer, so a command
// can be named within the push call. It has to happen before the push, after which the stack owns
// the command.
template <typename Command>
Command* dependencyElementsNamed(Command* command, const QString& text)
{
    command->setText(text);
    return command;
}

// Macro titles are looked up in the QObject context, while the titles made with tr() belong to
// this class; translations have to be filed accordingly.
QString dependencyElementsMacro(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Appends the entries that are not in the list yet and keeps the order of both: [a, b] with [b, c,
// c] becomes [a, b, c]. Duplicates already in the list stay. The entry type needs qHash() and
// operator==.
template <typename T>
void dependencyElementsAppend(QList<T>& list, const QList<T>& other)
{
    if (other.isEmpty())
        return;
    QSet<T> seen;
    seen.reserve(list.size() + other.size());
    // qAsConst keeps the loop from detaching the list and copying data it only reads.
    for (const T& entry : qAsConst(list))
        seen.insert(entry);
    for (const T& entry : other) {
        if (!seen.contains(entry)) {
            seen.insert(entry);
            list.append(entry);
        }
    }
}

QStandardItem* dependencyElementsItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Appends a (name, kind) row under the parent and gives back its first item.
QStandardItem* dependencyElementsRow(QStandardItem* parent, const QString& name, const QString& kind)
{
    QStandardItem* first = dependencyElementsItem(name);
    // The parent takes ownership of both items, so the returned pointer is valid only as long as
    // the parent keeps the row.
    parent->insertRow(parent->rowCount(), QList<QStandardItem*>{first, dependencyElementsItem(kind)});
    return first;
}

// A null reference gives an empty name, so the tree can show incomplete pairs without testing each
// one.
template <typename T>
QString dependencyElementsName(const QSharedPointer<T>& object)
{
    return object ? object->getName() : QString();
}

} // namespace

void DependencyElements::append(const DependencyElements& other)
{
    // Everything in the same object is already present, so there is nothing to merge.
    if (&other == this)
        return;
    dependencyElementsAppend(scenes, other.scenes);
    dependencyElementsAppend(masks, other.masks);
    dependencyElementsAppend(programSteps, other.programSteps);
    dependencyElementsAppend(eventActions, other.eventActions);
    dependencyElementsAppend(delayActions, other.delayActions);
    dependencyElementsAppend(sequenceStepActions, other.sequenceStepActions);
    dependencyElementsAppend(movies, other.movies);
    dependencyElementsAppend(movieElements, other.movieElements);
    dependencyElementsAppend(smartphoneItems, other.smartphoneItems);
    dependencyElementsAppend(statuses, other.statuses);
    for (auto it = other.tpWidgets.cbegin(); it != other.tpWidgets.cend(); ++it) {
        // One configuration can hold several widgets, so the key alone says nothing: only the same
        // widget under the same configuration is a repeat.
        if (!tpWidgets.contains(it.key(), it.value()))
            tpWidgets.insert(it.key(), it.value());
    }
    dependencyElementsAppend(inputControls, other.inputControls);
    dependencyElementsAppend(inputRanges, other.inputRanges);
    dependencyElementsAppend(userZones, other.userZones);
    dependencyElementsAppend(tpLogEntries, other.tpLogEntries);
}

bool DependencyElements::isUsed() const
{
    if (!scenes.isEmpty() || !masks.isEmpty() || !programSteps.isEmpty() || !eventActions.isEmpty()
        || !delayActions.isEmpty() || !sequenceStepActions.isEmpty() || !movies.isEmpty() || !movieElements.isEmpty()
        || !statuses.isEmpty() || !tpWidgets.isEmpty() || !inputControls.isEmpty() || !inputRanges.isEmpty()
        || !userZones.isEmpty() || !tpLogEntries.isEmpty())
        return true;
    // Smartphone entries count only when both zone and item are set, since removeSmartphoneItems()
    // skips the others. A list holding nothing but half-filled pairs therefore does not make the
    // element used.
    for (const SmartphoneItemPair& pair : smartphoneItems) {
        if (pair.first && pair.second)
            return true;
    }
    return false;
}

// Takes ownership of the command in both cases, so it must come from new and must not be touched
// by the caller afterwards.
void DependencyElements::doCommand(QUndoCommand* command, QUndoStack* stack)
{
    if (!command)
        return;
    // The push calls redo() itself; calling it here as well would apply the change twice.
    if (stack) {
        stack->push(command);
        return;
    }
    // Without a stack the change is applied once and cannot be undone, as the command holding the
    // old value is deleted.
    command->redo();
    delete command;
}

// Removal

void DependencyElements::removeElements(QUndoStack* stack, bool clearEvents, bool clearZones) const
{
    // Without a stack nothing is removed at all, unlike clearProjectSceneProgramGroups(), which
    // then applies its changes directly.
    if (!stack)
        return;
    // The macros opened by the methods below nest inside this one, so the user sees a single undo
    // step for the whole removal.
    stack->beginMacro(dependencyElementsMacro("removing elements"));
    if (clearZones)
        clearProjectZones(stack);
    // A step that refers to a deleted event can either stay with its event cleared or go
    // altogether. The first choice also clears the end events of programs and shows.
    if (clearEvents)
        clearProgramMovieEvents(stack);
    else
        removeProgramSteps(stack);
    removeActions(stack);
    removeSmartphoneItems(stack);
    removeMovieElements(stack);
    clearTouchPanelActions(stack);
    clearInputControls(stack);
    clearInputRangeEvents(stack);
    clearUserZones(stack);
    removeTpLogEntries(stack);
    stack->endMacro();
}

void DependencyElements::clearProjectZones(QUndoStack* stack) const
{
    if (!stack)
        return;
    const QString text = tr("clear zone");
    stack->beginMacro(dependencyElementsMacro("clearing project zones"));
    for (const QSharedPointer<ProjectScene>& scene : scenes) {
        if (scene)
            stack->push(dependencyElementsNamed(new SetProjectSceneZoneCommand(scene, {}), text));
    }
    for (const QSharedPointer<ProjectMask>& mask : masks) {
        if (mask)
            stack->push(dependencyElementsNamed(new SetProjectMaskZoneCommand(mask, {}), text));
    }
    for (const ProgramStepPair& pair : programSteps) {
        // A pair without a step stands for the program itself. Pairs with a step are passed over,
        // because the zone belongs to the program.
        if (pair.first && !pair.second)
            stack->push(dependencyElementsNamed(new SetProjectProgramZoneCommand(pair.first, {}), text));
    }
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        if (movie)
            stack->push(dependencyElementsNamed(new SetProjectMovieZoneCommand(movie, {}), text));
    }
    stack->endMacro();
}

void DependencyElements::clearProgramMovieEvents(QUndoStack* stack) const
{
    if (!stack)
        return;
    const QString text = tr("clear event");
    stack->beginMacro(dependencyElementsMacro("clearing program and step and shows events"));
    for (const ProgramStepPair& pair : programSteps) {
        if (!pair.first)
            continue;
        // The second half of the pair tells where the event is used: with a step it is that step's
        // event, without one it is the end event of the program.
        if (pair.second)
            stack->push(dependencyElementsNamed(new SetProgramStepEventCommand(pair.second, {}), text));
        else
            stack->push(dependencyElementsNamed(new SetProjectProgramEndEventCommand(pair.first, {}), text));
    }
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        if (movie)
            stack->push(dependencyElementsNamed(new SetProjectMovieEndEventCommand(movie, {}), text));
    }
    stack->endMacro();
}

void DependencyElements::removeProgramSteps(QUndoStack* stack) const
{
    if (!stack)
        return;
    stack->beginMacro(dependencyElementsMacro("removing program steps"));
    for (const ProgramStepPair& pair : programSteps) {
        // Built one at a time, each after the previous removal: the position is current.
        if (pair.first && pair.second && pair.first->getStepIndex(pair.second) >= 0)
            stack->push(dependencyElementsNamed(new RemoveProjectProgramStep(pair.first, pair.second),
                                                tr("remove program step")));
    }
    stack->endMacro();
}

void DependencyElements::removeActions(QUndoStack* stack) const
{
    const QString text = tr("remove action");
    // The index test makes repeats harmless: after the first push the action is gone from its
    // event, so the same pair met again, in this list or another, gives no second command.
    const auto removeAction = [&](const QSharedPointer<ProjectEvent>& event, const QSharedPointer<EventAction>& action) {
        if (event && action && event->getEventActionIndex(action) >= 0)
            stack->push(dependencyElementsNamed(new RemoveProjectEventActionCommand(event, action), text));
    };
    for (const EventActionPair& pair : eventActions)
        removeAction(pair.first, pair.second);
    // Delays and sequence steps go through the same lambda because both convert to ProjectEvent
    // and keep their actions there.
    for (const DelayActionPair& pair : delayActions)
        removeAction(pair.first, pair.second);
    // The sequence in entry.first is only needed for the tree; the action hangs on the step, which
    // is the first half of the inner pair.
    for (const SequenceStepActionPair& entry : sequenceStepActions)
        removeAction(entry.second.first, entry.second.second);
}

void DependencyElements::removeSmartphoneItems(QUndoStack* stack) const
{
    for (const SmartphoneItemPair& pair : smartphoneItems) {
        const QSharedPointer<ProjectZone> zone = pair.first;
        const QSharedPointer<SmartphoneZoneConfigItem> item = pair.second;
        // The page is tested before the command is built, since the list functions for zones use
        // it without a test of their own.
        if (zone && item && zone->smartphoneZone() && zone->smartphoneZone()->getItemIndex(item) >= 0)
            stack->push(dependencyElementsNamed(new RemoveSmartphoneZoneConfigItem(zone, item),
                                                tr("remove smartphone item")));
    }
}

void DependencyElements::removeMovieElements(QUndoStack* stack) const
{
    for (const MovieElementPair& pair : movieElements) {
        // The test runs against the show as it is now, so an element listed twice is removed once.
        if (pair.first && pair.second && pair.first->contains(pair.second))
            stack->push(dependencyElementsNamed(new RemoveMovieElement(pair.first, pair.second),
                                                tr("remove show element")));
    }
}

void DependencyElements::clearTouchPanelActions(QUndoStack* stack) const
{
    // A new, empty action in place of the old one: undo gives the widget its action back.
    QSet<TpWidget*> done;
    for (auto it = tpWidgets.cbegin(); it != tpWidgets.cend(); ++it) {
        const QSharedPointer<TpWidget> widget = it.value();
        // A widget can be listed under more than one configuration. A second command would merely
        // swap the new empty action for another, so each widget is handled once.
        if (!widget || done.contains(widget.data()))
            continue;
        done.insert(widget.data());
        // A separate action is created for each widget, so that later edits to one do not show up
        // in another.
        stack->push(new EditTpActionCommand(widget, QSharedPointer<TpAction>::create()));
    }
}

void DependencyElements::clearInputControls(QUndoStack* stack) const
{
    // Back to an unused input; undo restores the mode, control mode and target.
    for (const QSharedPointer<AnalogInputConfig>& input : inputControls) {
        if (input)
            stack->push(dependencyElementsNamed(new SetPropertyCommand<DependencyInputControl>(input, {}),
                                                tr("clear input control")));
    }
}

void DependencyElements::clearInputRangeEvents(QUndoStack* stack) const
{
    const QString text = tr("clear input range event");
    for (const InputRangePair& pair : inputRanges) {
        const QSharedPointer<AnalogInputZoneConfig> range = pair.first;
        const QSharedPointer<ProjectEvent> event = pair.second;
        if (!range || !event)
            continue;
        // The event is compared first, so a range loses only the event named in the pair. If the
        // same event serves as both in and out event, two commands are pushed.
        if (range->getInEvent() == event)
            stack->push(dependencyElementsNamed(new SetPropertyCommand<DependencyRangeInEvent>(range, {}), text));
        if (range->getOutEvent() == event)
            stack->push(dependencyElementsNamed(new SetPropertyCommand<DependencyRangeOutEvent>(range, {}), text));
    }
}

void DependencyElements::clearUserZones(QUndoStack* stack) const
{
    using ZoneList = QList<QSharedPointer<ProjectZone>>;
    const QString text = tr("clear user zone");
    for (const UserZonePair& pair : userZones) {
        const QSharedPointer<User> user = pair.first;
        const QSharedPointer<ProjectZone> zone = pair.second;
        if (!user || !zone)
            continue;
        // Read afresh for each pair, so the new list builds on earlier pushes. With zones [A, B,
        // C] and pairs for A and B, the commands set [B, C] and then [C]; a list read once
        // beforehand would bring A back.
        ZoneList allowed = user->getAllowedZones();
        if (allowed.removeAll(zone) > 0)
            stack->push(dependencyElementsNamed(new SetPropertyCommand<DependencyUserZones>(user, allowed), text));
        // The two lists are independent: a zone may be in one, both or neither, and a command is
        // pushed only for a list that really got shorter.
        ZoneList master = user->getAllowedMasterZones();
        if (master.removeAll(zone) > 0)
            stack->push(
                dependencyElementsNamed(new SetPropertyCommand<DependencyUserMasterZones>(user, master), text));
    }
}

void DependencyElements::removeTpLogEntries(QUndoStack* stack) const
{
    for (const TpLogEntryPair& pair : tpLogEntries) {
        const QSharedPointer<TpWidget> widget = pair.first;
        if (!widget || !widget->action() || !widget->action()->logSettingsModel())
            continue;
        // The log model of the widget's action as it is when the command is built.
        const QSharedPointer<TpLogSettingsModel> log = widget->action()->logSettingsModel();
        // A copy of the entries as earlier pushes left them. The command gets the shortened copy,
        // and nothing is pushed if the entry was not there.
        DependencyLogEntries::Value entries = log->items();
        if (entries.removeAll(pair.second) > 0)
            stack->push(dependencyElementsNamed(new SetPropertyCommand<DependencyLogEntries>(log, entries),
                                                tr("remove log book entry")));
    }
}

// Uses doCommand() for each change, so it works with or without a stack. It opens no macro: on a
// stack every change is its own undo step unless the caller groups them.
void DependencyElements::clearProjectSceneProgramGroups(QUndoStack* stack) const
{
    const QString text = tr("clear group");
    for (const QSharedPointer<ProjectScene>& scene : scenes) {
        if (scene)
            doCommand(dependencyElementsNamed(new SetProjectSceneProgramGroupCommand(scene, {}), text), stack);
    }
    for (const QSharedPointer<ProjectMask>& mask : masks) {
        // The cast passes the mask on as a scene while sharing the same reference count, so the
        // command keeps the mask alive.
        if (mask)
            doCommand(dependencyElementsNamed(
                          new SetProjectSceneProgramGroupCommand(mask.staticCast<ProjectScene>(), {}), text),
                      stack);
    }
    // A program comes up once for each of its steps in the list, but its group needs clearing only
    // once.
    QSet<ProjectProgram*> programs;
    for (const ProgramStepPair& pair : programSteps) {
        const QSharedPointer<ProjectProgram> program = pair.first;
        if (!program || programs.contains(program.data()))
            continue;
        programs.insert(program.data());
        doCommand(dependencyElementsNamed(new SetProjectSceneProgramGroupCommand(program, {}), text), stack);
    }
    // A show left in a deleted group would name a group the project no longer has.
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        if (movie)
            doCommand(dependencyElementsNamed(new SetProjectSceneProgramGroupCommand(movie, {}), text), stack);
    }
    for (const QSharedPointer<ProjectStatus>& status : statuses) {
        if (status)
            doCommand(dependencyElementsNamed(new SetProjectSceneProgramGroupCommand(status, {}), text), stack);
    }
}

// Tree

QList<QStandardItem*> DependencyElements::toStandardTreeItems() const
{
    // These headings have no parent yet, so the caller has to put them in a model or delete them;
    // the rows below go with their heading.
    QList<QStandardItem*> groups;
    // Called only after a test that there are entries, so no heading is made for an empty
    // collection.
    const auto group = [&groups](const QString& text) {
        QStandardItem* item = dependencyElementsItem(text);
        groups.append(item);
        return item;
    };

    if (!scenes.isEmpty()) {
        QStandardItem* parent = group(tr("Scenes"));
        for (const QSharedPointer<ProjectScene>& scene : scenes)
            dependencyElementsRow(parent, dependencyElementsName(scene), tr("Scene"));
    }
    if (!masks.isEmpty()) {
        QStandardItem* parent = group(tr("Masks"));
        for (const QSharedPointer<ProjectMask>& mask : masks)
            dependencyElementsRow(parent, dependencyElementsName(mask), tr("Mask"));
    }
    if (!programSteps.isEmpty()) {
        QStandardItem* parent = group(tr("Programs"));
        // Collects the steps of a program under one row: the pairs (P, s1), (P, s2) and (P, null)
        // give one row for P with two children.
        QHash<ProjectProgram*, QStandardItem*> rows;
        for (const ProgramStepPair& pair : programSteps) {
            // operator[] adds a null pointer for a program not met before, and the reference
            // stores the new row straight in the hash. Nothing may be inserted into rows while it
            // is in use, as that could move the entry.
            QStandardItem*& row = rows[pair.first.data()];
            if (!row)
                row = dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Program"));
            if (pair.second)
                dependencyElementsRow(row, dependencyElementsName(pair.second), tr("Program step"));
        }
    }
    if (!eventActions.isEmpty()) {
        QStandardItem* parent = group(tr("Events"));
        // Several actions of one event can be listed, but only the event is shown, so the first
        // pair makes the row and the others are skipped.
        QSet<ProjectEvent*> seen;
        for (const EventActionPair& pair : eventActions) {
            if (seen.contains(pair.first.data()))
                continue;
            seen.insert(pair.first.data());
            dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Event"));
        }
    }
    if (!delayActions.isEmpty()) {
        QStandardItem* parent = group(tr("Delays"));
        QSet<ProjectDelay*> seen;
        for (const DelayActionPair& pair : delayActions) {
            if (seen.contains(pair.first.data()))
                continue;
            seen.insert(pair.first.data());
            dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Delay"));
        }
    }
    if (!sequenceStepActions.isEmpty()) {
        QStandardItem* parent = group(tr("Sequences"));
        QHash<ProjectSequence*, QStandardItem*> rows;
        // A step with several matching actions should appear once. The sequence is part of the
        // key, so the check is made within each sequence.
        QSet<QPair<ProjectSequence*, ProjectSequenceStep*>> steps;
        for (const SequenceStepActionPair& entry : sequenceStepActions) {
            QStandardItem*& row = rows[entry.first.data()];
            if (!row)
                row = dependencyElementsRow(parent, dependencyElementsName(entry.first), tr("Sequence"));
            const QPair<ProjectSequence*, ProjectSequenceStep*> key(entry.first.data(), entry.second.first.data());
            if (steps.contains(key))
                continue;
            steps.insert(key);
            dependencyElementsRow(row, dependencyElementsName(entry.second.first), tr("Sequence step"));
        }
    }
    if (!movies.isEmpty()) {
        QStandardItem* parent = group(tr("Shows"));
        for (const QSharedPointer<ProjectMovie>& movie : movies)
            dependencyElementsRow(parent, dependencyElementsName(movie), tr("Show"));
    }
    if (!smartphoneItems.isEmpty()) {
        QStandardItem* parent = group(tr("Smartphone"));
        QHash<ProjectZone*, QStandardItem*> rows;
        for (const SmartphoneItemPair& pair : smartphoneItems) {
            QStandardItem*& row = rows[pair.first.data()];
            if (!row)
                row = dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Zone"));
            dependencyElementsRow(row, dependencyElementsName(pair.second), tr("Smartphone item"));
        }
    }
    if (!statuses.isEmpty()) {
        QStandardItem* parent = group(tr("Statuses"));
        for (const QSharedPointer<ProjectStatus>& status : statuses)
            dependencyElementsRow(parent, dependencyElementsName(status), tr("Status"));
    }
    if (!tpWidgets.isEmpty()) {
        QStandardItem* parent = group(tr("Touchpanel configurations"));
        // Widgets are not shown one by one: a configuration gets one row however many of its
        // widgets are affected.
        QSet<TpConfig*> seen;
        for (auto it = tpWidgets.cbegin(); it != tpWidgets.cend(); ++it) {
            if (seen.contains(it.key().data()))
                continue;
            seen.insert(it.key().data());
            dependencyElementsRow(parent, dependencyElementsName(it.key()), tr("Touchpanel configuration"));
        }
    }
    // Both kinds of input reference share one heading and are told apart by the text in the second
    // column.
    if (!inputControls.isEmpty() || !inputRanges.isEmpty()) {
        QStandardItem* parent = group(tr("Inputs"));
        for (const QSharedPointer<AnalogInputConfig>& input : inputControls)
            dependencyElementsRow(parent, dependencyElementsName(input), tr("Input"));
        for (const InputRangePair& pair : inputRanges)
            dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Input range"));
    }
    if (!userZones.isEmpty()) {
        QStandardItem* parent = group(tr("Users"));
        QSet<User*> seen;
        for (const UserZonePair& pair : userZones) {
            // A missing user is skipped here, whereas in the groups above a null reference yields
            // a row with an empty name.
            if (!pair.first || seen.contains(pair.first.data()))
                continue;
            seen.insert(pair.first.data());
            dependencyElementsRow(parent, pair.first->getUsername(), tr("User"));
        }
    }
    if (!tpLogEntries.isEmpty()) {
        QStandardItem* parent = group(tr("Log books"));
        QSet<TpWidget*> seen;
        for (const TpLogEntryPair& pair : tpLogEntries) {
            if (!pair.first || seen.contains(pair.first.data()))
                continue;
            seen.insert(pair.first.data());
            // The row gets a fixed text instead of a name, one for each widget: two entries in the
            // log of the same widget give one row.
            dependencyElementsRow(parent, tr("Log book"), tr("Touchpanel widget"));
        }
    }
    return groups;
}
