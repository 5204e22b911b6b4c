/*
 * Copies, compares and changes the three values of a border. Assignment runs through setParameters
 * to the setters, and a setter emits its signal only if TpProperty::change reports a new value.
 */
#include "model/touchpanel/tppen.h"

#include "model/touchpanel/tpproperty.h"

TpPen::TpPen(QObject* parent)
    : QObject(parent)
{
}

TpPen& TpPen::operator=(const TpPen& other)
{
    setParameters(other.m_color, other.m_penType, other.m_width);
    return *this;
}

bool TpPen::operator==(const TpPen& other) const
{
    return m_color == other.m_color && m_penType == other.m_penType && m_width == other.m_width;
}

void TpPen::setParameters(QColor color, int penType, int width)
{
    // The signals come one by one: a handler of colorChanged still sees the old type and width.
    setColor(color);
    setPenType(penType);
    setWidth(width);
}

void TpPen::setColor(QColor color)
{
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpPen::setPenType(int penType)
{
    if (TpProperty::change(m_penType, penType))
        emit penTypeChanged(penType);
}

void TpPen::setWidth(int width)
{
    if (TpProperty::change(m_width, width))
        emit widthChanged(width);
}
