#pragma once

#include "widgets/abstractcoloreditor.h"
#include "model/abstractgradient.h"

class GradientSliderSpinboxLabel;

// One 0-255 level: a grey, or a white balance between warm and cold white.
class MonoColorEditor : public AbstractColorEditor
{
    Q_OBJECT

public:
    explicit MonoColorEditor(AbstractGradient::GradientType gradientType, QWidget* parent = nullptr);

    QColor getColor() const override;
    GradientSliderSpinboxLabel* getSlider() const { return m_slider; }

public slots:
    void setColor(QColor color) override;

protected slots:
    void sliderMoved();

private:
    GradientSliderSpinboxLabel* m_slider = nullptr;
};
