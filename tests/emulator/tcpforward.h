#pragma once

#include "emulatorthread.h"

#include <QList>
#include <QString>

class TcpForwardCore;

// A second route to a device for the tests: listens on 127.0.0.1 and relays every
// connection, byte for byte and both ways, to a port of the same address, as a port
// forward in front of a controller does. Each forwarded port gets a listening port of
// its own; a connection closed on one side is closed on the other. It runs on a thread of
// its own, so a session may block its thread while it talks through it.
class TcpForward
{
public:
    TcpForward();
    ~TcpForward();

    // Forwards each of `targets` from a free port (0 when listening failed).
    bool start(const QList<quint16>& targets);
    void stop();
    // Connections that come from now on go to these ports instead, in the same order, as
    // a forward does that now leads elsewhere; those open stay where they are. From any thread.
    void setTargets(const QList<quint16>& targets);
    // Cuts every connection it relays, both legs at once, as a link that drops does; new ones
    // are relayed as before. From any thread, once started.
    bool cutConnections();
    // While refusing, nothing listens on the forward's ports (a connection there is refused,
    // as at a host whose forward is down); then it listens on the same ports again. Open
    // connections stay as they are. From any thread, once started.
    bool setRefusing(bool refusing);
    // Every piece of bytes, both ways, and every close go on `ms` late, in the order they came,
    // as over a slow remote link. From any thread, once started.
    void setDelayMs(int ms);
    // The port that forwards targets[index].
    quint16 port(int index) const;
    QList<int> ports() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

private:
    QList<quint16> m_ports;
    EmulatorThread<TcpForwardCore> m_thread{QStringLiteral("TCP forward")};
};
