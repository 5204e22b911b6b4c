#pragma once

#include <QStyledItemDelegate>

// The cells of the RDM tree: 32 pixels high, with their grid lines; the DMX address is
// edited within 1 to 512.
class RdmItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RdmItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
