/*
 * Control panel of the simulation: it sets start time and speed, drives a DriverSimulator through
 * start, pause and stop, and shows the clock, sun times, statuses and running objects it reports.
 * The input panels send their changes straight to the simulator; with a simulation tab they sit in
 * its docks, each with a check box here. setProject names the panels after the master driver's
 * modules at once, but hands the modules over only when something is in view, which
 * m_panelModulesStale tracks.
 */
#include "simulationviews/driversimulatorwidget.h"

#include "configuration/events/eventactiontablemodel.h"
#include "configuration/events/eventvaluedialog.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondwidget.h"
#include "core/clock.h"
#include "core/preferences.h"
#include "lists/projecteventcombobox.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "simulation/driversimulator.h"
#include "simulation/simulationtimer.h"
#include "simulationviews/simulationtab.h"
#include "widgets/digitalclock.h"
#include "widgets/iconloader.h"
#include "widgets/labelsliderdefaulttooltip.h"
#include "widgets/nvbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 100;

// Puts the time into the pattern and adds the offset in minutes unless it is zero. 06:12 with an
// offset of 15 ends in "06:12 [+15m]", with -30 in "06:12 [-30m]". The sign is written separately,
// so qAbs keeps the minus from showing twice.
QString sunText(const QString& pattern, const QTime& time, int offset)
{
    QString text = pattern.arg(time.toString(QStringLiteral("hh:mm")));
    if (offset != 0)
        text += QStringLiteral(" [%1%2m]").arg(offset > 0 ? QStringLiteral("+") : QStringLiteral("-")).arg(qAbs(offset));
    return text;
}

QString remaining(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss.zzz")); }

} // namespace

DriverSimulatorWidget::DriverSimulatorWidget(SimulationTab* tab, QWidget* parent) : QWidget(parent)
{
    m_refreshTimer = new SimulationTimer(this);
    setAutoFillBackground(true);
    m_simulator = new DriverSimulator(this);

    m_dateTimeEdit = new QDateTimeEdit(Clock::instance()->currentDateTime(), this);
    m_dateTimeEdit->setDisplayFormat(QStringLiteral("MMM dd yyyy hh:mm:ss"));
    // Month names follow the user's language, not the system's.
    m_dateTimeEdit->setLocale(QLocale(Preferences::getInstance()->getLanguage()));
    m_clock = new DigitalClock(this);

    m_startButton = new QPushButton(this);
    m_pauseButton = new QPushButton(this);
    m_stopButton = new QPushButton(this);
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);

    m_speedSlider = new LabelSliderDefaultToolTip(this);
    m_speedSlider->setValues(1, 500, 20000);
    m_speedSlider->setScaledValues(10, 100, 200000);
    m_speedSlider->setScaledValue(100);
    // Scaled slider values are percentages: 250 reaches the simulator as a factor of 2.5 through
    // timeAccelPercentage. The cast drops fractions of a percent.
    connect(m_speedSlider, &LabelSliderDefault::scaledValueChanged, this,
            [this](float percentage) { timeAccelPercentage(int(percentage)); });
    m_speedSlider->setToolTipGetter(&DriverSimulatorWidget::speedToolTip);
    m_speedSlider->setDefaultToolTip(QStringLiteral("1x"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_dateTimeEdit, 0, 0, 1, 3);
    grid->addWidget(m_clock, 1, 0, 1, 3);
    grid->addWidget(m_speedSlider, 2, 0, 1, 3);
    grid->addWidget(m_startButton, 3, 0);
    grid->addWidget(m_pauseButton, 3, 1);
    grid->addWidget(m_stopButton, 3, 2);

    m_sunriseLabel = new QLabel(this);
    m_sunriseLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_sunsetLabel = new QLabel(this);
    m_sunsetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(m_simulator, &DriverSimulator::currentDateTimeChanged, this, &DriverSimulatorWidget::refreshSunLabels);
    connect(m_startButton, &QPushButton::clicked, this, &DriverSimulatorWidget::slotStartButton);
    connect(m_pauseButton, &QPushButton::clicked, this, &DriverSimulatorWidget::slotPauseResume);
    connect(m_stopButton, &QPushButton::clicked, this, &DriverSimulatorWidget::slotStopButton);
    connect(m_simulator, &DriverSimulator::currentDateTimeChanged, this, &DriverSimulatorWidget::slotDriverTimeChanged);

    // Both digital panels feed the same simulator slot, and the source numbers 0 and 1 tell their
    // inputs apart.
    m_digitalPanel = new DigitalModuleSimulationWidget(this);
    m_digitalPanel->setSource(ProjectEvent::Driver, 0);
    m_externalDigitalPanel = new DigitalModuleSimulationWidget(this);
    m_externalDigitalPanel->setSource(ProjectEvent::Driver, 1);
    for (DigitalModuleSimulationWidget* panel : {m_digitalPanel.data(), m_externalDigitalPanel.data()})
        connect(panel, &DigitalModuleSimulationWidget::DigitalInputChanged, m_simulator, &DriverSimulator::digitalInput);
    m_analogPanel = new AnalogModuleSimulationWidget(true, this);
    m_analogPanel->setSource(ProjectEvent::Driver, 0);
    connect(m_analogPanel, &AnalogModuleSimulationWidget::AnalogInputChanged, m_simulator,
            &DriverSimulator::analogInput);
    m_dmxPanel = new DMXinputSimulationWidget(this);
    connect(m_dmxPanel, &DMXinputSimulationWidget::dmxInputChanged, m_simulator, &DriverSimulator::dmxInput);
    m_externalAnalogPanel = new ExternalAnalogModuleSimulationWidget(true, this);
    connect(m_externalAnalogPanel, &ExternalAnalogModuleSimulationWidget::AnalogInputChanged, m_simulator,
            &DriverSimulator::analogInput);
    // A docked panel can come into view while this widget stays hidden. The filter catches its
    // Show event, so the modules are applied in that case too.
    for (QWidget* panel : panels())
        panel->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* sunRow = new QHBoxLayout;
    sunRow->addWidget(m_sunriseLabel);
    sunRow->addWidget(m_sunsetLabel);
    layout->addLayout(sunRow);

    // setSimulationTab casts the layout of these three groups to QVBoxLayout when it inserts the
    // check boxes, so they must keep that layout type.
    m_dmxGroup = new QGroupBox(this);
    new QVBoxLayout(m_dmxGroup);
    m_digitalGroup = new QGroupBox(this);
    new QVBoxLayout(m_digitalGroup);
    m_analogGroup = new QGroupBox(this);
    new QVBoxLayout(m_analogGroup);

    m_eventComboBox = new ProjectEventComboBox(this);
    m_runEventButton = new QPushButton(this);
    m_runEventButton->setFixedSize(25, 25);
    m_runEventButton->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("time_play")));
    m_eventsGroup = new QGroupBox(this);
    auto* eventsLayout = new QHBoxLayout(m_eventsGroup);
    eventsLayout->addWidget(m_eventComboBox, 1);
    eventsLayout->addWidget(m_runEventButton);
    connect(m_runEventButton, &QPushButton::clicked, this, &DriverSimulatorWidget::slotRunEventActionTriggered);
    layout->addWidget(m_eventsGroup);

    m_statusesGroup = new QGroupBox(this);
    auto* statusesLayout = new QVBoxLayout(m_statusesGroup);
    m_statusesLabel = new QLabel(m_statusesGroup);
    m_statusesLabel->setWordWrap(true);
    m_editStatusesButton = new QPushButton(m_statusesGroup);
    m_statusCheckBox = new QCheckBox(m_statusesGroup);
    statusesLayout->addWidget(m_statusesLabel);
    statusesLayout->addWidget(m_editStatusesButton);
    statusesLayout->addWidget(m_statusCheckBox);
    connect(m_simulator, &DriverSimulator::stateCondChanged, this, &DriverSimulatorWidget::refreshStatusesLabel);
    connect(m_editStatusesButton, &QPushButton::clicked, this, &DriverSimulatorWidget::editStatuses);
    layout->addWidget(m_statusesGroup);

    layout->addWidget(m_dmxGroup);
    layout->addWidget(m_digitalGroup);
    layout->addWidget(m_analogGroup);

    // Has to follow the panels and the three groups, which it fills, and precede the status dock,
    // which takes its parent window from m_tab.
    setSimulationTab(tab);

    m_statusList = new QPlainTextEdit;
    m_statusList->setReadOnly(true);
    QMainWindow* window = m_tab ? m_tab->mainWindow() : nullptr;
    m_statusDock = new QDockWidget(window);
    m_statusDock->setObjectName(QStringLiteral("simulationStatusDock"));
    m_statusDock->setWidget(m_statusList);
    m_statusDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    if (m_tab)
        m_tab->registerDock(m_statusDock, true);
    else
        m_statusDock->hide();

    // The check box and the dock's action mirror each other without a loop: setChecked does not
    // emit clicked, so a change coming from the dock ends at the check box.
    connect(m_statusDock->toggleViewAction(), &QAction::toggled, m_statusCheckBox, &QCheckBox::setChecked);
    connect(m_statusCheckBox, &QCheckBox::clicked, m_statusDock->toggleViewAction(), &QAction::trigger);
    // toggled reports changes only, so the initial state is copied by hand.
    m_statusCheckBox->setChecked(m_statusDock->toggleViewAction()->isChecked());

    connect(m_refreshTimer, &SimulationTimer::timeout, this, &DriverSimulatorWidget::refreshStates);
    m_refreshTimer->start(kRefreshMs);

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Expanding));
    retranslateUi();
}

DriverSimulatorWidget::~DriverSimulatorWidget()
{
    // The panels and the status list go with the control panel, their docks with them.
    const QList<AbstractModuleSimulationWidget*> panels{m_digitalPanel, m_externalDigitalPanel, m_analogPanel,
                                                        m_externalAnalogPanel, m_dmxPanel};
    // Each panel is taken off the tab's records while it still exists. The explicit delete is
    // needed because a docked panel is no longer a child of this widget.
    for (AbstractModuleSimulationWidget* panel : panels) {
        if (!panel)
            continue;
        if (m_tab)
            m_tab->removeDockWidgetFromParams(panel);
        delete panel;
    }
    // The tab registered the dock, so the tab removes it. Without a tab the dock has no parent
    // that would delete it.
    if (m_statusDock) {
        if (m_tab)
            m_tab->removeDockWidget(m_statusDock);
        else
            m_statusDock->deleteLater();
    }
}

// Without a tab the check boxes of the panels are not created, which is why setProject and
// slotUseDMXinputChanged return early in that case.
void DriverSimulatorWidget::setSimulationTab(SimulationTab* tab)
{
    m_tab = tab;
    if (!m_tab) {
        // The panels live in docks; without a tab they stay out of sight.
        for (QWidget* panel : panels())
            panel->hide();
        return;
    }
    m_tab->setActiveScene(m_simulator->getEffectiveScene());

    auto insert = [](QGroupBox* group, int position, QCheckBox* box) {
        static_cast<QVBoxLayout*>(group->layout())->insertWidget(position, box);
    };
    m_digitalCheckBox = getToggleViewAction(m_digitalPanel);
    insert(m_digitalGroup, 0, m_digitalCheckBox);
    m_externalDigitalCheckBox = getToggleViewAction(m_externalDigitalPanel);
    insert(m_digitalGroup, 1, m_externalDigitalCheckBox);
    m_analogCheckBox = getToggleViewAction(m_analogPanel);
    insert(m_analogGroup, 0, m_analogCheckBox);
    m_externalAnalogCheckBox = getToggleViewAction(m_externalAnalogPanel);
    insert(m_analogGroup, 1, m_externalAnalogCheckBox);
    m_dmxCheckBox = getToggleViewAction(m_dmxPanel);
    insert(m_dmxGroup, 0, m_dmxCheckBox);
}

// Returns a check box, not the action itself. It is tied to the dock's action in both directions,
// as the status check box is, and its caption follows the panel's module name, which can change
// with the project.
QCheckBox* DriverSimulatorWidget::getToggleViewAction(AbstractModuleSimulationWidget* panel)
{
    QDockWidget* dock = m_tab->addDockWidget(panel);
    QAction* action = dock->toggleViewAction();
    auto* box = new QCheckBox(panel->getModuleName(), this);
    connect(panel, &AbstractModuleSimulationWidget::moduleNameChanged, box, &QCheckBox::setText);
    box->setChecked(action->isChecked());
    connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    connect(box, &QCheckBox::clicked, action, &QAction::trigger);
    return box;
}

// Factors from 0.95 to 1.05 read x1, so a slider slightly off the middle still shows normal speed.
// 250 gives x2.5. From a factor of 10 on the decimals are cut, so 1250 gives x12. 50 lies below
// the band and gives x1/2.0.
QString DriverSimulatorWidget::speedToolTip(float scaledValue)
{
    const float factor = scaledValue / 100.0f;
    if (factor > 1.05f) {
        const QString number = factor >= 10.0f ? QString::number(int(factor)) : QString::number(factor, 'f', 1);
        return QCoreApplication::translate("DriverSimulatorWidget", "x%1").arg(number);
    }
    if (factor >= 0.95f)
        return QCoreApplication::translate("DriverSimulatorWidget", "x1");
    return QCoreApplication::translate("DriverSimulatorWidget", "x1/%1").arg(QString::number(1.0f / factor, 'f', 1));
}

void DriverSimulatorWidget::setProject(Project* project)
{
    // Comes first, so that the simulation is not running while the panels lose their modules and
    // the project is exchanged.
    slotStopButton();
    m_dateTimeEdit->setDateTime(Clock::instance()->currentDateTime());
    m_eventComboBox->setProject(project);

    if (m_project) {
        // Has to happen while m_project still points to the old project. Emptying the panels
        // matters when the new project is null or has no master driver, since nothing below would
        // then replace the old modules.
        disconnect(m_project->getSystemSettings().data(), nullptr, this, nullptr);
        if (QSharedPointer<Driver> master = m_project->getSystemSettings()->getMasterDriver())
            disconnect(master.data(), nullptr, this, nullptr);
        m_dmxPanel->setDMXmodule(nullptr);
        m_digitalPanel->setDigitalModule(nullptr);
        m_externalDigitalPanel->setDigitalModule(nullptr);
        m_analogPanel->setAnalogModule(nullptr, 0, -1);
        m_externalAnalogPanel->setAnalogModule(nullptr);
    }
    m_project = project;
    // Drops a handover still pending for the old project. The flag is set again only if the new
    // one has a master driver.
    m_panelModulesStale = false;

    if (m_project) {
        if (QSharedPointer<Driver> master = m_project->getSystemSettings()->getMasterDriver()) {
            // The signal reports later changes only, so the current value is applied by hand.
            slotUseDMXinputChanged(master->isDMXinputUsed());
            connect(master.data(), &Driver::useDMXinputChanged, this, &DriverSimulatorWidget::slotUseDMXinputChanged);
            // The input panels make a control per input: made when the panels come into
            // view, not while a project opens on another tab. Their names (the check
            // boxes and dock titles) follow the modules at once.
            m_dmxPanel->setNamedEntity(master->getDMXinputs());
            m_digitalPanel->setNamedEntity(master->getDigitalInputs());
            m_externalDigitalPanel->setNamedEntity(master->getExternalDigitalInputs());
            m_analogPanel->setNamedEntity(master->getAnalogInputs());
            m_externalAnalogPanel->setNamedEntity(master->getExternalAnalogInputs());
            // Set before the call below, because applyPanelModules does nothing while the flag is
            // clear. If something is already in view no Show event will follow, so the modules are
            // applied right away.
            m_panelModulesStale = true;
            if (panelsInView())
                applyPanelModules();
        }
        const QString type = m_project->getDriverType();
        // The code below works on check boxes that exist only with a tab. The simulator still gets
        // its project.
        if (!m_tab) {
            m_simulator->setProject(project);
            return;
        }
        // A group shows when the driver type can have inputs of its kind. A type that takes analog
        // modules but has no built-in analog inputs keeps the group and loses only the box of
        // m_analogPanel.
        m_dmxGroup->setVisible(ProjectDetails::getMaxDMXinCount(type) > 0);
        m_analogCheckBox->setVisible(ProjectDetails::getBuildinAnalogInputsCount(type) > 0);
        m_analogGroup->setVisible(ProjectDetails::getMaxAnalogModulesCount(type) > 0
                                  || ProjectDetails::getBuildinAnalogInputsCount(type) > 0);
        m_digitalGroup->setVisible(ProjectDetails::getMaxDigitalModulesCount(type) > 0
                                   || ProjectDetails::getBuildinDigitalInputsCount(type) > 0);
        if (type == QLatin1String("NV517")) {
            m_externalDigitalCheckBox->hide();
            m_externalAnalogCheckBox->hide();
        }
    }
    m_simulator->setProject(project);
}

QList<QWidget*> DriverSimulatorWidget::panels() const
{
    return {m_digitalPanel, m_externalDigitalPanel, m_analogPanel, m_dmxPanel, m_externalAnalogPanel};
}

// One visible panel is enough, because applyPanelModules fills all five together.
bool DriverSimulatorWidget::panelsInView() const
{
    if (isVisible())
        return true;
    for (QWidget* panel : panels())
        if (panel && panel->isVisible())
            return true;
    return false;
}

// Hands over the modules at most once per setProject. setProject, showEvent and eventFilter all
// call it; the first call with the flag set does the work and later ones return at once.
void DriverSimulatorWidget::applyPanelModules()
{
    if (!m_panelModulesStale)
        return;
    // Cleared before the panels are filled, so that a Show event raised meanwhile, which comes
    // back here through eventFilter, does not start the work again.
    m_panelModulesStale = false;
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver()
                                                    : QSharedPointer<Driver>();
    if (!master)
        return;
    m_dmxPanel->setDMXmodule(master->getDMXinputs());
    m_digitalPanel->setDigitalModule(master->getDigitalInputs());
    m_externalDigitalPanel->setDigitalModule(master->getExternalDigitalInputs());
    m_analogPanel->setAnalogModule(master->getAnalogInputs(), 0, -1);
    m_externalAnalogPanel->setAnalogModule(master->getExternalAnalogInputs());
}

void DriverSimulatorWidget::showEvent(QShowEvent* event)
{
    applyPanelModules();
    QWidget::showEvent(event);
}

bool DriverSimulatorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to the base class.
    if (event->type() == QEvent::Show)
        applyPanelModules();
    return QWidget::eventFilter(watched, event);
}

void DriverSimulatorWidget::setCurrentPath(QString currentPath) { m_simulator->setCurrentPath(currentPath); }

void DriverSimulatorWidget::slotStartButton()
{
    m_pauseButton->setEnabled(true);
    m_stopButton->setEnabled(true);
    // The editor's time has to reach the simulator before start(). It is read at every click, so
    // START during a run or a pause hands it over again.
    m_simulator->initDateTime(m_dateTimeEdit->dateTime());
    m_simulator->start();
    setPauseText();
}

void DriverSimulatorWidget::slotPauseResume()
{
    // The engine's state decides, not the button's text, which a language change resets.
    if (m_simulator->simulationStatus() == DriverSimulator::SimulationPaused)
        m_simulator->resume();
    else
        m_simulator->pause();
    setPauseText();
}

void DriverSimulatorWidget::slotStopButton()
{
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
    m_simulator->stop();
    // An invalid date and time replaces the last simulated one. It comes after stop(), so a time
    // reported while stopping would not stay on the clock.
    m_clock->setDateTime(QDateTime());
    setPauseText();
}

// Start, pause, stop and a language change all end here, so the caption is derived from the
// simulator's status and not toggled.
void DriverSimulatorWidget::setPauseText()
{
    m_pauseButton->setText(m_simulator->simulationStatus() == DriverSimulator::SimulationPaused ? tr("RESUME")
                                                                                                : tr("PAUSE"));
}

void DriverSimulatorWidget::timeAccelPercentage(int percentage) { m_simulator->setForeignTimeAccel(percentage / 100.0f); }

void DriverSimulatorWidget::slotDriverTimeChanged(QDateTime dateTime) { m_clock->setDateTime(dateTime); }

void DriverSimulatorWidget::refreshSunLabels()
{
    m_sunriseLabel->setText(sunText(tr("Sunrise: %1"), m_simulator->getCurrentSunrise(), m_simulator->getSunriseOffset()));
    m_sunsetLabel->setText(sunText(tr("Sunset: %1"), m_simulator->getCurrentSunset(), m_simulator->getSunsetOffset()));
}

void DriverSimulatorWidget::refreshStatusesLabel()
{
    m_statusesLabel->setText(EventActionTableModel::getStatusInfoString(m_project, m_simulator->getStateCond(), true));
}

void DriverSimulatorWidget::editStatuses()
{
    StateCondDialog dialog(m_project, false, nullptr);
    dialog.setWindowTitle(tr("Edit statuses"));
    // The dialog starts from the simulator's present set. Only an accepted dialog writes a set
    // back, and it replaces the whole one; cancelling changes nothing.
    dialog.stateWidget()->setSet(m_simulator->getStateCond());
    if (dialog.exec() == QDialog::Accepted)
        m_simulator->setStateCond(dialog.stateWidget()->getSet());
}

void DriverSimulatorWidget::slotRunEventActionTriggered()
{
    const QSharedPointer<ProjectEvent> event = m_eventComboBox->getCurrentProjectEvent();
    if (!event)
        return;
    const ProjectEvent::EventType type = event->getEventType();
    // Only these four types can need a number, and only in the state ValueChange. An AnalogInput
    // event whose state is On runs right away, one with ValueChange asks first.
    const bool takesValue = type == ProjectEvent::AnalogInput || type == ProjectEvent::DMXinput
        || type == ProjectEvent::KeyboardSlider || type == ProjectEvent::ModbusInput;
    if (!takesValue || event->getInputState() != ProjectEvent::ValueChange) {
        m_simulator->invokeProjectEvent(event);
        return;
    }

    int value = 0;
    // If no value is given the event is not run at all; the initial 0 is no substitute.
    if (EventValueDialog::ask(this, &value))
        m_simulator->invokeProjectEvent(event, value);
}

void DriverSimulatorWidget::slotUseDMXinputChanged(bool use)
{
    if (!m_tab)
        return;
    // Turning DMX input on only brings the check box back; the dock stays closed until it is
    // opened.
    m_dmxCheckBox->setVisible(use);
    if (use)
        return;
    // setChecked does not emit clicked and so does not trigger the dock's action, which is why the
    // dock is hidden explicitly. The entry in dockShown marks it as closed in the tab's own
    // records as well.
    m_dmxCheckBox->setChecked(false);
    if (QDockWidget* dock = m_tab->dockOf(m_dmxPanel)) {
        dock->hide();
        m_tab->dockShown().insert(dock, false);
    }
}

void DriverSimulatorWidget::refreshStates()
{
    // Skips the work while nobody can see the list or the simulator is off. The timer keeps
    // running, so the list resumes at a later tick; until then the last text stays.
    if (!m_statusList || !m_statusList->isVisible() || !m_simulator->isOn())
        return;
    // Halted while the text is built and started anew afterwards, so the interval counts from the
    // end of a build: one that takes 30 ms puts updates about 130 ms apart.
    m_refreshTimer->stop();

    QString text;
    for (const QSharedPointer<ProjectScene>& scene : m_simulator->getScenesOn()) {
        if (scene)
            text += tr("Scene: %1\n").arg(scene->getName());
    }
    for (const QSharedPointer<ProjectMask>& mask : m_simulator->getMasksOn()) {
        if (mask)
            text += tr("Mask: %1\n").arg(mask->getName());
    }
    // The step index counts from zero, so index 0 is printed as step 1. Passing all values in one
    // arg() call keeps a "%2" inside a name from being taken for a placeholder.
    for (const auto& program : m_simulator->getProgramsOn()) {
        if (program.first && program.second)
            text += tr("Program: %1, Step %2\n")
                        .arg(program.first->getName(),
                             QString::number(program.first->getStepIndex(program.second) + 1));
    }
    // The pair holds the delays first and the sequences second, while the list prints the
    // sequences first. The inner pair of a sequence is its current step and the time remaining.
    const QPair<DriverSimulator::DelaysOn, DriverSimulator::SequencesOn> delaysSequences =
        m_simulator->getDelaysSequencesOn();
    for (const auto& sequence : delaysSequences.second) {
        if (sequence.first && sequence.second.first)
            text += tr("Sequence: %1, Step%2, Remaining time %3\n")
                        .arg(sequence.first->getName(),
                             QString::number(sequence.first->getSequenceStepIndex(sequence.second.first) + 1),
                             remaining(sequence.second.second));
    }
    for (const auto& delay : delaysSequences.first) {
        if (delay.first)
            text += tr("Delay: %1, Remaining time %2\n").arg(delay.first->getName(), remaining(delay.second));
    }
    for (const auto& movie : m_simulator->getMoviesOn()) {
        if (movie.first)
            text += tr("Show: %1 %2/%3\n")
                        .arg(movie.first->getName(), movie.second.first.toString(), movie.second.second.toString());
    }
    for (const QSharedPointer<ProjectStatus>& status : m_simulator->getStatusesOn()) {
        if (status)
            text += tr("Status: %1\n").arg(status->getName());
    }
    // The whole text is replaced, so objects that have ended vanish without being tracked.
    m_statusList->setPlainText(text);
    m_refreshTimer->start(kRefreshMs);
}

void DriverSimulatorWidget::retranslateUi()
{
    // Room for the longest sun times from the start, so the panel does not grow mid-run.
    m_sunriseLabel->setMinimumWidth(
        m_sunriseLabel->fontMetrics().horizontalAdvance(sunText(tr("Sunrise: %1"), QTime(0, 0), -120)));
    // The sample is midnight with an offset of -120, which appends " [-120m]" and so leaves room
    // for a sign and three digits.
    m_sunsetLabel->setMinimumWidth(
        m_sunsetLabel->fontMetrics().horizontalAdvance(sunText(tr("Sunset: %1"), QTime(0, 0), -120)));
    m_startButton->setText(tr("START"));
    setPauseText();
    m_stopButton->setText(tr("STOP"));
    m_speedSlider->setLabel(tr("Preview speed:"));
    m_eventsGroup->setTitle(tr("Events"));
    m_runEventButton->setToolTip(tr("Run event"));
    m_runEventButton->setStatusTip(tr("Run event"));
    m_dmxGroup->setTitle(tr("DMX input"));
    m_analogGroup->setTitle(tr("Analog modules"));
    m_digitalGroup->setTitle(tr("Digital modules"));
    m_statusesGroup->setTitle(tr("Statuses"));
    // The main window is the dock's parent and may have destroyed it before this panel.
    if (m_statusDock)
        m_statusDock->setWindowTitle(tr("Simulation status"));
    m_statusCheckBox->setText(tr("simulation status"));
    m_editStatusesButton->setText(tr("Edit statuses"));
    m_editStatusesButton->setToolTip(tr("Edit statuses"));
    m_editStatusesButton->setStatusTip(tr("Edit statuses"));
}

void DriverSimulatorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
