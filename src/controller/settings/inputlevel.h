#pragma once

#include <QString>

// A level of an analog input (0 to 255) as the voltage of a 0 to 10 V input, two decimals.
inline QString inputLevelVolts(int level)
{
    return QString::number(level * 10.0 / 255.0, 'f', 2);
}
