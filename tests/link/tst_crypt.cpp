#include "link/crypt.h"
#include "link/firmware.h"
#include "link/firmwareversion.h"
#include "link/linksecrets.h"
#include "model/hardware/nvserialnumber.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <zlib.h>

class TestCrypt : public QObject
{
    Q_OBJECT

    // A firmware file as the maker's tools lay it out, checksummed with zlib.
    static QByteArray makeFirmwareImage(const QByteArray& versionText, quint16 brand, quint16 type)
    {
        QByteArray image(Firmware::FileSize, '\0');
        for (int i = 0; i < image.size() - 256; ++i)
            image[i] = char((i * 7) & 0xFF);
        char* block = image.data() + Firmware::FileSize - 256;
        std::memcpy(block + 16, versionText.constData(), size_t(versionText.size()));
        qToLittleEndian<quint16>(brand, block + 48);
        qToLittleEndian<quint16>(type, block + 50);
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(image.constData()), Firmware::FileSize - 4));
        qToLittleEndian<quint32>(crc, block + 252);
        Crypt().encrypt(image.data(), unsigned(image.size()));
        return image;
    }

    static QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("fw.upg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

private slots:
    void crcMatchesZlib_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("expected"); // from Python's zlib.crc32
        QTest::newRow("empty") << QByteArray() << 0x00000000u;
        QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
        QTest::newRow("check") << QByteArray("123456789") << 0xCBF43926u;
        QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << 0x414FA339u;
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("0..255") << all << 0x29058C73u;
    }

    void crcMatchesZlib()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, expected);
        QCOMPARE(Crypt::crc32c(data), expected);
        // Continued over two halves equals one pass; an empty tail keeps the value.
        const int half = data.size() / 2;
        const quint32 first = Crypt::crc32c(0, data.constData(), quint64(half));
        QCOMPARE(Crypt::crc32c(first, data.constData() + half, quint64(data.size() - half)), expected);
        QCOMPARE(Crypt::crc32c(expected, data.constData(), 0), expected);
    }

    void byteSum()
    {
        const uchar bytes[] = {0xFF, 0xFF, 0x01};
        QCOMPARE(Crypt::fileCheckSum(bytes, 3), 0x1FFu);
        QCOMPARE(Crypt::fileCheckSum(bytes, 0), 0u);
        QCOMPARE(Crypt::fileCheckSum(bytes, -4), 0u);
    }

    void serialText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("packed");
        QTest::newRow("zero") << "11000000" << 0u;
        QTest::newRow("16/23/0123") << "16230123" << ((5u << 19) | (23u << 13) | 123u);
        QTest::newRow("max number") << "20018191" << ((9u << 19) | (1u << 13) | 8191u);
        QTest::newRow("year 31") << "31630001" << ((20u << 19) | (63u << 13) | 1u);
        QTest::newRow("year 42") << "42010005" << ((31u << 19) | (1u << 13) | 5u);
    }

    void serialText()
    {
        QFETCH(QString, text);
        QFETCH(quint32, packed);
        QCOMPARE(Crypt::serialFromString(text), packed);
        QCOMPARE(Crypt::serialToString(packed), text);
    }

    void serialTextRoundTripsForEveryPrintedYear()
    {
        for (int year = 11; year <= 42; ++year) {
            const QString text = QStringLiteral("%1%2%3").arg(year).arg(7, 2, 10, QLatin1Char('0')).arg(42, 4, 10, QLatin1Char('0'));
            QCOMPARE(Crypt::serialToString(Crypt::serialFromString(text)), text);
        }
    }

    void badSerialText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("7 chars") << "1123000";
        QTest::newRow("9 chars") << "112300001";
        QTest::newRow("letters") << "11AB0001";
        QTest::newRow("week 64") << "16640001";
        QTest::newRow("number 8192") << "16018192";
        QTest::newRow("year 10") << "10010001";
        QTest::newRow("year 43") << "43010001";
        QTest::newRow("negative") << "16-10001";
    }

    void badSerialText()
    {
        QFETCH(QString, text);
        QCOMPARE(Crypt::serialFromString(text), 0u);
    }

    void serialNumberValue()
    {
        NvSerialNumber fromParts(2016, 23, 123);
        QCOMPARE(fromParts.toString(), QStringLiteral("16230123"));
        QCOMPARE(fromParts.year(), 2016);
        QCOMPARE(fromParts.week(), 23);
        QCOMPARE(fromParts.number(), 123);
        QCOMPARE(fromParts.toUInt32(false), 16230123u);
        QCOMPARE(NvSerialNumber(16230123u, false).toUInt32(true), fromParts.toUInt32(true));
        QCOMPARE(NvSerialNumber(1623012u, false).toUInt32(true), 0u); // seven digits
        QCOMPARE(NvSerialNumber(QStringLiteral("16230123")).toUInt32(), fromParts.toUInt32());
    }

    void scramblerRoundTripKeepsTail()
    {
        QByteArray data;
        for (int i = 0; i < 4 * 40 + 3; ++i)
            data.append(char(i * 13));
        const QByteArray original = data;
        Crypt crypt;
        crypt.encrypt(data.data(), unsigned(data.size()));
        QVERIFY(data != original);
        QCOMPARE(data.right(3), original.right(3));
        QCOMPARE(crypt.decrypt(data), original);
        QByteArray shortData("abc");
        crypt.encrypt(shortData.data(), 3);
        QCOMPARE(shortData, QByteArray("abc"));
    }

    void scramblerWordRule()
    {
        // Word 0 uses the start key: (w ^ k) + k.
        const quint32 key = LinkSecrets::scramblerStartKey();
        uchar word[4];
        qToLittleEndian<quint32>(0x12345678u, word);
        Crypt().encrypt(word, 4);
        QCOMPARE(qFromLittleEndian<quint32>(word), quint32((0x12345678u ^ key) + key));
    }

    void secretsFollowSettings()
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
        settings.setValue("scramblerStartKey", "00000001");
        QCOMPARE(LinkSecrets::scramblerStartKey(), 1u);
        settings.setValue("scramblerTable", "1,2,3"); // not 32 words: ignored
        QCOMPARE(LinkSecrets::scramblerTable().size(), 32);
        QVERIFY(LinkSecrets::scramblerTable().at(0) != 1u);
        const QString before = LinkSecrets::defaultPassword(QStringLiteral("16230123"));
        QCOMPARE(before.size(), 8);
        QVERIFY(before != LinkSecrets::defaultPassword(QStringLiteral("16230124")));
        settings.setValue("passwordSalt", "other");
        QVERIFY(LinkSecrets::defaultPassword(QStringLiteral("16230123")) != before);
        settings.remove(QString());
    }

    void versionParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("four") << "2.3.0.4" << "2.3.0.4" << true;
        QTest::newRow("three") << "1.6.4" << "1.6.4.0" << true;
        QTest::newRow("none") << "abc" << "0.0.0.0" << false;
        QTest::newRow("empty") << "" << "0.0.0.0" << false;
        QTest::newRow("long form") << "v 2.1.0.11 release 12 7" << "2.1.0.11" << true;
        QTest::newRow("long wins over earlier") << "1.2.3.4 x 5.6.7.8 rel 1 2" << "5.6.7.8" << true;
        QTest::newRow("overflowing part") << "99999999999.1.2.3" << "0.1.2.3" << true;
    }

    void versionParse()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, ok);
        bool parsed = !ok;
        FirmwareVersion version(text, &parsed);
        QCOMPARE(version.toString(), expected);
        QCOMPARE(parsed, ok);
    }

    void versionFromStringNeedsLongForm()
    {
        FirmwareVersion version(1, 2, 3, 4);
        QVERIFY(!version.fromString(QStringLiteral("5.6.7.8")));
        QCOMPARE(version.toString(), QStringLiteral("1.2.3.4"));
        QVERIFY(version.fromString(QStringLiteral("5.6.7.8 beta 1 2")));
        QCOMPARE(version.toString(), QStringLiteral("5.6.7.8"));
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("cmp");
        QTest::newRow("equal") << "2.3.0.4" << "2.3.0.4" << 0 << 0;
        QTest::newRow("older") << "2.1.0.10" << "2.1.0.11" << 0 << -1;
        QTest::newRow("newer major") << "3.0.0.0" << "2.9.9.9" << 0 << 1;
        QTest::newRow("ignore two") << "1.6.4.0" << "1.6.9.9" << 2 << 0;
        QTest::newRow("ignore all") << "1.0.0.0" << "9.0.0.0" << 4 << 0;
    }

    void versionOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, ignored);
        QFETCH(int, cmp);
        FirmwareVersion a(left), b(right);
        a.setIgnoredParts(ignored);
        QCOMPARE(a.cmp(b), cmp);
        QCOMPARE(a >= b, cmp >= 0);
        QCOMPARE(a <= b, cmp <= 0);
        QCOMPARE(a > b, cmp == 1);
        QCOMPARE(a < b, cmp == -1);
        QCOMPARE(a == b, left == right);
    }

    void versionCopyDropsIgnoredParts()
    {
        FirmwareVersion a(1, 6, 4, 0);
        a.setIgnoredParts(2);
        FirmwareVersion copy(a);
        QCOMPARE(copy.ignoredParts(), 0);
        QCOMPARE(copy.cmp(FirmwareVersion(1, 6, 9, 9)), -1);
        QVERIFY(FirmwareVersion(99, 0, 0, 0).isExperimental());
        QVERIFY(FirmwareVersion(99, 1, 2, 3).isExperimental());
        QVERIFY(FirmwareVersion(1, 0, 0, 0).configReuploadRequired(FirmwareVersion(2, 0, 0, 0)));
        QVERIFY(!FirmwareVersion(1, 0, 0, 0).configReuploadRequired(FirmwareVersion(1, 9, 0, 0)));
    }

    void firmwareOpens()
    {
        QTemporaryDir dir;
        const QByteArray bytes = makeFirmwareImage("2.3.0.4 release 12 34", 2, 7);
        Firmware firmware;
        QCOMPARE(firmware.open(writeFile(dir, bytes)), Firmware::Opened);
        QCOMPARE(firmware.buffer(), bytes); // still scrambled, as on disk
        QCOMPARE(firmware.firmwareVersion().toString(), QStringLiteral("2.3.0.4"));
        QCOMPARE(firmware.versionStruct().brand(), quint16(2));
        QCOMPARE(firmware.versionStruct().deviceType(), quint16(7));
        Firmware copy(firmware);
        QCOMPARE(copy.buffer(), bytes);
        QCOMPARE(copy.firmwareVersion(), firmware.firmwareVersion());
    }

    void firmwareRefusals()
    {
        QTemporaryDir dir;
        Firmware firmware;
        QCOMPARE(firmware.open(dir.filePath("missing.upg")), Firmware::NoFile);
        QByteArray bytes = makeFirmwareImage("2.3.0.4 release 12 34", 0, 0);
        QCOMPARE(firmware.open(writeFile(dir, bytes.left(Firmware::FileSize - 1))), Firmware::IncorrectSize);
        QCOMPARE(firmware.open(writeFile(dir, bytes + 'x')), Firmware::IncorrectSize);
        bytes[1000] = char(bytes.at(1000) ^ 0x01);
        QCOMPARE(firmware.open(writeFile(dir, bytes)), Firmware::IncorrectChecksum);
        QCOMPARE(firmware.firmwareVersion().toString(), QStringLiteral("0.0.0.0"));
    }
};

NV_TEST_MAIN(TestCrypt)
#include "tst_crypt.moc"
