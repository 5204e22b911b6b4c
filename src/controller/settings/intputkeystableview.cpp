/*
 * Opens a cell's editor on a single left press and offers one dialog for the selected rows. The
 * model kept by setModel() is the one the dialog writes to, so it must be the model behind the
 * selection.
 */
#include "controller/settings/intputkeystableview.h"

#include "controller/settings/inputkeyseditdialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

IntputKeysTableView::IntputKeysTableView(QWidget* parent)
    : QTableView(parent)
    , m_editSelected(new QAction(tr("Edit selected"), this))
{
    connect(m_editSelected, &QAction::triggered, this, &IntputKeysTableView::editSelected);
}

void IntputKeysTableView::setModel(QAbstractItemModel* model)
{
    m_model = model;
    QTableView::setModel(model);
}

void IntputKeysTableView::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->pos().y());
    const int column = columnAt(event->pos().x());
    QAbstractItemView::mousePressEvent(event);
    // The base class may already have opened an editor, and a second one must not follow. Column 0
    // and a press outside the cells, which gives -1, are left to the base class.
    if (state() == EditingState || row == -1 || column <= 0 || !(event->buttons() & Qt::LeftButton) || !model())
        return;
    const QModelIndex index = model()->index(row, column);
    if (!(index.flags() & Qt::ItemIsEditable))
        return;
    QAbstractItemView::setCurrentIndex(index);
    if (column == 1)
        edit(index, QAbstractItemView::AnyKeyPressed, event);
    else
        edit(index);
}

void IntputKeysTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // selectedRows() returns rows selected across all columns, so a few single cells bring up no
    // menu.
    if (!selectionModel() || selectionModel()->selectedRows(0).isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(m_editSelected);
    menu.exec(event->globalPos());
}

void IntputKeysTableView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Announces the whole table when the view is shown; the signal reaches everything connected to
    // the model, not just this view.
    if (model() && model()->rowCount() > 0)
        emit model()->dataChanged(model()->index(0, 0),
                                  model()->index(model()->rowCount() - 1, model()->columnCount() - 1));
}

void IntputKeysTableView::editSelected()
{
    if (!selectionModel())
        return;
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    InputKeysEditDialog dialog(nullptr, Qt::WindowFlags());
    // Has to come before exec(), which blocks until the dialog closes.
    dialog.setData(m_model, rows);
    dialog.exec();
}
