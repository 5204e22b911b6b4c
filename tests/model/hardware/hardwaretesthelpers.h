#pragma once

// What the tests of the hardware model share.

#include <QList>
#include <QSignalSpy>

namespace hardwaretest {

// The first argument of every signal the spy caught, as integers.
inline QList<int> signalInts(const QSignalSpy& spy)
{
    QList<int> values;
    for (const auto& args : spy)
        values.append(args.at(0).toInt());
    return values;
}

} // namespace hardwaretest
