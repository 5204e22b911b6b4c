#include "link/communicationsecurity.h"
#include "link/nv268.h"
#include "link/nv268discoveryresponse.h"
#include "link/nvdatastream.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <cstring>
#include <functional>

using namespace Nv268;

// One message kind: its encoder and a decode-then-encode of the given bytes.
struct Nv268Kind
{
    std::function<QByteArray()> encode;
    std::function<QByteArray(const QByteArray&, bool*)> reencode;
};
Q_DECLARE_METATYPE(Nv268Kind)

// Decodes one record type; false when the stream reports a failure.
using Nv268Decoder = std::function<bool(const QByteArray&)>;
Q_DECLARE_METATYPE(Nv268Decoder)

// Byte layouts are written out field by field from the protocol's tables.
class TestNv268Messages : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
    static QByteArray zeros(int n) { return QByteArray(n, '\0'); }

    template <typename T>
    static Nv268Kind kind(const T& value)
    {
        Nv268Kind k;
        k.encode = [value]() { return Nv268::encode(value); };
        k.reencode = [](const QByteArray& bytes, bool* ok) {
            T decoded;
            NvDataStream stream(bytes);
            stream >> decoded;
            *ok = stream.status() == QDataStream::Ok;
            return Nv268::encode(decoded);
        };
        return k;
    }

    template <typename T>
    static Nv268Decoder decoder()
    {
        return [](const QByteArray& bytes) {
            T value;
            return decode(bytes, value);
        };
    }

    static msgNetwork sampleNetwork()
    {
        msgNetwork network;
        network.mac = "00:11:22:33:44:55";
        network.ip = QHostAddress(QStringLiteral("192.168.1.20"));
        network.gateway = QHostAddress(QStringLiteral("192.168.1.1"));
        network.dns = QHostAddress(QStringLiteral("8.8.8.8"));
        network.dhcp = true;
        return network;
    }

    static msgDisplaySettings sampleDisplay()
    {
        msgDisplaySettings display;
        display.brightness = 80;
        display.screenSaverEnabled = true;
        display.interval = 300;
        display.screenSaverBrightness = 10;
        display.language = QStringLiteral("en");
        return display;
    }

    static msgFileData sampleFileData()
    {
        msgFileData chunk;
        chunk.fileTotalSize = 65000;
        chunk.partDataSize = 3;
        chunk.flag = 1;
        chunk.fileName = QString::fromLatin1(UpdateFileName);
        chunk.data = "xyz";
        return chunk;
    }

private slots:
    void pinnedBytes_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");

        msgHeader header;
        header.code = ReqLogin;
        header.length = 64;
        QTest::newRow("request header") << encode(header)
                                        << hex("02"           // code
                                               "40000000");   // length
        msgResponseHeader reply;
        reply.length = 0x12345;
        reply.code = char(RspSerialNumber);
        QTest::newRow("reply header") << encode(reply)
                                      << hex("09"             // kind
                                             "45230100"       // length
                                             "38");           // code

        msgLoginData login;
        login.userName = QStringLiteral("ABCDEFGHIJKLMNOPQR"); // 18 bytes, cut to 16
        login.password = QStringLiteral("pw");                 // padded to 32
        QTest::newRow("login") << encode(login)
                               << hex("00")                                    // reserved
                                      + QByteArray("ABCDEFGHIJKLMNOP")         // userName, 16 bytes
                                      + QByteArray("pw") + zeros(30);          // password, 32 bytes
        login.password = QString(40, QLatin1Char('x'));
        QTest::newRow("login, long password") << encode(login).mid(17) << QByteArray(32, 'x');

        msgPassword password;
        password.userName = QStringLiteral("ADMIN");
        password.spare = QLatin1String("");
        password.newPassword = QStringLiteral("new");
        QTest::newRow("password") << encode(password)
                                  << hex("05000000" "41444d494e"  // userName, bytes form
                                         "00000000"               // spare: empty text
                                         "03000000" "6e6577");    // newPassword
        password.spare = QString();
        QTest::newRow("password, null spare") << encode(password).mid(9, 4) << hex("ffffffff");

        QTest::newRow("display") << encode(sampleDisplay())
                                 << hex("50000000"            // brightness 80
                                        "01"                  // screenSaverEnabled
                                        "2c010000"            // interval 300
                                        "0a000000"            // screenSaverBrightness 10
                                        "02000000" "656e");   // language "en"

        QTest::newRow("network") << encode(sampleNetwork())
                                 << hex("11000000") + QByteArray("00:11:22:33:44:55") // mac, bytes form
                                        + hex("00" "1401a8c0"   // ip: IPv4, 192.168.1.20 little-endian
                                              "ff"              // mask: unset address
                                              "00" "0101a8c0"   // gateway 192.168.1.1
                                              "00" "08080808"   // dns 8.8.8.8
                                              "01");            // dhcp

        msgConfigInfo info;
        info.configType = QStringLiteral("A1");
        info.serialNumber = QStringLiteral("0123");
        QTest::newRow("config info") << encode(info)
                                     << hex("04000000" "41003100"                  // configType, UTF-16
                                            "08000000" "3000310032003300");        // serialNumber
        QTest::newRow("config info list") << encode(QList<msgConfigInfo>{info})
                                          << hex("01000000") + encode(info);      // count, then records

        QTest::newRow("file chunk") << encode(sampleFileData())
                                    << hex("e8fd0000"                              // fileTotalSize 65000
                                           "03000000"                              // partDataSize
                                           "01"                                    // flag
                                           "09000000" "4e763236382e757067"         // fileName "Nv268.upg"
                                           "78797a");                              // data, raw

        msgSendConfigData package;
        package.dataSize = 2;
        package.name = QStringLiteral("12345678");
        package.number = 12345678;
        package.data = "PK";
        QTest::newRow("package") << encode(package)
                                 << hex("02000000")                                // dataSize
                                        + QByteArray("12345678") + zeros(247)      // name, 255 bytes
                                        + hex("4e61bc00"                           // number 12345678
                                              "504b");                             // data, raw

        msgInitSendConfigData init;
        init.configName = "Main";
        init.controllerSerial = 7;
        init.deviceKind = "PANEL";
        init.configHash = "ab";
        init.configIndex = 1;
        QTest::newRow("init send") << encode(init)
                                   << hex("04000000" "4d61696e"                    // configName
                                          "07000000"                               // controllerSerial
                                          "05000000" "50414e454c"                  // deviceKind
                                          "02000000" "6162"                        // configHash
                                          "01000000");                             // configIndex

        msgConfigsListData configs;
        configs.numberOfConfigs = 2;
        configs.configs = QStringList{QStringLiteral("one"), QStringLiteral("two")};
        QTest::newRow("config names") << encode(configs)
                                      << hex("02000000"                            // numberOfConfigs
                                             "03000000" "6f6e65"                   // "one"
                                             "03000000" "74776f");                 // "two"

        msgConfigFilesListData files;
        files.name = QStringLiteral("cfg");
        files.count = 1;
        files.files = QStringList{QStringLiteral("a.db")};
        QTest::newRow("config files") << encode(files)
                                      << QByteArray("cfg") + zeros(5)              // name, 8 bytes
                                             + hex("01000000")                     // count
                                             + QByteArray("a.db") + zeros(251);    // files, 255 bytes each

        UpdateFileHeader update;
        update.systemVersion = QStringLiteral("2.0");
        update.applicationVersion = QStringLiteral("1.6.4");
        QTest::newRow("update header") << encode(update)
                                       << QByteArray(UpdateFileHeader::Token)      // token, 20 bytes
                                              + hex("03000000") + "2.0"            // systemVersion
                                              + hex("05000000") + "1.6.4";         // applicationVersion

        QTest::newRow("text") << encode(QStringLiteral("123")) << hex("06000000" "310032003300");
        QTest::newRow("null text") << encode(QString()) << hex("ffffffff");
        QTest::newRow("empty text") << encode(QString(QLatin1String(""))) << hex("00000000");
        QTest::newRow("text list") << encode(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                   << hex("02000000" "02000000" "6100" "02000000" "6200");
        QTest::newRow("null bytes") << encode(QByteArray()) << hex("ffffffff");
    }

    void pinnedBytes()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded.toHex(), expected.toHex());
    }

    void fixedWidthWriters()
    {
        QByteArray bytes;
        NvDataStream stream(&bytes, QIODevice::WriteOnly);
        QCOMPARE(stream.writeRawString(QStringLiteral("abcdef"), 4), 4);
        QCOMPARE(stream.writeRawArray(QByteArray("xy"), 4), 4);
        QCOMPARE(stream.writeRawArray("pqrs", 4, 2), 2);
        QCOMPARE(stream.writeRawString(QString(), 3), 3);
        QCOMPARE(bytes, QByteArray("abcdxy\0\0pq\0\0\0", 13));
    }

    void everyKindRoundTrips_data()
    {
        QTest::addColumn<Nv268Kind>("message");

        msgHeader header;
        header.code = ReqSetName;
        header.length = 1234;
        QTest::newRow("msgHeader") << kind(header);
        msgResponseHeader reply;
        reply.code = char(RspNetwork);
        reply.length = 77;
        QTest::newRow("msgResponseHeader") << kind(reply);
        msgLoginData login;
        login.userName = QStringLiteral("ADMIN");
        login.password = QStringLiteral("zażółć"); // multi-byte UTF-8
        QTest::newRow("msgLoginData") << kind(login);
        msgPassword password;
        password.userName = QStringLiteral("PANEL");
        password.spare = QLatin1String("");
        password.newPassword = QStringLiteral("s3cret");
        QTest::newRow("msgPassword") << kind(password);
        QTest::newRow("msgDisplaySettings") << kind(sampleDisplay());
        QTest::newRow("msgNetwork") << kind(sampleNetwork());
        msgNetwork v6 = sampleNetwork();
        v6.dns = QHostAddress(QStringLiteral("fe80::1%3"));
        QTest::newRow("msgNetwork, IPv6 with scope") << kind(v6);
        msgConfigInfo info;
        info.configType = QStringLiteral("Lobby");
        info.serialNumber = QStringLiteral("17450012");
        QTest::newRow("msgConfigInfo") << kind(info);
        msgConfigInfo other;
        other.configType = QStringLiteral("Hall");
        QTest::newRow("list of msgConfigInfo") << kind(QList<msgConfigInfo>{info, other});
        msgFileDetails details = sampleFileData();
        QTest::newRow("msgFileDetails") << kind(details);
        QTest::newRow("msgFileData") << kind(sampleFileData());
        msgSendConfigData package;
        package.data = QByteArray(1000, 'z');
        package.dataSize = package.data.size();
        package.name = QStringLiteral("17450012");
        package.number = 17450012;
        QTest::newRow("msgSendConfigData") << kind(package);
        msgInitSendConfigData init;
        init.configName = "Main";
        init.controllerSerial = 17450012;
        init.deviceKind = "PANEL";
        init.configHash = "0123456789abcdef0123456789abcdef";
        init.configIndex = 2;
        QTest::newRow("msgInitSendConfigData") << kind(init);
        msgConfigsListData configs;
        configs.numberOfConfigs = 3;
        configs.configs = QStringList{QStringLiteral("a"), QLatin1String(""), QStringLiteral("ć")};
        QTest::newRow("msgConfigsListData") << kind(configs);
        msgConfigFilesListData files;
        files.name = QStringLiteral("list");
        files.count = 2;
        files.files = QStringList{QStringLiteral("config_db"), QStringLiteral("config_info.json")};
        QTest::newRow("msgConfigFilesListData") << kind(files);
        UpdateFileHeader update;
        update.systemVersion = QStringLiteral("3.1");
        update.applicationVersion = QStringLiteral("1.6.4");
        QTest::newRow("UpdateFileHeader") << kind(update);
        QTest::newRow("bytes") << kind(QByteArray("device name"));
        QTest::newRow("text") << kind(QStringLiteral("17450012"));
        QTest::newRow("text list") << kind(QStringList{QStringLiteral("17450012"), QStringLiteral("17450013")});
        msgDiscoveryResponse discovery;
        discovery.cmd = 3;
        discovery.packetLength = 72;
        discovery.setDeviceName(QStringLiteral("Panel"));
        discovery.setIp(QStringLiteral("10.0.0.7"));
        QTest::newRow("msgDiscoveryResponse") << kind(discovery);
    }

    // encode, encipher, decipher (padding left in place, as replies are read), decode.
    void everyKindRoundTrips()
    {
        QFETCH(Nv268Kind, message);
        const CommunicationSecurity security;
        const QByteArray plain = message.encode();
        QVERIFY(!plain.isEmpty());
        const QByteArray cipher = security.encryptArray(plain);
        QCOMPARE(cipher.size() % 16, 0);
        QVERIFY(cipher != plain.leftJustified(cipher.size(), '\0'));
        const QByteArray deciphered = security.decryptArray(cipher);
        bool ok = false;
        QCOMPARE(message.reencode(deciphered, &ok).toHex(), plain.toHex());
        QVERIFY(ok);
    }

    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Nv268Decoder>("decoder");
        QTest::newRow("empty header") << QByteArray() << decoder<msgResponseHeader>();
        QTest::newRow("short header") << hex("0901000000") << decoder<msgResponseHeader>();
        QTest::newRow("short login") << hex("00") + QByteArray("ADMIN") << decoder<msgLoginData>();
        QTest::newRow("display cut in language") << encode(sampleDisplay()).chopped(1) << decoder<msgDisplaySettings>();
        QTest::newRow("bytes length past the end") << hex("ffffff7f" "414243") << decoder<msgPassword>();
        QTest::newRow("odd UTF-16 length") << hex("03000000" "410042") << decoder<msgConfigInfo>();
        QTest::newRow("unknown address protocol") << hex("00000000" "05" "00000000") << decoder<msgNetwork>();
        QTest::newRow("chunk past the end") << hex("10000000" "ffffff7f" "00" "00000000" "41") << decoder<msgFileData>();
        QTest::newRow("negative chunk") << hex("10000000" "ffffffff" "00" "00000000") << decoder<msgFileData>();
        QTest::newRow("package past the end") << hex("00000010") + zeros(255) + hex("00000000" "41") << decoder<msgSendConfigData>();
        QTest::newRow("negative config count") << hex("ffffffff") << decoder<msgConfigsListData>();
        QTest::newRow("config count past the end") << hex("ffffff7f" "01000000" "41") << decoder<msgConfigsListData>();
        QTest::newRow("file list cut") << QByteArray("cfg") + zeros(5) + hex("02000000") + zeros(255) << decoder<msgConfigFilesListData>();
        QTest::newRow("update token only") << QByteArray(UpdateFileHeader::Token) << decoder<UpdateFileHeader>();
        QTest::newRow("discovery too short") << zeros(71) << decoder<msgDiscoveryResponse>();
    }

    void malformedInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Nv268Decoder, decoder);
        QVERIFY(!decoder(bytes));
    }

    void configListThatCannotBeReadIsEmpty()
    {
        msgConfigInfo info;
        info.configType = QStringLiteral("Lobby");
        info.serialNumber = QStringLiteral("1");
        // Says three records, holds one: nothing of it is kept.
        const QByteArray bytes = hex("03000000") + encode(info);
        QList<msgConfigInfo> list{info};
        QVERIFY(!decode(bytes, list));
        QVERIFY(list.isEmpty());
        // A huge count is not trusted for an allocation.
        QVERIFY(!decode(hex("ffffff7f"), list));
        QVERIFY(list.isEmpty());
    }

    void textsStopAtZero()
    {
        // Texts carried as bytes end at the first zero byte; fields keep all n bytes if full.
        msgPassword password;
        QVERIFY(decode(hex("05000000" "4142004344" "00000000" "ffffffff"), password));
        QCOMPARE(password.userName, QStringLiteral("AB"));
        QVERIFY(!password.spare.isNull());
        QVERIFY(password.newPassword.isNull());

        msgLoginData login;
        QVERIFY(decode(hex("00") + QByteArray(16, 'u') + QByteArray("pw") + zeros(30), login));
        QCOMPARE(login.userName, QString(16, QLatin1Char('u')));
        QCOMPARE(login.password, QStringLiteral("pw"));
    }

    void framing()
    {
        // A 49-byte login payload enciphers to 64 bytes, and the header says so.
        msgLoginData login;
        login.userName = QStringLiteral("ADMIN");
        login.password = QStringLiteral("secret");
        const QByteArray payload = CommunicationSecurity().encryptArray(encode(login));
        const QByteArray frame = frameRequest(ReqLogin, payload);
        QCOMPARE(frame.left(5).toHex(), QByteArray("0240000000"));
        QCOMPARE(frame.size(), 5 + 64);
        QCOMPARE(frameRequest(ReqSerialNumber).toHex(), QByteArray("1300000000"));
        QCOMPARE(frameReply(RspNameSet).toHex(), QByteArray("090000000037"));
        QCOMPARE(frameReply(RspName, "abc").toHex(), QByteArray("090300000036616263"));
    }

    void discoveryLayout()
    {
        msgDiscoveryResponse discovery;
        discovery.cmd = 0x21;
        discovery.packetLength = 72;
        discovery.deviceType = 4;
        discovery.setDeviceName(QStringLiteral("Reception panel!!")); // 17 characters, cut to 16
        std::memcpy(discovery.sn, "17450012", 8);
        discovery.brand = 0x0102;
        discovery.setMac(QStringLiteral("0.17.34.51.68.85"));
        discovery.setIp(QStringLiteral("address 10.0.0.7 here"));
        discovery.setMask(QStringLiteral("255.255.255.0"));
        discovery.setGateway(QStringLiteral("10.0.0.1"));
        discovery.setDns(QStringLiteral("10.0.0.2"));
        discovery.netInfo.dhcp = 2;

        const QByteArray bytes = encode(discovery);
        QCOMPARE(bytes.size(), 72);
        QCOMPARE(bytes.mid(0, 4).toHex(), QByteArray("21004800"));          // cmd, spare, packetLength LE
        QCOMPARE(quint8(bytes.at(4)), quint8(4));                           // deviceType
        QCOMPARE(bytes.mid(5, 16), QByteArray("Reception panel!"));         // deviceName
        QCOMPARE(bytes.mid(37, 8), QByteArray("17450012"));                 // sn
        QCOMPARE(bytes.mid(46, 2).toHex(), QByteArray("0201"));             // brand LE
        QCOMPARE(bytes.mid(48, 6).toHex(), QByteArray("001122334455"));     // MAC
        QCOMPARE(bytes.mid(54, 4).toHex(), QByteArray("0a000007"));         // IP
        QCOMPARE(bytes.mid(58, 4).toHex(), QByteArray("ffffff00"));         // mask
        QCOMPARE(bytes.mid(62, 4).toHex(), QByteArray("0a000001"));         // gateway
        QCOMPARE(bytes.mid(66, 4).toHex(), QByteArray("0a000002"));         // DNS
        QCOMPARE(quint8(bytes.at(70)), quint8(2));                          // DHCP mode
        QCOMPARE(discovery.getDeviceName(), QStringLiteral("Reception panel!"));

        // Texts without an address, or with a part over 255, change nothing.
        discovery.setIp(QStringLiteral("no address"));
        discovery.setGateway(QStringLiteral("10.0.0.300"));
        discovery.setMac(QStringLiteral("00:11:22:33:44:55"));
        const QByteArray after = encode(discovery);
        QCOMPARE(after.mid(54, 4).toHex(), QByteArray("0a000007"));
        QCOMPARE(after.mid(62, 4).toHex(), QByteArray("0a000001"));
        QCOMPARE(after.mid(48, 6).toHex(), QByteArray("001122334455"));

        // A short name is zero-padded; multi-byte text is cut to 16 bytes.
        discovery.setDeviceName(QStringLiteral("ab"));
        QCOMPARE(encode(discovery).mid(5, 16), QByteArray("ab") + zeros(14));
        discovery.setDeviceName(QString(10, QChar(0x0107))); // 20 bytes of UTF-8
        QCOMPARE(encode(discovery).mid(5, 16), QString(8, QChar(0x0107)).toUtf8());
    }

    void debugOutputNamesFields()
    {
        QString text;
        QDebug(&text) << sampleNetwork() << sampleDisplay();
        QVERIFY(text.contains(QLatin1String("gateway")));
        QVERIFY(text.contains(QLatin1String("screenSaverBrightness: 10")));
    }
};

NV_TEST_MAIN(TestNv268Messages)
#include "tst_nv268messages.moc"
