#include "simulationviews/externalanalogmodulesimulationwidget.h"

#include "configuration/scenes/labeledsliderspinbox.h"
#include "model/hardware/analogmodule.h"
#include "simulationviews/analogmodulesimulationwidget.h"
#include "widgets/nvscrollarea.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

ExternalAnalogModuleSimulationWidget::ExternalAnalogModuleSimulationWidget(bool showVoltages, QWidget* parent)
    : AbstractModuleSimulationWidget(parent), m_showVoltages(showVoltages)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new NvScrollArea(QSize(360, 16777215), this);
    scrollArea->setWidgetResizable(true);
    auto* content = new QWidget(scrollArea);
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(content);
    box->addWidget(scrollArea);
}

QSize ExternalAnalogModuleSimulationWidget::sizeHint() const { return QWidget::sizeHint(); }

void ExternalAnalogModuleSimulationWidget::setShowVoltages(bool showVoltages)
{
    if (m_showVoltages == showVoltages)
        return;
    m_showVoltages = showVoltages;
    emit showVoltagesChanged(m_showVoltages);
}

void ExternalAnalogModuleSimulationWidget::setAnalogModule(QSharedPointer<AnalogModule> module)
{
    if (m_module) {
        disconnect(m_module.data(), nullptr, this, nullptr);
        for (auto it = m_sliders.cbegin(); it != m_sliders.cend(); ++it) {
            it.key()->disconnect(this);
            m_grid->removeWidget(it.key());
            it.key()->deleteLater();
        }
    }
    m_sliders.clear();
    m_module = module;

    if (m_module) {
        QList<QPair<int, LabeledSliderSpinBox*>> byAddress;
        for (int i = 0; i < m_module->getInputsCount(); ++i) {
            if (!m_module->getInputAtIndex(i))
                continue;
            const int address = m_module->getAddressAtIndex(i);
            auto* slider = new LabeledSliderSpinBox(1, 1);
            slider->setMinimumHeight(150);
            if (m_showVoltages)
                slider->setPrimaryText(0, AnalogModuleSimulationWidget::voltageText(0));
            slider->setSecondaryText(0, QStringLiteral("%1").arg(address + 1, 3, 10, QLatin1Char('0')));
            m_sliders.insert(slider, address);
            connect(slider, &LabeledSliderSpinBox::valueChanged, this,
                    &ExternalAnalogModuleSimulationWidget::sliderValueChanged, Qt::UniqueConnection);
            byAddress.append({address, slider});
        }
        std::stable_sort(byAddress.begin(), byAddress.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int k = 0; k < byAddress.size(); ++k)
            m_grid->addWidget(byAddress.at(k).second, k / slidersPerRow, k % slidersPerRow);

        connect(m_module.data(), &DMXModbusModule::inputsCountChanged, this,
                &ExternalAnalogModuleSimulationWidget::resetWidget, Qt::UniqueConnection);
        connect(m_module.data(), &AnalogModule::inputAddressChanged, this,
                &ExternalAnalogModuleSimulationWidget::resetWidget, Qt::UniqueConnection);
        setNamedEntity(m_module);
    }
    emit analogModuleChanged(m_module);
}

void ExternalAnalogModuleSimulationWidget::sliderValueChanged()
{
    auto* slider = qobject_cast<LabeledSliderSpinBox*>(sender());
    if (!slider)
        return;
    const int value = slider->value();
    if (m_showVoltages)
        slider->setPrimaryText(0, AnalogModuleSimulationWidget::voltageText(value));
    const auto it = m_sliders.constFind(slider);
    if (it == m_sliders.cend())
        return;
    emit AnalogInputChanged(it.value(), ProjectEvent::Keyboard, 0, value);
    emit analogInputChanged(it.value(), value);
}

void ExternalAnalogModuleSimulationWidget::resetWidget() { setAnalogModule(m_module); }
