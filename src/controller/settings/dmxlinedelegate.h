#pragma once

#include <QAbstractItemDelegate>
#include <QColor>

#include <memory>

class QSpacerItem;
class QVBoxLayout;

// Paints one DMX output channel as a 64 × 64 tile: number, value range, masterable,
// smoothing and mode icons, and the number of the line in the corner.
class DMXlineDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit DMXlineDelegate(QObject* parent = nullptr);
    ~DMXlineDelegate() override;

    static constexpr int kTileSize = 64;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The tile splits into three rows of equal height, the lowest into three cells.
    std::unique_ptr<QVBoxLayout> m_layout;
    QSpacerItem* m_upper = nullptr;
    QSpacerItem* m_middle = nullptr;
    QSpacerItem* m_left = nullptr;
    QSpacerItem* m_centre = nullptr;
    QSpacerItem* m_right = nullptr;
    QColor m_linear;
    QColor m_linearSelected;
    QColor m_nonLinear;
    QColor m_nonLinearSelected;
    QColor m_hysteresis;
    QColor m_hysteresisSelected;
};
