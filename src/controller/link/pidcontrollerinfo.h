#pragma once

#include <QMetaType>

// Live state of one PID control loop of a controller.
struct PidControllerInfo
{
    bool active = false;
    bool transmission = false;
    quint8 setpoint = 0;
    quint8 outputValue = 0;
    quint8 inputValue = 0;
    qint16 error = 0;
    float integralValue = 0.0f;
};
Q_DECLARE_METATYPE(PidControllerInfo)
