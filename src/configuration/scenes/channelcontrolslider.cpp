#include "configuration/scenes/channelcontrolslider.h"

#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

ChannelControlSlider::ChannelControlSlider(const QString& label, QWidget* parent)
    : QAbstractSlider(parent)
{
    m_slider = new QSlider(this);
    m_spinBox = new QSpinBox(this);
    m_label = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slider, 0, Qt::AlignHCenter);
    layout->addWidget(m_spinBox, 0, Qt::AlignHCenter);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    m_slider->setRange(0, 255);
    m_spinBox->setRange(0, 255);
    setRange(0, 255);
    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    connect(m_slider, &QSlider::valueChanged, this, &QAbstractSlider::setValue);
    connect(m_slider, &QSlider::sliderPressed, this, &QAbstractSlider::sliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &QAbstractSlider::sliderReleased);
    setLabel(label);
}

void ChannelControlSlider::setLabel(const QString& label)
{
    m_label->setText(label);
    setToolTip(label);
    setStatusTip(label);
}

void ChannelControlSlider::sliderChange(QAbstractSlider::SliderChange change)
{
    switch (change) {
    case SliderRangeChange:
        m_slider->setRange(minimum(), maximum());
        m_spinBox->setRange(minimum(), maximum());
        break;
    case SliderOrientationChange:
        m_slider->setOrientation(orientation());
        break;
    case SliderValueChange:
        m_slider->setValue(value());
        m_spinBox->setValue(value());
        break;
    case SliderStepsChange:
        m_slider->setPageStep(pageStep());
        m_slider->setSingleStep(singleStep());
        m_spinBox->setSingleStep(singleStep());
        break;
    }
    QAbstractSlider::sliderChange(change);
}
