#pragma once

#include "model/abstractgradient.h"

// A colour-temperature gradient: every colour is stored between warm and cold white.
class CWGradient : public AbstractGradient
{
    Q_OBJECT

public:
    explicit CWGradient(QObject* parent = nullptr);

    GradientType gradientType() const override { return Temperature_GradientType; }
    void setGradientStops(GradientStops stops) override;
};
