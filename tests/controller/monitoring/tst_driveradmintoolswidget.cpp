// The family administration window against an emulated controller on 127.0.0.1,
// driven with the mouse and scripted answers.

#include "controller/connection/configsendwidget.h"
#include "controller/connection/drivernetconfigdialog.h"
#include "link/crypt.h"
#include "link/driverfiledownloader.h"
#include "link/multiupgrader.h"
#include "model/hardware/multidriverinfo.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/monitoring/logmapselectiondialog.h"
#include "controller/monitoring/serialnumberdialog.h"
#include "controller/monitoring/upgradefirmwarefiledialog.h"
#include "controller/settings/setdrivertimedialog.h"
#include "services/metatyperegistry.h"
#include "link/firmwareimage.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "support/widgets/realboxprompts.h"
#include "threadedsession.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "widgets/passworddialog.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <zlib.h>

using monitortest::AnswerWaitMs;
using monitortest::ThreadedSession;

namespace {

// A firmware file the session accepts for an NV515 of the default brand.
QString writeFirmware(const QString& path, const QByteArray& version, bool goodChecksum = true, int size = Firmware::FileSize)
{
    // The image is built whole and then cut, so a smaller size gives a file that is too short,
    // whatever its checksum flag says. With size 1000 the file holds the first 1000 bytes of the
    // image.
    const QByteArray image = nvtest::firmwareImage(version, '\x11', goodChecksum);
    QFile file(path);
    // A file that cannot be opened gives a null string in place of the path. Callers that test the
    // result with isEmpty() turn this into a failed check at once, before an upgrade is tried.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(image.left(size));
    return path;
}

// Searches all boxes recorded so far for one whose title and text both match exactly. It says
// neither how often nor in which order boxes came. A negated call proves something only for boxes
// that have had the time to arrive, which is why the tests drain the session's thread or wait for
// another result first.
bool asked(const ScriptedPrompts& prompts, const QString& title, const QString& text)
{
    for (const ScriptedPrompts::Asked& entry : prompts.asked)
        if (entry.title == title && entry.text == text)
            return true;
    return false;
}

// The looser match, for boxes whose text ends in something a test cannot know beforehand, such as
// how long an upgrade took or the reason a download failed. The title must still match exactly.
bool askedStart(const ScriptedPrompts& prompts, const QString& title, const QString& start)
{
    for (const ScriptedPrompts::Asked& entry : prompts.asked)
        if (entry.title == title && entry.text.startsWith(start))
            return true;
    return false;
}

// The progress window of a log download, while it shows.
QProgressDialog* shownLogProgress()
{
    // The progress dialog is not reachable through the window's own accessors used here, so it is
    // looked for among the application's top-level widgets. Its title sets it apart from other
    // progress dialogs, and a hidden one counts as absent. The result may be gone after the next
    // turn of the event loop, so it is not to be kept.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<QProgressDialog*>(window);
        if (progress && progress->isVisible() && progress->windowTitle() == QLatin1String("Download log files"))
            return progress;
    }
    return nullptr;
}

} // namespace

// Qt Test calls initTestCase once, and init and cleanup around every test function and every data
// row, so each row starts with fresh prompts and its own emulator, session and window. The window
// lives on the test's thread and the session on another one. An answer therefore needs a turn of
// the event loop to reach the window, while the checks made by the window itself are over when the
// click returns.
class TestDriverAdminToolsWidget : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // These three are declared in the order in which they depend on each other: the session talks
    // to the emulator, and the window holds a bare pointer to the session. Members are destroyed
    // in reverse order, which matches the order used in cleanup.
    std::unique_ptr<ControllerEmulator> m_emulator;
    std::unique_ptr<ThreadedSession> m_session;
    std::unique_ptr<DriverAdminToolsWidget515> m_window;

    // A widget of the window's form, by its name.
    template <typename T>
    T* part(const char* name) const
    {
        // Finds a child by object name and type together; a wrong name or a wrong type gives null.
        // Tests use the result directly, so a widget renamed in the form has to be renamed here
        // too.
        return m_window->findChild<T*>(QLatin1String(name));
    }

    // A window on a logged-in session, its answers arrived.
    void open(const QByteArray& firmwareText = QByteArray("2.3.0.4 release 1 2"))
    {
        m_emulator.reset(new ControllerEmulator(ControllerEmulator::NV515));
        // The text has to be in place before the window is attached to the session, because that
        // is when the window asks for the version. Tests about versions pass their own text; the
        // others run with 2.3.0.4.
        m_emulator->setFirmwareText(firmwareText);
        QVERIFY(m_emulator->start());
        // Returns after the login has been answered, since login blocks this thread on the
        // session's thread. A refused login gives null and is caught by the next check.
        m_session = ThreadedSession::login<Upgrader_NV515>(*m_emulator);
        QVERIFY(m_session);
        m_window.reset(new DriverAdminToolsWidget515);
        // The family session first: attaching the logged-in session runs the login requests.
        m_window->setUpgrader_515_517_296(m_session->get());
        m_window->setUpgrader(m_session->get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Each of these fields is filled by an answer of its own. Waiting for all five keeps late
        // start-up answers from overwriting what a test puts into a field later: rtcCalibration,
        // for one, sets -5 by hand and expects to find it there.
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLineEdit>("serialNoInfo")->text().isEmpty(), AnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLineEdit>("nameEdit")->text().isEmpty(), AnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLineEdit>("macEdit")->text().isEmpty(), AnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLineEdit>("rtcCalEdit")->text().isEmpty(), AnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!part<QLineEdit>("ntpServerIp")->text().isEmpty(), AnswerWaitMs);
    }

    // Clicks "Download log file" and, once the map is read, Download with every file of
    // the map selected; `fault` applies from then on.
    void downloadEveryLogFile(const ControllerEmulator::Fault& fault)
    {
        // The handler is registered before the click, as the dialog runs its own event loop and
        // the test could not reach it otherwise. The fault is added inside the handler, when the
        // map has already been read, so it strikes the download of the files and not the reading
        // of the map.
        nvtest::whenModalShown([this, fault](QWidget* window) {
            auto* dialog = qobject_cast<LogMapSelectionDialog*>(window);
            QVERIFY(dialog);
            m_emulator->addFault(fault);
            QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Signals between the window and the session cross threads, and a queued signal can carry
        // its arguments only if their types are known to the meta-type system. The registration
        // therefore has to come before the first session.
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
    }
    void init() { m_prompts = ScriptedPrompts::install(); }
    void cleanup()
    {
        // The order matters. The window goes first, while the session it points to still exists.
        // The session follows, deleted on its own thread while the emulator is still there to talk
        // to. The prompts are taken away last, so that a box put up during the teardown still
        // meets the script and does not wait for a user.
        m_window.reset();
        m_session.reset();
        m_emulator.reset();
        UserPrompts::install(nullptr);
    }

    void loginFillsTheWindow()
    {
        open();
        QCOMPARE(part<QLineEdit>("serialNoInfo")->text(), Crypt::serialToString(m_emulator->serial()));
        QCOMPARE(part<QLineEdit>("nameEdit")->text(), QString::fromUtf8(m_emulator->name()));
        QCOMPARE(m_window->firmwareEdit()->text(), QStringLiteral("2.3.0.4 release 1 2"));
        QVERIFY(part<QPushButton>("setTimeButton")->isEnabled());
        QVERIFY(part<QLineEdit>("rtcCalEdit")->isVisible());
        QVERIFY(m_window->isNtpStatusLinked());
    }

    void renaming_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warned");
        // The limit of 16 is counted in UTF-8 bytes, though the question speaks of characters.
        // Sixteen letters take 16 bytes and pass, seventeen are too many. U+00E9 takes two bytes:
        // six of them make 12 and pass, nine make 18 and are questioned even though they are fewer
        // than 16 characters.
        QTest::newRow("16 ASCII") << QString(16, QLatin1Char('a')) << false;
        QTest::newRow("17 ASCII") << QString(17, QLatin1Char('a')) << true;
        QTest::newRow("6 two-byte") << QString(6, QChar(0x00E9)) << false;
        QTest::newRow("9 two-byte") << QString(9, QChar(0x00E9)) << true;
    }
    void renaming()
    {
        QFETCH(QString, name);
        QFETCH(bool, warned);
        open();
        m_prompts->texts.enqueue(name);
        m_prompts->buttons.enqueue(UserPrompts::Yes); // the length question, when asked
        QTest::mouseClick(part<QPushButton>("nameSetButton"), Qt::LeftButton);
        // Both outcomes are checked by one comparison: the question must have been put when the
        // row expects it, and must not have been put otherwise. It is asked during the click, so
        // no wait is needed.
        QCOMPARE(asked(*m_prompts, QStringLiteral("Name length"),
                       QStringLiteral("Maximum name length is 16 characters. Do you want to continue (name will be clipped)?")),
                 warned);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Driver name"), QStringLiteral("Driver name set")), AnswerWaitMs);
        // An unclipped name equals the typed one and a clipped one is its beginning, so the prefix
        // test fits both. For nine two-byte characters a limit of 16 bytes leaves eight whole
        // ones.
        QVERIFY(name.startsWith(QString::fromUtf8(m_emulator->name())));
        // The field is filled again after the change, possibly later than the box appears, so this
        // comparison has to wait as well.
        QTRY_COMPARE_WITH_TIMEOUT(part<QLineEdit>("nameEdit")->text(), QString::fromUtf8(m_emulator->name()), AnswerWaitMs);
    }

    void renamingCancelledAtTheWarning()
    {
        open();
        const QByteArray before = m_emulator->name();
        // Twenty letters are more than 16 bytes, so the length question is certain to come and
        // takes the queued Cancel.
        m_prompts->texts.enqueue(QString(20, QLatin1Char('b')));
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::mouseClick(part<QPushButton>("nameSetButton"), Qt::LeftButton);
        // If the click had sent a rename in spite of the Cancel, the request would be queued on
        // the session's thread by now. After the flush it would have run, so an unchanged name is
        // real evidence and not just a matter of looking too early.
        m_session->flush();
        QCOMPARE(m_emulator->name(), before);
    }

    void adminPassword()
    {
        open();
        nvtest::whenModalShown([](QWidget* window) {
            auto* dialog = qobject_cast<PasswordDialog*>(window);
            QVERIFY(dialog);
            QVERIFY(dialog->passwordEdit()->text().isEmpty()); // nothing offered
            QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("s3cret"));
            QTest::keyClicks(dialog->confirmationEdit(), QStringLiteral("s3cret"));
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(part<QPushButton>("changeAdminButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Admin password"), QStringLiteral("Admin password set OK.")), AnswerWaitMs);
        // The emulator keeps the MD5 hash of a password, not its text, so the expected value is
        // hashed here in the same way. Slot 2 is the ADMIN user, the one the session logged in
        // with.
        QCOMPARE(m_emulator->user(2).hash, QCryptographicHash::hash("s3cret", QCryptographicHash::Md5));

        // An empty password is refused by the dialog: nothing is sent.
        const QByteArray before = m_emulator->user(2).hash;
        nvtest::whenModalShown([](QWidget* window) {
            auto* dialog = qobject_cast<PasswordDialog*>(window);
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // OK with empty fields must leave the dialog open. The dialog then has to be rejected
            // by hand, because the click that opened it does not return until its event loop ends.
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        QTest::mouseClick(part<QPushButton>("changeAdminButton"), Qt::LeftButton);
        m_session->flush();
        QCOMPARE(m_emulator->user(2).hash, before);
    }

    void clock()
    {
        open();
        // The slot is invoked by name on an object of this same thread, so it runs directly and
        // the fields can be compared in the next line. The date, 6 May 2024, is a Monday, which is
        // day 1 here as in Qt.
        QMetaObject::invokeMethod(m_window.get(), "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))));
        QCOMPARE(part<QLineEdit>("driverDate")->text(), QStringLiteral("2024-05-06, ") + Upgrader::dayOfWeekToText(1));
        // Just the start is compared, since more text follows the time after the two blanks.
        QVERIFY(part<QLineEdit>("driverTime")->text().startsWith(QStringLiteral("07:08:09  ")));
        // A clock the controller's reply did not hold shows as unknown.
        QMetaObject::invokeMethod(m_window.get(), "driverDateTime", Q_ARG(QDateTime, QDateTime()));
        QCOMPARE(part<QLineEdit>("driverDate")->text(), QStringLiteral("unknown"));
        QCOMPARE(part<QLineEdit>("driverTime")->text(), QStringLiteral("unknown"));
        QMetaObject::invokeMethod(m_window.get(), "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))));

        nvtest::whenModalShown([](QWidget* window) {
            QVERIFY(qobject_cast<SetDriverTimeDialog*>(window));
            auto* now = window->findChild<QPushButton*>(QStringLiteral("currButton"));
            QVERIFY(now);
            // No other button of the dialog is pressed, so this one click both takes the current
            // time and closes the dialog with it.
            QTest::mouseClick(now, Qt::LeftButton);
        });
        // The time sent is the moment of the click on "now": between these two, in whole seconds.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QTest::mouseClick(part<QPushButton>("setTimeButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Set time"), QStringLiteral("Time set OK.")), AnswerWaitMs);
        const QDateTime after = QDateTime::currentDateTimeUtc();
        const QDateTime sent = m_emulator->dateTimeUtc();
        // The lower bound was moved back one second because the sent time has no fraction. A click
        // at 12:00:05.700 sends 12:00:05, which is earlier than the click itself but later than
        // the bound of 12:00:04.700.
        QVERIFY2(sent >= before && sent <= after,
                 qPrintable(sent.toString(Qt::ISODate) + QStringLiteral(" not in ") + before.toString(Qt::ISODate)
                            + QStringLiteral(" .. ") + after.toString(Qt::ISODate)));
    }

    void rtcCalibration()
    {
        open();
        // Puts a known value into the field, whatever the emulator reported at login, so that the
        // text offered by the input below can be compared with it.
        QMetaObject::invokeMethod(m_window.get(), "rtcCal", Q_ARG(int, -5));
        QCOMPARE(part<QLineEdit>("rtcCalEdit")->text(), QStringLiteral("-5"));
        m_prompts->texts.enqueue(QStringLiteral("-7"));
        QTest::mouseClick(part<QPushButton>("rtcCalButton"), Qt::LeftButton);
        // The input starts from the value the field shows, not from an empty text or from zero.
        QCOMPARE(m_prompts->offeredTexts.last(), QStringLiteral("-5"));
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("RTC calibration"), QStringLiteral("RTC calibration set OK.")), AnswerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(part<QLineEdit>("rtcCalEdit")->text(), QStringLiteral("-7"), AnswerWaitMs);
        // The input stops at the ends of -31..31.
        m_prompts->texts.enqueue(QStringLiteral("32"));
        QTest::mouseClick(part<QPushButton>("rtcCalButton"), Qt::LeftButton);
        // The typed 32 is neither refused nor sent as it is: it is brought to the nearest end of
        // the range, so the field ends at 31.
        QTRY_COMPARE_WITH_TIMEOUT(part<QLineEdit>("rtcCalEdit")->text(), QStringLiteral("31"), AnswerWaitMs);
    }

    void ntpStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("word");
        // 0 is shown as OK in green and 2 as ERROR in red. Any other status tried here is a grey
        // ON: 1 as an ordinary value, and 255 as the largest one a uint8_t can hold.
        QTest::newRow("0 OK") << 0 << QColor(0, 255, 0) << "OK";
        QTest::newRow("2 ERROR") << 2 << QColor(255, 0, 0) << "ERROR";
        QTest::newRow("1 ON") << 1 << QColor(200, 200, 200) << "ON";
        QTest::newRow("255 ON") << 255 << QColor(200, 200, 200) << "ON";
    }
    void ntpStatus()
    {
        QFETCH(int, status);
        QFETCH(QColor, colour);
        QFETCH(QString, word);
        open();
        const QHostAddress server(QStringLiteral("10.1.2.3"));
        // With the server in use the field shows ON until a status says otherwise. The address and
        // the word are parted by two blanks, and the status below replaces the word alone.
        QMetaObject::invokeMethod(m_window.get(), "NTPinfo", Q_ARG(QHostAddress, server), Q_ARG(bool, true));
        QCOMPARE(part<QLineEdit>("ntpServerIp")->text(), QStringLiteral("10.1.2.3  ON"));
        // Q_ARG passes the type by its name, and the call finds the slot only if that name fits
        // its signature. The status is therefore cast to uint8_t and not passed as the int of the
        // test data.
        QMetaObject::invokeMethod(m_window.get(), "NTPStatus", Q_ARG(uint8_t, uint8_t(status)));
        QCOMPARE(part<QLineEdit>("ntpServerIp")->text(), QStringLiteral("10.1.2.3  ") + word);
        QCOMPARE(part<QLineEdit>("ntpServerIp")->palette().color(QPalette::Active, QPalette::Text), colour);
        // Not in use: answers change nothing.
        QMetaObject::invokeMethod(m_window.get(), "NTPinfo", Q_ARG(QHostAddress, server), Q_ARG(bool, false));
        // Status 0 would read OK if the server were in use. The field staying at OFF shows that a
        // status arriving after the server was switched off is ignored.
        QMetaObject::invokeMethod(m_window.get(), "NTPStatus", Q_ARG(uint8_t, uint8_t(0)));
        QCOMPARE(part<QLineEdit>("ntpServerIp")->text(), QStringLiteral("OFF"));
    }

    void ntpStatusLinkFollowsTheFirmware_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("linked");
        QTest::newRow("0.0.0.81") << "0.0.0.81 release 1 2" << false;
        QTest::newRow("0.0.0.82") << "0.0.0.82 release 1 2" << true;
        QTest::newRow("1.0.0.0") << "1.0.0.0 beta 3 4" << true;
    }
    void ntpStatusLinkFollowsTheFirmware()
    {
        QFETCH(QString, text);
        QFETCH(bool, linked);
        open();
        // The first entry of the list is the firmware's text, the second the bootloader's.
        const QList<QString> versions{text, QStringLiteral("boot")};
        QMetaObject::invokeMethod(m_window.get(), "slotFirmwareVersion", Q_ARG(QList<QString>, versions));
        QCOMPARE(m_window->isNtpStatusLinked(), linked);
        QCOMPARE(m_window->bootloaderEdit()->text(), QStringLiteral("boot"));
        // Text of another form leaves the links as they are.
        const QList<QString> other{QStringLiteral("v2")};
        QMetaObject::invokeMethod(m_window.get(), "slotFirmwareVersion", Q_ARG(QList<QString>, other));
        QCOMPARE(m_window->isNtpStatusLinked(), linked);
        // The list had one entry, so there is no bootloader text and the earlier one must not stay
        // in the field.
        QVERIFY(m_window->bootloaderEdit()->text().isEmpty());
    }

    void ntpServerSet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("use");
        QTest::addColumn<bool>("sent");
        // The address is checked when the server is to be used. The short form 192.168 has its own
        // row because some address parsers accept fewer than four parts, while this dialog must
        // refuse it. With the server switched off the address does not matter, and an empty one
        // goes out.
        QTest::newRow("valid, used") << "192.168.5.9" << true << true;
        QTest::newRow("not an address, used") << "ntp.example" << true << false;
        QTest::newRow("empty, used") << "" << true << false;
        QTest::newRow("short form, used") << "192.168" << true << false;
        QTest::newRow("not used") << "" << false << true;
    }
    void ntpServerSet()
    {
        QFETCH(QString, address);
        QFETCH(bool, use);
        QFETCH(bool, sent);
        open();
        nvtest::whenModalShown([address, use](QWidget* window) {
            auto* edit = window->findChild<QLineEdit*>(QStringLiteral("ntpAddressEdit"));
            auto* check = window->findChild<QCheckBox*>(QStringLiteral("ntpUseCheckBox"));
            edit->clear();
            QTest::keyClicks(edit, address);
            check->setChecked(use);
            QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(part<QPushButton>("ntpSetButton"), Qt::LeftButton);
        // A valid entry is answered by the controller and needs a wait. A bad one is refused by
        // the window during the click, so its box is already the last one recorded.
        if (sent) {
            QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("NTP"), QStringLiteral("NTP server set OK.")), AnswerWaitMs);
            // With the server switched off the flag alone is compared; the stored address has no
            // meaning then.
            QCOMPARE(m_emulator->ntpServer().first, use);
            if (use)
                QCOMPARE(m_emulator->ntpServer().second, QHostAddress(address));
        } else {
            QCOMPARE(m_prompts->asked.last().title, QStringLiteral("NTP server"));
            // Draining the session's thread gives a request sent by mistake the time to run before
            // the absence of its box is checked.
            m_session->flush();
            QVERIFY(!asked(*m_prompts, QStringLiteral("NTP"), QStringLiteral("NTP server set OK.")));
        }
    }

    void networkSettings()
    {
        open();
        nvtest::whenModalShown([](QWidget* window) {
            auto* dialog = qobject_cast<DriverNetConfigDialog*>(window);
            QVERIFY(dialog);
            // The dialog is accepted unchanged, so the settings sent must be the very ones the
            // window shows. This catches a field lost on the way from the window through the
            // dialog to the signal.
            dialog->accept();
        });
        QSignalSpy sent(m_window.get(), &DriverAdminToolsWidget515::setNetconfig);
        QTest::mouseClick(part<QPushButton>("netconfigSetButton"), Qt::LeftButton);
        // The signal is emitted on this thread before the click returns, so it can be counted at
        // once. The frame at the emulator passes through the session's thread and the network, and
        // has to be waited for.
        QCOMPARE(sent.count(), 1);
        const DriverInfo info = sent.at(0).at(0).value<DriverInfo>();
        QCOMPARE(info.getMac(), part<QLineEdit>("macEdit")->text());
        QCOMPARE(info.getIp().toString(), part<QLineEdit>("ipEdit")->text());
        QTRY_VERIFY_WITH_TIMEOUT(!m_emulator->lastNetConfigFrame().isEmpty(), AnswerWaitMs);
    }

    void resetWithForce()
    {
        open();
        const int before = m_emulator->resetCount();
        part<QCheckBox>("forceResetCheckBox")->setChecked(true);
        QSignalSpy reset(m_window.get(), &DriverAdminToolsWidget::reset);
        QTest::mouseClick(part<QPushButton>("resetButton"), Qt::LeftButton);
        // The signal carries the state of the check box, read at the moment of the click.
        QCOMPARE(reset.at(0).at(0).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Reset"), QStringLiteral("Reset OK.")), AnswerWaitMs);
        // Compared as a difference, so that exactly one reset is attributed to this click.
        QCOMPARE(m_emulator->resetCount(), before + 1);
    }

    void formatNeedsTheSerialNumber_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("formatted");
        // The typed text must equal the serial number to the letter: a trailing blank is not
        // trimmed away and makes it wrong.
        QTest::newRow("exact") << true << "" << true;
        QTest::newRow("trailing blank") << true << " " << false;
        QTest::newRow("other") << false << "" << false;
    }
    void formatNeedsTheSerialNumber()
    {
        QFETCH(bool, exact);
        QFETCH(QString, suffix);
        QFETCH(bool, formatted);
        open();
        const QString typed = (exact ? part<QLineEdit>("serialNoInfo")->text() : QStringLiteral("123")) + suffix;
        // Answers the warning that is asked before the serial number dialog opens.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        nvtest::whenModalShown([typed](QWidget* window) {
            QVERIFY(qobject_cast<SerialNumberDialog*>(window));
            QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("serialNumberEdit")), typed);
            QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->formatButton(), Qt::LeftButton);
        // When the format goes ahead, the warning is the last box at this point, because the
        // controller's answer needs the event loop to arrive. When the serial number is wrong, the
        // error box follows the warning, which is then the last but one.
        QCOMPARE(m_prompts->asked.at(m_prompts->asked.size() - (formatted ? 1 : 2)).title, QStringLiteral("Format memory"));
        if (formatted) {
            QTRY_COMPARE_WITH_TIMEOUT(m_emulator->formatCount(), 1, AnswerWaitMs);
        } else {
            QVERIFY(asked(*m_prompts, QStringLiteral("Error"), QStringLiteral("Incorrect serial number.")));
            m_session->flush();
            QCOMPARE(m_emulator->formatCount(), 0);
        }
    }

    // No serial number read: nothing typed confirms a format.
    void formatWithoutSerialNumber()
    {
        open();
        // Both the expected and the typed text are now empty and would compare as equal. The
        // window has to refuse this case by itself, or a plain OK would format the memory.
        part<QLineEdit>("serialNoInfo")->clear();
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        nvtest::whenModalShown([](QWidget* window) {
            QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->formatButton(), Qt::LeftButton);
        QVERIFY(asked(*m_prompts, QStringLiteral("Error"), QStringLiteral("Incorrect serial number.")));
        m_session->flush();
        QCOMPARE(m_emulator->formatCount(), 0);
    }

    // A format asked for says how it ended: done, refused with its reason, or the controller lost.
    void formatSaysHowItEnded_data()
    {
        QTest::addColumn<int>("kind"); // -1: no fault
        QTest::addColumn<QString>("text");
        using E = ControllerEmulator;
        // The four ways to end differ in what is known afterwards. Done and refused are certain.
        // When the connection goes after the command was taken, the text must leave the outcome
        // open, because the format did happen: formatCount is 1 in both of those rows.
        QTest::newRow("done") << -1 << "The memory was formatted. The controller restarts: log in again.";
        QTest::newRow("refused") << int(E::Nack)
                                 << "The memory was not formatted: the controller refused it: the user has no rights "
                                    "for it.";
        // The controller took the command and formatted; its answer was lost.
        const QString unknown = QStringLiteral(
            "Whether the memory was formatted is unknown: the controller stopped answering after it got the "
            "command (the connection to the controller was lost). Log in again and look.");
        QTest::newRow("closed") << int(E::DropConnection) << unknown;
        QTest::newRow("reset") << int(E::ResetConnection) << unknown;
    }
    void formatSaysHowItEnded()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        open();
        // The fault is set after open(), bound to the format command, so neither the login nor the
        // window's first requests meet it.
        if (kind >= 0) {
            ControllerEmulator::Fault fault;
            fault.code = Upgrader_515_517_296::CMD_FORMAT_SD;
            fault.kind = ControllerEmulator::FaultKind(kind);
            m_emulator->addFault(fault);
        }
        const QString typed = part<QLineEdit>("serialNoInfo")->text();
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        nvtest::whenModalShown([typed](QWidget* window) {
            QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("serialNumberEdit")), typed);
            QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QSignalSpy ended(m_window.get(), &DriverAdminToolsWidget515::formatEnded);
        QTest::mouseClick(m_window->formatButton(), Qt::LeftButton);
        // The state is set during the click and not when an answer comes, so there is no gap in
        // which the window looks idle with a format already on its way.
        QVERIFY(m_window->isFormatting());
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, AnswerWaitMs);
        // The state has to be cleared by the time formatEnded is heard, in the failing rows just
        // as in the successful one.
        QVERIFY(!m_window->isFormatting());
        QVERIFY(asked(*m_prompts, QStringLiteral("Format memory"), text));
        if (kind != int(ControllerEmulator::Nack))
            QCOMPARE(m_emulator->formatCount(), 1);
    }

    // Every command the window asks for tells its end in a box of its own: done; not done
    // when the controller refused it; unknown, with what to do, when its answer was lost
    // after the request (the controller did it) - never "not set" for a change it may hold.
    void everyCommandTellsItsEnd_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind"); // -1: no fault
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        using U = Upgrader_515_517_296;
        const int none = -1;
        const int refused = int(ControllerEmulator::Refuse);
        const int lost = int(ControllerEmulator::DropConnection);
        const QString refusal = QStringLiteral("the controller refused it (reason 3: NACK_REASON_DATA_OUT_OF_RANGE)");
        const QString unknown = QStringLiteral("is unknown: the controller stopped answering after it got the command "
                                               "(the connection to the controller was lost). Log in again and look.");
        // One entry yields three rows. The done text is used as it is, notDone takes the refusal
        // in place of %1, and whether is joined with the shared ending. That is why each whether
        // text ends in a blank: "Whether the controller was reset " + "is unknown: ...".
        struct Command
        {
            const char* name;
            int code;
            const char* title;
            QString done;
            QString notDone;
            QString whether;
        };
        const QList<Command> commands{
            {"name", U::CMD_SET_DRIVER_NAME, "Driver name", "Driver name set", "Driver name not set: %1.",
             "Whether the controller's name was changed "},
            {"time", U::CMD_SET_DATE_TIME, "Set time", "Time set OK.", "Time not set: %1.",
             "Whether the controller's clock was set "},
            {"password", U::CMD_SET_USER, "Admin password", "Admin password set OK.", "Admin password not set: %1.",
             "Whether the ADMIN password was changed "},
            {"reset", U::CMD_RESET, "Reset", "Reset OK.", "The controller was not reset: %1.",
             "Whether the controller was reset "},
            {"calibration", U::CMD_SET_RTC_CALIBRATION, "RTC calibration", "RTC calibration set OK.",
             "RTC calibration NOT SET: %1.", "Whether the RTC calibration was set "},
            {"NTP server", U::CMD_SET_NTP_SERVER, "NTP", "NTP server set OK.", "NTP server NOT SET: %1.",
             "Whether the NTP server was set "},
        };
        // Six commands with three endings make 18 rows. The network change and the firmware
        // restart follow by hand, because their texts do not fit the pattern.
        for (const Command& command : commands) {
            QTest::addRow("%s done", command.name) << command.name << command.code << none << command.title << command.done;
            QTest::addRow("%s refused", command.name)
                << command.name << command.code << refused << command.title << command.notDone.arg(refusal);
            QTest::addRow("%s answer lost", command.name)
                << command.name << command.code << lost << command.title << command.whether + unknown;
        }
        // The network change says where to look for the controller.
        QTest::newRow("network done")
            << "network" << int(U::CMD_SET_NET_CONFIG) << none << "Network settings"
            << "The network settings were changed. The controller restarts its network: look for it at 192.168.1.77 and "
               "log in again.";
        QTest::newRow("network refused") << "network" << int(U::CMD_SET_NET_CONFIG) << refused << "Network settings"
                                         << QStringLiteral("The network settings were not changed: %1.").arg(refusal);
        // After a lost answer the controller may be at either address, so the text has to name
        // both: the new one, typed in the dialog, and the old one.
        QTest::newRow("network answer lost")
            << "network" << int(U::CMD_SET_NET_CONFIG) << lost << "Network settings"
            << "Whether the network settings were changed is unknown: the controller stopped answering after it got the "
               "command (the connection to the controller was lost). Look for the controller at 192.168.1.77 (its new "
               "address) or at 192.168.1.10, and log in again.";
        // The firmware's progress window tells its end; the restart that takes it lost.
        QTest::newRow("firmware restart refused")
            << "firmware" << int(U::CMD_RESET) << refused << "Upgrade firmware status"
            << QStringLiteral("Upgrade firmware failed!\nThe controller did not restart to take the new firmware (%1): "
                              "it runs its old firmware.")
                   .arg(refusal);
        // The upgrade ends with a restart. If its answer is lost, the controller may run either
        // firmware, and the text sends the user to the version instead of claiming a failure.
        QTest::newRow("firmware restart lost")
            << "firmware" << int(U::CMD_RESET) << lost << "Upgrade firmware status"
            << "Whether the firmware was upgraded is unknown: the controller stopped answering after it got the command "
               "(the connection to the controller was lost). Log in again and look at the controller's firmware version.";
    }
    void everyCommandTellsItsEnd()
    {
        QFETCH(QString, command);
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        open();
        // Added after the login, so that it strikes the command under test. The 3 is the reason
        // that the refusal text repeats as "reason 3".
        if (kind >= 0)
            m_emulator->addFault({code, ControllerEmulator::FaultKind(kind), 3, 0, kind == ControllerEmulator::Refuse ? -1 : 1});
        // Declared outside the branches so that the firmware file stays on disk until the test
        // ends. The upgrade goes on after the branch that starts it.
        QTemporaryDir dir;
        // Each branch takes the user's road to its command. Where a dialog opens, its handler is
        // set before the click; where a plain input is asked, the text is queued beforehand. The
        // firmware is the exception: its method is called directly with a path.
        if (command == QLatin1String("name")) {
            m_prompts->texts.enqueue(QStringLiteral("Lobby"));
            QTest::mouseClick(part<QPushButton>("nameSetButton"), Qt::LeftButton);
        } else if (command == QLatin1String("time")) {
            nvtest::whenModalShown([](QWidget* window) {
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("currButton")), Qt::LeftButton);
            });
            QTest::mouseClick(part<QPushButton>("setTimeButton"), Qt::LeftButton);
        } else if (command == QLatin1String("password")) {
            nvtest::whenModalShown([](QWidget* window) {
                auto* dialog = qobject_cast<PasswordDialog*>(window);
                QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("newpw1"));
                QTest::keyClicks(dialog->confirmationEdit(), QStringLiteral("newpw1"));
                QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(part<QPushButton>("changeAdminButton"), Qt::LeftButton);
        } else if (command == QLatin1String("reset")) {
            QTest::mouseClick(part<QPushButton>("resetButton"), Qt::LeftButton);
        } else if (command == QLatin1String("calibration")) {
            m_prompts->texts.enqueue(QStringLiteral("7"));
            QTest::mouseClick(part<QPushButton>("rtcCalButton"), Qt::LeftButton);
        } else if (command == QLatin1String("NTP server")) {
            nvtest::whenModalShown([](QWidget* window) {
                auto* edit = window->findChild<QLineEdit*>(QStringLiteral("ntpAddressEdit"));
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("10.1.1.7"));
                window->findChild<QCheckBox*>(QStringLiteral("ntpUseCheckBox"))->setChecked(true);
                QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(part<QPushButton>("ntpSetButton"), Qt::LeftButton);
        } else if (command == QLatin1String("network")) {
            nvtest::whenModalShown([](QWidget* window) {
                window->findChild<QCheckBox*>(QStringLiteral("dhcpCheckBox"))->setChecked(false);
                auto* ip = window->findChild<QLineEdit*>(QStringLiteral("ipEdit"));
                ip->clear();
                QTest::keyClicks(ip, QStringLiteral("192.168.1.77"));
                QTest::mouseClick(window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(part<QPushButton>("netconfigSetButton"), Qt::LeftButton);
        } else {
            m_window->upgradeFirmware(writeFirmware(dir.filePath(QStringLiteral("fw.upg")), "2.5.0.0 x 1 2"));
        }
        // The boxes under the command's title (its input dialog's question aside).
        const auto told = [this, &title] {
            // The list is built anew at each call, so the same lambda serves for polling and for
            // the final comparison. Question boxes are left out because an input dialog may carry
            // the same title as the result.
            QStringList texts;
            for (const ScriptedPrompts::Asked& box : m_prompts->asked)
                if (box.title == title && box.icon != UserPrompts::Icon::Question)
                    texts << box.text;
            return texts;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!told().isEmpty(), AnswerWaitMs);
        m_session->flush();
        // Told once, truly.
        QCOMPARE(told(), QStringList{text});
    }

    // A reset whose login again fails says the controller was reset, and why the login failed,
    // as the session tells it.
    void resetWhoseLoginAgainFails()
    {
        open();
        ControllerEmulator* emulator = m_emulator.get();
        // Runs when the reset has cut the connections, which is before the session logs in again.
        // The password of slot 2 is then another one, so the reset itself succeeds and the login
        // after it fails with the credentials the session still holds.
        emulator->setAfterConnectionsLost([emulator] {
            emulator->setUser(2, QStringLiteral("ADMIN"), QStringLiteral("elsewhere"), {1, 1, 1, 1, 1, 1, 1, 1});
        });
        QTest::mouseClick(part<QPushButton>("resetButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Reset"),
                                       QStringLiteral("The controller was reset, but NvDesigner could not log in to it "
                                                      "again:\nBad username or password.")),
                                 AnswerWaitMs);
        // The reset did take place. The box has to say so, and must not turn the failed login into
        // a failed reset.
        QCOMPARE(m_emulator->resetCount(), 1);
        QVERIFY(!asked(*m_prompts, QStringLiteral("Reset"), QStringLiteral("Reset OK.")));
    }

    // Reset and relogin, Format memory and Upgrade firmware restart the controller: while a
    // file transfer to it runs, each is refused at its click with the transfer's name, and
    // nothing goes out.
    void restartsAreRefusedDuringATransfer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Reset and relogin") << "Reset";
        QTest::newRow("Format memory") << "Format memory";
        QTest::newRow("Upgrade firmware") << "Upgrade firmware";
    }
    void restartsAreRefusedDuringATransfer()
    {
        QFETCH(QString, command);
        open();
        QTemporaryDir dir;
        const QString firmware = writeFirmware(dir.filePath(QStringLiteral("fw.upg")), "2.5.0.0 x 1 2");
        // The address of this variable identifies the holder of the file channel; its value has no
        // meaning. Taking and releasing must use the same address.
        int token = 0;
        QVERIFY(m_session->get()->takeFileChannel(&token, QStringLiteral("A configuration download")));
        // The guard gives the channel back on every way out, including a failed check. It is
        // declared after the token and so runs before the token goes, and before cleanup deletes
        // the session.
        const auto release = qScopeGuard([this, &token] { m_session->get()->releaseFileChannel(&token); });
        QSignalSpy reset(m_window.get(), &DriverAdminToolsWidget::reset);
        QSignalSpy format(m_window.get(), &DriverAdminToolsWidget515::formatSD);
        QSignalSpy upgrade(m_window.get(), &DriverAdminToolsWidget515::startUpgradeFirmware);
        if (command == QLatin1String("Reset"))
            QTest::mouseClick(part<QPushButton>("resetButton"), Qt::LeftButton);
        else if (command == QLatin1String("Format memory"))
            QTest::mouseClick(m_window->formatButton(), Qt::LeftButton);
        else
            m_window->upgradeFirmware(firmware);
        // The title is the name of the refused command, and the text begins with the name the
        // channel was taken under.
        QVERIFY(asked(*m_prompts, command,
                      QStringLiteral("A configuration download is under way to this device, and this command restarts "
                                     "the device, which would cut it off. Try again when it has ended.")));
        // Exactly one box means that the refusal comes before everything else: the format did not
        // get as far as its warning, nor the upgrade to a look at its file.
        QCOMPARE(m_prompts->asked.size(), 1);
        // Counts are not negative, so a sum of zero proves that none of the three signals was
        // emitted.
        QCOMPARE(reset.count() + format.count() + upgrade.count(), 0);
        m_session->flush();
        QCOMPARE(m_emulator->resetCount(), 0);
        QCOMPARE(m_emulator->formatCount(), 0);
    }

    void firmwareFileProblems_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("size") << "size" << "Wrong file. Improper file size.";
        QTest::newRow("checksum") << "checksum" << "File is corrupted.";
        QTest::newRow("missing") << "missing" << "Couldn't open file.";
    }
    void firmwareFileProblems()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        open();
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("fw.upg"));
        // The short file has a good checksum at its source, and the corrupted one has the full
        // length, so each row breaks a single rule. For "missing" nothing is written and the path
        // stays without a file.
        if (kind == QLatin1String("size"))
            QVERIFY(!writeFirmware(path, "2.5.0.0 x 1 2", true, 1000).isEmpty());
        else if (kind == QLatin1String("checksum"))
            QVERIFY(!writeFirmware(path, "2.5.0.0 x 1 2", false).isEmpty());
        QSignalSpy started(m_window.get(), &DriverAdminToolsWidget515::startUpgradeFirmware);
        m_window->upgradeFirmware(path);
        // The file is examined within the call, before anything goes to the session, so neither
        // the box nor the absence of the signal needs a wait.
        QVERIFY(asked(*m_prompts, QStringLiteral("Error"), message));
        QCOMPARE(started.count(), 0);
    }

    void firmwareUpgrade()
    {
        open("2.3.0.4 release 1 2");
        QTemporaryDir install;
        // The installation folder is a setting of the whole program. It is pointed at a temporary
        // folder here, so that the automatic search finds just the file written below, and is put
        // back at the end for the tests that follow.
        const QString oldInstall = AppPaths::installationDir();
        AppPaths::setInstallationDir(install.path());
        QVERIFY(QDir().mkpath(install.path() + QStringLiteral("/firmware")));
        // The file has the controller's version both in its name and in its contents, so the
        // automatic upgrade has nothing newer to offer.
        const QString same = writeFirmware(install.path() + QStringLiteral("/firmware/Nv515_2.3.0.4.upg"), "2.3.0.4 release 1 2");
        QVERIFY(!same.isEmpty());

        // Automatic: the folder's file has the controller's version.
        nvtest::whenModalShown([](QWidget* window) {
            QVERIFY(qobject_cast<UpgradeFirmwareFileDialog*>(window));
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
        });
        QSignalSpy started(m_window.get(), &DriverAdminToolsWidget515::startUpgradeFirmware);
        QTest::mouseClick(m_window->upgradeButton(), Qt::LeftButton);
        QVERIFY(asked(*m_prompts, QStringLiteral("Info"), QStringLiteral("Firmware version is up to date.")));
        // Being up to date must stop the automatic way before a request is sent.
        QCOMPARE(started.count(), 0);

        // From a file: the same file is sent, through the progress window.
        m_prompts->fileNames.enqueue(same);
        nvtest::whenModalShown([](QWidget* window) {
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->upgradeButton(), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeWindow()->isVisible(), AnswerWaitMs);
        // The text ends with the time the upgrade took, so its start alone is compared.
        QTRY_VERIFY_WITH_TIMEOUT(askedStart(*m_prompts, QStringLiteral("Upgrade firmware status"),
                                            QStringLiteral("Upgrade firmware completed successfully in ")),
                                 AnswerWaitMs);
        QFile sent(same);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        // The controller stores the image as upgrade.upg, whatever the file was called here, and
        // it must match byte for byte.
        QCOMPARE(m_emulator->file(QStringLiteral("upgrade.upg")), sent.readAll());
        AppPaths::setInstallationDir(oldInstall);
    }

    // An upgrade whose session leaves the window before its result (another login) ends
    // there: what waits for its end (a quit) hears it, once.
    void upgradeWhoseSessionGoesEnds()
    {
        open("2.3.0.4 release 1 2");
        QTemporaryDir dir;
        const QString path = writeFirmware(dir.filePath(QStringLiteral("fw.upg")), "2.3.0.5 release 1 2");
        QVERIFY(!path.isEmpty());
        // The session never starts it: the window's request reaches nothing.
        disconnect(m_window.get(), &DriverAdminToolsWidget515::startUpgradeFirmware, nullptr, nullptr);
        // The spy is made before the upgrade starts, so that an end told too early would be
        // counted too.
        QSignalSpy ended(m_window.get(), &DriverAdminToolsWidget515::upgradeEnded);
        m_window->upgradeFirmware(path, false);
        QVERIFY(m_window->isUpgrading());
        // Taking the session away is what ends the upgrade here, and it happens within the call.
        // Without this, whoever waits for upgradeEnded would wait for a result that can no longer
        // come.
        m_window->setUpgrader_515_517_296(nullptr);
        QVERIFY(!m_window->isUpgrading());
        QCOMPARE(ended.count(), 1);
        m_window->setUpgrader_515_517_296(m_session->get());
        // Attaching a session again must not tell the end a second time: the count stays at 1.
        QCOMPARE(ended.count(), 1);
    }

    // Without right 5 no road leads to an upgrade, and the method is never asked.
    void noUpgradeRight()
    {
        m_emulator.reset(new ControllerEmulator(ControllerEmulator::NV515));
        // The rights are counted from 0, so the single zero in the list is right 5. All others are
        // granted, which makes this right the sole reason for the refusal.
        m_emulator->setUser(3, QStringLiteral("USER"), QStringLiteral("pw"), {1, 1, 1, 1, 1, 0, 1, 1});
        QVERIFY(m_emulator->start());
        auto user = ThreadedSession::login<Upgrader_NV515>(*m_emulator, QStringLiteral("USER"), QStringLiteral("pw"));
        QVERIFY(user);
        // This test uses a window and a session of its own, because open() logs in as ADMIN. The
        // window is declared after the session and is therefore destroyed before it.
        DriverAdminToolsWidget515 window;
        window.setUpgrader_515_517_296(user->get());
        QSignalSpy started(&window, &DriverAdminToolsWidget515::startUpgradeFirmware);
        // No dialog is expected. The handler is there so that one shown by mistake is closed
        // instead of blocking the click, and modalHandled() then tells that it appeared.
        nvtest::whenModalShown([](QWidget* dialog) { dialog->close(); });
        QTest::mouseClick(window.upgradeButton(), Qt::LeftButton);
        QVERIFY(!nvtest::modalHandled());
        QVERIFY(asked(*m_prompts, QStringLiteral("Error"),
                      QStringLiteral("Current user has no permissions to upgrade the firmware.")));
        m_prompts->asked.clear();
        // The path leads to no file, yet the box speaks of the missing right: the right is checked
        // before the file is opened.
        window.upgradeFirmware(QStringLiteral("/nowhere/fw.upg"), false);
        QVERIFY(asked(*m_prompts, QStringLiteral("Error"),
                      QStringLiteral("Current user has no permissions to upgrade the firmware.")));
        QCOMPARE(started.count(), 0);
        window.setUpgrader_515_517_296(nullptr);
    }

    void logDownload()
    {
        open();
        // An awkward map on purpose: a CR LF line end, a file in a folder, a parent folder entry,
        // an empty line and a name that occurs twice.
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\r\nsub/b.txt\n..\n\na.txt\n"));
        m_emulator->setFile(QStringLiteral("Log.txt"), QByteArray("main log"));
        m_emulator->setFile(QStringLiteral("a.txt"), QByteArray("first"));
        m_emulator->setFile(QStringLiteral("sub/b.txt"), QByteArray("second"));
        QTemporaryDir target;
        QFile existing(target.filePath(QStringLiteral("Log.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        m_prompts->fileNames.enqueue(target.path());
        m_prompts->buttons.enqueue(UserPrompts::Yes); // replace Log.txt
        nvtest::whenModalShown([](QWidget* window) {
            auto* dialog = qobject_cast<LogMapSelectionDialog*>(window);
            QVERIFY(dialog);
            // The five lines of the map come after Log.txt, which the dialog adds itself, and that
            // makes six rows. The final line end does not add a row, and the CR is gone from the
            // first name.
            QCOMPARE(dialog->table()->rowCount(), 6);
            QCOMPARE(dialog->selectedFileNames(),
                     QStringList({"Log.txt", "a.txt", "sub/b.txt", "..", "", "a.txt"}));
            QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Info"), QStringLiteral("Log files downloaded successfully")), AnswerWaitMs);
        // A file that cannot be opened gives a text that none of the expected contents has, so a
        // missing file cannot pass for an empty one.
        auto content = [&target](const QString& name) {
            QFile file(target.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        QCOMPARE(content(QStringLiteral("Log.txt")), QByteArray("main log"));
        QCOMPARE(content(QStringLiteral("a.txt")), QByteArray("first"));
        // The folder part of the name is dropped: sub/b.txt is saved as b.txt directly in the
        // target folder.
        QCOMPARE(content(QStringLiteral("b.txt")), QByteArray("second"));
        // The second a.txt gets a number instead of replacing the one downloaded a moment before.
        // The question about replacing is for files that were there before the download.
        QCOMPARE(content(QStringLiteral("a (2).txt")), QByteArray("first"));
        // Log.txt, a.txt, b.txt and a (2).txt. The entries ".." and "" were selected as well but
        // leave no file.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 4);
    }

    void logDownloadKeepsAnExistingFileWhenAsked()
    {
        open();
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        m_emulator->setFile(QStringLiteral("Log.txt"), QByteArray("main log"));
        m_emulator->setFile(QStringLiteral("a.txt"), QByteArray("first"));
        QTemporaryDir target;
        QFile existing(target.filePath(QStringLiteral("Log.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        m_prompts->fileNames.enqueue(target.path());
        // Declining to replace one file does not cancel the download: the others are fetched and
        // the end is still told as a success.
        m_prompts->buttons.enqueue(UserPrompts::No);
        nvtest::whenModalShown([](QWidget* window) {
            QTest::mouseClick(qobject_cast<LogMapSelectionDialog*>(window)->downloadButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(asked(*m_prompts, QStringLiteral("Info"), QStringLiteral("Log files downloaded successfully")), AnswerWaitMs);
        QFile kept(existing.fileName());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    void logDownloadNothingSelected()
    {
        open();
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\nb.txt\nc.txt\n"));
        nvtest::whenModalShown([](QWidget* window) {
            auto* dialog = qobject_cast<LogMapSelectionDialog*>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->table()->rowCount(), 4);
            QCOMPARE(dialog->selectedFileNames(), QStringList({"Log.txt", "a.txt", "b.txt", "c.txt"}));
            QPushButton* deselect = nullptr;
            // The button is found by its caption, so a change of that text has to be made here
            // too.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QLatin1String("Deselect all"))
                    deselect = button;
            QVERIFY(deselect);
            QTest::mouseClick(deselect, Qt::LeftButton);
            QVERIFY(dialog->selectedFileNames().isEmpty());
            QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        // The dialog opens after the map has been read from the controller, some time after the
        // click returned. Without this wait the next check would pass before anything had
        // happened.
        QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), AnswerWaitMs);
        QVERIFY(m_prompts->asked.isEmpty()); // no folder asked
    }

    void logDownloadFolderCancelled()
    {
        open();
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        nvtest::whenModalShown([](QWidget* window) {
            // No folder is queued in this test, so the folder question that follows this click
            // gets the answer of a cancel.
            QTest::mouseClick(qobject_cast<LogMapSelectionDialog*>(window)->downloadButton(), Qt::LeftButton);
        });
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(nvtest::modalHandled(), AnswerWaitMs);
        QCOMPARE(m_prompts->asked.size(), 1); // the folder, answered with a cancel
        // A download would have put up its progress window at once.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QProgressDialog*>(widget));
    }

    void logDownloadWithoutSession()
    {
        DriverAdminToolsWidget515 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Without a session the click has to be harmless: no request, no box and no dialog that
        // would stay open.
        QTest::mouseClick(window.logButton(), Qt::LeftButton);
        QVERIFY(m_prompts->asked.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void logMapFailure()
    {
        open();
        ControllerEmulator::Fault nack;
        nack.kind = ControllerEmulator::Nack;
        nack.code = -1;
        // Added once the login and the first requests are through, so the refusal meets the
        // request for the log map.
        m_emulator->addFault(nack);
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        // It says why.
        QTRY_VERIFY_WITH_TIMEOUT(askedStart(*m_prompts, QStringLiteral("Error"), QStringLiteral("Couldn't download log file\n")),
                                 AnswerWaitMs);
    }

    // The downloader runs on the session's thread; its idle timeout must run there too, or
    // a controller that stops answering leaves the download hanging.
    void logMapSilentController()
    {
        open();
        // The default is checked before it is shortened, so the short time used below cannot hide
        // a changed default.
        QCOMPARE(m_window->downloadIdleTimeoutMs(), int(DriverFileDownloader::DefaultIdleTimeoutMs));
        m_window->setDownloadIdleTimeoutMs(500); // the failure, not the wait, is what is tested
        ControllerEmulator::Fault silence;
        silence.kind = ControllerEmulator::Silence;
        silence.code = 0x00;
        m_emulator->addFault(silence);
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        // It says why.
        QTRY_VERIFY_WITH_TIMEOUT(askedStart(*m_prompts, QStringLiteral("Error"), QStringLiteral("Couldn't download log file\n")),
                                 AnswerWaitMs);
    }

    // The controller reads one file per connection: a log download asked while a
    // configuration download reads through the session is refused at the click, with the
    // text that names it, and the configuration comes whole.
    void logDownloadDuringAConfigurationDownloadIsRefused()
    {
        open();
        const QByteArray config = QByteArray(5000, 'c');
        m_emulator->setFile(QStringLiteral("project.cfg"), QByteArray(3000, 'p'));
        m_emulator->setFile(QStringLiteral("config.bin"), config);
        m_emulator->setFile(QStringLiteral("scenes.bin"), QByteArray(10, 's'));
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        // Slowed replies keep the configuration download running for long enough that the click
        // below falls into the middle of it.
        ControllerEmulator::Fault slow;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 100;
        slow.count = -1;
        m_emulator->addFault(slow);
        Upgrader_515_517_296* session = m_session->get();
        QSignalSpy finished(session, &Upgrader::downloadFinished);
        // Queued, not blocking: the call returns at once, and this thread is free to click while
        // the session's thread reads.
        QMetaObject::invokeMethod(session, [session] { session->readConfig(QString()); }, Qt::QueuedConnection);
        // The first request for a further block proves that the download is really under way. A
        // click before that could find the connection still free.
        QTRY_VERIFY_WITH_TIMEOUT(m_emulator->receivedCount(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK) >= 1, AnswerWaitMs);
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        QVERIFY(askedStart(*m_prompts, QStringLiteral("Download log"),
                           QStringLiteral("A configuration download is under way on this connection")));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), AnswerWaitMs);
        QCOMPARE(finished.first().at(0).toBool(), true);
        const auto devices = finished.first().at(1).value<QList<QSharedPointer<QIODevice>>>();
        QCOMPARE(devices.size(), 3);
        // The files come in the order project.cfg, config.bin, scenes.bin, so index 1 is the
        // configuration. Its 5000 bytes must be complete, which shows that the refused request did
        // not disturb the reading.
        QVERIFY(devices.at(1)->open(QIODevice::ReadOnly));
        QCOMPARE(devices.at(1)->readAll(), config);
        // One read request for each of the three files. A log map that was fetched in spite of the
        // refusal would make it four.
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 3); // the configuration's only
    }

    // A log file whose download fails leaves the file it would have replaced as it was,
    // and nothing half-written beside it; the one that came whole before it is kept.
    void failedLogDownloadKeepsTheOldFile()
    {
        open();
        m_window->setDownloadIdleTimeoutMs(500); // the failure, not the wait, is what is tested
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        m_emulator->setFile(QStringLiteral("Log.txt"), QByteArray("main log"));
        // Large enough to need more than one block, unlike the 8 bytes of Log.txt. The fault on
        // the request for a further block therefore meets a.txt, while Log.txt arrives whole
        // before it.
        m_emulator->setFile(QStringLiteral("a.txt"), QByteArray(3000, 'a'));
        QTemporaryDir target;
        QFile existing(target.filePath(QStringLiteral("a.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        m_prompts->fileNames.enqueue(target.path());
        m_prompts->buttons.enqueue(UserPrompts::Yes); // replace a.txt
        // The file's second block gets no answer.
        ControllerEmulator::Fault silence;
        silence.kind = ControllerEmulator::Silence;
        silence.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        silence.count = 1;
        downloadEveryLogFile(silence);
        QTRY_VERIFY_WITH_TIMEOUT(askedStart(*m_prompts, QStringLiteral("Error"),
                                            QStringLiteral("Log file downloading failed.\nReading \"a.txt\" failed: ")),
                                 AnswerWaitMs);
        QFile kept(target.filePath(QStringLiteral("a.txt")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        // Hidden files are listed too, so that a temporary file left behind would show up. The
        // comparison is retried because the tidying may end a little later than the box appears.
        QTRY_COMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     (QStringList{QStringLiteral("Log.txt"), QStringLiteral("a.txt")}));
        QFile whole(target.filePath(QStringLiteral("Log.txt")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QCOMPARE(whole.readAll(), QByteArray("main log"));
    }

    // A send holds the window's session from its click to its end: "Download log file"
    // asked during its checks is refused at the click with the text that names the upload,
    // and one the session takes up only after the send took it (the click came first) is
    // refused there and says why in its box. The send reaches the controller and ends, and
    // the log download works again after it.
    void logDownloadDuringASendIsRefused_data()
    {
        QTest::addColumn<bool>("clickFirst");
        QTest::newRow("asked during the checks") << false;
        QTest::newRow("taken up by the session after the send's click") << true;
    }

    void logDownloadDuringASendIsRefused()
    {
        QFETCH(bool, clickFirst);
        open();
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        // The project type is a setting of the whole program and is chosen before the project is
        // built.
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        Upgrader_515_517_296* session = m_session->get();
        // The sender expects a shared pointer, but ThreadedSession owns the session and deletes it
        // on its own thread. The empty deleter keeps the last copy of the pointer from deleting it
        // a second time.
        MultiUpgrader::setCurrentSessionProvider([session] { return QSharedPointer<Upgrader>(session, [](Upgrader*) {}); });
        // The provider holds a bare pointer to this test's session. Clearing it on every way out
        // keeps later tests from being handed a session that is gone.
        const auto forget = qScopeGuard([] { MultiUpgrader::setCurrentSessionProvider(nullptr); });
        MultiUpgrader sender;
        sender.setProject(project.get());
        DriverInfo info;
        info.setAddress(m_emulator->address());
        info.setIp(QHostAddress(m_emulator->address()));
        info.setSerialNumber(m_emulator->serial());
        info.setDeviceType(DEVICE_NV515);
        info.setRemotePorts({m_emulator->loginPort(), m_emulator->commandPort()});
        sender.setDrivers({MultiDriverInfo(info, QStringLiteral("ADMIN"), m_emulator->adminPassword(), 0, false)});
        QCOMPARE(sender.driverTargets().size(), 1);
        // The rest of the test depends on this: the sender must have taken the window's own
        // session for this controller and not opened another. On two separate sessions the send
        // and the log download would not meet.
        QCOMPARE(sender.driverTargets().first()->session.data(), session);
        QSignalSpy end(&sender, &MultiUpgrader::uploadEnd);
        const QString upload = QStringLiteral("An upload is under way on this connection");
        if (clickFirst) {
            // The session is busy when the click comes: it takes the log download up only
            // after the send's click has held it.
            QSemaphore gate;
            // Parks the session's thread at the semaphore. The log request of the click is queued
            // behind it, then sendConfig holds the session, and release lets the thread go on to
            // find the session taken. The semaphore is a local variable, so it must be released
            // before this block is left.
            QMetaObject::invokeMethod(session, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
            QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
            // The session was still free at the click, so the window had no ground to refuse. The
            // refusal has to come later, from the session's side.
            QVERIFY(m_prompts->asked.isEmpty());
            sender.sendConfig();
            gate.release();
            QTRY_VERIFY_WITH_TIMEOUT(askedStart(*m_prompts, QStringLiteral("Error"),
                                                QStringLiteral("Couldn't download log file\n") + upload),
                                     AnswerWaitMs);
        } else {
            sender.sendConfig();
            QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
            // The send took the session within sendConfig, so the window refuses during the click
            // and no wait is needed.
            QVERIFY(askedStart(*m_prompts, QStringLiteral("Download log"), upload));
        }
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, AnswerWaitMs);
        QCOMPARE(end.first().first().toBool(), true);
        QVERIFY(m_emulator->hasFile(QStringLiteral("config.bin")));
        // The send restarts the controller once when it is done. Together with the zero reads
        // below, this shows that the refused log download neither spoiled the send nor reached the
        // controller.
        QCOMPARE(m_emulator->resetCount(), 1);
        QCOMPARE(m_emulator->receivedCount(Upgrader_515_517_296::CMD_READ_FILE), 0);
        // Free again: the log map is read and listed.
        bool listed = false;
        nvtest::whenModalShown([&listed](QWidget* window) {
            auto* dialog = qobject_cast<LogMapSelectionDialog*>(window);
            listed = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        // The refusal must not leave the session held. If the send had not given it back, this
        // click would be refused again and the dialog would not open.
        QTest::mouseClick(m_window->logButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(listed, AnswerWaitMs);
    }

    // A log download that fails once its progress window shows (the controller silent,
    // closing or resetting the connection, cutting a reply short) says why in a real box,
    // which the progress window's end leaves open, and the window goes on: the file that
    // came whole replaced its old one, the one that failed is as it was, and nothing else
    // lies beside them.
    void logDownloadFailingUnderItsProgressWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("param");
        QTest::newRow("silence") << int(ControllerEmulator::Silence) << 0;
        QTest::newRow("connection closed") << int(ControllerEmulator::DropConnection) << 0;
        QTest::newRow("connection reset") << int(ControllerEmulator::ResetConnection) << 0;
        QTest::newRow("reply cut short, then silence") << int(ControllerEmulator::CutShort) << 0;
        QTest::newRow("reply cut short, then closed") << int(ControllerEmulator::CutShortClose) << 0;
        QTest::newRow("block cut short") << int(ControllerEmulator::ShortFrame) << 100;
    }
    void logDownloadFailingUnderItsProgressWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, param);
        // Takes the place of the prompts installed by init. m_prompts has to follow, because the
        // helpers and the other members go through it. Boxes titled "Error" are shown for real,
        // and the rest are still answered by the script.
        RealBoxPrompts* prompts = RealBoxPrompts::install();
        m_prompts = prompts;
        prompts->realTitles = QStringList{QStringLiteral("Error")};
        open();
        m_window->setDownloadIdleTimeoutMs(500); // the failure, not the wait, is what is tested
        m_emulator->setFile(QStringLiteral("LOGMAP.TXT"), QByteArray("a.txt\n"));
        m_emulator->setFile(QStringLiteral("Log.txt"), QByteArray("main log"));
        // Forty kilobytes take many blocks, so the download is still running when the progress
        // window has appeared and the fault is exchanged.
        m_emulator->setFile(QStringLiteral("a.txt"), QByteArray(40 * 1024, 'a'));
        QTemporaryDir target;
        for (const char* name : {"Log.txt", "a.txt"}) {
            QFile existing(target.filePath(QLatin1String(name)));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("old");
        }
        m_prompts->fileNames.enqueue(target.path());
        m_prompts->buttons << UserPrompts::Yes << UserPrompts::Yes; // replace both
        // The files' blocks come slowly, beyond the progress window's delay.
        ControllerEmulator::Fault slow;
        // Slowness comes first, to bring up the progress window, and the failure comes second.
        // Setting the failure from the start could end the download before the window showed, and
        // the case under test would be missed.
        slow.kind = ControllerEmulator::SlowReply;
        slow.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        slow.param = 100;
        downloadEveryLogFile(slow);
        QTRY_VERIFY_WITH_TIMEOUT(shownLogProgress(), AnswerWaitMs);
        // The slow fault is removed before the failure is added. Both are bound to the same
        // command, and the next block has to meet the failure.
        m_emulator->clearFaults();
        ControllerEmulator::Fault failure;
        failure.kind = ControllerEmulator::FaultKind(kind);
        failure.code = Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
        failure.param = param;
        m_emulator->addFault(failure);

        // Counts boxes that were closed after they had really been shown, so the wait covers the
        // whole life of the error box and not just the request for it.
        QTRY_COMPARE_WITH_TIMEOUT(prompts->realBoxesClosed, 1, AnswerWaitMs);
        QCOMPARE(prompts->timesAsked(QStringLiteral("Error")), 1);
        const QString text = prompts->asked.last().text;
        const QString start = QStringLiteral("Log file downloading failed.\nReading \"a.txt\" failed: ");
        // The start names the file, and the length check demands that a reason follows it. The
        // reason differs from row to row and is printed if the check fails.
        QVERIFY2(text.startsWith(start) && text.size() > start.size(), qPrintable(text));
        QTRY_VERIFY(!shownLogProgress());
        // Deletions put off with deleteLater are carried out now, before the last checks. If the
        // end of the progress window took anything else with it, this is where it would show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_window->isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        // Both files existed before, so their names alone prove just that nothing was added or
        // lost. The contents below tell the replaced file from the untouched one.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Log.txt"), QStringLiteral("a.txt")}));
        auto content = [&target](const char* name) {
            QFile file(target.filePath(QLatin1String(name)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        QCOMPARE(content("Log.txt"), QByteArray("main log"));
        QCOMPARE(content("a.txt"), QByteArray("old"));
    }
};

// The class carries Q_OBJECT and is declared in a source file, not in a header, so the code that
// moc generates for it has to be included after it.
NV_TEST_MAIN(TestDriverAdminToolsWidget)
#include "tst_driveradmintoolswidget.moc"
