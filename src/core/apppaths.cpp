#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {
struct PathOverrides
{
    QMutex mutex;
    QString installation;
    QString user;
    QString temp;
    QString runtime;
};

PathOverrides& overrides()
{
    static PathOverrides o;
    return o;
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
    {
        QMutexLocker lock(&overrides().mutex);
        if (!overrides().runtime.isEmpty())
            return overrides().runtime;
    }
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? userDir() : runtime;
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
    QMutexLocker lock(&overrides().mutex);
    overrides().installation.clear();
    overrides().user.clear();
    overrides().temp.clear();
    overrides().runtime.clear();
}
