/*
 * Declares a widget that edits one PlasmaEffect through child controls and hands some of those
 * controls out by pointer.
 */
#pragma once

#include <QWidget>

class EffectPlayerWidget;
class GradientEditDialog;
class GradientView;
class MonoGradientEditDialog;
class PlasmaEffect;
class QDoubleSpinBox;
class QSpinBox;
class TemperatureGradientEditDialog;

// The plasma's panel: the channels, the three gradients (edited in dialogs opened from
// their bars), the field's parameters and the player.
class PlasmaEffectPanel : public QWidget
{
    Q_OBJECT

public:
    // The effect is required and kept as a plain pointer. The panel never deletes it, so it must
    // stay alive for as long as a gradient dialog can still be accepted.
    explicit PlasmaEffectPanel(PlasmaEffect* effect, QWidget* parent = nullptr);
    ~PlasmaEffectPanel() override;

    // These getters return the live widgets, not copies: changing a spin box value through one
    // emits the same signal as a user's edit and so reaches the effect.
    QDoubleSpinBox* speedSpin() const { return m_speedSpin; }
    QDoubleSpinBox* densitySpin() const { return m_densitySpin; }
    QDoubleSpinBox* stretchXSpin() const { return m_stretchXSpin; }
    QDoubleSpinBox* stretchYSpin() const { return m_stretchYSpin; }
    QSpinBox* dynamicSpin() const { return m_dynamicSpin; }
    QDoubleSpinBox* lengthSpin() const { return m_lengthSpin; }
    GradientView* rgbGradientView() const { return m_rgbGradientView; }
    GradientEditDialog* rgbGradientDialog() const { return m_rgbGradientDialog; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

private slots:
    void slotRGBGradientChanged();
    void slotMonoGradientChanged();
    void slotCTGradientChanged();

private:
    PlasmaEffect* m_effect = nullptr;
    QDoubleSpinBox* m_speedSpin = nullptr;
    QDoubleSpinBox* m_densitySpin = nullptr;
    QDoubleSpinBox* m_stretchXSpin = nullptr;
    QDoubleSpinBox* m_stretchYSpin = nullptr;
    QSpinBox* m_dynamicSpin = nullptr;
    QDoubleSpinBox* m_lengthSpin = nullptr;
    GradientView* m_rgbGradientView = nullptr;
    GradientView* m_monoGradientView = nullptr;
    GradientView* m_ctGradientView = nullptr;
    // Windows without a parent, unlike the widgets above, so the destructor deletes these three
    // itself.
    GradientEditDialog* m_rgbGradientDialog = nullptr;
    MonoGradientEditDialog* m_monoGradientDialog = nullptr;
    TemperatureGradientEditDialog* m_ctGradientDialog = nullptr;
    EffectPlayerWidget* m_playerWidget = nullptr;
};
