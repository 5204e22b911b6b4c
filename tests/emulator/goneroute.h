#pragma once

// A route of the tests' own (an emulator's login port, a forward's) gone for good, or new at a
// port another had: the logoffs this program owes there can never be answered, and a later
// emulator given the same port (and, its serial free again, the same serial) is no controller
// they are owed to.

#include "link/controllerregistry.h"

#include <QList>

#include <algorithm>

inline void forgetLogoffsOwedAt(const QList<quint16>& loginPorts)
{
    const ControllerRegistry::Lock locked;
    QList<ControllerRegistry::PendingLogoff>& pending = ControllerRegistry::instance().pendingLogoffs;
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&loginPorts](const ControllerRegistry::PendingLogoff& logoff) {
                                     return logoff.where.address == QLatin1String("127.0.0.1")
                                         && loginPorts.contains(quint16(logoff.where.loginPort));
                                 }),
                  pending.end());
}
