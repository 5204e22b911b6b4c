#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QSharedPointer>

class AbstractMovieElement;
class AnalogInputConfig;
class AnalogInputZoneConfig;
class EventAction;
class MovieLayer;
class ProgramStep;
class ProjectDelay;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;
class ProjectSequenceStep;
class ProjectStatus;
class ProjectZone;
class QStandardItem;
class QUndoCommand;
class QUndoStack;
class SmartphoneZoneConfigItem;
class TpConfig;
class TpLogSettingsItem;
class TpWidget;
class User;

// What in a project uses one item (or several, joined with append): the dependants
// only, as shared pointers to the project's own objects. A plain value, filled by
// ProjectDependencyChecker and read by the deletion, the tree and the dialogs.
class DependencyElements
{
    Q_DECLARE_TR_FUNCTIONS(DependencyElements)

public:
    using ProgramStepPair = QPair<QSharedPointer<ProjectProgram>, QSharedPointer<ProgramStep>>;
    using EventActionPair = QPair<QSharedPointer<ProjectEvent>, QSharedPointer<EventAction>>;
    using DelayActionPair = QPair<QSharedPointer<ProjectDelay>, QSharedPointer<EventAction>>;
    using SequenceStepActionPair =
        QPair<QSharedPointer<ProjectSequence>, QPair<QSharedPointer<ProjectSequenceStep>, QSharedPointer<EventAction>>>;
    using MovieElementPair = QPair<QSharedPointer<MovieLayer>, QSharedPointer<AbstractMovieElement>>;
    using SmartphoneItemPair = QPair<QSharedPointer<ProjectZone>, QSharedPointer<SmartphoneZoneConfigItem>>;
    using InputRangePair = QPair<QSharedPointer<AnalogInputZoneConfig>, QSharedPointer<ProjectEvent>>;
    using UserZonePair = QPair<QSharedPointer<User>, QSharedPointer<ProjectZone>>;
    using TpLogEntryPair = QPair<QSharedPointer<TpWidget>, QSharedPointer<TpLogSettingsItem>>;

    DependencyElements() = default;

    // Adds the other record's entries that this one does not hold yet: a dependant is
    // listed once, so a deletion detaches it once.
    void append(const DependencyElements& other);
    bool isUsed() const;

    // Detaching, each change an undo command on the stack (nothing without a stack).
    void removeElements(QUndoStack* stack, bool clearEvents, bool clearZones) const;
    void clearProjectZones(QUndoStack* stack) const;
    void clearProgramMovieEvents(QUndoStack* stack) const;
    void removeProgramSteps(QUndoStack* stack) const;
    // Without a stack the changes are made at once and cannot be undone.
    void clearProjectSceneProgramGroups(QUndoStack* stack) const;
    // With a stack, pushes the command (the stack takes it); without, runs and deletes it.
    static void doCommand(QUndoCommand* command, QUndoStack* stack);

    // The rows of the dependency tree, one group item per kind; the caller owns them.
    QList<QStandardItem*> toStandardTreeItems() const;

    QList<QSharedPointer<ProjectScene>> scenes;
    QList<QSharedPointer<ProjectMask>> masks;
    QList<ProgramStepPair> programSteps;
    QList<EventActionPair> eventActions;
    QList<DelayActionPair> delayActions;
    QList<SequenceStepActionPair> sequenceStepActions;
    QList<QSharedPointer<ProjectMovie>> movies;
    QList<MovieElementPair> movieElements;
    QList<SmartphoneItemPair> smartphoneItems;
    QList<QSharedPointer<ProjectStatus>> statuses;
    QMultiHash<QSharedPointer<TpConfig>, QSharedPointer<TpWidget>> tpWidgets;
    // Inputs (analog, DMX, Modbus) whose control target is the item.
    QList<QSharedPointer<AnalogInputConfig>> inputControls;
    // Input value ranges with the event they raise on entering or leaving.
    QList<InputRangePair> inputRanges;
    // Users with the zone they are allowed in, or allowed the master of.
    QList<UserZonePair> userZones;
    // Log-book widgets with their entry that watches the item.
    QList<TpLogEntryPair> tpLogEntries;

private:
    void clearInputControls(QUndoStack* stack) const;
    void clearInputRangeEvents(QUndoStack* stack) const;
    void clearUserZones(QUndoStack* stack) const;
    void removeTpLogEntries(QUndoStack* stack) const;
    void clearTouchPanelActions(QUndoStack* stack) const;
    void removeActions(QUndoStack* stack) const;
    void removeSmartphoneItems(QUndoStack* stack) const;
    void removeMovieElements(QUndoStack* stack) const;
};
