/*
 * Builds the dialog from its generated form, which is not a QObject child and so is deleted by
 * hand.
 */
#include "controller/monitoring/serialnumberdialog.h"

#include "ui_serialnumberdialog.h"

SerialNumberDialog::SerialNumberDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::SerialNumberDialog)
{
    m_ui->setupUi(this);
}

SerialNumberDialog::~SerialNumberDialog()
{
    delete m_ui;
}

QString SerialNumberDialog::serialNumberString() const
{
    return m_ui->serialNumberEdit->text();
}
