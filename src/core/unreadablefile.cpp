/*
 * Moves a file to a free, time-stamped name beside it.
 */
#include "core/unreadablefile.h"

#include "core/clock.h"

#include <QFile>
#include <QFileInfo>

QString UnreadableFile::keepAside(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QString();
    const QString base = path + QStringLiteral(".unreadable-")
                         + Clock::instance()->currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString kept = base;
    // Two files kept within one second need different names; QFile::rename() does not overwrite,
    // so a name taken meanwhile makes it fail.
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, kept) ? kept : QString();
}
