#include "link/loginplace.h"

#include "core/programend.h"
#include "link/upgrader.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <QScopeGuard>
#include <QThread>

LoginPlace::LoginPlace(Upgrader* session)
    : m_session(session)
{
}

LoginPlace::~LoginPlace()
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    ControllerRegistry::dropEntriesOf(registry.logins, m_session);
}

LoginPlace::State LoginPlace::state() const
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    const ControllerRegistry::Entry* login = registry.loginOf(m_session);
    if (!login)
        return State::None;
    switch (login->login) {
    case ControllerRegistry::Entry::Login::UnderWay: return State::UnderWay;
    case ControllerRegistry::Entry::Login::Held: return State::Held;
    case ControllerRegistry::Entry::Login::Ending: return State::Ending;
    case ControllerRegistry::Entry::Login::LogoffWaits:    // another program's only
    case ControllerRegistry::Entry::Login::WaitsForLogoff: // never among the logins
        return State::None;
    }
    return State::None;
}

QString LoginPlace::claim(bool job)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const bool panel = m_session->type() == Upgrader::Device_NV268;
    const QDeadlineTimer deadline(ControllerRegistry::ClaimWaitMs);
    // Another program decides its own logoffs at its next look, a moment from now.
    const QDeadlineTimer othersDecide(ControllerRegistry::OthersDecideMs);
    bool told = false;
    bool first = true;
    // Another program's logoff owed by this route, which that program is asked to try now, and
    // how often it had been tried when this login began to wait for it.
    QDeadlineTimer othersTry(ControllerRegistry::OthersOwedTryMs);
    int othersTries = -1;
    const auto stopWaitingForOthers = qScopeGuard([this, &registry] {
        const ControllerRegistry::Lock locked;
        ControllerRegistry::dropEntriesOf(registry.loginsWaiting, m_session);
    });
    forever {
        // A login made while the program ends would only be owed its logoff.
        if (ProgramEnd::isRequested())
            return Upgrader::tr("%1: no login is made.").arg(ProgramEnd::reason());
        {
            const ControllerRegistry::Lock locked;
            if (!job) {
                const QString refused = m_session->loginRefusal();
                if (!refused.isEmpty())
                    return refused;
            }
            // The logoffs that may go are decided before this login is listed; one on its way
            // that may reach this controller is waited for, and one owed to the controller of
            // this route goes first, once, even one that went unanswered before.
            const ControllerRoute route = m_session->route();
            QString logoff;
            if (!panel)
                registry.reviewPendingLogoffs(first ? &route : nullptr);
            first = false;
            // One that another program owes by this route, and went unanswered there before,
            // goes first too: that program is asked for it, and tries it at its next look.
            bool others = false;
            if (!panel && !othersTry.hasExpired()) {
                if (const ControllerRegistry::Entry* owed = registry.othersOwedLogoffAt(route)) {
                    if (othersTries < 0)
                        othersTries = owed->tries;
                    others = owed->tries == othersTries;
                    const auto listed = std::find_if(registry.loginsWaiting.cbegin(), registry.loginsWaiting.cend(),
                                                     [this](const ControllerRegistry::Entry& waiting) {
                                                         return waiting.session == m_session;
                                                     });
                    if (others && listed == registry.loginsWaiting.cend()) {
                        ControllerRegistry::Entry waiting(m_session, panel, QString());
                        waiting.login = ControllerRegistry::Entry::Login::WaitsForLogoff;
                        registry.loginsWaiting.append(waiting);
                    }
                    logoff = Upgrader::tr("the logoff another NvDesigner on this computer owes there");
                }
            }
            if (panel
                || (!others && !registry.logoffMayReach(route, m_session, &logoff, !othersDecide.hasExpired()))
                || deadline.hasExpired()) {
                ControllerRegistry::dropEntriesOf(registry.loginsWaiting, m_session);
                placeIn(registry, ControllerRegistry::Entry::Login::UnderWay, panel);
                m_endedAtClaim = registry.loginsEnded;
                return QString();
            }
            if (!told) {
                qCInfo(lcControllerRegistry).noquote() << "The login to" << route.address << route.loginPort
                                                       << "waits for" << logoff;
                told = true;
            }
        }
        QThread::msleep(ControllerRegistry::ClaimLookMs);
    }
}

void LoginPlace::placeIn(ControllerRegistry& registry, ControllerRegistry::Entry::Login phase, bool panel)
{
    ControllerRegistry::Entry* login = registry.loginOf(m_session);
    if (!login) {
        registry.logins.append({m_session, panel, QString()});
        login = &registry.logins.last();
        login->id = registry.newLoginId();
    }
    login->login = phase;
}

void LoginPlace::answered()
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    if (ControllerRegistry::Entry* login = registry.loginOf(m_session))
        login->login = ControllerRegistry::Entry::Login::Held;
}

void LoginPlace::takeOver()
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    placeIn(registry, ControllerRegistry::Entry::Login::Held, m_session->type() == Upgrader::Device_NV268);
}

ControllerRegistry::Leave LoginPlace::leave(bool panel, QString* waitsFor)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    ControllerRegistry::Leave leave = ControllerRegistry::Leave::LogOff;
    // Decided and entered under one lock: of two sessions leaving one controller together,
    // the last sends the logoff.
    const ControllerRoute own = m_session->route();
    if (!panel)
        leave = registry.leaveDecision(m_session, own, waitsFor);
    switch (leave) {
    case ControllerRegistry::Leave::LogOff:
        placeIn(registry, ControllerRegistry::Entry::Login::Ending, panel);
        // However this program fares (stopped, say), the others wait for it no longer.
        registry.loginOf(m_session)->until = ControllerRegistry::wallClockMs() + ControllerRegistry::FinishLogoffsMs;
        break;
    case ControllerRegistry::Leave::LeftToOther:
        ControllerRegistry::dropEntriesOf(registry.logins, m_session);
        qCDebug(lcControllerRegistry) << "No logoff: another login of ours at the controller at" << own.address
                                      << own.loginPort << "ends it";
        break;
    case ControllerRegistry::Leave::Waits: {
        const QString id = registry.loginOf(m_session) ? registry.loginOf(m_session)->id : QString();
        ControllerRegistry::dropEntriesOf(registry.logins, m_session);
        registry.addPendingLogoff(own, m_session->getPortNumber(1), 0, true, nullptr, id);
        break;
    }
    }
    return leave;
}

void LoginPlace::ended()
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    // A login refused outright, or one whose answers did not come, the controller never held.
    const ControllerRegistry::Entry* login = registry.loginOf(m_session);
    if (login && login->login != ControllerRegistry::Entry::Login::UnderWay)
        ++registry.loginsEnded;
    ControllerRegistry::dropEntriesOf(registry.logins, m_session);
}

bool LoginPlace::anotherEndedSinceClaim() const
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    return registry.loginsEnded != m_endedAtClaim;
}

void LoginPlace::unanswered()
{
    handOver(1);
}

void LoginPlace::owed()
{
    handOver(0);
}

void LoginPlace::handOver(int tries)
{
    ControllerRegistry& registry = ControllerRegistry::instance();
    const ControllerRegistry::Lock locked;
    const ControllerRegistry::Entry* login = registry.loginOf(m_session);
    if (!login)
        return;
    const bool panel = login->panel;
    const QString id = login->id;
    ControllerRegistry::dropEntriesOf(registry.logins, m_session);
    // A touch panel's login ends with its connection.
    if (!panel)
        registry.addPendingLogoff(m_session->route(), m_session->getPortNumber(1), tries, true, m_session, id);
}
