#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>

class QSpacerItem;
class QVBoxLayout;

// A dark field cell of the input keys table with an up and a down arrow in its strip
// (Repeat time and Address).
class InputKeysArrowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // `arrowCells`: the size of the strip's upper and lower parts; null for the images' own.
    explicit InputKeysArrowDelegate(const QSize& arrowCells, QWidget* parent = nullptr);
    ~InputKeysArrowDelegate() override;

protected:
    // Draws the field with its border and both arrows; returns the strip.
    QRect paintField(QPainter* painter, const QRect& rect, const QColor& border) const;

private:
    QPixmap m_up;
    QPixmap m_down;
    std::unique_ptr<QVBoxLayout> m_arrows;
    QSpacerItem* m_upper = nullptr;
    QSpacerItem* m_lower = nullptr;
};
