#pragma once

#include <QObject>

// Connects each of the sender's signals to one functor, for a holder that only needs to
// know that something of its part changed.
template <typename Sender, typename Functor, typename... Signals>
void connectEach(Sender* sender, QObject* context, Functor functor, Signals... changeSignals)
{
    (QObject::connect(sender, changeSignals, context, functor), ...);
}

// Announces the changes of a part as the holder's: `announce(n)` with the number `locate`
// gives the part while the holder keeps it (a part dropped since, -1, says nothing).
// Connected once, however often the part is handed in.
template <typename Part, typename Locate, typename Announce>
void relayChanges(QObject* holder, Part* part, Locate locate, Announce announce)
{
    if (!part)
        return;
    QObject::disconnect(part, nullptr, holder, nullptr);
    part->connectChanges(holder, [part, locate, announce] {
        const int number = locate(part);
        if (number >= 0)
            announce(number);
    });
}
