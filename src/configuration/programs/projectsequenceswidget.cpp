/*
 * Runs the page that lists a project's sequences, adding what is special to sequences to the
 * shared list page: its texts, its commands and the "New sequence" dialog. Toolbar actions and
 * list activation lead to the slots here, which work on the selected items. Changes to the
 * project's list go through undo commands, while opening and copying leave the list as it is. A
 * new sequence is filled with its steps first and handed to the project last.
 */
#include "configuration/programs/projectsequenceswidget.h"

#include "configuration/programs/projectsequenceparamswidget.h"
#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "model/projectlistcommands.h"
#include "model/projectsceneprogramgroup.h"
#include "widgets/emptydialog.h"

#include <QAction>

ProjectSequencesWidget::ProjectSequencesWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    m_importAction->setVisible(false);
    // Nothing is selected yet, so these start disabled; selectionChanged has their state worked
    // out again whenever the selection changes.
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction, m_scriptAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectSequencesWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectSequencesWidget::deleteActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectSequencesWidget::duplicateActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectSequencesWidget::slotEditActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectSequencesWidget::slotCheckDependency);
    // Copied sequences are what the sequence editor and the event actions paste.
    connect(m_copyAction, &QAction::triggered, this, &ProjectSequencesWidget::slotCopyActionTriggered);
    connect(m_listView, &QListView::activated, this, &ProjectSequencesWidget::slotActivated);
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectSequencesWidget::selectionChanged);
}

QStringList ProjectSequencesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete sequences"), tr("Some of selected sequences have dependencies."),
            tr("Are you sure you want to remove selected sequences?")};
}

QString ProjectSequencesWidget::proposedSequenceName(const QStringList& names)
{
    return Project::nextNumberedName(names, tr("New sequence"), Qt::CaseSensitive);
}

void ProjectSequencesWidget::selectionChanged()
{
    enableActionsBySelection();
}

void ProjectSequencesWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("New sequence"));
    dialog.setDefaultButton(QDialogButtonBox::Ok);
    auto* editor = new ProjectSequenceParamsWidget(false, nullptr);
    editor->setInit();
    editor->setProject(project);
    QSharedPointer<ProjectSequence> sequence(new ProjectSequence);
    // Named before the form receives it, so the dialog opens with the proposed name in its field.
    sequence->setName(proposedSequenceName(itemNames(project)));
    editor->setProjectSequence(sequence);
    dialog.setWidget(editor);
    // On cancel the sequence was never part of the project, so there is nothing to undo.
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The count is read first and the form is then detached. Otherwise each step added below would
    // signal the form, which would write the growing count into its spin box.
    const int steps = editor->getStepsCount();
    editor->setProjectSequence(nullptr);
    // Counting from 1 gives "step 1" to "step 3" for a count of 3. A count of 0 leaves the
    // sequence without steps.
    for (int i = 1; i <= steps; ++i) {
        QSharedPointer<ProjectSequenceStep> step(new ProjectSequenceStep);
        step->setName(tr("step %1").arg(i));
        // Before the sequence joins the project: its add command carries the steps.
        sequence->addSequenceStep(step);
    }
    UndoStack::getUndoStack()->push(
        new AddProjectSequenceCommand(project, sequence, Preferences::getInstance()->autonameNamedEntities()));
    openForEditing({sequence});
}

void ProjectSequencesWidget::slotEditActionTriggered()
{
    // Editing by the action needs exactly one selected sequence; with none or several it does
    // nothing.
    const List selected = selectedItems();
    if (selected.size() == 1)
        openForEditing(selected);
}

void ProjectSequencesWidget::slotActivated(const QModelIndex& index)
{
    if (const QSharedPointer<ProjectSequence> sequence = itemAtRow(index))
        openForEditing({sequence});
}

void ProjectSequencesWidget::duplicateActionTriggered()
{
    // The shared routine gets a function that builds the command for one sequence. The copy is
    // inserted right after its source: for a source at index 2 it goes to index 3.
    duplicateSelected(QStringLiteral("Duplicate sequences"),
                      [](Project* project, const QSharedPointer<ProjectSequence>& sequence) {
                          auto copy = QSharedPointer<ProjectSequence>::create(*sequence);
                          copy->setName(sequence->getName() + tr(" - copy"));
                          return new InsertProjectSequenceCommand(project, copy,
                                                                  project->getProjectSequenceIndex(sequence) + 1);
                      });
}

void ProjectSequencesWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectSequencesWidget::slotCopyActionTriggered()
{
    // An empty selection leaves the clipboard with what it had.
    const List sequences = selectedItems();
    if (!sequences.isEmpty())
        ProjectClipboard::getInstance()->setSequences(sequences);
}

void ProjectSequencesWidget::deleteActionTriggered()
{
    // The command type, the two texts and the callback are this page's part of the shared
    // deletion. The callback works on the undo stack it is handed, so dependent elements are
    // changed there as well.
    deleteSelected<RemoveProjectSequenceCommand>(
        tr("Some sequences are opened to edit. Continue without them?"),
        QStringLiteral("removing sequences with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}
