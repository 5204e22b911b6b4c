#pragma once

#include "connection/linktypes.h"

#include <QPointer>
#include <QWidget>

class DriverCommunicationGUImanager;
class ExternalModulesTableModel;
class ExternalModulesTableView;
class NvButton;
class Project;
class QLineEdit;
class QSpinBox;
class Upgrader;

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

private:
    Upgrader* session() const;
    // Says why when a send writes to the controller the modules sit behind; true then.
    bool refusedDuringSend(const QString& title);
    void retranslate();

    QPointer<Project> m_project;
    QPointer<DriverCommunicationGUImanager> m_driverManager;
    QPointer<Upgrader> m_connectedSession;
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
