/*
 * Builds a slider for each input in the chosen range and lays them out in a grid that follows the
 * panel's width. The map from slider to input index is the shared state: layout, size hints and
 * reports all read it. Setting a module, or a change of its input count, throws the sliders away
 * and makes new ones; a resize just moves them.
 */
#include "simulationviews/analogmodulesimulationwidget.h"

#include "configuration/scenes/labeledsliderspinboxframe.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "widgets/widgetutils.h"

#include <QGridLayout>
#include <QResizeEvent>

AnalogModuleSimulationWidget::AnalogModuleSimulationWidget(bool showVoltages, QWidget* parent)
    : AbstractModuleSimulationWidget(parent), m_showVoltages(showVoltages)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QSize AnalogModuleSimulationWidget::sizeHint() const { return QSize(270, 270); }

// Gives 0 without sliders, which placeSliders() must not divide by.
int AnalogModuleSimulationWidget::sliderWidth() const
{
    int widest = 0;
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it)
        widest = qMax(widest, it.key()->minimumSizeHint().width());
    return widest;
}

QSize AnalogModuleSimulationWidget::minimumSizeHint() const
{
    if (m_sliders.isEmpty())
        return AbstractModuleSimulationWidget::minimumSizeHint();
    // The rows the sliders take at the width shown; a page not in sight (another tab) counts
    // with full rows, its width being no one's yet.
    const int columns = isVisible() ? m_columns : maxSlidersPerRow;
    // Rounds up: 13 sliders in 12 columns take 2 rows.
    const int rows = (m_sliders.size() + columns - 1) / columns;
    int tallest = 0;
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it)
        tallest = qMax(tallest, qMax(it.key()->minimumHeight(), it.key()->minimumSizeHint().height()));
    const int spacing = WidgetUtils::gridGap(m_layout, Qt::Vertical, this);
    return QSize(sliderWidth(), rows * tallest + (rows - 1) * spacing);
}

void AnalogModuleSimulationWidget::resizeEvent(QResizeEvent* event)
{
    AbstractModuleSimulationWidget::resizeEvent(event);
    placeSliders(false);
}

void AnalogModuleSimulationWidget::placeSliders(bool always)
{
    const int slider = sliderWidth();
    const int spacing = WidgetUtils::gridGap(m_layout, Qt::Horizontal, this);
    // n sliders need n widths and n - 1 gaps, so one gap is added to the width before dividing. At
    // width 300 with sliders of 60 and gaps of 10, 310 / 70 gives 4, which take 270; a fifth would
    // need 340.
    const int fits = slider > 0 ? (width() + spacing) / (slider + spacing) : maxSlidersPerRow;
    const int columns = qBound(1, fits, maxSlidersPerRow);
    // Most resizes keep the column count, and the layout is then left alone.
    if (columns == m_columns && !always)
        return;
    m_columns = columns;
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it)
        m_layout->removeWidget(it.key());
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it) {
        // The map is ordered by slider address, so the cell comes from the input index, not from
        // the order of the loop.
        const int position = it.value() - m_from;
        m_layout->addWidget(it.key(), position / m_columns, position % m_columns);
    }
    // The minimum height depends on the number of rows, so the parent layout has to ask again.
    updateGeometry();
}

// Maps 0..255 linearly to 0..10 V: 128 gives 5.02 V.
QString AnalogModuleSimulationWidget::voltageText(int value)
{
    return tr("%1 V").arg(QString::number(value * 10.0 / 255.0, 'f', 2));
}

// Just remembered, to be sent along with later slider changes.
void AnalogModuleSimulationWidget::setSource(ProjectEvent::SourceType sourceType, int sourceNumber)
{
    m_sourceType = sourceType;
    m_sourceNumber = sourceNumber;
}

// A count of -1 means up to the last input. Otherwise the range is cut at the module's end: from
// 20 with count 8 on 24 inputs shows 20 to 23.
void AnalogModuleSimulationWidget::setAnalogModule(QSharedPointer<DMXModbusModule> module, int from, int count)
{
    m_from = from;
    m_count = count;
    for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it) {
        m_layout->removeWidget(it.key());
        // deleteLater() leaves the slider alive until the event loop gets to it, so it is
        // disconnected to keep it from reporting here meanwhile.
        it.key()->disconnect(this);
        it.key()->deleteLater();
    }
    m_sliders.clear();

    // Also needed when the same module is set again, as inputsCountChanged() does: a second
    // connection would rebuild the panel twice per change.
    if (m_module)
        disconnect(m_module.data(), &DMXModbusModule::inputsCountChanged, this,
                   &AnalogModuleSimulationWidget::inputsCountChanged);
    m_module = module;

    if (m_module) {
        int end = m_module->getInputsCount();
        if (count != -1)
            end = qMin(from + count, end);
        for (int i = qMax(0, from); i < end; ++i) {
            auto* slider = new LabeledSliderSpinBoxFrame(1, 1, this);
            // Long enough to set a value by hand, however many rows the panel's width makes:
            // the panel scrolls down in its dock.
            slider->setMinimumHeight(150);
            m_sliders.insert(slider, i);
            const int position = i - from;
            m_layout->addWidget(slider, position / m_columns, position % m_columns);
            if (m_showVoltages) {
                slider->setPrimaryText(0, voltageText(0));
                // Labels count from 1, indexes from 0: index 4 reads 005.
                slider->setSecondaryText(0, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            } else {
                slider->setPrimaryText(0, QString::number(i + 1));
                slider->setSecondaryText(0, QString());
            }
            connect(slider, &LabeledSliderSpinBox::valueChanged, this, &AnalogModuleSimulationWidget::slotSliderChanged);
        }
        connect(m_module.data(), &DMXModbusModule::inputsCountChanged, this,
                &AnalogModuleSimulationWidget::inputsCountChanged);
    }
    setNamedEntity(m_module);
}

// Relies on sender(), so it has to be reached through a slider's signal; a direct call does
// nothing.
void AnalogModuleSimulationWidget::slotSliderChanged()
{
    auto* slider = qobject_cast<LabeledSliderSpinBox*>(sender());
    if (!slider)
        return;
    const int value = slider->value();
    if (m_showVoltages)
        slider->setPrimaryText(0, voltageText(value));
    const auto it = m_sliders.constFind(slider);
    if (it == m_sliders.cend())
        return;
    // The index is the one in the module, not the place in the panel: with a range from 8, the
    // first slider reports 8. Both signals go out for one change, the first with the source.
    emit AnalogInputChanged(it.value(), m_sourceType, m_sourceNumber, value);
    emit analogInputChanged(it.value(), value);
}

// Applies the requested range to the new count. The sliders are made anew, so values set by hand
// are lost.
void AnalogModuleSimulationWidget::inputsCountChanged() { setAnalogModule(m_module, m_from, m_count); }
