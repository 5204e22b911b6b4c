#pragma once

#include "model/projectevent.h"
#include "simulationviews/abstractmodulesimulationwidget.h"

#include <QMap>
#include <QSharedPointer>

class DigitalModule;
class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QPushButton;
class QSpacerItem;
class SimulationTimer;

// One push button per digital input of a module, four to a row. A button is momentary,
// or bistable while its check box is ticked; held down (or on) with press repeat it
// reports the input again every press repeat time.
class DigitalModuleSimulationWidget : public AbstractModuleSimulationWidget
{
    Q_OBJECT

public:
    static constexpr int buttonsPerRow = 4;

    explicit DigitalModuleSimulationWidget(QWidget* parent = nullptr);

    QSharedPointer<DigitalModule> module() const { return m_module; }
    QCheckBox* showBistableCheckBox() const { return m_showBistable; }
    QGridLayout* grid() const { return m_grid; }
    // The button of an input address; null when the panel shows none for it.
    QPushButton* buttonOf(int address) const;
    // The bistable check box under a button.
    QCheckBox* bistableCheckBoxOf(QPushButton* button) const;
    SimulationTimer* holdTimerOf(QPushButton* button) const;

public slots:
    void setDigitalModule(QSharedPointer<DigitalModule> module);
    void setSource(ProjectEvent::SourceType sourceType, int sourceNumber);

signals:
    void DigitalInputChanged(int inputNumber, ProjectEvent::InputState inputState, ProjectEvent::SourceType sourceType,
                             int sourceNumber);

protected:
    void changeEvent(QEvent* event) override;

protected slots:
    void buttonPressed();
    void buttonReleased();
    void slotButtonHold(QAbstractButton* button);
    void slotButtonTimeout();
    void inputsCountChanged();

private:
    void retranslate();
    // The press repeat time of the input at an address, -1 when it has no press repeat.
    int pressRepeatTime(int address) const;

    QSharedPointer<DigitalModule> m_module;
    ProjectEvent::SourceType m_sourceType = ProjectEvent::Driver;
    int m_sourceNumber = 0;
    QCheckBox* m_showBistable = nullptr;
    QSpacerItem* m_spacer = nullptr;
    QGridLayout* m_grid = nullptr;
    // Each button reports the address of its input: the number the event editor stores.
    QMap<QAbstractButton*, int> m_buttons;
    QMap<QWidget*, int> m_cells;
    QMap<QAbstractButton*, SimulationTimer*> m_holdTimers;
    QMap<QAbstractButton*, QCheckBox*> m_bistableBoxes;
    // Position in the module's list, for the check boxes' captions.
    QMap<QCheckBox*, int> m_bistablePositions;
};
