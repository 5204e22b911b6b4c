/*
 * Keeps three values equal: that of this widget, of the gradient slider and of the spin box. A
 * change in either child reaches the other and this widget through signals, and a change made here
 * reaches both children through sliderChange; the circle ends because setting an equal value emits
 * nothing. sliderChange also passes on range and steps and builds the layout for the orientation,
 * in which setLabel puts in or takes out the caption.
 */
#include "widgets/gradientsliderspinboxlabel.h"

#include "widgets/gradientslider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

GradientSliderSpinboxLabel::GradientSliderSpinboxLabel(QWidget* parent) : QAbstractSlider(parent)
{
    initParams(Qt::Vertical);
}

GradientSliderSpinboxLabel::GradientSliderSpinboxLabel(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent)
{
    initParams(orientation);
}

GradientSliderSpinboxLabel::GradientSliderSpinboxLabel(Qt::Orientation orientation, QString label, QWidget* parent)
    : QAbstractSlider(parent)
{
    initParams(orientation);
    setLabel(label);
}

// Runs once per constructor, and before setLabel, which needs the label and the layout made here.
// The children come first because sliderChange uses all three.
void GradientSliderSpinboxLabel::initParams(Qt::Orientation orientation)
{
    // The caption stays a child while out of the layout, so it is never orphaned.
    m_label = new QLabel(this);
    m_label->hide();
    m_slider = new GradientSlider(orientation);
    m_spinBox = new QSpinBox;
    m_spinBox->setRange(minimum(), maximum());
    m_slider->setRange(minimum(), maximum());
    // Typing 40 in the spin box sets the slider to 40, whose valueChanged sets this widget; the
    // calls back find 40 already there and stop.
    connect(m_slider, &QAbstractSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_slider, &QAbstractSlider::setValue);
    connect(m_slider, &QAbstractSlider::sliderReleased, this, &GradientSliderSpinboxLabel::editingFinished);
    connect(m_spinBox, &QSpinBox::editingFinished, this, &GradientSliderSpinboxLabel::editingFinished);
    connect(m_slider, &QAbstractSlider::valueChanged, this, &QAbstractSlider::setValue);
    connect(m_slider, &QAbstractSlider::sliderPressed, this, &QAbstractSlider::sliderPressed);
    connect(m_slider, &QAbstractSlider::sliderReleased, this, &QAbstractSlider::sliderReleased);
    connect(m_slider, &QAbstractSlider::sliderMoved, this, &QAbstractSlider::sliderMoved);
    // The base class announces an orientation change only when it differs.
    blockSignals(true);
    setOrientation(orientation);
    blockSignals(false);
    // Called directly, so that a layout is also built for the vertical orientation, which the base
    // has from the start.
    sliderChange(SliderOrientationChange);
}

void GradientSliderSpinboxLabel::setGradient(QLinearGradient gradient)
{
    m_slider->setGradient(gradient);
}

void GradientSliderSpinboxLabel::setChannelGradient(ChannelItem::channel_type_enum channelType)
{
    m_slider->setChannelGradient(channelType);
}

void GradientSliderSpinboxLabel::setLabel(QString label)
{
    // The caption goes first in a row but third in a column, the order sliderChange uses. A
    // caption that is already in the layout and stays non-empty only changes its text.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        const bool inLayout = box->indexOf(m_label) >= 0;
        if (!label.isEmpty() && !inLayout) {
            if (orientation() == Qt::Horizontal)
                box->insertWidget(0, m_label);
            else
                box->insertWidget(2, m_label, 0, Qt::AlignHCenter);
            m_label->show();
        } else if (label.isEmpty() && inLayout) {
            box->removeWidget(m_label);
            m_label->hide();
        }
    }
    m_label->setText(label);
    setToolTip(label);
    setStatusTip(label);
    update();
}

void GradientSliderSpinboxLabel::sliderChange(SliderChange change)
{
    switch (change) {
    case SliderRangeChange:
        // A value outside the new range is pulled in by the slider and comes back through its
        // signal: 80 under a new maximum of 50 makes all three values 50.
        m_slider->setRange(minimum(), maximum());
        m_spinBox->setRange(minimum(), maximum());
        break;
    case SliderOrientationChange: {
        m_slider->setOrientation(orientation());
        // A widget takes no second layout, so the old one goes first. Deleting a layout leaves its
        // widgets alive, and they are added again below.
        delete layout();
        const bool withLabel = !m_label->text().isEmpty();
        if (orientation() == Qt::Horizontal) {
            auto* box = new QHBoxLayout(this);
            box->setContentsMargins(0, 0, 0, 0);
            if (withLabel)
                box->addWidget(m_label);
            m_label->setVisible(withLabel);
            box->addWidget(m_slider);
            box->addWidget(m_spinBox);
        } else {
            auto* box = new QVBoxLayout(this);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(m_slider, 0, Qt::AlignHCenter);
            box->addWidget(m_spinBox, 0, Qt::AlignHCenter);
            if (withLabel)
                box->addWidget(m_label, 0, Qt::AlignHCenter);
            m_label->setVisible(withLabel);
        }
        break;
    }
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
