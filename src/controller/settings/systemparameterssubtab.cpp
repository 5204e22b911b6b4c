/*
 * Shows a project's transition times as seconds and writes each edit straight into the project's
 * settings, with no Apply step. updateSpinBoxes loads the boxes with their signals blocked. After
 * that, each box's slot hands its own setter to write(), which converts the seconds and stores the
 * time.
 */
#include "controller/settings/systemparameterssubtab.h"

#include "ui_systemparameterssubtab.h"

#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QEvent>
#include <QSignalBlocker>

#include <cmath>

SystemParametersSubTab::SystemParametersSubTab(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SystemParametersSubTab)
{
    ui->setupUi(this);
    // qOverload picks the signal that carries a number, since valueChanged may also have an
    // overload that carries text.
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(ui->sceneMasterSpinBox, changed, this, &SystemParametersSubTab::sceneMasterValueChanged);
    connect(ui->maskMasterSpinBox, changed, this, &SystemParametersSubTab::maskMasterValueChanged);
    connect(ui->programMasterSpinBox, changed, this, &SystemParametersSubTab::programMasterValueChanged);
    connect(ui->programSpeedSpinBox, changed, this, &SystemParametersSubTab::programSpeedValueChanged);
    connect(ui->showMasterSpinBox, changed, this, &SystemParametersSubTab::showMasterValueChanged);
    connect(ui->showSpeedSpinBox, changed, this, &SystemParametersSubTab::showSpeedValueChanged);
    connect(ui->zoneMasterSpinBox, changed, this, &SystemParametersSubTab::zoneMasterValueChanged);
}

SystemParametersSubTab::~SystemParametersSubTab()
{
    delete ui;
}

void SystemParametersSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

QTime SystemParametersSubTab::secondsToTime(double seconds)
{
    // Rounding to tenths comes first and the scaling to milliseconds is done in integers, so the
    // result is a multiple of 100 ms. For example 1.25 s becomes 12.5, rounds to 13 and gives 1300
    // ms. QTime covers a single day, so a negative value or one of 86400 s and more gives an
    // invalid time.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(seconds * 10.0)) * 100);
}

double SystemParametersSubTab::timeToSeconds(const QTime& time)
{
    // An invalid time reads as 0 seconds; 1300 ms reads as 1.3.
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000.0 : 0.0;
}

void SystemParametersSubTab::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    // A null project leaves the boxes with their last values, and edits made then are dropped
    // because times() returns null.
    if (m_project)
        updateSpinBoxes(m_project->getSystemSettings()->driverTransitionTimes());
}

void SystemParametersSubTab::updateSpinBoxes(const QSharedPointer<DriverTransitionTimes>& times)
{
    if (!times)
        return;
    // The boxes round and clamp what they show; the stored times stay until edited.
    const QList<QPair<QDoubleSpinBox*, QTime>> boxes{
        {ui->sceneMasterSpinBox, times->sceneMasterSmooth()},   {ui->maskMasterSpinBox, times->maskMasterSmooth()},
        {ui->programMasterSpinBox, times->programMasterSmooth()}, {ui->showMasterSpinBox, times->showMasterSmooth()},
        {ui->zoneMasterSpinBox, times->zoneMasterSmooth()},     {ui->programSpeedSpinBox, times->programSpeedSmooth()},
        {ui->showSpeedSpinBox, times->showSpeedSmooth()}};
    for (const auto& box : boxes) {
        // Without the blocker, setValue would run the box's slot and overwrite the stored time
        // with the rounded one: a stored 1250 ms would become whole tenths of a second just by
        // being shown.
        const QSignalBlocker blocker(box.first);
        box.first->setValue(timeToSeconds(box.second));
    }
}

QSharedPointer<DriverTransitionTimes> SystemParametersSubTab::times() const
{
    // m_project is a QPointer, so a project that has been destroyed also gives null here.
    return m_project ? m_project->getSystemSettings()->driverTransitionTimes() : nullptr;
}

void SystemParametersSubTab::write(void (DriverTransitionTimes::*setter)(const QTime&), double value)
{
    // The member pointer decides which of the times is written. The local shared pointer keeps the
    // object alive during the call.
    if (const QSharedPointer<DriverTransitionTimes> t = times())
        (t.data()->*setter)(secondsToTime(value));
}

// This slot and the ones below it differ only in the setter they hand to write().
void SystemParametersSubTab::sceneMasterValueChanged(double value)
{
    write(&DriverTransitionTimes::setSceneMasterSmooth, value);
}

void SystemParametersSubTab::maskMasterValueChanged(double value)
{
    write(&DriverTransitionTimes::setMaskMasterSmooth, value);
}

void SystemParametersSubTab::programMasterValueChanged(double value)
{
    write(&DriverTransitionTimes::setProgramMasterSmooth, value);
}

void SystemParametersSubTab::programSpeedValueChanged(double value)
{
    write(&DriverTransitionTimes::setProgramSpeedSmooth, value);
}

void SystemParametersSubTab::showMasterValueChanged(double value)
{
    write(&DriverTransitionTimes::setShowMasterSmooth, value);
}

void SystemParametersSubTab::showSpeedValueChanged(double value)
{
    write(&DriverTransitionTimes::setShowSpeedSmooth, value);
}

void SystemParametersSubTab::zoneMasterValueChanged(double value)
{
    write(&DriverTransitionTimes::setZoneMasterSmooth, value);
}
