#pragma once

// What a controller must have received from one upload, in order, checked against
// images, database and user documents built here.

#include "images/projectstruct.h"
#include "link/upgrader_515_517_296.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>

namespace uploadcheck {

// The one entry of a zip archive; a marker text when there is not exactly that one.
inline QByteArray unzipOnly(const QByteArray& archive, const QString& entry)
{
    QByteArray copy = archive;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || zip.getEntriesCount() != 1 || !zip.setCurrentFile(entry))
        return QByteArray("<not one entry named so>");
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// The files in the order they must arrive; "project.cfg" carries the database itself,
// to be compared after unpacking.
inline QList<QPair<QString, QByteArray>> expectedFiles(ProjectStruct& image, const QByteArray& database, int showCapacity)
{
    QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("config.bin"), QByteArray()},
        {QStringLiteral("project.cfg"), QByteArray()},
        {QStringLiteral("config.bin"), QByteArray(image.getConfig(), image.getConfigSize())},
        {QStringLiteral("scenes.bin"), QByteArray(image.getScenesValues(), image.getScenesValuesSize())},
        {QStringLiteral("programs.bin"), QByteArray(image.getProgramSteps(), image.getProgramStepsSize())},
    };
    for (int i = 0; i < image.getMovieCount() && i < showCapacity; ++i)
        files.append({QStringLiteral("movie_%1.bin").arg(i), image.getMovieFile(i)});
    files.append({QStringLiteral("project.cfg"), database});
    const QMap<int, QByteArray> documents = image.getUsersJsons();
    QMap<int, QByteArray> compressed;
    for (auto it = documents.constBegin(); it != documents.constEnd(); ++it) {
        files.append({QStringLiteral("user_%1.cfg").arg(it.key() + 3), it.value()});
        compressed.insert(it.key(), qCompress(it.value(), -1));
    }
    for (auto it = compressed.constBegin(); it != compressed.constEnd(); ++it)
        files.append({QStringLiteral("user_%1.gz").arg(it.key() + 3), it.value()});
    files.append({QStringLiteral("hashes.bin"), Upgrader_515_517_296::userHashes(compressed)});
    files.append({QStringLiteral("ADMIN.ui"), QByteArray()});
    return files;
}

// Empty when `written` is exactly `expected`; otherwise what differs first.
inline QString compare(const QList<QPair<QString, QByteArray>>& written, const QList<QPair<QString, QByteArray>>& expected)
{
    for (int i = 0; i < qMax(written.size(), expected.size()); ++i) {
        if (i >= written.size())
            return QStringLiteral("missing file %1: %2").arg(i).arg(expected.at(i).first);
        if (i >= expected.size())
            return QStringLiteral("unexpected file %1: %2").arg(i).arg(written.at(i).first);
        if (written.at(i).first != expected.at(i).first)
            return QStringLiteral("file %1 is %2, expected %3").arg(i).arg(written.at(i).first, expected.at(i).first);
        QByteArray content = written.at(i).second;
        // The database travels packed; the empty clearing write does not.
        if (written.at(i).first == QLatin1String("project.cfg") && !content.isEmpty())
            content = unzipOnly(content, QStringLiteral("project.cfg"));
        if (content != expected.at(i).second)
            return QStringLiteral("%1 (file %2) differs: %3 bytes, expected %4")
                .arg(written.at(i).first)
                .arg(i)
                .arg(content.size())
                .arg(expected.at(i).second.size());
    }
    return QString();
}

} // namespace uploadcheck
