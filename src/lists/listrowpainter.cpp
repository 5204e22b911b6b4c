/*
 * Paints one list row from a style option and reads the colour and font that role data may hold.
 * paint picks the band from the row's selected and active state, then fits the text colour to that
 * band before drawing. The helpers keep no state, so a delegate can call them in any order.
 */
#include "lists/listrowpainter.h"

#include "core/colorcontrast.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOptionViewItem>

// Base lightness below 128, on Qt's 0 to 255 scale, counts as a dark list and gives `dark` back
// unchanged.
QColor ListRowPainter::selectedActiveFill(const QPalette& palette, const QColor& dark)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    if (base.lightness() < 128)
        return dark;
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    return ColorContrast::mix(base, highlight, 0.25);
}

// Reads the Active colour group even in an inactive window, so the text colour depends on
// selection alone.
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
    QBrush fill;
    if (!(option.state & QStyle::State_Selected))
        fill = option.palette.brush(QPalette::Active, QPalette::Base);
    else if (option.state & QStyle::State_Active)
        fill = QBrush(selectedActiveFill(option.palette, QColor(38, 38, 38)));
    else
        fill = option.palette.brush(QPalette::Inactive, QPalette::Highlight);
    painter->fillRect(option.rect, fill);
    painter->setFont(font);
    // A mark colour (the active item's green, the edited item's blue) must still read on
    // the selection.
    painter->setPen(WidgetUtils::readableOn(textColor, fill.color(), 5.0));
    painter->setBackground(QBrush(Qt::transparent));
    // Only the left edge moves: a row 200 pixels wide starting at x 0 gets its text from x 16, in
    // the remaining 184 pixels.
    painter->drawText(option.rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
