#pragma once

#include "model/projectevent.h"
#include "simulationviews/abstractmodulesimulationwidget.h"

#include <QMap>
#include <QSharedPointer>

class DMXModbusModule;
class LabeledSliderSpinBox;
class QGridLayout;

// One slider per input of a level module (or of a range of its inputs), twelve to a row,
// or as many as the panel's width holds: a narrow dock gets more rows rather than widen the
// window. Moving a slider reports the input's index in the module.
class AnalogModuleSimulationWidget : public AbstractModuleSimulationWidget
{
    Q_OBJECT

public:
    static constexpr int maxSlidersPerRow = 12;

    explicit AnalogModuleSimulationWidget(bool showVoltages, QWidget* parent = nullptr);

    QSharedPointer<DMXModbusModule> module() const { return m_module; }
    bool showVoltages() const { return m_showVoltages; }
    // The slider of an input index; null when the panel shows none for it.
    LabeledSliderSpinBox* sliderOf(int index) const { return m_sliders.key(index, nullptr); }
    QSize sizeHint() const override;
    // One slider wide, as high as the rows the sliders take now.
    QSize minimumSizeHint() const override;
    // The sliders in a row now.
    int columns() const { return m_columns; }

    // The voltage an input value stands for, as the panels write it.
    static QString voltageText(int value);

public slots:
    void setAnalogModule(QSharedPointer<DMXModbusModule> module, int from = 0, int count = -1);
    void setSource(ProjectEvent::SourceType sourceType, int sourceNumber);

signals:
    void AnalogInputChanged(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, int value);
    void analogInputChanged(int inputNumber, int value);

protected slots:
    void slotSliderChanged();
    void inputsCountChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the sliders, as many to a row as the width holds (at most twelve).
    void placeSliders(bool always);
    int sliderWidth() const;

    QSharedPointer<DMXModbusModule> m_module;
    bool m_showVoltages;
    ProjectEvent::SourceType m_sourceType = ProjectEvent::Driver;
    int m_sourceNumber = 0;
    int m_from = 0;
    int m_count = -1;
    QMap<LabeledSliderSpinBox*, int> m_sliders;
    QGridLayout* m_layout = nullptr;
    int m_columns = maxSlidersPerRow;
};
