#include "controller/settings/inputkeyscell.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace InputKeysCell {

QPixmap upArrow()
{
    return QPixmap(QStringLiteral(":/assets/icons/inputs/select_up_n.png"));
}

QPixmap downArrow()
{
    return QPixmap(QStringLiteral(":/assets/icons/inputs/select_dn_n.png"));
}

QPixmap tick()
{
    return QPixmap(QStringLiteral(":/assets/icons/inputs/checkbox_n.png"));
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
