// Upload throughput of a controller session to the emulator, next to what plain TCP
// carries on the same loopback interface in the same run.
#include "controlleremulator.h"
#include "controller/link/upgrader_nv515.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Reads everything it is sent and answers one byte per `chunk` bytes received.
class RawSink : public QObject
{
public:
    explicit RawSink(qint64 chunk)
        : m_chunk(chunk)
    {
    }
    quint16 listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_received += socket->readAll().size();
                while (m_received >= m_chunk) {
                    m_received -= m_chunk;
                    socket->write("k", 1);
                }
            });
        });
        m_server.listen(QHostAddress::LocalHost, 0);
        return m_server.serverPort();
    }

private:
    QTcpServer m_server{this}; // a child, so it moves with the sink
    qint64 m_chunk;
    qint64 m_received = 0;
};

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

void BM_UploadToEmulator(benchmark::State& state)
{
    Link link;
    if (!link.open()) {
        state.SkipWithError("emulator login failed");
        return;
    }
    const QByteArray data(int(state.range(0)), '\x5A');
    for (auto _ : state) {
        if (!link.session->writeFile(QStringLiteral("movie_0.bin"), data.constData(), data.size())) {
            state.SkipWithError("upload failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_RawTcpLoopback(benchmark::State& state)
{
    const qint64 size = state.range(0);
    QThread thread;
    auto* sink = new RawSink(size);
    sink->moveToThread(&thread);
    thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(sink, [sink, &port] { port = sink->listen(); }, Qt::BlockingQueuedConnection);
    QTcpSocket socket;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000)) {
        state.SkipWithError("no connection");
    } else {
        const QByteArray data(int(size), '\x5A');
        for (auto _ : state) {
            socket.write(data);
            while (socket.bytesToWrite() > 0)
                socket.waitForBytesWritten(3000);
            while (socket.bytesAvailable() < 1)
                socket.waitForReadyRead(3000);
            socket.read(1);
        }
        state.SetBytesProcessed(state.iterations() * size);
    }
    socket.abort();
    QMetaObject::invokeMethod(sink, [sink] { delete sink; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

} // namespace

BENCHMARK(BM_UploadToEmulator)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawTcpLoopback)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
