#include "lists/listrowpainter.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {
const QColor selectedActiveBackground(38, 38, 38);
} // namespace

QColor ListRowPainter::plainTextColor(const QStyleOptionViewItem& option)
{
    const bool selected = option.state & QStyle::State_Selected;
    return option.palette.brush(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text).color();
}

QColor ListRowPainter::colorOf(const QVariant& foreground)
{
    switch (foreground.userType()) {
    case QMetaType::QColor:
        return qvariant_cast<QColor>(foreground);
    case QMetaType::QBrush:
        return qvariant_cast<QBrush>(foreground).color();
    default:
        return QColor();
    }
}

QFont ListRowPainter::fontOf(const QVariant& font)
{
    return font.userType() == QMetaType::QFont ? qvariant_cast<QFont>(font) : QFont();
}

void ListRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                           const QFont& font, const QColor& textColor)
{
    painter->save();
    if (!(option.state & QStyle::State_Selected))
        painter->fillRect(option.rect, option.palette.brush(QPalette::Active, QPalette::Base));
    else if (option.state & QStyle::State_Active)
        painter->fillRect(option.rect, selectedActiveBackground);
    else
        painter->fillRect(option.rect, option.palette.brush(QPalette::Inactive, QPalette::Highlight));
    painter->setFont(font);
    painter->setPen(textColor);
    painter->setBackground(QBrush(Qt::transparent));
    painter->drawText(option.rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
