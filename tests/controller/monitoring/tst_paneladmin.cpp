// The touch panel's administration window against the panel emulator on 127.0.0.1, with
// its session on a thread of its own as the program runs it, driven as a user does. The
// automatic update asks a local HTTP server on 127.0.0.1.

#include "link/panelfixture.h"
#include "link/upgarchivebuilder.h"
#include "controller/monitoring/driveradmintoolsdialog268.h"
#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "controller/monitoring/upgradetouchpanelfirmwarefiledialog.h"
#include "services/metatyperegistry.h"
#include "services/softwareupdatechecker.h"
#include "support/localhttpserver.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/passworddialog.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Nv268;

namespace {

// A panel session on its own thread, attached to a fresh administration window.
class PanelRig
{
public:
    // Runs in the test's thread and has to outlive the session that talks to it. As the first
    // member it is destroyed last, after the destructor body has deleted the session.
    PanelEmulator emulator;
    // Owned by the rig through a plain pointer, because it must be deleted on its own thread and a
    // smart pointer here would delete it on the test's.
    paneltest::PanelSession* session = nullptr;
    // The handle the window expects. Its deleter does nothing, so dropping the last copy never
    // destroys the session.
    QSharedPointer<Upgrader_NV268> shared;
    std::unique_ptr<DriverAdminToolsDialog268> dialog;

    // The order matters: the session is made and configured here, moved, and only then does its
    // thread start and the window attach. On false the session is still null, which the destructor
    // allows for.
    bool start()
    {
        if (!emulator.start())
            return false;
        session = paneltest::makeSession(emulator).release();
        // Generous: the machine may be loaded, and the emulator answers at once anyway.
        session->setLoginTimeout(30000);
        // An object can only be pushed to another thread from the one it lives in, so this has to
        // happen here. From then on the rig reaches the session's socket and login through calls
        // queued on that thread.
        session->moveToThread(&m_thread);
        m_thread.start();
        shared = QSharedPointer<Upgrader_NV268>(session, [](Upgrader_NV268*) {});
        dialog = std::make_unique<DriverAdminToolsDialog268>();
        dialog->setPanelUpgrader(shared);
        return true;
    }

    // The window goes first, then the shared handle, then the session, and the thread stops last.
    // Stopping the thread earlier would leave nobody to run the queued delete, and the blocking
    // call would wait for ever.
    ~PanelRig()
    {
        dialog.reset();
        shared.reset();
        if (session) {
            paneltest::PanelSession* s = session;
            // Deletes the session on its own thread, where its socket and timers live. The
            // blocking call must come from a different thread, or it would deadlock.
            QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
        }
        m_thread.quit();
        m_thread.wait();
    }

    // Blocks the test's thread until the login has returned, so the local result can be captured
    // by reference. Signals queued for the window are handled only afterwards, once the test runs
    // its event loop; that is why callers poll the fields.
    Upgrader::LOGIN_RESULT login()
    {
        Upgrader::LOGIN_RESULT result = Upgrader::LOGIN_UNKNOWN_ERROR;
        paneltest::PanelSession* s = session;
        QMetaObject::invokeMethod(s, [s, &result] { result = s->login(false); }, Qt::BlockingQueuedConnection);
        return result;
    }

    // Everything queued on the session's thread before has run.
    void flush()
    {
        // The empty call is queued behind the earlier ones and blocks until it has run. Results
        // sent back to the window still need processEvents() on this side.
        QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection);
    }

    // The socket is read on the thread that owns it. No socket counts as not connected.
    bool connected()
    {
        bool result = false;
        paneltest::PanelSession* s = session;
        QMetaObject::invokeMethod(
            s, [s, &result] { result = s->socket() && s->socket()->state() == QAbstractSocket::ConnectedState; },
            Qt::BlockingQueuedConnection);
        return result;
    }

    template <typename T>
    T* child(const char* name) const
    {
        // Null if there is no such name or the widget is of another type; click() and type() check
        // this, direct callers rely on the name being right.
        return dialog->findChild<T*>(QLatin1String(name));
    }

    // QVERIFY2 returns from this helper only, so on a missing button the failure is recorded but
    // the calling test continues.
    void click(const char* name) const
    {
        QPushButton* button = child<QPushButton>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void type(const char* name, const QString& text) const
    {
        QLineEdit* edit = child<QLineEdit>(name);
        QVERIFY2(edit, name);
        // The old text is selected and deleted first, so an empty text leaves the field empty, as
        // the empty mask and DNS rows need. Real key events also pass through the field's own
        // input limits.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

private:
    // A QThread must not be destroyed while running; the destructor body has already waited for it
    // to end.
    QThread m_thread;
};

// Runs `drive` on the next modal dialog of type T, inside its exec(); the flag tells
// whether it ran.
template <typename T>
std::shared_ptr<bool> whenModal(std::function<void(T*)> drive)
{
    // Shared between the handler and the caller, so the flag stays valid whichever of them lives
    // longer. It turns true after the drive function has returned.
    auto done = std::make_shared<bool>(false);
    nvtest::onNextModal<T>([done, drive](T* dialog) {
        drive(dialog);
        *done = true;
    });
    // The handler is only registered here, so this call has to come before the click that opens
    // the dialog. For a dialog opened inside the click, the flag can be read as soon as click()
    // returns; for one that waits for the panel it has to be polled.
    return done;
}

// Clicks a check box's indicator, where a user ticks it.
void tick(QCheckBox* box)
{
    // The style works out where the indicator lies. A click in the middle of a stretched check box
    // can fall beyond its label, where it has no effect.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Finds a progress window by its exact title among the visible ones. Null therefore means closed
// or hidden as well as never created, so the tests poll this both for the window's appearance and
// for its end.
QProgressDialog* progressWindow(const QString& title)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* progress = qobject_cast<QProgressDialog*>(widget);
        if (progress && progress->isVisible() && progress->windowTitle() == title)
            return progress;
    }
    return nullptr;
}

void cancelProgress(QProgressDialog* progress)
{
    // Takes the first push button found in the dialog, which is the cancel button of a standard
    // QProgressDialog.
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

// A file that cannot be opened reads as empty, so this alone does not tell a missing file from an
// empty one. Tests for which that matters also ask whether the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    // The folder may not exist: init() removes the update folder before each test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Joins the pieces in the order they were received, so a comparison with the source also catches
// swapped, repeated or lost pieces.
QByteArray chunksData(const QList<msgFileData>& chunks)
{
    QByteArray data;
    for (const msgFileData& chunk : chunks)
        data += chunk.data;
    return data;
}

// An update archive whose header carries the application version a.b.c.d.
QByteArray archive(quint32 a, quint32 b, quint32 c, quint32 d)
{
    const QByteArray header = nvtest::makeUpgArchiveHeader({{"app", nvtest::packUpgVersion(a, b, c, d)}});
    return header.isEmpty() ? header : header + paneltest::pattern(65000, int(a + b));
}

// The update service's answer, with the panel's entry when a version is given.
QByteArray serviceAnswer(const QString& panelVersion)
{
    // This entry is always present, so an answer without a panel version is still well formed and
    // not empty; the window has to pick the panel's entry out by its id.
    QJsonArray entries{QJsonObject{
        {QStringLiteral("id"), 181},
        {QStringLiteral("details"), QJsonObject{{QStringLiteral("version"), QStringLiteral("1.0.0")},
                                                {QStringLiteral("path"), QStringLiteral("files/setup.exe")}}}}};
    if (!panelVersion.isEmpty())
        entries.append(QJsonObject{
            {QStringLiteral("id"), 213},
            {QStringLiteral("details"), QJsonObject{{QStringLiteral("version"), panelVersion},
                                                    {QStringLiteral("path"), QStringLiteral("files/panel.upg")}}}});
    // The entries sit under responseData in a single object, itself wrapped in an array.
    return QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("responseData"), entries}}}).toJson();
}

} // namespace

// Every test gets a fresh rig, scripted answers in place of message boxes and file choosers, and
// cleared settings. Most log in, click a button in the window, then check what the emulator
// received and which boxes were shown. Modal dialogs are handled by callbacks registered before
// the click that opens them.
class TestPanelAdmin : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Rebuilt by init() and destroyed by cleanup(), so no panel state carries over from one data
    // row to the next.
    std::unique_ptr<PanelRig> m_rig;

    // The title has to match exactly, while the text need only occur somewhere in the box.
    // Searches everything recorded since the last clear, whatever the order.
    bool asked(const QString& title, const QString& text) const
    {
        for (const ScriptedPrompts::Asked& entry : m_prompts->asked)
            if (entry.title == title && entry.text.contains(text))
                return true;
        return false;
    }

    QStringList titles() const
    {
        QStringList result;
        for (const ScriptedPrompts::Asked& entry : m_prompts->asked)
            result << entry.title;
        return result;
    }

    // What happened, for a failure message.
    QString diagnosis(const LocalHttpServer& server) const
    {
        // Gathers the boxes shown, the request codes the panel got, the paths asked of the HTTP
        // server and the size of the stored archive, which reads 0 if there is none.
        QStringList lines{QStringLiteral("asked: ") + titles().join(QLatin1Char(','))};
        QStringList codes;
        for (quint8 code : m_rig->emulator.receivedCodes())
            codes << QString::number(code, 16);
        lines << QStringLiteral("panel got: ") + codes.join(QLatin1Char(' '));
        QStringList paths;
        for (const LocalHttpServer::Request& request : server.requests)
            paths << QString::fromLatin1(request.path);
        lines << QStringLiteral("http: ") + paths.join(QLatin1Char(' '));
        lines << QStringLiteral("stored: ") + QString::number(QFileInfo(DriverAdminToolsDialog268::storedArchivePath()).size());
        return lines.join(QLatin1String("; "));
    }

    // Logs in and waits until the last field the login fills has its value.
    void loginAndShow()
    {
        // open() returns at once, unlike exec(), so the test goes on driving the visible window.
        m_rig->dialog->open();
        QCOMPARE(m_rig->login(), Upgrader::LOGIN_OK);
        // The system version is the last field in the order checked by
        // loginFillsTheFieldsInOrder(), so once it is there the earlier ones are too, and a test
        // may overwrite them without a late answer undoing it.
        QTRY_COMPARE(m_rig->child<QLineEdit>("systemLineEdit")->text(), QStringLiteral("3.2.1"));
    }

private slots:
    void initTestCase()
    {
        // Types carried by queued signals between the session's thread and the window, or recorded
        // by a signal spy, have to be known to Qt's meta-type system.
        MetaTypeRegistry::registerAll();
        qRegisterMetaType<QSharedPointer<Upgrader_NV268>>();
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        // Also drops the service address that the automatic update tests point at their local
        // server.
        QSettings().clear();
        // A stored archive left by an earlier row would be offered for sending and change the
        // result, so each test starts with none.
        QDir(DriverAdminToolsDialog268::updateFolder()).removeRecursively();
        m_rig = std::make_unique<PanelRig>();
        QVERIFY(m_rig->start());
    }

    void cleanup()
    {
        // A handler whose dialog never opened would otherwise act on a dialog of the next test.
        nvtest::clearModalHandlers();
        // The rig goes while the scripted prompts are still installed, so a box raised during its
        // shutdown is still answered by them.
        m_rig.reset();
        UserPrompts::install(nullptr);
    }

    // Two panel versions: with 1.6.4 six groups arrive in a fixed order, with 1.4.9 the window
    // gets the software version and nothing else.
    void loginFillsTheFieldsInOrder_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("1.6.4: every field")
            << "1.6.4" << QStringList{"software", "display", "network", "name", "serial", "system"};
        QTest::newRow("1.4.9: the software version only") << "1.4.9" << QStringList{"software"};
    }

    void loginFillsTheFieldsInOrder()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, order);
        m_rig->emulator.setApplicationVersion(version);
        m_rig->emulator.setDeviceName(QStringLiteral("Foyer"));
        msgDisplaySettings display;
        display.brightness = 120;
        display.screenSaverEnabled = true;
        display.interval = 60;
        display.screenSaverBrightness = 20;
        display.language = QStringLiteral("pl");
        m_rig->emulator.setDisplaySettings(display);
        msgNetwork network;
        // The explicit length of 20 keeps the three zero bytes after the 17 characters. The field
        // must show the address without them.
        network.mac = QByteArray("00:1A:2B:3C:4D:5E\0\0\0", 20);
        network.ip = QHostAddress(QStringLiteral("127.0.0.1"));
        network.mask = QHostAddress(QStringLiteral("255.0.0.0"));
        network.gateway = QHostAddress(QStringLiteral("127.0.0.254"));
        network.dns = QHostAddress(QStringLiteral("127.0.0.53"));
        network.dhcp = true;
        m_rig->emulator.setNetworkSettings(network);

        QStringList filled;
        // Returns a slot that notes its name. The list is captured by reference and the name by
        // value, since the outer call has ended by the time the slot runs.
        auto record = [&filled](const char* what) { return [&filled, what] { filled << QLatin1String(what); }; };
        // Connected before the login so that no change is missed. These signals fire only when a
        // value really changes, so the panel's values have to differ from what the fresh window
        // shows.
        connect(m_rig->child<QLineEdit>("softwareLineEdit"), &QLineEdit::textChanged, this, record("software"));
        connect(m_rig->child<QSlider>("lcdBrightness"), &QSlider::valueChanged, this, record("display"));
        connect(m_rig->child<QLineEdit>("ipLineEdit"), &QLineEdit::textChanged, this, record("network"));
        connect(m_rig->child<QLineEdit>("nameLineEdit"), &QLineEdit::textChanged, this, record("name"));
        connect(m_rig->child<QLineEdit>("serialLineEdit"), &QLineEdit::textChanged, this, record("serial"));
        connect(m_rig->child<QLineEdit>("systemLineEdit"), &QLineEdit::textChanged, this, record("system"));

        QCOMPARE(m_rig->login(), Upgrader::LOGIN_OK);
        // Polls for the expected number first. The flush and processEvents() that follow let
        // surplus entries in, so the comparison of the lists also fails on a field that should
        // have stayed untouched.
        QTRY_COMPARE(filled.size(), order.size());
        // The session's last answers are in: nothing more comes.
        m_rig->flush();
        QCoreApplication::processEvents();
        QCOMPARE(filled, order);

        QCOMPARE(m_rig->child<QLineEdit>("softwareLineEdit")->text(), version);
        // With the old version the other fields must remain empty, and there is nothing further to
        // compare.
        if (order.size() == 1) {
            QVERIFY(m_rig->child<QLineEdit>("nameLineEdit")->text().isEmpty());
            QVERIFY(m_rig->child<QLineEdit>("ipLineEdit")->text().isEmpty());
            return;
        }
        QCOMPARE(m_rig->child<QLineEdit>("nameLineEdit")->text(), QStringLiteral("Foyer"));
        QCOMPARE(m_rig->child<QLineEdit>("serialLineEdit")->text(), QStringLiteral("17450012"));
        QCOMPARE(m_rig->child<QSlider>("lcdBrightness")->value(), 120);
        QVERIFY(m_rig->child<QCheckBox>("screenSaverCheckBox")->isChecked());
        QCOMPARE(m_rig->child<QSpinBox>("activeSpinBox")->value(), 60);
        QCOMPARE(m_rig->child<QSlider>("screenSaverBrightness")->value(), 20);
        QCOMPARE(m_rig->child<QComboBox>("languageComboBox")->currentText(), QStringLiteral("Polski"));
        QCOMPARE(m_rig->child<QLineEdit>("macLineEdit")->text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
        QCOMPARE(m_rig->child<QLineEdit>("maskLineEdit")->text(), QStringLiteral("255.0.0.0"));
        QCOMPARE(m_rig->child<QLineEdit>("gatewayLineEdit")->text(), QStringLiteral("127.0.0.254"));
        QCOMPARE(m_rig->child<QLineEdit>("dnsLineEdit")->text(), QStringLiteral("127.0.0.53"));
        QVERIFY(m_rig->child<QCheckBox>("dhcpCheckBox")->isChecked());
    }

    // The rows give the limits on both sides: brightness is held to 1 to 254, so 0 shows 1 and 255
    // shows 254; the interval is held to 10 to 900. An unknown language shows English and is saved
    // as "en".
    void displaySettingsAreClampedAndSaved_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("shownBrightness");
        QTest::addColumn<int>("shownInterval");
        QTest::addColumn<QString>("shownLanguage");
        QTest::addColumn<QString>("savedLanguage");
        QTest::newRow("below the ranges, unknown language") << 0 << 5 << "de" << 1 << 10 << "English" << "en";
        QTest::newRow("above the ranges") << 255 << 5000 << "pl" << 254 << 900 << "Polski" << "pl";
        // The code has to match in case too: "PL" is not "pl" and falls back to English.
        QTest::newRow("language compared by case") << 100 << 30 << "PL" << 100 << 30 << "English" << "en";
    }

    void displaySettingsAreClampedAndSaved()
    {
        QFETCH(int, brightness);
        QFETCH(int, interval);
        QFETCH(QString, language);
        QFETCH(int, shownBrightness);
        QFETCH(int, shownInterval);
        QFETCH(QString, shownLanguage);
        QFETCH(QString, savedLanguage);
        msgDisplaySettings display;
        display.brightness = brightness;
        display.interval = interval;
        // Above its limit in every row: 80 must be shown, and later saved, as 50.
        display.screenSaverBrightness = 80;
        display.language = language;
        m_rig->emulator.setDisplaySettings(display);
        loginAndShow();

        QCOMPARE(m_rig->child<QSlider>("lcdBrightness")->value(), shownBrightness);
        QCOMPARE(m_rig->child<QSpinBox>("activeSpinBox")->value(), shownInterval);
        QCOMPARE(m_rig->child<QSlider>("screenSaverBrightness")->value(), 50);
        QCOMPARE(m_rig->child<QComboBox>("languageComboBox")->currentText(), shownLanguage);

        // The user turns the screen saver on and saves.
        tick(m_rig->child<QCheckBox>("screenSaverCheckBox"));
        m_rig->click("saveScreenSettingsButton");
        QTRY_COMPARE(m_rig->emulator.receivedCount(ReqSetDisplay), 1);
        // What the panel holds after the save has to be the corrected values the window showed,
        // not the ones it reported at login.
        const msgDisplaySettings saved = m_rig->emulator.displaySettings();
        QCOMPARE(saved.brightness, shownBrightness);
        QCOMPARE(saved.interval, shownInterval);
        QCOMPARE(saved.screenSaverBrightness, 50);
        QVERIFY(saved.screenSaverEnabled);
        QCOMPARE(saved.language, savedLanguage);
    }

    void nameAndPasswordReachThePanel()
    {
        loginAndShow();
        m_rig->type("nameLineEdit", QStringLiteral("Bar counter"));
        m_rig->click("changeNameButton");
        QTRY_COMPARE(m_rig->emulator.deviceName(), QStringLiteral("Bar counter"));

        // Registered first, because the click below returns only when the dialog has closed. That
        // also lets the flag be read directly, without polling.
        auto cancelled = whenModal<PasswordDialog>([](PasswordDialog* dialog) { dialog->reject(); });
        m_rig->click("changePasswordButton");
        QVERIFY(*cancelled);
        // A count of zero means something only after anything the click queued has had its turn on
        // the session's thread.
        m_rig->flush();
        QCOMPARE(m_rig->emulator.receivedCount(ReqChangePassword), 0);

        auto entered = whenModal<PasswordDialog>([](PasswordDialog* dialog) {
            // The same text goes into both fields, then OK is clicked as a user would.
            QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("s3cret"));
            QTest::keyClicks(dialog->confirmationEdit(), QStringLiteral("s3cret"));
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        m_rig->click("changePasswordButton");
        QVERIFY(*entered);
        QTRY_COMPARE(m_rig->emulator.password(QStringLiteral("ADMIN")), QStringLiteral("s3cret"));
    }

    // Four checked fields and their limits: a short form such as "10.1" and an IPv6 address are
    // refused, and an empty mask is refused while an empty DNS is sent. With DHCP on, even a host
    // name in the DNS field goes through.
    void networkFieldsAreCheckedWithoutDhcp_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("named"); // empty: sent
        QTest::newRow("letters in the IP") << "ipLineEdit" << "abc" << false << "IP: \"abc\"";
        QTest::newRow("short form IP") << "ipLineEdit" << "10.1" << false << "IP: \"10.1\"";
        QTest::newRow("IPv6 gateway") << "gatewayLineEdit" << "fe80::1" << false << "Gateway: \"fe80::1\"";
        QTest::newRow("empty mask") << "maskLineEdit" << "" << false << "Mask: \"\"";
        QTest::newRow("DNS name") << "dnsLineEdit" << "dns.local" << false << "DNS: \"dns.local\"";
        QTest::newRow("empty DNS is sent") << "dnsLineEdit" << "" << false << "";
        QTest::newRow("with DHCP on nothing is checked") << "dnsLineEdit" << "dns.local" << true << "";
    }

    void networkFieldsAreCheckedWithoutDhcp()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, dhcp);
        QFETCH(QString, named);
        msgNetwork network;
        network.mac = QByteArray("00:1A:2B:3C:4D:5E");
        network.ip = QHostAddress(QStringLiteral("127.0.0.1"));
        network.mask = QHostAddress(QStringLiteral("255.0.0.0"));
        network.gateway = QHostAddress(QStringLiteral("127.0.0.254"));
        network.dns = QHostAddress(QStringLiteral("127.0.0.53"));
        m_rig->emulator.setNetworkSettings(network);
        loginAndShow();

        QCheckBox* dhcpBox = m_rig->child<QCheckBox>("dhcpCheckBox");
        // Clicked only if the state differs, since a click toggles: ticking blindly would give the
        // wrong state if the box already matched.
        if (dhcpBox->isChecked() != dhcp)
            tick(dhcpBox);
        m_rig->type(field.toLatin1().constData(), text);
        m_rig->click("saveNetworkButton");
        if (!named.isEmpty()) {
            // The box is raised within the click itself, so it is looked up without waiting. The
            // refused settings must not have reached the panel.
            QVERIFY(asked(QStringLiteral("Error"), named));
            m_rig->flush();
            QCOMPARE(m_rig->emulator.receivedCount(ReqSetNetwork), 0);
            return;
        }
        QVERIFY(m_prompts->asked.isEmpty());
        QTRY_COMPARE(m_rig->emulator.receivedCount(ReqSetNetwork), 1);
        const msgNetwork saved = m_rig->emulator.networkSettings();
        QCOMPARE(saved.ip, QHostAddress(QStringLiteral("127.0.0.1")));
        QCOMPARE(saved.gateway, QHostAddress(QStringLiteral("127.0.0.254")));
        QCOMPARE(saved.dhcp, dhcp);
        // Both rows that are sent end here: the empty text and, under DHCP, the unchecked host
        // name both arrive as a null address.
        QVERIFY(saved.dns.isNull());
        // Only the start is compared, so padding after the address does not matter.
        QVERIFY(saved.mac.startsWith("00:1A:2B:3C:4D:5E"));
    }

    void clearAllAsksFirst()
    {
        loginAndShow();
        // The answers are used up in order: the first click gets No and must leave the panel
        // alone, the second gets Yes.
        m_prompts->buttons << UserPrompts::No << UserPrompts::Yes;
        m_rig->click("clearAllConfigsButton");
        QVERIFY(asked(QStringLiteral("Clear all"), QStringLiteral("Are you sure you want to clear all configurations?")));
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Question);
        m_rig->flush();
        QCOMPARE(m_rig->emulator.clearCount(), 0);
        m_rig->click("clearAllConfigsButton");
        QTRY_COMPARE(m_rig->emulator.clearCount(), 1);
    }

    // The user ticks off one of three stored configurations and downloads the others.
    void configurationsDownloadIntoTheChosenFile()
    {
        QTemporaryDir folder;
        const QByteArray content = paneltest::pattern(70000, 3);
        m_rig->emulator.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")},
                                    {QStringLiteral("Hall"), QStringLiteral("22010002")},
                                    {QStringLiteral("Bar"), QStringLiteral("22010003")}});
        m_rig->emulator.setDownloadContent(content);
        loginAndShow();
        m_prompts->fileNames << folder.filePath(QStringLiteral("panel"));
        // The file name is given without an extension; with this filter chosen the file is
        // expected as panel.zip.
        m_prompts->selectedFilters << QStringLiteral("Zip (*.zip)");

        bool allTicked = false;
        auto choose = whenModal<PanelConfigDownloadDialog>([&allTicked](PanelConfigDownloadDialog* dialog) {
            QTableView* table = dialog->tableView();
            allTicked = table->model()->rowCount() == 3;
            // Every row must have a check box that starts ticked; a missing box makes the result
            // false as well. It is collected here and verified after the dialog has closed.
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                auto* box = qobject_cast<QCheckBox*>(table->indexWidget(table->model()->index(row, 0)));
                allTicked = allTicked && box && box->isChecked();
            }
            // Row 1 is the second configuration. A click unticks it, so the panel should be asked
            // for the first and third identifiers only.
            tick(qobject_cast<QCheckBox*>(table->indexWidget(table->model()->index(1, 0))));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("downloadSelectedButton")),
                              Qt::LeftButton);
        });
        m_rig->click("downloadConfigButton");
        // Polled, because the list is fetched from the panel first and the dialog opens only when
        // it has come.
        QTRY_VERIFY(*choose);
        QVERIFY(allTicked);
        const QString path = folder.filePath(QStringLiteral("panel.zip"));
        // Rereads the file until it holds the whole content, so a partly written file just means
        // another try.
        QTRY_COMPARE(readFile(path), content);
        QCOMPARE(m_rig->emulator.lastDownloadRequest(), QStringList({"22010001", "22010003"}));
        QTRY_VERIFY(!progressWindow(QStringLiteral("Download configuration")));
        QVERIFY(!titles().contains(QStringLiteral("Error")));
    }

    void configurationDownloadCancelledOrRefused_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the user cancels") << true;
        QTest::newRow("the panel drops the request") << false;
    }

    void configurationDownloadCancelledOrRefused()
    {
        QFETCH(bool, cancel);
        QTemporaryDir folder;
        m_rig->emulator.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")}});
        m_rig->emulator.setDownloadContent(paneltest::pattern(200000));
        // Slow pieces, so the user cancels in the middle; or no answer at all.
        m_rig->emulator.addFault(cancel ? paneltest::fault(ReqDownloadConfig, PanelEmulator::SplitFrames, 1000)
                                        : paneltest::fault(ReqDownloadConfig, PanelEmulator::DropConnection, 0));
        loginAndShow();
        const QString path = folder.filePath(QStringLiteral("panel.zip"));
        m_prompts->fileNames << path;

        auto choose = whenModal<PanelConfigDownloadDialog>([](PanelConfigDownloadDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("downloadSelectedButton")),
                              Qt::LeftButton);
        });
        m_rig->click("downloadConfigButton");
        QTRY_VERIFY(*choose);
        if (cancel) {
            QProgressDialog* progress = nullptr;
            // The assignment sits inside the polled condition, so the pointer is set by the
            // attempt that succeeds. The second pair of parentheses marks it as intended.
            QTRY_VERIFY((progress = progressWindow(QStringLiteral("Download configuration"))));
            // Waits until some data has come in, so the cancel falls in the middle of the transfer
            // and not before it.
            QTRY_VERIFY(progress->value() > 0);
            cancelProgress(progress);
            QTRY_VERIFY(!progressWindow(QStringLiteral("Download configuration")));
            m_rig->flush();
            // A cancelled download must leave no partial file under the chosen name, and must not
            // be reported as an error.
            QVERIFY(!QFile::exists(path));
            QCoreApplication::processEvents();
            QVERIFY(!titles().contains(QStringLiteral("Error")));
        } else {
            // Longer than the usual five seconds of a polled check, to leave room for the session
            // to notice the lost connection.
            QTRY_VERIFY_WITH_TIMEOUT(asked(QStringLiteral("Error"), QStringLiteral("could not be downloaded")), 20000);
            QVERIFY(!QFile::exists(path));
        }
    }

    void updateFromAFile_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a file is chosen") << true;
        QTest::newRow("the chooser is cancelled") << false;
    }

    void updateFromAFile()
    {
        QFETCH(bool, chosen);
        QTemporaryDir folder;
        const QByteArray update = paneltest::pattern(70000, 9);
        const QString path = folder.filePath(QStringLiteral("Nv268_2.0.upg"));
        writeFile(path, update);
        loginAndShow();
        m_prompts->fileNames << (chosen ? path : QString());

        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>([](UpgradeTouchPanelFirmwareFileDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        m_rig->click("upgradeSystemButton");
        QVERIFY(*method);
        if (!chosen) {
            // Three steps let a wrongly started upload show itself: the first flush runs what the
            // click queued, processEvents() delivers the results to the window, and the second
            // flush runs whatever those started.
            m_rig->flush();
            QCoreApplication::processEvents();
            m_rig->flush();
            QCOMPARE(m_rig->emulator.receivedCount(ReqUpdateChunk), 0);
            QVERIFY(m_rig->dialog->isVisible());
            return;
        }
        QTRY_VERIFY(asked(QStringLiteral("Info"), QStringLiteral("The update has been sent to the device.\n"
                                                                 "The update installation will begin, which may take a "
                                                                 "few minutes.\nAfter the update is complete, the "
                                                                 "device will restart.")));
        const QList<msgFileData> chunks = m_rig->emulator.updateChunks();
        // A piece carries at most 30000 bytes, so 70000 go as 30000, 30000 and 10000.
        QCOMPARE(chunks.size(), 3);
        QCOMPARE(chunks.at(0).partDataSize, 30000);
        QCOMPARE(chunks.at(1).partDataSize, 30000);
        QCOMPARE(chunks.at(2).partDataSize, 10000);
        QCOMPARE(chunksData(chunks), update);
        // After a complete upload the window closes as accepted and the session logs off, as the
        // device restarts on its own.
        QVERIFY(!m_rig->dialog->isVisible());
        QCOMPARE(m_rig->dialog->result(), int(QDialog::Accepted));
        QTRY_VERIFY(!m_rig->connected());
        QTRY_VERIFY(!progressWindow(QStringLiteral("Uploading")));
    }

    void cancelledUploadLogsOffWithoutTheBox()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("update.upg"));
        writeFile(path, paneltest::pattern(100000));
        // The second piece is never acknowledged: the upload waits for the user.
        m_rig->emulator.addFault(paneltest::fault(ReqUpdateChunk, PanelEmulator::Silence, 0, 1));
        loginAndShow();
        m_prompts->fileNames << path;
        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>([](UpgradeTouchPanelFirmwareFileDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        m_rig->click("upgradeSystemButton");
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY((progress = progressWindow(QStringLiteral("Uploading"))));
        QCOMPARE(progress->labelText(), QStringLiteral("Upgrading the touch panel, please wait..."));
        // Exactly two pieces arrive: the next one is not sent until the previous is acknowledged,
        // so the upload stands still here.
        QTRY_COMPARE(m_rig->emulator.updateChunks().size(), 2);
        cancelProgress(progress);
        QTRY_VERIFY(!m_rig->dialog->isVisible());
        QTRY_VERIFY(!progressWindow(QStringLiteral("Uploading")));
        QTRY_VERIFY(!m_rig->connected());
        // The box saying that the update was sent belongs to a completed upload, so after a cancel
        // it must not appear.
        QVERIFY(!titles().contains(QStringLiteral("Info")));
    }

    // The same upload stops in two ways, and each must give its own reason. The fault kind travels
    // as an int, because the test table has no column type for it here, and is cast back in the
    // test.
    void panelThatStopsDuringTheUpdateIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("silent, its connection open")
            << int(PanelEmulator::Silence) << QStringLiteral("the touch panel stopped answering");
        QTest::newRow("the connection dropped")
            << int(PanelEmulator::DropConnection) << QStringLiteral("the touch panel closed the connection");
    }

    void panelThatStopsDuringTheUpdateIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("update.upg"));
        // 400000 / 30000 is 13.3, hence the fourteen chunks; most of the file is still unsent when
        // the fault comes.
        writeFile(path, paneltest::pattern(400000));
        // The first three of fourteen chunks are acknowledged, the fourth never is.
        m_rig->emulator.addFault(paneltest::fault(ReqUpdateChunk, PanelEmulator::FaultKind(kind), 0, 3));
        loginAndShow();
        m_prompts->fileNames << path;
        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>([](UpgradeTouchPanelFirmwareFileDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("updateFromFileButton")), Qt::LeftButton);
        });
        m_rig->click("upgradeSystemButton");
        QVERIFY(*method);
        // Told within the wait for one acknowledgement, not left standing.
        QTRY_VERIFY2_WITH_TIMEOUT(asked(QStringLiteral("Upgrade"), QStringLiteral("The update was not sent to the touch "
                                                                                  "panel: ") + reason),
                                  qPrintable(titles().join(QLatin1Char(','))), 15000);
        // The fourth chunk was received but never acknowledged, so it counts; a fifth would mean
        // that the sender had not waited.
        QCOMPARE(m_rig->emulator.updateChunks().size(), 4);
        QVERIFY(!progressWindow(QStringLiteral("Uploading")));
        QVERIFY(!m_rig->dialog->isVisible());
        QVERIFY(!titles().contains(QStringLiteral("Info")));
        QTRY_VERIFY(!m_rig->connected());
    }

    void automaticUpdate_data()
    {
        QTest::addColumn<int>("stored");       // 0 none, 1 version 1.0.0.0, 2 version 2.0.1.7
        QTest::addColumn<QString>("offered");  // the service's panel version, empty: no entry
        QTest::addColumn<int>("served");       // 0 the 2.0.1.7 archive, 1 cut short, 2 not an archive, 3 query fails
        QTest::addColumn<int>("sent");         // archive sent: 0 none, 1 the 1.0.0.0 one, 2 the 2.0.1.7 one
        QTest::addColumn<QString>("message");  // box other than the closing "Info", empty: none
        QTest::newRow("newer offered, none stored") << 0 << "2.0.1.7" << 0 << 2 << "";
        QTest::newRow("newer offered replaces the stored one") << 1 << "2.0.1.7" << 0 << 2 << "";
        // An equal version is not newer, so the stored archive goes out and the service's file is
        // never requested.
        QTest::newRow("equal version sent without download") << 2 << "2.0.1.7" << 0 << 2 << "";
        QTest::newRow("older offered, stored one sent") << 1 << "0.9.0.0" << 0 << 1 << "";
        QTest::newRow("broken download keeps the stored one")
            << 1 << "2.0.1.7" << 2 << 0 << "The downloaded file is not a valid update archive";
        QTest::newRow("truncated download keeps the stored one")
            << 1 << "2.0.1.7" << 1 << 0 << "Download file error - please check your network connection.";
        QTest::newRow("nothing to send") << 0 << "" << 0 << 0 << "No update file available.";
        // With the service unreachable nothing is sent, even though an archive is stored.
        QTest::newRow("query fails") << 1 << "2.0.1.7" << 3 << 0 << "Check your network connection.";
    }

    void automaticUpdate()
    {
        QFETCH(int, stored);
        QFETCH(QString, offered);
        QFETCH(int, served);
        QFETCH(int, sent);
        QFETCH(QString, message);
        const QByteArray oldArchive = archive(1, 0, 0, 0);
        const QByteArray newArchive = archive(2, 0, 1, 7);
        // The archive header needs an external tool. Without it no archive can be made, and the
        // row is skipped rather than failed.
        if (newArchive.isEmpty())
            QSKIP("openssl tool not available");
        const QString storedPath = DriverAdminToolsDialog268::storedArchivePath();
        // Empty if nothing is stored. It is kept for the comparison after a failed update, which
        // must leave the stored archive as it was.
        const QByteArray storedBefore = stored == 1 ? oldArchive : stored == 2 ? newArchive : QByteArray();
        if (stored)
            writeFile(storedPath, storedBefore);

        LocalHttpServer server;
        // Points the update check at the local server; init() clears the setting again before the
        // next test.
        QSettings().setValue(QLatin1String(SoftwareUpdateChecker::serviceAddressKey), server.url().toString());
        server.paths.insert("/api/getupdate.php", {served == 3 ? 500 : 200, serviceAnswer(offered), 0});
        // One path covers the good file, the one that is no archive, and the one cut short. The
        // cut uses 5000, far below the 65000 bytes that follow an archive's header.
        server.paths.insert("/files/panel.upg", {200, served == 2 ? QByteArray("not an archive") : newArchive,
                                                 served == 1 ? 5000 : 0});
        loginAndShow();

        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>([](UpgradeTouchPanelFirmwareFileDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
        });
        m_rig->click("upgradeSystemButton");
        QVERIFY(*method);

        if (sent) {
            const QByteArray expected = sent == 1 ? oldArchive : newArchive;
            QTRY_VERIFY2_WITH_TIMEOUT(asked(QStringLiteral("Info"), QStringLiteral("The update has been sent")),
                                      qPrintable(diagnosis(server)), 30000);
            QCOMPARE(chunksData(m_rig->emulator.updateChunks()), expected);
            // A new archive must have replaced the stored one, while a stored one that was sent
            // stays as it was.
            QCOMPARE(readFile(storedPath), expected);
            QCOMPARE(m_prompts->asked.size(), 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->asked.isEmpty(), 30000);
            QCOMPARE(m_prompts->asked.size(), 1);
            // For these rows the first and only box must carry the expected reason.
            QVERIFY2(m_prompts->asked.first().text.contains(message), qPrintable(m_prompts->asked.first().text));
            m_rig->flush();
            QCOMPARE(m_rig->emulator.receivedCount(ReqUpdateChunk), 0);
            QCOMPARE(readFile(storedPath), storedBefore);
            // readFile() gives the same empty result for a missing and an empty file, so existence
            // is compared separately.
            QCOMPARE(QFileInfo::exists(storedPath), stored != 0);
        }
        bool downloaded = false;
        for (const LocalHttpServer::Request& request : server.requests)
            downloaded = downloaded || request.path == "/files/panel.upg";
        // The file is fetched only when the query worked and the offer is newer than what is
        // stored. The two failing downloads count as fetched, since they were requested; the
        // equal, older and missing offers do not.
        QCOMPARE(downloaded, stored != 2 && served != 3 && !offered.isEmpty() && offered != QLatin1String("0.9.0.0"));
        // No temporary download is left beside the stored archive.
        const QStringList left = QDir(DriverAdminToolsDialog268::updateFolder()).entryList(QDir::Files);
        // At most one file may remain; when nothing was stored and nothing offered there is none.
        QVERIFY2(left.size() <= 1, qPrintable(left.join(QLatin1Char(' '))));
    }

    void cancelledDownloadKeepsTheStoredArchive()
    {
        const QByteArray oldArchive = archive(1, 0, 0, 0);
        if (oldArchive.isEmpty())
            QSKIP("openssl tool not available");
        const QString storedPath = DriverAdminToolsDialog268::storedArchivePath();
        writeFile(storedPath, oldArchive);
        LocalHttpServer server;
        QSettings().setValue(QLatin1String(SoftwareUpdateChecker::serviceAddressKey), server.url().toString());
        server.paths.insert("/api/getupdate.php", {200, serviceAnswer(QStringLiteral("2.0.1.7")), 0});
        // The file request is taken but gets no answer, so the download stays open until the user
        // cancels it.
        LocalHttpServer::Answer silent;
        silent.silent = true;
        server.paths.insert("/files/panel.upg", silent);
        loginAndShow();

        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>([](UpgradeTouchPanelFirmwareFileDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
        });
        m_rig->click("upgradeSystemButton");
        QProgressDialog* progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((progress = progressWindow(QStringLiteral("Download upgrade"))), 30000);
        QCOMPARE(progress->labelText(), QStringLiteral("Downloading upgrade file, please wait..."));
        cancelProgress(progress);
        // Cancelling this download shows the same box as a network failure, unlike a cancelled
        // configuration download, which shows no error.
        QTRY_VERIFY(asked(QStringLiteral("Error"), QStringLiteral("Download file error - please check your network connection.")));
        QCOMPARE(readFile(storedPath), oldArchive);
        // Only the stored archive is left in the folder, with its old content and no partial file
        // beside it.
        QCOMPARE(QDir(DriverAdminToolsDialog268::updateFolder()).entryList(QDir::Files), QStringList{"nv268.upg"});
        m_rig->flush();
        QCOMPARE(m_rig->emulator.receivedCount(ReqUpdateChunk), 0);
    }

    // The panel takes one file transfer at a time: while one holds the session, Download and
    // Upgrade say which at the click and send nothing, also when it began while the list of
    // configurations was open; once it has ended, Download asks the panel again.
    void transferUnderWayRefusesTheClicks()
    {
        m_rig->emulator.setConfigs({{QStringLiteral("Lobby"), QStringLiteral("22010001")}});
        loginAndShow();
        const QString refusal = QStringLiteral("A touch-panel update is under way on this connection");
        // Its address serves as the holder's identity; the number itself is never used. The same
        // address has to be passed to release the channel again.
        int holder = 0;
        QVERIFY(m_rig->session->takeFileChannel(&holder, QStringLiteral("A touch-panel update")));
        // Closed at once, should they open.
        auto list = whenModal<PanelConfigDownloadDialog>([](PanelConfigDownloadDialog* dialog) { dialog->reject(); });
        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>(
            [](UpgradeTouchPanelFirmwareFileDialog* dialog) { dialog->reject(); });
        m_rig->click("downloadConfigButton");
        m_rig->click("upgradeSystemButton");
        QVERIFY(asked(QStringLiteral("Download configuration"), refusal));
        QVERIFY(asked(QStringLiteral("Upgrade"), refusal));
        // The upgrade dialog would have opened within the click, so it is checked at once. The
        // configuration list would come only after an answer from the panel, so it is checked
        // after the flush.
        QVERIFY(!*method);
        m_rig->flush();
        QCoreApplication::processEvents();
        QVERIFY(!*list);
        // The two unused handlers must go, or the one for the download dialog would reject the
        // next dialog, which this test wants to operate.
        nvtest::clearModalHandlers();
        QCOMPARE(m_rig->emulator.receivedCount(ReqConfigList), 0);
        m_rig->session->releaseFileChannel(&holder);

        // Begun while the list is open: the chosen download is refused too.
        QTemporaryDir folder;
        m_prompts->fileNames << folder.filePath(QStringLiteral("panel.zip"));
        // Forgets the first refusal, so the next check can be met only by a new one.
        m_prompts->asked.clear();
        auto choose = whenModal<PanelConfigDownloadDialog>([this, &holder](PanelConfigDownloadDialog* dialog) {
            // Takes the channel between the list's arrival and the click on download, which is the
            // moment under test. A failed QVERIFY here leaves only this callback, not the test.
            QVERIFY(m_rig->session->takeFileChannel(&holder, QStringLiteral("A touch-panel update")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("downloadSelectedButton")),
                              Qt::LeftButton);
        });
        m_rig->click("downloadConfigButton");
        QTRY_VERIFY(*choose);
        QTRY_VERIFY(asked(QStringLiteral("Download configuration"), refusal));
        m_rig->flush();
        // One list request shows that Download asked the panel again after the release, and no
        // download request shows that the later refusal came before anything was sent.
        QCOMPARE(m_rig->emulator.receivedCount(ReqConfigList), 1);
        QCOMPARE(m_rig->emulator.receivedCount(ReqDownloadConfig), 0);
        m_rig->session->releaseFileChannel(&holder);
    }

    // A send to the panel on a connection of its own holds it: every button that changes the
    // panel is refused at its click with the send's text, before any question or dialog, and
    // nothing reaches the panel; at the send's end they work again.
    void commandsDuringASendToThePanelAreRefused()
    {
        loginAndShow();
        // A second session to the same panel, which stays on the test's thread and is never logged
        // in here. The refusal must come although the window's own session is free.
        paneltest::PanelSession* sending = paneltest::makeSession(m_rig->emulator).release();
        // Deletes the second session on every way out, including the early returns of failed
        // checks, and before cleanup() destroys the emulator.
        const auto gone = qScopeGuard([sending] { delete sending; });
        QVERIFY(sending->holdForSend(nullptr));
        // These two handlers exist to notice a dialog that should not open; they reject it so the
        // test cannot hang in exec().
        auto password = whenModal<PasswordDialog>([](PasswordDialog* dialog) { dialog->reject(); });
        auto method = whenModal<UpgradeTouchPanelFirmwareFileDialog>(
            [](UpgradeTouchPanelFirmwareFileDialog* dialog) { dialog->reject(); });
        m_rig->type("nameLineEdit", QStringLiteral("Bar counter"));
        const QString refusal = QStringLiteral("An upload is writing to this device on a connection of its own");
        // Each button is paired with the title its refusal must carry, so a box raised by one
        // button cannot stand in for that of another.
        const QList<QPair<const char*, QString>> buttons{
            {"changeNameButton", QStringLiteral("Change name")},
            {"changePasswordButton", QStringLiteral("Change password")},
            {"saveScreenSettingsButton", QStringLiteral("Screen settings")},
            {"saveNetworkButton", QStringLiteral("Network settings")},
            {"clearAllConfigsButton", QStringLiteral("Clear all")},
            {"upgradeSystemButton", QStringLiteral("Upgrade")},
        };
        for (const auto& button : buttons) {
            m_rig->click(button.first);
            QVERIFY2(asked(button.second, refusal), button.first);
        }
        QCOMPARE(m_prompts->asked.size(), buttons.size()); // no question before the refusal
        QVERIFY(!*password);
        QVERIFY(!*method);
        m_rig->flush();
        // Counts the requests of the other five buttons. The upgrade is covered by its dialog not
        // having opened.
        for (const int request : {ReqSetName, ReqChangePassword, ReqSetDisplay, ReqSetNetwork, ReqClearConfigs})
            QCOMPARE(m_rig->emulator.receivedCount(request), 0);

        sending->releaseFromSend();
        // The name typed before the refusals is still in the field, so a single click now sends
        // it.
        m_rig->click("changeNameButton");
        QTRY_COMPARE(m_rig->emulator.deviceName(), QStringLiteral("Bar counter"));
    }

    void attachingSessions()
    {
        QSignalSpy changed(m_rig->dialog.get(), &DriverAdminToolsDialog268::panelUpgraderChanged);
        // Setting the session that is already attached must not announce a change; only the
        // detaching that follows does.
        m_rig->dialog->setPanelUpgrader(m_rig->shared);
        QCOMPARE(changed.count(), 0);
        m_rig->dialog->setPanelUpgrader({});
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.at(0).at(0).value<QSharedPointer<Upgrader_NV268>>().isNull());
        // Detached, the session's answers no longer reach the window.
        QCOMPARE(m_rig->login(), Upgrader::LOGIN_OK);
        m_rig->flush();
        QCoreApplication::processEvents();
        QVERIFY(m_rig->child<QLineEdit>("softwareLineEdit")->text().isEmpty());
    }

    void closingLogsOff()
    {
        loginAndShow();
        QVERIFY(m_rig->connected());
        m_rig->click("closeAndLogoutButton");
        // The window closes within the click, while the logout runs on the session's thread and
        // has to be waited for.
        QVERIFY(!m_rig->dialog->isVisible());
        QTRY_VERIFY(!m_rig->connected());
    }
};

NV_TEST_MAIN(TestPanelAdmin)
#include "tst_paneladmin.moc"
