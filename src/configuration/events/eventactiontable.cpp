/*
 * Shows the actions of one ProjectEvent in a table with a tool bar, and turns clicks, keys, pastes
 * and dialog results into undo commands. The project, the event and the undo stack come in through
 * setters that hand them to the model too, and the widget stays disabled until it has an event.
 * Edits that can touch several actions are grouped in a macro, so they are undone in one step.
 * Selection changes decide which tool bar actions are enabled, and clipboard changes decide about
 * Paste. The dialogs are modal, and a cancelled one pushes nothing.
 */
#include "configuration/events/eventactiontable.h"

#include "configuration/events/eventactioneditdialog.h"
#include "configuration/events/eventactionelementwidget.h"
#include "configuration/events/eventactionparameterdelegate.h"
#include "configuration/events/eventactionstatuslimitdelegate.h"
#include "configuration/events/eventactiontabledelegate.h"
#include "configuration/events/eventactiontablemodel.h"
#include "configuration/events/eventactiontableview.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondwidget.h"
#include "configuration/events/timefromtorestrwidget.h"
#include "configuration/events/timerestrwidget.h"
#include "core/userprompts.h"
#include "editing/childlistcommands.h"
#include "editing/elementpropertycommands.h"
#include "editing/projectclipboard.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

// Wraps each element in a new EventAction of the given type and keeps the order of the list. Null
// elements are skipped, so the result can be shorter than the input: scene, null, scene gives two
// actions. Because the objects are new on each call, pasting the same elements twice gives
// separate actions.
template <typename T>
QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<T>>& elements,
                                                                   EventAction::ActionType type)
{
    QList<QSharedPointer<EventAction>> actions;
    for (const QSharedPointer<T>& element : elements) {
        if (!element)
            continue;
        QSharedPointer<EventAction> action(new EventAction);
        action->setAction(element, type);
        actions.append(action);
    }
    return actions;
}

// The template's body is in this source file, so code in other source files can link only against
// the element types instantiated here. A further type used elsewhere needs its own instantiation.
template QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<ProjectScene>>&,
                                                                            EventAction::ActionType);
template QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<ProjectMask>>&,
                                                                            EventAction::ActionType);
template QList<QSharedPointer<EventAction>>
EventActionTable::createActions(const QList<QSharedPointer<ProjectProgram>>&, EventAction::ActionType);
template QList<QSharedPointer<EventAction>>
EventActionTable::createActions(const QList<QSharedPointer<ProjectSequence>>&, EventAction::ActionType);
template QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<ProjectDelay>>&,
                                                                            EventAction::ActionType);
template QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<ProjectMovie>>&,
                                                                            EventAction::ActionType);
template QList<QSharedPointer<EventAction>> EventActionTable::createActions(const QList<QSharedPointer<ProjectZone>>&,
                                                                            EventAction::ActionType);

EventActionTable::EventActionTable(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setMinimumWidth(600);

    // The model, the delegates and the view are children of this widget, which deletes them. A Qt
    // view does not take ownership of its model or its delegates.
    m_model = new EventActionTableModel(this);
    m_delegate = new EventActionTableDelegate(this);
    m_parameterDelegate = new EventActionParameterDelegate(this);
    m_statusDelegate = new EventActionStatusLimitDelegate(this);
    m_view = new EventActionTableView(this);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_view->verticalHeader()->setDefaultSectionSize(60);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // A delegate set for a column takes precedence over the general one, so m_delegate serves the
    // columns other than these two.
    m_view->setItemDelegateForColumn(EventActionTableModel::ParameterColumn, m_parameterDelegate);
    m_view->setItemDelegateForColumn(EventActionTableModel::StatusLimitColumn, m_statusDelegate);

    m_view->setAcceptDrops(true);
    m_view->setDragEnabled(true);
    m_view->setDropIndicatorShown(true);
    // Drops go between rows, never onto one.
    m_view->setDragDropOverwriteMode(false);
    m_view->setDefaultDropAction(Qt::MoveAction);
    // The selection model's selectedRows() counts a row only when all its columns are selected, so
    // selecting by cell would leave the tool bar without rows to work on.
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    // Overrides the fixed mode for the last column, which takes the width the others leave.
    m_view->horizontalHeader()->setStretchLastSection(true);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Event action tool bar"));
    // Gives the buttons a common setup and connects each to a slot without arguments, so the
    // checked flag of triggered() is dropped. New action is the one button that starts enabled;
    // the others wait for a selection or for clipboard content.
    auto addAction = [this](const QString& text, const char* icon, bool enabled, void (EventActionTable::*slot)()) {
        QAction* action = m_toolBar->addAction(IconLoader::getInstance()->getIcon(QLatin1String(icon)), text);
        action->setToolTip(text);
        action->setStatusTip(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction(tr("New action"), "tool_add", true, &EventActionTable::slotNewAction);
    m_deleteAction = addAction(tr("Delete action"), "tool_rem", false, &EventActionTable::slotDeleteAction);
    m_setAction = addAction(tr("Set action"), "tool_set_actions", false, &EventActionTable::slotSetAction);
    m_timeAction = addAction(tr("Set time limits"), "tool_set_time", false, &EventActionTable::slotSetTimeLimits);
    m_statusAction =
        addAction(tr("Set status limits"), "tool_set_stat", false, &EventActionTable::slotSetStatusLimits);
    m_copyAction = addAction(tr("Copy"), "tool_copy", false, &EventActionTable::slotCopyAction);
    m_pasteAction = addAction(tr("Paste"), "tool_paste", false, &EventActionTable::slotPasteAction);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_view);

    connect(m_view, &QAbstractItemView::doubleClicked, this, &EventActionTable::slotDoubleClicked);
    connect(m_model, &EventActionTableModel::ActionsDropped, this, &EventActionTable::slotActionsDropped);
    connect(ProjectClipboard::getInstance(), &ProjectClipboard::selectionChanged, this,
            &EventActionTable::slotClipboardSelectionChanged);
    // Has to follow setModel(), which gives the view a new selection model. After another
    // setModel() this connection would still be to the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EventActionTable::slotTableSelectionChanged);

    setEnabled(false);
}

EventActionTable::~EventActionTable() = default;

void EventActionTable::setProject(Project* project)
{
    m_project = project;
    m_model->setProject(project);
}

void EventActionTable::setUndoStack(QUndoStack* stack)
{
    m_undoStack = stack;
    m_model->setUndoStack(stack);
}

// m_event changes before the model's event. A selection change signalled while the model still
// holds the former event thus finds the two unequal in slotTableSelectionChanged(), which then
// disables the buttons instead of looking up rows of one event in the other. A null event disables
// the whole widget.
void EventActionTable::setProjectEvent(QSharedPointer<ProjectEvent> event)
{
    m_event = event;
    m_model->setProjectEvent(event);
    setEnabled(!event.isNull());
}

// The rows come in the order in which the selection model reports them; they are not sorted here.
QList<int> EventActionTable::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// Goes through the model's role and so needs no m_event. A row without such data gives a null
// pointer, which the callers test for.
QSharedPointer<EventAction> EventActionTable::actionOfRow(int row) const
{
    return m_model->index(row, 0).data(EventActionTableModel::EventActionRole).value<QSharedPointer<EventAction>>();
}

// Looks the selected rows up in m_event, not in the model, so it relies on both having the same
// event. Without an event the list is empty, whatever is selected.
QList<QSharedPointer<EventAction>> EventActionTable::selectedActions() const
{
    QList<QSharedPointer<EventAction>> actions;
    if (!m_event)
        return actions;
    for (int row : selectedRows())
        actions.append(m_event->getEventActionAt(row));
    return actions;
}

// Takes ownership of the commands: they go to the undo stack, or are deleted here when there is
// none. An empty list returns before beginMacro(), so an edit that changes nothing leaves no empty
// step in the history. Pushing a command also executes it, so they take effect in list order.
void EventActionTable::pushAll(const QString& macro, const QList<QUndoCommand*>& commands)
{
    if (commands.isEmpty() || !m_undoStack) {
        qDeleteAll(commands);
        return;
    }
    m_undoStack->beginMacro(macro);
    for (QUndoCommand* command : commands)
        m_undoStack->push(command);
    m_undoStack->endMacro();
}

void EventActionTable::slotTableSelectionChanged()
{
    const QList<QAction*> dependent = {m_deleteAction, m_timeAction, m_statusAction, m_copyAction, m_setAction};
    if (m_model->getProjectEvent() != m_event) {
        for (QAction* action : dependent)
            action->setEnabled(false);
        return;
    }
    const QList<QSharedPointer<EventAction>> actions = selectedActions();
    const bool any = !actions.isEmpty();
    for (QAction* action : {m_deleteAction, m_timeAction, m_statusAction, m_copyAction})
        action->setEnabled(any);

    // Set action needs more than a selection: the actions must share one element type, because the
    // dialog offers a single action type for them all. The first action fixes the kind, and a null
    // action or a different kind ends the loop. Two actions on scenes pass, a scene and a mask do
    // not.
    bool settable = any;
    EventAction::ActionElement kind = EventAction::NoElement;
    for (int i = 0; settable && i < actions.size(); ++i) {
        if (!actions.at(i)) {
            settable = false;
            break;
        }
        if (i == 0)
            kind = actions.at(i)->getElementType();
        else if (actions.at(i)->getElementType() != kind)
            settable = false;
    }
    // Even a uniform selection is refused for panel signals and for kinds that have no action
    // types to choose from.
    settable = settable && kind != EventAction::PanelSignalElement
        && !EventAction::getAvailableActions(kind).isEmpty();
    m_setAction->setEnabled(settable);
}

// The kinds listed here are the ones slotPasteAction() has a case for, and the two switches must
// stay in step. A kind missing here leaves the button disabled, and a kind missing there pastes
// nothing. Ctrl+V does not ask the button; it relies on the default case there.
void EventActionTable::slotClipboardSelectionChanged()
{
    switch (ProjectClipboard::getInstance()->getSelectionType()) {
    case ProjectClipboard::Scenes:
    case ProjectClipboard::Masks:
    case ProjectClipboard::Programs:
    case ProjectClipboard::Sequences:
    case ProjectClipboard::SequenceSteps:
    case ProjectClipboard::Delays:
    case ProjectClipboard::Events:
    case ProjectClipboard::EventActions:
    case ProjectClipboard::Zones:
    case ProjectClipboard::Movies:
        m_pasteAction->setEnabled(true);
        break;
    default:
        m_pasteAction->setEnabled(false);
        break;
    }
}

void EventActionTable::slotNewAction()
{
    if (!m_event || !m_undoStack)
        return;
    EmptyDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Time limits dialog"));
    dialog.setWindowTitle(tr("New action"));
    auto* editor = new EventActionElementWidget;
    editor->setProject(m_project);
    dialog.setWidget(editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The action is created after the dialog is accepted and filled in before the command gets it,
    // so the event does not receive an empty action first.
    QSharedPointer<EventAction> action(new EventAction);
    editor->updateEventAction(action, true);
    m_undoStack->push(new AddProjectEventActionCommand(m_event, action));
}

void EventActionTable::slotDeleteAction()
{
    if (!m_event || !m_undoStack || selectedRows().isEmpty())
        return;
    // Cancel is the default button, so a stray Enter deletes nothing.
    const UserPrompts::Button answer = UserPrompts::instance()->question(
        this, tr("Confirm delete actions"), tr("Do you want to delete selected actions?"),
        UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Cancel);
    if (answer != UserPrompts::Ok)
        return;
    // The rows are resolved to actions before the first removal, since row numbers shift as
    // actions go: once row 1 is removed, the former row 3 is row 2.
    const QList<QSharedPointer<EventAction>> actions = selectedActions();
    // Each command finds its action's index when it is built, after the removals before it.
    m_undoStack->beginMacro(QStringLiteral("removing event actions"));
    for (const QSharedPointer<EventAction>& action : actions)
        m_undoStack->push(new RemoveProjectEventActionCommand(m_event, action));
    m_undoStack->endMacro();
}

void EventActionTable::slotCopyAction()
{
    if (!m_event)
        return;
    const QList<QSharedPointer<EventAction>> actions = selectedActions();
    if (!actions.isEmpty())
        ProjectClipboard::getInstance()->setEventsActions(actions);
}

void EventActionTable::slotPasteAction()
{
    if (!m_event || !m_undoStack)
        return;
    const QList<int> rows = selectedRows();
    // Without a selection the paste starts behind the last action: with four actions, at index 4.
    // Otherwise it starts at the index of the last row in the list.
    const int index = rows.isEmpty() ? m_event->getEventActionsCount() : rows.last();

    ProjectClipboard* clipboard = ProjectClipboard::getInstance();
    QList<QSharedPointer<EventAction>> actions;
    // Plain elements become new actions with a fixed starting type, such as SCENE_ON for scenes,
    // which can be changed afterwards through Set action. Events and sequence steps contribute
    // copies of the actions they hold; the steps are first turned into events so that both take
    // the same path.
    switch (clipboard->getSelectionType()) {
    case ProjectClipboard::Scenes:
        actions = createActions(clipboard->getScenes(), EventAction::SCENE_ON);
        break;
    case ProjectClipboard::Masks:
        actions = createActions(clipboard->getMasks(), EventAction::MASK_ON);
        break;
    case ProjectClipboard::Programs:
        actions = createActions(clipboard->getPrograms(), EventAction::PROGRAM_ON);
        break;
    case ProjectClipboard::Sequences:
        actions = createActions(clipboard->getSequences(), EventAction::SEQUENCE_START);
        break;
    case ProjectClipboard::Delays:
        actions = createActions(clipboard->getDelays(), EventAction::DELAY_ON);
        break;
    case ProjectClipboard::Movies:
        actions = createActions(clipboard->getMovies(), EventAction::MOVIE_PLAY);
        break;
    case ProjectClipboard::Zones:
        actions = createActions(clipboard->getZones(), EventAction::ZONE_SET_MASTER);
        break;
    case ProjectClipboard::EventActions:
        actions = clipboard->getCopyEventActions();
        break;
    case ProjectClipboard::Events:
        actions = EventActionTableModel::copiesOfActions(clipboard->getEvents(), m_event);
        break;
    case ProjectClipboard::SequenceSteps:
        actions = EventActionTableModel::copiesOfActions(
            EventActionTableModel::asEvents(clipboard->getSequenceSteps()), m_event);
        break;
    default:
        break;
    }
    // Nulls are dropped before positions are given out, because each position is counted from the
    // place in this list. If nothing is left, the early return avoids an empty undo step.
    actions.removeAll(QSharedPointer<EventAction>());
    if (actions.isEmpty())
        return;
    QList<int> pasted;
    m_undoStack->beginMacro(QStringLiteral("drop event actions"));
    // The position grows with each insertion, which keeps the clipboard's order: three actions
    // pasted at index 2 land at 2, 3 and 4. Inserting them all at 2 would reverse them.
    for (int i = 0; i < actions.size(); ++i) {
        m_undoStack->push(new InsertProjectEventActionCommand(m_event, actions.at(i), index + i));
        pasted.append(index + i);
    }
    m_undoStack->endMacro();
    // Selects the pasted rows. It runs after the macro is closed, as the rows have to exist before
    // they can be selected.
    slotActionsDropped(pasted);
}

// Replaces the selection with the given rows, both after a paste and after a drop reported by the
// model. Each range spans all columns because select() on the selection model does not extend to
// whole rows as a click in the view does, and selectedRows() would skip a partly selected row.
void EventActionTable::slotActionsDropped(QList<int> rows)
{
    QItemSelectionModel* selection = m_view->selectionModel();
    selection->clearSelection();
    for (int row : rows) {
        const QItemSelection line(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
        selection->select(line, QItemSelectionModel::Select);
    }
}

void EventActionTable::slotSetAction()
{
    if (!m_event || !m_undoStack || selectedRows().isEmpty())
        return;
    const QList<QSharedPointer<EventAction>> actions = selectedActions();
    EventActionEditDialog dialog;
    dialog.setActions(actions);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Every command is built before any is pushed, so each keeps the value from before.
    QList<QUndoCommand*> commands;
    // The dialog has three independent settings, and each has a value that means leave as it is:
    // NoAction for the type, a partly checked box for the use of the parameter, and -1 for its
    // value. An action that already has the chosen setting gets no command. With parameters 5, 5
    // and 7 and a chosen value of 7, two commands are built.
    const EventAction::ActionType type = dialog.actionType();
    if (type != EventAction::NoAction) {
        for (const QSharedPointer<EventAction>& action : actions) {
            if (action && action->getAction() != type)
                commands.append(new SetEventActionCommand(action, type));
        }
    }
    const Qt::CheckState state = dialog.parameterState();
    if (state != Qt::PartiallyChecked) {
        const bool enabled = state == Qt::Checked;
        for (const QSharedPointer<EventAction>& action : actions) {
            if (action && action->parameterEnabled() != enabled)
                commands.append(new SetEventActionParameterEnabledCommand(action, enabled));
        }
    }
    const int value = dialog.parameterValue();
    if (value != -1) {
        for (const QSharedPointer<EventAction>& action : actions) {
            if (action && action->parameter() != value)
                commands.append(new SetEventActionParameterCommand(action, value));
        }
    }
    pushAll(tr("Update event actions"), commands);
}

void EventActionTable::slotSetTimeLimits()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !m_undoStack)
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Time limits"));
    auto* editor = new TimeFromToRestrWidget;
    dialog.setWidget(editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each action that compare() does not report as matching the editor gets one command with both
    // ends of the limit, the times and their restriction kinds together. If all of them match,
    // pushAll() receives an empty list and the history stays as it was.
    QList<QUndoCommand*> commands;
    for (int row : rows) {
        const QSharedPointer<EventAction> action = actionOfRow(row);
        if (!action || editor->compare(action.data()))
            continue;
        commands.append(new SetEventActionTimeCommand(action, editor->fromWidget()->time(), editor->toWidget()->time(),
                                                      editor->fromWidget()->getTimeRestr(),
                                                      editor->toWidget()->getTimeRestr()));
    }
    pushAll(tr("Event actions time limits"), commands);
}

void EventActionTable::slotSetStatusLimits()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !m_event || !m_undoStack)
        return;
    StateCondDialog dialog(m_project, true, this);
    // The selected actions may have different limits, so the dialog is not loaded from any one of
    // them, unlike in editStatusLimits().
    dialog.stateWidget()->fillModel();
    dialog.tryRestoreGeometry(m_statusDialogGeometry);
    dialog.setObjectName(QStringLiteral("Status dialog"));
    dialog.setWindowTitle(tr("Status limits"));
    const int result = dialog.exec();
    // The geometry is kept before the result is looked at, so a cancelled dialog also reopens
    // where the user left it. editStatusLimits() shares the same member.
    m_statusDialogGeometry = dialog.saveGeometry();
    if (result != QDialog::Accepted)
        return;
    const EventAction::StatusMap statuses = dialog.stateWidget()->getStatuses();
    QList<QUndoCommand*> commands;
    // The chosen statuses replace the limits of every selected action, without a check whether
    // they differ, so accepting the dialog gives an undo step even for equal limits.
    for (int row : rows) {
        if (const QSharedPointer<EventAction> action = actionOfRow(row))
            commands.append(new SetEventActionStatusLimitsCommand(action, statuses));
    }
    pushAll(tr("Set status limits"), commands);
}

// Opens the editor that belongs to the clicked column. The event comes from the model, since the
// index refers to the model's rows. The undo stack is checked here because the three edit methods
// push to it without a check of their own.
void EventActionTable::slotDoubleClicked(QModelIndex index)
{
    const QSharedPointer<ProjectEvent> event = m_model->getProjectEvent();
    if (!index.isValid() || !event || !m_undoStack)
        return;
    const QSharedPointer<EventAction> action = event->getEventActionAt(index.row());
    if (!action)
        return;
    switch (index.column()) {
    case EventActionTableModel::ElementColumn:
        editElement(action);
        break;
    case EventActionTableModel::TimeLimitColumn:
        editTimeLimits(action);
        break;
    case EventActionTableModel::StatusLimitColumn:
        editStatusLimits(action);
        break;
    // Other columns open no dialog from here; the parameter, for one, is edited in its cell by its
    // delegate.
    default:
        break;
    }
}

void EventActionTable::editElement(const QSharedPointer<EventAction>& action)
{
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Action element"));
    auto* editor = new EventActionElementWidget;
    editor->setProject(m_project);
    editor->setEventAction(action);
    dialog.setWidget(editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The editor writes into a copy; the action itself changes only through the command.
    const SetEventActionTypeCommand::Data before = ElementProperty::ActionTarget::get(*action);
    QSharedPointer<EventAction> copy(new EventAction(*action));
    editor->updateEventAction(copy, false);
    const SetEventActionTypeCommand::Data after = ElementProperty::ActionTarget::get(*copy);
    // Accepting the dialog without a change gives equal data and pushes nothing, so no empty undo
    // step appears.
    if (after != before)
        m_undoStack->push(new SetEventActionTypeCommand(action, after));
}

void EventActionTable::editTimeLimits(const QSharedPointer<EventAction>& action)
{
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Time limits"));
    auto* editor = new TimeFromToRestrWidget;
    editor->setData(action.data());
    dialog.setWidget(editor);
    // The editor was loaded from this action, so compare() tells whether the user changed
    // anything; an unchanged limit is not pushed.
    if (dialog.exec() != QDialog::Accepted || editor->compare(action.data()))
        return;
    m_undoStack->push(new SetEventActionTimeCommand(action, editor->fromWidget()->time(), editor->toWidget()->time(),
                                                    editor->fromWidget()->getTimeRestr(),
                                                    editor->toWidget()->getTimeRestr()));
}

void EventActionTable::editStatusLimits(const QSharedPointer<EventAction>& action)
{
    // With no statuses in the project the dialog would have nothing to choose from, so a warning
    // takes its place.
    if (m_project && m_project->getProjectStatusCount() == 0) {
        UserPrompts::instance()->warning(this, tr("No statuses"),
                                         tr("No statuses have been defined. Define statuses first."), UserPrompts::Ok);
        return;
    }
    StateCondDialog dialog(m_project, true, this);
    dialog.stateWidget()->setEventAction(action);
    dialog.tryRestoreGeometry(m_statusDialogGeometry);
    dialog.setObjectName(QStringLiteral("Status dialog"));
    dialog.setWindowTitle(tr("Status limits"));
    const int result = dialog.exec();
    m_statusDialogGeometry = dialog.saveGeometry();
    if (result == QDialog::Accepted)
        m_undoStack->push(new SetEventActionStatusLimitsCommand(action, dialog.stateWidget()->getStatuses()));
}

// The Ctrl shortcuts need exactly that modifier, so Ctrl+Shift+C is not a copy, while Delete works
// with any modifier. The slots check for a missing event, stack or selection themselves, so a key
// press without them does nothing but is still accepted.
void EventActionTable::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_C) {
        slotCopyAction();
    } else if (ctrl && event->key() == Qt::Key_V) {
        slotPasteAction();
    } else if (ctrl && event->key() == Qt::Key_X) {
        // The copy has to come first, as the deletion takes away the selected rows it reads.
        // Deleting still asks the user, and after a Cancel the actions stay in the table and on
        // the clipboard.
        slotCopyAction();
        slotDeleteAction();
    } else if (event->key() == Qt::Key_Delete) {
        slotDeleteAction();
    } else {
        // The base class ignores keys it does not handle, so they travel on to the parent widget.
        // Returning here keeps the accept() below from stopping them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
