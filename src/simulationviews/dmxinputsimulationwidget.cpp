/*
 * Spreads a DMX module's inputs over tabs of analog pages and passes their changes on as
 * dmxInputChanged. setDMXmodule drops the old pages and builds new ones. A changed input count
 * arrives in dmxInputsCountChanged, which rebuilds at once when the panel is visible and otherwise
 * sets a flag that showEvent acts on.
 */
#include "simulationviews/dmxinputsimulationwidget.h"

#include "model/hardware/dmxmodbusmodule.h"
#include "simulationviews/analogmodulesimulationwidget.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

DMXinputSimulationWidget::DMXinputSimulationWidget(QWidget* parent) : AbstractModuleSimulationWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    // Eleven tabs for the 512 inputs, every one in sight (the row never scrolls): compact
    // enough for the panel to stand beside the simulation's plan on a laptop's screen.
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 6px; }"));
    m_tabs->tabBar()->setUsesScrollButtons(false);
    box->addWidget(m_tabs);
}

AnalogModuleSimulationWidget* DMXinputSimulationWidget::page(int index) const
{
    return qobject_cast<AnalogModuleSimulationWidget*>(m_tabs->widget(index));
}

void DMXinputSimulationWidget::setDMXmodule(QSharedPointer<DMXModbusModule> module)
{
    // Cuts every connection from the module to the panel, so it has to run before setNamedEntity
    // and the connect below.
    if (m_module)
        disconnect(m_module.data(), nullptr, this, nullptr);
    // Counting down keeps the remaining indices valid. removeTab does not delete the page, hence
    // the deleteLater.
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        QWidget* page = m_tabs->widget(i);
        m_tabs->removeTab(i);
        page->disconnect(this);
        page->deleteLater();
    }
    setNamedEntity(module);
    m_module = module;

    if (!m_module)
        return;
    const int inputs = m_module->getInputsCount();
    if (inputs > 0) {
        // Both divisions round up. 100 inputs give 147 / 48 = 3 tabs and 102 / 3 = 34 per tab,
        // captioned 1-34, 35-68 and 69-100.
        const int tabs = (inputs + maxInputsPerTab - 1) / maxInputsPerTab;
        const int perTab = (inputs + tabs - 1) / tabs;
        for (int j = 0; j < tabs; ++j) {
            auto* page = new AnalogModuleSimulationWidget(false);
            page->setAnalogModule(m_module, perTab * j, perTab);
            // The panel rebuilds its pages itself, and only once it is shown.
            disconnect(m_module.data(), &DMXModbusModule::inputsCountChanged, page, nullptr);
            m_tabs->addTab(page, tr("%1-%2").arg(perTab * j + 1).arg(qMin(inputs, perTab * j + perTab)));
            connect(page, &AnalogModuleSimulationWidget::analogInputChanged, this,
                    &DMXinputSimulationWidget::dmxInputChanged);
        }
    }
    // Connected even when there are no inputs yet, so that pages can appear once the count grows.
    connect(m_module.data(), &DMXModbusModule::inputsCountChanged, this,
            &DMXinputSimulationWidget::dmxInputsCountChanged);
}

void DMXinputSimulationWidget::dmxInputsCountChanged(int count)
{
    Q_UNUSED(count)
    if (isVisible()) {
        setDMXmodule(m_module);
        m_rebuildPending = false;
    } else {
        m_rebuildPending = true;
    }
}

void DMXinputSimulationWidget::showEvent(QShowEvent* event)
{
    if (m_rebuildPending) {
        setDMXmodule(m_module);
        m_rebuildPending = false;
    }
    AbstractModuleSimulationWidget::showEvent(event);
}
