/*
 * Edits one PID loop in place: a change in a control is written to the shared loop object at once,
 * while setPidController fills the form with signals blocked so that nothing flows back. The
 * chosen source types set the ranges of the number boxes, using the master driver of the project,
 * so the project has to be set before the loop. Sending to a connected controller is a separate
 * path: setTmpParamsClicked passes the shown numbers to the session, and setPidParamsResult
 * followed by tellEnd decides whether this widget reports the outcome.
 */
#include "controller/settings/pidcontrollerwidget.h"

#include "ui_pidcontrollerwidget.h"

#include "core/preferences.h"
#include "connection/commandendmessage.h"
#include "connection/drivercommunicationguimanager.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/iconmessagebox.h"

#include <QEvent>
#include <QSignalBlocker>

#include <utility>
#include <vector>

namespace {

// With no current item, currentData is invalid and the conversion fails, so the first item's value
// is used. This happens when a loop has a type its list does not offer: an input type of Constant
// reads as the DMX input channel.
int comboValue(const QComboBox* combo)
{
    bool ok = false;
    const int value = combo->currentData().toInt(&ok);
    return ok ? value : combo->itemData(0).toInt();
}

} // namespace

PIDControllerWidget::PIDControllerWidget(int controllerNumber, QString title, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PIDControllerWidget)
    , m_controllerNumber(controllerNumber)
{
    ui->setupUi(this);
    setTitle(title);
    ui->setParamsButton->setMinimumWidth(ui->setParamsButton->sizeHint().width());

    // The enum value is stored as item data because the row differs between lists: Modbus is row 3
    // here and row 4 in the setpoint list, which also offers the DMX output and a constant.
    ui->inputCombo->addItem(tr("DMX input channel"), int(PIDController::DMX_In_Input));
    ui->inputCombo->addItem(tr("Built-in analog input"), int(PIDController::Analog_Input));
    ui->inputCombo->addItem(tr("External analog input"), int(PIDController::ExternalAnalog_Input));
    ui->inputCombo->addItem(tr("Modbus"), int(PIDController::Modbus_Input));

    ui->setpointCombo->addItem(tr("DMX input channel"), int(PIDController::DMX_In_Input));
    ui->setpointCombo->addItem(tr("DMX output channel"), int(PIDController::DMX_Out_Input));
    ui->setpointCombo->addItem(tr("Built-in analog input"), int(PIDController::Analog_Input));
    ui->setpointCombo->addItem(tr("External analog input"), int(PIDController::ExternalAnalog_Input));
    ui->setpointCombo->addItem(tr("Modbus"), int(PIDController::Modbus_Input));
    ui->setpointCombo->addItem(tr("Constant"), int(PIDController::Constant));

    ui->outputCombo->addItem(tr("DMX channel"), int(PIDController::DMX_Output));
    ui->outputCombo->addItem(tr("Control"), int(PIDController::Control_Output));

    // The anti-windup boxes are only hidden. They are still filled from the loop, and their values
    // are still sent with the other parameters.
    if (!Preferences::getInstance()->isDeveloper()) {
        for (QWidget* w : {static_cast<QWidget*>(ui->antiWindupHiLabel), static_cast<QWidget*>(ui->antiWindupHiSpinBox),
                           static_cast<QWidget*>(ui->antiWindupLowLabel),
                           static_cast<QWidget*>(ui->antiWindupLowSpinBox)})
            w->hide();
    }

    // These signals have several overloads in Qt 5, so the one meant has to be picked by its
    // argument type.
    const auto comboChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    const auto intChanged = qOverload<int>(&QSpinBox::valueChanged);
    const auto doubleChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(ui->inputCombo, comboChanged, this, &PIDControllerWidget::inputComboChanged);
    connect(ui->setpointCombo, comboChanged, this, &PIDControllerWidget::setpointComboChanged);
    connect(ui->outputCombo, comboChanged, this, &PIDControllerWidget::outputComboChanged);
    connect(ui->inputSpinBox, intChanged, this, &PIDControllerWidget::inputSpinBoxChanged);
    connect(ui->setpointSpinBox, intChanged, this, &PIDControllerWidget::setpointSpinBoxChanged);
    connect(ui->outputSpinBox, intChanged, this, &PIDControllerWidget::outputSpinBoxChanged);
    connect(ui->directValueCheckBox, &QCheckBox::toggled, this, &PIDControllerWidget::directValueCheckBoxToggled);
    connect(ui->activeCheckBox, &QCheckBox::toggled, this, &PIDControllerWidget::setActive);
    connect(ui->pSpinBox, doubleChanged, this, &PIDControllerWidget::pSpinBoxChanged);
    connect(ui->iSpinBox, doubleChanged, this, &PIDControllerWidget::iSpinBoxChanged);
    connect(ui->dSpinBox, doubleChanged, this, &PIDControllerWidget::dSpinBoxChanged);
    connect(ui->setParamsButton, &QPushButton::clicked, this, &PIDControllerWidget::setTmpParamsClicked);
    connect(ui->antiWindupHiSpinBox, doubleChanged, this, &PIDControllerWidget::antiWindupHiSpinBoxChanged);
    connect(ui->antiWindupLowSpinBox, doubleChanged, this, &PIDControllerWidget::antiWindupLowSpinBoxChanged);
    // Low never rises above High through the form.
    connect(ui->antiWindupHiSpinBox, doubleChanged, ui->antiWindupLowSpinBox, &QDoubleSpinBox::setMaximum);
    connect(ui->antiWindupLowSpinBox, doubleChanged, ui->antiWindupHiSpinBox, &QDoubleSpinBox::setMinimum);
    // The connections above act only on later changes, so the starting limits are set once by
    // hand.
    ui->antiWindupLowSpinBox->setMaximum(ui->antiWindupHiSpinBox->value());
    ui->antiWindupHiSpinBox->setMinimum(ui->antiWindupLowSpinBox->value());
}

PIDControllerWidget::~PIDControllerWidget()
{
    delete ui;
}

void PIDControllerWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi may put back the title from the form, while the one shown was given by the
        // parent and carries the controller number.
        const QString title = ui->groupBox->title();
        ui->retranslateUi(this);
        ui->groupBox->setTitle(title);
    }
}

void PIDControllerWidget::setTitle(QString title)
{
    ui->groupBox->setTitle(title);
}

QList<QWidget*> PIDControllerWidget::dependentControls() const
{
    // The active box is left out: it has to stay enabled, or an inactive loop could not be
    // switched on again.
    return {ui->inputLabel,    ui->inputCombo,          ui->inputSpinBox,        ui->setpointLabel,
            ui->setpointCombo, ui->setpointSpinBox,     ui->outputLabel,         ui->outputCombo,
            ui->outputSpinBox, ui->directValueCheckBox, ui->pLabel,              ui->pSpinBox,
            ui->iLabel,        ui->iSpinBox,            ui->dLabel,              ui->dSpinBox,
            ui->setParamsButton, ui->antiWindupHiLabel, ui->antiWindupHiSpinBox, ui->antiWindupLowLabel,
            ui->antiWindupLowSpinBox};
}

// Only rewires the signals and does not recompute any range. The ranges follow when another loop
// is set or when the project reports a changed count.
void PIDControllerWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
    }
    m_project = project;
    if (m_project) {
        connect(m_project, &Project::useModbusChanged, this, &PIDControllerWidget::useModbusChanged,
                Qt::UniqueConnection);
        connect(m_project, &Project::modbusCountChanged, this, &PIDControllerWidget::modbusCountChanged,
                Qt::UniqueConnection);
        connect(m_project, &Project::dmxInputChannelsCountChanged, this,
                &PIDControllerWidget::dmxInputChannelsCountChanged, Qt::UniqueConnection);
        connect(m_project, &Project::dmxOutputChannelsCountChanged, this,
                &PIDControllerWidget::dmxOutputChannelsCountChanged, Qt::UniqueConnection);
    }
    emit projectChanged(m_project);
}

// Replaces the loop shown; a null pointer leaves the old numbers on screen but detached, since the
// slots check for a loop before writing. Setting the same loop again does nothing, so it cannot
// serve as a refresh.
void PIDControllerWidget::setPidController(QSharedPointer<PIDController> pidController)
{
    if (pidController == m_pidController)
        return;
    {
        // Showing a loop writes nothing into it: neither the boxes' ranges and decimals
        // nor the bounds between High and Low may change what is stored.
        std::vector<QSignalBlocker> blockers;
        // One place for each control in the list below. The blockers release at the end of this
        // block, before pidControllerChanged is emitted, and until then the automatic links
        // between controls are silent as well.
        blockers.reserve(13);
        for (QObject* control : {static_cast<QObject*>(ui->activeCheckBox), static_cast<QObject*>(ui->inputCombo),
                                 static_cast<QObject*>(ui->setpointCombo), static_cast<QObject*>(ui->outputCombo),
                                 static_cast<QObject*>(ui->inputSpinBox), static_cast<QObject*>(ui->setpointSpinBox),
                                 static_cast<QObject*>(ui->outputSpinBox), static_cast<QObject*>(ui->directValueCheckBox),
                                 static_cast<QObject*>(ui->pSpinBox), static_cast<QObject*>(ui->iSpinBox),
                                 static_cast<QObject*>(ui->dSpinBox), static_cast<QObject*>(ui->antiWindupHiSpinBox),
                                 static_cast<QObject*>(ui->antiWindupLowSpinBox)})
            blockers.emplace_back(control);

        if (m_pidController) {
            disconnect(m_pidController.data(), nullptr, this, nullptr);
            disconnect(this, nullptr, m_pidController.data(), nullptr);
        }
        m_pidController = pidController;
        if (m_pidController) {
            const PIDController& loop = *m_pidController;
            // findData gives -1 for a type that is not in the list, which leaves the box without a
            // current item.
            ui->inputCombo->setCurrentIndex(ui->inputCombo->findData(int(loop.inputType())));
            ui->setpointCombo->setCurrentIndex(ui->setpointCombo->findData(int(loop.setpointType())));
            ui->outputCombo->setCurrentIndex(ui->outputCombo->findData(int(loop.outputType())));
            // Has to come after the types and before the numbers. The blocked combo boxes do not
            // adjust the ranges, and setValue clamps to the range in force: channel 300 would show
            // as 255 if the box still had the 0 to 255 of a constant.
            updateInputConstraints();
            updateSetpointConstraints();
            updateOutputConstraints();
            ui->activeCheckBox->setChecked(loop.active());
            // Called directly because the check box is blocked; setActive would also write to the
            // loop.
            applyActive(loop.active());
            ui->inputSpinBox->setValue(loop.inputValue());
            ui->setpointSpinBox->setValue(loop.setpointValue());
            ui->outputSpinBox->setValue(loop.outputValue());
            ui->pSpinBox->setValue(loop.kp());
            ui->iSpinBox->setValue(loop.ki());
            ui->dSpinBox->setValue(loop.kd());
            ui->directValueCheckBox->setChecked(loop.directValue());
            // The limits are opened first because they still belong to the previous loop. With an
            // old High of 10, a new Low of 20 would be cut to 10.
            ui->antiWindupLowSpinBox->setMaximum(255.0);
            ui->antiWindupHiSpinBox->setMinimum(-255.0);
            ui->antiWindupHiSpinBox->setValue(loop.antiWindupHi());
            ui->antiWindupLowSpinBox->setValue(loop.antiWindupLow());
            // Limits the pair to each other again, now by the new values, as the connections that
            // normally do this are blocked.
            ui->antiWindupLowSpinBox->setMaximum(ui->antiWindupHiSpinBox->value());
            ui->antiWindupHiSpinBox->setMinimum(ui->antiWindupLowSpinBox->value());
        }
    }
    emit pidControllerChanged(m_pidController);
}

// Changes the look of the form without touching the loop. The last state is remembered, so the
// controls are switched and activeChanged is emitted only on a real change.
void PIDControllerWidget::applyActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    for (QWidget* control : dependentControls())
        control->setEnabled(active);
    emit activeChanged(active);
}

// Serves both the check box and callers from outside. For the latter the box is brought into line
// with its signals blocked, so that it does not call this slot a second time.
void PIDControllerWidget::setActive(bool active)
{
    if (m_pidController)
        m_pidController->setActive(active);
    if (ui->activeCheckBox->isChecked() != active) {
        const QSignalBlocker blocker(ui->activeCheckBox);
        ui->activeCheckBox->setChecked(active);
    }
    applyActive(active);
}

PIDController::InputType PIDControllerWidget::currentInputType()
{
    return PIDController::InputType(comboValue(ui->inputCombo));
}

PIDController::InputType PIDControllerWidget::currentSetpointType()
{
    return PIDController::InputType(comboValue(ui->setpointCombo));
}

PIDController::OutputType PIDControllerWidget::currentOutputType()
{
    return PIDController::OutputType(comboValue(ui->outputCombo));
}

// Gives the numbers that can be chosen for a source type, starting at 1 for channels and inputs
// and at 0 for a constant. Without a project or a master driver it returns false, and the callers
// leave the box's range as it is. A master with 4 analog inputs yields 1 to 4.
bool PIDControllerWidget::sourceRange(PIDController::InputType type, int& minimum, int& maximum) const
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    if (!master)
        return false;
    minimum = 1;
    switch (type) {
    case PIDController::DMX_In_Input: maximum = master->getDMXinputsCount(); break;
    case PIDController::DMX_Out_Input: maximum = master->getDMXoutputsCount(); break;
    case PIDController::Analog_Input: maximum = master->getAnalogInputsCount(); break;
    // The limit for external inputs depends on the driver type and is not a count taken from the
    // driver object.
    case PIDController::ExternalAnalog_Input:
        maximum = ProjectDetails::getMaxExternalAnalogInputsCount(master->getDriverType());
        break;
    case PIDController::Modbus_Input: {
        const QSharedPointer<DMXModbusModule> modbus = m_project->getSystemSettings()->getModbusConfig();
        // No Modbus configuration counts as zero inputs, which setRange turns into the range 1 to
        // 1.
        maximum = modbus ? modbus->getInputsCount() : 0;
        break;
    }
    case PIDController::Constant:
        minimum = 0;
        maximum = 255;
        break;
    default: maximum = 512; break;
    }
    return true;
}

// Raises the maximum to the minimum when a count is zero, so 1 and 0 become 1 to 1. A narrower
// range clamps the shown number, and outside setPidController the resulting signal stores it in
// the loop: 40 becomes 8 when the range shrinks to 1 to 8.
void PIDControllerWidget::setRange(QSpinBox* box, int minimum, int maximum)
{
    // No source to choose from leaves the first number alone.
    box->setRange(minimum, qMax(minimum, maximum));
}

void PIDControllerWidget::updateInputConstraints()
{
    int minimum = 0;
    int maximum = 0;
    if (sourceRange(currentInputType(), minimum, maximum))
        setRange(ui->inputSpinBox, minimum, maximum);
}

void PIDControllerWidget::updateSetpointConstraints()
{
    int minimum = 0;
    int maximum = 0;
    if (sourceRange(currentSetpointType(), minimum, maximum))
        setRange(ui->setpointSpinBox, minimum, maximum);
}

// Unlike the other two, this also decides whether the number box is visible, since the control
// output has no channel to choose. The other cases have to show the box again, because it may have
// been hidden by an earlier choice.
void PIDControllerWidget::updateOutputConstraints()
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    if (!master)
        return;
    switch (currentOutputType()) {
    case PIDController::DMX_Output:
        ui->outputSpinBox->show();
        setRange(ui->outputSpinBox, 1, master->getDMXoutputsCount());
        break;
    case PIDController::Control_Output:
        ui->outputSpinBox->hide();
        setRange(ui->outputSpinBox, 0, 255);
        break;
    default:
        ui->outputSpinBox->show();
        setRange(ui->outputSpinBox, 1, 512);
        break;
    }
}

// The type is stored before the range is updated, because the new range may clamp the number and
// write it at once; the loop then already has the type that number belongs to.
void PIDControllerWidget::inputComboChanged()
{
    if (!m_pidController)
        return;
    m_pidController->setInputType(currentInputType());
    updateInputConstraints();
}

void PIDControllerWidget::setpointComboChanged()
{
    if (!m_pidController)
        return;
    m_pidController->setSetpointType(currentSetpointType());
    updateSetpointConstraints();
}

void PIDControllerWidget::outputComboChanged()
{
    if (!m_pidController)
        return;
    m_pidController->setOutputType(currentOutputType());
    updateOutputConstraints();
}

// The value slots from here on write straight through to the loop. Without one, the change stays
// in the form and is lost when a loop is set.
void PIDControllerWidget::inputSpinBoxChanged(int value)
{
    if (m_pidController)
        m_pidController->setInputValue(value);
}

void PIDControllerWidget::setpointSpinBoxChanged(int value)
{
    if (m_pidController)
        m_pidController->setSetpointValue(value);
}

void PIDControllerWidget::outputSpinBoxChanged(int value)
{
    if (m_pidController)
        m_pidController->setOutputValue(value);
}

void PIDControllerWidget::pSpinBoxChanged(double value)
{
    if (m_pidController)
        m_pidController->setKp(value);
}

void PIDControllerWidget::iSpinBoxChanged(double value)
{
    if (m_pidController)
        m_pidController->setKi(value);
}

void PIDControllerWidget::dSpinBoxChanged(double value)
{
    if (m_pidController)
        m_pidController->setKd(value);
}

void PIDControllerWidget::antiWindupHiSpinBoxChanged(double value)
{
    if (m_pidController)
        m_pidController->setAntiWindupHi(value);
}

void PIDControllerWidget::antiWindupLowSpinBoxChanged(double value)
{
    if (m_pidController)
        m_pidController->setAntiWindupLow(value);
}

void PIDControllerWidget::directValueCheckBoxToggled(bool checked)
{
    if (m_pidController)
        m_pidController->setDirectValue(checked);
}

// The new count is read from the project and not from the argument. Both sources are updated
// whatever their type, which changes nothing for types that do not depend on Modbus.
void PIDControllerWidget::modbusCountChanged(bool)
{
    updateInputConstraints();
    updateSetpointConstraints();
}

void PIDControllerWidget::dmxInputChannelsCountChanged(int)
{
    updateInputConstraints();
    updateSetpointConstraints();
}

// DMX outputs can be a setpoint source as well as the target, so the output range alone would not
// be enough.
void PIDControllerWidget::dmxOutputChannelsCountChanged(int)
{
    updateInputConstraints();
    updateSetpointConstraints();
    updateOutputConstraints();
}

void PIDControllerWidget::useModbusChanged(bool)
{
}

void PIDControllerWidget::setDriverManager(DriverCommunicationGUImanager* driverManager)
{
    if (driverManager == m_driverManager)
        return;
    // Cuts both directions to the old session before the manager changes, so its later signals are
    // not taken for answers from the new one.
    if (m_session) {
        disconnect(m_session, nullptr, this, nullptr);
        disconnect(this, nullptr, m_session, nullptr);
        m_session = nullptr;
    }
    m_driverManager = driverManager;
    // A result still awaited from the old session will not arrive any more, and must not be
    // matched with one from the new session.
    m_resultPending = false;
    attachSession();
    emit driverManagerChanged(m_driverManager);
}

// Follows the session of the current manager. It can be called at any time: the same session
// returns early, a different one replaces the old connections, and a missing manager or session
// leaves none.
void PIDControllerWidget::attachSession()
{
    Upgrader* session = m_driverManager ? m_driverManager->getUpgrader() : nullptr;
    if (session == m_session)
        return;
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (!m_session)
        return;
    // The two signals belong together: the first marks the command as sent from here, the second
    // tells how it ended.
    connect(m_session, &Upgrader::setPidParamsResult, this, &PIDControllerWidget::setPidParamsResult,
            Qt::UniqueConnection);
    connect(m_session, &Upgrader::commandResult, this, &PIDControllerWidget::tellEnd, Qt::UniqueConnection);
}

void PIDControllerWidget::setTmpParamsClicked()
{
    // The manager may have been given another session since it was set here.
    attachSession();
    // A session that is not null came from m_driverManager in attachSession, so the manager can be
    // used without a test of its own.
    if (!m_session || !m_driverManager->isLoggedIn()) {
        IconMessageBox::warning(this, tr("Set parameters"),
                                tr("Not connected to a controller: the parameters of PID controller %1 were not sent.")
                                    .arg(m_controllerNumber + 1));
        return;
    }
    // A send writing to the controller would overwrite the parameters, or restart it under them.
    if (const QString refusal = m_session->controllerChangeRefusal(); !refusal.isEmpty()) {
        IconMessageBox::information(this, tr("Set parameters"), refusal);
        return;
    }
    // Set before the call, because AutoConnection runs the method directly when the session lives
    // in this thread, and the result could then arrive before invokeMethod returns.
    m_resultPending = true;
    // Called by name, so the method has to be known to Qt's meta-object system with exactly these
    // argument types: one int and five floats. If the session lives in another thread, the call is
    // queued with copies of the values. The numbers come from the boxes and not from the loop, so
    // they have the precision the form shows.
    QMetaObject::invokeMethod(m_session, "setPidParams", Qt::AutoConnection, Q_ARG(int, m_controllerNumber),
                              Q_ARG(float, float(ui->pSpinBox->value())), Q_ARG(float, float(ui->iSpinBox->value())),
                              Q_ARG(float, float(ui->dSpinBox->value())),
                              Q_ARG(float, float(ui->antiWindupHiSpinBox->value())),
                              Q_ARG(float, float(ui->antiWindupLowSpinBox->value())));
}

// Editors that share a session all receive its signals, so the number has to match, and this
// editor must be waiting for an answer. The outcome itself is left to tellEnd, which also gets the
// reason.
void PIDControllerWidget::setPidParamsResult(int controllerNumber, bool result)
{
    Q_UNUSED(result)
    // The session names the controller first, then tells how its command ended.
    if (controllerNumber == m_controllerNumber && m_resultPending) {
        m_resultPending = false;
        m_endIsOurs = true;
    }
}

// Reports the end of a command only if setPidParamsResult has claimed it. The flag is read and
// cleared in one step, so one send gives one message. Because the command is tested first, the end
// of a different command leaves the flag in place.
void PIDControllerWidget::tellEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason)
{
    if (command != Upgrader::ControllerCommand::PidParameters || !std::exchange(m_endIsOurs, false))
        return;
    // The subject fills in the controller number counted from one, as in the title: controller 0
    // is named 1.
    CommandEndMessage(tr("Set parameters"), tr("The parameters of PID controller %2 were set."),
                      tr("The controller did not take the parameters of PID controller %2: %1."),
                      tr("the parameters of PID controller %2 were set"))
        .setSubject(QString::number(m_controllerNumber + 1))
        .tell(this, end, reason);
}

Project* PIDControllerWidget::project() const
{
    return m_project;
}
