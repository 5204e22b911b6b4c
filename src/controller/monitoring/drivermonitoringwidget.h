#pragma once

#include "connection/linktypes.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

class AnalogsView;
class DigitalInputsView;
class DmxValueListModel;
class DmxValueListView;
class DriverDateTimeUpdater;
class GraphicProjectWidget;
class NvButton;
class PIDControllerView;
class Project;
class ProjectScene;
class ProjectStruct;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTextEdit;

// Shows live what the logged-in controller does: DMX outputs (also on the plan), DMX
// inputs, digital and analog inputs, the running elements, the clock and the PID loops.
// It polls the session with one request at a time, only for the page on screen.
class DriverMonitoringWidget : public QDialog
{
    Q_OBJECT

public:
    enum TabIndex {
        DMXOutIndex = 0,
        PreviewIndex = 1,
        DMXInIndex = 2,
        InputsIndex = 3,
        AnalogIndex = 4,
        StatuesIndex = 5,
        ControllersIndex = 6
    };
    Q_ENUM(TabIndex)

    explicit DriverMonitoringWidget(QWidget* parent = nullptr);
    ~DriverMonitoringWidget() override;

    QSize sizeHint() const override;

    Upgrader* upgrader() const { return m_upgrader; }
    Project* project() const { return m_project; }
    // Made when the window is shown or this is asked for.
    ProjectStruct* projectStruct() const;
    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }
    bool isPaused() const { return m_paused; }
    bool isWaiting() const { return m_waiting; }
    // A next poll step is scheduled.
    bool isPolling() const { return m_pollTimer.isActive(); }
    bool isSlaveView() const { return m_slaveView; }
    // How long an unanswered request blocks the next one.
    int responseTimeout() const { return m_responseTimeoutMs; }
    void setResponseTimeout(int ms) { m_responseTimeoutMs = ms; }

    QTabBar* tabBar() const { return m_tabBar; }
    QSpinBox* refreshSpinBox() const { return m_refreshSpinBox; }
    NvButton* pauseButton() const { return m_pauseButton; }
    QComboBox* lineComboBox() const { return m_lineComboBox; }
    QWidget* lineSelector() const { return m_lineSelector; }
    QLabel* clockLabel() const { return m_todayLabel; }
    QTextEdit* statusText() const { return m_statusText; }
    DmxValueListView* dmxOutView() const { return m_dmxOutView; }
    DmxValueListView* dmxInView() const { return m_dmxInView; }
    GraphicProjectWidget* previewWidget() const;
    DigitalInputsView* internalInputsView() const { return m_internalInputs; }
    DigitalInputsView* externalInputsView() const { return m_externalInputs; }
    AnalogsView* analogInputsView() const { return m_analogInputs; }
    AnalogsView* analogOutputsView() const { return m_analogOutputs; }
    PIDControllerView* pidView() const { return m_pidView; }
    DmxValueListModel* lineModel(int line) const { return m_lineModels.value(line); }
    DmxValueListModel* dmxInModel() const { return m_dmxInModel; }

    // The text of the status page for a report, with names from the image when there is one.
    QString statusReport(const Upgrader::DriverStatusInfo& info) const;

public slots:
    void setUpgrader(Upgrader* upgrader);
    void setProject(Project* project);
    void setTimeUpdater(DriverDateTimeUpdater* updater);
    void showWidget();

signals:
    void upgradeFirmware(QString filename, bool checkVersion = false);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotTimeout();
    void response();
    void resetResponseTimerTimeout();
    void slotDMXoutValues(QHash<int, QList<int>> values);
    void slotDmxInValues(QList<int> values);
    void slotAnalogInValues(QList<int> values);
    void slotAnalogOutValues(QList<int> values);
    void slotAnalogInRawValues(QList<int> values);
    void slotStates(Upgrader::DriverStatusInfo info);
    void driverDateTime(QDateTime dateTime);
    void notConnected();
    void setPauseResume();
    void recalculateStruct();
    void projectDestroyed();
    void currentTabChanged(int index);
    void currentUniverseChanged(int index);

private:
    bool callUpgrader(void (Upgrader::*method)());
    void updateLineSelector();
    void retranslateUi();

    QTimer m_responseTimer;
    // The one timer of the poll cycle: a pause or a hide followed by a resume restarts
    // it, so two chains of steps never run side by side.
    QTimer m_pollTimer;
    int m_responseTimeoutMs = 10000;
    bool m_analogToggle = false;
    Upgrader* m_upgrader = nullptr;
    Project* m_project = nullptr;
    std::unique_ptr<ProjectStruct> m_struct;
    // The image and the plan preview wait for the window to be shown: it is hidden while a
    // project opens, and both cost as much as the rest of the opening.
    bool m_structStale = false;
    bool m_previewStale = false;
    QLabel* m_todayLabel = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    QList<DmxValueListModel*> m_lineModels;
    DmxValueListModel* m_dmxInModel = nullptr;
    bool m_paused = false;
    bool m_waiting = false;
    bool m_slaveView = false;
    DriverDateTimeUpdater* m_timeUpdater = nullptr;

    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_refreshLabel = nullptr;
    QSpinBox* m_refreshSpinBox = nullptr;
    NvButton* m_pauseButton = nullptr;
    QWidget* m_lineSelector = nullptr;
    QLabel* m_lineLabel = nullptr;
    QComboBox* m_lineComboBox = nullptr;
    DmxValueListView* m_dmxOutView = nullptr;
    GraphicProjectWidget* m_previewWidget = nullptr;
    DmxValueListView* m_dmxInView = nullptr;
    QLabel* m_internalLabel = nullptr;
    QLabel* m_externalLabel = nullptr;
    DigitalInputsView* m_internalInputs = nullptr;
    DigitalInputsView* m_externalInputs = nullptr;
    QWidget* m_analogPage = nullptr;
    QGroupBox* m_analogInputsBox = nullptr;
    QGroupBox* m_analogOutputsBox = nullptr;
    AnalogsView* m_analogInputs = nullptr;
    AnalogsView* m_analogOutputs = nullptr;
    QTextEdit* m_statusText = nullptr;
    PIDControllerView* m_pidView = nullptr;
};
