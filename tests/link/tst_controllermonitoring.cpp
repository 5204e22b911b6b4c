/*
 * Checks controller sessions against an emulated controller: monitoring, live mode, events, hub
 * modules and PID settings. A test starts an emulator, builds a session on it, and usually logs in
 * and loads replies or faults by command code. It then calls the session and compares what its
 * signals carry with what it expects, or reads back the frames the emulator recorded. Monitoring
 * calls have emitted their signals by the time they return, while live scene sends go out later
 * from the event loop and have to be waited for. The emulator is declared before the session, so
 * it outlives a session held by a local pointer.
 */
#include "link/linkframe.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "sessionfixture.h"
#include "model/projectdelay.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace linktest;

// One exchange with the controller: whatever the session sent before it has arrived.
inline bool roundTrip(Upgrader_515_517_296& session, const ControllerEmulator& emulator)
{
    // Taken before the request, so earlier exchanges with the same code do not matter; only a rise
    // of exactly one passes.
    const int before = emulator.receivedCount(0x36);
    // The file name and the result are irrelevant. The request is a marker: once it is counted, a
    // frame sent ahead of it would have been counted too, which is how the live mode tests show
    // that nothing more went out.
    session.getFileSize(QStringLiteral("none"));
    return emulator.receivedCount(0x36) == before + 1;
}

// Records the threads the session reads the project on.
class ThreadRecordingSession : public Upgrader_NV515
{
public:
    // Hands out a copy made under the lock, so the test can look at it on its own thread while the
    // session, living on another, may still append.
    QList<QThread*> projectReads() const
    {
        QMutexLocker locker(&m_mutex);
        return m_reads;
    }

protected:
    // Notes the calling thread, then leaves the lookup to the base class, so the session numbers
    // delays exactly as an ordinary one does. A session that refuses an event before looking at
    // its project leaves no entry here.
    int projectDelayIndex(const Project* project, const QSharedPointer<ProjectEvent>& event) const override
    {
        {
            // The inner block ends the lock before the base class is called, so the lookup itself
            // never runs with the mutex held.
            QMutexLocker locker(&m_mutex);
            m_reads.append(QThread::currentThread());
        }
        return Upgrader_NV515::projectDelayIndex(project, event);
    }

private:
    // Both the override and projectReads() are const, so the mutex and the list have to be
    // mutable.
    mutable QMutex m_mutex;
    // One entry for each lookup, duplicates kept. Comparing it with a one-element list therefore
    // checks the number of reads as well as the thread.
    mutable QList<QThread*> m_reads;
};

// The private slots are the test functions, and a slot whose name ends in _data supplies the rows
// for the slot without that ending. Q_OBJECT in a .cpp file needs the generated .moc file included
// after the class, as the last line does.
class TestControllerMonitoring : public QObject
{
    Q_OBJECT

    template<typename Session>
    static std::unique_ptr<Session> loggedIn(ControllerEmulator& emulator)
    {
        auto session = makeSession<Session>(emulator);
        // The QtTest check macros leave with a plain return and cannot be used in a function that
        // returns a value. A failed login comes back as null instead, and the caller must stop on
        // it with QVERIFY(session).
        if (session->login() != Upgrader::LOGIN_OK)
            return nullptr;
        // Drops the frames of the login itself, so received() and receivedCount() start from zero
        // for what the test does next. Tests that expect zero or two frames in total depend on it.
        emulator.clearReceived();
        return session;
    }

private slots:
    void dmxOutput()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV296>(emulator);
        QVERIFY(session);
        // The reply holds two lines of 512 channel bytes followed by one 16-bit count for each
        // line: 1024 + 2 + 2 = 1028 bytes.
        QByteArray payload(1028, '\0');
        for (int i = 0; i < 1024; ++i)
            payload[i] = char(i & 0xFF);
        LinkFrame::put<quint16>(payload, 1024, 512); // line 0 count
        LinkFrame::put<quint16>(payload, 1026, 10);  // line 1 count
        emulator.setPayload(0x11, payload);
        QSignalSpy values(session.get(), &Upgrader::monitoredDMXoutValues);
        session->monitorDMXout();
        // Read without waiting for the event loop: the signal has to be emitted before
        // monitorDMXout() returns. Its argument maps a line number to that line's values, cut to
        // the line's count.
        const auto lines = values.at(0).at(0).value<QHash<int, QList<int>>>();
        QCOMPARE(lines.value(0).size(), 512);
        QCOMPARE(lines.value(1), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // Channel 300 holds 44. An index above 255 shows that the line is read past the point
        // where the pattern starts over.
        QCOMPARE(lines.value(0).at(300), 300 & 0xFF);

        LinkFrame::put<quint16>(payload, 1026, 0);
        LinkFrame::put<quint16>(payload, 1024, 9999); // more than the line holds
        emulator.setPayload(0x11, payload);
        session->monitorDMXout();
        const auto second = values.at(1).at(0).value<QHash<int, QList<int>>>();
        // A line with a count of 0 keeps its key and gets an empty list, so a receiver can tell an
        // idle line from one that was not reported.
        QVERIFY(second.contains(1));
        QVERIFY(second.value(1).isEmpty());
        QCOMPARE(second.value(0).size(), 512);
    }

    void dmxInput()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // 512 channel values, a 16-bit count at offset 512 and a signal flag at offset 514, 515
        // bytes in all.
        QByteArray payload(515, '\0');
        payload[0] = 7;
        // A value above 127 is negative where char is signed. The expected 200 shows that the
        // session reads the channel as an unsigned byte.
        payload[1] = char(200);
        LinkFrame::put<quint16>(payload, 512, 2); // channels received
        payload[514] = 1;                          // signal present
        emulator.setPayload(0x10, payload);
        QCOMPARE(session->getDMXin(), QList<int>({7, 200}));
        // Only the flag changes; the count still says 2 and the values are still there. The flag
        // takes precedence, so the list is empty, yet the signal is still emitted once.
        payload[514] = 0;
        emulator.setPayload(0x10, payload);
        QSignalSpy values(session.get(), &Upgrader::monitoredDMXinValues);
        session->monitorDMXin();
        QCOMPARE(values.count(), 1);
        QVERIFY(values.at(0).at(0).value<QList<int>>().isEmpty());

        // For this model the session answers by itself: the list is empty and the signal comes
        // once, but no request is sent.
        ControllerEmulator nv517(ControllerEmulator::NV517);
        QVERIFY(nv517.start());
        auto small = loggedIn<Upgrader_NV517>(nv517);
        QVERIFY(small);
        QVERIFY(small->getDMXin().isEmpty());
        QSignalSpy none(small.get(), &Upgrader::monitoredDMXinValues);
        small->monitorDMXin();
        QCOMPARE(none.count(), 1);
        // The login frames were cleared, so zero means that neither getDMXin() nor monitorDMXin()
        // reached the controller.
        QCOMPARE(nv517.received().size(), 0);
    }

    void inputsAndOutputs()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // One reply feeds two signals. Bytes 0 to 15 are the controller's own inputs and bytes 16
        // to 271 the external ones, so external input 5 is byte 21.
        QByteArray digital(16 + 256, '\0');
        digital[0] = 1;
        digital[1] = 2; // only 1 reads true
        digital[16 + 5] = 1;
        emulator.setPayload(0x12, digital);
        QSignalSpy own(session.get(), &Upgrader::monitoredDigitalInputs);
        QSignalSpy keyboards(session.get(), &Upgrader::monitoredExternalDigitalInputs);
        session->monitorDigitalInputs();
        const auto inputs = own.at(0).at(0).value<QList<bool>>();
        QCOMPARE(inputs.size(), 16);
        QVERIFY(inputs.at(0));
        // Only a byte of exactly 1 counts as on, so the 2 stored for input 1 reads as false.
        QVERIFY(!inputs.at(1));
        const auto external = keyboards.at(0).at(0).value<QList<bool>>();
        QCOMPARE(external.size(), 256);
        QVERIFY(external.at(5));

        const uchar analog[] = {
            10, 11, 12, 13, // raw ADC readings
            20, 21, 22, 23, // values of the controller's inputs
        };
        // The raw readings come first and the values second, in one reply of 72 bytes, and each
        // group has its own signal. The two groups hold different numbers, so swapping them would
        // fail the checks below.
        emulator.setPayload(0x28, QByteArray(reinterpret_cast<const char*>(analog), 8) + QByteArray(64, '\0'));
        QSignalSpy values(session.get(), &Upgrader::monitoredAnalogInValues);
        QSignalSpy raw(session.get(), &Upgrader::monitoredAnalogInRawValues);
        session->monitorAnalogIn();
        QCOMPARE(values.at(0).at(0).value<QList<int>>(), QList<int>({20, 21, 22, 23}));
        QCOMPARE(raw.at(0).at(0).value<QList<int>>(), QList<int>({10, 11, 12, 13}));
        // Two bytes, 0x7F and 0xFF, one for each output. The second must come out as 255 and not
        // as -1, so outputs are read unsigned as well.
        emulator.setPayload(0x29, QByteArray::fromHex("7fff"));
        QSignalSpy outputs(session.get(), &Upgrader::monitoredAnalogOutValues);
        session->monitorAnalogOut();
        QCOMPARE(outputs.at(0).at(0).value<QList<int>>(), QList<int>({127, 255}));

        ControllerEmulator nv517(ControllerEmulator::NV517);
        QVERIFY(nv517.start());
        auto small = loggedIn<Upgrader_NV517>(nv517);
        QVERIFY(small);
        QSignalSpy smallValues(small.get(), &Upgrader::monitoredAnalogInValues);
        QSignalSpy smallRaw(small.get(), &Upgrader::monitoredAnalogInRawValues);
        QSignalSpy smallOut(small.get(), &Upgrader::monitoredAnalogOutValues);
        small->monitorAnalogIn();
        small->monitorAnalogOut();
        // No payload was set for this emulator. Each of the three signals is still emitted once,
        // and the input values are an empty list.
        QCOMPARE(smallValues.count(), 1);
        QCOMPARE(smallRaw.count(), 1);
        QCOMPARE(smallOut.count(), 1);
        QVERIFY(smallValues.at(0).at(0).value<QList<int>>().isEmpty());
        // Two calls, two requests: unlike DMX input, analog values are asked for on this model
        // too.
        QCOMPARE(nv517.received().size(), 2);
    }

    void pidControllers()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // Sixteen records of 12 bytes and then sixteen status bytes: 16 * 12 + 16 = 208.
        // Controller n has its record at n * 12 and its status at 192 + n.
        QByteArray payload(208, '\0');
        // Fields are little-endian. F6 FF is 0xFFF6, which is -10 as a signed 16-bit number, and
        // 00 00 20 40 is 0x40200000, the float 2.5.
        const uchar record[] = {
            1,                      // transmission
            50,                     // setpoint
            60,                     // output value
            70,                     // input value
            0xF6, 0xFF,             // error -10
            0x34, 0x12,             // reserved 0x1234
            0x00, 0x00, 0x20, 0x40, // integral 2.5f
        };
        std::memcpy(payload.data() + 12, record, 12); // controller 1
        payload[192 + 1] = 2;                          // status: any non-zero is active
        emulator.setPayload(0x34, payload);
        QSignalSpy values(session.get(), &Upgrader::monitoredControllersValues);
        session->monitorControllers();
        const auto list = values.at(0).at(0).value<QList<PidControllerInfo>>();
        // All sixteen controllers are listed whether active or not, so a position in the list is
        // the controller's number.
        QCOMPARE(list.size(), 16);
        QVERIFY(!list.at(0).active);
        QVERIFY(list.at(1).active);
        QCOMPARE(int(list.at(1).transmission), 1);
        QCOMPARE(int(list.at(1).output), 60);
        QCOMPARE(int(list.at(1).input), 70);
        QCOMPARE(int(list.at(1).reserved), 0x1234);
        QCOMPARE(int(list.at(1).setpoint), 50);
        QCOMPARE(int(list.at(1).error), -10);
        QCOMPARE(list.at(1).integral, 2.5f);

        // A refused request still emits the signal, with an empty list, so a receiver gets one
        // answer for each call and is not left showing old values as if they were new.
        ControllerEmulator::Fault nack;
        nack.code = 0x34;
        nack.kind = ControllerEmulator::Nack;
        emulator.addFault(nack);
        session->monitorControllers();
        QCOMPARE(values.count(), 2);
        QVERIFY(values.at(1).at(0).value<QList<PidControllerInfo>>().isEmpty());
    }

    void runState()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // The list replies begin with a little-endian 32-bit count followed by 16-bit numbers.
        // 02000000 is 2, then 0300 and 0700 are 3 and 7. The adjacent literals are joined before
        // fromHex() sees them.
        emulator.setPayload(0x0E, QByteArray::fromHex("02000000" "0300" "0700"));         // scenes 3, 7
        // A count of -1 must be taken as an empty list, not as a very large unsigned number.
        emulator.setPayload(0x0F, QByteArray::fromHex("ffffffff"));                       // count -1: none
        emulator.setPayload(0x0D, QByteArray::fromHex("01000000" "0200" "0500"));         // program 2 at step 5
        // The time field ffffffff becomes a null QTime. The entry is kept, so sequenceTimes still
        // lines up index by index with runningSequences.
        emulator.setPayload(0x13, QByteArray::fromHex("01000000" "0100" "0400" "ffffffff")); // sequence 1 step 4, no time
        // e8030000 is 0x3E8, or 1000 ms, expected below as QTime(0, 0, 1).
        emulator.setPayload(0x14, QByteArray::fromHex("01000000" "0900" "e8030000"));     // delay 9, 1000 ms
        QByteArray statuses(256, '\0');
        // Here only the value 1 means on, while the status byte of a PID controller counts as
        // active for any non-zero value. The 2 at index 200 guards that difference.
        statuses[4] = 1;
        statuses[200] = 2; // only 1 is on
        emulator.setPayload(0x15, statuses);
        // A 32-bit count, 72 bytes of records, then the recording flag at 76 and the recorded
        // show's number at 77. A record takes 9 bytes: the show number, a 32-bit length and a
        // 32-bit position.
        QByteArray shows(78, '\0');
        const uchar show[] = {
            0x01, 0x00, 0x00, 0x00, // one record
            0x05,                   // show 5
            0x01, 0xEB, 0x41, 0x00, // length 4,320,001 frames
            0x32, 0x00, 0x00, 0x00, // position 50 frames
        };
        std::memcpy(shows.data(), show, sizeof(show));
        shows[76] = 1; // recording
        shows[77] = 9; // show 9
        emulator.setPayload(0x2A, shows);
        QSignalSpy states(session.get(), &Upgrader::monitoredDriverStatusInfo);
        session->monitorStates();
        auto info = states.at(0).at(0).value<Upgrader::DriverStatusInfo>();
        QCOMPARE(info.activeScenes, QList<int>({3, 7}));
        QVERIFY(info.activeMasks.isEmpty());
        QCOMPARE(info.runningPrograms, (QList<QPair<int, int>>{{2, 5}}));
        QCOMPARE(info.runningSequences, (QList<QPair<int, int>>{{1, 4}}));
        QVERIFY(info.sequenceTimes.at(0).isNull());
        QCOMPARE(info.runningDelays, QList<int>({9}));
        QCOMPARE(info.delayTimes.at(0), QTime(0, 0, 1));
        QCOMPARE(info.activeStatuses, QList<int>({4}));
        QCOMPARE(info.runningShows.size(), 1);
        QCOMPARE(info.runningShows.at(0).show, 5);
        // A frame lasts 20 ms, so 4,320,000 frames make 86,400,000 ms, exactly one day, and the
        // one frame left over is the 20 ms below. QTime cannot hold 24 hours or more, so whole
        // days are carried separately.
        QCOMPARE(info.runningShows.at(0).lengthDays, 1);
        QCOMPARE(info.runningShows.at(0).length, QTime(0, 0, 0, 20));
        // 50 frames of 20 ms each are one second.
        QCOMPARE(info.runningShows.at(0).position, QTime(0, 0, 1));
        QCOMPARE(info.recordedShow, 9);

        // One exchange failing empties only its part; a count beyond the frame is cut.
        ControllerEmulator::Fault nack;
        nack.code = 0x14;
        nack.kind = ControllerEmulator::Nack;
        emulator.addFault(nack);
        // c8000000 announces 200 scenes, but only one number follows. The list stops at the end of
        // the data and holds just scene 3.
        emulator.setPayload(0x0E, QByteArray::fromHex("c8000000" "0300"));
        // Byte 77 still says 9. With the flag at 0 that number is ignored and recordedShow becomes
        // -1.
        shows[76] = 0;
        emulator.setPayload(0x2A, shows);
        session->monitorStates();
        info = states.at(1).at(0).value<Upgrader::DriverStatusInfo>();
        QVERIFY(info.runningDelays.isEmpty());
        QVERIFY(info.delayTimes.isEmpty());
        QCOMPARE(info.activeScenes, QList<int>({3}));
        // The program reply from the first round is still loaded, so this shows that the refused
        // delay request did not cost the other parts their results.
        QCOMPARE(info.runningPrograms.size(), 1);
        QCOMPARE(info.recordedShow, -1);
    }

    void notLoggedInPublishesNothing()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        // Built with makeSession() and not loggedIn(), because the point is a session that never
        // logged in. The three calls return without a signal from the two spies and without
        // sending a frame.
        auto session = makeSession<Upgrader_NV515>(emulator);
        QSignalSpy states(session.get(), &Upgrader::monitoredDriverStatusInfo);
        QSignalSpy pid(session.get(), &Upgrader::monitoredControllersValues);
        session->monitorStates();
        session->monitorControllers();
        session->monitorDMXout();
        QCOMPARE(states.count() + pid.count(), 0);
        QCOMPARE(emulator.received().size(), 0);
    }

    void liveScene()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        emulator.setDeviceType(3);
        // With driver number 2, this two-universe controller owns universes 4 and 5 (2n and 2n +
        // 1). The scene further down is filled with that in mind.
        emulator.setDriverNumber(2);
        auto session = makeSession<Upgrader_NV296_S>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        emulator.clearReceived();
        QSignalSpy text(session.get(), &Upgrader::sendText);
        // Ten states handed over within the 50 ms: the last goes out, once.
        for (int i = 0; i < 10; ++i)
            session->showLiveValues(QByteArray(512, char(i)) + QByteArray(512, char(i + 100)));
        // The loop above never returned to the event loop, so nothing could have gone out yet. The
        // wait on the next line runs the event loop until the scheduled send takes place.
        QVERIFY(session->isLiveSendPending());
        QTRY_COMPARE(emulator.receivedCount(0x16), 1);
        // Nothing else is scheduled, and a round trip after it shows nothing else went out.
        QVERIFY(!session->isLiveSendPending());
        QVERIFY(roundTrip(*session, emulator));
        QCOMPARE(emulator.receivedCount(0x16), 1); // ten changes, one frame
        // sendText also carries other lines, so only the scheduling notice is counted. Ten calls
        // must produce it once: later calls replace the held values and do not start another send.
        int scheduled = 0;
        for (const QList<QVariant>& line : text)
            scheduled += line.at(0).toString() == QLatin1String("Live scene send in 50ms") ? 1 : 0;
        QCOMPARE(scheduled, 1);
        const QByteArray frame = emulator.lastLiveFrame();
        // 3 bytes of header, 4 bytes of switch-in time and two universes of 512 bytes: 3 + 4 +
        // 1024 = 1031. The values therefore start at offset 7 and the second universe at 519.
        QCOMPARE(frame.size(), 1031);
        QCOMPARE(frame.mid(3, 4), QByteArray(4, '\0'));         // switch-in 0 for a scene
        // The loop ended with i = 9, so the last state has 9 in the first universe and 9 + 100 =
        // 109 in the second.
        QCOMPARE(frame.mid(7, 512), QByteArray(512, '\x09'));   // universe 2n
        QCOMPARE(frame.mid(519, 512), QByteArray(512, char(109))); // universe 2n + 1
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Livemode scene send"));

        // A scene is read where it lives, as this controller's two universes.
        auto scene = QSharedPointer<ProjectScene>::create();
        // Sets channels 0, 17, 34 and so on up to 510. Universe 0 gets values too, although it
        // belongs to another controller, so a wrong universe would show up as 1 where 4 is
        // expected.
        for (int channel = 0; channel < 512; channel += 17) {
            scene->setValue(0, channel, 1, true);
            scene->setValue(4, channel, 4, true);
            scene->setValue(5, channel, 5, true);
        }
        const QByteArray values = session->liveSceneValues(*scene);
        QCOMPARE(values.size(), 1024);
        QCOMPARE(int(values.at(17)), 4);
        // Universe 5 is the second half of the result, so its channel 34 is at 512 + 34 = 546.
        // Channel 1, checked next, was never set and reads 0.
        QCOMPARE(int(values.at(512 + 34)), 5);
        QCOMPARE(int(values.at(1)), 0);

        // Ending live mode forgets the values: a send due then ends it again, nothing more.
        QSignalSpy ended(session.get(), &Upgrader::liveModeEnded);
        session->endLiveMode();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!session->isLiveSceneHeld());
        QVERIFY(roundTrip(*session, emulator));
        QCOMPARE(emulator.receivedCount(0x16), 1);

        // A refused end still ends live mode here, without the signal.
        ControllerEmulator::Fault nack;
        nack.code = 0x17;
        nack.kind = ControllerEmulator::Nack;
        emulator.addFault(nack);
        // Holds values again, and with them a pending send, so that the refused end below has
        // something to forget.
        session->showLiveValues(values);
        session->endLiveMode();
        // Still 1, from the accepted end above.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!session->isLiveSceneHeld());

        // The send that was due finds nothing to show.
        QTRY_VERIFY(!session->isLiveSendPending());
        // Taken only after the pending send has run out, so a late frame cannot slip in between
        // this count and the last comparison.
        const int sent = emulator.receivedCount(0x16);

        // Asked for on another thread than the scene's, it reads nothing and sends nothing.
        QThread other;
        auto foreign = QSharedPointer<ProjectScene>::create();
        // The other thread is never started. Moving the scene changes which thread it belongs to,
        // and that alone is enough for the session to turn it down.
        foreign->moveToThread(&other);
        emulator.clearFaults();
        // Has to come before the call. It keeps the expected warning out of the log and also makes
        // the test fail if the warning is never printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Live mode asked for off the thread")));
        session->goToLiveModeScene(foreign);
        QVERIFY(!session->isLiveSceneHeld());
        QVERIFY(!session->isLiveSendPending());
        QVERIFY(roundTrip(*session, emulator));
        QCOMPARE(emulator.receivedCount(0x16), sent);
    }

    void liveProjectScene()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        emulator.setDriverNumber(0);
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        auto scene = QSharedPointer<ProjectScene>::create();
        // Channels 0 and 511 are the two ends of the universe, so a shift by one in the frame
        // would lose one of them.
        scene->setValue(0, 0, 17);
        scene->setValue(0, 511, 255);
        scene->setValue(1, 0, 99); // universe 1 is not this controller's
        session->goToLiveModeScene(scene);
        QTRY_COMPARE(emulator.receivedCount(0x16), 1);
        QByteArray frame = emulator.lastLiveFrame();
        // One universe on this model: 3 + 4 + 512 = 519 bytes.
        QCOMPARE(frame.size(), 519);
        QCOMPARE(quint8(frame.at(7)), quint8(17));
        QCOMPARE(quint8(frame.at(7 + 511)), quint8(255));
        // The session sends what it is handed; the window hands the scene again when it changes.
        scene->setValue(0, 1, 5);
        // Lets anything the change may have queued be delivered before the round trip, so a
        // session that listened to its scene would have had the chance to react.
        QCoreApplication::processEvents();
        QVERIFY(roundTrip(*session, emulator));
        QCOMPARE(emulator.receivedCount(0x16), 1);
        session->goToLiveModeScene(scene);
        QTRY_COMPARE(emulator.receivedCount(0x16), 2);
        // Offset 8 is channel 1, since the values start at 7.
        QCOMPARE(quint8(emulator.lastLiveFrame().at(8)), quint8(5));
        QSignalSpy ended(session.get(), &Upgrader::liveModeEnded);
        // Handing over a null scene is the way to leave live mode through this call, and it emits
        // liveModeEnded once.
        session->goToLiveModeScene(QSharedPointer<ProjectScene>());
        QCOMPARE(ended.count(), 1);
        scene->setValue(0, 2, 6);
        QVERIFY(!session->isLiveSendPending());
        QCoreApplication::processEvents();
        QVERIFY(roundTrip(*session, emulator)); // after the change
        QCOMPARE(emulator.receivedCount(0x16), 2);
    }

    void liveProgramStep()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV296>(emulator);
        QVERIFY(session);
        auto scene = QSharedPointer<ProjectScene>::create();
        // Universes 0 and 1 are this controller's two here, unlike in liveScene() where the driver
        // number moves them to 4 and 5.
        scene->setValue(0, 3, 30);
        scene->setValue(1, 4, 40);
        auto step = QSharedPointer<ProgramStep>::create();
        step->setProjectScene(scene);
        // 2 s and 500 ms go into the frame as 2500, an unsigned 32-bit number of milliseconds at
        // offset 3.
        step->setSwitchInTime(QTime(0, 0, 2, 500));
        QSignalSpy text(session.get(), &Upgrader::sendText);
        session->sendLiveProgramStep(step);
        // Read at once, with no wait: a program step is sent during the call and does not go
        // through the delayed send used for scenes.
        const QByteArray frame = emulator.lastLiveFrame();
        QCOMPARE(LinkFrame::get<quint32>(frame, 3), 2500u);
        QCOMPARE(quint8(frame.at(7 + 3)), quint8(30));
        QCOMPARE(quint8(frame.at(7 + 512 + 4)), quint8(40));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Livemode step send"));
        QVERIFY(!session->isLiveSceneHeld()); // a step leaves live mode as it was
        // A null time must go out as 0 ms.
        step->setSwitchInTime(QTime());
        session->sendLiveProgramStep(step);
        QCOMPARE(LinkFrame::get<quint32>(emulator.lastLiveFrame(), 3), 0u);
    }

    void projectEvents_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("code");   // -1: refused, nothing sent
        QTest::addColumn<int>("number");
        // Rows may name only these two models, because projectEvents() builds an NV517 session for
        // anything that is not NV515.
        const int nv515 = ControllerEmulator::NV515, nv517 = ControllerEmulator::NV517;
        // Events without an input go through the default branch of the switch, so the state and
        // input columns of this row are not used.
        QTest::newRow("power on") << nv515 << int(ProjectEvent::PowerOn) << 0 << 0 << 16 << 0;
        QTest::newRow("digital off") << nv515 << int(ProjectEvent::DigitalInput) << int(ProjectEvent::Off) << 5 << 1 << 5;
        // External digital inputs are numbered after the controller's 16 own ones: 2 + 16 = 18.
        QTest::newRow("external digital on") << nv517 << int(ProjectEvent::ExternalDigitalInput) << int(ProjectEvent::On) << 2 << 0 << 18;
        // On the NV515 external analog inputs follow the four own ones, 3 + 4 = 7. The next row
        // has the same input on the NV517, where nothing is added and it stays 3.
        QTest::newRow("external analog, NV515") << nv515 << int(ProjectEvent::ExternalAnalogInput) << int(ProjectEvent::ValueChange) << 3 << 4 << 7;
        QTest::newRow("external analog, NV517") << nv517 << int(ProjectEvent::ExternalAnalogInput) << int(ProjectEvent::ValueChange) << 3 << 4 << 3;
        QTest::newRow("dmx on") << nv515 << int(ProjectEvent::DMXinput) << int(ProjectEvent::On) << 100 << 5 << 100;
        QTest::newRow("modbus change") << nv515 << int(ProjectEvent::ModbusInput) << int(ProjectEvent::ValueChange) << 9 << 10 << 9;
        QTest::newRow("sunset") << nv515 << int(ProjectEvent::Sunset) << 0 << 0 << 18 << 0;
        // In the refused rows the number is a filler: the test returns before it looks at it.
        QTest::newRow("digital continue") << nv515 << int(ProjectEvent::DigitalInput) << int(ProjectEvent::Continue) << 1 << -1 << 0;
        QTest::newRow("keyboard key") << nv515 << int(ProjectEvent::KeyboardKey) << int(ProjectEvent::On) << 1 << -1 << 0;
    }

    void projectEvents()
    {
        QFETCH(int, model);
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(int, input);
        QFETCH(int, code);
        QFETCH(int, number);
        // The braces matter. With parentheses, this line would declare a function taking a
        // parameter named model instead of creating an emulator.
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        std::unique_ptr<Upgrader_515_517_296> session;
        if (model == ControllerEmulator::NV515)
            session = makeSession<Upgrader_NV515>(emulator);
        else
            session = makeSession<Upgrader_NV517>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // Made with the session's own driver type, since setProject() does not keep a project
        // whose type differs, and without a project no event is sent.
        Project project(session->getDriverType());
        session->setProject(&project);
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setEventType(ProjectEvent::EventType(type));
        // The setters store the input number and the state together. Types without a case here
        // keep only what setEventType() set.
        switch (type) {
        case ProjectEvent::DigitalInput: event->setDigitalInput(input, ProjectEvent::InputState(state)); break;
        case ProjectEvent::ExternalDigitalInput: event->setExternalDigitalInput(input, ProjectEvent::InputState(state)); break;
        case ProjectEvent::ExternalAnalogInput: event->setExternalAnalogInput(input, ProjectEvent::InputState(state)); break;
        case ProjectEvent::DMXinput: event->setDMXinput(input, ProjectEvent::InputState(state)); break;
        case ProjectEvent::ModbusInput: event->setModbusInput(input, ProjectEvent::InputState(state)); break;
        default: break;
        }
        QSignalSpy text(session.get(), &Upgrader::sendText);
        session->runEventValue(event, 77);
        if (code < 0) {
            QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send FAIL"));
            QVERIFY(emulator.eventFrames().isEmpty());
            return;
        }
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send OK"));
        const QByteArray frame = emulator.eventFrames().last();
        // After the 3-byte header the frame carries three signed 32-bit numbers: the code at 3,
        // the input's number at 7 and the value at 11.
        QCOMPARE(LinkFrame::get<qint32>(frame, 3), code);
        QCOMPARE(LinkFrame::get<qint32>(frame, 7), number);
        QCOMPARE(LinkFrame::get<qint32>(frame, 11), 77);
    }

    void delayEventByPosition()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        Project project(session->getDriverType());
        QList<QSharedPointer<ProjectDelay>> delays;
        for (int i = 0; i < 3; ++i) {
            delays << QSharedPointer<ProjectDelay>::create();
            delays.last()->setName(QStringLiteral("Delay %1").arg(i));
            project.addProjectDelay(delays.last());
        }
        session->setProject(&project);
        // Delays are numbered by their position in the project, counted from zero, so the third
        // one goes out as 2.
        session->runEvent(delays.at(2));
        QCOMPARE(emulator.eventFrames().size(), 1);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 3), 15); // a delay
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 7), 2);  // the third
        // A delay of no project is not sent.
        QSignalSpy text(session.get(), &Upgrader::sendText);
        session->runEvent(QSharedPointer<ProjectDelay>::create());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send FAIL"));
        QCOMPARE(emulator.eventFrames().size(), 1);
    }

    // An event is numbered on the thread that gave the session its project, where the user
    // edits it; only the frame crosses to the session's thread. Asked on the session's own
    // thread, the project reads as none there: refused, and nothing of the project is read.
    void eventNumberedOnTheProjectsThread()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        // The pointer gives up ownership, because the session will live on another thread and must
        // not be deleted from this one. The connection to finished() below takes over its
        // deletion.
        auto* session = makeSession<ThreadRecordingSession>(emulator).release();
        Project project(session->getDriverType());
        QList<QSharedPointer<ProjectDelay>> delays;
        for (int i = 0; i < 2; ++i) {
            delays << QSharedPointer<ProjectDelay>::create();
            project.addProjectDelay(delays.last());
        }
        // Called before the session moves, so the project is tied to this thread. Calling it after
        // the move from the session's thread would reverse what the two halves of this test
        // expect.
        session->setProject(&project);
        QCOMPARE(session->getProject(), &project);
        QThread thread;
        session->moveToThread(&thread);
        connect(&thread, &QThread::finished, session, &QObject::deleteLater);
        thread.start();
        // Counted on this thread: a spy would record on the session's.
        QStringList text;
        int logins = 0;
        QObject receiver; // goes first, with whatever is still queued for it
        // With receiver as the context object, both lambdas run on this thread, through its event
        // loop. That is why text and logins need no lock, and why the waits below must keep the
        // event loop running.
        connect(session, &Upgrader::sendText, &receiver, [&text](const QString& line) { text << line; });
        connect(session, &Upgrader::loginResult, &receiver, [&logins] { ++logins; });
        // The session now lives on the other thread, so the login is queued there and its outcome
        // arrives through loginResult.
        QMetaObject::invokeMethod(session, "login", Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(logins, 1, 30000);

        QMetaObject::invokeMethod(session, "runEventValue", Qt::QueuedConnection,
                                  Q_ARG(QSharedPointer<ProjectEvent>, delays.at(1)), Q_ARG(int, 5));
        QTRY_VERIFY_WITH_TIMEOUT(text.contains(QStringLiteral("Event send FAIL")), 30000);
        QVERIFY(emulator.eventFrames().isEmpty());
        // No recorded read means that the refusal came before the session asked its project for
        // the delay's position.
        QVERIFY(session->projectReads().isEmpty());
        // Starts as true, so the check passes only if the lambda really ran and wrote false. The
        // blocking call keeps this local variable alive while the other thread writes to it.
        bool seenThere = true;
        QMetaObject::invokeMethod(
            session, [session, &seenThere] { seenThere = session->getProject() != nullptr; }, Qt::BlockingQueuedConnection);
        QVERIFY(!seenThere);

        // Clears the earlier FAIL line, so only lines of the next send are looked at.
        text.clear();
        // Called directly from this thread, where the project may be read. The frame is still sent
        // on the session's thread, so its arrival has to be waited for.
        session->runEventValue(delays.at(1), 5);
        QTRY_VERIFY_WITH_TIMEOUT(!emulator.eventFrames().isEmpty(), 10000);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 3), 15);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 7), 1);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 11), 5);
        QTRY_VERIFY_WITH_TIMEOUT(text.contains(QStringLiteral("Event send OK")), 30000);
        // Exactly one read, made here: the number was worked out before the frame crossed over,
        // and the session's thread did not look it up again.
        QCOMPARE(session->projectReads(), QList<QThread*>{QThread::currentThread()});
        // Runs on the session's thread and is waited for. It must come before quit(), which ends
        // the event loop that would carry it out.
        QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
        thread.quit();
        // A QThread must not be destroyed while it is still running, so the thread has to have
        // ended before this function returns.
        QVERIFY(thread.wait(5000));
    }

    void eventWithoutProjectIsRefused()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setPowerOn();
        QSignalSpy text(session.get(), &Upgrader::sendText);
        session->runEvent(event);
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send FAIL"));
        QVERIFY(emulator.eventFrames().isEmpty());
        Project other(QStringLiteral("nv515")); // another family text: not kept
        session->setProject(&other);
        QVERIFY(!session->getProject());
    }

    void liveStepAndModels_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("frameSize");
        // The switch-in time and header take 7 bytes and the rest is channel values: 512 for
        // NV515, 128 for NV517 and 1024 for NV296.
        QTest::newRow("NV515") << int(ControllerEmulator::NV515) << 519;
        QTest::newRow("NV517") << int(ControllerEmulator::NV517) << 135;
        QTest::newRow("NV296") << int(ControllerEmulator::NV296) << 1031;
    }

    void liveStepAndModels()
    {
        QFETCH(int, model);
        QFETCH(int, frameSize);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        std::unique_ptr<Upgrader_515_517_296> session;
        if (model == ControllerEmulator::NV515)
            session = makeSession<Upgrader_NV515>(emulator);
        else if (model == ControllerEmulator::NV517)
            session = makeSession<Upgrader_NV517>(emulator);
        else
            session = makeSession<Upgrader_NV296>(emulator);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // 2000 bytes are more than any of the three models takes, so the session must cut them to
        // its own size. The last byte of the frame being 9 shows that it ends in real values and
        // not in padding.
        session->sendLiveValues(2500, QByteArray(2000, '\x09'), QStringLiteral("Livemode step send"));
        const QByteArray frame = emulator.lastLiveFrame();
        QCOMPARE(frame.size(), frameSize);
        QCOMPARE(LinkFrame::get<quint32>(frame, 3), 2500u); // switch-in time
        QCOMPARE(frame.right(1), QByteArray(1, '\x09'));
    }

    void remoteEvents()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        // No login needed: the link connects first.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy text(session.get(), &Upgrader::sendText);
        QVERIFY(session->runEventCode(16, 0));
        QVERIFY(session->runEventCodeValue(4, 7, 200));
        // The length counts the whole frame, header included: 3 + 4 + 4 = 11, and 15 with the
        // extra 32-bit value. All numbers are little-endian.
        const uchar powerOn[] = {
            0x2B, 0x0B, 0x00,       // run_event, length 11
            0x10, 0x00, 0x00, 0x00, // code 16
            0x00, 0x00, 0x00, 0x00, // number 0
        };
        const uchar withValue[] = {
            0x2C, 0x0F, 0x00,       // run_event_value, length 15
            0x04, 0x00, 0x00, 0x00, // code 4: analog value change
            0x07, 0x00, 0x00, 0x00, // number 7
            0xC8, 0x00, 0x00, 0x00, // value 200
        };
        QCOMPARE(emulator.eventFrames().at(0), QByteArray(reinterpret_cast<const char*>(powerOn), 11));
        QCOMPARE(emulator.eventFrames().at(1), QByteArray(reinterpret_cast<const char*>(withValue), 15));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send OK"));
        ControllerEmulator::Fault wrong;
        wrong.code = 0x2B;
        wrong.kind = ControllerEmulator::WrongCode;
        emulator.addFault(wrong);
        // An answer that does not match the command counts as a failure: the call returns false
        // and the FAIL line is sent, just as for a refused event.
        QVERIFY(!session->runEventCode(1, 2));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send FAIL"));
    }

    void hubModules()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        ControllerEmulator::Module present;
        present.serial = 0x01020304;
        present.label = "Door";
        // Byte 0 is the buzzer volume, 3, and byte 1 the backlight, 2. The last four bytes,
        // 88130000, are 0x1388, a dark mode timeout of 5000.
        present.settings = QByteArray::fromHex("0302010188130000");
        ControllerEmulator::Module gone;
        gone.serial = 77;
        gone.missing = true;
        emulator.setModules({present, gone});
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // The full list holds both modules, the missing one too. requestMissingDevices() returns
        // only the one marked missing, with serial 77.
        QCOMPARE(session->requestModuleList(0x00).size(), 2);
        const auto missing = session->requestMissingDevices();
        QCOMPARE(missing.size(), 1);
        QCOMPARE(missing.at(0).serial, 77u);
        QCOMPARE(session->requestExternalModuleLabel(present.serial), QStringLiteral("Door"));
        nv459_settings_t settings;
        QVERIFY(session->requestNV459Settings(present.serial, &settings));
        QCOMPARE(int(settings.buzzerVolume), 3);
        QCOMPARE(settings.darkModeTimeout, 5000u);
        settings.backlight = 9;
        QVERIFY(session->setNV459Parameters(present.serial, settings));
        // The backlight is byte 1 of the stored settings, so this shows that the changed field
        // reached the module in its place.
        QCOMPARE(emulator.modules().at(0).settings.at(1), char(9));
        QVERIFY(session->setExternalDeviceLabel(present.serial, QStringLiteral("Gate")));
        QCOMPARE(emulator.modules().at(0).label, QByteArray("Gate"));
        QVERIFY(session->setLogicalAddress(present.serial, 12, 3));
        QCOMPARE(int(emulator.modules().at(0).digitalAddress), 12);
        emulator.clearReceived();
        session->identifyExternalModule(present.serial, true, 70000);
        // The duration is a 16-bit field at offset 12. 70000 does not fit, and its low 16 bits are
        // sent: 70000 - 65536 = 4464.
        QCOMPARE(LinkFrame::get<quint16>(emulator.received().last(), 12), quint16(4464));
        QCOMPARE(session->requestHUBFirmwareInfo(), qMakePair(QStringLiteral("hub 3.1"), QStringLiteral("boot 0.9")));

        QSignalSpy status(session.get(), &Upgrader::hubFirmwareUpgradingStatus);
        QSignalSpy end(session.get(), &Upgrader::hubFirmwareUpgradingEnd);
        QVERIFY(session->upgradeHUBFirmware(pattern(1300)));
        QCOMPARE(emulator.hubFirmware(), pattern(1300));
        // The 1300 bytes go out as blocks of 512, 512 and 276. Progress up to 90 follows the bytes
        // sent: 512 * 90 / 1300 is 35, 1024 * 90 / 1300 is 70, and all of them give 90. The 100
        // comes at the very end.
        QCOMPARE(status.at(0).at(0).toInt(), 35);
        QCOMPARE(status.at(1).at(0).toInt(), 70);
        QCOMPARE(status.at(2).at(0).toInt(), 90);
        QCOMPARE(status.last().at(0).toInt(), 100);
        QCOMPARE(end.at(0).at(0).toBool(), true);
    }

    // A hub upgrade succeeds only when every block was acknowledged: one the controller
    // refuses, answers unreadably or leaves unanswered ends it as a failure naming the block
    // it reached and what to do, nothing more is sent, and the hub's versions are read again.
    void hubUpgradeCutShortFails_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << int(ControllerEmulator::Nack) << 5 << "the controller refused it (reason 4";
        QTest::newRow("unreadable") << int(ControllerEmulator::WrongCode) << 20
                                    << "the controller stopped answering after it got the command (its answer could "
                                       "not be read";
        QTest::newRow("unanswered") << int(ControllerEmulator::Silence) << 30
                                    << "the controller stopped answering after it got the command (the controller "
                                       "stopped sending)";
    }

    void hubUpgradeCutShortFails()
    {
        QFETCH(int, kind);
        // Also the number of hub messages answered before the fault: the erase and the block - 1
        // blocks before it. For block 5 these are the erase and blocks 1 to 4, five in all.
        QFETCH(int, block);
        QFETCH(QString, why);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        // The erase, then the blocks before it, are answered.
        emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::FaultKind(kind), 4, block, 1});
        QSignalSpy end(session.get(), &Upgrader::hubFirmwareUpgradingEnd);
        QSignalSpy versions(session.get(), &Upgrader::hubFirmwareInfoString);
        QSignalSpy status(session.get(), &Upgrader::hubFirmwareUpgradingStatus);
        // 28672 bytes in blocks of 512 make the 56 blocks named in the expected message.
        QVERIFY(!session->upgradeHUBFirmware(pattern(28672)));
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.first().at(0).toBool(), false);
        const QString reason = end.first().at(1).toString();
        QVERIFY2(reason.startsWith(QStringLiteral("The hub firmware upgrade stopped at block %1 of 56: %2").arg(block).arg(why)),
                 qPrintable(reason));
        QVERIFY2(reason.endsWith(QStringLiteral("The hub holds only part of its new firmware: run the upgrade again "
                                                "before the hub is used.")),
                 qPrintable(reason));
        // No block after it went, and the progress never claims the end.
        const auto blocks = [&emulator] {
            // Hub messages share one command code, so the first byte after the header tells them
            // apart; 0x13 marks a firmware block. The comparison adds 1 or 0.
            int count = 0;
            for (const QByteArray& frame : emulator.received())
                count += LinkFrame::code(frame) == Upgrader_515_517_296::CMD_HUB_MESSAGE && LinkFrame::byteAt(frame, 3) == 0x13;
            return count;
        };
        // The block that failed did reach the emulator and is counted, so the total equals its
        // number. A repeated block or one sent after it would make the total larger.
        QCOMPARE(blocks(), block);
        QVERIFY(!status.isEmpty());
        QVERIFY(status.last().at(0).toInt() < 100);
        QVERIFY(!versions.isEmpty());
    }

    void pidParametersAndRdm()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = loggedIn<Upgrader_NV515>(emulator);
        QVERIFY(session);
        QSignalSpy result(session.get(), &Upgrader::setPidParamsResult);
        session->setPidParams(3, 1.5f, 0.25f, 0.0f, 100.0f, -100.0f);
        QCOMPARE(result.at(0).at(0).toInt(), 3);
        QCOMPARE(result.at(0).at(1).toBool(), true);
        const QByteArray frame = emulator.received().last();
        // The five floats fill the end of the frame, so the last one starts at 27 - 4 = 23.
        // Finding -100 there shows that the arguments keep their order.
        QCOMPARE(frame.size(), 27);
        QCOMPARE(LinkFrame::get<float>(frame, 23), -100.0f);
        session->rdmSetMode(1, 2);
        // Code 0x38, length 5 as a little-endian 16-bit number, then the two arguments as one byte
        // each.
        QCOMPARE(emulator.received().last(), QByteArray::fromHex("3805000102"));
    }
};

NV_TEST_GUILESS_MAIN(TestControllerMonitoring)
#include "tst_controllermonitoring.moc"
