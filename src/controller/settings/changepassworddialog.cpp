#include "controller/settings/changepassworddialog.h"

#include "ui_changepassworddialog.h"

#include "widgets/iconmessagebox.h"

#include <QEvent>

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ChangePasswordDialog)
{
    ui->setupUi(this);
    ui->oldPasswordLabel->hide();
    ui->oldPasswordEdit->hide();
    setWindowTitle(tr("Change password"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::slotOkClicked);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    delete ui;
}

void ChangePasswordDialog::setUsername(const QString& name)
{
    ui->userNameLabel->setText(name + QLatin1Char(':'));
}

QString ChangePasswordDialog::getOldPassword() const
{
    return ui->oldPasswordEdit->text();
}

QString ChangePasswordDialog::getNewPassword() const
{
    return ui->newPasswordEdit->text();
}

void ChangePasswordDialog::slotOkClicked()
{
    QString error;
    if (ui->newPasswordEdit->text().isEmpty() || ui->confirmEdit->text().isEmpty())
        error = tr("Password can't be empty!");
    else if (ui->newPasswordEdit->text() != ui->confirmEdit->text())
        error = tr("Passwords don't match!");
    if (!error.isEmpty()) {
        IconMessageBox::critical(this, tr("Password"), error);
        return;
    }
    accept();
}

void ChangePasswordDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        const QString name = ui->userNameLabel->text();
        ui->retranslateUi(this);
        ui->userNameLabel->setText(name);
        setWindowTitle(tr("Change password"));
    }
}
