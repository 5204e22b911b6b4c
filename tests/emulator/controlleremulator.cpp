#include "controlleremulator.h"
#include "goneroute.h"

#include "link/connectionreset.h"
#include "link/crypt.h"
#include "link/linkframe.h"
#include "link/linksecrets.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QSet>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <utility>
#include <QNetworkDatagram>

struct ControllerEmulator::State
{
    Model model = NV515;
    quint16 deviceType = 0;
    quint16 brand = 0;
    quint32 serial = (5u << 19) | (23u << 13) | 123u; // 16230123
    QByteArray firmware1 = "2.3.0.4";
    QByteArray firmware2 = "boot 1.0";
    int driverNumber = 0;
    QVector<UserRecord> users;
    ControllerEmulator::SessionMode sessionMode = ControllerEmulator::RefuseSecondLogin;
    bool keepsLoginUntilLogoff = false;
    bool sessionOpen = false;
    // The address of the client that holds the open login.
    QHostAddress sessionClient;
    int currentUser = -1;
    UserRecord outsideTable; // active when set
    QMap<QString, QByteArray> files;
    QByteArray name = "Emulated";
    QDateTime clockUtc = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26), Qt::UTC);
    qint16 offset1 = 60;
    qint16 offset2 = 0;
    QByteArray lastDateTimeFrame;
    quint8 rtc = 0;
    bool rtcReplies = true;
    bool ntpUse = false;
    QHostAddress ntpAddress = QHostAddress(QStringLiteral("10.0.0.1"));
    quint8 ntpStatus = 1;
    QByteArray netInUse = QByteArray::fromHex("0a1b2c3d4e5fc0a8010affffff00c0a80101080808080" "2");
    QByteArray netStored = QByteArray::fromHex("0a1b2c3d4e5fc0a80164ffffff00c0a80101080808080" "1");
    QByteArray lastNetConfigFrame;
    int resetCount = 0;
    int formatCount = 0;
    QMap<quint8, QByteArray> payloads;
    QByteArray lastLive;
    QList<QByteArray> events;
    QList<Module> modules;
    QByteArray hubFirmware;
    int resetDelayMs = 0;
    std::function<void()> afterConnectionsLost;
    EmulatorFaults<ControllerEmulator::Fault> faults;
    // Refuse faults: they decide before the request is carried out.
    EmulatorFaults<ControllerEmulator::Fault> refusals;
    // Requests that never arrive.
    EmulatorFaults<ControllerEmulator::Fault> unreached;
    // Faults armed once a request of the first code has been answered.
    QList<QPair<int, ControllerEmulator::Fault>> armedAfter;
    int withheld = 0;
    QList<QByteArray> received;
    QList<quint8> refusedWithoutLogin;
    QByteArray lastLogin;
    QStringList loginNames;
    quint16 loginPort = 0;
    quint16 commandPort = 0;
    quint16 discoveryPort = 0;
    bool customDiscoveryReplies = false;
    QList<QByteArray> discoveryReplies;
    QList<QByteArray> panelDiscoveryReplies;
    QList<QByteArray> discoveryRequests;
    QList<QPair<QString, QByteArray>> writtenFiles;
    EmulatedRdm rdm;

    void addFault(const ControllerEmulator::Fault& fault)
    {
        if (fault.kind == ControllerEmulator::Unreached)
            unreached.add(fault);
        else
            (fault.kind == ControllerEmulator::Refuse ? refusals : faults).add(fault);
    }
};

namespace {

enum : quint8 { EmuNack = 0x30 };
// A file block's header: code, frame length, data length, file size.
enum : int { FileBlockHeader = 9 };

int emulatorRecordSize(ControllerEmulator::Model model)
{
    return model == ControllerEmulator::NV296 ? 73 : 57;
}

int emulatorRecords(ControllerEmulator::Model model)
{
    return model == ControllerEmulator::NV515 ? 11 : model == ControllerEmulator::NV517 ? 7 : 19;
}

QByteArray emulatorNack(int reason)
{
    QByteArray frame = LinkFrame::make(EmuNack, 4);
    frame[3] = char(reason);
    return frame;
}

// The current user when the account the login took stands outside the user table.
constexpr int OutsideTable = -2;

QByteArray emulatorAck(quint8 code, int length = 4)
{
    return LinkFrame::make(code, length);
}

QByteArray emulatorRecordBytes(const ControllerEmulator::UserRecord& user, int recordSize)
{
    QByteArray record(recordSize, '\0');
    if (!user.active)
        return record;
    LinkFrame::putText(record, 0, user.name.toUtf8(), 16);
    LinkFrame::putText(record, 16, user.hash, 16);
    const int zoneFlags = recordSize - 41;
    for (int i = 0; i < zoneFlags; ++i)
        record[32 + i] = char(i < user.zones.size() ? user.zones.at(i) : 1);
    for (int i = 0; i < 8; ++i)
        record[32 + zoneFlags + i] = char(user.rights[i]);
    record[recordSize - 1] = 1;
    return record;
}

// The 564-byte answer to a discovery request, checksum last (CRC-32 with its field zero).
QByteArray emulatorDiscoveryReply(quint16 deviceType, const QByteArray& name, const QByteArray& net23, quint16 brand, quint32 serial)
{
    QByteArray reply(564, '\0');
    LinkFrame::put<quint16>(reply, 4, 4);
    LinkFrame::put<quint16>(reply, 10, 564);
    reply[12] = char(deviceType);
    LinkFrame::putText(reply, 13, name, 16);
    std::memcpy(reply.data() + 29, net23.leftJustified(23, '\0', true).constData(), 23);
    LinkFrame::put<quint16>(reply, 100, brand);
    LinkFrame::put<quint32>(reply, 372, serial);
    LinkFrame::put<quint32>(reply, 0, Crypt::crc32c(reply));
    return reply;
}

} // namespace

// The part that lives on the emulator's thread: servers, connections, protocol.
class ControllerEmulatorCore : public QObject
{
    Q_OBJECT

public:
    ControllerEmulatorCore(ControllerEmulator* owner)
        : m_owner(owner)
    {
    }

    struct Connection
    {
        QByteArray buffer;
        QString writeName;
        QByteArray writeData;
        bool writing = false;
        QString readName;
        int readOffset = 0;
        bool reading = false;
    };

public slots:
    bool listen(quint16 loginPort, quint16 commandPort)
    {
        if (!m_login) {
            m_login = new QTcpServer(this);
            m_command = new QTcpServer(this);
            connect(m_login, &QTcpServer::newConnection, this, [this] { accept(m_login, true); });
            connect(m_command, &QTcpServer::newConnection, this, [this] { accept(m_command, false); });
        }
        const QHostAddress loopback(QHostAddress::LocalHost);
        if (!m_login->listen(loopback, loginPort) || !m_command->listen(loopback, commandPort))
            return false;
        QMutexLocker locker(&m_owner->m_mutex);
        m_owner->m_state->loginPort = m_login->serverPort();
        m_owner->m_state->commandPort = m_command->serverPort();
        return true;
    }

    bool listenDiscovery(quint16 port)
    {
        if (!m_discovery) {
            m_discovery = new QUdpSocket(this);
            connect(m_discovery, &QUdpSocket::readyRead, this, &ControllerEmulatorCore::answerDiscovery);
        }
        if (m_discovery->state() != QAbstractSocket::BoundState
            && !m_discovery->bind(QHostAddress(QHostAddress::LocalHost), port))
            return false;
        QMutexLocker locker(&m_owner->m_mutex);
        m_owner->m_state->discoveryPort = m_discovery->localPort();
        return true;
    }

    QByteArray ownDiscoveryReply()
    {
        const State& s = state();
        return emulatorDiscoveryReply(s.deviceType, s.name, s.netInUse, s.brand, s.serial);
    }

    void answerDiscovery()
    {
        while (m_discovery->hasPendingDatagrams()) {
            const QNetworkDatagram request = m_discovery->receiveDatagram();
            const QByteArray data = request.data();
            QList<QByteArray> answers;
            {
                QMutexLocker locker(&m_owner->m_mutex);
                state().discoveryRequests.append(data);
                if (data.size() == 13 && LinkFrame::get<quint16>(data, 4) == 4 && quint8(data.at(12)) == state().brand)
                    answers = state().customDiscoveryReplies ? state().discoveryReplies
                                                             : QList<QByteArray>{ownDiscoveryReply()};
                else if (data.size() == 4 && data == QByteArray::fromHex("00000400"))
                    answers = state().panelDiscoveryReplies;
            }
            // Only ever back to the loopback sender.
            if (!request.senderAddress().isLoopback())
                continue;
            for (const QByteArray& answer : answers)
                m_discovery->writeDatagram(answer, request.senderAddress(), quint16(request.senderPort()));
        }
    }

    void releaseWithheld()
    {
        const auto withheld = std::exchange(m_withheld, {});
        for (const auto& entry : withheld) {
            if (entry.first) {
                entry.first->write(entry.second);
                entry.first->flush();
            }
        }
    }

    void shutdown()
    {
        m_withheld.clear();
        for (QTcpSocket* socket : m_connections.keys())
            socket->abort();
        qDeleteAll(m_connections.keys());
        m_connections.clear();
        m_pieceQueues.clear();
        delete m_login;
        delete m_command;
        delete m_discovery;
        m_login = m_command = nullptr;
        m_discovery = nullptr;
    }

private:
    ControllerEmulator::State& state() { return *m_owner->m_state; }

    void accept(QTcpServer* server, bool login)
    {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            if (m_rebooting) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->setParent(this);
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_connections.insert(socket, Connection());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, login] { readFrames(socket, login); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket, login] { closed(socket, login); });
        }
    }

    void closed(QTcpSocket* socket, bool login)
    {
        if (!m_connections.contains(socket))
            return;
        m_connections.remove(socket);
        m_pieceQueues.remove(socket);
        socket->deleteLater();
        if (login)
            return;
        QMutexLocker locker(&m_owner->m_mutex);
        if (state().keepsLoginUntilLogoff)
            return;
        // Keeping one login for the client's address, the controller ends it only once no
        // connection from there is left: a login under way on the login port counts too.
        const bool perClient = state().sessionMode == ControllerEmulator::OneLoginPerClient;
        bool left = false;
        for (QTcpSocket* other : m_connections.keys()) {
            left = left
                || (perClient ? sameClient(other, state().sessionClient)
                              : other->localPort() == m_command->serverPort());
        }
        if (!left)
            state().sessionOpen = false;
    }

    void readFrames(QTcpSocket* socket, bool login)
    {
        if (!m_connections.contains(socket))
            return;
        m_connections[socket].buffer.append(socket->readAll());
        forever {
            if (!m_connections.contains(socket))
                return;
            QByteArray& buffer = m_connections[socket].buffer;
            if (buffer.size() < LinkFrame::HeaderSize)
                return;
            const int total = LinkFrame::totalLength(buffer.constData());
            if (total < LinkFrame::HeaderSize) {
                buffer.clear();
                return;
            }
            if (buffer.size() < total)
                return;
            const QByteArray frame = buffer.left(total);
            buffer.remove(0, total);
            if (login)
                handleLogin(socket, frame);
            else
                handleCommand(socket, frame);
        }
    }

    // Sends a reply, unless a fault switch says otherwise.
    void reply(QTcpSocket* socket, quint8 requestCode, QByteArray frame)
    {
        ControllerEmulator::Fault fault;
        const bool faulty = takeFault(requestCode, &fault);
        sendReply(socket, frame, faulty, fault);
    }

    // The fault switch for a request of this code, if one applies to it.
    bool takeFault(quint8 requestCode, ControllerEmulator::Fault* fault)
    {
        QMutexLocker locker(&m_owner->m_mutex);
        const bool faulty = state().faults.take(requestCode, fault);
        // Armed here, in the same step: they apply from the next request on.
        for (int i = state().armedAfter.size() - 1; i >= 0; --i) {
            if (state().armedAfter.at(i).first != requestCode)
                continue;
            state().addFault(state().armedAfter.at(i).second);
            state().armedAfter.removeAt(i);
        }
        if (faulty && fault->kind == ControllerEmulator::Withheld)
            ++state().withheld;
        return faulty;
    }

    void sendReply(QTcpSocket* socket, QByteArray frame, bool faulty, const ControllerEmulator::Fault& fault)
    {
        if (!faulty) {
            const auto queued = m_pieceQueues.find(socket);
            if (queued != m_pieceQueues.end() && !queued->isEmpty()) {
                queued->append(frame); // after the pieces still on their way
                return;
            }
            // Out at once, as a controller answers: left to the event loop, the answer
            // would wait for another turn of it.
            socket->write(frame);
            socket->flush();
            return;
        }
        QPointer<QTcpSocket> guarded(socket);
        switch (fault.kind) {
        case ControllerEmulator::Silence: return;
        case ControllerEmulator::Nack: socket->write(emulatorNack(fault.param)); return;
        case ControllerEmulator::DropConnection:
            socket->abort();
            connectionsLost();
            return;
        case ControllerEmulator::Refuse: // taken before the request is carried out; a refusal all the same
            socket->write(emulatorNack(fault.param));
            return;
        case ControllerEmulator::CloseAfterReply:
            socket->write(frame);
            socket->flush();
            socket->disconnectFromHost();
            connectionsLost();
            return;
        case ControllerEmulator::SplitFrames: {
            const int half = qMax(1, frame.size() / 2);
            socket->write(frame.left(half));
            socket->flush();
            const QByteArray rest = frame.mid(half);
            QTimer::singleShot(fault.param, this, [guarded, rest] {
                if (guarded)
                    guarded->write(rest);
            });
            return;
        }
        case ControllerEmulator::CorruptLength:
            LinkFrame::put<quint16>(frame, 1, quint16(frame.size() + 100));
            socket->write(frame);
            return;
        case ControllerEmulator::BadLength:
            LinkFrame::put<quint16>(frame, 1, quint16(1));
            socket->write(frame);
            return;
        case ControllerEmulator::WrongCode:
            frame[0] = char(fault.param ? fault.param : 0x7E);
            socket->write(frame);
            return;
        case ControllerEmulator::Oversized:
            frame.append(QByteArray(200, '\x55'));
            LinkFrame::put<quint16>(frame, 1, quint16(frame.size()));
            socket->write(frame);
            return;
        case ControllerEmulator::Withheld:
            m_withheld.append({guarded, frame});
            return;
        case ControllerEmulator::SlowReply:
            QTimer::singleShot(fault.param, this, [guarded, frame] {
                if (guarded)
                    guarded->write(frame);
            });
            return;
        case ControllerEmulator::Pieces:
            writeInPieces(guarded, frame, qMax(1, fault.param));
            return;
        case ControllerEmulator::ShortFrame:
            frame.truncate(qBound(int(LinkFrame::HeaderSize), fault.param, frame.size()));
            LinkFrame::put<quint16>(frame, 1, quint16(frame.size()));
            socket->write(frame);
            return;
        case ControllerEmulator::CutShort:
        case ControllerEmulator::CutShortClose:
            socket->write(frame.left(qMax(1, frame.size() / 2)));
            socket->flush();
            if (fault.kind == ControllerEmulator::CutShortClose)
                socket->disconnectFromHost();
            return;
        case ControllerEmulator::ResetConnection:
            ConnectionReset::reset(*socket); // as a controller's stack sends one
            return;
        case ControllerEmulator::OtherFileSize:
            if (frame.size() >= FileBlockHeader)
                LinkFrame::put<quint32>(frame, 5, LinkFrame::get<quint32>(frame, 5) + quint32(fault.param ? fault.param : 1024));
            socket->write(frame);
            return;
        case ControllerEmulator::EndsEarly:
            // The file size still counts every byte: this block says it is the last.
            if (frame.size() >= FileBlockHeader)
                LinkFrame::put<quint16>(frame, 3, quint16(qBound(0, fault.param, int(LinkFrame::BlockSize) - 1)));
            socket->write(frame);
            return;
        case ControllerEmulator::RdmNack: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilNack, fault.param)); return;
        case ControllerEmulator::RdmAckTimer: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilAckTimer, 0)); return;
        case ControllerEmulator::RdmBadChecksum: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilChecksum, 0)); return;
        case ControllerEmulator::RdmOtherPid: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilPid, 0)); return;
        case ControllerEmulator::RdmOtherClass: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilClass, 0)); return;
        case ControllerEmulator::RdmPdlBeyond: socket->write(EmulatedRdm::spoil(frame, EmulatedRdm::SpoilPdl, 0)); return;
        case ControllerEmulator::RdmStatus:
            if (frame.size() > 4)
                frame[4] = char(fault.param ? fault.param : 3);
            socket->write(frame);
            return;
        case ControllerEmulator::PageOverclaim:
            if (frame.size() > 5)
                frame[5] = char(fault.param ? fault.param : 200);
            socket->write(frame);
            return;
        }
    }

    // One piece per turn of the event loop, flushed, so the peer sees them arrive apart
    // as TCP may deliver them. A reply sent meanwhile waits its turn.
    void writeInPieces(QPointer<QTcpSocket> socket, const QByteArray& frame, int pieceSize)
    {
        if (!socket)
            return;
        QByteArray& queue = m_pieceQueues[socket.data()];
        const bool running = !queue.isEmpty();
        queue.append(frame);
        if (!running)
            writeNextPiece(socket, pieceSize);
    }

    void writeNextPiece(QPointer<QTcpSocket> socket, int pieceSize)
    {
        if (!socket)
            return;
        QByteArray& queue = m_pieceQueues[socket.data()];
        if (queue.isEmpty())
            return;
        socket->write(queue.left(pieceSize));
        socket->flush();
        queue.remove(0, qMin(pieceSize, queue.size()));
        if (queue.isEmpty())
            return;
        QTimer::singleShot(0, this, [this, socket, pieceSize] { writeNextPiece(socket, pieceSize); });
    }

    // The controller tells its client by the address alone, whatever the connection.
    static bool sameClient(const QTcpSocket* socket, const QHostAddress& client)
    {
        return socket->peerAddress().isEqual(client, QHostAddress::TolerantConversion);
    }

    void handleLogin(QTcpSocket* socket, const QByteArray& frame)
    {
        ControllerEmulator::Fault fault;
        const bool faulty = takeFault(0x00, &fault);
        // A refusal is the controller's answer: it takes no login then.
        if (faulty && fault.kind == ControllerEmulator::Nack) {
            {
                QMutexLocker locker(&m_owner->m_mutex);
                state().lastLogin = frame;
                state().loginNames.append(QString::fromUtf8(LinkFrame::textAt(frame, 3, 32)));
            }
            socket->write(emulatorNack(fault.param));
            return;
        }
        QByteArray answer;
        {
            QMutexLocker locker(&m_owner->m_mutex);
            state().lastLogin = frame;
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            state().loginNames.append(name);
            const QByteArray hash = frame.mid(35, 16);
            int found = -1;
            for (int i = 0; i < state().users.size(); ++i) {
                const ControllerEmulator::UserRecord& user = state().users.at(i);
                if (user.active && user.name == name && user.hash == hash)
                    found = i;
            }
            const ControllerEmulator::UserRecord& outside = state().outsideTable;
            const bool outsider = outside.active && outside.name == name && outside.hash == hash;
            if (outsider)
                found = OutsideTable;
            if (LinkFrame::code(frame) != 0x00 || frame.size() != 67 || found == -1) {
                answer = LinkFrame::make(0x02, 4);
                answer[3] = 2;
            } else if (state().sessionOpen
                       && (state().sessionMode == ControllerEmulator::RefuseSecondLogin
                           || !sameClient(socket, state().sessionClient))) {
                answer = LinkFrame::make(0x02, 4);
                answer[3] = 7;
            } else {
                state().sessionOpen = true;
                state().sessionClient = socket->peerAddress();
                state().currentUser = found;
                answer = LinkFrame::make(0x01, 4);
            }
        }
        sendReply(socket, answer, faulty, fault);
    }

    QByteArray deviceInfo()
    {
        QByteArray frame = LinkFrame::make(0x26, 515);
        LinkFrame::put<quint32>(frame, 67, state().serial);
        LinkFrame::putText(frame, 259 + 16, state().firmware1, 32);
        LinkFrame::put<quint16>(frame, 307, state().brand);
        LinkFrame::put<quint16>(frame, 309, state().deviceType);
        return frame;
    }

    int dmxOut() const
    {
        return m_owner->m_state->model == ControllerEmulator::NV517 ? 128
            : m_owner->m_state->model == ControllerEmulator::NV296  ? 1024
                                                                   : 512;
    }

    QByteArray defaultPayload(quint8 code)
    {
        const ControllerEmulator::Model model = state().model;
        const bool nv517 = model == ControllerEmulator::NV517;
        const int keyboards = model == ControllerEmulator::NV515 ? 16 : nv517 ? 0 : 64;
        switch (code) {
        case 0x10: return QByteArray(515, '\0');
        case 0x11: {
            const int channels = dmxOut();
            const int lines = qMax(1, channels / 512);
            QByteArray payload(channels + 2 * lines, '\0');
            for (int line = 0; line < lines; ++line)
                LinkFrame::put<quint16>(payload, channels + 2 * line, quint16(channels / lines));
            return payload;
        }
        case 0x12: return QByteArray(16 + 16 * keyboards, '\0');
        case 0x28: return nv517 ? QByteArray() : QByteArray(4 + 4 + 4 * keyboards, '\0');
        case 0x29: return nv517 ? QByteArray() : QByteArray(2, '\0');
        case 0x34: return QByteArray(208, '\0');
        case 0x15: return QByteArray(256, '\0');
        case 0x2A: return QByteArray(78, '\0');
        default: return QByteArray(4, '\0'); // the run-state lists: a count of 0
        }
    }

    bool hasRight(int right)
    {
        const int user = state().currentUser;
        if (user == OutsideTable)
            return true;
        return user >= 0 && user < state().users.size() && state().users.at(user).rights[right] != 0;
    }

    QByteArray fileBlock(Connection& connection, quint8 code)
    {
        const QByteArray content = state().files.value(connection.readName);
        const int length = qMin(int(LinkFrame::BlockSize), qMax(0, content.size() - connection.readOffset));
        QByteArray frame = LinkFrame::make(code, 1033);
        LinkFrame::put<quint16>(frame, 3, quint16(length));
        LinkFrame::put<quint32>(frame, 5, quint32(content.size()));
        std::memcpy(frame.data() + FileBlockHeader, content.constData() + connection.readOffset, size_t(length));
        connection.readOffset += length;
        connection.reading = length == LinkFrame::BlockSize;
        return frame;
    }

    QByteArray hubAnswer(const QByteArray& frame)
    {
        const quint8 inner = LinkFrame::byteAt(frame, 3);
        auto hubFrame = [](quint8 innerCode, int total) {
            QByteArray answer = LinkFrame::make(0x33, total);
            answer[3] = char(innerCode);
            LinkFrame::put<quint16>(answer, 4, quint16(total - 3));
            return answer;
        };
        auto list = [&](quint8 innerCode, bool missingOnly) {
            QList<ControllerEmulator::Module> chosen;
            for (const ControllerEmulator::Module& module : state().modules)
                if (!missingOnly || module.missing)
                    chosen.append(module);
            QByteArray answer = hubFrame(innerCode, 7 + 10 * chosen.size());
            answer[6] = char(chosen.size());
            for (int i = 0; i < chosen.size(); ++i) {
                const int offset = 7 + 10 * i;
                LinkFrame::put<quint32>(answer, offset, chosen.at(i).serial);
                LinkFrame::put<quint16>(answer, offset + 4, chosen.at(i).digitalAddress);
                answer[offset + 6] = char(chosen.at(i).analogAddress);
                answer[offset + 7] = char(chosen.at(i).type);
                answer[offset + 8] = char(chosen.at(i).digitalInputs);
                answer[offset + 9] = char(chosen.at(i).analogInputs);
            }
            return answer;
        };
        switch (inner) {
        case 0x00: return list(0x01, false);
        case 0x0D: return list(0x0E, false);
        case 0x0B: return list(0x0C, true);
        case 0x0F: {
            QByteArray answer = hubFrame(0x10, 76);
            LinkFrame::putText(answer, 10, "hub 3.1", 32);
            LinkFrame::putText(answer, 42, "boot 0.9", 32);
            return answer;
        }
        case 0x11:
            state().hubFirmware.clear();
            return hubFrame(0x12, 8);
        case 0x13: {
            const quint32 offset = LinkFrame::get<quint32>(frame, 6);
            const quint32 count = qMin<quint32>(LinkFrame::get<quint32>(frame, 10), 512);
            if (int(offset) != state().hubFirmware.size())
                return emulatorNack(3);
            state().hubFirmware.append(frame.mid(14, int(count)));
            return hubFrame(0x14, 8);
        }
        case 0x15: return hubFrame(0x16, 8);
        case 0x02: {
            const quint32 serial = LinkFrame::get<quint32>(frame, 6);
            const quint8 command = LinkFrame::byteAt(frame, 11);
            ControllerEmulator::Module* module = nullptr;
            for (ControllerEmulator::Module& candidate : state().modules)
                if (candidate.serial == serial && !candidate.missing)
                    module = &candidate;
            if (!module)
                return QByteArray(); // a module that is not there does not answer
            QByteArray answer = hubFrame(0x03, 258);
            LinkFrame::put<quint32>(answer, 6, serial);
            answer[11] = char(command);
            switch (command) {
            case 0x09:
                if (module->ignoresWrites)
                    break;
                module->digitalAddress = LinkFrame::get<quint16>(frame, 12);
                module->analogAddress = LinkFrame::byteAt(frame, 14);
                break;
            case 0x0C:
                if (LinkFrame::byteAt(frame, 12) == 1 && !module->ignoresWrites)
                    module->settings = frame.mid(13, 8);
                answer[11] = 0x0D;
                std::memcpy(answer.data() + 13, module->settings.constData(), size_t(qMin(8, module->settings.size())));
                break;
            case 0x0A:
            case 0x0B: ++module->identifyCount; break;
            case 0x0E:
                if (!module->ignoresWrites)
                    module->label = LinkFrame::textAt(frame, 12, 32);
                break;
            case 0x0F:
                answer[11] = 0x10;
                LinkFrame::putText(answer, 48, module->label, 41);
                break;
            default: break;
            }
            return answer;
        }
        default: return emulatorNack(4);
        }
    }

    void handleCommand(QTcpSocket* socket, const QByteArray& frame)
    {
        const quint8 code = LinkFrame::code(frame);
        QByteArray answer;
        bool reboot = false;
        {
            QMutexLocker locker(&m_owner->m_mutex);
            State& s = state();
            ControllerEmulator::Fault lost;
            if (s.unreached.take(code, &lost)) {
                locker.unlock();
                if (lost.param == 0)
                    socket->abort();
                return;
            }
            s.received.append(frame);
            Connection& connection = m_connections[socket];
            const int recordSize = emulatorRecordSize(s.model);
            ControllerEmulator::Fault refusal;
            if (!s.sessionOpen || !sameClient(socket, s.sessionClient)) {
                s.refusedWithoutLogin.append(code);
                answer = emulatorNack(1);
            } else if (s.refusals.take(code, &refusal)) {
                answer = emulatorNack(refusal.param);
            } else {
                answer = commandAnswer(s, connection, frame, code, recordSize, reboot);
            }
        }
        if (!answer.isEmpty() || code == 0x19)
            reply(socket, code, answer);
        if (reboot) {
            socket->flush();
            QTimer::singleShot(10, this, &ControllerEmulatorCore::reboot);
        }
    }

    using State = ControllerEmulator::State;

    QByteArray commandAnswer(State& s, Connection& connection, const QByteArray& frame, quint8 code, int recordSize,
                             bool& reboot)
    {
        switch (code) {
        case 0x00: { // read_file
            if (!hasRight(2))
                return emulatorNack(0);
            connection.readName = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            if (!s.files.contains(connection.readName))
                return emulatorNack(5);
            connection.readOffset = 0;
            return fileBlock(connection, 0x00);
        }
        case 0x01:
            if (!connection.reading)
                return emulatorNack(3);
            return fileBlock(connection, 0x01);
        case 0x04: { // write_file
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            if (!hasRight(name == QLatin1String("upgrade.upg") ? 5 : 3))
                return emulatorNack(0);
            const int length = LinkFrame::get<quint16>(frame, 35);
            if (length > LinkFrame::BlockSize || frame.size() != 1061)
                return emulatorNack(3);
            connection.writeName = name;
            connection.writeData = frame.mid(37, length);
            connection.writing = length == LinkFrame::BlockSize;
            if (!connection.writing) {
                s.files.insert(name, connection.writeData);
                s.writtenFiles.append(qMakePair(name, connection.writeData));
            }
            return emulatorAck(0x04);
        }
        case 0x05: {
            const int length = LinkFrame::get<quint16>(frame, 3);
            if (length > LinkFrame::BlockSize || frame.size() != 1029)
                return emulatorNack(3);
            if (connection.writing) {
                connection.writeData.append(frame.constData() + 5, length);
                connection.writing = length == LinkFrame::BlockSize;
                if (!connection.writing) { // stored when complete, as a controller closes its file
                    s.files.insert(connection.writeName, connection.writeData);
                    s.writtenFiles.append(qMakePair(connection.writeName, connection.writeData));
                }
            }
            return emulatorAck(0x05);
        }
        case 0x06: {
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            if (!s.files.contains(name))
                return emulatorNack(5);
            QByteArray answer = LinkFrame::make(0x06, 7);
            LinkFrame::put<quint32>(answer, 3, Crypt::crc32c(s.files.value(name)));
            return answer;
        }
        case 0x07: {
            if (!hasRight(3))
                return emulatorNack(0);
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            if (!s.files.remove(name))
                return emulatorNack(5);
            return emulatorAck(0x07);
        }
        case 0x36: {
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 32));
            QByteArray answer = LinkFrame::make(0x36, 39);
            LinkFrame::putText(answer, 3, name.toUtf8(), 32);
            LinkFrame::put<quint32>(answer, 35, quint32(s.files.value(name).size()));
            return answer;
        }
        case 0x09:
            ++s.resetCount;
            reboot = true;
            return emulatorAck(0x09);
        case 0x0A:
            if (!hasRight(4))
                return emulatorNack(0);
            s.lastNetConfigFrame = frame;
            s.sessionOpen = false;
            return emulatorAck(0x0A);
        case 0x0B: {
            QByteArray answer = LinkFrame::make(0x0B, 49);
            std::memcpy(answer.data() + 3, s.netInUse.constData(), 23);
            std::memcpy(answer.data() + 26, s.netStored.constData(), 23);
            return answer;
        }
        case 0x0C:
            s.sessionOpen = false;
            s.currentUser = -1;
            return emulatorAck(0x0C);
        case 0x16:
            s.lastLive = frame;
            return emulatorAck(0x16, 3);
        case 0x17: return emulatorAck(0x17);
        case 0x2B:
        case 0x2C: s.events.append(frame); return emulatorAck(code);
        case 0x18:
            s.lastDateTimeFrame = frame;
            s.clockUtc = QDateTime(QDate(LinkFrame::get<quint16>(frame, 9), LinkFrame::byteAt(frame, 8), LinkFrame::byteAt(frame, 7)),
                                   QTime(LinkFrame::byteAt(frame, 5), LinkFrame::byteAt(frame, 4), LinkFrame::byteAt(frame, 3)),
                                   Qt::UTC);
            s.offset1 = LinkFrame::get<qint16>(frame, 11);
            s.offset2 = 0;
            return emulatorAck(0x18);
        case 0x19:
            s.rtc = LinkFrame::byteAt(frame, 3);
            return s.rtcReplies ? emulatorAck(0x19) : QByteArray();
        case 0x1A: {
            QByteArray answer = LinkFrame::make(0x1A, 15);
            answer[3] = char(s.clockUtc.time().second());
            answer[4] = char(s.clockUtc.time().minute());
            answer[5] = char(s.clockUtc.time().hour());
            answer[6] = char(s.clockUtc.date().dayOfWeek());
            answer[7] = char(s.clockUtc.date().day());
            answer[8] = char(s.clockUtc.date().month());
            LinkFrame::put<quint16>(answer, 9, quint16(s.clockUtc.date().year()));
            LinkFrame::put<qint16>(answer, 11, s.offset1);
            LinkFrame::put<qint16>(answer, 13, s.offset2);
            return answer;
        }
        case 0x1B: {
            QByteArray answer = LinkFrame::make(0x1B, 4);
            answer[3] = char(s.rtc);
            return answer;
        }
        case 0x1C:
            s.name = LinkFrame::textAt(frame, 3, 32);
            return emulatorAck(0x1C);
        case 0x1D: {
            QByteArray answer = LinkFrame::make(0x1D, 35);
            LinkFrame::putText(answer, 3, s.name, 32);
            return answer;
        }
        case 0x20: {
            if (frame.size() != 3 + recordSize + 1)
                return emulatorNack(3);
            const int slot = LinkFrame::byteAt(frame, 3 + recordSize);
            const int self = s.currentUser;
            const QString name = QString::fromUtf8(LinkFrame::textAt(frame, 3, 16));
            const bool ownPassword = self >= 0 && self < s.users.size() && s.users.at(self).name == name;
            if (!hasRight(4) && !ownPassword)
                return emulatorNack(0);
            if (slot >= s.users.size())
                return emulatorNack(3);
            ControllerEmulator::UserRecord user;
            user.active = LinkFrame::byteAt(frame, 3 + recordSize - 1) != 0;
            user.name = name;
            user.hash = frame.mid(3 + 16, 16);
            const int zoneFlags = recordSize - 41;
            for (int i = 0; i < zoneFlags; ++i)
                user.zones.append(LinkFrame::byteAt(frame, 3 + 32 + i));
            for (int i = 0; i < 8; ++i)
                user.rights[i] = LinkFrame::byteAt(frame, 3 + 32 + zoneFlags + i);
            s.users[slot] = user;
            return emulatorAck(0x20);
        }
        case 0x21: {
            QByteArray answer = LinkFrame::make(0x21, 3 + recordSize * s.users.size());
            for (int i = 0; i < s.users.size(); ++i) {
                const QByteArray record = emulatorRecordBytes(s.users.at(i), recordSize);
                std::memcpy(answer.data() + 3 + i * recordSize, record.constData(), size_t(recordSize));
            }
            return answer;
        }
        case 0x22: {
            QByteArray answer = LinkFrame::make(0x22, 67);
            LinkFrame::putText(answer, 3, s.firmware1, 32);
            LinkFrame::putText(answer, 35, s.firmware2, 32);
            return answer;
        }
        case 0x23:
            ++s.formatCount;
            s.files.clear();
            return emulatorAck(0x23);
        case 0x24: {
            QByteArray answer = LinkFrame::make(0x24, 8);
            answer[3] = char(s.ntpUse ? 1 : 0);
            LinkFrame::put<quint32>(answer, 4, qToBigEndian(s.ntpAddress.toIPv4Address()));
            return answer;
        }
        case 0x25: {
            s.ntpUse = LinkFrame::byteAt(frame, 3) == 1;
            s.ntpAddress = QHostAddress(qFromBigEndian<quint32>(frame.constData() + 4));
            return emulatorAck(0x25);
        }
        case 0x26: return deviceInfo();
        case 0x2E: {
            QByteArray answer = LinkFrame::make(0x2E, 8);
            answer[7] = char(s.driverNumber);
            return answer;
        }
        case 0x31: {
            QByteArray answer = LinkFrame::make(0x31, 11);
            if (s.currentUser >= 0 && s.currentUser < s.users.size())
                for (int i = 0; i < 8; ++i)
                    answer[3 + i] = char(s.users.at(s.currentUser).rights[i]);
            return answer;
        }
        case 0x32: {
            QByteArray answer = LinkFrame::make(0x32, 4);
            answer[3] = char(s.ntpStatus);
            return answer;
        }
        case 0x33: return hubAnswer(frame);
        case 0x35: {
            QByteArray answer = frame;
            answer.detach();
            return answer;
        }
        case 0x37: return emulatorAck(0x37, 5);
        case 0x38: return emulatorAck(0x38, 5);
        case 0x39: // RDM discovery status, start, UID count, UID page, tunnel
        case 0x3A:
        case 0x3B:
        case 0x3C:
        case 0x3D: return s.rdm.answer(frame);
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10:
        case 0x11:
        case 0x12:
        case 0x13:
        case 0x14:
        case 0x15:
        case 0x28:
        case 0x29:
        case 0x2A:
        case 0x34: {
            const QByteArray payload = s.payloads.contains(code) ? s.payloads.value(code) : defaultPayload(code);
            QByteArray answer = LinkFrame::make(code, 3 + payload.size());
            std::memcpy(answer.data() + 3, payload.constData(), size_t(payload.size()));
            return answer;
        }
        default: return emulatorNack(4);
        }
    }

    // What the test asked to run once the connections have gone; outside the lock, so that it
    // may call the emulator.
    void connectionsLost()
    {
        std::function<void()> action;
        {
            QMutexLocker locker(&m_owner->m_mutex);
            action = std::exchange(state().afterConnectionsLost, nullptr);
        }
        if (action)
            action();
    }

    // The controller restarts: every connection drops, and until it is back a new one is
    // closed as soon as it comes. The servers keep listening all along, so the ports stay
    // ours (closing them would let another program take one meanwhile).
    void reboot()
    {
        for (QTcpSocket* socket : m_connections.keys()) {
            socket->abort();
            socket->deleteLater();
        }
        m_connections.clear();
        m_pieceQueues.clear();
        int delay = 0;
        {
            QMutexLocker locker(&m_owner->m_mutex);
            state().sessionOpen = false;
            state().currentUser = -1;
            delay = state().resetDelayMs;
        }
        connectionsLost();
        if (delay <= 0)
            return;
        const int boot = ++m_boot;
        m_rebooting = true;
        QTimer::singleShot(delay, this, [this, boot] {
            if (boot == m_boot)
                m_rebooting = false;
        });
    }

private:
    ControllerEmulator* m_owner;
    QTcpServer* m_login = nullptr;
    QTcpServer* m_command = nullptr;
    QUdpSocket* m_discovery = nullptr;
    QHash<QTcpSocket*, Connection> m_connections;
    QHash<QTcpSocket*, QByteArray> m_pieceQueues;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_withheld;
    bool m_rebooting = false;
    int m_boot = 0;
};

namespace {

// The default serial numbers of the emulators alive: two controllers never answer with one,
// and the program takes one serial for one controller. The first keeps 16230123.
QMutex emulatorSerialsMutex;
QSet<int> emulatorSerialSlots;

int takeSerialSlot()
{
    QMutexLocker locker(&emulatorSerialsMutex);
    int slot = 0;
    while (emulatorSerialSlots.contains(slot))
        ++slot;
    emulatorSerialSlots.insert(slot);
    return slot;
}

} // namespace

ControllerEmulator::ControllerEmulator(Model model)
    : m_state(new State)
    , m_serialSlot(takeSerialSlot())
{
    m_state->serial += quint32(m_serialSlot);
    // Each its own MAC address too, which tells two controllers of serial 0 apart.
    m_state->netInUse[5] = char(quint8(m_state->netInUse.at(5)) + m_serialSlot);
    m_state->netStored[5] = char(quint8(m_state->netStored.at(5)) + m_serialSlot);
    m_state->model = model;
    m_state->deviceType = model == NV515 ? 0 : model == NV517 ? 1 : 2;
    m_state->users.resize(emulatorRecords(model));
    UserRecord admin;
    admin.name = QStringLiteral("ADMIN");
    admin.hash = QCryptographicHash::hash(adminPassword().toUtf8(), QCryptographicHash::Md5);
    admin.active = true;
    m_state->users[2] = admin;
}

ControllerEmulator::~ControllerEmulator()
{
    stop();
    if (m_state->loginPort)
        forgetLogoffsOwedAt({m_state->loginPort});
    delete m_state;
    QMutexLocker locker(&emulatorSerialsMutex);
    emulatorSerialSlots.remove(m_serialSlot);
}

bool ControllerEmulator::start(quint16 loginPort, quint16 commandPort)
{
    const bool started =
        m_thread.start([this] { return new ControllerEmulatorCore(this); },
                       [loginPort, commandPort](ControllerEmulatorCore& core) { return core.listen(loginPort, commandPort); });
    // A new controller at this port: what this program owed there was another's, gone.
    if (started && loginPort == 0)
        forgetLogoffsOwedAt({this->loginPort()});
    return started;
}

void ControllerEmulator::stop()
{
    m_thread.stop();
}

#define EMULATOR_LOCKED QMutexLocker locker(&m_mutex)

quint16 ControllerEmulator::loginPort() const { EMULATOR_LOCKED; return m_state->loginPort; }
quint16 ControllerEmulator::commandPort() const { EMULATOR_LOCKED; return m_state->commandPort; }
ControllerEmulator::Model ControllerEmulator::model() const { EMULATOR_LOCKED; return m_state->model; }
int ControllerEmulator::userRecordSize() const { return emulatorRecordSize(model()); }
int ControllerEmulator::userTableRecords() const { return emulatorRecords(model()); }
QString ControllerEmulator::adminPassword() const { return LinkSecrets::defaultPassword(serial()); }
void ControllerEmulator::setDeviceType(quint16 type) { EMULATOR_LOCKED; m_state->deviceType = type; }
void ControllerEmulator::setBrand(quint16 brand) { EMULATOR_LOCKED; m_state->brand = brand; }
void ControllerEmulator::setSerial(quint32 serial) { EMULATOR_LOCKED; m_state->serial = serial; }
quint32 ControllerEmulator::serial() const { EMULATOR_LOCKED; return m_state->serial; }
void ControllerEmulator::setDriverNumber(int number) { EMULATOR_LOCKED; m_state->driverNumber = number; }
void ControllerEmulator::setAccountOutsideTable(const QString& name, const QString& password)
{
    EMULATOR_LOCKED;
    UserRecord& account = m_state->outsideTable;
    account.name = name;
    account.hash = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
    account.active = true;
}
void ControllerEmulator::setSessionMode(SessionMode mode) { EMULATOR_LOCKED; m_state->sessionMode = mode; }
void ControllerEmulator::setKeepsLoginUntilLogoff(bool keeps) { EMULATOR_LOCKED; m_state->keepsLoginUntilLogoff = keeps; }
void ControllerEmulator::setAfterConnectionsLost(std::function<void()> action)
{
    EMULATOR_LOCKED;
    m_state->afterConnectionsLost = std::move(action);
}
bool ControllerEmulator::isSessionOpen() const { EMULATOR_LOCKED; return m_state->sessionOpen; }
void ControllerEmulator::setFile(const QString& name, const QByteArray& content) { EMULATOR_LOCKED; m_state->files.insert(name, content); }
QByteArray ControllerEmulator::file(const QString& name) const { EMULATOR_LOCKED; return m_state->files.value(name); }
bool ControllerEmulator::hasFile(const QString& name) const { EMULATOR_LOCKED; return m_state->files.contains(name); }
QStringList ControllerEmulator::fileNames() const { EMULATOR_LOCKED; return m_state->files.keys(); }
QByteArray ControllerEmulator::name() const { EMULATOR_LOCKED; return m_state->name; }
void ControllerEmulator::setName(const QByteArray& name) { EMULATOR_LOCKED; m_state->name = name; }
QDateTime ControllerEmulator::dateTimeUtc() const { EMULATOR_LOCKED; return m_state->clockUtc; }
QByteArray ControllerEmulator::lastDateTimeFrame() const { EMULATOR_LOCKED; return m_state->lastDateTimeFrame; }
quint8 ControllerEmulator::rtcByte() const { EMULATOR_LOCKED; return m_state->rtc; }
void ControllerEmulator::setRtcByte(quint8 value) { EMULATOR_LOCKED; m_state->rtc = value; }
void ControllerEmulator::setRtcReplies(bool replies) { EMULATOR_LOCKED; m_state->rtcReplies = replies; }
QPair<bool, QHostAddress> ControllerEmulator::ntpServer() const { EMULATOR_LOCKED; return qMakePair(m_state->ntpUse, m_state->ntpAddress); }
void ControllerEmulator::setNtpStatus(quint8 status) { EMULATOR_LOCKED; m_state->ntpStatus = status; }
QByteArray ControllerEmulator::lastNetConfigFrame() const { EMULATOR_LOCKED; return m_state->lastNetConfigFrame; }
int ControllerEmulator::resetCount() const { EMULATOR_LOCKED; return m_state->resetCount; }
int ControllerEmulator::formatCount() const { EMULATOR_LOCKED; return m_state->formatCount; }
void ControllerEmulator::setPayload(quint8 code, const QByteArray& payload) { EMULATOR_LOCKED; m_state->payloads.insert(code, payload); }
QByteArray ControllerEmulator::lastLiveFrame() const { EMULATOR_LOCKED; return m_state->lastLive; }
QList<QByteArray> ControllerEmulator::eventFrames() const { EMULATOR_LOCKED; return m_state->events; }
void ControllerEmulator::setModules(const QList<Module>& modules) { EMULATOR_LOCKED; m_state->modules = modules; }
QList<ControllerEmulator::Module> ControllerEmulator::modules() const { EMULATOR_LOCKED; return m_state->modules; }
QByteArray ControllerEmulator::hubFirmware() const { EMULATOR_LOCKED; return m_state->hubFirmware; }
void ControllerEmulator::setHubFirmware(const QByteArray& firmware) { EMULATOR_LOCKED; m_state->hubFirmware = firmware; }
void ControllerEmulator::setResetDelayMs(int ms) { EMULATOR_LOCKED; m_state->resetDelayMs = ms; }
quint16 ControllerEmulator::discoveryPort() const { EMULATOR_LOCKED; return m_state->discoveryPort; }
QByteArray ControllerEmulator::discoveryReply() const
{
    EMULATOR_LOCKED;
    return emulatorDiscoveryReply(m_state->deviceType, m_state->name, m_state->netInUse, m_state->brand, m_state->serial);
}
QList<QByteArray> ControllerEmulator::discoveryRequests() const { EMULATOR_LOCKED; return m_state->discoveryRequests; }
void ControllerEmulator::setPanelDiscoveryReplies(const QList<QByteArray>& replies) { EMULATOR_LOCKED; m_state->panelDiscoveryReplies = replies; }
QList<QPair<QString, QByteArray>> ControllerEmulator::writtenFiles() const { EMULATOR_LOCKED; return m_state->writtenFiles; }
void ControllerEmulator::clearWrittenFiles() { EMULATOR_LOCKED; m_state->writtenFiles.clear(); }

QByteArray ControllerEmulator::panelDiscoveryReply(const QByteArray& name, const QByteArray& serial, quint8 lastIpByte)
{
    QByteArray reply(72, '\0');
    reply[2] = 72;                                 // packet length, u16 LE
    reply[4] = 4;                                  // device type: touch panel
    reply.replace(5, qMin(int(name.size()), 16), name.left(16)); // name, 16 bytes
    reply.replace(37, 8, serial.leftJustified(8, '\0', true)); // serial text, 8 bytes
    const uchar net[18] = {
        0x02, 0x11, 0x22, 0x33, 0x44, lastIpByte, // mac at 48
        10, 1, 2, lastIpByte,                     // ip at 54
        255, 0, 0, 0,                             // mask at 58
        10, 1, 2, 254,                            // gateway at 62
    };
    reply.replace(48, 18, QByteArray(reinterpret_cast<const char*>(net), 18));
    return reply;
}

void ControllerEmulator::setDiscoveryReplies(const QList<QByteArray>& replies)
{
    EMULATOR_LOCKED;
    m_state->customDiscoveryReplies = true;
    m_state->discoveryReplies = replies;
}

bool ControllerEmulator::startDiscovery(quint16 port)
{
    if (!m_thread.core() && !start())
        return false;
    return m_thread.run([port](ControllerEmulatorCore& core) { return core.listenDiscovery(port); });
}

void ControllerEmulator::setRdmResponders(int line, const QList<EmulatedRdm::Responder>& responders) { EMULATOR_LOCKED; m_state->rdm.lines[line] = responders; }
QList<EmulatedRdm::Responder> ControllerEmulator::rdmResponders(int line) const { EMULATOR_LOCKED; return m_state->rdm.lines.value(line); }
void ControllerEmulator::setRdmUnfinishedPolls(int polls) { EMULATOR_LOCKED; m_state->rdm.unfinishedPolls = polls; }
void ControllerEmulator::setRdmClaimedCount(int count) { EMULATOR_LOCKED; m_state->rdm.claimedCount = count; }
QList<EmulatedRdm::Request> ControllerEmulator::rdmRequests() const { EMULATOR_LOCKED; return m_state->rdm.requests; }
void ControllerEmulator::clearRdmRequests() { EMULATOR_LOCKED; m_state->rdm.requests.clear(); }

void ControllerEmulator::addFault(const Fault& fault) { EMULATOR_LOCKED; m_state->addFault(fault); }
void ControllerEmulator::clearFaults()
{
    EMULATOR_LOCKED;
    m_state->faults.clear();
    m_state->refusals.clear();
    m_state->unreached.clear();
    m_state->armedAfter.clear();
}
void ControllerEmulator::addFaultAfter(int triggerCode, const Fault& fault)
{
    EMULATOR_LOCKED;
    m_state->armedAfter.append({triggerCode, fault});
}
int ControllerEmulator::withheldCount() const { EMULATOR_LOCKED; return m_state->withheld; }
void ControllerEmulator::releaseWithheld()
{
    m_thread.run([](ControllerEmulatorCore& core) {
        core.releaseWithheld();
        return true;
    });
}
QList<QByteArray> ControllerEmulator::received() const { EMULATOR_LOCKED; return m_state->received; }
QByteArray ControllerEmulator::lastLoginFrame() const { EMULATOR_LOCKED; return m_state->lastLogin; }
QStringList ControllerEmulator::loginNames() const { EMULATOR_LOCKED; return m_state->loginNames; }
void ControllerEmulator::clearReceived()
{
    EMULATOR_LOCKED;
    m_state->received.clear();
    m_state->refusedWithoutLogin.clear();
}
QList<quint8> ControllerEmulator::refusedWithoutLogin() const { EMULATOR_LOCKED; return m_state->refusedWithoutLogin; }

int ControllerEmulator::receivedCount(quint8 code) const
{
    EMULATOR_LOCKED;
    int count = 0;
    for (const QByteArray& frame : m_state->received)
        count += LinkFrame::code(frame) == code ? 1 : 0;
    return count;
}

void ControllerEmulator::setFirmwareText(const QByteArray& first, const QByteArray& second)
{
    EMULATOR_LOCKED;
    m_state->firmware1 = first;
    m_state->firmware2 = second;
}

void ControllerEmulator::setUser(int slot, const QString& name, const QString& password, const QVector<quint8>& rights)
{
    EMULATOR_LOCKED;
    if (slot < 0 || slot >= m_state->users.size())
        return;
    UserRecord user;
    user.name = name;
    user.hash = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
    for (int i = 0; i < 8; ++i)
        user.rights[i] = i < rights.size() ? rights.at(i) : 0;
    user.active = true;
    m_state->users[slot] = user;
}

ControllerEmulator::UserRecord ControllerEmulator::user(int slot) const
{
    EMULATOR_LOCKED;
    return m_state->users.value(slot);
}

QByteArray ControllerEmulator::rawUserRecord(int slot) const
{
    EMULATOR_LOCKED;
    return emulatorRecordBytes(m_state->users.value(slot), emulatorRecordSize(m_state->model));
}

void ControllerEmulator::setDateTime(const QDateTime& utc, qint16 offset1, qint16 offset2)
{
    EMULATOR_LOCKED;
    m_state->clockUtc = utc;
    m_state->offset1 = offset1;
    m_state->offset2 = offset2;
}

void ControllerEmulator::setNetConfig(const QByteArray& inUse23, const QByteArray& stored23)
{
    EMULATOR_LOCKED;
    m_state->netInUse = inUse23.leftJustified(23, '\0', true);
    m_state->netStored = stored23.leftJustified(23, '\0', true);
}

#include "controlleremulator.moc"
