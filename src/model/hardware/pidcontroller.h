#pragma once

#include "model/namedentity.h"

#include <QPair>
#include <QString>

#include <optional>

// One PID control loop run by the master controller: where it reads its measured value
// and setpoint, where it writes, its gains and anti-windup limits.
class PIDController : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double kp READ kp WRITE setKp NOTIFY kpChanged)
    Q_PROPERTY(double ki READ ki WRITE setKi NOTIFY kiChanged)
    Q_PROPERTY(double kd READ kd WRITE setKd NOTIFY kdChanged)
    Q_PROPERTY(InputType inputType READ inputType WRITE setInputType NOTIFY inputTypeChanged)
    Q_PROPERTY(OutputType outputType READ outputType WRITE setOutputType NOTIFY outputTypeChanged)
    Q_PROPERTY(InputType setpointType READ setpointType WRITE setSetpointType NOTIFY setpointTypeChanged)
    Q_PROPERTY(int inputValue READ inputValue WRITE setInputValue NOTIFY inputValueChanged)
    Q_PROPERTY(int setpointValue READ setpointValue WRITE setSetpointValue NOTIFY setpointValueChanged)
    Q_PROPERTY(int outputValue READ outputValue WRITE setOutputValue NOTIFY outputValueChanged)
    Q_PROPERTY(bool directValue READ directValue WRITE setDirectValue NOTIFY directValueChanged)
    Q_PROPERTY(double antiWindupHi READ antiWindupHi WRITE setAntiWindupHi NOTIFY antiWindupHiChanged)
    Q_PROPERTY(double antiWindupLow READ antiWindupLow WRITE setAntiWindupLow NOTIFY antiWindupLowChanged)

public:
    enum InputType {
        DMX_In_Input = 0,
        DMX_Out_Input = 1,
        Analog_Input = 2,
        ExternalAnalog_Input = 3,
        Modbus_Input = 4,
        Constant = 5
    };
    Q_ENUM(InputType)
    enum OutputType { DMX_Output = 0, Control_Output = 1 };
    Q_ENUM(OutputType)

    explicit PIDController(QObject* parent = nullptr);
    PIDController(const PIDController& other);
    // Copies the loop settings only, silently.
    PIDController& operator=(const PIDController& other);
    ~PIDController() override = default;

    bool active() const { return m_active; }
    double kp() const { return m_kp; }
    double ki() const { return m_ki; }
    double kd() const { return m_kd; }
    InputType inputType() const { return m_inputType; }
    OutputType outputType() const { return m_outputType; }
    InputType setpointType() const { return m_setpointType; }
    int inputValue() const { return m_inputValue; }
    int setpointValue() const { return m_setpointValue; }
    int outputValue() const { return m_outputValue; }
    bool directValue() const { return m_directValue; }
    double antiWindupHi() const { return m_antiWindupHi; }
    double antiWindupLow() const { return m_antiWindupLow; }

    // The numbers an input or setpoint of `type` may name on a controller of `family` (its
    // ControllerFamily name), first and last: channels and inputs counted from 1, a
    // constant setpoint's level from 0. First above last where the family has none.
    static QPair<int, int> inputNumberRange(const QString& family, InputType type);
    // The same for the output: the DMX output channel; none for a control output, which
    // names no number.
    static std::optional<QPair<int, int>> outputNumberRange(const QString& family, OutputType type);
    // What a number of `type` names, as a problem says it: "DMX input channel".
    static QString inputKind(InputType type);

public slots:
    void setActive(bool active);
    void setKp(double kp);
    void setKi(double ki);
    void setKd(double kd);
    void setInputType(PIDController::InputType inputType);
    void setOutputType(PIDController::OutputType outputType);
    void setSetpointType(PIDController::InputType setpointType);
    void setInputValue(int inputValue);
    void setSetpointValue(int setpointValue);
    void setOutputValue(int outputValue);
    void setDirectValue(bool directValue);
    void setAntiWindupHi(double antiWindupHi);
    void setAntiWindupLow(double antiWindupLow);

signals:
    void activeChanged(bool active);
    void kpChanged(double kp);
    void kiChanged(double ki);
    void kdChanged(double kd);
    void inputTypeChanged(PIDController::InputType inputType);
    void outputTypeChanged(PIDController::OutputType outputType);
    void setpointTypeChanged(PIDController::InputType setpointType);
    void inputValueChanged(int inputValue);
    void setpointValueChanged(int setpointValue);
    void outputValueChanged(int outputValue);
    void directValueChanged(bool directValue);
    void antiWindupHiChanged(double antiWindupHi);
    void antiWindupLowChanged(double antiWindupLow);

private:
    void copySettings(const PIDController& other);

    bool m_active = false;
    double m_kp = 0.1;
    double m_ki = 0.2;
    double m_kd = 0.05;
    InputType m_inputType = DMX_In_Input;
    OutputType m_outputType = DMX_Output;
    InputType m_setpointType = DMX_In_Input;
    int m_inputValue = 1;
    int m_setpointValue = 2;
    int m_outputValue = 1;
    bool m_directValue = false;
    double m_antiWindupHi = 255.0;
    double m_antiWindupLow = 0.0;
};
