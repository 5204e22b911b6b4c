/*
 * Paints each grid cell as a bordered square holding three stacked lines of text, with ground and
 * text colours taken from the model where it gives them and from the palette otherwise.
 */
#include "widgets/customgriddelegate.h"

#include "widgets/widgetutils.h"

#include <QPainter>

void CustomGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // The model's colours are the dark skin's; the cell takes the skin's tone of them and
    // its text one that reads there.
    const QVariant background = index.data(Qt::BackgroundRole);
    const QColor ground = background.canConvert<QBrush>()
                              ? WidgetUtils::skinSurface(background.value<QBrush>().color())
                              : option.palette.color(QPalette::Base);
    painter->setBrush(ground);
    painter->setPen(Qt::black);
    painter->drawRect(option.rect);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor text = foreground.canConvert<QColor>() ? foreground.value<QColor>() : option.palette.color(QPalette::Text);
    // The text colour is picked against the ground just painted, so the ground has to be worked
    // out first.
    painter->setPen(WidgetUtils::readableOn(text, ground, 4.5));
    const int lineHeight = cellSize / 3;
    for (int line = 0; line < 3; ++line) {
        // A 55 pixel cell gives a lineHeight of 18 and lines starting at 0, 17 and 34, the last
        // ending at 52, inside the cell.
        const QRect rect(option.rect.left(), option.rect.top() + line * (lineHeight - 1), cellSize, lineHeight);
        painter->drawText(rect, Qt::AlignCenter, index.data(Qt::UserRole + 1 + line).toString());
    }
    painter->restore();
}

QSize CustomGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Independent of the index, so CustomTableView::recalcSize may ask with an invalid one.
    return QSize(cellSize, cellSize);
}
