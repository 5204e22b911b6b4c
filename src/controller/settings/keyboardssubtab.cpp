#include "controller/settings/keyboardssubtab.h"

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
#include <QSpacerItem>
#include <QSpinBox>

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
        connect(upgrader, &Upgrader::externalDevicesFound, this, &KeyboardsSubTab::setDevicesList,
                Qt::UniqueConnection);
        connect(upgrader, &Upgrader::hubFirmwareInfoString, this, &KeyboardsSubTab::slotHubFirmwareInfo,
                Qt::UniqueConnection);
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
    return UserPrompts::instance()->refused(this, title, session() ? session()->controllerChangeRefusal() : QString());
}

void KeyboardsSubTab::sendChangesClicked()
{
    if (refusedDuringSend(tr("Send changes")))
        return;
    KeyboardsProgressDialog dialog(nullptr);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowTitle(tr("Send changes"));
    dialog.setLabelText(tr("Sending changes, please wait."));
    dialog.setRange(0, 100);
    dialog.setValue(0);
    if (Upgrader* upgrader = session()) {
        connect(upgrader, &Upgrader::externalModuleUpdatingProgress, &dialog, &QProgressDialog::setValue);
        connect(upgrader, &Upgrader::externalDevicesParamaetersSet, &dialog, &KeyboardsProgressDialog::uploadingFinished);
    }
    emit sendExternalModuleData(m_model->devicesList());
    m_model->updateBackup();
    const int result = dialog.exec();
    if (result != QDialog::Accepted || dialog.wasCanceled())
        return;
    if (dialog.uploadingResult())
        UserPrompts::instance()->information(nullptr, tr("Info"), tr("Parameters set successfully."));
    else
        UserPrompts::instance()->critical(nullptr, tr("Error"), dialog.errorString());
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
    QProgressDialog dialog(nullptr);
    dialog.setWindowTitle(tr("Upgrade hub firmware"));
    dialog.setLabelText(tr("Upgrading hub firmware, please wait."));
    dialog.setCancelButtonText(tr("Cancel"));
    dialog.setRange(0, 100);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    bool ended = false;
    bool succeeded = false;
    QString failure;
    if (Upgrader* upgrader = session()) {
        connect(upgrader, &Upgrader::hubFirmwareUpgradingStatus, &dialog, &QProgressDialog::setValue);
        connect(upgrader, &Upgrader::hubFirmwareUpgradingEnd, &dialog,
                [&dialog, &ended, &succeeded, &failure](bool ok, const QString& reason) {
                    ended = true;
                    succeeded = ok;
                    failure = reason;
                    dialog.close();
                });
    }
    emit upgradeHUBFirmware(file.data());
    dialog.exec();
    // A failed upgrade is said with where it stopped; a success shows in the version fields.
    if (ended && !succeeded)
        UserPrompts::instance()->critical(nullptr, tr("Error"),
                                          failure.isEmpty() ? tr("Hub firmware upgrade failed.")
                                                            : tr("Hub firmware upgrade failed.") + QLatin1Char('\n')
                                                  + failure);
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
