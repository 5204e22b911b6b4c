#pragma once

#include "simulationviews/abstractmodulesimulationwidget.h"

#include <QSharedPointer>

class AnalogModuleSimulationWidget;
class DMXModbusModule;
class QTabWidget;

// The DMX input channels as sliders, split evenly over tabs of at most 48. A change of
// the channel count while the panel is hidden is built when it is next shown.
class DMXinputSimulationWidget : public AbstractModuleSimulationWidget
{
    Q_OBJECT

public:
    static constexpr int maxInputsPerTab = 48;

    explicit DMXinputSimulationWidget(QWidget* parent = nullptr);

    QSharedPointer<DMXModbusModule> module() const { return m_module; }
    QTabWidget* tabWidget() const { return m_tabs; }
    AnalogModuleSimulationWidget* page(int index) const;
    bool isRebuildPending() const { return m_rebuildPending; }

public slots:
    void setDMXmodule(QSharedPointer<DMXModbusModule> module);

signals:
    void dmxInputChanged(int inputNumber, int value);

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void dmxInputsCountChanged(int count);

private:
    QSharedPointer<DMXModbusModule> m_module;
    QTabWidget* m_tabs = nullptr;
    bool m_rebuildPending = false;
};
