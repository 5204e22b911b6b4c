/*
 * Adjusts text and icons for contrast just before they are drawn. Text goes through a corrected
 * copy of the option to QItemDelegate, while icons are recoloured and drawn here without the base
 * class.
 */
#include "widgets/readableitemdelegate.h"

#include "widgets/widgetutils.h"

#include <QPainter>
#include <QStyle>

void ReadableItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                       const QString& text) const
{
    QStyleOptionViewItem readable(option);
    WidgetUtils::makeItemTextReadable(&readable);
    QItemDelegate::drawDisplay(painter, readable, rect, text);
}

void ReadableItemDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                          const QPixmap& pixmap) const
{
    if (pixmap.isNull() || !rect.isValid())
        return;
    // The contrast is judged against what lies behind the icon: the highlight on a selected row,
    // else the view's background.
    const QColor ground = (option.state & QStyle::State_Selected)
                              ? option.palette.color(QPalette::Highlight)
                              : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    const QPixmap readable = WidgetUtils::readablePixmap(pixmap, ground);
    // Converts to logical size: 32 pixels at ratio 2 occupy 16.
    const QSize size = readable.size() / readable.devicePixelRatio();
    painter->drawPixmap(QStyle::alignedRect(option.direction, option.decorationAlignment, size, rect), readable);
}
