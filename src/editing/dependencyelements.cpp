#include "editing/dependencyelements.h"

#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/user.h"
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
#include "touchpanel/model/edittpactioncommand.h"
#include "touchpanel/model/tpaction.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tplogsettingsitem.h"
#include "touchpanel/model/tplogsettingsmodel.h"
#include "touchpanel/model/tpwidget.h"

#include <QHash>
#include <QSet>
#include <QStandardItem>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>

namespace {

// One change of the deletion: what redo and undo do, fixed when it is built.
class DependencyElementsCommand : public QUndoCommand
{
public:
    DependencyElementsCommand(const QString& text, std::function<void()> redo, std::function<void()> undo)
        : m_redo(std::move(redo))
        , m_undo(std::move(undo))
    {
        setText(text);
    }
    void redo() override { m_redo(); }
    void undo() override { m_undo(); }

private:
    std::function<void()> m_redo;
    std::function<void()> m_undo;
};

// Sets a value that the undo puts back to what it was when the command was built.
template <typename Value>
QUndoCommand* dependencyElementsSetCommand(const QString& text, const Value& oldValue, const Value& newValue,
                                           std::function<void(const Value&)> set)
{
    return new DependencyElementsCommand(text, [set, newValue] { set(newValue); }, [set, oldValue] { set(oldValue); });
}

// Removes the entry at its position now; undo puts it back there.
QUndoCommand* dependencyElementsRemoveCommand(const QString& text, int index, std::function<void(int)> remove,
                                              std::function<void(int)> insert)
{
    return new DependencyElementsCommand(text, [remove, index] { remove(index); }, [insert, index] { insert(index); });
}

QString dependencyElementsMacro(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

template <typename T>
void dependencyElementsAppend(QList<T>& list, const QList<T>& other)
{
    if (other.isEmpty())
        return;
    QSet<T> seen;
    seen.reserve(list.size() + other.size());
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
    parent->insertRow(parent->rowCount(), QList<QStandardItem*>{first, dependencyElementsItem(kind)});
    return first;
}

template <typename T>
QString dependencyElementsName(const QSharedPointer<T>& object)
{
    return object ? object->getName() : QString();
}

} // namespace

void DependencyElements::append(const DependencyElements& other)
{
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
    for (const SmartphoneItemPair& pair : smartphoneItems) {
        if (pair.first && pair.second)
            return true;
    }
    return false;
}

void DependencyElements::doCommand(QUndoCommand* command, QUndoStack* stack)
{
    if (!command)
        return;
    if (stack) {
        stack->push(command);
        return;
    }
    command->redo();
    delete command;
}

// Removal

void DependencyElements::removeElements(QUndoStack* stack, bool clearEvents, bool clearZones) const
{
    if (!stack)
        return;
    stack->beginMacro(dependencyElementsMacro("removing elements"));
    if (clearZones)
        clearProjectZones(stack);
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
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectZone>>(
                text, scene->getProjectZone(), {}, [scene](const QSharedPointer<ProjectZone>& zone) {
                    scene->setProjectZone(zone);
                }));
    }
    for (const QSharedPointer<ProjectMask>& mask : masks) {
        if (mask)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectZone>>(
                text, mask->getProjectZone(), {}, [mask](const QSharedPointer<ProjectZone>& zone) {
                    mask->setProjectZone(zone);
                }));
    }
    for (const ProgramStepPair& pair : programSteps) {
        const QSharedPointer<ProjectProgram> program = pair.first;
        if (program && !pair.second)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectZone>>(
                text, program->getProjectZone(), {}, [program](const QSharedPointer<ProjectZone>& zone) {
                    program->setProjectZone(zone);
                }));
    }
#if 0 // shows
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        if (movie)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectZone>>(
                text, movie->getProjectZone(), {}, [movie](const QSharedPointer<ProjectZone>& zone) {
                    movie->setProjectZone(zone);
                }));
    }
#endif
    stack->endMacro();
}

void DependencyElements::clearProgramMovieEvents(QUndoStack* stack) const
{
    if (!stack)
        return;
    const QString text = tr("clear event");
    stack->beginMacro(dependencyElementsMacro("clearing program and step and shows events"));
    for (const ProgramStepPair& pair : programSteps) {
        const QSharedPointer<ProjectProgram> program = pair.first;
        const QSharedPointer<ProgramStep> step = pair.second;
        if (!program)
            continue;
        if (step)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectEvent>>(
                text, step->getProjectEvent(), {}, [step](const QSharedPointer<ProjectEvent>& event) {
                    step->setProjectEvent(event);
                }));
        else
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectEvent>>(
                text, program->getChainEvent(), {}, [program](const QSharedPointer<ProjectEvent>& event) {
                    program->setChainEvent(event);
                }));
    }
#if 0 // shows
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        if (movie)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectEvent>>(
                text, movie->getChainEvent(), {}, [movie](const QSharedPointer<ProjectEvent>& event) {
                    movie->setChainEvent(event);
                }));
    }
#endif
    stack->endMacro();
}

void DependencyElements::removeProgramSteps(QUndoStack* stack) const
{
    if (!stack)
        return;
    stack->beginMacro(dependencyElementsMacro("removing program steps"));
    for (const ProgramStepPair& pair : programSteps) {
        const QSharedPointer<ProjectProgram> program = pair.first;
        const QSharedPointer<ProgramStep> step = pair.second;
        // Built one at a time, each after the previous removal: the position is current.
        const int index = program && step ? program->getStepIndex(step) : -1;
        if (index < 0)
            continue;
        stack->push(dependencyElementsRemoveCommand(
            tr("remove program step"), index, [program](int at) { program->removeStep(at); },
            [program, step](int at) { program->insertStep(at, step); }));
    }
    stack->endMacro();
}

void DependencyElements::removeActions(QUndoStack* stack) const
{
    const QString text = tr("remove action");
    const auto removeAction = [&](const QSharedPointer<ProjectEvent>& event, const QSharedPointer<EventAction>& action) {
        const int index = event && action ? event->getEventActionIndex(action) : -1;
        if (index < 0)
            return;
        stack->push(dependencyElementsRemoveCommand(
            text, index, [event](int at) { event->removeEventActionAt(at); },
            [event, action](int at) { event->insertEventAction(at, action); }));
    };
    for (const EventActionPair& pair : eventActions)
        removeAction(pair.first, pair.second);
    for (const DelayActionPair& pair : delayActions)
        removeAction(pair.first, pair.second);
    for (const SequenceStepActionPair& entry : sequenceStepActions)
        removeAction(entry.second.first, entry.second.second);
}

void DependencyElements::removeSmartphoneItems(QUndoStack* stack) const
{
    for (const SmartphoneItemPair& pair : smartphoneItems) {
        const QSharedPointer<ProjectZone> zone = pair.first;
        const QSharedPointer<SmartphoneZoneConfigItem> item = pair.second;
        if (!zone || !item || !zone->smartphoneZone())
            continue;
        const int index = zone->smartphoneZone()->getItemIndex(item);
        if (index < 0)
            continue;
        stack->push(dependencyElementsRemoveCommand(
            tr("remove smartphone item"), index, [zone](int at) { zone->smartphoneZone()->removeItem(at); },
            [zone, item](int at) { zone->smartphoneZone()->insertItem(at, item); }));
    }
}

void DependencyElements::removeMovieElements(QUndoStack* stack) const
{
    Q_UNUSED(stack)
}

void DependencyElements::clearTouchPanelActions(QUndoStack* stack) const
{
    // A new, empty action in place of the old one: undo gives the widget its action back.
    QSet<TpWidget*> done;
    for (auto it = tpWidgets.cbegin(); it != tpWidgets.cend(); ++it) {
        const QSharedPointer<TpWidget> widget = it.value();
        if (!widget || done.contains(widget.data()))
            continue;
        done.insert(widget.data());
        stack->push(new EditTpActionCommand(widget, QSharedPointer<TpAction>::create()));
    }
}

void DependencyElements::clearInputControls(QUndoStack* stack) const
{
    const QString text = tr("clear input control");
    for (const QSharedPointer<AnalogInputConfig>& input : inputControls) {
        if (!input)
            continue;
        // Back to an unused input; undo restores the mode, control mode and target.
        const AnalogInputConfig::ControlMode mode = input->getControlMode();
        const QSharedPointer<ProjectScene> scene = input->getSceneControl();
        const QSharedPointer<ProjectMask> mask = input->getMaskControl();
        const QSharedPointer<ProjectProgram> program = input->getProgramControl();
        const QSharedPointer<ProjectSequence> sequence = input->getSequenceControl();
        const QSharedPointer<ProjectProgram> speed = input->getProgramSpeedControl();
        stack->push(new DependencyElementsCommand(
            text, [input] { input->setMode(AnalogInputConfig::Ignore); },
            [input, mode, scene, mask, program, sequence, speed] {
                switch (mode) {
                case AnalogInputConfig::SceneValue:
                    input->setSceneControl(scene);
                    break;
                case AnalogInputConfig::MaskValue:
                    input->setMaskControl(mask);
                    break;
                case AnalogInputConfig::ProgramValue:
                    input->setProgramControl(program);
                    break;
                case AnalogInputConfig::SequenceValue:
                    input->setSequenceControl(sequence);
                    break;
                case AnalogInputConfig::ProgramSpeed:
                    input->setProgramSpeedControl(speed);
                    break;
                default:
                    input->setMode(AnalogInputConfig::Control);
                    break;
                }
            }));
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
        if (range->getInEvent() == event)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectEvent>>(
                text, event, {}, [range](const QSharedPointer<ProjectEvent>& value) { range->setInEvent(value); }));
        if (range->getOutEvent() == event)
            stack->push(dependencyElementsSetCommand<QSharedPointer<ProjectEvent>>(
                text, event, {}, [range](const QSharedPointer<ProjectEvent>& value) { range->setOutEvent(value); }));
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
        ZoneList allowed = user->getAllowedZones();
        if (allowed.removeAll(zone) > 0)
            stack->push(dependencyElementsSetCommand<ZoneList>(
                text, user->getAllowedZones(), allowed, [user](const ZoneList& zones) { user->setAllowedZones(zones); }));
        ZoneList master = user->getAllowedMasterZones();
        if (master.removeAll(zone) > 0)
            stack->push(dependencyElementsSetCommand<ZoneList>(
                text, user->getAllowedMasterZones(), master,
                [user](const ZoneList& zones) { user->setAllowedMasterZones(zones); }));
    }
}

void DependencyElements::removeTpLogEntries(QUndoStack* stack) const
{
    using Entries = QList<QSharedPointer<TpLogSettingsItem>>;
    for (const TpLogEntryPair& pair : tpLogEntries) {
        const QSharedPointer<TpWidget> widget = pair.first;
        if (!widget || !widget->action() || !widget->action()->logSettingsModel())
            continue;
        // The log model of the widget's action as it is when the command is built.
        const QSharedPointer<TpLogSettingsModel> log = widget->action()->logSettingsModel();
        Entries entries = log->items();
        if (entries.removeAll(pair.second) == 0)
            continue;
        stack->push(dependencyElementsSetCommand<Entries>(tr("remove log book entry"), log->items(), entries,
                                                          [log](const Entries& items) { log->setItems(items); }));
    }
}

void DependencyElements::clearProjectSceneProgramGroups(QUndoStack* stack) const
{
    using Group = QSharedPointer<ProjectSceneProgramGroup>;
    const QString text = tr("clear group");
    for (const QSharedPointer<ProjectScene>& scene : scenes) {
        if (scene)
            doCommand(dependencyElementsSetCommand<Group>(text, scene->getProjectSceneProgramGroup(), {},
                                                          [scene](const Group& g) { scene->setProjectSceneProgramGroup(g); }),
                      stack);
    }
    for (const QSharedPointer<ProjectMask>& mask : masks) {
        if (mask)
            doCommand(dependencyElementsSetCommand<Group>(text, mask->getProjectSceneProgramGroup(), {},
                                                          [mask](const Group& g) { mask->setProjectSceneProgramGroup(g); }),
                      stack);
    }
    QSet<ProjectProgram*> programs;
    for (const ProgramStepPair& pair : programSteps) {
        const QSharedPointer<ProjectProgram> program = pair.first;
        if (!program || programs.contains(program.data()))
            continue;
        programs.insert(program.data());
        doCommand(dependencyElementsSetCommand<Group>(text, program->getProjectSceneProgramGroup(), {},
                                                      [program](const Group& g) { program->setProjectSceneProgramGroup(g); }),
                  stack);
    }
    for (const QSharedPointer<ProjectStatus>& status : statuses) {
        if (status)
            doCommand(dependencyElementsSetCommand<Group>(text, status->getProjectSceneProgramGroup(), {},
                                                          [status](const Group& g) { status->setProjectSceneProgramGroup(g); }),
                      stack);
    }
}

// Tree

QList<QStandardItem*> DependencyElements::toStandardTreeItems() const
{
    QList<QStandardItem*> groups;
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
        QHash<ProjectProgram*, QStandardItem*> rows;
        for (const ProgramStepPair& pair : programSteps) {
            QStandardItem*& row = rows[pair.first.data()];
            if (!row)
                row = dependencyElementsRow(parent, dependencyElementsName(pair.first), tr("Program"));
            if (pair.second)
                dependencyElementsRow(row, dependencyElementsName(pair.second), tr("Program step"));
        }
    }
    if (!eventActions.isEmpty()) {
        QStandardItem* parent = group(tr("Events"));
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
        QSet<TpConfig*> seen;
        for (auto it = tpWidgets.cbegin(); it != tpWidgets.cend(); ++it) {
            if (seen.contains(it.key().data()))
                continue;
            seen.insert(it.key().data());
            dependencyElementsRow(parent, dependencyElementsName(it.key()), tr("Touchpanel configuration"));
        }
    }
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
            dependencyElementsRow(parent, tr("Log book"), tr("Touchpanel widget"));
        }
    }
    return groups;
}
