/*
 * Extends a rectangle look with two sub-looks, a time format and two enum choices, and defines how
 * such looks compare, copy and notify. Both copy methods first take what TpWidgetItem copies,
 * then, if the source is a clock look, run copyClockFields(), where the notify flag picks silent
 * or announced copying. Copies write into the existing sub-looks, while setCalendar() and
 * setClock() replace the objects themselves.
 */
#include "model/touchpanel/tpclockitem.h"

#include "model/touchpanel/tpproperty.h"

TpClockItem::TpClockItem(QObject* parent)
    : TpItemRectangle(parent)
    , m_calendar(new TpClockSubItem(this))
    , m_clock(new TpClockSubItem(this))
{
    // Different grounds tell the calendar from the clock face until other colours are chosen.
    m_calendar->background()->setColor(Qt::darkYellow);
    m_clock->background()->setColor(Qt::darkGreen);
}

bool TpClockItem::operator==(const TpWidgetItem& other) const
{
    // The sub-looks' colours are not part of what makes two clocks differ.
    if (!TpItemRectangle::operator==(other))
        return false;
    // The cast does no check at run time: other must be a TpClockItem by now.
    const auto& o = static_cast<const TpClockItem&>(other);
    // m_calendar and m_clock are left out whole, so two looks that differ in, say, the calendar's
    // visibility still compare equal.
    return m_timeFormat == o.m_timeFormat && m_clockType == o.m_clockType
        && m_clockDescription == o.m_clockDescription;
}

void TpClockItem::copyFromOther(const TpWidgetItem& other)
{
    // Names TpWidgetItem, not TpItemRectangle, so that the rectangle's fields are left to
    // copyClockFields() and its type check.
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpClockItem>(other, ClockBackground))
        copyClockFields(*o, false);
}

// A plain rectangle gives a clock its opacity and shadow only, as in the silent copy.
void TpClockItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpClockItem>(other, ClockBackground))
        copyClockFields(*o, true);
}

void TpClockItem::copyClockFields(const TpClockItem& o, bool notify)
{
    // The rectangle's own fields come first; for the steps after that, both sub-looks must be
    // non-null on both sides.
    copyFields(o, notify);
    if (notify) {
        m_clock->copyFromOtherNotify(*o.m_clock);
        m_calendar->copyFromOtherNotify(*o.m_calendar);
    } else {
        *m_clock = *o.m_clock;
        *m_calendar = *o.m_calendar;
    }
    TpProperty::copyValue(notify, this, &TpClockItem::setTimeFormat, m_timeFormat, o.m_timeFormat);
    TpProperty::copyValue(notify, this, &TpClockItem::setClockType, m_clockType, o.m_clockType);
    TpProperty::copyValue(notify, this, &TpClockItem::setClockDescription, m_clockDescription, o.m_clockDescription);
}

TpWidgetItem::ItemType TpClockItem::itemType() const
{
    return ClockBackground;
}

// The old sub-look may still be bound in a view; it goes once control returns there.
void TpClockItem::setCalendar(TpClockSubItem* calendar)
{
    if (m_calendar == calendar)
        return;
    if (m_calendar)
        m_calendar->deleteLater();
    m_calendar = calendar;
    emit calendarChanged(calendar);
}

void TpClockItem::setClock(TpClockSubItem* clock)
{
    // Pointers are compared, not contents: another sub-look with equal values is still a
    // replacement and is announced.
    if (m_clock == clock)
        return;
    if (m_clock)
        m_clock->deleteLater();
    m_clock = clock;
    emit clockChanged(clock);
}

void TpClockItem::setTimeFormat(const QString& timeFormat)
{
    if (TpProperty::change(m_timeFormat, timeFormat))
        emit timeFormatChanged(timeFormat);
}

void TpClockItem::setClockType(TpClockItem::ClockType clockType)
{
    if (TpProperty::change(m_clockType, clockType))
        emit clockTypeChanged(clockType);
}

void TpClockItem::setClockDescription(TpClockItem::ClockDescription clockDescription)
{
    if (TpProperty::change(m_clockDescription, clockDescription))
        emit clockDescriptionChanged(clockDescription);
}
