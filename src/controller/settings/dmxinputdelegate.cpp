#include "controller/settings/dmxinputdelegate.h"

#include "controller/settings/cellfont.h"
#include "controller/settings/dmxinputmodel.h"

#include <QPainter>

QSize DMXinputDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(kCellSize, kCellSize);
}

void DMXinputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QBrush background = index.data(Qt::BackgroundRole).value<QBrush>();
    if (option.state & QStyle::State_Enabled) {
        painter->setBrush(background);
        painter->setPen(Qt::black);
    } else {
        painter->setBrush(QBrush(background.color().darker(200)));
        painter->setPen(Qt::darkGray);
    }
    painter->drawRect(option.rect);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const int band = kCellSize / 4 - 1; // 16: each band starts on the previous one's last row
    const QFont font = painter->font();
    const int roles[4]{DMXinputModel::NumberRole, DMXinputModel::ModeRole, DMXinputModel::MergeRole,
                       DMXinputModel::OutputRole};
    for (int line = 0; line < 4; ++line) {
        const QVariant text = index.data(roles[line]);
        if (!text.isValid())
            continue;
        const QRect rect(option.rect.left(), option.rect.top() + line * band, kCellSize, kCellSize / 4);
        painter->setFont(shrunkToFit(font, text.toString(), kCellSize - 2));
        painter->drawText(rect, Qt::AlignCenter, text.toString());
    }
    painter->restore();
}
