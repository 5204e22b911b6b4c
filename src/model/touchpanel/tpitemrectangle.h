/*
 * Declares the look shared by button states and static widgets as a set of Qt properties. Four of
 * them point to nested style objects that report their own inner changes, and three are plain
 * values reported by this class. Code that handles looks in general works through the overridden
 * base methods, while code that knows it has a rectangle can use the assignment operator and the
 * typed getters.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/geometryenums.h"

// The look of a button state or a static widget: a filled, bordered, rounded rectangle
// or ellipse with a label.
class TpItemRectangle : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpItemMargin* margins READ margins WRITE setMargins NOTIFY marginsChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(GeometryEnums::GeometryType geometryType READ geometryType WRITE setGeometryType NOTIFY geometryTypeChanged)

public:
    explicit TpItemRectangle(QObject* parent = nullptr);

    // Accepts any look, so mixed lists can be compared; the answer for another type is false, not
    // an error.
    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    // Meant for a look that is already bound to a view, since the plain fields then go the
    // notifying way.
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    // The lists from brushes(), pens() and fonts() have one entry each here, but callers should
    // loop over them, as other looks return more.
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    QList<QFont*> fonts() const override;

    // Needed because QObject blocks the generated assignment. Parent and connections of the target
    // are not part of the copy.
    TpItemRectangle& operator=(const TpItemRectangle& other);

    // The pointer stays the same across copies and changes only through setBackground; the border,
    // margins and label getters behave alike.
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpItemMargin* margins() const { return m_margins; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    TpLabel* label() const { return m_label; }
    GeometryEnums::GeometryType geometryType() const { return m_geometryType; }

public slots:
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setMargins(TpItemMargin* margins);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setLabel(TpLabel* label);
    void setGeometryType(GeometryEnums::GeometryType geometryType);

signals:
    // Sent when the brush object is exchanged, not when the colour of the current brush is edited.
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void marginsChanged(TpItemMargin* margins);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void labelChanged(TpLabel* label);
    void geometryTypeChanged(GeometryEnums::GeometryType geometryType);

protected:
    void copyFields(const TpItemRectangle& o, bool notify);

private:
    // Null only until the constructor's initializer list has run; the same goes for the other
    // three pointers.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpItemMargin* m_margins = nullptr;
    // No rounding by default. The number is read together with m_radiusUnits, and neither setter
    // adjusts the other.
    int m_radius = 0;
    int m_radiusUnits = 0;
    TpLabel* m_label = nullptr;
    GeometryEnums::GeometryType m_geometryType = GeometryEnums::RectangleType;
};
