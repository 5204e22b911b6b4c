/*
 * Collects a name and a password and closes with accept only after slotOkClicked has found no
 * error, so the getters are meant to be read after acceptance.
 */
#include "controller/settings/newuserdialog.h"

#include "ui_newuserdialog.h"

#include "widgets/iconmessagebox.h"

#include <QEvent>

NewUserDialog::NewUserDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::NewUserDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("New user"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &NewUserDialog::slotOkClicked);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

NewUserDialog::~NewUserDialog()
{
    delete ui;
}

QString NewUserDialog::getName() const
{
    return ui->nameEdit->text();
}

QString NewUserDialog::getPass() const
{
    return ui->passwordEdit->text();
}

void NewUserDialog::slotOkClicked()
{
    // The first failing test decides the message. An empty password with a filled confirmation is
    // reported as a mismatch, and two empty ones as an empty password.
    QString error;
    if (ui->nameEdit->text().isEmpty())
        error = tr("Username can't be empty!");
    else if (ui->passwordEdit->text() != ui->confirmEdit->text())
        error = tr("Passwords don't match!");
    else if (ui->passwordEdit->text().isEmpty())
        error = tr("Password can't be empty!");
    if (!error.isEmpty()) {
        IconMessageBox::critical(this, tr("Error"), error);
        return;
    }
    accept();
}

void NewUserDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Set again after retranslateUi, which may put the form's own title back.
        setWindowTitle(tr("New user"));
    }
}
