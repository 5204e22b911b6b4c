#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>

// The hue and saturation disc of the colour picker's edit dialog, with the conversions
// between a colour and a point on the disc.
class ColorWheelItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QPointF posForColor READ posForColor NOTIFY posForColorChanged)
    Q_PROPERTY(double posForColorOffset READ posForColorOffset WRITE setPosForColorOffset NOTIFY posForColorOffsetChanged)

public:
    explicit ColorWheelItem(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    QPointF posForColor() const { return m_posForColor; }
    double posForColorOffset() const { return m_posForColorOffset; }

public slots:
    QColor colorForPos(QPointF pos) const;
    void setPosForColorOffset(double offset);
    void setColor(QColor color);
    void updatePosForColor();

signals:
    void colorChanged(QColor color);
    void posForColorChanged(QPointF pos);
    void posForColorOffsetChanged(double offset);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QColor m_color = Qt::white;
    QPointF m_posForColor;
    double m_posForColorOffset = 0;
};
