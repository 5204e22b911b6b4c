#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

// Helpers for the controller's frames: code byte, little-endian 16-bit total length
// (header included), payload. Shared by the sessions and the controller emulator.
namespace LinkFrame {

enum { HeaderSize = 3, NameFieldSize = 32, BlockSize = 1024 };

inline QByteArray make(quint8 code, int totalLength)
{
    QByteArray frame(qMax(int(HeaderSize), totalLength), '\0');
    frame[0] = char(code);
    qToLittleEndian<quint16>(quint16(frame.size()), frame.data() + 1);
    return frame;
}

inline quint8 code(const QByteArray& frame) { return frame.isEmpty() ? 0xFF : quint8(frame.at(0)); }
inline int totalLength(const char* header) { return qFromLittleEndian<quint16>(header + 1); }

template<typename T>
inline void put(QByteArray& frame, int offset, T value)
{
    if (offset >= 0 && offset + int(sizeof(T)) <= frame.size())
        qToLittleEndian<T>(value, frame.data() + offset);
}

// Reads beyond the frame give 0: a short reply never leads to a read past its end.
template<typename T>
inline T get(const QByteArray& frame, int offset)
{
    if (offset < 0 || offset + int(sizeof(T)) > frame.size())
        return T(0);
    return qFromLittleEndian<T>(frame.constData() + offset);
}

inline quint8 byteAt(const QByteArray& frame, int offset)
{
    return offset >= 0 && offset < frame.size() ? quint8(frame.at(offset)) : 0;
}

// A fixed-size text field: UTF-8 (or Latin-1) cut to the field, zero-padded.
inline void putText(QByteArray& frame, int offset, const QByteArray& text, int fieldSize)
{
    const int n = qMin(text.size(), fieldSize);
    if (offset >= 0 && offset + fieldSize <= frame.size()) {
        std::memset(frame.data() + offset, 0, size_t(fieldSize));
        std::memcpy(frame.data() + offset, text.constData(), size_t(n));
    }
}

// The text of a field up to its first zero byte, never beyond the field or the frame.
inline QByteArray textAt(const QByteArray& frame, int offset, int fieldSize)
{
    if (offset < 0 || offset >= frame.size())
        return QByteArray();
    const int limit = qMin(fieldSize, frame.size() - offset);
    const char* start = frame.constData() + offset;
    return QByteArray(start, int(qstrnlen(start, uint(limit))));
}

} // namespace LinkFrame
