#include "widgets/customgriddelegate.h"

#include <QPainter>

void CustomGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->setBrush(background.canConvert<QBrush>() ? background.value<QBrush>() : QBrush());
    painter->setPen(Qt::black);
    painter->drawRect(option.rect);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.canConvert<QColor>() ? foreground.value<QColor>() : QColor());
    const int lineHeight = cellSize / 3;
    for (int line = 0; line < 3; ++line) {
        const QRect rect(option.rect.left(), option.rect.top() + line * (lineHeight - 1), cellSize, lineHeight);
        painter->drawText(rect, Qt::AlignCenter, index.data(Qt::UserRole + 1 + line).toString());
    }
    painter->restore();
}

QSize CustomGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(cellSize, cellSize);
}
