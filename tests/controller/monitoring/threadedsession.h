#pragma once

// A controller session on a thread of its own, as the program runs it, pointed at an
// emulator on 127.0.0.1. Its waits for the emulator are long: these tests never wait for
// a silent controller through the session.

#include "link/sessionfixture.h"

#include <QThread>

#include <memory>

namespace monitortest {

// How long a test waits for an answer to reach the window: the bound of a failure, never
// a pause, so it is long enough for a loaded machine.
constexpr int AnswerWaitMs = 60000;

class ThreadedSession
{
public:
    // Logged in with the given user (the emulator's ADMIN by default); null when the
    // login fails.
    template <typename Session>
    static std::unique_ptr<ThreadedSession> login(const ControllerEmulator& emulator,
                                                  const QString& user = QStringLiteral("ADMIN"),
                                                  const QString& password = QString())
    {
        std::unique_ptr<ThreadedSession> result(new ThreadedSession);
        result->m_session = linktest::makeSession<Session>(emulator, user, password).release();
        result->m_session->setTimings(linktest::patientTimings());
        result->m_thread.setObjectName(QStringLiteral("Upgrader thread"));
        result->m_session->moveToThread(&result->m_thread);
        result->m_thread.start();
        Upgrader_515_517_296* session = result->m_session;
        Upgrader::LOGIN_RESULT answer = Upgrader::LOGIN_UNKNOWN_ERROR;
        QMetaObject::invokeMethod(
            session, [session, &answer] { answer = session->login(false); }, Qt::BlockingQueuedConnection);
        if (answer != Upgrader::LOGIN_OK)
            return nullptr;
        return result;
    }
    ~ThreadedSession()
    {
        Upgrader_515_517_296* session = m_session;
        QMetaObject::invokeMethod(session, [session] { delete session; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    Upgrader_515_517_296* get() const { return m_session; }
    // Waits on the session's thread: everything queued there before has run.
    void flush() const
    {
        QMetaObject::invokeMethod(m_session, [] {}, Qt::BlockingQueuedConnection);
    }
    void logoff() const
    {
        Upgrader_515_517_296* session = m_session;
        QMetaObject::invokeMethod(session, [session] { session->logoff(); }, Qt::BlockingQueuedConnection);
    }

private:
    ThreadedSession() = default;
    QThread m_thread;
    Upgrader_515_517_296* m_session = nullptr;
};

} // namespace monitortest
