/*
 * Edits the steps of one sequence in a splitter: the step table with its toolbar on the left, the
 * actions of one chosen step on the right. The table's selection decides what copy, paste, delete
 * and the time field work on, while sequenceStepSelected decides which step the action table
 * shows. The two are separate, so selecting a row alone does not change the right side. Adding,
 * removing and completing steps goes through the undo stack, and the table model follows the
 * sequence's signals. The project, undo stack and sequence are set from outside, and the widget is
 * disabled without a sequence.
 */
#include "configuration/programs/projectsequencewidget.h"

#include "configuration/events/eventactiontable.h"
#include "configuration/programs/projectsequencesteptabledelegate.h"
#include "configuration/programs/projectsequencestepstablemodel.h"
#include "editing/childlistcommands.h"
#include "editing/projectclipboard.h"
#include "model/eventaction.h"
#include "model/projectsequence.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Complements that are added once however many earlier actions ask for them.
bool isDuplicateComplement(const QSharedPointer<EventAction>& complement,
                           const QList<QSharedPointer<EventAction>>& present)
{
    const EventAction::ActionType type = complement->getAction();
    switch (type) {
    case EventAction::SCENE_OFF:
    case EventAction::MASK_OFF:
    case EventAction::PROGRAM_OFF:
    case EventAction::SEQUENCE_OFF:
    case EventAction::DELAY_OFF:
    case EventAction::STATUS_OFF:
        // These switch off one particular element, so both the type and the element must match:
        // SCENE_OFF for two different scenes is kept twice.
        return std::any_of(present.cbegin(), present.cend(), [&](const QSharedPointer<EventAction>& action) {
            return action->getAction() == type && action->getConfigElement() == complement->getConfigElement();
        });
    // These are compared by type alone, so one is enough whatever element it carries.
    case EventAction::DMX_TRANSMIT_OFF:
    case EventAction::SELF_PROGRAMMING_OFF:
        return std::any_of(present.cbegin(), present.cend(), [type](const QSharedPointer<EventAction>& action) {
            return action->getAction() == type;
        });
    // Other kinds of complement are never taken as duplicates and may be added several times.
    default:
        return false;
    }
}

} // namespace

ProjectSequenceWidget::ProjectSequenceWidget(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
{
    auto* left = new QWidget(this);
    auto* layout = new QVBoxLayout(left);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QToolBar(left);
    m_toolBar->setObjectName(QStringLiteral("Sequence tool bar"));
    m_newAction = createAction(m_toolBar, tr("New step"), "tool_add");
    m_deleteAction = createAction(m_toolBar, tr("Delete step"), "tool_rem");
    m_editAction = createAction(m_toolBar, tr("Edit step"), "tool_edit");
    m_copyAction = createAction(m_toolBar, tr("Copy"), "tool_copy");
    m_pasteAction = createAction(m_toolBar, tr("Paste"), "tool_paste");
    m_timeEdit = new QTimeEdit(m_toolBar);
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    m_timeEdit->setMinimumTime(QTime(0, 0, 0, 100));
    m_toolBar->addWidget(m_timeEdit);
    m_copyAction->setEnabled(false);
    m_pasteAction->setEnabled(false);

    // The model and the delegate get no parent, so the destructor has to delete them itself.
    m_model = new ProjectSequenceStepsTableModel;
    m_delegate = new ProjectSequenceStepTableDelegate;
    m_table = new QTableView(left);
    m_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAcceptDrops(true);
    m_table->setDragEnabled(true);
    // A plain drag inside the table moves rows, which the model handles as a move and not as a
    // copy.
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    // Whole names and times, never cut short (the header has its sections once the model
    // is set); the last column takes the rest of the width.
    m_table->horizontalHeader()->setSectionResizeMode(ProjectSequenceStepsTableModel::NameColumn,
                                                      QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ProjectSequenceStepsTableModel::TimeColumn,
                                                      QHeaderView::ResizeToContents);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_table);

    m_actionTable = new EventActionTable(this);
    m_actionTable->getToolBar()->addSeparator();
    m_completePreviousAction =
        createAction(m_actionTable->getToolBar(), tr("Complete previous step"), "tool_seq_endprev");
    m_completeAllAction = createAction(m_actionTable->getToolBar(), tr("Complete all steps"), "tool_seq_endall");
    // Both stay disabled until sequenceStepSelected is given a step that has steps before it.
    m_completePreviousAction->setEnabled(false);
    m_completeAllAction->setEnabled(false);

    addWidget(left);
    addWidget(m_actionTable);

    connect(m_newAction, &QAction::triggered, this, &ProjectSequenceWidget::slotNewStepAction);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectSequenceWidget::slotDeleteStepAction);
    connect(m_editAction, &QAction::triggered, this, &ProjectSequenceWidget::slotEditAction);
    connect(m_copyAction, &QAction::triggered, this, &ProjectSequenceWidget::slotCopyAction);
    connect(m_pasteAction, &QAction::triggered, this, &ProjectSequenceWidget::slotPasteAction);
    connect(m_timeEdit, &QTimeEdit::timeChanged, this, &ProjectSequenceWidget::slotStepsTime);
    connect(m_completePreviousAction, &QAction::triggered, this, &ProjectSequenceWidget::slotCompletePreviousStep);
    connect(m_completeAllAction, &QAction::triggered, this, &ProjectSequenceWidget::slotCompleteAllSteps);
    connect(m_table, &QTableView::doubleClicked, this, &ProjectSequenceWidget::stepsTableClicked);
    connect(m_model, &ProjectSequenceStepsTableModel::StepsDropped, this, &ProjectSequenceWidget::slotStepsDropped);
    connect(ProjectClipboard::getInstance(), &ProjectClipboard::selectionChanged, this,
            &ProjectSequenceWidget::slotClipboardSelectionChanged);
    // The selection model exists only once the table has its model, and setting another model
    // would replace it. This connection must therefore come after setModel.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectSequenceWidget::slotTableSelectionChanged);
    // Lets eventFilter see the table's key presses before the table handles them.
    m_table->installEventFilter(this);
    m_actionTable->setProjectEvent(nullptr);
    setEnabled(false);
}

ProjectSequenceWidget::~ProjectSequenceWidget()
{
    // The view goes with its parent; the model and delegate it used go after it.
    delete m_table;
    m_table = nullptr;
    delete m_delegate;
    delete m_model;
}

QAction* ProjectSequenceWidget::createAction(QToolBar* bar, const QString& text, const char* icon)
{
    QAction* action = bar->addAction(IconLoader::getInstance()->getIcon(QLatin1String(icon)), text);
    action->setToolTip(text);
    action->setStatusTip(text);
    return action;
}

void ProjectSequenceWidget::setProject(Project* project)
{
    m_project = project;
    m_actionTable->setProject(project);
}

void ProjectSequenceWidget::setUndoStack(QUndoStack* undoStack)
{
    // The stack is kept in three places: here for the toolbar and keys, in the model for drops,
    // and in the action table. All must get the same one, so that undo runs through the changes in
    // the order they were made.
    m_undoStack = undoStack;
    m_model->setUndoStack(undoStack);
    m_actionTable->setUndoStack(undoStack);
}

void ProjectSequenceWidget::setProjectSequence(QSharedPointer<ProjectSequence> sequence)
{
    m_sequence = sequence;
    // The model is switched before the step is reset, since sequenceStepSelected highlights
    // through the model. Index -1 means no step and replaces the former sequence's step on the
    // right.
    m_model->setProjectSequence(sequence);
    sequenceStepSelected(-1);
    setEnabled(!sequence.isNull());
}

QList<QSharedPointer<ProjectSequenceStep>> ProjectSequenceWidget::getSelectedSteps() const
{
    QList<QSharedPointer<ProjectSequenceStep>> steps;
    if (!m_sequence)
        return steps;
    // The order is the one the selection model reports, which need not run from top to bottom.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows(0))
        steps.append(m_sequence->getSequenceStepAt(index.row()));
    return steps;
}

// Makes one step the subject of the action table, of the highlight and of the two completing
// actions. Callers pass -1 for no step.
void ProjectSequenceWidget::sequenceStepSelected(int index)
{
    if (!m_sequence) {
        m_completePreviousAction->setEnabled(false);
        m_completeAllAction->setEnabled(false);
        m_actionTable->setProjectEvent(nullptr);
        m_model->notifySelected(nullptr);
        return;
    }
    const QSharedPointer<ProjectSequenceStep> step = m_sequence->getSequenceStepAt(index);
    // The first step has none before it to complete. With 4 steps, index 0 enables neither action,
    // index 1 only "Complete previous step", and index 3, the last, both.
    if (index <= 0) {
        m_completePreviousAction->setEnabled(false);
        m_completeAllAction->setEnabled(false);
    } else {
        m_completePreviousAction->setEnabled(!step.isNull());
        m_completeAllAction->setEnabled(step && index == m_sequence->getSequenceStepsCount() - 1);
    }
    // The action table and the highlight get the same step, so the marked row tells whose actions
    // are on the right.
    m_actionTable->setProjectEvent(step);
    m_model->notifySelected(step);
}

void ProjectSequenceWidget::stepsTableClicked(QModelIndex index)
{
    if (!m_sequence || index.row() < 0)
        return;
    const bool lastRow = index.row() == m_sequence->getSequenceStepsCount() - 1;
    // Cells with an in-place editor open it on a double click instead.
    if (index.column() == ProjectSequenceStepsTableModel::CumulativeTimeColumn
        || (index.column() == ProjectSequenceStepsTableModel::TimeColumn && lastRow))
        sequenceStepSelected(index.row());
}

void ProjectSequenceWidget::slotEditAction()
{
    if (!m_sequence)
        return;
    // Selecting a row does not show its actions; this action, or a double click on a cell without
    // an editor, does. With several rows selected there is no single step to show, so nothing
    // happens.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    if (rows.size() == 1)
        sequenceStepSelected(rows.first().row());
}

void ProjectSequenceWidget::slotTableSelectionChanged()
{
    // The new selection only affects copying here; the step in the action table stays.
    m_copyAction->setEnabled(!m_table->selectionModel()->selectedRows(0).isEmpty());
}

void ProjectSequenceWidget::slotClipboardSelectionChanged()
{
    const int type = ProjectClipboard::getInstance()->getSelectionType();
    // A range test that depends on the order of the clipboard's enum. A kind placed between these
    // two would enable pasting as well, though slotPasteAction ignores kinds it does not list.
    m_pasteAction->setEnabled(type >= ProjectClipboard::Sequences && type <= ProjectClipboard::Events);
}

void ProjectSequenceWidget::slotStepsTime(QTime time)
{
    if (!m_sequence)
        return;
    // All selected steps get the same wait. The steps' own signals then make the model refresh the
    // times and the totals.
    for (const QSharedPointer<ProjectSequenceStep>& step : getSelectedSteps()) {
        if (step)
            step->setDelayTime(time);
    }
}

void ProjectSequenceWidget::slotCopyAction()
{
    const QList<QSharedPointer<ProjectSequenceStep>> steps = getSelectedSteps();
    // With nothing selected the clipboard keeps its former content.
    if (!steps.isEmpty())
        ProjectClipboard::getInstance()->setSequenceSteps(steps);
}

void ProjectSequenceWidget::slotNewStepAction()
{
    if (!m_sequence || !m_undoStack)
        return;
    QSharedPointer<ProjectSequenceStep> step(new ProjectSequenceStep);
    // Numbered by position: with 3 steps the new one is "step 4".
    step->setName(tr("step %1").arg(m_sequence->getSequenceStepsCount() + 1));
    m_undoStack->push(new AddProjectSequenceStepCommand(m_sequence, step));
    // Pushing a command runs it at once, so the count already includes the new step and count - 1
    // is its row.
    m_table->selectRow(m_sequence->getSequenceStepsCount() - 1);
    m_actionTable->setProjectEvent(step);
}

void ProjectSequenceWidget::slotDeleteStepAction()
{
    // The steps are collected before anything is removed. The commands name steps and not rows, so
    // rows shifting during the macro do no harm.
    const QList<QSharedPointer<ProjectSequenceStep>> steps = getSelectedSteps();
    if (!m_sequence || !m_undoStack || steps.isEmpty())
        return;
    // Cancel is the default button, so pressing Enter by habit deletes nothing.
    const int answer = IconMessageBox::question(this, tr("Confirm delete steps"),
                                                tr("Do you want to delete selected steps?"),
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    m_undoStack->beginMacro(QStringLiteral("deleting selected steps"));
    for (const QSharedPointer<ProjectSequenceStep>& step : steps)
        m_undoStack->push(new RemoveProjectSequenceStepCommand(m_sequence, step));
    m_undoStack->endMacro();
    m_table->clearSelection();
    // The step on the right may be one of those just removed, so the action table and the
    // highlight are reset.
    sequenceStepSelected(-1);
}

void ProjectSequenceWidget::slotPasteAction()
{
    if (!m_sequence || !m_undoStack)
        return;
    // Without a selection the steps are appended. Otherwise they go in front of the last row the
    // selection reports: two steps pasted with row 2 selected take rows 2 and 3, and the old row 2
    // becomes row 4.
    int row = m_sequence->getSequenceStepsCount();
    const QModelIndexList selected = m_table->selectionModel()->selectedRows(0);
    if (!selected.isEmpty())
        row = selected.constLast().row();

    ProjectClipboard* clipboard = ProjectClipboard::getInstance();
    QList<QSharedPointer<ProjectSequenceStep>> steps;
    // The clipboard holds one kind at a time, so one list is filled and the others are empty.
    // Passing m_sequence makes copiedSteps skip the sequence being edited.
    switch (clipboard->getSelectionType()) {
    case ProjectClipboard::Events:
        steps = ProjectSequenceStepsTableModel::copiedSteps(clipboard->getEvents(), {}, {}, {}, m_sequence);
        break;
    case ProjectClipboard::Delays:
        steps = ProjectSequenceStepsTableModel::copiedSteps({}, clipboard->getDelays(), {}, {}, m_sequence);
        break;
    case ProjectClipboard::Sequences:
        steps = ProjectSequenceStepsTableModel::copiedSteps({}, {}, clipboard->getSequences(), {}, m_sequence);
        break;
    case ProjectClipboard::SequenceSteps:
        // Copied steps may come from the sequence shown here; only whole sequences are checked
        // against it.
        steps = ProjectSequenceStepsTableModel::copiedSteps({}, {}, {}, clipboard->getSequenceSteps(), m_sequence);
        break;
    default:
        break;
    }
    // Nothing usable on the clipboard ends here, before a macro is opened.
    if (steps.isEmpty())
        return;
    m_undoStack->beginMacro(QStringLiteral("paste sequence steps"));
    QList<int> rows;
    for (int i = 0; i < steps.size(); ++i) {
        steps.at(i)->setDescription(QString());
        m_undoStack->push(new InsertProjectSequenceStepCommand(m_sequence, steps.at(i), row + i));
        rows.append(row + i);
    }
    m_undoStack->endMacro();
    // Pasted rows are selected in the same way as dropped ones.
    slotStepsDropped(rows);
}

void ProjectSequenceWidget::slotStepsDropped(QList<int> rows)
{
    // Cleared first, because the Select flag below only adds to the selection.
    m_table->clearSelection();
    QItemSelection selection;
    // The range covers every column, since selectedRows reports only rows that are selected in
    // full. Rows are joined into one selection and applied in a single call.
    for (int row : rows)
        selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    m_table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void ProjectSequenceWidget::slotCompletePreviousStep()
{
    complementSteps(false);
}

void ProjectSequenceWidget::slotCompleteAllSteps()
{
    complementSteps(true);
}

// Adds to the step in the action table the complements of actions found in earlier steps, either
// the one before it or all of them. Actions already there, or still to come in those steps, can
// make a complement needless. The additions go to the end of the step's actions as one macro.
void ProjectSequenceWidget::complementSteps(bool complementAll)
{
    if (!m_sequence || !m_undoStack)
        return;
    // The step comes from the action table, not from the selected rows. The cast gives null when
    // no step is shown there, and the index is then -1.
    const QSharedPointer<ProjectSequenceStep> step = m_actionTable->getProjectEvent().dynamicCast<ProjectSequenceStep>();
    const int index = step ? m_sequence->getSequenceStepIndex(step) : -1;
    if (!step || index < 1)
        return;
    // Completing all steps is meant for the last step only, the same condition that enables its
    // action.
    if (complementAll && index != m_sequence->getSequenceStepsCount() - 1)
        return;
    QList<QSharedPointer<ProjectSequenceStep>> sources;
    // For index 3 this takes steps 0, 1 and 2 when completing all, and only step 2 otherwise.
    for (int i = complementAll ? 0 : index - 1; i < index; ++i)
        sources.append(m_sequence->getSequenceStepAt(i));

    // Holds the actions a complement is compared with: those of the source steps and those the
    // target step already has. It shrinks and grows during the loop below.
    QList<QSharedPointer<EventAction>> present;
    auto collect = [&present](const QSharedPointer<ProjectSequenceStep>& source) {
        for (int i = 0; source && i < source->getEventActionsCount(); ++i) {
            if (const QSharedPointer<EventAction> action = source->getEventActionAt(i))
                present.append(action);
        }
    };
    for (const QSharedPointer<ProjectSequenceStep>& source : qAsConst(sources))
        collect(source);
    collect(step);

    QList<QSharedPointer<EventAction>> additions;
    for (const QSharedPointer<ProjectSequenceStep>& source : qAsConst(sources)) {
        for (int i = 0; source && i < source->getEventActionsCount(); ++i) {
            const QSharedPointer<EventAction> action = source->getEventActionAt(i);
            if (!action)
                continue;
            const QSharedPointer<EventAction> complement = complementaryAction(action);
            // Each action leaves the list when its turn comes, so only later actions, the target's
            // own and earlier additions can block a complement. If SCENE_OFF for a scene is
            // wanted, the same SCENE_OFF later in the sources blocks it; one already passed does
            // not, as the scene was acted on again after it.
            present.removeAll(action);
            // Actions without a complement add nothing.
            if (complement && !isDuplicateComplement(complement, present)) {
                additions.append(complement);
                // Recorded at once, so a later source action asking for the same complement finds
                // it here.
                present.append(complement);
            }
        }
    }
    if (additions.isEmpty())
        return;
    // Taken before the inserts make it grow: with 2 actions present, 3 additions go to positions
    // 2, 3 and 4.
    const int count = step->getEventActionsCount();
    m_undoStack->beginMacro(QStringLiteral("completing sequece steps"));
    for (int j = 0; j < additions.size(); ++j)
        m_undoStack->push(new InsertProjectEventActionCommand(step, additions.at(j), count + j));
    m_undoStack->endMacro();
}

bool ProjectSequenceWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The table would take Ctrl+C for the text of a cell: the editor's keys come first.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEditorKey(key)) {
            // The handler is called directly and the event is reported as dealt with, so the table
            // does not act on the key too. Other keys, such as the arrows, still reach the table.
            keyPressEvent(key);
            return true;
        }
    }
    return QSplitter::eventFilter(watched, event);
}

// Has to name the same keys that keyPressEvent acts on. A key listed only here would be kept from
// the table without doing anything.
bool ProjectSequenceWidget::isEditorKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        return true;
    // The modifiers are compared as a whole, so Ctrl+Shift+C does not count. Delete above is taken
    // with any modifiers.
    return event->modifiers() == Qt::ControlModifier
           && (event->key() == Qt::Key_C || event->key() == Qt::Key_V || event->key() == Qt::Key_X);
}

// Reached from eventFilter while the table has the focus, and from Qt when the key comes to this
// widget itself.
void ProjectSequenceWidget::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_C) {
        event->accept();
        slotCopyAction();
    } else if (ctrl && event->key() == Qt::Key_V) {
        event->accept();
        slotPasteAction();
    } else if (ctrl && event->key() == Qt::Key_X) {
        event->accept();
        // Copying comes first, because deleting clears the selection it reads. If the deletion is
        // cancelled, the steps stay and the clipboard still holds them.
        slotCopyAction();
        slotDeleteStepAction();
    } else if (event->key() == Qt::Key_Delete) {
        event->accept();
        slotDeleteStepAction();
    } else {
        // The base handler leaves keys it does not use unaccepted, so they pass on to the parent
        // widget.
        QWidget::keyPressEvent(event);
    }
}
