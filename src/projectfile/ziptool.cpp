#include "projectfile/ziptool.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

QByteArray ZipTool::zipData(const QByteArray& data, const QString& fileName)
{
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(fileName), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                        false, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY))
            return QByteArray();
        const bool written = entry.write(data) == data.size();
        entry.close();
        const bool entryOk = written && entry.getZipError() == UNZ_OK;
        zip.close();
        if (!entryOk || zip.getZipError() != ZIP_OK)
            return QByteArray();
    }
    return archive;
}

QByteArray ZipTool::unzipData(const QByteArray& zipData, const QString& fileName)
{
    QByteArray bytes = zipData;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return QByteArray();
    if (!zip.setCurrentFile(fileName))
        return QByteArray();
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray content = entry.readAll();
    entry.close();
    // A damaged entry fails its checksum on close: give nothing rather than wrong bytes.
    if (entry.getZipError() != UNZ_OK)
        content.clear();
    zip.close();
    return content;
}
