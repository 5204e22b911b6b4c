#include "link/linksecrets.h"
#include "link/panelconfigpackage.h"
#include "panelfixture.h"
#include "support/childprocess.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "tcpforward.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace paneltest;
using namespace Nv268;

class TestPanelFileTransfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<PanelEmulator> m_emulator;
    std::unique_ptr<PanelSession> m_session;
    QTemporaryDir m_dir;

    void preparePackage(int databaseSize)
    {
        m_session->database = pattern(databaseSize, 7);
        m_session->configurationNames = QStringList{QStringLiteral("Lobby"), QStringLiteral("Hall")};
        m_session->setPanelConfigName(QStringLiteral("Hall"));
        m_session->setConfigIndex(1);
        m_session->setDriverSerialNumber(QStringLiteral("17450012"));
    }

private slots:
    void init()
    {
        m_emulator = std::make_unique<PanelEmulator>();
        QVERIFY(m_emulator->start());
        m_session = makeSession(*m_emulator);
    }

    void cleanup()
    {
        m_session.reset();
        m_emulator.reset();
    }

    void packageUploadEndToEnd()
    {
        preparePackage(25000);
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader::percentageUploadChanged);
        QVERIFY(m_session->sendConfig());
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QVERIFY(progress.count() >= 1);
        QCOMPARE(progress.last().at(0).toFloat(), 100.0f);

        QTRY_COMPARE(m_emulator->packages().size(), 1);
        const msgSendConfigData message = m_emulator->packages().at(0);
        QCOMPARE(message.name, QStringLiteral("17450012"));
        QCOMPARE(message.number, 17450012);
        QCOMPARE(message.dataSize, message.data.size());
        QVERIFY(message.data.startsWith("PK\x03\x04"));

        // The standard tool opens it with the package password, and only with it.
        const QString archive = m_dir.filePath(QStringLiteral("package.zip"));
        QVERIFY(writeFile(archive, message.data));
        const QString wrong = m_dir.filePath(QStringLiteral("wrong"));
        QVERIFY(unzip(archive, QStringLiteral("not the password"), wrong) != 0);
        QVERIFY(!QFile::exists(wrong + QStringLiteral("/config_db")) || readFile(wrong + QStringLiteral("/config_db")) != m_session->database);
        const QString out = m_dir.filePath(QStringLiteral("out"));
        QCOMPARE(unzip(archive, PanelConfigPackage::password(), out), 0);
        const QByteArray database = readFile(out + QStringLiteral("/config_db"));
        QCOMPARE(database, m_session->database);

        const QJsonObject config = QJsonDocument::fromJson(readFile(out + QStringLiteral("/config_info.json")))
                                       .object()
                                       .value(QStringLiteral("nv268-config"))
                                       .toObject();
        QCOMPARE(config.value(QStringLiteral("config-name")).toString(), QStringLiteral("Hall"));
        QCOMPARE(config.value(QStringLiteral("controller-sn")).toDouble(), 17450012.0);
        QCOMPARE(config.value(QStringLiteral("controller_login")).toString(), QStringLiteral("PANEL"));
        QCOMPARE(config.value(QStringLiteral("controller_password")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Md5).toHex()));
        QCOMPARE(config.value(QStringLiteral("default-subconfig")).toInt(), 1);
        QCOMPARE(config.value(QStringLiteral("configuration-list")).toArray(),
                 QJsonArray::fromStringList({QStringLiteral("Lobby"), QStringLiteral("Hall")}));

        // Entries in order, deflated and encrypted.
        const ChildProcess::Result info = ChildProcess::run(QStringLiteral("zipinfo"), {QStringLiteral("-v"), archive}, 30000);
        QVERIFY(info.finished);
        const QString details = QString::fromLocal8Bit(info.output);
        QVERIFY(details.indexOf(QLatin1String("config_db")) < details.indexOf(QLatin1String("config_info.json")));
        QCOMPARE(details.count(QLatin1String("compression method:                             deflated")), 2);
        QCOMPARE(details.count(QLatin1String("file security status:                           encrypted")), 2);
    }

    void packageMessageIsOneEncipheredRecord()
    {
        preparePackage(100);
        QByteArray hash;
        const QByteArray package = m_session->createConfigPackage(&hash);
        QCOMPARE(hash, QCryptographicHash::hash(m_session->database, QCryptographicHash::Md5));
        QVERIFY(m_session->sendConfig());
        QTRY_COMPARE(m_emulator->packages().size(), 1);
        // The same database and description pack to the same size (only the date differs).
        QCOMPARE(m_emulator->packages().at(0).dataSize, package.size());
        // 4 + 255 + 4 bytes of fields in front of the package, then padding to whole blocks.
        msgHeader header;
        header.code = ReqSendConfig;
        msgSendConfigData message;
        message.dataSize = package.size();
        message.data = package;
        const QByteArray frame = m_session->createMessage(header, message, true);
        QCOMPARE(frame.size() - HeaderSize, ((4 + 255 + 4 + package.size()) / 16 + 1) * 16);
    }

    void packagePasswordFromSettings()
    {
        const QString builtIn = PanelConfigPackage::password();
        QCOMPARE(builtIn.size(), 16);
        QSettings settings;
        settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
        settings.setValue(QLatin1String(PanelConfigPackage::PasswordSetting), QStringLiteral("0123456789abcdef"));
        QCOMPARE(PanelConfigPackage::password(), QStringLiteral("0123456789abcdef"));
        const QString archive = m_dir.filePath(QStringLiteral("custom.zip"));
        QVERIFY(writeFile(archive, PanelConfigPackage::create("db", "{}", PanelConfigPackage::password(),
                                                              QDateTime::currentDateTime())));
        QCOMPARE(unzip(archive, QStringLiteral("0123456789abcdef"), m_dir.filePath(QStringLiteral("custom"))), 0);
        QCOMPARE(readFile(m_dir.filePath(QStringLiteral("custom/config_db"))), QByteArray("db"));
        // A value of another length keeps the built-in password.
        settings.setValue(QLatin1String(PanelConfigPackage::PasswordSetting), QStringLiteral("short"));
        QCOMPARE(PanelConfigPackage::password(), builtIn);
        settings.remove(QLatin1String(PanelConfigPackage::PasswordSetting));
    }

    void controllerSerialThatIsNotANumber()
    {
        m_session->setDriverSerialNumber(QStringLiteral("17-45"));
        const QJsonObject config = m_session->createJson(QStringLiteral("x")).object().value(QStringLiteral("nv268-config")).toObject();
        QCOMPARE(config.value(QStringLiteral("controller-sn")).toDouble(), 0.0);
        QVERIFY(config.value(QStringLiteral("controller-sn")).isDouble());
    }

    // The connection the check logged in on is lost after its last answer, and the next one
    // reaches another panel (an address taken over, a forward that now leads elsewhere): the
    // send's login finds another panel and sends nothing there, naming both. A panel that
    // answered no serial number is told by its name and versions; one that answered neither
    // a serial nor a name is not logged in to again at all.
    void sendGoesOnlyToThePanelItsCheckRead_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("otherSerial");
        QTest::addColumn<QString>("otherName");
        QTest::addColumn<QString>("told");
        QTest::newRow("another serial") << "22010005" << "Lobby" << "22010099" << "Lobby"
                                        << "has serial number 22010099, not 22010005 as when this began";
        QTest::newRow("no serial, another name")
            << "" << "Lobby" << "" << "Hall"
            << "is \"Hall\" (serial number none, application 1.6.4, system 1.0.0), not \"Lobby\" (serial number none, "
               "application 1.6.4, system 1.0.0) as when this began";
        QTest::newRow("no serial, no name") << "" << "" << "" << "" << "The connection to the touch panel was lost after "
                                                                      "its check";
    }

    void sendGoesOnlyToThePanelItsCheckRead()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        QFETCH(QString, otherSerial);
        QFETCH(QString, otherName);
        QFETCH(QString, told);
        PanelEmulator other;
        for (PanelEmulator* panel : {m_emulator.get(), &other}) {
            panel->setApplicationVersion(QStringLiteral("1.6.4"));
            panel->setSystemVersion(QStringLiteral("1.0.0"));
        }
        m_emulator->setSerialNumber(serial);
        m_emulator->setDeviceName(name);
        other.setSerialNumber(otherSerial);
        other.setDeviceName(otherName);
        QVERIFY(other.start());
        TcpForward forward;
        QVERIFY(forward.start({m_emulator->port()}));
        m_session->setPortNumber(0, forward.port(0));
        preparePackage(100);
        QCOMPARE(m_session->checkSending(), Upgrader::CS_OK);
        forward.setTargets({other.port()});
        m_emulator->stop(); // its connections go
        QTRY_COMPARE(m_session->socket()->state(), QAbstractSocket::UnconnectedState);

        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        QVERIFY(!m_session->sendConfig());
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.first().first().toBool(), false);
        QVERIFY2(m_session->lastSendFailure().contains(told), qPrintable(m_session->lastSendFailure()));
        QVERIFY(other.packages().isEmpty());
        QCOMPARE(other.receivedCount(ReqSendConfig), 0);
        if (serial.isEmpty() && name.isEmpty())
            QVERIFY(other.logins().isEmpty());
    }

    void packageUploadRefusals()
    {
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        // Not paired with a controller.
        preparePackage(100);
        m_session->setDriverSerialNumber(QString());
        QVERIFY(!m_session->sendConfig());
        // The login refused.
        preparePackage(100);
        m_emulator->addFault(fault(ReqLogin, PanelEmulator::WrongCode, RspBadLogin));
        QVERIFY(!m_session->sendConfig());
        m_emulator->clearFaults();
        // No database to pack.
        m_session->database = QByteArray();
        QVERIFY(!m_session->sendConfig());

        QCOMPARE(ends.count(), 3);
        for (const auto& end : ends)
            QCOMPARE(end.at(0).toBool(), false);
        QCOMPARE(m_emulator->receivedCount(ReqSendConfig), 0);
    }

    void packageUploadNoticesADroppedConnection_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<PanelEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("size");
        // Larger than the send buffer and the panel's window, so the drop is felt while writing.
        QTest::newRow("mid-package") << int(ReqSendConfig) << PanelEmulator::DropMidRequest << 20000 << 12 * 1024 * 1024;
        // The login still succeeds; its last query finds the panel gone.
        QTest::newRow("before the package") << int(ReqSystemVersion) << PanelEmulator::DropConnection << 0 << 1000;
    }

    void packageUploadNoticesADroppedConnection()
    {
        QFETCH(int, code);
        QFETCH(PanelEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(int, size);
        preparePackage(size);
        // Bytes that do not deflate, so the package is as large as the database.
        QRandomGenerator random(17);
        random.fillRange(reinterpret_cast<quint32*>(m_session->database.data()), size / 4);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->addFault(fault(code, kind, param));
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        const bool sent = m_session->sendConfig();
        QVERIFY(!sent);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        QVERIFY(m_emulator->packages().isEmpty());
    }

    void updateInChunks()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        auto* device = new QBuffer;
        device->setData(pattern(65000));
        QSignalSpy begins(m_session.get(), &Upgrader::uploadBegin);
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader_NV268::uploadProgressPercentage);
        QVERIFY(m_session->sendUpdate(device));
        QCOMPARE(begins.count(), 1);
        QTRY_COMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), true);

        const QList<msgFileData> chunks = m_emulator->updateChunks();
        QCOMPARE(chunks.size(), 3);
        const int sizes[] = {30000, 30000, 5000};
        const int flags[] = {0, 1, 1};
        QByteArray joined;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chunks.at(i).partDataSize, sizes[i]);
            QCOMPARE(int(chunks.at(i).flag), flags[i]);
            QCOMPARE(chunks.at(i).fileTotalSize, 65000);
            QCOMPARE(chunks.at(i).fileName, QStringLiteral("Nv268.upg"));
            joined += chunks.at(i).data;
        }
        QCOMPARE(joined, pattern(65000));
        // Counted on the bytes on the wire, headers included.
        QVERIFY(progress.last().at(0).toInt() >= 100);
    }

    // The session's queries asked while the update waits for a chunk's acknowledgement
    // take their turn after it: the update ends whole and each query gets its own answer.
    void queriesBetweenTheUpdatesChunks()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->setDeviceName(QStringLiteral("Foyer"));
        auto* device = new QBuffer;
        device->setData(pattern(95000));
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        QSignalSpy names(m_session.get(), &Upgrader_NV268::deviceName);
        QVERIFY(m_session->sendUpdate(device));
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        QTRY_VERIFY(m_emulator->updateChunks().size() >= 2);
        QVERIFY(m_session->requestDeviceName());
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 20000);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QByteArray joined;
        for (const msgFileData& chunk : m_emulator->updateChunks())
            joined += chunk.data;
        QCOMPARE(joined, pattern(95000));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("Foyer"));
    }

    // A file transfer holds the panel session's file channel to its end: an update or a
    // configuration download asked while another runs is refused with a text that names
    // it, and the one under way ends whole; asked again after it, it runs.
    void secondTransferOnThePanelIsRefused()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        auto* device = new QBuffer;
        device->setData(pattern(95000));
        QSignalSpy uploads(m_session.get(), &Upgrader::uploadEnd);
        QSignalSpy downloads(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy texts(m_session.get(), &Upgrader::sendText);
        QVERIFY(m_session->sendUpdate(device));
        QCOMPARE(m_session->fileTransfer(), QStringLiteral("A touch-panel update")); // its first chunk is out
        auto* second = new QBuffer;
        second->setData(pattern(10));
        QVERIFY(!m_session->sendUpdate(second));
        const QString path = m_dir.filePath(QStringLiteral("during an update.bin"));
        QVERIFY(!m_session->downloadConfigurations(path, {QStringLiteral("Lobby")}));
        QCOMPARE(downloads.count(), 1);
        QCOMPARE(downloads.at(0).at(0).toBool(), false);
        QCOMPARE(m_emulator->receivedCount(ReqDownloadConfig), 0);
        int refusals = 0;
        for (const QList<QVariant>& text : qAsConst(texts))
            refusals += text.at(0).toString().startsWith(QLatin1String("A touch-panel update is under way")) ? 1 : 0;
        QCOMPARE(refusals, 2);
        QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
        QCOMPARE(uploads.at(0).at(0).toBool(), true);
        QByteArray joined;
        for (const msgFileData& chunk : m_emulator->updateChunks())
            joined += chunk.data;
        QCOMPARE(joined, pattern(95000));

        const QByteArray content = pattern(20000, 5);
        m_emulator->setDownloadContent(content);
        downloads.clear();
        m_session->downloadConfigurations(path, {QStringLiteral("Lobby")});
        QTRY_COMPARE_WITH_TIMEOUT(downloads.count(), 1, 10000);
        QCOMPARE(downloads.at(0).at(0).toBool(), true);
        QCOMPARE(readFile(path), content);
    }

    void emptyAndRefusedUpdates()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QSignalSpy begins(m_session.get(), &Upgrader::uploadBegin);
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);
        QVERIFY(m_session->sendUpdate(new QBuffer));
        QCOMPARE(begins.count(), 1);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QVERIFY(!m_session->sendUpdate(static_cast<QIODevice*>(nullptr)));
        QVERIFY(!m_session->sendUpdate(QFileInfo(m_dir.filePath(QStringLiteral("missing.upg")))));
        // A round trip after them: a chunk sent before it would have arrived first.
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        QCOMPARE(m_emulator->receivedCount(ReqUpdateChunk), 0);
    }

    void updateFaults()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        QSignalSpy ends(m_session.get(), &Upgrader::uploadEnd);

        // A wrong acknowledgement stops the update until the caller gives it up.
        m_emulator->addFault(fault(ReqUpdateChunk, PanelEmulator::WrongCode, 0x30));
        auto* device = new QBuffer;
        device->setData(pattern(65000));
        QSignalSpy arrived(m_session->socket(), &QIODevice::readyRead); // after the sender's own connection
        QVERIFY(m_session->sendUpdate(device));
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isEmpty(), 30000); // the sender has seen the wrong answer
        QCOMPARE(ends.count(), 0);
        emit m_session->abortUpdate();
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        // A round trip once the sender let go: a second chunk would have arrived before it.
        m_emulator->clearFaults();
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        QCOMPARE(m_emulator->updateChunks().size(), 1);

        // The panel going away ends it with a failure.
        m_emulator->clearFaults();
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->addFault(fault(ReqUpdateChunk, PanelEmulator::DropConnection, 0, 1));
        device = new QBuffer;
        device->setData(pattern(65000));
        QVERIFY(m_session->sendUpdate(device));
        QTRY_COMPARE(ends.count(), 2);
        QCOMPARE(ends.at(1).at(0).toBool(), false);
    }

    void downloadEndToEnd_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("split");
        QTest::newRow("in one piece") << 100000 << 0;
        QTest::newRow("in many pieces") << 20000 << 1500;
        QTest::newRow("multiple of a block") << 12 << 0; // 4 + 12 bytes: a whole block of padding follows
        QTest::newRow("empty file") << 0 << 0;
    }

    void downloadEndToEnd()
    {
        QFETCH(int, size);
        QFETCH(int, split);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        const QByteArray content = pattern(size, 3);
        m_emulator->setDownloadContent(content);
        if (split)
            m_emulator->addFault(fault(ReqDownloadConfig, PanelEmulator::SplitFrames, split));
        const QString path = m_dir.filePath(QStringLiteral("download.bin"));
        QSignalSpy begins(m_session.get(), &Upgrader::downloadBegin);
        QSignalSpy ends(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader_NV268::downloadProgressPercentage);
        QVERIFY(!m_session->downloadConfigurations(path, {QStringLiteral("Lobby"), QStringLiteral("Hall")}));
        QCOMPARE(begins.count(), 1);
        QSignalSpy texts(m_session.get(), &Upgrader::sendText);
        QTRY_COMPARE(ends.count(), 1);
        QVERIFY2(ends.at(0).at(0).toBool(), qPrintable(texts.value(0).value(0).toString()));
        QCOMPARE(readFile(path), content);
        QCOMPARE(m_emulator->lastDownloadRequest(), (QStringList{QStringLiteral("Lobby"), QStringLiteral("Hall")}));
        QCOMPARE(progress.last().at(0).toInt(), 100);
        if (split)
            QVERIFY(progress.count() > 3);
        // The connection is still good for the next exchange.
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
    }

    // A query asked while the download's file still comes waits for the whole file: the
    // file is whole and the query gets its own answer.
    void queryDuringTheDownload()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        const QByteArray content = pattern(20000, 5);
        m_emulator->setDownloadContent(content);
        m_emulator->addFault(fault(ReqDownloadConfig, PanelEmulator::SplitFrames, 1500));
        const QString path = m_dir.filePath(QStringLiteral("download beside a query.bin"));
        QSignalSpy ends(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader_NV268::downloadProgressPercentage);
        m_session->downloadConfigurations(path, {QStringLiteral("Lobby")});
        QTRY_VERIFY(!progress.isEmpty()); // the file is on its way
        QCOMPARE(m_session->requestSerialNumber(), m_emulator->serialNumber());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 10000);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QCOMPARE(readFile(path), content);
    }

    // A second configuration download asked while one comes is refused with its text and
    // leaves the first alone: that one ends once, whole, and nothing is written for the second.
    void secondDownloadWhileOneComes()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        const QByteArray content = pattern(20000, 6);
        m_emulator->setDownloadContent(content);
        m_emulator->addFault(fault(ReqDownloadConfig, PanelEmulator::SplitFrames, 1500));
        const QString path = m_dir.filePath(QStringLiteral("first download.bin"));
        const QString second = m_dir.filePath(QStringLiteral("second download.bin"));
        QSignalSpy ends(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader_NV268::downloadProgressPercentage);
        QSignalSpy texts(m_session.get(), &Upgrader::sendText);
        m_session->downloadConfigurations(path, {QStringLiteral("Lobby")});
        QTRY_VERIFY(!progress.isEmpty()); // the file is on its way
        QVERIFY(!m_session->downloadConfigurations(second, {QStringLiteral("Hall")}));
        QCOMPARE(ends.count(), 0);
        QCOMPARE(m_emulator->receivedCount(ReqDownloadConfig), 1);
        bool refused = false;
        for (const QList<QVariant>& text : qAsConst(texts))
            refused = refused
                || text.at(0).toString().startsWith(
                    QLatin1String("A touch-panel configuration download is under way on this connection"));
        QVERIFY(refused);
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 10000);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        QCOMPARE(readFile(path), content);
        QVERIFY(!QFile::exists(second));
        QCOMPARE(m_session->fileTransfer(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(ends.count(), 1);
    }

    void downloadFaults_data()
    {
        QTest::addColumn<PanelEmulator::FaultKind>("kind");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("older"); // a file of that name stands there already
        QTest::newRow("dropped mid-file") << PanelEmulator::DropConnection << 6 + 3000 << false;
        QTest::newRow("stalls") << PanelEmulator::CorruptLength << 4096 << false;
        QTest::newRow("oversized") << PanelEmulator::Oversized << 0 << false;
        QTest::newRow("not whole blocks") << PanelEmulator::CorruptLength << 5 << false;
        QTest::newRow("silence") << PanelEmulator::Silence << 0 << false;
        QTest::newRow("dropped mid-file, over an older file") << PanelEmulator::DropConnection << 6 + 3000 << true;
        QTest::newRow("damaged, over an older file") << PanelEmulator::CorruptLength << 5 << true;
    }

    void downloadFaults()
    {
        QFETCH(PanelEmulator::FaultKind, kind);
        QFETCH(int, param);
        QFETCH(bool, older);
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->setDownloadContent(pattern(50000));
        m_emulator->addFault(fault(ReqDownloadConfig, kind, param));
        m_session->setDownloadTimeout(500);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("failed.bin"));
        const QByteArray before = pattern(700, 4);
        if (older) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), qint64(before.size()));
        }
        QSignalSpy ends(m_session.get(), &Upgrader::downloadEnd);
        m_session->downloadConfigurations(path, {QStringLiteral("Lobby")});
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 8000);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        // Nothing half-written is left behind, and a file that stood there stays as it was.
        QTRY_COMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                     older ? QStringList{QStringLiteral("failed.bin")} : QStringList());
        if (older)
            QCOMPARE(readFile(path), before);
    }

    void cancelledDownloadLeavesNoFile()
    {
        QCOMPARE(m_session->login(false), Upgrader::LOGIN_OK);
        m_emulator->setDownloadContent(pattern(200000));
        // Slow pieces, so the user cancels in the middle.
        m_emulator->addFault(fault(ReqDownloadConfig, PanelEmulator::SplitFrames, 1000));
        const QString path = m_dir.filePath(QStringLiteral("cancelled.bin"));
        QSignalSpy ends(m_session.get(), &Upgrader::downloadEnd);
        QSignalSpy progress(m_session.get(), &Upgrader_NV268::downloadProgressPercentage);
        QSignalSpy texts(m_session.get(), &Upgrader::sendText);
        m_session->downloadConfigurations(path, {QStringLiteral("Lobby")});
        QTRY_VERIFY(!progress.isEmpty());
        emit m_session->abortDownloading();
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), false);
        QCOMPARE(texts.last().at(0).toString(), QStringLiteral("The download was cancelled."));
        QVERIFY(progress.last().at(0).toInt() < 100);
        QVERIFY(!QFile::exists(path));
    }

    void singleDownloadRequest()
    {
        QVERIFY(!m_session->downloadConfiguration(QString()));
        QCOMPARE(m_emulator->connectionCount(), 0);
        QVERIFY(m_session->downloadConfiguration(QStringLiteral("17450012")));
        QTRY_COMPARE(m_emulator->lastDownloadRequest(), QStringList{QStringLiteral("17450012")});
    }
};


NV_TEST_MAIN(TestPanelFileTransfer)
#include "tst_panelfiletransfer.moc"
