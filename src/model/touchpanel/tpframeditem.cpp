/*
 * Implements what the framed looks have in common: comparing, copying and changing the fill, the
 * border and the corner radius.
 */
#include "model/touchpanel/tpframeditem.h"

#include "model/touchpanel/tpproperty.h"

TpFramedItem::TpFramedItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
{
}

bool TpFramedItem::sameFrame(const TpFramedItem& o) const
{
    // Compares what the brush and pen hold, not their addresses, since each look creates its own
    // pair.
    return *m_background == *o.m_background
        && *m_border == *o.m_border
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits;
}

// The brush and pen objects stay in place and just take new values, so background() and border()
// return the same pointers as before.
void TpFramedItem::copyFrame(const TpFramedItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    TpProperty::copyValue(notify, this, &TpFramedItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpFramedItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
}

void TpFramedItem::setBackground(TpBrush* background)
{
    // Works on the given object itself, where copyFrame would copy its contents.
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpFramedItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpFramedItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpFramedItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}
