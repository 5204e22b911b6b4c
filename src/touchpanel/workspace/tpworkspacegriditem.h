/*
 * Offers the grid's settings as properties that QML can bind to, each with a change signal. Most
 * of these signals lead through redraw to paint, which combines the settings with the target's
 * geometry at that moment.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// The workspace grid: lines every so many page pixels of the target item, painted over
// the whole item.
class TpWorkspaceGridItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing NOTIFY horizontalSpacingChanged)
    Q_PROPERTY(int verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY verticalSpacingChanged)
    Q_PROPERTY(Qt::PenStyle lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TpWorkspaceGridItem(QQuickItem* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    int horizontalSpacing() const { return m_horizontalSpacing; }
    int verticalSpacing() const { return m_verticalSpacing; }
    Qt::PenStyle lineStyle() const { return m_lineStyle; }
    QColor color() const { return m_color; }

    // Draws nothing while there is no target or either item dimension is zero.
    void paint(QPainter* painter) override;

public slots:
    // Null is accepted and detaches the grid from its former target.
    void setTarget(QQuickItem* target);
    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    void setLineStyle(Qt::PenStyle lineStyle);
    void setColor(QColor color);
    void redraw();

signals:
    void targetChanged(QQuickItem* target);
    void horizontalSpacingChanged(int spacing);
    void verticalSpacingChanged(int spacing);
    void lineStyleChanged(Qt::PenStyle lineStyle);
    void colorChanged(QColor color);

private:
    // Used for coordinate mapping and change signals only; this class does not delete it.
    QQuickItem* m_target = nullptr;
    // Both spacings stay at 1 or more, because the setters refuse anything lower.
    int m_horizontalSpacing = 20;
    int m_verticalSpacing = 20;
    Qt::PenStyle m_lineStyle = Qt::SolidLine;
    QColor m_color = Qt::black;
};
