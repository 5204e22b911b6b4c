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
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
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
    QString damagedFile(const QStringList& damage)
    {
        const QString path = m_dir.filePath(QStringLiteral("refused.cfg515"));
        QFile::remove(path);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        if (!ProjectSaver().saveProject(project.get(), path))
            return QString();
        ProjectFixture::releaseReferences(*project);
        if (!projectdamage::runSql(path, QStringList{QStringLiteral("DELETE FROM Tp_Config")} + damage))
            return QString();
        return path;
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
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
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
};

NV_TEST_MAIN(TestSendRefusals)
#include "tst_sendrefusals.moc"
