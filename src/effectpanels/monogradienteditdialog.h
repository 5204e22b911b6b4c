#pragma once

#include "effectpanels/gradienteditdialog.h"

// The gradient dialog of a grey gradient.
class MonoGradientEditDialog : public GradientEditDialog
{
    Q_OBJECT

public:
    explicit MonoGradientEditDialog(QWidget* parent = nullptr)
        : GradientEditDialog(AbstractGradient::Mono_GradientType, parent)
    {
    }
};
