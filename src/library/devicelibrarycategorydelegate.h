#pragma once

#include <QStyledItemDelegate>

// A fixture as its picture in a frame: green when selected, bluish when the user may
// edit it, in the window colour when it is protected.
class DeviceLibraryCategoryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The frame colour of an item.
    static QColor frameColor(const QStyleOptionViewItem& option, bool editable);
    // Where a picture of that size stands in a cell: centred, divisions truncated.
    static QPoint pictureOrigin(const QRect& cell, const QSize& picture);
};
