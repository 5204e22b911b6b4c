#pragma once

#include <QDateTime>
#include <QDialog>

class Project;
class QComboBox;

namespace Ui {
class SetDriverTimeDialog;
}

// "Set date and time": the date, time and time zone to set on a controller's clock, or
// the computer's current time (the caller reads the flag and takes the time itself).
class SetDriverTimeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SetDriverTimeDialog(QWidget* parent = nullptr);
    ~SetDriverTimeDialog() override;

    // The chosen wall-clock date and time in the chosen zone.
    QDateTime getDateTime() const;

    // Set when the user asked for the current time.
    bool currentTime = false;

public slots:
    void setDateTime(QDateTime dateTime);
    void setProject(Project* project);

private slots:
    void slotCurrTime();

private:
    void selectZone(const QByteArray& id);

    Ui::SetDriverTimeDialog* ui;
};
