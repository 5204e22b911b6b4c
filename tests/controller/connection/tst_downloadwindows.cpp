#include "controller/connection/configdownloadwidget.h"
#include "controller/connection/downloadrecordedshowsdialog.h"
#include "controller/connection/moviedownloadwidget.h"
#include "link/upgrader_nv515.h"
#include "core/clock.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "controlleremulator.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestDownloadWindows : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init()
    {
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }

    void cleanup()
    {
        Clock::install(nullptr);
        UserPrompts::install(nullptr);
    }

    void downloadEndsWithoutABox_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("success") << true;
        QTest::newRow("failure") << false;
    }

    void downloadEndsWithoutABox()
    {
        QFETCH(bool, success);
        ConfigDownloadWidget window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Download"));
        QVERIFY(!window.enableInfoDialog());
        Upgrader_NV515 session;
        session.setConnectionError(true);
        window.setUpgrader(&session);
        QSignalSpy finished(&window, &ConfigDownloadWidget::downloadFinished);
        QList<QSharedPointer<QIODevice>> files{QSharedPointer<QIODevice>(new QBuffer), QSharedPointer<QIODevice>(new QBuffer)};
        window.show();
        window.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(2500);
        window.slotEndDownload(success, files);
        QVERIFY(m_prompts->asked.isEmpty());
        QVERIFY(window.isHidden());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), success);
        QCOMPARE(finished.at(0).at(1).toInt(), 2500);
        QCOMPARE(finished.at(0).at(2).toString(), success ? QString() : QStringLiteral("Connection error"));
        const auto handed = finished.at(0).at(3).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.at(0).data(), files.at(0).data());
    }

    void recordedShowsChoice()
    {
        DownloadRecordedShowsDialog dialog({{QStringLiteral("Morning"), 0}, {QStringLiteral("Night"), 3}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QCheckBox*> boxes = dialog.checkBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(1)->text(), QStringLiteral("Night"));
        QCOMPARE(dialog.movieIndexes(), (QList<int>{0, 3}));
        QTest::mouseClick(boxes.at(0), Qt::LeftButton, {}, QPoint(8, boxes.at(0)->height() / 2)); // on its indicator
        QCOMPARE(dialog.movieIndexes(), QList<int>{3});
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("selectButton")), Qt::LeftButton);
        QCOMPARE(dialog.movieIndexes(), (QList<int>{0, 3}));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("deselectButton")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.movieIndexes().isEmpty());
    }

    void recordedShowsCancel()
    {
        DownloadRecordedShowsDialog dialog({{QStringLiteral("Morning"), 0}});
        dialog.show();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void showsAreFilledFromTheController()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<ProjectMovie> first = ProjectFixture::addShow(*project, QStringLiteral("Show 1"), 400);
        const QSharedPointer<ProjectMovie> second = ProjectFixture::addShow(*project, QStringLiteral("Show 2"), 400);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        emulator.setFile(QStringLiteral("movie_0.bin"), QByteArray(512 * 7, '\x11'));
        emulator.setFile(QStringLiteral("movie_1.bin"), QByteArray(512 * 3, '\x22'));
        emulator.setFile(QStringLiteral("movie_9.bin"), QByteArray(512 * 5, '\x33')); // no such show
        Upgrader_NV515 session;
        session.setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
        session.setPortNumber(0, emulator.loginPort());
        session.setPortNumber(1, emulator.commandPort());
        QCOMPARE(session.login(), Upgrader::LOGIN_OK);

        MovieDownloadWidget window(project.get());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Download shows progress:"));
        window.setUpgrader(&session);
        window.setUpgrader(&session); // the same session twice: one connection
        window.setMovieIndexes({0, 9, 1});
        QSignalSpy finished(&window, &QDialog::accepted);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(first->getFramesCount(), 7);
        QCOMPARE(second->getFramesCount(), 3);
        QVERIFY(m_prompts->asked.isEmpty());
        // A second delivery would mean a second connection.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }

    // The shows are one more file transfer: while another holds the session, the window
    // says which and closes, so the configuration download it belongs to ends instead of
    // standing; nothing is read.
    void showsRefusedWhileAnotherTransferRuns()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<ProjectMovie> show = ProjectFixture::addShow(*project, QStringLiteral("Show 1"), 400);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        emulator.setFile(QStringLiteral("movie_0.bin"), QByteArray(512 * 7, '\x11'));
        Upgrader_NV515 session;
        session.setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
        session.setPortNumber(0, emulator.loginPort());
        session.setPortNumber(1, emulator.commandPort());
        QCOMPARE(session.login(), Upgrader::LOGIN_OK);
        int other = 0;
        QVERIFY(session.takeFileChannel(&other, QStringLiteral("A log file download")));
        const int frames = show->getFramesCount();

        MovieDownloadWidget window(project.get());
        window.setUpgrader(&session);
        window.setMovieIndexes({0});
        QSignalSpy rejected(&window, &QDialog::rejected);
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, 20000);
        QVERIFY(window.isHidden());
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("Download status"));
        QVERIFY2(m_prompts->asked.at(0).text.startsWith(
                     QLatin1String("Download failed!\nThe recorded shows could not be downloaded from the controller.\n"
                                   "A log file download is under way on this connection")),
                 qPrintable(m_prompts->asked.at(0).text));
        QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        QCOMPARE(show->getFramesCount(), frames);
        session.releaseFileChannel(&other);
    }
};

NV_TEST_MAIN(TestDownloadWindows)
#include "tst_downloadwindows.moc"
