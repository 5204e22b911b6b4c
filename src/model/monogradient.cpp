#include "model/monogradient.h"

MonoGradient::MonoGradient(QObject* parent)
    : AbstractGradient(parent)
{
}

void MonoGradient::setGradientStops(GradientStops stops)
{
    m_stops = convertStops(std::move(stops), Mono_GradientType);
    emit gradientStopsChanged(m_stops);
}
