#pragma once

#include <QAbstractItemDelegate>

// Paints one input of the DMX input or Modbus grid: number, mode, merge or hysteresis,
// and output, on the colour of its mode.
class DMXinputDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    static constexpr int kCellSize = 70;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
