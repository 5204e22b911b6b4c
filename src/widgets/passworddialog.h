#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

// Asks twice for a new password; stays open with a message while the two differ or are empty.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QString password() const;

    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* confirmationEdit() const { return m_confirmation; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void accept() override;
    void reject() override;

private:
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirmation = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
