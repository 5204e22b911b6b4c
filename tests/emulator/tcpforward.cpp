#include "tcpforward.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTcpServer>
#include <QTcpSocket>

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
        }
        return true;
    }

    // Set from any thread; read as each connection comes.
    void setTargets(const QList<quint16>& targets)
    {
        QMutexLocker locker(&m_targetsMutex);
        m_targets = targets;
    }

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
    QMutex m_targetsMutex;
    QList<quint16> m_targets;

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
            connect(inbound, &QTcpSocket::readyRead, this, [in, out, pending] {
                if (!in)
                    return;
                const QByteArray bytes = in->readAll();
                if (out && out->state() == QAbstractSocket::ConnectedState)
                    out->write(bytes);
                else
                    pending->append(bytes);
            });
            connect(outbound, &QTcpSocket::connected, this, [out, pending] {
                if (out && !pending->isEmpty())
                    out->write(*pending);
                pending->clear();
            });
            connect(outbound, &QTcpSocket::readyRead, this, [in, out] {
                if (in && out)
                    in->write(out->readAll());
            });
            // A side that closes closes the other, once what it sent has gone on.
            const auto follow = [](QPointer<QTcpSocket> closed, QPointer<QTcpSocket> other) {
                return [closed, other] {
                    if (closed)
                        closed->deleteLater();
                    if (other && other->state() != QAbstractSocket::UnconnectedState)
                        other->disconnectFromHost();
                };
            };
            connect(inbound, &QTcpSocket::disconnected, this, follow(in, out));
            connect(outbound, &QTcpSocket::disconnected, this, follow(out, in));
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
    stop();
}

bool TcpForward::start(const QList<quint16>& targets)
{
    m_ports.clear();
    QList<quint16>* ports = &m_ports;
    return m_thread.start([] { return new TcpForwardCore; },
                          [&targets, ports](TcpForwardCore& core) { return core.listen(targets, ports); });
}

void TcpForward::stop()
{
    m_thread.stop();
    m_ports.clear();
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
