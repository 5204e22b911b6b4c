#include "widgets/readableitemdelegate.h"

#include "widgets/widgetutils.h"

void ReadableItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                       const QString& text) const
{
    QStyleOptionViewItem readable(option);
    WidgetUtils::makeItemTextReadable(&readable);
    QItemDelegate::drawDisplay(painter, readable, rect, text);
}
