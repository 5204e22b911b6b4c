// A connection given up with a reset: the system drops what it has not delivered yet, where
// a close in order hands it all over, however late the peer takes it.

#include "link/connectionreset.h"
#include "support/testregistry.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// A peer on 127.0.0.1 with a small receive buffer that reads nothing until asked: what is sent
// past its window waits in the sender's system, as it waits there over a route that drops.
class UnreadingPeer
{
public:
    UnreadingPeer()
    {
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        // Set before the connection comes, which takes it over, and its window with it.
        const int small = 4096;
        ::setsockopt(m_listening, SOL_SOCKET, SO_RCVBUF, &small, socklen_t(sizeof small));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listening, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_listening, 1) == 0
            && ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~UnreadingPeer()
    {
        for (const int descriptor : {m_connection, m_listening})
            if (descriptor >= 0)
                ::close(descriptor);
    }
    UnreadingPeer(const UnreadingPeer&) = delete;
    UnreadingPeer& operator=(const UnreadingPeer&) = delete;

    quint16 port() const { return m_port; }

    bool accept()
    {
        m_connection = ::accept(m_listening, nullptr, nullptr);
        // A read that waits past this is a fault of the test, not an end of the connection.
        const timeval patience{30, 0};
        return m_connection >= 0
            && ::setsockopt(m_connection, SOL_SOCKET, SO_RCVTIMEO, &patience, socklen_t(sizeof patience)) == 0;
    }

    // Everything the connection brings from now to its end, and how it ended: 0 in order, else
    // the error of the read that ended it.
    QPair<QByteArray, int> readToTheEnd()
    {
        QByteArray bytes;
        char buffer[4096];
        forever {
            const ssize_t got = ::recv(m_connection, buffer, sizeof buffer, 0);
            if (got > 0)
                bytes.append(buffer, int(got));
            else if (got == 0)
                return {bytes, 0};
            else if (errno != EINTR)
                return {bytes, errno};
        }
    }

private:
    int m_listening = -1;
    int m_connection = -1;
    quint16 m_port = 0;
};

} // namespace

class TestConnectionReset : public QObject
{
    Q_OBJECT

private slots:
    // A block far larger than the peer's window, and a last frame after it, handed whole to the
    // system before the peer reads anything. Reset, the peer gets the reset and never the last
    // frame (nor the rest of what waited here), only what had reached its own queue before;
    // closed in order, it gets every byte, then the end.
    void resetDropsWhatThePeerHasNotTaken_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("reset") << true;
        QTest::newRow("closed in order") << false;
    }

    void resetDropsWhatThePeerHasNotTaken()
    {
        QFETCH(bool, reset);
        UnreadingPeer peer;
        QVERIFY(peer.port() != 0);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, peer.port());
        QVERIFY(socket.waitForConnected(30000));
        QVERIFY(peer.accept());
        socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 1 << 20);
        const QByteArray last("LOGOFF");
        const QByteArray sent = QByteArray(48 * 1024, 'x') + last;
        QCOMPARE(socket.write(sent), qint64(sent.size()));
        socket.flush();
        QCOMPARE(socket.bytesToWrite(), qint64(0)); // all of it with the system

        if (reset)
            QVERIFY(ConnectionReset::reset(socket));
        else
            socket.disconnectFromHost();
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);

        const QPair<QByteArray, int> read = peer.readToTheEnd();
        if (reset) {
            QCOMPARE(read.second, ECONNRESET);
            QVERIFY2(read.first.size() < sent.size() - last.size(), qPrintable(QString::number(read.first.size())));
            QVERIFY(!read.first.contains(last));
        } else {
            QCOMPARE(read.second, 0);
            QCOMPARE(read.first.size(), sent.size());
            QVERIFY(read.first == sent);
        }
    }
};

NV_TEST_GUILESS_MAIN(TestConnectionReset)
#include "tst_connectionreset.moc"
