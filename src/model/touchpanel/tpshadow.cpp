/*
 * Holds the values of a drop shadow and signals each one that really changes. Assignment goes
 * through the same setters as an editor would, so bound views follow a copied shadow without extra
 * work.
 */
#include "model/touchpanel/tpshadow.h"

#include "model/touchpanel/tpproperty.h"

#include <cmath>

TpShadow::TpShadow(QObject* parent)
    : QObject(parent)
{
}

TpShadow& TpShadow::operator=(const TpShadow& other)
{
    setColor(other.m_color);
    setHorizontalOffset(other.m_horizontalOffset);
    setVerticalOffset(other.m_verticalOffset);
    setRadius(other.m_radius);
    // Copied last, so a handler of enabledChanged already finds the new colour, offsets and
    // radius.
    setEnabled(other.m_enabled);
    return *this;
}

bool TpShadow::sameAs(const TpShadow& other) const
{
    return m_color == other.m_color && m_horizontalOffset == other.m_horizontalOffset
        && m_verticalOffset == other.m_verticalOffset && m_radius == other.m_radius && m_enabled == other.m_enabled;
}

int TpShadow::opacity() const
{
    // Rounded, not cut off: an alpha of 127 out of 255 is 49.8 percent and gives 50.
    return int(std::lround(m_color.alphaF() * 100.0));
}

void TpShadow::setColor(QColor color)
{
    // The opacity has no signal of its own; since it is derived from the colour, colorChanged
    // covers it too.
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpShadow::setHorizontalOffset(int horizontalOffset)
{
    if (TpProperty::change(m_horizontalOffset, horizontalOffset))
        emit horizontalOffsetChanged(horizontalOffset);
}

void TpShadow::setVerticalOffset(int verticalOffset)
{
    if (TpProperty::change(m_verticalOffset, verticalOffset))
        emit verticalOffsetChanged(verticalOffset);
}

void TpShadow::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpShadow::setEnabled(bool enabled)
{
    if (TpProperty::change(m_enabled, enabled))
        emit enabledChanged(enabled);
}
