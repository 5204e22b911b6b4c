#include "widgets/readabletextstyle.h"

#include "widgets/widgetutils.h"

#include <QStyleFactory>
#include <QStyleOptionViewItem>

ReadableTextStyle::ReadableTextStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ReadableTextStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionViewItem readable(*item);
    WidgetUtils::makeItemTextReadable(&readable);
    QProxyStyle::drawControl(element, &readable, painter, widget);
}
