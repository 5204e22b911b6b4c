#pragma once

#include <QAbstractSlider>

class QLabel;
class QSlider;
class QSpinBox;

// A slider, a spin box and a caption behind one slider interface (the media sliders of
// the device control panel).
class ChannelControlSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit ChannelControlSlider(const QString& label, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spinBox; }
    QLabel* label() const { return m_label; }

protected:
    void sliderChange(QAbstractSlider::SliderChange change) override;

private:
    QSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QLabel* m_label = nullptr;
};
