#include "controller/monitoring/drivermonitoringwidget.h"

#include "images/projectstruct.h"
#include "controller/monitoring/analogsview.h"
#include "controller/monitoring/digitalinputsview.h"
#include "controller/monitoring/dmxvaluelistmodel.h"
#include "controller/monitoring/dmxvaluelistview.h"
#include "controller/monitoring/pidcontrollerview.h"
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "services/driverdatetimeupdater.h"
#include "widgets/nvbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// " (name)" of an element the image knows, else nothing.
template <typename Element>
QString nameSuffix(const QSharedPointer<Element>& element)
{
    return element ? QStringLiteral(" (%1)").arg(element->getName()) : QString();
}

QString showTime(int days, const QTime& time)
{
    QString text;
    if (days > 0)
        text = QStringLiteral("%1d ").arg(days);
    return text + time.toString(QStringLiteral("hh:mm:ss.zzz"));
}

QLabel* inputsLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(13);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return label;
}

} // namespace

DriverMonitoringWidget::DriverMonitoringWidget(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    qRegisterMetaType<QList<bool>>("QList<bool>");
    qRegisterMetaType<QPair<QList<int>, QList<int>>>("QPair<QList<int>,QList<int> >");
    qRegisterMetaType<QList<QList<int>>>("QList<QList<int> >");

    // The window owns its value models.
    m_lineModels = {new DmxValueListModel(this), new DmxValueListModel(this)};
    m_dmxInModel = new DmxValueListModel(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tabContainer = new QWidget(this);
    tabContainer->setObjectName(QStringLiteral("tabWidgetMain"));
    tabContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* tabLayout = new QVBoxLayout(tabContainer);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabBar = new QTabBar(tabContainer);
    m_tabBar->setElideMode(Qt::ElideRight);
    for (int i = 0; i < 7; ++i)
        m_tabBar->addTab(QString());
    tabLayout->addWidget(m_tabBar);
    layout->addWidget(tabContainer);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_stack = new QStackedWidget(splitter);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_dmxOutView = new DmxValueListView(m_stack);
    m_dmxOutView->setModel(m_lineModels.at(0));
    m_stack->addWidget(m_dmxOutView);

    m_previewWidget = new GraphicProjectWidget(m_stack);
    m_previewWidget->setObjectName(QStringLiteral("Monitoring graphics project widget"));
    m_previewWidget->setShowOnly(true);
    m_stack->addWidget(m_previewWidget);

    m_dmxInView = new DmxValueListView(m_stack);
    m_dmxInView->setModel(m_dmxInModel);
    m_stack->addWidget(m_dmxInView);

    auto* inputsScroll = new QScrollArea(m_stack);
    inputsScroll->setWidgetResizable(true);
    auto* inputsContent = new QWidget(inputsScroll);
    auto* inputsLayout = new QVBoxLayout(inputsContent);
    m_internalLabel = inputsLabel(inputsContent);
    m_internalInputs = new DigitalInputsView(inputsContent);
    m_externalLabel = inputsLabel(inputsContent);
    m_externalInputs = new DigitalInputsView(inputsContent);
    for (DigitalInputsView* view : {m_internalInputs, m_externalInputs})
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    inputsLayout->addWidget(m_internalLabel);
    inputsLayout->addWidget(m_internalInputs);
    inputsLayout->addWidget(m_externalLabel);
    inputsLayout->addWidget(m_externalInputs);
    inputsLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inputsScroll->setWidget(inputsContent);
    m_stack->addWidget(inputsScroll);

    m_analogPage = new QWidget(m_stack);
    auto* analogLayout = new QVBoxLayout(m_analogPage);
    m_analogInputsBox = new QGroupBox(m_analogPage);
    auto* inputsBoxLayout = new QVBoxLayout(m_analogInputsBox);
    m_analogInputs = new AnalogsView(m_analogInputsBox);
    inputsBoxLayout->addWidget(m_analogInputs);
    m_analogOutputsBox = new QGroupBox(m_analogPage);
    auto* outputsBoxLayout = new QVBoxLayout(m_analogOutputsBox);
    m_analogOutputs = new AnalogsView(m_analogOutputsBox);
    outputsBoxLayout->addWidget(m_analogOutputs);
    analogLayout->addWidget(m_analogInputsBox);
    analogLayout->addWidget(m_analogOutputsBox);
    m_stack->addWidget(m_analogPage);

    m_statusText = new QTextEdit(m_stack);
    m_statusText->setReadOnly(true);
    m_stack->addWidget(m_statusText);

    m_pidView = new PIDControllerView(m_stack);
    m_stack->addWidget(m_pidView);

    auto* side = new QWidget(splitter);
    auto* grid = new QGridLayout(side);
    m_refreshLabel = new QLabel(side);
    m_refreshSpinBox = new QSpinBox(side);
    m_refreshSpinBox->setRange(10, 10000);
    m_refreshSpinBox->setValue(50);
    grid->addWidget(m_refreshLabel, 0, 0);
    grid->addWidget(m_refreshSpinBox, 0, 1);
    m_pauseButton = new NvButton(side);
    grid->addWidget(m_pauseButton, 1, 0, 1, 2);
    auto* todayBox = new QWidget(side);
    todayBox->setObjectName(QStringLiteral("todayBox"));
    auto* todayLayout = new QHBoxLayout(todayBox);
    m_todayLabel = new QLabel(todayBox);
    m_todayLabel->setObjectName(QStringLiteral("todayLabel"));
    todayLayout->addWidget(m_todayLabel);
    grid->addWidget(todayBox, 2, 0, 1, 2);
    m_lineSelector = new QWidget(side);
    auto* lineLayout = new QHBoxLayout(m_lineSelector);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    m_lineLabel = new QLabel(m_lineSelector);
    m_lineComboBox = new QComboBox(m_lineSelector);
    m_lineComboBox->addItem(QString(), 0);
    m_lineComboBox->addItem(QString(), 1);
    lineLayout->addWidget(m_lineLabel);
    lineLayout->addWidget(m_lineComboBox);
    grid->addWidget(m_lineSelector, 3, 0, 1, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Expanding), 4, 0, 1, 2);
    m_lineSelector->hide();

    splitter->addWidget(m_stack);
    splitter->addWidget(side);
    splitter->setSizes({630, 220});
    layout->addWidget(splitter);

    connect(m_tabBar, &QTabBar::currentChanged, this, &DriverMonitoringWidget::currentTabChanged);
    connect(m_lineComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DriverMonitoringWidget::currentUniverseChanged);
    connect(m_pauseButton, &QPushButton::clicked, this, &DriverMonitoringWidget::setPauseResume);

    m_previewScene = QSharedPointer<ProjectScene>::create();
    m_previewWidget->getScene()->setActiveScene(m_previewScene);

    m_responseTimer.setSingleShot(true);
    m_responseTimer.setInterval(m_responseTimeoutMs);
    connect(&m_responseTimer, &QTimer::timeout, this, &DriverMonitoringWidget::resetResponseTimerTimeout);
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &DriverMonitoringWidget::slotTimeout);

    retranslateUi();
    m_todayLabel->setText(tr("Not connected"));
    setProject(nullptr);
}

DriverMonitoringWidget::~DriverMonitoringWidget() = default;

QSize DriverMonitoringWidget::sizeHint() const
{
    const QScreen* screen = this->screen();
    const int available = screen ? screen->availableGeometry().width() : 930;
    return QSize(qMin(available, 930), 600);
}

void DriverMonitoringWidget::retranslateUi()
{
    setWindowTitle(tr("Monitoring"));
    m_pauseButton->setText(m_paused ? tr("Resume") : tr("Pause"));
    m_todayLabel->setText(tr("Not connected"));
    m_refreshLabel->setText(tr("Refresh [ms]:"));
    m_lineLabel->setText(tr("DMX output:"));
    m_internalLabel->setText(tr("Internal digital inputs:"));
    m_externalLabel->setText(tr("External digital inputs:"));
    m_analogInputsBox->setTitle(tr("Analog inputs"));
    m_analogOutputsBox->setTitle(tr("Analog outputs"));
    m_tabBar->setTabText(DMXOutIndex, tr("DMX out values"));
    m_tabBar->setTabText(PreviewIndex, tr("Preview"));
    m_tabBar->setTabText(DMXInIndex, tr("DMX in values"));
    m_tabBar->setTabText(InputsIndex, tr("Inputs"));
    m_tabBar->setTabText(AnalogIndex, tr("Analog"));
    m_tabBar->setTabText(StatuesIndex, tr("Status"));
    m_tabBar->setTabText(ControllersIndex, tr("Controllers"));
    for (int i = 0; i < m_lineComboBox->count(); ++i) {
        const int line = m_lineComboBox->itemData(i).toInt();
        if (line == 0)
            m_lineComboBox->setItemText(i, tr("Line 1"));
        else if (line == 1)
            m_lineComboBox->setItemText(i, tr("Line 2"));
    }
}

void DriverMonitoringWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void DriverMonitoringWidget::setUpgrader(Upgrader* upgrader)
{
    if (upgrader == m_upgrader)
        return;
    if (m_upgrader) {
        // The value views listen to the session directly: cut their links too.
        for (QObject* receiver : std::initializer_list<QObject*>{this, m_internalInputs, m_externalInputs, m_pidView})
            disconnect(m_upgrader, nullptr, receiver, nullptr);
        disconnect(this, nullptr, m_upgrader, nullptr);
    }
    m_upgrader = upgrader;
    if (upgrader) {
        connect(upgrader, &Upgrader::monitoredDMXoutValues, this, &DriverMonitoringWidget::slotDMXoutValues);
        connect(upgrader, &Upgrader::monitoredDMXinValues, this, &DriverMonitoringWidget::slotDmxInValues);
        connect(upgrader, &Upgrader::monitoredAnalogInValues, this, &DriverMonitoringWidget::slotAnalogInValues);
        connect(upgrader, &Upgrader::monitoredAnalogInRawValues, this, &DriverMonitoringWidget::slotAnalogInRawValues);
        connect(upgrader, &Upgrader::monitoredAnalogOutValues, this, &DriverMonitoringWidget::slotAnalogOutValues);
        connect(upgrader, &Upgrader::monitoredDigitalInputs, m_internalInputs, &DigitalInputsView::setValues);
        connect(upgrader, &Upgrader::monitoredExternalDigitalInputs, m_externalInputs, &DigitalInputsView::setValues);
        connect(upgrader, &Upgrader::monitoredDriverStatusInfo, this, &DriverMonitoringWidget::slotStates);
        connect(upgrader, &Upgrader::monitoredControllersValues, m_pidView, &PIDControllerView::setControllers);
        connect(upgrader, &Upgrader::loggedOff, this, &QWidget::hide);

        connect(upgrader, &Upgrader::monitoredDMXoutValues, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredDMXinValues, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredAnalogInValues, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredAnalogInRawValues, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredAnalogOutValues, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredDigitalInputs, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredExternalDigitalInputs, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredDriverStatusInfo, this, &DriverMonitoringWidget::response);
        connect(upgrader, &Upgrader::monitoredControllersValues, this, &DriverMonitoringWidget::response);
    }
    updateLineSelector();
    recalculateStruct();
}

void DriverMonitoringWidget::updateLineSelector()
{
    const bool twoLines = m_upgrader && m_upgrader->type() == Upgrader::Device_NV296;
    m_lineSelector->setVisible(twoLines && m_tabBar->currentIndex() == DMXOutIndex);
}

void DriverMonitoringWidget::setProject(Project* project)
{
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
    }
    m_project = project;
    if (project)
        connect(project, &QObject::destroyed, this, &DriverMonitoringWidget::projectDestroyed, Qt::UniqueConnection);
    m_previewScene->clearScene();
    m_previewStale = true;
    if (isVisible())
        previewWidget();
    recalculateStruct();
    m_tabBar->setTabEnabled(PreviewIndex, project != nullptr);
}

GraphicProjectWidget* DriverMonitoringWidget::previewWidget() const
{
    if (m_previewStale) {
        auto* self = const_cast<DriverMonitoringWidget*>(this);
        self->m_previewStale = false;
        m_previewWidget->setProject(m_project);
        m_previewWidget->getScene()->setActiveScene(m_previewScene);
    }
    return m_previewWidget;
}

ProjectStruct* DriverMonitoringWidget::projectStruct() const
{
    auto* session = qobject_cast<Upgrader_515_517_296*>(m_upgrader);
    if (m_structStale && m_project && session) {
        auto* self = const_cast<DriverMonitoringWidget*>(this);
        self->m_structStale = false;
        self->m_struct.reset(session->createProjectStruct(m_project));
    }
    return m_struct.get();
}

void DriverMonitoringWidget::projectDestroyed()
{
    if (sender() != m_project)
        return;
    // The image and the plan read the project's lists: let go of both now.
    m_project = nullptr;
    m_struct.reset();
    m_structStale = false;
    m_previewStale = false;
    m_previewScene->clearScene();
    m_previewWidget->setProject(nullptr);
    m_previewWidget->getScene()->setActiveScene(m_previewScene);
    m_tabBar->setTabEnabled(PreviewIndex, false);
}

void DriverMonitoringWidget::recalculateStruct()
{
    m_struct.reset();
    m_structStale = false;
    auto* session = qobject_cast<Upgrader_515_517_296*>(m_upgrader);
    if (!m_project || !session)
        return;
    // The session's settings are its own thread's.
    QTimer::singleShot(0, session, [session] { session->setDriverNumber(session->getSlaveId()); });
    // Built when the window is shown (showEvent builds it anew) or the image is asked for.
    m_structStale = !isVisible();
    if (!m_structStale)
        m_struct.reset(session->createProjectStruct(m_project));
}

void DriverMonitoringWidget::setTimeUpdater(DriverDateTimeUpdater* updater)
{
    m_timeUpdater = updater;
    if (!updater)
        return;
    connect(updater, &DriverDateTimeUpdater::driverDateTime, this, &DriverMonitoringWidget::driverDateTime);
    connect(updater, &DriverDateTimeUpdater::notConnected, this, &DriverMonitoringWidget::notConnected);
}

void DriverMonitoringWidget::showWidget()
{
    const ushort compatibility = m_upgrader ? m_upgrader->isUpgradeRequired() : ushort(Upgrader::SoftwareCompatible);
    if (compatibility == Upgrader::OutdatedApplication) {
        if (!Preferences::getInstance()->isDeveloper()) {
            UserPrompts::MessageStyle rich;
            rich.richText = true;
            UserPrompts::instance()->styledMessage(nullptr, UserPrompts::Icon::Warning, tr("Warning"),
                                                   Upgrader::updateApplicationText, UserPrompts::Ok,
                                                   UserPrompts::NoButton, rich);
            return;
        }
    } else if (compatibility == Upgrader::OutdatedFirmware) {
        UpgradeOutdatedFirmwareFileDialog dialog;
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString path = dialog.updateFilePathDialog(m_upgrader->getDeviceType());
        if (!path.isNull())
            emit upgradeFirmware(path, false);
        return;
    }
    show();
}

void DriverMonitoringWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    previewWidget();
    if (!m_upgrader)
        return;
    const device_type_e type = m_upgrader->getDeviceType();
    const bool nv517 = type == DEVICE_NV517 || type == DEVICE_NV517_PLUS;
    const bool slave = type == DEVICE_NV296_SLAVE || type == DEVICE_NV296_SLAVE_PLUS;
    if (slave && (m_tabBar->currentIndex() == DMXInIndex || m_tabBar->currentIndex() == InputsIndex
                  || m_tabBar->currentIndex() == AnalogIndex))
        m_tabBar->setCurrentIndex(DMXOutIndex);
    // The tab bar would move off a tab it disables; a page that was current stays so.
    const int current = m_tabBar->currentIndex();
    m_tabBar->setTabEnabled(DMXInIndex, !slave);
    m_tabBar->setTabEnabled(InputsIndex, !slave);
    m_tabBar->setTabEnabled(AnalogIndex, !slave && !nv517);
    m_tabBar->setTabEnabled(ControllersIndex, !slave && !nv517);
    m_tabBar->setCurrentIndex(current);
    m_externalLabel->setVisible(!slave && !nv517);
    m_externalInputs->setVisible(!slave && !nv517);
    m_slaveView = slave;
    recalculateStruct();
    slotTimeout();
}

void DriverMonitoringWidget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
}

void DriverMonitoringWidget::slotTimeout()
{
    if (!m_waiting) {
        if (m_dmxOutView->isVisible() || m_previewWidget->isVisible())
            callUpgrader(&Upgrader::monitorDMXout);
        if (m_dmxInView->isVisible())
            callUpgrader(&Upgrader::monitorDMXin);
        if (m_internalInputs->isVisible())
            callUpgrader(&Upgrader::monitorDigitalInputs);
        if (m_analogPage->isVisible()) {
            callUpgrader(m_analogToggle ? &Upgrader::monitorAnalogIn : &Upgrader::monitorAnalogOut);
            m_analogToggle = !m_analogToggle;
        }
        if (m_statusText->isVisible())
            callUpgrader(&Upgrader::monitorStates);
        if (m_pidView->isVisible())
            callUpgrader(&Upgrader::monitorControllers);
    }
    if (isVisible() && !m_paused)
        m_pollTimer.start(m_refreshSpinBox->value());
}

bool DriverMonitoringWidget::callUpgrader(void (Upgrader::*method)())
{
    if (!m_upgrader || m_waiting || !m_upgrader->isLoggedIn())
        return false;
    m_responseTimer.start(m_responseTimeoutMs);
    m_waiting = true;
    Upgrader* session = m_upgrader;
    QTimer::singleShot(0, session, [session, method] { (session->*method)(); });
    return true;
}

void DriverMonitoringWidget::response()
{
    m_waiting = false;
}

void DriverMonitoringWidget::resetResponseTimerTimeout()
{
    m_waiting = false;
}

void DriverMonitoringWidget::slotDMXoutValues(QHash<int, QList<int>> values)
{
    // Only lines 0 and 1 exist; anything else a controller reports is ignored.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (DmxValueListModel* model = m_lineModels.value(it.key()))
            model->setValues(it.value());
    }
    if (!m_project || !m_upgrader)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const QSharedPointer<Driver> driver = settings ? settings->getDriverByNumber(m_upgrader->getDriverNumber())
                                                   : QSharedPointer<Driver>();
    if (!driver)
        return;
    const bool blocked = m_previewScene->blockSignals(true);
    m_previewScene->clearScene();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key() != 0 && it.key() != 1)
            continue;
        const int universe = settings->getDmxUniverseIndex(driver->getDmxLine(it.key()));
        if (universe < 0)
            continue;
        const QList<int>& channels = it.value();
        for (int i = 0; i < channels.size(); ++i)
            m_previewScene->setValue(universe, i % 512, channels.at(i), false);
    }
    m_previewScene->blockSignals(blocked);
    m_previewScene->notifyBigChange();
}

void DriverMonitoringWidget::slotDmxInValues(QList<int> values)
{
    m_dmxInModel->setValues(values);
}

void DriverMonitoringWidget::slotAnalogInValues(QList<int> values)
{
    m_analogInputs->setValues(values);
}

void DriverMonitoringWidget::slotAnalogOutValues(QList<int> values)
{
    m_analogOutputs->setValues(values);
}

void DriverMonitoringWidget::slotAnalogInRawValues(QList<int> values)
{
    m_analogInputs->setRawValues(values);
}

QString DriverMonitoringWidget::statusReport(const Upgrader::DriverStatusInfo& info) const
{
    ProjectStruct* image = projectStruct();
    const QChar br = QLatin1Char('\n');
    QString text;
    for (int index : info.activeScenes) {
        text += tr("Scene: %1").arg(index);
        if (image)
            text += nameSuffix(image->getSceneFromIndex(index));
        text += br;
    }
    for (int index : info.activeMasks) {
        text += tr("Mask: %1").arg(index);
        if (image)
            text += nameSuffix(image->getMaskFromIndex(index));
        text += br;
    }
    for (const auto& program : info.runningPrograms) {
        text += tr("Program: %1").arg(program.first);
        if (image)
            text += nameSuffix(image->getProgramFromIndex(program.first));
        text += tr(", Step: %2").arg(program.second + 1);
        text += br;
    }
    if (!m_slaveView) {
        for (int i = 0; i < info.runningSequences.size(); ++i) {
            const auto& sequence = info.runningSequences.at(i);
            text += tr("Sequence: %1").arg(sequence.first);
            if (image)
                text += nameSuffix(image->getSequenceFromIndex(sequence.first));
            text += tr(", Step: %2").arg(sequence.second + 1);
            if (i < info.sequenceTimes.size() && info.sequenceTimes.at(i).isValid())
                text += tr(", Remaining time: %1").arg(info.sequenceTimes.at(i).toString(QStringLiteral("hh:mm:ss.zzz")));
            text += br;
        }
        for (int i = 0; i < info.runningDelays.size(); ++i) {
            const int index = info.runningDelays.at(i);
            text += tr("Delay: %1").arg(index);
            if (image)
                text += nameSuffix(image->getDelayFromIndex(index));
            if (i < info.delayTimes.size() && info.delayTimes.at(i).isValid())
                text += tr(", Remaining time: %1").arg(info.delayTimes.at(i).toString(QStringLiteral("hh:mm:ss.zzz")));
            text += br;
        }
    }
    for (const auto& movie : info.runningShows) {
        text += tr("Show: %1").arg(movie.show);
        if (image)
            text += nameSuffix(image->getMovieFromIndex(movie.show));
        const bool first = movie.lengthDays > 0 || movie.length.isValid();
        const bool second = movie.positionDays > 0 || movie.position.isValid();
        if (first && second)
            text += QStringLiteral(" %1/%2").arg(showTime(movie.lengthDays, movie.length),
                                                 showTime(movie.positionDays, movie.position));
        text += br;
    }
    if (m_slaveView)
        return text;
    if (!info.activeStatuses.isEmpty()) {
        text += tr("Statuses:") + br;
        for (int number : info.activeStatuses) {
            if (image) {
                const QSharedPointer<ProjectStatus> status =
                    m_project ? m_project->getProjectStatusByNumber(number) : QSharedPointer<ProjectStatus>();
                if (status)
                    text += status->getName() + br;
            } else {
                text += QStringLiteral("S%1 ").arg(number + 1);
            }
        }
        text += br;
    }
    if (info.recordedShow != -1 && image) {
        text += tr("Recording show: %1").arg(info.recordedShow);
        text += nameSuffix(image->getMovieFromIndex(info.recordedShow));
    }
    return text;
}

void DriverMonitoringWidget::slotStates(Upgrader::DriverStatusInfo info)
{
    m_statusText->setPlainText(statusReport(info));
}

void DriverMonitoringWidget::driverDateTime(QDateTime dateTime)
{
    // The controller's reply held no date a clock can show.
    if (!dateTime.isValid()) {
        m_todayLabel->setText(tr("Driver time:\nunknown"));
        return;
    }
    const QDate date = dateTime.date();
    QString text = tr("Driver time:\n%1\n%2\n%3")
                       .arg(date.toString(QStringLiteral("yyyy-MM-dd")),
                            dateTime.time().toString(QStringLiteral("hh:mm:ss")),
                            Upgrader::dayOfWeekToText(uchar(date.dayOfWeek())));
    if (m_project && m_project->getSystemSettings()) {
        const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
        const SystemSettings::SunTimesTable sun = settings->getLocalSunTimes(date.year());
        int day = date.dayOfYear();
        // The table has a row for 29 February in every year.
        if (!QDate::isLeapYear(date.year()) && date.month() > 2)
            ++day;
        if (day >= 1 && sun.size() >= day) {
            const QPair<QTime, QTime>& entry = sun.at(day - 1);
            const QTime sunrise = entry.first.addSecs(settings->getSunriseOffset() * 60);
            const QTime sunset = entry.second.addSecs(settings->getSunsetOffset() * 60);
            text += tr("\nSunrise: %1\nSunset: %2")
                        .arg(sunrise.toString(QStringLiteral("hh:mm")), sunset.toString(QStringLiteral("hh:mm")));
        }
    }
    m_todayLabel->setText(text);
}

void DriverMonitoringWidget::notConnected()
{
    m_todayLabel->setText(tr("Not connected"));
}

void DriverMonitoringWidget::setPauseResume()
{
    if (m_paused) {
        m_paused = false;
        m_pauseButton->setText(tr("Pause"));
        if (isVisible())
            slotTimeout();
    } else {
        m_paused = true;
        m_pauseButton->setText(tr("Resume"));
    }
}

void DriverMonitoringWidget::currentTabChanged(int index)
{
    m_stack->setCurrentIndex(index);
    updateLineSelector();
}

void DriverMonitoringWidget::currentUniverseChanged(int index)
{
    if (DmxValueListModel* model = m_lineModels.value(index))
        m_dmxOutView->setModel(model);
}
