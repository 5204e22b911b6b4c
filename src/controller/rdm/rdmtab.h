/*
 * Declares a page whose widgets, actions and models are built once and handed out through plain
 * getters, while the project and the driver manager are the two inputs set from outside. Both
 * inputs are Qt properties with a change signal, so bindings and listeners can follow them. The
 * private slots take in what arrives from outside the page: found devices, search results and
 * refusals, login changes and a changed line number. Commands leave through the sendRdmCommand()
 * signals, each with a queue priority.
 */
#pragma once

#include "connection/drivercommunicationguimanager.h"
#include "link/abstractrdmdevice.h"
#include "link/rdmcommands.h"
#include "link/rdmqueue.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class NvComboBox;
class Project;
class QAction;
class QPushButton;
class QStackedWidget;
class QToolBar;
class RdmDeviceEditor;
class RdmTreeModel;
class RdmTreeSortFilterModel;
class RdmTreeView;

// The RDM page of the main window: the device tree of one DMX line or the editor of one
// device, wired to the controller session's RDM tunnel.
class RdmTab : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    explicit RdmTab(QWidget* parent = nullptr);

    Project* project() const { return m_project; }
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    // The nested Upgrader::LOGIN_RESULT used by onLoggedIn() needs the full definition of
    // Upgrader, so a forward declaration among those above would not be enough.
    Upgrader* upgrader() const;

    QToolBar* toolBar() const { return m_toolBar; }
    NvComboBox* lineSelector() const { return m_lineSelector; }
    QAction* lineSelectorAction() const { return m_lineSelectorAction; }
    QAction* searchAction() const { return m_searchAction; }
    QAction* addAction() const { return m_addAction; }
    QAction* settingsAction() const { return m_settingsAction; }
    QAction* backAction() const { return m_backAction; }
    QPushButton* backButton() const { return m_backButton; }
    QStackedWidget* stack() const { return m_stack; }
    RdmTreeView* treeView() const { return m_treeView; }
    RdmTreeModel* treeModel() const { return m_treeModel; }
    RdmTreeSortFilterModel* lineFilter() const { return m_lineFilter; }
    RdmDeviceEditor* deviceEditor() const { return m_deviceEditor; }

public slots:
    void setProject(Project* project);
    void setDriverManager(DriverCommunicationGUImanager* manager);

signals:
    void projectChanged(Project* project);
    void driverManagerChanged(DriverCommunicationGUImanager* manager);
    // This signal is overloaded for one command and for a list, so a connect() by member pointer
    // has to pick one with qOverload or a cast.
    void sendRdmCommand(QSharedPointer<RdmCommandBase> cmd, RdmQueue::RdmPriority priority = RdmQueue::NormalPriority);
    void sendRdmCommand(QList<QSharedPointer<RdmCommandBase>> cmd,
                        RdmQueue::RdmPriority priority = RdmQueue::NormalPriority);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void search();
    void rdmFoundDevicesList(QList<QSharedPointer<AbstractRdmDevice>> devices, int universeIndex);
    void showSettingsDialog();
    void onEditDevice(AbstractRdmDevice* device);
    void onBackClicked();
    void onUniverseIndexChanged(int index);
    void onLoggedIn(Upgrader::LOGIN_RESULT result);
    void onLoggedOff();
    void rdmSearchResult(QList<RdmUid> uids);
    void rdmSearchRefused(int universeIndex);
    // A search replaced the rows: the editor's device may be gone.
    void onRowsGone();

private:
    void retranslate();
    void disconnectManager();

    Project* m_project = nullptr;
    // Turns null by itself when the manager is destroyed, so driverManager() can return null at
    // any time. m_project is a plain pointer and does not do this.
    QPointer<DriverCommunicationGUImanager> m_driverManager;
    QList<QMetaObject::Connection> m_connections;
    // These pointers have no initial value here, so the constructor has to set them before a
    // getter may be called.
    QToolBar* m_toolBar;
    NvComboBox* m_lineSelector;
    QAction* m_lineSelectorAction;
    QAction* m_searchAction;
    QAction* m_addAction;
    QAction* m_settingsAction;
    QPushButton* m_backButton;
    QAction* m_backAction;
    QStackedWidget* m_stack;
    RdmTreeView* m_treeView;
    RdmTreeModel* m_treeModel;
    RdmTreeSortFilterModel* m_lineFilter;
    RdmDeviceEditor* m_deviceEditor;
    // The controller refused the last search: its empty result says so, not "nothing found".
    bool m_searchRefused = false;
};
