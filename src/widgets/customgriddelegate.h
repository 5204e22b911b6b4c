#pragma once

#include <QAbstractItemDelegate>

// Square cells of 55 pixels with three centred lines of text, read from the roles
// Qt::UserRole + 1, + 2 and + 3.
class CustomGridDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    static constexpr int cellSize = 55;

    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
