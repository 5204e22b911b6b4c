/*
 * Mirrors the scene program groups of one project in a combo box, where item 0 is the fixed "none"
 * entry and item i + 1 stands for group i. setProject fills the box and subscribes to the project;
 * after that the project's add and remove signals insert and delete items, and the groups' own
 * signals rewrite text and tooltip. A change of the current index, by the user or by code, goes
 * out as currentGroupChanged with the group looked up in the project at that moment.
 */
#include "configuration/scenes/sceneprogramgroupcombobox.h"

#include "model/project.h"
#include "model/projectsceneprogramgroup.h"

SceneProgramGroupComboBox::SceneProgramGroupComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Added before the connect below, because the first item of an empty box moves the current
    // index from -1 to 0 and would announce a change.
    addItem(tr("none"));
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SceneProgramGroupComboBox::slotCurrentIndexChanged);
}

QSharedPointer<ProjectSceneProgramGroup> SceneProgramGroupComboBox::groupAt(int item) const
{
    // With three groups, items 1 to 3 give groups 0 to 2; item 0, the -1 of an empty selection and
    // item 4 give null.
    if (!m_project || item <= 0 || item > m_project->getProjectSceneProgramGroupsCount())
        return {};
    return m_project->getProjectSceneProgramGroupAt(item - 1);
}

QSharedPointer<ProjectSceneProgramGroup> SceneProgramGroupComboBox::getCurrentSceneProgramGroup() const
{
    return groupAt(currentIndex());
}

void SceneProgramGroupComboBox::setProject(Project* project)
{
    // Filling the box announces no choice.
    const bool blocked = blockSignals(true);
    setCurrentIndex(0);
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        // Runs from the last group to the first, so a removal does not shift the items still to be
        // removed.
        for (int i = m_project->getProjectSceneProgramGroupsCount() - 1; i >= 0; --i) {
            if (const QSharedPointer<ProjectSceneProgramGroup> group = m_project->getProjectSceneProgramGroupAt(i))
                disconnect(group.data(), nullptr, this, nullptr);
            removeItem(i + 1);
        }
    }
    // Items of a project that went away without telling.
    while (count() > 1)
        removeItem(count() - 1);
    // Must be set before the fill, since slotGroupAdded fetches its group through m_project.
    m_project = project;
    if (m_project) {
        for (int i = 0; i < m_project->getProjectSceneProgramGroupsCount(); ++i)
            slotGroupAdded(i);
        connect(m_project, &Project::ProjectSceneProgramGroupAdded, this, &SceneProgramGroupComboBox::slotGroupAdded);
        connect(m_project, &Project::ProjectSceneProgramGroupRemoved, this,
                &SceneProgramGroupComboBox::slotGroupRemoved);
    }
    // Restores the earlier state instead of plain false, so a block set by the caller stays in
    // force.
    blockSignals(blocked);
}

void SceneProgramGroupComboBox::setSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    if (!m_project || !group) {
        setCurrentIndex(0);
        return;
    }
    // An index of -1 for a group the project does not hold would select item 0, "none".
    setCurrentIndex(m_project->getProjectSceneProgramGroupIndex(group) + 1);
}

void SceneProgramGroupComboBox::slotCurrentIndexChanged(int index)
{
    emit currentGroupChanged(groupAt(index));
}

void SceneProgramGroupComboBox::slotGroupAdded(int index)
{
    // The project must already hold the new group at this index when the slot runs.
    const QSharedPointer<ProjectSceneProgramGroup> group = m_project ? m_project->getProjectSceneProgramGroupAt(index)
                                                                     : QSharedPointer<ProjectSceneProgramGroup>();
    if (!group)
        return;
    // Inserting above the current item moves the current index, so currentGroupChanged can fire
    // again with the same group.
    insertItem(index + 1, group->getName());
    setItemData(index + 1, group->getDescription(), Qt::ToolTipRole);
    connect(group.data(), &NamedEntity::nameChanged, this, &SceneProgramGroupComboBox::slotGroupNameChanged);
    connect(group.data(), &NamedEntity::descriptionChanged, this,
            &SceneProgramGroupComboBox::slotGroupDescriptionChanged);
}

void SceneProgramGroupComboBox::slotGroupRemoved(int index, QSharedPointer<ProjectSceneProgramGroup> group)
{
    removeItem(index + 1);
    // The group comes with the signal because its index no longer has to lead to it in the
    // project.
    if (group)
        disconnect(group.data(), nullptr, this, nullptr);
}

int SceneProgramGroupComboBox::itemOfSender() const
{
    if (!m_project)
        return -1;
    for (int i = 0; i < m_project->getProjectSceneProgramGroupsCount(); ++i) {
        // sender() is set only while a slot runs through a signal, so a direct call of the name or
        // description slot finds no item and changes nothing.
        if (m_project->getProjectSceneProgramGroupAt(i).data() == sender())
            return i + 1;
    }
    return -1;
}

void SceneProgramGroupComboBox::slotGroupNameChanged(const QString& name)
{
    const int item = itemOfSender();
    if (item > 0)
        setItemText(item, name);
}

void SceneProgramGroupComboBox::slotGroupDescriptionChanged(const QString& description)
{
    const int item = itemOfSender();
    if (item > 0)
        setItemData(item, description, Qt::ToolTipRole);
}
