// Autosave and recovery across runs: a running program writes its autosave and is killed;
// the next window offers the autosaved project, and recovering it gives the project that
// was open, as unsaved work without a file.

#include "app/commandline.h"
#include "app/mainstatusbar.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "controller/controllermenu.h"
#include "core/preferences.h"
#include "link/uploadcheck.h"
#include "editing/projectautosaver.h"
#include "app/startscreentab.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QListWidget>
#include <QMap>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAutosaveRecovery : public QObject
{
    Q_OBJECT

    static QString programPath() { return qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesigner"); }

    // Runs the program on `file`, named by its name in its own folder as a user there
    // would, until it has opened it (its recent files name it) and autosave rounds have had
    // their time, then kills it, as a crash would; its autosave folder is where this
    // process looks for one.
    static void runUntilOpenedAndKill(const QString& file)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        const QString dataHome = QDir(folder).absoluteFilePath(QStringLiteral("../.."));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir::cleanPath(dataHome));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ChildProcess child;
        child.getProcess().setProcessEnvironment(environment);
        child.getProcess().setWorkingDirectory(QFileInfo(file).absolutePath());
        child.start(programPath(), {QFileInfo(file).fileName(), QStringLiteral("--autosave-interval"),
                                    QStringLiteral("200")});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(childRecentProjects().value(0) == file || !child.isRunning(), 180000);
        QVERIFY2(child.isRunning(), qPrintable(child.getErrorsText()));
        // Ten rounds of the autosave timer.
        QTest::qWait(2000);
        QVERIFY2(child.isRunning(), qPrintable(child.getErrorsText()));
        child.kill();
        QVERIFY(!child.isRunning());
    }

    // The recent files the program started as a child keeps, in its own settings (this
    // test's are in a place of their own).
    static QStringList childRecentProjects()
    {
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Nolvex/NvDesigner.conf"),
                           QSettings::IniFormat);
        QStringList paths;
        const int count = settings.beginReadArray(QLatin1String(Preferences::ProjectsPathsArrayName));
        for (int i = 0; i < count; ++i) {
            settings.setArrayIndex(i);
            paths << settings.value(QLatin1String(Preferences::ProjectPathName)).toString();
        }
        settings.endArray();
        return paths;
    }

    // Clicks the start screen's "Autosave" entry, which recovers the crashed instance's project.
    static void recoverFromStartScreen(Nolvex_Designer& window)
    {
        QListWidget* quick = window.startScreenTab()->quickStartList();
        QCOMPARE(quick->item(3)->text(), QStringLiteral("Autosave"));
        QTest::mouseClick(quick->viewport(), Qt::LeftButton, {}, quick->visualItemRect(quick->item(3)).center());
    }

    // A case that runs the program and then logs a window into an emulated controller, its
    // boxes answered by `prompts`.
    static void prepareConnectionCase(ScriptedPrompts*& prompts)
    {
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        nvtest::prepareConnectionRun();
        nvtest::forgetLogins();
        prompts = ScriptedPrompts::install();
    }

    // Shows the window as a user has it and recovers the crashed instance's project.
    static void showAndRecover(Nolvex_Designer& window)
    {
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        recoverFromStartScreen(window);
        QVERIFY(window.getProject());
    }

    static QDir autosaveFolder()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/autosave"));
    }

    // The autosaves and their lists.
    static QStringList autosaveFiles()
    {
        return autosaveFolder().entryList({QStringLiteral("autosave-*"), QStringLiteral("problems-*")}, QDir::Files,
                                          QDir::Name);
    }

    // An autosave of `project` left by an instance that crashed.
    static bool leaveCrashedAutosave(const QString& id, Project& project)
    {
        const QDir folder = autosaveFolder();
        QDir().mkpath(folder.path());
        if (!ProjectSaver().saveProject(&project, folder.filePath(QStringLiteral("autosave-") + id)))
            return false;
        QFile lock(folder.filePath(QStringLiteral("instance-") + id + QStringLiteral(".lock")));
        if (!lock.open(QIODevice::WriteOnly))
            return false;
        // The lock of a process that is gone.
        lock.write("999999999\nNvDesigner\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        return true;
    }

    // One round of the window's autosave, waited for: the window hears of its outcome.
    static void autosaveRound(Nolvex_Designer& window)
    {
        int rounds = 0;
        const QMetaObject::Connection counting =
            connect(window.autosaver(), &ProjectAutosaver::projectAutosaved, &window, [&rounds] { ++rounds; });
        QVERIFY(QMetaObject::invokeMethod(&window, "autosaveProject"));
        QTRY_VERIFY_WITH_TIMEOUT(rounds > 0, 60000);
        disconnect(counting);
        QCoreApplication::processEvents();
    }

    struct LeftFile
    {
        QByteArray bytes;
        QDateTime modified;
    };
    using LeftFiles = QMap<QString, LeftFile>;

    // The autosave folder as a crash of this process would leave it now: its files as they
    // are, with their times (the newest autosave is offered first), the locks held here as
    // those of a process that is gone.
    static LeftFiles whatACrashLeaves()
    {
        LeftFiles files;
        const QDir folder = autosaveFolder();
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(folder.filePath(name));
            const QDateTime modified = QFileInfo(file).lastModified();
            if (name.startsWith(QLatin1String("instance-")))
                files.insert(name, {"999999999\nNvDesigner\n" + QSysInfo::machineHostName().toUtf8() + "\n", modified});
            else if (file.open(QIODevice::ReadOnly))
                files.insert(name, {file.readAll(), modified});
        }
        return files;
    }

    static void leaveAfterACrash(const LeftFiles& files)
    {
        const QDir folder = autosaveFolder();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(folder.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(it->bytes), qint64(it->bytes.size()));
            QVERIFY(file.setFileTime(it->modified, QFileDevice::FileModificationTime));
        }
    }

    // The window shown and active, as keys reach it from a user.
    static void showActive(Nolvex_Designer& window)
    {
        window.resize(1200, 800);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Unsaved work: the first scene renamed, as its editor would.
    static void editUnsaved(Project& project)
    {
        const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
        scene->setName(scene->getName() + QStringLiteral(" edited"));
    }

    // A window opens `file`, its first scene is renamed and not saved, its autosave (and
    // every file in `also`) is written, and it crashes: the folder is left as a kill would
    // leave it.
    static void editAndCrash(const QString& file, const QStringList& also = {})
    {
        LeftFiles left;
        {
            Nolvex_Designer window;
            window.openProjectFromPath(file);
            QTRY_VERIFY(window.getProject());
            editUnsaved(*window.getProject());
            QTRY_VERIFY(window.getProject()->isModified());
            autosaveRound(window);
            QVERIFY(QFileInfo(window.autosaver()->autosavePath()).isFile());
            for (const QString& pattern : also)
                QVERIFY2(!autosaveFolder().entryList({pattern}, QDir::Files).isEmpty(), qPrintable(pattern));
            left = whatACrashLeaves();
        }
        leaveAfterACrash(left);
        // What the crashed window was asked is no part of what the next one asks.
        if (auto* prompts = dynamic_cast<ScriptedPrompts*>(UserPrompts::instance())) {
            prompts->asked.clear();
            prompts->tables.clear();
        }
    }

    static bool asked(const ScriptedPrompts& prompts, const QString& title, const QString& text)
    {
        for (const ScriptedPrompts::Asked& box : prompts.asked)
            if (box.title == title && box.text.contains(text))
                return true;
        return false;
    }

private slots:
    void init() { autosaveFolder().removeRecursively(); }

    // A crash after a file was only opened offers nothing at the next start; one after an
    // unsaved edit offers the autosave, which recovers the project as edited, unsaved and
    // without a file.
    void recoverAfterCrash()
    {
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        nvtest::prepareWindowRun();
        Preferences::getInstance();
        ScriptedPrompts* prompts = ScriptedPrompts::install();

        const QString file = QDir::current().absoluteFilePath(QStringLiteral("opened.cfg515"));
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            ProjectFixture::addShow(*built, QStringLiteral("Show"), 2000);
            QVERIFY(ProjectSaver().saveProject(built.get(), file));
        }
        QStringList opened;
        {
            ProjectReader reader;
            const std::unique_ptr<Project> project(reader.readProject(file));
            QVERIFY(project);
            editUnsaved(*project);
            opened = ProjectSnapshot::take(*project);
        }

        // Opened and never edited: the crash loses nothing, and nothing is offered.
        runUntilOpenedAndKill(file);
        if (QTest::currentTestFailed())
            return;
        // Named by its name in its own folder, the file is remembered whole.
        QCOMPARE(childRecentProjects().value(0), file);
        QCOMPARE(autosaveFolder().entryList({QStringLiteral("autosave-*")}, QDir::Files), QStringList());
        {
            Nolvex_Designer started;
            QCOMPARE(started.startScreenTab()->quickStartList()->count(), 3);
        }

        editAndCrash(file);
        if (QTest::currentTestFailed())
            return;
        Nolvex_Designer window;
        QListWidget* quick = window.startScreenTab()->quickStartList();
        QCOMPARE(quick->count(), 4);
        QCOMPARE(quick->item(3)->text(), QStringLiteral("Autosave"));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(quick->viewport(), Qt::LeftButton, {}, quick->visualItemRect(quick->item(3)).center());

        Project* recovered = window.getProject();
        QVERIFY(recovered);
        const QStringList snapshot = ProjectSnapshot::take(*recovered);
        QVERIFY2(snapshot == opened, qPrintable(ProjectSnapshot::firstDifference(opened, snapshot)));
        QVERIFY(window.getCurrentPath().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner *"));

        prompts->asked.clear();
        QVERIFY(!window.slotSaveActionTriggered());
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Save project as..."));

        // Once a project was closed, recovery is no longer offered.
        prompts->choices.enqueue(2);
        window.slotCloseProject();
        QCOMPARE(quick->count(), 3);
    }

    // A project read from a damaged file keeps what its reading left out or changed
    // through the autosave and the recovery: the list is shown again, and Upload refuses
    // it until it is saved, which for the untitled recovered project means Save as. The
    // file was named relative to the folder the program started in: the recovery box and
    // the recent files name it whole.
    void recoveredDamagedProjectIsSentOnlyOnceSaved()
    {
        ScriptedPrompts* prompts = nullptr;
        prepareConnectionCase(prompts);
        if (QTest::currentTestFailed())
            return;
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });

        const QString file = QDir::current().absoluteFilePath(QStringLiteral("damaged.cfg515"));
        QVERIFY(nvtest::saveDamagedSite(file, false));
        QList<QStringList> listed;
        {
            ProjectReader reader;
            const std::unique_ptr<Project> read(reader.readProject(file));
            QVERIFY(read);
            QVERIFY(!reader.getProblems().isEmpty());
            listed = ProjectReader::problemTable(reader.getProblems());
            ProjectFixture::releaseReferences(*read);
        }
        editAndCrash(file, {QStringLiteral("problems-*")});
        if (QTest::currentTestFailed())
            return;

        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        showAndRecover(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window.getCurrentPath().isEmpty());
        QCOMPARE(prompts->tables.size(), 1);
        QCOMPARE(prompts->tables.first().title, QStringLiteral("Damaged project"));
        QVERIFY2(prompts->tables.first().text.contains(QDir::toNativeSeparators(file)),
                 qPrintable(prompts->tables.first().text));
        QCOMPARE(prompts->tables.first().rows, listed);

        // Upload: refused with the same list, and the advice that fits an untitled project.
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
        QTRY_COMPARE(prompts->tables.size(), 2);
        const ScriptedPrompts::Table& refusal = prompts->tables.last();
        QCOMPARE(refusal.title, QStringLiteral("Project not sent"));
        QVERIFY2(refusal.text.contains(QLatin1String("File > Save as")), qPrintable(refusal.text));
        QCOMPARE(refusal.rows, listed);
        QTest::qWait(300);
        QVERIFY(controller.writtenFiles().isEmpty());

        // Saved as a new file: the file holds exactly this project, and Upload sends it.
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("recovered.cfg515"));
        prompts->fileNames.enqueue(saved);
        QVERIFY(window.slotSaveActionTriggered());
        QVERIFY(window.getProject()->getReadProblems().isEmpty());
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
        QTRY_VERIFY_WITH_TIMEOUT(asked(*prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                                 60000);
        QVERIFY(controller.hasFile(QStringLiteral("project.cfg")));
        QVERIFY(controller.hasFile(QStringLiteral("scenes.bin")));
        QCOMPARE(prompts->tables.size(), 2);
    }

    // The rows of the phone pages a project file holds, as text.
    static QStringList phoneRows(const QString& path)
    {
        QStringList rows;
        const QString connection = QStringLiteral("phone-rows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (!db.open())
                return {QStringLiteral("cannot open ") + path};
            for (const QString& table : {QStringLiteral("smartphoneZoneConfig"), QStringLiteral("globalZoneSmartphoneItem")}) {
                QSqlQuery query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table), db);
                while (query.next()) {
                    QStringList values;
                    for (int c = 0; c < query.record().count(); ++c)
                        values << query.value(c).toString();
                    rows << table + QStringLiteral(": ") + values.join(QLatin1Char('|'));
                }
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return rows;
    }

    // Event controls with a value, each showing the state of an element of another kind,
    // go through a crash's autosave, the recovery and the upload's copy: the controller
    // gets every state item the file had.
    void recoveredPhoneStatesReachTheController()
    {
        ScriptedPrompts* prompts = nullptr;
        prepareConnectionCase(prompts);
        if (QTest::currentTestFailed())
            return;
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });

        const QString file = QDir::current().absoluteFilePath(QStringLiteral("phone states.cfg515"));
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            ProjectFixture::addShow(*built, QStringLiteral("Show"), 2000);
            ProjectFixture::addPhoneStateItems(*built);
            QVERIFY(ProjectSaver().saveProject(built.get(), file));
            ProjectFixture::releaseReferences(*built);
        }
        const QStringList expected = phoneRows(file);
        QVERIFY(expected.filter(QRegularExpression(QStringLiteral("\\|EventValue\\|"))).size() >= 18);
        editAndCrash(file);
        if (QTest::currentTestFailed())
            return;

        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        showAndRecover(window);
        if (QTest::currentTestFailed())
            return;
        DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
        nvtest::logInToEmulator(manager, controller);
        QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
        nvtest::clickMenuEntry(window.controllerMenu(), window.controllerMenuView()->uploadAction());
        QTRY_VERIFY_WITH_TIMEOUT(asked(*prompts, QStringLiteral("Upload status"), QStringLiteral("completed successfully")),
                                 60000);
        const QByteArray database = uploadcheck::unzipOnly(controller.file(QStringLiteral("project.cfg")),
                                                           QStringLiteral("project.cfg"));
        const QString received = QDir::current().absoluteFilePath(QStringLiteral("received.cfg515"));
        {
            QFile out(received);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(database) == database.size());
        }
        ProjectSnapshot::verifySame(expected, phoneRows(received));
    }

    // Two sessions crashed with unsaved work, then a start on a project file (as a double-click on a file
    // starts the program), which never shows the start screen, and a normal quit: both
    // autosaves and the list beside the damaged one stay, and the next starts offer them,
    // the newest first, until each is recovered.
    void crashedWorkStaysUntilOffered()
    {
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        nvtest::prepareWindowRun();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });

        const QString damaged = QDir::current().absoluteFilePath(QStringLiteral("first.cfg515"));
        QVERIFY(nvtest::saveDamagedSite(damaged, false));
        const QString second = QDir::current().absoluteFilePath(QStringLiteral("second.cfg515"));
        const QString opened = QDir::current().absoluteFilePath(QStringLiteral("opened.cfg515"));
        for (const QString& path : {second, opened}) {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            built->setName(QFileInfo(path).baseName());
            QVERIFY(ProjectSaver().saveProject(built.get(), path));
            ProjectFixture::releaseReferences(*built);
        }
        editAndCrash(damaged, {QStringLiteral("problems-*")});
        if (QTest::currentTestFailed())
            return;
        editAndCrash(second);
        if (QTest::currentTestFailed())
            return;
        const QStringList crashed = autosaveFiles();
        QCOMPARE(crashed.size(), 3);

        {
            Nolvex_Designer window;
            window.openProjectFromPath(opened);
            QTRY_VERIFY(window.getProject());
            QVERIFY(window.close());
        }
        QCOMPARE(autosaveFiles(), crashed);

        {
            Nolvex_Designer window;
            recoverFromStartScreen(window);
            QVERIFY(window.getProject());
            QCOMPARE(window.getProject()->getName(), QStringLiteral("second"));
            QVERIFY(prompts->tables.isEmpty());
            // Recovered, not saved: the reminder asks, and the answer drops it.
            prompts->choices.enqueue(2);
            QVERIFY(window.close());
        }
        QCOMPARE(autosaveFiles().size(), 2);
        {
            Nolvex_Designer window;
            recoverFromStartScreen(window);
            QVERIFY(window.getProject());
            QCOMPARE(window.getProject()->getReadOrigin(), Project::ReadOrigin::Recovery);
            QCOMPARE(window.getProject()->getReadFile(), damaged);
            QCOMPARE(prompts->tables.size(), 1);
            prompts->choices.enqueue(2);
            QVERIFY(window.close());
        }
        QCOMPARE(autosaveFiles(), QStringList());
        Nolvex_Designer window;
        QCOMPARE(window.startScreenTab()->quickStartList()->count(), 3);
    }

    // A recovered project meets the rule File > Open applies: a window of another family
    // refuses it with File > Open's words, keeps nothing to send, and leaves the autosave
    // for a window of its family, which recovers it.
    void recoveryKeepsToTheWindowsFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("users");
        QTest::newRow("NV517") << "NV517" << 2;
        // More users than an NV515 controller holds.
        QTest::newRow("NV296 with ten users") << "NV296" << 10;
    }

    void recoveryKeepsToTheWindowsFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, users);
        nvtest::prepareConnectionRun();
        nvtest::forgetLogins();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] {
            UserPrompts::install(nullptr);
            ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        });
        ProjectFixture::Options options;
        options.family = family;
        options.users = users;
        const std::unique_ptr<Project> built = ProjectFixture::build(options);
        built->setName(QStringLiteral("Other family"));
        QCOMPARE(built->getSystemSettings()->getUsersCount(), users);
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("other.cfg") + family.mid(2));
        QVERIFY(ProjectSaver().saveProject(built.get(), file));
        QVERIFY(leaveCrashedAutosave(QStringLiteral("00000000-0000-0000-0000-00000000f00d"), *built));
        ProjectFixture::releaseReferences(*built);
        const QStringList crashed = autosaveFiles();

        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        {
            Nolvex_Designer window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            DriverCommunicationGUImanager* manager = window.controllerMenuView()->manager();
            nvtest::logInToEmulator(manager, controller);
            QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
            // The login's own box may come after the login.
            const auto refusals = [prompts] {
                QList<ScriptedPrompts::Asked> found;
                for (const ScriptedPrompts::Asked& box : prompts->asked)
                    if (box.text.startsWith(QLatin1String("Couldn't open project.")))
                        found << box;
                return found;
            };

            window.openProjectFromPath(file);
            QTRY_COMPARE(refusals().size(), 1);
            const ScriptedPrompts::Asked opening = refusals().first();
            QVERIFY2(opening.text.contains(QStringLiteral("This window works on NV515 projects")), qPrintable(opening.text));

            recoverFromStartScreen(window);
            QCOMPARE(refusals().size(), 2);
            QCOMPARE(refusals().last().icon, opening.icon);
            QVERIFY2(refusals().last().text.startsWith(opening.text), qPrintable(refusals().last().text));
            QVERIFY(!window.getProject());
            // Nothing else to offer in this run; nothing to send.
            QCOMPARE(window.startScreenTab()->quickStartList()->count(), 3);
            QVERIFY(!window.controllerMenuView()->uploadAction()->isEnabled());
            window.controllerMenuView()->uploadAction()->trigger();
            QTest::qWait(300);
            QVERIFY(controller.writtenFiles().isEmpty());
            QVERIFY(window.close());
        }
        QCOMPARE(autosaveFiles(), crashed);

        ProjectManager::getInstance()->setProjectType(family);
        prompts->asked.clear();
        Nolvex_Designer window;
        recoverFromStartScreen(window);
        QVERIFY(window.getProject());
        QCOMPARE(window.getProject()->getDriverType(), family);
        QCOMPARE(window.getProject()->getName(), QStringLiteral("Other family"));
        QCOMPARE(window.getProject()->getSystemSettings()->getUsersCount(), users);
        QVERIFY(prompts->asked.isEmpty());
    }

    // With a file where the autosave folder goes when the window starts, autosaves fail and
    // the window says so once; the file gone, the next round writes the autosave and the
    // window says autosave works again.
    void autosaveBlockedAtTheStartComesBack()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("blocked.cfg515"));
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            built->setName(QStringLiteral("Kept after all"));
            QVERIFY(ProjectSaver().saveProject(built.get(), file));
            ProjectFixture::releaseReferences(*built);
        }
        const QString folder = autosaveFolder().path();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        {
            QFile blocking(folder);
            QVERIFY(blocking.open(QIODevice::WriteOnly) && blocking.write("in the way") > 0);
        }

        Nolvex_Designer window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openProjectFromPath(file);
        QTRY_VERIFY(window.getProject());
        editUnsaved(*window.getProject());
        QTRY_VERIFY(window.getProject()->isModified());
        const auto failingBoxes = [prompts] {
            int boxes = 0;
            for (const ScriptedPrompts::Asked& asked : prompts->asked)
                boxes += asked.title == QLatin1String("Autosave failing") ? 1 : 0;
            return boxes;
        };

        autosaveRound(window);
        QCOMPARE(failingBoxes(), 1);
        QVERIFY(asked(*prompts, QStringLiteral("Autosave failing"), QStringLiteral("The window says when it works again.")));
        QVERIFY(!window.mainStatusBar()->autosaveFailure().isEmpty());
        autosaveRound(window);
        QCOMPARE(failingBoxes(), 1);

        QVERIFY(QFile::remove(folder));
        autosaveRound(window);
        QVERIFY(window.mainStatusBar()->autosaveFailure().isEmpty());
        QCOMPARE(window.mainStatusBar()->currentMessage(), QStringLiteral("Autosave works again."));
        QCOMPARE(failingBoxes(), 1);
        ProjectReader reader;
        const std::unique_ptr<Project> autosaved(reader.readProject(window.autosaver()->autosavePath()));
        QVERIFY(autosaved);
        QCOMPARE(autosaved->getName(), QStringLiteral("Kept after all"));
        ProjectFixture::releaseReferences(*autosaved);
    }

    // An autosave holds only work that is not saved: a crash after a file was opened and not
    // edited, or after the edits were saved with Ctrl+S (the project still open), offers
    // nothing at the next start, whatever round of the autosave came after; a crash after an
    // unsaved edit, before or after a Save, offers it.
    void crashOffersOnlyUnsavedWork_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("offered");
        QTest::newRow("opened") << QStringList{} << false;
        QTest::newRow("edited") << QStringList{"edit"} << true;
        QTest::newRow("edited, Ctrl+S") << QStringList{"edit", "save"} << false;
        QTest::newRow("edited, Ctrl+S, edited") << QStringList{"edit", "save", "edit"} << true;
    }

    void crashOffersOnlyUnsavedWork()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, offered);
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("saved work.cfg515"));
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            QVERIFY(ProjectSaver().saveProject(built.get(), file));
            ProjectFixture::releaseReferences(*built);
        }
        LeftFiles left;
        {
            Nolvex_Designer window;
            showActive(window);
            if (QTest::currentTestFailed())
                return;
            window.openProjectFromPath(file);
            QTRY_VERIFY(window.getProject());
            for (const QString& step : steps) {
                if (step == QLatin1String("edit")) {
                    editUnsaved(*window.getProject());
                    QTRY_VERIFY(window.getProject()->isModified());
                    autosaveRound(window);
                    QVERIFY(QFileInfo(window.autosaver()->autosavePath()).isFile());
                } else {
                    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
                    QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(file));
                    QVERIFY(!QFileInfo::exists(window.autosaver()->autosavePath()));
                }
            }
            QCOMPARE(window.getProject()->isModified(), offered);
            // The next round of the timer: it writes only what is not saved.
            int rounds = 0;
            connect(window.autosaver(), &ProjectAutosaver::projectAutosaved, &window, [&rounds] { ++rounds; });
            QVERIFY(QMetaObject::invokeMethod(&window, "autosaveProject"));
            QCOMPARE(QTest::qWaitFor([&rounds] { return rounds > 0; }, offered ? 60000 : 3000), offered);
            QCOMPARE(QFileInfo(window.autosaver()->autosavePath()).isFile(), offered);
            left = whatACrashLeaves();
        }
        leaveAfterACrash(left);
        Nolvex_Designer next;
        QListWidget* quick = next.startScreenTab()->quickStartList();
        QCOMPARE(quick->count(), offered ? 4 : 3);
        if (offered)
            QCOMPARE(quick->item(3)->text(), QStringLiteral("Autosave"));
    }

    // Work saved, then its project closed (Ctrl+W) or the program left (Exit): a crash
    // after that offers nothing of it at the next start, neither this session's autosave
    // nor the crashed one's it was recovered from.
    void cleanEndLeavesNothingToRecover_data()
    {
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<QString>("end");
        QTest::newRow("opened, Ctrl+S, Ctrl+W") << false << "Ctrl+W";
        QTest::newRow("recovered, Save as, Ctrl+W") << true << "Ctrl+W";
        QTest::newRow("opened, Ctrl+S, Exit") << false << "Exit";
        QTest::newRow("recovered, Save as, Exit") << true << "Exit";
    }

    void cleanEndLeavesNothingToRecover()
    {
        QFETCH(bool, recovered);
        QFETCH(QString, end);
        nvtest::prepareWindowRun();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("clean end.cfg515"));
        QFile::remove(file);
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            QVERIFY(recovered ? leaveCrashedAutosave(QStringLiteral("00000000-0000-0000-0000-0000000c1ea2"), *built)
                              : ProjectSaver().saveProject(built.get(), file));
            ProjectFixture::releaseReferences(*built);
        }

        LeftFiles left;
        {
            Nolvex_Designer window;
            showActive(window);
            if (QTest::currentTestFailed())
                return;
            if (recovered) {
                recoverFromStartScreen(window);
            } else {
                window.openProjectFromPath(file);
                QTRY_VERIFY(window.getProject());
            }
            QVERIFY(window.getProject());
            editUnsaved(*window.getProject());
            QTRY_VERIFY(window.getProject()->isModified());
            autosaveRound(window);
            QVERIFY(QFileInfo(window.autosaver()->autosavePath()).isFile());

            // Untitled, the recovered work is saved as a file.
            if (recovered)
                prompts->fileNames.enqueue(file);
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(window.getCurrentPath(), file);
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(file));
            if (end == QLatin1String("Exit")) {
                QVERIFY(window.close());
            } else {
                QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
                QVERIFY(!window.getProject());
            }
            QVERIFY(!asked(*prompts, QStringLiteral("Save current project?"), QString()));
            QCOMPARE(autosaveFiles(), QStringList());
            left = whatACrashLeaves();
        }
        leaveAfterACrash(left);
        Nolvex_Designer next;
        QCOMPARE(next.startScreenTab()->quickStartList()->count(), 3);
    }

    // Crashes in a row: a window recovers the work the crashed one left, edited or not, and
    // crashes in its turn after an autosave round; the next window recovers the work as it
    // was last and answers for it: saved as a new file, then a crash; edited, saved with
    // Ctrl+S (its Save as) and left with Ctrl+Q; or closed with its work dropped, then a crash.
    // The start after offers nothing. A window that worked on another file instead leaves the
    // older work to be offered after its own.
    void recoveryAnswersForEveryCrashBefore_data()
    {
        // What each window after the first does before it crashes.
        QTest::addColumn<QStringList>("crashes");
        // The last window's answer for the work it recovered.
        QTest::addColumn<QString>("end");
        // The first scene's name in the work the last window recovers.
        QTest::addColumn<QString>("recovered");
        QTest::addColumn<bool>("offered");
        const QStringList recover{"recover"};
        QTest::newRow("recovered; Save as, crash") << recover << "Save as, crash" << "Chain edited" << false;
        QTest::newRow("recovered; edit, Ctrl+S, Ctrl+Q") << recover << "edit, Ctrl+S, Ctrl+Q" << "Chain edited" << false;
        QTest::newRow("recovered; Ctrl+W dropped, crash") << recover << "Ctrl+W, crash" << "Chain edited" << false;
        QTest::newRow("recovered, edited; Save as, crash")
            << QStringList{"recover, edit"} << "Save as, crash" << "Chain edited edited" << false;
        QTest::newRow("recovered twice; Save as, crash")
            << QStringList{"recover", "recover"} << "Save as, crash" << "Chain edited" << false;
        QTest::newRow("another file edited; edit, Ctrl+S, Ctrl+Q")
            << QStringList{"open other, edit"} << "edit, Ctrl+S, Ctrl+Q" << "Other edited" << true;
    }

    void recoveryAnswersForEveryCrashBefore()
    {
        QFETCH(QStringList, crashes);
        QFETCH(QString, end);
        QFETCH(QString, recovered);
        QFETCH(bool, offered);
        nvtest::prepareWindowRun();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("chain.cfg515"));
        const QString other = QDir::current().absoluteFilePath(QStringLiteral("other.cfg515"));
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("chain saved.cfg515"));
        QFile::remove(saved);
        for (const QString& path : {file, other}) {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            built->getProjectSceneAt(0)->setName(QFileInfo(path).baseName() == QLatin1String("chain")
                                                     ? QStringLiteral("Chain")
                                                     : QStringLiteral("Other"));
            QVERIFY(ProjectSaver().saveProject(built.get(), path));
            ProjectFixture::releaseReferences(*built);
        }
        editAndCrash(file);
        if (QTest::currentTestFailed())
            return;
        for (const QString& crash : crashes) {
            if (crash.startsWith(QLatin1String("open other"))) {
                editAndCrash(other);
                if (QTest::currentTestFailed())
                    return;
                continue;
            }
            LeftFiles left;
            {
                Nolvex_Designer window;
                showAndRecover(window);
                if (QTest::currentTestFailed())
                    return;
                if (crash.endsWith(QLatin1String("edit")))
                    editUnsaved(*window.getProject());
                autosaveRound(window);
                left = whatACrashLeaves();
            }
            leaveAfterACrash(left);
        }

        LeftFiles left;
        {
            Nolvex_Designer window;
            showActive(window);
            if (QTest::currentTestFailed())
                return;
            recoverFromStartScreen(window);
            QVERIFY(window.getProject());
            QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), recovered);
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner *"));
            if (end == QLatin1String("Save as, crash")) {
                prompts->fileNames.enqueue(saved);
                QVERIFY(window.slotSaveAsActionTriggered());
                QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(saved));
            } else if (end == QLatin1String("Ctrl+W, crash")) {
                // The reminder's "Discard".
                prompts->choices.enqueue(2);
                QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
                QVERIFY(!window.getProject());
            } else {
                editUnsaved(*window.getProject());
                autosaveRound(window);
                prompts->fileNames.enqueue(saved);
                QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
                QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(saved));
                QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
                QVERIFY(!window.isVisible());
            }
            left = whatACrashLeaves();
        }
        leaveAfterACrash(left);

        Nolvex_Designer next;
        QListWidget* quick = next.startScreenTab()->quickStartList();
        QCOMPARE(quick->count(), offered ? 4 : 3);
        if (!offered)
            return;
        recoverFromStartScreen(next);
        QVERIFY(next.getProject());
        QCOMPARE(next.getProject()->getProjectSceneAt(0)->getName(), QStringLiteral("Chain edited"));
    }

    // A configuration downloaded from a controller and read with problems, recovered after
    // a crash, says where it came from, as the download's own box does.
    void recoveredDownloadSaysItCameFromAController()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                          + QStringLiteral("/autosave"));
        QVERIFY(QDir().mkpath(folder.path()));
        const QString id = QStringLiteral("00000000-0000-0000-0000-00000000d0d0");
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            QVERIFY(ProjectSaver().saveProject(built.get(), folder.filePath(QStringLiteral("autosave-") + id)));
            ProjectFixture::releaseReferences(*built);
        }
        QFile list(folder.filePath(QStringLiteral("problems-") + id + QStringLiteral(".json")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(R"({"downloaded": true, "file": "", "problems": [{"table": "projectScene", "row": 1,
                      "reason": "sceneIndex: 'lots' is not a number, row skipped", "column": "sceneIndex", "name": "Warm"}]})");
        list.close();
        // The lock of a process that is gone.
        QFile lock(folder.filePath(QStringLiteral("instance-") + id + QStringLiteral(".lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nNvDesigner\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();

        Nolvex_Designer window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        recoverFromStartScreen(window);
        QVERIFY(window.getProject());
        QCOMPARE(prompts->tables.size(), 1);
        QCOMPARE(prompts->tables.first().title, QStringLiteral("Damaged project"));
        QVERIFY2(prompts->tables.first().text.contains(QLatin1String("downloaded from a controller")),
                 qPrintable(prompts->tables.first().text));
        QCOMPARE(prompts->tables.first().rows.size(), 1);
        QCOMPARE(window.getProject()->getReadOrigin(), Project::ReadOrigin::RecoveredDownload);
    }
};

NV_TEST_MAIN(TestAutosaveRecovery)
#include "tst_autosaverecovery.moc"
