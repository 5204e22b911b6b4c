#pragma once

#include "effectpanels/gradienteditdialog.h"

// The gradient dialog of a colour-temperature gradient.
class TemperatureGradientEditDialog : public GradientEditDialog
{
    Q_OBJECT

public:
    explicit TemperatureGradientEditDialog(QWidget* parent = nullptr)
        : GradientEditDialog(AbstractGradient::Temperature_GradientType, parent)
    {
    }
};
