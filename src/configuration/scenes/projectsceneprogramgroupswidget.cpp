/*
 * Runs the page on which scene and program groups are created, edited, duplicated and deleted. The
 * constructor ties the actions and the list view to slots, and a change of selection decides which
 * actions can be used. New, duplicated and deleted groups go through undo commands, so the page
 * itself never inserts into or removes from the project's list. Editing has two ways in, the edit
 * action and the activation of a row, and both end in editGroup. Work on the selected rows is left
 * to the base class template, which gets a command type or a lambda from here.
 */
#include "configuration/scenes/projectsceneprogramgroupswidget.h"

#include "model/projectlistcommands.h"
#include "model/projectsceneprogramgroup.h"
#include "widgets/newnamedentitydialog.h"

#include <QAction>
#include <QRegExp>

#include <algorithm>

ProjectSceneProgramGroupsWidget::ProjectSceneProgramGroupsWidget(QWidget* parent)
    : ConfigElementListPage(parent, false)
{
    m_selectAction->setVisible(true);
    m_importAction->setVisible(false);
    // These actions work on selected groups and nothing has been selected yet, so they start
    // disabled until selectionChanged enables them. The new action is not in the list because it
    // needs no selection.
    for (QAction* action :
         {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction, m_editAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectSceneProgramGroupsWidget::slotNewActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectSceneProgramGroupsWidget::deleteActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectSceneProgramGroupsWidget::slotEditActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this,
            &ProjectSceneProgramGroupsWidget::slotDuplicateActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectSceneProgramGroupsWidget::slotCheckDependency);
    connect(m_moveAction, &QAction::triggered, this, &ProjectSceneProgramGroupsWidget::slotMoveActionTriggered);
    connect(m_listView, &QListView::activated, this, &ProjectSceneProgramGroupsWidget::slotActivated);
    // This binds to the selection model the view has right now. Calling setModel on the view later
    // would give it another selection model, and the enabled states would then stop following the
    // selection.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectSceneProgramGroupsWidget::selectionChanged);
}

QStringList ProjectSceneProgramGroupsWidget::askForItemDeletionTexts() const
{
    return {tr("Delete groups"), tr("Some of selected groups have dependencies."),
            tr("Are you sure you want to remove selected groups?")};
}

void ProjectSceneProgramGroupsWidget::selectionChanged()
{
    const int count = selectedCount();
    for (QAction* action : {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction})
        action->setEnabled(count > 0);
    // The edit dialog holds one name and one description, so editing needs exactly one group,
    // while the other actions accept several.
    m_editAction->setEnabled(count == 1);
}

QString ProjectSceneProgramGroupsWidget::proposedGroupName(const QStringList& existingNames)
{
    // The first capture is the number and the second is whatever touches it. The pattern is
    // translated just like the names returned below, so a translation has to keep both captures
    // and match its own "New group %1", or existing names would not be recognised.
    const QRegExp pattern(tr("New group\\s*(\\d+)([^\\s]*)"), Qt::CaseSensitive, QRegExp::RegExp);
    QList<int> numbers;
    for (const QString& name : existingNames) {
        // "New group 7 - copy" counts as 7 because a blank follows the number, while "New group
        // 9b" is skipped because its second capture is "b".
        if (pattern.indexIn(name) < 0 || !pattern.cap(2).isEmpty())
            continue;
        bool ok = false;
        const int number = pattern.cap(1).toInt(&ok, 10);
        // Digits too long for an int make toInt fail and count as 0, so such a name alone leads to
        // "New group 1".
        numbers.append(ok ? number : 0);
    }
    if (numbers.isEmpty())
        return tr("New group 1");
    // Gaps are not filled: with the numbers 1, 2 and 5 the result is "New group 6".
    return tr("New group %1").arg(*std::max_element(numbers.cbegin(), numbers.cend()) + 1);
}

void ProjectSceneProgramGroupsWidget::slotNewActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    QStringList names;
    for (int i = 0; i < project->getProjectSceneProgramGroupsCount(); ++i) {
        if (const QSharedPointer<ProjectSceneProgramGroup> group = project->getProjectSceneProgramGroupAt(i))
            names.append(group->getName());
    }
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(tr("New group"));
    dialog.setName(proposedGroupName(names));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The group is created only after the dialog is accepted, so cancelling leaves nothing behind.
    // The push runs the command at once and hands its ownership to the stack.
    auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
    group->setName(dialog.getName());
    group->setDescription(dialog.getDescription());
    UndoStack::getUndoStack()->push(new AddProjectSceneProgramGroupCommand(project, group, nullptr));
}

void ProjectSceneProgramGroupsWidget::editGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    // Activating a row may yield no group, and slotActivated passes the result on unchecked, so
    // the null case ends here.
    if (!group)
        return;
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(tr("Edit Group"));
    dialog.setName(group->getName());
    dialog.setDescription(group->getDescription());
    if (dialog.exec() != QDialog::Accepted)
        return;
    group->setName(dialog.getName());
    group->setDescription(dialog.getDescription());
}

void ProjectSceneProgramGroupsWidget::slotEditActionTriggered()
{
    const QList<QSharedPointer<ProjectSceneProgramGroup>> groups = selectedItems();
    if (groups.size() == 1)
        editGroup(groups.constFirst());
}

void ProjectSceneProgramGroupsWidget::slotActivated(const QModelIndex& index)
{
    editGroup(itemAtRow(index));
}

void ProjectSceneProgramGroupsWidget::slotDuplicateActionTriggered()
{
    duplicateSelected(QStringLiteral("Duplicating groups"),
                      [](Project* project, const QSharedPointer<ProjectSceneProgramGroup>& group) {
                          // The copy constructor gives the duplicate its own object, so the suffix
                          // added to the name leaves the source group untouched.
                          auto copy = QSharedPointer<ProjectSceneProgramGroup>::create(*group);
                          copy->setName(group->getName() + tr(" - copy"));
                          // The index is looked up when the command is built, and adding one puts
                          // the copy right behind its source: a group at index 2 gets its copy at
                          // index 3.
                          return new InsertProjectSceneProgramGroupCommand(
                              project, copy, project->getProjectSceneProgramGroupIndex(group) + 1, nullptr);
                      });
}

void ProjectSceneProgramGroupsWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectSceneProgramGroupsWidget::deleteActionTriggered()
{
    // The template argument is the command that removes a group. The lambda covers the dependent
    // elements: it clears their group references on the stack it is given, so that this can be
    // undone together with the removal.
    deleteSelected<RemoveProjectSceneProgramGroupCommand>(
        tr("Some groups are opened to edit. Continue without them?"),
        QStringLiteral("removing scene program groups with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.clearProjectSceneProgramGroups(stack); });
}
