/*
 * Stops are converted to the temperature type first, so listeners receive the stored result.
 */
#include "model/cwgradient.h"

CWGradient::CWGradient(QObject* parent)
    : AbstractGradient(parent)
{
}

void CWGradient::setGradientStops(GradientStops stops)
{
    m_stops = convertStops(std::move(stops), Temperature_GradientType);
    emit gradientStopsChanged(m_stops);
}
