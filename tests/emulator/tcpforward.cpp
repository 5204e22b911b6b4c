#include "tcpforward.h"
#include "goneroute.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// The forward's sockets, on its thread.
class TcpForwardCore : public QObject
{
public:
    bool listen(const QList<quint16>& targets, QList<quint16>* ports)
    {
        setTargets(targets);
        for (int index = 0; index < targets.size(); ++index) {
            auto* server = new QTcpServer(this);
            if (!server->listen(QHostAddress::LocalHost, 0))
                return false;
            connect(server, &QTcpServer::newConnection, this, [this, server, index] { accept(server, target(index)); });
            ports->append(server->serverPort());
            m_servers.append(server);
            m_ports.append(server->serverPort());
        }
        return true;
    }

    // Every relayed connection cut at once, both legs, as a link that drops does.
    bool cut()
    {
        const QList<QTcpSocket*> sockets = findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly);
        for (QTcpSocket* socket : sockets)
            socket->abort();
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

    // Set from any thread; read as each connection comes.
    void setTargets(const QList<quint16>& targets)
    {
        QMutexLocker locker(&m_targetsMutex);
        m_targets = targets;
    }

    void setDelay(int ms) { m_delayMs.storeRelaxed(ms); }

    void shutdown()
    {
        // Children: the servers and every relayed socket, which no longer follow each other.
        const QList<QObject*> children = this->children();
        for (QObject* child : children)
            child->disconnect(this);
        for (QObject* child : children) {
            if (auto* socket = qobject_cast<QTcpSocket*>(child))
                socket->abort();
            delete child;
        }
    }

private:
    QList<QTcpServer*> m_servers;
    QList<quint16> m_ports; // each server's, to listen on again
    QMutex m_targetsMutex;
    QList<quint16> m_targets;
    QAtomicInt m_delayMs{0};

    // What one side sent, on its way to the other: a null array is the side's close. Each
    // piece goes on after the forward's delay, in the order it came.
    using Queue = QSharedPointer<QList<QByteArray>>;

    void later(const Queue& queue, const QByteArray& piece, const std::function<void(const QByteArray&)>& deliver)
    {
        queue->append(piece);
        const int delay = m_delayMs.loadRelaxed();
        const auto next = [queue, deliver] {
            if (!queue->isEmpty())
                deliver(queue->takeFirst());
        };
        if (delay <= 0 && queue->size() == 1)
            next();
        else
            QTimer::singleShot(qMax(0, delay), this, next);
    }

    quint16 target(int index)
    {
        QMutexLocker locker(&m_targetsMutex);
        return m_targets.value(index);
    }

    void accept(QTcpServer* server, quint16 target)
    {
        while (QTcpSocket* inbound = server->nextPendingConnection()) {
            inbound->setParent(this);
            auto* outbound = new QTcpSocket(this);
            outbound->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            inbound->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QPointer<QTcpSocket> in(inbound);
            QPointer<QTcpSocket> out(outbound);
            // What comes before the second leg is up waits for it.
            auto pending = QSharedPointer<QByteArray>::create();
            const Queue toDevice = Queue::create();
            const Queue toClient = Queue::create();
            const auto deliverToDevice = [out, pending](const QByteArray& piece) {
                if (piece.isNull()) {
                    if (out && out->state() != QAbstractSocket::UnconnectedState)
                        out->disconnectFromHost();
                } else if (out && out->state() == QAbstractSocket::ConnectedState) {
                    out->write(piece);
                } else {
                    pending->append(piece);
                }
            };
            const auto deliverToClient = [in](const QByteArray& piece) {
                if (!in)
                    return;
                if (piece.isNull()) {
                    if (in->state() != QAbstractSocket::UnconnectedState)
                        in->disconnectFromHost();
                } else {
                    in->write(piece);
                }
            };
            connect(inbound, &QTcpSocket::readyRead, this, [this, in, toDevice, deliverToDevice] {
                if (in)
                    later(toDevice, in->readAll(), deliverToDevice);
            });
            connect(outbound, &QTcpSocket::connected, this, [out, pending] {
                if (out && !pending->isEmpty())
                    out->write(*pending);
                pending->clear();
            });
            connect(outbound, &QTcpSocket::readyRead, this, [this, out, toClient, deliverToClient] {
                if (out)
                    later(toClient, out->readAll(), deliverToClient);
            });
            // A side that closes closes the other, once what it sent has gone on.
            connect(inbound, &QTcpSocket::disconnected, this, [this, in, toDevice, deliverToDevice] {
                if (in)
                    in->deleteLater();
                later(toDevice, QByteArray(), deliverToDevice);
            });
            connect(outbound, &QTcpSocket::disconnected, this, [this, out, toClient, deliverToClient] {
                if (out)
                    out->deleteLater();
                later(toClient, QByteArray(), deliverToClient);
            });
            connect(outbound, &QAbstractSocket::errorOccurred, this, [in, out](QAbstractSocket::SocketError) {
                // The device refused the second leg: the first is cut off as well.
                if (out && out->state() == QAbstractSocket::UnconnectedState) {
                    out->deleteLater();
                    if (in)
                        in->abort();
                }
            });
            outbound->connectToHost(QHostAddress::LocalHost, target);
        }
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
