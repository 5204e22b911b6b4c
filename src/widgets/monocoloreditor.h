#pragma once

#include "widgets/abstractcoloreditor.h"

class GradientSliderSpinboxLabel;

// One 0-255 level: a grey, or a white balance between warm and cold white.
class MonoColorEditor : public AbstractColorEditor
{
    Q_OBJECT

public:
    // The gradient type numbers of the effect gradients: 2 is the colour temperature.
    enum { TemperatureGradientType = 2 };

    explicit MonoColorEditor(int gradientType, QWidget* parent = nullptr);

    QColor getColor() const override;
    GradientSliderSpinboxLabel* getSlider() const { return m_slider; }

public slots:
    void setColor(QColor color) override;

protected slots:
    void sliderMoved();

private:
    GradientSliderSpinboxLabel* m_slider = nullptr;
};
