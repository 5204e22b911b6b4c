/*
 * Connects the actions of the masks page to creating, editing, duplicating, copying and deleting
 * masks. The list selection decides which actions are enabled and which masks they work on, while
 * a new mask comes from a dialog. Adding and duplicating use undo commands; opening for editing,
 * showing dependencies and deleting run through helpers of the shared list page.
 */
#include "configuration/scenes/projectmaskswidget.h"

#include "configuration/scenes/projectmaskdialog.h"
#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "model/projectlistcommands.h"

#include <QAction>

ProjectMasksWidget::ProjectMasksWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    m_selectAction->setVisible(true);
    m_importAction->setVisible(false);
    // Nothing is selected at the start. selectionChanged() later switches these actions, except
    // paste and script, which it leaves alone.
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction, m_scriptAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectMasksWidget::slotNewActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectMasksWidget::deleteActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectMasksWidget::slotEditActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectMasksWidget::slotDuplicateActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectMasksWidget::slotCheckDependency);
    connect(m_listView, &QListView::activated, this, &ProjectMasksWidget::slotActivated);
    // Qt gives a view a new selection model when its model is set, so the list's model has to be
    // in place before this connection.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectMasksWidget::selectionChanged);
}

QStringList ProjectMasksWidget::askForItemDeletionTexts() const
{
    return {tr("Delete masks"), tr("Some of selected masks have dependencies."),
            tr("Are you sure you want to remove selected masks?")};
}

void ProjectMasksWidget::selectionChanged()
{
    const bool any = selectedCount() > 0;
    for (QAction* action :
         {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction, m_editAction})
        action->setEnabled(any);
}

void ProjectMasksWidget::slotNewActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    // The null mask makes the dialog create one; after a cancel nothing is pushed.
    ProjectMaskDialog dialog(project, {}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSharedPointer<ProjectMask> mask = dialog.getMask();
    // Named before the push, so a name left empty goes in as the proposed default.
    mask->setName(dialog.getName());
    UndoStack::getUndoStack()->push(
        new AddProjectMaskCommand(project, mask, Preferences::getInstance()->autonameNamedEntities(), nullptr));
    // push() has already run the command by now, so the mask is opened after it was added.
    openForEditing({mask});
}

void ProjectMasksWidget::slotEditActionTriggered()
{
    openForEditing(selectedItems());
}

void ProjectMasksWidget::slotActivated(const QModelIndex& index)
{
    if (const QSharedPointer<ProjectMask> mask = itemAtRow(index))
        openForEditing({mask});
}

void ProjectMasksWidget::slotDuplicateActionTriggered()
{
    duplicateSelected(QStringLiteral("Duplicating masks"), [](Project* project, const QSharedPointer<ProjectMask>& mask) {
        auto copy = QSharedPointer<ProjectMask>::create(*mask);
        copy->setName(mask->getName() + tr(" - copy"));
        // The copy goes right after its original: a mask at index 2 gets its copy at index 3.
        return new InsertProjectMaskCommand(project, copy, project->getProjectMaskIndex(mask) + 1, nullptr);
    });
}

void ProjectMasksWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectMasksWidget::slotCopyActionTriggered()
{
    const QList<QSharedPointer<ProjectMask>> masks = selectedItems();
    // An empty selection leaves the clipboard's content untouched.
    if (!masks.isEmpty())
        ProjectClipboard::getInstance()->setMasks(masks);
}

void ProjectMasksWidget::deleteActionTriggered()
{
    // The lambda tells deleteSelected() how to remove the elements that use the masks, on the
    // stack it is given.
    deleteSelected<RemoveProjectMaskCommand>(
        tr("Some masks are opened to edit. Continue without them?"), QStringLiteral("removing masks with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}
