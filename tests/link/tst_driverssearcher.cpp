/*
 * Runs real UDP searches over loopback against an emulated controller and checks what the searcher
 * sends, accepts and reports. Before a test, init() starts an emulator and writes its discovery
 * port into QSettings, where the searcher picks up its targets and ports. A test then sets up the
 * emulator's replies, starts a search through Search, waits for searchingDone, and reads the
 * recorded signals. The replies are built byte by byte here, so the parser is checked against a
 * layout written independently of it. A few tests skip the network and call the static request,
 * settings and parse functions directly.
 */
#include "link/driverssearcher515.h"
#include "link/crypt.h"
#include "controlleremulator.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QNetworkDatagram>
#include <QSettings>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>
#include <zlib.h>

namespace {

// The search with a short window, and the port it listens on.
class LoopbackSearcher : public DriversSearcher515
{
public:
    // The base constructor has already run here, so m_timer exists. The interval has to be set
    // before a search starts the timer; 400 ms keeps a full run of searches short.
    LoopbackSearcher() { m_timer->setInterval(400); }
    // Needed because pointSearchAt() sets local port 0: the system picks the number, and it can
    // only be read back from the bound socket.
    quint16 boundPort() const { return m_socket->localPort(); }
    bool replyWaiting() const { return m_socket->hasPendingDatagrams(); }
    // Ends the window at a moment the test chooses, without waiting for the timer or running an
    // event loop.
    void endWindowNow() { closeSocket(); }
};

// A search ends by itself within its window; the ceiling only keeps a broken one from hanging.
constexpr int SearchCeilingMs = 60000;

// One search with its signals recorded.
struct Search
{
    // Must stay the first member: the spies below take its address when they are built, and being
    // destroyed in reverse order they go before it does.
    LoopbackSearcher searcher;
    QSignalSpy found{&searcher, &DriversSearcher::driverFound};
    QSignalSpy started{&searcher, &DriversSearcher::searchingStarted};
    QSignalSpy done{&searcher, &DriversSearcher::searchingDone};
    QSignalSpy texts{&searcher, &DriversSearcher::sendText};

    bool all()
    {
        searcher.searchDrivers();
        // wait() is true only for a signal emitted while it waits, so searchingDone has to come
        // from the event loop later on, not from inside searchDrivers(). On a timeout it returns
        // false and the caller's QVERIFY fails.
        return done.wait(SearchCeilingMs);
    }
    bool brand(brandId_e brand)
    {
        searcher.searchDrivers(brand);
        return done.wait(SearchCeilingMs);
    }
    // Compares the whole argument list, so the text must match exactly and be the signal's only
    // argument.
    bool said(const QString& text) const { return texts.contains(QVariantList{text}); }
    int saidCount(const QString& text) const
    {
        int count = 0;
        for (const QVariantList& args : texts)
            count += args.at(0).toString() == text ? 1 : 0;
        return count;
    }
    DriverInfo at(int i) const { return found.at(i).at(0).value<DriverInfo>(); }
};

// Starts from zlib's initial value 0. Taking the expected checksum from zlib means an error in the
// program's own checksum can't hide by appearing on both sides of a comparison.
quint32 zlibCrc(const QByteArray& bytes)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

// Overwrites four bytes in place, low byte first; the array must already reach offset + 4. The
// packed serial 0x0079004D, for instance, is stored as 4D 00 79 00.
void putLe32(QByteArray& bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// A controller reply made field by field; the checksum from zlib over the packet with its field zero.
QByteArray handMadeReply(quint16 type = 4, quint16 length = 564, bool goodCrc = true)
{
    // The size stays 564 whatever the length argument says, which lets a test send a length field
    // that disagrees with the datagram. The default 564 is 0x0234, stored as 34 02.
    QByteArray reply(564, '\0');
    reply[4] = char(type & 0xFF);                 // packet type, u16 LE
    reply[5] = char(type >> 8);
    reply[10] = char(length & 0xFF);              // packet length, u16 LE
    reply[11] = char(length >> 8);
    reply[12] = 2;                                // device type: NV296 master
    reply.replace(13, 16, "Hall16CharsName!");    // name filling all 16 bytes, no NUL
    const uchar net[23] = {
        0x00, 0x08, 0xDC, 0x1A, 0x2B, 0x3C, // mac
        192, 168, 7, 40,                    // ip
        255, 255, 254, 0,                   // subnet mask
        192, 168, 7, 1,                     // gateway
        9, 9, 9, 9,                         // dns
        2,                                  // dhcp: 2 = in use
    };
    // The 23 bytes fill offsets 29 to 51: mac at 29, ip at 35, mask at 39, gateway at 43, dns at
    // 47 and the dhcp byte at 51.
    reply.replace(29, 23, QByteArray(reinterpret_cast<const char*>(net), 23));
    reply[100] = 2;                               // brand u16 LE: YK
    // Year since 11 from bit 19, week from bit 13, number in the low 13 bits: 15 + 11 = 26, week
    // 08, number 0077.
    putLe32(reply, 372, (15u << 19) | (8u << 13) | 77u); // packed serial 26080077
    // Must be the last write. The checksum is computed while bytes 0 to 3 are still zero from the
    // fill, and any later change to the packet would make it wrong.
    putLe32(reply, 0, goodCrc ? zlibCrc(reply) : 0xDEADBEEFu);
    return reply;
}

// The hand-made reply with one byte changed and its checksum made good again.
QByteArray handMadeReplyWith(int offset, quint8 value)
{
    QByteArray reply = handMadeReply();
    reply[offset] = char(value);
    // The old checksum has to be cleared first, because the new one is taken over the packet with
    // this field zero. The offset must therefore be 4 or more, or the changed byte would be
    // overwritten here.
    putLe32(reply, 0, 0);
    putLe32(reply, 0, zlibCrc(reply));
    return reply;
}

// A panel reply is 72 bytes with no checksum written into it, and its serial is eight digits of
// text where a controller sends a packed number. Bytes not set stay zero, which also ends the
// five-letter name inside its 16-byte field.
QByteArray handMadePanelReply()
{
    QByteArray reply(72, '\0');
    reply[2] = 72;                                // packetLength u16 LE
    reply[4] = 4;                                 // device type: NV268
    reply.replace(5, 5, "Panel");                 // device name, 16 bytes
    reply.replace(37, 8, "16230123");             // serial text, 8 bytes
    const uchar net[18] = {
        0x02, 0x11, 0x22, 0x33, 0x44, 0x55,       // mac at 48
        10, 1, 2, 3,                              // ip at 54
        255, 0, 0, 0,                             // mask at 58
        10, 1, 2, 254,                            // gateway at 62
    };
    reply.replace(48, 18, QByteArray(reinterpret_cast<const char*>(net), 18));
    return reply;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so emulator
// replies, brand and recorded requests don't carry over from one case to the next.
class TestDriversSearcher : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;

    void pointSearchAt(quint16 port)
    {
        QSettings settings;
        // Naming loopback as the only target keeps the searches on this machine; with no target
        // configured the searcher broadcasts.
        settings.setValue(QStringLiteral("Discovery/targets"), QStringList{QStringLiteral("127.0.0.1")});
        settings.setValue(QStringLiteral("Discovery/port"), port);
        // Port 0 asks the system for any free port, so a test doesn't fail because the default
        // 50002 is taken.
        settings.setValue(QStringLiteral("Discovery/localPort"), 0);
    }

private slots:
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->startDiscovery());
        // Comes after startDiscovery(), so that the port written to the settings is the one the
        // emulator listens on.
        pointSearchAt(m_emulator->discoveryPort());
    }

    void cleanup() { m_emulator.reset(); }

    void requestLayout()
    {
        const uchar head[] = {
            0x04, 0x00,             // packet type 4
            0x00, 0x00, 0x00, 0x00, // reserved
            0x0D, 0x00,             // packet length 13
            0x02,                   // brand YK
        };
        // Four zero bytes hold the checksum's place; with the nine bytes of head they make the 13
        // that the length field states.
        QByteArray expected(4, '\0');
        expected.append(reinterpret_cast<const char*>(head), sizeof(head));
        putLe32(expected, 0, zlibCrc(expected)); // checksum over the packet with its field zero
        QCOMPARE(DriversSearcher515::controllerRequest(BRAND_YK), expected);
        // The panel request is four bytes in all and, unlike the controller's, carries no
        // checksum.
        QCOMPARE(DriversSearcher515::panelRequest(), QByteArray::fromHex("00000400"));
    }

    void settingsDefaults()
    {
        // Removes the whole group that init() has just written, so the defaults show. The next
        // init() writes it again.
        QSettings().remove(QStringLiteral("Discovery"));
        QVERIFY(DriversSearcher515::configuredTargets().isEmpty()); // broadcast in the program, never here
        QCOMPARE(DriversSearcher515::discoveryPort(), quint16(50002));
        QCOMPARE(DriversSearcher515::localPort(), quint16(50002));
    }

    void fullSearchFindsTheEmulator()
    {
        // Unpacks to 16230123: 5 + 11 = 16, week 23, number 0123 padded to four digits.
        m_emulator->setSerial((5u << 19) | (23u << 13) | 123u);
        Search search;
        QVERIFY(search.all());
        QCOMPARE(search.started.count(), 1);
        QCOMPARE(search.found.count(), 1);
        const DriverInfo info = search.at(0);
        // The emulator's network settings in use: 0a1b2c3d4e5f, 192.168.1.10/24, gw .1, dns 8.8.8.8, dhcp 2.
        QCOMPARE(info.address(), QStringLiteral("192.168.1.10"));
        QCOMPARE(info.getIp(), QHostAddress(QStringLiteral("192.168.1.10")));
        QCOMPARE(info.getMask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(info.getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
        QCOMPARE(info.getDNS(), QHostAddress(QStringLiteral("8.8.8.8")));
        QCOMPARE(info.getMac(), QStringLiteral("0A:1B:2C:3D:4E:5F"));
        QCOMPARE(info.getUseDHCP(), true);
        QCOMPARE(info.getName(), QStringLiteral("Emulated"));
        QCOMPARE(info.getSerialNumberStr(), QStringLiteral("16230123"));
        QCOMPARE(info.getDeviceType(), DEVICE_NV515);
        QCOMPARE(info.getBrandId(), BRAND_NOLVEX);
        QCOMPARE(search.searcher.getDriversCount(), 1);
        QVERIFY(search.said(QStringLiteral("Driver found")));
        QVERIFY(search.said(QStringLiteral("Socket closed")));

        // Brand 0, brand 2, then the panel request; nothing for brand 1.
        QTRY_COMPARE(m_emulator->discoveryRequests().size(), 3);
        const QList<QByteArray> requests = m_emulator->discoveryRequests();
        QCOMPARE(requests.at(0), DriversSearcher515::controllerRequest(BRAND_NOLVEX));
        QCOMPARE(requests.at(1), DriversSearcher515::controllerRequest(BRAND_YK));
        QCOMPARE(requests.at(2), DriversSearcher515::panelRequest());
    }

    // The window ends while the program was busy: a reply that had arrived still counts.
    void replyUnreadWhenTheWindowEndsCounts()
    {
        // Avoids Search::all(), whose wait() would run the event loop and let the searcher read
        // the reply in the normal way.
        Search search;
        search.searcher.searchDrivers();
        QDeadlineTimer deadline(SearchCeilingMs);
        // Only the socket is polled, so the emulator has to answer without help from this thread's
        // event loop.
        while (!search.searcher.replyWaiting() && !deadline.hasExpired())
            QThread::msleep(5); // no event loop runs, as on a busy GUI thread
        QVERIFY(search.searcher.replyWaiting());
        // Closing must read the pending datagrams first. Both signals are checked straight
        // afterwards with no wait, so they have to be emitted inside this call.
        search.searcher.endWindowNow();
        QCOMPARE(search.found.count(), 1);
        QCOMPARE(search.done.count(), 1);
    }

    void brandSearchAndEveryField()
    {
        m_emulator->setBrand(2);
        m_emulator->setDiscoveryReplies({handMadeReply()});
        Search search;
        QVERIFY(search.brand(BRAND_YK));
        // A search for one brand doesn't announce searchingStarted, and it sends a single request,
        // where the full search sends three.
        QCOMPARE(search.started.count(), 0);
        QCOMPARE(m_emulator->discoveryRequests().size(), 1);
        QCOMPARE(search.found.count(), 1);
        const DriverInfo info = search.at(0);
        QCOMPARE(info.getName(), QStringLiteral("Hall16CharsName!"));
        QCOMPARE(info.address(), QStringLiteral("192.168.7.40"));
        QCOMPARE(info.getMask(), QHostAddress(QStringLiteral("255.255.254.0")));
        QCOMPARE(info.getGateway(), QHostAddress(QStringLiteral("192.168.7.1")));
        QCOMPARE(info.getDNS(), QHostAddress(QStringLiteral("9.9.9.9")));
        QCOMPARE(info.getMac(), QStringLiteral("00:08:DC:1A:2B:3C"));
        QCOMPARE(info.getUseDHCP(), true);
        QCOMPARE(info.getSerialNumberStr(), QStringLiteral("26080077"));
        QCOMPARE(info.getDeviceType(), DEVICE_NV296_MASTER);
        QCOMPARE(info.getBrandId(), BRAND_YK);
    }

    void panelReply()
    {
        m_emulator->setPanelDiscoveryReplies({handMadePanelReply()});
        Search search;
        QVERIFY(search.all());
        QCOMPARE(search.found.count(), 2); // the controller and the panel
        // The panel comes second because its request is sent after the controller requests.
        const DriverInfo panel = search.at(1);
        QCOMPARE(panel.getDeviceType(), DEVICE_NV268);
        QCOMPARE(panel.getName(), QStringLiteral("Panel"));
        QCOMPARE(panel.address(), QStringLiteral("10.1.2.3"));
        QCOMPARE(panel.getMask(), QHostAddress(QStringLiteral("255.0.0.0")));
        QCOMPARE(panel.getGateway(), QHostAddress(QStringLiteral("10.1.2.254")));
        QCOMPARE(panel.getMac(), QStringLiteral("02:11:22:33:44:55"));
        // The panel's text serial must end up as the same packed number a controller would send:
        // (5 << 19) | (23 << 13) | 123.
        QCOMPARE(panel.getSerialNumber(), Crypt::serialFromString(QStringLiteral("16230123")));
        QVERIFY(search.said(QStringLiteral("Touch panel found")));
    }

    // Each row spoils one thing and leaves the rest valid, so a failing row points to the check
    // that let it through. The rows with a wrong type, length, device or brand still carry a good
    // checksum.
    void malformedRepliesIgnored_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text"); // reported besides "Datagram arrived"; empty: nothing
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("too short") << handMadeReply().left(563) << QString();
        QTest::newRow("too long") << handMadeReply() + QByteArray(1, '\0') << QString();
        QTest::newRow("wrong checksum") << handMadeReply(4, 564, false) << QStringLiteral("Wrong CRC");
        QTest::newRow("wrong packet type") << handMadeReply(5) << QString();
        // The field claims 600 bytes in a datagram of 564; the datagram's real size is right, so
        // only the field can give it away.
        QTest::newRow("length field past the packet") << handMadeReply(4, 600) << QStringLiteral("Inconsistent packet length");
        QTest::newRow("request echoed") << DriversSearcher515::controllerRequest(BRAND_NOLVEX) << QString();
        QTest::newRow("device type no controller has") << handMadeReplyWith(12, 200) << QString();
        QTest::newRow("brand no controller has") << handMadeReplyWith(100, 7) << QString();
    }

    void malformedRepliesIgnored()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        m_emulator->setDiscoveryReplies({reply});
        Search search;
        QVERIFY(search.brand(BRAND_NOLVEX));
        QCOMPARE(search.found.count(), 0);
        QCOMPARE(search.searcher.getDriversCount(), 0);
        // Proves the reply was delivered. Without this, finding nothing would also pass if the
        // datagram had never come. The reply's brand isn't the reason either: duplicateAddedOnce()
        // finds the same YK reply in a search for this brand.
        QVERIFY(search.said(QStringLiteral("Datagram arrived")));
        if (!text.isEmpty())
            QVERIFY(search.said(text));
    }

    void duplicateAddedOnce()
    {
        m_emulator->setDiscoveryReplies({handMadeReply(), handMadeReply()});
        Search search;
        QVERIFY(search.brand(BRAND_NOLVEX));
        QCOMPARE(search.found.count(), 1);
        QCOMPARE(search.saidCount(QStringLiteral("Driver found")), 1);
    }

    void dhcpOnlyForTwo()
    {
        QByteArray reply = handMadeReply();
        // Offset 51, the last of the network bytes. Only the value 2 means DHCP is in use, so 1
        // must read as false.
        reply[29 + 22] = 1; // fixed address
        putLe32(reply, 0, 0);
        putLe32(reply, 0, zlibCrc(reply));
        DriverInfo info;
        QVERIFY(DriversSearcher515::parseControllerReply(reply, info));
        QCOMPARE(info.getUseDHCP(), false);
    }

    void replyFromAnotherPortDropped()
    {
        // The emulator stays silent, so the only datagram that can arrive is the stranger's.
        m_emulator->setDiscoveryReplies({});
        Search search;
        // Called directly, not through brand(), because the datagram has to be sent after the
        // socket is bound and before the wait begins.
        search.searcher.searchDrivers(BRAND_NOLVEX);
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        // A fully valid reply from the right address: the sender's port is the only thing that can
        // get it dropped.
        QCOMPARE(stranger.writeDatagram(handMadeReply(), QHostAddress(QHostAddress::LocalHost), search.searcher.boundPort()),
                 qint64(564));
        QVERIFY(search.done.wait(SearchCeilingMs));
        QCOMPARE(search.found.count(), 0);
        QVERIFY(search.said(QStringLiteral("Unknown UDP port: %1").arg(stranger.localPort())));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
NV_TEST_MAIN(TestDriversSearcher)
#include "tst_driverssearcher.moc"
