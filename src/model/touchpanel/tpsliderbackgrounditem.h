/*
 * Declares the item that describes how a slider's track looks: brushes, a border pen, two labels
 * and margins held by pointer, plus plain numbers, a colour and an alignment. Its properties pair
 * a getter with a setter slot and a change signal, so QML or other Qt code can bind to them.
 * Through the TpWidgetItem overrides, code that knows only the base type can compare two items,
 * copy one into another and collect the brushes, pens and fonts inside.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpslidervalue.h"

#include <QColor>

// The track of a slider; the foreground fills the part up to the handle.
class TpSliderBackgroundItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpBrush* foreground READ foreground WRITE setForeground NOTIFY foregroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* textLabel READ textLabel WRITE setTextLabel NOTIFY textLabelChanged)
    Q_PROPERTY(TpSliderValue* valueLabel READ valueLabel WRITE setValueLabel NOTIFY valueLabelChanged)
    Q_PROPERTY(TpItemMargin* margins READ margins WRITE setMargins NOTIFY marginsChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(QColor labelFontColor READ labelFontColor WRITE setLabelFontColor NOTIFY labelFontColorChanged)
    Q_PROPERTY(Qt::Alignment labelAlignment READ labelAlignment WRITE setLabelAlignment NOTIFY labelAlignmentChanged)

public:
    explicit TpSliderBackgroundItem(QObject* parent = nullptr);

    // Takes the base type, so the concrete type of the other item is known only at run time and
    // has to be settled before track fields can be compared.
    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    // The three lists hold pointers, not copies, so a change made through an entry reaches the
    // object it points to.
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    QList<QFont*> fonts() const override;

    // Hands out the stored pointer itself. Editing the brush through it does not pass through
    // setBackground, which deals with swapping one brush object for another.
    TpBrush* background() const { return m_background; }
    TpBrush* foreground() const { return m_foreground; }
    TpPen* border() const { return m_border; }
    TpLabel* textLabel() const { return m_textLabel; }
    TpSliderValue* valueLabel() const { return m_valueLabel; }
    TpItemMargin* margins() const { return m_margins; }
    int thickness() const { return m_thickness; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    int padding() const { return m_padding; }
    // Returned by value, unlike the brushes and labels: changing the returned colour leaves the
    // item as it was, so a new colour has to go through setLabelFontColor.
    QColor labelFontColor() const { return m_labelFontColor; }
    Qt::Alignment labelAlignment() const { return m_labelAlignment; }

public slots:
    void setBackground(TpBrush* background);
    void setForeground(TpBrush* foreground);
    void setBorder(TpPen* border);
    void setTextLabel(TpLabel* textLabel);
    void setValueLabel(TpSliderValue* valueLabel);
    void setMargins(TpItemMargin* margins);
    void setThickness(int thickness);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setPadding(int padding);
    void setLabelFontColor(QColor labelFontColor);
    void setLabelAlignment(Qt::Alignment labelAlignment);

signals:
    void backgroundChanged(TpBrush* background);
    void foregroundChanged(TpBrush* foreground);
    void borderChanged(TpPen* border);
    void textLabelChanged(TpLabel* textLabel);
    void valueLabelChanged(TpSliderValue* valueLabel);
    void marginsChanged(TpItemMargin* margins);
    void thicknessChanged(int thickness);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void paddingChanged(int padding);
    void labelFontColorChanged(QColor labelFontColor);
    void labelAlignmentChanged(Qt::Alignment labelAlignment);

protected:
    // Needs a source already known to be a track, since the parameter is the concrete type. The
    // notify flag tells a quiet copy from one that should announce its changes.
    void copyFields(const TpSliderBackgroundItem& o, bool notify);

private:
    // The pointers start as null, and the getters pass them on unchecked.
    TpBrush* m_background = nullptr;
    TpBrush* m_foreground = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_textLabel = nullptr;
    TpSliderValue* m_valueLabel = nullptr;
    TpItemMargin* m_margins = nullptr;
    // With these starting numbers a track is 20 thick, with no corner radius and no padding.
    int m_thickness = 20;
    int m_radius = 0;
    int m_radiusUnits = 0;
    int m_padding = 0;
    QColor m_labelFontColor = Qt::white;
    // AlignCenter joins horizontal and vertical centring in one flag value.
    Qt::Alignment m_labelAlignment = Qt::AlignCenter;
};
