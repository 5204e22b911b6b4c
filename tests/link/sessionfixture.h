#pragma once

// A controller emulator on 127.0.0.1 and a session pointed at it, with the long waits
// of a real controller shortened.

#include "controlleremulator.h"
#include "link/upgrader_nv296.h"
#include "link/upgrader_nv296_s.h"
#include "link/upgrader_nv515.h"
#include "link/upgrader_nv517.h"

#include <QTest>
#include <memory>

namespace linktest {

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

// Bytes 0..n-1 of a recognisable pattern.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 251 + seed) & 0xFF);
    return data;
}

} // namespace linktest
