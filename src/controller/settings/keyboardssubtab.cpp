#include "controller/settings/keyboardssubtab.h"

#include "connection/commandendmessage.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/hubupgradefile.h"
#include "controller/settings/externalmodulestablemodel.h"
#include "controller/settings/externalmodulestableview.h"
#include "controller/settings/keyboardsprogressdialog.h"
#include "core/userprompts.h"
#include "model/project.h"
#include "widgets/nvbutton.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <utility>

KeyboardsSubTab::KeyboardsSubTab(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(15);
    auto* form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(5);
    m_timeoutLabel = new QLabel(this);
    m_timeout = new QSpinBox(this);
    m_timeout->setObjectName(QStringLiteral("timeoutSpinBox"));
    m_timeout->setRange(1, 59);
    m_timeout->setSuffix(QStringLiteral(" s"));
    m_timeout->setValue(5);
    m_timeout->setSingleStep(1);
    m_firmwareLabel = new QLabel(this);
    m_firmware = new QLineEdit(this);
    m_firmware->setObjectName(QStringLiteral("firmwareLineEdit"));
    m_firmware->setReadOnly(true);
    m_bootloaderLabel = new QLabel(this);
    m_bootloader = new QLineEdit(this);
    m_bootloader->setObjectName(QStringLiteral("bootloaderLineEdit"));
    m_bootloader->setReadOnly(true);
    for (QLineEdit* field : {m_firmware, m_bootloader})
        field->setMinimumWidth(160);
    m_upgradeButton = new NvButton(this);
    m_upgradeButton->setObjectName(QStringLiteral("upgradeButton"));
    form->addWidget(m_timeoutLabel, 0, 0);
    form->addWidget(m_timeout, 0, 1);
    form->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    form->addWidget(m_firmwareLabel, 1, 0);
    form->addWidget(m_firmware, 1, 1);
    form->addWidget(m_upgradeButton, 1, 2);
    form->addWidget(m_bootloaderLabel, 2, 0);
    form->addWidget(m_bootloader, 2, 1);
    form->setColumnStretch(0, 0);
    form->setColumnStretch(1, 0);
    form->setColumnStretch(2, 0);
    form->setColumnStretch(3, 1);
    grid->addLayout(form, 0, 0);

    m_view = new ExternalModulesTableView(this);
    m_view->setObjectName(QStringLiteral("externalModulesTable"));
    m_model = new ExternalModulesTableModel(this);
    m_view->setModel(m_model);
    m_view->horizontalHeader()->setVisible(true);
    m_view->resizeColumnsToContents();
    grid->addWidget(m_view, 1, 0, 1, 8);

    m_searchButton = new NvButton(this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_refreshButton = new NvButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_undoButton = new NvButton(this);
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    m_sendButton = new NvButton(this);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    grid->addWidget(m_searchButton, 2, 3);
    grid->addWidget(m_refreshButton, 2, 4);
    grid->addWidget(m_undoButton, 2, 5);
    grid->addWidget(m_sendButton, 2, 6);
    retranslate();

    connect(m_upgradeButton, &NvButton::clicked, this, &KeyboardsSubTab::upgradeHubClicked, Qt::UniqueConnection);
    connect(m_searchButton, &NvButton::clicked, this, &KeyboardsSubTab::searchClicked, Qt::UniqueConnection);
    connect(m_refreshButton, &NvButton::clicked, this, &KeyboardsSubTab::refreshTable, Qt::UniqueConnection);
    connect(m_undoButton, &NvButton::clicked, this, &KeyboardsSubTab::restoreData, Qt::UniqueConnection);
    connect(m_sendButton, &NvButton::clicked, this, &KeyboardsSubTab::sendChangesClicked, Qt::UniqueConnection);
    connect(m_view, &ExternalModulesTableView::identifyModule, this, &KeyboardsSubTab::identifyModuleClicked);
}

void KeyboardsSubTab::retranslate()
{
    m_timeoutLabel->setText(tr("Identification timeout:"));
    m_firmwareLabel->setText(tr("NV461 firmware:"));
    m_bootloaderLabel->setText(tr("NV461 bootloader:"));
    m_upgradeButton->setText(tr("NV461 upgrade"));
    m_searchButton->setText(tr("Search devices"));
    m_refreshButton->setText(tr("Refresh table"));
    m_undoButton->setText(tr("Undo changes"));
    m_sendButton->setText(tr("Send changes"));
    // The grid shares its width with the table: the buttons keep room for their texts.
    for (NvButton* button : {m_upgradeButton, m_searchButton, m_refreshButton, m_undoButton, m_sendButton})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
}

void KeyboardsSubTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void KeyboardsSubTab::setProject(Project* project)
{
    if (m_project == project)
        return;
    m_project = project;
    m_view->setProject(project);
}

Project* KeyboardsSubTab::project() const
{
    return m_project;
}

DriverCommunicationGUImanager* KeyboardsSubTab::driverManager() const
{
    return m_driverManager;
}

Upgrader* KeyboardsSubTab::session() const
{
    return m_driverManager ? m_driverManager->getUpgrader() : nullptr;
}

void KeyboardsSubTab::setDriverManager(DriverCommunicationGUImanager* newDriverManager)
{
    if (m_driverManager == newDriverManager)
        return;
    if (m_connectedSession) {
        disconnect(m_connectedSession, nullptr, this, nullptr);
        disconnect(this, nullptr, m_connectedSession, nullptr);
    }
    // A job whose session went before its end: whether the controller got it is not known.
    while (!m_asked.isEmpty())
        commandEnded(m_asked.first(), Upgrader::CommandUnknown,
                     tr("the session with the controller ended before its answer came"));
    if (m_driverManager)
        disconnect(m_driverManager, nullptr, this, nullptr);
    m_connectedSession = nullptr;
    m_driverManager = newDriverManager;
    if (Upgrader* upgrader = session()) {
        m_connectedSession = upgrader;
        // Requests reach the session queued: it works on its own thread, and a dialog
        // waiting for its answer is open before the work starts.
        connect(this, &KeyboardsSubTab::sendExternalModuleData, upgrader, &Upgrader::setExternalModuleData,
                Qt::QueuedConnection);
        connect(this, &KeyboardsSubTab::identifyModule, upgrader, &Upgrader::identifyExternalModule,
                Qt::QueuedConnection);
        connect(this, &KeyboardsSubTab::upgradeHUBFirmware, upgrader, &Upgrader::upgradeHUBFirmware,
                Qt::QueuedConnection);
        connect(this, &KeyboardsSubTab::searchExternalModules, upgrader, &Upgrader::searchExternalDevices,
                Qt::QueuedConnection);
        connect(upgrader, &Upgrader::externalDevicesFound, this, &KeyboardsSubTab::devicesFound, Qt::UniqueConnection);
        connect(upgrader, &Upgrader::externalDevicesUpdated, this, &KeyboardsSubTab::devicesReadBack,
                Qt::UniqueConnection);
        connect(upgrader, &Upgrader::hubFirmwareInfoString, this, &KeyboardsSubTab::slotHubFirmwareInfo,
                Qt::UniqueConnection);
        connect(upgrader, &Upgrader::commandResult, this, &KeyboardsSubTab::commandEnded, Qt::UniqueConnection);
    }
    if (m_driverManager) {
        // A login refreshes the table and the versions, a logout clears them.
        connect(m_driverManager, &DriverCommunicationGUImanager::loggedChanged, this, &KeyboardsSubTab::loginChanged,
                Qt::UniqueConnection);
        connect(m_driverManager, &DriverCommunicationGUImanager::loggedOff, this, &KeyboardsSubTab::clearTable,
                Qt::UniqueConnection);
    }
    emit driverManagerChanged(m_driverManager);
}

void KeyboardsSubTab::setDevicesList(QList<ExternalModule> devices)
{
    m_model->setDevicesList(devices);
}

void KeyboardsSubTab::refreshTable()
{
    Upgrader* upgrader = session();
    if (!upgrader)
        return;
    QMetaObject::invokeMethod(upgrader, "requestExternalDevicesTable", Qt::QueuedConnection);
    QMetaObject::invokeMethod(upgrader, "requestHUBFirmwareInfo", Qt::QueuedConnection);
}

void KeyboardsSubTab::searchClicked()
{
    m_model->clear();
    QProgressDialog dialog(nullptr);
    dialog.setWindowTitle(tr("Search external modules"));
    dialog.setLabelText(tr("Searching external modules, please wait."));
    dialog.setRange(0, 0);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (Upgrader* upgrader = session())
        connect(upgrader, &Upgrader::externalDevicesFound, &dialog, &QProgressDialog::close);
    emit searchExternalModules();
    dialog.exec();
}

bool KeyboardsSubTab::refusedDuringSend(const QString& title)
{
    // The modules sit behind the controller: a send writing to it restarts the hub under them.
    if (UserPrompts::instance()->refused(this, title, session() ? session()->controllerChangeRefusal() : QString()))
        return true;
    // One hub job at a time from here, its end told before the next starts.
    if (m_asked.isEmpty())
        return false;
    const QString running = m_asked.first() == Upgrader::ControllerCommand::HubFirmwareUpgrade ? tr("Upgrade hub firmware")
                                                                                             : tr("Send changes");
    return UserPrompts::instance()->refused(
        this, title, tr("\"%1\" waits for its end on the controller: ask again once it has been told.").arg(running));
}

Upgrader_515_517_296* KeyboardsSubTab::familySession() const
{
    return m_driverManager ? m_driverManager->upgrader_515_517_296() : nullptr;
}

bool KeyboardsSubTab::startHubJob(Upgrader::ControllerCommand command, const QString& title, const QString& label)
{
    Upgrader_515_517_296* upgrader = familySession();
    if (!upgrader || upgrader != session()) {
        UserPrompts::instance()->critical(this, title, tr("NvDesigner is not connected to a controller: nothing was sent."));
        return false;
    }
    m_asked.append(command);
    m_cancelAsked = false;
    // Over this page, which outlives it: the job's end is told here whatever became of it.
    auto* progress = new KeyboardsProgressDialog(this);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowTitle(title);
    progress->setLabelText(label);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setRange(0, 100);
    progress->setMinimumDuration(0);
    m_cancelButton = new QPushButton(tr("Cancel"), progress);
    m_cancelButton->setObjectName(QStringLiteral("hubJobCancelButton"));
    progress->setCancelButton(m_cancelButton);
    // Cancel asks the job to stop at its next block or module; the window stays until the
    // job says where it stopped. The window closed (by the user, or with the program) goes at
    // once and the job goes on. (The dialog makes its own link to close by name.)
    disconnect(progress, SIGNAL(canceled()), progress, SLOT(cancel()));
    connect(m_cancelButton, &QPushButton::clicked, this, &KeyboardsSubTab::cancelHubJob);
    connect(progress, &QDialog::finished, progress, &QObject::deleteLater);
    m_progress = progress;
    progress->setValue(0);
    progress->show();
    upgrader->clearHubJobCancel();
    return true;
}

void KeyboardsSubTab::cancelHubJob()
{
    if (m_asked.isEmpty() || m_cancelAsked)
        return;
    m_cancelAsked = true;
    if (Upgrader_515_517_296* upgrader = familySession())
        upgrader->cancelHubJob();
    if (m_progress) {
        m_progress->setLabelText(m_asked.first() == Upgrader::ControllerCommand::HubFirmwareUpgrade
                                     ? tr("Cancelling: the upgrade stops after the block under way.")
                                     : tr("Cancelling: the changes stop after the module under way."));
        if (m_cancelButton)
            m_cancelButton->setEnabled(false);
    }
}

void KeyboardsSubTab::hubUpgradeProgress(int value)
{
    if (!m_progress)
        return;
    m_progress->setValue(value);
    // Once every block is written the hub restarts with them: nothing is left to stop.
    if (value >= 90 && m_cancelButton && m_cancelButton->isEnabled()) {
        m_cancelButton->setEnabled(false);
        m_progress->setLabelText(tr("Every block is written: the hub restarts with its new firmware. This can no "
                                    "longer be cancelled."));
    }
}

void KeyboardsSubTab::sendChangesClicked()
{
    if (refusedDuringSend(tr("Send changes")))
        return;
    if (m_model->devicesList().isEmpty()) {
        UserPrompts::instance()->information(
            this, tr("Send changes"), tr("The table holds no external modules: nothing was sent. Search for them first."));
        return;
    }
    if (!startHubJob(Upgrader::ControllerCommand::HubChanges, tr("Send changes"), tr("Sending changes, please wait.")))
        return;
    m_sentFrom = m_model->devicesListBackup();
    m_readBack.reset();
    connect(session(), &Upgrader::externalModuleUpdatingProgress, m_progress.data(), &QProgressDialog::setValue);
    emit sendExternalModuleData(m_model->devicesList());
}

void KeyboardsSubTab::devicesFound(QList<ExternalModule> devices)
{
    // The table Send changes reads back is taken at its end, with the edits it did not set.
    if (!m_asked.contains(Upgrader::ControllerCommand::HubChanges))
        setDevicesList(devices);
}

void KeyboardsSubTab::devicesReadBack(QList<ExternalModule> devices)
{
    if (m_asked.contains(Upgrader::ControllerCommand::HubChanges))
        m_readBack = devices;
}

void KeyboardsSubTab::commandEnded(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason)
{
    if (!m_asked.removeOne(command))
        return;
    const bool cancelled = std::exchange(m_cancelAsked, false);
    if (m_progress)
        m_progress->close();
    if (command == Upgrader::ControllerCommand::HubChanges) {
        // What the hub holds now is what was sent; an edit it does not hold stays to be sent.
        // Without a table read back nothing is known to be sent: the table stays as it is
        // (emptied, when the session gave up the connection).
        if (m_readBack && (!m_readBack->isEmpty() || end != Upgrader::CommandUnknown))
            m_model->recordSent(m_sentFrom, *m_readBack);
        m_readBack.reset();
        CommandEndMessage(tr("Send changes"), tr("Parameters set successfully."), QStringLiteral("%1"),
                          tr("the changes reached the modules"))
            .setTitles(tr("Info"), tr("Error"))
            .setAdvice(tr("Log in again and refresh the table to see what the hub holds."))
            .tell(this, end, reason);
        return;
    }
    CommandEndMessage(tr("Upgrade hub firmware"),
                      cancelled ? tr("The hub firmware was upgraded: the Cancel came after its last block.")
                                : tr("The hub firmware was upgraded: the version fields show what it runs now."),
                      QStringLiteral("%1"), tr("the hub holds its new firmware"))
        .setAdvice(tr("Log in again and look at the hub's version fields: run the upgrade again before the hub is "
                      "used unless they show the new firmware."))
        .tell(this, end, reason);
}

void KeyboardsSubTab::restoreData()
{
    m_view->restoreData();
}

void KeyboardsSubTab::clearTable()
{
    m_model->clear();
}

void KeyboardsSubTab::identifyModuleClicked(uint32_t serialNumber, bool on, QObject* senderWidget)
{
    const int timeout = m_timeout->value() * 1000;
    emit identifyModule(serialNumber, on, timeout);
    if (on && senderWidget)
        QMetaObject::invokeMethod(senderWidget, "slotLock", Q_ARG(int, timeout));
}

void KeyboardsSubTab::upgradeHubClicked()
{
    if (refusedDuringSend(tr("Upgrade hub firmware")))
        return;
    const QString path = UserPrompts::instance()->getOpenFileName(nullptr, tr("Open"), QString(), QStringLiteral("*.upg"));
    if (path.isEmpty() || refusedDuringSend(tr("Upgrade hub firmware")))
        return;
    const HubUpgradeFile file(path);
    if (!file.isValid()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), tr("Incorrect file format"));
        return;
    }
    if (!startHubJob(Upgrader::ControllerCommand::HubFirmwareUpgrade, tr("Upgrade hub firmware"),
                     tr("Upgrading hub firmware, please wait.")))
        return;
    connect(session(), &Upgrader::hubFirmwareUpgradingStatus, m_progress.data(),
            [this](int value) { hubUpgradeProgress(value); });
    emit upgradeHUBFirmware(file.data());
}

void KeyboardsSubTab::loginChanged(bool state)
{
    if (state) {
        refreshTable();
        return;
    }
    m_model->clear();
    m_firmware->clear();
    m_bootloader->clear();
}

void KeyboardsSubTab::slotHubFirmwareInfo(QString firmwareVersion, QString bootVersion)
{
    m_firmware->setText(firmwareVersion);
    m_bootloader->setText(bootVersion);
}
