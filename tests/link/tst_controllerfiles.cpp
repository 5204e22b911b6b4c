/*
 * Runs the client's file transfers against an emulated controller: writing, reading, deleting and
 * checksumming files, background downloads, and the refusals and failures between them. Simple
 * cases share one session, logged in on the test's own thread before each row; cases about
 * queries, rival transfers or interruption build an emulator and a session on a second thread,
 * reached by queued calls. Faults put into the emulator delay, cut, spoil or drop its replies. A
 * test then compares returned bytes, emitted signals, spoken texts and the frames the emulator
 * received. Login comes first, and an emulator must outlive the sessions connected to it.
 */
#include "link/crypt.h"
#include "link/driverfiledownloader.h"
#include "link/drivermultiplefilesdownloader.h"
#include "link/linkframe.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace linktest;

namespace {

// A session on a thread of its own, as the window's is, logged in to the emulator.
struct ThreadedSession
{
    // Declared before the session, so that the session could never outlast the thread object it
    // lives on; the destructor ends both explicitly in the same order.
    QThread thread;
    std::unique_ptr<Upgrader_515_517_296> session;

    // The session is built and given its timings on the calling thread, and only then moved and
    // the thread started. Until the move nothing else can touch it, so the direct call to
    // setTimings needs no lock. After the constructor the session's work belongs on its own
    // thread, through invokeMethod.
    ThreadedSession(ControllerEmulator& emulator, ControllerEmulator::Model model)
    {
        if (model == ControllerEmulator::NV296)
            session = makeSession<Upgrader_NV296>(emulator);
        else
            session = makeSession<Upgrader_NV515>(emulator);
        session->setTimings(patientTimings());
        session->moveToThread(&thread);
        thread.start();
    }

    // The session has to be deleted on its own thread, since its socket and timers belong there,
    // and that needs the event loop still running. So the order is delete, quit, wait. The
    // blocking call returns when the delete has run; made from the session's own thread it would
    // deadlock, so this object must be destroyed on another one.
    ~ThreadedSession()
    {
        Upgrader_515_517_296* s = session.release();
        QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    // The queries the window sends after a login, each on the session's thread.
    void queueWindowQueries()
    {
        // A plain pointer is captured, not the owner; the destructor's blocking delete is posted
        // behind these calls, so they find the session alive.
        Upgrader_515_517_296* s = session.get();
        QMetaObject::invokeMethod(s, &Upgrader_515_517_296::requestDriverName, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->requestFirmwareVersion(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->requestDeviceInfo(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->getNTPserver(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->getRTCcal(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->requestNetConfig(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(s, [s] { s->requestDateTime(); }, Qt::QueuedConnection);
    }
};

// A list of files read through the session as the administration window reads them: a
// downloader of its own on the session's thread. Its end and reason land here.
struct FilesRead
{
    QMutex mutex;
    int result = -1; // -1 under way, else 0 or 1
    QString error;

    // May be called from the test's thread or the session's. The downloader is created without a
    // parent, because an object with one cannot be moved, and is fully set up before the move. The
    // start is queued, so the caller has its record back before the first signal can come, also
    // when a refusal ends the read at once.
    static std::shared_ptr<FilesRead> start(Upgrader_515_517_296* session,
                                            const QList<QPair<QString, QSharedPointer<QIODevice>>>& files,
                                            const QString& name)
    {
        auto read = std::make_shared<FilesRead>();
        // No owner holds this pointer: the end handler deletes the downloader, so its life depends
        // on allFilesDownloaded being emitted.
        auto* downloader = new DriverMultipleFilesDownloader;
        downloader->setIODevices(files);
        downloader->setUpgrader(session);
        downloader->setTransferName(name);
        downloader->moveToThread(session->thread());
        // The direct connection runs the handler inside the emission, while the downloader and its
        // error text still exist. It is being called from that same object, so it must use
        // deleteLater rather than delete.
        QObject::connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, downloader,
                         [read, downloader](bool ok) {
                             QMutexLocker locker(&read->mutex);
                             // Result and reason are set under one lock. A poller that has seen
                             // state() leave -1 can therefore call reason() next and get the
                             // matching text.
                             read->result = ok ? 1 : 0;
                             read->error = downloader->errorString();
                             downloader->deleteLater();
                         }, Qt::DirectConnection);
        QMetaObject::invokeMethod(downloader, &DriverMultipleFilesDownloader::startDownload, Qt::QueuedConnection);
        return read;
    }
    int state()
    {
        QMutexLocker locker(&mutex);
        return result;
    }
    QString reason()
    {
        QMutexLocker locker(&mutex);
        return error;
    }
};

// A file that cannot be opened gives a marker instead of an empty array, so that a missing file
// cannot pass for one of zero bytes in a comparison.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

// QtTest runs each private slot as a test, with init() and cleanup() around every data row. A slot
// whose name ends in _data fills the table for the slot of the same name without it, so the two
// must be renamed together, and the column names must match the QFETCH variables.
class TestControllerFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;
    // Follows the emulator in declaration so that it is destroyed first, the same order cleanup()
    // uses.
    std::unique_ptr<Upgrader_NV515> m_session;

private slots:
    // A QVERIFY that fails here keeps the test body from running, so the bodies can take a
    // logged-in session for granted.
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->start());
        m_session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        // The login's own frames are dropped, so that the frame counts and received().first() in a
        // test start with what the test itself sent.
        m_emulator->clearReceived();
    }

    void cleanup()
    {
        // The session goes first: whatever it does while closing still finds its controller there.
        m_session.reset();
        m_emulator.reset();
    }

    // The sizes lie around the 1024-byte block limit. The first block travels with the open
    // request, and a block shorter than 1024 bytes closes the file, so nextBlocks is size / 1024
    // rounded down. For 1025 that is one block with the single byte left; for 1024 it is one empty
    // block, needed because the first was full; for 2048 one full block and one empty one.
    void roundTrip_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("nextBlocks"); // write_next_block frames, closing block included
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("1023") << 1023 << 0;
        QTest::newRow("1024") << 1024 << 1;
        QTest::newRow("1025") << 1025 << 1;
        QTest::newRow("2048") << 2048 << 2;
        QTest::newRow("2 MB") << 2 * 1024 * 1024 << 2048;
    }

    // Writes a file, checks what went over the wire, then asks its size and checksum, reads it
    // back and deletes it. Names carry the size so that a row cannot be satisfied by another row's
    // file.
    void roundTrip()
    {
        QFETCH(int, size);
        QFETCH(int, nextBlocks);
        const QByteArray data = pattern(size);
        const QString name = QStringLiteral("movie_%1.bin").arg(size);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(m_session->writeFile(name, data.constData(), data.size()));
        QCOMPARE(m_emulator->file(name), data);
        // Code 0x04 opens the file and carries its first block, so it goes out once whatever the
        // size, also for an empty file. Code 0x05 carries the blocks that follow.
        QCOMPARE(m_emulator->receivedCount(0x04), 1);
        QCOMPARE(m_emulator->receivedCount(0x05), nextBlocks);
        const QByteArray first = m_emulator->received().first();
        // The frame is 3 bytes of head, 32 of name, 2 of length and a data area of 1024 bytes: 3 +
        // 32 + 2 + 1024 = 1061.
        QCOMPARE(first.size(), 1061);                                   // full length whatever the block
        // The length field sits behind head and name, at 3 + 32 = 35, and counts the useful bytes
        // of the block: 1 for a 1-byte file, 1024 for one of 1025 bytes. Since the frame's size
        // never varies, this field is what tells data from filling.
        QCOMPARE(LinkFrame::get<quint16>(first, 35), quint16(qMin(size, 1024)));
        // A file that fits in its first block ends without "File uploaded".
        bool uploadedText = false;
        for (const QList<QVariant>& line : text)
            uploadedText = uploadedText || line.at(0).toString() == QLatin1String("File uploaded");
        QCOMPARE(uploadedText, size >= 1024);

        QCOMPARE(m_session->getFileSize(name), size);
        QCOMPARE(m_session->requestFileChecksum(name), Crypt::crc32c(data));

        m_emulator->clearReceived();
        std::vector<quint8> read;
        QVERIFY(m_session->readFile(name, read, true));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.data()), int(read.size())), data);
        // Reading ends by the same rule as writing: a block under 1024 bytes is the last. One of
        // 1024 bytes thus costs a further request that brings an empty block, and one of 1023
        // none.
        QCOMPARE(m_emulator->receivedCount(0x01), size / 1024);
        // For a single file read the total is the plain file size, 0 for an empty one; compare the
        // 1 that downloadMovies leaves for an empty list in movies().
        QCOMPARE(m_session->fullSize(), size);

        QVERIFY(m_session->deleteFile(name));
        QVERIFY(!m_emulator->hasFile(name));
        QVERIFY(!m_session->deleteFile(name)); // refused: no such file
    }

    // The name field holds 32 bytes, and the calls treat a longer name differently. deleteFile
    // refuses it before sending, so that it cannot remove a file whose name merely starts the same
    // way. requestFileChecksum cuts it and asks for the shortened name.
    void namesAreCutAt32Bytes()
    {
        const QString longName = QString(33, QLatin1Char('n'));
        QVERIFY(!m_session->deleteFile(longName));
        QCOMPARE(m_emulator->received().size(), 0);
        // The emulator's file has the 32-character name. The checksum asked for with 33 characters
        // finds it, which shows that the cut happened.
        m_emulator->setFile(QString(32, QLatin1Char('n')), "abc");
        QCOMPARE(m_session->requestFileChecksum(longName), Crypt::crc32c(QByteArray("abc")));
        const QByteArray frame = m_emulator->received().last();
        // 3 bytes of head and 32 of name. A name that fills the field leaves no room for a closing
        // zero, so a reader of the frame must stop at 32 bytes by itself.
        QCOMPARE(frame.size(), 35);
        QCOMPARE(frame.mid(3), QByteArray(32, 'n')); // no terminator
    }

    // The logoff sends a frame of its own, so the record is emptied after it. Note that
    // getFileSize answers 0 here, the same value an empty file gives; its callers cannot tell the
    // two apart by the number.
    void notLoggedInSendsNothing()
    {
        m_session->logoff();
        m_emulator->clearReceived();
        std::vector<quint8> data;
        QVERIFY(!m_session->writeFile(QStringLiteral("a"), "x", 1));
        QVERIFY(!m_session->readFile(QStringLiteral("a"), data));
        QCOMPARE(m_session->getFileSize(QStringLiteral("a")), 0);
        QCOMPARE(m_emulator->received().size(), 0);
    }

    void oldFirmwareHasNoFileSize()
    {
        m_session->setFirmwareVersion(QStringLiteral("2.1.0.10"));
        m_emulator->setFile(QStringLiteral("a"), "xyz");
        QCOMPARE(m_session->getFileSize(QStringLiteral("a")), 0);
        QCOMPARE(m_emulator->received().size(), 0);
        m_session->setFirmwareVersion(QStringLiteral("2.1.0.11"));
        QCOMPARE(m_session->getFileSize(QStringLiteral("a")), 3);
    }

    // The caller's vector is replaced on success alone. A failed read leaves the three bytes that
    // were in it, and the controller's reason arrives as the last sendText.
    void missingFileReadFailsAndKeepsData()
    {
        std::vector<quint8> data = {1, 2, 3};
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(!m_session->readFile(QStringLiteral("nothing"), data));
        QCOMPARE(data.size(), size_t(3));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Error: NACK_REASON_UNKNOWN_FILE"));
    }

    // Takes a file from disk to the controller and back. 3000 bytes need three blocks, so the
    // transfer goes past its opening request in both directions.
    void localFiles()
    {
        QTemporaryDir dir;
        QVERIFY(!m_session->uploadFile(dir.filePath("missing"), QStringLiteral("x")));
        // The local file is opened before anything is sent, so a wrong path does not leave an
        // empty file on the controller.
        QCOMPARE(m_emulator->received().size(), 0);
        QFile local(dir.filePath("local.txt"));
        QVERIFY(local.open(QIODevice::WriteOnly));
        local.write(pattern(3000));
        local.close();
        QVERIFY(m_session->uploadFile(local.fileName(), QStringLiteral("log.txt")));
        QSignalSpy downloaded(m_session.get(), &Upgrader::fileDownloaded);
        QSignalSpy log(m_session.get(), &Upgrader::logDownloadingResult);
        QVERIFY(m_session->downloadFile(QStringLiteral("log.txt"), dir.filePath("back.txt")));
        QCOMPARE(downloaded.count(), 1);
        QCOMPARE(log.count(), 1);
        QFile back(dir.filePath("back.txt"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), pattern(3000));
        QVERIFY(!m_session->downloadFile(QStringLiteral("other.txt"), dir.filePath("x")));
        // fileDownloaded is emitted for a failed download too, while logDownloadingResult stays at
        // its one successful entry. Code that listens to the first must not take its arrival for
        // success.
        QCOMPARE(downloaded.count(), 2);
        QCOMPARE(log.count(), 1);
    }

    // One signal comes per block: after 1024, 2048 and 3000 bytes of 3000, so about 34.1, 68.3 and
    // exactly 100 percent.
    void progressOfADownload()
    {
        m_emulator->setFile(QStringLiteral("movie_1.bin"), pattern(3000));
        QSignalSpy percent(m_session.get(), &Upgrader::percentageDownloadChanged);
        QVERIFY(m_session->downloadMovies({1}));
        QCOMPARE(percent.count(), 3);
        QCOMPARE(percent.at(0).at(0).toFloat(), float(1024 * 100.0 / 3000));
        QCOMPARE(percent.last().at(0).toFloat(), 100.0f);
    }

    // Movie numbers map to names of the form movie_N.bin. The result keeps the asked order and
    // pairs each number with its bytes.
    void movies()
    {
        m_emulator->setFile(QStringLiteral("movie_1.bin"), pattern(1500));
        m_emulator->setFile(QStringLiteral("movie_4.bin"), pattern(10));
        QSignalSpy done(m_session.get(), &Upgrader::moviesDownloaded);
        QVERIFY(m_session->downloadMovies({1, 4}));
        const auto movies = done.at(0).at(0).value<QList<QPair<int, QSharedPointer<std::vector<quint8>>>>>();
        QCOMPARE(movies.size(), 2);
        QCOMPARE(movies.at(1).first, 4);
        QCOMPARE(int(movies.at(0).second->size()), 1500);
        // The total covers the whole list, 1500 + 10, and not the last file.
        QCOMPARE(m_session->fullSize(), 1510);
        QCOMPARE(m_session->transferMode(), 3);

        // An empty list succeeds and still emits moviesDownloaded, which brings the count to 2.
        // The total is then 1 rather than 0.
        QVERIFY(m_session->downloadMovies({}));
        QCOMPARE(done.count(), 2);
        QCOMPARE(m_session->fullSize(), 1);
        QSignalSpy failed(m_session.get(), &Upgrader::downloadMovieError);
        // Movie 1 exists and 9 does not. One missing movie fails the list: the error is emitted
        // once, and moviesDownloaded stays at 2, so no partial list is handed out.
        QVERIFY(!m_session->downloadMovies({1, 9}));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(done.count(), 2);
    }

    // readConfig reads project.cfg, config.bin and scenes.bin in that order and hands them over as
    // devices. The three sizes cover a file of several blocks, one that exactly fills its first
    // block, and an empty one, which must still yield a device.
    void configurationReadBack()
    {
        m_emulator->setFile(QStringLiteral("project.cfg"), pattern(5000));
        m_emulator->setFile(QStringLiteral("config.bin"), pattern(1024));
        m_emulator->setFile(QStringLiteral("scenes.bin"), QByteArray());
        QSignalSpy finished(m_session.get(), &Upgrader::downloadFinished);
        QSignalSpy end(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy percent(m_session.get(), &Upgrader::percentageDownloadChanged);
        m_session->readConfig(QString());
        // QSignalSpy::wait counts signals that arrive while it waits. The read runs from the event
        // loop after readConfig returns; an end emitted inside that call would go unnoticed here
        // and run into the timeout.
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        const auto devices = finished.at(0).at(1).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(devices.size(), 3);
        const QByteArray expected[] = {pattern(5000), pattern(1024), QByteArray()};
        for (int i = 0; i < 3; ++i) {
            // The devices are handed over closed, so a receiver has to open them before reading.
            QVERIFY(devices.at(i)->open(QIODevice::ReadOnly));
            QCOMPARE(devices.at(i)->readAll(), expected[i]);
        }
        QCOMPARE(devices.at(0)->objectName(), QStringLiteral("project.cfg"));
        QCOMPARE(percent.last().at(0).toFloat(), 100.0f);
        QCOMPARE(m_emulator->receivedCount(0x00), 3);
        QCOMPARE(m_emulator->receivedCount(0x01), 4 + 1); // project.cfg: 4 more blocks; config.bin: the empty one
    }

    // The list stops being a success as soon as one file is refused, yet a file that had already
    // come stays in its device. The test keeps its own shared pointers so that it can look into
    // the buffers after the read has ended.
    void readBackRefusedOnSecondFile()
    {
        m_emulator->setFile(QStringLiteral("project.cfg"), pattern(10));
        auto first = QSharedPointer<QIODevice>(new QBuffer);
        auto second = QSharedPointer<QIODevice>(new QBuffer);
        auto third = QSharedPointer<QIODevice>(new QBuffer);
        QSignalSpy end(m_session.get(), &Upgrader::downloadEnd);
        m_session->readFiles({{QStringLiteral("project.cfg"), first}, {QStringLiteral("missing"), second},
                              {QStringLiteral("project.cfg"), third}});
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(static_cast<QBuffer*>(first.data())->data(), pattern(10));
    }

    // With nothing to fetch, both end signals are emitted inside startDownload itself. Listeners
    // must therefore be connected before the start, as the spies are here, and no wait is used.
    void emptyListFinishesAtOnce()
    {
        DriverMultipleFilesDownloader downloader;
        downloader.setUpgrader(m_session.get());
        QSignalSpy all(&downloader, &DriverMultipleFilesDownloader::allFilesDownloaded);
        QSignalSpy finished(&downloader, &DriverMultipleFilesDownloader::downloadingFinished);
        downloader.startDownload();
        QCOMPARE(all.count(), 1);
        QCOMPARE(all.at(0).at(0).toBool(), true);
        QCOMPARE(finished.count(), 1);
    }

    // However the network cuts a block up, the downloader puts it together.
    void downloaderAssemblesSplitReplies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::newRow("halves 30 ms apart") << int(ControllerEmulator::SplitFrames) << 30;
        QTest::newRow("1-byte pieces") << int(ControllerEmulator::Pieces) << 1;
        QTest::newRow("32-byte pieces") << int(ControllerEmulator::Pieces) << 32;
    }

    // 2500 bytes make blocks of 1024, 1024 and 452, so full blocks and a partial last one are all
    // put together from fragments. A read notification must not be taken for a whole frame: with
    // 1-byte pieces even the head comes apart.
    void downloaderAssemblesSplitReplies()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        m_emulator->setFile(QStringLiteral("a"), pattern(2500));
        ControllerEmulator::Fault split;
        // The split is not tied to one command code, as the other tests' faults are, so the first
        // block and the later ones go through it.
        split.code = -1;
        split.kind = ControllerEmulator::FaultKind(kind);
        split.param = param;
        m_emulator->addFault(split);
        DriverFileDownloader downloader;
        QBuffer buffer;
        downloader.setSession(m_session.get());
        downloader.setFileName(QStringLiteral("a"));
        downloader.setDstDevice(&buffer);
        QSignalSpy end(&downloader, &DriverFileDownloader::downloadEnd);
        QSignalSpy progress(&downloader, &DriverFileDownloader::downloadProgress);
        downloader.startDownload();
        QVERIFY(end.wait(10000));
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(buffer.data(), pattern(2500));
        // The second argument of downloadProgress is the file's full size, not the bytes received
        // so far.
        QCOMPARE(progress.last().at(1).toULongLong(), 2500ull);
    }

    // The first request, code 0x00, gets no answer, so the download has nothing but its idle limit
    // to end it. At 300 ms that leaves a wide margin inside the 5 seconds the spy waits.
    void downloaderTimesOut()
    {
        m_emulator->setFile(QStringLiteral("a"), pattern(10));
        ControllerEmulator::Fault silence;
        silence.code = 0x00;
        m_emulator->addFault(silence);
        DriverFileDownloader downloader;
        downloader.setIdleTimeoutMs(300);
        QBuffer buffer;
        downloader.setSession(m_session.get());
        downloader.setFileName(QStringLiteral("a"));
        downloader.setDstDevice(&buffer);
        QSignalSpy end(&downloader, &DriverFileDownloader::downloadEnd);
        downloader.startDownload();
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
    }

    // A block that is not whole fails the download with its reason, never a short file.
    void downloaderRefusesCorruptBlock_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("kept"); // bytes of the good blocks before it
        QTest::newRow("oversized first block") << 0x00 << int(ControllerEmulator::Oversized) << 0
                                               << QStringLiteral("1233 of its 1033 bytes") << 0;
        QTest::newRow("short first block") << 0x00 << int(ControllerEmulator::ShortFrame) << 500
                                           << QStringLiteral("500 of its 1033 bytes") << 0;
        QTest::newRow("short later block") << 0x01 << int(ControllerEmulator::ShortFrame) << 9
                                           << QStringLiteral("9 of its 1033 bytes") << 1024;
    }

    void downloaderRefusesCorruptBlock()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(QString, reason);
        QFETCH(int, kept);
        m_emulator->setFile(QStringLiteral("a"), pattern(2500));
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.param = param;
        m_emulator->addFault(fault);
        DriverFileDownloader downloader;
        QBuffer buffer;
        downloader.setSession(m_session.get());
        downloader.setFileName(QStringLiteral("a"));
        downloader.setDstDevice(&buffer);
        QSignalSpy end(&downloader, &DriverFileDownloader::downloadEnd);
        downloader.startDownload();
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
        // The downloader writes straight into the destination, so blocks that came before the bad
        // one remain there. Whoever owns the device has to look at the end signal before using its
        // content.
        QCOMPARE(buffer.data().size(), kept);
        QVERIFY2(downloader.errorString().contains(reason), qPrintable(downloader.errorString()));
        QVERIFY(downloader.errorString().contains(QStringLiteral("\"a\"")));
    }

    // A file the controller spoils fails its read with the reason and keeps none of its
    // bytes, and the session gives the connection up: it closes, so the controller ends the
    // read it holds, the login goes, nothing goes out before a new one, and after it the
    // file comes whole. Through the downloader the window's Download uses and through the
    // session's own read; the second block is the spoiled one.
    void spoiledReadGivesTheSessionUp_data()
    {
        QTest::addColumn<bool>("downloader");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<QString>("reason"); // the downloader's reason or the session's last text; empty: not looked at
        using E = ControllerEmulator;
        const QString session = QStringLiteral("Error reading \"a\": ");
        QTest::newRow("download: block of another file size")
            << true << int(E::OtherFileSize) << 0 << "a block of a file of 3524 bytes came for this file of 2500";
        QTest::newRow("download: file that ends early") << true << int(E::EndsEarly) << 100 << "1124 of its 2500 bytes came";
        QTest::newRow("download: corrupt reply code") << true << int(E::WrongCode) << 91 << "unexpected answer 91";
        QTest::newRow("download: cut short, then silence")
            << true << int(E::CutShort) << 0 << "the controller's answer could not be read";
        QTest::newRow("download: cut short, then closed")
            << true << int(E::CutShortClose) << 0 << "the connection to the controller was lost";
        QTest::newRow("download: reset") << true << int(E::ResetConnection) << 0 << "the connection to the controller was lost";
        QTest::newRow("session read: block of another file size")
            << false << int(E::OtherFileSize) << 0 << session + "a block of a file of 3524 bytes came for this file of 2500";
        QTest::newRow("session read: file that ends early")
            << false << int(E::EndsEarly) << 100 << session + "1124 of its 2500 bytes came";
        QTest::newRow("session read: corrupt reply code")
            << false << int(E::WrongCode) << 91 << "Unexpected answer (readFile): 91";
        QTest::newRow("session read: cut short, then silence")
            << false << int(E::CutShort) << 0 << "Error: the controller's reply could not be read (cut short)";
        QTest::newRow("session read: cut short, then closed") << false << int(E::CutShortClose) << 0 << QString();
        QTest::newRow("session read: reset") << false << int(E::ResetConnection) << 0 << QString();
    }

    // Each row goes through four stages: the read fails, the session is found given up, a request
    // on the closed connection sends nothing, and a new login reads the same file whole.
    void spoiledReadGivesTheSessionUp()
    {
        QFETCH(bool, downloader);
        QFETCH(int, kind);
        QFETCH(int, param);
        QFETCH(QString, reason);
        m_emulator->setFile(QStringLiteral("a"), pattern(2500));
        ControllerEmulator::Fault fault;
        // Tying the fault to the next-block request lets the first 1024 bytes arrive intact and
        // spoils the second block.
        fault.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.param = param;
        // Once is enough and also necessary: the read after the new login uses the same command
        // and must meet no fault.
        fault.count = 1;
        m_emulator->addFault(fault);
        QSignalSpy off(m_session.get(), &Upgrader::loggedOff);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        if (downloader) {
            DriverFileDownloader read;
            // A shortened idle limit ends the row that falls silent after a cut reply in 600 ms.
            // It has to be set before the start.
            read.setIdleTimeoutMs(600);
            QBuffer buffer;
            read.setSession(m_session.get());
            read.setFileName(QStringLiteral("a"));
            read.setDstDevice(&buffer);
            QSignalSpy end(&read, &DriverFileDownloader::downloadEnd);
            read.startDownload();
            QVERIFY(end.wait(10000));
            QCOMPARE(end.at(0).at(0).toBool(), false);
            QCOMPARE(buffer.data(), pattern(1024)); // the good block only
            QVERIFY2(read.errorString() == QStringLiteral("Reading \"a\" failed: ") + reason, qPrintable(read.errorString()));
        } else {
            // The vector starts with content of its own, so that a read which fills it early or
            // clears it on failure would show. The extra parentheses in the comparison below keep
            // the macro from splitting at the commas inside the braces.
            std::vector<quint8> data{1, 2, 3};
            QVERIFY(!m_session->readFile(QStringLiteral("a"), data));
            QCOMPARE(data, (std::vector<quint8>{1, 2, 3}));
            // A lost connection may leave no text at all, so the list is checked before its last
            // entry is taken.
            const QString last = text.isEmpty() ? QString() : text.last().at(0).toString();
            QVERIFY2(reason.isEmpty() || last == reason, qPrintable(last));
        }

        // Given up: closed on both sides, logged off, and the window told.
        QCoreApplication::processEvents();
        // The emulator sees the close a little later than the session makes it, so its side is
        // polled while the session's own state is checked directly.
        QTRY_VERIFY_WITH_TIMEOUT(!m_emulator->isSessionOpen(), 10000);
        QCOMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!m_session->isLoggedIn());
        QVERIFY(off.count() >= 1);
        // loggedOff carries false when the login was lost and true when a logoff was carried out;
        // the log in downloadThatCannotGoOnEnds marks the two the same way.
        QCOMPARE(off.last().at(0).toBool(), false);
        // The login's logoff, owed, has asked the controller, which refused the question without
        // saying which one it is: it stays owed.
        QTRY_VERIFY_WITH_TIMEOUT(owedLogoffHasAskedAt(*m_emulator), 10000);
        // Whatever asks without looking at the login sends nothing.
        const int before = framesBesideQuestions(*m_emulator);
        // The login flag is forced on over a closed socket. The flag alone must not be enough to
        // send: the serial number comes back empty and the count of frames does not move.
        m_session->setLogged(true);
        QCOMPARE(m_session->requestSerialNumber(), QString());
        QCOMPARE(framesBesideQuestions(*m_emulator), before);

        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        // The new login tells its controller: the old login's logoff is left to it.
        QTRY_VERIFY_WITH_TIMEOUT(noLogoffOwedAt(*m_emulator), 10000);
        std::vector<quint8> whole;
        QVERIFY(m_session->readFile(QStringLiteral("a"), whole));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(whole.data()), int(whole.size())), pattern(2500));
    }

    // The session's read of a file and its background read both fail on a cut block, say
    // so, and give the session up: after a new login the read is whole.
    void shortBlockFailsTheRead_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("first block") << 0x00;
        QTest::newRow("later block") << 0x01;
    }

    // First the blocking readFile, then the background readFiles, each against one reply cut to
    // 600 of 1033 bytes. The texts differ, "Error reading" against "Reading ... failed", so the
    // comparison also proves which path spoke.
    void shortBlockFailsTheRead()
    {
        QFETCH(int, code);
        m_emulator->setFile(QStringLiteral("a"), pattern(3000));
        ControllerEmulator::Fault cut;
        cut.code = code;
        cut.kind = ControllerEmulator::ShortFrame;
        cut.param = 600; // the length field still counts 1,024 data bytes
        // Used up by one reply, which is why the read after the login succeeds without clearing
        // faults and why the same fault is added again for the second half.
        cut.count = 1;
        m_emulator->addFault(cut);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        std::vector<quint8> data{1, 2, 3};
        QVERIFY(!m_session->readFile(QStringLiteral("a"), data));
        QCOMPARE(data, (std::vector<quint8>{1, 2, 3}));
        QCOMPARE(text.last().at(0).toString(),
                 QStringLiteral("Error reading \"a\": a file block came with 600 of its 1033 bytes"));
        QVERIFY(!m_session->isLoggedIn());
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        QVERIFY(m_session->readFile(QStringLiteral("a"), data));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())), pattern(3000));

        m_emulator->addFault(cut);
        auto device = QSharedPointer<QIODevice>(new QBuffer);
        QSignalSpy end(m_session.get(), &Upgrader::downloadEnd);
        // Without this the last text could still be one from the first half.
        text.clear();
        m_session->readFiles({{QStringLiteral("a"), device}});
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QVERIFY(!text.isEmpty());
        QCOMPARE(text.last().at(0).toString(),
                 QStringLiteral("Reading \"a\" failed: a file block came with 600 of its 1033 bytes"));
        QVERIFY(!m_session->isLoggedIn());
    }

    // The window's queries after a login share the session with a download: each exchange
    // has the line to itself, so the download ends whole and every query gets its answer,
    // whether they are asked before the download, with it, between its blocks or at its end.
    void downloadBesideTheWindowsQueries_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("when");
        for (const auto& model : {qMakePair(QStringLiteral("NV515"), int(ControllerEmulator::NV515)),
                                  qMakePair(QStringLiteral("NV296"), int(ControllerEmulator::NV296))}) {
            for (const QString& when : {QStringLiteral("before"), QStringLiteral("after the request"),
                                        QStringLiteral("between blocks"), QStringLiteral("at the last block")})
                QTest::newRow(qPrintable(model.first + QLatin1Char(' ') + when)) << model.second << when;
        }
    }

    // The download and the queries are queued to one session thread, and the test looks at both
    // outcomes: every file byte for byte, and exactly one answer per query, so neither a lost nor
    // a repeated answer passes.
    void downloadBesideTheWindowsQueries()
    {
        QFETCH(int, model);
        QFETCH(QString, when);
        // Declared ahead of the threaded session, so it is destroyed after it and the session can
        // close against a living controller.
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        emulator.setFile(QStringLiteral("project.cfg"), pattern(5000));
        // The second argument varies the pattern, so a block that ended up in the wrong file would
        // show in the comparison.
        emulator.setFile(QStringLiteral("config.bin"), pattern(2100, 1));
        emulator.setFile(QStringLiteral("scenes.bin"), pattern(10, 2));
        ThreadedSession threaded(emulator, ControllerEmulator::Model(model));
        Upgrader_515_517_296* session = threaded.session.get();
        QCOMPARE(loginOnItsThread(session, emulator), Upgrader::LOGIN_OK);
        // A block answered late keeps the download under way while the queries come.
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 200;
        emulator.addFault(slow);

        QSignalSpy finished(session, &Upgrader::downloadFinished);
        QSignalSpy name(session, &Upgrader::driverName);
        QSignalSpy versions(session, &Upgrader::driverFirmwareInfo);
        QSignalSpy clock(session, &Upgrader::driverDateTime);
        QSignalSpy network(session, &Upgrader_515_517_296::netConfig);
        QSignalSpy ntp(session, &Upgrader_515_517_296::NTPserverInfo);
        if (when == QLatin1String("between blocks") || when == QLatin1String("at the last block")) {
            const bool last = when == QLatin1String("at the last block");
            // Read and written in the handler on the session's thread alone, so it needs no lock.
            // It makes the first fitting progress signal the one that counts; without it each
            // further block would queue the queries again.
            auto asked = std::make_shared<bool>(false);
            connect(session, &Upgrader::percentageDownloadChanged, session, [&threaded, asked, last](float percent) {
                // For "between blocks" last is false, so 40 percent passes and 100 is skipped; for
                // "at the last block" it is the other way round. The handler only posts the
                // queries, which run when the session's event loop next takes them and not inside
                // the progress signal.
                if (*asked || percent <= 0.0f || (percent >= 100.0f) != last)
                    return;
                *asked = true;
                threaded.queueWindowQueries();
            }, Qt::DirectConnection);
        }
        // "before" and "after the request" differ just in the side of the readConfig call on which
        // the queries are posted; the order of the queue does the rest.
        if (when == QLatin1String("before"))
            threaded.queueWindowQueries();
        QMetaObject::invokeMethod(session, [session] { session->readConfig(QString()); }, Qt::QueuedConnection);
        if (when == QLatin1String("after the request"))
            threaded.queueWindowQueries();

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        const auto devices = finished.at(0).at(1).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(devices.size(), 3);
        const QByteArray expected[] = {pattern(5000), pattern(2100, 1), pattern(10, 2)};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(devices.at(i)->open(QIODevice::ReadOnly));
            QCOMPARE(devices.at(i)->readAll(), expected[i]);
        }
        // The clock is the last query in the queue, so once it is answered the others are compared
        // without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(clock.count(), 1, 30000);
        QCOMPARE(name.count(), 1);
        QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("Emulated"));
        QCOMPARE(versions.count(), 1);
        QCOMPARE(network.count(), 1);
        QCOMPARE(ntp.count(), 1);
        QVERIFY(session->isLoggedIn());
        // A query sent while the session had no login would be listed here even if its answer did
        // not matter to the checks above.
        QVERIFY(emulator.refusedWithoutLogin().isEmpty());
    }

    // The controller keeps one file read per connection, so a file transfer holds the
    // session's file channel from its first request to its last block: another asked on the
    // session meanwhile, in a gap between the blocks, is refused with a reason that names
    // the first and says to try again when it has ended. The first comes whole, byte for
    // byte; a file the refused one would have replaced keeps its old content; asked again
    // after the end, it comes whole.
    void secondTransferOnTheSessionIsRefused_data()
    {
        QTest::addColumn<QString>("first");  // "configuration" or "log files"
        QTest::addColumn<QString>("second"); // asked while the first's blocks come
        QTest::newRow("log map during a configuration download") << "configuration" << "log map";
        QTest::newRow("log file during a configuration download") << "configuration" << "log file";
        QTest::newRow("SD write during a configuration download") << "configuration" << "SD write";
        QTest::newRow("configuration download during log files") << "log files" << "configuration";
        QTest::newRow("log map during log files") << "log files" << "log map";
    }

    // Starts the first transfer, asks the second from the session's thread once two next-block
    // requests are in, checks both outcomes, then repeats the second alone. The repetition shows
    // that the file channel was given back at the first one's end.
    void secondTransferOnTheSessionIsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ControllerEmulator emulator{ControllerEmulator::NV515};
        QVERIFY(emulator.start());
        // Contents differ in pattern and size, so bytes of one transfer cannot pass for the
        // other's. The first file of either transfer is long enough to be still under way at the
        // second next-block request: 5000 bytes need four of them and 6000 need five.
        const QMap<QString, QByteArray> held = {
            {QStringLiteral("project.cfg"), pattern(5000)},     {QStringLiteral("config.bin"), pattern(3100, 1)},
            {QStringLiteral("scenes.bin"), pattern(10, 2)},     {QStringLiteral("LOGMAP.TXT"), pattern(2500, 3)},
            {QStringLiteral("log.txt"), pattern(4100, 4)},      {QStringLiteral("f_001.txt"), pattern(6000, 5)},
            {QStringLiteral("f_002.txt"), pattern(1024, 6)}};
        for (auto it = held.constBegin(); it != held.constEnd(); ++it)
            emulator.setFile(it.key(), it.value());
        ThreadedSession threaded(emulator, ControllerEmulator::NV515);
        Upgrader_515_517_296* session = threaded.session.get();
        QCOMPARE(loginOnItsThread(session, emulator), Upgrader::LOGIN_OK);
        // Blocks that come slowly leave gaps for the second.
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 60;
        slow.count = -1;
        emulator.addFault(slow);

        const QString oldText = QStringLiteral("the file of an earlier download");
        const QString logPath = dir.filePath(QStringLiteral("log.txt"));
        const QString sdSource = dir.filePath(QStringLiteral("sd.txt"));
        // The same old text goes into two files with different parts: log.txt is the local file a
        // refused download must leave untouched, sd.txt the source of the upload.
        for (const QString& path : {logPath, sdSource}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldText.toUtf8()) > 0);
        }
        QSignalSpy finished(session, &Upgrader::downloadFinished);
        std::shared_ptr<FilesRead> firstRead;
        // A QSaveFile writes to a temporary file and replaces the target when it is committed.
        // Finding the content under the final name later therefore shows that the downloader
        // committed it, not merely that the bytes were written.
        const QList<QPair<QString, QSharedPointer<QIODevice>>> logFiles = {
            {QStringLiteral("f_001.txt"), QSharedPointer<QIODevice>(new QSaveFile(dir.filePath(QStringLiteral("f_001.txt"))))},
            {QStringLiteral("f_002.txt"), QSharedPointer<QIODevice>(new QSaveFile(dir.filePath(QStringLiteral("f_002.txt"))))}};
        const auto startFirst = [&] {
            if (first == QLatin1String("configuration"))
                QMetaObject::invokeMethod(session, [session] { session->readConfig(QString()); }, Qt::QueuedConnection);
            else
                firstRead = FilesRead::start(session, logFiles, QStringLiteral("A log file download"));
        };

        // The second, asked on the session's thread in the gap after the first's second block.
        auto secondResult = std::make_shared<std::atomic<int>>(-1);
        std::shared_ptr<FilesRead> secondRead;
        QMutex secondMutex;
        auto logMap = QSharedPointer<QIODevice>(new QBuffer);
        // Runs on the session's thread. It refers to locals of the test by reference, so the test
        // has to wait for its outcome before leaving. The mutex covers secondRead, a shared
        // pointer that one thread assigns while the other copies it.
        const auto askSecond = [&, session, secondResult] {
            if (second == QLatin1String("log map")) {
                QMutexLocker locker(&secondMutex);
                secondRead = FilesRead::start(session, {{QStringLiteral("LOGMAP.TXT"), logMap}},
                                              QStringLiteral("A log map read"));
            } else if (second == QLatin1String("log file")) {
                *secondResult = session->downloadFile(QStringLiteral("log.txt"), logPath) ? 1 : 0;
            } else if (second == QLatin1String("SD write")) {
                *secondResult = session->uploadFile(sdSource, QStringLiteral("sd.txt")) ? 1 : 0;
            } else {
                session->readConfig(QString());
            }
        };
        QSignalSpy said(session, &Upgrader::sendText);
        // Returns a copy taken under the lock; the copy can then be polled without holding it.
        const auto secondNow = [&] {
            QMutexLocker locker(&secondMutex);
            return secondRead;
        };
        startFirst();
        // Waiting for two next-block requests puts the second transfer in the middle of the first,
        // with blocks still to come.
        QTRY_VERIFY_WITH_TIMEOUT(emulator.receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) >= 2, 30000);
        QMetaObject::invokeMethod(session, askSecond, Qt::QueuedConnection);

        // The first ends whole.
        if (first == QLatin1String("configuration")) {
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
            QCOMPARE(finished.first().at(0).toBool(), true);
            const auto devices = finished.first().at(1).value<QList<QSharedPointer<QIODevice>>>();
            QCOMPARE(devices.size(), 3);
            const char* names[] = {"project.cfg", "config.bin", "scenes.bin"};
            for (int i = 0; i < 3; ++i) {
                QVERIFY(devices.at(i)->open(QIODevice::ReadOnly));
                QCOMPARE(devices.at(i)->readAll(), held.value(QLatin1String(names[i])));
                devices.at(i)->close();
            }
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(firstRead->state() >= 0, 30000);
            QCOMPARE(firstRead->state(), 1);
            QCOMPARE(fileContent(dir.filePath(QStringLiteral("f_001.txt"))), held.value(QStringLiteral("f_001.txt")));
            QCOMPARE(fileContent(dir.filePath(QStringLiteral("f_002.txt"))), held.value(QStringLiteral("f_002.txt")));
        }

        // The second was refused with its reason.
        const QString holder = first == QLatin1String("configuration") ? QStringLiteral("A configuration download")
                                                                       : QStringLiteral("A log file download");
        QString reason;
        if (second == QLatin1String("log map")) {
            QTRY_VERIFY_WITH_TIMEOUT(secondNow() && secondNow()->state() >= 0, 30000);
            QCOMPARE(secondNow()->state(), 0);
            reason = secondNow()->reason();
        } else if (second == QLatin1String("configuration")) {
            // In this row the first transfer is a list of log files, which does not emit the
            // session's downloadFinished, so the signal seen here belongs to the refused
            // configuration.
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
            QCOMPARE(finished.first().at(0).toBool(), false);
            reason = session->lastDownloadError();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(*secondResult >= 0, 30000);
            QCOMPARE(int(*secondResult), 0);
            // Other texts may be spoken while the first transfer runs, so the refusal is picked
            // out by its words and not by its position.
            for (const QList<QVariant>& line : qAsConst(said))
                if (line.at(0).toString().contains(QLatin1String("under way")))
                    reason = line.at(0).toString();
        }
        QVERIFY2(reason.startsWith(holder + QLatin1String(" is under way")) && reason.contains(QLatin1String("Try again when it has ended")),
                 qPrintable(reason));
        // Checked in every row, although just the log file and SD write rows could break it. The
        // refusal has to come before the local file is opened for writing and before the
        // controller creates its copy.
        QCOMPARE(fileContent(logPath), oldText.toUtf8());
        QVERIFY(!emulator.hasFile(QStringLiteral("sd.txt")));

        // Asked again after the first's end, it comes whole.
        finished.clear();
        *secondResult = -1;
        {
            QMutexLocker locker(&secondMutex);
            secondRead.reset();
        }
        QMetaObject::invokeMethod(session, askSecond, Qt::QueuedConnection);
        if (second == QLatin1String("log map")) {
            QTRY_VERIFY_WITH_TIMEOUT(secondNow() && secondNow()->state() == 1, 30000);
            // The buffer is the one given to the refused read. An exact match also shows that the
            // refusal left nothing in it.
            QCOMPARE(static_cast<QBuffer*>(logMap.data())->data(), held.value(QStringLiteral("LOGMAP.TXT")));
        } else if (second == QLatin1String("configuration")) {
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
            QCOMPARE(finished.first().at(0).toBool(), true);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(int(*secondResult), 1, 30000);
            if (second == QLatin1String("log file"))
                QCOMPARE(fileContent(logPath), held.value(QStringLiteral("log.txt")));
            else
                QCOMPARE(emulator.file(QStringLiteral("sd.txt")), oldText.toUtf8());
        }
        QVERIFY(session->isLoggedIn());
    }

    // A download that cannot go on ends with a message that says why, and its files are
    // reported as failed; a logoff asked meanwhile goes out after that end, and the next
    // download on the session is whole.
    void downloadThatCannotGoOnEnds_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        QTest::newRow("logoff") << "logoff" << "the session logs off";
        QTest::newRow("cancel") << "cancel" << "cancelled";
        QTest::newRow("no answer") << "silence" << "stopped sending";
        QTest::newRow("reset and relogin") << "reset" << "the controller restarts";
    }

    // Starts a configuration download, lets the row's cause strike at the first progress signal or
    // through a silent block, and checks the end, the message just before it and the state of the
    // session. Each cause leaves the login in a different state, so the branches bring the session
    // back to a login before the final download.
    void downloadThatCannotGoOnEnds()
    {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        ControllerEmulator emulator{ControllerEmulator::NV515};
        QVERIFY(emulator.start());
        emulator.setFile(QStringLiteral("project.cfg"), pattern(5000));
        emulator.setFile(QStringLiteral("config.bin"), pattern(1500, 1));
        emulator.setFile(QStringLiteral("scenes.bin"), pattern(10, 2));
        ThreadedSession threaded(emulator, ControllerEmulator::NV515);
        Upgrader_515_517_296* session = threaded.session.get();
        QCOMPARE(loginOnItsThread(session, emulator), Upgrader::LOGIN_OK);
        if (cause == QLatin1String("silence")) {
            // A block wait of its own, unstretched, short enough for the test.
            Upgrader_515_517_296::Timings timings = patientTimings();
            // The patient timings stretch waits for slow machines. With factor 1 the 600 ms count
            // as they stand, so the silent block is given up well inside the 8-second limit.
            timings.replyWaitFactor = 1;
            timings.downloadIdleMs = 600;
            // The timings are used on the session's thread, so they are set there. The blocking
            // call makes sure they are in force before the download is queued.
            QMetaObject::invokeMethod(session, [session, timings] { session->setTimings(timings); },
                                      Qt::BlockingQueuedConnection);
        }
        ControllerEmulator::Fault fault;
        fault.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        // For silence the fault is itself the cause and strikes once. In the other rows each later
        // block is 300 ms late, which leaves time for the logoff, cancel or reset to arrive while
        // a block is awaited.
        fault.kind = cause == QLatin1String("silence") ? ControllerEmulator::Silence : ControllerEmulator::SlowReply;
        fault.param = 300;
        fault.count = cause == QLatin1String("silence") ? 1 : -1;
        emulator.addFault(fault);

        // What the session said, in its order, with the ends marked; kept as long as the
        // session may still speak (its last logoff).
        struct Said
        {
            QMutex mutex;
            QStringList entries;
            QStringList snapshot()
            {
                QMutexLocker locker(&mutex);
                return entries;
            }
        };
        // Held by shared pointer because the handlers below carry copies of it and live as long as
        // the session, which is destroyed after this local name.
        const auto log = std::make_shared<Said>();
        auto note = [log](const QString& entry) {
            QMutexLocker locker(&log->mutex);
            log->entries.append(entry);
        };
        // All these handlers are direct, so each entry is added at the moment of its signal, on
        // the session's thread. Only then do positions in the list prove what was said before
        // what.
        connect(session, &Upgrader::sendText, session, [note](QString text) { note(text); }, Qt::DirectConnection);
        connect(session, &Upgrader::downloadFinished, session,
                [note](bool ok) { note(ok ? QStringLiteral("<finished>") : QStringLiteral("<failed>")); },
                Qt::DirectConnection);
        connect(session, &Upgrader::loggedOff, session,
                [note](bool ok) { note(ok ? QStringLiteral("<logged off>") : QStringLiteral("<lost>")); },
                Qt::DirectConnection);
        auto asked = std::make_shared<bool>(false);
        // Acts at the first real progress, when at least one block has come. Logoff and reset are
        // queued, so they start outside the emission; cancelDownload is called from within it, so
        // it has to cope with running inside the download's own signal. Silence has no branch,
        // since the fault does the work.
        connect(session, &Upgrader::percentageDownloadChanged, session, [session, cause, asked](float percent) {
            if (*asked || percent <= 0.0f)
                return;
            *asked = true;
            if (cause == QLatin1String("logoff"))
                QMetaObject::invokeMethod(session, [session] { session->logoff(); }, Qt::QueuedConnection);
            else if (cause == QLatin1String("cancel"))
                session->cancelDownload();
            else if (cause == QLatin1String("reset"))
                QMetaObject::invokeMethod(session, [session] { session->resetRelogin(); }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        // What the controller hears from the restart on.
        connect(session, &Upgrader::resetOk, session, [&emulator] { emulator.clearReceived(); }, Qt::DirectConnection);
        QSignalSpy finished(session, &Upgrader::downloadFinished);
        // The limit is stricter than the 30-second poll on purpose: an end that comes late is then
        // reported as late and not as missing.
        const QDeadlineTimer limit(8000); // well inside the idle limit of the slowest case
        QMetaObject::invokeMethod(session, [session] { session->readConfig(QString()); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QVERIFY(!limit.hasExpired());
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        const QStringList said = log->snapshot();
        // The entry directly before the failure mark must hold the reason, so a listener has the
        // explanation by the time it learns of the failure. The check for failed > 0 covers both a
        // missing mark, -1, and a mark with nothing before it.
        const int failed = said.indexOf(QStringLiteral("<failed>"));
        QVERIFY2(failed > 0 && said.at(failed - 1).contains(message), qPrintable(said.join(QLatin1String(" | "))));

        if (cause == QLatin1String("logoff")) {
            // The logoff was asked during the download but must take effect after the failure was
            // reported, so the comparison is by position in the log.
            QTRY_VERIFY_WITH_TIMEOUT(log->snapshot().indexOf(QStringLiteral("<logged off>")) > failed, 10000);
            QVERIFY(!emulator.isSessionOpen());
            QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
            QCOMPARE(loginOnItsThread(session, emulator), Upgrader::LOGIN_OK);
        }
        if (cause == QLatin1String("reset")) {
            // Logged in again; what the cut read had queued has run since, and nothing of it
            // went out on the new connection, which stays open.
            QTRY_VERIFY_WITH_TIMEOUT(emulator.resetCount() == 1 && session->isLoggedIn(), 10000);
            // A blocking call returns after the events posted ahead of it have run. Those may have
            // posted others, and the second turn waits for these as well. Without the turns the
            // zero counts below could be read too early.
            for (int turn = 0; turn < 2; ++turn)
                QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection);
            // The record was emptied at resetOk, so a count above zero would be a request of the
            // cut download sent over the new connection.
            QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK), 0);
            QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
            QVERIFY(session->isLoggedIn());
            QVERIFY(emulator.isSessionOpen());
        }
        if (cause == QLatin1String("silence")) {
            // Given up, the connection closes: the controller ends its session with it.
            QTRY_VERIFY_WITH_TIMEOUT(!emulator.isSessionOpen(), 10000);
            // The socket belongs to the session's thread and is looked at there. No socket at all
            // counts as not connected. The reference to a local is fine because the call blocks
            // until the lambda has run.
            bool connected = true;
            QMetaObject::invokeMethod(session, [session, &connected] {
                connected = session->socket() && session->socket()->state() != QAbstractSocket::UnconnectedState;
            }, Qt::BlockingQueuedConnection);
            QVERIFY(!connected);
        }
        // The session is as it says, and the next download is whole.
        QTRY_VERIFY(session->isLoggedIn() || cause == QLatin1String("silence"));
        // After a cancel or a reset the login is already there, and the logoff row logged in
        // above; the silent row gave its session up and logs in here.
        if (!session->isLoggedIn())
            QCOMPARE(loginOnItsThread(session, emulator), Upgrader::LOGIN_OK);
        // The late replies were set to go on without end and would slow this last download too.
        emulator.clearFaults();
        finished.clear();
        QMetaObject::invokeMethod(session, [session] { session->readConfig(QString()); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        const auto devices = finished.at(0).at(1).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(devices.size(), 3);
        QVERIFY(devices.at(0)->open(QIODevice::ReadOnly));
        QCOMPARE(devices.at(0)->readAll(), pattern(5000));
    }

    // A command that restarts the controller is refused while a file transfer to it runs,
    // on this session or another that reaches it, with that transfer's name; free again at
    // the transfer's end. One to another controller does not refuse it.
    void restartIsRefusedDuringATransferToTheController_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a transfer on this session") << "this" << true;
        QTest::newRow("a transfer on another session to it") << "beside" << true;
        QTest::newRow("a transfer to another controller") << "other" << false;
    }

    // Asks the session for its refusal before, during and after a transfer that another holder
    // stands for. No file is moved: taking the file channel is enough, which shows that the
    // refusal depends on who holds the channel and not on blocks being sent.
    void restartIsRefusedDuringATransferToTheController()
    {
        QFETCH(QString, holder);
        QFETCH(bool, refused);
        ControllerEmulator other{ControllerEmulator::NV515};
        QVERIFY(other.start());
        // Connected to the same emulator as the main session or to a second one. It is declared
        // after the second emulator and so is destroyed before it.
        const std::unique_ptr<Upgrader_NV515> beside =
            makeSession<Upgrader_NV515>(holder == QLatin1String("other") ? other : *m_emulator);
        Upgrader* transferring = holder == QLatin1String("this") ? static_cast<Upgrader*>(m_session.get()) : beside.get();
        QVERIFY(m_session->restartRefusal().isEmpty());
        // The address of this variable identifies the holder and its value is not used. Releasing
        // must pass the same address, so the variable has to live until then.
        int token = 0;
        QVERIFY(transferring->takeFileChannel(&token, QStringLiteral("A file download")));
        const QString refusal = m_session->restartRefusal();
        if (refused)
            QCOMPARE(refusal, QStringLiteral("A file download is under way to this device, and this command restarts the "
                                             "device, which would cut it off. Try again when it has ended."));
        else
            QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        transferring->releaseFileChannel(&token);
        // The refusal must vanish with the release; a holder left behind would block restarts of
        // this controller from then on.
        QVERIFY(m_session->restartRefusal().isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it is included at the end. Without it the meta-object would be undefined at link
// time.
NV_TEST_GUILESS_MAIN(TestControllerFiles)
#include "tst_controllerfiles.moc"
