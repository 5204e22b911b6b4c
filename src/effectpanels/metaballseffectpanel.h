#pragma once

#include "effectpanels/matrixdynamiceffectpanel.h"

class LabelWithSpinBox;
class MetaballsEffect;

// The metaballs effect's panel: the grid, the balls, their size and speed, the colours.
class MetaballsEffectPanel : public MatrixDynamicEffectPanel
{
    Q_OBJECT

public:
    explicit MetaballsEffectPanel(MetaballsEffect* effect, QWidget* parent = nullptr);

    LabelWithSpinBox* stepsEditor() const { return m_stepsEditor; }

protected slots:
    void syncEditors() override;

private:
    MetaballsEffect* m_effect = nullptr;
    LabelWithSpinBox* m_stepsEditor = nullptr;
};
