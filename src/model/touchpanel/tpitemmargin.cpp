/*
 * Stores four margins with their units and two flags, and sends a separate signal for each value
 * that changes. Assignment and the grouped setters go through the single setters, so every path
 * that changes a value also notifies. There is no signal for the set as a whole: a listener that
 * needs all four sides connects to each of them.
 */
#include "model/touchpanel/tpitemmargin.h"

#include "model/touchpanel/tpproperty.h"

TpItemMargin::TpItemMargin(QObject* parent)
    : QObject(parent)
{
}

// Copies values only. The QObject part cannot be assigned, so parent, object name and connections
// stay as they were.
TpItemMargin& TpItemMargin::operator=(const TpItemMargin& other)
{
    // Values go before units: copying a left margin of 10 with units 1 over 0 with units 0 sends
    // leftMarginChanged(10) while the units still read 0.
    setLeftMargin(other.m_leftMargin);
    setRightMargin(other.m_rightMargin);
    setTopMargin(other.m_topMargin);
    setBottomMargin(other.m_bottomMargin);
    setLeftMarginUnits(other.m_leftMarginUnits);
    setRightMarginUnits(other.m_rightMarginUnits);
    setTopMarginUnits(other.m_topMarginUnits);
    setBottomMarginUnits(other.m_bottomMarginUnits);
    setTheSame(other.m_theSame);
    setRelative(other.m_relative);
    return *this;
}

// The flags count too: two sets with the same sides and units are unequal if only one has theSame
// set.
bool TpItemMargin::operator==(const TpItemMargin& other) const
{
    return m_leftMargin == other.m_leftMargin
        && m_rightMargin == other.m_rightMargin
        && m_topMargin == other.m_topMargin
        && m_bottomMargin == other.m_bottomMargin
        && m_leftMarginUnits == other.m_leftMarginUnits
        && m_rightMarginUnits == other.m_rightMarginUnits
        && m_topMarginUnits == other.m_topMarginUnits
        && m_bottomMarginUnits == other.m_bottomMarginUnits
        && m_theSame == other.m_theSame
        && m_relative == other.m_relative;
}

// QMargins takes left, top, right, bottom, unlike the left, right, top, bottom order used
// elsewhere here. The units are dropped, so 10 pixels and 10 percent both come out as 10.
QMargins TpItemMargin::margins() const
{
    return QMargins(m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin);
}

// setMargins(1, 2, 3, 4) makes the top 2 and the right 3. The signals arrive one by one, so a
// listener to the first still reads the old values of the other sides.
void TpItemMargin::setMargins(int left, int top, int right, int bottom)
{
    setLeftMargin(left);
    setRightMargin(right);
    setTopMargin(top);
    setBottomMargin(bottom);
}

void TpItemMargin::setMargins(const QMargins& margins)
{
    setMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

// Sets the codes only and leaves the margin numbers unconverted: 20 pixels switched to percent
// becomes 20 percent.
void TpItemMargin::setMarginsUnits(int left, int top, int right, int bottom)
{
    setLeftMarginUnits(left);
    setRightMarginUnits(right);
    setTopMarginUnits(top);
    setBottomMarginUnits(bottom);
}

void TpItemMargin::setLeftMargin(int leftMargin)
{
    if (TpProperty::change(m_leftMargin, leftMargin))
        emit leftMarginChanged(leftMargin);
}

void TpItemMargin::setRightMargin(int rightMargin)
{
    if (TpProperty::change(m_rightMargin, rightMargin))
        emit rightMarginChanged(rightMargin);
}

void TpItemMargin::setTopMargin(int topMargin)
{
    if (TpProperty::change(m_topMargin, topMargin))
        emit topMarginChanged(topMargin);
}

void TpItemMargin::setBottomMargin(int bottomMargin)
{
    if (TpProperty::change(m_bottomMargin, bottomMargin))
        emit bottomMarginChanged(bottomMargin);
}

void TpItemMargin::setLeftMarginUnits(int leftMarginUnits)
{
    if (TpProperty::change(m_leftMarginUnits, leftMarginUnits))
        emit leftMarginUnitsChanged(leftMarginUnits);
}

void TpItemMargin::setRightMarginUnits(int rightMarginUnits)
{
    if (TpProperty::change(m_rightMarginUnits, rightMarginUnits))
        emit rightMarginUnitsChanged(rightMarginUnits);
}

void TpItemMargin::setTopMarginUnits(int topMarginUnits)
{
    if (TpProperty::change(m_topMarginUnits, topMarginUnits))
        emit topMarginUnitsChanged(topMarginUnits);
}

void TpItemMargin::setBottomMarginUnits(int bottomMarginUnits)
{
    if (TpProperty::change(m_bottomMarginUnits, bottomMarginUnits))
        emit bottomMarginUnitsChanged(bottomMarginUnits);
}

// Setting the flag does not touch the sides: margins of 5, 6, 7 and 8 stay different.
void TpItemMargin::setTheSame(bool theSame)
{
    if (TpProperty::change(m_theSame, theSame))
        emit theSameChanged(theSame);
}

void TpItemMargin::setRelative(bool relative)
{
    if (TpProperty::change(m_relative, relative))
        emit relativeChanged(relative);
}
