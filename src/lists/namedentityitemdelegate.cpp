/*
 * Paints a row from its display, font and foreground roles through the shared row painter, with
 * one fixed height for all rows.
 */
#include "lists/namedentityitemdelegate.h"

#include "lists/listrowpainter.h"

void NamedEntityItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QColor color = ListRowPainter::colorOf(index.data(Qt::ForegroundRole));
    // Holds for a row without a foreground and for a brush with an invalid colour.
    if (!color.isValid())
        color = ListRowPainter::plainTextColor(option);
    ListRowPainter::paint(painter, option, index.data(Qt::DisplayRole).toString(),
                          ListRowPainter::fontOf(index.data(Qt::FontRole)), color);
}

QSize NamedEntityItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return ListRowPainter::sizeHint();
}
