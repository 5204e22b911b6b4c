// Exit (Ctrl+Q) while a job runs, as the program has it: the window's event loop runs as in
// main(), the boxes are the program's own, shown for real and closed after a while as a user
// closes them. Quit ends the event loop and leaves no window on the screen.

#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/connection/configsendwidget.h"
#include "controller/controllermenu.h"
#include "controller/monitoring/driveradmintoolsdialog268.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/monitoring/logmapselectiondialog.h"
#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "controller/monitoring/serialnumberdialog.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/externalmodule.h"
#include "link/linksecrets.h"
#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"
#include "panelemulator.h"
#include "link/firmwareimage.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/nvbutton.h"
#include "widgets/widgetprompts.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QQueue>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The program's own boxes, each shown for real; what they said is kept, and the file
// dialogs take their answers from a queue.
class RealBoxes : public WidgetPrompts
{
public:
    // One message box as it was asked for: its title and its whole text.
    struct Asked
    {
        QString title;
        QString text;
    };
    // Kept in the order shown. logIn() empties it, so that a test's later checks can start from
    // its first entry.
    QList<Asked> asked;
    // One queue serves all three kinds of file dialog, so names must be queued in the order the
    // program will ask for them.
    QQueue<QString> fileNames;

    // The box is noted before it is shown, as showing it blocks until it is closed. saw() can thus
    // find a box that is still open.
    int styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton, const MessageStyle& style) override
    {
        asked.append({title, text});
        return WidgetPrompts::styledMessage(parent, icon, title, text, buttons, defaultButton, style);
    }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override
    {
        // An empty queue gives a null string, as a dialog cancelled by the user does, so an
        // unexpected request does not hang the test.
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString getExistingDirectory(QWidget*, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }

    // The title must match whole; of the text a part is enough.
    bool saw(const QString& title, const QString& text) const
    {
        for (const Asked& entry : asked)
            if (entry.title == title && entry.text.contains(text))
                return true;
        return false;
    }
    // Everything said so far on one line, for the message of a failed check.
    QString all() const
    {
        QStringList lines;
        for (const Asked& entry : asked)
            lines << entry.title + QStringLiteral(": ") + entry.text;
        return lines.join(QStringLiteral(" | "));
    }
};

// Closes every box after it has been open for a while, as a user reads and answers it.
class BoxCloser : public QObject
{
public:
    // A box the quit showed stays open while this holds, as a user away from the screen leaves it.
    std::function<bool()> holdQuitBox;

    // The timer looks every 50 ms. It also fires in the event loop a modal box runs for itself,
    // which is how a box gets closed while the code that showed it is still waiting.
    explicit BoxCloser(int openMs)
        : m_openMs(openMs)
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
        m_clock.start();
    }

private:
    // Deals with message boxes alone. Other dialogs, such as the input dialog or the serial number
    // dialog, are answered by the handlers the tests register for them.
    void look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            if (holdQuitBox && box->text().contains(QLatin1String("NvDesigner closes when")) && holdQuitBox()) {
                // Forgetting the box restarts its time: once the hold ends, it is seen as new and
                // stays open for the full m_openMs.
                m_seen.remove(box);
                continue;
            }
            // -1 marks a box not seen before. With m_openMs at 400, a box first seen at 1000 ms is
            // left alone at 1350 and answered on the first look from 1400 on.
            const qint64 first = m_seen.value(box, -1);
            if (first < 0) {
                m_seen.insert(box, m_clock.elapsed());
                continue;
            }
            if (m_clock.elapsed() - first < m_openMs)
                continue;
            // The entry goes before the click, because the box may be gone afterwards and a later
            // box could get the same address and with it an old time.
            m_seen.remove(box);
            // Takes the default button, else the first one, and accepts the box if it has no
            // button at all.
            if (QAbstractButton* button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
                button->click();
            else
                box->accept();
        }
    }

    int m_openMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // When each open box was first seen, in milliseconds of m_clock.
    QHash<QMessageBox*, qint64> m_seen;
};

// Every window still on the screen, named for a check's message.
QStringList visibleWindows()
{
    QStringList shown;
    // Menus are top-level widgets too, but an open one does not count as a window of the program.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->inherits("QMenu"))
            shown << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                   widget->windowTitle());
    return shown;
}

} // namespace

// Each test shows the window, logs in to an emulated controller, slows the replies of one command,
// starts a job that uses it and asks for Exit while it runs. It then checks that the event loop
// ended by itself, that no window is left and what the boxes said. The boxes are closed by
// m_closer throughout, as nobody else would answer them.
class TestWindowQuit : public QObject
{
    Q_OBJECT

    RealBoxes* m_prompts = nullptr;
    // Answers the boxes until the end of cleanup, where a failed check leaves a job to end.
    std::unique_ptr<BoxCloser> m_closer;
    // Made by showWindow() and taken down by cleanup(), before the controller it talks to.
    std::unique_ptr<Nolvex_Designer> m_window;
    std::unique_ptr<ControllerEmulator> m_controller;
    // One folder for the whole class, so files written by one test are still there for the next.
    QTemporaryDir m_dir;

    // Goes through the window, so it may be called only while m_window is set.
    DriverCommunicationGUImanager* manager() const { return m_window->controllerMenuView()->manager(); }

    // A failed check in here leaves this helper alone and not the test that called it; the same
    // holds for logIn().
    void showWindow()
    {
        m_window = std::make_unique<Nolvex_Designer>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Starts the emulator, logs in and waits until the window is free again. `timings` lets a test
    // change the session's waits; left empty, they stay as they are.
    void logIn(ControllerEmulator::Model model,
               const std::function<void(Upgrader_515_517_296::Timings&)>& timings = {})
    {
        m_controller = std::make_unique<ControllerEmulator>(model);
        // The emulator has to be up before the login goes looking for it.
        QVERIFY(m_controller->start());
        nvtest::logInToEmulator(manager(), *m_controller, timings);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->isLoggedIn(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_prompts->saw(QStringLiteral("Login OK"), QStringLiteral("Logged in.")), 20000);
        // The login's box closes by itself after a while; the job starts without it.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
        // The login's own box must not count: the quit checks take the first entry as the box
        // shown at Exit.
        m_prompts->asked.clear();
    }

    // Each block of a file is answered late: a transfer runs for many seconds.
    void slowBlocks(int code)
    {
        // `code` names the command whose replies are delayed, so one helper fits any transfer made
        // of blocks. It must be called before the job starts.
        ControllerEmulator::Fault slow;
        slow.code = code;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 300;
        m_controller->addFault(slow);
    }

    // Exit in the File menu (Ctrl+Q) with the event loop the program runs; true when that loop
    // ended by itself within `limitMs`.
    bool quitsWithin(int limitMs)
    {
        // Runs a real event loop and triggers Exit inside it. True needs an exit code of 0 and a
        // watchdog that did not fire.
        QAction* exitAction = nvtest::fileAction(*m_window, QStringLiteral("Exit"));
        if (!exitAction)
            return false;
        // Queued and not called directly: the zero timer fires once exec() is running. A quit
        // asked for before that would find no loop to end.
        QTimer::singleShot(0, exitAction, &QAction::trigger);
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends a loop that Exit failed to end, so the test fails instead of hanging. The flag and
        // the code 99 both mark this end as not the program's own.
        connect(&watchdog, &QTimer::timeout, this, [&stuck] {
            stuck = true;
            QCoreApplication::exit(99);
        });
        watchdog.start(limitMs);
        const int code = QApplication::exec();
        return code == 0 && !stuck;
    }

    // Exit while a job runs whose progress window stays until its end: the loop ends by
    // itself, never with nothing on the screen while `underWay`, and nothing is left on the
    // screen then. With `closeProgress` the user closes the progress window once meanwhile.
    void quitKeepingTheProgressWindow(QWidget* progress, bool closeProgress, const std::function<bool()>& underWay)
    {
        // Latched by the sampler: a single look that finds the job running and the screen empty is
        // enough to fail the test.
        bool invisible = false;
        bool closedOnce = false;
        QTimer sampler;
        // The sampler looks every 50 ms while the loop runs, since what the screen showed in
        // between cannot be told afterwards.
        sampler.setInterval(50);
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (underWay() && visibleWindows().isEmpty())
                invisible = true;
            // Closes the progress window once, and only when the main window is gone, the progress
            // window is up and no modal box is open. That puts the close after the answer at Exit,
            // so its reminder comes second in the list of boxes.
            if (closeProgress && !closedOnce && !m_window->isVisible() && progress->isVisible()
                && !QApplication::activeModalWidget()) {
                closedOnce = true;
                progress->close();
            }
        });
        sampler.start();
        // The limit is wide, as here Exit waits for the job to run to its end.
        QVERIFY2(quitsWithin(120000), qPrintable(visibleWindows().join(QStringLiteral(", ")) + QStringLiteral(" / ")
                                                 + m_prompts->all()));
        sampler.stop();
        QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(QStringLiteral(", "))));
        QVERIFY(!invisible);
        // The job itself must be over too: a loop that ended with it still running would have cut
        // it off.
        QVERIFY(!underWay());
        // Also fails when a close was wanted and its moment never came; the test would otherwise
        // pass without having tried it.
        QCOMPARE(closedOnce, closeProgress);
    }

    // The boxes of such a quit, in order: the one at Exit, then (the window closed meanwhile)
    // its reminder, then the job's result, whose text holds `result`.
    void expectQuitBoxes(const QString& title, const QString& atExit, const QString& reminder, bool closeProgress,
                         const QString& resultTitle, const QString& result)
    {
        // A shortened list of the boxes, 60 characters of each text, for the messages below.
        QStringList said;
        for (const RealBoxes::Asked& entry : m_prompts->asked)
            said << entry.title + QStringLiteral(": ") + entry.text.left(60);
        const QString joined = said.join(QStringLiteral(" | "));
        QVERIFY2(!m_prompts->asked.isEmpty(), "nothing was said");
        QCOMPARE(m_prompts->asked.first().title, title);
        QCOMPARE(m_prompts->asked.first().text, atExit);
        // The index of the box expected next. Without a close the list is Exit box and result, two
        // in all; with one, the reminder stands at index 1 and the result at 2, three in all.
        int next = 1;
        if (closeProgress) {
            QVERIFY2(m_prompts->asked.size() > next, qPrintable(joined));
            QCOMPARE(m_prompts->asked.at(next).text, reminder);
            ++next;
        }
        // The count must be exact, so a box said twice or one too many fails as well as a missing
        // one.
        QVERIFY2(m_prompts->asked.size() == next + 1, qPrintable(joined));
        QCOMPARE(m_prompts->asked.at(next).title, resultTitle);
        QVERIFY2(m_prompts->asked.at(next).text.contains(result), qPrintable(m_prompts->asked.at(next).text));
        // The setting belongs to the whole application, so a quit has to leave it switched on.
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareConnectionRun();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // Starts each test without logins remembered from the one before.
        nvtest::forgetLogins();
        // The tests compare the boxes at Exit one by one, so this preference is put to a fixed
        // value first.
        Preferences::getInstance()->setAskForLogoutOnQuit(false);
        m_prompts = new RealBoxes;
        UserPrompts::install(m_prompts);
        // Made anew for each test, which also drops a holdQuitBox set by the last one. Boxes stay
        // open for 400 ms.
        m_closer = std::make_unique<BoxCloser>(400);
    }

    // Takes things down in a fixed order, also after a failed check: first what is on the screen,
    // then the running job, the login, the window and the emulator. The closer comes late, since
    // ending a job can still show boxes that need an answer.
    void cleanup()
    {
        nvtest::clearModalHandlers();
        // What a failed check left on the screen goes with the window.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != m_window.get())
                widget->hide();
        // A test can fail before it has a window, and manager() needs one.
        if (m_window) {
            // A transfer still under way gets up to two minutes to end before the logoff and the
            // end of its window.
            QTRY_VERIFY_WITH_TIMEOUT(!manager()->isSending(), 120000);
            if (manager()->isLoggedIn())
                nvtest::logOff(manager());
        }
        m_window.reset();
        // The emulator outlives the window, so a session has its other end for as long as it
        // exists.
        m_controller.reset();
        m_closer.reset();
        // Put back for the next test, as a quit broken off by a failed check may have left it
        // otherwise.
        QApplication::setQuitOnLastWindowClosed(true);
        UserPrompts::install(nullptr);
    }

    // A configuration download under way: it ends as the logoff ends it, and with it goes
    // its window.
    void quitDuringAConfigurationDownload_data()
    {
        // The model travels as a plain int and is turned back into the enum in the test.
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("developer");
        QTest::newRow("NV515") << int(ControllerEmulator::NV515) << false;
        QTest::newRow("NV515, developer mode") << int(ControllerEmulator::NV515) << true;
    }

    void quitDuringAConfigurationDownload()
    {
        QFETCH(int, model);
        QFETCH(bool, developer);
        Preferences::getInstance()->setDeveloper(developer);
        // Restores the preference however the test ends: a failed check returns from the middle of
        // the function.
        const auto normal = qScopeGuard([] { Preferences::getInstance()->setDeveloper(false); });
        showWindow();
        logIn(ControllerEmulator::Model(model));
        // 40 KiB, with every block answered late, keeps the download going well past the moment of
        // Exit.
        m_controller->setFile(QStringLiteral("project.cfg"), QByteArray(40 * 1024, 'p'));
        m_controller->setFile(QStringLiteral("config.bin"), QByteArray(4000, 'c'));
        m_controller->setFile(QStringLiteral("scenes.bin"), QByteArray(100, 's'));
        // Set before the menu click, so that the very first block is already slow.
        slowBlocks(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK);
        ControllerMenu* view = m_window->controllerMenuView();
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->downloadAction());
        QTRY_VERIFY_WITH_TIMEOUT(view->downloadWindow()->isVisible(), 10000);
        // Two requested blocks prove that the transfer is running and not just its window open.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) >= 2, 10000);

        // Unlike an upload, a download is not waited for: the logoff breaks it off, so the limit
        // is far shorter.
        QVERIFY2(quitsWithin(30000), qPrintable(visibleWindows().join(QStringLiteral(", ")) + QStringLiteral(" / ")
                                                + m_prompts->all()));
        QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(QStringLiteral(", "))));
        QVERIFY(!manager()->isLoggedIn());
        // The user still has to be told that the download did not succeed, although the program is
        // closing.
        QVERIFY2(m_prompts->saw(QStringLiteral("Download status"), QStringLiteral("Download failed!")),
                 qPrintable(m_prompts->all()));
    }

    // Log files read through the administration window, their progress window shown: the
    // logoff ends the read with its message, and every window goes.
    void quitDuringALogDownload()
    {
        showWindow();
        logIn(ControllerEmulator::NV515);
        // The list names a.txt, which is put on the controller below, next to Log.txt.
        m_controller->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        m_controller->setFile(QStringLiteral("Log.txt"), QByteArray(60 * 1024, 'l'));
        m_controller->setFile(QStringLiteral("a.txt"), QByteArray(60 * 1024, 'a'));
        slowBlocks(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK);
        DriverAdminToolsWidget515* admin = m_window->controllerMenuView()->adminWindow();
        nvtest::clickMenuEntry(m_window->controllerMenu(), m_window->controllerMenuView()->adminToolsAction());
        QTRY_VERIFY(admin->isVisible());
        // Registered before the click on the log button, because the selection dialog is modal and
        // appears while that click is being handled.
        nvtest::onNextModal<LogMapSelectionDialog>(
            [](LogMapSelectionDialog* selection) { QTest::mouseClick(selection->downloadButton(), Qt::LeftButton); });
        // The target folder for the file dialog, queued before the click for the same reason.
        m_prompts->fileNames.enqueue(m_dir.path());
        QTest::mouseClick(admin->logButton(), Qt::LeftButton);
        QProgressDialog* progress = nullptr;
        // The progress dialog is created later on, so each poll searches for it again and keeps
        // what it finds.
        QTRY_VERIFY_WITH_TIMEOUT((progress = admin->findChild<QProgressDialog*>()) && progress->isVisible(), 20000);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Download log files"));

        QVERIFY2(quitsWithin(30000), qPrintable(visibleWindows().join(QStringLiteral(", ")) + QStringLiteral(" / ")
                                                + m_prompts->all()));
        QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(QStringLiteral(", "))));
        QVERIFY(!manager()->isLoggedIn());
        QVERIFY2(m_prompts->saw(QStringLiteral("Error"), QStringLiteral("Log file downloading failed.")),
                 qPrintable(m_prompts->all()));
        // Neither log file was read to its end, so neither may be left behind in the folder.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Log.txt"))));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("a.txt"))));
    }

    // An upload under way when Exit is asked: the box says what follows, the progress window
    // stays on the screen (closed by the user, it comes back and says why), the result comes
    // when the upload ends, and then the program ends.
    void quitDuringAnUpload_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("closeProgress");
        QTest::addColumn<bool>("answeredAfterTheEnd"); // the box at Exit left open until the upload has ended
        QTest::newRow("the upload completes") << false << false << false;
        QTest::newRow("the upload completes, its window closed meanwhile") << false << true << false;
        QTest::newRow("the controller drops the connection") << true << false << false;
        QTest::newRow("the upload completes, the box answered after its end") << false << false << true;
        // No row closes the progress window and also holds the box. The sampler waits for a moment
        // without a modal box, and a held box stays until the upload has ended, so there would be
        // nothing left to close.
        QTest::newRow("the controller drops the connection, the box answered after its end") << true << false << true;
    }

    void quitDuringAnUpload()
    {
        QFETCH(bool, fails);
        QFETCH(bool, closeProgress);
        QFETCH(bool, answeredAfterTheEnd);
        showWindow();
        logIn(ControllerEmulator::NV515);
        // The closer then passes over the box shown at Exit for as long as the upload is sending,
        // and answers it afterwards.
        if (answeredAfterTheEnd)
            m_closer->holdQuitBox = [this] { return manager()->isSending(); };
        // An upload needs an open project; the window takes over the one built here.
        m_window->projectReadOk(ProjectFixture::build(QStringLiteral("NV515")).release(), QString());
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 100;
        // Slow replies for a limited number of blocks: enough for Exit to fall into the upload,
        // without drawing out the rest of it.
        slow.count = 40;
        m_controller->addFault(slow);
        if (fails) {
            ControllerEmulator::Fault drop;
            drop.code = Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK;
            drop.kind = ControllerEmulator::DropConnection;
            // The drop is set well behind the two blocks awaited below, so the connection breaks
            // when Exit has already been asked for.
            drop.skip = 40;
            m_controller->addFault(drop);
        }
        ControllerMenu* view = m_window->controllerMenuView();
        ConfigSendWidget* progress = view->sendWindow();
        nvtest::clickMenuEntry(m_window->controllerMenu(), view->uploadAction());
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 30000);
        // Exit must meet an upload that is really writing blocks, not one still being prepared.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK) >= 2, 30000);

        // What the screen shows while the loop runs: never nothing while the upload goes on.
        quitKeepingTheProgressWindow(progress, closeProgress, [this] { return manager()->isSending(); });
        // The checks in the helper return from the helper only, so the test has to stop here
        // itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!manager()->isLoggedIn());
        // The same boxes are expected whether the one at Exit was answered early or after the end:
        // the result follows it in either case.
        expectQuitBoxes(QStringLiteral("Upload status"),
                        QStringLiteral("An upload is under way. NvDesigner closes when it has ended: its progress "
                                       "window stays open until then, and its result is shown when it ends."),
                        QStringLiteral("NvDesigner closes when the upload has ended: its progress window stays open "
                                       "until then, and its result is shown when it ends."),
                        closeProgress, QStringLiteral("Upload status"),
                        fails ? QStringLiteral("Upload failed!") : QStringLiteral("Upload completed successfully"));
        // A completed upload has left its project file on the controller; for a dropped connection
        // nothing is claimed.
        if (!fails)
            QVERIFY(m_controller->hasFile(QStringLiteral("project.cfg")));
    }

    // A firmware upgrade under way: its progress window stays, coming back with a word when
    // closed meanwhile, the program ends after the upgrade's result, and the controller has
    // the whole file.
    void quitDuringAFirmwareUpgrade_data()
    {
        QTest::addColumn<bool>("closeProgress");
        QTest::addColumn<bool>("answeredAfterTheEnd");
        QTest::newRow("the upgrade completes") << false << false;
        QTest::newRow("the upgrade completes, its window closed meanwhile") << true << false;
        QTest::newRow("the upgrade completes, the box answered after its end") << false << true;
    }

    void quitDuringAFirmwareUpgrade()
    {
        QFETCH(bool, closeProgress);
        QFETCH(bool, answeredAfterTheEnd);
        showWindow();
        // The session's waits around a controller restart are cut down here, at login, since the
        // upgrade later runs on this same session.
        logIn(ControllerEmulator::NV515, [](Upgrader_515_517_296::Timings& timings) {
            timings.reconnectionDelay = 0;
            timings.resetRoundMs = 20;
            timings.firmwareResetWaitMs = 400;
        });
        if (QTest::currentTestFailed())
            return;
        const QByteArray image = nvtest::firmwareImage("2.3.0.4 release 1 2");
        const QString path = m_dir.filePath(QStringLiteral("quit.upg"));
        {
            // The inner block closes the file, and so writes it out, before the upgrade reads it
            // by its path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(image), qint64(image.size()));
        }
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 100;
        slow.count = 30;
        m_controller->addFault(slow);
        DriverAdminToolsWidget515* admin = m_window->controllerMenuView()->adminWindow();
        ConfigSendWidget* progress = admin->upgradeWindow();
        // Holds the box at Exit for as long as the upgrade runs. The state comes from the
        // administration window, not from the manager as for an upload.
        if (answeredAfterTheEnd)
            m_closer->holdQuitBox = [admin] { return admin->isUpgrading(); };
        // As the offer after a login or from the monitoring window asks for it.
        admin->upgradeFirmware(path, false);
        // The call returns with the upgrade only begun, and the state must already say so.
        QVERIFY(admin->isUpgrading());
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->receivedCount(Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK) >= 2, 30000);

        quitKeepingTheProgressWindow(progress, closeProgress, [admin] { return admin->isUpgrading(); });
        if (QTest::currentTestFailed())
            return;
        // Compared byte for byte: quitting must not have cut the image short.
        QCOMPARE(m_controller->file(QStringLiteral("upgrade.upg")), image);
        expectQuitBoxes(QStringLiteral("Upgrade firmware"),
                        QStringLiteral("A firmware upgrade is under way. NvDesigner closes when it has ended: its "
                                       "progress window stays open until then, and its result is shown when it ends."),
                        QStringLiteral("NvDesigner closes when the firmware upgrade has ended: its progress window "
                                       "stays open until then, and its result is shown when it ends."),
                        closeProgress, QStringLiteral("Upgrade firmware status"),
                        QStringLiteral("Upgrade firmware completed successfully"));
    }

    // A command on the window's own session (the developer's SD commands, Format memory)
    // under way at Exit: the box says the program closes at its end, its end is told, and
    // then the program ends.
    void quitDuringACommandOnTheWindowsSession_data()
    {
        // The command's name selects the branch in the test and is also the title expected on both
        // boxes.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("result"); // what the end's box says; "|" parts are either/or
        QTest::newRow("Download file from SD")
            << "Download file from SD"
            << "\"show.bin\" was downloaded from the controller to|\"show.bin\" could not be downloaded from the "
               "controller: the download was ended because the session logs off.";
        QTest::newRow("Send file to SD") << "Send file to SD" << "was sent to the controller as \"sd.bin\".";
        // Done, or given up when the controller is slower than its wait: either is told.
        QTest::newRow("Delete file from SD")
            << "Delete file from SD"
            << "\"show.bin\" was deleted from the controller.|Whether \"show.bin\" was deleted is unknown: the "
               "controller stopped answering after it got the command (the controller stopped sending). Log in again "
               "and look.";
        // Formatting is taken from the administration window, the other three from the menu's file
        // actions.
        QTest::newRow("Format memory") << "Format memory"
                                       << "The memory was formatted. The controller restarts: log in again.";
    }

    void quitDuringACommandOnTheWindowsSession()
    {
        QFETCH(QString, command);
        QFETCH(QString, result);
        // Set before the window is built; the guard below puts it back even after a failed check.
        Preferences::getInstance()->setDeveloper(true);
        const auto normal = qScopeGuard([] { Preferences::getInstance()->setDeveloper(false); });
        showWindow();
        logIn(ControllerEmulator::NV515);
        if (QTest::currentTestFailed())
            return;
        m_controller->setFile(QStringLiteral("show.bin"), QByteArray(60 * 1024, 'l'));
        const QString local = m_dir.filePath(QStringLiteral("sd.bin"));
        {
            // The inner block closes the file, so its 40 KiB are on the disk before it is sent.
            QFile file(local);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(40 * 1024, 's'));
        }
        ControllerMenu* view = m_window->controllerMenuView();
        DriverAdminToolsWidget515* admin = view->adminWindow();
        // The parts all branches share. Each one adds its command code, and two of them raise the
        // delay, before the emulator gets it.
        ControllerEmulator::Fault slow;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 300;
        if (command == QLatin1String("Download file from SD")) {
            slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
            m_controller->addFault(slow);
            // The name has to be in the queue first, as trigger() asks for it before it returns.
            m_prompts->fileNames.enqueue(m_dir.filePath(QStringLiteral("show.bin")));
            // The file actions are taken by position: 0 sends, 1 downloads, 2 deletes. Reordering
            // the menu's list would make this test run the wrong command.
            view->fileActions().at(1)->trigger();
        } else if (command == QLatin1String("Send file to SD")) {
            slow.code = Upgrader_515_517_296::CMD_WRITE_NEXT_BLOCK;
            m_controller->addFault(slow);
            m_prompts->fileNames.enqueue(local);
            view->fileActions().at(0)->trigger();
        } else if (command == QLatin1String("Delete file from SD")) {
            slow.code = Upgrader_515_517_296::CMD_DELETE_FILE;
            // A deletion has no row of blocks to slow down, so the reply to its own command is
            // held back for longer than the 300 used for blocks.
            slow.param = 700;
            m_controller->addFault(slow);
            // The input dialog is not a message box, so m_closer leaves it alone and this handler
            // has to answer it.
            nvtest::onNextModal<QInputDialog>([](QInputDialog* dialog) {
                dialog->setTextValue(QStringLiteral("show.bin"));
                dialog->accept();
            });
            view->fileActions().at(2)->trigger();
        } else {
            slow.code = Upgrader_515_517_296::CMD_FORMAT_SD;
            // Formatting, too, is slowed at its one command, with the longest delay of the four.
            slow.param = 3000;
            m_controller->addFault(slow);
            nvtest::clickMenuEntry(m_window->controllerMenu(), view->adminToolsAction());
            QTRY_VERIFY(admin->isVisible());
            // The field stays empty until the serial number has been read from the controller, and
            // the dialog below needs that number typed in.
            QTRY_VERIFY_WITH_TIMEOUT(!admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty(),
                                     20000);
            const QString serial = admin->findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text();
            // The serial is captured by value, since the handler runs later, when the dialog
            // opens.
            nvtest::onNextModal<SerialNumberDialog>([serial](SerialNumberDialog* dialog) {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("serialNumberEdit")), serial);
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(admin->formatButton(), Qt::LeftButton);
            QVERIFY(admin->isFormatting());
        }
        // The dialogs used to start the command must be gone, so that Exit meets the command
        // alone.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
        // The window tracks the file commands in one place and formatting in another; either one
        // counts as running. If the command had already ended, the rest would test nothing.
        QVERIFY2(!view->commandUnderWay().isEmpty() || admin->isFormatting(), qPrintable(m_prompts->all()));
        // Drops what was said while starting, so entry 0 is the box at Exit and entry 1 the
        // result.
        m_prompts->asked.clear();

        QVERIFY2(quitsWithin(60000), qPrintable(visibleWindows().join(QStringLiteral(", ")) + QStringLiteral(" / ")
                                                + m_prompts->all()));
        QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(QStringLiteral(", "))));
        QVERIFY(view->commandUnderWay().isEmpty());
        QVERIFY(!admin->isFormatting());
        QVERIFY(QApplication::quitOnLastWindowClosed());
        const QString joined = m_prompts->all();
        QVERIFY2(m_prompts->asked.size() == 2, qPrintable(joined));
        QCOMPARE(m_prompts->asked.at(0).title, command);
        QVERIFY2(m_prompts->asked.at(0).text.contains(QLatin1String("NvDesigner closes when")), qPrintable(joined));
        QCOMPARE(m_prompts->asked.at(1).title, command);
        bool told = false;
        // One matching part is enough. The delete row splits into two sentences and passes with
        // "was deleted from the controller." or with "is unknown"; a result without "|" is a
        // single part and has to match itself.
        for (const QString& part : result.split(QLatin1Char('|')))
            told |= m_prompts->asked.at(1).text.contains(part);
        QVERIFY2(told, qPrintable(joined));
    }

    // A command that changes the controller on the window's session, whose window (if any)
    // is gone (a hub upgrade's progress window cancelled, the upgrade going on): Exit says
    // the program closes at its end, and it ends once the command has ended whole.
    void quitDuringAControllerCommand_data()
    {
        // This text is what the manager reports as running, and also the box's title and the start
        // of its sentence.
        QTest::addColumn<QString>("command");
        QTest::newRow("Reset and relogin") << "A reset";
        QTest::newRow("Upgrade hub firmware") << "A hub firmware upgrade";
        QTest::newRow("the hub's Send changes") << "Sending changes to the external modules";
    }

    void quitDuringAControllerCommand()
    {
        QFETCH(QString, command);
        showWindow();
        logIn(ControllerEmulator::NV515, [](Upgrader_515_517_296::Timings& timings) {
            timings.reconnectionDelay = 0;
            timings.resetRoundMs = 20;
            timings.hubResetRoundMs = 5;
        });
        if (QTest::currentTestFailed())
            return;
        // The module gives the hub commands something to work on: its label is "Door" on the
        // controller and is changed to "Gate" by the third row.
        ControllerEmulator::Module module;
        module.serial = 0x01020304;
        module.label = "Door";
        m_controller->setModules({module});
        // The cast gives null for any other kind of session, and the calls below exist only on
        // this one.
        auto* session = qobject_cast<Upgrader_515_517_296*>(manager()->upgrader().data());
        QVERIFY(session);
        QList<ExternalModule> modules;
        // The session runs in another thread: the call is made there, and this thread waits for
        // the table it returns. A blocking call to an object of its own thread would deadlock.
        QMetaObject::invokeMethod(session, [session] { return session->requestExternalDevicesTable(); },
                                  Qt::BlockingQueuedConnection, &modules);
        QCOMPARE(modules.size(), 1);
        // Changes the test's copy only; the controller keeps "Door" until the modules are sent.
        modules.first().m_label = QStringLiteral("Gate");
        const QByteArray firmware(28672, '\x5A');
        // Counted before the command, as the first login is already in the list; a reset with
        // relogin has to add exactly one.
        const int logins = m_controller->loginNames().size();
        ControllerEmulator::Fault slow;
        slow.kind = ControllerEmulator::SlowReply;
        if (command == QLatin1String("A reset")) {
            // The login after the restart comes late.
            slow.code = Upgrader_515_517_296::CMD_LOGIN;
            slow.param = 2000;
            slow.count = 1;
            // The delay takes effect after the reset and not before, so it hits the login that
            // follows the restart.
            m_controller->addFaultAfter(Upgrader_515_517_296::CMD_RESET, slow);
            QMetaObject::invokeMethod(session, [session] { session->resetRelogin(false); }, Qt::QueuedConnection);
        } else {
            // Both hub commands talk to the hub through this one code, so a single setting slows
            // either of them.
            slow.code = Upgrader_515_517_296::CMD_HUB_MESSAGE;
            slow.param = 100;
            slow.count = 20;
            m_controller->addFault(slow);
            // Queued, so this thread goes on at once while the session works. The data is captured
            // by value because the call runs later.
            if (command == QLatin1String("A hub firmware upgrade"))
                QMetaObject::invokeMethod(session, [session, firmware] { session->upgradeHUBFirmware(firmware); },
                                          Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(session, [session, modules] { session->setExternalModuleData(modules); },
                                          Qt::QueuedConnection);
        }
        // Waits until the manager names this very command as running, so Exit cannot come too
        // early.
        QTRY_COMPARE_WITH_TIMEOUT(manager()->controllerCommandUnderWay(), command, 20000);
        m_prompts->asked.clear();

        QVERIFY2(quitsWithin(60000), qPrintable(visibleWindows().join(QStringLiteral(", ")) + QStringLiteral(" / ")
                                                + m_prompts->all()));
        QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(QStringLiteral(", "))));
        QVERIFY(manager()->controllerCommandUnderWay().isEmpty());
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY2(!m_prompts->asked.isEmpty(), "nothing was said");
        // Only the first box is compared here; whether the commands end with a box of their own is
        // left open.
        QCOMPARE(m_prompts->asked.first().title, command);
        QCOMPARE(m_prompts->asked.first().text,
                 command + QStringLiteral(" is under way on the controller. NvDesigner closes when it has ended."));
        // What was under way ended whole before the program did.
        if (command == QLatin1String("A reset")) {
            // One reset and one further login: the relogin, though answered late, was still
            // carried out after Exit.
            QCOMPARE(m_controller->resetCount(), 1);
            QCOMPARE(m_controller->loginNames().size(), logins + 1);
        } else if (command == QLatin1String("A hub firmware upgrade")) {
            // The whole image of 28672 bytes has to have arrived, not just the part sent before
            // Exit.
            QCOMPARE(m_controller->hubFirmware(), firmware);
        } else {
            // The new label on the controller shows that the change was delivered.
            QCOMPARE(m_controller->modules().first().label, QByteArray("Gate"));
        }
    }
};

NV_TEST_MAIN(TestWindowQuit)
#include "tst_windowquit.moc"
