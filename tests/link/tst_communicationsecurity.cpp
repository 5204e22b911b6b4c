/*
 * Checks the AES layer and the link cipher built on it against known ciphertexts, so that a change
 * to padding, key handling or block chaining shows up as a byte difference. The AesEncryption
 * tests pass the key, mode and padding explicitly. The CommunicationSecurity tests build the
 * object without arguments and rely on the key it picks up from the settings or, failing that, its
 * built-in one. Those stored settings are the state the tests share, so they are cleared after
 * each run. Paired functions follow the QtTest pattern: the one ending in _data fills a table, and
 * its partner runs once per row.
 */
#include "link/aesencryption.h"
#include "link/communicationsecurity.h"
#include "link/linksecrets.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Expected ciphertexts come from FIPS-197 and from `openssl enc` on the same inputs.
class TestCommunicationSecurity : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    // An invalid QVariant removes the entry instead of storing it, so one helper serves both the
    // test that sets a key and the cleanup. Group and key names come from the constants of the
    // code under test, which keeps both sides on the same entry.
    void setLinkKeySetting(const QVariant& value)
    {
        QSettings settings;
        settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
        if (value.isValid())
            settings.setValue(QLatin1String(CommunicationSecurity::KeySetting), value);
        else
            settings.remove(QLatin1String(CommunicationSecurity::KeySetting));
    }

private slots:
    // QtTest calls this after every test function and data row, also when a check failed. Without
    // it, a key left by keyComesFromSettings would change the ciphertexts that the built-in-key
    // tests expect.
    void cleanup() { setLinkKeySetting(QVariant()); }

    void fips197_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // Appendix B: the cipher example.
        QTest::newRow("appendix B") << hex("2b7e151628aed2a6abf7158809cf4f3c") << hex("3243f6a8885a308d313198a2e0370734")
                                    << hex("3925841d02dc09fbdc118597196a0b32");
        // Appendix C.1: AES-128.
        QTest::newRow("appendix C.1") << hex("000102030405060708090a0b0c0d0e0f") << hex("00112233445566778899aabbccddeeff")
                                      << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    }

    void fips197()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        // Zero padding adds nothing to a full 16-byte block, so the output can be compared
        // directly with the single block of the standard.
        const AesEncryption unpadded(AesEncryption::AES_128, AesEncryption::ECB, AesEncryption::ZERO);
        QCOMPARE(unpadded.encode(plain, key).toHex(), cipher.toHex());
        QCOMPARE(unpadded.decode(cipher, key).toHex(), plain.toHex());

        // With PKCS #7 a whole block of padding follows aligned input.
        const AesEncryption padded(AesEncryption::AES_128, AesEncryption::ECB, AesEncryption::PKCS7);
        const QByteArray both = padded.encode(plain, key);
        QCOMPARE(both.size(), 32);
        QCOMPARE(both.left(16).toHex(), cipher.toHex());
        // decode leaves the padding in place: 16 data bytes come back followed by 16 bytes of
        // value 16. Stripping them is the separate step removePadding.
        QCOMPARE(padded.decode(both, key).toHex(), (plain + QByteArray(16, char(16))).toHex());
    }

    void linkCipherMatchesOpenssl_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        // printf '%s' "$plain" | openssl enc -aes-128-ecb -K e24bde0acbd663737cc68d1adaca14e4 -nosalt
        QTest::newRow("empty") << QByteArray("") << hex("7011d4e2b0c6ef245695e1e8295b5ee7");
        QTest::newRow("one byte") << QByteArray("a") << hex("c148e001cfc2a9077c00c8320e5910f1");
        QTest::newRow("15 bytes") << QByteArray("0123456789abcde") << hex("912c013b80decc2dce26519f055b780e");
        // Aligned input gains a whole padding block. Its ciphertext equals the "empty" row,
        // because ECB encrypts the same sixteen padding bytes to the same block wherever they
        // stand.
        QTest::newRow("16 bytes") << QByteArray("0123456789abcdef")
                                  << hex("e34ee0e1d635085a652694dabeb63e3c7011d4e2b0c6ef245695e1e8295b5ee7");
        QTest::newRow("17 bytes") << QByteArray("0123456789abcdefg")
                                  << hex("e34ee0e1d635085a652694dabeb63e3c495c571cf759c0066cc342ee933430c6");
        // A login payload: reserved 0, "ADMIN" in 16 bytes, "secret" in 32 bytes.
        const QByteArray login = QByteArray(1, '\0') + QByteArray("ADMIN").leftJustified(16, '\0')
            + QByteArray("secret").leftJustified(32, '\0');
        // 1 + 16 + 32 = 49 bytes, so 15 bytes of padding bring the ciphertext to 64.
        QTest::newRow("login, 49 bytes") << login
                                         << hex("baf619d345539ab1f049b3f53972ced42fbd27105001747fa2915e16a6f6f2ac"
                                                "d4de242e3afff5a4f4156971a6c6123560671e7981e5d900cf53ab7b2f808e95");
    }

    void linkCipherMatchesOpenssl()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        const CommunicationSecurity security;
        QCOMPARE(security.encryptArray(plain).toHex(), cipher.toHex());
        const EncryptedArray encrypted = security.encryptData(plain);
        // size carries the plaintext length, not the ciphertext length: for 17 bytes it is 17
        // while data holds 32.
        QCOMPARE(encrypted.size, quint32(plain.size()));
        QCOMPARE(encrypted.data.toHex(), cipher.toHex());
        // decryptArray keeps the padding, decryptData removes it.
        const QByteArray withPadding = security.decryptArray(cipher);
        QCOMPARE(withPadding.size(), cipher.size());
        QVERIFY(withPadding.startsWith(plain));
        QCOMPARE(security.decryptData(EncryptedArray(quint32(plain.size()), cipher)), plain);
    }

    void everyLengthRoundTrips()
    {
        const CommunicationSecurity security;
        // 0 to 80 crosses every block boundary up to five full blocks, with the lengths just below
        // and above each.
        for (int length = 0; length <= 80; ++length) {
            QByteArray plain(length, Qt::Uninitialized);
            // The step 37 is odd, so no byte value repeats within a buffer this short, and a
            // swapped or repeated block would show. Adding length makes the content differ between
            // rounds too.
            for (int i = 0; i < length; ++i)
                plain[i] = char(i * 37 + length);
            const EncryptedArray encrypted = security.encryptData(plain);
            // Integer division gives the padded size: length 15 gives 16, length 16 gives 32, and
            // length 0 still gives 16.
            QCOMPARE(encrypted.data.size(), (length / 16 + 1) * 16);
            QCOMPARE(security.decryptData(encrypted), plain);
        }
    }

    void cbcWithZeroPaddingMatchesOpenssl()
    {
        // python3 -c "...b'Hello, panel!'+b'\0'*3" | openssl enc -aes-256-cbc -nopad -K 0001..1f -iv 0f0e..00
        const AesEncryption aes(AesEncryption::AES_256, AesEncryption::CBC, AesEncryption::ZERO);
        const QByteArray key = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        const QByteArray iv = hex("0f0e0d0c0b0a09080706050403020100");
        // The text has 13 bytes, so three zero bytes fill the block. It ends in a non-zero byte,
        // which lets removePadding find the end again.
        const QByteArray cipher = aes.encode("Hello, panel!", key, iv);
        QCOMPARE(cipher.toHex(), QByteArray("20f99b82717c4800d5f166791a2c3646"));
        QCOMPARE(aes.removePadding(aes.decode(cipher, key, iv)), QByteArray("Hello, panel!"));
        // A longer key is cut to the key size.
        QCOMPARE(aes.encode("Hello, panel!", key + "extra", iv), cipher);
    }

    void badInputGivesEmptyResults()
    {
        const AesEncryption ecb(AesEncryption::AES_128, AesEncryption::ECB, AesEncryption::PKCS7);
        const QByteArray key(16, 'k');
        QVERIFY(ecb.decode(QByteArray(15, 'x'), key).isEmpty()); // not whole blocks
        QVERIFY(ecb.decode(QByteArray(17, 'x'), key).isEmpty());
        QVERIFY(ecb.encode("text", QByteArray(15, 'k')).isEmpty()); // key too short
        const AesEncryption cbc(AesEncryption::AES_128, AesEncryption::CBC, AesEncryption::PKCS7);
        // CBC needs a full 16-byte vector; a missing or 8-byte one yields an empty result, not a
        // default vector.
        QVERIFY(cbc.encode("text", key).isEmpty()); // no vector
        QVERIFY(cbc.encode("text", key, QByteArray(8, 'v')).isEmpty());

        // Broken PKCS #7 padding is left alone rather than eating data.
        QCOMPARE(ecb.removePadding(QByteArray("abc\x02")), QByteArray("abc\x02"));
        // The explicit length 4 keeps the final zero byte, which a plain literal would lose. Zero
        // is no valid PKCS #7 count, so nothing is cut.
        QCOMPARE(ecb.removePadding(QByteArray("abc\x00", 4)), QByteArray("abc\x00", 4));
        QCOMPARE(ecb.removePadding(QByteArray("abc\x03\x03\x03")), QByteArray("abc"));

        const CommunicationSecurity security;
        QVERIFY(security.decryptArray(QByteArray(10, 'x')).isEmpty());
        QVERIFY(security.decryptData(EncryptedArray(10, QByteArray(10, 'x'))).isEmpty());
        // A size larger than the plaintext cannot read past it.
        const EncryptedArray encrypted = security.encryptData("abc");
        // "abc" encrypts to one block, so a claimed size of 1000 is limited to the 16 decrypted
        // bytes, padding included.
        QCOMPARE(security.decryptData(EncryptedArray(1000, encrypted.data)).size(), 16);
    }

    void keyComesFromSettings()
    {
        setLinkKeySetting(QStringLiteral("000102030405060708090a0b0c0d0e0f"));
        const CommunicationSecurity custom;
        // Key and plaintext are those of the appendix C.1 row, so the first block must match it.
        // left(16) drops the padding block that follows.
        QCOMPARE(custom.encryptArray(hex("00112233445566778899aabbccddeeff")).left(16).toHex(),
                 QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));

        // A value that is not 16 bytes of hexadecimal keeps the built-in key.
        setLinkKeySetting(QStringLiteral("0011"));
        // "0011" decodes to only 2 bytes, so the result must equal the "one byte" row made with
        // the built-in key.
        QCOMPARE(CommunicationSecurity().encryptArray("a").toHex(), QByteArray("c148e001cfc2a9077c00c8320e5910f1"));
    }

    void fileData()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the data starts with a zero byte: 2 binary bytes plus 7
        // letters make 9. This shows that the file is read as binary and not as text.
        file.write(QByteArray("\x00\x01payload", 9));
        file.close();
        QCOMPARE(CommunicationSecurity::getfileData(path), QByteArray("\x00\x01payload", 9));
        QVERIFY(CommunicationSecurity::getfileData(dir.filePath(QStringLiteral("missing"))).isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
NV_TEST_MAIN(TestCommunicationSecurity)
#include "tst_communicationsecurity.moc"
