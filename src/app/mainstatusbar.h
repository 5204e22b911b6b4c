#pragma once

#include <QStatusBar>
#include <QString>

class ColorImagePreview;
class ColorLabelStyle;
class QLabel;

// The main window's status bar: its background tells at a glance whether the program is
// logged in to a controller and in live mode; at its right end it names the controller
// and shows the live-mode and simulation indicators.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(bool connectedToDriver READ connectedToDriver WRITE setConnectedToDriver NOTIFY connectedToDriverChanged)
    Q_PROPERTY(bool liveMode READ liveMode WRITE setLiveMode NOTIFY liveModeChanged)
    Q_PROPERTY(QString driverName READ driverName WRITE setDriverName NOTIFY driverNameChanged)
    Q_PROPERTY(int simulationStatus READ simulationStatus WRITE setSimulationStatus NOTIFY simulationStatusChanged)

public:
    // The simulator's states, numbered as DriverSimulator::SimulationStatus numbers them.
    // The bar takes the simulator's own type once the simulation engine is part of the
    // build; until then it takes these numbers.
    static constexpr int SimulationRunning = 0;
    static constexpr int SimulationPaused = 1;
    static constexpr int SimulationStopped = 2;

    explicit MainStatusBar(QWidget* parent = nullptr);
    ~MainStatusBar() override;

    bool connectedToDriver() const { return m_connectedToDriver; }
    bool liveMode() const { return m_liveMode; }
    QString driverName() const { return m_driverName; }
    int simulationStatus() const { return m_simulationStatus; }

    // The background and message colours of the current state.
    QColor backgroundColor() const;
    QColor messageColor() const;

    void retranslateUi();

public slots:
    void setConnectedToDriver(bool connectedToDriver);
    void setLiveMode(bool liveMode);
    void setDriverName(QString driverName);
    void setSimulationStatus(int simulationStatus);

signals:
    void connectedToDriverChanged(bool connectedToDriver);
    void liveModeChanged(bool liveMode);
    void driverNameChanged(QString driverName);
    void simulationStatusChanged(int simulationStatus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_connectedToDriver = false;
    bool m_liveMode = false;
    QString m_driverName;
    int m_simulationStatus = SimulationStopped;
    QLabel* m_connectionLabel = nullptr;
    QLabel* m_driverNameLabel = nullptr;
    QLabel* m_liveModeLabel = nullptr;
    QLabel* m_simulationLabel = nullptr;
    ColorImagePreview* m_liveModeIcon = nullptr;
    ColorImagePreview* m_simulationIcon = nullptr;
    ColorLabelStyle* m_labelStyle = nullptr;
};
