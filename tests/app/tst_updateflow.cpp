// "Check for updates" against a local update service: the application download to a
// file the user picks, and the NV268 archive kept in the user's update folder.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "link/upgarchivebuilder.h"
#include "link/upgarchreader.h"
#include "core/preferences.h"
#include "model/projectmanager.h"
#include "services/nvsoftwareupdatechecker.h"
#include "services/softwareupdatemanager.h"
#include "support/localhttpserver.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestUpdateFlow : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<LocalHttpServer> m_server;
    // Every check goes through the window's own command; one window serves them all.
    std::unique_ptr<Nolvex_Designer> m_window;

    QStringList askedTexts() const
    {
        QStringList texts;
        for (const auto& asked : m_prompts->asked)
            texts << asked.text;
        return texts;
    }

    // The service's answer: the application's version and, when given, the NV268's.
    static QByteArray answer(const QString& designer, const QString& nv268 = QString())
    {
        QJsonArray entries{QJsonObject{
            {QStringLiteral("id"), 181},
            {QStringLiteral("details"), QJsonObject{{QStringLiteral("version"), designer},
                                                    {QStringLiteral("path"), QStringLiteral("files/NvDesigner setup.exe")}}}}};
        if (!nv268.isEmpty())
            entries.append(QJsonObject{
                {QStringLiteral("id"), 213},
                {QStringLiteral("details"), QJsonObject{{QStringLiteral("version"), nv268},
                                                        {QStringLiteral("path"), QStringLiteral("files/nv268.upg")}}}});
        return QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("responseData"), entries}}}).toJson();
    }

    static QString cachedArchivePath()
    {
        return QDir(Preferences::getInstance()->getUpdateFilePath(DEVICE_NV268)).filePath(QStringLiteral("nv268.upg"));
    }

    static QByteArray archive(quint32 a, quint32 b, quint32 c, quint32 d)
    {
        const QByteArray header = nvtest::makeUpgArchiveHeader({{"app", nvtest::packUpgVersion(a, b, c, d)}});
        return header.isEmpty() ? header : header + "rest of the archive";
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QProgressDialog* progressDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget))
                return progress;
        }
        return nullptr;
    }

    void check(const QByteArray& serviceAnswer)
    {
        m_server->paths.insert("/api/getupdate.php", {200, serviceAnswer, 0});
        m_window->checkForUpdates();
    }

    // Every request of the update check goes through this one manager.
    static QNetworkAccessManager* networkManager()
    {
        return SoftwareUpdateManager::getInstance()->softwareChecker()->manager();
    }

    // A check whose answer the window has handled on return: the window's handler runs in
    // the same emission as the manager's finished signal, so once a spy has seen it, the
    // handler is done. A download the handler starts may finish before the spy is read.
    void checkAndWaitForAnswer(const QByteArray& serviceAnswer)
    {
        QSignalSpy finished(networkManager(), &QNetworkAccessManager::finished);
        check(serviceAnswer);
        QTRY_VERIFY(finished.count() >= 1);
    }

    // A request of the test's own through the window's manager, answered: a request the
    // window made before it has reached the server by then (one queue per host). The probe
    // is taken out of the server's records again.
    void settleNetwork()
    {
        const QByteArray path = "/settle-probe";
        m_server->paths.insert(path, {204, QByteArray(), 0});
        QNetworkReply* probe = nullptr;
        bool reported = false;
        QObject listening; // ends the connection on every way out
        connect(networkManager(), &QNetworkAccessManager::finished, &listening,
                [&probe, &reported](QNetworkReply* reply) { reported = reported || reply == probe; });
        probe = networkManager()->get(QNetworkRequest(m_server->url(QString::fromLatin1(path))));
        // Reported by the manager: its reports of earlier replies have come too.
        QTRY_VERIFY(reported);
        const QNetworkReply::NetworkError error = probe->error();
        probe->deleteLater();
        QCOMPARE(error, QNetworkReply::NoError);
        for (int i = m_server->requests.size() - 1; i >= 0; --i) {
            if (m_server->requests.at(i).path == path)
                m_server->requests.removeAt(i);
        }
        --m_server->connections;
    }

private slots:
    void initTestCase()
    {
        Preferences::getInstance();
        qRegisterMetaType<QNetworkReply*>();
        nvtest::prepareWindowRun();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
        m_window = std::make_unique<Nolvex_Designer>();
    }

    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        m_server = std::make_unique<LocalHttpServer>();
        QSettings().setValue(QLatin1String(SoftwareUpdateChecker::serviceAddressKey), m_server->url().toString());
        QFile::remove(cachedArchivePath());
    }

    void cleanup() { m_server.reset(); }

    void noServiceSendsNothing()
    {
        QSettings().remove(QLatin1String(SoftwareUpdateChecker::serviceAddressKey));
        QSignalSpy finished(networkManager(), &QNetworkAccessManager::finished);
        check(answer(QStringLiteral("9.0.0")));
        QCOMPARE(askedTexts(), QStringList{QStringLiteral("No update service is set.")});
        // Any request, even one Qt refuses at once, finishes before the probe's answer.
        settleNetwork();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_server->connections, 0);
    }

    void answerWithoutApplicationSaysNothing()
    {
        checkAndWaitForAnswer("[{\"responseData\":[{\"id\":213,\"details\":{\"version\":\"9.0\",\"path\":\"x\"}}]}]");
        QCOMPARE(m_server->requests.size(), 1);
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void newerApplication_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("downloaded") << false;
        QTest::newRow("cancelled, the old file stays") << true;
    }

    void newerApplication()
    {
        QFETCH(bool, cancel);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("setup.exe"));
        writeFile(target, "old file");
        // The file name comes percent-decoded from the path of the answer.
        m_server->paths.insert("/files/NvDesigner%20setup.exe", {200, "new application", 0});
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->fileNames.enqueue(target);
        if (cancel) {
            m_server->paths["/files/NvDesigner%20setup.exe"].silent = true;
            check(answer(QStringLiteral("1.2.0")));
            QTRY_COMPARE(m_server->requests.size(), 2);
            QProgressDialog* progress = progressDialog();
            QVERIFY(progress);
            QCOMPARE(progress->windowTitle(), QStringLiteral("Downloading updates"));
            // The user presses the dialog's Cancel button.
            QPushButton* cancelButton = progress->findChild<QPushButton*>();
            QVERIFY(cancelButton);
            QTest::mouseClick(cancelButton, Qt::LeftButton);
            QTRY_VERIFY(askedTexts().contains(QStringLiteral("File downloading canceled.")));
            QCOMPARE(readFile(target), QByteArray("old file"));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("setup.exe")});
            return;
        }
        check(answer(QStringLiteral("1.2.0"), QStringLiteral("9.0.0.0")));
        QTRY_VERIFY(askedTexts().contains(QStringLiteral("File downloaded successfully.")));
        QCOMPARE(askedTexts().first(), QStringLiteral("New version of NvDesigner is available.\nDo you want to download it?"));
        QCOMPARE(readFile(target), QByteArray("new application"));
        QCOMPARE(m_server->requests.at(1).path, QByteArray("/files/NvDesigner%20setup.exe"));
        // A newer application leaves the NV268 archive alone in that run.
        QCOMPARE(m_server->requests.size(), 2);
        QVERIFY(!QFileInfo::exists(cachedArchivePath()));
    }

    void applicationSaveDialogCancelled()
    {
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->fileNames.enqueue(QString());
        checkAndWaitForAnswer(answer(QStringLiteral("1.2.0")));
        // The question, then the file dialog; nothing after it.
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.at(1).title, QStringLiteral("Save as"));
        settleNetwork();
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_server->requests.size(), 1);
    }

    void nv268_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("cached");       // a 1.0.0.0 archive is kept before the check
        QTest::addColumn<bool>("asked");        // the NV268 question comes
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("content");       // 0 a 2.0.1.7 archive, 1 truncated, 2 no archive
        QTest::addColumn<QString>("message");   // the last message, empty: none after the question
        QTest::addColumn<QString>("afterwards"); // version of the kept archive, empty: none kept

        const QString ok = QStringLiteral("File downloaded successfully.");
        QTest::newRow("none kept, newer one") << "1.1.3" << "2.0.1.7" << false << true << 200 << 0 << ok << "2.0.1.7";
        QTest::newRow("1.1.3 equals 1.1.3.0") << "1.1.3" << "2.0.1.7" << true << true << 200 << 0 << ok << "2.0.1.7";
        QTest::newRow("same as kept") << "1.1.3" << "1.0.0.0" << true << false << 200 << 0 << "" << "1.0.0.0";
        QTest::newRow("older than kept") << "1.1.3" << "0.9" << true << false << 200 << 0 << "" << "1.0.0.0";
        QTest::newRow("newer local application") << "1.1.4" << "2.0.1.7" << false << true << 200 << 0 << ok << "2.0.1.7";
        QTest::newRow("error status") << "1.1.3" << "2.0.1.7" << true << true << 404 << 0
                                      << "The file could not be downloaded" << "1.0.0.0";
        QTest::newRow("truncated") << "1.1.3" << "2.0.1.7" << true << true << 200 << 1
                                   << "The file could not be downloaded" << "1.0.0.0";
        QTest::newRow("header does not read") << "1.1.3" << "2.0.1.7" << true << true << 200 << 2
                                              << "The downloaded file is not a valid update archive" << "1.0.0.0";
    }

    void nv268()
    {
        QFETCH(QString, local);
        QFETCH(QString, service);
        QFETCH(bool, cached);
        QFETCH(bool, asked);
        QFETCH(int, status);
        QFETCH(int, content);
        QFETCH(QString, message);
        QFETCH(QString, afterwards);
        const QByteArray newArchive = archive(2, 0, 1, 7);
        if (newArchive.isEmpty())
            QSKIP("openssl tool not available");
        QCoreApplication::setApplicationVersion(local);
        if (cached)
            writeFile(cachedArchivePath(), archive(1, 0, 0, 0));
        const QByteArray body = content == 0 ? newArchive : content == 1 ? newArchive.left(1000) : "not an archive";
        m_server->paths.insert("/files/nv268.upg", {status, body, content == 1 ? 5000 : 0});
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        m_prompts->buttons.enqueue(UserPrompts::Yes);

        checkAndWaitForAnswer(answer(QStringLiteral("1.1.3.0"), service));
        QVERIFY(!m_prompts->asked.isEmpty());
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("NvDesigner is up to date."));
        if (asked) {
            QVERIFY(m_prompts->asked.size() >= 2);
            QCOMPARE(m_prompts->asked.at(1).text, QStringLiteral("NV268 upgrade available.\nDo you want to download it?"));
            QTRY_COMPARE(m_prompts->asked.size(), 3);
            QVERIFY2(m_prompts->asked.last().text.startsWith(message), qPrintable(m_prompts->asked.last().text));
        } else {
            settleNetwork();
            QCOMPARE(m_prompts->asked.size(), 1);
            QCOMPARE(m_server->requests.size(), 1);
        }
        QFile kept(cachedArchivePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        UpgArchReader reader;
        reader.setInput(&kept);
        QCOMPARE(reader.applicationVersion().toString(), afterwards);
        // No temporary file is left beside it.
        QCOMPARE(QFileInfo(cachedArchivePath()).dir().entryList(QDir::Files), QStringList{QStringLiteral("nv268.upg")});
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    }

    void refusedNv268WithoutCacheLeavesNothing()
    {
        m_server->paths.insert("/files/nv268.upg", {200, "not an archive", 0});
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        check(answer(QStringLiteral("1.1.3"), QStringLiteral("2.0")));
        QTRY_COMPARE(m_prompts->asked.size(), 3);
        QVERIFY(!QFileInfo::exists(cachedArchivePath()));
        QVERIFY(QFileInfo(cachedArchivePath()).dir().entryList(QDir::Files).isEmpty());
    }
};

NV_TEST_MAIN(TestUpdateFlow)
#include "tst_updateflow.moc"
