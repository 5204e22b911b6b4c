#pragma once

// A controller that refuses the network query, the one that tells its MAC address, at some
// logins of a job: a firmware or an account that never answers it, or a refusal now and
// then. The rows of a table of such cases, and the faults that play each.

#include "controlleremulator.h"
#include "link/upgrader_515_517_296.h"

#include <QString>
#include <QStringList>

namespace macqueryrefusal {

// Every query; the first one only (the first login's); every one until the controller
// restarts, so that only the login after the restart tells it; only those after the restart.
inline QStringList cases()
{
    return {QStringLiteral("every time"), QStringLiteral("first only"), QStringLiteral("until the restart"),
            QStringLiteral("after the restart")};
}

// Arms `controller` to refuse its network query as `when` (one of cases()) says, with the
// reason a firmware that does not know the command gives. "until the restart" takes the
// controller's one action after its connections drop.
inline void arm(ControllerEmulator& controller, const QString& when)
{
    using U = Upgrader_515_517_296;
    ControllerEmulator::Fault refused{U::CMD_GET_NET_CONFIG, ControllerEmulator::Nack, 4, 0, -1};
    if (when == QLatin1String("first only")) {
        refused.count = 1;
        controller.addFault(refused);
    } else if (when == QLatin1String("until the restart")) {
        controller.addFault(refused);
        ControllerEmulator* restarted = &controller;
        controller.setAfterConnectionsLost([restarted] { restarted->clearFaults(); });
    } else if (when == QLatin1String("after the restart")) {
        controller.addFaultAfter(U::CMD_RESET, refused);
    } else {
        controller.addFault(refused);
    }
}

} // namespace macqueryrefusal
