/*
 * Declares a shadow as a QObject whose colour, offsets, radius and switch are notifying
 * properties. The opacity is not stored but read from the colour's alpha, so the two cannot drift
 * apart.
 */
#pragma once

#include <QColor>
#include <QObject>

// The drop shadow of a touch-panel look.
class TpShadow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TpShadow(QObject* parent = nullptr);

    // Takes over the five values only; parent and connections of this object stay, and fields that
    // differ emit their signals.
    TpShadow& operator=(const TpShadow& other);
    // Every field; the looks compare their shadows with it.
    bool sameAs(const TpShadow& other) const;

    QColor color() const { return m_color; }
    int horizontalOffset() const { return m_horizontalOffset; }
    int verticalOffset() const { return m_verticalOffset; }
    int radius() const { return m_radius; }
    bool enabled() const { return m_enabled; }

    // The colour's alpha as a whole percentage, for the shadow editor.
    Q_INVOKABLE int opacity() const;

public slots:
    // To change the opacity, pass a colour with another alpha.
    void setColor(QColor color);
    void setHorizontalOffset(int horizontalOffset);
    void setVerticalOffset(int verticalOffset);
    void setRadius(int radius);
    void setEnabled(bool enabled);

signals:
    void colorChanged(QColor color);
    void horizontalOffsetChanged(int horizontalOffset);
    void verticalOffsetChanged(int verticalOffset);
    void radiusChanged(int radius);
    void enabledChanged(bool enabled);

private:
    // The default colour is opaque, so opacity() starts at 100.
    QColor m_color = Qt::black;
    int m_horizontalOffset = 10;
    int m_verticalOffset = 10;
    int m_radius = 0;
    // Off at first, while the offsets above already hold usable values: switching it on needs no
    // further setup.
    bool m_enabled = false;
};
