/*
 * Holds the settings of a PID loop and tells which numbers its inputs and outputs may use; the
 * control calculation is not done here. Most setters go through pidControllerStore, which writes a
 * field and emits its signal on a change, while the two anti-windup setters do their own looser
 * comparison. The setters do not apply the number ranges, which have to be asked for separately.
 */
#include "model/hardware/pidcontroller.h"

#include "core/controllerfamily.h"
#include "model/hardware/storeifchanged.h"

#include <QtGlobal>

namespace {

// Stores `value` and announces it when it differs; NaN always differs.
template <typename T, typename Signal>
void pidControllerStore(PIDController* controller, T& field, T value, Signal signal)
{
    // The field is written before the signal goes out, so a slot that calls the getter sees the
    // new value.
    if (storeIfChanged(field, value))
        emit(controller->*signal)(value);
}

} // namespace

// A family limit of 0 gives {1, 0}, the same empty range that a value outside the enum gets at the
// end.
QPair<int, int> PIDController::inputNumberRange(const QString& family, InputType type)
{
    const ControllerFamily::Limits& limits = ControllerFamily::limitsOf(family);
    switch (type) {
    case DMX_In_Input:
        return {1, limits.maxDMXin};
    case DMX_Out_Input:
        return {1, limits.maxDMXout};
    case Analog_Input:
        return {1, limits.buildinAnalog};
    case ExternalAnalog_Input:
        return {1, limits.externalAnalog};
    case Modbus_Input:
        return {1, limits.modbusRegisters};
    case Constant:
        // The one range that does not depend on the family.
        return {0, 255};
    }
    return {1, 0};
}

std::optional<QPair<int, int>> PIDController::outputNumberRange(const QString& family, OutputType type)
{
    // No value means that a number does not apply at all, unlike an empty range, which means the
    // family has no such channel.
    if (type != DMX_Output)
        return std::nullopt;
    return qMakePair(1, ControllerFamily::limitsOf(family).maxDMXout);
}

QString PIDController::inputKind(InputType type)
{
    // Without a default label a compiler can warn about a new type left out here; the fallback
    // after the switch serves values outside the enum.
    switch (type) {
    case DMX_In_Input:
        return QStringLiteral("DMX input channel");
    case DMX_Out_Input:
        return QStringLiteral("DMX output channel");
    case Analog_Input:
        return QStringLiteral("built-in analog input");
    case ExternalAnalog_Input:
        return QStringLiteral("external analog input");
    case Modbus_Input:
        return QStringLiteral("Modbus input");
    case Constant:
        return QStringLiteral("constant level");
    }
    return QStringLiteral("input");
}

PIDController::PIDController(QObject* parent)
    : NamedEntity(parent)
{
}

PIDController::PIDController(const PIDController& other)
    : NamedEntity(other)
{
    copySettings(other);
}

PIDController& PIDController::operator=(const PIDController& other)
{
    // Unlike the copy constructor, this does not touch the NamedEntity part, which stays the
    // target's own.
    if (this != &other)
        copySettings(other);
    return *this;
}

// A new setting has to be added here, or both ways of copying drop it. The fields are written
// directly, past the setters, so no change signal goes out.
void PIDController::copySettings(const PIDController& other)
{
    m_active = other.m_active;
    m_kp = other.m_kp;
    m_ki = other.m_ki;
    m_kd = other.m_kd;
    m_inputType = other.m_inputType;
    m_outputType = other.m_outputType;
    m_setpointType = other.m_setpointType;
    m_inputValue = other.m_inputValue;
    m_setpointValue = other.m_setpointValue;
    m_outputValue = other.m_outputValue;
    m_directValue = other.m_directValue;
    m_antiWindupHi = other.m_antiWindupHi;
    m_antiWindupLow = other.m_antiWindupLow;
}

void PIDController::setActive(bool active) { pidControllerStore(this, m_active, active, &PIDController::activeChanged); }
void PIDController::setKp(double kp) { pidControllerStore(this, m_kp, kp, &PIDController::kpChanged); }
void PIDController::setKi(double ki) { pidControllerStore(this, m_ki, ki, &PIDController::kiChanged); }
void PIDController::setKd(double kd) { pidControllerStore(this, m_kd, kd, &PIDController::kdChanged); }

void PIDController::setInputType(InputType inputType)
{
    // Only the type changes; the stored input number stays, even where the new type has a smaller
    // range.
    pidControllerStore(this, m_inputType, inputType, &PIDController::inputTypeChanged);
}

void PIDController::setOutputType(OutputType outputType)
{
    pidControllerStore(this, m_outputType, outputType, &PIDController::outputTypeChanged);
}

void PIDController::setSetpointType(InputType setpointType)
{
    pidControllerStore(this, m_setpointType, setpointType, &PIDController::setpointTypeChanged);
}

void PIDController::setInputValue(int inputValue)
{
    pidControllerStore(this, m_inputValue, inputValue, &PIDController::inputValueChanged);
}

void PIDController::setSetpointValue(int setpointValue)
{
    pidControllerStore(this, m_setpointValue, setpointValue, &PIDController::setpointValueChanged);
}

void PIDController::setOutputValue(int outputValue)
{
    pidControllerStore(this, m_outputValue, outputValue, &PIDController::outputValueChanged);
}

void PIDController::setDirectValue(bool directValue)
{
    pidControllerStore(this, m_directValue, directValue, &PIDController::directValueChanged);
}

// The limits are compared loosely: rounding noise is no change.
void PIDController::setAntiWindupHi(double antiWindupHi)
{
    if (qFuzzyCompare(m_antiWindupHi, antiWindupHi))
        return;
    m_antiWindupHi = antiWindupHi;
    emit antiWindupHiChanged(antiWindupHi);
}

void PIDController::setAntiWindupLow(double antiWindupLow)
{
    // The comparison is relative, so against a stored 0.0 only 0.0 counts as equal.
    if (qFuzzyCompare(m_antiWindupLow, antiWindupLow))
        return;
    m_antiWindupLow = antiWindupLow;
    emit antiWindupLowChanged(antiWindupLow);
}
