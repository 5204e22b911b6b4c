/*
 * Passes new stops through the full-colour conversion, stores the result and signals it.
 */
#include "model/gradient.h"

Gradient::Gradient(QObject* parent)
    : AbstractGradient(parent)
{
}

void Gradient::setGradientStops(GradientStops stops)
{
    m_stops = convertStops(std::move(stops), RGB_GradientType);
    emit gradientStopsChanged(m_stops);
}
