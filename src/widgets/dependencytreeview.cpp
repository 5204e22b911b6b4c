/*
 * Adds header titles and a widening column resize to a plain tree view, both working on the
 * current model, so setModel() comes first.
 */
#include "widgets/dependencytreeview.h"

#include <QStandardItemModel>

DependencyTreeView::DependencyTreeView(QWidget* parent)
    : QTreeView(parent)
{
}

void DependencyTreeView::createHeaderItems()
{
    // The cast also gives null when no model is set.
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard)
        return;
    const QStringList titles{tr("Name"), tr("Type")};
    for (int column = 0; column < titles.size(); ++column) {
        auto* item = new QStandardItem(titles.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        standard->setHorizontalHeaderItem(column, item);
    }
}

void DependencyTreeView::resizeColumnIfNeeded(int column)
{
    // With no rows laid out the hint is -1, so the width stays.
    if (sizeHintForColumn(column) > columnWidth(column))
        resizeColumnToContents(column);
}
