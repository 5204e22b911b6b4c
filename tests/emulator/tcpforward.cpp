#include "tcpforward.h"
#include "goneroute.h"

#include "link/connectionreset.h"

#include <QAtomicInt>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The client's leg of a relayed connection, on its descriptor. Qt reads a socket as soon as it
// is readable; this leg reads only while the route lets it, so that what the client sends
// during a drop, and its close, wait in the system's queue as they wait at the client over a
// real route.
class ClientLeg : public QObject
{
public:
    ClientLeg(int descriptor, QObject* parent)
        : QObject(parent)
        , m_descriptor(descriptor)
        , m_readable(new QSocketNotifier(descriptor, QSocketNotifier::Read, this))
        , m_writable(new QSocketNotifier(descriptor, QSocketNotifier::Write, this))
    {
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        const int on = 1;
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, socklen_t(sizeof on));
        m_writable->setEnabled(false);
        connect(m_readable, &QSocketNotifier::activated, this, [this] { readAvailable(); });
        connect(m_writable, &QSocketNotifier::activated, this, [this] { flush(); });
    }

    ~ClientLeg() override
    {
        received = nullptr;
        closeNow();
    }

    // What the client sent, in the order it came; then once a null array, at the leg's end
    // (the client's close or reset, or the forward's own).
    std::function<void(const QByteArray&)> received;

    void write(const QByteArray& bytes)
    {
        if (m_descriptor < 0)
            return;
        m_unsent += bytes;
        flush();
    }

    // Closes once what was written has gone, reading nothing more, as a socket's
    // disconnectFromHost() does.
    void disconnectFromHost()
    {
        m_closing = true;
        m_readable->setEnabled(false);
        flush();
    }

    void abort() { closeNow(); }

    // Held: nothing is read, so the client's bytes and its close stay in the system.
    void setReading(bool reading)
    {
        m_reading = reading;
        if (m_descriptor >= 0 && !m_closing)
            m_readable->setEnabled(reading);
    }

    // Whether the connection broke at the client's side (its reset) while nothing read it.
    bool takeBreak()
    {
        int error = 0;
        socklen_t size = sizeof error;
        return m_descriptor >= 0 && ::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error != 0;
    }

private:
    int m_descriptor;
    QSocketNotifier* m_readable;
    QSocketNotifier* m_writable;
    QByteArray m_unsent;
    bool m_reading = true;
    bool m_closing = false;
    bool m_told = false;

    void readAvailable()
    {
        // A bounded turn, so that a client that never pauses leaves the thread its other work.
        QByteArray bytes;
        char buffer[16384];
        bool ended = false;
        while (bytes.size() < 256 * 1024) {
            const ssize_t got = ::recv(m_descriptor, buffer, sizeof buffer, 0);
            if (got > 0) {
                bytes.append(buffer, int(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        const QPointer<ClientLeg> self(this);
        if (!bytes.isEmpty() && received)
            received(bytes);
        if (!self || !ended || m_descriptor < 0)
            return;
        // The client closed (or reset): what it is still owed goes, then the leg closes.
        m_readable->setEnabled(false);
        tellEnd();
        if (self)
            disconnectFromHost();
    }

    void flush()
    {
        while (!m_unsent.isEmpty() && m_descriptor >= 0) {
            const ssize_t sent = ::send(m_descriptor, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL);
            if (sent > 0) {
                m_unsent.remove(0, int(sent));
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_writable->setEnabled(true);
                return;
            }
            closeNow(); // the client has gone
            return;
        }
        if (m_descriptor < 0)
            return;
        m_writable->setEnabled(false);
        if (m_closing)
            closeNow();
    }

    void closeNow()
    {
        if (m_descriptor < 0)
            return;
        // The notifiers leave the descriptor before it closes.
        m_readable->setEnabled(false);
        m_writable->setEnabled(false);
        ::close(m_descriptor);
        m_descriptor = -1;
        m_unsent.clear();
        tellEnd();
    }

    void tellEnd()
    {
        if (m_told)
            return;
        m_told = true;
        if (received)
            received(QByteArray());
    }
};

// Hands each connection's descriptor over as it comes, for a ClientLeg.
class LegServer : public QTcpServer
{
public:
    explicit LegServer(QObject* parent)
        : QTcpServer(parent)
    {
    }
    std::function<void(int)> accepted;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (accepted)
            accepted(int(descriptor));
        else
            ::close(int(descriptor));
    }
};

} // namespace

// The forward's sockets, on its thread.
class TcpForwardCore : public QObject
{
public:
    bool listen(const QList<quint16>& targets, QList<quint16>* ports)
    {
        setTargets(targets);
        for (int index = 0; index < targets.size(); ++index) {
            auto* server = new LegServer(this);
            if (!server->listen(QHostAddress::LocalHost, 0))
                return false;
            server->accepted = [this, index](int descriptor) { accept(descriptor, target(index)); };
            ports->append(server->serverPort());
            m_servers.append(server);
            m_ports.append(server->serverPort());
        }
        return true;
    }

    // Every relayed connection cut at once, both legs, as a link that drops does.
    bool cut()
    {
        const QList<RelayPointer> relays = m_relays;
        for (const RelayPointer& relay : relays) {
            if (relay->in)
                relay->in->abort();
            if (relay->out)
                relay->out->abort();
        }
        return true;
    }

    // Refusing: nothing listens on the forward's ports, so a connection is refused there.
    bool setRefusing(bool refusing)
    {
        bool ok = true;
        for (int index = 0; index < m_servers.size(); ++index) {
            QTcpServer* server = m_servers.at(index);
            if (refusing)
                server->close();
            else if (!server->isListening())
                ok = server->listen(QHostAddress::LocalHost, m_ports.at(index)) && ok;
        }
        return ok;
    }

    // The route drops: every relay open now is held, new connections are refused.
    bool drop()
    {
        for (const RelayPointer& relay : qAsConst(m_relays)) {
            relay->held = true;
            if (!relay->kept) {
                relay->kept = true;
                m_kept.ref();
            }
            if (relay->in)
                relay->in->setReading(false);
        }
        return setRefusing(true);
    }

    // What the held relays kept goes on, but for those whose client reset meanwhile: the reset
    // drops at the client what a real route held there, and reaches the device as a reset.
    bool release()
    {
        const QList<RelayPointer> relays = m_relays;
        for (const RelayPointer& relay : relays) {
            if (!relay->held)
                continue;
            relay->held = false;
            if (relay->in && relay->in->takeBreak()) {
                relay->toDevice.clear();
                relay->toClient.clear();
                relay->pending.clear();
                if (relay->out)
                    ConnectionReset::reset(*relay->out);
                if (relay->in)
                    relay->in->abort();
                continue;
            }
            while (!relay->held && !relay->toDevice.isEmpty())
                deliverNext(relay, true);
            while (!relay->held && !relay->toClient.isEmpty())
                deliverNext(relay, false);
            if (relay->in)
                relay->in->setReading(true);
        }
        return true;
    }

    void dropAfterNextReply() { m_dropAfterReply.storeRelaxed(1); }
    int keptCount() const { return m_kept.loadRelaxed(); }

    // Set from any thread; read as each connection comes.
    void setTargets(const QList<quint16>& targets)
    {
        QMutexLocker locker(&m_targetsMutex);
        m_targets = targets;
    }

    void setDelay(int ms) { m_delayMs.storeRelaxed(ms); }

    void shutdown()
    {
        // Children: the servers and every relayed leg, which no longer follow each other.
        for (const RelayPointer& relay : qAsConst(m_relays)) {
            if (relay->in)
                relay->in->received = nullptr;
        }
        const QList<QObject*> children = this->children();
        for (QObject* child : children)
            child->disconnect(this);
        for (QObject* child : children) {
            if (auto* socket = qobject_cast<QTcpSocket*>(child))
                socket->abort();
            delete child;
        }
        m_relays.clear();
    }

private:
    // One relayed connection: its legs and what is on its way each way (a null array is the
    // side's close), each piece going on after the forward's delay, in the order it came.
    struct Relay
    {
        QPointer<ClientLeg> in;
        QPointer<QTcpSocket> out;
        QList<QByteArray> toDevice;
        QList<QByteArray> toClient;
        QByteArray pending; // what comes before the device's leg is up
        bool held = false;  // the route has dropped: nothing goes either way
        bool kept = false;  // held by a drop and not ended yet
        bool inEnded = false;
        bool outEnded = false;
    };
    using RelayPointer = QSharedPointer<Relay>;

    QList<QTcpServer*> m_servers;
    QList<quint16> m_ports; // each server's, to listen on again
    QMutex m_targetsMutex;
    QList<quint16> m_targets;
    QAtomicInt m_delayMs{0};
    QList<RelayPointer> m_relays;
    QAtomicInt m_kept{0};
    QAtomicInt m_dropAfterReply{0};

    void later(const RelayPointer& relay, bool toDevice, const QByteArray& piece)
    {
        QList<QByteArray>& queue = toDevice ? relay->toDevice : relay->toClient;
        queue.append(piece);
        if (relay->held)
            return; // goes at the release
        const int delay = m_delayMs.loadRelaxed();
        const auto next = [this, relay, toDevice] { deliverNext(relay, toDevice); };
        if (delay <= 0 && queue.size() == 1)
            next();
        else
            QTimer::singleShot(qMax(0, delay), this, next);
    }

    void deliverNext(const RelayPointer& relay, bool toDevice)
    {
        QList<QByteArray>& queue = toDevice ? relay->toDevice : relay->toClient;
        if (relay->held || queue.isEmpty())
            return;
        const QByteArray piece = queue.takeFirst();
        if (toDevice)
            deliverToDevice(relay, piece);
        else
            deliverToClient(relay, piece);
    }

    void deliverToDevice(const RelayPointer& relay, const QByteArray& piece)
    {
        QTcpSocket* out = relay->out;
        if (piece.isNull()) {
            if (out && out->state() == QAbstractSocket::ConnectedState)
                closeTowardsDevice(out);
            else if (out && out->state() != QAbstractSocket::UnconnectedState)
                out->disconnectFromHost();
        } else if (out && out->state() == QAbstractSocket::ConnectedState) {
            out->write(piece);
        } else {
            relay->pending.append(piece);
        }
    }

    // The client's close goes on as a half close, once what it sent has gone: the device takes
    // it all, then closes its side, which ends the relay.
    void closeTowardsDevice(QTcpSocket* out)
    {
        const auto shut = [out] {
            if (out->bytesToWrite() == 0 && out->state() == QAbstractSocket::ConnectedState)
                ::shutdown(int(out->socketDescriptor()), SHUT_WR);
        };
        out->flush();
        if (out->bytesToWrite() == 0)
            shut();
        else
            connect(out, &QTcpSocket::bytesWritten, this, shut);
    }

    void deliverToClient(const RelayPointer& relay, const QByteArray& piece)
    {
        ClientLeg* in = relay->in;
        if (!in)
            return;
        if (piece.isNull()) {
            in->disconnectFromHost();
            return;
        }
        in->write(piece);
        // A drop asked for after the next reply: the client has it, and what it sends next is held.
        if (m_dropAfterReply.testAndSetRelaxed(1, 0))
            drop();
    }

    void ended(const RelayPointer& relay)
    {
        if (!relay->inEnded || !relay->outEnded || !m_relays.removeOne(relay))
            return;
        if (relay->kept)
            m_kept.deref();
    }

    quint16 target(int index)
    {
        QMutexLocker locker(&m_targetsMutex);
        return m_targets.value(index);
    }

    void accept(int descriptor, quint16 target)
    {
        const RelayPointer relay = RelayPointer::create();
        auto* inbound = new ClientLeg(descriptor, this);
        auto* outbound = new QTcpSocket(this);
        outbound->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        relay->in = inbound;
        relay->out = outbound;
        m_relays.append(relay);
        const QPointer<QTcpSocket> out(outbound);
        inbound->received = [this, relay](const QByteArray& piece) {
            if (piece.isNull()) {
                // A side that closes closes the other, once what it sent has gone on.
                relay->inEnded = true;
                if (relay->in)
                    relay->in->deleteLater();
                later(relay, true, QByteArray());
                ended(relay);
            } else {
                later(relay, true, piece);
            }
        };
        connect(outbound, &QTcpSocket::connected, this, [relay, out] {
            if (out && !relay->pending.isEmpty())
                out->write(relay->pending);
            relay->pending.clear();
        });
        connect(outbound, &QTcpSocket::readyRead, this, [this, relay, out] {
            if (out)
                later(relay, false, out->readAll());
        });
        connect(outbound, &QTcpSocket::disconnected, this, [this, relay, out] {
            if (out)
                out->deleteLater();
            relay->outEnded = true;
            later(relay, false, QByteArray());
            ended(relay);
        });
        connect(outbound, &QAbstractSocket::errorOccurred, this, [this, relay, out](QAbstractSocket::SocketError) {
            // The device refused the second leg: the first is cut off as well.
            if (out && out->state() == QAbstractSocket::UnconnectedState) {
                out->deleteLater();
                relay->outEnded = true;
                if (relay->held)
                    later(relay, false, QByteArray());
                else if (relay->in)
                    relay->in->abort();
                ended(relay);
            }
        });
        outbound->connectToHost(QHostAddress::LocalHost, target);
    }
};

TcpForward::TcpForward() = default;

TcpForward::~TcpForward()
{
    forgetLogoffsOwedAt(m_ports);
    stop();
}

bool TcpForward::start(const QList<quint16>& targets)
{
    m_ports.clear();
    QList<quint16>* ports = &m_ports;
    const bool started = m_thread.start([] { return new TcpForwardCore; },
                                        [&targets, ports](TcpForwardCore& core) { return core.listen(targets, ports); });
    // A new route at these ports: what this program owed there was owed by another, gone.
    if (started)
        forgetLogoffsOwedAt(m_ports);
    return started;
}

void TcpForward::stop()
{
    m_thread.stop();
    m_ports.clear();
}

void TcpForward::setDelayMs(int ms)
{
    if (TcpForwardCore* core = m_thread.core())
        core->setDelay(ms);
}

bool TcpForward::cutConnections()
{
    return m_thread.run([](TcpForwardCore& core) { return core.cut(); });
}

bool TcpForward::setRefusing(bool refusing)
{
    return m_thread.run([refusing](TcpForwardCore& core) { return core.setRefusing(refusing); });
}

bool TcpForward::drop()
{
    return m_thread.run([](TcpForwardCore& core) { return core.drop(); });
}

bool TcpForward::restore()
{
    return setRefusing(false);
}

bool TcpForward::releaseHeld()
{
    return m_thread.run([](TcpForwardCore& core) { return core.release(); });
}

void TcpForward::dropAfterNextReply()
{
    if (TcpForwardCore* core = m_thread.core())
        core->dropAfterNextReply();
}

int TcpForward::heldConnections() const
{
    TcpForwardCore* core = m_thread.core();
    return core ? core->keptCount() : 0;
}

void TcpForward::setTargets(const QList<quint16>& targets)
{
    // Guarded by the core's own lock, so that a call from another emulator's thread needs no turn of ours.
    if (TcpForwardCore* core = m_thread.core())
        core->setTargets(targets);
}

quint16 TcpForward::port(int index) const
{
    return m_ports.value(index, 0);
}

QList<int> TcpForward::ports() const
{
    QList<int> ports;
    for (const quint16 port : m_ports)
        ports.append(port);
    return ports;
}
