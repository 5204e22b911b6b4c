// Upload throughput of a controller session to the emulator, beside stop-and-wait anchors
// of the same block size on the same loopback interface, in the same run.
//
// Both anchors send the session's frames (1029 bytes: a 1024-byte block behind its header
// and length) and wait for a 4-byte acknowledgement before the next one, with one send and
// one receive call per block on blocking sockets:
// - raw peer: the peer is a blocking socket on its own thread (read a frame, answer);
// - Qt peer: the peer is an event-loop thread answering on readyRead, as the emulator does,
//   so the difference to the session is the session's own cost.
// The session also uploads to the raw anchor's peer (the minimal controller below, logged in
// at the emulator first), which shows what the session costs without the emulator.
// Run with --benchmark_enable_random_interleaving=true and repetitions to interleave them.
#include "controlleremulator.h"
#include "link/linkframe.h"
#include "link/upgrader_nv515.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int frameSize = LinkFrame::HeaderSize + 2 + LinkFrame::BlockSize; // 1029
constexpr int ackSize = 4;

// Answers every whole frame it receives with a 4-byte acknowledgement, from an event loop.
class QtPeer : public QObject
{
public:
    quint16 listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_buffer.append(socket->readAll());
                while (m_buffer.size() >= LinkFrame::HeaderSize) {
                    const int total = LinkFrame::totalLength(m_buffer.constData());
                    if (m_buffer.size() < total)
                        break;
                    m_buffer.remove(0, total);
                    socket->write(LinkFrame::make(5, ackSize));
                }
            });
        });
        m_server.listen(QHostAddress::LocalHost, 0);
        return m_server.serverPort();
    }

private:
    QTcpServer m_server{this}; // a child, so it moves with the peer
    QByteArray m_buffer;
};

bool sendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

bool receiveAll(int fd, char* data, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::recv(fd, data, size, 0);
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

void setNoDelay(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    setNoDelay(fd);
    return fd;
}

// The blocking side: one send of a whole frame, one receive of its acknowledgement.
bool stopAndWait(int fd, const std::vector<char>& frame, qint64 bytes)
{
    char ack[ackSize];
    for (qint64 sent = 0; sent < bytes; sent += LinkFrame::BlockSize) {
        if (!sendAll(fd, frame.data(), frame.size()) || !receiveAll(fd, ack, sizeof ack))
            return false;
    }
    return true;
}

std::vector<char> blockFrame()
{
    std::vector<char> frame(frameSize, '\x5A');
    frame[0] = 5;
    frame[1] = char(frameSize & 0xFF);
    frame[2] = char(frameSize >> 8);
    return frame;
}

// The timed part of an anchor: the same blocks sent one by one over the connection.
void runStopAndWait(benchmark::State& state, int fd)
{
    if (fd < 0) {
        state.SkipWithError("no connection");
        return;
    }
    const std::vector<char> frame = blockFrame();
    for (auto _ : state) {
        if (!stopAndWait(fd, frame, state.range(0))) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    ::close(fd);
}

struct Link
{
    ControllerEmulator emulator{ControllerEmulator::NV515};
    std::unique_ptr<Upgrader_NV515> session;

    bool open()
    {
        if (!emulator.start())
            return false;
        session = std::make_unique<Upgrader_NV515>();
        session->setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
        session->setPortNumber(0, emulator.loginPort());
        session->setPortNumber(1, emulator.commandPort());
        return session->login() == Upgrader::LOGIN_OK;
    }
};

// Sends one block of the benchmark's size as a file, again and again, over a logged-in link.
void uploadRepeatedly(benchmark::State& state, Link& link)
{
    const QByteArray data(int(state.range(0)), '\x5A');
    for (auto _ : state) {
        if (!link.session->writeFile(QStringLiteral("movie_0.bin"), data.constData(), data.size())) {
            state.SkipWithError("upload failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_UploadToEmulator(benchmark::State& state)
{
    Link link;
    if (!link.open()) {
        state.SkipWithError("emulator login failed");
        return;
    }
    uploadRepeatedly(state, link);
}

void BM_StopAndWaitQtPeer(benchmark::State& state)
{
    QThread thread;
    auto* peer = new QtPeer;
    peer->moveToThread(&thread);
    thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(peer, [peer, &port] { port = peer->listen(); }, Qt::BlockingQueuedConnection);
    runStopAndWait(state, connectTo(port));
    QMetaObject::invokeMethod(peer, [peer] { delete peer; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

// A minimal controller on a blocking socket of its own thread: it reads a frame (its
// header, then the rest) and answers with a 4-byte acknowledgement carrying the frame's
// code, as a controller acknowledges a file block. The raw anchor's peer, and the peer of
// the session's run without the emulator.
class EchoController
{
public:
    EchoController()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 1) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    // Ends a connection still open too (a session keeps its own).
    ~EchoController()
    {
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        const int connection = m_connection.load();
        if (connection >= 0)
            ::shutdown(connection, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_connection >= 0)
            ::close(m_connection);
        if (m_listener >= 0)
            ::close(m_listener);
    }

    quint16 port() const { return m_port; }

private:
    void serve()
    {
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            return;
        m_connection = fd;
        setNoDelay(fd);
        std::vector<char> frame(65536);
        char ack[ackSize] = {0, char(ackSize), 0, 0};
        for (;;) {
            if (!receiveAll(fd, frame.data(), LinkFrame::HeaderSize))
                break;
            const int total = LinkFrame::totalLength(frame.data());
            if (total < LinkFrame::HeaderSize
                || !receiveAll(fd, frame.data() + LinkFrame::HeaderSize, size_t(total - LinkFrame::HeaderSize)))
                break;
            ack[0] = frame[0];
            if (!sendAll(fd, ack, sizeof ack))
                break;
        }
    }

    int m_listener = -1;
    std::atomic<int> m_connection{-1};
    quint16 m_port = 0;
    std::thread m_thread;
};

// The session's upload to the minimal controller instead of the emulator: logged in at the
// emulator, then its commands go to the controller above.
void BM_UploadToEchoController(benchmark::State& state)
{
    Link link;
    if (!link.open()) {
        state.SkipWithError("emulator login failed");
        return;
    }
    EchoController controller;
    if (controller.port() == 0) {
        state.SkipWithError("no listener");
        return;
    }
    link.session->setPortNumber(1, controller.port());
    uploadRepeatedly(state, link);
}

void BM_StopAndWaitRawPeer(benchmark::State& state)
{
    EchoController peer;
    if (peer.port() == 0) {
        state.SkipWithError("no listener");
        return;
    }
    runStopAndWait(state, connectTo(peer.port()));
}

} // namespace

BENCHMARK(BM_UploadToEmulator)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UploadToEchoController)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StopAndWaitQtPeer)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StopAndWaitRawPeer)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
