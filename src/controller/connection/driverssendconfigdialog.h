#pragma once

#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/driverssearchdialogbase.h"
#include "connection/linktypes.h"

#include <QPointer>

class DriverInfoSlaveTableModel;
class DriverSearchNameDelegate;
class DriverSelectionWidget;
class IdentityProxyModel;
class NvButton;
class PanelCapableDriverInfoModel;
class PanelDriverPairWidget;
class Project;

// Where an upload goes: the controller, the NV296 slaves with their logins, and the touch
// panels with their configuration and partner controller. "Send" hands the targets to the
// multi-device sender, starts it and closes.
class DriversSendConfigDialog : public DriversSearchDialogBase
{
    Q_OBJECT

public:
    using DialogMode = DriverCommunicationGUImanager::DialogMode;
    static constexpr DialogMode NoDialogRequired = DriverCommunicationGUImanager::NoDialogRequired;
    static constexpr DialogMode SingleDriver = DriverCommunicationGUImanager::SingleDriver;
    static constexpr DialogMode SingleDriverAndPanels = DriverCommunicationGUImanager::SingleDriverAndPanels;
    static constexpr DialogMode MultipleDrivers = DriverCommunicationGUImanager::MultipleDrivers;
    static constexpr DialogMode MultipleDriversAndPanels = DriverCommunicationGUImanager::MultipleDriversAndPanels;

    DriversSendConfigDialog(DialogMode mode, Project* project, QWidget* parent = nullptr);

    void setUpgrader(QSharedPointer<Upgrader> upgrader) override;
    void setMultiupgrader(MultiUpgrader* multiUpgrader) { m_multiUpgrader = multiUpgrader; }
    DialogMode mode() const { return m_mode; }
    DriverSelectionWidget* selectionWidget() const { return m_selectionWidget; }
    PanelDriverPairWidget* pairWidget() const { return m_pairWidget; }
    NvButton* defaultButton() const { return m_defaultButton; }

public slots:
    void search() override;
    void driverFound(DriverInfo driver) override;
    void searchingFinished() override;
    void onSendClicked();
    void writeDefaultData();

private:
    DialogMode m_mode;
    QPointer<Project> m_project;
    QPointer<MultiUpgrader> m_multiUpgrader;
    DriverSelectionWidget* m_selectionWidget;
    PanelDriverPairWidget* m_pairWidget;
    DriverInfoSlaveTableModel* m_slaveModel;
    PanelCapableDriverInfoModel* m_panelCapableModel;
    IdentityProxyModel* m_driverProxy;
    IdentityProxyModel* m_panelConfigProxy;
    DriverSearchNameDelegate* m_nameDelegate;
    NvButton* m_defaultButton = nullptr;
};
