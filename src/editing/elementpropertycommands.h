/*
 * Defines undo commands for single properties of scenes, masks, programs, steps, shows and event
 * actions. Each struct in ElementProperty describes one property by its object type, value type,
 * undo text, getter and setter, and is plugged into the SetPropertyCommand template; the command
 * classes below give these combinations their own names. The group command at the end stands
 * apart: it derives from QUndoCommand directly and handles four element types in one class.
 */
#pragma once

#include "editing/setpropertycommand.h"
#include "model/eventaction.h"

#include <QCoreApplication>
#include <QMap>
#include <QSharedPointer>
#include <QTime>
#include <QUndoCommand>

// Forward declarations are enough for these, as their accessors are only declared here.
// EventAction needs its full header, because its accessors are inline and use its nested types.
class ProgramStep;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectStatus;
class ProjectZone;
class TpPage;

// The properties that the element property commands change, each read and written
// through the element's own getter and setter.
namespace ElementProperty {

// One accessor for every element type that has getProjectZone and setProjectZone. The bodies of
// get and set are in the .cpp file, which instantiates them for scene, mask, program and show;
// another type has to be added there.
template <typename T>
struct Zone
{
    using Object = T;
    using Value = QSharedPointer<ProjectZone>;
    // A function, not a constant, so the translation is looked up at each call. Translations are
    // found by context and source text together, so changing either string loses the existing
    // ones.
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set zone"); }
    static Value get(const Object& element);
    static void set(Object& element, const Value& zone);
};

// Changes the chain event of a program, which the undo text calls the end event. The value is a
// shared pointer, so the command refers to the project's own event and does not copy it.
struct ProgramChainEvent
{
    using Object = ProjectProgram;
    using Value = QSharedPointer<ProjectEvent>;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set end event"); }
    static Value get(const Object& program);
    static void set(Object& program, const Value& event);
};

// The counterpart of ProgramChainEvent for shows. It shares the same undo text, so the two cannot
// be told apart by their label in an undo list.
struct MovieChainEvent
{
    using Object = ProjectMovie;
    using Value = QSharedPointer<ProjectEvent>;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set end event"); }
    static Value get(const Object& movie);
    static void set(Object& movie, const Value& event);
};

struct StepEvent
{
    using Object = ProgramStep;
    using Value = QSharedPointer<ProjectEvent>;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set step event"); }
    static Value get(const Object& step);
    static void set(Object& step, const Value& event);
};

struct SceneEditable
{
    using Object = ProjectScene;
    using Value = bool;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set editable"); }
    static Value get(const Object& scene);
    static void set(Object& scene, const Value& editable);
};

// Changes the action type alone. The element, page and panel numbers are not passed along; use
// ActionTarget when they have to change together with the type.
struct ActionType
{
    using Object = EventAction;
    using Value = EventAction::ActionType;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action"); }
    static Value get(const Object& action) { return action.getAction(); }
    static void set(Object& action, const Value& type) { action.setAction(type); }
};

// Writes the number only and leaves the enabled flag to ActionParameterEnabled. Changing both
// takes two commands, which carry the same undo text.
struct ActionParameter
{
    using Object = EventAction;
    using Value = int;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action parameter"); }
    static Value get(const Object& action) { return action.parameter(); }
    static void set(Object& action, const Value& parameter) { action.setParameter(parameter); }
};

struct ActionParameterEnabled
{
    using Object = EventAction;
    using Value = bool;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action parameter"); }
    static Value get(const Object& action) { return action.parameterEnabled(); }
    static void set(Object& action, const Value& enabled) { action.setParameterEnabled(enabled); }
};

// The time window; the start is set before the end.
struct ActionTime
{
    // An aggregate filled by position, in get and in SetEventActionTimeCommand. Swapping the two
    // times or the two restrictions would still compile, so keep the order of the members and of
    // those lists in step.
    struct Window
    {
        QTime from;
        QTime to;
        EventAction::TimeRestr fromRestriction = EventAction::None;
        EventAction::TimeRestr toRestriction = EventAction::None;
    };
    using Object = EventAction;
    using Value = Window;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action time"); }
    static Value get(const Object& action)
    {
        return {action.getTimeFrom(), action.getTimeTo(), action.getTimeFromRestr(), action.getTimeToRestr()};
    }
    // The action keeps its stored time unless the restriction is Time; the time is
    // written first so that undo brings back exactly the time it had, also a null one.
    static void set(Object& action, const Value& window)
    {
        // For example, with a start of 08:00 and restriction None, this call stores 08:00 and the
        // next one changes the restriction. The next call alone would leave the earlier time in
        // place.
        action.setTimeFrom(EventAction::Time, window.from);
        action.setTimeFrom(window.fromRestriction, window.from);
        action.setTimeTo(EventAction::Time, window.to);
        action.setTimeTo(window.toRestriction, window.to);
    }
};

// Replaces the page and nothing else of the target. ActionTarget writes the page too, so of two
// such commands the one applied last decides it.
struct ActionPage
{
    using Object = EventAction;
    using Value = QSharedPointer<TpPage>;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action page"); }
    static Value get(const Object& action) { return action.getPage(); }
    static void set(Object& action, const Value& page) { action.setTouchPanelPage(page); }
};

// The value is the complete set of status conditions, not one entry. To change a single condition,
// take the current map, alter it and pass the whole of it.
struct ActionStatusLimits
{
    using Object = EventAction;
    using Value = EventAction::StatusMap;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set status conditions"); }
    static Value get(const Object& action) { return action.getStatuses(); }
    static void set(Object& action, const Value& statuses) { action.setStatuses(statuses); }
};

// The whole target of an action, replaced in one call.
struct ActionTarget
{
    // Mirrors the arguments of the setAction call in set. A new member has to be added to get, set
    // and operator!= alike, or undo would lose it or a change to it would go unnoticed in a
    // comparison.
    struct Data
    {
        EventAction::ActionType type = EventAction::NoAction;
        QSharedPointer<ProjectConfigElement> element;
        QSharedPointer<TpPage> page;
        int panelNumber = 0;
        int panelSignalNumber = 0;
        // Held as a number, but get yields only 0 or 1. Pass one of these: a 2 would compare
        // unequal to the 1 read back from the action.
        int allPanels = 0;
        int keyboardDiodeNumber = 0;

        // Element and page are compared as pointers, so two different objects with equal contents
        // count as different.
        bool operator!=(const Data& other) const
        {
            return type != other.type || element != other.element || page != other.page
                || panelNumber != other.panelNumber || panelSignalNumber != other.panelSignalNumber
                || allPanels != other.allPanels || keyboardDiodeNumber != other.keyboardDiodeNumber;
        }
        bool operator==(const Data& other) const { return !(*this != other); }
    };
    using Object = EventAction;
    using Value = Data;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set action target"); }
    static Value get(const Object& action)
    {
        // Listed in the order of Data's members, with the type first, whereas setAction takes the
        // element first. The numbers are all int, so a mix-up among them would compile unnoticed.
        return {action.getAction(),       action.getConfigElement(),       action.getPage(),
                action.getPanelNumber(),  action.getPanelSignalNumber(),   action.isAllPanels() ? 1 : 0,
                action.getKeyboardDiodeNumber()};
    }
    static void set(Object& action, const Value& data)
    {
        action.setAction(data.element, data.type, data.page, data.panelNumber, data.panelSignalNumber,
                         data.allPanels, data.keyboardDiodeNumber);
    }
};

} // namespace ElementProperty

// Like most commands below, it only inherits the template's constructors. As a class of its own
// and not an alias, it can be forward declared by name.
class SetProjectSceneZoneCommand : public SetPropertyCommand<ElementProperty::Zone<ProjectScene>>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
// A mask's zone goes through the scene's setter, which recomputes the zone's channels.
class SetProjectMaskZoneCommand : public SetPropertyCommand<ElementProperty::Zone<ProjectMask>>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetProjectProgramZoneCommand : public SetPropertyCommand<ElementProperty::Zone<ProjectProgram>>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetProjectProgramEndEventCommand : public SetPropertyCommand<ElementProperty::ProgramChainEvent>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetProjectMovieZoneCommand : public SetPropertyCommand<ElementProperty::Zone<ProjectMovie>>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetProjectMovieEndEventCommand : public SetPropertyCommand<ElementProperty::MovieChainEvent>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
// Acts on the step object itself, so it needs neither the program nor the step's index and still
// finds its target after steps are reordered.
class SetProgramStepEventCommand : public SetPropertyCommand<ElementProperty::StepEvent>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetProjectSceneEditableCommand : public SetPropertyCommand<ElementProperty::SceneEditable>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};

// Despite the similar names, this one sets just the action type, while SetEventActionTypeCommand
// replaces the whole target.
class SetEventActionCommand : public SetPropertyCommand<ElementProperty::ActionType>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetEventActionParameterCommand : public SetPropertyCommand<ElementProperty::ActionParameter>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetEventActionParameterEnabledCommand : public SetPropertyCommand<ElementProperty::ActionParameterEnabled>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetEventActionTimeCommand : public SetPropertyCommand<ElementProperty::ActionTime>
{
public:
    // Takes the four values singly and packs them into one window, so that start, end and both
    // restrictions change and are undone as one step.
    SetEventActionTimeCommand(const QSharedPointer<EventAction>& action, QTime from, QTime to,
                              EventAction::TimeRestr fromRestriction, EventAction::TimeRestr toRestriction,
                              QUndoCommand* parent = nullptr)
        : SetPropertyCommand(action, {from, to, fromRestriction, toRestriction}, parent)
    {
    }
};
// Takes a complete Data value. Members left at their defaults are written too: a Data with only
// type and element set clears the page and passes 0 for the numbers. To change one part, start
// from ActionTarget::get.
class SetEventActionTypeCommand : public SetPropertyCommand<ElementProperty::ActionTarget>
{
public:
    using Data = ElementProperty::ActionTarget::Data;
    using SetPropertyCommand::SetPropertyCommand;
};
class SetEventActionTouchPanelPage : public SetPropertyCommand<ElementProperty::ActionPage>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
class SetEventActionStatusLimitsCommand : public SetPropertyCommand<ElementProperty::ActionStatusLimits>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};

// The scene and program group of a scene, a program, a show or a status.
class SetProjectSceneProgramGroupCommand : public QUndoCommand
{
public:
    // The overload chosen by the pointer type decides which element is changed. A bare nullptr as
    // the first argument fits all four overloads and does not compile.
    SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectScene> scene,
                                       QSharedPointer<ProjectSceneProgramGroup> group, QUndoCommand* parent = nullptr);
    SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectProgram> program,
                                       QSharedPointer<ProjectSceneProgramGroup> group, QUndoCommand* parent = nullptr);
    SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectStatus> status,
                                       QSharedPointer<ProjectSceneProgramGroup> group, QUndoCommand* parent = nullptr);
    SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectMovie> movie,
                                       QSharedPointer<ProjectSceneProgramGroup> group, QUndoCommand* parent = nullptr);
    ~SetProjectSceneProgramGroupCommand() override;

    void undo() override;
    void redo() override;

private:
    void apply(const QSharedPointer<ProjectSceneProgramGroup>& group);

    // At most one of these four is set; the others stay null and are skipped by apply.
    QSharedPointer<ProjectScene> m_scene;
    QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProjectStatus> m_status;
    QSharedPointer<ProjectMovie> m_movie;
    // Held as a shared pointer, so the old group stays alive for undo even after the project has
    // let go of it.
    QSharedPointer<ProjectSceneProgramGroup> m_oldGroup;
    QSharedPointer<ProjectSceneProgramGroup> m_newGroup;
};
