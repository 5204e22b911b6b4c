#include "controller/settings/inputkeyscell.h"

#include "widgets/widgetutils.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// The image's shape in the colour.
QPixmap tinted(const QString& path, const QColor& colour)
{
    QPixmap image(path);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace

namespace InputKeysCell {

QColor fill()
{
    return WidgetUtils::skinSurface(QColor(55, 55, 55));
}

QColor border()
{
    return WidgetUtils::skinSurface(QColor(38, 38, 38));
}

QColor text()
{
    return WidgetUtils::readableOn(QColor(210, 210, 210), fill(), 4.5);
}

QColor disabled()
{
    return WidgetUtils::readableOn(QApplication::palette().color(QPalette::Disabled, QPalette::Text), fill(), 2.5);
}

QPixmap upArrow()
{
    return tinted(QStringLiteral(":/assets/icons/inputs/select_up_n.png"), text());
}

QPixmap downArrow()
{
    return tinted(QStringLiteral(":/assets/icons/inputs/select_dn_n.png"), text());
}

QPixmap tick()
{
    return tinted(QStringLiteral(":/assets/icons/inputs/checkbox_n.png"), text());
}

QRect paintField(QPainter* painter, const QRect& r, const QColor& borderColour)
{
    QPen pen(borderColour, 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(fill());
    painter->drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), 1.0, 1.0, Qt::AbsoluteSize);
    painter->drawLine(r.right() - kStripWidth, r.top(), r.right() - kStripWidth, r.bottom());
    return QRect(QPoint(r.right() - kStripWidth, r.top()), r.bottomRight());
}

void paintCentred(QPainter* painter, const QPixmap& image, const QRect& rect)
{
    if (image.isNull())
        return;
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, image.size(), rect);
    painter->drawPixmap(target.topLeft(), image);
}

} // namespace InputKeysCell
