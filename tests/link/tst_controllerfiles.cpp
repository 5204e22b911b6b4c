#include "link/crypt.h"
#include "link/driverfiledownloader.h"
#include "link/drivermultiplefilesdownloader.h"
#include "link/linkframe.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

using namespace linktest;

class TestControllerFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_emulator;
    std::unique_ptr<Upgrader_NV515> m_session;

private slots:
    void init()
    {
        m_emulator = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_emulator->start());
        m_session = makeSession<Upgrader_NV515>(*m_emulator);
        QCOMPARE(m_session->login(), Upgrader::LOGIN_OK);
        m_emulator->clearReceived();
    }

    void cleanup()
    {
        m_session.reset();
        m_emulator.reset();
    }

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

    void roundTrip()
    {
        QFETCH(int, size);
        QFETCH(int, nextBlocks);
        const QByteArray data = pattern(size);
        const QString name = QStringLiteral("movie_%1.bin").arg(size);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(m_session->writeFile(name, data.constData(), data.size()));
        QCOMPARE(m_emulator->file(name), data);
        QCOMPARE(m_emulator->receivedCount(0x04), 1);
        QCOMPARE(m_emulator->receivedCount(0x05), nextBlocks);
        const QByteArray first = m_emulator->received().first();
        QCOMPARE(first.size(), 1061);                                   // full length whatever the block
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
        QCOMPARE(m_emulator->receivedCount(0x01), size / 1024);
        QCOMPARE(m_session->fullSize(), size);

        QVERIFY(m_session->deleteFile(name));
        QVERIFY(!m_emulator->hasFile(name));
        QVERIFY(!m_session->deleteFile(name)); // refused: no such file
    }

    void namesAreCutAt32Bytes()
    {
        const QString longName = QString(33, QLatin1Char('n'));
        QVERIFY(!m_session->deleteFile(longName));
        QCOMPARE(m_emulator->received().size(), 0);
        m_emulator->setFile(QString(32, QLatin1Char('n')), "abc");
        QCOMPARE(m_session->requestFileChecksum(longName), Crypt::crc32c(QByteArray("abc")));
        const QByteArray frame = m_emulator->received().last();
        QCOMPARE(frame.size(), 35);
        QCOMPARE(frame.mid(3), QByteArray(32, 'n')); // no terminator
    }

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

    void missingFileReadFailsAndKeepsData()
    {
        std::vector<quint8> data = {1, 2, 3};
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        QVERIFY(!m_session->readFile(QStringLiteral("nothing"), data));
        QCOMPARE(data.size(), size_t(3));
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Error: NACK_REASON_UNKNOWN_FILE"));
    }

    void localFiles()
    {
        QTemporaryDir dir;
        QVERIFY(!m_session->uploadFile(dir.filePath("missing"), QStringLiteral("x")));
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
        QCOMPARE(downloaded.count(), 2);
        QCOMPARE(log.count(), 1);
    }

    void progressOfADownload()
    {
        m_emulator->setFile(QStringLiteral("movie_1.bin"), pattern(3000));
        QSignalSpy percent(m_session.get(), &Upgrader::percentageDownloadChanged);
        QVERIFY(m_session->downloadMovies({1}));
        QCOMPARE(percent.count(), 3);
        QCOMPARE(percent.at(0).at(0).toFloat(), float(1024 * 100.0 / 3000));
        QCOMPARE(percent.last().at(0).toFloat(), 100.0f);
    }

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
        QCOMPARE(m_session->fullSize(), 1510);
        QCOMPARE(m_session->transferMode(), 3);

        QVERIFY(m_session->downloadMovies({}));
        QCOMPARE(done.count(), 2);
        QCOMPARE(m_session->fullSize(), 1);
        QSignalSpy failed(m_session.get(), &Upgrader::downloadMovieError);
        QVERIFY(!m_session->downloadMovies({1, 9}));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(done.count(), 2);
    }

    void configurationReadBack()
    {
        m_emulator->setFile(QStringLiteral("project.cfg"), pattern(5000));
        m_emulator->setFile(QStringLiteral("config.bin"), pattern(1024));
        m_emulator->setFile(QStringLiteral("scenes.bin"), QByteArray());
        QSignalSpy finished(m_session.get(), &Upgrader::downloadFinished);
        QSignalSpy end(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy percent(m_session.get(), &Upgrader::percentageDownloadChanged);
        m_session->readConfig(QString());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        const auto devices = finished.at(0).at(1).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(devices.size(), 3);
        const QByteArray expected[] = {pattern(5000), pattern(1024), QByteArray()};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(devices.at(i)->open(QIODevice::ReadOnly));
            QCOMPARE(devices.at(i)->readAll(), expected[i]);
        }
        QCOMPARE(devices.at(0)->objectName(), QStringLiteral("project.cfg"));
        QCOMPARE(percent.last().at(0).toFloat(), 100.0f);
        QCOMPARE(m_emulator->receivedCount(0x00), 3);
        QCOMPARE(m_emulator->receivedCount(0x01), 4 + 1); // project.cfg: 4 more blocks; config.bin: the empty one
    }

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

    void downloaderAssemblesSplitReplies()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        m_emulator->setFile(QStringLiteral("a"), pattern(2500));
        ControllerEmulator::Fault split;
        split.code = -1;
        split.kind = ControllerEmulator::FaultKind(kind);
        split.param = param;
        m_emulator->addFault(split);
        DriverFileDownloader downloader;
        QBuffer buffer;
        downloader.setSocket(m_session->socket());
        downloader.setFileName(QStringLiteral("a"));
        downloader.setDstDevice(&buffer);
        QSignalSpy end(&downloader, &DriverFileDownloader::downloadEnd);
        QSignalSpy progress(&downloader, &DriverFileDownloader::downloadProgress);
        downloader.startDownload();
        QVERIFY(end.wait(10000));
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(buffer.data(), pattern(2500));
        QCOMPARE(progress.last().at(1).toULongLong(), 2500ull);
    }

    void downloaderTimesOut()
    {
        m_emulator->setFile(QStringLiteral("a"), pattern(10));
        ControllerEmulator::Fault silence;
        silence.code = 0x00;
        m_emulator->addFault(silence);
        DriverFileDownloader downloader;
        downloader.setIdleTimeoutMs(300);
        QBuffer buffer;
        downloader.setSocket(m_session->socket());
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
        downloader.setSocket(m_session->socket());
        downloader.setFileName(QStringLiteral("a"));
        downloader.setDstDevice(&buffer);
        QSignalSpy end(&downloader, &DriverFileDownloader::downloadEnd);
        downloader.startDownload();
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QCOMPARE(buffer.data().size(), kept);
        QVERIFY2(downloader.errorString().contains(reason), qPrintable(downloader.errorString()));
        QVERIFY(downloader.errorString().contains(QStringLiteral("\"a\"")));
    }

    // The session's read of a file and its background read both fail on a cut block, and say so.
    void shortBlockFailsTheRead_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("first block") << 0x00;
        QTest::newRow("later block") << 0x01;
    }

    void shortBlockFailsTheRead()
    {
        QFETCH(int, code);
        m_emulator->setFile(QStringLiteral("a"), pattern(3000));
        ControllerEmulator::Fault cut;
        cut.code = code;
        cut.kind = ControllerEmulator::ShortFrame;
        cut.param = 600; // the length field still counts 1,024 data bytes
        cut.count = 1;
        m_emulator->addFault(cut);
        QSignalSpy text(m_session.get(), &Upgrader::sendText);
        std::vector<quint8> data{1, 2, 3};
        QVERIFY(!m_session->readFile(QStringLiteral("a"), data));
        QCOMPARE(data, (std::vector<quint8>{1, 2, 3}));
        QCOMPARE(text.last().at(0).toString(),
                 QStringLiteral("Error reading \"a\": a file block came with 600 of its 1033 bytes"));
        // The next read is whole again.
        QVERIFY(m_session->readFile(QStringLiteral("a"), data));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())), pattern(3000));

        m_emulator->addFault(cut);
        auto device = QSharedPointer<QIODevice>(new QBuffer);
        QSignalSpy end(m_session.get(), &Upgrader::downloadEnd);
        text.clear();
        m_session->readFiles({{QStringLiteral("a"), device}});
        QVERIFY(end.wait(5000));
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QVERIFY(!text.isEmpty());
        QCOMPARE(text.last().at(0).toString(),
                 QStringLiteral("Reading \"a\" failed: a file block came with 600 of its 1033 bytes"));
    }
};

NV_TEST_GUILESS_MAIN(TestControllerFiles)
#include "tst_controllerfiles.moc"
