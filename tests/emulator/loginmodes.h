#pragma once

// The controller emulator's two ways of taking a second login, as rows of a test's table:
// the column "mode" holds the ControllerEmulator::SessionMode.

#include "controlleremulator.h"
#include "tcpforward.h"

#include <QtTest>

namespace loginmodes {

// Calls `rows` with each of the emulator's login modes and its row name.
template<typename Rows>
void forEach(Rows rows)
{
    for (const int mode : {int(ControllerEmulator::RefuseSecondLogin), int(ControllerEmulator::OneLoginPerClient)})
        rows(mode, mode == ControllerEmulator::RefuseSecondLogin ? "one login" : "per client");
}

// The column "mode" and a row for each login mode.
inline void addRows()
{
    QTest::addColumn<int>("mode");
    forEach([](int mode, const char* name) { QTest::newRow(name) << mode; });
}

// Each login mode twice, with the column `column` true in the row named `yes`, false in `no`.
inline void addRowsWith(const char* column, const char* yes, const char* no)
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>(column);
    forEach([yes, no](int mode, const char* name) {
        QTest::addRow("%s, %s", name, yes) << mode << true;
        QTest::addRow("%s, %s", name, no) << mode << false;
    });
}

// Starts `controller` in login mode `mode`, keeping its one login for this computer until a
// logoff or a restart ends it (as a controller does that takes its client's connections for a
// link that may come back), and `route`, a forward to it that can be cut or refuse.
inline bool startWithARoute(ControllerEmulator& controller, TcpForward& route, int mode)
{
    controller.setSessionMode(ControllerEmulator::SessionMode(mode));
    controller.setKeepsLoginUntilLogoff(true);
    return controller.start() && route.start({controller.loginPort(), controller.commandPort()});
}

} // namespace loginmodes
