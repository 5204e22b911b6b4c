#include "editing/planelementcommands.h"

#include "core/userprompts.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QObject>
#include <QUndoStack>

namespace {

constexpr int planCommandsUniverseSize = 512;

} // namespace

namespace PlanProperty {

Placement::Value Placement::get(const ProjectElement& element)
{
    return {element.getPosition(), element.getRotation()};
}

void Placement::set(ProjectElement& element, const Value& placement)
{
    element.setPosition(placement.position);
    element.setRotation(placement.angle);
}

QString Placement::text() { return QCoreApplication::translate("PlanPlacementsCommand", "Move element"); }

GroupFrame::Value GroupFrame::get(const ProjectElementGroup& group)
{
    return {group.getPoint1(), group.getPoint2()};
}

void GroupFrame::set(ProjectElementGroup& group, const Value& frame)
{
    group.setPos(frame.first, frame.second);
}

} // namespace PlanProperty

MoveRotateProjectElement::MoveRotateProjectElement(QSharedPointer<ProjectElement> element, QPointF position,
                                                   float angle, QUndoCommand* parent)
    : SetPropertyCommand(std::move(element), {position, angle}, parent)
{
}

MoveRotateProjectElement::~MoveRotateProjectElement() = default;

PlanPlacementsCommand::PlanPlacementsCommand(const QList<QSharedPointer<ProjectElement>>& elements,
                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_elements(elements)
{
}

QList<PlanPlacementsCommand::Placement> PlanPlacementsCommand::current() const
{
    QList<Placement> result;
    for (const QSharedPointer<ProjectElement>& element : m_elements)
        result.append(element ? PlanProperty::Placement::get(*element) : Placement());
    return result;
}

QList<PlanPlacementsCommand::Placement> PlanPlacementsCommand::placements(const QList<QPointF>& positions,
                                                                          const QList<float>& angles)
{
    QList<Placement> result;
    for (int i = 0; i < positions.size() && i < angles.size(); ++i)
        result.append({positions.at(i), angles.at(i)});
    return result;
}

void PlanPlacementsCommand::nameStep()
{
    bool moved = false;
    for (int i = 0; i < m_before.size() && i < m_after.size(); ++i)
        moved = moved || m_before.at(i).position != m_after.at(i).position;
    const bool one = m_elements.size() == 1;
    if (moved || m_before.isEmpty())
        setText(one ? QCoreApplication::translate("PlanPlacementsCommand", "Move element")
                    : QCoreApplication::translate("PlanPlacementsCommand", "Move elements"));
    else
        setText(one ? QCoreApplication::translate("PlanPlacementsCommand", "Rotate element")
                    : QCoreApplication::translate("PlanPlacementsCommand", "Rotate elements"));
}

void PlanPlacementsCommand::undo()
{
    for (int i = 0; i < m_elements.size() && i < m_before.size(); ++i) {
        if (m_elements.at(i))
            PlanProperty::Placement::set(*m_elements.at(i), m_before.at(i));
    }
}

void PlanPlacementsCommand::redo()
{
    for (int i = 0; i < m_elements.size() && i < m_after.size(); ++i) {
        if (m_elements.at(i))
            PlanProperty::Placement::set(*m_elements.at(i), m_after.at(i));
    }
}

MoveRotateMultipleProjectElement::MoveRotateMultipleProjectElement(
    const QList<QSharedPointer<ProjectElement>>& elements, const QList<QPointF>& positions,
    const QList<float>& angles, bool merge, QUndoCommand* parent)
    : PlanPlacementsCommand(elements, parent)
    , m_merge(merge)
{
    m_before = current();
    m_after = placements(positions, angles);
    nameStep();
}

MoveRotateMultipleProjectElement::~MoveRotateMultipleProjectElement() = default;

QList<QPointF> MoveRotateMultipleProjectElement::getNewPos() const
{
    QList<QPointF> result;
    for (const Placement& placement : m_after)
        result.append(placement.position);
    return result;
}

QList<float> MoveRotateMultipleProjectElement::getNewAngle() const
{
    QList<float> result;
    for (const Placement& placement : m_after)
        result.append(placement.angle);
    return result;
}

bool MoveRotateMultipleProjectElement::mergeWith(const QUndoCommand* other)
{
    const auto* newer = dynamic_cast<const MoveRotateMultipleProjectElement*>(other);
    if (!newer || !newer->m_merge || newer->m_elements.size() != m_elements.size())
        return false;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (!newer->m_elements.contains(element))
            return false;
    }
    // The places from before the run stay; each element ends where the newer one puts it.
    for (int i = 0; i < m_elements.size() && i < m_after.size(); ++i) {
        const int at = newer->m_elements.indexOf(m_elements.at(i));
        if (at >= 0 && at < newer->m_after.size())
            m_after[i] = newer->m_after.at(at);
    }
    return true;
}

MoveRotateMultipleProjectElement_2::MoveRotateMultipleProjectElement_2(
    const QList<QSharedPointer<ProjectElement>>& elements, const QList<QPointF>& positionsBefore,
    const QList<float>& anglesBefore, bool unused, QUndoCommand* parent)
    : PlanPlacementsCommand(elements, parent)
{
    Q_UNUSED(unused)
    m_before = placements(positionsBefore, anglesBefore);
    m_after = current();
    nameStep();
}

MoveRotateMultipleProjectElement_2::~MoveRotateMultipleProjectElement_2() = default;

MoveProjectElementGroup::MoveProjectElementGroup(QSharedPointer<ProjectElementGroup> group, QPointF point1,
                                                 QPointF point2, QUndoCommand* parent)
    : SetPropertyCommand(std::move(group), {point1, point2}, parent)
{
    setText(QCoreApplication::translate("MoveProjectElementGroup", "Move group"));
}

MoveProjectElementGroup::~MoveProjectElementGroup() = default;

bool MoveProjectElementGroup::mergeWith(const QUndoCommand* other)
{
    // Only moves of the same group make one drag.
    const auto* newer = dynamic_cast<const MoveProjectElementGroup*>(other);
    if (!newer || newer->element() != element())
        return false;
    setNewValue(newer->newValue());
    return true;
}

ProjectElementGroupCommand::ProjectElementGroupCommand(Project* project, QSharedPointer<ProjectElementGroup> group,
                                                       const QList<QSharedPointer<ProjectElement>>& elements,
                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_group(std::move(group))
{
    setText(QCoreApplication::translate("ProjectElementGroupCommand", "Group elements"));
    for (const QSharedPointer<ProjectElement>& element : elements)
        m_elements.append({element, element->getProjectElementGroup()});
}

ProjectElementGroupCommand::~ProjectElementGroupCommand() = default;

void ProjectElementGroupCommand::undo()
{
    m_group->clearProjectElements();
    const int index = m_project->getProjectElementGroupIndex(m_group);
    if (index >= 0)
        m_project->removeProjectElementGroupAt(index);
    for (const auto& entry : qAsConst(m_elements))
        entry.first->setProjectElementGroup(entry.second);
}

void ProjectElementGroupCommand::redo()
{
    m_project->addProjectElementGroup(m_group);
    QList<QSharedPointer<ProjectElement>> elements;
    for (const auto& entry : qAsConst(m_elements))
        elements.append(entry.first);
    m_project->addProjectElementsToGroup(elements, m_group);
}

ProjectElementUngroupCommand::ProjectElementUngroupCommand(Project* project,
                                                           QSharedPointer<ProjectElementGroup> group,
                                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_group(std::move(group))
    , m_elements(m_group->getProjectElements())
    , m_index(project->getProjectElementGroupIndex(m_group))
{
    setText(QCoreApplication::translate("ProjectElementUngroupCommand", "Ungroup elements"));
}

ProjectElementUngroupCommand::~ProjectElementUngroupCommand() = default;

void ProjectElementUngroupCommand::undo()
{
    if (m_index < 0)
        return;
    m_project->insertProjectElementGroup(m_index, m_group);
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements))
        m_project->addProjectElementToGroup(element, m_group);
}

void ProjectElementUngroupCommand::redo()
{
    m_index = m_project->getProjectElementGroupIndex(m_group);
    if (m_index < 0)
        return;
    m_group->clearProjectElements();
    m_project->removeProjectElementGroupAt(m_index);
}

ProjectElementDeleteGroupCommand::ProjectElementDeleteGroupCommand(Project* project,
                                                                   QSharedPointer<ProjectElementGroup> group,
                                                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_group(std::move(group))
    , m_ungroup(new ProjectElementUngroupCommand(project, m_group))
{
    setText(QCoreApplication::translate("ProjectElementDeleteGroupCommand", "Delete group"));
}

ProjectElementDeleteGroupCommand::~ProjectElementDeleteGroupCommand() = default;

void ProjectElementDeleteGroupCommand::undo()
{
    if (m_delete) {
        m_delete->undo();
        m_delete.reset();
    }
    m_ungroup->undo();
}

void ProjectElementDeleteGroupCommand::redo()
{
    const QList<QSharedPointer<ProjectElement>> elements = m_group->getProjectElements();
    m_ungroup->redo();
    m_delete.reset(new DeleteProjectElementsCommand(m_project, elements, false));
    m_delete->redo();
}

AddProjectElementToGroupCommand::AddProjectElementToGroupCommand(Project* project,
                                                                 QSharedPointer<ProjectElement> element,
                                                                 QSharedPointer<ProjectElementGroup> group, int index,
                                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_element(std::move(element))
    , m_wasInGroup(m_element->isInGroup())
    , m_previousGroup(m_element->getProjectElementGroup())
    , m_group(std::move(group))
    , m_index(index)
{
    setText(QCoreApplication::translate("AddProjectElementToGroupCommand", "Add element to group"));
    if (m_previousGroup)
        m_previousIndex = m_previousGroup->getProjectElements().indexOf(m_element);
}

AddProjectElementToGroupCommand::~AddProjectElementToGroupCommand() = default;

void AddProjectElementToGroupCommand::undo()
{
    // Said before the removal, which clears the group silently: views follow the element.
    m_element->setProjectElementGroup(QSharedPointer<ProjectElementGroup>());
    m_group->removeProjectElement(m_element);
    if (m_wasInGroup && m_previousGroup) {
        const int count = m_previousGroup->getProjectElements().size();
        m_previousGroup->insertProjectElement(m_previousIndex < 0 ? count : qMin(m_previousIndex, count), m_element);
        m_element->setProjectElementGroup(m_previousGroup);
    }
}

void AddProjectElementToGroupCommand::redo()
{
    if (m_wasInGroup && m_previousGroup) {
        m_previousIndex = m_previousGroup->getProjectElements().indexOf(m_element);
        m_previousGroup->removeProjectElement(m_element);
    }
    if (m_index < 0)
        m_index = m_group->getProjectElements().size();
    m_group->insertProjectElement(qMin(m_index, m_group->getProjectElements().size()), m_element);
    m_element->setProjectElementGroup(m_group);
}

AddProjectElementsToGroupCommand::AddProjectElementsToGroupCommand(
    Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
    QSharedPointer<ProjectElementGroup> group, int index, QUndoCommand* parent)
    : PlanCommandSequence(parent)
{
    setText(QCoreApplication::translate("AddProjectElementsToGroupCommand", "Add elements to group"));
    for (int i = 0; i < elements.size(); ++i)
        m_commands.emplace_back(
            new AddProjectElementToGroupCommand(project, elements.at(i), group, index < 0 ? -1 : index + i));
}

AddProjectElementsToGroupCommand::~AddProjectElementsToGroupCommand() = default;

AddProjectElementCommand::AddProjectElementCommand(Project* project, QSharedPointer<ProjectElement> element,
                                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_element(std::move(element))
{
    setText(QCoreApplication::translate("AddProjectElementCommand", "Add element"));
}

AddProjectElementCommand::~AddProjectElementCommand() = default;

void AddProjectElementCommand::undo()
{
    const int index = m_project->getProjectElementIndex(m_element);
    if (index >= 0)
        m_project->removeProjectElementAt(index);
    m_libraryAdditions.takeBack(m_project);
}

void AddProjectElementCommand::redo()
{
    m_libraryAdditions.mark(m_project->getProjectDeviceLibrary());
    m_project->addProjectElement(m_element);
    m_libraryAdditions.collect(m_project->getProjectDeviceLibrary());
}

AddProjectElementsCommand::AddProjectElementsCommand(Project* project,
                                                     const QList<QSharedPointer<ProjectElement>>& elements,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_elements(elements)
{
    setText(QCoreApplication::translate("AddProjectElementsCommand", "Add elements"));
}

AddProjectElementsCommand::~AddProjectElementsCommand() = default;

void AddProjectElementsCommand::undo()
{
    for (int i = m_elements.size() - 1; i >= 0; --i) {
        const int index = m_project->getProjectElementIndex(m_elements.at(i));
        if (index >= 0)
            m_project->removeProjectElementAt(index);
    }
    m_libraryAdditions.takeBack(m_project);
}

void AddProjectElementsCommand::redo()
{
    m_libraryAdditions.mark(m_project->getProjectDeviceLibrary());
    m_project->addProjectElements(m_elements);
    m_libraryAdditions.collect(m_project->getProjectDeviceLibrary());
}

DeleteProjectElementCommand::DeleteProjectElementCommand(Project* project, QSharedPointer<ProjectElement> element,
                                                         bool clearValues, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_clearValues(clearValues)
    , m_project(project)
    , m_element(std::move(element))
    , m_wasInGroup(m_element->isInGroup())
    , m_group(m_element->getProjectElementGroup())
    , m_index(project->getProjectElementIndex(m_element))
{
    setText(QCoreApplication::translate("DeleteProjectElementCommand", "Delete element"));
    if (!clearValues)
        return;
    for (int i = 0; i < m_element->getChannelCount(); ++i) {
        const QSharedPointer<ChannelItem> channel = m_element->getChannelAt(i);
        // A channel without address has no scene value to clear.
        if (!channel || !channel->isAddressed())
            continue;
        recordSlot(channel->getUniverseIndex(), channel->getAddress());
        if (channel->isDouble())
            recordSlot(channel->getUniverseIndex(), channel->getAddress() + 1);
    }
}

DeleteProjectElementCommand::~DeleteProjectElementCommand() = default;

void DeleteProjectElementCommand::recordSlot(int universe, int address)
{
    // Slot 512 (the second half of a 16-bit channel at 511) holds no scene value.
    if (address < 0 || address >= planCommandsUniverseSize)
        return;
    // A slot another element shares keeps its values.
    if (m_project->getProjectElementsAtChannel(universe, address).size() != 1)
        return;
    for (int s = 0; s < m_project->getProjectScenesCount(); ++s) {
        const QSharedPointer<ProjectScene> scene = m_project->getProjectSceneAt(s);
        if (!scene)
            continue;
        // The value is cleared whatever the scene's zone, so it is read and restored the
        // same way: a value outside the zone would otherwise come back as 0. A slot that
        // already holds the default changes nothing and is left out.
        const int value = scene->getValue(universe, address, true);
        if (value != scene->getDefaultValue())
            m_oldValues.append({scene, {universe, address}, value});
    }
}

void DeleteProjectElementCommand::undo()
{
    if (m_index < 0)
        return;
    m_project->insertProjectElement(m_index, m_element);
    if (m_wasInGroup && m_group)
        m_project->addProjectElementToGroup(m_element, m_group);
    for (const OldValue& old : qAsConst(m_oldValues))
        old.scene->setValue(old.channel.first, old.channel.second, old.value, true);
}

void DeleteProjectElementCommand::redo()
{
    m_index = m_project->getProjectElementIndex(m_element);
    if (m_index < 0)
        return;
    m_project->removeProjectElementAt(m_index);
    if (m_wasInGroup && m_group)
        m_group->removeProjectElement(m_element);
    for (const OldValue& old : qAsConst(m_oldValues))
        old.scene->clearValue(old.channel.first, old.channel.second);
}

DeleteProjectElementsCommand::DeleteProjectElementsCommand(Project* project,
                                                           const QList<QSharedPointer<ProjectElement>>& elements,
                                                           bool clearValues, QUndoCommand* parent)
    : PlanCommandSequence(parent)
{
    setText(QCoreApplication::translate("DeleteProjectElementsCommand", "Delete elements"));
    for (const QSharedPointer<ProjectElement>& element : elements)
        m_commands.emplace_back(new DeleteProjectElementCommand(project, element, clearValues));
}

DeleteProjectElementsCommand::~DeleteProjectElementsCommand() = default;

bool DeleteElementsAction(Project* project, const QList<QSharedPointer<ProjectElement>>& elements, QUndoStack* stack,
                          QWidget* parent)
{
    if (!project || elements.isEmpty())
        return false;
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (element && element->isInGroup()) {
            UserPrompts::instance()->warning(
                parent, QObject::tr("Cannot delete elements"),
                QObject::tr("Cannot delete elements. Some elements are in groups. Ungroup elements first."),
                UserPrompts::Ok);
            return false;
        }
    }
    const UserPrompts::Button answer =
        UserPrompts::instance()->question(parent, QObject::tr("Confirm delete device"),
                                          QObject::tr("Do you want to delete selected items?"),
                                          UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Cancel);
    if (answer != UserPrompts::Ok)
        return false;
    auto* command = new DeleteProjectElementsCommand(project, elements, true);
    if (stack) {
        stack->push(command);
    } else {
        command->redo();
        delete command;
    }
    return true;
}
