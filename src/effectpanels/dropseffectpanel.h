#pragma once

#include "effectpanels/matrixdynamiceffectpanel.h"

class ColorView;
class DropsEffect;
class LabelWithSpinBox;
class QCheckBox;

// The circles effect's panel: the grid, the circles, their fade, speed, line and colours,
// and whether a program gets an intro.
class DropsEffectPanel : public MatrixDynamicEffectPanel
{
    Q_OBJECT

public:
    explicit DropsEffectPanel(DropsEffect* effect, QWidget* parent = nullptr);

    LabelWithSpinBox* fadeEditor() const { return m_fadeEditor; }
    LabelWithSpinBox* stepsEditor() const { return m_stepsEditor; }
    QCheckBox* generateIntroCheckBox() const { return m_generateIntroCheckBox; }

protected slots:
    void syncEditors() override;

private slots:
    // Asks for the names of the loop, the intro and its event, then makes them.
    void askIntroPrograms();

private:
    DropsEffect* m_effect = nullptr;
    LabelWithSpinBox* m_fadeEditor = nullptr;
    LabelWithSpinBox* m_stepsEditor = nullptr;
    QCheckBox* m_generateIntroCheckBox = nullptr;
    ColorView* m_foregroundView = nullptr;
    ColorView* m_backgroundView = nullptr;
};
