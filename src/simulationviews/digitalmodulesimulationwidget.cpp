/*
 * Builds a grid of push buttons from a module's input list and turns presses into input signals
 * stamped with the source set beforehand. setDigitalModule tears all cells down and rebuilds them;
 * the module's count, address and sort signals lead back to it. Maps keyed by button hold its
 * address, hold timer and check box, and the slots act only on a button found there. A press emits
 * On and may start the hold timer, a timeout emits On again and restarts it, and the release emits
 * Off.
 */
#include "simulationviews/digitalmodulesimulationwidget.h"

#include "model/hardware/digitalmodule.h"
#include "simulation/simulationtimer.h"
#include "widgets/nvscrollarea.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

DigitalModuleSimulationWidget::DigitalModuleSimulationWidget(QWidget* parent) : AbstractModuleSimulationWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new NvScrollArea(QSize(340, 16777215), this);
    scrollArea->setWidgetResizable(true);
    auto* content = new QWidget(scrollArea);
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_showBistable = new QCheckBox(content);
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_grid->addWidget(m_showBistable, 0, 0, 1, buttonsPerRow);
    m_grid->addItem(m_spacer, 1, 0);
    scrollArea->setWidget(content);
    box->addWidget(scrollArea);
    retranslate();
}

QPushButton* DigitalModuleSimulationWidget::buttonOf(int address) const
{
    // A linear search by value. Should two inputs share an address, the button first in the map's
    // pointer order is found.
    return qobject_cast<QPushButton*>(m_buttons.key(address, nullptr));
}

QCheckBox* DigitalModuleSimulationWidget::bistableCheckBoxOf(QPushButton* button) const
{
    return m_bistableBoxes.value(button);
}

SimulationTimer* DigitalModuleSimulationWidget::holdTimerOf(QPushButton* button) const
{
    return m_holdTimers.value(button);
}

void DigitalModuleSimulationWidget::setSource(ProjectEvent::SourceType sourceType, int sourceNumber)
{
    m_sourceType = sourceType;
    m_sourceNumber = sourceNumber;
}

void DigitalModuleSimulationWidget::setDigitalModule(QSharedPointer<DigitalModule> module)
{
    // A cell takes its button and check box along as children. Deletion is deferred so that a
    // rebuild set off from within a button's signal does not destroy the sender.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        m_grid->removeWidget(it.key());
        it.key()->deleteLater();
    }
    // The hold timers are children of the panel, not of the cells, so they need their own cleanup.
    for (SimulationTimer* timer : qAsConst(m_holdTimers)) {
        timer->stop();
        timer->deleteLater();
    }
    // A button held down while the panel rebuilds sends nothing more.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->disconnect(this);
    m_buttons.clear();
    m_cells.clear();
    m_holdTimers.clear();
    m_bistableBoxes.clear();
    m_bistablePositions.clear();

    // Without these, a rebuild with the same module would connect a second time and each later
    // signal would rebuild twice.
    if (m_module) {
        disconnect(m_module.data(), &DigitalModule::inputsCountChanged, this,
                   &DigitalModuleSimulationWidget::inputsCountChanged);
        disconnect(m_module.data(), &DigitalModule::inputAddressChanged, this,
                   &DigitalModuleSimulationWidget::inputsCountChanged);
        disconnect(m_module.data(), &DigitalModule::sorted, this, &DigitalModuleSimulationWidget::inputsCountChanged);
    }
    m_module = module;

    if (m_module) {
        QWidget* content = m_showBistable->parentWidget();
        int lastRow = -1;
        for (int i = 0; i < m_module->inputsCount(); ++i) {
            const int address = m_module->getAddressAtIndex(i);
            // An input without an address gets no button, but its place in the grid stays empty
            // because row and column come from i.
            if (address == -1)
                continue;
            auto* cell = new QWidget(content);
            auto* cellLayout = new QVBoxLayout(cell);
            cellLayout->setContentsMargins(0, 0, 0, 0);
            // The button shows the address, the check box the list position, both counted from
            // one: i = 5 with address 9 reads 10 and 6.
            auto* button = new QPushButton(QString::number(address + 1), cell);
            auto* bistable = new QCheckBox(cell);
            m_bistablePositions.insert(bistable, i);
            bistable->setText(tr("%1 bistable").arg(i + 1));
            bistable->setVisible(m_showBistable->isChecked());
            connect(bistable, &QCheckBox::toggled, button, &QPushButton::setCheckable);
            connect(m_showBistable, &QCheckBox::toggled, bistable, &QWidget::setVisible);
            connect(button, &QPushButton::pressed, this, &DigitalModuleSimulationWidget::buttonPressed,
                    Qt::UniqueConnection);
            connect(button, &QPushButton::released, this, &DigitalModuleSimulationWidget::buttonReleased,
                    Qt::UniqueConnection);
            cellLayout->addWidget(button);
            cellLayout->addWidget(bistable);
            m_buttons.insert(button, address);
            m_cells.insert(cell, i);
            m_bistableBoxes.insert(button, bistable);
            m_grid->addWidget(cell, i / buttonsPerRow, i % buttonsPerRow);
            lastRow = i / buttonsPerRow;

            auto* timer = new SimulationTimer(this);
            // A position without an input of its own takes the default input's time. The slots
            // pass a current time to start() themselves.
            timer->setInterval(m_module->getInputAtIndex(i) ? m_module->getInputAtIndex(i)->getPressRepeatTime()
                                                            : m_module->getDefaultInput()->getPressRepeatTime());
            connect(timer, &SimulationTimer::timeout, this, &DigitalModuleSimulationWidget::slotButtonTimeout);
            m_holdTimers.insert(button, timer);
        }
        // The check box and the spacer outlive rebuilds and move below the last cell. Six inputs
        // give lastRow 1, so they go to rows 2 and 3; with no cells lastRow is -1 and they return
        // to rows 0 and 1.
        m_grid->removeWidget(m_showBistable);
        m_grid->removeItem(m_spacer);
        m_grid->addWidget(m_showBistable, lastRow + 1, 0, 1, buttonsPerRow);
        m_grid->addItem(m_spacer, lastRow + 2, 0);

        connect(m_module.data(), &DigitalModule::inputsCountChanged, this,
                &DigitalModuleSimulationWidget::inputsCountChanged);
        connect(m_module.data(), &DigitalModule::inputAddressChanged, this,
                &DigitalModuleSimulationWidget::inputsCountChanged);
        connect(m_module.data(), &DigitalModule::sorted, this, &DigitalModuleSimulationWidget::inputsCountChanged);
    }
    setNamedEntity(m_module);
}

int DigitalModuleSimulationWidget::pressRepeatTime(int address) const
{
    if (!m_module)
        return -1;
    // Read afresh at each press and timeout, so an edited repeat time applies without a rebuild.
    const QSharedPointer<DigitalInputConfig> input = m_module->getInputAtAddress(address);
    if (!input || !input->isPressRepeat())
        return -1;
    return input->getPressRepeatTime();
}

void DigitalModuleSimulationWidget::buttonPressed()
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    const auto it = m_buttons.constFind(button);
    if (it == m_buttons.cend())
        return;
    const int address = it.value();
    // Qt toggles a checkable button before it emits released. The first press of a bistable button
    // finds it unchecked and emits On; the second finds it checked, emits nothing here and leaves
    // the Off to buttonReleased.
    if (!button->isCheckable() || !button->isChecked())
        emit DigitalInputChanged(address, ProjectEvent::On, m_sourceType, m_sourceNumber);
    const int repeat = pressRepeatTime(address);
    if (repeat >= 0)
        m_holdTimers.value(button)->start(repeat);
}

void DigitalModuleSimulationWidget::buttonReleased()
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    const auto it = m_buttons.constFind(button);
    if (it == m_buttons.cend())
        return;
    // A bistable button stays on until it is pressed again.
    if (button->isCheckable() && button->isChecked())
        return;
    // Stopped before the Off goes out, so that no repeated On can follow it.
    m_holdTimers.value(button)->stop();
    emit DigitalInputChanged(it.value(), ProjectEvent::Off, m_sourceType, m_sourceNumber);
}

void DigitalModuleSimulationWidget::slotButtonTimeout()
{
    auto* timer = qobject_cast<SimulationTimer*>(sender());
    // A timer dropped by a rebuild is no longer in the map and is ignored.
    QAbstractButton* button = m_holdTimers.key(timer, nullptr);
    if (!button)
        return;
    // Fires once per start, as a single-shot timer would.
    timer->stop();
    slotButtonHold(button);
}

void DigitalModuleSimulationWidget::slotButtonHold(QAbstractButton* button)
{
    const auto it = m_buttons.constFind(button);
    if (it == m_buttons.cend() || it.value() == -1)
        return;
    // isDown covers a momentary button still held, isChecked a bistable one left on. If neither is
    // true the repeat ends here, as the timer is not restarted.
    if (!button->isDown() && !button->isChecked())
        return;
    emit DigitalInputChanged(it.value(), ProjectEvent::On, m_sourceType, m_sourceNumber);
    const int repeat = pressRepeatTime(it.value());
    if (repeat >= 0)
        m_holdTimers.value(button)->start(repeat);
}

// The ticks of the bistable boxes are lost with their cells, while m_showBistable keeps its state.
void DigitalModuleSimulationWidget::inputsCountChanged() { setDigitalModule(m_module); }

void DigitalModuleSimulationWidget::retranslate()
{
    m_showBistable->setText(tr("show bistable buttons"));
    for (auto it = m_bistablePositions.cbegin(); it != m_bistablePositions.cend(); ++it)
        it.key()->setText(tr("%1 bistable").arg(it.value() + 1));
}

void DigitalModuleSimulationWidget::changeEvent(QEvent* event)
{
    AbstractModuleSimulationWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
