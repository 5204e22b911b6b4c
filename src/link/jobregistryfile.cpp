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
    }
    return "";
}

bool phaseOf(const QString& name, JobRegistryFile::Entry::Phase* phase)
{
    for (const auto candidate : {JobRegistryFile::Entry::Held, JobRegistryFile::Entry::UnderWay,
                                 JobRegistryFile::Entry::LogoffWaits, JobRegistryFile::Entry::LogoffOnItsWay,
                                 JobRegistryFile::Entry::LoginWaits}) {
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
        && started == other.started && program == other.program;
}

JobRegistryFile::JobRegistryFile(const QString& path)
    : m_path(path)
    , m_pid(currentPid())
    , m_started(startOf(m_pid))
    , m_program(programOf(m_pid))
{
}

JobRegistryFile::~JobRegistryFile() = default;

QString JobRegistryFile::defaultPath()
{
    return AppPaths::runtimeDir() + QLatin1Char('/') + QLatin1String(registryFileName);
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

bool JobRegistryFile::isRunning(qint64 pid, qint64 started, const QString& program)
{
    if (pid <= 0 || program.isEmpty())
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

bool JobRegistryFile::lock()
{
    m_orphans.clear();
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        qCWarning(lcJobRegistry) << "the folder of the registry file cannot be made:" << folder;
        return false;
    }
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(registryStaleLockMs);
    }
    if (!m_lock->tryLock(registryLockWaitMs)) {
        qCWarning(lcJobRegistry) << "the registry file's lock could not be had:" << m_lock->error();
        return false;
    }
    m_locked = true;
    bool whole = true;
    const QList<Entry> entries = read(&whole);
    QList<Entry> mine;
    m_others.clear();
    for (const Entry& entry : entries) {
        if (entry.pid == m_pid && entry.started == m_started)
            mine.append(entry);
        else if (isRunning(entry.pid, entry.started, entry.program))
            m_others.append(entry);
        else
            m_orphans.append(entry);
    }
    // Entries of a process that has gone, a damaged file, or one that lost ours: written anew.
    m_rewrite = !whole || mine != m_written || !m_orphans.isEmpty();
    return true;
}

void JobRegistryFile::unlock(const QList<Entry>& own)
{
    if (!m_locked)
        return;
    QList<Entry> stamped = own;
    for (Entry& entry : stamped) {
        entry.pid = m_pid;
        entry.started = m_started;
        entry.program = m_program;
    }
    if (m_rewrite || stamped != m_written) {
        if (write(m_others + stamped))
            m_written = stamped;
        else
            qCWarning(lcJobRegistry) << "the registry file could not be written:" << m_path;
    }
    m_lock->unlock();
    m_locked = false;
}

QList<JobRegistryFile::Entry> JobRegistryFile::read(bool* whole) const
{
    *whole = true;
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() || !info.isFile() || info.size() > registryMaxSize) {
        *whole = false;
        return {};
    }
    QFile file(m_path);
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

bool JobRegistryFile::write(const QList<Entry>& entries) const
{
    // A link in the file's place goes first, never followed; a folder there is left alone,
    // and the file cannot be written.
    const QFileInfo info(m_path);
    if (info.isSymLink() && !QFile::remove(m_path))
        return false;
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return false;
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(toJson(entry));
    QJsonObject root;
    root.insert(QStringLiteral("entries"), array);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    const bool written = file.commit();
    if (written)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    return written;
}
