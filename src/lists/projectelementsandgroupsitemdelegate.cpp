/*
 * Draws a row of the elements tree entirely by itself, without the base class: text colour, font
 * and background are settled first, then the text is written over them in a shade adjusted to that
 * background.
 */
#include "lists/projectelementsandgroupsitemdelegate.h"

#include "lists/listrowpainter.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>

void ProjectElementsAndGroupsItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    painter->save();
    QColor color = ListRowPainter::colorOf(index.data(Qt::ForegroundRole));
    if (!color.isValid())
        color = NvStyle::getInstance()->grayColor(4);
    QFont font = option.font;
    QColor background = WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Active, QPalette::Base));
    if (option.state & QStyle::State_Selected) {
        // Replaces the view's own background before the pen is set, because readableOn() has to
        // judge the colour that ends up behind the text.
        background = ListRowPainter::selectedActiveFill(option.palette, QColor(32, 32, 32));
        painter->fillRect(option.rect, background);
        font.setWeight(QFont::Bold);
    }
    // The marks' colours (an addressed device's green) are chosen for a dark list.
    painter->setPen(WidgetUtils::readableOn(color, background, 5.0));
    painter->setFont(font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
