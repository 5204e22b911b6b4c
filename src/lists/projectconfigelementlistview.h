#pragma once

#include "lists/dropmarklistview.h"

#include <QItemSelectionModel>
#include <QList>

class QAction;

// The list view of every configuration-element page: drag and drop with its own drop
// line, keyboard selection helpers (Ctrl+A, Ctrl+I, every n-th row with Ctrl+2..9,
// deselecting with Ctrl+Shift+2..9) and the Delete key.
class ProjectConfigElementListView : public DropMarkListView
{
    Q_OBJECT

public:
    explicit ProjectConfigElementListView(QWidget* parent = nullptr);

    void invertSelection();
    // Applies the command to rows 0, n, 2n, ...; the rest of the selection stays.
    void selectInterval(int n, QItemSelectionModel::SelectionFlag command);

signals:
    void deleteSelectedItems();

private slots:
    void selecteIntervalActionTriggered();

private:
    QAction* addShortcutAction(const QKeySequence& shortcut);

    QAction* m_selectAllAction = nullptr;
    QAction* m_invertSelectionAction = nullptr;
    QList<QAction*> m_selectIntervalActions;
    QList<QAction*> m_deselectIntervalActions;
    QAction* m_deleteAction = nullptr;
};
