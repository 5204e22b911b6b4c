/*
 * Declares a widget that offers a slider's value, range and change signal as its own, with the
 * value editable in a box beside it.
 */
#pragma once

#include <QWidget>

class QHBoxLayout;
class QSlider;
class QSpinBox;

// A slider paired with a spin box showing a percentage.
class SliderSpinBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit SliderSpinBox(QWidget* parent = nullptr);

    void setRange(int min, int max);
    void setSuffix(const QString& suffix);
    int value() const;
    int minimum() const;
    int maximum() const;

    // A range set directly on one of these must be set on the other too, or they clamp
    // differently.
    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spinBox; }

public slots:
    void setValue(int value);

signals:
    void valueChanged(int value);

private:
    QSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QHBoxLayout* m_layout = nullptr;
};
