#pragma once

#include "model/abstractgradient.h"

// A full-colour gradient: colours are kept as given.
class Gradient : public AbstractGradient
{
    Q_OBJECT

public:
    explicit Gradient(QObject* parent = nullptr);

    GradientType gradientType() const override { return RGB_GradientType; }
    void setGradientStops(GradientStops stops) override;
};
