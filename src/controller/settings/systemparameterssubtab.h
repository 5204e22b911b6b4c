/*
 * Declares a settings page that edits a project's transition times in place, loading them through
 * setProject and storing each box's value through one shared helper.
 */
#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class DriverTransitionTimes;
class Project;

namespace Ui {
class SystemParametersSubTab;
}

// The "Parameters" settings page: the controller's transition times, in seconds with
// one decimal.
class SystemParametersSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit SystemParametersSubTab(QWidget* parent = nullptr);
    ~SystemParametersSubTab() override;

    void setProject(Project* project);
    // Does nothing when `times` is null, and fills the boxes without triggering the slots that
    // store values.
    void updateSpinBoxes(const QSharedPointer<DriverTransitionTimes>& times);

    // A box's seconds as a time: whole tenths of a second.
    static QTime secondsToTime(double seconds);
    // An invalid time gives 0.
    static double timeToSeconds(const QTime& time);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void sceneMasterValueChanged(double value);
    void maskMasterValueChanged(double value);
    void programMasterValueChanged(double value);
    void programSpeedValueChanged(double value);
    void showMasterValueChanged(double value);
    void showSpeedValueChanged(double value);
    void zoneMasterValueChanged(double value);

private:
    QSharedPointer<DriverTransitionTimes> times() const;
    // `setter` selects the time to store; without a project the value is dropped.
    void write(void (DriverTransitionTimes::*setter)(const QTime&), double value);

    // Owned by the page and deleted in its destructor.
    Ui::SystemParametersSubTab* ui;
    // Turns null by itself when the project is destroyed.
    QPointer<Project> m_project;
};
