#pragma once

#include <QStyledItemDelegate>

class QVBoxLayout;

// Paints one slot of the address grid: its colour says what is patched there, its three
// rows the slot number, the device and the device's channel.
class DmxAddressDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DmxAddressDelegate(QObject* parent = nullptr);
    ~DmxAddressDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Divides a cell into three rows of equal height inside a 4-pixel margin.
    QVBoxLayout* m_layout;
};
