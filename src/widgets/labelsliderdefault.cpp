/*
 * Combines a label, a slider and a reset button into one QAbstractSlider that also reports its
 * position on a float scale. The outer object holds the value and range; sliderChange() copies
 * them to the inner slider, whose signals lead back to the outer one. The scale is made of two
 * straight pieces that meet at the default position, so each side can have its own slope.
 */
#include "widgets/labelsliderdefault.h"

#include "widgets/iconloader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

LabelSliderDefault::LabelSliderDefault(QString label, QWidget* parent)
    : QAbstractSlider(parent)
{
    m_label = new QLabel(label, this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_button = new QPushButton(this);
    m_button->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("default")));
    m_button->setToolTip(tr("Default"));

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (label.isEmpty())
        m_label->hide();
    else
        m_layout->addWidget(m_label);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_button);

    // This and sliderChange() call each other, but setting an equal value emits nothing, so the
    // loop ends after one round.
    connect(m_slider, &QSlider::valueChanged, this, &QAbstractSlider::setValue);
    connect(m_slider, &QSlider::sliderPressed, this, &LabelSliderDefault::slotPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &LabelSliderDefault::slotReleased);
    connect(m_slider, &QSlider::sliderMoved, this, &QAbstractSlider::sliderMoved);
    connect(m_button, &QPushButton::clicked, this, &LabelSliderDefault::defaultButtonClicked);

    // Same range as the inner slider's until told otherwise.
    setRange(m_slider->minimum(), m_slider->maximum());
    // Set here because both sliders start at 0 to 99: setRange() changes nothing then and
    // sliderChange() does not run. The result is 49.
    m_defaultValue = (minimum() + maximum()) / 2;
    m_scaledMin = float(minimum());
    m_scaledMax = float(maximum());
    m_scaledDefault = float(m_defaultValue);
}

LabelSliderDefault::LabelSliderDefault(QWidget* parent)
    : LabelSliderDefault(QString(), parent)
{
}

// The orientation is ignored; the inner slider is created horizontal.
LabelSliderDefault::LabelSliderDefault(Qt::Orientation, QWidget* parent)
    : LabelSliderDefault(QString(), parent)
{
}

void LabelSliderDefault::setValues(int minimum, int defaultValue, int maximum)
{
    // The range goes first, because changing it moves the default to the middle and would
    // overwrite the one given.
    setRange(minimum, maximum);
    setDefaultValue(defaultValue);
}

void LabelSliderDefault::setDefaultValue(int defaultValue) { m_defaultValue = defaultValue; }

// Only stores the scale; the position stays and no scaledValueChanged() follows.
void LabelSliderDefault::setScaledValues(float scaledMinValue, float scaledDefaultValue, float scaledMaxValue)
{
    m_scaledMin = scaledMinValue;
    m_scaledDefault = scaledDefaultValue;
    m_scaledMax = scaledMaxValue;
}

float LabelSliderDefault::getScaledValue(int position) const
{
    const int d = m_defaultValue;
    if (position == d)
        return m_scaledDefault;
    const int end = position < d ? minimum() : maximum();
    // A default at the end of the range leaves that side without a span to scale over.
    if (end == d)
        return m_scaledDefault;
    // Runs from 0 at the default to 1 at the end, on the lower side too, where both differences
    // are negative. With range 0 to 100, default 50 and scale 0, 1, 4, position 75 gives t = 0.5
    // and 4 * 0.5 + 1 * 0.5 = 2.5.
    const float t = float(position - d) / float(end - d);
    const float endValue = position < d ? m_scaledMin : m_scaledMax;
    const float part = endValue * t;
    return float(double(part) + double(m_scaledDefault) * (1.0 - double(t)));
}

float LabelSliderDefault::getScaledValue() const { return getScaledValue(value()); }

// Tries each position and takes the nearest, so it also works for a scale that falls or turns at
// the default. The time grows with the range.
void LabelSliderDefault::setScaledValue(float scaledValue)
{
    int best = minimum();
    double bestDistance = std::fabs(double(getScaledValue(best)) - double(scaledValue));
    for (int position = minimum() + 1; position <= maximum(); ++position) {
        const double distance = std::fabs(double(getScaledValue(position)) - double(scaledValue));
        // Strictly less, so the lowest position wins a tie.
        if (distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    setValue(best);
}

void LabelSliderDefault::setLabel(QString label)
{
    m_label->setText(label);
    if (label.isEmpty()) {
        m_layout->removeWidget(m_label);
        m_label->hide();
    } else {
        // Inserted only when absent, so that changing one text to another does not add the label
        // twice.
        if (m_layout->indexOf(m_label) < 0)
            m_layout->insertWidget(0, m_label);
        m_label->show();
    }
}

void LabelSliderDefault::setDefaultToolTip(QString toolTip)
{
    m_button->setToolTip(toolTip.isEmpty() ? tr("Default") : toolTip);
}

void LabelSliderDefault::defaultButtonClicked() { setValue(m_defaultValue); }

// Passes the pressed state on, so the outer slider emits its own sliderPressed().
void LabelSliderDefault::slotPressed() { setSliderDown(true); }

void LabelSliderDefault::slotReleased() { setSliderDown(false); }

void LabelSliderDefault::sliderChange(SliderChange change)
{
    switch (change) {
    case SliderRangeChange:
        // The default first: the inner slider reports a clamped value at once.
        m_defaultValue = (minimum() + maximum()) / 2;
        if (m_slider)
            m_slider->setRange(minimum(), maximum());
        break;
    case SliderValueChange:
        if (m_slider) {
            // The inner slider is brought in line before listeners hear of the scaled value.
            m_slider->setValue(value());
            emit scaledValueChanged(getScaledValue(value()));
        }
        break;
    case SliderStepsChange:
        if (m_slider) {
            m_slider->setPageStep(pageStep());
            m_slider->setSingleStep(singleStep());
        }
        break;
    case SliderOrientationChange:
        break;
    }
    QAbstractSlider::sliderChange(change);
}
