/*
 * Builds a form with two hidden-text fields and checks them when OK is pressed. The button box is
 * wired to accept(), which closes the dialog just when both checks pass; otherwise it shows an
 * error and returns with the fields as typed.
 */
#include "widgets/passworddialog.h"

#include "widgets/iconmessagebox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("Change password"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Password:"), this));
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);
    layout->addWidget(new QLabel(tr("Confirm password:"), this));
    m_confirmation = new QLineEdit(this);
    m_confirmation->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_confirmation);
    // Takes up spare height, so the fields stay together when the dialog grows.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
}

// Reads the field as it stands, so the text has passed the checks only once the dialog was
// accepted.
QString PasswordDialog::password() const { return m_password->text(); }

void PasswordDialog::accept()
{
    // Tested before the comparison, since two empty fields would match.
    if (m_password->text().isEmpty()) {
        IconMessageBox::critical(this, tr("Error"), tr("Password cannot be empty."), QMessageBox::Ok);
        return;
    }
    if (m_confirmation->text() != m_password->text()) {
        IconMessageBox::critical(this, tr("Error"), tr("Password mismatch."), QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}

void PasswordDialog::reject() { QDialog::reject(); }
