#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ConfigDownloadWidget;
class ConfigSendWidget;
class DriverAdminToolsDialog268;
class DriverCommunicationGUImanager;
class DriverDateTimeUpdater;
class DriverAdminToolsWidget515;
class DriverMonitoringWidget;
class DriversSearchDialog;
class QAction;
class QMenu;
class QWidget;

// The controller menu of the main window and the connection windows it opens, on top of
// the widget-free connection front-end: the entries follow the front-end's login state
// and project, the progress windows follow its sends and downloads, and the search dialog
// logs in with its session.
class ControllerMenu : public QObject
{
    Q_OBJECT

public:
    // The entries go into `menu` when one is given; the windows take `parentWidget`.
    ControllerMenu(DriverCommunicationGUImanager* manager, QMenu* menu, QWidget* parentWidget);
    ~ControllerMenu() override;

    DriverCommunicationGUImanager* manager() const { return m_manager; }
    // The touch panel's administration window, opened after each panel login.
    DriverAdminToolsDialog268* panelAdminDialog() const { return m_panelAdminDialog; }
    QAction* connectAction() const { return m_connectAction; }
    QAction* disconnectAction() const { return m_disconnectAction; }
    QAction* uploadAction() const { return m_uploadAction; }
    QAction* downloadAction() const { return m_downloadAction; }
    QAction* monitoringAction() const { return m_monitoringAction; }
    QAction* adminToolsAction() const { return m_adminToolsAction; }
    QAction* modbusReportAction() const { return m_modbusReportAction; }
    QAction* exportIndexesAction() const { return m_exportIndexesAction; }
    QAction* checkConfigurationAction() const { return m_checkConfigurationAction; }
    QList<QAction*> fileActions() const { return m_fileActions; }
    ConfigSendWidget* sendWindow() const { return m_sendWindow; }
    ConfigDownloadWidget* downloadWindow() const { return m_downloadWindow; }
    DriversSearchDialog* searchDialog() const { return m_searchDialog; }
    DriverMonitoringWidget* monitoringWindow() const { return m_monitoringWindow; }
    DriverAdminToolsWidget515* adminWindow() const { return m_adminWindow; }
    // The title of the SD command under way on the window's session (a file sent, read or
    // deleted), from its click until its end has been told; empty when none is.
    QString commandUnderWay() const;

signals:
    // The SD command under way has ended and its end has been told.
    void commandEnded();

public slots:
    void slotEnableDisableDriverActions();
    void updateMenuTexts();

private:
    void createPanelAdminDialog();
    void createFileActions();
    // Why a command is refused while `waiting` (the one asked before) has not been told; empty: none waits.
    QString waitingRefusal(const QString& waiting) const;
    // Says how the SD file command ended, on the window that asked.
    void fileCommandEnded(bool result, const QString& source, const QString& destination, const QString& reason);
    void wireSessionWindows();
    void createMonitoringWindow();
    void createAdminWindow();
    void offerFirmwareUpdate(device_type_e deviceType);

    DriverCommunicationGUImanager* m_manager;
    QPointer<QMenu> m_menu;
    QWidget* m_parentWidget;
    // The SD file command under way, from its click to its end: its title, what it
    // transfers (the session's source) and whether it sends.
    QString m_fileCommandAsked;
    QString m_fileCommandSource;
    bool m_fileCommandSends = false;
    // The delete asked (its command's title), told when the session answers.
    QString m_deleteAsked;
    QAction* m_connectAction;
    QAction* m_disconnectAction;
    QAction* m_uploadAction;
    QAction* m_downloadAction;
    QAction* m_monitoringAction;
    QAction* m_adminToolsAction;
    QAction* m_modbusReportAction;
    QAction* m_exportIndexesAction;
    QAction* m_checkConfigurationAction;
    QList<QAction*> m_fileActions;
    ConfigSendWidget* m_sendWindow;
    ConfigDownloadWidget* m_downloadWindow;
    DriversSearchDialog* m_searchDialog;
    DriverAdminToolsDialog268* m_panelAdminDialog = nullptr;
    DriverDateTimeUpdater* m_monitoringClock = nullptr;
    DriverMonitoringWidget* m_monitoringWindow = nullptr;
    DriverAdminToolsWidget515* m_adminWindow = nullptr;
};
