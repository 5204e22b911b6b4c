#include "controller/connection/driverselectionwidget.h"

#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverselectionwidgetform.h"
#include "link/driverdatabase.h"
#include "link/linksecrets.h"
#include "core/preferences.h"
#include "widgets/iconloader.h"

#include <QAbstractItemModel>
#include <QEvent>

DriverSelectionWidget::DriverSelectionWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::DriverSelectionWidget)
{
    m_ui->setupUi(this);
    m_ui->passwordLineEdit->setEchoMode(QLineEdit::Password);
    m_ui->passwordLineEdit->setCheckVisible(false);
    m_ui->passwordLineEdit->setModeVisible(true);
    m_ui->userLineEdit->setCheckVisible(false);
    if (!Preferences::getInstance()->isDeveloper())
        m_ui->defaultButton->hide();
    connect(m_ui->controllerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DriverSelectionWidget::onIndexChanged);
    connect(m_ui->defaultButton, &QPushButton::clicked, this, &DriverSelectionWidget::writeDefaultParameters);
    connect(m_ui->logoutButton, &QPushButton::clicked, this, &DriverSelectionWidget::onLogoutClicked);
    m_ui->infoButton->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("con_info")));
    m_ui->infoButton->setIconSize(QSize(17, 17));
    setDriverState(LoggedOutState);
}

DriverSelectionWidget::~DriverSelectionWidget() { delete m_ui; }

void DriverSelectionWidget::setModel(QAbstractItemModel* model)
{
    m_ui->controllerComboBox->setModel(model);
    m_ui->controllerComboBox->setCurrentIndex(0);
}

QVariant DriverSelectionWidget::currentData(int role) const
{
    QComboBox* combo = m_ui->controllerComboBox;
    if (!combo->model() || combo->currentIndex() < 0)
        return QVariant();
    return combo->model()->index(combo->currentIndex(), 0).data(role);
}

MultiDriverInfo DriverSelectionWidget::currentDriver() const
{
    const QVariant value = currentData(DriverInfoModel::MultiDriverInfoRole);
    MultiDriverInfo driver = value.canConvert<MultiDriverInfo>() ? value.value<MultiDriverInfo>() : MultiDriverInfo();
    driver.setUsername(m_ui->userLineEdit->text());
    driver.setPassword(m_ui->passwordLineEdit->text());
    return driver;
}

MultiDriverInfo DriverSelectionWidget::driverAt(int row) const
{
    QAbstractItemModel* model = m_ui->controllerComboBox->model();
    if (!model || row < 0 || row >= model->rowCount())
        return MultiDriverInfo();
    const QVariant value = model->index(row, 0).data(DriverInfoModel::MultiDriverInfoRole);
    return value.canConvert<MultiDriverInfo>() ? value.value<MultiDriverInfo>() : MultiDriverInfo();
}

int DriverSelectionWidget::currentDeviceType() const
{
    const QVariant value = currentData(DriverInfoModel::DeviceTypeRole);
    return value.isValid() ? value.toInt() : -1;
}

uint32_t DriverSelectionWidget::currentSerialNumber() const
{
    return currentData(DriverInfoModel::SerialNumberRole).toUInt();
}

void DriverSelectionWidget::setControllerComboToSerial(uint32_t serial)
{
    QComboBox* combo = m_ui->controllerComboBox;
    int found = -1;
    for (int row = 0; combo->model() && row < combo->model()->rowCount(); ++row) {
        const QVariant value = combo->model()->index(row, 0).data(DriverInfoModel::SerialNumberRole);
        if (value.isValid() && value.toUInt() == serial) {
            found = row;
            break;
        }
    }
    combo->setCurrentIndex(found);
}

bool DriverSelectionWidget::remember() const { return m_ui->rememberCheckBox->isChecked(); }

void DriverSelectionWidget::setRemember(bool remember) { m_ui->rememberCheckBox->setChecked(remember); }

void DriverSelectionWidget::setDeviceType(int deviceType)
{
    if (m_deviceType == deviceType)
        return;
    m_deviceType = deviceType;
    m_ui->userLineEdit->setEnabled(deviceType != -1);
    m_ui->passwordLineEdit->setEnabled(deviceType != -1);
    emit deviceTypeChanged(deviceType);
}

void DriverSelectionWidget::setDriverState(DriverState driverState)
{
    if (m_driverState == driverState)
        return;
    m_driverState = driverState;
    const QList<QWidget*> loginFields = {m_ui->userLabel,         m_ui->userLineEdit,     m_ui->passwordLabel,
                                         m_ui->passwordLineEdit, m_ui->rememberCheckBox, m_ui->defaultButton};
    const QList<QWidget*> always = {m_ui->controllerLabel, m_ui->controllerComboBox, m_ui->infoButton};
    if (driverState == LoggedInState) {
        for (QWidget* widget : always + QList<QWidget*>{m_ui->logoutButton, m_ui->loginLabel})
            widget->show();
        for (QWidget* widget : loginFields)
            widget->hide();
        if (m_upgrader && m_upgrader->isLoggedIn())
            m_ui->loginLabel->setText(tr("Logged as %1").arg(m_upgrader->getUsername()));
    } else if (driverState == LoggedOutState) {
        for (QWidget* widget : always + loginFields)
            widget->show();
        m_ui->logoutButton->hide();
        m_ui->loginLabel->hide();
    }
    emit driverStateChanged(driverState);
}

void DriverSelectionWidget::setUpgrader(Upgrader* upgrader)
{
    if (m_upgrader == upgrader)
        return;
    if (m_upgrader) {
        disconnect(m_upgrader.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_upgrader.data(), nullptr);
    }
    m_upgrader = upgrader;
    if (m_upgrader) {
        setDriverState(isSessionsRow(m_ui->controllerComboBox->currentIndex()) ? LoggedInState : LoggedOutState);
        connect(m_upgrader.data(), &Upgrader::loggedChanged, this, &DriverSelectionWidget::onLoginChanged);
    }
    emit upgraderChanged(upgrader);
}

void DriverSelectionWidget::writeDefaultParameters()
{
    m_ui->userLineEdit->setText(QStringLiteral("ADMIN"));
    QComboBox* combo = m_ui->controllerComboBox;
    if (!combo->model() || combo->currentIndex() < 0)
        return;
    const QVariant serial = combo->model()->index(combo->currentIndex(), DriverInfoModel::SerialNumberColumn).data();
    if (serial.isValid() && !serial.toString().isEmpty())
        m_ui->passwordLineEdit->setText(LinkSecrets::defaultPassword(serial.toString()));
}

void DriverSelectionWidget::onLogoutClicked()
{
    if (!m_upgrader)
        return;
    // The window's session logs off through its front-end, which knows when a send makes
    // the logoff wait.
    DriverCommunicationGUImanager* front = CommunicationManager::getInstance()->driverGuiManager();
    if (front && front->getUpgrader() == m_upgrader.data())
        front->slotLogoffRequested();
    else
        QMetaObject::invokeMethod(m_upgrader.data(), "logoff", Qt::QueuedConnection);
}

bool DriverSelectionWidget::isSessionsRow(int row) const
{
    // The master's row: the session serves it before any slave row of its controller.
    return m_upgrader && m_upgrader->servedRow({driverAt(row)}) == 0;
}

void DriverSelectionWidget::onLoginChanged(bool state)
{
    Q_UNUSED(state)
    setDriverState(isSessionsRow(m_ui->controllerComboBox->currentIndex()) ? LoggedInState : LoggedOutState);
}

void DriverSelectionWidget::onIndexChanged(int index)
{
    QComboBox* combo = m_ui->controllerComboBox;
    if (index == -1 && combo->model() && combo->model()->rowCount() > 0) {
        combo->setCurrentIndex(0);
        return;
    }
    const int type = currentDeviceType();
    if (type != m_deviceType) {
        m_deviceType = type;
        m_ui->userLineEdit->setEnabled(type != -1);
        m_ui->passwordLineEdit->setEnabled(type != -1);
        emit deviceTypeChanged(type);
    }
    m_ui->infoButton->setToolTip(currentDriver().toolTipText());
    // The row of the controller the session is logged in to goes with the session, as the
    // send takes it; every other row asks for its login.
    if (isSessionsRow(index)) {
        setDriverState(LoggedInState);
        return;
    }
    if (index != 0) {
        const DatabaseDriver remembered = DriverDatabase::getInstance()->driver(currentDriver().getSerialNumber());
        m_ui->userLineEdit->setText(remembered.userName);
        m_ui->passwordLineEdit->setText(remembered.password);
    }
    setDriverState(LoggedOutState);
}

void DriverSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        if (m_driverState == LoggedInState && m_upgrader && m_upgrader->isLoggedIn())
            m_ui->loginLabel->setText(tr("Logged as %1").arg(m_upgrader->getUsername()));
    }
    QWidget::changeEvent(event);
}
