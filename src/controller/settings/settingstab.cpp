/*
 * Arranges the settings pages in a tree under System, Inputs and Outputs, and puts off creating
 * them until they are needed. Until then the setters only store what they are given; makePages
 * hands it on, and from then on the setters pass new values straight to the pages. Setting a
 * project reloads the pages and shows those its driver type supports, while an added or removed
 * slave driver only queues a reload. The login state decides separately about the external modules
 * page.
 */
#include "controller/settings/settingstab.h"

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/settings/analoginputssubtab.h"
#include "controller/settings/analogouttab.h"
#include "controller/settings/digitalinputssubtab.h"
#include "controller/settings/dmxinputconfigsubtab.h"
#include "controller/settings/dmxouttab.h"
#include "controller/settings/keyboardssubtab.h"
#include "controller/settings/pidcontrollerssubtab.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemparameterssubtab.h"
#include "controller/settings/systemtimesubtab.h"
#include "controller/settings/userssubtab.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUndoStack>

SettingsTab::SettingsTab(QWidget* parent)
    : VerticalTabWidget(parent, true, true)
{
    setAutoFillBackground(true);
}

// Const so that const callers can set off the creation too; once the flag is up, further calls do
// nothing.
void SettingsTab::ensurePages() const
{
    // The pages are made when the tab is first shown or one of them is asked for: the
    // window starts without the tab in view.
    if (!m_pagesMade)
        const_cast<SettingsTab*>(this)->makePages();
}

void SettingsTab::makePages()
{
    // Raised first because setProject and slotLogged, called at the end of this method, return
    // early while it is false. It also keeps an ensurePages call that arrives during the building
    // from starting a second set.
    m_pagesMade = true;
    m_controllers = new SystemControllersSubTab(nullptr);
    m_time = new SystemTimeSubTab(nullptr);
    m_parameters = new SystemParametersSubTab(nullptr);
    // One class serves two pages: false gives the DMX input page, true the Modbus page further
    // down.
    m_dmxInput = new DMXinputConfigSubTab(false, nullptr);
    m_digitalInputs = new DigitalInputsSubTab(nullptr);
    m_analogInputs = new AnalogInputsSubTab(nullptr);
    m_externalModules = new KeyboardsSubTab(nullptr);
    m_pid = new PIDControllersSubTab(nullptr);
    m_modbus = new DMXinputConfigSubTab(true, nullptr);
    m_dmxOutput = new DMXoutTab(nullptr);
    m_analogOutputs = new AnalogOutTab(nullptr);
    m_users = new UsersSubTab(nullptr);

    // A null widget makes a group heading, and the returned item is the parent for the pages under
    // it. Labels stay empty here because retranslateUi fills them in.
    m_system = addTab(nullptr, QString());
    addTab(m_controllers, QString(), m_system);
    addTab(m_time, QString(), m_system);
    addTab(m_parameters, QString(), m_system);
    m_inputs = addTab(nullptr, QString());
    addTab(m_dmxInput, QString(), m_inputs);
    addTab(m_digitalInputs, QString(), m_inputs);
    addTab(m_analogInputs, QString(), m_inputs);
    addTab(m_externalModules, QString(), m_inputs);
    addTab(m_pid, QString(), m_inputs);
    addTab(m_modbus, QString(), m_inputs);
    m_outputs = addTab(nullptr, QString());
    addTab(m_dmxOutput, QString(), m_outputs);
    addTab(m_analogOutputs, QString(), m_outputs);
    addTab(m_users, QString());
    retranslateUi();
    // Has to come before the login is replayed below, or it would hide a page that slotLogged had
    // just shown.
    setTabVisible(m_externalModules, false);

    connect(m_controllers, &SystemControllersSubTab::projectConfigChanged, this,
            &SettingsTab::slotProjectConfigChanged);
    connect(m_dmxOutput, &DMXoutTab::dmxChannelNoChanged, this, &SettingsTab::dmxChannelNoChanged);

    // What the window handed over before the pages were made, in the order it comes.
    if (m_timeUpdater)
        m_time->setTimeUpdater(m_timeUpdater);
    m_controllers->setUndoStack(m_undoStack);
    if (m_driverManager) {
        m_externalModules->setDriverManager(m_driverManager);
        m_pid->setDriverManager(m_driverManager);
    }
    // The flag, not the pointer, tells whether a project was ever handed over, so a null project
    // that was set on purpose reaches the pages too.
    if (m_projectGiven)
        setProject(m_project);
    // A logged-out state needs no replay, since the external modules page is already hidden.
    if (m_loggedIn)
        slotLogged(true);
}

void SettingsTab::showEvent(QShowEvent* event)
{
    // Shown for a moment as a plain child of the window while the window puts it into its
    // tab widget: made on the next turn of the event loop if it is still in view then.
    if (!m_pagesMade && !isWindow() && !qobject_cast<QStackedWidget*>(parentWidget())) {
        // With this as the context object, the queued call is dropped if the tab is destroyed
        // first. If the tab is hidden by then, nothing is made and the next show event tries
        // again.
        QMetaObject::invokeMethod(this, [this] {
            if (isVisible())
                ensurePages();
        }, Qt::QueuedConnection);
    } else {
        // A tab page of a QTabWidget has its QStackedWidget as parent, which shows that the tab
        // has reached its place.
        ensurePages();
    }
    VerticalTabWidget::showEvent(event);
}

void SettingsTab::retranslateUi()
{
    m_system->setText(0, tr("System"));
    m_inputs->setText(0, tr("Inputs"));
    m_outputs->setText(0, tr("Outputs"));
    setTabLabelText(m_controllers, tr("Controllers"));
    setTabLabelText(m_time, tr("Time"));
    setTabLabelText(m_parameters, tr("Parameters"));
    setTabLabelText(m_dmxInput, tr("DMX input"));
    setTabLabelText(m_digitalInputs, tr("Digital inputs"));
    setTabLabelText(m_analogInputs, tr("Analog inputs"));
    setTabLabelText(m_externalModules, tr("External modules"));
    setTabLabelText(m_pid, tr("PID controllers"));
    setTabLabelText(m_modbus, tr("Modbus"));
    setTabLabelText(m_dmxOutput, tr("DMX output"));
    setTabLabelText(m_analogOutputs, tr("Analog"));
    setTabLabelText(m_users, tr("Users"));
}

void SettingsTab::changeEvent(QEvent* event)
{
    VerticalTabWidget::changeEvent(event);
    // Before the pages exist there is nothing to translate: the item pointers aren't set yet, and
    // makePages fetches the texts in the language current at that time.
    if (event->type() == QEvent::LanguageChange && m_pagesMade)
        retranslateUi();
}

void SettingsTab::setProject(Project* project)
{
    // The same project can come in again, as from slotProjectConfigChanged. Connecting again would
    // then call slavesChanged twice for one change.
    if (project != m_project) {
        if (m_project)
            disconnect(m_project->getSystemSettings().data(), nullptr, this, nullptr);
        if (project) {
            const SystemSettings* settings = project->getSystemSettings().data();
            connect(settings, &SystemSettings::slaveDriverAdded, this, &SettingsTab::slavesChanged);
            connect(settings, &SystemSettings::slaveDriverRemoved, this, &SettingsTab::slavesChanged);
        }
    }
    m_project = project;
    m_projectGiven = true;
    // The project is stored and its signals are connected by now; makePages calls this method
    // again for the rest.
    if (!m_pagesMade)
        return;
    reloadPages();

    // With a null project the pages keep the visibility they had.
    if (m_project) {
        const QString type = m_project->getDriverType();
        // One limit above zero is enough: a type with 0 slaves, 4 digital modules and 0 analog
        // modules still gets this page.
        setTabVisible(m_controllers, ProjectDetails::getMaxSlavesCount(type) > 0
                                         || ProjectDetails::getMaxDigitalModulesCount(type) > 0
                                         || ProjectDetails::getMaxAnalogModulesCount(type) > 0);
        setTabVisible(m_digitalInputs, ProjectDetails::getBuildinDigitalInputsCount(type) > 0
                                           || ProjectDetails::getMaxDigitalModulesCount(type) > 0);
        setTabVisible(m_analogInputs, ProjectDetails::getBuildinAnalogInputsCount(type) > 0
                                          || ProjectDetails::getMaxAnalogModulesCount(type) > 0);
        setTabVisible(m_dmxInput, ProjectDetails::getMaxDMXinCount(type) > 0);
        setTabVisible(m_analogOutputs, ProjectDetails::getAnalogOutputsCount(type) > 0);
        setTabVisible(m_modbus, ProjectDetails::hasModbus(type));
        setTabVisible(m_pid, ProjectDetails::hasPidControllers(type));
    }
    // The cast gives both branches a common type, as pointers to two different page classes don't
    // convert to each other. Each call moves the user to this page, whereas a reload through
    // slavesChanged doesn't set the current tab.
    setCurrentTab(isTabVisible(m_controllers) ? static_cast<QWidget*>(m_controllers) : m_time);
}

void SettingsTab::reloadPages()
{
    // Cancels a reload that slavesChanged has queued, as its lambda checks this flag before doing
    // the work.
    m_reloadPending = false;
    m_controllers->setProject(m_project);
    m_pid->setProject(m_project);
    m_time->setProject(m_project);
    m_parameters->setProject(m_project);
    m_digitalInputs->setProject(m_project);
    m_analogInputs->setProject(m_project);
    m_externalModules->setProject(m_project);
    m_modbus->setProject(m_project);
    m_dmxInput->setProject(m_project);
    m_dmxOutput->setProject(m_project);
    m_analogOutputs->setProject(m_project);
    m_users->setProject(m_project);
}

void SettingsTab::slavesChanged()
{
    // Merges a burst of changes: three slaves added in one go emit three signals but queue one
    // reload.
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // A confirmed Apply reloads the pages itself.
        if (m_reloadPending && m_pagesMade)
            reloadPages();
        m_reloadPending = false;
    }, Qt::QueuedConnection);
}

void SettingsTab::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    if (m_pagesMade)
        m_controllers->setUndoStack(undoStack);
}

void SettingsTab::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (manager == m_driverManager)
        return;
    if (m_driverManager) {
        disconnect(m_driverManager, nullptr, this, nullptr);
        disconnect(this, nullptr, m_driverManager, nullptr);
    }
    m_driverManager = manager;
    if (m_pagesMade) {
        m_externalModules->setDriverManager(manager);
        m_pid->setDriverManager(manager);
    }
    // Queued, so slotLogged runs from the event loop after the manager has finished emitting.
    if (m_driverManager)
        connect(m_driverManager, &DriverCommunicationGUImanager::loggedChanged, this, &SettingsTab::slotLogged,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    emit driverManagerChanged();
}

void SettingsTab::setTimeUpdater(DriverDateTimeUpdater* updater)
{
    m_timeUpdater = updater;
    if (m_pagesMade)
        m_time->setTimeUpdater(updater);
}

void SettingsTab::slotProjectConfigChanged()
{
    // Passing the current project leaves the connections alone but reloads the pages and works out
    // their visibility again, so listeners to the signal below find the tab up to date.
    setProject(m_project);
    emit projectConfigChanged();
}

void SettingsTab::dmxChannelNoChanged()
{
    // Connected in makePages, so the page exists whenever this runs.
    m_analogOutputs->setProject(m_project);
}

void SettingsTab::slotLogged(bool logged)
{
    // Stored even without pages, so that makePages can replay a login that came early.
    m_loggedIn = logged;
    if (!m_pagesMade)
        return;
    if (logged) {
        int type = -1;
        if (DriverCommunicationGUImanager* manager = CommunicationManager::getInstance()->driverGuiManager()) {
            // The local shared pointer keeps the session alive while its type is read; the plain
            // pointer is used when there is no shared one.
            const QSharedPointer<Upgrader> shared = manager->upgrader();
            Upgrader* session = shared ? shared.data() : manager->getUpgrader();
            if (session)
                type = session->getDeviceType();
        }
        if (type == DEVICE_NV515 || type == DEVICE_NV296_MASTER || type == DEVICE_NV515_PLUS
            || type == DEVICE_NV296_MASTER_PLUS)
            setTabVisible(m_externalModules, true);
        // A login to another device type leaves the page's visibility as it was.
        return;
    }
    QTreeWidgetItem* item = itemOf(m_externalModules);
    // Read before the page is hidden, so the answer doesn't depend on what hiding does to the
    // selection.
    const bool wasSelected = item && item->isSelected();
    setTabVisible(m_externalModules, false);
    if (wasSelected || currentTab() == m_externalModules)
        setCurrentTab(m_modbus);
}

Project* SettingsTab::project() const
{
    return m_project;
}
