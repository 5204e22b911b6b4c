#include "controller/connection/driverssearchdialogbase.h"

#include "connection/currentdriverinfomodel.h"
#include "connection/driverinfomodel.h"
#include "connection/touchpanelinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driversearchinfodelegate.h"
#include "controller/connection/driverssearchconfigdelegate.h"
#include "controller/connection/driverssearchpassworddelegate.h"
#include "controller/connection/driverssearchrememberdelegate.h"
#include "controller/connection/remotedevicesmanagerdialog.h"
#include "link/driverdatabase.h"
#include "link/driverssearcher515.h"
#include "core/userprompts.h"
#include "widgets/nvbutton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

DriversSearchDialogBase::DriversSearchDialogBase(QWidget* parent) : QDialog(parent)
{
    m_model = DriverInfoModel::getInstance();
    m_mainLayout = new QHBoxLayout(this);
    m_leftLayout = new QVBoxLayout;
    m_rightLayout = new QVBoxLayout;
    m_mainLayout->addLayout(m_leftLayout, 1);
    m_mainLayout->addLayout(m_rightLayout, 0);

    m_cancelButton = new NvButton(this);
    m_loginButton = new NvButton(this);
    m_loginButton->setDefault(true);
    m_searchButton = new NvButton(this);
    m_manageRemoteButton = new NvButton(this);
    m_sendButton = new NvButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_manageRemoteButton->setObjectName(QStringLiteral("manageRemoteButton"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_rightLayout->addWidget(m_searchButton);
    m_rightLayout->addWidget(m_manageRemoteButton);
    m_rightLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_rightLayout->addWidget(m_sendButton);
    m_rightLayout->addWidget(m_cancelButton);
    m_rightLayout->addWidget(m_loginButton);

    m_driversModel = new CurrentDriverInfoModel(this);
    m_driversModel->setSourceModel(m_model);
    m_panelsModel = new TouchpanelInfoModel(this);
    m_panelsModel->setSourceModel(m_model);
    m_driversTable = new DriverInfoTableView(this);
    m_driversTable->setObjectName(QStringLiteral("driversTable"));
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::InfoColumn, new DriverSearchInfoDelegate(m_driversTable));
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::ConfigColumn,
                                             new DriversSearchConfigDelegate(m_driversTable));
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::UsernameColumn,
                                             new DriversSearchUserNameDelegate(m_driversTable));
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::PasswordColumn,
                                             new DriversSearchPasswordDelegate(m_driversTable));
    m_driversTable->setItemDelegateForColumn(DriverInfoModel::RememberColumn,
                                             new DriversSearchRememberDelegate(m_driversTable));
    m_driversTable->setModel(m_driversModel);

    m_searcher = new DriversSearcher515(this);

    connect(m_searchButton, &QPushButton::clicked, this, [this] { search(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_manageRemoteButton, &QPushButton::clicked, this, &DriversSearchDialogBase::onManageRemoteButtonClicked);
    connect(m_searcher, &DriversSearcher::driverFound, this, [this](DriverInfo info) { driverFound(info); });
    connect(m_searcher, &DriversSearcher::searchingDone, this, [this] { searchingFinished(); });
    retranslateUi();
}

void DriversSearchDialogBase::setUpgrader(QSharedPointer<Upgrader> upgrader)
{
    if (upgrader == m_upgrader)
        return;
    if (m_upgrader) {
        disconnect(m_upgrader.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_upgrader.data(), nullptr);
    }
    m_upgrader = upgrader;
    if (!m_upgrader)
        return;
    connect(m_upgrader.data(), &Upgrader::loginResult, this, [this](Upgrader::LOGIN_RESULT result) {
        onLoginResult(result);
    });
}

void DriversSearchDialogBase::search()
{
    m_model->clear();
    for (const DriverInfo& remote : DriverDatabase::getInstance()->remoteDriverInfo())
        m_model->addDriver(remote, true);
    m_searcher->searchDrivers();
}

void DriversSearchDialogBase::driverFound(DriverInfo driver)
{
    m_model->addDriver(driver, false);
    QTimer::singleShot(0, m_driversModel, &CurrentDriverInfoModel::updateFilter);
}

void DriversSearchDialogBase::onLoginResult(Upgrader::LOGIN_RESULT result)
{
    const int row = m_driversTable->currentRow();
    if (result == Upgrader::LOGIN_OK && row != -1)
        emit driverLoginInfo(m_driversTable->driverInfoAt(row));
}

void DriversSearchDialogBase::login(QHostAddress driverAddress, QString username, QString password)
{
    if (!m_upgrader)
        return;
    const Upgrader::LoginTarget target{driverAddress.toString(), username, password, {{0, 50000}, {1, 50001}}};
    QString refusal;
    if (!m_upgrader->requestLogin(target, false, &refusal))
        refuseLogin(refusal);
}

void DriversSearchDialogBase::refuseLogin(const QString& reason)
{
    UserPrompts::instance()->warning(this, tr("Login"), reason);
}

void DriversSearchDialogBase::onManageRemoteButtonClicked()
{
    RemoteDevicesManagerDialog dialog(DriverInfoModel::getInstance(), nullptr);
    dialog.exec();
}

void DriversSearchDialogBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void DriversSearchDialogBase::retranslateUi()
{
    setWindowTitle(tr("Devices"));
    m_cancelButton->setText(tr("&Cancel"));
    m_loginButton->setText(tr("&Login"));
    m_searchButton->setText(tr("Search"));
    m_manageRemoteButton->setText(tr("Manage remote"));
    m_sendButton->setText(tr("Send"));
    for (QPushButton* button : {m_cancelButton, m_loginButton, m_searchButton, m_manageRemoteButton, m_sendButton})
        NvButton::fitToText(button);
}
