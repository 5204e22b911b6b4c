#pragma once

class QAbstractSocket;

// The end of a connection given up with a request unanswered (a silence, a cut, a reply that
// cannot be read). A close would let the system deliver what it still holds, however late (a
// route back after a drop), and a logoff given up there would end a later login of ours; a
// reset drops it. A connection left after its answers came closes in order.
class ConnectionReset
{
public:
    // Aborts `socket` with a reset (SO_LINGER on for 0 s): the system discards what it has not
    // delivered. False when the system would not take the setting: the socket is closed all the same.
    static bool reset(QAbstractSocket& socket);
};
