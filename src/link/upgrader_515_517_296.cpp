#include "link/upgrader_515_517_296.h"

#include "link/connectionreset.h"
#include "link/crypt.h"
#include "link/linkframe.h"
#include "link/rdm515.h"
#include "core/controllerfamily.h"
#include "core/programend.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <poll.h>
#include <sys/socket.h>
#endif

QAtomicInt Upgrader_515_517_296::lastCMD(0);

QString Upgrader_515_517_296::nackReasonName(int reason)
{
    switch (reason) {
    case 0: return QStringLiteral("NACK_REASON_NO_RIGHTS");
    case 1: return QStringLiteral("NACK_REASON_NOT_LOGGED_IN");
    case 2: return QStringLiteral("NACK_REASON_WRONG_PASSWORD");
    case 3: return QStringLiteral("NACK_REASON_DATA_OUT_OF_RANGE");
    case 4: return QStringLiteral("NACK_REASON_UNKNOWN_COMMAND");
    case 5: return QStringLiteral("NACK_REASON_UNKNOWN_FILE");
    case 6: return QStringLiteral("NACK_REASON_BAD_CHECKSUM");
    case 7: return QStringLiteral("NACK_REASON_SOCKET_OCCUPIED");
    case 10: return QStringLiteral("NACK_REASON_ALL");
    default: return QString();
    }
}

namespace {
Upgrader_515_517_296::Timings& defaultTimings()
{
    static Upgrader_515_517_296::Timings timings;
    return timings;
}
} // namespace

void Upgrader_515_517_296::setDefaultTimings(const Timings& timings) { defaultTimings() = timings; }

Upgrader_515_517_296::Upgrader_515_517_296(bool, QObject* parent)
    : Upgrader(parent)
    , m_timings(defaultTimings())
{
    qRegisterMetaType<UpgradeInfo>("Upgrader_515_517_296::UpgradeInfo");
    qRegisterMetaType<SendConfigState>("Upgrader_515_517_296::SendConfigState");
    qRegisterMetaType<Firmware>("Firmware");
    {
        const QSignalBlocker blocker(this);
        setLogged(false);
    }
    connect(this, &Upgrader_515_517_296::blockUploadChanged, this, &Upgrader_515_517_296::slotBlockUploadChanged,
            Qt::UniqueConnection);
    connect(this, &Upgrader_515_517_296::SDFormatted, this, &Upgrader_515_517_296::resetAfterSDFormat,
            Qt::UniqueConnection);
    m_ports.insert(0, DefaultLoginPort);
    m_ports.insert(1, DefaultCommandPort);
    m_rdm = new Rdm515(this, this);
}

namespace {

// How often a wait of the registry's logoffs looks whether the program ends meanwhile.
const int logoffLookMs = 50;

bool aborted(const ControllerRegistry::LogoffTry& logoff)
{
    return logoff.abort && logoff.abort->load();
}

// One request and its answer on a connection of its own to the controller's command port,
// within `deadline`: the answer's frame, empty when none came whole (or the try was ended).
QByteArray askOnItsOwn(QTcpSocket& socket, const QByteArray& frame, const QDeadlineTimer& deadline,
                       const ControllerRegistry::LogoffTry& logoff)
{
    const auto slice = [&deadline] { return int(qBound<qint64>(1, deadline.remainingTime(), logoffLookMs)); };
    if (socket.write(frame) != frame.size())
        return QByteArray();
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired() && !aborted(logoff)) {
        if (!socket.waitForBytesWritten(slice()) && socket.state() != QAbstractSocket::ConnectedState)
            break;
    }
    QByteArray reply;
    while (!deadline.hasExpired() && !aborted(logoff) && socket.state() == QAbstractSocket::ConnectedState) {
        reply += socket.readAll();
        if (reply.size() >= LinkFrame::HeaderSize && reply.size() >= LinkFrame::totalLength(reply.constData()))
            break;
        socket.waitForReadyRead(slice());
    }
    reply += socket.readAll();
    if (reply.size() < LinkFrame::HeaderSize || reply.size() < LinkFrame::totalLength(reply.constData()))
        return QByteArray();
    return reply.left(LinkFrame::totalLength(reply.constData()));
}

// A refusal for want of a login: the controller holds none of this computer's.
bool refusedForNoLogin(const QByteArray& reply)
{
    return reply.size() == 4 && LinkFrame::code(reply) == Upgrader_515_517_296::CMD_NACK && LinkFrame::byteAt(reply, 3) == 1;
}

// Asks the controller on the connected socket which one it is: its serial number read as every
// session reads it, and for serial 0 its MAC address (empty where it tells none). A refusal for
// want of a login says the controller holds none of ours.
ControllerRegistry::Identity identifyOn(QTcpSocket& socket, const QDeadlineTimer& replies,
                                        const ControllerRegistry::LogoffTry& logoff)
{
    ControllerRegistry::Identity identity;
    const QByteArray info = askOnItsOwn(socket, LinkFrame::make(Upgrader_515_517_296::CMD_GET_DEVICE_INFO, 3), replies, logoff);
    // The controller now there holds no login of this computer; which one it is, it did not say.
    if (refusedForNoLogin(info)) {
        identity.reply = ControllerRegistry::Reply::QuestionRefused;
        return identity;
    }
    if (LinkFrame::code(info) != Upgrader_515_517_296::CMD_GET_DEVICE_INFO || info.size() < 71)
        return identity;
    identity.reply = ControllerRegistry::Reply::Answered;
    identity.serial = Crypt::serialAsAnswered(LinkFrame::get<quint32>(info, 67));
    if (identity.serial == 0) {
        const QByteArray network =
            askOnItsOwn(socket, LinkFrame::make(Upgrader_515_517_296::CMD_GET_NET_CONFIG, 3), replies, logoff);
        if (LinkFrame::code(network) == Upgrader_515_517_296::CMD_GET_NET_CONFIG && network.size() >= 9)
            identity.mac = network.mid(3, 6);
    }
    return identity;
}

} // namespace

ControllerRegistry::Reply Upgrader_515_517_296::sendLogoffTo(const ControllerRegistry::LogoffTry& logoff)
{
    // A connection of its own: the controller knows its client by its address alone, and
    // answers the question while it holds this computer's login. A connection refused or not
    // made tells nothing of the login.
    const ControllerRoute& where = logoff.where;
    const int commandPort = logoff.commandPort;
    if (where.address.isEmpty() || commandPort <= 0 || commandPort > 65535 || aborted(logoff))
        return ControllerRegistry::Reply::NoAnswer;
    QTcpSocket socket;
    socket.connectToHost(where.address, quint16(commandPort));
    if (!socket.waitForConnected(int(qBound<qint64>(1, logoff.deadline.remainingTime(), RegistryLogoffConnectMs))))
        return ControllerRegistry::Reply::NoAnswer;
    const auto exchanged = [&socket, &logoff] {
        // Which controller answers there now: the logoff goes only to its own.
        const QDeadlineTimer replies(qMin<qint64>(RegistryLogoffReplyMs, logoff.deadline.remainingTime()));
        const ControllerRegistry::Identity identity = identifyOn(socket, replies, logoff);
        if (identity.reply != ControllerRegistry::Reply::Answered)
            return identity.reply;
        // The others wait for it from its decision on, for a logoff's reply time at the most.
        const QDeadlineTimer going(ControllerRegistry::LogoffReplyMs);
        if (!logoff.decide || !logoff.decide(identity))
            return ControllerRegistry::Reply::HeldBack;
        // A program stopped since (SIGSTOP, say) sends nothing past that time: a login of ours
        // may have come meanwhile. The logoff stays owed.
        if (going.hasExpired())
            return ControllerRegistry::Reply::NoAnswer;
        const QByteArray reply = askOnItsOwn(
            socket, LinkFrame::make(CMD_LOGOFF, 3),
            QDeadlineTimer(qMin(going.remainingTime(), logoff.deadline.remainingTime())), logoff);
        if (LinkFrame::code(reply) == CMD_LOGOFF)
            return ControllerRegistry::Reply::Answered;
        return refusedForNoLogin(reply) ? ControllerRegistry::Reply::NoLogin : ControllerRegistry::Reply::NoAnswer;
    };
    const ControllerRegistry::Reply reply = exchanged();
    // A question or a logoff left unanswered must not reach the controller later, after a
    // login of ours that came meanwhile: that connection is reset.
    if (reply == ControllerRegistry::Reply::NoAnswer)
        ConnectionReset::reset(socket);
    else
        socket.abort();
    return reply;
}

Upgrader_515_517_296::~Upgrader_515_517_296()
{
    if (isLoggedIn())
        logoff();
    dropLiveScene();
    if (m_socket) {
        // The socket may outlive us (shared) or go with the base: either way it must not call back.
        disconnect(m_socket.data(), nullptr, this, nullptr);
        m_socket.reset();
    }
}

void Upgrader_515_517_296::copyFromOther(const Upgrader& other)
{
    Upgrader::copyFromOther(other);
    if (m_socket) {
        connect(m_socket.data(), &QTcpSocket::connected, this, &Upgrader_515_517_296::socketConnected, Qt::UniqueConnection);
        connect(m_socket.data(), &QTcpSocket::disconnected, this, &Upgrader_515_517_296::socketDisconnected,
                Qt::UniqueConnection);
    }
    if (const auto* session = qobject_cast<const Upgrader_515_517_296*>(&other)) {
        m_transferMode = session->m_transferMode;
        m_connectionHeld = session->m_connectionHeld;
        m_loginHeld = session->m_loginHeld;
        device_type_e type = session->getDeviceType();
        setDeviceType(type);
        m_brand = session->m_brand;
        m_slaveId = session->m_slaveId;
    }
}

bool Upgrader_515_517_296::isLoggedIn() const
{
    QMutexLocker locker(&m_loggedMutex);
    return m_logged;
}

device_type_e Upgrader_515_517_296::getDeviceType() const
{
    QMutexLocker locker(&m_sessionMutex);
    return m_deviceType;
}

void Upgrader_515_517_296::setDeviceType(device_type_e& type)
{
    QMutexLocker locker(&m_sessionMutex);
    m_deviceType = type;
}

QString Upgrader_515_517_296::firmwareFilter() const
{
    switch (getDeviceType()) {
    case DEVICE_NV515: return QStringLiteral("Nv515");
    case DEVICE_NV517: return QStringLiteral("Nv517");
    case DEVICE_NV296_MASTER: return QStringLiteral("Nv296_Master");
    case DEVICE_NV296_SLAVE: return QStringLiteral("Nv296_Slave");
    default: return QString();
    }
}

QString Upgrader_515_517_296::minSupportedVersionString() const
{
    const FirmwareVersion version = int(getDeviceType()) <= 3 ? FirmwareVersion(2, 3, 0, 4) : FirmwareVersion(2, 3, 2, 4);
    return version.toString();
}

FirmwareVersion Upgrader_515_517_296::firmwareVersion() const
{
    QMutexLocker locker(&m_firmwareVersionMutex);
    return FirmwareVersion(m_firmwareVersion);
}

ushort Upgrader_515_517_296::isUpgradeRequired() const
{
    {
        QMutexLocker locker(&m_firmwareVersionMutex);
        if (!m_firmwareVersionKnown)
            return UnknownVersion;
    }
    FirmwareVersion current = firmwareVersion();
    const FirmwareVersion required(minSupportedVersionString());
    if (current.isExperimental())
        return SoftwareCompatible;
    if (current < required)
        return OutdatedFirmware;
    if (current > required)
        return OutdatedApplication;
    return SoftwareCompatible;
}

QString Upgrader_515_517_296::getFileExtension() const
{
    const QString prefix = ControllerFamily::suffixPrefix(m_brand);
    // Only the base models name their family here, as in firmwareFilter().
    const device_type_e type = getDeviceType();
    const ControllerFamily* family = type <= DEVICE_NV296_SLAVE ? ControllerFamily::ofDevice(type) : nullptr;
    const QString extension = prefix + (family ? family->model : QString());
    return extension.isEmpty() ? QStringLiteral("cfg515") : extension;
}

void Upgrader_515_517_296::setDriversList(QList<Upgrader_515_517_296*> list)
{
    if (!list.isEmpty() && list != m_driversList)
        m_driversList = list;
}

void Upgrader_515_517_296::progressInfo(QString text, bool ok)
{
    const QString status = ok ? tr("<font color=\"#00c000\">[.OK.]</font>") : tr("<font color=\"red\">[FAIL]</font>");
    emit sendProgressText(tr("%1 %2").arg(status, text));
}

void Upgrader_515_517_296::slotBlockUploadChanged(int bytes)
{
    m_sentSize += bytes;
    const float percent = m_fullSize > 0 ? float(double(m_sentSize) * 100.0 / double(m_fullSize)) : 100.0f;
    if (m_transferMode == 0 || m_transferMode == 2)
        emit percentageUploadChanged(percent * 0.9f);
    else if (m_transferMode == 1 || m_transferMode == 3)
        emit percentageDownloadChanged(percent);
}

void Upgrader_515_517_296::sleepMs(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    while (!deadline.hasExpired() && !ProgramEnd::isRequested())
        QThread::msleep(ulong(endSlice(deadline)));
}

bool Upgrader_515_517_296::endGivesUp() const
{
    return !m_logoffExchange && ProgramEnd::isRequested();
}

int Upgrader_515_517_296::endSlice(const QDeadlineTimer& deadline)
{
    return int(qBound<qint64>(0, deadline.remainingTime(), ProgramEnd::LookMs));
}

bool Upgrader_515_517_296::waitForConnection(int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    forever {
        const QAbstractSocket::SocketState state = m_socket->state();
        if (state == QAbstractSocket::ConnectedState)
            return true;
        if (state != QAbstractSocket::ConnectingState && state != QAbstractSocket::HostLookupState)
            return false;
        const qintptr descriptor = m_socket->socketDescriptor();
        // A name still being looked up has no socket to look at yet.
        if (descriptor < 0 || deadline.hasExpired() || endGivesUp())
            return m_socket->waitForConnected(endGivesUp() ? 0 : int(qMax<qint64>(0, deadline.remainingTime())));
#if defined(Q_OS_UNIX)
        // Qt's own wait gives the connection up when it times out: the slices wait on the
        // socket itself, and Qt's takes it once it can be written.
        pollfd socket{int(descriptor), POLLOUT, 0};
        if (::poll(&socket, 1, qMax(1, endSlice(deadline))) > 0)
            return m_socket->waitForConnected(qMax(ProgramEnd::LookMs, endSlice(deadline)));
#else
        return m_socket->waitForConnected(int(qMax<qint64>(0, deadline.remainingTime())));
#endif
    }
}

// ---- the link ----

bool Upgrader_515_517_296::establishConnection(int port)
{
    if (!m_socket) {
        // Later for a socket of another thread; at once for ours, which may have no event loop left to do it.
        m_socket = QSharedPointer<QTcpSocket>(new QTcpSocket, [](QTcpSocket* socket) {
            if (socket->thread() == QThread::currentThread())
                delete socket;
            else
                socket->deleteLater();
        });
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_socket.data(), &QTcpSocket::connected, this, &Upgrader_515_517_296::socketConnected, Qt::UniqueConnection);
        connect(m_socket.data(), &QTcpSocket::disconnected, this, &Upgrader_515_517_296::socketDisconnected,
                Qt::UniqueConnection);
    }
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        if (m_socket->peerPort() == port)
            return true;
        m_connectionHeld = false; // leaving on purpose is not a loss
        m_socket->disconnectFromHost();
    }
    const QDeadlineTimer closing(m_timings.writeMs);
    while (m_socket->state() == QAbstractSocket::ClosingState && !closing.hasExpired() && !endGivesUp())
        m_socket->waitForDisconnected(qMax(1, endSlice(closing)));
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_socket->connectToHost(m_driverAddress, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (waitForConnection(m_timings.connectMs)) {
        setConnectionError(false);
        return true;
    }
    emit sendText(tr("Connection error: ") + m_socket->errorString());
    emit error();
    setConnectionError(true);
    return false;
}

bool Upgrader_515_517_296::goesWithoutLogin(const char* msg, int size, int port) const
{
    if (size <= 0)
        return true;
    const quint8 code = quint8(msg[0]);
    // The login frame shares its code with a file read: the port tells them apart.
    if (port == getPortNumber(0) && code == CMD_LOGIN)
        return true;
    return code == CMD_LOGOFF || code == CMD_RUN_EVENT || code == CMD_RUN_EVENT_VALUE;
}

bool Upgrader_515_517_296::writeMessage(const char* msg, int size, int port, bool disconnect)
{
    // Whatever was asked of the session before a logoff or a restart and reaches it after
    // does not go out: the controller would refuse it, and a new connection without a login
    // is no connection the window shows.
    m_replyFault = ReplyNotSent;
    m_replyCode = -1;
    // A logoff still gets its answer when the program ends: every other exchange is given up.
    m_logoffExchange = size > 0 && quint8(msg[0]) == CMD_LOGOFF;
    if (!m_loginHeld && !goesWithoutLogin(msg, size, port)) {
        qCDebug(lcUpgrader, "frame 0x%02x not sent: the controller holds no login", unsigned(quint8(msg[0])));
        return false;
    }
    const bool sameConnection = m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->peerPort() == port;
    if (!establishConnection(port))
        return false;
    const bool replyTakenWhole = m_replyTakenWhole;
    m_replyTakenWhole = false;
    if (sameConnection) {
        // Whatever an earlier exchange left (a late reply, the rest of a cut frame) is not
        // the answer to this request. After an answer taken whole there is nothing to
        // look for, and the look would cost a system call per block of an upload.
        if (replyTakenWhole && m_socket->bytesAvailable() == 0)
            return sendFrame(msg, size, port, disconnect);
        discardUnread();
        // The controller closed the connection meanwhile, and the login with it: a new
        // connection may reach another controller, or this one under another login of ours.
        if (!m_loginHeld && !goesWithoutLogin(msg, size, port)) {
            qCDebug(lcUpgrader, "frame 0x%02x not sent: the connection and its login have gone", unsigned(quint8(msg[0])));
            return false;
        }
        if (m_socket->state() != QAbstractSocket::ConnectedState && !establishConnection(port))
            return false;
    }
    return sendFrame(msg, size, port, disconnect);
}

bool Upgrader_515_517_296::sendFrame(const char* msg, int size, int port, bool disconnect)
{
    m_expectedCodes.clear();
    if (size > 0) {
        const quint8 code = quint8(msg[0]);
        if (port == getPortNumber(0) && code == CMD_LOGIN)
            m_expectedCodes = {CMD_LOGIN_ACCEPTED, CMD_LOGIN_REFUSED};
        else
            m_expectedCodes = {code};
    }
    m_connectionHeld = !disconnect;
    qint64 sent = 0;
#if defined(Q_OS_UNIX)
    // Straight to the system while the socket holds nothing unsent: its own buffer would
    // arm and disarm the write notifier around every frame, two more system calls each.
    if (size > 0 && m_socket->bytesToWrite() == 0 && m_socket->socketDescriptor() >= 0) {
        const ssize_t direct = ::send(int(m_socket->socketDescriptor()), msg, size_t(size), MSG_NOSIGNAL);
        if (direct > 0)
            sent = direct;
    }
#endif
    qint64 written = sent;
    if (sent < size) {
        const qint64 rest = m_socket->write(msg + sent, size - sent);
        written = rest < 0 ? rest : sent + rest;
        m_socket->flush();
    }
    const QDeadlineTimer writing(m_timings.writeMs);
    while (written == size && m_socket->bytesToWrite() > 0 && !writing.hasExpired() && !endGivesUp()) {
        if (!m_socket->waitForBytesWritten(qMax(1, endSlice(writing)))
            && m_socket->state() != QAbstractSocket::ConnectedState)
            break;
    }
    if (written == size && m_socket->bytesToWrite() == 0) {
        if (disconnect)
            m_socket->disconnectFromHost();
        lastCMD.storeRelaxed(size > 0 ? quint8(msg[0]) : 0);
        return true;
    }
    if (written == size && endGivesUp()) {
        // Part of the frame may have gone: what the controller makes of it is unknown.
        emit sendText(tr("Error: %1 while a frame was being sent").arg(ProgramEnd::reason()));
        giveUpSession();
        return false;
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        if (written < 0 || m_socket->error() != QAbstractSocket::UnknownSocketError)
            emit sendText(tr("Err> Sending error! ") + m_socket->errorString());
        else
            emit sendText(tr("Err> Sending error! Message not fully sent"));
        emit error();
        // What of the frame the system still holds would reach the controller whenever the
        // link lets it, after a later login of ours too.
        ConnectionReset::reset(*m_socket);
        return false;
    }
    emit sendText(tr("Error - writing to the unconnected socket"));
    return false;
}

void Upgrader_515_517_296::discardUnread()
{
    if (!m_socket)
        return;
    // Bytes the system holds but the socket has not fetched yet count too.
    while (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->waitForReadyRead(0)) {
    }
    m_socket->readAll();
}

bool Upgrader_515_517_296::answersRequest(const QByteArray& frame) const
{
    const quint8 code = LinkFrame::code(frame);
    return m_expectedCodes.isEmpty() || m_expectedCodes.contains(code) || code == CMD_NACK || code == CMD_TRANSFER_END;
}

bool Upgrader_515_517_296::readReply(QByteArray& reply, int minSize, int maxSize, bool disconnect, int trials, int delayMs)
{
    reply.clear();
    m_replyUnreadable = false;
    m_replySilent = true;
    m_replyConnectionEnded = false;
    m_replyTakenWhole = false;
    m_connectionHeld = !disconnect;
    if (!m_socket)
        return false;
    // One wait for the whole reply, however the network cuts it up.
    const QDeadlineTimer deadline(qint64(qMax(0, trials) + 1) * qMax(0, delayMs) * qMax(1, m_timings.replyWaitFactor));
    bool received = false;
    bool ended = false; // the program's end gave the wait up
    QByteArray unexpected; // a whole frame that does not answer this request
    int total = 0;
    forever {
        const qint64 available = m_socket->bytesAvailable();
        received = received || available > 0;
        m_replySilent = !received;
        if (available >= LinkFrame::HeaderSize) {
            char header[LinkFrame::HeaderSize];
            m_socket->peek(header, LinkFrame::HeaderSize);
            total = LinkFrame::totalLength(header);
            if (total < LinkFrame::HeaderSize) {
                // A length that cannot be right: nothing after it can be framed either.
                m_replyUnreadable = true;
                m_replyFault = ReplyUnreadable;
                emit sendText(tr("Error: the controller's reply could not be read (length %1)").arg(total));
                giveUpSession();
                return false;
            }
            if (available >= total) {
                QByteArray frame = m_socket->read(total);
                if (answersRequest(frame))
                    reply = frame;
                else
                    unexpected = frame;
                break;
            }
        }
        if (endGivesUp()) {
            ended = true;
            break;
        }
        // Past the deadline one last look still takes what has arrived meanwhile.
        if (!m_socket->waitForReadyRead(endSlice(deadline))) {
            if (m_socket->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
                continue;
            m_replyConnectionEnded = m_socket->state() != QAbstractSocket::ConnectedState;
            break;
        }
    }

    if (ended) {
        // The request may have been carried out: its end is unknown, and the login it went
        // with is owed its logoff, which the registry sends on a connection of its own.
        emit sendText(tr("Error: %1 before the controller's answer came").arg(ProgramEnd::reason()));
        m_replyFault = ReplySilent;
        giveUpSession();
        return false;
    }
    if (reply.isEmpty() && unexpected.isEmpty()) {
        // Nothing whole came in time. Whatever may still come (the answer, the rest of a
        // cut frame) would be taken for the next request's: the connection is given up.
        if (!received)
            qCCritical(lcUpgrader).noquote() << tr("Error: no response from driver.") << tr("Last command: ")
                                             << QString::number(lastCMD.loadRelaxed());
        else
            emit sendText(tr("Error: the controller's reply could not be read (cut short)"));
        m_replyUnreadable = received;
        m_replyFault = received ? ReplyUnreadable : m_replyConnectionEnded ? ReplyClosed : ReplySilent;
        giveUpSession();
        return false;
    }
    setConnectionError(false);
    const bool answered = !reply.isEmpty();
    if (reply.isEmpty())
        reply = unexpected; // the caller names the code it did not expect
    m_replyCode = LinkFrame::code(reply);
    m_replyFault = answered ? ReplyAnswered : ReplyOtherCode;
    if (disconnect)
        m_socket->disconnectFromHost();
    if (reply.size() > maxSize) {
        // Longer than the caller takes: the frame is consumed and refused.
        emit sendText(tr("Error: reply too long (%1 bytes)").arg(reply.size()));
        reply.clear();
        m_replyUnreadable = true;
        m_replyFault = ReplyUnreadable;
        return false;
    }
    if (reply.size() == 4 && LinkFrame::code(reply) == CMD_NACK) {
        const int reason = LinkFrame::byteAt(reply, 3);
        m_replyFault = ReplyRefused;
        m_replyReason = reason;
        if (reason == 0)
            setNoRights(true);
        const QString name = nackReasonName(reason);
        emit sendText(name.isEmpty() ? tr("Unknown error: %1").arg(reason) : tr("Error: %1").arg(name));
        // Every request but the login's own goes with a login: one refused for want of it
        // means the controller ended this session's login (another's logoff, a restart).
        if (reason == 1 && m_loginHeld && isLoggedIn())
            controllerEndedLogin();
    }
    if (reply.size() < minSize) {
        m_replyUnreadable = true;
        m_replyFault = ReplyUnreadable;
        return false;
    }
    m_replyTakenWhole = answered && !disconnect && m_socket->bytesAvailable() == 0;
    return true;
}

bool Upgrader_515_517_296::waitForResponse(char* buff, int minSize, int maxSize, bool disconnect, int trials, int delayMs)
{
    QByteArray reply;
    const bool ok = readReply(reply, minSize, maxSize, disconnect, trials, delayMs);
    if (buff && !reply.isEmpty())
        std::memcpy(buff, reply.constData(), size_t(qMin(reply.size(), maxSize)));
    return ok;
}

bool Upgrader_515_517_296::exchange(const QByteArray& request, QByteArray& reply, int minSize, int maxSize, int trials,
                                    int delayMs, bool disconnect)
{
    reply.clear();
    if (!writeMessage(request.constData(), request.size(), getPortNumber(1), false))
        return false;
    return readReply(reply, minSize, maxSize, disconnect, trials, delayMs);
}

Upgrader::MsgHandleType Upgrader_515_517_296::writeMsg(quint8 code, QByteArray& response, int responseSize, int port,
                                                        bool disconnect, int trials, int delayMs)
{
    const QByteArray header = LinkFrame::make(code, LinkFrame::HeaderSize);
    if (!writeMessage(header.constData(), header.size(), port, false))
        return MHT_ERROR;
    if (!readReply(response, 4, responseSize, disconnect, trials, delayMs))
        return MHT_RESPONSE_TIMEOUT;
    if (LinkFrame::code(response) == CMD_NACK)
        return MHT_NACK;
    return MHT_OK;
}

void Upgrader_515_517_296::socketDisconnected()
{
    if (!m_connectionHeld)
        return;
    // Closed without a logoff, by the controller or by the route: whether the controller still
    // holds the login only its answer tells, so its logoff is owed.
    emit sendText(tr("Socket disconnected"));
    giveUpSession();
}

void Upgrader_515_517_296::closeWithoutLogoff(const QString& why, const QString& told)
{
    setLogged(false);
    m_loginHeld = false;
    m_connectionHeld = false; // leaving on purpose is not a loss
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->disconnectFromHost();
    if (m_quietLogoff)
        return;
    emit sendText(why);
    // No "Logoff OK": the controller had no logoff from here.
    emit loggedOffWithoutLogoff(told);
    emit loggedOff(false);
}

void Upgrader_515_517_296::loginEndedElsewhere()
{
    if (!takeLoginEnded() || !isLoggedIn())
        return;
    emit sendText(tr("The controller restarted for another connection of NvDesigner, which ended this login"));
    m_loginPlace.ended();
    m_loginHeld = false;
    m_connectionHeld = false;
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    setLogged(false);
    emit loggedOff(false);
}

void Upgrader_515_517_296::controllerEndedLogin()
{
    const QString text = loginEndedText();
    emit sendText(text);
    m_loginPlace.ended();
    m_loginHeld = false;
    m_connectionHeld = false; // the session leaves on purpose now
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->disconnectFromHost();
    setLogged(false);
    emit loginEndedByController(text);
    emit loggedOff(false);
}

void Upgrader_515_517_296::giveUpSession()
{
    const bool open = m_socket && m_socket->state() != QAbstractSocket::UnconnectedState;
    // A cut, a silence or a reply that cannot be read ends nothing on the controller's side:
    // a login that had all its answers leaves its logoff owed, which the registry sends once
    // it finds this controller at its address. One under way, or whose logoff is on its way,
    // is ended by its own steps.
    if (m_loginPlace.state() == LoginPlace::State::Held)
        m_loginPlace.owed();
    // Told once: a connection the controller closed in the middle of a reply ends both.
    const bool held = m_loginHeld || isLoggedIn() || open;
    setConnectionError(true);
    m_loginHeld = false;
    m_connectionHeld = false; // before the reset: closing it on purpose is no second loss
    // Reset, not closed: a request it left unanswered (a logoff among them) that the system
    // still holds would reach the controller once the link is back, and end a later login.
    if (open)
        ConnectionReset::reset(*m_socket);
    setLogged(false);
    if (held)
        emit loggedOff(false);
}

// ---- login, identity, rights ----

void Upgrader_515_517_296::announceLoginFailure(LOGIN_RESULT result)
{
    // Whatever of the login the controller held has been ended by now, is on its way to its
    // end, or is another's.
    if (m_loginPlace.state() == LoginPlace::State::UnderWay)
        m_loginPlace.ended();
    // The window shows what the session is: not logged in.
    setUpgraderState(Disconnected);
    emit loginResult(result);
    LoginData data;
    data.failure = m_loginFailure;
    data.holding = m_loginHolding;
    data.requested = m_requestedLogin;
    emit loginResultWithData(result, data);
    setLoginErrorAndEmit(result);
}

Upgrader::LOGIN_RESULT Upgrader_515_517_296::login(bool)
{
    // A session that others saw logged in (the login after a restart) and whose login fails
    // is off for them too: they hear it once, from giving the controller up or from here.
    const bool wasLogged = isLoggedIn();
    bool offTold = false;
    const QMetaObject::Connection watch =
        connect(this, &Upgrader::loggedOff, this, [&offTold] { offTold = true; }, Qt::DirectConnection);
    const LOGIN_RESULT result = attemptLogin();
    disconnect(watch);
    if (result != LOGIN_OK && wasLogged && !offTold)
        emit loggedOff(false);
    return result;
}

void Upgrader_515_517_296::forgetIdentity()
{
    {
        QMutexLocker locker(&m_firmwareVersionMutex);
        std::fill(std::begin(m_firmwareVersion), std::end(m_firmwareVersion), 0);
        m_firmwareVersionKnown = false;
    }
    m_name.clear();
    const quint8 none[8] = {};
    setUserRights(none);
    m_brand = -1;
    setDriverNumber(-1);
    forgetSerialNumber();
    // What shows the hub's versions shows none until this login reads them.
    emit hubFirmwareInfoString(QString(), QString());
}

Upgrader::ReplyFault Upgrader_515_517_296::queryFault(int code, bool taken) const
{
    if (m_replyFault != ReplyAnswered)
        return m_replyFault;
    // A frame of the transfers' own code answers no query.
    if (m_replyCode != code)
        return ReplyOtherCode;
    return taken ? ReplyAnswered : ReplyUnreadable;
}

void Upgrader_515_517_296::logoffFailedLogin()
{
    m_quietLogoff = true;
    logoff();
    m_quietLogoff = false;
}

Upgrader::LOGIN_RESULT Upgrader_515_517_296::failLoginAt(const QString& query, ReplyFault fault)
{
    m_loginFailure = replyFaultText(false, query, fault, fault == ReplyOtherCode ? m_replyCode : m_replyReason,
                                    fault == ReplyRefused ? nackReasonName(m_replyReason) : QString());
    emit sendText(m_loginFailure);
    // Nothing of a login that failed counts as the controller's.
    forgetIdentity();
    LOGIN_RESULT result = LOGIN_UNKNOWN_ERROR;
    if (fault == ReplyRefused) {
        // The controller is there and holds the login: it is closed properly.
        if (m_loginHeld)
            logoffFailedLogin();
    } else {
        if (fault == ReplyUnreadable || fault == ReplyOtherCode) {
            result = LOGIN_REPLY_UNREADABLE;
            emit sendText(tr("The controller's reply could not be read"));
        }
        // Whatever may still come would be taken for the next request's answer. The login
        // keeps its place until the logoff below has ended it.
        if (m_loginHeld || (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState))
            giveUpSession();
        endUnansweredLogin();
    }
    announceLoginFailure(result);
    return result;
}

void Upgrader_515_517_296::endUnansweredLogin()
{
    // The controller may hold the login whose answers did not all come; one that refuses a
    // second login would refuse every later one, from here or anywhere. The logoff needs no
    // login; another login of ours there ends it in the end, and while a job of ours may run
    // there the registry sends it once none can.
    const ControllerRegistry::Leave leave = m_loginPlace.leave(false);
    m_connectionHeld = false; // leaving on purpose is not a loss
    if (leave != ControllerRegistry::Leave::LogOff) {
        // The login's answers did not all come: what is left of its requests goes nowhere.
        if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
            ConnectionReset::reset(*m_socket);
        return;
    }
    // What the login found stays what its result says (a controller lost, or there).
    const bool lost = isConnectionError();
    const QByteArray frame = LinkFrame::make(CMD_LOGOFF, 3);
    QByteArray reply;
    const bool ended = writeMessage(frame.constData(), frame.size(), getPortNumber(1), false)
        && readReply(reply, 3, 4, true, 10, 100) && (LinkFrame::code(reply) == CMD_LOGOFF || refusedForNoLogin(reply));
    setConnectionError(lost);
    qCInfo(lcUpgrader) << "Logoff after a login whose answers did not all come:" << (ended ? "answered" : "not answered");
    m_connectionHeld = false;
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState) {
        if (ended)
            m_socket->abort();
        else
            ConnectionReset::reset(*m_socket); // a logoff that may still go must not come late
    }
    // Answered: the controller holds nothing of it that a logoff of ours could end. Not
    // answered: it may still hold it, and the registry sends the logoff again.
    if (ended)
        m_loginPlace.ended();
    else
        m_loginPlace.unanswered();
}

Upgrader::LOGIN_RESULT Upgrader_515_517_296::readIdentity()
{
    struct Query
    {
        QString name;
        // Which controller it is, whether a configuration fits it and what the account may
        // do: without these answers there is no login. The others may be refused and stay empty.
        bool required;
        std::function<int()> code;
        std::function<bool()> ask;
    };
    const auto fixed = [](int code) { return [code] { return code; }; };
    const QList<Query> queries = {
        {tr("firmware version"), true, fixed(CMD_GET_VERSION_INFO), [this] { return readFirmwareVersion(); }},
        {tr("controller name"), false, fixed(CMD_GET_DRIVER_NAME), [this] { return readDriverName(); }},
        {tr("user rights"), true,
         [this] {
             return firmwareVersion() < FirmwareVersion(0, 0, 0, 86) ? int(CMD_GET_USERS)
                                                                     : int(CMD_GET_CURRENT_USER_RIGHTS);
         },
         [this] { return requestCurrentUserRights(); }},
        {tr("controller number"), false, fixed(CMD_GET_DRIVER_NUMBER),
         [this] {
             const int number = requestDriverNumber();
             setDriverNumber(number);
             return number >= 0;
         }},
        {tr("brand"), false, fixed(CMD_GET_DEVICE_INFO), [this] { return getDeviceBrand() != 65535; }},
        {tr("serial number"), true, fixed(CMD_GET_DEVICE_INFO),
         [this] {
             const QString serial = requestSerialNumber();
             if (serial.isEmpty())
                 return false;
             setAnsweredSerial(Crypt::serialFromString(serial));
             return true;
         }},
        // A serial of 0 names no controller: its MAC address tells it from another of serial 0.
        {tr("MAC address"), false, fixed(CMD_GET_NET_CONFIG),
         [this] { return getSerialNumber() != 0 || !readMacAddress().isEmpty(); }},
        // A hub that answers with another of its own messages has told nothing to show.
        {tr("hub information"), false, fixed(CMD_HUB_MESSAGE),
         [this] {
             requestHUBFirmwareInfo();
             return true;
         }},
    };
    for (const Query& query : queries) {
        m_replyFault = ReplyNotAsked;
        const int code = query.code();
        const bool taken = query.ask();
        if (m_replyFault == ReplyNotAsked) // nothing to ask of this model
            continue;
        const ReplyFault fault = queryFault(code, taken);
        if (fault == ReplyAnswered || (fault == ReplyRefused && !query.required))
            continue;
        return failLoginAt(query.name, fault);
    }
    return LOGIN_OK;
}

QByteArray Upgrader_515_517_296::readMacAddress()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_NET_CONFIG, 3), reply, 4, 49) || LinkFrame::code(reply) != CMD_GET_NET_CONFIG
        || reply.size() < 9)
        return QByteArray();
    const QByteArray mac = reply.mid(3, 6);
    setAnsweredMac(mac);
    return mac;
}

QByteArray Upgrader_515_517_296::macAddressOfSerialZero()
{
    const ControllerRoute reached = route();
    if (!m_loginHeld || !reached.serialKnown || reached.serial != 0)
        return QByteArray();
    return reached.mac.isEmpty() ? readMacAddress() : reached.mac;
}

void Upgrader_515_517_296::settleJobIdentity()
{
    // The login held now is the job's controller: the job's check, or the login it began with.
    // Asked once a job: a controller that refused it then is known by its route.
    if (!m_inJob || m_jobMacAsked || !m_job.serialKnown || m_job.serial != 0 || !m_job.mac.isEmpty())
        return;
    m_jobMacAsked = true;
    m_job.mac = macAddressOfSerialZero();
}

bool Upgrader_515_517_296::isJobController(QString* other) const
{
    const ControllerRoute now = route();
    if (ControllerRegistry::sameController(m_job, now))
        return true;
    const QString answered = Crypt::serialToString(now.serial);
    if (now.serial != m_job.serial) {
        const QString began = Crypt::serialToString(m_job.serial);
        *other = m_checkingClick
            ? tr("The controller at this address answered with serial number %1, not %2 as when the upload was "
                 "asked for: it is another controller, and nothing was sent to it.")
                  .arg(answered, began)
            : tr("The controller that answered the login again has serial number %1, not %2 as when this began: "
                 "it is another controller, and nothing more was sent to it.")
                  .arg(answered, began);
        return false;
    }
    // Both of serial 0, which names no controller: told apart by the MAC addresses they told.
    const auto macText = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(':').toUpper()); };
    *other = m_checkingClick
        ? tr("The controller at this address answered with serial number %1 and MAC address %2, not %3 as when "
             "the upload was asked for: it is another controller, and nothing was sent to it.")
              .arg(answered, macText(now.mac), macText(m_job.mac))
        : tr("The controller that answered the login again has serial number %1 and MAC address %2, not %3 as "
             "when this began: it is another controller, and nothing more was sent to it.")
              .arg(answered, macText(now.mac), macText(m_job.mac));
    return false;
}

Upgrader_515_517_296::JobScope::JobScope(Upgrader_515_517_296* session)
    : m_session(session)
    , m_outer(!session->m_inJob)
{
    if (!m_outer)
        return;
    session->m_inJob = true;
    session->m_jobMacAsked = false;
    // The controller a send's click named (the window's login it showed there), else the one
    // the session's last login reached (a send's check, the login the window made): the
    // job's, also when that connection has gone since. None read: the job's first login says.
    // Either way it is reached by the session's own route.
    session->m_job = session->route();
    if (session->m_clickSerialKnown) {
        session->m_job.serial = session->m_clickSerial;
        session->m_job.mac = session->m_clickMac;
        session->m_job.serialKnown = true;
    }
}

Upgrader_515_517_296::JobScope::~JobScope()
{
    if (!m_outer)
        return;
    m_session->m_inJob = false;
    m_session->m_job = ControllerRoute();
    m_session->m_jobMacAsked = false;
}

Upgrader::LOGIN_RESULT Upgrader_515_517_296::attemptLogin()
{
    setNoRights(false);
    setLogged(false);
    clearLoginEnded();
    m_loginHeld = false;
    forgetIdentity();
    m_loginFailure.clear();
    m_loginHolding.clear();
    QByteArray frame = LinkFrame::make(CMD_LOGIN, LoginFrameSize);
    LinkFrame::putText(frame, 3, m_username.toUtf8(), 32);
    LinkFrame::putText(frame, 35, m_passwordHash.left(32), 32);
    const QString loginQuery = tr("login");
    // Which controller this login reaches is unknown until it answers.
    forgetRouteSerial();
    // A job's login again (a send's, a restart's) belongs to the job; any other waits for the sends.
    if (loginClaimRefused(!m_requestedLogin && (isHeldBySend() || m_inJob))) {
        if (!m_requestedLogin)
            announceLoginFailure(LOGIN_UNKNOWN_ERROR);
        return LOGIN_UNKNOWN_ERROR;
    }
    if (!writeMessage(frame.constData(), frame.size(), getPortNumber(0), false)) {
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            return failLoginAt(loginQuery, ReplyNotSent);
        m_loginFailure = tr("The controller could not be reached.");
        announceLoginFailure(LOGIN_DEVICE_UNREACHABLE);
        return LOGIN_DEVICE_UNREACHABLE;
    }
    QByteArray reply;
    const bool replied = readReply(reply, 3, 4, true, 10, 100);
    const quint8 code = LinkFrame::code(reply);
    if (!replied)
        return failLoginAt(loginQuery, m_replyFault == ReplyAnswered ? ReplyUnreadable : m_replyFault);
    if (code != CMD_LOGIN_ACCEPTED && code != CMD_LOGIN_REFUSED)
        return failLoginAt(loginQuery, code == CMD_NACK ? ReplyRefused : ReplyOtherCode);
    if (code == CMD_LOGIN_ACCEPTED) {
        // The answer that names the model comes before the session marks itself logged in.
        m_loginHeld = true;
        device_type_e type = getDeviceType();
        m_replyFault = ReplyNotAsked;
        const bool typed = requestDeviceInfo(type);
        const ReplyFault fault = queryFault(CMD_GET_DEVICE_INFO, typed);
        if (fault != ReplyAnswered)
            return failLoginAt(tr("device information"), fault);
        setDeviceType(type);
        if (!isDeviceTypeAccepted(type)) {
            // The controller holds the login: it is closed properly.
            m_loginFailure = tr("The device is not a controller of this model.");
            logoffFailedLogin();
            announceLoginFailure(LOGIN_INCORRECT_DEVICE_TYPE);
            return LOGIN_INCORRECT_DEVICE_TYPE;
        }
        // Logged in only once every answer has come: whoever sees the login reads what the
        // controller told, never what no controller did.
        const LOGIN_RESULT identity = readIdentity();
        if (identity != LOGIN_OK)
            return identity;
        // Within a job the address may lead elsewhere by now (taken over during a restart, a
        // forward since changed): only the controller the job began with is written to.
        QString otherController;
        if (m_inJob && !m_job.serialKnown) {
            m_job = route();
        } else if (m_inJob && !isJobController(&otherController)) {
            m_loginFailure = otherController;
            emit sendText(m_loginFailure);
            forgetIdentity();
            logoffFailedLogin();
            announceLoginFailure(LOGIN_OTHER_CONTROLLER);
            return LOGIN_OTHER_CONTROLLER;
        } else if (m_inJob && m_job.mac.isEmpty()) {
            // A MAC address told now is the job's controller's from here: another one later
            // is another controller.
            m_job.mac = route().mac;
        }
        m_loginPlace.answered();
        setLogged(true);
        // Told once the session counts as logged in, so that its followers take it; an
        // empty one where the controller refused it.
        emit driverName(m_name);
        setUpgraderState(LoggedIn);
        emit sendText(tr("Login OK"));
        emit loggedIn();
        emit loginResult(LOGIN_OK);
        LoginData data;
        data.serialNumber = Crypt::serialToString(getSerialNumber());
        data.username = m_username;
        data.password = m_password;
        data.address = m_driverAddress;
        data.ports = ports();
        data.deviceType = int(getDeviceType());
        data.requested = m_requestedLogin;
        emit loginResultWithData(LOGIN_OK, data);
        setLoginError(LOGIN_OK);
        return LOGIN_OK;
    }
    const int reason = LinkFrame::byteAt(reply, 3);
    LOGIN_RESULT result = LOGIN_UNKNOWN_ERROR;
    if (reason == 2) {
        emit sendText(tr("Bad username or password"));
        m_loginFailure = tr("Bad username or password.");
        result = BAD_USERNAME_PASSWORD;
    } else if (reason == 7) {
        emit sendText(tr("Socket occupied"));
        // The controller holds a login of this computer. Where it is one whose logoff is owed
        // (by a route that may lead nowhere now), that logoff goes by this route, and the login
        // is asked once more; nothing else of ours holds that controller then.
        QString holding;
        if (!m_loginAfterOwedLogoff) {
            m_loginPlace.ended();
            // One of ours that ended since this login's frame left may have been the login the
            // controller held.
            if (ControllerRegistry::sendOwedLogoffBy(route(), getPortNumber(1), &holding)
                || m_loginPlace.anotherEndedSinceClaim()) {
                m_loginAfterOwedLogoff = true;
                const LOGIN_RESULT again = attemptLogin();
                m_loginAfterOwedLogoff = false;
                return again;
            }
        }
        m_loginFailure = tr("Another session is open on the controller.");
        m_loginHolding = holding;
        if (!holding.isEmpty())
            m_loginFailure += QLatin1Char(' ') + holding;
        result = SESSION_EXISTS;
    } else {
        m_replyReason = reason;
        m_loginFailure = replyFaultText(false, loginQuery, ReplyRefused, reason, nackReasonName(reason));
        emit sendText(m_loginFailure);
    }
    announceLoginFailure(result);
    return result;
}

bool Upgrader_515_517_296::logoff()
{
    // A file read under way ends first, and says why, before the logoff goes out.
    cancelFileRead(tr("the download was ended because the session logs off"));
    // A login the controller accepted is closed, also one the session never counted as
    // logged in (a login that failed after the acceptance).
    m_lastLogoffEnd = CommandNotDone;
    if (!isLoggedIn() && !m_loginHeld) {
        emit loggedOff(false);
        return false;
    }
    // The controller keeps one login for this computer: a logoff would end it for the other
    // sessions and jobs of ours that use it.
    QString waitsFor;
    switch (m_loginPlace.leave(false, &waitsFor)) {
    case ControllerRegistry::Leave::LeftToOther:
        closeWithoutLogoff(tr("Logged off here without a logoff: the controller keeps its login for another connection "
                              "of NvDesigner"),
                           tr("NvDesigner is logged off here. Another login of NvDesigner at this controller keeps it "
                              "logged in, and that login's logoff ends it."));
        m_lastLogoffEnd = CommandDone;
        return true;
    case ControllerRegistry::Leave::Waits:
        closeWithoutLogoff(tr("Logged off here; the controller's logoff goes as soon as no upload, transfer or command "
                              "of NvDesigner can be cut by it"),
                           tr("NvDesigner is logged off here. The controller's logoff goes when %1 has ended, which "
                              "it would cut now.")
                               .arg(waitsFor));
        return true;
    case ControllerRegistry::Leave::LogOff:
        break;
    }
    setLogged(false);
    m_loginHeld = false;
    // Until its answer has come or the wait has ended, the login counts as under way: a send
    // that logged in meanwhile would have its login ended by this logoff. One not answered is
    // kept by the registry, which sends it again: the controller may still hold the login.
    bool answered = false;
    const auto ended = qScopeGuard([this, &answered] {
        if (answered)
            m_loginPlace.ended();
        else
            m_loginPlace.unanswered();
    });
    // Not answered or refused: the session is off all the same, and says the logoff failed;
    // the controller may still hold the login, so its logoff is owed and goes when it answers.
    m_lastLogoffEnd = CommandUnknown;
    const auto failed = [this](bool refused) {
        if (!m_quietLogoff) {
            const QString why = refused ? tr("The controller refused the logoff") : tr("The controller did not answer the logoff");
            emit sendText(why);
            emit loggedOffWithoutLogoff(tr("NvDesigner is logged off here. %1: it goes again when the controller "
                                           "answers.")
                                            .arg(why));
            emit loggedOff(false);
        }
        return false;
    };
    const QByteArray frame = LinkFrame::make(CMD_LOGOFF, 3);
    if (!writeMessage(frame.constData(), frame.size(), getPortNumber(1), false))
        return failed(false);
    QByteArray reply;
    if (!readReply(reply, 3, 4, true, 10, 100))
        return failed(false);
    const quint8 code = LinkFrame::code(reply);
    // A refusal for want of a login: the controller holds nothing of it any more.
    answered = code == CMD_LOGOFF || refusedForNoLogin(reply);
    if (!answered) {
        if (code == CMD_NACK)
            m_lastLogoffEnd = CommandNotDone;
        return failed(code == CMD_NACK);
    }
    m_lastLogoffEnd = CommandDone;
    if (code == CMD_LOGOFF) {
        // The end of a failed login is no logoff the user asked for: its box would follow
        // the login's own.
        if (m_quietLogoff)
            return true;
        emit sendText(tr("Logoff OK"));
        emit loggedOff(true);
        return true;
    }
    // The login had ended already (the controller restarted, say): nothing is owed.
    if (!m_quietLogoff)
        emit loggedOff(false);
    return false;
}

bool Upgrader_515_517_296::requestDeviceInfo(device_type_e& type)
{
    QByteArray reply;
    if (writeMsg(CMD_GET_DEVICE_INFO, reply, DeviceInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || LinkFrame::code(reply) != CMD_GET_DEVICE_INFO || reply.size() < DeviceInfoSize)
        return false;
    const int number = LinkFrame::get<quint16>(reply, 309);
    if (!isDeviceType(number))
        return false;
    type = device_type_e(number);
    return true;
}

bool Upgrader_515_517_296::requestDeviceInfo()
{
    device_type_e type = getDeviceType();
    if (!requestDeviceInfo(type))
        return false;
    setDeviceType(type);
    return true;
}

uint16_t Upgrader_515_517_296::getDeviceBrand()
{
    QByteArray reply;
    if (writeMsg(CMD_GET_DEVICE_INFO, reply, DeviceInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || LinkFrame::code(reply) != CMD_GET_DEVICE_INFO || reply.size() < DeviceInfoSize)
        return 65535;
    m_brand = LinkFrame::get<quint16>(reply, 307);
    return uint16_t(m_brand);
}

void Upgrader_515_517_296::requestFirmwareVersion()
{
    readFirmwareVersion();
}

bool Upgrader_515_517_296::readFirmwareVersion()
{
    QByteArray reply;
    if (writeMsg(CMD_GET_VERSION_INFO, reply, VersionInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || LinkFrame::code(reply) != CMD_GET_VERSION_INFO)
        return false;
    const QString first = QString::fromUtf8(LinkFrame::textAt(reply, 3, 32));
    const QString second = QString::fromUtf8(LinkFrame::textAt(reply, 35, 32));
    bool named = false;
    const FirmwareVersion version(first, &named);
    {
        // A whole answer whose text names no version is version 0.0.0.0, outdated: new
        // firmware is the way to mend such a controller. The text is shown as it came.
        // One step under the lock: the window, reading between a clear and the new value,
        // would take a current controller for an outdated one.
        QMutexLocker locker(&m_firmwareVersionMutex);
        std::fill(std::begin(m_firmwareVersion), std::end(m_firmwareVersion), 0);
        if (named)
            version.toIntArray(m_firmwareVersion);
        m_firmwareVersionKnown = true;
    }
    emit driverFirmwareInfo({first, second});
    return true;
}

QString Upgrader_515_517_296::getFirmwareVersion()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_VERSION_INFO, 3), reply, 4, VersionInfoSize)
        || LinkFrame::code(reply) != CMD_GET_VERSION_INFO)
        return QString();
    return QString::fromUtf8(LinkFrame::textAt(reply, 3, 32));
}

void Upgrader_515_517_296::setFirmwareVersion(QString text)
{
    bool ok = false;
    const FirmwareVersion version(text, &ok);
    if (ok) {
        QMutexLocker locker(&m_firmwareVersionMutex);
        version.toIntArray(m_firmwareVersion);
        m_firmwareVersionKnown = true;
    }
}

bool Upgrader_515_517_296::requestCurrentUserRights()
{
    FirmwareVersion current = firmwareVersion();
    if (current < FirmwareVersion(0, 0, 0, 86)) {
        unsigned char rights[8] = {};
        if (!requestUserRights(m_username, rights)) {
            // A table read whole that does not list the account: it has no rights.
            if (m_replyFault != ReplyAnswered || m_replyCode != CMD_GET_USERS)
                return false;
            emit sendText(tr("The controller's user table does not list \"%1\": the account has no rights.")
                              .arg(m_username));
        }
        setUserRights(rights);
        return true;
    }
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_CURRENT_USER_RIGHTS, 3), reply, 4, 11)
        || LinkFrame::code(reply) != CMD_GET_CURRENT_USER_RIGHTS || reply.size() < 11)
        return false;
    quint8 rights[8];
    for (int i = 0; i < 8; ++i)
        rights[i] = quint8(LinkFrame::byteAt(reply, 3 + i));
    setUserRights(rights);
    return true;
}

int Upgrader_515_517_296::getCurrentUserRights(uint8_t userRightNum)
{
    return lastUserRight(userRightNum);
}

bool Upgrader_515_517_296::requestUserRights(const QString& userName, unsigned char* userRightsTab)
{
    const int recordSize = userRecordSize();
    const int tableSize = 3 + recordSize * userTableRecords();
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_USERS, 3), reply, 4, tableSize) || LinkFrame::code(reply) != CMD_GET_USERS)
        return false;
    const int zoneFlags = recordSize - 41; // 16 or 32
    const int permissionsOffset = 32 + zoneFlags;
    for (int offset = 3; offset + recordSize <= reply.size(); offset += recordSize) {
        const QString name = QString::fromUtf8(LinkFrame::textAt(reply, offset, 16));
        const bool active = LinkFrame::byteAt(reply, offset + recordSize - 1) != 0;
        if (active && name == userName) {
            for (int i = 0; i < 8; ++i)
                userRightsTab[i] = LinkFrame::byteAt(reply, offset + permissionsOffset + i);
            return true;
        }
    }
    return false;
}

bool Upgrader_515_517_296::changeUserPassword(QString username, QByteArray passwordHash)
{
    const int recordSize = userRecordSize();
    const int zoneFlags = recordSize - 41;
    QByteArray frame = LinkFrame::make(CMD_SET_USER, 3 + recordSize + 1);
    LinkFrame::putText(frame, 3, username.toUtf8(), 16);
    LinkFrame::putText(frame, 3 + 16, passwordHash.left(16), 16);
    if (username == QLatin1String("ADMIN")) {
        std::memset(frame.data() + 3 + 32, 0xFF, size_t(zoneFlags));
        std::memset(frame.data() + 3 + 32 + zoneFlags, 1, 8);
        frame[3 + recordSize - 1] = 1;
        frame[3 + recordSize] = 2;
    }
    m_lastEnd = acknowledgedCommand(frame, 10, 100, QString(), &m_lastEndReason);
    if (m_lastEnd != CommandDone)
        return false;
    emit sendText(tr("Password changed"));
    return true;
}
