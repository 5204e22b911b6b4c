#pragma once

#include "controller/settings/verticaltabwidget.h"

#include <QPointer>

class AnalogInputsSubTab;
class AnalogOutTab;
class DigitalInputsSubTab;
class DMXinputConfigSubTab;
class DMXoutTab;
class DriverCommunicationGUImanager;
class DriverDateTimeUpdater;
class KeyboardsSubTab;
class PIDControllersSubTab;
class Project;
class QUndoStack;
class SystemControllersSubTab;
class SystemParametersSubTab;
class SystemTimeSubTab;
class UsersSubTab;

// The controller settings tab: every settings page under "System", "Inputs", "Outputs"
// and "Users", shown by the project's controller family and the login.
class SettingsTab : public VerticalTabWidget
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    explicit SettingsTab(QWidget* parent = nullptr);

    void setProject(Project* project);
    Project* project() const;
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    void setTimeUpdater(DriverDateTimeUpdater* updater);
    // The controllers page puts its changes there; the other pages write straight into
    // the model.
    void setUndoStack(QUndoStack* undoStack);

    // The names and pages, with the pages made (they are made on first use).
    QTreeWidget* tree() const { return ensurePages(), VerticalTabWidget::tree(); }
    QStackedWidget* stack() const { return ensurePages(), VerticalTabWidget::stack(); }
    QWidget* currentTab() const { return ensurePages(), VerticalTabWidget::currentTab(); }

    // The pages, made on first use.
    SystemControllersSubTab* controllersPage() const { return ensurePages(), m_controllers; }
    SystemTimeSubTab* timePage() const { return ensurePages(), m_time; }
    SystemParametersSubTab* parametersPage() const { return ensurePages(), m_parameters; }
    DMXinputConfigSubTab* dmxInputPage() const { return ensurePages(), m_dmxInput; }
    DigitalInputsSubTab* digitalInputsPage() const { return ensurePages(), m_digitalInputs; }
    AnalogInputsSubTab* analogInputsPage() const { return ensurePages(), m_analogInputs; }
    KeyboardsSubTab* externalModulesPage() const { return ensurePages(), m_externalModules; }
    PIDControllersSubTab* pidPage() const { return ensurePages(), m_pid; }
    DMXinputConfigSubTab* modbusPage() const { return ensurePages(), m_modbus; }
    DMXoutTab* dmxOutputPage() const { return ensurePages(), m_dmxOutput; }
    AnalogOutTab* analogOutputsPage() const { return ensurePages(), m_analogOutputs; }
    UsersSubTab* usersPage() const { return ensurePages(), m_users; }

public slots:
    void setDriverManager(DriverCommunicationGUImanager* manager);
    void slotProjectConfigChanged();
    void dmxChannelNoChanged();

signals:
    void projectConfigChanged();
    void driverManagerChanged();

protected slots:
    void slotLogged(bool logged);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();
    // Every page loaded again from the same project.
    void reloadPages();
    // Slaves also come and go by an undo or redo: the pages follow once that step is done.
    void slavesChanged();
    void ensurePages() const;
    void makePages();

    QPointer<Project> m_project;
    QPointer<QUndoStack> m_undoStack;
    bool m_reloadPending = false;
    DriverCommunicationGUImanager* m_driverManager = nullptr;
    // Handed over before the pages were made.
    bool m_pagesMade = false;
    bool m_projectGiven = false;
    bool m_loggedIn = false;
    DriverDateTimeUpdater* m_timeUpdater = nullptr;

    SystemControllersSubTab* m_controllers = nullptr;
    SystemTimeSubTab* m_time = nullptr;
    SystemParametersSubTab* m_parameters = nullptr;
    DMXinputConfigSubTab* m_dmxInput = nullptr;
    DigitalInputsSubTab* m_digitalInputs = nullptr;
    AnalogInputsSubTab* m_analogInputs = nullptr;
    KeyboardsSubTab* m_externalModules = nullptr;
    PIDControllersSubTab* m_pid = nullptr;
    DMXinputConfigSubTab* m_modbus = nullptr;
    DMXoutTab* m_dmxOutput = nullptr;
    AnalogOutTab* m_analogOutputs = nullptr;
    UsersSubTab* m_users = nullptr;
    QTreeWidgetItem* m_system = nullptr;
    QTreeWidgetItem* m_inputs = nullptr;
    QTreeWidgetItem* m_outputs = nullptr;
};
