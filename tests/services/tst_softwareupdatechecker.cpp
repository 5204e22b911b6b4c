#include "services/nvsoftwareupdatechecker.h"
#include "services/restreplytimeout.h"
#include "services/softwarefile.h"
#include "services/softwareupdatechecker.h"
#include "services/softwareupdatemanager.h"
#include "services/softwareversionreply.h"
#include "support/localhttpserver.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

class RecordingChecker : public SoftwareUpdateChecker
{
public:
    QList<SoftwareDownloadFile> handled;
    QList<QNetworkReply::NetworkError> errors;

protected:
    void downloadFileHandler(QNetworkReply* reply, const SoftwareDownloadFile& file) override
    {
        handled.append(file);
        errors.append(reply->error());
    }
};

using Table = SoftwareVersionReply::VersionTable;

} // namespace

class TestSoftwareUpdateChecker : public QObject
{
    Q_OBJECT

    void pointAt(const LocalHttpServer& server)
    {
        QSettings().setValue(SoftwareUpdateChecker::serviceAddressKey, server.url().toString());
    }

    // Runs one query and returns every table it emitted.
    static QList<Table> runQuery(SoftwareVersionReply* reply, int timeoutMs = -1)
    {
        QList<Table> tables;
        QObject::connect(reply, &SoftwareVersionReply::softwareVersions, [&tables](const Table& t) { tables << t; });
        QSignalSpy finished(reply, &SoftwareVersionReply::finished);
        if (timeoutMs >= 0)
            RestReplyTimeout::setReplyTimeout(reply->reply(), timeoutMs);
        if (!finished.wait(60000))
            qWarning("query did not finish");
        return tables;
    }

private slots:
    void init() { QSettings().clear(); }

    void noAddressMeansNoRequest()
    {
        LocalHttpServer server;
        SoftwareUpdateChecker checker;
        QVERIFY(SoftwareUpdateChecker::queryUrl().isEmpty());
        QScopedPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        const QList<Table> tables = runQuery(reply.data());
        QCOMPARE(tables.size(), 1);
        QVERIFY(tables.first().isEmpty());
        QVERIFY(reply->reply()->error() != QNetworkReply::NoError);
        QCOMPARE(server.connections, 0);
    }

    void addressNeedsHttpsUnlessLocal_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("query");
        QTest::newRow("https") << "https://updates.example.com/" << "https://updates.example.com/api/getupdate.php";
        QTest::newRow("https subfolder") << "https://updates.example.com/nv/" << "https://updates.example.com/api/getupdate.php";
        QTest::newRow("plain http elsewhere") << "http://updates.example.com/" << "";
        QTest::newRow("loopback http") << "http://127.0.0.1:8080/" << "http://127.0.0.1:8080/api/getupdate.php";
        QTest::newRow("ftp") << "ftp://127.0.0.1/" << "";
        QTest::newRow("no host") << "https:///" << "";
        QTest::newRow("empty") << "" << "";
    }

    void addressNeedsHttpsUnlessLocal()
    {
        QFETCH(QString, address);
        QFETCH(QString, query);
        QSettings().setValue(SoftwareUpdateChecker::serviceAddressKey, address);
        QCOMPARE(SoftwareUpdateChecker::queryUrl().toString(), query);
    }

    void queryRequest()
    {
        LocalHttpServer server;
        server.body = "[]";
        pointAt(server);
        SoftwareUpdateChecker checker;
        QScopedPointer<SoftwareVersionReply> all(checker.checkForUpdates());
        runQuery(all.data());
        QScopedPointer<SoftwareVersionReply> one(checker.checkForUpdates(SoftwareVersion::DesignerSoftware));
        runQuery(one.data());

        QCOMPARE(server.requests.size(), 2);
        const auto& first = server.requests.at(0);
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.path, QByteArray("/api/getupdate.php"));
        QCOMPARE(first.contentType, QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(first.body, QByteArray("clientId=Tq7wRmZa3KdYx9NfLc2VbHs8GjPu4EnWk6AtXr5QyMd1ZeUf0J&softwareId="));
        QCOMPARE(server.requests.at(1).body,
                 QByteArray("clientId=Tq7wRmZa3KdYx9NfLc2VbHs8GjPu4EnWk6AtXr5QyMd1ZeUf0J&softwareId=181"));

        // The identifier is a setting, sent fully encoded.
        QSettings().setValue(SoftwareUpdateChecker::clientIdKey, "a b&c");
        QScopedPointer<SoftwareVersionReply> again(checker.checkForUpdates(213));
        runQuery(again.data());
        QCOMPARE(server.requests.at(2).body, QByteArray("clientId=a%20b%26c&softwareId=213"));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected"); // "id=version@path", sorted

        QTest::newRow("two products")
            << QByteArray(R"([{"responseData":[{"id":181,"details":{"version":"1.2.0","path":"/files/d.exe"}},)"
                          R"({"id":213,"details":{"version":"2.0.1.7","path":"/files/nv268.upg"}}]}])")
            << QStringList{"181=1.2.0.0@/files/d.exe", "213=2.0.1.7@/files/nv268.upg"};
        QTest::newRow("later entry wins")
            << QByteArray(R"([{"responseData":[{"id":181,"details":{"version":"1.0","path":"a"}}]},)"
                          R"({"responseData":[{"id":181,"details":{"version":"1.1","path":"b"}}]}])")
            << QStringList{"181=1.1.0.0@b"};
        QTest::newRow("missing details and id")
            << QByteArray(R"([{"responseData":[{"id":181},{"details":{"version":"3.0"}}]}])")
            << QStringList{"0=3.0.0.0@", "181=0.0.0.0@"};
        QTest::newRow("id not a number") << QByteArray(R"([{"responseData":[{"id":"181","details":{"path":"p"}}]}])")
                                         << QStringList{"0=0.0.0.0@p"};
        QTest::newRow("non-object entries skipped")
            << QByteArray(R"([5,"x",{"other":1},{"responseData":[7,null,{"id":213,"details":{"version":"1"}}]}])")
            << QStringList{"213=1.0.0.0@"};
        QTest::newRow("responseData not an array") << QByteArray(R"([{"responseData":{"id":181}}])") << QStringList{};
        QTest::newRow("object document") << QByteArray(R"({"responseData":[{"id":181}]})") << QStringList{};
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << QStringList{};
        QTest::newRow("truncated JSON") << QByteArray(R"([{"responseData":[{"id":181,)") << QStringList{};
        QTest::newRow("empty body") << QByteArray() << QStringList{};
        QTest::newRow("empty array") << QByteArray("[]") << QStringList{};
    }

    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        LocalHttpServer server;
        server.body = body;
        pointAt(server);
        SoftwareUpdateChecker checker;
        QScopedPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        const QList<Table> tables = runQuery(reply.data());
        QCOMPARE(tables.size(), 1);
        QStringList got;
        for (auto it = tables.first().cbegin(); it != tables.first().cend(); ++it)
            got << QStringLiteral("%1=%2@%3").arg(int(it.key())).arg(it.value().version.toString(), it.value().path);
        got.sort();
        QCOMPARE(got, expected);
        QCOMPARE(reply->fileInfo().size(), expected.size());
    }

    void errorStatusGivesEmptyTable()
    {
        LocalHttpServer server;
        server.status = 500;
        server.body = R"([{"responseData":[{"id":181,"details":{"version":"9.9"}}]}])";
        pointAt(server);
        SoftwareUpdateChecker checker;
        QScopedPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        const QList<Table> tables = runQuery(reply.data());
        QCOMPARE(tables.size(), 1);
        QVERIFY(tables.first().isEmpty());
        QCOMPARE(reply->reply()->error(), QNetworkReply::InternalServerError);
    }

    void slowServerTimesOut()
    {
        LocalHttpServer server;
        server.silent = true;
        pointAt(server);
        SoftwareUpdateChecker checker;
        QScopedPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        QElapsedTimer timer;
        timer.start();
        const QList<Table> tables = runQuery(reply.data(), 150);
        QCOMPARE(tables.size(), 1);
        QVERIFY(tables.first().isEmpty());
        QCOMPARE(reply->reply()->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(timer.elapsed() < 60000); // ended by its 150 ms timeout, not left hanging
    }

    void timeoutOnFinishedReplyNeverStarts()
    {
        LocalHttpServer server;
        server.body = "[]";
        pointAt(server);
        SoftwareUpdateChecker checker;
        QScopedPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        runQuery(reply.data());
        auto* timeout = new RestReplyTimeout(reply->reply(), 10);
        QVERIFY(!timeout->isActive());
        QCOMPARE(timeout->parent(), reply->reply());
    }

    void autoDeleteAfterSignals()
    {
        LocalHttpServer server;
        server.body = "[]";
        pointAt(server);
        SoftwareUpdateChecker checker;
        QPointer<SoftwareVersionReply> reply(checker.checkForUpdates());
        reply->setAutoDelete(true);
        QSignalSpy versions(reply.data(), &SoftwareVersionReply::softwareVersions);
        QSignalSpy finished(reply.data(), &SoftwareVersionReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(versions.count(), 1);
        QTRY_VERIFY(reply.isNull());
    }

    void download_data()
    {
        QTest::addColumn<bool>("withoutLength");
        QTest::newRow("known size") << false;
        QTest::newRow("unknown size") << true;
    }

    void download()
    {
        QFETCH(bool, withoutLength);
        LocalHttpServer server;
        QByteArray payload;
        for (int i = 0; i < 300000; ++i)
            payload.append(char(i * 7));
        server.body = payload;
        server.withoutLength = withoutLength;
        SoftwareUpdateChecker checker;
        QBuffer buffer;
        QScopedPointer<SoftwareFile> file(checker.downloadFile(&buffer, server.url("/files/nv268.upg")));
        QList<int> percents;
        connect(file.data(), &SoftwareFile::downloadPercentageProgress, [&percents](int p) { percents << p; });
        QSignalSpy finished(file.data(), &SoftwareFile::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(file->replyError(), QNetworkReply::NoError);
        QVERIFY(!buffer.isOpen());
        QCOMPARE(buffer.data(), payload);
        QCOMPARE(server.requests.first().method, QByteArray("GET"));
        QCOMPARE(server.requests.first().path, QByteArray("/files/nv268.upg"));
        QVERIFY(!percents.isEmpty());
        for (int p : percents)
            QVERIFY(p >= 0 && p <= 100);
        if (!withoutLength)
            QCOMPARE(percents.last(), 100);
    }

    void downloadIntoFileThatCannotOpen()
    {
        LocalHttpServer server;
        server.body = QByteArray(1000, 'x');
        SoftwareUpdateChecker checker;
        QFile target(QDir::temp().filePath("no-such-folder/update.bin"));
        QScopedPointer<SoftwareFile> file(checker.downloadFile(&target, server.url("/f")));
        QSignalSpy finished(file.data(), &SoftwareFile::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(file->replyError(), QNetworkReply::UnknownContentError);
        QVERIFY(!file->errorString().isEmpty());
        QVERIFY(!QFile::exists(target.fileName()));
    }

    void abortDownload()
    {
        LocalHttpServer server;
        server.silent = true;
        SoftwareUpdateChecker checker;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QScopedPointer<SoftwareFile> file(checker.downloadFile(&buffer, server.url("/f")));
        QTRY_COMPARE(server.requests.size(), 1);
        QStringList order;
        connect(file.data(), &SoftwareFile::finished, [&order] { order << "finished"; });
        connect(file.data(), &SoftwareFile::aborted, [&order] { order << "aborted"; });
        file->abort();
        QCOMPARE(order, (QStringList{"finished", "aborted"}));
        QCOMPARE(int(file->replyError()), 5);
        QVERIFY(!buffer.isOpen());

        // A reply that is gone reads as no error, and aborting again is harmless.
        delete file->reply();
        QCOMPARE(file->replyError(), QNetworkReply::NoError);
        file->abort();
    }

    void percentage_data()
    {
        QTest::addColumn<qlonglong>("received");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("half") << 50LL << 100LL << 50;
        QTest::newRow("truncated") << 2LL << 3LL << 66;
        QTest::newRow("done") << 7LL << 7LL << 100;
        QTest::newRow("unknown total") << 5000LL << -1LL << 0;
        QTest::newRow("zero total") << 0LL << 0LL << 0;
        QTest::newRow("more than announced") << 200LL << 100LL << 100;
        QTest::newRow("large") << 3000000000LL << 6000000000LL << 50;
    }

    void percentage()
    {
        QFETCH(qlonglong, received);
        QFETCH(qlonglong, total);
        QFETCH(int, percent);
        SoftwareFile file(nullptr, nullptr);
        QCOMPARE(file.percentage(received, total), percent);
    }

    void recordedDownloadsLeaveTheTable()
    {
        LocalHttpServer server;
        server.body = "data";
        RecordingChecker checker;
        QSignalSpy progress(&checker, &SoftwareUpdateChecker::downloadProgress);
        QNetworkReply* reply = checker.downloadFile(QStringLiteral("/tmp/target.bin"), server.url("/a"));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(checker.handled.size(), 1);
        QCOMPARE(checker.handled.first().fileName, QStringLiteral("/tmp/target.bin"));
        QCOMPARE(checker.handled.first().url, server.url("/a"));
        QVERIFY(progress.count() >= 1);
        checker.abort(); // finished downloads are not touched
        QCOMPARE(checker.handled.size(), 1);
        delete reply;

        // Aborted: reported once, then gone.
        LocalHttpServer slow;
        slow.silent = true;
        QNetworkReply* hanging = checker.downloadFile(QStringLiteral("x"), slow.url("/b"));
        QTRY_COMPARE(slow.requests.size(), 1);
        checker.abort();
        QTRY_COMPARE(checker.handled.size(), 2);
        QCOMPARE(checker.errors.last(), QNetworkReply::OperationCanceledError);
        checker.abort();
        QCOMPARE(checker.handled.size(), 2);
        delete hanging;
    }

    void destroyedRepliesAreNeverTouched()
    {
        LocalHttpServer slow;
        slow.silent = true;
        RecordingChecker checker;
        QNetworkReply* reply = checker.downloadFile(QStringLiteral("x"), slow.url("/c"));
        QTRY_COMPARE(slow.requests.size(), 1);
        delete reply; // its owner gave up before the end
        checker.abort();
        QCOMPARE(checker.handled.size(), 0);
    }

    void applicationChecker()
    {
        SoftwareUpdateManager* manager = SoftwareUpdateManager::getInstance();
        QVERIFY(manager->softwareChecker());
        QCOMPARE(manager, SoftwareUpdateManager::getInstance());
        QCOMPARE(manager->softwareChecker(), SoftwareUpdateManager::getInstance()->softwareChecker());
    }
};

NV_TEST_MAIN(TestSoftwareUpdateChecker)
#include "tst_softwareupdatechecker.moc"
