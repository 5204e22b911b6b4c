/*
 * Declares the form for a single PID loop together with the outside objects it works with: the
 * loop, the project, the communication manager and the Upgrader session. The loop, project,
 * manager and active state are Qt properties, each with a setter slot and a change signal. Edits
 * come in through a slot for each control, while the outcome of a send comes back through
 * setPidParamsResult and tellEnd, with two flags remembering what is still expected. The pointers
 * follow different lifetime rules, which matter whenever one of these objects can go away before
 * the widget.
 */
#pragma once

#include "connection/linktypes.h"
#include "model/hardware/pidcontroller.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DriverCommunicationGUImanager;
class Project;
class QSpinBox;
class Upgrader;

namespace Ui {
// A different class from the widget of the same name: the form generated from the .ui file.
// Declaring it here keeps the generated header out of everything that includes this one.
class PIDControllerWidget;
}

// The editor of one PID loop: sources, gains and limits, written straight into the
// bound loop; "Set parameters" sends the gains and limits to the connected controller.
class PIDControllerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)
    Q_PROPERTY(QSharedPointer<PIDController> pidController READ pidController WRITE setPidController NOTIFY
                   pidControllerChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    PIDControllerWidget(int controllerNumber, QString title, QWidget* parent = nullptr);
    ~PIDControllerWidget() override;

    // Not inline like the getters below: QPointer casts from QObject to Project, which needs the
    // full class, and here it is only declared.
    Project* project() const;
    // Returned by value, so the caller becomes a co-owner and keeps the loop alive even after the
    // widget is bound to another one. The pointer can be null.
    QSharedPointer<PIDController> pidController() const { return m_pidController; }
    bool active() const { return m_active; }
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    int controllerNumber() const { return m_controllerNumber; }

public slots:
    void setProject(Project* project);
    void setPidController(QSharedPointer<PIDController> pidController);
    void setTitle(QString title);
    void setActive(bool active);
    void setTmpParamsClicked();
    void setDriverManager(DriverCommunicationGUImanager* driverManager);
    void setPidParamsResult(int controllerNumber, bool result);
    // The end of the parameters sent from here, told in a box.
    void tellEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason);

signals:
    void projectChanged(Project* project);
    void driverManagerChanged(DriverCommunicationGUImanager* driverManager);
    void pidControllerChanged(QSharedPointer<PIDController> pidController);
    void activeChanged(bool active);

protected slots:
    void inputComboChanged();
    void setpointComboChanged();
    void outputComboChanged();
    void inputSpinBoxChanged(int value);
    void setpointSpinBoxChanged(int value);
    void outputSpinBoxChanged(int value);
    void pSpinBoxChanged(double value);
    void iSpinBoxChanged(double value);
    void dSpinBoxChanged(double value);
    void antiWindupHiSpinBoxChanged(double value);
    void antiWindupLowSpinBoxChanged(double value);
    void directValueCheckBoxToggled(bool checked);
    PIDController::InputType currentInputType();
    PIDController::InputType currentSetpointType();
    PIDController::OutputType currentOutputType();
    void updateInputConstraints();
    void updateSetpointConstraints();
    void updateOutputConstraints();
    void modbusCountChanged(bool value);
    void dmxInputChannelsCountChanged(int value);
    void dmxOutputChannelsCountChanged(int value);
    void useModbusChanged(bool value);

protected:
    void changeEvent(QEvent* event) override;

private:
    QList<QWidget*> dependentControls() const;
    void applyActive(bool active);
    // The number range of an input or setpoint source; false without a master controller.
    bool sourceRange(PIDController::InputType type, int& minimum, int& maximum) const;
    void setRange(QSpinBox* box, int minimum, int maximum);
    void attachSession();

    Ui::PIDControllerWidget* ui;
    // Fixed for the life of the widget: binding another loop object leaves the number as it is.
    const int m_controllerNumber;
    QSharedPointer<PIDController> m_pidController;
    // Turns null by itself when the project is destroyed, so test it before use.
    QPointer<Project> m_project;
    // A plain pointer, not cleared when the manager is destroyed, unlike the QPointer members
    // beside it.
    DriverCommunicationGUImanager* m_driverManager = nullptr;
    QPointer<Upgrader> m_session;
    bool m_active = true;
    bool m_resultPending = false;
    // The session named this controller: the end it tells next is this widget's.
    bool m_endIsOurs = false;
};
