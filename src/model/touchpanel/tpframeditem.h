#pragma once

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpwidgetitem.h"

// Base of the looks drawn as a filled, bordered shape with rounded corners: the fill, the
// border and the corner radius with its units, which those looks store and copy alike.
class TpFramedItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)

public:
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }

public slots:
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);

signals:
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);

protected:
    explicit TpFramedItem(QObject* parent = nullptr);

    bool sameFrame(const TpFramedItem& o) const;
    // The fill and border by value, the radius and its units through their setters when
    // `notify` is set.
    void copyFrame(const TpFramedItem& o, bool notify);

private:
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    int m_radius = 0;
    int m_radiusUnits = 0;
};
