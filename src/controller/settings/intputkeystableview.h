#pragma once

#include <QTableView>

class QAction;

// The input keys table: a single press opens the editor of the cell, and "Edit selected"
// (context menu) edits every selected row in one dialog.
class IntputKeysTableView : public QTableView
{
    Q_OBJECT

public:
    explicit IntputKeysTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QAction* editSelectedAction() const { return m_editSelected; }

public slots:
    void editSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* m_editSelected = nullptr;
    QAbstractItemModel* m_model = nullptr;
};
