#pragma once

#include <QDialog>

namespace Ui {
class SerialNumberDialog;
}

// Collects the serial number the user types before the controller's memory is
// formatted; the caller compares it.
class SerialNumberDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SerialNumberDialog(QWidget* parent = nullptr);
    ~SerialNumberDialog() override;

    // Exactly as typed: an exact comparison must see a stray blank.
    QString serialNumberString() const;

private:
    Ui::SerialNumberDialog* m_ui;
};
