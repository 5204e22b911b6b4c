#pragma once

#include <QDialog>

namespace Ui {
class MasterSlaveConfigDialog;
}

// Asks whether a controller is the master of an installation, with how many slaves, or
// a slave, with which number (driver number 0 for the master, 1 to 7 for a slave).
class MasterSlaveConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MasterSlaveConfigDialog(QWidget* parent = nullptr);
    ~MasterSlaveConfigDialog() override;

    int getDriverNo() const;
    int getSlavesCount() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::MasterSlaveConfigDialog* m_ui;
};
