/*
 * Declares a parameter form that sits between the user and an effect without knowing the effect
 * object. Values come in through the set slots and leave through the signals, so whoever owns the
 * form connects both directions. Gradients can also be fetched on request, which is how the
 * starting stops are obtained, since the gradient signals are sent when a dialog is accepted. The
 * two effect headers are included for their nested enums, which cannot be forward-declared from
 * outside their classes.
 */
#pragma once

#include "effects/abstractorientationdynamiceffect.h"
#include "effects/sineeffect.h"

#include <QWidget>

// Pointers to these types are enough here; code that calls into the returned widgets has to
// include their headers.
class GradientEditDialog;
class GradientView;
class LabelSliderDefault;
class MonoGradientEditDialog;
class NvComboBox;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class TemperatureGradientEditDialog;

// The gradient effect's parameters: orientation, the RGB, mono and colour-temperature
// gradients (edited in dialogs opened from their bars), direction, zoom and speed. It
// holds no effect state: every change leaves as a signal.
class SimpleEffectParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleEffectParamsWidget(QWidget* parent = nullptr);
    ~SimpleEffectParamsWidget() override;

    NvComboBox* orientationCombo() const { return m_orientationCombo; }
    GradientView* rgbGradientView() const { return m_rgbGradientView; }
    GradientView* monoGradientView() const { return m_monoGradientView; }
    GradientView* ctGradientView() const { return m_ctGradientView; }
    QCheckBox* reverseBox() const { return m_reverseBox; }
    LabelSliderDefault* zoomSlider() const { return m_zoomSlider; }
    LabelSliderDefault* speedSlider() const { return m_speedSlider; }
    GradientEditDialog* rgbGradientDialog() const { return m_rgbGradientDialog; }
    // Both return the base type, so callers can treat the three dialogs alike.
    GradientEditDialog* monoGradientDialog() const;
    GradientEditDialog* ctGradientDialog() const;

public slots:
    void setZoom(double zoom);
    void setSpeed(double speed);
    void setOrientation(AbstractOrientationDynamicEffect::Orientation orientation);
    void setReverse(bool reverse);
    void setGradient(QList<QPair<float, QColor>> stops);
    void addWidget(QWidget* widget);
    QList<QPair<float, QColor>> rgbGradient();
    QList<QPair<float, QColor>> monoGradient();
    QList<QPair<float, QColor>> temperatureGradient();

signals:
    void zoomChanged(double zoom);
    void speedChanged(double speed);
    void orientationChanged(AbstractOrientationDynamicEffect::Orientation orientation);
    // Follows the user's clicks, not calls to setReverse.
    void reverseChanged(bool reverse);
    void modeChanged(SineEffect::Mode mode);
    void gradientChanged(QList<QPair<float, QColor>> stops);
    void monoGradientChanged(QList<QPair<float, QColor>> stops);
    void temperatureGradientChanged(QList<QPair<float, QColor>> stops);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotOrientationChanged(int index);
    void slotRGBGradientChanged();
    void slotMonoGradientChanged();
    void slotCTGradientChanged();

private:
    // Sets the fixed label texts again in the current language.
    void retranslate();

    QLabel* m_orientationLabel = nullptr;
    NvComboBox* m_orientationCombo = nullptr;
    QLabel* m_rgbGradientLabel = nullptr;
    GradientView* m_rgbGradientView = nullptr;
    QLabel* m_monoGradientLabel = nullptr;
    GradientView* m_monoGradientView = nullptr;
    QLabel* m_ctGradientLabel = nullptr;
    GradientView* m_ctGradientView = nullptr;
    QCheckBox* m_reverseBox = nullptr;
    QLabel* m_zoomLabel = nullptr;
    LabelSliderDefault* m_zoomSlider = nullptr;
    QLabel* m_speedLabel = nullptr;
    LabelSliderDefault* m_speedSlider = nullptr;
    // Kept so that addWidget can append to it after construction.
    QVBoxLayout* m_layout = nullptr;
    // The dialogs are created once as children of this form and reused, so their editors keep the
    // stops between openings.
    GradientEditDialog* m_rgbGradientDialog = nullptr;
    MonoGradientEditDialog* m_monoGradientDialog = nullptr;
    TemperatureGradientEditDialog* m_ctGradientDialog = nullptr;
};
