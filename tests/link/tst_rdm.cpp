// RDM through the controller: request frames, UIDs, answer checks, the command queue, and
// discovery and requests against the emulated controller's responders on 127.0.0.1.

#include "link/abstractrdmdevice.h"
#include "link/rdm515.h"
#include "link/rdmpacket.h"
#include "link/rdmqueue.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace linktest;

namespace {

// Non-hex characters are skipped by fromHex, so callers may group the fields of a frame with
// spaces.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The 16-bit sum of the bytes, computed apart from the program's code.
QByteArray withChecksum(QByteArray frame)
{
    // Worked on the DEVICE_INFO frame below: cc + 01 + 18 gives e5, the destination's 01 makes e6,
    // the port's 01 makes e7, and 20 and 60 bring it to 167, so the bytes 01 67 are appended, high
    // byte first.
    int sum = 0;
    // Plain char may be signed, in which case cc would count as -52; the cast keeps each byte in 0
    // to 255.
    for (char c : frame)
        sum += quint8(c);
    frame.append(char((sum >> 8) & 0xFF));
    frame.append(char(sum & 0xFF));
    return frame;
}

// Sets only the UID and the label; the other fields stay as the emulator's type initialises them,
// and a test that needs more fills them in afterwards.
EmulatedRdm::Responder responder(quint64 uid, const QByteArray& label = QByteArray())
{
    EmulatedRdm::Responder r;
    r.uid = uid;
    r.label = label;
    return r;
}

// UIDs run upwards without gaps: a count of 3 from ...0100 gives ...0100, ...0101 and ...0102.
// Tests rely on the first one to check the order of what was found.
QList<EmulatedRdm::Responder> responders(int count, quint64 first)
{
    QList<EmulatedRdm::Responder> list;
    for (int i = 0; i < count; ++i)
        list.append(responder(first + quint64(i)));
    return list;
}

// Its bytes in big-endian order are 4e 56 00 00 00 2a, the same as the source field spelled out in
// labelResponse.
const RdmUid kUid(0x4E560000002Aull, QDataStream::BigEndian);

// An E1.20 response from kUid to a GET DEVICE_LABEL, spelled out byte by byte.
QByteArray labelResponse(quint8 type = 0x00, quint8 commandClass = 0x21, quint16 pid = 0x0082)
{
    QByteArray frame;
    frame += hex("cc01");
    // The message length counts from the start code to the last data byte and leaves out the two
    // checksum bytes: 24 bytes of header plus 4 for "Wash" is 28, and the whole frame is 30.
    frame += char(24 + 4);                              // message length
    frame += hex("000000000000");                       // destination: us
    frame += hex("4e560000002a");                       // source: the device asked
    frame += hex("00");                                 // transaction
    frame += char(type);                                // response type
    frame += hex("00");                                 // message count
    frame += hex("0000");                               // sub-device
    frame += char(commandClass);
    // The parameter id goes high byte first: 0x0082 becomes 00 82.
    frame += char(pid >> 8);
    frame += char(pid & 0xFF);
    frame += char(4);                                   // parameter data length
    frame += QByteArray("Wash");
    // The sum is taken last, over whatever type, class and parameter were asked for, so an altered
    // response still has a valid checksum and is refused for the altered field.
    return withChecksum(frame);
}

} // namespace

// Every test function and every data row gets its own emulator and a freshly logged-in session, so
// responders, faults and request logs left by one never reach the next.
class TestRdm : public QObject
{
    Q_OBJECT

    ControllerEmulator* m_emulator = nullptr;
    // Talks to m_emulator, so it is made after the emulator has started and released before the
    // emulator is deleted.
    std::unique_ptr<Upgrader_NV296> m_session;

    // The object is reached through the session, so it may be used only between connectSession and
    // cleanup.
    Rdm515* rdm() { return m_session->rdm(); }

    // A logged-in NV296 session with short RDM waits.
    void connectSession()
    {
        m_session = makeSession<Upgrader_NV296>(*m_emulator);
        // The current timings are read and only the three RDM values changed, which leaves the
        // session's other waits as they were. Short waits keep the tests with unanswered requests
        // quick.
        Upgrader_515_517_296::Timings timings = m_session->timings();
        timings.rdmPollMs = 5;
        timings.rdmTrials = 2;
        timings.rdmWaitMs = 50;
        m_session->setTimings(timings);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
    }

private slots:
    // Runs once, before any spy exists: QSignalSpy stores signal arguments as QVariant and needs
    // their types known to the meta-type system.
    void initTestCase() { AbstractRdmDevice::registerMetaTypes(); }

    void init()
    {
        m_emulator = new ControllerEmulator(ControllerEmulator::NV296);
        QVERIFY(m_emulator->start());
        connectSession();
    }

    void cleanup()
    {
        // The session goes first, while the emulator it is connected to still exists.
        m_session.reset();
        delete m_emulator;
        m_emulator = nullptr;
    }

    void packetFrames_data()
    {
        QTest::addColumn<QByteArray>("uid");
        // Kept as int so a row can say -1; the test masks it to 16 bits before building the
        // packet.
        QTest::addColumn<int>("subDevice");
        QTest::addColumn<int>("commandClass");
        QTest::addColumn<int>("pid");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("frame");
        // Spelled out completely, checksum included, so that one row does not depend on
        // withChecksum.
        QTest::newRow("GET DEVICE_INFO to 0000:00000001")
            << hex("000000000001") << 0 << 0x20 << 0x0060 << QByteArray()
            << hex("cc 01 18"            // start code, sub-start, message length 24
                   "000000000001"        // destination
                   "000000000000"        // source
                   "00 01 00"            // transaction, port 1, message count
                   "0000 20 0060 00"     // sub-device, class, pid, data length
                   "0167");              // checksum
        // Message length 1c is 28, the 24 header bytes plus 4 of data; the data length byte before
        // the data is 04.
        QTest::newRow("four data bytes")
            << hex("4e560000002a") << 3 << 0x30 << 0x00F0 << hex("01020304")
            << withChecksum(hex("cc 01 1c 4e560000002a 000000000000 00 01 00 0003 30 00f0 04 01020304"));
        // Masking -1 with 0xFFFF gives 0xFFFF, the value E1.20 uses to address all sub-devices.
        QTest::newRow("sub-device -1 as FF FF")
            << hex("4e560000002a") << -1 << 0x20 << 0x0082 << QByteArray()
            << withChecksum(hex("cc 01 18 4e560000002a 000000000000 00 01 00 ffff 20 0082 00"));
        // Here the length byte is 38, which is 24 + 32 = 56, and the data length is 20, which is
        // 32.
        QTest::newRow("a 32-byte label")
            << hex("ffffffffffff") << 0 << 0x30 << 0x0082 << QByteArray(32, 'z')
            << withChecksum(hex("cc 01 38 ffffffffffff 000000000000 00 01 00 0000 30 0082 20") + QByteArray(32, 'z'));
    }

    void packetFrames()
    {
        QFETCH(QByteArray, uid);
        QFETCH(int, subDevice);
        QFETCH(int, commandClass);
        QFETCH(int, pid);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, frame);
        const RdmPacket packet(RdmUid::fromBytes(uid.constData()), quint16(subDevice & 0xFFFF), quint8(commandClass), 1,
                               quint16(pid), data);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(packet.packet().toHex(' '), frame.toHex(' '));
        // 26 is the 24 header bytes plus the 2 of the checksum, so a request without data is 26
        // bytes long.
        QCOMPARE(packet.packet().size(), 26 + data.size());
    }

    void packetRefusesMoreThanTheTunnelCarries()
    {
        // The limit is on the whole frame: 229 + 26 = 255 bytes still passes, while 230 would make
        // 256 and yields an empty array instead of a cut frame.
        QCOMPARE(RdmPacket(kUid, 0, 0x30, 1, 0x0082, QByteArray(229, 'a')).packet().size(), 255);
        QVERIFY(RdmPacket(kUid, 0, 0x30, 1, 0x0082, QByteArray(230, 'a')).packet().isEmpty());
    }

    void uidConversions()
    {
        const RdmUid big(0x0000A1B2C3D4E5F6ull, QDataStream::BigEndian);
        QCOMPARE(big.toByteArray(), hex("a1b2c3d4e5f6"));
        // The text form splits the 48 bits into 16 for the manufacturer and 32 for the device, in
        // upper case; manufacturerIdHex gives the same 16 bits in lower case.
        QCOMPARE(big.toString(), QStringLiteral("A1B2:C3D4E5F6"));
        QCOMPARE(big.manufacturerIdHex(), QStringLiteral("a1b2"));
        const RdmUid little(0x0000A1B2C3D4E5F6ull, QDataStream::LittleEndian);
        // The byte order decides only how the number is laid out in bytes. Here they come out
        // reversed, yet toUint64 returns the number that was passed in.
        QCOMPARE(little.toByteArray(), hex("f6e5d4c3b2a1"));
        QCOMPARE(little.toUint64(), 0x0000A1B2C3D4E5F6ull);
        // The top 16 bits change nothing.
        QCOMPARE(RdmUid(0x1122A1B2C3D4E5F6ull, QDataStream::BigEndian), big);
        QCOMPARE(RdmUid(0x1122A1B2C3D4E5F6ull, QDataStream::LittleEndian), little);
        QCOMPARE(RdmUid(0x1122A1B2C3D4E5F6ull, QDataStream::LittleEndian).toUint64(), 0x0000A1B2C3D4E5F6ull);
        QCOMPARE(RdmUid(0xFFFFFFFFFFFFull, QDataStream::BigEndian).toString(), QStringLiteral("FFFF:FFFFFFFF"));
        QCOMPARE(RdmUid().toString(), QStringLiteral("0000:00000000"));
    }

    void answerChecks_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("taken");
        // The rows below start from this accepted answer and change it in one place or more, so
        // the offsets used are those of its layout: length at 2, source at 9 to 14, data length at
        // 23.
        const QByteArray good = labelResponse();
        QTest::newRow("ACK") << good << true;
        // A part of a longer answer counts as taken, and its data is handed out like that of a
        // complete one.
        QTest::newRow("ACK_OVERFLOW part") << labelResponse(0x03) << true;
        // The end of the frame comes from its own message length, so 20 zero bytes after the
        // checksum must not disturb it.
        QTest::newRow("with a tail") << good + QByteArray(20, '\0') << true;
        QTest::newRow("empty") << QByteArray() << false;
        // Three bytes fewer takes away the checksum and the last letter of the label.
        QTest::newRow("cut short") << good.left(good.size() - 3) << false;
        QByteArray checksum = good;
        checksum[checksum.size() - 1] = char(checksum.at(checksum.size() - 1) + 1);
        QTest::newRow("bad checksum") << checksum << false;
        QByteArray source = good;
        // Byte 14 is the last of the source UID, turning ...2a into ...2b.
        source[14] = char(0x2B);
        // The old checksum is cut off and a new one computed, which leaves the wrong UID as the
        // only reason to refuse the frame.
        QTest::newRow("another device") << withChecksum(source.left(source.size() - 2)) << false;
        QTest::newRow("ACK_TIMER") << labelResponse(0x01) << false;
        QTest::newRow("NACK") << labelResponse(0x02) << false;
        QTest::newRow("another class") << labelResponse(0x00, 0x31) << false;
        QTest::newRow("another parameter") << labelResponse(0x00, 0x21, 0x0081) << false;
        QByteArray pdl = good;
        // Data length 200 and message length 224 agree with each other (24 + 200), but the array
        // holds just 30 bytes. The claimed lengths must be held against the real size before any
        // data is read.
        pdl[23] = char(200);
        pdl[2] = char(224);
        QTest::newRow("data length past the bytes") << pdl << false;
        QByteArray mismatch = good;
        // 20 is less than the 24 header bytes alone, while the data length still says 4 and would
        // need 28.
        mismatch[2] = char(20);
        QTest::newRow("message length against the data length") << mismatch << false;
        QByteArray start = good;
        start[0] = char(0xCD);
        QTest::newRow("start code") << start << false;
    }

    void answerChecks()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, taken);
        // A request of class 0x20 expects an answer of class 0x21 from the same UID with the same
        // parameter id.
        const RdmPacket request(kUid, 0, 0x20, 1, 0x0082, {});
        QByteArray data;
        QCOMPARE(request.readResponse(frame, &data), taken);
        if (taken)
            QCOMPARE(data, QByteArray("Wash"));
    }

    void queueOrders()
    {
        // The sub-device number serves as a tag: it sets otherwise equal commands apart, so the
        // order they leave the queue in can be read off.
        const auto command = [](int sub) {
            return QSharedPointer<RdmCommandBase>(new RdmGetDeviceLabelCommand(RdmDev(kUid, sub, 0)));
        };
        // Empties the queue while reading it, so each step that ends with this call leaves a clean
        // start for the next. The cast needs plain device commands, so no group may be queued at
        // that time.
        const auto order = [](RdmQueue& queue) {
            QList<int> subs;
            while (!queue.isEmpty())
                subs << static_cast<RdmCommand*>(queue.pop_front().data())->device().subDevice;
            return subs;
        };
        // A = 1, B = 2, C = 3: C at high priority goes ahead of A and B.
        RdmQueue queue;
        queue.push_back(command(1));
        queue.push_back(command(2));
        queue.push_front(command(3));
        QCOMPARE(order(queue), QList<int>({3, 1, 2}));
        // A list at the head keeps its own order: X = 7, Y = 8 before A.
        queue.push_back(command(1));
        queue.push_front(RdmCommandList{command(7), command(8)});
        QCOMPARE(order(queue), QList<int>({7, 8, 1}));
        // Popping an empty queue gives a null pointer.
        QVERIFY(queue.pop_front().isNull());

        // The half-open range of sub-devices, whichever way round it is given.
        for (int sub = 0; sub < 5; ++sub)
            queue.push_back(command(sub));
        // A group and a null pointer join sub-devices 0 to 4. The null one must not be queued, as
        // the size checked below shows.
        queue.push_back(QSharedPointer<RdmCommandBase>(new RdmCommandGroup));
        queue.push_back(QSharedPointer<RdmCommandBase>());
        // Given as 3 to 1 it means from 1 up to but not including 3: sub-devices 1 and 2 go, 3
        // stays. Left are 0, 3, 4 and the group, which makes 4.
        queue.removeAll(kUid, {3, 1});
        QCOMPARE(queue.size(), 4);
        QCOMPARE(static_cast<RdmCommand*>(queue.pop_front().data())->device().subDevice, 0);
        QCOMPARE(static_cast<RdmCommand*>(queue.pop_front().data())->device().subDevice, 3);
        QCOMPARE(static_cast<RdmCommand*>(queue.pop_front().data())->device().subDevice, 4);
        // The group survives removal by UID and is recognised by type(), without the cast used for
        // device commands.
        QCOMPARE(queue.pop_front()->type(), 2);

        // Commands of one UID first, the others in their order.
        const RdmUid other(7, QDataStream::BigEndian);
        queue.push_back(QSharedPointer<RdmCommandBase>(new RdmGetDeviceLabelCommand(RdmDev(other, 1, 0))));
        queue.push_back(command(5));
        queue.push_back(QSharedPointer<RdmCommandBase>(new RdmGetDeviceLabelCommand(RdmDev(other, 2, 0))));
        queue.push_back(command(6));
        // Before this the order is other 1, kUid 5, other 2, kUid 6. Moving kUid's commands ahead
        // gives 5, 6, 1, 2, with the order inside both sets unchanged.
        queue.reorderFirst(kUid);
        QCOMPARE(order(queue), QList<int>({5, 6, 1, 2}));
    }

    void discoveryFillsTheLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // The expected page counts put the page limit somewhere from 100 to 127 UIDs: 100 fit on
        // one page, 128 need a second.
        QTest::newRow("100 on line 1") << 0 << 100 << 1;
        QTest::newRow("128: pages 0 and 1") << 1 << 128 << 2;
        QTest::newRow("200 on line 2") << 1 << 200 << 2;
    }

    void discoveryFillsTheLines()
    {
        QFETCH(int, line);
        QFETCH(int, count);
        QFETCH(int, pages);
        m_emulator->setRdmResponders(line, responders(count, 0x4E5600000100ull));
        // The other line gets three devices with different UIDs, so a search that mixed up the
        // lines would show in the count and in the first UID.
        m_emulator->setRdmResponders(1 - line, responders(3, 0x4E5600009000ull));
        QSignalSpy found(rdm(), &Rdm515::foundRdmDevices);
        QSignalSpy uids(m_session.get(), &Upgrader_515_517_296::rdmSearchResult);
        QSignalSpy labels(rdm(), &Rdm515::deviceLabelUpdated);
        QSignalSpy progress(rdm(), &Rdm515::searchingProgress);
        // Drops what the login sent, so that the commands counted later belong to the search.
        m_emulator->clearReceived();
        // The search and the queries after it are finished when this returns, which is why the
        // spies are read at once without waiting.
        m_session->rdmSearch(line);

        QCOMPARE(found.count(), 1);
        const auto devices = found.at(0).at(0).value<QList<QSharedPointer<AbstractRdmDevice>>>();
        QCOMPARE(found.at(0).at(1).toInt(), line);
        QCOMPARE(devices.size(), count);
        QCOMPARE(devices.first()->uid(), RdmUid(0x4E5600000100ull, QDataStream::BigEndian));
        QCOMPARE(devices.last()->universeIndex(), line);
        QCOMPARE(uids.count(), 1);
        QCOMPARE(uids.at(0).at(0).value<QList<RdmUid>>().size(), count);
        QCOMPARE(m_emulator->receivedCount('<'), pages);
        // Eight queries per device, with the progress ending at 100.
        QCOMPARE(labels.count(), count);
        // With 100 devices that is 800 progress signals, one for each query.
        QCOMPARE(progress.count(), 8 * count);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        int perLine = 0;
        // Counts only requests that arrived on the searched line; any sent to the other one would
        // leave this total short.
        for (const EmulatedRdm::Request& request : m_emulator->rdmRequests())
            perLine += request.line == line ? 1 : 0;
        QCOMPARE(perLine, 8 * count);
    }

    void discoveryEndings_data()
    {
        // In these columns -1 stands for no limit or no change: polls that never finish, the true
        // device count, and no page fault.
        QTest::addColumn<int>("unfinishedPolls");
        QTest::addColumn<int>("claimedCount");
        QTest::addColumn<int>("pageFault");
        QTest::addColumn<int>("foundSignals");
        QTest::addColumn<int>("devices");
        // After five polls the search gives up, but it still emits its result with an empty list,
        // so a listener is told of the end.
        QTest::newRow("five unfinished polls") << -1 << -1 << -1 << 1 << 0;
        QTest::newRow("finished at the fourth poll") << 3 << -1 << -1 << 1 << 3;
        QTest::newRow("a count of 0") << 0 << 0 << -1 << 1 << 0;
        // The page claims 200 entries while three devices exist; just those three may come out.
        QTest::newRow("a page claiming 200") << 0 << -1 << 200 << 1 << 3;
    }

    void discoveryEndings()
    {
        QFETCH(int, unfinishedPolls);
        QFETCH(int, claimedCount);
        QFETCH(int, pageFault);
        QFETCH(int, foundSignals);
        QFETCH(int, devices);
        m_emulator->setRdmResponders(0, responders(3, 0x4E5600000100ull));
        m_emulator->setRdmUnfinishedPolls(unfinishedPolls);
        m_emulator->setRdmClaimedCount(claimedCount);
        if (pageFault > 0)
            m_emulator->addFault({'<', ControllerEmulator::PageOverclaim, pageFault, 0, 1});
        QSignalSpy found(rdm(), &Rdm515::foundRdmDevices);
        QSignalSpy uids(rdm(), &Rdm515::rdmSearchResult);
        m_emulator->clearReceived();
        m_session->rdmSearch(0);
        QCOMPARE(found.count(), foundSignals);
        QCOMPARE(uids.count(), foundSignals);
        QCOMPARE(found.at(0).at(0).value<QList<QSharedPointer<AbstractRdmDevice>>>().size(), devices);
        // Five polls when the search never finishes, otherwise the unfinished ones plus the one
        // that reports the end: 3 gives 4, and 0 gives 1.
        QCOMPARE(m_emulator->receivedCount('9'), unfinishedPolls < 0 ? 5 : unfinishedPolls + 1);
        // Pages are asked for only when the search has finished with a count above 0.
        QCOMPARE(m_emulator->receivedCount('<'), unfinishedPolls < 0 || claimedCount == 0 ? 0 : 1);
    }

    void discoveryStartAnswers()
    {
        m_emulator->setRdmResponders(0, responders(2, 0x4E5600000100ull));
        QSignalSpy found(rdm(), &Rdm515::foundRdmDevices);
        // A refusal of ':' still polls.
        m_emulator->addFault({':', ControllerEmulator::Nack, 4, 0, 1});
        m_session->rdmSearch(0);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).value<QList<QSharedPointer<AbstractRdmDevice>>>().size(), 2);
        // A foreign code ends the discovery without a word.
        m_emulator->addFault({':', ControllerEmulator::WrongCode, 0, 0, 1});
        m_emulator->clearReceived();
        m_session->rdmSearch(0);
        // The spy was not cleared, so the 1 is still the first search's signal and the second has
        // added none.
        QCOMPARE(found.count(), 1);
        QCOMPARE(m_emulator->receivedCount('9'), 0);
    }

    // Short answers read what they hold; fields beyond read as zero; lengths are bounded.
    void shortAnswers()
    {
        EmulatedRdm::Responder r = responder(0x4E560000002Aull);
        // Five bytes hold two whole 16-bit ids; the odd byte at the end is dropped.
        r.rawAnswers.insert(0x0050, hex("0082 00e0 01"));
        // Ten bytes, ending with the software version. Footprint, start address and sub-device
        // count lie beyond them and are expected as 0.
        r.rawAnswers.insert(0x0060, hex("0100 0007 0101 00000005"));
        // The explicit length of 9 keeps the zero byte and the text after it in the answer; the
        // label must end at that zero byte.
        r.rawAnswers.insert(0x0082, QByteArray("Wash\0more", 9));
        m_emulator->setRdmResponders(0, {r});
        const RdmDev dev(kUid, 0, 0);
        QSignalSpy parameters(rdm(), &Rdm515::supportedParametersUpdated);
        QSignalSpy info(rdm(), &Rdm515::deviceInfoUpdated);
        QSignalSpy label(rdm(), &Rdm515::deviceLabelUpdated);
        rdm()->getSupportedParameters(dev);
        rdm()->getDeviceInfo(dev);
        rdm()->getDeviceLabel(dev);
        QCOMPARE(parameters.at(0).at(1).value<QList<Rdm::RdmCategories>>(),
                 QList<Rdm::RdmCategories>({Rdm::DEVICE_LABEL, Rdm::DMX_PERSONALITY}));
        const auto data = info.at(0).at(1).value<RdmDeviceInfoData>();
        QCOMPARE(data.rdmProtocolVersion, quint16(0x0100));
        QCOMPARE(data.deviceModelId, quint16(7));
        QCOMPARE(data.productCategory, quint16(0x0101));
        QCOMPARE(data.softwareVersionId, quint32(5));
        QCOMPARE(data.dmxFootprint, quint16(0));
        QCOMPARE(data.dmxStartAddress, quint16(0));
        QCOMPARE(data.subDeviceCount, quint16(0));
        QCOMPARE(label.at(0).at(1).toString(), QStringLiteral("Wash"));

        // A sub-device count past what E1.20 allows is bounded.
        r.rawAnswers.insert(0x0060, hex("0100 0007 0101 00000005 0004 01 02 0001 ffff 00"));
        // The list given to the emulator earlier holds a copy of r, so the changed answer has to
        // be handed over again.
        m_emulator->setRdmResponders(0, {r});
        rdm()->getDeviceInfo(dev);
        QCOMPARE(info.at(1).at(1).value<RdmDeviceInfoData>().subDeviceCount, quint16(512));
    }

    // A label reads back as it was set, whatever its characters; a long one is cut on a
    // character boundary.
    void labelsRoundTrip_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("ASCII") << "Stage left" << "Stage left";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Bühne vorn – Spot") << QString::fromUtf8("Bühne vorn – Spot");
        // A label holds at most 32 bytes, so the last 8 of these 40 are lost.
        QTest::newRow("40 characters") << QString(40, 'x') << QString(32, 'x');
        // The two-byte character would take bytes 32 and 33. Cutting at 32 would leave half of it,
        // so it is dropped whole and 31 bytes remain.
        QTest::newRow("cut before a two-byte character") << QString(31, 'y') + QString::fromUtf8("é")
                                                          << QString(31, 'y');
    }

    void labelsRoundTrip()
    {
        QFETCH(QString, label);
        QFETCH(QString, readBack);
        m_emulator->setRdmResponders(0, {responder(0x4E560000002Aull, "old")});
        QSignalSpy labels(rdm(), &Rdm515::deviceLabelUpdated);
        rdm()->addCommand(QSharedPointer<RdmCommandBase>(new RdmSetDeviceLabelCommand(RdmDev(kUid, 0, 0), label)),
                          RdmQueue::HighPriority);
        // The command is queued and runs from the event loop, so the signal has to be waited for.
        QVERIFY(labels.wait(5000));
        QCOMPARE(labels.at(0).at(1).toString(), readBack);
        // The emulated device is asked as well: the signal alone would not prove that the label
        // arrived there.
        QCOMPARE(QString::fromUtf8(m_emulator->rdmResponders(0).at(0).label), readBack);
    }

    // The toggle: two requests on a lit device, three on a dark one; one device lit at most.
    void identifyToggle()
    {
        m_emulator->setRdmResponders(0, responders(2, 0x4E560000002Aull));
        const RdmDev first(kUid, 0, 0);
        const RdmDev second(RdmUid(0x4E560000002Bull, QDataStream::BigEndian), 0, 0);
        // Returns how many requests the toggle sent, or -1 if the queue did not empty in time. The
        // log is cleared first, so it holds the latest toggle alone.
        const auto toggle = [this](const RdmDev& dev) {
            m_emulator->clearRdmRequests();
            rdm()->addCommand(QSharedPointer<RdmCommandBase>(new RdmToggleIdentifyCommand(dev, 0)),
                              RdmQueue::NormalPriority);
            // The run happens on this thread, within the wait's event processing.
            if (!QTest::qWaitFor([this] { return rdm()->queue()->isEmpty(); }))
                return -1;
            return m_emulator->rdmRequests().size();
        };
        const auto lit = [this] {
            QList<int> states;
            for (const EmulatedRdm::Responder& r : m_emulator->rdmResponders(0))
                states << r.identify;
            return states;
        };
        QCOMPARE(toggle(first), 3);
        QCOMPARE(lit(), QList<int>({1, 0}));
        // Lighting the second device also has to turn the first one dark, as the states checked
        // next show.
        QCOMPARE(toggle(second), 3);
        QCOMPARE(lit(), QList<int>({0, 1}));
        QCOMPARE(toggle(second), 2);
        QCOMPARE(lit(), QList<int>({0, 0}));
        // The log is that of the last toggle, which switched a lit device off. Its second request
        // goes to the broadcast UID and so reaches all devices on the line.
        QCOMPARE(m_emulator->rdmRequests().at(1).uid, 0xFFFFFFFFFFFFull);
    }

    // Changes reach the device; those it refuses or never answers emit nothing.
    void changesAndTheirAnswers()
    {
        m_emulator->setRdmResponders(0, {responder(0x4E560000002Aull)});
        QSignalSpy personality(rdm(), &Rdm515::personalityUpdated);
        QSignalSpy address(rdm(), &Rdm515::dmxStartAddressUpdated);
        QSignalSpy info(rdm(), &Rdm515::deviceInfoUpdated);
        const RdmDev dev(kUid, 0, 0);
        // Takes ownership of the command and returns once the queue is empty. A QVERIFY failing in
        // here leaves only the lambda; the test goes on to its next line.
        const auto run = [this](RdmCommandBase* command) {
            rdm()->addCommand(QSharedPointer<RdmCommandBase>(command), RdmQueue::NormalPriority);
            QVERIFY(QTest::qWaitFor([this] { return rdm()->queue()->isEmpty(); }));
        };
        // Factory defaults reach the device, and its device info is asked for again.
        run(new RdmSetFactoryDefaultsCommand(dev));
        QCOMPARE(m_emulator->rdmResponders(0).at(0).factoryDefaults, 1);
        QCOMPARE(info.count(), 1);
        run(new RdmSetDmxStartAddressCommand(dev, 512));
        QCOMPARE(address.count(), 1);
        QCOMPARE(address.at(0).at(1).value<ushort>(), ushort(512));
        run(new RdmSetPersonalityCommand(dev, 2));
        QCOMPARE(personality.count(), 1);
        const auto reported = personality.at(0).at(1).value<QPair<quint8, quint8>>();
        QCOMPARE(int(reported.first), 2);
        QCOMPARE(int(reported.second), 2);

        // The 1 after the parameter lets one '=' request through first: the SET passes and the GET
        // that reads the value back is refused, so no signal is emitted.
        m_emulator->addFault({'=', ControllerEmulator::RdmNack, 6, 1, 1}); // the GET after the SET
        run(new RdmSetDmxStartAddressCommand(dev, 600));
        QCOMPARE(address.count(), 1);
        m_emulator->addFault({'=', ControllerEmulator::RdmStatus, 1, 1, 1});
        run(new RdmSetPersonalityCommand(dev, 1));
        // Still the one signal from personality 2, since the reading back of personality 1 failed.
        QCOMPARE(personality.count(), 1);
        QCOMPARE(info.count(), 3);
        // The device did change: a missing signal means that the new value was not confirmed, not
        // that the SET had no effect.
        QCOMPARE(m_emulator->rdmResponders(0).at(0).currentPersonality, quint8(1));
    }

    // Every spoiled answer leaves the request unanswered: no signal, no hang.
    void spoiledAnswers_data()
    {
        // The fault kind travels as an int and is cast back to the enum in the test, which spares
        // registering it as a meta type.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::newRow("NACK") << int(ControllerEmulator::RdmNack) << 0x0006;
        QTest::newRow("ACK_TIMER") << int(ControllerEmulator::RdmAckTimer) << 0;
        QTest::newRow("bad checksum") << int(ControllerEmulator::RdmBadChecksum) << 0;
        QTest::newRow("other parameter") << int(ControllerEmulator::RdmOtherPid) << 0;
        QTest::newRow("other class") << int(ControllerEmulator::RdmOtherClass) << 0;
        QTest::newRow("tunnel status") << int(ControllerEmulator::RdmStatus) << 2;
        QTest::newRow("data length past the frame") << int(ControllerEmulator::RdmPdlBeyond) << 0;
        QTest::newRow("silence") << int(ControllerEmulator::Silence) << 0;
        QTest::newRow("cut frame") << int(ControllerEmulator::ShortFrame) << 20;
        QTest::newRow("protocol NACK") << int(ControllerEmulator::Nack) << 4;
    }

    void spoiledAnswers()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        m_emulator->setRdmResponders(0, {responder(0x4E560000002Aull, "Spot")});
        QSignalSpy labels(rdm(), &Rdm515::deviceLabelUpdated);
        QSignalSpy addresses(rdm(), &Rdm515::dmxStartAddressUpdated);
        const RdmDev dev(kUid, 0, 0);
        // Each fault spoils a single request, so it is added again before the second one and the
        // third goes through.
        m_emulator->addFault({'=', ControllerEmulator::FaultKind(kind), param, 0, 1});
        rdm()->getDeviceLabel(dev);
        QCOMPARE(labels.count(), 0);
        // A silence closes the connection: the next request needs a new login.
        if (!m_session->isLoggedIn())
            QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        m_emulator->addFault({'=', ControllerEmulator::FaultKind(kind), param, 0, 1});
        // Starts as true so that the check below proves the call itself reported the missing
        // answer.
        bool answered = true;
        // 0xFFFF is returned when nothing usable came back; it cannot be mistaken for a real start
        // address, as those end at 512.
        QCOMPARE(rdm()->getDmxStartAddress(dev, &answered), ushort(0xFFFF));
        QVERIFY(!answered);
        // The session still works afterwards.
        if (!m_session->isLoggedIn())
            QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        rdm()->getDeviceLabel(dev);
        // The count is now 1, which also shows that the spoiled request was not answered late.
        QCOMPARE(labels.count(), 1);
        QCOMPARE(labels.at(0).at(1).toString(), QStringLiteral("Spot"));
    }
};

NV_TEST_GUILESS_MAIN(TestRdm)
#include "tst_rdm.moc"
