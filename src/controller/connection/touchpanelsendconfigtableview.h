#pragma once

#include <QTableView>

class QStyledItemDelegate;

// The touch-panel pairing table of the send dialog: every cell the user can change keeps
// its editor open, so the table reads like a form; the info cell copies the panel's
// description, serial number or address.
class TouchPanelSendConfigTableView : public QTableView
{
    Q_OBJECT

public:
    explicit TouchPanelSendConfigTableView(QWidget* parent = nullptr);
    ~TouchPanelSendConfigTableView() override;

public slots:
    void reset() override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openEditors(int row, const QModelIndex& parent = QModelIndex());

    // The editor delegates have no Qt parent: the view deletes them after its editors.
    QStyledItemDelegate* m_configDelegate;
    QStyledItemDelegate* m_clearDelegate;
    QStyledItemDelegate* m_connectWithDelegate;
    QStyledItemDelegate* m_userDelegate;
    QStyledItemDelegate* m_passwordDelegate;
};
