/*
 * Runs the page that lists delays and turns its actions into edits. New, duplicate and delete work
 * through undo commands, edit and activation lead to openForEditing, and copy fills the project
 * clipboard. Actions that need a selection start disabled, and a selection change lets the base
 * page set them again.
 */
#include "configuration/programs/projectdelayswidget.h"

#include "configuration/programs/projectdelayparamswidget.h"
#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "model/projectlistcommands.h"
#include "model/projectsceneprogramgroup.h"
#include "widgets/emptydialog.h"

#include <QAction>

ProjectDelaysWidget::ProjectDelaysWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    m_importAction->setVisible(false);
    // The new action is left out of this list, since creating a delay needs no selection.
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction, m_scriptAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectDelaysWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectDelaysWidget::deleteActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectDelaysWidget::duplicateActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectDelaysWidget::slotEditActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectDelaysWidget::slotCheckDependency);
    // Copied delays are what the sequence editor and the event actions paste.
    connect(m_copyAction, &QAction::triggered, this, &ProjectDelaysWidget::slotCopyActionTriggered);
    connect(m_listView, &QListView::activated, this, &ProjectDelaysWidget::slotActivated);
    // The selection model comes with the view's model, so the view must have its model before this
    // line runs.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectDelaysWidget::selectionChanged);
}

QStringList ProjectDelaysWidget::askForItemDeletionTexts() const
{
    return {tr("Delete delays"), tr("Some of selected delays have dependencies."),
            tr("Are you sure you want to remove selected delays?")};
}

QString ProjectDelaysWidget::proposedDelayName(const QStringList& names)
{
    // Case counts in the comparison, so names that differ only in capitals are different names.
    return Project::nextNumberedName(names, tr("New delay"), Qt::CaseSensitive);
}

void ProjectDelaysWidget::selectionChanged()
{
    enableActionsBySelection();
}

// Edits a delay that the project does not hold yet. Cancelling returns before the push, so the
// delay is released with the local pointer and the project gets no command.
void ProjectDelaysWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    EmptyDialog dialog(this);
    dialog.setDefaultButton(QDialogButtonBox::Ok);
    auto* editor = new ProjectDelayParamsWidget(this);
    QSharedPointer<ProjectDelay> delay(new ProjectDelay);
    delay->setName(proposedDelayName(itemNames(project)));
    editor->setProjectDelay(delay);
    dialog.setWidget(editor);
    dialog.setWindowTitle(tr("New delay"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Makes the form let go of the delay, so that later changes to it no longer reach the form.
    editor->setProjectDelay(nullptr);
    if (!accepted)
        return;
    UndoStack::getUndoStack()->push(
        new AddProjectDelayCommand(project, delay, Preferences::getInstance()->autonameNamedEntities()));
    // Comes after the push, which runs the command's redo at once, so the delay is added before it
    // is opened.
    openForEditing({delay});
}

void ProjectDelaysWidget::slotEditActionTriggered()
{
    // Editing takes exactly one delay; with none or several selected nothing happens.
    const List selected = selectedItems();
    if (selected.size() == 1)
        openForEditing(selected);
}

void ProjectDelaysWidget::slotActivated(const QModelIndex& index)
{
    // An index that yields no delay gives a null pointer and is ignored.
    if (const QSharedPointer<ProjectDelay> delay = itemAtRow(index))
        openForEditing({delay});
}

void ProjectDelaysWidget::duplicateActionTriggered()
{
    duplicateSelected(tr("Duplicating delays"), [](Project* project, const QSharedPointer<ProjectDelay>& delay) {
        auto copy = QSharedPointer<ProjectDelay>::create(*delay);
        copy->setName(delay->getName() + tr(" - copy"));
        // The copy goes right behind its source: a delay at index 2 gets its copy at index 3.
        return new InsertProjectDelayCommand(project, copy, project->getProjectDelayIndex(delay) + 1);
    });
}

void ProjectDelaysWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectDelaysWidget::slotCopyActionTriggered()
{
    const List delays = selectedItems();
    // An empty selection leaves the earlier clipboard content in place.
    if (!delays.isEmpty())
        ProjectClipboard::getInstance()->setDelays(delays);
}

void ProjectDelaysWidget::deleteActionTriggered()
{
    // The base page supplies the flow; this call adds the command type, the texts and the way uses
    // of the delays are removed, which goes through the stack handed to the lambda.
    deleteSelected<RemoveProjectDelayCommand>(
        tr("Some delays are opened to edit. Continue without them?"), QStringLiteral("removing delays with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}
