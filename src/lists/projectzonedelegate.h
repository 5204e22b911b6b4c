#pragma once

#include <QStyledItemDelegate>

// A zone's row in the zones panel: its name.
class ProjectZoneDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          bool markActive) const;
};
