#include "link/upgarchivebuilder.h"
#include "link/upgarchreader.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QtTest>

class TestUpgArchReader : public QObject
{
    Q_OBJECT

    using Entry = nvtest::UpgArchiveEntry;

    static QByteArray makeHeader(const QList<Entry>& entries, bool breakDigest = false)
    {
        return nvtest::makeUpgArchiveHeader(entries, breakDigest);
    }

    // 1.2.3.4 packed: 1 | 2 << 6 | 3 << 12 | 4 << 20
    static const quint32 v1234 = 1u | 2u << 6 | 3u << 12 | 4u << 20;
    static const quint32 v5678 = 5u | 6u << 6 | 7u << 12 | 8u << 20;

private slots:
    void readsBothVersions()
    {
        QByteArray archive = makeHeader({{"kernel", 0x0FFFFFFFu}, {"rootfs", v1234}, {"app", v5678}});
        if (archive.size() != 2624)
            QSKIP("openssl tool not available");
        archive.append("rest of the archive");
        QBuffer buffer(&archive);
        UpgArchReader reader;
        reader.setInput(&buffer);
        QCOMPARE(reader.systemVersion().toString(), QStringLiteral("1.2.3.4"));
        QCOMPARE(reader.applicationVersion().toString(), QStringLiteral("5.6.7.8"));
        QCOMPARE(reader.applicationVersion().type, UpgArchReader::ApplicationApgrade);
        QVERIFY(reader.isHeaderValid());
        QVERIFY(!reader.input());
    }

    void onlyAppKeepsSystem()
    {
        QByteArray first = makeHeader({{"rootfs", v1234}});
        QByteArray second = makeHeader({{"app", v5678}});
        if (second.size() != 2624)
            QSKIP("openssl tool not available");
        QBuffer a(&first), b(&second);
        UpgArchReader reader;
        reader.setInput(&a);
        reader.setInput(&b);
        QCOMPARE(reader.systemVersion().toString(), QStringLiteral("1.2.3.4"));
        QCOMPARE(reader.applicationVersion().toString(), QStringLiteral("5.6.7.8"));
    }

    void corruptHeaders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("bad digest") << 0;
        QTest::newRow("short") << 1;
        QTest::newRow("empty") << 2;
        QTest::newRow("read from the middle") << 3;
    }

    void corruptHeaders()
    {
        QFETCH(int, kind);
        QByteArray good = makeHeader({{"rootfs", v1234}, {"app", v5678}});
        if (good.size() != 2624)
            QSKIP("openssl tool not available");
        QByteArray data = kind == 0 ? makeHeader({{"rootfs", v1234}}, true)
            : kind == 1             ? good.left(2000)
            : kind == 2             ? QByteArray()
                                    : good + good;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        if (kind == 3)
            buffer.seek(10);
        UpgArchReader reader;
        QBuffer goodBuffer(&good);
        reader.setInput(&goodBuffer);
        QVERIFY(reader.isHeaderValid());
        reader.setInput(&buffer);
        QVERIFY(!reader.isHeaderValid());
        QCOMPARE(reader.systemVersion().toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(reader.applicationVersion().toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(reader.systemVersion().type, UpgArchReader::SystemUpgrade);
    }

    void missingFileChangesNothing()
    {
        UpgArchReader reader;
        reader.setFileInfo(QFileInfo(QStringLiteral("/nonexistent/update.upg")));
        QCOMPARE(reader.applicationVersion().toString(), QStringLiteral("0.0.0.0"));
    }
};

NV_TEST_GUILESS_MAIN(TestUpgArchReader)
#include "tst_upgarchreader.moc"
