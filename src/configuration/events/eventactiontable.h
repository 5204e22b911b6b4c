/*
 * Declares the widget that ties one ProjectEvent to a table model, a view, three delegates and a
 * tool bar. Project, event and undo stack come from outside through setters and start as null, so
 * the class must expect them to be unset. User input arrives through the key handler and the
 * private slots; the selection helpers turn selected rows into actions, and pushAll groups the
 * resulting commands into one undo step.
 */
#pragma once

#include "model/eventaction.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

// Pointers to these classes need no full definition. EventAction is included instead, because
// createActions names its nested ActionType, which an incomplete class cannot supply.
class EventActionParameterDelegate;
class EventActionStatusLimitDelegate;
class EventActionTableDelegate;
class EventActionTableModel;
class EventActionTableView;
class Project;
class ProjectEvent;
class QAction;
class QToolBar;
class QUndoCommand;
class QUndoStack;
class QVBoxLayout;

// Edits the ordered actions of one event, delay or sequence step: a tool bar above the
// table. Every change goes through undo commands on the stack it was given.
class EventActionTable : public QWidget
{
    Q_OBJECT

public:
    explicit EventActionTable(QWidget* parent = nullptr);
    ~EventActionTable() override;

    void setProject(Project* project);
    void setUndoStack(QUndoStack* stack);
    QToolBar* getToolBar() const { return m_toolBar; }
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }

    EventActionTableModel* model() const { return m_model; }
    EventActionTableView* view() const { return m_view; }

    // One new action per element, each with the given type; null elements are skipped.
    template <typename T>
    static QList<QSharedPointer<EventAction>> createActions(const QList<QSharedPointer<T>>& elements,
                                                           EventAction::ActionType type);

public slots:
    void setProjectEvent(QSharedPointer<ProjectEvent> event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void slotNewAction();
    void slotDeleteAction();
    void slotSetAction();
    void slotSetTimeLimits();
    void slotSetStatusLimits();
    void slotCopyAction();
    void slotPasteAction();
    void slotDoubleClicked(QModelIndex index);
    // Takes rows in the form EventActionTableModel emits with ActionsDropped: final positions,
    // since that signal follows the end of the macro.
    void slotActionsDropped(QList<int> rows);
    void slotClipboardSelectionChanged();
    void slotTableSelectionChanged();

private:
    QList<int> selectedRows() const;
    QList<QSharedPointer<EventAction>> selectedActions() const;
    QSharedPointer<EventAction> actionOfRow(int row) const;
    // These editors take the action itself rather than a row, so they still refer to the same
    // object if rows shift.
    void editElement(const QSharedPointer<EventAction>& action);
    void editTimeLimits(const QSharedPointer<EventAction>& action);
    void editStatusLimits(const QSharedPointer<EventAction>& action);
    // Pushes the commands under one macro; nothing when there is none.
    void pushAll(const QString& macro, const QList<QUndoCommand*>& commands);

    Project* m_project = nullptr;
    QSharedPointer<ProjectEvent> m_event;
    QUndoStack* m_undoStack = nullptr;
    EventActionTableModel* m_model = nullptr;
    EventActionTableDelegate* m_delegate = nullptr;
    EventActionParameterDelegate* m_parameterDelegate = nullptr;
    EventActionStatusLimitDelegate* m_statusDelegate = nullptr;
    EventActionTableView* m_view = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_setAction = nullptr;
    QAction* m_timeAction = nullptr;
    QAction* m_statusAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    // A member, so it outlives any single dialog; empty until something is stored.
    QByteArray m_statusDialogGeometry;
};
