#pragma once

#include "emulatorthread.h"

#include <QList>
#include <QString>

class TcpForwardCore;

// A second route to a device for the tests: listens on 127.0.0.1 and relays every
// connection, byte for byte and both ways, to a port of the same address, as a port
// forward in front of a controller does. Each forwarded port gets a listening port of
// its own; a connection closed on one side is closed on the other (the client's close goes to
// the device as a half close, and the device's answer to it back). It runs on a thread of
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
    // The route drops, keeping what it was given, as a real one does: the connections it relays
    // are held (nothing goes either way, and what their clients send, their closes too, waits in
    // the system's queue as it waits at the client over a real route), and new connections are
    // refused. From any thread, once started.
    bool drop();
    // The route takes new connections again; those the drop held stay held.
    bool restore();
    // The held connections go on with what they kept, the clients' closes included. One whose
    // client reset it meanwhile reaches the device as a reset, with nothing of what it kept: at
    // the client, a reset discards what a real route still held there (this computer's system
    // queues what a client sent to the forward, and would hand it over after a reset).
    bool releaseHeld();
    // Drops as drop() does right after it has handed the next bytes a device sends (on any
    // connection) to their client, so that the client's next request is held.
    void dropAfterNextReply();
    // The connections a drop held that have not ended yet. One released whose client had closed
    // ends when the device has closed its side after all it kept: the device has taken it.
    int heldConnections() const;
    // The port that forwards targets[index].
    quint16 port(int index) const;
    QList<int> ports() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

private:
    QList<quint16> m_ports;
    EmulatorThread<TcpForwardCore> m_thread{QStringLiteral("TCP forward")};
};
