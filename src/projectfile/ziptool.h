#pragma once

#include <QByteArray>
#include <QString>

// Packs one named piece of data into a zip archive in memory and takes one named entry
// back out of such an archive, without touching the file system.
class ZipTool
{
public:
    ZipTool() = default;

    // An archive with one entry `fileName` holding `data`; empty when it cannot be made.
    static QByteArray zipData(const QByteArray& data, const QString& fileName);
    // The content of the entry `fileName`; empty when the bytes are no readable archive,
    // the entry is missing or it cannot be read whole.
    static QByteArray unzipData(const QByteArray& zipData, const QString& fileName);
};
