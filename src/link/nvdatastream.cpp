#include "link/nvdatastream.h"

#include <QIODevice>

namespace {
void nvDataStreamSetup(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setVersion(QDataStream::Qt_5_6);
}
} // namespace

NvDataStream::NvDataStream()
{
    nvDataStreamSetup(*this);
}

NvDataStream::NvDataStream(const QByteArray& bytes)
    : QDataStream(bytes)
{
    nvDataStreamSetup(*this);
}

NvDataStream::NvDataStream(QByteArray* bytes, QIODevice::OpenMode mode)
    : QDataStream(bytes, mode)
{
    nvDataStreamSetup(*this);
}

NvDataStream::NvDataStream(QIODevice* device)
    : QDataStream(device)
{
    nvDataStreamSetup(*this);
}

int NvDataStream::writeRawString(const QString& text, int n)
{
    return writeFixed(*this, text, n);
}

int NvDataStream::writeRawArray(const QByteArray& bytes, int n)
{
    return writeFixed(*this, bytes, n);
}

int NvDataStream::writeRawArray(const char* data, int length, int n)
{
    return writeFixed(*this, data, length, n);
}

int NvDataStream::writeFixed(QDataStream& stream, const char* data, int length, int n)
{
    if (n <= 0)
        return 0;
    QByteArray field(n, '\0');
    if (data && length > 0)
        field.replace(0, qMin(length, n), data, qMin(length, n));
    return stream.writeRawData(field.constData(), n);
}

int NvDataStream::writeFixed(QDataStream& stream, const QByteArray& bytes, int n)
{
    return writeFixed(stream, bytes.constData(), bytes.size(), n);
}

int NvDataStream::writeFixed(QDataStream& stream, const QString& text, int n)
{
    return writeFixed(stream, text.toUtf8(), n);
}

QString NvDataStream::readTextField(QDataStream& stream, int n)
{
    return textUpToZero(readRaw(stream, n));
}

QByteArray NvDataStream::readRaw(QDataStream& stream, qint64 n)
{
    if (stream.status() != QDataStream::Ok)
        return QByteArray();
    if (n < 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return QByteArray();
    }
    QIODevice* device = stream.device();
    if (!device || n > device->bytesAvailable() || n > qint64(INT_MAX)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return QByteArray();
    }
    QByteArray bytes(int(n), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(n)) != int(n)) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return QByteArray();
    }
    return bytes;
}

void NvDataStream::writeUtf8(QDataStream& stream, const QString& text)
{
    stream << text.toUtf8();
}

QString NvDataStream::readUtf8(QDataStream& stream)
{
    QByteArray bytes;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok)
        return QString();
    return textUpToZero(bytes);
}

QString NvDataStream::textUpToZero(const QByteArray& bytes)
{
    if (bytes.isNull())
        return QString();
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}
