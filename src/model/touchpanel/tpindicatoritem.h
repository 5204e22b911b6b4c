/*
 * Declares the record of everything that can be styled on an indicator, exposed as Qt properties
 * so that editors and views can bind to it. Six properties are pointers to nested style objects
 * and the other ten are plain values. A plain value changes through its setter, while a nested
 * object can either be replaced through its setter or edited in place, in which case the news
 * comes from the nested object. Whole looks are compared and copied through the virtual methods of
 * the base class.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpslidervalue.h"

// The look of an indicator: a bar or an arc whose foreground shows a value.
class TpIndicatorItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpBrush* foreground READ foreground WRITE setForeground NOTIFY foregroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpSliderValue* valueText READ valueText WRITE setValueText NOTIFY valueTextChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(TpItemMargin* margins READ margins WRITE setMargins NOTIFY marginsChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(int marginsUnits READ marginsUnits WRITE setMarginsUnits NOTIFY marginsUnitsChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(bool roundedCorners READ roundedCorners WRITE setRoundedCorners NOTIFY roundedCornersChanged)
    Q_PROPERTY(int backgroundMargins READ backgroundMargins WRITE setBackgroundMargins NOTIFY backgroundMarginsChanged)
    Q_PROPERTY(TpIndicatorItem::IndicatorType indicatorType READ indicatorType WRITE setIndicatorType NOTIFY indicatorTypeChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)

public:
    // The numbers are written out, so reordering the names does not alter the values behind them.
    enum IndicatorType {
        RectangleIndicator = 0,
        CircleIndicator = 1
    };
    // Registers the enum with the meta-object system, so its names can be looked up at run time,
    // for example by QMetaEnum.
    Q_ENUM(IndicatorType)

    explicit TpIndicatorItem(QObject* parent = nullptr);

    // Takes the base type so that looks can be compared through base references; a look of another
    // type gives false.
    bool operator==(const TpWidgetItem& other) const override;
    // Copies into this object without asking for the change signals of the plain fields; use
    // copyFromOtherNotify when views are bound to them.
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    // Together with brushes() and pens() this lets a caller restyle a look without knowing its
    // concrete type. The order is the value text's font first, then the label's.
    QList<QFont*> fonts() const override;

    // The six pointer getters return the live parts, not copies, so changes made through them are
    // changes to this look.
    TpBrush* background() const { return m_background; }
    TpBrush* foreground() const { return m_foreground; }
    TpPen* border() const { return m_border; }
    TpSliderValue* valueText() const { return m_valueText; }
    TpLabel* label() const { return m_label; }
    TpItemMargin* margins() const { return m_margins; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    int marginsUnits() const { return m_marginsUnits; }
    int thickness() const { return m_thickness; }
    double startAngle() const { return m_startAngle; }
    double spanAngle() const { return m_spanAngle; }
    bool roundedCorners() const { return m_roundedCorners; }
    int backgroundMargins() const { return m_backgroundMargins; }
    TpIndicatorItem::IndicatorType indicatorType() const { return m_indicatorType; }
    // Returns the single padding value, which is separate from margins() and backgroundMargins().
    int padding() const { return m_padding; }

public slots:
    // None of the pointer setters mentions ownership: the new object keeps whatever parent it was
    // given, so the caller has to make sure it outlives its use here.
    void setBackground(TpBrush* background);
    void setForeground(TpBrush* foreground);
    void setBorder(TpPen* border);
    void setValueText(TpSliderValue* valueText);
    void setLabel(TpLabel* label);
    void setMargins(TpItemMargin* margins);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setMarginsUnits(int marginsUnits);
    void setThickness(int thickness);
    void setStartAngle(double startAngle);
    void setSpanAngle(double spanAngle);
    void setRoundedCorners(bool roundedCorners);
    void setBackgroundMargins(int backgroundMargins);
    void setIndicatorType(TpIndicatorItem::IndicatorType indicatorType);
    void setPadding(int padding);

signals:
    // The signals for the six nested parts carry the new pointer, so a listener should drop its
    // connections to the previous object and connect to this one.
    void backgroundChanged(TpBrush* background);
    void foregroundChanged(TpBrush* foreground);
    void borderChanged(TpPen* border);
    void valueTextChanged(TpSliderValue* valueText);
    void labelChanged(TpLabel* label);
    void marginsChanged(TpItemMargin* margins);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void marginsUnitsChanged(int marginsUnits);
    void thicknessChanged(int thickness);
    void startAngleChanged(double startAngle);
    void spanAngleChanged(double spanAngle);
    void roundedCornersChanged(bool roundedCorners);
    void backgroundMarginsChanged(int backgroundMargins);
    void indicatorTypeChanged(TpIndicatorItem::IndicatorType indicatorType);
    void paddingChanged(int padding);

protected:
    // Shared by both copy methods and limited to the fields of this class; the base part has to be
    // copied by the caller beforehand.
    void copyFields(const TpIndicatorItem& o, bool notify);

private:
    // A new field needs an entry in operator== and in copyFields as well as its property. Left out
    // of the first, differing looks compare equal; left out of the second, copies lose the value.
    TpBrush* m_background = nullptr;
    TpBrush* m_foreground = nullptr;
    TpPen* m_border = nullptr;
    TpSliderValue* m_valueText = nullptr;
    TpLabel* m_label = nullptr;
    TpItemMargin* m_margins = nullptr;
    // The units are kept as plain integers next to their values, and no setter checks that a code
    // is a known one.
    int m_radius = 0;
    int m_radiusUnits = 0;
    // One code for the look as a whole, stored apart from the four per-side codes inside
    // m_margins; neither updates the other.
    int m_marginsUnits = 0;
    int m_thickness = 10;
    // The angles and the rounded corners are stored for either indicator type, also while the type
    // is the rectangle.
    double m_startAngle = 0.0;
    double m_spanAngle = 360.0;
    bool m_roundedCorners = true;
    int m_backgroundMargins = 0;
    TpIndicatorItem::IndicatorType m_indicatorType = RectangleIndicator;
    int m_padding = 0;
};
