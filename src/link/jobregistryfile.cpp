#include "link/jobregistryfile.h"

#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <list>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

Q_LOGGING_CATEGORY(lcJobRegistry, "jobregistry")

namespace {

const char registryFileName[] = "NvDesigner-controllers.json";
// A program holds the lock only while it reads and writes a few lines.
const int registryLockWaitMs = 3000;
const int registryStaleLockMs = 10000;
// A file larger than this is no file of ours.
const qint64 registryMaxSize = 1024 * 1024;

const char* kindName(JobRegistryFile::Entry::Kind kind)
{
    switch (kind) {
    case JobRegistryFile::Entry::Login: return "login";
    case JobRegistryFile::Entry::Hold: return "hold";
    case JobRegistryFile::Entry::Transfer: return "transfer";
    case JobRegistryFile::Entry::Command: return "command";
    case JobRegistryFile::Entry::Send: return "send";
    }
    return "";
}

const char* phaseName(JobRegistryFile::Entry::Phase phase)
{
    switch (phase) {
    case JobRegistryFile::Entry::Held: return "held";
    case JobRegistryFile::Entry::UnderWay: return "underWay";
    case JobRegistryFile::Entry::LogoffWaits: return "logoffWaits";
    case JobRegistryFile::Entry::LogoffOnItsWay: return "logoffOnItsWay";
    case JobRegistryFile::Entry::LoginWaits: return "loginWaits";
    case JobRegistryFile::Entry::Ended: return "ended";
    }
    return "";
}

bool phaseOf(const QString& name, JobRegistryFile::Entry::Phase* phase)
{
    for (const auto candidate : {JobRegistryFile::Entry::Held, JobRegistryFile::Entry::UnderWay,
                                 JobRegistryFile::Entry::LogoffWaits, JobRegistryFile::Entry::LogoffOnItsWay,
                                 JobRegistryFile::Entry::LoginWaits, JobRegistryFile::Entry::Ended}) {
        if (name == QLatin1String(phaseName(candidate))) {
            *phase = candidate;
            return true;
        }
    }
    return false;
}

bool kindOf(const QString& name, JobRegistryFile::Entry::Kind* kind)
{
    for (const auto candidate : {JobRegistryFile::Entry::Login, JobRegistryFile::Entry::Hold,
                                 JobRegistryFile::Entry::Transfer, JobRegistryFile::Entry::Command,
                                 JobRegistryFile::Entry::Send}) {
        if (name == QLatin1String(kindName(candidate))) {
            *kind = candidate;
            return true;
        }
    }
    return false;
}

QJsonObject toJson(const JobRegistryFile::Entry& entry)
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), QLatin1String(kindName(entry.kind)));
    object.insert(QStringLiteral("panel"), entry.panel);
    object.insert(QStringLiteral("address"), entry.address);
    object.insert(QStringLiteral("loginPort"), entry.loginPort);
    object.insert(QStringLiteral("commandPort"), entry.commandPort);
    if (entry.serialKnown)
        object.insert(QStringLiteral("serial"), double(entry.serial));
    if (!entry.mac.isEmpty())
        object.insert(QStringLiteral("mac"), QString::fromLatin1(entry.mac.toHex()));
    if (entry.kind == JobRegistryFile::Entry::Login)
        object.insert(QStringLiteral("phase"), QLatin1String(phaseName(entry.phase)));
    if (entry.tries > 0)
        object.insert(QStringLiteral("tries"), entry.tries);
    if (entry.until > 0)
        object.insert(QStringLiteral("until"), double(entry.until));
    // What a program that reads no phase takes for a login that holds its controller.
    object.insert(QStringLiteral("underWay"), entry.kind == JobRegistryFile::Entry::Login
                                                  && (entry.phase == JobRegistryFile::Entry::UnderWay
                                                      || entry.phase == JobRegistryFile::Entry::LogoffOnItsWay));
    object.insert(QStringLiteral("answered"), entry.answered);
    object.insert(QStringLiteral("what"), entry.what);
    object.insert(QStringLiteral("pid"), double(entry.pid));
    object.insert(QStringLiteral("started"), double(entry.started));
    object.insert(QStringLiteral("program"), entry.program);
    if (!entry.id.isEmpty())
        object.insert(QStringLiteral("id"), entry.id);
    if (!entry.ends.isEmpty())
        object.insert(QStringLiteral("ends"), entry.ends);
    if (!entry.boot.isEmpty())
        object.insert(QStringLiteral("boot"), entry.boot);
    if (!entry.runtimeFile.isEmpty())
        object.insert(QStringLiteral("runtimeFile"), entry.runtimeFile);
    if (!entry.stateFile.isEmpty())
        object.insert(QStringLiteral("stateFile"), entry.stateFile);
    return object;
}

// An entry as another program wrote it; false for one that cannot be one.
bool fromJson(const QJsonObject& object, JobRegistryFile::Entry* entry)
{
    JobRegistryFile::Entry read;
    if (!kindOf(object.value(QStringLiteral("kind")).toString(), &read.kind))
        return false;
    const double pid = object.value(QStringLiteral("pid")).toDouble(-1);
    const double port = object.value(QStringLiteral("loginPort")).toDouble(-2);
    // Written by programs that kept no command port: none.
    const QJsonValue commandPortValue = object.value(QStringLiteral("commandPort"));
    const double commandPort = commandPortValue.isUndefined() ? -1 : commandPortValue.toDouble(-2);
    if (pid <= 0 || pid > 4294967295.0 || port < -1 || port > 65535 || commandPort < -1 || commandPort > 65535)
        return false;
    read.pid = qint64(pid);
    read.started = qint64(object.value(QStringLiteral("started")).toDouble(0));
    read.panel = object.value(QStringLiteral("panel")).toBool();
    read.address = object.value(QStringLiteral("address")).toString();
    read.loginPort = int(port);
    read.commandPort = int(commandPort);
    const QJsonValue serial = object.value(QStringLiteral("serial"));
    if (serial.isDouble()) {
        const double value = serial.toDouble();
        if (value < 0 || value > 4294967295.0)
            return false;
        read.serial = quint32(value);
        read.serialKnown = true;
    }
    const QJsonValue mac = object.value(QStringLiteral("mac"));
    if (!mac.isUndefined()) {
        read.mac = QByteArray::fromHex(mac.toString().toLatin1());
        if (read.mac.size() != 6 || mac.toString().size() != 12)
            return false;
    }
    const QJsonValue phase = object.value(QStringLiteral("phase"));
    if (phase.isUndefined())
        read.phase = object.value(QStringLiteral("underWay")).toBool() ? JobRegistryFile::Entry::UnderWay
                                                                         : JobRegistryFile::Entry::Held;
    else if (!phaseOf(phase.toString(), &read.phase))
        return false;
    // Older programs wrote neither: a logoff never tried, and no end to one on its way.
    const double tries = object.value(QStringLiteral("tries")).toDouble(0);
    const double until = object.value(QStringLiteral("until")).toDouble(0);
    if (tries < 0 || tries > 1e6 || until < 0 || until > 9e15)
        return false;
    read.tries = int(tries);
    read.until = qint64(until);
    read.answered = object.value(QStringLiteral("answered")).toBool();
    read.what = object.value(QStringLiteral("what")).toString();
    read.program = object.value(QStringLiteral("program")).toString();
    // Written by older programs: none.
    read.id = object.value(QStringLiteral("id")).toString();
    read.ends = object.value(QStringLiteral("ends")).toString();
    read.boot = object.value(QStringLiteral("boot")).toString();
    read.runtimeFile = object.value(QStringLiteral("runtimeFile")).toString();
    read.stateFile = object.value(QStringLiteral("stateFile")).toString();
    if (read.phase == JobRegistryFile::Entry::Ended && read.ends.isEmpty())
        return false;
    *entry = read;
    return true;
}

#if defined(Q_OS_LINUX)
// The fields of the process's stat line after its name in parentheses (its state first);
// none when the process has gone.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    return line.mid(close + 2).split(' ');
}

// The 22nd field of the stat line.
qint64 startIn(const QList<QByteArray>& fields)
{
    return fields.size() > 19 ? fields.at(19).toLongLong() : 0;
}

// The kernel keeps this many bytes of a process's name in /proc/<pid>/comm.
const int processNameLength = 15;

// Whether two names of a program are one: the kernel's is cut short, and an entry an older
// program wrote names its executable's whole file name.
bool sameProgram(const QString& running, const QString& recorded)
{
    const QByteArray a = QFile::encodeName(running);
    const QByteArray b = QFile::encodeName(recorded);
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a == b || (qMin(a.size(), b.size()) == processNameLength && a.left(processNameLength) == b.left(processNameLength));
}
#endif

} // namespace

bool JobRegistryFile::Entry::operator==(const Entry& other) const
{
    return kind == other.kind && panel == other.panel && address == other.address && loginPort == other.loginPort
        && commandPort == other.commandPort && serial == other.serial && serialKnown == other.serialKnown
        && mac == other.mac && phase == other.phase && tries == other.tries && until == other.until && answered == other.answered && what == other.what && pid == other.pid
        && started == other.started && program == other.program && id == other.id && ends == other.ends
        && boot == other.boot && runtimeFile == other.runtimeFile && stateFile == other.stateFile;
}

JobRegistryFile::JobRegistryFile(const QString& path, const QString& statePath)
    : m_pid(currentPid())
    , m_started(startOf(m_pid))
    , m_program(programOf(m_pid))
    , m_boot(currentBoot())
{
    m_runtime.path = path;
    m_state.path = statePath;
}

JobRegistryFile::~JobRegistryFile() = default;

QString JobRegistryFile::defaultPath()
{
    return AppPaths::runtimeDir() + QLatin1Char('/') + QLatin1String(registryFileName);
}

QString JobRegistryFile::defaultStatePath()
{
    // A home shared by several computers: each keeps the logins its own controllers hold.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    QString folder;
    for (const char c : machine) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_')
            folder += QLatin1Char(c);
    }
    if (folder.isEmpty())
        folder = QStringLiteral("this-computer");
    return AppPaths::stateDir() + QLatin1Char('/') + folder + QLatin1Char('/') + QLatin1String(registryFileName);
}

bool JobRegistryFile::outlivesSession(const Entry& entry)
{
    return entry.kind == Entry::Login && !entry.panel && entry.phase != Entry::LoginWaits;
}

QString JobRegistryFile::currentBoot()
{
#if defined(Q_OS_LINUX)
    static const QString boot = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : QString();
    }();
    return boot;
#else
    return QString();
#endif
}

void JobRegistryFile::setProcess(qint64 pid, qint64 started)
{
    m_pid = pid;
    m_started = started;
    m_program = programOf(pid);
}

qint64 JobRegistryFile::currentPid()
{
    return QCoreApplication::applicationPid();
}

qint64 JobRegistryFile::startOf(qint64 pid)
{
#if defined(Q_OS_LINUX)
    return startIn(statFields(pid));
#elif defined(Q_OS_WIN)
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return 0;
    FILETIME created, exited, kernel, user;
    qint64 stamp = 0;
    if (GetProcessTimes(process, &created, &exited, &kernel, &user))
        stamp = (qint64(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    CloseHandle(process);
    return stamp;
#else
    Q_UNUSED(pid)
    return 0;
#endif
}

QString JobRegistryFile::programOf(qint64 pid)
{
#if defined(Q_OS_LINUX)
    // The kernel's name of the process, given at its start: not its executable's path, which
    // a new build moved into place changes under a program that still runs.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QFile::decodeName(comm.readAll().trimmed());
#else
    if (pid == currentPid() && QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString();
#endif
}

bool JobRegistryFile::isRunning(qint64 pid, qint64 started, const QString& program, const QString& boot)
{
    if (pid <= 0 || program.isEmpty())
        return false;
    // Ids and starts count anew from each boot.
    if (!boot.isEmpty() && !currentBoot().isEmpty() && boot != currentBoot())
        return false;
#if defined(Q_OS_UNIX)
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
#endif
#if defined(Q_OS_LINUX)
    // A zombie has ended; only its parent has not read its end yet.
    const QList<QByteArray> fields = statFields(pid);
    if (fields.isEmpty() || fields.first() == "Z" || fields.first() == "X")
        return false;
    if (!sameProgram(programOf(pid), program))
        return false;
    const qint64 now = startIn(fields);
#else
    const qint64 now = startOf(pid);
#endif
    // Another process may have taken the id of one that has gone.
    if (now != 0 && started != 0)
        return now == started;
#if defined(Q_OS_UNIX)
    return true;
#else
    return now != 0;
#endif
}

bool JobRegistryFile::isMine(const Entry& entry) const
{
    return entry.pid == m_pid && entry.started == m_started && (entry.boot.isEmpty() || entry.boot == m_boot);
}

bool JobRegistryFile::lockStore(Store& store, int waitMs, bool makeFolder)
{
    store.locked = false;
    store.busy = false;
    if (store.path.isEmpty())
        return false;
    const QString folder = QFileInfo(store.path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (!makeFolder)
            return false;
        if (!QDir().mkpath(folder)) {
            qCWarning(lcJobRegistry) << "the folder of the registry file cannot be made:" << folder;
            return false;
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!store.lock) {
        store.lock = std::make_unique<QLockFile>(store.path + QStringLiteral(".lock"));
        store.lock->setStaleLockTime(registryStaleLockMs);
    }
    if (!store.lock->tryLock(waitMs)) {
        store.busy = true;
        if (waitMs > 0)
            qCWarning(lcJobRegistry) << "the registry file's lock could not be had:" << store.path << store.lock->error();
        return false;
    }
    store.locked = true;
    return true;
}

bool JobRegistryFile::lock()
{
    m_orphans.clear();
    m_others.clear();
    m_postponed = false;
    // The runtime file first, then the state file: every program takes them in this order,
    // and another program's files only without waiting, so that none waits for another in turn.
    // A file whose lock another program keeps too long is looked at next time, as a whole: a
    // look at the other file alone could miss that program's jobs. One whose folder cannot be
    // made (a runtime folder the system took away) is left out.
    if (!lockStore(m_runtime, registryLockWaitMs, true) && m_runtime.busy)
        return false;
    if (!lockStore(m_state, registryLockWaitMs, true) && m_state.busy) {
        if (m_runtime.locked) {
            m_runtime.lock->unlock();
            m_runtime.locked = false;
        }
        return false;
    }
    if (!m_runtime.locked && !m_state.locked)
        return false;

    // One list of what both files hold: a login kept in both is one entry.
    struct Read
    {
        Entry entry;
        bool inRuntime = false;
        bool inState = false;
        enum { Mine, Other, Orphan, Dropped } fate = Other;
    };
    QList<Read> all;
    bool runtimeWhole = true;
    bool stateWhole = true;
    if (m_runtime.locked) {
        for (const Entry& entry : read(m_runtime.path, &runtimeWhole))
            all.append({entry, true, false});
    }
    if (m_state.locked) {
        for (const Entry& entry : read(m_state.path, &stateWhole)) {
            // The state file holds only logins, each with its id.
            if (entry.id.isEmpty() || !outlivesSession(entry)) {
                stateWhole = false;
                continue;
            }
            const auto same = std::find_if(all.begin(), all.end(), [&entry](const Read& other) {
                return other.inRuntime && other.entry.id == entry.id && other.entry.pid == entry.pid
                    && other.entry.started == entry.started;
            });
            if (same != all.end())
                same->inState = true;
            else
                all.append({entry, false, true});
        }
    }
    QSet<QString> ids;
    QSet<QString> answered;
    for (const Read& read : qAsConst(all)) {
        if (!read.entry.id.isEmpty())
            ids.insert(read.entry.id);
        if (read.entry.phase == Entry::Ended)
            answered.insert(read.entry.ends);
    }
    // What is taken from these files is taken from every file its writer kept it in.
    QList<Entry> gone;
    for (Read& read : all) {
        const Entry& entry = read.entry;
        if (isMine(entry)) {
            read.fate = Read::Mine;
        } else if (isRunning(entry.pid, entry.started, entry.program, entry.boot)) {
            read.fate = Read::Other;
        } else if (entry.phase == Entry::Ended) {
            // Its owner may not have seen it yet: it stands while that login is listed.
            read.fate = ids.contains(entry.ends) ? Read::Other : Read::Dropped;
        } else if (!entry.ends.isEmpty() || (!entry.id.isEmpty() && answered.contains(entry.id))) {
            // Another's logoff that its sender did not see answered, or a login whose logoff
            // another program had answered: neither is left for anyone to end.
            read.fate = Read::Dropped;
            gone.append(entry);
        } else {
            read.fate = Read::Orphan;
            gone.append(entry);
        }
    }
    if (!gone.isEmpty() && !takeFromOtherFiles(gone)) {
        // Its writer's other file is busy: looked at again at a later lock.
        for (Read& read : all) {
            if (read.fate == Read::Orphan || (read.fate == Read::Dropped && read.entry.phase != Entry::Ended)) {
                read.fate = Read::Other;
                m_postponed = true;
            }
        }
    }
    QList<Entry> mineInRuntime;
    QList<Entry> mineInState;
    m_runtime.kept.clear();
    m_state.kept.clear();
    bool runtimeDropped = false;
    bool stateDropped = false;
    for (const Read& read : qAsConst(all)) {
        switch (read.fate) {
        case Read::Mine:
            if (read.inRuntime)
                mineInRuntime.append(read.entry);
            if (read.inState)
                mineInState.append(read.entry);
            break;
        case Read::Other:
            m_others.append(read.entry);
            if (read.inRuntime)
                m_runtime.kept.append(read.entry);
            if (read.inState)
                m_state.kept.append(read.entry);
            break;
        case Read::Orphan:
            m_orphans.append(read.entry);
            Q_FALLTHROUGH();
        case Read::Dropped:
            runtimeDropped = runtimeDropped || read.inRuntime;
            stateDropped = stateDropped || read.inState;
            break;
        }
    }
    // Entries of a process that has gone, a damaged file, or one that lost ours: written anew.
    m_runtime.rewrite = !runtimeWhole || mineInRuntime != m_runtime.written || runtimeDropped;
    m_state.rewrite = !stateWhole || mineInState != m_state.written || stateDropped;
    return true;
}

bool JobRegistryFile::takeFromOtherFiles(const QList<Entry>& orphans)
{
    QStringList files;
    for (const Entry& orphan : orphans) {
        for (const QString& file : {orphan.runtimeFile, orphan.stateFile}) {
            // Only ever a registry file of ours: an entry names no other file to rewrite.
            if (!file.isEmpty() && file != m_runtime.path && file != m_state.path && !files.contains(file)
                && QFileInfo(file).fileName() == QLatin1String(registryFileName) && QDir::isAbsolutePath(file))
                files.append(file);
        }
    }
    struct Other
    {
        Store store;
        QList<Entry> entries;
        bool whole = true;
    };
    std::list<Other> others;
    for (const QString& file : qAsConst(files)) {
        const QFileInfo info(file);
        // A folder the system emptied, or a file never written there, keeps nothing of it.
        if (!info.exists() && !info.isSymLink())
            continue;
        others.emplace_back();
        Other& other = others.back();
        other.store.path = file;
        if (!lockStore(other.store, 0, false)) {
            for (Other& locked : others) {
                if (locked.store.locked)
                    locked.store.lock->unlock();
            }
            return false;
        }
        other.entries = read(file, &other.whole);
    }
    for (Other& other : others) {
        const int before = other.entries.size();
        other.entries.erase(std::remove_if(other.entries.begin(), other.entries.end(),
                                           [&orphans](const Entry& entry) {
                                               return std::any_of(orphans.cbegin(), orphans.cend(), [&entry](const Entry& orphan) {
                                                   return entry.pid == orphan.pid && entry.started == orphan.started
                                                       && entry.id == orphan.id && entry.kind == orphan.kind
                                                       && entry.address == orphan.address && entry.loginPort == orphan.loginPort;
                                               });
                                           }),
                            other.entries.end());
        if (other.entries.size() != before && !write(other.store.path, other.entries))
            qCWarning(lcJobRegistry) << "the registry file could not be written:" << other.store.path;
        other.store.lock->unlock();
    }
    return true;
}

void JobRegistryFile::unlock(const QList<Entry>& own)
{
    if (!m_runtime.locked && !m_state.locked)
        return;
    QList<Entry> stamped = own;
    for (Entry& entry : stamped) {
        entry.pid = m_pid;
        entry.started = m_started;
        entry.program = m_program;
        entry.boot = m_boot;
        entry.runtimeFile = m_runtime.path;
        entry.stateFile = m_state.path;
    }
    QList<Entry> lasting;
    for (const Entry& entry : qAsConst(stamped)) {
        if (outlivesSession(entry) && !entry.id.isEmpty())
            lasting.append(entry);
    }
    writeStore(m_runtime, stamped);
    writeStore(m_state, lasting);
}

void JobRegistryFile::writeStore(Store& store, const QList<Entry>& own)
{
    if (!store.locked)
        return;
    if (store.rewrite || own != store.written) {
        if (write(store.path, store.kept + own))
            store.written = own;
        else
            qCWarning(lcJobRegistry) << "the registry file could not be written:" << store.path;
    }
    store.lock->unlock();
    store.locked = false;
}

QList<JobRegistryFile::Entry> JobRegistryFile::read(const QString& path, bool* whole)
{
    *whole = true;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() || !info.isFile() || info.size() > registryMaxSize) {
        *whole = false;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *whole = false;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(registryMaxSize), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *whole = false;
        return {};
    }
    QList<Entry> entries;
    for (const QJsonValue& value : document.object().value(QStringLiteral("entries")).toArray()) {
        Entry entry;
        if (value.isObject() && fromJson(value.toObject(), &entry))
            entries.append(entry);
        else
            *whole = false;
    }
    return entries;
}

bool JobRegistryFile::write(const QString& path, const QList<Entry>& entries)
{
    // A link in the file's place goes first, never followed; a folder there is left alone,
    // and the file cannot be written.
    const QFileInfo info(path);
    if (info.isSymLink() && !QFile::remove(path))
        return false;
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return false;
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(toJson(entry));
    QJsonObject root;
    root.insert(QStringLiteral("entries"), array);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    const bool written = file.commit();
    if (written)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return written;
}
