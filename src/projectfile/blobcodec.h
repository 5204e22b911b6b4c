#pragma once

#include <QByteArray>

// Blobs of the project file in Qt's qCompress framing: a 4-byte big-endian length of
// the uncompressed data, then a zlib stream. Unlike qUncompress, uncompressing stops at
// a size limit, whatever the length field claims, so a damaged or hostile file cannot
// make the program allocate without bound.
class BlobCodec
{
public:
    enum Result { Ok, Empty, Damaged, TooLarge };

    BlobCodec() = delete;

    static Result uncompress(const QByteArray& blob, int maxSize, QByteArray* out);
};
