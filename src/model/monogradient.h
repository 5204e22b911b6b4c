#pragma once

#include "model/abstractgradient.h"

// A gradient of greys: every colour is stored as its grey.
class MonoGradient : public AbstractGradient
{
    Q_OBJECT

public:
    explicit MonoGradient(QObject* parent = nullptr);

    GradientType gradientType() const override { return Mono_GradientType; }
    void setGradientStops(GradientStops stops) override;
};
