#pragma once

#include "simulationviews/analogmodulesimulationwidget.h"
#include "simulationviews/digitalmodulesimulationwidget.h"
#include "simulationviews/dmxinputsimulationwidget.h"
#include "simulationviews/externalanalogmodulesimulationwidget.h"

#include <QDateTime>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

class AbstractModuleSimulationWidget;
class DigitalClock;
class DriverSimulator;
class LabelSliderDefaultToolTip;
class Project;
class ProjectEventComboBox;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class SimulationTab;
class SimulationTimer;

// The control panel of the offline simulation. It owns the engine: start, pause, resume
// and stop, the simulated date and time and the speed, events run by hand, the simulated
// statuses, the input panels (each in a dock of the window, shown by a check box) and a
// list of everything that runs.
class DriverSimulatorWidget : public QWidget
{
    Q_OBJECT

public:
    DriverSimulatorWidget(SimulationTab* tab, QWidget* parent = nullptr);
    ~DriverSimulatorWidget() override;

    DriverSimulator* driverSimulator() const { return m_simulator; }
    void setSimulationTab(SimulationTab* tab);
    // A check box bound to a new dock of the panel.
    QCheckBox* getToggleViewAction(AbstractModuleSimulationWidget* panel);

    // The factor of simulated time a speed slider value stands for, as its tool tip.
    static QString speedToolTip(float scaledValue);

    // For tests and the window's pictures.
    QDateTimeEdit* dateTimeEdit() const { return m_dateTimeEdit; }
    DigitalClock* clock() const { return m_clock; }
    LabelSliderDefaultToolTip* speedSlider() const { return m_speedSlider; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* pauseButton() const { return m_pauseButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QLabel* sunriseLabel() const { return m_sunriseLabel; }
    QLabel* sunsetLabel() const { return m_sunsetLabel; }
    ProjectEventComboBox* eventComboBox() const { return m_eventComboBox; }
    QPushButton* runEventButton() const { return m_runEventButton; }
    QLabel* statusesLabel() const { return m_statusesLabel; }
    QPushButton* editStatusesButton() const { return m_editStatusesButton; }
    QCheckBox* statusCheckBox() const { return m_statusCheckBox; }
    QGroupBox* dmxInputGroup() const { return m_dmxGroup; }
    QGroupBox* digitalGroup() const { return m_digitalGroup; }
    QGroupBox* analogGroup() const { return m_analogGroup; }
    QCheckBox* dmxInputCheckBox() const { return m_dmxCheckBox; }
    QCheckBox* digitalCheckBox() const { return m_digitalCheckBox; }
    QCheckBox* externalDigitalCheckBox() const { return m_externalDigitalCheckBox; }
    QCheckBox* analogCheckBox() const { return m_analogCheckBox; }
    QCheckBox* externalAnalogCheckBox() const { return m_externalAnalogCheckBox; }
    DMXinputSimulationWidget* dmxInputPanel() const { return m_dmxPanel; }
    DigitalModuleSimulationWidget* digitalPanel() const { return m_digitalPanel; }
    DigitalModuleSimulationWidget* externalDigitalPanel() const { return m_externalDigitalPanel; }
    AnalogModuleSimulationWidget* analogPanel() const { return m_analogPanel; }
    ExternalAnalogModuleSimulationWidget* externalAnalogPanel() const { return m_externalAnalogPanel; }
    QDockWidget* statusDock() const { return m_statusDock; }
    QPlainTextEdit* statusList() const { return m_statusList; }

public slots:
    void setProject(Project* project);
    void setCurrentPath(QString currentPath);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotStartButton();
    void slotStopButton();
    void slotPauseResume();
    void timeAccelPercentage(int percentage);
    void slotDriverTimeChanged(QDateTime dateTime);
    void slotRunEventActionTriggered();
    void slotUseDMXinputChanged(bool use);
    void refreshStates();
    void refreshSunLabels();
    void refreshStatusesLabel();
    void editStatuses();

private:
    void retranslateUi();
    void setPauseText();
    // The five input panels.
    QList<QWidget*> panels() const;
    bool panelsInView() const;
    // Gives the input panels the master controller's modules, when they are due.
    void applyPanelModules();

    SimulationTimer* m_refreshTimer = nullptr;
    DriverSimulator* m_simulator = nullptr;
    QPointer<Project> m_project;
    // The input panels wait for the master controller's modules until they come into view.
    bool m_panelModulesStale = false;
    QPointer<SimulationTab> m_tab;

    QDateTimeEdit* m_dateTimeEdit = nullptr;
    DigitalClock* m_clock = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_pauseButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    LabelSliderDefaultToolTip* m_speedSlider = nullptr;
    QLabel* m_sunriseLabel = nullptr;
    QLabel* m_sunsetLabel = nullptr;
    QGroupBox* m_eventsGroup = nullptr;
    ProjectEventComboBox* m_eventComboBox = nullptr;
    QPushButton* m_runEventButton = nullptr;
    QGroupBox* m_statusesGroup = nullptr;
    QLabel* m_statusesLabel = nullptr;
    QPushButton* m_editStatusesButton = nullptr;
    QCheckBox* m_statusCheckBox = nullptr;
    QGroupBox* m_dmxGroup = nullptr;
    QGroupBox* m_digitalGroup = nullptr;
    QGroupBox* m_analogGroup = nullptr;
    QCheckBox* m_dmxCheckBox = nullptr;
    QCheckBox* m_digitalCheckBox = nullptr;
    QCheckBox* m_externalDigitalCheckBox = nullptr;
    QCheckBox* m_analogCheckBox = nullptr;
    QCheckBox* m_externalAnalogCheckBox = nullptr;

    // The panels and the status list sit in docks of the window, which may go first.
    QPointer<DMXinputSimulationWidget> m_dmxPanel;
    QPointer<DigitalModuleSimulationWidget> m_digitalPanel;
    QPointer<DigitalModuleSimulationWidget> m_externalDigitalPanel;
    QPointer<AnalogModuleSimulationWidget> m_analogPanel;
    QPointer<ExternalAnalogModuleSimulationWidget> m_externalAnalogPanel;

    QPointer<QDockWidget> m_statusDock;
    QPointer<QPlainTextEdit> m_statusList;
};
