#pragma once

#include "effectpanels/matrixdynamiceffectpanel.h"

class EmptyDialog;
class FlameEffectWidget;
class FlameMatrixEffect;
class GradientEditWidget;

// The flame effect's panel: its grid, balls, fade and length, and the gradient in a dialog.
class FlameEffectPanel : public MatrixDynamicEffectPanel
{
    Q_OBJECT

public:
    explicit FlameEffectPanel(FlameMatrixEffect* effect, QWidget* parent = nullptr);

    FlameEffectWidget* flameWidget() const { return m_flameWidget; }
    EmptyDialog* gradientDialog() const { return m_gradientDialog; }
    GradientEditWidget* gradientEdit() const { return m_gradientEdit; }

protected slots:
    void syncEditors() override;

private:
    FlameMatrixEffect* m_effect = nullptr;
    FlameEffectWidget* m_flameWidget = nullptr;
    GradientEditWidget* m_gradientEdit = nullptr;
    EmptyDialog* m_gradientDialog = nullptr;
};
