#pragma once

#include <QDialog>

namespace Ui {
class NewUserDialog;
}

// Asks the name and the password (twice) of a new controller user.
class NewUserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewUserDialog(QWidget* parent = nullptr);
    ~NewUserDialog() override;

    QString getName() const;
    QString getPass() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotOkClicked();

private:
    Ui::NewUserDialog* ui;
};
