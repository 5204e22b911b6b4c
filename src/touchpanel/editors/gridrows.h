#pragma once

#include <QGridLayout>
#include <QLayoutItem>
#include <QWidget>

// Showing and hiding whole rows of an editor's grid, by the widgets placed in them.
namespace GridRows {

inline void setRowVisible(QGridLayout* grid, int row, bool visible)
{
    for (int column = 0; column < grid->columnCount(); ++column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        if (item && item->widget())
            item->widget()->setVisible(visible);
    }
}

inline void setAllVisible(QGridLayout* grid, bool visible)
{
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* widget = grid->itemAt(i)->widget())
            widget->setVisible(visible);
    }
}

} // namespace GridRows
