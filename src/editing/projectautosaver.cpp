#include "editing/projectautosaver.h"

#include "model/project.h"

#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QUuid>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

Q_LOGGING_CATEGORY(lcAutosave, "autosave")

namespace {

const QString autosaverLockPrefix = QStringLiteral("instance-");
const QString autosaverLockSuffix = QStringLiteral(".lock");
const QString autosaverFilePrefix = QStringLiteral("autosave-");
const QString autosaverProblemsPrefix = QStringLiteral("problems-");

QString autosaverLockPath(const QString& folder, const QString& id)
{
    return folder + QLatin1Char('/') + autosaverLockPrefix + id + autosaverLockSuffix;
}

QString autosaverFilePath(const QString& folder, const QString& id)
{
    return folder + QLatin1Char('/') + autosaverFilePrefix + id;
}

// Beside the autosave: what reading the project left out or changed, which its copy in
// the project file's own tables cannot carry.
QString autosaverProblemsPath(const QString& folder, const QString& id)
{
    return folder + QLatin1Char('/') + autosaverProblemsPrefix + id + QStringLiteral(".json");
}

QByteArray autosaverProblemsDocument(const Project& project)
{
    QJsonArray problems;
    for (const ReadProblem& problem : project.getReadProblems()) {
        problems.append(QJsonObject{{QStringLiteral("table"), problem.table},
                                    {QStringLiteral("row"), problem.row},
                                    {QStringLiteral("reason"), problem.reason},
                                    {QStringLiteral("column"), problem.column},
                                    {QStringLiteral("name"), problem.name}});
    }
    // The file the problems were found in, or that a controller's download held them; a
    // recovery is where the project comes from next.
    const Project::ReadOrigin origin = project.getReadOrigin();
    QJsonObject document{{QStringLiteral("file"), project.getReadFile()}, {QStringLiteral("problems"), problems}};
    if (origin == Project::ReadOrigin::Download || origin == Project::ReadOrigin::RecoveredDownload)
        document.insert(QStringLiteral("downloaded"), true);
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// Gives the problems back to a recovered project; a list that cannot be read still keeps
// the project from a controller.
void autosaverRestoreProblems(const QByteArray& data, Project& project)
{
    QJsonParseError error{};
    const QJsonObject document = QJsonDocument::fromJson(data, &error).object();
    QList<ReadProblem> problems;
    const QJsonValue list = document.value(QStringLiteral("problems"));
    if (error.error != QJsonParseError::NoError || !list.isArray()) {
        problems << ReadProblem{QString(), -1,
                                QStringLiteral("the list of what reading the project's file left out or changed "
                                               "could not be read back with the autosave"),
                                QString()};
    } else {
        for (const QJsonValue& value : list.toArray()) {
            const QJsonObject item = value.toObject();
            problems << ReadProblem{item.value(QStringLiteral("table")).toString(),
                                    item.value(QStringLiteral("row")).toInt(-1),
                                    item.value(QStringLiteral("reason")).toString(),
                                    item.value(QStringLiteral("column")).toString(),
                                    item.value(QStringLiteral("name")).toString()};
        }
    }
    if (problems.isEmpty())
        return;
    project.setReadProblems(problems + project.getReadProblems());
    if (document.value(QStringLiteral("downloaded")).toBool())
        project.setReadSource(Project::ReadOrigin::RecoveredDownload, QString());
    else
        project.setReadSource(Project::ReadOrigin::Recovery, document.value(QStringLiteral("file")).toString());
}

// An instance id as the program makes them; nothing else is taken from a file's name (a
// hand-made name could hold a pattern that matches another instance's files).
bool autosaverIsInstanceId(const QString& id)
{
    return !id.isEmpty() && QUuid::fromString(id).toString(QUuid::WithoutBraces) == id;
}

// The id in a file name of the form prefix + id + suffix; empty for any other name.
QString autosaverIdOf(const QString& name, const QString& prefix, const QString& suffix)
{
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() <= prefix.size() + suffix.size())
        return QString();
    const QString id = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    return autosaverIsInstanceId(id) ? id : QString();
}

// A regular file of ours; links are never followed.
bool autosaverIsPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isSymLink() && info.isFile();
}

// Something stands at the path: a file, a folder, a link (even one that leads nowhere).
bool autosaverIsTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Writes the file anew without following a link in its place: a new file beside it,
// on the disk, then renamed over whatever stands there (a link is replaced; a folder
// refuses).
bool autosaverWriteFile(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo info(path);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(data) != data.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0 || std::rename(QFile::encodeName(file.fileName()).constData(),
                                                   QFile::encodeName(path).constData())
                                           != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

// Holds the lock at `path` again where its file went (with the folder, say): a lock whose
// file is gone is no lock. False when another instance holds it now.
bool autosaverHoldLock(QLockFile& lock, const QString& path)
{
    if (lock.isLocked() && !autosaverIsPlainFile(path))
        lock.unlock();
    return lock.isLocked() || lock.tryLock(0);
}

} // namespace

// The files of an instance that ended without releasing its lock, now locked by us.
struct ProjectAutosaver::Claimed
{
    QString id;
    QString autosavePath;
    QString problemsPath;
    std::unique_ptr<QLockFile> lock;
    // Whether the user took the project in (its files then go at the normal end), or this
    // window refused it (they stay for another run).
    enum class Answer { None, Recovered, Refused };
    Answer answer = Answer::None;
};

ProjectAutosaver::ProjectAutosaver(QObject* parent)
    : QObject(parent)
    , m_folder(defaultFolder())
    , m_instanceId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_autosavePath = autosaverFilePath(m_folder, m_instanceId);
    m_problemsPath = autosaverProblemsPath(m_folder, m_instanceId);
    // Autosaves of crashed instances are offered at the start only: a folder that comes
    // back later is written to, and what it holds is left for the next start.
    if (makeReady())
        claimCrashedInstances();
}

bool ProjectAutosaver::makeReady()
{
    const QString lockPath = autosaverLockPath(m_folder, m_instanceId);
    const QFileInfo folder(m_folder);
    if (m_usable && folder.isDir() && !folder.isSymLink() && autosaverIsPlainFile(lockPath))
        return true;
    m_usable = false;
    if (!preparePrivateFolder())
        return false;
    if (!m_lock) {
        m_lock.reset(new QLockFile(lockPath));
        // Only a dead owner makes a lock stale, never its age: a long session keeps its lock.
        m_lock->setStaleLockTime(0);
    }
    if (!autosaverHoldLock(*m_lock, lockPath)) {
        qCWarning(lcAutosave) << "cannot create the autosave lock" << m_lock->error();
        m_unusable = tr("its lock file cannot be made in %1").arg(QDir::toNativeSeparators(m_folder));
        m_lock.reset();
        return false;
    }
    m_unusable.clear();
    m_usable = true;
    return true;
}

ProjectAutosaver::~ProjectAutosaver()
{
    stop();
}

QString ProjectAutosaver::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/autosave");
}

bool ProjectAutosaver::preparePrivateFolder()
{
    const QFileInfo existing(m_folder);
    const QString folderName = QDir::toNativeSeparators(m_folder);
    if (existing.isSymLink()) {
        qCWarning(lcAutosave) << "autosave folder is a link, autosave is off:" << m_folder;
        m_unusable = tr("the folder %1 is a link, not a folder of its own").arg(folderName);
        return false;
    }
    if (!existing.exists() && !QDir().mkpath(m_folder)) {
        qCWarning(lcAutosave) << "cannot create the autosave folder" << m_folder;
        m_unusable = tr("the folder %1 cannot be made").arg(folderName);
        return false;
    }
    const QFileInfo folder(m_folder);
    if (!folder.isDir() || folder.isSymLink() || folder.ownerId() != uint(::getuid())) {
        qCWarning(lcAutosave) << "autosave folder is not the user's own, autosave is off:" << m_folder;
        m_unusable = tr("%1 is no folder of the user's own").arg(folderName);
        return false;
    }
    if (!QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qCWarning(lcAutosave) << "cannot make the autosave folder private" << m_folder;
        m_unusable = tr("the folder %1 cannot be made private to the user").arg(folderName);
        return false;
    }
    return true;
}

void ProjectAutosaver::claimCrashedInstances()
{
    // A crashed instance left its lock; an instance that ended without the user's answer
    // for a claimed autosave left that autosave (and its list) without a lock. Either is
    // claimed by taking its lock, which a running instance holds.
    const QDir folder(m_folder);
    const QString listSuffix = QStringLiteral(".json");
    QStringList ids;
    const QStringList names = folder.entryList({autosaverLockPrefix + QLatin1Char('*'), autosaverFilePrefix + QLatin1Char('*'),
                                                autosaverProblemsPrefix + QLatin1Char('*')},
                                               QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name);
    for (const QString& name : names) {
        QString id = autosaverIdOf(name, autosaverLockPrefix, autosaverLockSuffix);
        if (id.isEmpty())
            id = autosaverIdOf(name, autosaverFilePrefix, QString());
        if (id.isEmpty())
            id = autosaverIdOf(name, autosaverProblemsPrefix, listSuffix);
        if (!id.isEmpty() && id != m_instanceId && !ids.contains(id))
            ids << id;
    }
    for (const QString& id : qAsConst(ids)) {
        auto claimed = std::make_shared<Claimed>();
        claimed->id = id;
        claimed->autosavePath = autosaverFilePath(m_folder, id);
        claimed->problemsPath = autosaverProblemsPath(m_folder, id);
        const QString lockPath = autosaverLockPath(m_folder, id);
        const bool crashed = autosaverIsTaken(lockPath);
        claimed->lock.reset(new QLockFile(lockPath));
        claimed->lock->setStaleLockTime(0);
        // Succeeds only when the owner is gone; a running instance keeps its lock.
        if (!claimed->lock->tryLock(0))
            continue;
        // The id is of the program's own form: the patterns below match its files only.
        // Temporary files of a write the crash interrupted: the new files, hidden beside
        // the autosave and its list (the database's with its journal), and those of
        // earlier versions, which were not hidden.
        const QString autosave = autosaverFilePrefix + id;
        const QString list = autosaverProblemsPrefix + id + QStringLiteral(".json");
        const QStringList partial = QDir(m_folder).entryList(
            {autosave + QStringLiteral(".*"), QLatin1Char('.') + autosave + QStringLiteral(".*"),
             list + QStringLiteral(".*"), QLatin1Char('.') + list + QStringLiteral(".*")},
            QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& file : partial)
            QFile::remove(m_folder + QLatin1Char('/') + file);
        if (crashed)
            qCInfo(lcAutosave) << "instance" << id << "ended abnormally";
        else
            qCInfo(lcAutosave) << "instance" << id << "left an autosave not yet recovered";
        m_claimed.append(claimed);
    }
}

bool ProjectAutosaver::hasCrashed() const
{
    QMutexLocker locker(&m_mutex);
    return !m_claimed.isEmpty();
}

std::shared_ptr<ProjectAutosaver::Claimed> ProjectAutosaver::recovery() const
{
    std::shared_ptr<Claimed> newest;
    QDateTime newestTime;
    for (const auto& claimed : m_claimed) {
        if (claimed->answer != Claimed::Answer::None || !autosaverIsPlainFile(claimed->autosavePath))
            continue;
        const QDateTime modified = QFileInfo(claimed->autosavePath).lastModified();
        if (!newest || modified > newestTime) {
            newest = claimed;
            newestTime = modified;
        }
    }
    return newest;
}

bool ProjectAutosaver::canRetrieveProject() const
{
    QMutexLocker locker(&m_mutex);
    return recovery() != nullptr;
}

bool ProjectAutosaver::isBusy() const
{
    return m_busy || m_handling;
}

void ProjectAutosaver::setBusy(bool busy)
{
    m_busy = busy;
}

Project* ProjectAutosaver::retrieveProject(QString* problem)
{
    QMutexLocker locker(&m_mutex);
    m_retrieved.reset();
    const std::shared_ptr<Claimed> claimed = recovery();
    if (!claimed) {
        if (problem)
            *problem = tr("There is no autosaved project to recover.");
        return nullptr;
    }
    ProjectReader reader;
    Project* project = reader.readProject(claimed->autosavePath);
    if (!project) {
        // Kept as it is: the next autosave is offered instead.
        claimed->answer = Claimed::Answer::Refused;
        if (problem) {
            *problem = tr("The autosave \"%1\" could not be read.").arg(QDir::toNativeSeparators(claimed->autosavePath));
            if (!reader.getProblems().isEmpty())
                *problem += QLatin1Char('\n') + ProjectReader::problemsText(reader.getProblems());
        }
        return nullptr;
    }
    m_retrieved = claimed;
    // The autosave was written by us: what its own reading finds is the recovery's.
    if (!project->getReadProblems().isEmpty())
        project->setReadSource(Project::ReadOrigin::Recovery, QString());
    // A list that is there is read only as a plain file of ours; anything else in its
    // place (a link, a folder) reads as a list that cannot be read back.
    if (autosaverIsTaken(claimed->problemsPath)) {
        QFile problems(claimed->problemsPath);
        const bool readable = autosaverIsPlainFile(claimed->problemsPath) && problems.open(QIODevice::ReadOnly);
        autosaverRestoreProblems(readable ? problems.readAll() : QByteArray(), *project);
    }
    return project;
}

void ProjectAutosaver::answerRetrieved(bool recovered)
{
    QMutexLocker locker(&m_mutex);
    if (m_retrieved && recovered) {
        m_retrieved->answer = Claimed::Answer::Recovered;
        // The recovered autosave holds the window's work from now on: the rounds write
        // over it, so that a crash leaves this work in one autosave, never beside an older
        // one it holds. What was written or taken for writing before is of a project that
        // left the window.
        forgetCopies(m_retrieved);
        removeOwnFiles();
    } else if (m_retrieved) {
        m_retrieved->answer = Claimed::Answer::Refused;
    }
    m_retrieved.reset();
}

QString ProjectAutosaver::autosavePath() const
{
    QMutexLocker locker(&m_pendingMutex);
    return m_continued ? m_continued->autosavePath : m_autosavePath;
}

void ProjectAutosaver::autosaveProject(Project* project)
{
    quint64 discards = 0;
    std::shared_ptr<Claimed> continued;
    {
        QMutexLocker locker(&m_pendingMutex);
        discards = m_discards;
        continued = m_continued;
    }
    autosaveCopy(project, discards, continued, nullptr);
}

bool ProjectAutosaver::autosaveCopy(Project* project, quint64 discards, const std::shared_ptr<Claimed>& continued,
                                     std::shared_ptr<Claimed>* writtenOver)
{
    QMutexLocker locker(&m_mutex);
    if (!project)
        return false;
    // A copy taken before the autosave was discarded is of the project that left.
    if (m_busy || m_done || discards != m_discards) {
        releaseCopy(project);
        return false;
    }
    setBusy(true);
    // Every round starts over, however the last one failed.
    QString reason;
    bool ok = makeReady();
    if (!ok)
        reason = m_unusable;
    // Over the recovered autosave while its claim holds; should another instance have
    // taken it (its lock went with the folder), in this instance's own.
    const bool over =
        ok && continued && autosaverHoldLock(*continued->lock, autosaverLockPath(m_folder, continued->id));
    if (continued && !over)
        qCWarning(lcAutosave) << "the recovered autosave of instance" << continued->id << "is no longer held";
    const QString autosavePath = over ? continued->autosavePath : m_autosavePath;
    const QString problemsPath = over ? continued->problemsPath : m_problemsPath;
    // The list goes first and away last: a crash between the two writes leaves an autosave
    // that keeps its refusal, never one that lost it.
    const bool damaged = !project->getReadProblems().isEmpty();
    ok = ok && (!damaged || writeProblems(*project, problemsPath, &reason));
    ok = ok && writeProject(project, autosavePath, &reason);
    // A link in the list's place goes as the list would (the link, never what it leads to).
    if (ok && !damaged && autosaverIsTaken(problemsPath)) {
        QFile list(problemsPath);
        ok = list.remove();
        if (!ok)
            reason = tr("the old list beside the autosave, %1, cannot be removed: %2")
                         .arg(QDir::toNativeSeparators(problemsPath), list.errorString());
    }
    setBusy(false);
    releaseCopy(project);
    if (ok && writtenOver)
        *writtenOver = over ? continued : nullptr;
    if (!ok)
        emit autosaveFailed(reason);
    emit projectAutosaved(ok);
    return ok;
}

bool ProjectAutosaver::keepAtEnd(Project* copy)
{
    std::shared_ptr<Claimed> continued;
    {
        QMutexLocker locker(&m_pendingMutex);
        continued = m_continued;
    }
    // A copy that waits, or is taken for writing meanwhile, is older than this one.
    forgetCopies(continued);
    quint64 discards = 0;
    {
        QMutexLocker locker(&m_pendingMutex);
        discards = m_discards;
    }
    std::shared_ptr<Claimed> writtenOver;
    if (!autosaveCopy(copy, discards, continued, &writtenOver))
        return false;
    QMutexLocker locker(&m_mutex);
    m_keptAtEnd = true;
    m_keptOver = writtenOver;
    return true;
}

void ProjectAutosaver::releaseCopy(Project* copy)
{
    delete copy;
#ifdef __GLIBC__
    // glibc keeps a freed copy's many small blocks unsorted until a request too large for
    // them sorts them all at once: in this thread's arena, that would be in the next copy's
    // first slice, which the GUI thread waits for. One such request sorts them now. (Not
    // mallopt() or malloc_trim(): they sort the GUI thread's arena too, holding its lock,
    // and malloc_trim() hands the pages back for the next copy to take again.)
    constexpr size_t kSortingRequest = 4096;
    void* volatile request = std::malloc(kSortingRequest);
    std::free(request);
#endif
}

void ProjectAutosaver::run(const std::function<void()>& work)
{
    if (!m_thread || !m_thread->isRunning() || QThread::currentThread() == m_thread) {
        work();
        return;
    }
    QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

std::function<void(const std::function<void()>&)> ProjectAutosaver::runner()
{
    return [autosaver = QPointer<ProjectAutosaver>(this)](const std::function<void()>& work) {
        if (autosaver)
            autosaver->run(work);
        else
            work();
    };
}

bool ProjectAutosaver::writeProblems(const Project& project, const QString& path, QString* reason)
{
    if (!m_usable) {
        *reason = m_unusable;
        return false;
    }
    QString error;
    if (!autosaverWriteFile(path, autosaverProblemsDocument(project), &error)) {
        qCWarning(lcAutosave) << "cannot write the read problems beside the autosave:" << error;
        *reason = tr("the list beside the autosave, %1, cannot be written: %2")
                      .arg(QDir::toNativeSeparators(path), error);
        return false;
    }
    return true;
}

bool ProjectAutosaver::writeProject(Project* project, const QString& path, QString* reason)
{
    if (!m_usable) {
        *reason = m_unusable;
        return false;
    }
    // The saver writes beside the old copy and renames into place, so the autosave on
    // disk is always complete.
    ProjectSaver saver;
    saver.setFollowsLinks(false);
    if (!saver.saveProject(project, path)) {
        qCWarning(lcAutosave) << "autosave failed:" << saver.errorString();
        *reason = saver.errorString();
        return false;
    }
    return true;
}

void ProjectAutosaver::start()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("autosave"));
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

void ProjectAutosaver::submit(Project* copy)
{
    if (!copy)
        return;
    // The GUI thread hands the copy over without waiting for a write in progress.
    Project* superseded = nullptr;
    {
        QMutexLocker locker(&m_pendingMutex);
        if (m_done) {
            delete copy;
            return;
        }
        superseded = m_pending;
        m_pending = copy;
        m_handling = true;
        if (m_thread)
            copy->moveToThread(m_thread);
    }
    releaseLater(superseded);
    QMetaObject::invokeMethod(this, &ProjectAutosaver::writePending, Qt::QueuedConnection);
}

void ProjectAutosaver::releaseLater(Project* copy)
{
    if (!copy)
        return;
    // Freed where it was made, without waiting for a write in progress.
    if (m_thread && m_thread->isRunning())
        QMetaObject::invokeMethod(this, [copy] { releaseCopy(copy); }, Qt::QueuedConnection);
    else
        delete copy;
}

void ProjectAutosaver::forgetCopies(const std::shared_ptr<Claimed>& continued)
{
    Project* pending = nullptr;
    {
        QMutexLocker pendingLocker(&m_pendingMutex);
        pending = std::exchange(m_pending, nullptr);
        // A copy taken for writing meanwhile is not written.
        ++m_discards;
        m_continued = continued;
    }
    releaseLater(pending);
}

void ProjectAutosaver::discardAutosave()
{
    forgetCopies(nullptr);
    // After a write under way: it was of the project that left.
    QMutexLocker locker(&m_mutex);
    removeOwnFiles();
    for (auto it = m_claimed.begin(); it != m_claimed.end();) {
        if ((*it)->answer == Claimed::Answer::Recovered) {
            qCInfo(lcAutosave) << "the recovered work of instance" << (*it)->id << "was answered for";
            removeClaimedFiles(**it);
            it = m_claimed.erase(it);
        } else {
            ++it;
        }
    }
}

void ProjectAutosaver::removeOwnFiles()
{
    for (const QString& path : {m_autosavePath, m_problemsPath})
        if (autosaverIsPlainFile(path))
            QFile::remove(path);
}

void ProjectAutosaver::removeClaimedFiles(Claimed& claimed)
{
    for (const QString& path : {claimed.autosavePath, claimed.problemsPath})
        if (autosaverIsPlainFile(path))
            QFile::remove(path);
    claimed.lock->unlock();
}

void ProjectAutosaver::writePending()
{
    Project* project = nullptr;
    quint64 discards = 0;
    std::shared_ptr<Claimed> continued;
    {
        QMutexLocker locker(&m_pendingMutex);
        project = m_pending;
        m_pending = nullptr;
        discards = m_discards;
        continued = m_continued;
    }
    if (project)
        autosaveCopy(project, discards, continued, nullptr);
    QMutexLocker locker(&m_pendingMutex);
    if (!m_pending)
        m_handling = false;
}

void ProjectAutosaver::stop()
{
    done();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    Project* pending = nullptr;
    {
        QMutexLocker locker(&m_pendingMutex);
        pending = m_pending;
        m_pending = nullptr;
        m_handling = false;
    }
    delete pending;
}

void ProjectAutosaver::done()
{
    // Waits for a running write.
    QMutexLocker locker(&m_mutex);
    if (m_done)
        return;
    {
        QMutexLocker pendingLocker(&m_pendingMutex);
        m_done = true;
        m_continued.reset();
    }
    for (const auto& claimed : qAsConst(m_claimed)) {
        // An autosave the user did not take in stays, with its list, for the next instance
        // to claim; letting go of the lock leaves it without one. So does the recovered one
        // that the window's work was kept in at an end without the user's answer.
        const bool holdsKeptWork = m_keptAtEnd && claimed == m_keptOver;
        const bool kept = (holdsKeptWork || claimed->answer != Claimed::Answer::Recovered)
            && autosaverIsPlainFile(claimed->autosavePath);
        if (kept) {
            qCInfo(lcAutosave) << "the autosave of instance" << claimed->id << "is kept for a later start";
            claimed->lock->unlock();
        } else {
            removeClaimedFiles(*claimed);
        }
    }
    m_retrieved.reset();
    m_claimed.clear();
    // This instance's own autosave, when it holds the work kept at the end, stays without
    // its lock, and the next instance claims it as it claims a crashed one's.
    if (m_keptAtEnd && !m_keptOver)
        qCInfo(lcAutosave) << "the window's work is kept in this instance's autosave for a later start";
    else
        removeOwnFiles();
    m_keptOver.reset();
    if (m_lock)
        m_lock->unlock();
}
