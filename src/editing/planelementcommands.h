#pragma once

#include "editing/setchannelsvaluesinscenes.h"
#include "editing/setpropertycommand.h"
#include "model/hardware/devicelibraryadditions.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSharedPointer>
#include <QUndoCommand>

#include <memory>
#include <vector>

class Project;
class ProjectElement;
class ProjectElementGroup;
class ProjectScene;

namespace PlanProperty {

// Where an element stands on the plan and how it is turned.
struct Placement
{
    struct Value
    {
        QPointF position;
        float angle = 0;
    };
    using Object = ProjectElement;
    static Value get(const Object& element);
    // The position first, then the angle.
    static void set(Object& element, const Value& placement);
    static QString text();
};

// The two points that frame a group.
struct GroupFrame
{
    using Object = ProjectElementGroup;
    using Value = QPair<QPointF, QPointF>;
    static Value get(const Object& group);
    static void set(Object& group, const Value& frame);
};

} // namespace PlanProperty

// Moves and turns one plan element.
class MoveRotateProjectElement : public SetPropertyCommand<PlanProperty::Placement>
{
public:
    MoveRotateProjectElement(QSharedPointer<ProjectElement> element, QPointF position, float angle,
                             QUndoCommand* parent = nullptr);
    ~MoveRotateProjectElement() override;

    QSharedPointer<ProjectElement> getElement() const { return element(); }
    QPointF getNewPos() const { return newValue().position; }
    float getNewAngle() const { return newValue().angle; }
};

// Places several elements: undo puts each back where it stood before, redo where it
// stands after. The two kinds differ only in which places they are given.
class PlanPlacementsCommand : public QUndoCommand
{
public:
    using Placement = PlanProperty::Placement::Value;

    void undo() override;
    void redo() override;

protected:
    PlanPlacementsCommand(const QList<QSharedPointer<ProjectElement>>& elements, QUndoCommand* parent);
    // The places now, one per element.
    QList<Placement> current() const;
    static QList<Placement> placements(const QList<QPointF>& positions, const QList<float>& angles);
    // "Move element" or "Rotate element(s)", from the places before and after.
    void nameStep();

    QList<QSharedPointer<ProjectElement>> m_elements;
    QList<Placement> m_before;
    QList<Placement> m_after;
};

// Moves and turns several elements; a run of wheel steps over the same elements folds
// into one undo step when the newer command allows it.
class MoveRotateMultipleProjectElement : public PlanPlacementsCommand
{
public:
    static constexpr int commandId = 5;

    MoveRotateMultipleProjectElement(const QList<QSharedPointer<ProjectElement>>& elements,
                                     const QList<QPointF>& positions, const QList<float>& angles, bool merge,
                                     QUndoCommand* parent = nullptr);
    ~MoveRotateMultipleProjectElement() override;

    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand* other) override;

    QList<QSharedPointer<ProjectElement>> getElements() const { return m_elements; }
    QList<QPointF> getNewPos() const;
    QList<float> getNewAngle() const;

private:
    bool m_merge;
};

// Records a drag that has already moved the elements: the given places are those from
// before the drag, the elements' current places those after it.
class MoveRotateMultipleProjectElement_2 : public PlanPlacementsCommand
{
public:
    MoveRotateMultipleProjectElement_2(const QList<QSharedPointer<ProjectElement>>& elements,
                                       const QList<QPointF>& positionsBefore, const QList<float>& anglesBefore,
                                       bool unused = false, QUndoCommand* parent = nullptr);
    ~MoveRotateMultipleProjectElement_2() override;
};

// Moves the frame of a group; the moves of one drag of the same group fold into one step.
class MoveProjectElementGroup : public SetPropertyCommand<PlanProperty::GroupFrame>
{
public:
    static constexpr int commandId = 4;

    MoveProjectElementGroup(QSharedPointer<ProjectElementGroup> group, QPointF point1, QPointF point2,
                            QUndoCommand* parent = nullptr);
    ~MoveProjectElementGroup() override;

    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand* other) override;
};

// Runs commands of its own, not children of the undo stack's kind: redo in order, undo
// last first.
template <typename Command>
class PlanCommandSequence : public QUndoCommand
{
public:
    void undo() override
    {
        for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
            (*it)->undo();
    }
    void redo() override
    {
        for (const auto& command : m_commands)
            command->redo();
    }

protected:
    explicit PlanCommandSequence(QUndoCommand* parent)
        : QUndoCommand(parent)
    {
    }

    std::vector<std::unique_ptr<Command>> m_commands;
};

// Makes a new group of elements; undo gives each element back the group it had.
class ProjectElementGroupCommand : public QUndoCommand
{
public:
    ProjectElementGroupCommand(Project* project, QSharedPointer<ProjectElementGroup> group,
                               const QList<QSharedPointer<ProjectElement>>& elements, QUndoCommand* parent = nullptr);
    ~ProjectElementGroupCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElementGroup> m_group;
    QList<QPair<QSharedPointer<ProjectElement>, QSharedPointer<ProjectElementGroup>>> m_elements;
};

// Dissolves a group; its elements stay in the project.
class ProjectElementUngroupCommand : public QUndoCommand
{
public:
    ProjectElementUngroupCommand(Project* project, QSharedPointer<ProjectElementGroup> group,
                                 QUndoCommand* parent = nullptr);
    ~ProjectElementUngroupCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElementGroup> m_group;
    QList<QSharedPointer<ProjectElement>> m_elements;
    int m_index = -1;
};

class DeleteProjectElementsCommand;

// Deletes a group with its elements; scene values stay as they are.
class ProjectElementDeleteGroupCommand : public QUndoCommand
{
public:
    ProjectElementDeleteGroupCommand(Project* project, QSharedPointer<ProjectElementGroup> group,
                                     QUndoCommand* parent = nullptr);
    ~ProjectElementDeleteGroupCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElementGroup> m_group;
    std::unique_ptr<ProjectElementUngroupCommand> m_ungroup;
    std::unique_ptr<DeleteProjectElementsCommand> m_delete;
};

// Puts an element into a group at an index (-1: at the end), out of the group it was in.
class AddProjectElementToGroupCommand : public QUndoCommand
{
public:
    AddProjectElementToGroupCommand(Project* project, QSharedPointer<ProjectElement> element,
                                    QSharedPointer<ProjectElementGroup> group, int index,
                                    QUndoCommand* parent = nullptr);
    ~AddProjectElementToGroupCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElement> m_element;
    bool m_wasInGroup;
    QSharedPointer<ProjectElementGroup> m_previousGroup;
    int m_previousIndex = -1;
    QSharedPointer<ProjectElementGroup> m_group;
    int m_index;
};

// Puts several elements into a group from an index on, in list order.
class AddProjectElementsToGroupCommand : public PlanCommandSequence<AddProjectElementToGroupCommand>
{
public:
    AddProjectElementsToGroupCommand(Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
                                     QSharedPointer<ProjectElementGroup> group, int index,
                                     QUndoCommand* parent = nullptr);
    ~AddProjectElementsToGroupCommand() override;
};

// Places an element on the plan.
class AddProjectElementCommand : public QUndoCommand
{
public:
    AddProjectElementCommand(Project* project, QSharedPointer<ProjectElement> element,
                             QUndoCommand* parent = nullptr);
    ~AddProjectElementCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElement> m_element;
    // The fixture type the element brought into the project's library, if it was new there.
    DeviceLibraryAdditions m_libraryAdditions;
};

// Places several elements on the plan with one announcement.
class AddProjectElementsCommand : public QUndoCommand
{
public:
    AddProjectElementsCommand(Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
                              QUndoCommand* parent = nullptr);
    ~AddProjectElementsCommand() override;

    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QList<QSharedPointer<ProjectElement>> m_elements;
    DeviceLibraryAdditions m_libraryAdditions;
};

// Takes an element off the plan. With clear-values, the scene values of the slots that
// only this element used go back to the scene default, and come back on undo.
class DeleteProjectElementCommand : public QUndoCommand
{
public:
    using OldValue = SetChannelsValuesInScenes::OldValue;

    DeleteProjectElementCommand(Project* project, QSharedPointer<ProjectElement> element, bool clearValues,
                                QUndoCommand* parent = nullptr);
    ~DeleteProjectElementCommand() override;

    void undo() override;
    void redo() override;

private:
    void recordSlot(int universe, int address);

    QList<OldValue> m_oldValues;
    bool m_clearValues;
    Project* m_project;
    QSharedPointer<ProjectElement> m_element;
    bool m_wasInGroup;
    QSharedPointer<ProjectElementGroup> m_group;
    int m_index = -1;
};

class DeleteProjectElementsCommand : public PlanCommandSequence<DeleteProjectElementCommand>
{
public:
    DeleteProjectElementsCommand(Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
                                 bool clearValues, QUndoCommand* parent = nullptr);
    ~DeleteProjectElementsCommand() override;
};

class QUndoStack;
class QWidget;

// Confirms the deletion of plan elements and deletes them as one undo step; refuses
// elements in groups. True when the deletion was done.
bool DeleteElementsAction(Project* project, const QList<QSharedPointer<ProjectElement>>& elements, QUndoStack* stack,
                          QWidget* parent);
