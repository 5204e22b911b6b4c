/*
 * Answers a layout's questions from plain stored fields, with no widget behind them; the layout
 * hands back the resulting rectangle through setGeometry. The setters only store their value and
 * tell no layout, so set them before the item is laid out or invalidate the layout afterwards.
 */
#pragma once

#include <QLayoutItem>

// A placeholder that reserves space in a layout: settable size hint, fixed size,
// expanding directions and control types. Never empty, so layouts always count it.
class NvLayoutItem : public QLayoutItem
{
public:
    // Leaves the size hint at QSize's invalid default of -1 by -1 until one is set.
    NvLayoutItem() = default;
    explicit NvLayoutItem(const QSize& sizeHint);

    QSize sizeHint() const override { return m_sizeHint; }
    QSize minimumSize() const override { return m_minimumSize; }
    QSize maximumSize() const override { return m_maximumSize; }
    Qt::Orientations expandingDirections() const override { return m_expandingDirections; }
    void setGeometry(const QRect& rect) override { m_geometry = rect; }
    QRect geometry() const override { return m_geometry; }
    bool isEmpty() const override { return false; }
    QSizePolicy::ControlTypes controlTypes() const override { return m_controlTypes; }

    void setExpandingDirections(Qt::Orientations directions) { m_expandingDirections = directions; }
    void setControlTypes(const QSizePolicy::ControlTypes& types) { m_controlTypes = types; }
    void setSizeHint(const QSize& size) { m_sizeHint = size; }
    // Expanding directions stay as they are, and a later call of a single size setter undoes its
    // part.
    void setFixedSize(const QSize& size);
    void setMinimumSize(const QSize& size) { m_minimumSize = size; }
    void setMaximumSize(const QSize& size) { m_maximumSize = size; }

private:
    // The largest int: no upper limit by default.
    QSize m_maximumSize{2147483647, 2147483647};
    QSize m_minimumSize{0, 0};
    // Both corners belong to a QRect, so this is 10 by 10.
    QRect m_geometry{QPoint(0, 0), QPoint(9, 9)};
    Qt::Orientations m_expandingDirections = Qt::Horizontal | Qt::Vertical;
    QSizePolicy::ControlTypes m_controlTypes = QSizePolicy::PushButton;
    QSize m_sizeHint;
};
