/*
 * Declares a border as a QObject with colour, type and width as notifying properties, so that QML
 * can bind to them. Comparison and assignment work on these values, not on object identity.
 */
#pragma once

#include <QColor>
#include <QObject>

// The border of a touch-panel look.
class TpPen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int penType READ penType WRITE setPenType NOTIFY penTypeChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)

public:
    // penType: 0 no border, 1 solid line.
    explicit TpPen(QObject* parent = nullptr);

    // QObject cannot be copied, so only the three values are taken over; parent and connections of
    // this pen stay.
    TpPen& operator=(const TpPen& other);
    bool operator==(const TpPen& other) const;
    bool operator!=(const TpPen& other) const { return !(*this == other); }

    QColor color() const { return m_color; }
    int penType() const { return m_penType; }
    int width() const { return m_width; }

    void setParameters(QColor color, int penType, int width);

public slots:
    void setColor(QColor color);
    void setPenType(int penType);
    void setWidth(int width);

signals:
    void colorChanged(QColor color);
    void penTypeChanged(int penType);
    void widthChanged(int width);

private:
    // With penType 0 a new pen shows no border; colour and width apply once a type is set.
    QColor m_color = Qt::white;
    int m_penType = 0;
    int m_width = 1;
};
