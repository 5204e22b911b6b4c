/*
 * Tests pictures identified by their content and the registry that shares them. A TpImageResource
 * reads bytes, a file or a device and derives its id from the digest, size and detected format.
 * TouchpanelImageResources uses that id to hand out one object per picture, but it does not keep
 * the object alive: callers own it through QSharedPointer, and a released picture drops out of the
 * lookups. Two tiny PNGs with known digests serve most tests, and a threaded test runs lookups
 * against registration and release.
 */
#include "support/testenv.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

namespace {

// A 1x1 RGB PNG holding one red pixel (written by hand, zlib and CRCs from Python).
const unsigned char redPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, // signature
    0x00, 0x00, 0x00, 0x0d,                         // IHDR length 13
    0x49, 0x48, 0x44, 0x52,                         // "IHDR"
    0x00, 0x00, 0x00, 0x01,                         // width 1
    0x00, 0x00, 0x00, 0x01,                         // height 1
    0x08,                                           // bit depth 8
    0x02,                                           // colour type 2 (RGB)
    0x00, 0x00, 0x00,                               // compression, filter, interlace
    0x90, 0x77, 0x53, 0xde,                         // IHDR CRC
    0x00, 0x00, 0x00, 0x0c,                         // IDAT length 12
    0x49, 0x44, 0x41, 0x54,                         // "IDAT"
    0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, // zlib of: filter 0, R 0xff, G 0x00, B 0x00
    0x03, 0x01, 0x01, 0x00,                         //   (adler-32 at the end)
    0xf7, 0x03, 0x41, 0x43,                         // IDAT CRC
    0x00, 0x00, 0x00, 0x00,                         // IEND length 0
    0x49, 0x45, 0x4e, 0x44,                         // "IEND"
    0xae, 0x42, 0x60, 0x82,                         // IEND CRC
};

// The same picture with a blue pixel: only the IDAT payload and its CRC differ.
QByteArray bluePixelPng()
{
    // The constructor with a length copies the array, so the replacements below leave the red
    // picture as it is.
    QByteArray bytes(reinterpret_cast<const char*>(redPixelPng), sizeof(redPixelPng));
    const unsigned char idat[] = { 0x78, 0xda, 0x63, 0x60, 0x60, 0xf8, 0x0f, 0x00, 0x01, 0x03, 0x01, 0x00 };
    const unsigned char crc[] = { 0x36, 0x74, 0x11, 0x40 };
    // The payload starts at 41: 8 bytes of signature, 25 of IHDR chunk, then 4 of length and 4 of
    // chunk type. It ends at 53, where the CRC begins. Both replacements keep the length, so the
    // second offset stays right and the file still has 69 bytes.
    bytes.replace(41, 12, QByteArray(reinterpret_cast<const char*>(idat), sizeof(idat)));
    bytes.replace(53, 4, QByteArray(reinterpret_cast<const char*>(crc), sizeof(crc)));
    return bytes;
}

// The explicit size matters because the data holds zero bytes, at which a plain C string would
// end.
QByteArray redPng()
{
    return QByteArray(reinterpret_cast<const char*>(redPixelPng), sizeof(redPixelPng));
}

// SHA-256 of the 69 bytes above, computed with Python's hashlib.
const QString redId = QStringLiteral("2e9b06dc65a4dec84a3eb3124553ec93ca27c78221e64ab2177d0f1412cfcb20_69_png");
// The digest alone; the tests append "_69_png", as the blue picture has the same size and format.
const QString blueDigest = QStringLiteral("4621bdc6785587a1a242c7ea60fcc348ab29dca54ca73ea0cf34ee44093ca488");

// Returns the full path, or an empty string if the file could not be opened or fully written. The
// QFile closes on return, so the bytes are flushed before a test reads them back.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestTouchpanelImageResources : public QObject
{
    Q_OBJECT

private slots:
    void idIsDigestSizeAndSuffix()
    {
        TpImageResource image(redPng());
        QCOMPARE(image.idUrl().toString(), redId);
        QCOMPARE(image.url(), QUrl("image://panel_texture/" + redId));
        QCOMPARE(image.fileData(), redPng());
        QCOMPARE(image.image().size(), QSize(1, 1));
        QCOMPARE(QColor(image.image().pixel(0, 0)), QColor(255, 0, 0));

        TpImageResource blue(bluePixelPng());
        QCOMPARE(blue.idUrl().toString(), blueDigest + "_69_png");
    }

    void everySourceGivesTheSameId()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "red.png", redPng());
        QVERIFY(!path.isEmpty());
        // A misleading file name: the suffix comes from the content.
        const QString misnamed = writeFile(dir, "red.jpg", redPng());

        TpImageResource fromFile;
        QVERIFY(fromFile.open(path));
        TpImageResource fromMisnamed;
        QVERIFY(fromMisnamed.open(misnamed));
        QBuffer buffer;
        buffer.setData(redPng());
        TpImageResource fromDevice(&buffer); // not open yet: the resource opens it
        // The cast names the device overload. A null device must give an empty resource, not a
        // crash.
        TpImageResource fromNullDevice(static_cast<QIODevice*>(nullptr));

        QCOMPARE(fromFile.idUrl().toString(), redId);
        QCOMPARE(fromMisnamed.idUrl().toString(), redId);
        QCOMPARE(fromDevice.idUrl().toString(), redId);
        QVERIFY(fromNullDevice.idUrl().isEmpty());
        QVERIFY(fromNullDevice.image().isNull());

        TpImageResource copy(fromFile);
        QCOMPARE(copy.idUrl().toString(), redId);
        QCOMPARE(copy.fileData(), redPng());
    }

    void bytesThatAreNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all");
        // 30 bytes end one byte into the IHDR CRC: enough to be recognised as a PNG, but without
        // any pixel data.
        QTest::newRow("truncated png") << redPng().left(30);
    }

    void bytesThatAreNoPicture()
    {
        QFETCH(QByteArray, bytes);
        TpImageResource image;
        QVERIFY(!image.fromByteArray(bytes));
        QVERIFY(image.idUrl().isEmpty());
        // Rejected bytes are not kept here, unlike in open(), which keeps the content of a file
        // that is no picture.
        QVERIFY(image.fileData().isEmpty());
        QVERIFY(image.image().isNull());
        QCOMPARE(image.url(), QUrl("image://panel_texture/"));
    }

    void openingFailures()
    {
        QTemporaryDir dir;
        TpImageResource image(redPng());
        // A file that cannot be opened leaves the earlier picture in place, whereas one that opens
        // but does not decode replaces it.
        QVERIFY(!image.open(dir.filePath("missing.png")));
        QCOMPARE(image.idUrl().toString(), redId); // unchanged

        // A file that is no picture keeps its bytes but gets no id.
        const QString textPath = writeFile(dir, "notes.png", "plain words");
        QVERIFY(!image.open(textPath));
        QVERIFY(image.idUrl().isEmpty());
        QCOMPARE(image.fileData(), QByteArray("plain words"));

        image.clear();
        QVERIFY(image.fileData().isEmpty());
        QVERIFY(image.image().isNull());
    }

    void samePictureIsRegisteredOnce()
    {
        QTemporaryDir dir;
        const QString first = writeFile(dir, "a.png", redPng());
        const QString second = writeFile(dir, "b.png", redPng());
        TouchpanelImageResources registry;

        const QSharedPointer<TpImageResource> opened = registry.open(first);
        // QSharedPointer compares addresses, so these checks ask for the same object and not just
        // for equal content. Path, bytes and device must all lead to the one registered first.
        QCOMPARE(registry.open(first), opened);
        QCOMPARE(registry.open(second), opened);
        QCOMPARE(registry.addImageIfNotExists(redPng()), opened);
        QBuffer buffer;
        buffer.setData(redPng());
        QCOMPARE(registry.addImageIfNotExists(&buffer), opened);
        QCOMPARE(registry.images(), QList<QSharedPointer<TpImageResource>>() << opened);

        const QSharedPointer<TpImageResource> blue = registry.addImageIfNotExists(bluePixelPng());
        QVERIFY(blue != opened);
        // The list keeps the order of registration.
        QCOMPARE(registry.images(), QList<QSharedPointer<TpImageResource>>() << opened << blue);

        // A null resource is handed back as null and must not take a place in the list.
        QVERIFY(registry.addImageIfNotExists(QSharedPointer<TpImageResource>()).isNull());
        QCOMPARE(registry.images().size(), 2);
    }

    void undecodablePicturesShareTheEmptyId()
    {
        TouchpanelImageResources registry;
        // Bytes that do not decode are registered too, under the empty id. Different junk
        // therefore finds the first entry, and so does a lookup with a null string, though the
        // picture it yields is null.
        const QSharedPointer<TpImageResource> first = registry.addImageIfNotExists(QByteArray("junk"));
        QCOMPARE(first->url(), QUrl("image://panel_texture/"));
        QCOMPARE(registry.addImageIfNotExists(QByteArray("other junk")), first);
        QCOMPARE(registry.imageResourceFromUrl(QString()), first);
        QVERIFY(registry.imageFromUrl(QString()).isNull());
    }

    void lookupsTakeTheBareId()
    {
        TouchpanelImageResources registry;
        // The pointer has to stay in scope during the lookups, since the registry alone would not
        // keep the picture alive.
        const QSharedPointer<TpImageResource> red = registry.addImageIfNotExists(redPng());
        QCOMPARE(registry.imageResourceFromUrl(redId), red);
        QCOMPARE(registry.imageFromUrl(redId).size(), QSize(1, 1));
        // The prefix is not stripped: a lookup with the full URL finds nothing, even though the
        // picture is registered.
        QVERIFY(registry.imageFromUrl("image://panel_texture/" + redId).isNull());
        QVERIFY(registry.imageResourceFromUrl(blueDigest + "_69_png").isNull());
    }

    void releasedPicturesLeave()
    {
        TouchpanelImageResources registry;
        QSharedPointer<TpImageResource> red = registry.addImageIfNotExists(redPng());
        const QSharedPointer<TpImageResource> blue = registry.addImageIfNotExists(bluePixelPng());
        // Drops the last owner. The entry must vanish from both lookups and from the list, while
        // the blue picture, still owned, stays.
        red.reset();
        QVERIFY(registry.imageResourceFromUrl(redId).isNull());
        QVERIFY(registry.imageFromUrl(redId).isNull());
        QCOMPARE(registry.images(), QList<QSharedPointer<TpImageResource>>() << blue);

        // Registering the content again gives a new live object.
        const QSharedPointer<TpImageResource> again = registry.addImageIfNotExists(redPng());
        QCOMPARE(registry.imageResourceFromUrl(redId), again);
    }

    void resourceHashHoldsUnregisteredCopies()
    {
        TouchpanelImageResources registry;
        const QSharedPointer<TpImageResource> red = registry.addImageIfNotExists(redPng());
        // The hash maps each registered object to a copy of its own. The copy has the same id but
        // is a different object and is not added to the registry, so the list still has one entry.
        const auto hash = registry.createResourceHash();
        QCOMPARE(hash.size(), 1);
        const QSharedPointer<TpImageResource> copy = hash.value(red);
        QVERIFY(copy);
        QVERIFY(copy != red);
        QCOMPARE(copy->idUrl(), red->idUrl());
        QCOMPARE(registry.images().size(), 1);
    }

    // The image providers look pictures up from worker threads while the GUI thread
    // registers and releases them; the sanitizers watch the list.
    void lookupsFromWorkerThreads()
    {
        TouchpanelImageResources registry;
        QList<QByteArray> pictures;
        QStringList ids;
        // Widths 1 to 8 give eight different files and so eight ids. The resource that computes an
        // id is a temporary and never enters the registry.
        for (int size = 1; size <= 8; ++size) {
            QImage image(size, 1, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "PNG"));
            pictures << buffer.data();
            ids << TpImageResource(buffer.data()).idUrl().toString();
        }

        std::atomic<bool> stop { false };
        std::atomic<int> found { 0 };
        QList<QFuture<void>> readers;
        for (int t = 0; t < 3; ++t) {
            // The lambda captures by reference, so the registry, ids and counters must outlive the
            // readers. That is why the test waits for them before it ends.
            readers << QtConcurrent::run([&] {
                while (!stop) {
                    // qAsConst keeps the loop from detaching the list that three threads read at
                    // once.
                    for (const QString& id : qAsConst(ids)) {
                        if (!registry.imageFromUrl(id).isNull())
                            ++found;
                        // The returned pointer is dropped at once, yet for that moment it may be
                        // the last owner, so a picture can also be released on a reader's thread.
                        registry.imageResourceFromUrl(id);
                    }
                }
            });
        }
        QList<QSharedPointer<TpImageResource>> kept;
        for (int round = 0; round < 200; ++round) {
            const QSharedPointer<TpImageResource> image = registry.addImageIfNotExists(pictures.at(round % 8));
            // Other rounds let go of their picture at the end of the pass, so entries come and go
            // at first. Since 3 and 8 share no factor, the kept rounds reach all eight: 0, 3, 6,
            // 9, 12, 15, 18 and 21 give pictures 0, 3, 6, 1, 4, 7, 2 and 5.
            if (round % 3 == 0)
                kept << image;
            QCoreApplication::processEvents();
        }
        // The kept pictures are still registered, so readers that start only after the loop can
        // find one too.
        QTRY_VERIFY_WITH_TIMEOUT(found > 0, 20000); // the readers did see pictures
        // The flag has to be set before the wait, because the readers loop until they see it.
        stop = true;
        for (QFuture<void>& reader : readers)
            reader.waitForFinished();
        QCoreApplication::processEvents();

        // No entry of the list may be null, even after pictures were released during the run.
        for (const QSharedPointer<TpImageResource>& image : registry.images())
            QVERIFY(image);
        // Pictures repeat in the kept list, and each must still be the object the registry finds
        // under its id.
        for (const QSharedPointer<TpImageResource>& image : qAsConst(kept))
            QCOMPARE(registry.imageResourceFromUrl(image->idUrl().toString()), image);
    }

    void sharedInstance()
    {
        // Repeated calls must return the same non-null registry, as sharing by id only works
        // within one instance.
        QVERIFY(TouchpanelImageResources::getInstance());
        QCOMPARE(TouchpanelImageResources::getInstance(), TouchpanelImageResources::getInstance());
    }
};

NV_TEST_MAIN(TestTouchpanelImageResources)
#include "tst_touchpanelimageresources.moc"
