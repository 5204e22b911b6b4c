// What keeps a project from a controller, asked by every way a project goes out: each
// reason, in a file as another writer could leave it, is refused by the command line, by
// the window's Upload and, for a user's name, by the users page, and the controller gets
// nothing at all.

#include "app/consoleconfigsender.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/controllermenu.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/userssubtab.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "images/projectstructlayout.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
#include "support/polarsites.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QHostAddress>
#include <QSettings>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

class TestSendRefusals : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    QTemporaryDir m_dir;

    static QString userName(int id, const QString& name)
    {
        return QStringLiteral("UPDATE users SET name = '%1' WHERE id = %2").arg(name).arg(id);
    }

    // The fixture's project saved, without touch-panel configurations (so that Upload
    // sends straight to the logged-in controller), then damaged.
    QString damagedFile(const QStringList& damage, const QString& family = QStringLiteral("NV515"))
    {
        const QString path = m_dir.filePath(QStringLiteral("refused.cfg") + family.right(3));
        QFile::remove(path);
        const std::unique_ptr<Project> project = ProjectFixture::build(family);
        if (!ProjectSaver().saveProject(project.get(), path))
            return QString();
        ProjectFixture::releaseReferences(*project);
        if (!projectdamage::runSql(path, QStringList{QStringLiteral("DELETE FROM Tp_Config")} + damage))
            return QString();
        return path;
    }

    // The first event named "Keys", its first action lighting `diode`.
    static QString keyboardDiode(int diode)
    {
        return QStringLiteral("UPDATE eventAction SET actionType = 'KEYBOARD_DIODE_ON', elementIndex = -1, "
                              "panelSignalNumber = %1 WHERE rowid = (SELECT min(rowid) FROM eventAction)")
            .arg(diode);
    }
    static QString keysEvent()
    {
        return QStringLiteral("UPDATE projectEvent SET name = 'Keys' WHERE eventIndex = "
                              "(SELECT eventIndex FROM eventAction WHERE rowid = (SELECT min(rowid) FROM eventAction))");
    }

    // The window shown with the file open, logged in to the controller: its session's
    // manager, or null when any of it failed.
    static DriverCommunicationGUImanager* openLoggedIn(Nolvex_Designer& window, const QString& path,
                                                       const ControllerEmulator& controller)
    {
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        window.openProjectFromPath(path);
        if (!QTest::qWaitFor([&window] { return window.getProject() != nullptr; }))
            return nullptr;
        nvtest::logInToEmulator(manager, controller);
        return QTest::qWaitFor([manager] { return manager->isLoggedIn(); }, 10000) ? manager : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        nvtest::prepareConnectionRun();
        // The command line's session waits as little for the controller.
        Upgrader_515_517_296::Timings timings;
        timings.resetRoundMs = 20;
        timings.reconnectionDelay = 0;
        ConsoleConfigSender::setDefaultTimings(timings);
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        nvtest::forgetLogins();
    }
    void cleanup() { UserPrompts::install(nullptr); }

    void eachWayRefuses_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<int>("code");     // the command line's exit code
        QTest::addColumn<QString>("said"); // in the command line's text and the window's refusal
        QTest::addColumn<QString>("page"); // what the users page says when user 0 is named again; empty: no name
        QTest::newRow("read problems")
            << QStringList{QStringLiteral(
                   "UPDATE projectScene SET sceneIndex = 'lots' WHERE rowid = (SELECT min(rowid) FROM projectScene)")}
            << int(ConsoleConfigSender::FileUnreadable) << "projectScene" << "";
        // A keyboard and a PID input the family does not have: refused as read, the image
        // the gate builds to check them worked out without a number wrapping.
        QTest::newRow("numbers the family lacks")
            << QStringList{QStringLiteral("UPDATE projectEvent SET eventType = 'KeyboardKey', sourceType = 'Keyboard', "
                                          "inputState = 'On', sourceNumber = 2147483647, inputNumber = 0 "
                                          "WHERE rowid = (SELECT min(rowid) FROM projectEvent)"),
                           QStringLiteral("UPDATE pidController SET inputValue = -2147483648 WHERE number = 0")}
            << int(ConsoleConfigSender::FileUnreadable) << "projectEvent" << "";
        QTest::newRow("keyboard diode the family lacks")
            << QStringList{keyboardDiode(256)} << int(ConsoleConfigSender::FileUnreadable) << "eventAction" << "";
        QTest::newRow("users alike in 16 bytes")
            << QStringList{userName(0, "ABCDEFGHIJKLMNOPQRSTUV"), userName(1, "ABCDEFGHIJKLMNOPXYZ")}
            << int(ConsoleConfigSender::SendFailed)
            << "users \"ABCDEFGHIJKLMNOPQRSTUV\" and \"ABCDEFGHIJKLMNOPXYZ\" are one account"
            << "User ABCDEFGHIJKLMNOPQRSTUV would be the same account as user ABCDEFGHIJKLMNOPXYZ on a controller, "
               "which keeps only the first 16 bytes of a name (16 letters without accents). Choose a name that "
               "differs within them.";
        QTest::newRow("users alike as kept, letter case aside")
            << QStringList{userName(0, QString::fromUtf8("\u0131ABCDEFGHIJKLMN1")),
                           userName(1, QString::fromUtf8("\u0131abcdefghijklmn2"))}
            << int(ConsoleConfigSender::SendFailed)
            << QString::fromUtf8("users \"\u0131ABCDEFGHIJKLMN1\" and \"\u0131abcdefghijklmn2\" are one account")
            << QString::fromUtf8("User \u0131ABCDEFGHIJKLMN1 would be the same account as user \u0131abcdefghijklmn2 "
                                 "on a controller, which keeps only the first 16 bytes of a name (16 letters without "
                                 "accents). Choose a name that differs within them.");
        // A file's user without a name would be an account whose name is all zero bytes.
        // (The users page renames to nothing without a word; Upload then refuses.)
        QTest::newRow("empty user name") << QStringList{userName(1, QString())} << int(ConsoleConfigSender::SendFailed)
                                         << "user 2 (in the order of Settings > Users) has no name" << "";
        QTest::newRow("NULL user name") << QStringList{QStringLiteral("UPDATE users SET name = NULL WHERE id = 0")}
                                        << int(ConsoleConfigSender::SendFailed)
                                        << "user 1 (in the order of Settings > Users) has no name" << "";
        for (const char* reserved : {"ADMIN", "Panel", "provider", "NOLVEXA"}) {
            const QString name = QLatin1String(reserved);
            QTest::newRow(reserved) << QStringList{userName(0, name)} << int(ConsoleConfigSender::SendFailed)
                                    << QStringLiteral("user \"%1\" is the controller's own account %2")
                                           .arg(name, name.toUpper())
                                    << QStringLiteral("Username %1 is not available.").arg(name);
        }
    }

    void eachWayRefuses()
    {
        QFETCH(QStringList, damage);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(QString, page);
        const QString path = damagedFile(damage);
        QVERIFY(!path.isEmpty());
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());

        // The command line.
        QBuffer messages;
        QVERIFY(messages.open(QIODevice::WriteOnly));
        {
            ConsoleConfigSender sender(nullptr, &messages);
            QCOMPARE(sender.sendConfig(path, QStringLiteral("ADMIN"), controller.adminPassword(),
                                       QHostAddress(QStringLiteral("127.0.0.1")),
                                       {{0, controller.loginPort()}, {1, controller.commandPort()}}),
                     code);
        }
        const QString printed = QString::fromUtf8(messages.data());
        QVERIFY2(printed.contains(said), qPrintable(printed));
        // Each reason under its own heading: a user's name is no limit.
        if (code == ConsoleConfigSender::SendFailed)
            QVERIFY2(printed.contains(QLatin1String("rename these users")) && !printed.contains(QLatin1String("limits")),
                     qPrintable(printed));
        QVERIFY(controller.lastLoginFrame().isEmpty());

        // The window's Upload, logged in to the controller.
        Nolvex_Designer window;
        DriverCommunicationGUImanager* manager = openLoggedIn(window, path, controller);
        QVERIFY(manager);
        // Any dialog of the send would mean the gate let the project through.
        bool dialogShown = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&dialogShown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        watch.start();
        m_prompts->asked.clear();
        m_prompts->tables.clear();
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
        QTRY_VERIFY(!m_prompts->tables.isEmpty()
                    || std::any_of(m_prompts->asked.cbegin(), m_prompts->asked.cend(), [](const ScriptedPrompts::Asked& box) {
                           return box.title == QLatin1String("Project not sent");
                       }));
        QTest::qWait(300);
        watch.stop();
        QVERIFY(!dialogShown);
        if (code == int(ConsoleConfigSender::FileUnreadable)) {
            QCOMPARE(m_prompts->tables.size(), 1);
            QCOMPARE(m_prompts->tables.first().title, QStringLiteral("Project not sent"));
            QCOMPARE(m_prompts->tables.first().rows.value(0).value(0), said);
        } else {
            QList<ScriptedPrompts::Asked> refusals;
            for (const ScriptedPrompts::Asked& box : qAsConst(m_prompts->asked))
                if (box.title == QLatin1String("Project not sent"))
                    refusals << box;
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(refusals.first().text.contains(said), qPrintable(refusals.first().text));
        }
        QVERIFY(controller.writtenFiles().isEmpty());
        QCOMPARE(manager->state(), DriverCommunicationGUImanager::Idle);

        // The users page: naming user 0 as the file names it is refused, and it stays.
        if (page.isEmpty())
            return;
        UsersSubTab* users = window.settingsTab()->usersPage();
        QVERIFY(users);
        const QString name = window.getProject()->getSystemSettings()->getUserAt(0)->getUsername();
        users->table()->setCurrentCell(0, 1);
        QAction* rename = nullptr;
        for (QAction* action : users->actions())
            if (action->text() == QLatin1String("Change user name"))
                rename = action;
        QVERIFY(rename);
        m_prompts->asked.clear();
        m_prompts->texts.enqueue(name);
        rename->trigger();
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.last().text, page);
    }

    // A site inside a polar circle keeps no time for the days without sunrise or sunset:
    // its file opens clean in the window, and Upload sends it as it is.
    void polarSiteUploads_data() { polarsites::addRows(); }

    void polarSiteUploads()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const QString path = m_dir.filePath(QStringLiteral("polar.cfg515"));
        QFile::remove(path);
        SystemSettings::SunTimesTable computed;
        {
            const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
            computed = polarsites::place(*project, latitude, longitude);
            QVERIFY(ProjectSaver().saveProject(project.get(), path));
            ProjectFixture::releaseReferences(*project);
        }
        QVERIFY(polarsites::sunlessDays(computed) > 0);
        // No touch-panel configurations: Upload sends straight to the logged-in controller.
        QVERIFY(projectdamage::runSql(path, {QStringLiteral("DELETE FROM Tp_Config")}));
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());

        Nolvex_Designer window;
        QVERIFY(openLoggedIn(window, path, controller));
        QVERIFY(window.getProject()->getReadProblems().isEmpty());
        QVERIFY(m_prompts->tables.isEmpty());
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
        // Done, or refused (a refusal of a damaged file comes as a table).
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->tables.isEmpty()
                                     || std::any_of(m_prompts->asked.cbegin(), m_prompts->asked.cend(),
                                                    [](const ScriptedPrompts::Asked& box) {
                                                        return box.title == QLatin1String("Upload status")
                                                            || box.title == QLatin1String("Project not sent");
                                                    }),
                                 60000);
        QStringList said;
        for (const ScriptedPrompts::Asked& box : qAsConst(m_prompts->asked))
            said << box.title + QStringLiteral(": ") + box.text;
        QVERIFY2(said.filter(QStringLiteral("Upload status: ")).value(0).contains(QLatin1String("completed successfully")),
                 qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(m_prompts->tables.isEmpty());
        const QString days = polarsites::sunTableDifference(controller.file(QStringLiteral("config.bin")),
                                                            ProjectStructLayout::nv515().sunTable, computed);
        QVERIFY2(days.isEmpty(), qPrintable(days));
    }

    // The window's Check configuration names the event whose number the family lacks, in
    // the words the send refuses it with; at the family's edge it finds nothing.
    void windowCheckNamesTheEvent_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("said"); // the line after the heading; empty: verified
        const auto event = [](const char* set) {
            return QStringLiteral("UPDATE projectEvent SET name = 'Keys', sourceType = 'Keyboard', inputState = 'On', %1 "
                                  "WHERE rowid = (SELECT min(rowid) FROM projectEvent)")
                .arg(QLatin1String(set));
        };
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        const QString nv517 = QStringLiteral("NV517");
        QTest::newRow("NV515 last diode") << nv515 << QStringList{keyboardDiode(255), keysEvent()} << "";
        QTest::newRow("NV515 diode past the family's")
            << nv515 << QStringList{keyboardDiode(256), keysEvent()}
            << "event \"Keys\": action's diode number 257 (stored 256) names no keyboard diode of an NV515 (1 to 256)";
        QTest::newRow("NV515 diode 65535")
            << nv515 << QStringList{keyboardDiode(65535), keysEvent()}
            << "event \"Keys\": action's diode number 65536 (stored 65535)"
               " names no keyboard diode of an NV515 (1 to 256)";
        QTest::newRow("NV296 last diode") << nv296 << QStringList{keyboardDiode(1023), keysEvent()} << "";
        QTest::newRow("NV296 diode past the family's")
            << nv296 << QStringList{keyboardDiode(1024), keysEvent()}
            << "event \"Keys\": action's diode number 1025 (stored 1024)"
               " names no keyboard diode of an NV296 (1 to 1024)";
        // The NV517 has no keyboard: its editor offers the first diode alone.
        QTest::newRow("NV517 diode 0") << nv517 << QStringList{keyboardDiode(0), keysEvent()} << "";
        QTest::newRow("NV517 diode 1")
            << nv517 << QStringList{keyboardDiode(1), keysEvent()}
            << "event \"Keys\": action's diode number 2 (stored 1) names no keyboard diode of an NV517 (1 to 1)";
        QTest::newRow("NV517 diode 65535")
            << nv517 << QStringList{keyboardDiode(65535), keysEvent()}
            << "event \"Keys\": action's diode number 65536 (stored 65535)"
               " names no keyboard diode of an NV517 (1 to 1)";
        QTest::newRow("keyboard past the family's")
            << nv515 << QStringList{event("eventType = 'KeyboardKey', sourceNumber = 16, inputNumber = 0")}
            << "event \"Keys\": source number 16 names no keyboard of an NV515 (0 to 15)";
        QTest::newRow("external digital input past the family's")
            << nv296 << QStringList{event("eventType = 'ExternalDigitalInput', sourceNumber = 0, inputNumber = 1024")}
            << "event \"Keys\": input number 1025 (stored 1024)"
               " names no external digital input of an NV296 (1 to 1024)";
        QTest::newRow("slider past a keyboard's")
            << nv515 << QStringList{event("eventType = 'KeyboardSlider', sourceNumber = 0, inputNumber = 4")}
            << "event \"Keys\": input number 5 (stored 4) names no slider of a keyboard of an NV515 (1 to 4)";
    }

    void windowCheckNamesTheEvent()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, damage);
        QFETCH(QString, said);
        const QString path = damagedFile(damage, family);
        QVERIFY(!path.isEmpty());
        // The window works on the projects of the family it was started for.
        ProjectManager::getInstance()->setProjectType(family);
        const auto restore = qScopeGuard([] { ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515")); });
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());
        QCOMPARE(window.getProject()->getDriverType(), family);
        m_prompts->asked.clear();
        window.controllerMenuView()->checkConfigurationAction()->trigger();
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, said.isEmpty() ? QStringLiteral("Configuration verified successfully.")
                                                               : QStringLiteral("Configuration verification failed.\n-") + said);
    }
};

NV_TEST_MAIN(TestSendRefusals)
#include "tst_sendrefusals.moc"
