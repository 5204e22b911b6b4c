#include "link/controllerregistry.h"

#include "link/upgrader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QThread>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcControllerRegistry, "controllerregistry")

namespace {

// How often the logoffs that wait for another program's job look again: that program's end
// is heard only through the computer's file.
const int pendingLogoffPollMs = 250;
// How long the program's end waits for a logoff on its way.
const int finishLogoffsMs = 15000;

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

// The logoffs the registry sends, on threads of their own, and who sends them.
struct LogoffWorkers
{
    QMutex mutex;
    ControllerRegistry::LogoffSender sender;
    QList<QThread*> running;
    bool finishing = false;
};

LogoffWorkers& logoffWorkers()
{
    static LogoffWorkers* workers = new LogoffWorkers;
    return *workers;
}

} // namespace

ControllerRegistry& ControllerRegistry::instance()
{
    static ControllerRegistry* registry = new ControllerRegistry;
    return *registry;
}

ControllerRegistry::ControllerRegistry()
    : m_file(JobRegistryFile::defaultPath())
{
    // A look soon after the start finds the logins of programs of ours that went without a
    // logoff, before a login of this one meets them.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { const Lock look; }, Qt::QueuedConnection);
    // The logoffs on their way end before the program does.
    qAddPostRoutine(&ControllerRegistry::finishLogoffs);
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
    // The serial that answered is the controller; a route names it only until both have read
    // one, and where both read 0, which names none.
    if (a.serialKnown && b.serialKnown && (a.serial != 0 || b.serial != 0))
        return a.serial == b.serial;
    return sameRoute(a, b);
}

bool ControllerRegistry::mayBeSameController(const ControllerRoute& a, const ControllerRoute& b)
{
    if (a.serialKnown && b.serialKnown && a.serial == 0 && b.serial == 0)
        return true;
    return sameController(a, b);
}

ControllerRoute ControllerRegistry::routeOf(const Entry& entry)
{
    if (!entry.session)
        return entry.where;
    ControllerRoute route = entry.session->route();
    if (entry.serialKnown) {
        route.serial = entry.serial;
        route.serialKnown = true;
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

QString ControllerRegistry::loginUnderWay(bool panel) const
{
    const auto told = [](const ControllerRoute& where) {
        return Upgrader::tr("the login to %1 (port %2)").arg(where.address).arg(where.loginPort);
    };
    for (const Entry& login : logins) {
        const bool underWay = login.session ? login.login != Entry::Login::Held : login.underWay;
        if (!underWay || login.panel != panel || (login.session && login.session->isHeldBySend()))
            continue;
        const auto command = std::find_if(commands.cbegin(), commands.cend(),
                                          [&login](const Entry& entry) { return entry.session == login.session; });
        if (login.session && command != commands.cend())
            continue;
        return told(routeOf(login));
    }
    if (!panel && !pendingLogoffs.isEmpty())
        return told(pendingLogoffs.first().where);
    return QString();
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
                                                            bool heldBySend) const
{
    // Another login of ours that holds this very controller, or whose logoff is on its way
    // there, ends it in the end: the controller keeps one login for this computer, and a
    // logoff now would end that one. One still under way may yet be refused: the logoff waits
    // for its answers, so that nothing is left holding the controller.
    bool loginAnswersThere = false;
    for (const Entry& entry : logins) {
        if ((leaving && entry.session == leaving) || entry.panel || !sameController(routeOf(entry), own))
            continue;
        const bool underWay = entry.session ? entry.login == Entry::Login::UnderWay : entry.underWay;
        if (!underWay)
            return Leave::LeftToOther;
        loginAnswersThere = true;
    }
    for (const PendingLogoff& pending : pendingLogoffs) {
        if (sameController(pending.where, own))
            return Leave::LeftToOther;
    }
    if (loginAnswersThere)
        return Leave::Waits;
    // A job of ours that may run at this controller would be cut: the logoff waits for its end.
    // A controller whose serial is unknown, or 0, may be any of its kind where a job runs,
    // whatever the route; a login under way holds its controller as a job does.
    const bool anyController = !own.serialKnown || own.serial == 0;
    const auto jobThere = [leaving, anyController, &own](const QList<Entry>& entries) {
        return std::any_of(entries.cbegin(), entries.cend(), [leaving, anyController, &own](const Entry& entry) {
            return (!leaving || entry.session != leaving) && !entry.panel
                && (anyController || mayBeSameController(routeOf(entry), own));
        });
    };
    if (jobThere(holds) || jobThere(transfers) || jobThere(commands))
        return Leave::Waits;
    if (anyController) {
        for (const Entry& entry : logins) {
            const bool underWay = entry.session ? entry.login == Entry::Login::UnderWay : entry.underWay;
            if ((!leaving || entry.session != leaving) && !entry.panel && underWay)
                return Leave::Waits;
        }
    }
    // Until a send's targets have answered, any controller may be one of them, reached another way.
    if (!heldBySend && checkingSend(false))
        return Leave::Waits;
    return Leave::LogOff;
}

void ControllerRegistry::addPendingLogoff(const ControllerRoute& where, int commandPort)
{
    for (const PendingLogoff& pending : qAsConst(pendingLogoffs)) {
        if (!pending.inFlight && sameRoute(pending.where, where) && pending.where.serial == where.serial)
            return;
    }
    PendingLogoff pending;
    pending.id = m_nextLogoff++;
    pending.where = where;
    pending.commandPort = commandPort;
    pendingLogoffs.append(pending);
    qCInfo(lcControllerRegistry) << "The logoff of" << where.address << where.loginPort
                                 << "waits until no job of ours can be cut by it";
}

void ControllerRegistry::setLogoffSender(const LogoffSender& sender)
{
    // Made with the program's first session, so that its first look comes soon after the start.
    instance();
    LogoffWorkers& workers = logoffWorkers();
    QMutexLocker locker(&workers.mutex);
    if (!workers.sender)
        workers.sender = sender;
}

void ControllerRegistry::reviewPendingLogoffs()
{
    if (m_reviewing || pendingLogoffs.isEmpty())
        return;
    m_reviewing = true;
    bool waiting = false;
    QList<PendingLogoff> starting;
    for (int i = pendingLogoffs.size() - 1; i >= 0; --i) {
        PendingLogoff& pending = pendingLogoffs[i];
        if (pending.inFlight)
            continue;
        // Asked as if this one were not listed: another of ours there ends it instead.
        const PendingLogoff self = pendingLogoffs.takeAt(i);
        const Leave leave = leaveDecision(nullptr, self.where, false);
        if (leave == Leave::LeftToOther) {
            qCInfo(lcControllerRegistry) << "The logoff of" << self.where.address << self.where.loginPort
                                         << "is left to another login of ours there";
            continue;
        }
        pendingLogoffs.insert(i, self);
        if (leave == Leave::Waits) {
            waiting = true;
            continue;
        }
        pendingLogoffs[i].inFlight = true;
        starting.append(pendingLogoffs.at(i));
    }
    m_reviewing = false;
    QCoreApplication* application = QCoreApplication::instance();
    LogoffWorkers& workers = logoffWorkers();
    for (const PendingLogoff& pending : qAsConst(starting)) {
        QMutexLocker locker(&workers.mutex);
        const LogoffSender sender = workers.sender;
        if (!sender || !application || workers.finishing) {
            // Sent where the program ends, or by the next program of ours that finds it.
            for (PendingLogoff& listed : pendingLogoffs) {
                if (listed.id == pending.id)
                    listed.inFlight = false;
            }
            continue;
        }
        // The thread is made and started where the program's event loop runs, so that it is
        // freed there when it ends.
        QMetaObject::invokeMethod(
            application,
            [pending, sender] {
                LogoffWorkers& all = logoffWorkers();
                QThread* thread = QThread::create([pending, sender] {
                    const bool answered = sender(pending.where, pending.commandPort);
                    instance().logoffEnded(pending.id, answered);
                });
                thread->setObjectName(QStringLiteral("Controller logoff"));
                QObject::connect(thread, &QThread::finished, thread, [thread] {
                    LogoffWorkers& ended = logoffWorkers();
                    {
                        QMutexLocker locker(&ended.mutex);
                        ended.running.removeAll(thread);
                    }
                    thread->deleteLater();
                });
                {
                    QMutexLocker locker(&all.mutex);
                    all.running.append(thread);
                }
                thread->start();
            },
            Qt::QueuedConnection);
    }
    if (waiting && application && !m_pollScheduled) {
        m_pollScheduled = true;
        QMetaObject::invokeMethod(
            application,
            [] {
                QTimer::singleShot(pendingLogoffPollMs, QCoreApplication::instance(), [] {
                    const Lock look;
                    instance().m_pollScheduled = false;
                });
            },
            Qt::QueuedConnection);
    }
}

void ControllerRegistry::logoffEnded(quint64 id, bool answered)
{
    const Lock locked;
    for (int i = 0; i < pendingLogoffs.size(); ++i) {
        if (pendingLogoffs.at(i).id != id)
            continue;
        qCInfo(lcControllerRegistry) << "The logoff of" << pendingLogoffs.at(i).where.address
                                     << pendingLogoffs.at(i).where.loginPort
                                     << (answered ? "was answered" : "was not answered");
        pendingLogoffs.removeAt(i);
        return;
    }
}

void ControllerRegistry::finishLogoffs()
{
    LogoffWorkers& workers = logoffWorkers();
    const QDeadlineTimer deadline(finishLogoffsMs);
    {
        QMutexLocker locker(&workers.mutex);
        workers.finishing = true;
    }
    // Those that may go now go from here, one after another.
    QList<PendingLogoff> now;
    {
        const Lock locked;
        ControllerRegistry& registry = instance();
        for (PendingLogoff& pending : registry.pendingLogoffs) {
            if (!pending.inFlight && registry.leaveDecision(nullptr, pending.where, false) == Leave::LogOff) {
                pending.inFlight = true;
                now.append(pending);
            }
        }
    }
    LogoffSender sender;
    {
        QMutexLocker locker(&workers.mutex);
        sender = workers.sender;
    }
    for (const PendingLogoff& pending : qAsConst(now)) {
        const bool answered = sender && !deadline.hasExpired() && sender(pending.where, pending.commandPort);
        instance().logoffEnded(pending.id, answered);
    }
    forever {
        QThread* thread = nullptr;
        {
            QMutexLocker locker(&workers.mutex);
            if (workers.running.isEmpty())
                break;
            thread = workers.running.takeFirst();
        }
        // Freed here: the program's event loop that would have freed it has ended.
        if (thread->wait(deadline))
            delete thread;
        else
            qCWarning(lcControllerRegistry) << "a controller's logoff did not end in time";
    }
    QMutexLocker locker(&workers.mutex);
    workers.finishing = false;
}

// --- the computer's file ---

void ControllerRegistry::takeOthers(const QList<JobRegistryFile::Entry>& others,
                                    const QList<JobRegistryFile::Entry>& orphans)
{
    const auto foreign = [](const Entry& entry) { return !entry.session; };
    for (QList<Entry>* list : {&holds, &transfers, &commands, &logins})
        list->erase(std::remove_if(list->begin(), list->end(), foreign), list->end());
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
        entry.underWay = other.underWay;
        entry.where = {other.address, other.loginPort, other.serial, other.serialKnown};
        entry.commandPort = other.commandPort;
        switch (other.kind) {
        case JobRegistryFile::Entry::Login: logins.append(entry); break;
        case JobRegistryFile::Entry::Hold: holds.append(entry); break;
        case JobRegistryFile::Entry::Transfer: transfers.append(entry); break;
        case JobRegistryFile::Entry::Command: commands.append(entry); break;
        case JobRegistryFile::Entry::Send: break;
        }
    }
    // A controller may still hold the login of a program of ours that has gone: nothing else
    // of ours would ever end it. A touch panel's ends with its connection.
    for (const JobRegistryFile::Entry& orphan : orphans) {
        if (orphan.kind != JobRegistryFile::Entry::Login || orphan.panel || orphan.address.isEmpty()
            || orphan.commandPort < 0)
            continue;
        qCInfo(lcControllerRegistry) << "The login of a program that has gone, at" << orphan.address
                                     << orphan.loginPort << ", is logged off from here";
        addPendingLogoff({orphan.address, orphan.loginPort, orphan.serial, orphan.serialKnown}, orphan.commandPort);
    }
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
            written.underWay = kind == JobRegistryFile::Entry::Login && entry.login != Entry::Login::Held;
            written.commandPort = entry.panel ? -1 : entry.session->getPortNumber(1);
            written.what = entry.what;
            own.append(written);
        }
    };
    add(logins, JobRegistryFile::Entry::Login);
    add(holds, JobRegistryFile::Entry::Hold);
    add(transfers, JobRegistryFile::Entry::Transfer);
    add(commands, JobRegistryFile::Entry::Command);
    for (const PendingLogoff& pending : pendingLogoffs) {
        JobRegistryFile::Entry written;
        written.kind = JobRegistryFile::Entry::Login;
        written.address = pending.where.address;
        written.loginPort = pending.where.loginPort;
        written.serial = pending.where.serial;
        written.serialKnown = pending.where.serialKnown;
        written.underWay = true;
        written.commandPort = pending.commandPort;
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
