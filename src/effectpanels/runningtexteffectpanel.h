#pragma once

#include "effectpanels/matrixdynamiceffectpanel.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class RunningTextEffect;

// The running text's panel: the text, its orientation, spacing, rotation, direction and
// margin, the grid, the font, the colours and the speed.
class RunningTextEffectPanel : public MatrixDynamicEffectPanel
{
    Q_OBJECT

public:
    explicit RunningTextEffectPanel(RunningTextEffect* effect, QWidget* parent = nullptr);

    QLineEdit* textEdit() const { return m_textEdit; }
    QComboBox* movingCombo() const { return m_movingCombo; }
    QSpinBox* marginSpinBox() const { return m_marginSpinBox; }
    QButtonGroup* orientationGroup() const { return m_orientationGroup; }

public slots:
    void openFontDialog();

private slots:
    void movingComboIndexChanged(int index);

private:
    RunningTextEffect* m_effect = nullptr;
    QComboBox* m_movingCombo = nullptr;
    QSpinBox* m_intervalSpinBox = nullptr;
    QSpinBox* m_marginSpinBox = nullptr;
    QLineEdit* m_textEdit = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
};
