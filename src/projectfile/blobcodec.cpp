/*
 * Unpacks a length-prefixed zlib stream into a buffer that grows on demand up to a limit. The
 * output is cleared first and filled only on success.
 */
#include "projectfile/blobcodec.h"

#include <zlib.h>

BlobCodec::Result BlobCodec::uncompress(const QByteArray& blob, int maxSize, QByteArray* out)
{
    out->clear();
    if (blob.isEmpty())
        return Empty;
    if (blob.size() < 4)
        return Damaged;
    const auto* bytes = reinterpret_cast<const unsigned char*>(blob.constData());
    const quint32 announced = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8)
                              | quint32(bytes[3]);
    if (announced > quint32(maxSize))
        return TooLarge;
    // A bare length field is valid only for empty data.
    if (blob.size() == 4)
        return announced == 0 ? Ok : Damaged;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Damaged;
    stream.next_in = const_cast<Bytef*>(bytes + 4);
    stream.avail_in = uInt(blob.size() - 4);

    // The length field is only a hint: grow in steps, never past the limit.
    QByteArray result;
    // Starts at the announced size, but at least 64 and at most maxSize. With 0 announced and a
    // limit of 100, the buffer goes from 64 to 100, not 128.
    int capacity = int(qMin<quint32>(qMax<quint32>(announced, 64), quint32(maxSize)));
    result.resize(capacity);
    int produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == capacity) {
            if (capacity >= maxSize) {
                // Full at the limit: only the end of the stream may follow.
                unsigned char probe = 0;
                stream.next_out = &probe;
                stream.avail_out = 1;
                status = inflate(&stream, Z_NO_FLUSH);
                // The probe byte was written, so there is more data than the limit allows.
                if (stream.avail_out == 0) {
                    inflateEnd(&stream);
                    return TooLarge;
                }
                break;
            }
            capacity = int(qMin<qint64>(qint64(capacity) * 2, maxSize));
            result.resize(capacity);
        }
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + produced);
        stream.avail_out = uInt(capacity - produced);
        status = inflate(&stream, Z_NO_FLUSH);
        produced = capacity - int(stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // input ends before the stream does
        // Input is left, so the stall is not the end: the loop continues, with more room if the
        // buffer is full.
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return Damaged;
    result.resize(produced);
    *out = result;
    return Ok;
}
