/*
 * Declares a colour editor made of six sliders and a hexadecimal field; the sliders themselves
 * hold the current colour.
 */
#pragma once

#include <QColor>
#include <QWidget>

class GradientSliderSpinboxLabel;
class QLineEdit;

// Hue, saturation, value, red, green and blue sliders and a hexadecimal field, kept in step.
class ColorSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSliderWidget(QWidget* parent = nullptr);

    QColor getColor() const;

    // The values index m_sliders, and the constructor's captions and hue range depend on this
    // order.
    enum Channel { Hue, Saturation, Value, Red, Green, Blue };
    GradientSliderSpinboxLabel* getSlider(Channel channel) const { return m_sliders[channel]; }
    QLineEdit* getHexEdit() const { return m_hexEdit; }

public slots:
    void setColor(QColor color);

signals:
    void colorChanged(QColor color);
    void sliderMoved();
    void sliderPressed();
    void sliderReleased();

protected slots:
    // Relies on sender(), so it must be run by a signal from one of the controls.
    void slotColorChanged();
    void setSliders(QColor color);

private:
    GradientSliderSpinboxLabel* m_sliders[6] = {};
    QLineEdit* m_hexEdit = nullptr;
};
