#pragma once

#include "simulation/driversimulator.h"

#include <QStatusBar>
#include <QString>

class ColorImagePreview;
class ColorLabelStyle;
class QLabel;

// The main window's status bar: its background tells at a glance whether the program is
// logged in to a controller and in live mode; at its right end it names the controller
// and shows the live-mode and simulation indicators, and, while autosaves fail, says so.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(bool connectedToDriver READ connectedToDriver WRITE setConnectedToDriver NOTIFY connectedToDriverChanged)
    Q_PROPERTY(bool liveMode READ liveMode WRITE setLiveMode NOTIFY liveModeChanged)
    Q_PROPERTY(QString driverName READ driverName WRITE setDriverName NOTIFY driverNameChanged)
    Q_PROPERTY(DriverSimulator::SimulationStatus simulationStatus READ simulationStatus WRITE setSimulationStatus NOTIFY
                   simulationStatusChanged)

public:
    explicit MainStatusBar(QWidget* parent = nullptr);
    ~MainStatusBar() override;

    bool connectedToDriver() const { return m_connectedToDriver; }
    bool liveMode() const { return m_liveMode; }
    QString driverName() const { return m_driverName; }
    DriverSimulator::SimulationStatus simulationStatus() const { return m_simulationStatus; }
    // Why autosaves fail; empty while they work (and nothing is shown).
    QString autosaveFailure() const { return m_autosaveFailure; }
    void setAutosaveFailure(const QString& failure);

    // The background and message colours of the current state.
    QColor backgroundColor() const;
    QColor messageColor() const;

    void retranslateUi();

public slots:
    void setConnectedToDriver(bool connectedToDriver);
    void setLiveMode(bool liveMode);
    void setDriverName(QString driverName);
    void setSimulationStatus(DriverSimulator::SimulationStatus simulationStatus);

signals:
    void connectedToDriverChanged(bool connectedToDriver);
    void liveModeChanged(bool liveMode);
    void driverNameChanged(QString driverName);
    void simulationStatusChanged(DriverSimulator::SimulationStatus simulationStatus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The labels' and icons' colour, readable on the background.
    QColor labelColor() const;
    void recolorLabels();

    bool m_connectedToDriver = false;
    bool m_liveMode = false;
    QString m_driverName;
    DriverSimulator::SimulationStatus m_simulationStatus = DriverSimulator::SimulationStopped;
    QLabel* m_connectionLabel = nullptr;
    QLabel* m_driverNameLabel = nullptr;
    QLabel* m_liveModeLabel = nullptr;
    QLabel* m_simulationLabel = nullptr;
    QLabel* m_autosaveLabel = nullptr;
    ColorImagePreview* m_autosaveIcon = nullptr;
    QString m_autosaveFailure;
    ColorImagePreview* m_liveModeIcon = nullptr;
    ColorImagePreview* m_simulationIcon = nullptr;
    ColorLabelStyle* m_labelStyle = nullptr;
};
