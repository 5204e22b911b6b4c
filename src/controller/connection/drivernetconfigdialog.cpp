#include "controller/connection/drivernetconfigdialog.h"

#include "controller/connection/drivernetconfigdialogform.h"
#include "core/userprompts.h"

#include <QEvent>
#include <QHostAddress>
#include <QRegularExpression>

bool DriverNetConfigDialog::isIpv4(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    QHostAddress address;
    return dotted.match(text.trimmed()).hasMatch() && address.setAddress(text.trimmed())
        && address.protocol() == QAbstractSocket::IPv4Protocol;
}

DriverNetConfigDialog::DriverNetConfigDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::DriverNetConfigDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->dhcpCheckBox, &QCheckBox::toggled, this, &DriverNetConfigDialog::dhcpToggled);
}

DriverNetConfigDialog::~DriverNetConfigDialog() { delete m_ui; }

void DriverNetConfigDialog::setDriverInfo(const DriverInfo& info)
{
    m_ui->macEdit->setText(info.getMac());
    m_ui->ipEdit->setText(info.getIp().toString());
    m_ui->maskEdit->setText(info.getMask().toString());
    m_ui->gatewayEdit->setText(info.getGateway().toString());
    m_ui->dnsEdit->setText(info.getDNS().toString());
    m_ui->dhcpCheckBox->setChecked(info.getUseDHCP());
}

DriverInfo DriverNetConfigDialog::getDriverInfo() const
{
    DriverInfo info;
    info.setMac(m_ui->macEdit->text());
    info.setAddress(m_ui->ipEdit->text());
    info.setIp(QHostAddress(m_ui->ipEdit->text()));
    info.setMask(QHostAddress(m_ui->maskEdit->text()));
    info.setGateway(QHostAddress(m_ui->gatewayEdit->text()));
    info.setDNS(QHostAddress(m_ui->dnsEdit->text()));
    info.setUseDHCP(m_ui->dhcpCheckBox->isChecked());
    return info;
}

void DriverNetConfigDialog::dhcpToggled(bool checked)
{
    for (QLineEdit* edit : {m_ui->ipEdit, m_ui->maskEdit, m_ui->gatewayEdit, m_ui->dnsEdit})
        edit->setReadOnly(checked);
}

void DriverNetConfigDialog::accept()
{
    if (!m_ui->dhcpCheckBox->isChecked()) {
        QLineEdit* invalid = !isIpv4(m_ui->ipEdit->text())     ? m_ui->ipEdit
                             : !isIpv4(m_ui->maskEdit->text()) ? m_ui->maskEdit
                                                               : nullptr;
        if (invalid) {
            const QString text = invalid == m_ui->ipEdit ? tr("The IP address is not a valid IPv4 address.")
                                                         : tr("The network mask is not a valid IPv4 address.");
            UserPrompts::instance()->message(this, UserPrompts::Icon::Warning, tr("Network settings"), text);
            invalid->setFocus();
            invalid->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void DriverNetConfigDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
