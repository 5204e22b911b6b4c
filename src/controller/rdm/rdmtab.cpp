/*
 * Builds the RDM page: a tool bar above a stack with the device tree as page 0 and the device
 * editor as page 1. Commands from the tree model and the editor meet in this tab's sendRdmCommand
 * signals, which setDriverManager joins to the session's Rdm515 object. Replies come back through
 * queued connections, device lists by way of this tab and single updates straight to the tree
 * model. Changing the manager first drops the connections made for the former one.
 */
#include "controller/rdm/rdmtab.h"

#include "connection/drivercommunicationguimanager.h"
#include "link/rdm515.h"
#include "connection/linktypes.h"
#include "controller/rdm/rdmdeviceeditor.h"
#include "controller/rdm/rdmtreemodel.h"
#include "controller/rdm/rdmtreesortfiltermodel.h"
#include "controller/rdm/rdmtreeview.h"
#include "controller/rdm/rdmviewsettingsdialog.h"
#include "model/project.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

RdmTab::RdmTab(QWidget* parent)
    : QFrame(parent)
{
    // Queued connections copy their arguments and need the types registered, so this comes before
    // setDriverManager can make such connections.
    Rdm515::registerSignalTypes();
    auto* layout = new QVBoxLayout(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("RDM tool bar"));

    m_lineSelector = new NvComboBox(m_toolBar);
    // The two items start empty and get their texts in retranslate(). Their positions matter:
    // index 0 or 1 is passed on as the universe index for searching and filtering.
    m_lineSelector->addItem(QString());
    m_lineSelector->addItem(QString());
    m_lineSelectorAction = m_toolBar->addWidget(m_lineSelector);

    IconLoader* icons = IconLoader::getInstance();
    m_searchAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("Icon-24/tool_search.svg")), QString());
    m_addAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("Icon-24/tool_add.svg")), QString());
    m_settingsAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("Icon-24/settings.svg")), QString());
    m_backButton = new QPushButton(m_toolBar);
    m_backAction = m_toolBar->addWidget(m_backButton);
    // A widget in a tool bar is shown and hidden through the action addWidget returned, not
    // through the widget itself. The button starts hidden because the tree page is shown first.
    m_backAction->setVisible(false);

    m_stack = new QStackedWidget(this);
    m_treeView = new RdmTreeView(m_stack);
    m_treeModel = new RdmTreeModel(this);
    m_lineFilter = new RdmTreeSortFilterModel(this);
    // The view sees the tree only through this filter, so indexes from the view belong to the
    // filter and must be mapped before they are used on m_treeModel.
    m_lineFilter->setSourceModel(m_treeModel);
    m_treeView->setModel(m_lineFilter);
    m_stack->addWidget(m_treeView);
    m_deviceEditor = new RdmDeviceEditor(m_stack);
    m_stack->addWidget(m_deviceEditor);

    layout->addWidget(m_toolBar);
    layout->addWidget(m_stack);

    connect(m_deviceEditor, &RdmDeviceEditor::sendRdmCommand, this,
            QOverload<QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority>::of(&RdmTab::sendRdmCommand));
    connect(m_searchAction, &QAction::triggered, this, &RdmTab::search);
    connect(m_settingsAction, &QAction::triggered, this, &RdmTab::showSettingsDialog);
    connect(m_treeModel, &RdmTreeModel::editDevice, this, &RdmTab::onEditDevice);
    // The click is routed through the action, so the button and the action both end in
    // onBackClicked.
    connect(m_backButton, &QPushButton::clicked, m_backAction, &QAction::trigger);
    connect(m_backAction, &QAction::triggered, this, &RdmTab::onBackClicked);
    connect(m_lineSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RdmTab::onUniverseIndexChanged);
    // Removed rows and a model reset can each take away the device being edited, so both lead to
    // the same check.
    connect(m_treeModel, &QAbstractItemModel::rowsRemoved, this, &RdmTab::onRowsGone);
    connect(m_treeModel, &QAbstractItemModel::modelReset, this, &RdmTab::onRowsGone);
    // The model's signals are relayed as the tab's own, within the emitting call. One command and
    // a list of commands are separate overloads, hence the explicit choice of signature here and
    // in the next connection.
    connect(m_treeModel, QOverload<QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority>::of(&RdmTreeModel::sendRdmCommand),
            this, QOverload<QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority>::of(&RdmTab::sendRdmCommand),
            Qt::DirectConnection);
    connect(m_treeModel, QOverload<QList<QSharedPointer<RdmCommandBase>>, RdmQueue::RdmPriority>::of(&RdmTreeModel::sendRdmCommand),
            this, QOverload<QList<QSharedPointer<RdmCommandBase>>, RdmQueue::RdmPriority>::of(&RdmTab::sendRdmCommand),
            Qt::DirectConnection);
    retranslate();
}

void RdmTab::retranslate()
{
    m_lineSelector->setItemText(0, tr("Line 1"));
    m_lineSelector->setItemText(1, tr("Line 2"));
    m_searchAction->setText(tr("Search"));
    m_addAction->setText(tr("Add"));
    m_settingsAction->setText(tr("Settings"));
    m_backButton->setText(tr("Back"));
}

void RdmTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

// Null while no driver manager is set, so callers have to check the result.
Upgrader* RdmTab::upgrader() const
{
    return m_driverManager ? m_driverManager->getUpgrader() : nullptr;
}

// Repeating the current project does nothing and emits nothing. A null project is stored and
// announced, but leaves the line selector as it was.
void RdmTab::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    if (project) {
        const bool twoLines = project->isNV296();
        m_lineSelectorAction->setVisible(twoLines);
        // A controller with one line: searches go to that line.
        if (!twoLines)
            m_lineSelector->setCurrentIndex(0);
    }
    emit projectChanged(project);
}

// The handles are kept because these connections have different senders and receivers: some run
// from Rdm515 to the tree model and others from this tab to Rdm515. Disconnecting this tab alone
// as a receiver would miss those.
void RdmTab::disconnectManager()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void RdmTab::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (manager == m_driverManager)
        return;
    // The old connections go before new ones are made. Otherwise a command would also reach the
    // former session's queue, and that session's replies would still change the tree.
    disconnectManager();
    m_driverManager = manager;
    if (manager) {
        m_connections << connect(manager, &DriverCommunicationGUImanager::loginResult, this, &RdmTab::onLoggedIn);
        m_connections << connect(manager, &DriverCommunicationGUImanager::loggedOff, this, &RdmTab::onLoggedOff);
        // A manager may have no session of this kind; then only the login signals are connected
        // and search() returns early.
        if (Upgrader_515_517_296* session = manager->upgrader_515_517_296()) {
            Rdm515* rdm = session->rdm();
            using One = void (RdmTab::*)(QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority);
            using Many = void (RdmTab::*)(QList<QSharedPointer<RdmCommandBase>>, RdmQueue::RdmPriority);
            using AddOne = void (Rdm515::*)(QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority);
            using AddMany = void (Rdm515::*)(QList<QSharedPointer<RdmCommandBase>>, RdmQueue::RdmPriority);
            // Commands go straight into the tunnel's guarded queue from this thread.
            m_connections << connect(this, One(&RdmTab::sendRdmCommand), rdm, AddOne(&Rdm515::addCommand),
                                     Qt::DirectConnection);
            m_connections << connect(this, Many(&RdmTab::sendRdmCommand), rdm, AddMany(&Rdm515::addCommand),
                                     Qt::DirectConnection);
            // Queued, so the slot runs later from the event loop of this tab's thread, whichever
            // thread emitted the signal. The replies below are connected in the same way, because
            // they end in widgets or in the model behind the view.
            m_connections << connect(session, &Upgrader_515_517_296::rdmSearchResult, this, &RdmTab::rdmSearchResult,
                                     Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::searchRefused, this, &RdmTab::rdmSearchRefused,
                                     Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::foundRdmDevices, this, &RdmTab::rdmFoundDevicesList,
                                     Qt::QueuedConnection);
            // The model is the receiver from here on: the updates bypass the tab and reach the
            // view through the model's own notifications.
            RdmTreeModel* model = m_treeModel;
            m_connections << connect(rdm, &Rdm515::deviceInfoUpdated, model, &RdmTreeModel::onDeviceInfoUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::deviceLabelUpdated, model, &RdmTreeModel::onDeviceLabelUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::manufacturerLabelUpdated, model, &RdmTreeModel::onManufacturerLabelUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::deviceModelDescriptionUpdated, model, &RdmTreeModel::onDeviceModelDescriptionUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::bootSoftwareVersionLabelUpdated, model, &RdmTreeModel::onBootSoftwareVersionLabelUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::softwareVersionLabelUpdated, model, &RdmTreeModel::onSoftwareVersionLabelUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::personalityDescriptionUpdated, model, &RdmTreeModel::onPersonalityDescriptionUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::personalityUpdated, model, &RdmTreeModel::onPersonalityUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::dmxStartAddressUpdated, model, &RdmTreeModel::onDmxStartAddressUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::supportedParametersUpdated, model, &RdmTreeModel::onSupportedParametersUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::parameterDescriptionUpdated, model, &RdmTreeModel::onParameterDescriptionUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::sensorDefinitionUpdated, model, &RdmTreeModel::onSensorDefinitionUpdated, Qt::QueuedConnection);
            m_connections << connect(rdm, &Rdm515::sensorValueUpdated, model, &RdmTreeModel::onSensorValueUpdated, Qt::QueuedConnection);
        }
    }
    emit driverManagerChanged(manager);
}

// Does nothing without a session. Otherwise it only posts the request and returns; the outcome
// arrives later in rdmSearchRefused or rdmFoundDevicesList.
void RdmTab::search()
{
    Upgrader_515_517_296* session = m_driverManager ? m_driverManager->upgrader_515_517_296() : nullptr;
    if (!session)
        return;
    // Cleared before the request is posted, so a refusal of the previous search cannot suppress
    // the hint for this one.
    m_searchRefused = false;
    QMetaObject::invokeMethod(session, "rdmSearch", Qt::QueuedConnection, Q_ARG(int, m_lineSelector->currentIndex()));
}

void RdmTab::rdmSearchRefused(int universeIndex)
{
    m_searchRefused = true;
    m_treeView->setHint(tr("The controller refused the RDM search on DMX line %1.").arg(universeIndex + 1),
                        tr("Check that RDM is switched on for this line in the controller, then search again."));
}

void RdmTab::rdmFoundDevicesList(QList<QSharedPointer<AbstractRdmDevice>> devices, int universeIndex)
{
    // An empty list after a refusal does not mean that no device answered, so the refusal's hint
    // is left in place.
    if (devices.isEmpty() && !m_searchRefused)
        m_treeView->setHint(tr("No RDM device answered on DMX line %1.").arg(universeIndex + 1),
                            tr("Check the DMX cabling and that the devices support RDM, then search again."));
    // Called for an empty list too, so the model learns the result for this line even when nothing
    // was found.
    m_treeModel->setDevices(devices, universeIndex);
}

// Changes only what the filter shows; it starts no search.
void RdmTab::onUniverseIndexChanged(int)
{
    m_lineFilter->setUniverseIndex(m_lineSelector->currentIndex());
}

// The model's signal carries a raw pointer, while the editor needs a shared one to hold weakly. If
// the model has no shared pointer for it, the tab stays on the current page.
void RdmTab::onEditDevice(AbstractRdmDevice* device)
{
    const QSharedPointer<AbstractRdmDevice> shared = m_treeModel->sharedDevice(device);
    if (!shared)
        return;
    m_searchAction->setVisible(false);
    m_addAction->setVisible(false);
    m_settingsAction->setVisible(false);
    // The editor gets its device before its page is shown, so the page does not come up with the
    // previous one.
    m_deviceEditor->setRdmDevice(shared);
    m_backAction->setVisible(true);
    m_stack->setCurrentIndex(1);
}

// Undoes the tool bar and page changes of onEditDevice; the two have to stay in step when an
// action is added. It also serves onRowsGone, not just the button.
void RdmTab::onBackClicked()
{
    m_searchAction->setVisible(true);
    m_addAction->setVisible(true);
    m_settingsAction->setVisible(true);
    m_backAction->setVisible(false);
    m_stack->setCurrentIndex(0);
}

// Returns to the tree only if the editor is showing and its weak reference has expired. Removing
// other rows leaves the user in the editor, as the edited record is still alive.
void RdmTab::onRowsGone()
{
    if (m_stack->currentIndex() == 1 && m_deviceEditor->hasLostDevice())
        onBackClicked();
}

// The dialog works on the tree view directly and lives on the stack; exec() blocks here until it
// closes, so its result needs no connection.
void RdmTab::showSettingsDialog()
{
    RdmViewSettingsDialog dialog(m_treeView, nullptr);
    dialog.exec();
}

void RdmTab::onLoggedIn(Upgrader::LOGIN_RESULT) {}

void RdmTab::onLoggedOff() {}

void RdmTab::rdmSearchResult(QList<RdmUid>) {}
