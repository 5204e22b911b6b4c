/*
 * Stores one part of a clock look and copies it by value. operator= and copyFromOtherNotify()
 * share copyFields(); their flag governs the three plain values, while border, background, text
 * and margins are copied by their own assignment in both cases. The pointers to those four stay
 * the same through a copy, so views bound to them keep their objects.
 */
#include "model/touchpanel/tpclocksubitem.h"

#include "model/touchpanel/tpproperty.h"

TpClockSubItem::TpClockSubItem(QObject* parent)
    : QObject(parent)
    , m_border(new TpPen(this))
    , m_background(new TpBrush(this))
    , m_text(new TpLabel(this))
    , m_itemMargins(new TpItemMargin(this))
{
}

TpClockSubItem& TpClockSubItem::operator=(const TpClockSubItem& other)
{
    copyFields(other, false);
    return *this;
}

void TpClockSubItem::copyFromOtherNotify(const TpClockSubItem& other)
{
    copyFields(other, true);
}

void TpClockSubItem::copyFields(const TpClockSubItem& o, bool notify)
{
    // With notify false these three change without a signal, but the brush assigned below still
    // emits its own, since TpBrush assigns through its setters.
    TpProperty::copyValue(notify, this, &TpClockSubItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpClockSubItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpClockSubItem::setVisible, m_visible, o.m_visible);
    *m_border = *o.m_border;
    *m_background = *o.m_background;
    *m_text = *o.m_text;
    *m_itemMargins = *o.m_itemMargins;
}

void TpClockSubItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpClockSubItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpClockSubItem::setVisible(bool visible)
{
    if (TpProperty::change(m_visible, visible))
        emit visibleChanged(visible);
}

void TpClockSubItem::setBorder(TpPen* border)
{
    // Swaps the pen object itself; copyFields() instead changes the present pen's values in place
    // and leaves borderChanged silent.
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpClockSubItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpClockSubItem::setText(TpLabel* text)
{
    if (TpProperty::change(m_text, text))
        emit textChanged(text);
}

void TpClockSubItem::setItemMargins(TpItemMargin* itemMargins)
{
    if (TpProperty::change(m_itemMargins, itemMargins))
        emit itemMarginsChanged(itemMargins);
}
