#include "controller/connection/masterslaveconfigdialog.h"

#include "controller/connection/masterslaveconfigdialogform.h"

#include <QEvent>

MasterSlaveConfigDialog::MasterSlaveConfigDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::MasterSlaveConfigDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("System driver"));
}

MasterSlaveConfigDialog::~MasterSlaveConfigDialog() { delete m_ui; }

int MasterSlaveConfigDialog::getDriverNo() const
{
    return m_ui->masteRadio->isChecked() ? 0 : m_ui->slaveNumber->value();
}

int MasterSlaveConfigDialog::getSlavesCount() const
{
    return m_ui->masteRadio->isChecked() ? m_ui->slavesCount->value() : 0;
}

void MasterSlaveConfigDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        setWindowTitle(tr("System driver"));
    }
    QDialog::changeEvent(event);
}
