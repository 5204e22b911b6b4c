#include "controller/connection/driverssendconfigdialog.h"

#include "connection/communicationmanager.h"
#include "connection/currentdriverinfomodel.h"
#include "connection/driverinfomodel.h"
#include "connection/driverinfoslavetablemodel.h"
#include "connection/panelcapabledriverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driversearchnamedelegate.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/paneldriverpairwidget.h"
#include "controller/connection/touchpanelsendconfigmodel.h"
#include "controller/connection/touchpanelsendconfigtableview.h"
#include "model/hardware/nvserialnumber.h"
#include "link/driverdatabase.h"
#include "core/preferences.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "widgets/identityproxymodel.h"
#include "widgets/nvbutton.h"
#include "widgets/widgetutils.h"

#include <QHeaderView>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool hasSlaves(Project* project)
{
    return project && project->getSystemSettings() && project->getSystemSettings()->getSlaveDriverCount() > 0;
}

bool hasPanelConfigs(Project* project)
{
    return project && project->getTpConfigModel() && project->getTpConfigModel()->rowCount() > 0;
}

} // namespace

DriversSendConfigDialog::DriversSendConfigDialog(DialogMode mode, Project* project, QWidget* parent)
    : DriversSearchDialogBase(parent), m_mode(mode), m_project(project)
{
    setObjectName(QStringLiteral("DriversSendConfigDialog"));
    m_loginButton->hide();
    WidgetUtils::keepLeastWidth(this, 1050);

    m_selectionWidget = new DriverSelectionWidget(this);
    m_selectionWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pairWidget = new PanelDriverPairWidget(this);
    m_pairWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);

    m_slaveModel = new DriverInfoSlaveTableModel(this);
    m_slaveModel->setSourceModel(m_model);
    m_panelCapableModel = new PanelCapableDriverInfoModel(this);
    m_panelCapableModel->setSourceModel(m_driversModel);
    m_driverProxy = new IdentityProxyModel(this);
    m_driverProxy->setSourceModel(m_panelCapableModel);
    m_panelConfigProxy = new IdentityProxyModel(this);
    if (project)
        m_panelConfigProxy->setSourceModel(project->getTpConfigModel());
    m_driversTable->setModel(m_slaveModel);
    m_selectionWidget->setModel(m_driverProxy);
    m_pairWidget->setPanelConfigSourceModel(m_panelConfigProxy);
    m_pairWidget->setConnectWithSourceModel(m_driverProxy);
    connect(m_selectionWidget, &DriverSelectionWidget::deviceTypeChanged, m_pairWidget,
            &PanelDriverPairWidget::onDeviceTypeChanged);

    m_leftLayout->insertWidget(0, m_selectionWidget);
    m_leftLayout->insertWidget(1, m_driversTable);
    m_leftLayout->insertWidget(2, m_pairWidget);
    m_leftLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_leftLayout->setStretch(0, 1);
    m_leftLayout->setStretch(1, 1);
    m_leftLayout->setStretch(2, 1);
    m_leftLayout->setStretch(3, 0);

    m_driversTable->setVisible(hasSlaves(project));
    m_pairWidget->setVisible(hasPanelConfigs(project));

    m_nameDelegate = new DriverSearchNameDelegate(m_driversTable);
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::NameColumn, m_nameDelegate);
    // A slave row of the master's controller is not the session's: the master row is.
    m_nameDelegate->setMasterRow([this] { return m_selectionWidget->currentDriver(); });
    connect(m_selectionWidget, &DriverSelectionWidget::driverStateChanged, m_driversTable->viewport(),
            qOverload<>(&QWidget::update));
    for (int column : {DriverInfoModel::DriverTypeColumn, DriverInfoModel::SerialNumberColumn, DriverInfoModel::IpColumn,
                       DriverInfoModel::MacColumn, DriverInfoModel::GatewayColumn, DriverInfoModel::MaskColumn})
        m_driversTable->setColumnHidden(column, true);
    QHeaderView* header = m_driversTable->horizontalHeader();
    header->setDefaultSectionSize(80);
    QHeaderView* pairHeader = m_pairWidget->tableView()->horizontalHeader();
    pairHeader->setDefaultSectionSize(80);
    const auto fix = [](QHeaderView* header, int column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        // Wide enough for the title.
        header->resizeSection(column, qMax(header->defaultSectionSize(), header->sectionSizeHint(column)));
    };
    fix(header, DriverInfoModel::InfoColumn);
    fix(header, DriverInfoModel::RememberColumn);
    fix(pairHeader, TouchpanelSendConfigModel::ClearColumn);

    connect(m_sendButton, &QPushButton::clicked, this, &DriversSendConfigDialog::onSendClicked);

    if (hasSlaves(project) && Preferences::getInstance()->isDeveloper()) {
        m_defaultButton = new NvButton(this);
        m_defaultButton->setObjectName(QStringLiteral("defaultButton"));
        m_defaultButton->setText(tr("Default"));
        connect(m_defaultButton, &QPushButton::clicked, this, &DriversSendConfigDialog::writeDefaultData);
        m_leftLayout->insertWidget(1, m_defaultButton, 0, Qt::AlignLeft);
    }
}

void DriversSendConfigDialog::setUpgrader(QSharedPointer<Upgrader> upgrader)
{
    DriversSearchDialogBase::setUpgrader(upgrader);
    m_selectionWidget->setUpgrader(upgrader.data());
    m_nameDelegate->setUpgrader(upgrader.data());
}

void DriversSendConfigDialog::search()
{
    m_serialNumber = m_selectionWidget->currentSerialNumber();
    DriversSearchDialogBase::search();
}

void DriversSendConfigDialog::driverFound(DriverInfo driver)
{
    DriversSearchDialogBase::driverFound(driver);
    m_selectionWidget->setControllerComboToSerial(m_serialNumber);
}

void DriversSendConfigDialog::searchingFinished()
{
    m_pairWidget->setDrivers(m_model->drivers());
    DriverDatabase* database = DriverDatabase::getInstance();
    const QList<unsigned int> remembered = database->driverSerialList();
    for (int row = 0; row < m_driversTable->rowCount(); ++row) {
        const quint32 serial = NvSerialNumber::packedFromString(m_driversTable->serialNumberAt(row));
        if (!remembered.contains(serial))
            continue;
        const DatabaseDriver login = database->driver(serial);
        m_driversTable->setUsernameAt(row, login.userName);
        m_driversTable->setPasswordAt(row, login.password);
    }
    TouchpanelSendConfigModel* pairing = m_pairWidget->panelConfigParingModel();
    for (unsigned int panel : pairing->panelSerialNumbers()) {
        const unsigned int driver = database->panelDriverPair(panel);
        if (driver != 0)
            pairing->setPanelDriverPair(panel, driver);
    }
}

void DriversSendConfigDialog::onSendClicked()
{
    if (!m_multiUpgrader)
        return;
    MultiUpgrader* sender = m_multiUpgrader;
    const QList<TouchPanelConfigMapItem> pairs = m_pairWidget->panelConfigParingModel()->driverInfoList();
    sender->clear();
    for (const TouchPanelConfigMapItem& pair : pairs) {
        if (pair.configurationIndex < 1)
            continue;
        sender->addTouchpanel(pair.driver.getName(), pair.panel.address(), pair.panel.getUsername(),
                              pair.panel.getPassword(), pair.driver.getSerialNumberStr(), pair.configurationIndex - 1,
                              pair.remember, pair.panel.getRemotePorts().value(0, -1));
    }
    switch (m_mode) {
    case SingleDriver: {
        DriverCommunicationGUImanager* front = CommunicationManager::getInstance()->driverGuiManager();
        MultiDriverInfo target;
        if (DriverCommunicationGUImanager::directSendTarget(front ? front->getUpgrader() : nullptr, &target)) {
            sender->setDrivers({target});
        } else {
            sender->setDrivers({m_selectionWidget->currentDriver()});
            sender->moveUpgradersToThreads();
        }
        break;
    }
    case SingleDriverAndPanels:
        sender->setDrivers({m_selectionWidget->currentDriver()});
        sender->moveUpgradersToThreads();
        break;
    case MultipleDrivers:
    case MultipleDriversAndPanels: {
        QList<MultiDriverInfo> targets = m_driversTable->selectedDrivers();
        const MultiDriverInfo master = m_selectionWidget->currentDriver();
        if (!master.address().isEmpty())
            targets << master;
        sender->setDrivers(targets);
        sender->moveUpgradersToThreads();
        break;
    }
    default:
        break;
    }
    if (m_mode >= SingleDriver && m_mode <= MultipleDriversAndPanels)
        QTimer::singleShot(0, sender, &MultiUpgrader::sendConfig);
    accept();
}

void DriversSendConfigDialog::writeDefaultData() { m_driversTable->writeDefaultParameters(); }
