#pragma once

#include "core/graphicprojectunits.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

class CustomGraphicsScene;
class QGraphicsView;

// A ruler beside the plan view: ticks and numbers in the chosen unit for the stretch of
// the plan that the view shows, the plan rectangle's stretch highlighted, and a mark at
// the mouse. Its length runs along the view's viewport. The units and their conversions
// are the widget-free base's, so the lower layers share them.
class GraphicProjectRuler : public QWidget, public GraphicProjectUnits
{
    Q_OBJECT
    Q_PROPERTY(QColor back_Color READ getBackColor WRITE setBackColor)
    Q_PROPERTY(QColor highlight_Color READ getHighlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor fore_Color READ getForeColor WRITE setForeColor)
    Q_PROPERTY(QColor fore2_Color READ getFore2Color WRITE setFore2Color)
    Q_PROPERTY(QColor cursor_Color READ getCursorColor WRITE setCursorColor)

public:
    // One tick as painted: its place along the ruler (see the .cpp), where across it
    // starts as a fraction of the thickness (0 a whole unit, 0.33 a half, 0.67 the rest),
    // the label of a whole unit (empty otherwise) with the length of its box, which starts
    // 3 pixels after the tick and ends 3 pixels before the next label's box, and whether
    // the tick and the label lie over the plan rectangle.
    struct Tick
    {
        int along = 0;
        double depth = 0.67;
        QString label;
        int labelLength = 0;
        bool onPlan = false;
        bool labelOnPlan = false;
    };

    explicit GraphicProjectRuler(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~GraphicProjectRuler() override;

    Qt::Orientation getOrientation() const { return m_orientation; }
    QColor getBackColor() const { return m_backColor; }
    QColor getHighlightColor() const { return m_highlightColor; }
    QColor getForeColor() const { return m_foreColor; }
    QColor getFore2Color() const { return m_fore2Color; }
    QColor getCursorColor() const { return m_cursorColor; }
    Unit getNamedUnit() const { return m_namedUnit; }
    QPointF getMousePos() const { return m_mousePos; }
    float getZoom() const { return m_zoom; }
    QPointF getOffset() const { return m_offset; }

    // The cursor's plan coordinate along the ruler, in the named unit; 0 without scene or view.
    float getCursorPos() const;
    // The ticks a paint draws, in painting order; the spacings tried stop at the first
    // that labels a whole unit. Only every 1st, 2nd, 5th, 10th... whole unit is labelled,
    // so that each label's text fits its box, and none runs past the ruler's ends.
    QList<Tick> computeTicks() const;
    // Tick spacings per unit, in units, smallest first.
    QList<float> getSteps(Unit unit) const { return m_steps.value(unit); }

signals:
    void cursorPosChanged();

public slots:
    void setGraphicsScene(CustomGraphicsScene* scene);
    void setGraphicsView(QGraphicsView* view);
    void setOffset(QPointF offset);
    void setZoom(float zoom);
    void setBackColor(QColor color) { m_backColor = color; }
    void setHighlightColor(QColor color) { m_highlightColor = color; }
    void setForeColor(QColor color) { m_foreColor = color; }
    void setFore2Color(QColor color) { m_fore2Color = color; }
    void setCursorColor(QColor color) { m_cursorColor = color; }
    void setNamedUnit(Unit unit);
    void setMousePos(QPointF pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Along position of the plan origin and the ruler's length and thickness.
    double origin() const;
    double length() const;
    int thickness() const;
    // The across coordinate as painted: the ruler below the view is drawn flipped.
    bool flipped() const;
    void repaintSoon();

    Qt::Orientation m_orientation;
    QPointer<CustomGraphicsScene> m_scene;
    QPointer<QGraphicsView> m_view;
    QPointF m_offset;
    float m_zoom = 1.0f;
    float m_unitValue;
    Unit m_namedUnit;
    QColor m_backColor;
    QColor m_highlightColor;
    QColor m_foreColor;
    QColor m_fore2Color;
    QColor m_cursorColor;
    QMap<Unit, QList<float>> m_steps;
    QPointF m_mousePos;
};
