/*
 * Holds the drawing values that the calendar and the face of a clock look have in common. The
 * compound ones are separate QObjects reached through pointers, so a view can bind to a single
 * value inside them, such as the fill colour. TpClockItem creates two of these and copies their
 * values along with its own.
 */
#pragma once

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QObject>

// The calendar or the face of a clock look.
class TpClockSubItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpLabel* text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(TpItemMargin* itemMargins READ itemMargins WRITE setItemMargins NOTIFY itemMarginsChanged)

public:
    explicit TpClockSubItem(QObject* parent = nullptr);

    // Silent for radius, units and visibility; copyFromOtherNotify() emits for those.
    TpClockSubItem& operator=(const TpClockSubItem& other);
    void copyFromOtherNotify(const TpClockSubItem& other);

    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    bool visible() const { return m_visible; }
    TpPen* border() const { return m_border; }
    TpBrush* background() const { return m_background; }
    TpLabel* text() const { return m_text; }
    TpItemMargin* itemMargins() const { return m_itemMargins; }

public slots:
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setVisible(bool visible);
    // The four pointer setters replace an object; to change one value, call the setter on the
    // object that the getter returns.
    void setBorder(TpPen* border);
    void setBackground(TpBrush* background);
    void setText(TpLabel* text);
    void setItemMargins(TpItemMargin* itemMargins);

signals:
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void visibleChanged(bool visible);
    void borderChanged(TpPen* border);
    void backgroundChanged(TpBrush* background);
    void textChanged(TpLabel* text);
    void itemMarginsChanged(TpItemMargin* itemMargins);

private:
    int m_radius = 0;
    // Starts at 1, unlike the colour picker's display look, where the unit code starts at 0.
    int m_radiusUnits = 1;
    bool m_visible = true;
    // The constructor fills these four with children of this item. copyFields() dereferences them,
    // so they must not be null when a copy runs.
    TpPen* m_border = nullptr;
    TpBrush* m_background = nullptr;
    TpLabel* m_text = nullptr;
    TpItemMargin* m_itemMargins = nullptr;

    void copyFields(const TpClockSubItem& other, bool notify);
};
