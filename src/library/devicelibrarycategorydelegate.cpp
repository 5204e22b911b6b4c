/*
 * Paints one fixture picture centred in its cell with a coloured frame around it. paint() reads
 * the item through the model's roles, asks frameColor() for the pen and pictureOrigin() for the
 * place; both are static and depend on their arguments alone.
 */
#include "library/devicelibrarycategorydelegate.h"

#include "library/devicelibrarycategorymodel.h"

#include <QPainter>

QColor DeviceLibraryCategoryDelegate::frameColor(const QStyleOptionViewItem& option, bool editable)
{
    if (option.state & QStyle::State_Selected)
        return QColor(65, 169, 76, 255);
    const QColor window = option.palette.color(QPalette::Current, QPalette::Window);
    if (!editable)
        return window;
    // Halfway between the window colour and a fixed blue, truncated: a window of 240, 240, 240
    // gives 159, 194, 237.
    return QColor((window.red() + 78) / 2, (window.green() + 148) / 2, (window.blue() + 235) / 2, 255);
}

QPoint DeviceLibraryCategoryDelegate::pictureOrigin(const QRect& cell, const QSize& picture)
{
    // QRect::right() is left + width - 1, hence the + 1. Each half is truncated by itself: a cell
    // of 90 and a picture of 75 give 45 - 37 = 8.
    const int width = cell.right() - cell.left() + 1;
    const int height = cell.bottom() - cell.top() + 1;
    return QPoint(cell.left() + width / 2 - picture.width() / 2, cell.top() + height / 2 - picture.height() / 2);
}

void DeviceLibraryCategoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::Current, QPalette::Light));
    if (index.data(DeviceLibraryCategoryModel::PlaceholderRole).toBool()) {
        painter->restore();
        return;
    }
    QPen pen(QBrush(frameColor(option, index.data(DeviceLibraryCategoryModel::EditableRole).toBool())), 5,
             Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const QPixmap picture = index.data(DeviceLibraryCategoryModel::PictureRole).value<QPixmap>();
    const QPoint origin = pictureOrigin(option.rect, picture.size());
    // Drawn before the picture, which then covers the inner part of the stroke.
    painter->drawRoundedRect(QRectF(origin.x() - 1, origin.y() - 1, picture.width() + 1, picture.height() + 1), 2, 2,
                             Qt::AbsoluteSize);
    painter->drawPixmap(origin, picture);
    painter->restore();
}

QSize DeviceLibraryCategoryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(90, 90);
}
