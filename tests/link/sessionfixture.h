#pragma once

// A controller emulator on 127.0.0.1 and a session pointed at it, with the long waits
// of a real controller shortened.

#include "controlleremulator.h"
#include "link/controllerregistry.h"
#include "link/upgrader_nv296.h"
#include "link/upgrader_nv296_s.h"
#include "link/upgrader_nv515.h"
#include "link/upgrader_nv517.h"

#include <QTest>
#include <algorithm>
#include <memory>

namespace linktest {

// Whether no logoff of the registry's is owed or on its way at `emulator`: a session that gave
// its controller up leaves its login's logoff owed, and that logoff asks the controller which
// one it is, on a connection of its own, when it likes.
inline bool noLogoffOwedAt(const ControllerEmulator& emulator)
{
    const ControllerRegistry::Lock look;
    const QList<ControllerRegistry::PendingLogoff>& pending = ControllerRegistry::instance().pendingLogoffs;
    return std::none_of(pending.cbegin(), pending.cend(), [&emulator](const ControllerRegistry::PendingLogoff& logoff) {
        return logoff.where.loginPort == emulator.loginPort();
    });
}

// Whether every logoff of the registry's owed at `emulator` has asked it which controller it is
// at least once, and waits again: a controller that holds none of ours refuses the question
// without saying which one it is, so the logoff stays owed until its own controller tells.
inline bool owedLogoffHasAskedAt(const ControllerEmulator& emulator)
{
    const ControllerRegistry::Lock look;
    const QList<ControllerRegistry::PendingLogoff>& pending = ControllerRegistry::instance().pendingLogoffs;
    return std::all_of(pending.cbegin(), pending.cend(), [&emulator](const ControllerRegistry::PendingLogoff& logoff) {
        return logoff.where.loginPort != emulator.loginPort()
            || (logoff.unanswered() && logoff.phase == ControllerRegistry::PendingLogoff::Phase::Waits);
    });
}

// The frames `emulator` received, but for the questions an owed logoff asks in the background.
inline int framesBesideQuestions(const ControllerEmulator& emulator)
{
    const QList<QByteArray> frames = emulator.received();
    return int(std::count_if(frames.cbegin(), frames.cend(), [](const QByteArray& frame) {
        const quint8 code = frame.isEmpty() ? 0 : quint8(frame.at(0));
        return code != Upgrader_515_517_296::CMD_GET_DEVICE_INFO && code != Upgrader_515_517_296::CMD_GET_NET_CONFIG;
    }));
}

inline Upgrader_515_517_296::Timings fastTimings()
{
    Upgrader_515_517_296::Timings timings;
    timings.connectMs = 1000;
    timings.writeMs = 2000;
    timings.resetRoundMs = 20;
    timings.firmwareResetWaitMs = 400;
    timings.hubResetRoundMs = 5;
    timings.reconnectionDelay = 0;
    return timings;
}

// For tests that never wait for a silent controller: every wait for the emulator's answer
// is long, since a loaded machine may stall the emulator's thread for seconds. An answer
// ends the wait at once, so a test takes no longer for it.
inline Upgrader_515_517_296::Timings patientTimings()
{
    Upgrader_515_517_296::Timings timings = fastTimings();
    timings.connectMs = 60000;
    timings.writeMs = 60000;
    timings.replyWaitFactor = 30;
    return timings;
}

template<typename Session>
std::unique_ptr<Session> makeSession(const ControllerEmulator& emulator, QString user = QStringLiteral("ADMIN"),
                                     QString password = QString())
{
    auto session = std::make_unique<Session>();
    session->setDriver(emulator.address(), user, password.isNull() ? emulator.adminPassword() : password);
    session->setPortNumber(0, emulator.loginPort());
    session->setPortNumber(1, emulator.commandPort());
    session->setTimings(fastTimings());
    return session;
}

// The same with the waits of a loaded machine: for a test whose every wait is for an answer
// that comes, which a busy machine may hold past a short wait.
template<typename Session>
std::unique_ptr<Session> makePatientSession(const ControllerEmulator& emulator)
{
    std::unique_ptr<Session> session = makeSession<Session>(emulator);
    session->setTimings(patientTimings());
    return session;
}

// A session for an NV515, or with `slave` for an NV296 slave.
inline std::unique_ptr<Upgrader_515_517_296> makeSession515OrSlave(const ControllerEmulator& emulator, bool slave)
{
    if (slave)
        return makeSession<Upgrader_NV296_S>(emulator);
    return makeSession<Upgrader_NV515>(emulator);
}

// Points a session that runs on its own thread at the emulator and logs it in there, as
// the connection front-end's session is reached.
inline Upgrader::LOGIN_RESULT loginOnItsThread(Upgrader* session, const ControllerEmulator& emulator,
                                               const QString& user = QStringLiteral("ADMIN"), QString password = QString())
{
    if (password.isNull())
        password = emulator.adminPassword();
    Upgrader::LOGIN_RESULT result = Upgrader::LOGIN_UNKNOWN_ERROR;
    QMetaObject::invokeMethod(
        session,
        [session, &emulator, &user, &password, &result] {
            session->setDriver(emulator.address(), user, password);
            session->setPortNumber(0, emulator.loginPort());
            session->setPortNumber(1, emulator.commandPort());
            result = session->login(false);
        },
        Qt::BlockingQueuedConnection);
    return result;
}

inline ControllerEmulator::Model modelOf(Upgrader_515_517_296& session)
{
    return session.type() == Upgrader::Device_NV515 ? ControllerEmulator::NV515
        : session.type() == Upgrader::Device_NV517  ? ControllerEmulator::NV517
                                                    : ControllerEmulator::NV296;
}

// A query a controller's login makes once the controller has accepted it: the request code
// an emulator's fault hits, and how many requests of that code come before it in the login.
struct IdentityQuery
{
    const char* name;
    int code;
    int skip;
    // How a failed login names the query, and whether the login needs its answer (a
    // refused one fails it) or goes on without it.
    const char* query = "";
    bool required = false;
};

inline QList<IdentityQuery> identityQueries()
{
    return {{"version", Upgrader_515_517_296::CMD_GET_VERSION_INFO, 0, "firmware version", true},
            {"name", Upgrader_515_517_296::CMD_GET_DRIVER_NAME, 0, "controller name", false},
            {"rights", Upgrader_515_517_296::CMD_GET_CURRENT_USER_RIGHTS, 0, "user rights", true},
            {"brand", Upgrader_515_517_296::CMD_GET_DEVICE_INFO, 1, "brand", false}, // after the model's
            {"serial number", Upgrader_515_517_296::CMD_GET_DEVICE_INFO, 2, "serial number", true},
            {"hub", Upgrader_515_517_296::CMD_HUB_MESSAGE, 0, "hub information", false}};
}

// The slave's number query, asked of an NV296 slave only.
inline IdentityQuery slaveNumberQuery()
{
    return {"slave's number", Upgrader_515_517_296::CMD_GET_DRIVER_NUMBER, 0, "controller number", false};
}

// The query the login names for a request `code` after `skip` others of it.
inline QString identityQueryText(int code, int skip)
{
    if (code == Upgrader_515_517_296::CMD_LOGIN)
        return QStringLiteral("login");
    if (code == Upgrader_515_517_296::CMD_GET_DEVICE_INFO && skip == 0)
        return QStringLiteral("device information");
    QList<IdentityQuery> queries = identityQueries();
    queries.append(slaveNumberQuery());
    for (const IdentityQuery& query : qAsConst(queries))
        if (query.code == code && query.skip == skip)
            return QString::fromLatin1(query.query);
    return QString();
}

// A reply the link spoils so that the session loses its controller, the login result
// that names it, and the words of the failed login's reason for it.
struct LostReply
{
    const char* name;
    ControllerEmulator::FaultKind kind;
    Upgrader::LOGIN_RESULT result;
    const char* told = "";
};

inline QList<LostReply> lostReplies()
{
    return {{"cut short", ControllerEmulator::CutShort, Upgrader::LOGIN_REPLY_UNREADABLE, "could not be read"},
            {"silent", ControllerEmulator::Silence, Upgrader::LOGIN_UNKNOWN_ERROR, "did not answer"},
            {"closed", ControllerEmulator::DropConnection, Upgrader::LOGIN_UNKNOWN_ERROR, "closed the connection"}};
}

// The words the failed login's reason uses for a reply lost this way.
inline QString lostReplyTold(int kind)
{
    for (const LostReply& lost : lostReplies())
        if (int(lost.kind) == kind)
            return QString::fromLatin1(lost.told);
    return QString();
}

// The rows "code", "skip" and "kind" of a table: every identity query with every reply
// that loses the controller, and with `slaveNumber` the NV296 slave's number query too.
inline void addLostIdentityRows(bool slaveNumber = false)
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("kind");
    QList<IdentityQuery> queries = identityQueries();
    if (slaveNumber)
        queries.append(slaveNumberQuery());
    for (const IdentityQuery& query : qAsConst(queries))
        for (const LostReply& lost : lostReplies())
            QTest::addRow("%s, %s", query.name, lost.name) << query.code << query.skip << int(lost.kind);
}

// The login result that names a reply lost this way.
inline Upgrader::LOGIN_RESULT lostReplyResult(int kind)
{
    for (const LostReply& lost : lostReplies())
        if (int(lost.kind) == kind)
            return lost.result;
    return Upgrader::LOGIN_OK;
}

inline ControllerEmulator::Fault faultAt(int code, ControllerEmulator::FaultKind kind, int skip = 0, int count = 1,
                                         int param = 0)
{
    ControllerEmulator::Fault fault;
    fault.code = code;
    fault.kind = kind;
    fault.skip = skip;
    fault.count = count;
    fault.param = param;
    return fault;
}

// Bytes 0..n-1 of a recognisable pattern.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 251 + seed) & 0xFF);
    return data;
}

} // namespace linktest
