/*
 * Draws a cell from the roles DMXinputModel answers: a coloured square first, then up to four
 * centred lines of text. Cells past the last input have no text and show the bare square.
 */
#include "controller/settings/dmxinputdelegate.h"

#include "controller/settings/cellfont.h"
#include "controller/settings/dmxinputmodel.h"
#include "widgets/widgetutils.h"

#include <QPainter>

QSize DMXinputDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(kCellSize, kCellSize);
}

void DMXinputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // The model's colours are the dark skin's: the cell takes the skin's tone of them and
    // its text one that reads there.
    const QColor background = WidgetUtils::skinSurface(index.data(Qt::BackgroundRole).value<QBrush>().color());
    QColor ground = background;
    if (option.state & QStyle::State_Enabled) {
        painter->setBrush(ground);
        painter->setPen(Qt::black);
    } else {
        ground = background.darker(200);
        painter->setBrush(ground);
        painter->setPen(Qt::darkGray);
    }
    painter->drawRect(option.rect);
    // The contrast is asked for against the colour really painted, the darker one when the grid is
    // disabled.
    painter->setPen(WidgetUtils::readableOn(index.data(Qt::ForegroundRole).value<QColor>(), ground, 4.5));
    const int band = kCellSize / 4 - 1; // 16: each band starts on the previous one's last row
    const QFont font = painter->font();
    const int roles[4]{DMXinputModel::NumberRole, DMXinputModel::ModeRole, DMXinputModel::MergeRole,
                       DMXinputModel::OutputRole};
    for (int line = 0; line < 4; ++line) {
        const QVariant text = index.data(roles[line]);
        // A missing text leaves its band empty, so the other lines keep their places.
        if (!text.isValid())
            continue;
        // The bands start at 0, 16, 32 and 48 and are 17 high, so the last ends at 65 of 70.
        const QRect rect(option.rect.left(), option.rect.top() + line * band, kCellSize, kCellSize / 4);
        // Starts from the saved font for each line, so one long text does not shrink the next.
        painter->setFont(shrunkToFit(font, text.toString(), kCellSize - 2));
        painter->drawText(rect, Qt::AlignCenter, text.toString());
    }
    painter->restore();
}
