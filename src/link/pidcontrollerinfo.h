#pragma once

#include <QMetaType>

// Live state of one PID control loop of a controller.
struct PidControllerInfo
{
    bool active = false;
    quint8 transmission = 0; // non-zero: on
    quint8 setpoint = 0;
    quint8 output = 0;
    quint8 input = 0;
    qint16 error = 0;
    quint16 reserved = 0; // sent after the error; shown nowhere
    float integral = 0.0f;
};
Q_DECLARE_METATYPE(PidControllerInfo)
