#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// The stream every touch-panel message is encoded in: little-endian, Qt 5.6 format.
class NvDataStream : public QDataStream
{
public:
    NvDataStream();
    explicit NvDataStream(const QByteArray& bytes);
    NvDataStream(QByteArray* bytes, QIODevice::OpenMode mode);
    explicit NvDataStream(QIODevice* device);

    // Fixed-width fields: the value cut to n bytes or padded with zero bytes. Each returns
    // the number of bytes written.
    int writeRawString(const QString& text, int n);
    int writeRawArray(const QByteArray& bytes, int n);
    int writeRawArray(const char* data, int length, int n);

    // Helpers shared by the record encoders and decoders; any QDataStream will do, and a
    // failure sets the stream's status.
    // n bytes: the data cut to n or padded with zero bytes.
    static int writeFixed(QDataStream& stream, const char* data, int length, int n);
    static int writeFixed(QDataStream& stream, const QByteArray& bytes, int n);
    static int writeFixed(QDataStream& stream, const QString& text, int n);
    // A text field of n bytes: the UTF-8 text up to the first zero byte.
    static QString readTextField(QDataStream& stream, int n);
    // Exactly n raw bytes; a negative n or one past the end of the device fails without
    // allocating.
    static QByteArray readRaw(QDataStream& stream, qint64 n);
    // The "text as bytes" form: UTF-8 in a length-prefixed byte array.
    static void writeUtf8(QDataStream& stream, const QString& text);
    static QString readUtf8(QDataStream& stream);
    static QString textUpToZero(const QByteArray& bytes);
};
