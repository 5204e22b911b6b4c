// The developer's SD file commands of the controller menu against an emulated controller on
// 127.0.0.1: each says how it ended, on the main window, done, failed with its reason or, its
// answer lost after the request, unknown; a failed download leaves the local file as it was.

#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/controllermenu.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/upgrader_515_517_296.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// No fault; the controller stopped before the command.
enum Spoil { NoFault = -1, Stopped = -2 };

// A file that cannot be opened gives the same empty array as an empty file, so the result proves
// something only when it is compared with content that isn't empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Most tests follow one path: logIn() builds the emulator and the window, spoil() arranges the
// failure, the answer to the coming prompt is queued, the action is triggered and checkTold()
// waits for the box that reports the end. Each test gets its own window and emulator, and
// cleanup() takes them down.
class TestWindowSdFiles : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // The window holds the session to the emulator, so cleanup() resets this pointer before
    // m_controller.
    std::unique_ptr<Nolvex_Designer> m_window;
    std::unique_ptr<ControllerEmulator> m_controller;

    // Valid only while m_window is set, which is why cleanup() tests the pointer before calling
    // it.
    DriverCommunicationGUImanager* manager() const { return m_window->controllerMenuView()->manager(); }

    // The window logged in to the controller in developer mode, where the SD commands are.
    void logIn()
    {
        m_controller = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_controller->start());
        m_window = std::make_unique<Nolvex_Designer>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        nvtest::logInToEmulator(manager(), *m_controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 20000);
        // The tests pick the commands by position: 0 sends a file, 1 downloads one, 2 deletes a
        // named file and 3 deletes the configuration.
        QCOMPARE(m_window->controllerMenuView()->fileActions().size(), 4);
        // Boxes shown during the login are dropped, so the counts in checkTold() cover only the
        // command under test.
        m_prompts->asked.clear();
    }

    // Negative kinds are this file's own cases and ignore the code; the others are cast to the
    // emulator's FaultKind. The code selects the command the fault applies to, so a transfer can
    // fail at its opening request or at a later block. It must be called after logIn(), since it
    // uses the emulator and the session.
    void spoil(int kind, int code)
    {
        if (kind == NoFault)
            return;
        if (kind == Stopped) {
            m_controller->stop();
            // The command comes once the session has seen the connection go, as a user's would:
            // one sent before that finds the socket closed under it instead.
            QTRY_VERIFY_WITH_TIMEOUT(!manager()->isLoggedIn(), 20000);
            return;
        }
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = ControllerEmulator::FaultKind(kind);
        m_controller->addFault(fault);
    }

    // The one box the command's end showed, under the command's title.
    void checkTold(const QString& title, UserPrompts::Icon icon, const QString& text)
    {
        // The wait ends at the first box. The events still queued are then processed, so a second
        // box posted for the same end would raise the count to 2 and fail the comparison.
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(title) >= 1, 20000);
        QCoreApplication::processEvents();
        QCOMPARE(m_prompts->timesAsked(title), 1);
        for (const ScriptedPrompts::Asked& entry : qAsConst(m_prompts->asked)) {
            // Boxes with other titles are not judged here; a test that forbids them has to check
            // for them itself.
            if (entry.title != title)
                continue;
            QCOMPARE(int(entry.icon), int(icon));
            QCOMPARE(entry.text, text);
        }
    }

private slots:
    void initTestCase() { nvtest::prepareConnectionRun(); }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        nvtest::forgetLogins();
        // Set before logIn() creates the window, because the SD commands belong to developer mode.
        Preferences::getInstance()->setDeveloper(true);
    }

    void cleanup()
    {
        // The order matters: log off while both ends still exist, then destroy the window, then
        // the emulator. A test that failed early may have no window or no session, hence both
        // conditions. The scripted prompts are removed last, so a box raised during the teardown
        // still reaches them.
        if (m_window && manager()->isLoggedIn())
            nvtest::logOff(manager());
        m_window.reset();
        m_controller.reset();
        Preferences::getInstance()->setDeveloper(false);
        UserPrompts::install(nullptr);
    }

    // An empty reason marks the row that must succeed. In the other rows it is the exact text
    // expected after the colon in the failure box.
    void downloadFileFromSdSaysHowItEnded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("onController");
        QTest::addColumn<QString>("reason");
        using E = ControllerEmulator;
        // A fault on the first command strikes before any content has arrived; one on the second
        // strikes when part of the file has already been received. Both have to leave the local
        // file alone.
        const int first = Upgrader_515_517_296::CMD_READ_FILE;
        const int next = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        QTest::newRow("whole") << int(NoFault) << 0 << true << QString();
        QTest::newRow("silent controller") << int(E::Silence) << first << true << "the controller stopped sending";
        QTest::newRow("silent after the first block") << int(E::Silence) << next << true
                                                      << "the controller stopped sending";
        QTest::newRow("reset") << int(E::ResetConnection) << first << true << "the connection to the controller was lost";
        QTest::newRow("closed") << int(E::DropConnection) << next << true << "the connection to the controller was lost";
        // The session gave the connection up as the controller closed it.
        QTest::newRow("the controller stopped") << int(Stopped) << 0 << true
                                                << "NvDesigner is not logged in to the controller";
        QTest::newRow("a name the controller lacks") << int(NoFault) << 0 << false
                                                     << "the controller has no file \"config.bin\"";
    }

    void downloadFileFromSdSaysHowItEnded()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(bool, onController);
        QFETCH(QString, reason);
        logIn();
        // The file has to be longer than one block, or the next-block command would never be sent
        // and the rows that place their fault there would succeed.
        const QByteArray content(3000, 'c');
        if (onController)
            m_controller->setFile(QStringLiteral("config.bin"), content);
        spoil(kind, code);
        // A failed check inside a helper returns only from that helper, so the test has to look
        // for the failure and stop by itself.
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.bin"));
        {
            // The target already exists with other content, so a failed download can be shown to
            // have kept it. The inner scope closes the file and flushes it to disk before the
            // command runs.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QAction* download = m_window->controllerMenuView()->fileActions().at(1);
        // The action was taken by its position, so its text is checked to be sure the right
        // command is triggered.
        QCOMPARE(download->text(), QStringLiteral("Download file from SD"));
        // The file prompt is answered from this queue, so the path must be in it before the action
        // is triggered.
        m_prompts->fileNames.enqueue(path);
        download->trigger();
        // The boxes show the path with the platform's separators, such as backslashes on Windows,
        // while QTemporaryDir returns forward slashes.
        const QString local = QDir::toNativeSeparators(path);
        if (reason.isEmpty()) {
            checkTold(download->text(), UserPrompts::Icon::Information,
                      QStringLiteral("\"config.bin\" was downloaded from the controller to %1.").arg(local));
            QCOMPARE(contentOf(path), content);
            return;
        }
        checkTold(download->text(), UserPrompts::Icon::Critical,
                  QStringLiteral("\"config.bin\" could not be downloaded from the controller: %1. Nothing was written "
                                 "to %2.")
                      .arg(reason, local));
        QCOMPARE(contentOf(path), QByteArray("old"));
        // Hidden files are listed too, so a partial or temporary file left beside the target would
        // show up as a second entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("config.bin")});
    }

    // A file the SD command saves as log.txt is told by the command alone: the
    // administration window's log box belongs to its own log download.
    void downloadSavedAsLogTxtIsToldOnce()
    {
        logIn();
        m_controller->setFile(QStringLiteral("log.txt"), QByteArray(200, 'l'));
        // The spy is connected before the command is triggered, so the signal cannot be missed.
        // Its arrival later marks the point from which the absence of the log box can be judged;
        // checking sooner could pass merely because the box was not there yet.
        QSignalSpy logResult(manager()->getUpgrader(), &Upgrader::logDownloadingResult);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        QAction* download = m_window->controllerMenuView()->fileActions().at(1);
        m_prompts->fileNames.enqueue(path);
        download->trigger();
        checkTold(download->text(), UserPrompts::Icon::Information,
                  QStringLiteral("\"log.txt\" was downloaded from the controller to %1.")
                      .arg(QDir::toNativeSeparators(path)));
        // Once the session told it, what the window queued for it has been posted.
        QTRY_COMPARE_WITH_TIMEOUT(logResult.count(), 1, 20000);
        QCoreApplication::processEvents();
        // The log box's titles.
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Info")), 0);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Error")), 0);
    }

    void sendFileToSdSaysHowItEnded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<QString>("reason");
        using E = ControllerEmulator;
        const int first = Upgrader_515_517_296::CMD_WRITE_FILE;
        const int next = Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK;
        QTest::newRow("whole") << int(NoFault) << 0 << true << QString();
        QTest::newRow("silent controller") << int(E::Silence) << first << true << "the controller stopped sending";
        QTest::newRow("silent after the first block") << int(E::Silence) << next << true
                                                      << "the controller stopped sending";
        QTest::newRow("reset") << int(E::ResetConnection) << next << true << "the connection to the controller was lost";
        QTest::newRow("closed") << int(E::DropConnection) << first << true << "the connection to the controller was lost";
        QTest::newRow("refused") << int(E::Nack) << first << true
                                 << "the controller refused \"show.bin\": the user has no rights for it";
        // The reason here only has to be non-empty to mark a failure. The real text contains the
        // path, which isn't known until the test has made its temporary directory, so the test
        // replaces it.
        QTest::newRow("a local file that is gone") << int(NoFault) << 0 << false << QString("gone");
    }

    void sendFileToSdSaysHowItEnded()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(bool, localFile);
        QFETCH(QString, reason);
        logIn();
        spoil(kind, code);
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.bin"));
        // As with the download, the content must need more than one block for the faults on the
        // next-block command to strike.
        const QByteArray content(2500, 's');
        // Without this step the path stays free, and the command is given the name of a file that
        // does not exist.
        if (localFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QAction* send = m_window->controllerMenuView()->fileActions().at(0);
        QCOMPARE(send->text(), QStringLiteral("Send file to SD"));
        m_prompts->fileNames.enqueue(path);
        send->trigger();
        const QString local = QDir::toNativeSeparators(path);
        if (reason.isEmpty()) {
            checkTold(send->text(), UserPrompts::Icon::Information,
                      QStringLiteral("%1 was sent to the controller as \"show.bin\".").arg(local));
            // The whole content is compared, so a block that was lost, repeated or put in the
            // wrong place would be noticed even though the box reports success.
            QCOMPARE(m_controller->file(QStringLiteral("show.bin")), content);
            return;
        }
        if (!localFile)
            reason = QStringLiteral("the file %1 could not be read (it does not exist)").arg(local);
        checkTold(send->text(), UserPrompts::Icon::Critical,
                  QStringLiteral("%1 could not be sent to the controller: %2.").arg(local, reason));
        // This also covers the rows where the fault comes after the first block: a transfer that
        // was cut short must not leave a partial "show.bin" on the controller.
        QVERIFY(!m_controller->hasFile(QStringLiteral("show.bin")));
    }

    // Delete file from SD (a name asked for) and Delete configuration (config.bin). An answer
    // lost after the request went out leaves the result unknown: the controller took it.
    void deleteSaysHowItEnded_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onController");
        QTest::addColumn<QString>("reason");
        // False in the rows where the request went out but no full answer came back; these expect
        // a warning instead of an error. A refusal counts as known, because the controller did
        // answer.
        QTest::addColumn<bool>("known");
        using E = ControllerEmulator;
        // Both delete commands run through the same eight cases. The prefix keeps the row names
        // apart, for example "Delete file from SD, done" and "Delete configuration, done".
        for (const int action : {2, 3}) {
            const QByteArray command = action == 2 ? "Delete file from SD, " : "Delete configuration, ";
            QTest::newRow(command + "done") << action << int(NoFault) << true << QString() << true;
            QTest::newRow(command + "a name the controller lacks")
                << action << int(NoFault) << false << "the controller has no file \"config.bin\"" << true;
            QTest::newRow(command + "refused") << action << int(E::Nack) << true
                                               << "the controller refused \"config.bin\": the user has no rights for it"
                                               << true;
            QTest::newRow(command + "silent") << action << int(E::Silence) << true << "the controller stopped sending"
                                              << false;
            QTest::newRow(command + "reset") << action << int(E::ResetConnection) << true
                                             << "the connection to the controller was lost" << false;
            QTest::newRow(command + "closed") << action << int(E::DropConnection) << true
                                              << "the connection to the controller was lost" << false;
            QTest::newRow(command + "a cut reply") << action << int(E::CutShortClose) << true
                                                   << "the connection to the controller was lost" << false;
            // The request never left: nothing was deleted.
            QTest::newRow(command + "the controller stopped")
                << action << int(Stopped) << true << "NvDesigner is not logged in to the controller" << true;
        }
    }

    void deleteSaysHowItEnded()
    {
        QFETCH(int, action);
        QFETCH(int, kind);
        QFETCH(bool, onController);
        QFETCH(QString, reason);
        QFETCH(bool, known);
        logIn();
        if (onController)
            m_controller->setFile(QStringLiteral("config.bin"), QByteArray(100, 'c'));
        // Both actions send the same delete command, so one code serves them all. The rows without
        // a fault and those with a stopped controller ignore it.
        spoil(kind, Upgrader_515_517_296::CMD_DELETE_FILE);
        if (QTest::currentTestFailed())
            return;
        QAction* remove = m_window->controllerMenuView()->fileActions().at(action);
        QCOMPARE(remove->text(), action == 2 ? QStringLiteral("Delete file from SD") : QStringLiteral("Delete configuration"));
        // Only this action asks for a name. Delete configuration works on "config.bin" without
        // asking, so a text queued for it would be left unused.
        if (action == 2)
            m_prompts->texts.enqueue(QStringLiteral("config.bin"));
        remove->trigger();
        if (reason.isEmpty()) {
            checkTold(remove->text(), UserPrompts::Icon::Information,
                      QStringLiteral("\"config.bin\" was deleted from the controller."));
            QVERIFY(!m_controller->hasFile(QStringLiteral("config.bin")));
            return;
        }
        if (!known) {
            checkTold(remove->text(), UserPrompts::Icon::Warning,
                      QStringLiteral("Whether \"config.bin\" was deleted is unknown: the controller stopped answering "
                                     "after it got the command (%1). Log in again and look.")
                          .arg(reason));
            QVERIFY(!m_controller->hasFile(QStringLiteral("config.bin"))); // it was
            return;
        }
        checkTold(remove->text(), UserPrompts::Icon::Critical,
                  QStringLiteral("\"config.bin\" could not be deleted from the controller: %1.").arg(reason));
    }

    // A second SD download or delete asked while the first waits behind a Reset and relogin
    // is refused at its click with the reason; the first is told at its end with its own name.
    void secondCommandWhileTheFirstWaitsIsRefused_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("Download file from SD") << 1;
        QTest::newRow("Delete file from SD") << 2;
    }

    void secondCommandWhileTheFirstWaitsIsRefused()
    {
        QFETCH(int, action);
        m_controller = std::make_unique<ControllerEmulator>(ControllerEmulator::NV515);
        QVERIFY(m_controller->start());
        m_window = std::make_unique<Nolvex_Designer>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The wait is stretched so that both commands can be asked while the first is still held
        // back: ten rounds of 300 ms come to about three seconds.
        nvtest::logInToEmulator(manager(), *m_controller, [](Upgrader_515_517_296::Timings& timings) {
            timings.resetRoundMs = 300; // the restart wait: ten rounds
        });
        QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 20000);
        m_prompts->asked.clear();
        m_controller->setFile(QStringLiteral("log_a.txt"), QByteArray(100, 'a'));
        m_controller->setFile(QStringLiteral("log_b.txt"), QByteArray(100, 'b'));
        // The command whose arrivals the emulator counts at the end, to prove that only one of the
        // two requests was sent.
        const quint8 code = action == 1 ? Upgrader_515_517_296::CMD_READ_FILE : Upgrader_515_517_296::CMD_DELETE_FILE;
        emit m_window->controllerMenuView()->adminWindow()->reset(false);
        // Once the emulator has counted the reset, the restart wait is under way, so the commands
        // asked next have to wait for the new login.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->resetCount(), 1, 20000);
        QTemporaryDir dir;
        QAction* command = m_window->controllerMenuView()->fileActions().at(action);
        const QString title = command->text();
        // The answer goes into the queue the command reads: a local path for the download, a file
        // name on the controller for the delete. For the download, the last part of the path is
        // also the name the box later reports.
        const auto ask = [&](const QString& name) {
            if (action == 1)
                m_prompts->fileNames.enqueue(dir.filePath(name));
            else
                m_prompts->texts.enqueue(name);
            command->trigger();
        };
        ask(QStringLiteral("log_a.txt"));
        ask(QStringLiteral("log_b.txt"));
        // No events are awaited between the clicks and this check, so the single box must be the
        // refusal shown during the second click. The first command has shown nothing yet.
        QCOMPARE(m_prompts->timesAsked(title), 1);
        QCOMPARE(m_prompts->asked.last().text,
                 QStringLiteral("\"%1\" waits for its end on the controller: ask again once it has been told.").arg(title));
        // The second box is the end of the first command, which comes only after the restart wait,
        // the new login and the command itself; hence the longer limit. In total there are two
        // boxes: one refusal and one result.
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->timesAsked(title) >= 2, 30000);
        QCoreApplication::processEvents();
        QCOMPARE(m_prompts->timesAsked(title), 2);
        const QString told = m_prompts->asked.last().text;
        // The beginning fits both success texts, "was downloaded" and "was deleted", but not the
        // failures, which say "could not be". The name shows that the refused request did not
        // replace the one that was waiting.
        QVERIFY2(told.startsWith(QLatin1String("\"log_a.txt\" was")), qPrintable(told));
        QCOMPARE(m_controller->receivedCount(code), 1);
        // Of these two checks the first matters for the delete, where "log_b.txt" must still be on
        // the controller, and the second for the download, where no local copy may have appeared.
        QVERIFY(m_controller->hasFile(QStringLiteral("log_b.txt")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("log_b.txt"))));
    }
};

NV_TEST_MAIN(TestWindowSdFiles)
#include "tst_windowsdfiles.moc"
