#include "projectfile/blobcodec.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

// Blobs in qCompress framing, the zlib streams made with Python's zlib.compress.
namespace {

const unsigned char kHello[] = {
    0x00, 0x00, 0x00, 0x11,                         // uncompressed length, big-endian: 17
    0x78, 0x9c,                                     // zlib header, default level
    0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x57, 0xc8, 0x40, // deflate data of "hello hello hello"
    0x90, 0x00,                                     //
    0x3a, 0x2e, 0x06, 0x7d,                         // Adler-32 of the text
};

const unsigned char kEmptyStream[] = {
    0x00, 0x00, 0x00, 0x00, // uncompressed length 0
    0x78, 0x9c,             // zlib header
    0x03, 0x00,             // empty final block
    0x00, 0x00, 0x00, 0x01, // Adler-32 of nothing
};

QByteArray bytesOf(const unsigned char* data, int size) { return QByteArray(reinterpret_cast<const char*>(data), size); }

// 100000 zero bytes at level 9: 120 bytes that expand a thousandfold.
QByteArray zeros100k(quint32 announced)
{
    QByteArray blob;
    blob.append(char(announced >> 24)).append(char(announced >> 16)).append(char(announced >> 8)).append(char(announced));
    blob.append(QByteArray::fromHex("78daedc13101000000c2a0f54f6d0d0fa0"));
    blob.append(QByteArray(96, '\0'));
    blob.append(QByteArray::fromHex("80570386af0001"));
    return blob;
}

} // namespace

class TestBlobCodec : public QObject
{
    Q_OBJECT

private slots:
    void wellFormed()
    {
        QByteArray out;
        QCOMPARE(BlobCodec::uncompress(bytesOf(kHello, sizeof kHello), 1024, &out), BlobCodec::Ok);
        QCOMPARE(out, QByteArray("hello hello hello"));
        QCOMPARE(BlobCodec::uncompress(bytesOf(kEmptyStream, sizeof kEmptyStream), 1024, &out), BlobCodec::Ok);
        QVERIFY(out.isEmpty());
        // qCompress writes an empty array as the length field alone.
        QCOMPARE(BlobCodec::uncompress(QByteArray(4, '\0'), 1024, &out), BlobCodec::Ok);
        QCOMPARE(BlobCodec::uncompress(qCompress(QByteArray(5000, 'x')), 5000, &out), BlobCodec::Ok);
        QCOMPARE(out, QByteArray(5000, 'x'));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<int>("result");
        const QByteArray hello = bytesOf(kHello, sizeof kHello);
        QTest::newRow("empty") << QByteArray() << int(BlobCodec::Empty);
        QTest::newRow("too short for the length") << QByteArray("\0\0", 2) << int(BlobCodec::Damaged);
        QTest::newRow("length without data") << QByteArray::fromHex("00000011") << int(BlobCodec::Damaged);
        QTest::newRow("truncated stream") << hello.left(hello.size() - 6) << int(BlobCodec::Damaged);
        QByteArray badChecksum = hello;
        badChecksum[badChecksum.size() - 1] = char(0x7e);
        QTest::newRow("wrong checksum") << badChecksum << int(BlobCodec::Damaged);
        QTest::newRow("not zlib") << QByteArray::fromHex("00000010deadbeefdeadbeef") << int(BlobCodec::Damaged);
        QTest::newRow("length past the limit") << QByteArray::fromHex("7fffffff") + hello.mid(4)
                                               << int(BlobCodec::TooLarge);
        // The length field lies low: the data still may not pass the limit.
        QTest::newRow("bomb under a small length") << zeros100k(16) << int(BlobCodec::TooLarge);
    }

    void malformed()
    {
        QFETCH(QByteArray, blob);
        QFETCH(int, result);
        QByteArray out("stale");
        QCOMPARE(int(BlobCodec::uncompress(blob, 1024, &out)), result);
        QVERIFY(out.isEmpty());
    }

    void lyingLengthWithinLimit()
    {
        QByteArray out;
        QCOMPARE(BlobCodec::uncompress(zeros100k(16), 100000, &out), BlobCodec::Ok);
        QCOMPARE(out, QByteArray(100000, '\0'));
        QCOMPARE(BlobCodec::uncompress(zeros100k(100000), 99999, &out), BlobCodec::TooLarge);
    }
};

NV_TEST_GUILESS_MAIN(TestBlobCodec)
#include "tst_blobcodec.moc"
