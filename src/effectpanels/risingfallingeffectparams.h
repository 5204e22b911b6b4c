/*
 * Declares a group box that reports edits through signals and takes values through slots, without
 * knowing the effect object. The effect's header is included in full because a signal carries its
 * nested mode enum, which cannot be forward declared.
 */
#pragma once

#include "effects/risingfallingdynamiceffect.h"

#include <QGroupBox>

class ColorEditor;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

// Edge percentage, speed, light colour, mode and direction of the rising and falling effect.
class RisingFallingEffectParams : public QGroupBox
{
    Q_OBJECT

public:
    explicit RisingFallingEffectParams(QWidget* parent = nullptr);

public slots:
    void setEdgePercentage(int percentage);
    void setSpeed(float speed);
    void setColor(QColor color);

signals:
    // Sent from the slider, so the value lies between 0 and 1000.
    void edgePercentageChanged(int percentage);
    void speedChanged(float speed);
    void colorChanged(QColor color);
    // May be sent twice with the same mode for one click.
    void risingFallingModeChanged(RisingFallingDynamicEffect::RisingFallingMode mode);
    void reversedChanged(bool reversed);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotRisingFalling();

private:
    // Callable repeatedly: it sets texts and leaves values alone.
    void retranslate();

    QLabel* m_edgeLabel = nullptr;
    QSlider* m_edgeSlider = nullptr;
    QSpinBox* m_edgeSpinBox = nullptr;
    QLabel* m_speedLabel = nullptr;
    QDoubleSpinBox* m_speedSpinBox = nullptr;
    QLabel* m_secondsLabel = nullptr;
    ColorEditor* m_colorEditor = nullptr;
    QRadioButton* m_risingRadio = nullptr;
    QRadioButton* m_fallingRadio = nullptr;
    QRadioButton* m_risingFallingRadio = nullptr;
    QCheckBox* m_reverseCheckBox = nullptr;
};
