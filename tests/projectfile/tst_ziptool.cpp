#include "projectfile/ziptool.h"
#include "support/childprocess.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

namespace {

// Runs a python3 snippet that reads hex on stdin and prints hex.
QByteArray pythonHex(const QString& script, const QByteArray& input)
{
    const ChildProcess::Result run =
        ChildProcess::run(QStringLiteral("python3"), {QStringLiteral("-c"), script}, 30000, input.toHex());
    if (!run.succeeded())
        return QByteArray("python3 failed: ") + run.errors;
    return QByteArray::fromHex(run.output.trimmed());
}

} // namespace

class TestZipTool : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("json") << QByteArray("{\"name\": \"Lobby\", \"pages\": []}");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x00", 5);
        QTest::newRow("large") << QByteArray(300000, 'x');
    }

    void roundTrip()
    {
        QFETCH(QByteArray, data);
        const QByteArray archive = ZipTool::zipData(data, QStringLiteral("data.json"));
        QVERIFY(!archive.isEmpty());
        QCOMPARE(ZipTool::unzipData(archive, QStringLiteral("data.json")), data);
        QVERIFY(ZipTool::unzipData(archive, QStringLiteral("other.json")).isEmpty());
    }

    // An archive from empty data is valid: one entry with nothing in it.
    void emptyDataGivesAnArchiveWithAnEmptyEntry()
    {
        const QByteArray archive = ZipTool::zipData(QByteArray(), QStringLiteral("data.json"));
        QVERIFY(!archive.isEmpty());
        const QByteArray listing = pythonHex(
            QStringLiteral("import io, sys, zipfile\n"
                           "z = zipfile.ZipFile(io.BytesIO(bytes.fromhex(sys.stdin.read())))\n"
                           "print(';'.join('%s=%d' % (i.filename, i.file_size) for i in z.infolist()).encode().hex())"),
            archive);
        QCOMPARE(listing, QByteArray("data.json=0"));
        QVERIFY(ZipTool::unzipData(archive, QStringLiteral("data.json")).isEmpty());
    }

    // Archives written by another tool are read, and ours are read by another tool.
    void speaksPlainZip()
    {
        const QByteArray made = pythonHex(
            QStringLiteral("import io, sys, zipfile\n"
                           "b = io.BytesIO()\n"
                           "with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                           "    z.writestr('data.json', '{\"a\": 1}')\n"
                           "    z.writestr('other.txt', 'other')\n"
                           "print(b.getvalue().hex())"),
            QByteArray());
        QCOMPARE(ZipTool::unzipData(made, QStringLiteral("data.json")), QByteArray("{\"a\": 1}"));
        QCOMPARE(ZipTool::unzipData(made, QStringLiteral("other.txt")), QByteArray("other"));

        const QByteArray ours = ZipTool::zipData(QByteArray("hello zip"), QStringLiteral("data.json"));
        const QByteArray content = pythonHex(
            QStringLiteral("import io, sys, zipfile\n"
                           "z = zipfile.ZipFile(io.BytesIO(bytes.fromhex(sys.stdin.read())))\n"
                           "assert z.testzip() is None\n"
                           "i = z.getinfo('data.json')\n"
                           "assert i.compress_type == zipfile.ZIP_DEFLATED\n"
                           "print(z.read('data.json').hex())"),
            ours);
        QCOMPARE(content, QByteArray("hello zip"));
    }

    void malformedInputGivesNothing_data()
    {
        const QByteArray good = ZipTool::zipData(QByteArray("{\"name\": \"x\"}").repeated(50), QStringLiteral("data.json"));
        QByteArray damaged = good;
        // A byte inside the compressed stream: the checksum no longer matches.
        damaged[40] = char(damaged.at(40) ^ 0x5a);
        QByteArray wrongSize = good;
        // The central directory's compressed size of the entry (offset 20 of its record)
        // now runs past the end of the archive.
        const int central = wrongSize.indexOf(QByteArray("PK\x01\x02", 4));
        wrongSize[central + 20] = char(0xff);
        wrongSize[central + 21] = char(0xff);

        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain json") << QByteArray("{\"name\": \"x\"}");
        QTest::newRow("signature only") << QByteArray("PK\x03\x04", 4);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("damaged stream") << damaged;
        QTest::newRow("length past the end") << wrongSize;
    }

    void malformedInputGivesNothing()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ZipTool::unzipData(bytes, QStringLiteral("data.json")), QByteArray());
    }
};

NV_TEST_MAIN(TestZipTool)
#include "tst_ziptool.moc"
