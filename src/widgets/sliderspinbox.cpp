/*
 * Keeps a slider and a spin box on one value by connecting each one's change signal to the other's
 * setter. The loop ends because Qt signals real changes only: a slider moved to 40 sets the box to
 * 40, whose answer finds the slider there already.
 */
#include "widgets/sliderspinbox.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QSpinBox>

SliderSpinBox::SliderSpinBox(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setSuffix(QStringLiteral(" %"));
    m_slider->setRange(0, 100);
    m_spinBox->setRange(0, 100);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_spinBox);

    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    // Connected after the spin box, so listeners find both controls on the new value.
    connect(m_slider, &QSlider::valueChanged, this, &SliderSpinBox::valueChanged);

    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_spinBox);
    QWidget::setTabOrder(m_slider, m_spinBox);
}

// Narrowing clamps the value and signals it: 80 becomes 50 under a range of 0 to 50.
void SliderSpinBox::setRange(int min, int max)
{
    m_slider->setRange(min, max);
    m_spinBox->setRange(min, max);
}

void SliderSpinBox::setSuffix(const QString& suffix) { m_spinBox->setSuffix(suffix); }

int SliderSpinBox::value() const { return m_slider->value(); }

int SliderSpinBox::minimum() const { return m_slider->minimum(); }

int SliderSpinBox::maximum() const { return m_slider->maximum(); }

void SliderSpinBox::setValue(int value)
{
    m_slider->setValue(value);
    m_spinBox->setValue(value);
}
