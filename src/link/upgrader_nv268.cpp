/*
 * Runs a session with a touch panel over one TCP socket, with blocking waits. A login reads the
 * panel's version and, where its software allows, its settings, name and serial number;
 * checkSending keeps that identity and prepares the package, and sendConfig logs in again,
 * compares the identity and sends. Requests start in writeRequest, which first lets a running file
 * transfer end and drops late bytes, so that a reply can be matched to its request. A query leaves
 * the cause of its failure in m_queryFault, which login turns into a text and a result.
 */
#include "link/upgrader_nv268.h"

#include "link/connectionreset.h"
#include "link/panelconfigpackage.h"
#include "link/panelfilereceiver.h"
#include "link/panelfilesender.h"
#include "core/clock.h"
#include "core/softwareversion.h"
#include "model/project.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>

#include <memory>

Q_LOGGING_CATEGORY(lcPanelSession, "panelSession")

using namespace Nv268;

const char* const Upgrader_NV268::touchpanelApplicationVersion = "1.6.4";
const char* const Upgrader_NV268::lowestOperationsVersion = "1.5.0";
// The account name Upgrader_515_517_296::panelUser writes to the controller. Both must read the
// same, or the panel logs in there under a name that has no account.
const char* const Upgrader_NV268::ControllerLogin = "PANEL";

namespace {
const int panelLoginPort = 50000;
const int panelConnectWaitMs = 3000;
const int panelDisconnectWaitMs = 30000;
const int panelLoginWriteWaitMs = 500;
const int panelQueryWriteWaitMs = 30000;
const int panelCommandWaitMs = 500;
const int panelCommandTries = 3;
const int panelTransferWaitMs = 5000;
const int panelPackagePiece = 10000;
const int panelReloginDelayMs = 5000;

// A code above 127 turns negative in the signed type, which is why replies are compared through
// quint8.
msgHeader panelHeader(quint8 code)
{
    msgHeader header;
    header.code = qint8(code);
    return header;
}
} // namespace

Upgrader_NV268::Upgrader_NV268(QObject* parent)
    : Upgrader(parent)
{
    setPortNumber(0, panelLoginPort);
    // A function-local static runs the registration once, however many sessions are made. Queued
    // connections can carry these types only once they are registered.
    static const bool registered = [] {
        qRegisterMetaType<Nv268::msgDisplaySettings>("Nv268::msgDisplaySettings");
        qRegisterMetaType<Nv268::msgNetwork>("Nv268::msgNetwork");
        qRegisterMetaType<Nv268::msgConfigInfo>("Nv268::msgConfigInfo");
        qRegisterMetaType<QList<Nv268::msgConfigInfo>>("QList<Nv268::msgConfigInfo>");
        qRegisterMetaType<Upgrader_NV268::State>("Upgrader_NV268::State");
        qRegisterMetaType<Upgrader::CheckSendEnum>("Upgrader::CheckSendEnum");
        return true;
    }();
    Q_UNUSED(registered);
}

Upgrader_NV268::~Upgrader_NV268() = default;

bool Upgrader_NV268::isLoggedIn() const
{
    QMutexLocker locker(&m_loggedMutex);
    return m_logged;
}

// Takes effect at the next login: establishConnection compares an open connection with the new
// address and replaces it if they differ.
void Upgrader_NV268::setDriverParameters(const QString& address, const QString& userName, const QString& password)
{
    checkOwnThread("The login");
    QMutexLocker locker(&m_loginMutex);
    m_driverAddress = address;
    m_username = userName;
    m_password = password;
}

void Upgrader_NV268::applyLoginTarget(const LoginTarget& target)
{
    setDriverParameters(target.address, target.username, target.password);
    for (auto it = target.ports.constBegin(); it != target.ports.constEnd(); ++it)
        setPortNumber(it.key(), it.value());
}

void Upgrader_NV268::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void Upgrader_NV268::setPanelConfigName(QString name)
{
    if (m_panelConfigName == name)
        return;
    m_panelConfigName = name;
    emit panelConfigNameChanged(name);
}

// Below 1.5.0 the login skips the detail queries, and commands, the configuration list and updates
// send nothing. The answer rests on m_applicationVersion, so a login must have read that first.
bool Upgrader_NV268::operationsSupported() const
{
    return SoftwareVersion(m_applicationVersion).cmp(SoftwareVersion(QLatin1String(lowestOperationsVersion))) >= 0;
}

ushort Upgrader_NV268::isUpgradeRequired() const
{
    // No version read in this login calls none outdated.
    if (m_applicationVersion.isEmpty())
        return UnknownVersion;
    FirmwareVersion panel(m_applicationVersion);
    FirmwareVersion wanted{QString(QLatin1String(touchpanelApplicationVersion))};
    if (panel.isExperimental())
        return SoftwareCompatible;
    panel.setIgnoredParts(2);
    wanted.setIgnoredParts(2);
    // Negative means that the panel is behind this program, positive that the program is behind
    // the panel. The same parts are ignored on both sides, so the two are compared on equal terms.
    const int order = panel.cmp(wanted);
    if (order < 0)
        return OutdatedFirmware;
    if (order > 0)
        return OutdatedApplication;
    return SoftwareCompatible;
}

// --- connection ---

bool Upgrader_NV268::establishConnection(int port)
{
    // On true, m_socket is connected to m_driverAddress at the given port; on false the connection
    // error flag is set. The socket is made once and used again for later connections.
    if (!m_socket) {
        m_socket = QSharedPointer<QTcpSocket>(new QTcpSocket(), &QObject::deleteLater);
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_socket.data(), &QTcpSocket::bytesWritten, this, &Upgrader_NV268::bytesWritten, Qt::UniqueConnection);
        connect(m_socket.data(), &QTcpSocket::readyRead, this, &Upgrader_NV268::readyRead, Qt::UniqueConnection);
    }
    // peerName gives back the name passed to connectToHost, so it can be compared with
    // m_driverAddress as text. On a mismatch disconnectFromHost leaves the connected state, which
    // ends the loop.
    while (m_socket->state() == QAbstractSocket::ConnectedState) {
        // The same port on the same host: keep the connection. Anything else goes.
        if (m_socket->peerPort() == port && m_socket->peerName() == m_driverAddress) {
            setConnectionError(false);
            return true;
        }
        m_socket->disconnectFromHost();
    }
    // A closing socket may still have bytes to deliver. It gets up to 30 s for them and is then
    // aborted, as connectToHost needs an unconnected socket.
    if (m_socket->state() == QAbstractSocket::ClosingState)
        m_socket->waitForDisconnected(panelDisconnectWaitMs);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_socket->connectToHost(m_driverAddress, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (m_socket->waitForConnected(panelConnectWaitMs)) {
        setConnectionError(false);
        return true;
    }
    const QString reason = m_socket->errorString();
    m_socket->abort();
    emit sendText(tr("Connection error: ") + reason);
    emit error();
    setConnectionError(true);
    return false;
}

bool Upgrader_NV268::logoff()
{
    // The panel keeps a login for its connection alone: closing it ends the login.
    const bool logged = isLoggedIn();
    if (m_socket)
        m_socket->disconnectFromHost();
    setLogged(false);
    m_loginPlace.ended();
    return logged;
}

// --- framing and waiting ---

QByteArray Upgrader_NV268::createMessage(const msgHeader& header) const
{
    msgHeader bare = header;
    bare.length = 0;
    return encode(bare);
}

// Callers here pass encrypted as false: reply headers come in plain form, and readResponsePayload
// deciphers the payload alone. With fewer bytes than a header it returns false and leaves header
// untouched.
bool Upgrader_NV268::checkResponse(msgResponseHeader& header, const QByteArray& bytes, bool encrypted) const
{
    if (bytes.size() < ResponseHeaderSize)
        return false;
    const QByteArray head = encrypted ? m_security.decryptArray(bytes) : bytes;
    return decode(head.left(ResponseHeaderSize), header);
}

// Called ahead of a new request, because replies and the bytes of a transfer share one stream. The
// wait starts again whenever something arrives: with a wait of 5 s, a transfer that gets bytes
// every 4 s runs on, while one that stays silent for 5 s is ended below.
void Upgrader_NV268::settleTransfers()
{
    const auto open = [this] {
        return (m_fileSend && m_fileSend->isAwaitingAcknowledgement()) || (m_fileReceive && m_fileReceive->isReceiving());
    };
    // Each wait is the silence the transfer allows; the socket's readyRead hands what
    // comes to the sender or the receiver meanwhile.
    const int silenceMs = m_fileReceive && m_fileReceive->isReceiving() ? m_fileReceive->timeout() : panelTransferWaitMs;
    while (open() && m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        if (!m_socket->waitForReadyRead(silenceMs))
            break;
    }
    // What did not come in time ends its transfer with its message.
    if (m_fileSend && m_fileSend->isAwaitingAcknowledgement())
        m_fileSend->fail(tr("the touch panel stopped answering"));
    if (m_fileReceive && m_fileReceive->isReceiving())
        m_fileReceive->giveUp();
}

// The sender is recorded before the write, so that a later request finds it in settleTransfers and
// waits for its acknowledgement.
bool Upgrader_NV268::sendUpdateChunk(PanelFileSender* sender, const QByteArray& frame)
{
    m_fileSend = sender;
    return writeRequest(frame, panelTransferWaitMs);
}

// m_fileSend is cleared only if it still names this sender, so a late end does not drop a newer
// one. sendUpdate took the channel with the sender as holder, hence the same pointer here.
void Upgrader_NV268::endFileSend(PanelFileSender* sender)
{
    if (m_fileSend == sender)
        m_fileSend.clear();
    releaseFileChannel(sender);
}

// Leaves incoming bytes alone, which suits the later pieces of a request that writeRequest began.
// True means that the bytes have left the socket's buffer, not that the panel has taken them.
bool Upgrader_NV268::sendBytes(const QByteArray& bytes, int writeWaitMs)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    return m_socket->write(bytes) == bytes.size() && waitUntilWritten(writeWaitMs);
}

bool Upgrader_NV268::writeRequest(const QByteArray& frame, int writeWaitMs)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    // The transfer is settled before the late bytes are dropped. The other way round, blocks of a
    // running download would be thrown away with them.
    settleTransfers();
    // The connection may have gone during that wait.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    // One exchange at a time: bytes still waiting here belong to a reply that came too
    // late for its request, and would be taken for the answer to this one.
    while (m_socket->waitForReadyRead(0)) {
        // what the system holds but the socket has not fetched yet counts too
    }
    m_socket->readAll();
    return sendBytes(frame, writeWaitMs);
}

bool Upgrader_NV268::waitUntilWritten(int ms)
{
    m_socket->flush();
    QDeadlineTimer deadline(ms);
    while (m_socket->bytesToWrite() > 0 && !deadline.hasExpired()) {
        // At least 1 ms, since the deadline can run out just after the loop's test. These waits
        // emit bytesWritten, which moves the upload percentage while sendConfig blocks.
        if (!m_socket->waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    // A failed write aborts the socket, which empties its buffer: the state tells.
    return m_socket->bytesToWrite() == 0 && m_socket->state() == QAbstractSocket::ConnectedState;
}

// Answers by what has arrived, not by how the wait ended: bytes sent just before the panel closed
// the connection still count. The deadline is a fixed point in time, so two calls given the same
// one share a single bound.
bool Upgrader_NV268::waitForBytes(qint64 count, QDeadlineTimer deadline)
{
    while (m_socket->bytesAvailable() < count) {
        if (m_socket->state() != QAbstractSocket::ConnectedState || deadline.hasExpired())
            return m_socket->bytesAvailable() >= count;
        if (!m_socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return m_socket->bytesAvailable() >= count;
    }
    return true;
}

// Peeks at the header and consumes bytes once it is settled what they are. A reply of another code
// and one still incomplete stay in the device; one with an impossible length loses its header. A
// device other than the socket, or a waitMs of 0, is read as it stands, without waiting.
bool Upgrader_NV268::readResponsePayload(QIODevice* device, unsigned char code, int waitMs, QByteArray* plain)
{
    if (!device)
        return false;
    // One bound for header and payload together: if the header takes 3 s of 5 s, the payload has 2
    // s left.
    QDeadlineTimer deadline(waitMs);
    const bool own = m_socket && device == m_socket.data();
    // Why no answer was taken, as a failed login tells it: a connection that went is closed.
    const auto fail = [this, own](ReplyFault fault) {
        const bool gone = own && m_socket->state() != QAbstractSocket::ConnectedState;
        // A lost connection outweighs silence or a torn reply. A whole header with another code
        // did arrive, so it stays reported as that.
        m_queryFault = gone && fault != ReplyOtherCode ? ReplyClosed : fault;
        return false;
    };
    if (own && waitMs > 0)
        waitForBytes(ResponseHeaderSize, deadline);
    msgResponseHeader header;
    if (!checkResponse(header, device->peek(ResponseHeaderSize), false))
        return fail(device->bytesAvailable() > 0 ? ReplyUnreadable : ReplySilent);
    if (header.kind != ResponseKind || quint8(header.code) != code) {
        m_queryDetail = quint8(header.code);
        return fail(ReplyOtherCode); // not ours: left where it is
    }
    // Tested before the wait for the payload, so that a false length does not hold the session
    // until the deadline.
    if (header.length < 0 || header.length > maxReplyPayload(code)) {
        qCWarning(lcPanelSession) << "Reply of" << header.length << "bytes refused";
        device->read(ResponseHeaderSize);
        return fail(ReplyUnreadable);
    }
    const qint64 total = ResponseHeaderSize + qint64(header.length);
    if (own && waitMs > 0)
        waitForBytes(total, deadline);
    if (device->bytesAvailable() < total)
        return fail(ReplyUnreadable); // still arriving
    device->read(ResponseHeaderSize);
    *plain = m_security.decryptArray(device->read(header.length));
    m_queryFault = ReplyAnswered;
    return true;
}

int Upgrader_NV268::maxReplyPayload(quint8 code)
{
    switch (code) {
    // A text or a settings record, enciphered: a few hundred bytes at most.
    case RspApplicationVersion:
    case RspDisplay:
    case RspNetwork:
    case RspName:
    case RspSerialNumber:
    case RspSystemVersion:
        return ShortReplyPayload;
    default:
        return MaxReplyPayload;
    }
}

// Sends a request without payload and decodes the reply into out, which is a message type or, for
// texts, a QByteArray. m_queryFault is reset to not sent at the start, so after a false return it
// speaks of this query and not of an earlier one.
template <typename T>
bool Upgrader_NV268::query(quint8 request, quint8 reply, int readWaitMs, T& out)
{
    m_queryFault = ReplyNotSent;
    if (!m_socket)
        return false;
    if (!writeRequest(createMessage(panelHeader(request)), panelQueryWriteWaitMs)) {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            m_queryFault = ReplyClosed;
        return false;
    }
    QByteArray plain;
    if (!readResponsePayload(m_socket.data(), reply, readWaitMs, &plain))
        return false;
    if (!Nv268::decode(plain, out)) {
        m_queryFault = ReplyUnreadable;
        return false;
    }
    return true;
}

// Reads one reply header and lets check judge it. A payload, if one follows, stays in the stream
// until the next writeRequest drops it.
bool Upgrader_NV268::handleResponse(const std::function<bool(const msgResponseHeader&)>& check)
{
    if (!m_socket)
        return false;
    // Counts the waits that brought nothing. Three silent waits of 500 ms give up after about 1.5
    // s, while a wait that brought part of the header costs no try.
    int tries = panelCommandTries;
    while (m_socket->bytesAvailable() < ResponseHeaderSize) {
        if (tries <= 0 || m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        const qint64 before = m_socket->bytesAvailable();
        m_socket->waitForReadyRead(panelCommandWaitMs);
        if (m_socket->bytesAvailable() == before)
            --tries;
    }
    msgResponseHeader header;
    checkResponse(header, m_socket->read(ResponseHeaderSize), false);
    return check(header);
}

// onAcknowledged runs inside this call, and only when the expected code came back. Without a
// socket, or with older panel software, nothing is sent.
void Upgrader_NV268::command(const QByteArray& frame, quint8 acknowledgement, const std::function<void()>& onAcknowledged)
{
    if (!m_socket || !operationsSupported())
        return;
    if (!writeRequest(frame, panelCommandWaitMs))
        return;
    handleResponse([acknowledgement, onAcknowledged](const msgResponseHeader& header) {
        const bool ok = header.kind == ResponseKind && quint8(header.code) == acknowledgement;
        if (ok && onAcknowledged)
            onAcknowledged();
        return ok;
    });
}

// --- login ---

void Upgrader_NV268::forgetPanel()
{
    // m_checkedIdentity is left alone, so a login made between the check and the send does not
    // lose what sendConfig compares.
    m_applicationVersion.clear();
    m_systemVersion.clear();
    m_identity = Identity();
    // What shows the panel's values shows none until a login reads them.
    emit softwareVersionRead(QString());
    emit systemVersion(QString());
    emit deviceName(QString());
    emit serialNumberInfo(QString());
    emit screenSettings(msgDisplaySettings());
    emit networkSettings(msgNetwork());
}

// m_loginFailure must be set before the call, as it goes out in the LoginData. With clearLogged
// false the logged-in flag stays as it was, as for a panel that could not be reached.
Upgrader::LOGIN_RESULT Upgrader_NV268::failLogin(LOGIN_RESULT result, bool clearLogged)
{
    if (clearLogged)
        setLogged(false);
    // Nothing of a login that failed counts as the panel's, and nothing more is read from a
    // panel that did not let the session in.
    if (result != LOGIN_OK && m_socket)
        m_socket->abort();
    m_loginPlace.ended();
    emit loginResult(result);
    LoginData data;
    data.failure = m_loginFailure;
    emit loginResultWithData(result, data);
    return result;
}

// Ends a login that broke off at a request; query names the request. An answer that came but could
// not be used gives LOGIN_REPLY_UNREADABLE. Silence, a closed connection or an unsent request
// gives LOGIN_UNKNOWN_ERROR.
Upgrader::LOGIN_RESULT Upgrader_NV268::failLoginAt(const QString& query, ReplyFault fault)
{
    m_loginFailure = replyFaultText(true, query, fault, m_queryDetail);
    emit sendText(m_loginFailure);
    // Nothing of a login that failed counts as the panel's. A request it left unanswered
    // goes nowhere, however late the link would deliver it: the connection is reset.
    forgetPanel();
    if (m_socket)
        ConnectionReset::reset(*m_socket);
    const bool unreadable = fault == ReplyUnreadable || fault == ReplyOtherCode;
    return failLogin(unreadable ? LOGIN_REPLY_UNREADABLE : LOGIN_UNKNOWN_ERROR, true);
}

// Connects or keeps the open connection, sends the credentials, then reads the version and the
// details one query at a time. The logged-in flag is set after the last answer, so a first login
// that fails midway does not count as one. The argument has no effect. A requested login whose
// claim is refused returns without the result signals of failLogin.
Upgrader::LOGIN_RESULT Upgrader_NV268::login(bool)
{
    // A login knows only what this panel tells in it.
    forgetPanel();
    m_loginFailure.clear();
    const QString loginQuery = tr("login");
    if (!establishConnection(getPortNumber(0))) {
        m_loginFailure = tr("The touch panel could not be reached.");
        return failLogin(LOGIN_UNKNOWN_ERROR, false);
    }

    msgLoginData data;
    data.reserved = 0;
    data.userName = m_username;
    data.password = m_password;
    // A send's login belongs to the send; any other waits for the sends of panels.
    if (loginClaimRefused(!m_requestedLogin && isHeldBySend()))
        return m_requestedLogin ? LOGIN_UNKNOWN_ERROR : failLogin(LOGIN_UNKNOWN_ERROR, false);
    if (!writeRequest(createMessage(panelHeader(ReqLogin), data, true), panelLoginWriteWaitMs))
        return failLoginAt(loginQuery, m_socket->state() == QAbstractSocket::ConnectedState ? ReplyNotSent : ReplyClosed);
    // One bound for the whole wait; a dropped connection ends it at once.
    if (!waitForBytes(ResponseHeaderSize, QDeadlineTimer(m_loginTimeoutMs))) {
        // A dropped connection counts as closed, part of a header as unreadable, and nothing at
        // all on an open connection as silent.
        const bool open = m_socket->state() == QAbstractSocket::ConnectedState;
        return failLoginAt(loginQuery, !open ? ReplyClosed : m_socket->bytesAvailable() > 0 ? ReplyUnreadable : ReplySilent);
    }
    msgResponseHeader header;
    checkResponse(header, m_socket->read(ResponseHeaderSize), false);
    if (header.kind != ResponseKind) {
        m_queryDetail = quint8(header.code);
        return failLoginAt(loginQuery, ReplyOtherCode);
    }
    // The login's answer carries no payload: a length that claims one is no answer of it.
    if (header.length != 0) {
        qCWarning(lcPanelSession) << "Login reply claiming" << header.length << "bytes refused";
        return failLoginAt(loginQuery, ReplyUnreadable);
    }
    // These answers do without failLoginAt: the panel has replied, so no request is left hanging
    // that would need a reset, and nothing has been read since forgetPanel ran.
    if (quint8(header.code) != RspLoginOk) {
        if (quint8(header.code) == RspBadLogin) {
            m_loginFailure = tr("Bad username or password.");
            return failLogin(BAD_USERNAME_PASSWORD, true);
        }
        if (quint8(header.code) == RspWrongDeviceType) {
            m_loginFailure = tr("The device is not a touch panel.");
            return failLogin(LOGIN_INCORRECT_DEVICE_TYPE, true);
        }
        m_loginFailure = replyFaultText(true, loginQuery, ReplyRefused, quint8(header.code));
        emit sendText(m_loginFailure);
        return failLogin(LOGIN_UNKNOWN_ERROR, true);
    }

    // Each answer of the login must come: a panel lost or unreadable at one is no login.
    QString version = getFirmwareVersion();
    if (version.isNull() || version.isEmpty()) {
        // The query itself succeeded, so its fault still says answered and has to be changed
        // before it is reported.
        if (m_queryFault == ReplyAnswered)
            m_queryFault = ReplyUnreadable; // an empty text names no version
        return failLoginAt(tr("application version"), m_queryFault);
    }
    // Stored before operationsSupported is asked, which reads it.
    m_applicationVersion = version;
    LoginData loginData;
    if (operationsSupported()) {
        QString serial;
        // Run in this order until one fails; its name then goes into the failure text. An empty
        // serial number passes as long as its query was answered, and otherPanelText has other
        // values to compare for such a panel.
        const QList<QPair<QString, std::function<bool()>>> queries = {
            {tr("display settings"), [this] { return requestSettings(); }},
            {tr("network settings"), [this] { return requestNetworkSettings(); }},
            {tr("device name"), [this] { return requestDeviceName(); }},
            {tr("serial number"),
             [this, &serial] {
                 serial = requestSerialNumber();
                 return m_queryFault == ReplyAnswered;
             }},
            {tr("system version"), [this] { return requestSystemVersion(); }},
        };
        for (const auto& query : queries) {
            if (!query.second())
                return failLoginAt(query.first, m_queryFault);
        }
        loginData.serialNumber = serial;
        loginData.username = m_username;
        loginData.password = m_password;
        loginData.address = m_driverAddress;
        loginData.ports = ports();
        loginData.deviceType = DEVICE_NV268;
    }
    // The queries above filled in name and serial number. The read flag tells sendConfig that
    // there is an identity to compare with.
    m_identity.application = m_applicationVersion;
    m_identity.system = m_systemVersion;
    m_identity.read = true;
    // Logged in before it is told, so that whoever hears it finds the session logged in. A
    // login again on a session logged in already has ended its answers too.
    m_loginPlace.answered();
    setLogged(true);
    emit loginResultWithData(LOGIN_OK, loginData);
    emit loginResult(LOGIN_OK);
    return LOGIN_OK;
}

Upgrader::CheckSendEnum Upgrader_NV268::checkSending()
{
    // A panel whose connection went since its login is logged in again, and told
    // unreachable when that fails.
    if (isLoggedIn() && (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)) {
        setLogged(false);
        m_loginPlace.ended();
    }
    if (!isLoggedIn()) {
        switch (login(true)) {
        case LOGIN_OK:
            break;
        case LOGIN_INCORRECT_DEVICE_TYPE:
            return CS_IncorrectDeviceType;
        case BAD_USERNAME_PASSWORD:
            return CS_IncorrectLogin;
        default:
            return CS_DriverUnreachable;
        }
    }
    switch (isUpgradeRequired()) {
    case OutdatedFirmware:
        return CS_OutdatedFirmware;
    case OutdatedApplication:
        return CS_OutdatedApplication;
    case UnknownVersion:
        return CS_DriverUnreachable;
    default:
        break;
    }
    // The send goes to the panel that answered here.
    m_checkedIdentity = m_identity;
    // The package is made before any device is sent to; a session with no project has none.
    m_preparationError.clear();
    // Dropped ahead of the project test, so that a check without a project leaves no older package
    // for sendConfig to pick up.
    m_preparedPackage.clear();
    m_preparedHash.clear();
    if (!uploadProject())
        return CS_OK;
    m_preparedPackage = createConfigPackage(&m_preparedHash);
    if (m_preparedPackage.isEmpty()) {
        m_preparationError = tr("The configuration package could not be made.");
        return CS_ConfigurationError;
    }
    return CS_OK;
}

void Upgrader_NV268::checkSendingSlot()
{
    emit checkSendingResult(checkSending());
}

// --- queries ---

QString Upgrader_NV268::getFirmwareVersion()
{
    QByteArray bytes;
    if (!query(ReqApplicationVersion, RspApplicationVersion, 10000, bytes))
        return QString();
    const QString text = NvDataStream::textUpToZero(bytes);
    emit softwareVersionRead(text);
    return text;
}

// Like the other yes-or-no queries of the login, this emits its value once it is decoded. On false
// nothing is emitted and m_queryFault holds the cause.
bool Upgrader_NV268::requestSettings()
{
    msgDisplaySettings settings;
    if (!query(ReqGetDisplay, RspDisplay, panelTransferWaitMs, settings))
        return false;
    emit screenSettings(settings);
    return true;
}

bool Upgrader_NV268::requestNetworkSettings()
{
    msgNetwork settings;
    if (!query(ReqGetNetwork, RspNetwork, panelTransferWaitMs, settings))
        return false;
    emit networkSettings(settings);
    return true;
}

bool Upgrader_NV268::requestDeviceName()
{
    QByteArray bytes;
    if (!query(ReqGetName, RspName, panelTransferWaitMs, bytes))
        return false;
    m_identity.name = NvDataStream::textUpToZero(bytes);
    emit deviceName(m_identity.name);
    return true;
}

// An empty result can mean a failed query or a panel without a serial number; the caller tells
// them apart by m_queryFault.
QString Upgrader_NV268::requestSerialNumber()
{
    QByteArray bytes;
    if (!query(ReqSerialNumber, RspSerialNumber, panelTransferWaitMs, bytes))
        return QString(QLatin1String(""));
    const QString serial = NvDataStream::textUpToZero(bytes);
    m_identity.serial = serial;
    emit serialNumberInfo(serial);
    return serial;
}

bool Upgrader_NV268::requestSystemVersion()
{
    QByteArray bytes;
    if (!query(ReqSystemVersion, RspSystemVersion, panelTransferWaitMs, bytes))
        return false;
    m_systemVersion = NvDataStream::textUpToZero(bytes);
    emit systemVersion(m_systemVersion);
    return true;
}

// The returned list is empty both after a failure and for a panel without configurations. The
// signals tell them apart: configListFailed for the first, configList for the second.
QList<msgConfigInfo> Upgrader_NV268::requestConfigFileList()
{
    // A list that could not be read is no list of the panel's.
    if (!operationsSupported()) {
        emit configListFailed(tr("The software of the touch panel does not list its configurations."));
        return {};
    }
    QList<msgConfigInfo> list;
    if (!query(ReqConfigList, RspConfigList, 3000, list)) {
        emit configListFailed(connectionGone() ? tr("The connection to the touch panel was lost.")
                                               : tr("The touch panel did not answer the request for its list."));
        return {};
    }
    emit configList(list);
    return list;
}

// More than a question: if the connection is gone, this also ends the login, so that the next
// check logs in again.
bool Upgrader_NV268::connectionGone()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        return false;
    setLogged(false);
    m_loginPlace.ended();
    return true;
}

// The error is stored before downloadEnd, so that a listener can read it at once. The same signal
// frees the file channel through the connection made in downloadConfigurations.
void Upgrader_NV268::endDownload(bool ok, const QString& reason)
{
    setLastDownloadError(ok ? QString() : reason);
    if (!ok && !reason.isEmpty())
        emit sendText(reason);
    emit downloadEnd(ok);
}

// --- commands ---

void Upgrader_NV268::setScreenSettings(msgDisplaySettings settings)
{
    command(createMessage(panelHeader(ReqSetDisplay), settings, true), RspDisplaySet);
}

void Upgrader_NV268::setNetworkSettings(msgNetwork settings)
{
    // The callback may close and reopen the connection, because handleResponse and command do not
    // touch the socket after it has run.
    command(createMessage(panelHeader(ReqSetNetwork), settings, true), RspNetworkSet, [this, settings] {
        // The panel moves to its new address: follow it there.
        {
            QMutexLocker locker(&m_loginMutex);
            m_driverAddress = settings.ip.toString();
        }
        logoff();
        // This blocks the session's thread for 5 s. A login made at once could come before the
        // panel answers at its new address.
        QThread::msleep(panelReloginDelayMs);
        login(false);
    });
}

void Upgrader_NV268::setDeviceName(QString name)
{
    command(createMessage(panelHeader(ReqSetName), name.toUtf8(), true), RspNameSet);
}

void Upgrader_NV268::changeUserPassword(QString userName, QString password)
{
    msgPassword message;
    message.userName = userName;
    message.spare = QLatin1String("");
    message.newPassword = password;
    command(createMessage(panelHeader(ReqChangePassword), message, true), RspPasswordChanged);
}

void Upgrader_NV268::clearAllConfiguraions()
{
    command(createMessage(panelHeader(ReqClearConfigs)), RspConfigsCleared);
}

// --- configuration package ---

QSharedPointer<QByteArray> Upgrader_NV268::projectDatabase() const
{
    return uploadDatabase();
}

QStringList Upgrader_NV268::projectConfigurationNames() const
{
    const QSharedPointer<Project> project = uploadProject();
    return project ? project->getTpConfigModel()->configurationNames() : QStringList();
}

void Upgrader_NV268::setDriverSerialNumber(const QString& serial)
{
    if (serial == m_driverSerialNumber)
        return;
    // The description inside the prepared package carries the old serial number, so the package is
    // dropped and sendConfig makes a new one.
    m_driverSerialNumber = serial;
    m_preparedPackage.clear();
    m_preparedHash.clear();
}

QJsonDocument Upgrader_NV268::createJson(const QString& controllerPassword) const
{
    bool ok = false;
    // The text "12345" is written as the number 12345, and a serial that is no decimal number as
    // 0. The value is stored as a double, which is exact for whole numbers up to 2^53.
    const qlonglong serial = m_driverSerialNumber.toLongLong(&ok, 10);
    QJsonObject config;
    config.insert(QStringLiteral("config-name"), m_panelConfigName);
    config.insert(QStringLiteral("controller-sn"), ok ? double(serial) : 0.0);
    config.insert(QStringLiteral("controller_login"), QLatin1String(ControllerLogin));
    config.insert(QStringLiteral("controller_password"), controllerPassword);
    config.insert(QStringLiteral("default-subconfig"), m_configIndex);
    config.insert(QStringLiteral("configuration-list"), QJsonArray::fromStringList(projectConfigurationNames()));
    QJsonObject root;
    root.insert(QStringLiteral("nv268-config"), config);
    return QJsonDocument(root);
}

// The digest of the database is returned through hash and also goes to the panel, in hexadecimal,
// as its password at the controller. It has to come from the database of the controller's upload,
// where panelUser derives the same password. Without a database or a hash pointer the package is
// empty.
QByteArray Upgrader_NV268::createConfigPackage(QByteArray* hash) const
{
    const QSharedPointer<QByteArray> database = projectDatabase();
    if (!database || !hash)
        return QByteArray();
    *hash = QCryptographicHash::hash(*database, QCryptographicHash::Md5);
    const QByteArray description = createJson(QString::fromLatin1(hash->toHex())).toJson(QJsonDocument::Indented);
    return PanelConfigPackage::create(*database, description, PanelConfigPackage::password(),
                                      Clock::instance()->currentDateTime());
}

QString Upgrader_NV268::lastSendFailure() const
{
    QMutexLocker locker(&m_sendFailureMutex);
    return m_sendFailure;
}

// The reason is stored before uploadEnd, so that a listener finds it in lastSendFailure, and the
// lock is let go before the signal. Callers pass told when the text has been emitted already.
bool Upgrader_NV268::failSend(const QString& reason, bool told)
{
    if (!told)
        emit sendText(reason);
    {
        QMutexLocker locker(&m_sendFailureMutex);
        m_sendFailure = reason;
    }
    emit uploadEnd(false);
    return false;
}

// An empty text means the same panel. A serial number read by the check decides alone, so a
// renamed panel still passes. Without one, name, application and system must match and the panel
// must still report no serial: if it now answers 1001, it counts as another panel.
QString Upgrader_NV268::otherPanelText(const Identity& checked, const Identity& now)
{
    if (!checked.serial.isEmpty()) {
        if (now.serial == checked.serial)
            return QString();
        return tr("The touch panel that answered the login again has serial number %1, not %2 as when this began: it "
                  "is another touch panel, and nothing was sent to it.")
            .arg(now.serial.isEmpty() ? tr("none") : now.serial, checked.serial);
    }
    if (now.serial.isEmpty() && now.name == checked.name && now.application == checked.application
        && now.system == checked.system)
        return QString();
    const auto described = [](const Identity& panel) {
        return tr("\"%1\" (serial number %2, application %3, system %4)")
            .arg(panel.name, panel.serial.isEmpty() ? tr("none") : panel.serial, panel.application, panel.system);
    };
    return tr("The touch panel that answered the login again is %1, not %2 as when this began: it is another touch "
              "panel, and nothing was sent to it.")
        .arg(described(now), described(checked));
}

// Logs in again even on a live connection, since the identity to compare comes from that login.
// The checked identity is taken out of its member for this one send; a second send without a new
// check has nothing to compare and skips the test.
bool Upgrader_NV268::sendConfig()
{
    setSendWorking(true);
    const auto working = qScopeGuard([this] { setSendWorking(false); });
    {
        QMutexLocker locker(&m_sendFailureMutex);
        m_sendFailure.clear();
    }
    if (!holdFileChannel(this, tr("An upload")))
        return failSend(lastTransferRefusal(), true);
    const auto release = qScopeGuard([this] { releaseFileChannel(this); });
    // The panel the check read is the send's: a connection made anew may reach another one
    // (an address taken over, a forward that now leads elsewhere).
    const Identity checked = std::exchange(m_checkedIdentity, Identity());
    // An unbroken connection still leads to the panel that was checked, which is enough for one
    // with neither serial number nor name. This has to be asked before login, which would connect
    // anew.
    const bool connected = m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    if (checked.read && checked.serial.isEmpty() && checked.name.isEmpty() && !connected)
        return failSend(tr("The connection to the touch panel was lost after its check, and the panel answered no serial "
                           "number or name by which the one that answers now could be told to be the same: nothing "
                           "was sent. Send again."));
    if (login(false) != LOGIN_OK)
        return failSend(tr("The touch panel refused the login; the configuration was not sent."));
    if (checked.read) {
        const QString other = otherPanelText(checked, m_identity);
        if (!other.isEmpty()) {
            logoff();
            setLogged(false);
            return failSend(other);
        }
    }
    if (m_driverSerialNumber.isEmpty())
        return failSend(tr("The touch panel is not paired with a controller."));
    // The package from the check serves one send. Without one, as after a check that had no
    // project, it is made here.
    QByteArray hash = m_preparedHash;
    const QByteArray package = m_preparedPackage.isEmpty() ? createConfigPackage(&hash) : m_preparedPackage;
    m_preparedPackage.clear();
    m_preparedHash.clear();
    if (package.isEmpty())
        return failSend(tr("The configuration package could not be made."));
    msgSendConfigData message;
    message.dataSize = package.size();
    message.name = m_driverSerialNumber;
    message.number = m_driverSerialNumber.toInt();
    message.data = package;
    const QByteArray frame = createMessage(panelHeader(ReqSendConfig), message, true);

    // Set after the login, so that bytesWritten counts the frame and not the login's requests.
    m_uploading = true;
    m_uploadedBytes = 0;
    m_uploadSize = frame.size();
    bool ok = true;
    // One request in pieces: the first starts the exchange, the rest follow it.
    for (int offset = 0; ok && offset < frame.size(); offset += panelPackagePiece) {
        const QByteArray piece = frame.mid(offset, panelPackagePiece);
        // writeRequest drops late bytes ahead of the first piece; the others use sendBytes, as
        // they belong to the same request. A frame of 25000 bytes goes as 10000, 10000 and 5000,
        // with up to 5 s for each to be written.
        ok = offset == 0 ? writeRequest(piece, panelTransferWaitMs) : sendBytes(piece, panelTransferWaitMs);
    }
    m_uploading = false;
    if (!ok)
        return failSend(tr("Sending the configuration to the touch panel failed: ") + m_socket->errorString());
    // Told once the last piece has left the socket; no reply to the package is read here.
    emit uploadEnd(ok);
    return ok;
}

void Upgrader_NV268::bytesWritten(qint64 bytes)
{
    if (!m_uploading || m_uploadSize <= 0)
        return;
    m_uploadedBytes += bytes;
    // After 10000 of 25000 bytes this tells 40.
    emit percentageUploadChanged(float(double(m_uploadedBytes) / double(m_uploadSize) * 100.0));
}

// --- update and download ---

bool Upgrader_NV268::sendUpdate(QFileInfo file)
{
    if (!file.exists())
        return false;
    // The other sendUpdate takes the file over, even when it refuses, so it is deleted here only
    // if it cannot be opened.
    auto* device = new QFile(file.absoluteFilePath());
    if (!device->open(QIODevice::ReadOnly)) {
        delete device;
        return false;
    }
    return sendUpdate(device);
}

// Takes ownership of device: a refusal deletes it, and otherwise it belongs to the sender. True
// means that sending has begun, not that the update has arrived.
bool Upgrader_NV268::sendUpdate(QIODevice* device)
{
    if (!device)
        return false;
    if (!m_socket || !operationsSupported() || (!device->isOpen() && !device->open(QIODevice::ReadOnly))) {
        device->deleteLater();
        return false;
    }
    // Made before the channel is asked for, because the sender itself is the holder that
    // endFileSend names later.
    auto* sender = new PanelFileSender(this, m_socket.data(), device, this);
    sender->setAcknowledgementWait(panelTransferWaitMs);
    // The update holds the file channel to its last chunk's acknowledgement.
    if (!holdFileChannel(sender, tr("A touch-panel update"))) {
        delete sender; // its device goes with it
        return false;
    }
    connect(this, &Upgrader_NV268::abortUpdate, sender, &PanelFileSender::interrupt);
    // Connected before startSending, so that a sender that finishes early is still deleted.
    connect(sender, &PanelFileSender::finished, sender, &QObject::deleteLater);
    sender->startSending();
    return true;
}

bool Upgrader_NV268::downloadConfigurations(QString fileName, QStringList configurations)
{
    // Held from the request to the download's end, whichever way it ends; each download
    // holds it as its own, so a second one asked meanwhile is refused at once.
    const auto token = std::make_shared<char>();
    // The address of the token identifies this download as the holder. The lambda below keeps the
    // token alive until the release, so no other download can get the same address meanwhile.
    if (!holdFileChannel(token.get(), tr("A touch-panel configuration download"))) {
        // A download under way ends with its own end, which this one must not give it.
        if (!(m_fileReceive && m_fileReceive->isReceiving())) {
            // The refusal is in the session's log already.
            setLastDownloadError(lastTransferRefusal());
            emit downloadEnd(false);
        }
        return false;
    }
    // Shared so that the lambda can undo its own connection on its first run. It is connected
    // before the login, so that endDownload frees the channel for a failure from there on.
    auto ended = std::make_shared<QMetaObject::Connection>();
    *ended = connect(this, &Upgrader::downloadEnd, this, [this, token, ended] {
        disconnect(*ended);
        releaseFileChannel(token.get());
    });
    if (login(false) != LOGIN_OK) {
        endDownload(false, tr("NvDesigner could not log in to the touch panel again."));
        return false;
    }
    if (!writeRequest(createMessage(panelHeader(ReqDownloadConfig), configurations, true), panelTransferWaitMs)) {
        endDownload(false, tr("The connection to the touch panel was lost."));
        return false;
    }
    msgResponseHeader header;
    if (!waitForBytes(ResponseHeaderSize, QDeadlineTimer(panelTransferWaitMs))
        || !checkResponse(header, m_socket->peek(ResponseHeaderSize), false)) {
        endDownload(false, connectionGone() ? tr("The connection to the touch panel was lost.")
                                            : tr("The touch panel did not answer the download request."));
        return false;
    }
    // The header was only peeked at above. It is taken out of the stream here so that the receiver
    // starts at the file's first byte, with header.length as the size to expect.
    m_socket->read(ResponseHeaderSize);
    auto* receiver = new PanelFileReceiver(this, m_socket.data(), new QSaveFile(fileName), quint32(header.length), &m_security, nullptr);
    receiver->setTimeout(m_downloadTimeoutMs);
    connect(this, &Upgrader_NV268::abortDownloading, receiver, &PanelFileReceiver::cancel);
    m_fileReceive = receiver; // the rest of its file comes before any other exchange's reply
    return false;
}

bool Upgrader_NV268::downloadConfiguration(QString serialNumber)
{
    if (serialNumber.isEmpty())
        return false;
    login(false);
    writeRequest(createMessage(panelHeader(ReqDownloadConfig), serialNumber, true), panelTransferWaitMs);
    return true;
}
