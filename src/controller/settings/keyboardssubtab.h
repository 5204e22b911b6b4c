#pragma once

#include "connection/linktypes.h"
#include "controller/settings/keyboardsprogressdialog.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class DriverCommunicationGUImanager;
class ExternalModulesTableModel;
class ExternalModulesTableView;
class NvButton;
class Project;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The "External modules" page: the modules behind the controller's hub, their addresses,
// labels and settings, identification, and the hub's firmware.
class KeyboardsSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardsSubTab(QWidget* parent = nullptr);

    void setProject(Project* project);
    Project* project() const;
    DriverCommunicationGUImanager* driverManager() const;
    void setDevicesList(QList<ExternalModule> devices);

    ExternalModulesTableView* tableView() const { return m_view; }
    ExternalModulesTableModel* tableModel() const { return m_model; }
    // The progress window of the hub job under way (a hub firmware upgrade, Send changes),
    // while it shows.
    KeyboardsProgressDialog* progressWindow() const { return m_progress.data(); }
    // A hub job asked here, from its click until its end has been told.
    bool isHubJobAsked() const { return !m_asked.isEmpty(); }

signals:
    void projectChanged(Project* project);
    void driverManagerChanged(DriverCommunicationGUImanager* driverManager);
    void searchExternalModules();
    void sendExternalModuleData(QList<ExternalModule> data);
    void identifyModule(uint32_t serialNumber, bool on, int timeout);
    void upgradeHUBFirmware(QByteArray fileData);

public slots:
    void setDriverManager(DriverCommunicationGUImanager* newDriverManager);
    void searchClicked();
    void sendChangesClicked();
    void restoreData();
    void clearTable();
    void identifyModuleClicked(uint32_t serialNumber, bool on, QObject* senderWidget);
    void upgradeHubClicked();
    void loginChanged(bool state);
    void slotHubFirmwareInfo(QString firmwareVersion, QString bootVersion);
    void refreshTable();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    // The hub job's end, told in its box whatever became of its window.
    void commandEnded(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason);
    void cancelHubJob();

private:
    Upgrader* session() const;
    Upgrader_515_517_296* familySession() const;
    // Says why when a send writes to the controller the modules sit behind, or a hub job
    // asked here waits for its end; true then.
    bool refusedDuringSend(const QString& title);
    // Marks the hub job as asked and opens its progress window; false, said, without a session.
    bool startHubJob(Upgrader::ControllerCommand command, const QString& title, const QString& label);
    void hubUpgradeProgress(int value);
    void devicesFound(QList<ExternalModule> devices);
    void devicesReadBack(QList<ExternalModule> devices);
    void retranslate();

    QPointer<Project> m_project;
    QPointer<DriverCommunicationGUImanager> m_driverManager;
    QPointer<Upgrader> m_connectedSession;
    // The hub jobs asked here whose end has not come yet.
    QList<Upgrader::ControllerCommand> m_asked;
    bool m_cancelAsked = false;
    QPointer<KeyboardsProgressDialog> m_progress;
    QPointer<QPushButton> m_cancelButton;
    // Send changes: the table's backup when the changes went out, and the table the hub read back.
    QList<ExternalModule> m_sentFrom;
    std::optional<QList<ExternalModule>> m_readBack;
    ExternalModulesTableView* m_view = nullptr;
    ExternalModulesTableModel* m_model = nullptr;
    class QLabel* m_timeoutLabel = nullptr;
    QSpinBox* m_timeout = nullptr;
    class QLabel* m_firmwareLabel = nullptr;
    QLineEdit* m_firmware = nullptr;
    class QLabel* m_bootloaderLabel = nullptr;
    QLineEdit* m_bootloader = nullptr;
    NvButton* m_upgradeButton = nullptr;
    NvButton* m_searchButton = nullptr;
    NvButton* m_refreshButton = nullptr;
    NvButton* m_undoButton = nullptr;
    NvButton* m_sendButton = nullptr;
};
