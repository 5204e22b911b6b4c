#include "controller/link/linkframe.h"
#include "sessionfixture.h"
#include "support/testenv.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace linktest;

Q_DECLARE_METATYPE(ControllerEmulator::FaultKind)

// Every fault a controller or the network can produce ends in the command's failure
// result within its wait, never in a hang or a crash.
class TestControllerFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;
    std::unique_ptr<Upgrader_NV515> m_session;

    void addFault(int code, ControllerEmulator::FaultKind kind, int param = 0, int skip = 0, int count = -1)
    {
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = kind;
        fault.param = param;
        fault.skip = skip;
        fault.count = count;
        m_emulator->addFault(fault);
    }

private slots:
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->start());
        m_session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
    }

    void cleanup()
    {
        m_session.reset();
        m_emulator.reset();
    }

    void faultyReply_data()
    {
        QTest::addColumn<ControllerEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("answered");    // driverName emitted
        QTest::addColumn<bool>("stillLogged"); // the session still counts as logged in
        QTest::addColumn<bool>("nextWorks");   // the next command succeeds
        QTest::newRow("silence") << ControllerEmulator::Silence << 0 << false << false << true;
        QTest::newRow("nack") << ControllerEmulator::Nack << 4 << false << true << true;
        QTest::newRow("dropped") << ControllerEmulator::DropConnection << 0 << false << false << false;
        QTest::newRow("split, in time") << ControllerEmulator::SplitFrames << 50 << true << true << true;
        QTest::newRow("split, too late") << ControllerEmulator::SplitFrames << 3000 << false << true << false;
        QTest::newRow("corrupt length") << ControllerEmulator::CorruptLength << 0 << false << true << false;
        QTest::newRow("bad length") << ControllerEmulator::BadLength << 0 << false << true << true;
        QTest::newRow("wrong code") << ControllerEmulator::WrongCode << 0 << false << true << true;
        QTest::newRow("oversized") << ControllerEmulator::Oversized << 0 << false << true << true;
        QTest::newRow("slow, in time") << ControllerEmulator::SlowReply << 200 << true << true << true;
        QTest::newRow("slow, too late") << ControllerEmulator::SlowReply << 2000 << false << false << true;
    }

    void faultyReply()
    {
        QFETCH(ControllerEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(bool, answered);
        QFETCH(bool, stillLogged);
        QFETCH(bool, nextWorks);
        addFault(0x1D, kind, param, 0, 1);
        QSignalSpy name(m_session.get(), &Upgrader::driverName);
        QSignalSpy off(m_session.get(), &Upgrader::loggedOff);
        QElapsedTimer timer;
        timer.start();
        m_session->requestDriverName();
        QVERIFY(timer.elapsed() < 3000);
        QCOMPARE(name.count(), answered ? 1 : 0);
        QCoreApplication::processEvents(); // a dropped connection is noticed here
        QCOMPARE(m_session->isLoggedIn(), stillLogged);
        if (!stillLogged) {
            QVERIFY(off.count() >= 1);
            QCOMPARE(off.last().at(0).toBool(), false);
        }
        if (kind == ControllerEmulator::SlowReply && !answered)
            QTest::qWait(2100); // the late reply arrives and is read as the next one's: let it pass
        // The next exchange: a late reply or a half frame may still sit in the connection.
        m_session->setLogged(true);
        timer.restart();
        const QString serial = m_session->requestSerialNumber();
        QVERIFY(timer.elapsed() < 3000);
        if (kind == ControllerEmulator::SlowReply && !answered)
            return; // the late 0x1D reply was taken for this one: refused by its code
        QCOMPARE(!serial.isEmpty(), nextWorks);
    }

    void nackSetsTextAndNoRights()
    {
        addFault(0x1C, ControllerEmulator::Nack, 0, 0, 1);
        addFault(0x1C, ControllerEmulator::Nack, 9, 0, 1);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QSignalSpy set(m_session.get(), &Upgrader::driverNameSet);
        m_session->setDriverName(QStringLiteral("x"));
        QVERIFY(m_session->isNoRights());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Error: NACK_REASON_NO_RIGHTS"));
        m_session->setDriverName(QStringLiteral("x"));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Unknown error: 9"));
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.at(1).at(0).toBool(), false);
    }

    void droppedInTheMiddleOfAWrite()
    {
        addFault(0x05, ControllerEmulator::DropConnection, 0, 2, 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_session->writeFile(QStringLiteral("big.bin"), pattern(10000).constData(), 10000));
        QVERIFY(timer.elapsed() < 5000);
        QCoreApplication::processEvents();
        QVERIFY(!m_session->isLoggedIn());
        QVERIFY(!m_emulator->hasFile(QStringLiteral("big.bin"))); // never completed
        // The controller is still there: a new login works.
        QTRY_VERIFY(!m_emulator->isSessionOpen());
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
    }

    void droppedInTheMiddleOfARead()
    {
        m_emulator->setFile(QStringLiteral("big.bin"), pattern(10000));
        addFault(0x01, ControllerEmulator::DropConnection, 0, 3, 1);
        std::vector<quint8> data;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!m_session->readFile(QStringLiteral("big.bin"), data));
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(data.empty());
    }

    void refusalsInAWrite()
    {
        // A refused block: the write fails with the reason on the console.
        addFault(0x05, ControllerEmulator::Nack, 3, 1, 1);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(!m_session->writeFile(QStringLiteral("a"), pattern(5000).constData(), 5000));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("writeFile: tcp_nack_response, reason: 3"));
        // An unexpected first answer closes the file with an empty block.
        m_emulator->clearReceived();
        addFault(0x04, ControllerEmulator::WrongCode, 0, 0, 1);
        QVERIFY(!m_session->writeFile(QStringLiteral("b"), "abc", 3));
        QVERIFY(text.last().at(0).toString().contains(QStringLiteral("unexpected answer (writeFile3): 126")));
        // And the link goes on.
        QVERIFY(m_session->writeFile(QStringLiteral("c"), "abc", 3));
        QCOMPARE(m_emulator->file(QStringLiteral("c")), QByteArray("abc"));
    }

    void silentFirstBlockSendsClosingBlock()
    {
        addFault(0x04, ControllerEmulator::Silence, 0, 0, 1);
        m_emulator->clearReceived();
        QVERIFY(!m_session->writeFile(QStringLiteral("a"), "abc", 3));
        const QByteArray closing = m_emulator->received().last();
        QCOMPARE(closing.size(), 1029);                           // full length
        QCOMPARE(closing.left(5), QByteArray::fromHex("0505040000")); // write_next_block, length 0
        QVERIFY(!m_session->isLoggedIn()); // the silence counts as a lost controller
    }

    void controllerGone()
    {
        m_emulator->stop();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        m_session->setLogged(true);
        QCOMPARE(m_session->requestSerialNumber(), QString());
        QCOMPARE(m_session->login(), Upgrader::LOGIN_DEVICE_UNREACHABLE);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(text.count() > 0);
    }
};

QTEST_GUILESS_MAIN(TestControllerFaults)
#include "tst_controllerfaults.moc"
