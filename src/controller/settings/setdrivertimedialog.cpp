/*
 * Lets the user edit a date, a time and a zone in separate widgets and joins them into one
 * QDateTime. OK and the current-time button both accept the dialog, so the result code alone
 * doesn't tell them apart.
 */
#include "controller/settings/setdrivertimedialog.h"

#include "ui_setdrivertimedialog.h"

#include "controller/settings/timezonecombo.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QTimeZone>

SetDriverTimeDialog::SetDriverTimeDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SetDriverTimeDialog)
{
    ui->setupUi(this);
    TimeZoneCombo::fill(ui->timezoneCombo);
    selectZone(QTimeZone::systemTimeZoneId());
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->currButton, &QPushButton::clicked, this, &SetDriverTimeDialog::slotCurrTime);
}

SetDriverTimeDialog::~SetDriverTimeDialog()
{
    delete ui;
}

void SetDriverTimeDialog::selectZone(const QByteArray& id)
{
    TimeZoneCombo::removeUnknown(ui->timezoneCombo);
    TimeZoneCombo::select(ui->timezoneCombo, id);
}

void SetDriverTimeDialog::slotCurrTime()
{
    // Set before accept(), so the flag is already right for whoever reacts to the dialog being
    // accepted.
    currentTime = true;
    accept();
}

void SetDriverTimeDialog::setDateTime(QDateTime dateTime)
{
    ui->dateTimeEdit->setDateTime(dateTime);
    ui->dateTimeEdit_Time->setDateTime(dateTime);
}

void SetDriverTimeDialog::setProject(Project* project)
{
    selectZone(project ? project->getSystemSettings()->getTimeZone() : QTimeZone::systemTimeZoneId());
}

QDateTime SetDriverTimeDialog::getDateTime() const
{
    QDateTime result(ui->dateTimeEdit->date(), ui->dateTimeEdit_Time->time());
    // Keeps the clock reading and changes the moment it stands for: 14:30 typed in stays 14:30 in
    // the chosen zone, with no conversion.
    result.setTimeZone(QTimeZone(ui->timezoneCombo->currentData().toByteArray()));
    return result;
}
