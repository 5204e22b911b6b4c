/*
 * Declares a form whose setters fill the editors and whose signals report what they hold, so that
 * an owner can connect it to an effect without touching the single widgets.
 */
#pragma once

#include "effects/risingfallingdynamiceffect.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// Water range, and the rules of the switch and light channels with their thresholds.
class LightWaterSwitchEffectParams : public QWidget
{
    Q_OBJECT

public:
    explicit LightWaterSwitchEffectParams(QWidget* parent = nullptr);

    // Off and on thresholds shown in the boxes ("off when water below:", "on when water above:").
    void setSwitchThresholds(int off, int on);
    void setLightThresholds(int off, int on);

public slots:
    void setUseWater(bool useWater);
    void setWaterRange(int minWater, int maxWater);

signals:
    void useWaterChanged(bool useWater);
    // Carries both ends of the range, whichever of the two boxes was changed.
    void waterRangeChanged(int minWater, int maxWater);
    void switchModeChanged(RisingFallingDynamicEffect::SwitchMode mode);
    // Carries the off threshold, from the "off when water below:" box; switchHystHiChanged carries
    // the on threshold.
    void switchHystLoChanged(int value);
    void switchHystHiChanged(int value);
    void lightModeChanged(RisingFallingDynamicEffect::LightMode mode);
    void lightHystLoChanged(int value);
    void lightHystHiChanged(int value);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotSwitchModeToggled();
    void slotLightModeToggled();
    void slotUseWaterChanged(bool on);

private:
    // Sets every visible text again; called at construction and on a change of language.
    void retranslate();

    QCheckBox* m_waterCheckBox = nullptr;
    QLabel* m_minLabel = nullptr;
    QSpinBox* m_minSpinBox = nullptr;
    QLabel* m_maxLabel = nullptr;
    QSpinBox* m_maxSpinBox = nullptr;
    QRadioButton* m_switchIgnoreButton = nullptr;
    QRadioButton* m_switchOnButton = nullptr;
    QRadioButton* m_switchHysteresisButton = nullptr;
    QLabel* m_switchOnLabel = nullptr;
    // Sits beside "on when water above:", so despite its name its value leaves through
    // switchHystHiChanged. The light boxes are crossed in the same way.
    QSpinBox* m_switchHystLoSpinBox = nullptr;
    QLabel* m_switchOffLabel = nullptr;
    QSpinBox* m_switchHystHiSpinBox = nullptr;
    QRadioButton* m_lightLinearButton = nullptr;
    QRadioButton* m_lightHystButton = nullptr;
    QLabel* m_lightOnLabel = nullptr;
    QSpinBox* m_lightHystLoSpinBox = nullptr;
    QLabel* m_lightOffLabel = nullptr;
    QSpinBox* m_lightHystHiSpinBox = nullptr;
    // Water, switch and light group boxes, in this order; retranslate() relies on the indexes.
    QList<QWidget*> m_groups;
};
