#pragma once

#include <QDialog>

namespace Ui {
class ChangePasswordDialog;
}

// Asks a new password, twice, for an existing controller user.
class ChangePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordDialog(QWidget* parent = nullptr);
    ~ChangePasswordDialog() override;

    void setUsername(const QString& name);
    QString getOldPassword() const;
    QString getNewPassword() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotOkClicked();

private:
    Ui::ChangePasswordDialog* ui;
};
