/*
 * Adds keyboard actions for selecting and deleting rows to a list view. The digit actions share
 * one slot, which derives the interval from the sender's position in its list and passes it to
 * selectInterval(). The Delete key only emits deleteSelectedItems(), so the removal is up to the
 * connected receiver.
 */
#include "lists/projectconfigelementlistview.h"

#include "lists/steppedselection.h"

#include <QAction>

ProjectConfigElementListView::ProjectConfigElementListView(QWidget* parent)
    : DropMarkListView(parent)
{
    setAutoScroll(true);

    m_selectAllAction = addShortcutAction(QKeySequence(Qt::CTRL + Qt::Key_A));
    connect(m_selectAllAction, &QAction::triggered, this, &QListView::selectAll);
    m_invertSelectionAction = addShortcutAction(QKeySequence(Qt::CTRL + Qt::Key_I));
    connect(m_invertSelectionAction, &QAction::triggered, this, &ProjectConfigElementListView::invertSelection);
    for (int digit = 2; digit <= 9; ++digit) {
        // The digit key codes are consecutive, so Key_0 + 5 is Key_5. Appending from 2 upwards
        // puts digit d at position d - 2, which the slot relies on.
        QAction* select = addShortcutAction(QKeySequence(Qt::CTRL + Qt::Key_0 + digit));
        connect(select, &QAction::triggered, this, &ProjectConfigElementListView::selecteIntervalActionTriggered);
        m_selectIntervalActions.append(select);
    }
    for (int digit = 2; digit <= 9; ++digit) {
        QAction* deselect = addShortcutAction(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_0 + digit));
        connect(deselect, &QAction::triggered, this, &ProjectConfigElementListView::selecteIntervalActionTriggered);
        m_deselectIntervalActions.append(deselect);
    }
    m_deleteAction = addShortcutAction(QKeySequence(Qt::Key_Delete));
    connect(m_deleteAction, &QAction::triggered, this, &ProjectConfigElementListView::deleteSelectedItems);
}

QAction* ProjectConfigElementListView::addShortcutAction(const QKeySequence& shortcut)
{
    auto* action = new QAction(this);
    action->setShortcut(shortcut);
    // Limits the shortcut to the time this view or a child has the focus, so several lists in one
    // window do not compete for the same keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
}

void ProjectConfigElementListView::invertSelection()
{
    SteppedSelection::invert(selectionModel());
}

void ProjectConfigElementListView::selectInterval(int n, QItemSelectionModel::SelectionFlag command)
{
    if (!model())
        return;
    SteppedSelection::apply(selectionModel(), 0, model()->rowCount(rootIndex()), n, command);
}

void ProjectConfigElementListView::selecteIntervalActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    int k = m_selectIntervalActions.indexOf(action);
    if (k >= 0) {
        // Ctrl+5 sits at position 3, giving the interval 5.
        selectInterval(k + 2, QItemSelectionModel::Select);
        return;
    }
    k = m_deselectIntervalActions.indexOf(action);
    if (k >= 0)
        selectInterval(k + 2, QItemSelectionModel::Deselect);
}
