#pragma once

#include "model/projectevent.h"
#include "simulationviews/abstractmodulesimulationwidget.h"

#include <QMap>
#include <QSharedPointer>

class AnalogModule;
class LabeledSliderSpinBox;
class QGridLayout;

// One slider per analog input of the external modules, four to a row in the order of
// their addresses. Moving a slider reports the input's address.
class ExternalAnalogModuleSimulationWidget : public AbstractModuleSimulationWidget
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<AnalogModule> module READ module WRITE setAnalogModule NOTIFY analogModuleChanged)
    Q_PROPERTY(bool showVoltages READ showVoltages WRITE setShowVoltages NOTIFY showVoltagesChanged)

public:
    static constexpr int slidersPerRow = 4;

    explicit ExternalAnalogModuleSimulationWidget(bool showVoltages, QWidget* parent = nullptr);

    QSharedPointer<AnalogModule> module() const { return m_module; }
    bool showVoltages() const { return m_showVoltages; }
    // The slider of an input address; null when the panel shows none for it.
    LabeledSliderSpinBox* sliderOf(int address) const { return m_sliders.key(address, nullptr); }
    QGridLayout* grid() const { return m_grid; }
    QSize sizeHint() const override;

public slots:
    void setAnalogModule(QSharedPointer<AnalogModule> module);
    void setShowVoltages(bool showVoltages);

signals:
    void AnalogInputChanged(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, int value);
    void analogInputChanged(int inputNumber, int value);
    void analogModuleChanged(QSharedPointer<AnalogModule> module);
    void showVoltagesChanged(bool showVoltages);

protected slots:
    void sliderValueChanged();
    void resetWidget();

private:
    QSharedPointer<AnalogModule> m_module;
    bool m_showVoltages;
    QMap<LabeledSliderSpinBox*, int> m_sliders;
    QGridLayout* m_grid = nullptr;
};
