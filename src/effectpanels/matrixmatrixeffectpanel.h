#pragma once

#include "effectpanels/matrixdynamiceffectpanel.h"

class MatrixMatrixDynamicEffect;

// The matrix effect's panel: the grid, the falling points, their fade, steps, length and
// colours, in one grid below the size.
class MatrixMatrixEffectPanel : public MatrixDynamicEffectPanel
{
    Q_OBJECT

public:
    explicit MatrixMatrixEffectPanel(MatrixMatrixDynamicEffect* effect, QWidget* parent = nullptr);

    QSpinBox* stepsSpinBox() const { return m_stepsSpinBox; }

protected slots:
    void syncEditors() override;

private:
    MatrixMatrixDynamicEffect* m_effect = nullptr;
    QSpinBox* m_stepsSpinBox = nullptr;
};
