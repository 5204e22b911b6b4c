/*
 * Declares an effect that computes its channel values from a point and a time instead of storing
 * painted frames. The wave parameters sit in parallel lists, the colour stops in one shared
 * object, and the last field value in a small cache. Three gradients, for RGB, mono and
 * temperature, each have a view, a dialog, a setter and a change signal. The editors belong to a
 * parameter panel whose pointers start as null.
 */
#pragma once

#include "effectpanels/abstractdynamiceffect.h"
#include "effectpanels/effectgradientstops.h"

#include <QPointer>
#include <QGradientStops>

class GradientEditDialog;
class GradientView;
class MonoGradientEditDialog;
class QDoubleSpinBox;
class QSpinBox;
class TemperatureGradientEditDialog;

// A moving plasma: a sum of sine waves over x, y and time, mapped through gradients.
class PlasmaEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit PlasmaEffect(QObject* parent = nullptr);
    ~PlasmaEffect() override;

    QWidget* getParamsWidget() override;
    // Overriding one overload hides the others of the base class, so the using declaration that
    // follows is needed to keep them callable on this type.
    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override;
    int recommendedSteps() const override;

    // The field at a point and time, 0..1.
    float noise(float x, float y, float t) const;
    int monoGradientValue(float x, const EffectStops::ValueStops& stops) const;

    // These accessors return the bare members, which are null until the editors have been created.
    QDoubleSpinBox* speedSpin() const { return m_speedSpin; }
    QDoubleSpinBox* densitySpin() const { return m_densitySpin; }
    QDoubleSpinBox* stretchXSpin() const { return m_stretchXSpin; }
    QDoubleSpinBox* stretchYSpin() const { return m_stretchYSpin; }
    QSpinBox* dynamicSpin() const { return m_dynamicSpin; }
    QDoubleSpinBox* lengthSpin() const { return m_lengthSpin; }
    GradientView* rgbGradientView() const { return m_rgbGradientView; }
    GradientEditDialog* rgbGradientDialog() const { return m_rgbGradientDialog; }

signals:
    void gradientChanged(QList<QPair<float, QColor>> stops);
    void monoGradientChanged(QList<QPair<float, QColor>> stops);
    void temperatureGradientChanged(QList<QPair<float, QColor>> stops);

public slots:
    void initNoise();
    // The two overloads differ in the type of position, qreal here and float in the next one. A
    // connection by member pointer has to name the one it means with QOverload.
    void setRgbGradient(QGradientStops stops);
    void setRgbGradient(QList<QPair<float, QColor>> stops);
    void setMonoGradient(QGradientStops stops);
    void setTemperatureGradient(QGradientStops stops);
    void setColorStop(float pos, QColor color);
    void setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value);

private slots:
    void slotRGBGradientChanged();
    void slotMonoGradientChanged();
    void slotCTGradientChanged();

private:
    static QList<QPair<float, QColor>> toList(const QGradientStops& stops);

    QList<float> m_amplitudes;
    QList<float> m_xFrequencies;
    QList<float> m_yFrequencies;
    QList<float> m_timeFrequencies;
    QList<float> m_phases;
    EffectGradientStops m_stops{true};
    // The channels of one element share their point and time: the field is computed once.
    mutable float m_lastX = -1;
    // Mutable because getValue and noise are const yet share this cache. Calls on one object from
    // several threads would therefore need a lock, even though they look like plain reads.
    mutable float m_lastY = -1;
    mutable float m_lastT = -1;
    mutable float m_lastNoise = 0.5f;
    // Starts as false, so the initial -1 coordinates do not count as a computed point.
    mutable bool m_noiseValid = false;

    // Becomes null by itself when the widget is destroyed elsewhere. The plain pointers below do
    // not, so they may only be used while the panel exists.
    QPointer<QWidget> m_paramsWidget;
    QWidget* m_parametersPanel = nullptr;
    QDoubleSpinBox* m_speedSpin = nullptr;
    QDoubleSpinBox* m_densitySpin = nullptr;
    QDoubleSpinBox* m_stretchXSpin = nullptr;
    QDoubleSpinBox* m_stretchYSpin = nullptr;
    QSpinBox* m_dynamicSpin = nullptr;
    QDoubleSpinBox* m_lengthSpin = nullptr;
    GradientView* m_rgbGradientView = nullptr;
    GradientView* m_monoGradientView = nullptr;
    GradientView* m_ctGradientView = nullptr;
    GradientEditDialog* m_rgbGradientDialog = nullptr;
    MonoGradientEditDialog* m_monoGradientDialog = nullptr;
    TemperatureGradientEditDialog* m_ctGradientDialog = nullptr;
};
