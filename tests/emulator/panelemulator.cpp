/*
 * Answers the panel's protocol on a loopback socket and spoils chosen replies on request. A core
 * object on the emulator's thread collects bytes per connection, cuts them into requests, carries
 * each out on the shared state and sends the reply through one function that applies the fault.
 * The public methods are called from other threads and touch the same state, so both sides take
 * the owner's mutex. The core must release that mutex before it writes to or closes a socket. A
 * connection has to log in before its other requests have any effect.
 */
#include "panelemulator.h"

#include "link/linksecrets.h"
#include "link/communicationsecurity.h"
#include "link/touchpanelinfo.h"

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

using namespace Nv268;

// Shared by the core and the public methods, and read or changed under the owner's mutex once the
// thread runs. It belongs to the emulator, not to the core, so settings and records outlast a
// stop.
struct PanelEmulator::State
{
    QString applicationVersion = QStringLiteral("1.6.4");
    QString systemVersion = QStringLiteral("3.2.1");
    QString serialNumber = QStringLiteral("17450012");
    bool wrongDeviceType = false;
    QMap<QString, QString> users;
    QString name = QStringLiteral("Emulated panel");
    msgDisplaySettings display;
    msgNetwork network;
    QList<msgConfigInfo> configs;
    int clearCount = 0;
    QList<msgSendConfigData> packages;
    QList<msgFileData> chunks;
    QByteArray downloadContent;
    QStringList lastDownload;
    EmulatorFaults<PanelEmulator::Fault> faults;
    // Codes of complete requests, including those that came before a login or whose reply a fault
    // suppressed.
    QList<quint8> received;
    QList<msgLoginData> logins;
    // Counts connections ever accepted and does not fall; openConnections below is the one that
    // goes down again.
    int connections = 0;
    int openConnections = 0;
    quint16 port = 0;
};

namespace {

// Requests larger than this close the connection: a panel has no room for them.
const int panelEmulatorMaxRequest = 64 * 1024 * 1024;

// The texts of a download request: a list of texts, or one text.
QStringList panelEmulatorTexts(const QByteArray& plain)
{
    {
        // The list form is tried first. An empty or unreadable list does not count as a match, and
        // the bytes are then read again as a single text.
        NvDataStream stream(plain);
        QList<QString> list;
        readCountedList(stream, list);
        if (stream.status() == QDataStream::Ok && !list.isEmpty())
            return list;
    }
    // A fresh stream, because the attempt above has already moved through the first one.
    NvDataStream stream(plain);
    QString text;
    stream >> text;
    return stream.status() == QDataStream::Ok ? QStringList{text} : QStringList();
}

} // namespace

// The part that lives on the emulator's thread: the server, connections and protocol.
class PanelEmulatorCore : public QObject
{
    Q_OBJECT

public:
    explicit PanelEmulatorCore(PanelEmulator* owner)
        : m_owner(owner)
    {
    }

    // What the core remembers of one client between reads. haveFault and fault belong to the
    // request whose first byte is at the front of the buffer.
    struct Connection
    {
        // Bytes not handled yet. It starts at a request's first byte, since whole requests are
        // removed from the front.
        QByteArray buffer;
        bool logged = false;
        bool haveFault = false;
        PanelEmulator::Fault fault;
        // Set once a DropMidRequest fault has begun; later reads are ignored until the delayed
        // abort.
        bool dropping = false;
    };

    bool listen(quint16 port)
    {
        // The server is made once and kept, so a repeated call does not connect the signal twice.
        if (!m_server) {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::newConnection, this, &PanelEmulatorCore::accept);
        }
        if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), port))
            return false;
        QMutexLocker locker(&m_owner->m_mutex);
        // The port the system really gave, which matters when 0 was asked for.
        m_owner->m_state->port = m_server->serverPort();
        return true;
    }

    void shutdown()
    {
        // Aborting emits disconnected, whose handler removes the entry from the hash, so the loop
        // goes over a copy of the keys. The mutex must not be held here, as that handler takes it.
        for (QTcpSocket* socket : m_connections.keys())
            socket->abort();
        // Deletes sockets whose abort did not lead to the handler, and so are still in the hash.
        qDeleteAll(m_connections.keys());
        m_connections.clear();
        if (m_server)
            m_server->close();
    }

private:
    // The caller must hold the owner's mutex for as long as it uses the reference.
    PanelEmulator::State& state() { return *m_owner->m_state; }

    void accept()
    {
        // One newConnection signal can stand for several waiting clients, so the queue is emptied.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // A panel's receive window is small; it keeps a large upload from vanishing
            // into the loopback buffers before the panel's side can fail it.
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 128 * 1024);
            // Entered before the signals are connected, because readFrom ignores a socket it does
            // not find here.
            m_connections.insert(socket, Connection());
            {
                QMutexLocker locker(&m_owner->m_mutex);
                ++state().connections;
                ++state().openConnections;
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                {
                    // Runs inside whatever call closed the socket. The mutex is not recursive, so
                    // closing a socket while holding it would deadlock here.
                    QMutexLocker locker(&m_owner->m_mutex);
                    --state().openConnections;
                }
                m_connections.remove(socket);
                // The socket is still emitting its signal, so it can't be deleted on the spot.
                socket->deleteLater();
            });
        }
    }

    // Takes the mutex itself, so it must be called without it.
    bool takeFault(quint8 code, PanelEmulator::Fault* out)
    {
        QMutexLocker locker(&m_owner->m_mutex);
        return state().faults.take(code, out);
    }

    // Gathers a client's bytes and handles each complete request in them. A read may bring part of
    // a request or several at once.
    void readFrom(QTcpSocket* socket)
    {
        if (!m_connections.contains(socket))
            return;
        Connection& connection = m_connections[socket];
        if (connection.dropping)
            return;
        const bool frameStarts = connection.buffer.isEmpty();
        connection.buffer.append(socket->readAll());
        // The fault is drawn once per request, at its first byte, not once per read.
        // DropMidRequest needs to know it before the request is complete, and skip and count go by
        // requests.
        if (frameStarts && !connection.buffer.isEmpty())
            connection.haveFault = takeFault(quint8(connection.buffer.at(0)), &connection.fault);
        // The size tested below includes the header, and nothing is tested before the header is
        // in. A param of 1000 drops at the first read that brings the buffer to 1000 bytes or
        // more; if the whole request is shorter, it is answered normally.
        while (connection.buffer.size() >= HeaderSize) {
            if (connection.haveFault && connection.fault.kind == PanelEmulator::DropMidRequest
                && connection.buffer.size() >= connection.fault.param) {
                // Stop reading, so the sender's writes back up, then go away with data
                // unread: the sender sees a reset, not a polite close.
                connection.dropping = true;
                socket->setReadBufferSize(1);
                // The client may go away within the 100 ms and the socket be deleted, so the timer
                // holds a guarded pointer.
                QPointer<QTcpSocket> guard(socket);
                QTimer::singleShot(100, this, [guard] {
                    if (guard)
                        guard->abort();
                });
                return;
            }
            const quint8 code = quint8(connection.buffer.at(0));
            // The length is a signed little-endian number just after the code byte and counts the
            // payload without the header. Zero is valid and gives an empty payload.
            const qint32 length = qFromLittleEndian<qint32>(connection.buffer.constData() + 1);
            if (length < 0 || length > panelEmulatorMaxRequest) {
                // The abort removes this connection's entry through the disconnected handler, so
                // the reference is dead and the function must return at once.
                socket->abort();
                return;
            }
            // The partial request stays in the buffer. The next read finds it not empty and so
            // draws no second fault for it.
            if (connection.buffer.size() < HeaderSize + length)
                return;
            const QByteArray payload = connection.buffer.mid(HeaderSize, length);
            connection.buffer.remove(0, HeaderSize + length);
            const bool haveFault = connection.haveFault;
            // Copied, because the next statement may overwrite it with the fault of the following
            // request. If requests A and B come in one read, A is handled with this copy while the
            // connection already holds B's fault.
            const PanelEmulator::Fault fault = connection.fault;
            connection.haveFault = !connection.buffer.isEmpty() && takeFault(quint8(connection.buffer.at(0)), &connection.fault);
            handle(socket, connection, code, payload, haveFault ? &fault : nullptr);
            // Handling may have closed the socket and removed the entry, for instance a
            // DropConnection with param 0, which leaves nothing to send first. The loop must not
            // touch the reference after that.
            if (!m_connections.contains(socket))
                return;
        }
    }

    // Carries out one request and chooses its reply. Faults spoil the reply, not the work: a name
    // set under a Silence fault is changed although the client hears nothing.
    void handle(QTcpSocket* socket, Connection& connection, quint8 code, const QByteArray& payload, const PanelEmulator::Fault* fault)
    {
        QMutexLocker locker(&m_owner->m_mutex);
        PanelEmulator::State& s = state();
        s.received.append(code);
        if (code == ReqLogin) {
            msgLoginData login;
            decode(m_security.decryptArray(payload), login);
            // Recorded whatever the outcome, so refused logins can be seen as well.
            s.logins.append(login);
            quint8 reply = RspLoginOk;
            // A wrong device type is told before the account is looked at, even for a good
            // password.
            if (s.wrongDeviceType)
                reply = RspWrongDeviceType;
            else if (!s.users.contains(login.userName) || s.users.value(login.userName) != login.password)
                reply = RspBadLogin;
            // Replaced here and not just in reply_, so that the logged flag below follows the code
            // the client really gets.
            if (fault && fault->kind == PanelEmulator::WrongCode)
                reply = quint8(fault->param);
            connection.logged = reply == RspLoginOk;
            // reply_ may close the socket, and the disconnected handler takes this mutex again.
            locker.unlock();
            reply_(socket, reply, QByteArray(), fault);
            return;
        }
        if (!connection.logged)
            return; // a panel ignores everything before a login
        const QByteArray plain = m_security.decryptArray(payload);
        // Below zero means no answer. A request that fails to decode leaves it so, and the client
        // sees silence, not a refusal.
        int replyCode = -1;
        QByteArray replyPlain;
        // Tells a bare acknowledgement from a reply with content, which is encrypted even when its
        // plain bytes are few or none.
        bool hasPayload = false;
        switch (code) {
        // Stored without any answer, whether or not it decodes.
        case ReqSendConfig: {
            msgSendConfigData package;
            if (decode(plain, package))
                s.packages.append(package);
            break;
        }
        case ReqConfigList:
            replyCode = RspConfigList;
            replyPlain = encode(s.configs);
            hasPayload = true;
            break;
        case ReqUpdateChunk: {
            msgFileData chunk;
            if (decode(payload, chunk)) { // chunks travel in clear
                s.chunks.append(chunk);
                replyCode = RspUpdateChunk;
                // The acknowledgement is encrypted like other replies, although the chunk itself
                // was not.
                replyPlain = encode(QByteArray("OK"));
                hasPayload = true;
            }
            break;
        }
        case ReqApplicationVersion:
            replyCode = RspApplicationVersion;
            replyPlain = encode(s.applicationVersion.toUtf8());
            hasPayload = true;
            break;
        case ReqGetDisplay:
            replyCode = RspDisplay;
            replyPlain = encode(s.display);
            hasPayload = true;
            break;
        case ReqSetDisplay:
            if (decode(plain, s.display))
                replyCode = RspDisplaySet;
            break;
        case ReqGetNetwork:
            replyCode = RspNetwork;
            replyPlain = encode(s.network);
            hasPayload = true;
            break;
        case ReqSetNetwork:
            if (decode(plain, s.network))
                replyCode = RspNetworkSet;
            break;
        case ReqGetName:
            replyCode = RspName;
            replyPlain = encode(s.name.toUtf8());
            hasPayload = true;
            break;
        case ReqSetName: {
            QByteArray name;
            if (decode(plain, name)) {
                s.name = NvDataStream::textUpToZero(name);
                replyCode = RspNameSet;
            }
            break;
        }
        case ReqSerialNumber:
            replyCode = RspSerialNumber;
            replyPlain = encode(s.serialNumber.toUtf8());
            hasPayload = true;
            break;
        case ReqChangePassword: {
            msgPassword password;
            // An unknown user gets no answer. Connections already logged in stay so; the new
            // password counts from the next login.
            if (decode(plain, password) && s.users.contains(password.userName)) {
                s.users.insert(password.userName, password.newPassword);
                replyCode = RspPasswordChanged;
            }
            break;
        }
        case ReqSystemVersion:
            replyCode = RspSystemVersion;
            replyPlain = encode(s.systemVersion.toUtf8());
            hasPayload = true;
            break;
        case ReqClearConfigs:
            s.configs.clear();
            // Counted even when the list was already empty.
            ++s.clearCount;
            replyCode = RspConfigsCleared;
            break;
        case ReqDownloadConfig: {
            s.lastDownload = panelEmulatorTexts(plain);
            // The content goes out behind its own size in four little-endian bytes: 300 bytes of
            // content start with 2C 01 00 00. Empty content still sends the four bytes, all zero.
            QByteArray file(4, Qt::Uninitialized);
            qToLittleEndian<quint32>(quint32(s.downloadContent.size()), file.data());
            file.append(s.downloadContent);
            // This reply carries the request's own code.
            replyCode = ReqDownloadConfig;
            replyPlain = file;
            hasPayload = true;
            break;
        }
        default:
            break; // unknown requests get no answer
        }
        // Released before the reply for the same reason as after a login.
        locker.unlock();
        if (replyCode < 0)
            return;
        reply_(socket, quint8(replyCode), hasPayload ? m_security.encryptArray(replyPlain) : QByteArray(), fault);
    }

    // Builds the reply and sends it. The switch handles faults that change the header or suppress
    // the reply; the branches after it handle those that change how the bytes are delivered. Must
    // be called without the mutex.
    void reply_(QTcpSocket* socket, quint8 code, const QByteArray& payload, const PanelEmulator::Fault* fault)
    {
        msgResponseHeader header;
        header.code = qint8(code);
        header.length = payload.size();
        if (fault) {
            switch (fault->kind) {
            case PanelEmulator::Silence:
                // The connection stays open, so the client has nothing but its own timeout to end
                // the wait.
                return;
            case PanelEmulator::WrongCode:
                header.code = qint8(fault->param);
                break;
            case PanelEmulator::WrongKind:
                // A param of 0 stands for kind 7, so a fault without a param still shows a wrong
                // kind.
                header.kind = qint8(fault->param ? fault->param : 7);
                break;
            case PanelEmulator::CorruptLength:
                // With param 0 the claim is 100 too many: a payload of 40 bytes is announced as
                // 140, and the client waits for the rest.
                header.length += fault->param ? fault->param : 100;
                break;
            case PanelEmulator::Oversized:
                // Just below the largest signed 32-bit value, so it stays positive and tests a
                // size limit, not a sign check.
                header.length = 0x7FFFFFF0;
                break;
            default:
                break;
            }
        }
        const QByteArray bytes = encode(header) + payload;
        QPointer<QTcpSocket> guard(socket);
        // Silence is just a filler when there is no fault; each test below checks the fault
        // pointer first.
        const PanelEmulator::FaultKind kind = fault ? fault->kind : PanelEmulator::Silence;
        const int param = fault ? fault->param : 0;
        if (fault && kind == PanelEmulator::DropConnection) {
            socket->write(bytes.left(param));
            // Closes after the written part has gone out, so the client receives those bytes and
            // then the end.
            socket->disconnectFromHost();
        } else if (fault && kind == PanelEmulator::SplitFrames) {
            const int piece = param > 0 ? param : 3;
            // Each piece has its own timer, 20 ms after the one before. Ten bytes with param 4 go
            // as 4, 4 and 2 at 0, 20 and 40 ms; a param of 0 or less means pieces of 3.
            for (int offset = 0, step = 0; offset < bytes.size(); offset += piece, ++step) {
                const QByteArray part = bytes.mid(offset, piece);
                QTimer::singleShot(20 * step, this, [guard, part] {
                    if (guard)
                        guard->write(part);
                });
            }
        } else if (fault && kind == PanelEmulator::SlowReply) {
            // A timer and not a sleep, so the emulator's thread goes on serving meanwhile.
            QTimer::singleShot(param, this, [guard, bytes] {
                if (guard)
                    guard->write(bytes);
            });
        } else {
            socket->write(bytes);
        }
    }

    PanelEmulator* m_owner;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, Connection> m_connections;
    CommunicationSecurity m_security;
};

// Fills in the starting account and settings. No lock is needed, as the thread has not been
// started yet.
PanelEmulator::PanelEmulator()
    : m_state(new State)
{
    m_state->users.insert(LinkSecrets::panelFactoryUsername(), LinkSecrets::panelFactoryPassword());
    m_state->display.brightness = 80;
    m_state->display.screenSaverEnabled = true;
    m_state->display.interval = 300;
    m_state->display.screenSaverBrightness = 10;
    m_state->display.language = QStringLiteral("en");
    m_state->network.mac = "0A:1B:2C:3D:4E:5F";
    m_state->network.ip = QHostAddress(QHostAddress::LocalHost);
    m_state->network.mask = QHostAddress(QStringLiteral("255.0.0.0"));
    m_state->network.gateway = QHostAddress(QStringLiteral("127.0.0.1"));
    m_state->network.dns = QHostAddress(QStringLiteral("127.0.0.1"));
}

PanelEmulator::~PanelEmulator()
{
    // Must come before the delete: the core reaches the state through its owner while it runs.
    stop();
    delete m_state;
}

bool PanelEmulator::start(quint16 port)
{
    return m_thread.start([this] { return new PanelEmulatorCore(this); },
                          [port](PanelEmulatorCore& core) { return core.listen(port); });
}

void PanelEmulator::stop()
{
    m_thread.stop();
}

// Holds the mutex to the end of the function. A returned value is copied before the lock is
// released, so callers get a snapshot that later requests do not change.
#define PANEL_EMULATOR_LOCKED QMutexLocker locker(&m_mutex)

quint16 PanelEmulator::port() const { PANEL_EMULATOR_LOCKED; return m_state->port; }
void PanelEmulator::setApplicationVersion(const QString& version) { PANEL_EMULATOR_LOCKED; m_state->applicationVersion = version; }
void PanelEmulator::setSystemVersion(const QString& version) { PANEL_EMULATOR_LOCKED; m_state->systemVersion = version; }
void PanelEmulator::setSerialNumber(const QString& serial) { PANEL_EMULATOR_LOCKED; m_state->serialNumber = serial; }
QString PanelEmulator::serialNumber() const { PANEL_EMULATOR_LOCKED; return m_state->serialNumber; }
void PanelEmulator::setWrongDeviceType(bool wrong) { PANEL_EMULATOR_LOCKED; m_state->wrongDeviceType = wrong; }
// Adds the account or replaces its password.
void PanelEmulator::setUser(const QString& name, const QString& password) { PANEL_EMULATOR_LOCKED; m_state->users.insert(name, password); }
// Gives an empty string for an unknown name.
QString PanelEmulator::password(const QString& name) const { PANEL_EMULATOR_LOCKED; return m_state->users.value(name); }
QString PanelEmulator::deviceName() const { PANEL_EMULATOR_LOCKED; return m_state->name; }
void PanelEmulator::setDeviceName(const QString& name) { PANEL_EMULATOR_LOCKED; m_state->name = name; }
msgDisplaySettings PanelEmulator::displaySettings() const { PANEL_EMULATOR_LOCKED; return m_state->display; }
void PanelEmulator::setDisplaySettings(const msgDisplaySettings& settings) { PANEL_EMULATOR_LOCKED; m_state->display = settings; }
msgNetwork PanelEmulator::networkSettings() const { PANEL_EMULATOR_LOCKED; return m_state->network; }
void PanelEmulator::setNetworkSettings(const msgNetwork& settings) { PANEL_EMULATOR_LOCKED; m_state->network = settings; }
QList<msgConfigInfo> PanelEmulator::configs() const { PANEL_EMULATOR_LOCKED; return m_state->configs; }
void PanelEmulator::setConfigs(const QList<msgConfigInfo>& configs) { PANEL_EMULATOR_LOCKED; m_state->configs = configs; }
int PanelEmulator::clearCount() const { PANEL_EMULATOR_LOCKED; return m_state->clearCount; }
QList<msgSendConfigData> PanelEmulator::packages() const { PANEL_EMULATOR_LOCKED; return m_state->packages; }
QList<msgFileData> PanelEmulator::updateChunks() const { PANEL_EMULATOR_LOCKED; return m_state->chunks; }
void PanelEmulator::setDownloadContent(const QByteArray& content) { PANEL_EMULATOR_LOCKED; m_state->downloadContent = content; }
QStringList PanelEmulator::lastDownloadRequest() const { PANEL_EMULATOR_LOCKED; return m_state->lastDownload; }
// Applies to requests whose first byte is read from now on; one already partly in has made its
// draw.
void PanelEmulator::addFault(const Fault& fault) { PANEL_EMULATOR_LOCKED; m_state->faults.add(fault); }
// A fault already drawn for a request under way still plays.
void PanelEmulator::clearFaults() { PANEL_EMULATOR_LOCKED; m_state->faults.clear(); }
QList<quint8> PanelEmulator::receivedCodes() const { PANEL_EMULATOR_LOCKED; return m_state->received; }
int PanelEmulator::receivedCount(quint8 code) const { PANEL_EMULATOR_LOCKED; return int(m_state->received.count(code)); }
QList<msgLoginData> PanelEmulator::logins() const { PANEL_EMULATOR_LOCKED; return m_state->logins; }
int PanelEmulator::connectionCount() const { PANEL_EMULATOR_LOCKED; return m_state->connections; }
// Falls when the core's thread has handled the disconnect, which can be a little after the client
// closed.
int PanelEmulator::openConnectionCount() const { PANEL_EMULATOR_LOCKED; return m_state->openConnections; }

// Empties the records of requests, logins, packages and chunks. The connection counts, clearCount,
// the last download request, settings and faults stay, so a test must compare those with earlier
// values.
void PanelEmulator::clearReceived()
{
    PANEL_EMULATOR_LOCKED;
    m_state->received.clear();
    m_state->logins.clear();
    m_state->packages.clear();
    m_state->chunks.clear();
}

#include "panelemulator.moc"
