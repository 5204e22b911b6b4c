/*
 * Shows one analog input's two readings, each as a bar of a shared double slider and as a text row
 * with the number and its volts. A reading enters through setValue1 or setValue2, which pass it to
 * the slider and rewrite the two labels of that row, so bar and text stay in step. The rows take
 * their text colours from the slider.
 */
#include "controller/monitoring/analoginputpreveiewwidget.h"

#include "widgets/doublevalueslider.h"

#include <QGridLayout>
#include <QLabel>

namespace {

void colour(QLabel* label, const QColor& colour)
{
    // All three groups are set, or the text would fall back to the default colour when the window
    // is inactive or the label disabled.
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

AnalogInputPreveiewWidget::AnalogInputPreveiewWidget(QWidget* parent)
    : QGroupBox(parent)
    , m_value1Label(new QLabel(this))
    , m_volts1Label(new QLabel(this))
    , m_value2Label(new QLabel(this))
    , m_volts2Label(new QLabel(this))
    , m_slider(new DoubleValueSlider(this))
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_slider, 0, 0, 1, 3, Qt::AlignHCenter);
    auto* raw = new QLabel(tr("R"), this);
    auto* filtered = new QLabel(tr("F"), this);
    grid->addWidget(m_value1Label, 1, 0, Qt::AlignLeft);
    grid->addWidget(raw, 1, 1, Qt::AlignHCenter);
    grid->addWidget(m_volts1Label, 1, 2, Qt::AlignRight);
    grid->addWidget(m_value2Label, 2, 0, Qt::AlignLeft);
    grid->addWidget(filtered, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_volts2Label, 2, 2, Qt::AlignRight);
    for (QLabel* label : {m_value1Label, raw, m_volts1Label})
        colour(label, m_slider->getColor1());
    for (QLabel* label : {m_value2Label, filtered, m_volts2Label})
        colour(label, m_slider->getColor2());
}

QString AnalogInputPreveiewWidget::voltsNumber(int value)
{
    // Full scale is 255, so 0 gives "0.00", 128 gives "5.02" and 255 gives "10.00"; values outside
    // that range are scaled on, not clamped.
    return QString::number(double(float(value)) * 10.0 / 255.0, 'f', 2);
}

void AnalogInputPreveiewWidget::setValue1(int value)
{
    m_slider->setValue1(value);
    m_value1Label->setText(QString::number(value));
    m_volts1Label->setText(tr("%1 V").arg(voltsNumber(value)));
}

void AnalogInputPreveiewWidget::setValue2(int value)
{
    m_slider->setValue2(value);
    m_value2Label->setText(QString::number(value));
    m_volts2Label->setText(tr("%1 V").arg(voltsNumber(value)));
}

void AnalogInputPreveiewWidget::setValues(int value1, int value2)
{
    setValue1(value1);
    setValue2(value2);
}
