#include "controller/connection/driverlogindialog.h"

#include "link/linksecrets.h"
#include "connection/linktypes.h"
#include "core/preferences.h"
#include "ui_driverlogindialog.h"

#include <QEvent>
#include <QHostInfo>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QSpinBox>

DriverLoginDialog::DriverLoginDialog(Mode mode, Upgrader* upgrader, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DriverLoginDialog)
    , m_mode(mode)
{
    m_ui->setupUi(this);
    m_ui->forceCheckBox->hide();
    m_ui->numberLabel->hide();
    m_ui->driverNumberSpinBox->hide();
    m_ui->driverNumberSpinBox->setValue(0);
    m_ui->rememberCheckBox->setChecked(Preferences::getInstance()->isPasswordRemembered());
    m_ui->autoLoginCheckBox->setChecked(Preferences::getInstance()->autoLogin());
    connect(m_ui->defaultLoginButton, &QPushButton::clicked, this, &DriverLoginDialog::slotDefaultLogin);

    if (mode == NormalMode) {
        m_ui->ipLabel->hide();
        m_ui->ipEdit->hide();
        m_ui->defaultLoginButton->show();
        return;
    }
    m_ui->defaultLoginButton->hide();
    m_ui->ipEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$")), m_ui->ipEdit));
    const int ports = upgrader ? upgrader->requiredPortsCount() : 0;
    for (int i = 0; i < ports; ++i) {
        auto* label = new QLabel(tr("Port %1:").arg(i + 1), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QSpinBox(this);
        box->setRange(1024, 65535);
        box->setValue(upgrader->getPortNumber(i));
        m_ui->portsLabelsLayout->addWidget(label);
        m_ui->portsValuesLayout->addWidget(box);
        m_portBoxes.append(box);
    }
}

DriverLoginDialog::~DriverLoginDialog()
{
    delete m_ui;
}

QHostAddress DriverLoginDialog::getIp() const
{
    const QString text = m_ui->ipEdit->text().trimmed();
    QHostAddress address(text);
    if (!address.isNull() || text.isEmpty())
        return address;
    const QList<QHostAddress> found = QHostInfo::fromName(text).addresses();
    return found.isEmpty() ? QHostAddress() : found.first();
}

QString DriverLoginDialog::username() const
{
    return m_ui->usernameEdit->text();
}

QString DriverLoginDialog::password() const
{
    return m_ui->passwordEdit->text();
}

int DriverLoginDialog::driverNumber() const
{
    return m_ui->driverNumberSpinBox->value();
}

void DriverLoginDialog::updateUpgrader(Upgrader* upgrader) const
{
    if (!upgrader)
        return;
    Upgrader::LoginTarget target;
    target.driverNumber = driverNumber();
    target.address = m_ui->ipEdit->text();
    target.username = username();
    target.password = password();
    if (m_mode == RemoteMode) {
        for (int i = 0; i < m_portBoxes.size(); ++i)
            target.ports.insert(i, m_portBoxes.at(i)->value());
    }
    // Taken on the session's own thread, where its socket is.
    upgrader->setLoginTarget(target);
}

void DriverLoginDialog::updateFromDriverInfo(const DriverInfo& info)
{
    m_ui->ipEdit->setText(info.getIp().isNull() ? info.address() : info.getIp().toString());
    setSerialNumber(info.getSerialNumber());
}

void DriverLoginDialog::accept()
{
    Preferences* preferences = Preferences::getInstance();
    if (preferences->isPasswordRemembered() != m_ui->rememberCheckBox->isChecked())
        preferences->setPasswordRemember(m_ui->rememberCheckBox->isChecked());
    QDialog::accept();
}

void DriverLoginDialog::slotDefaultLogin()
{
    m_ui->usernameEdit->setText(QStringLiteral("ADMIN"));
    if (m_serialNumber != 0)
        m_ui->passwordEdit->setText(LinkSecrets::defaultPassword(m_serialNumber));
}

void DriverLoginDialog::setSerialNumber(uint32_t serialNumber)
{
    if (m_serialNumber == serialNumber)
        return;
    m_serialNumber = serialNumber;
    emit serialNumberChanged(serialNumber);
}

void DriverLoginDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
