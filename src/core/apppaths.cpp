/*
 * Works out the program's folders on each call, so a changed override or environment variable
 * takes effect at the next one. Each getter returns its override if that is not empty, and
 * otherwise falls back to the environment, Qt or the home folder. The overrides live in one
 * process-wide struct behind one mutex, which setters, getters and reset all take. That mutex is
 * not recursive, so no getter may call another while holding it. The folders are only named here,
 * not created.
 */
#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// An empty string means "not overridden", so passing an empty path to a setter removes that
// override.
struct PathOverrides
{
    QMutex mutex;
    QString installation;
    QString user;
    QString temp;
    QString runtime;
    QString state;
    QString sessionRoot;
};

PathOverrides& overrides()
{
    // Being local to the function, it is built at first use, in a thread-safe way, and so is ready
    // even for callers that run during static initialisation.
    static PathOverrides o;
    return o;
}

// This user's folder of the login sessions, "<root>/<uid>", when it is the user's own: a
// folder, not a link, that no other user may read or write. Empty otherwise.
QString sessionRuntimeDir(const QString& root)
{
#if defined(Q_OS_LINUX)
    const uid_t user = ::geteuid();
    const QString dir = root + QLatin1Char('/') + QString::number(user);
    struct stat status;
    // lstat does not follow links, so a link to a folder reports itself and fails the S_ISDIR test
    // below. For root "/run/user" and user id 1000 the path tested is "/run/user/1000".
    if (::lstat(QFile::encodeName(dir).constData(), &status) != 0)
        return QString();
    // The mode must match exactly: 0700 passes, while 0750 and 0500 are both refused.
    if (!S_ISDIR(status.st_mode) || status.st_uid != user || (status.st_mode & 0777) != 0700)
        return QString();
    return dir;
#else
    Q_UNUSED(root)
    return QString();
#endif
}
} // namespace

QString AppPaths::installationDir()
{
    QMutexLocker lock(&overrides().mutex);
    if (!overrides().installation.isEmpty())
        return overrides().installation;
    const QString fromEnv = qEnvironmentVariable("NV_INSTALL_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // applicationDirPath needs an application object, so before one exists the current folder is
    // used.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString AppPaths::userDir()
{
    QMutexLocker lock(&overrides().mutex);
    if (!overrides().user.isEmpty())
        return overrides().user;
    return QDir::homePath() + QStringLiteral("/.NvDesigner");
}

QString AppPaths::tempDir()
{
    QMutexLocker lock(&overrides().mutex);
    if (!overrides().temp.isEmpty())
        return overrides().temp;
    return QDir::tempPath();
}

QString AppPaths::runtimeDir()
{
    QString sessionRoot;
    {
        // The lock ends with this block because userDir(), the last fallback below, takes the same
        // mutex and would deadlock. The session root is copied out for use after it.
        QMutexLocker lock(&overrides().mutex);
        if (!overrides().runtime.isEmpty())
            return overrides().runtime;
        sessionRoot = overrides().sessionRoot;
    }
    // A set XDG_RUNTIME_DIR skips the session folder and leaves the choice to Qt, which reads that
    // variable itself.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString session = sessionRuntimeDir(sessionRoot.isEmpty() ? QStringLiteral("/run/user") : sessionRoot);
        if (!session.isEmpty())
            return session;
    }
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? userDir() : runtime;
}

QString AppPaths::stateDir()
{
    {
        QMutexLocker lock(&overrides().mutex);
        if (!overrides().state.isEmpty())
            return overrides().state;
    }
#if defined(Q_OS_WIN)
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (local.isEmpty() ? QDir::homePath() : local) + QStringLiteral("/NvDesigner/state");
#else
    // Only an absolute XDG_STATE_HOME counts, as the base directory rules say.
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/NvDesigner");
#endif
}

void AppPaths::setStateDir(const QString& dir)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().state = dir;
}

void AppPaths::setSessionRuntimeRoot(const QString& root)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().sessionRoot = root;
}

void AppPaths::setRuntimeDir(const QString& dir)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().runtime = dir;
}

void AppPaths::setInstallationDir(const QString& dir)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().installation = dir;
}

void AppPaths::setUserDir(const QString& dir)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().user = dir;
}

void AppPaths::setTempDir(const QString& dir)
{
    QMutexLocker lock(&overrides().mutex);
    overrides().temp = dir;
}

void AppPaths::reset()
{
    // One lock covers all six, so no other thread sees them half cleared.
    QMutexLocker lock(&overrides().mutex);
    overrides().installation.clear();
    overrides().user.clear();
    overrides().temp.clear();
    overrides().runtime.clear();
    overrides().state.clear();
    overrides().sessionRoot.clear();
}
