#include "link/controllerregistry.h"

#include "core/programend.h"
#include "link/upgrader.h"
#include "link/upgrader_515_517_296.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <chrono>
#include <list>
#include <memory>
#include <thread>

Q_LOGGING_CATEGORY(lcControllerRegistry, "controllerregistry")

namespace {

// How often the logoffs that wait look again: another program's end is heard only through
// the computer's file.
const int pendingLogoffPollMs = 250;
// The first wait before a logoff that was not answered, or a question not answered, goes
// again; each further one waits twice as long, up to the last.
const qint64 firstRetryMs = 2000;
const qint64 lastRetryMs = 60000;
const int settleLookMs = 100;

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 retryDelay(int tries)
{
    qint64 delay = firstRetryMs;
    for (int i = 1; i < tries && delay < lastRetryMs; ++i)
        delay *= 2;
    return qMin(delay, lastRetryMs);
}

bool sameAddress(const QString& first, const QString& second)
{
    const QHostAddress a(first);
    const QHostAddress b(second);
    if (!a.isNull() && !b.isNull())
        return a.isEqual(b, QHostAddress::TolerantConversion);
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

bool sameRoute(const ControllerRoute& a, const ControllerRoute& b)
{
    return !a.address.isEmpty() && a.loginPort == b.loginPort && sameAddress(a.address, b.address);
}

// Whether the route tells which controller it reaches: a serial other than 0, or a MAC address.
bool identityKnown(const ControllerRoute& route)
{
    return route.serialKnown && (route.serial != 0 || !route.mac.isEmpty());
}

QString routeText(const ControllerRoute& where)
{
    return Upgrader::tr("%1 (port %2)").arg(where.address).arg(where.loginPort);
}

QString loginText(const ControllerRoute& where)
{
    return Upgrader::tr("the login to %1").arg(routeText(where));
}

QString logoffText(const ControllerRoute& where)
{
    return Upgrader::tr("the logoff of %1").arg(routeText(where));
}

// The work of the registry's logoffs, each on a thread of its own, and the look that comes
// back while one waits: plain threads, so that a program without an event loop (`--send`)
// runs them as a window does.
struct LogoffWorkers
{
    struct Work
    {
        std::thread thread;
        std::shared_ptr<std::atomic_bool> done = std::make_shared<std::atomic_bool>(false);
        std::shared_ptr<std::atomic_bool> abort = std::make_shared<std::atomic_bool>(false);
        // The try of a logoff never tried: the program's end waits for it.
        bool fresh = true;
    };

    QMutex mutex;
    QWaitCondition changed;
    ControllerRegistry::LogoffSender sender;
    std::list<Work> works;
    std::thread watcher;
    bool watching = false;
    bool finishing = false;

    // Joins the works that have ended; under the mutex.
    void reap()
    {
        for (auto it = works.begin(); it != works.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = works.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The tries under way of logoffs never tried before.
    int runningFresh() const
    {
        return int(std::count_if(works.cbegin(), works.cend(),
                                 [](const Work& work) { return work.fresh && !work.done->load(); }));
    }
};

LogoffWorkers& logoffWorkers()
{
    static LogoffWorkers* workers = new LogoffWorkers;
    return *workers;
}

// Looks at the registry while logoffs wait, until none does or the program ends.
void watchPendingLogoffs()
{
    LogoffWorkers& workers = logoffWorkers();
    forever {
        bool waiting = false;
        {
            const ControllerRegistry::Lock look;
            waiting = ControllerRegistry::instance().hasPendingLogoffs();
        }
        QMutexLocker locker(&workers.mutex);
        if (!waiting || workers.finishing) {
            workers.watching = false;
            return;
        }
        workers.changed.wait(&workers.mutex, pendingLogoffPollMs);
        if (workers.finishing) {
            workers.watching = false;
            return;
        }
    }
}

// Starts the look that comes back while logoffs wait, unless it runs; under the workers' mutex.
void startWatching(LogoffWorkers& workers)
{
    if (workers.watching || workers.finishing)
        return;
    if (workers.watcher.joinable())
        workers.watcher.join();
    workers.watching = true;
    workers.watcher = std::thread(watchPendingLogoffs);
}

} // namespace

ControllerRegistry& ControllerRegistry::instance()
{
    static ControllerRegistry* registry = new ControllerRegistry;
    return *registry;
}

ControllerRegistry::ControllerRegistry()
    : m_file(JobRegistryFile::defaultPath(), JobRegistryFile::defaultStatePath())
{
    // A program that takes a gone program's login over can log it off, whether or not it
    // has made a session yet.
    {
        LogoffWorkers& workers = logoffWorkers();
        QMutexLocker locker(&workers.mutex);
        workers.sender = &Upgrader_515_517_296::sendLogoffTo;
    }
    // The logoffs that may go go before the program ends, however it was started.
    qAddPostRoutine([] { finishLogoffs(); });
}

// --- the lock ---

ControllerRegistry::Lock::Lock()
{
    ControllerRegistry& registry = instance();
    const Qt::HANDLE self = QThread::currentThreadId();
    if (registry.m_owner == self) {
        ++registry.m_depth;
        return;
    }
    registry.m_mutex.lock();
    registry.m_owner = self;
    registry.m_depth = 1;
    m_outer = true;
    m_shared = registry.m_file.lock();
    if (m_shared)
        registry.takeOthers(registry.m_file.others(), registry.m_file.orphans());
}

ControllerRegistry::Lock::~Lock()
{
    ControllerRegistry& registry = instance();
    if (!m_outer) {
        --registry.m_depth;
        return;
    }
    registry.reviewPendingLogoffs();
    if (m_shared)
        registry.m_file.unlock(registry.ownEntries());
    registry.m_depth = 0;
    registry.m_owner = nullptr;
    registry.m_mutex.unlock();
}

// --- same controller ---

bool ControllerRegistry::sameController(const ControllerRoute& a, const ControllerRoute& b)
{
    // The serial that answered is the controller; 0 names none, and there the MAC address
    // does. A route names it only until both have read one.
    if (a.serialKnown && b.serialKnown) {
        if (a.serial != 0 || b.serial != 0)
            return a.serial == b.serial;
        if (!a.mac.isEmpty() && !b.mac.isEmpty())
            return a.mac == b.mac;
    }
    return sameRoute(a, b);
}

bool ControllerRegistry::mayBeSameController(const ControllerRoute& a, const ControllerRoute& b)
{
    if (a.serialKnown && b.serialKnown && a.serial == 0 && b.serial == 0 && (a.mac.isEmpty() || b.mac.isEmpty()))
        return true;
    return sameController(a, b);
}

bool ControllerRegistry::mayReach(const ControllerRoute& a, const ControllerRoute& b)
{
    return !a.serialKnown || !b.serialKnown || mayBeSameController(a, b);
}

ControllerRoute ControllerRegistry::routeOf(const Entry& entry)
{
    if (!entry.session)
        return entry.where;
    ControllerRoute route = entry.session->route();
    if (entry.serialKnown) {
        route.serial = entry.serial;
        route.serialKnown = true;
        route.mac = entry.mac;
    }
    return route;
}

// --- looks ---

const ControllerRegistry::Entry* ControllerRegistry::entryAt(const QList<Entry>& entries, const Upgrader* self,
                                                             bool panel, const ControllerRoute& device, bool others) const
{
    for (const Entry& entry : entries) {
        if (entry.session != self && (others || entry.session) && entry.panel == panel
            && mayBeSameController(routeOf(entry), device))
            return &entry;
    }
    return nullptr;
}

const ControllerRegistry::Checking* ControllerRegistry::checkingSend(bool panel, bool answered, bool others) const
{
    for (const Checking& send : checking) {
        if (send.panel == panel && (answered || !send.answered) && (others || send.send))
            return &send;
    }
    return nullptr;
}

const ControllerRegistry::Checking* ControllerRegistry::otherProgramSend(bool panel) const
{
    for (const Checking& send : checking) {
        if (!send.send && send.panel == panel)
            return &send;
    }
    return nullptr;
}

bool ControllerRegistry::isSendRunning(const Upgrader* self, bool panel, const Checking** send, const Entry** hold) const
{
    if (const Checking* running = checkingSend(panel, true)) {
        if (send)
            *send = running;
        return true;
    }
    for (const Entry& entry : holds) {
        if (entry.session != self && entry.panel == panel) {
            if (hold)
                *hold = &entry;
            return true;
        }
    }
    return false;
}

QString ControllerRegistry::loginUnderWay(bool panel, bool* logoff) const
{
    if (logoff)
        *logoff = false;
    for (const Entry& login : logins) {
        if (login.panel != panel || (login.login != Entry::Login::UnderWay && login.login != Entry::Login::Ending))
            continue;
        // Another program's logoff past its deadline holds nothing, however that program fares.
        if (pastItsDeadline(login))
            continue;
        if (login.session) {
            if (login.session->isHeldBySend())
                continue;
            const auto command = std::find_if(commands.cbegin(), commands.cend(),
                                              [&login](const Entry& entry) { return entry.session == login.session; });
            if (command != commands.cend())
                continue;
        }
        const bool ending = login.login == Entry::Login::Ending;
        if (logoff)
            *logoff = ending;
        return ending ? logoffText(routeOf(login)) : loginText(routeOf(login));
    }
    if (panel)
        return QString();
    for (const PendingLogoff& pending : pendingLogoffs) {
        if (pending.phase != PendingLogoff::Phase::OnItsWay)
            continue;
        if (logoff)
            *logoff = true;
        return logoffText(pending.where);
    }
    return QString();
}

bool ControllerRegistry::logoffMayReach(const ControllerRoute& route, const Upgrader* self, QString* what,
                                        bool othersThatMayGo) const
{
    const auto found = [what](const ControllerRoute& where) {
        if (what)
            *what = logoffText(where);
        return true;
    };
    for (const PendingLogoff& pending : pendingLogoffs) {
        if ((pending.phase == PendingLogoff::Phase::OnItsWay && mayReach(pending.where, route))
            || (pending.phase == PendingLogoff::Phase::Trying && sameRoute(pending.where, route)))
            return found(pending.where);
    }
    for (const Entry& login : logins) {
        if (login.session == self || login.panel)
            continue;
        if (login.login == Entry::Login::Ending) {
            if (!pastItsDeadline(login) && mayReach(routeOf(login), route))
                return found(routeOf(login));
            continue;
        }
        // Another program's logoff of this route that was never tried and may go now goes at
        // that program's next look; one that went unanswered goes in the background.
        if (othersThatMayGo && !login.session && login.login == Entry::Login::LogoffWaits && login.tries == 0
            && sameRoute(login.where, route) && leaveDecision(nullptr, login.where, nullptr, 0, &login) == Leave::LogOff)
            return found(login.where);
    }
    return false;
}

const ControllerRegistry::Entry* ControllerRegistry::othersOwedLogoffAt(const ControllerRoute& route) const
{
    for (const Entry& login : logins) {
        if (!login.session && !login.panel && login.login == Entry::Login::LogoffWaits && login.tries > 0
            && sameRoute(login.where, route) && leaveDecision(nullptr, login.where, nullptr, 0, &login) == Leave::LogOff)
            return &login;
    }
    return nullptr;
}

void ControllerRegistry::dropEntriesOf(QList<Entry>& entries, const Upgrader* session)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [session](const Entry& entry) { return entry.session == session; }),
                  entries.end());
}

ControllerRegistry::Entry* ControllerRegistry::loginOf(const Upgrader* session)
{
    for (Entry& entry : logins) {
        if (entry.session == session)
            return &entry;
    }
    return nullptr;
}

// --- leaving a controller ---

ControllerRegistry::Leave ControllerRegistry::leaveDecision(const Upgrader* leaving, const ControllerRoute& own,
                                                            QString* waitsFor, quint64 logoff, const Entry* foreign) const
{
    const auto waits = [waitsFor](const QString& what) {
        if (waitsFor)
            *waitsFor = what;
        return Leave::Waits;
    };
    // Another login of ours that holds this very controller, or whose logoff is on its way or
    // waits there, ends it in the end: the controller keeps one login for this computer, and
    // a logoff now would end that one. One still under way may yet be refused: the logoff
    // waits for its answers, so that nothing is left holding the controller. A login that
    // may be at this controller, as far as either knows, would be cut: the logoff waits until
    // it is known where each is. Another logoff is never waited for, and one that went
    // unanswered ends nothing for sure (its route may lead nowhere now): this one goes too.
    QString answersThere;
    QString loginElsewhere;
    for (const Entry& entry : logins) {
        if ((leaving && entry.session == leaving) || entry.panel || &entry == foreign)
            continue;
        if (pastItsDeadline(entry))
            continue;
        const ControllerRoute route = routeOf(entry);
        const bool underWay = entry.login == Entry::Login::UnderWay;
        if (sameController(route, own)) {
            if (entry.login == Entry::Login::LogoffWaits && entry.tries > 0)
                continue;
            if (!underWay)
                return Leave::LeftToOther;
            answersThere = loginText(route);
        } else if (loginElsewhere.isEmpty() && (underWay || entry.login == Entry::Login::Held)
                   && mayReach(route, own)) {
            loginElsewhere = loginText(route);
        }
    }
    for (const PendingLogoff& pending : pendingLogoffs) {
        if (pending.id != logoff && !pending.unanswered() && sameController(pending.where, own))
            return Leave::LeftToOther;
    }
    if (!answersThere.isEmpty())
        return waits(answersThere);
    // A job of ours that may run at this controller would be cut: the logoff waits for its end,
    // but for a job of the session whose login it ends, which has lost that login already.
    const Upgrader* ownJobs = nullptr;
    for (const PendingLogoff& pending : pendingLogoffs) {
        if (logoff && pending.id == logoff)
            ownJobs = pending.from;
    }
    // A controller whose serial is unknown may be any of its kind where a job runs, whatever
    // the route; one of serial 0 any that answered 0 and told no other MAC address. A send's
    // hold on a session whose controller has not answered yet holds no login of its own: the
    // session's login is listed from its frame on, and a logoff decided before it is waited
    // for by that login.
    for (const QList<Entry>* jobs : {&holds, &transfers, &commands}) {
        for (const Entry& entry : *jobs) {
            const ControllerRoute route = routeOf(entry);
            if ((leaving && entry.session == leaving) || (ownJobs && entry.session == ownJobs) || entry.panel
                || !mayReach(route, own) || (jobs == &holds && !route.serialKnown))
                continue;
            QString what = entry.what.isEmpty() ? Upgrader::tr("an upload") : entry.what;
            if (!entry.session)
                what = Upgrader::tr("%1 from another NvDesigner on this computer").arg(what);
            return waits(what);
        }
    }
    if (!loginElsewhere.isEmpty())
        return waits(loginElsewhere);
    return Leave::LogOff;
}

void ControllerRegistry::addPendingLogoff(const ControllerRoute& where, int commandPort, int tries, bool own,
                                          const Upgrader* from, const QString& key)
{
    const QString loginId = key.isEmpty() ? newLoginId() : key;
    for (PendingLogoff& pending : pendingLogoffs) {
        if (pending.phase == PendingLogoff::Phase::Waits && sameRoute(pending.where, where)
            && pending.where.serialKnown == where.serialKnown && pending.where.serial == where.serial
            && pending.where.mac == where.mac) {
            pending.tries = qMax(pending.tries, tries);
            pending.own = pending.own || own;
            if (!pending.keys.contains(loginId))
                pending.keys.append(loginId);
            return;
        }
    }
    PendingLogoff pending;
    pending.id = m_nextLogoff++;
    pending.keys = QStringList{loginId};
    pending.where = where;
    pending.commandPort = commandPort;
    pending.tries = tries;
    pending.own = own;
    pending.from = from;
    // One taken over from a program that went is tried at once, in the background: this
    // program never tried it, and nothing waits for it.
    if (tries > 0 && own)
        pending.retryAt = monotonicMs() + retryDelay(tries);
    pendingLogoffs.append(pending);
    qCInfo(lcControllerRegistry) << "The logoff of" << where.address << where.loginPort
                                 << (tries > 0 ? "was not answered: it goes again later"
                                               : "goes once no login or job of ours can be cut by it");
}

bool ControllerRegistry::pastItsDeadline(const Entry& login)
{
    return !login.session && login.login == Entry::Login::Ending && login.until > 0 && wallClockMs() > login.until;
}

bool ControllerRegistry::sendOwedLogoffBy(const ControllerRoute& route, int commandPort, QString* holding)
{
    LogoffSender sender;
    {
        LogoffWorkers& workers = logoffWorkers();
        QMutexLocker locker(&workers.mutex);
        sender = workers.sender;
    }
    if (!sender)
        return false;
    // A try of ours under way that may reach this controller may be its logoff, and so may
    // another program's logoff on its way: they end first, within their deadlines. One that
    // ended meanwhile may have ended the login that refused this one.
    const QDeadlineTimer tries(FinishLogoffsMs);
    QList<quint64> atWork;
    bool othersAtWork = false;
    bool endedMeanwhile = false;
    forever {
        // The login that asks is not made while the program ends.
        if (ProgramEnd::isRequested())
            return false;
        {
            const Lock look;
            ControllerRegistry& registry = instance();
            const QList<PendingLogoff>& pending = registry.pendingLogoffs;
            QList<quint64> still;
            for (const PendingLogoff& logoff : pending) {
                if (logoff.phase != PendingLogoff::Phase::Waits && mayReach(logoff.where, route))
                    still.append(logoff.id);
            }
            for (const quint64 id : qAsConst(atWork)) {
                if (std::none_of(pending.cbegin(), pending.cend(), [id](const PendingLogoff& logoff) { return logoff.id == id; }))
                    endedMeanwhile = true;
            }
            const bool others = std::any_of(registry.logins.cbegin(), registry.logins.cend(), [&route](const Entry& login) {
                return !login.session && !login.panel && login.login == Entry::Login::Ending && login.until > 0
                    && !pastItsDeadline(login) && mayReach(login.where, route);
            });
            endedMeanwhile = endedMeanwhile || (othersAtWork && !others);
            othersAtWork = others;
            atWork = still;
            if ((atWork.isEmpty() && !othersAtWork) || tries.hasExpired())
                break;
        }
        QThread::msleep(ClaimLookMs);
    }
    {
        // Nothing owed anywhere: no question is needed.
        const Lock look;
        ControllerRegistry& registry = instance();
        const bool owed = std::any_of(registry.pendingLogoffs.cbegin(), registry.pendingLogoffs.cend(),
                                      [](const PendingLogoff& pending) { return pending.phase == PendingLogoff::Phase::Waits; })
            || std::any_of(registry.logins.cbegin(), registry.logins.cend(), [](const Entry& login) {
                   return !login.session && !login.panel && login.login == Entry::Login::LogoffWaits;
               });
        if (!owed)
            return endedMeanwhile;
    }
    quint64 going = 0;
    QString sentFor;
    LogoffTry logoff;
    logoff.where = route;
    logoff.commandPort = commandPort;
    logoff.deadline = QDeadlineTimer(FinishLogoffsMs);
    logoff.abort = std::make_shared<std::atomic_bool>(false);
    QString heldBy;
    logoff.decide = [&route, &going, &sentFor, &heldBy, commandPort](const Identity& identity) {
        const Lock locked;
        ControllerRegistry& registry = instance();
        ControllerRoute seen = route;
        seen.serial = identity.serial;
        seen.serialKnown = true;
        seen.mac = identity.serial == 0 ? identity.mac : QByteArray();
        const auto goes = [&going, &route](PendingLogoff& pending) {
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << "goes by" << route.address << route.loginPort
                                         << ", where its controller answers";
            pending.phase = PendingLogoff::Phase::OnItsWay;
            pending.until = wallClockMs() + LogoffReplyMs;
            going = pending.id;
            return true;
        };
        const auto sendsFor = [&registry, &sentFor, &seen, &route, commandPort](const Entry& owed) {
            qCInfo(lcControllerRegistry) << "The logoff another NvDesigner on this computer owes by" << owed.where.address
                                         << owed.where.loginPort << "goes by" << route.address << route.loginPort
                                         << ", where its controller answers";
            ForeignLogoff sent;
            sent.id = registry.newLoginId();
            sent.ends = owed.id;
            sent.where = seen;
            sent.commandPort = commandPort;
            sent.until = wallClockMs() + LogoffReplyMs;
            registry.foreignLogoffs.append(sent);
            sentFor = sent.id;
            return true;
        };
        // Another program's owed login that nobody sends now, which may go as its owner's would
        // to the controller at `to`.
        const auto othersMayGo = [&registry](const Entry& login, const ControllerRoute& to) {
            return !login.session && !login.panel && login.login == Entry::Login::LogoffWaits && !login.id.isEmpty()
                && !registry.logoffSentFor(login.id) && registry.leaveDecision(nullptr, to, nullptr, 0, &login) == Leave::LogOff;
        };
        // A logoff owed to this very controller, told by its serial (for serial 0 its MAC
        // address), whatever route it was owed by: this program's, then another's.
        if (identityKnown(seen)) {
            for (PendingLogoff& pending : registry.pendingLogoffs) {
                if (pending.phase == PendingLogoff::Phase::Waits && identityKnown(pending.where)
                    && sameController(pending.where, seen) && !registry.sentByOther(pending.keys, false)
                    && registry.leaveDecision(nullptr, pending.where, nullptr, pending.id) == Leave::LogOff)
                    return goes(pending);
            }
            for (const Entry& login : qAsConst(registry.logins)) {
                if (identityKnown(login.where) && sameController(login.where, seen) && othersMayGo(login, login.where))
                    return sendsFor(login);
            }
        }
        // A logoff whose controller no session told may be for this one. It goes only where
        // nothing else of ours may be the login this controller holds, and it alone is owed so.
        QList<PendingLogoff*> ours;
        QList<const Entry*> theirs;
        QStringList routes;
        for (PendingLogoff& pending : registry.pendingLogoffs) {
            if (!identityKnown(pending.where) && pending.phase == PendingLogoff::Phase::Waits) {
                ours.append(&pending);
                routes << routeText(pending.where);
            }
        }
        for (const Entry& login : qAsConst(registry.logins)) {
            if (!identityKnown(login.where) && !login.session && !login.panel && login.login == Entry::Login::LogoffWaits
                && !registry.logoffSentFor(login.id)) {
                theirs.append(&login);
                routes << routeText(login.where);
            }
        }
        if (ours.size() + theirs.size() == 0)
            return false;
        const bool alone = ours.size() + theirs.size() == 1;
        // As a logoff of that controller is decided: no other login of ours there, nor one that
        // may be there, nor a job of ours it could cut.
        if (alone && registry.leaveDecision(nullptr, seen, nullptr, ours.isEmpty() ? 0 : ours.first()->id) == Leave::LogOff) {
            if (!ours.isEmpty() && !registry.sentByOther(ours.first()->keys, false))
                return goes(*ours.first());
            if (!theirs.isEmpty() && othersMayGo(*theirs.first(), seen))
                return sendsFor(*theirs.first());
        }
        heldBy = Upgrader::tr("NvDesigner owes a logoff by %1, whose controller it could not tell: that login may be "
                              "what this controller holds. The logoff goes when that route answers again; to end the "
                              "login now, restart the controller.")
                     .arg(routes.join(QStringLiteral(", ")));
        qCInfo(lcControllerRegistry).noquote() << "No logoff goes by" << route.address << route.loginPort << ":" << heldBy;
        return false;
    };
    const Reply reply = sender(logoff);
    if (holding)
        *holding = heldBy;
    if (going) {
        instance().logoffEnded(going, reply);
        return endedMeanwhile || reply == Reply::Answered || reply == Reply::NoLogin;
    }
    if (!sentFor.isEmpty()) {
        const Lock locked;
        ControllerRegistry& registry = instance();
        for (int i = 0; i < registry.foreignLogoffs.size(); ++i) {
            ForeignLogoff& sent = registry.foreignLogoffs[i];
            if (sent.id != sentFor)
                continue;
            // Its own controller said which one it is before: a refusal for want of a login
            // says that login has ended too.
            if (reply == Reply::Answered || reply == Reply::NoLogin) {
                ++registry.loginsEnded;
                qCInfo(lcControllerRegistry) << "The logoff of another NvDesigner's login was answered";
                sent.answered = true;
                sent.until = 0;
            } else {
                // Its owner keeps it, and tries it again.
                registry.foreignLogoffs.removeAt(i);
            }
            break;
        }
        registry.settleForeignLogoffs();
        return endedMeanwhile || reply == Reply::Answered || reply == Reply::NoLogin;
    }
    return endedMeanwhile;
}

void ControllerRegistry::giveUpEveryLogin()
{
    const Lock locked;
    ControllerRegistry& registry = instance();
    for (int i = registry.logins.size() - 1; i >= 0; --i) {
        const Entry login = registry.logins.at(i);
        if (!login.session || login.login == Entry::Login::Ending || login.login == Entry::Login::LogoffWaits)
            continue;
        registry.logins.removeAt(i);
        // A touch panel's login ends with its connection.
        if (!login.panel)
            registry.addPendingLogoff(routeOf(login), login.session->getPortNumber(1), 0, true, login.session, login.id);
    }
}

void ControllerRegistry::lookSoon()
{
    instance();
    LogoffWorkers& workers = logoffWorkers();
    QMutexLocker locker(&workers.mutex);
    startWatching(workers);
}

void ControllerRegistry::startWork(const PendingLogoff& pending)
{
    LogoffWorkers& workers = logoffWorkers();
    QMutexLocker locker(&workers.mutex);
    workers.reap();
    const LogoffSender sender = workers.sender;
    LogoffWorkers::Work work;
    work.fresh = !pending.unanswered();
    const std::shared_ptr<std::atomic_bool> done = work.done;
    const std::shared_ptr<std::atomic_bool> abort = work.abort;
    const quint64 id = pending.id;
    LogoffTry logoff;
    logoff.where = pending.where;
    logoff.commandPort = pending.commandPort;
    logoff.abort = abort;
    logoff.decide = [id, abort](const Identity& identity) { return !abort->load() && instance().decideTry(id, identity); };
    work.thread = std::thread([sender, logoff, done, abort, id]() mutable {
        logoff.deadline = QDeadlineTimer(FinishLogoffsMs);
        const Reply reply = sender(logoff);
        // Past the program's end nothing more is written: the file keeps it as it stood.
        if (!abort->load())
            instance().logoffEnded(id, reply);
        LogoffWorkers& all = logoffWorkers();
        QMutexLocker ended(&all.mutex);
        done->store(true);
        all.changed.wakeAll();
    });
    workers.works.push_back(std::move(work));
}

void ControllerRegistry::reviewPendingLogoffs(const ControllerRoute* claiming)
{
    if (m_reviewing)
        return;
    if (pendingLogoffs.isEmpty()) {
        if (hasPendingLogoffs()) {
            LogoffWorkers& workers = logoffWorkers();
            QMutexLocker locker(&workers.mutex);
            startWatching(workers);
        }
        return;
    }
    m_reviewing = true;
    bool canWork = false;
    bool finishing = false;
    {
        LogoffWorkers& workers = logoffWorkers();
        QMutexLocker locker(&workers.mutex);
        canWork = bool(workers.sender);
        finishing = workers.finishing;
    }
    const qint64 now = monotonicMs();
    bool waiting = false;
    QList<PendingLogoff> starting;
    for (int i = pendingLogoffs.size() - 1; i >= 0; --i) {
        PendingLogoff& pending = pendingLogoffs[i];
        if (pending.phase != PendingLogoff::Phase::Waits)
            continue;
        // Another program's logoff of it is on its way by another route: its end tells.
        if (sentByOther(pending.keys, false)) {
            waiting = true;
            continue;
        }
        const Leave leave = leaveDecision(nullptr, pending.where, &pending.waitsFor, pending.id);
        if (leave == Leave::LeftToOther) {
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << "is left to another login of ours there";
            pendingLogoffs.removeAt(i);
            continue;
        }
        waiting = true;
        if (!canWork)
            continue;
        // One that went unanswered is tried again when due, and before a login of ours by its
        // route, another program's too; at the program's end only one never tried goes, once.
        // Another program's waiting login asks for one try: not for one after each look, while
        // it waits.
        const bool othersLoginWaits = now >= pending.triedForOthersAt + OthersOwedTryMs
            && std::any_of(loginsWaiting.cbegin(), loginsWaiting.cend(), [&pending](const Entry& login) {
                   return !login.session && sameRoute(login.where, pending.where);
               });
        const bool loginWaits = (claiming && sameRoute(*claiming, pending.where)) || othersLoginWaits;
        const bool due = finishing ? !pending.unanswered() && !pending.lastTry
                                   : !pending.unanswered() || now >= pending.retryAt || loginWaits;
        if (!due)
            continue;
        if (othersLoginWaits)
            pending.triedForOthersAt = now;
        // A controller its session could not tell is asked which one it is even while a job
        // of ours waits: it may be that job's, or one the logoff may go to now.
        if (leave == Leave::LogOff || (!pending.identified && !identityKnown(pending.where))) {
            pending.phase = PendingLogoff::Phase::Trying;
            pending.lastTry = finishing;
            starting.append(pending);
        }
    }
    m_reviewing = false;
    for (const PendingLogoff& pending : qAsConst(starting))
        startWork(pending);
    if (waiting) {
        LogoffWorkers& workers = logoffWorkers();
        QMutexLocker locker(&workers.mutex);
        startWatching(workers);
    }
}

bool ControllerRegistry::decideTry(quint64 id, const Identity& identity)
{
    const Lock locked;
    for (int i = 0; i < pendingLogoffs.size(); ++i) {
        PendingLogoff& pending = pendingLogoffs[i];
        if (pending.id != id)
            continue;
        // Another program sends it now: this try leaves it to that one.
        if (sentByOther(pending.keys, false)) {
            pending.phase = PendingLogoff::Phase::Waits;
            return false;
        }
        ControllerRoute seen = pending.where;
        seen.serial = identity.serial;
        seen.serialKnown = true;
        seen.mac = identity.serial == 0 ? identity.mac : QByteArray();
        if (pending.where.serialKnown && !sameController(pending.where, seen)) {
            // Another controller answers at its address now: it gets nothing, and the logoff
            // stays owed to its own, which may answer there again.
            ++pending.tries;
            pending.retryAt = monotonicMs() + retryDelay(pending.tries);
            pending.phase = PendingLogoff::Phase::Waits;
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << "did not go: the controller there has serial number" << identity.serial
                                         << ", another than its own";
            return false;
        }
        // What the controller told names it from here on (a MAC address where its session
        // read none), and the logoff is decided as any other.
        if (!pending.where.serialKnown || (seen.serial == 0 && pending.where.mac.isEmpty()))
            pending.where = seen;
        pending.identified = true;
        switch (leaveDecision(nullptr, pending.where, &pending.waitsFor, pending.id)) {
        case Leave::LeftToOther:
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << "is left to another login of ours at the controller of serial number"
                                         << identity.serial;
            pendingLogoffs.removeAt(i);
            return false;
        case Leave::Waits:
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << "is for the controller of serial number" << identity.serial
                                         << "and waits for" << pending.waitsFor;
            pending.phase = PendingLogoff::Phase::Waits;
            return false;
        case Leave::LogOff:
            pending.phase = PendingLogoff::Phase::OnItsWay;
            pending.until = wallClockMs() + LogoffReplyMs;
            return true;
        }
    }
    return false;
}

void ControllerRegistry::logoffEnded(quint64 id, Reply reply)
{
    const Lock locked;
    for (int i = 0; i < pendingLogoffs.size(); ++i) {
        PendingLogoff& pending = pendingLogoffs[i];
        if (pending.id != id)
            continue;
        switch (reply) {
        case Reply::HeldBack:
            // Its question decided where it stands.
            return;
        case Reply::NoAnswer:
        case Reply::QuestionRefused:
            // The controller may still hold the login: it goes again later, in the background,
            // and before a login of ours by its route. A controller that refused the question
            // did not say which one it is: the logoff's own may be elsewhere, holding it.
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << (reply == Reply::NoAnswer ? "was not answered: it goes again later"
                                                                      : "found a controller there that holds no login of "
                                                                        "ours and did not say which one it is: it goes again later");
            pending.phase = PendingLogoff::Phase::Waits;
            pending.until = 0;
            pending.refused = reply == Reply::QuestionRefused;
            ++pending.tries;
            pending.retryAt = monotonicMs() + retryDelay(pending.tries);
            return;
        case Reply::Answered:
        case Reply::NoLogin:
            ++loginsEnded;
            qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                         << (reply == Reply::Answered ? "was answered"
                                                                      : "found that the controller holds no login of ours");
            pendingLogoffs.removeAt(i);
            return;
        }
    }
}

namespace {

// One look that decides the logoffs that may go; whether a try of one of ours that was never
// tried before is then under way.
bool freshLogoffsAtWork()
{
    const ControllerRegistry::Lock look;
    ControllerRegistry& registry = ControllerRegistry::instance();
    registry.reviewPendingLogoffs();
    return std::any_of(registry.pendingLogoffs.cbegin(), registry.pendingLogoffs.cend(),
                       [](const ControllerRegistry::PendingLogoff& pending) {
                           return pending.phase != ControllerRegistry::PendingLogoff::Phase::Waits
                               && !pending.unanswered();
                       });
}

// Waits for a work's end, a moment at the most and never past `deadline`; under the mutex.
void waitForWork(LogoffWorkers& workers, const QDeadlineTimer& deadline)
{
    workers.changed.wait(&workers.mutex, QDeadlineTimer(qMin<qint64>(settleLookMs, deadline.remainingTime())));
}

// How long the program's end gives a try it ended to leave, before its thread is left to the
// process's end: a look's slice, or the question's connection that is still being made.
const int abortedTryMs = 200;

} // namespace

qint64 ControllerRegistry::wallClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

bool ControllerRegistry::settleLogoffs(int ms)
{
    const QDeadlineTimer deadline(ms);
    LogoffWorkers& workers = logoffWorkers();
    while (freshLogoffsAtWork()) {
        // What waits for them is not made while the program ends.
        if (deadline.hasExpired() || ProgramEnd::isRequested())
            return false;
        QMutexLocker locker(&workers.mutex);
        waitForWork(workers, deadline);
    }
    return true;
}

QStringList ControllerRegistry::pendingLogoffTexts(bool ownOnly) const
{
    QStringList texts;
    for (const PendingLogoff& pending : pendingLogoffs) {
        if (ownOnly && !pending.own)
            continue;
        if (pending.unanswered() && pending.refused)
            texts << Upgrader::tr("The logoff of %1 found a controller there that holds no login of NvDesigner and did "
                                  "not say which one it is: the next NvDesigner to look tries it again.")
                         .arg(routeText(pending.where));
        else if (pending.unanswered())
            texts << Upgrader::tr("The logoff of %1 was not answered: the next NvDesigner to look logs it off.")
                         .arg(routeText(pending.where));
        else
            texts << Upgrader::tr("The logoff of %1 waits for %2: the next NvDesigner to look logs it off.")
                         .arg(routeText(pending.where), pending.waitsFor);
    }
    return texts;
}

QStringList ControllerRegistry::finishLogoffs(bool ownOnly)
{
    LogoffWorkers& workers = logoffWorkers();
    const QDeadlineTimer deadline(FinishLogoffsMs);
    {
        QMutexLocker locker(&workers.mutex);
        workers.finishing = true;
        // A try of a logoff that has gone unanswered before keeps the end waiting for nothing:
        // it ends at its next look, and stays owed.
        for (LogoffWorkers::Work& work : workers.works) {
            if (!work.fresh)
                work.abort->store(true);
        }
        workers.changed.wakeAll();
    }
    {
        // The look that comes back ends first: from here this thread looks.
        std::thread watcher;
        {
            QMutexLocker locker(&workers.mutex);
            watcher = std::move(workers.watcher);
        }
        if (watcher.joinable())
            watcher.join();
    }
    // Those never tried that may go now go, once; each ends by the deadline.
    forever {
        const bool busy = freshLogoffsAtWork();
        QMutexLocker locker(&workers.mutex);
        if ((!busy && workers.runningFresh() == 0) || deadline.hasExpired())
            break;
        waitForWork(workers, deadline);
    }
    QStringList left;
    {
        const Lock look;
        ControllerRegistry& registry = instance();
        // What did not end in time waits for the next program of ours, as one not answered.
        for (PendingLogoff& pending : registry.pendingLogoffs) {
            if (pending.phase != PendingLogoff::Phase::Waits) {
                pending.phase = PendingLogoff::Phase::Waits;
                pending.until = 0;
                pending.tries = qMax(1, pending.tries);
            }
        }
        left = registry.pendingLogoffTexts(ownOnly);
    }
    QMutexLocker locker(&workers.mutex);
    for (LogoffWorkers::Work& work : workers.works)
        work.abort->store(true);
    const QDeadlineTimer aborted(abortedTryMs);
    while (!aborted.hasExpired() && std::any_of(workers.works.cbegin(), workers.works.cend(),
                                                [](const LogoffWorkers::Work& work) { return !work.done->load(); }))
        waitForWork(workers, aborted);
    workers.reap();
    // Past the deadline a logoff's thread is left to the process's end; it writes nothing more.
    for (LogoffWorkers::Work& work : workers.works) {
        qCWarning(lcControllerRegistry) << "a controller's logoff did not end in time";
        work.thread.detach();
    }
    workers.works.clear();
    // From here the program ends: what a later session's end leaves is sent by the post
    // routine's call, without a look that comes back.
    for (const QString& text : qAsConst(left))
        qCInfo(lcControllerRegistry).noquote() << text;
    return left;
}

// --- the computer's file ---

void ControllerRegistry::takeOthers(const QList<JobRegistryFile::Entry>& others,
                                    const QList<JobRegistryFile::Entry>& orphans)
{
    const auto foreign = [](const Entry& entry) { return !entry.session; };
    for (QList<Entry>* list : {&holds, &transfers, &commands, &logins, &loginsWaiting})
        list->erase(std::remove_if(list->begin(), list->end(), foreign), list->end());
    endedLogoffs.clear();
    checking.erase(std::remove_if(checking.begin(), checking.end(), [](const Checking& send) { return !send.send; }),
                   checking.end());
    for (const JobRegistryFile::Entry& other : others) {
        if (other.kind == JobRegistryFile::Entry::Send) {
            checking.append({nullptr, other.panel, other.what, other.answered});
            continue;
        }
        Entry entry;
        entry.panel = other.panel;
        entry.what = other.what;
        entry.where = {other.address, other.loginPort, other.serial, other.serialKnown, other.mac};
        entry.commandPort = other.commandPort;
        entry.tries = other.tries;
        entry.until = other.until;
        entry.id = other.id;
        entry.ends = other.ends;
        if (other.phase == JobRegistryFile::Entry::Ended) {
            endedLogoffs.append(entry);
            continue;
        }
        switch (other.phase) {
        case JobRegistryFile::Entry::Held: entry.login = Entry::Login::Held; break;
        case JobRegistryFile::Entry::UnderWay: entry.login = Entry::Login::UnderWay; break;
        case JobRegistryFile::Entry::LogoffWaits: entry.login = Entry::Login::LogoffWaits; break;
        case JobRegistryFile::Entry::LogoffOnItsWay: entry.login = Entry::Login::Ending; break;
        case JobRegistryFile::Entry::LoginWaits: entry.login = Entry::Login::WaitsForLogoff; break;
        case JobRegistryFile::Entry::Ended: break;
        }
        switch (other.kind) {
        case JobRegistryFile::Entry::Login:
            (entry.login == Entry::Login::WaitsForLogoff ? loginsWaiting : logins).append(entry);
            break;
        case JobRegistryFile::Entry::Hold: holds.append(entry); break;
        case JobRegistryFile::Entry::Transfer: transfers.append(entry); break;
        case JobRegistryFile::Entry::Command: commands.append(entry); break;
        case JobRegistryFile::Entry::Send: break;
        }
    }
    // A controller may still hold the login of a program of ours that has gone, or the one
    // whose logoff that program had not sent or had not had answered: nothing else of ours
    // would ever end it. A touch panel's ends with its connection.
    for (const JobRegistryFile::Entry& orphan : orphans) {
        // A logoff a program that went sent for another's owed login leaves that login to its owner.
        if (orphan.kind != JobRegistryFile::Entry::Login || orphan.panel || orphan.address.isEmpty()
            || orphan.commandPort < 0 || orphan.phase == JobRegistryFile::Entry::LoginWaits
            || orphan.phase == JobRegistryFile::Entry::Ended || !orphan.ends.isEmpty())
            continue;
        qCInfo(lcControllerRegistry) << "The login of a program that has gone, at" << orphan.address
                                     << orphan.loginPort << ", is logged off from here";
        // A logoff that program had tried in vain keeps its count: it holds nobody here either.
        const bool logoff = orphan.phase == JobRegistryFile::Entry::LogoffWaits
            || orphan.phase == JobRegistryFile::Entry::LogoffOnItsWay;
        addPendingLogoff({orphan.address, orphan.loginPort, orphan.serial, orphan.serialKnown, orphan.mac},
                         orphan.commandPort, logoff ? orphan.tries : 0, false, nullptr, orphan.id);
    }
    settleForeignLogoffs();
}

void ControllerRegistry::settleForeignLogoffs()
{
    for (int i = pendingLogoffs.size() - 1; i >= 0; --i) {
        const PendingLogoff& pending = pendingLogoffs.at(i);
        if (!sentByOther(pending.keys, true))
            continue;
        qCInfo(lcControllerRegistry) << "The logoff of" << pending.where.address << pending.where.loginPort
                                     << "went from another NvDesigner on this computer, and was answered";
        pendingLogoffs.removeAt(i);
        ++loginsEnded;
    }
    // One of ours that was answered is told until that login's owner has let it go.
    foreignLogoffs.erase(std::remove_if(foreignLogoffs.begin(), foreignLogoffs.end(),
                                        [this](const ForeignLogoff& sent) {
                                            return sent.answered
                                                && std::none_of(logins.cbegin(), logins.cend(), [&sent](const Entry& login) {
                                                       return !login.session && login.id == sent.ends;
                                                   });
                                        }),
                         foreignLogoffs.end());
}

bool ControllerRegistry::sentByOther(const QStringList& keys, bool answered) const
{
    if (answered) {
        return std::any_of(endedLogoffs.cbegin(), endedLogoffs.cend(),
                           [&keys](const Entry& ended) { return keys.contains(ended.ends); });
    }
    return std::any_of(logins.cbegin(), logins.cend(), [&keys](const Entry& login) {
        return !login.session && login.login == Entry::Login::Ending && !login.ends.isEmpty() && keys.contains(login.ends)
            && !pastItsDeadline(login);
    });
}

bool ControllerRegistry::logoffSentFor(const QString& id) const
{
    return sentByOther({id}, false) || sentByOther({id}, true)
        || std::any_of(foreignLogoffs.cbegin(), foreignLogoffs.cend(), [&id](const ForeignLogoff& sent) { return sent.ends == id; });
}

bool ControllerRegistry::hasPendingLogoffs() const
{
    return !pendingLogoffs.isEmpty() || !foreignLogoffs.isEmpty() || m_file.postponed();
}

QString ControllerRegistry::newLoginId()
{
    static const QString process = QStringLiteral("%1-%2-%3")
                                       .arg(JobRegistryFile::currentBoot().left(8))
                                       .arg(JobRegistryFile::currentPid())
                                       .arg(JobRegistryFile::startOf(JobRegistryFile::currentPid()));
    return process + QLatin1Char('-') + QString::number(m_nextLoginId++);
}

QList<JobRegistryFile::Entry> ControllerRegistry::ownEntries() const
{
    QList<JobRegistryFile::Entry> own;
    const auto add = [&own](const QList<Entry>& list, JobRegistryFile::Entry::Kind kind) {
        for (const Entry& entry : list) {
            if (!entry.session)
                continue;
            const ControllerRoute route = routeOf(entry);
            JobRegistryFile::Entry written;
            written.kind = kind;
            written.panel = entry.panel;
            written.address = route.address;
            written.loginPort = route.loginPort;
            written.serial = route.serial;
            written.serialKnown = route.serialKnown;
            written.mac = route.mac;
            if (kind == JobRegistryFile::Entry::Login) {
                switch (entry.login) {
                case Entry::Login::UnderWay: written.phase = JobRegistryFile::Entry::UnderWay; break;
                case Entry::Login::Held: written.phase = JobRegistryFile::Entry::Held; break;
                case Entry::Login::Ending:
                    written.phase = JobRegistryFile::Entry::LogoffOnItsWay;
                    written.until = entry.until;
                    break;
                case Entry::Login::LogoffWaits: written.phase = JobRegistryFile::Entry::LogoffWaits; break;
                case Entry::Login::WaitsForLogoff: written.phase = JobRegistryFile::Entry::LoginWaits; break;
                }
            }
            written.commandPort = entry.panel ? -1 : entry.session->getPortNumber(1);
            written.what = entry.what;
            written.id = entry.id;
            own.append(written);
        }
    };
    add(logins, JobRegistryFile::Entry::Login);
    add(loginsWaiting, JobRegistryFile::Entry::Login);
    add(holds, JobRegistryFile::Entry::Hold);
    add(transfers, JobRegistryFile::Entry::Transfer);
    add(commands, JobRegistryFile::Entry::Command);
    // A logoff of the registry's, where it goes.
    const auto logoffAt = [](const ControllerRoute& where, int commandPort) {
        JobRegistryFile::Entry written;
        written.kind = JobRegistryFile::Entry::Login;
        written.address = where.address;
        written.loginPort = where.loginPort;
        written.serial = where.serial;
        written.serialKnown = where.serialKnown;
        written.mac = where.mac;
        written.commandPort = commandPort;
        return written;
    };
    for (const PendingLogoff& pending : pendingLogoffs) {
        JobRegistryFile::Entry written = logoffAt(pending.where, pending.commandPort);
        // A try that only asks its controller which one it is holds nothing.
        const bool going = pending.phase == PendingLogoff::Phase::OnItsWay;
        written.phase = going ? JobRegistryFile::Entry::LogoffOnItsWay : JobRegistryFile::Entry::LogoffWaits;
        written.until = going ? pending.until : 0;
        written.tries = pending.tries;
        written.id = pending.keys.value(0);
        own.append(written);
    }
    for (const ForeignLogoff& sent : foreignLogoffs) {
        JobRegistryFile::Entry written = logoffAt(sent.where, sent.commandPort);
        written.phase = sent.answered ? JobRegistryFile::Entry::Ended : JobRegistryFile::Entry::LogoffOnItsWay;
        written.until = sent.answered ? 0 : sent.until;
        written.id = sent.id;
        written.ends = sent.ends;
        own.append(written);
    }
    for (const Checking& send : checking) {
        if (!send.send)
            continue;
        JobRegistryFile::Entry written;
        written.kind = JobRegistryFile::Entry::Send;
        written.panel = send.panel;
        written.what = send.name;
        written.answered = send.answered;
        own.append(written);
    }
    return own;
}
