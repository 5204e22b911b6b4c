// The connection front-end with its controller menu and windows, without the main window:
// the menu's entries and states, the login and logoff messages, and the turning of a
// downloaded project file back into a project.

#include "connection/designerwindow.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/controllermenu.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "link/upgraderfactory.h"
#include "link/upgrader_nv268.h"
#include "controller/monitoring/modbusraportdialog.h"
#include "core/preferences.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "projectfile/projectsaver.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

// What the front-end asks of the main window.
class WindowDouble : public DesignerWindow
{
public:
    // The real factory builds the session, so a family it doesn't know ends in a null upgrader.
    // The NV999 rows of menuEntries depend on that.
    Upgrader* createUpgrader(const QString& driverType) const override
    {
        return UpgraderFactory::createUpgrader(driverType, nullptr);
    }
    // Stays at yes throughout these tests, because none of them changes allowLeave.
    bool saveCurrentProjectReminder() override { return allowLeave; }
    // Takes ownership of the project. A second call would delete the one kept before, so a test
    // has to look at opened after each download.
    void projectReadOk(Project* project, QString) override { opened.reset(project); }

    bool allowLeave = true;
    // Null until a project has been handed over, which is how the download tests tell an accepted
    // file from a refused one.
    std::unique_ptr<Project> opened;
};

// Opens the protected result handlers to the table tests.
class Manager : public DriverCommunicationGUImanager
{
public:
    using DriverCommunicationGUImanager::DriverCommunicationGUImanager;
    using DriverCommunicationGUImanager::loginToPanelResult;
    using DriverCommunicationGUImanager::slotLoggedOff;
    using DriverCommunicationGUImanager::slotLoginResult;
};

// Splits the top-level actions into texts and a separator count, so a menu of seven entries in
// three groups gives seven texts and sets *separators to 2. The pointer is written without a check
// and must not be null.
QStringList entryTexts(const QMenu& menu, int* separators)
{
    QStringList texts;
    *separators = 0;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            ++*separators;
        else
            texts << action->text();
    }
    return texts;
}

// Saves the fixture project to a real file and reads it back, since the saver works on a path. An
// empty array means that saving or reopening failed.
QByteArray savedProjectBytes()
{
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.cfg515"));
    ProjectSaver saver;
    if (!saver.saveProject(project.get(), path))
        return {};
    QFile file(path);
    // The bytes are read before the locals go. They are destroyed in reverse order, so the file is
    // closed before the temporary directory removes it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds an archive with a single entry of the given name and returns its bytes, or an empty array
// if the archive, its entry or the finished file cannot be opened. Name and content are separate
// so that a test can get either one wrong.
QByteArray zipped(const QString& entryName, const QByteArray& content)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    {
        // The inner block ends the archive's life before the same path is opened for reading
        // below.
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName)))
            return {};
        entry.write(content);
        // The entry has to be closed before the archive: closing the archive writes the central
        // directory, without which the bytes are no readable zip.
        entry.close();
        zip.close();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A downloaded file as the session hands it over: a temporary file, closed.
QList<QSharedPointer<QIODevice>> downloaded(const QByteArray& content)
{
    // The temporary file is deleted from disk together with its object, so the shared pointer in
    // the returned list is what keeps the content available to the receiver.
    auto file = QSharedPointer<QTemporaryFile>::create();
    if (!file->open())
        return {};
    file->write(content);
    // Closing flushes the content but leaves the file on disk. The receiver opens it again and
    // reads from the start.
    file->close();
    return {file};
}

// Scripted prompts that also keep the time after which each styled box closes by itself.
class TimedPrompts : public ScriptedPrompts
{
public:
    // One value in milliseconds for each styled box, in the order shown. Boxes asked for through
    // message() directly leave no value here, so the list can be shorter than asked.
    QList<int> timeouts;

    int styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttonSet,
                      Button defaultButton, const MessageStyle& style) override
    {
        // Notes the time, then passes the box on as a plain message, so that it is also recorded
        // in asked and gets its scripted answer. No real box opens and no time is waited for.
        timeouts.append(style.timeoutMs);
        return int(message(parent, icon, title, text, buttonSet, defaultButton));
    }
};

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each data row, so the record of
// prompts starts empty for every row. The functions ending in _data supply the rows for the test
// of the same name.
class TestControllerMenu : public QObject
{
    Q_OBJECT

    TimedPrompts* m_prompts = nullptr;
    // The bytes of a saved NV515 project, made once in initTestCase and only read afterwards, as
    // the raw material of the download rows.
    QByteArray m_database;

private slots:
    void initTestCase()
    {
        // Signals that cross threads are queued, and Qt can queue only argument types it knows.
        // The registration therefore comes before the first manager starts its threads.
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
        // The project type is shared by the whole process. The tests count on NV515 here, so a
        // test that changes it has to set it back.
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        m_database = savedProjectBytes();
        // A SQLite file begins with this text. If the check fails, Qt Test skips the remaining
        // tests, so none of them runs on an empty database.
        QVERIFY(m_database.startsWith("SQLite format 3"));
    }

    void init()
    {
        m_prompts = new TimedPrompts;
        UserPrompts::install(m_prompts);
        Preferences::getInstance()->setDeveloper(false);
    }
    // Runs after a failed check too, so a leftover modal handler or the developer setting cannot
    // reach the next test.
    void cleanup()
    {
        nvtest::clearModalHandlers();
        Preferences::getInstance()->setDeveloper(false);
        UserPrompts::install(nullptr);
    }

    // The entry counts leave out the separators. For the unsupported family the developer setting
    // adds two entries, 9 instead of 7. The session column says whether the family gets an
    // upgrader at all.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("session");
        QTest::newRow("NV515") << "NV515" << false << 7 << true;
        QTest::newRow("NV296, developer") << "NV296" << true << 13 << true;
        QTest::newRow("unsupported") << "NV999" << false << 7 << false;
        QTest::newRow("unsupported, developer") << "NV999" << true << 9 << false;
    }

    void menuEntries()
    {
        QFETCH(QString, family);
        QFETCH(bool, developer);
        QFETCH(int, entries);
        QFETCH(bool, session);
        // Set before the menu is built, because the number of entries depends on it.
        Preferences::getInstance()->setDeveloper(developer);
        WindowDouble window;
        QWidget parent;
        QMenu menu;
        // Made on the heap with a parent but deleted by hand at the end. Deleting it first takes
        // it out of the parent's children, so the parent does not delete it a second time.
        auto* manager = new Manager(&window, family, &parent);
        auto* view = new ControllerMenu(manager, &menu, &parent);
        int separators = 0;
        QCOMPARE(entryTexts(menu, &separators).size(), entries);
        QCOMPARE(separators, 2);
        QCOMPARE(manager->getUpgrader() != nullptr, session);
        QCOMPARE(manager->multiUpgrader() != nullptr, session);
        QCOMPARE(manager->getFileExtension().isEmpty(), !session);
        // The thread of the controller session runs only where there is a session to live on it.
        QCOMPARE(manager->upgraderThread()->isRunning(), session);
        // The panel session exists for every family, on its own running thread.
        QVERIFY(manager->panelUpgrader());
        QVERIFY(manager->panelThread()->isRunning());
        // Slots called through queued connections run in the thread an object belongs to, so the
        // panel session must really have been moved and not merely have a thread beside it.
        QCOMPARE(manager->panelUpgrader()->thread(), manager->panelThread());
        QCOMPARE(view->connectAction()->isEnabled(), session);
        QCOMPARE(view->modbusReportAction()->isEnabled(), session);
        // Nobody has logged in and no project is set, so these stay closed for supported families
        // as well.
        for (QAction* closed : {view->disconnectAction(), view->uploadAction(), view->downloadAction(),
                                view->monitoringAction(), view->adminToolsAction()})
            QVERIFY(!closed->isEnabled());
        // These two are open even without a session. What the export then does is covered by
        // indexExportWithoutSessionOnlyLogs.
        QVERIFY(view->exportIndexesAction()->isEnabled());
        QVERIFY(view->checkConfigurationAction()->isEnabled());

        // Without a session the send stays closed even with a project.
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        manager->setProject(project.get());
        // No login has taken place here: a session and a project are enough to open the send,
        // which can wait for the login in the state SendAfterLogin.
        QCOMPARE(view->uploadAction()->isEnabled(), session);
        manager->setProject(nullptr);
        delete manager; // waits for both threads
    }

    // An icon of -1 means that no box is expected, and the title, text and timeout of that row are
    // then not looked at. The timeout is in milliseconds, with 0 for a box that stays until it is
    // answered.
    void loginResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("timeout");
        const int info = int(UserPrompts::Icon::Information);
        const int warning = int(UserPrompts::Icon::Warning);
        const int critical = int(UserPrompts::Icon::Critical);
        QTest::newRow("ok") << int(Upgrader::LOGIN_OK) << false << info << "Login OK" << "Logged in." << 0;
        // The automatic rows differ from their plain twins only in the timeout: the same box
        // closes by itself after 5000 ms, as nobody may be there to answer it.
        QTest::newRow("ok, automatic") << int(Upgrader::LOGIN_OK) << true << info << "Login OK" << "Logged in."
                                       << 5000;
        QTest::newRow("bad password") << int(Upgrader::BAD_USERNAME_PASSWORD) << false << critical << "Login error"
                                      << "Not logged in. Bad username or password." << 0;
        QTest::newRow("bad password, automatic") << int(Upgrader::BAD_USERNAME_PASSWORD) << true << critical
                                                 << "Login error" << "Not logged in. Bad username or password."
                                                 << 5000;
        QTest::newRow("session exists")
            << int(Upgrader::SESSION_EXISTS) << false << warning << "Login problem"
            << "Already logged in. To create new session, login with option \"Force login\"" << 0;
        QTest::newRow("unknown") << int(Upgrader::LOGIN_UNKNOWN_ERROR) << false << warning << "Login problem"
                                 << "Unknown login problem." << 0;
        QTest::newRow("device type") << int(Upgrader::LOGIN_INCORRECT_DEVICE_TYPE) << false << critical
                                     << "Login error" << "Incorrect device type." << 0;
        QTest::newRow("unreachable") << int(Upgrader::LOGIN_DEVICE_UNREACHABLE) << false << -1 << "" << "" << 0;
    }

    void loginResults()
    {
        QFETCH(int, result);
        QFETCH(bool, automatic);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, timeout);
        WindowDouble window;
        Manager manager(&window, QStringLiteral("NV515"), nullptr);
        manager.setAutologin(automatic);
        // The table carries the result as an int, hence the cast back. The handler is called
        // directly, so no device or connection is involved.
        manager.slotLoginResult(Upgrader::LOGIN_RESULT(result), {});
        // Any result ends the automatic login, a failed one too. Otherwise the box of a later
        // login by hand would also close by itself.
        QVERIFY(!manager.isAutologin());
        if (icon < 0) {
            QVERIFY(m_prompts->asked.isEmpty());
            return;
        }
        QCOMPARE(m_prompts->asked.size(), 1);
        const ScriptedPrompts::Asked box = m_prompts->asked.first();
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        // Comparing the whole list also proves that the one box was a styled one. For "ok,
        // automatic" it must be exactly {5000}.
        QCOMPARE(m_prompts->timeouts, QList<int>{timeout});
    }

    void loginResultsOutsideIdle()
    {
        WindowDouble window;
        Manager manager(&window, QStringLiteral("NV515"), nullptr);
        // During an upload the sessions log in again on their own: nothing is shown.
        QMetaObject::invokeMethod(&manager, "onUploadBegin");
        // The slot is called by name, and as the manager lives in this thread it runs at once. The
        // state has therefore already changed when it is read here.
        QCOMPARE(manager.state(), DriverCommunicationGUImanager::Uploading);
        manager.slotLoginResult(Upgrader::BAD_USERNAME_PASSWORD, {});
        manager.slotLoginResult(Upgrader::LOGIN_OK, {});
        QVERIFY(m_prompts->asked.isEmpty());

        // A send waiting for the login starts on the login, silently; a failure waits on.
        QMetaObject::invokeMethod(&manager, "onMultiUploadEnd", Q_ARG(bool, true));
        QCOMPARE(manager.state(), DriverCommunicationGUImanager::Idle);
        manager.setState(DriverCommunicationGUImanager::SendAfterLogin);
        manager.slotLoginResult(Upgrader::BAD_USERNAME_PASSWORD, {});
        QCOMPARE(manager.state(), DriverCommunicationGUImanager::SendAfterLogin);
        // The spy is made after the state was set by hand, so it counts only what the login
        // causes: one change, from SendAfterLogin to Idle.
        QSignalSpy states(&manager, &DriverCommunicationGUImanager::stateChanged);
        manager.slotLoginResult(Upgrader::LOGIN_OK, {});
        QCOMPARE(manager.state(), DriverCommunicationGUImanager::Idle);
        QCOMPARE(states.count(), 1);
        // The prompts were not cleared on the way, so this covers the end of the upload and the
        // failed login as well.
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void logoffAndPanelResults()
    {
        WindowDouble window;
        Manager manager(&window, QStringLiteral("NV515"), nullptr);
        // A logoff that did not succeed is passed over in silence.
        manager.slotLoggedOff(false);
        QVERIFY(m_prompts->asked.isEmpty());
        manager.slotLoggedOff(true);
        // While the program closes, the window is gone when the answer comes: no box.
        manager.setQuitting(true);
        manager.slotLoggedOff(true);
        // One box after three calls: the first reported no success and the third came while
        // quitting, so only the second was shown.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.at(0).text, QStringLiteral("Logged off."));
        QCOMPARE(m_prompts->timeouts, (QList<int>{0}));

        // A panel that cannot be reached is reported, unlike a controller.
        m_prompts->asked.clear();
        // Both records are cleared together, as they are compared side by side again below.
        m_prompts->timeouts.clear();
        manager.loginToPanelResult(Upgrader::LOGIN_DEVICE_UNREACHABLE);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Device unreachable."));
        // The panel's box closes after 5000 ms although no automatic login was set, unlike the
        // controller's.
        QCOMPARE(m_prompts->timeouts, QList<int>{5000});
        // A successful panel login is announced by a signal, which is what this part checks.
        QSignalSpy opened(&manager, &DriverCommunicationGUImanager::panelLoggedIn);
        manager.loginToPanelResult(Upgrader::LOGIN_OK);
        QCOMPARE(opened.count(), 1);
    }

    // The three forms a controller may hand back open the same project; anything else is
    // refused with its reason in the download window's failure box.
    void downloadForms_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        // qCompress puts the unpacked length in front of the data as four big-endian bytes. Four
        // 0xff bytes claim 4294967295 bytes, while the data behind them unpacks to one.
        QByteArray oversized(4, '\xff');
        // mid(4) drops the true length, 00 00 00 01, and keeps the compressed data. The refusal
        // must therefore come from the claimed length alone.
        oversized.append(qCompress(QByteArray("x")).mid(4));
        QTest::newRow("compressed") << qCompress(m_database) << true << "Download completed successfully";
        QTest::newRow("zip") << zipped(QStringLiteral("project.cfg"), m_database) << true
                             << "Download completed successfully";
        QTest::newRow("database") << m_database << true << "Download completed successfully";
        QTest::newRow("other type") << QByteArray("just some text\n") << false << "Incorrect file format";
        QTest::newRow("oversized length") << oversized << false << "larger than the program reads";
        // The database inside is a good one, so only the entry's name can be the reason for the
        // refusal.
        QTest::newRow("zip without project") << zipped(QStringLiteral("other.cfg"), m_database) << false
                                             << "holds no \"project.cfg\"";
        // The reverse case: the name is right and the content is no database.
        QTest::newRow("zip of no database") << zipped(QStringLiteral("project.cfg"), QByteArray("text")) << false
                                            << "no project database";
    }

    void downloadForms()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        WindowDouble window;
        QWidget parent;
        auto* manager = new Manager(&window, QStringLiteral("NV515"), &parent);
        // The menu pointer may be null. The actions and windows exist all the same and can be used
        // through the view.
        auto* view = new ControllerMenu(manager, nullptr, &parent);
        // Emitting the window's own signal stands in for a finished transfer. The checks follow
        // directly, so the file must be handled completely before the emit returns.
        emit view->downloadWindow()->downloadFinished(true, 10, QString(), downloaded(content));
        QCOMPARE(window.opened != nullptr, opens);
        QVERIFY(!view->downloadWindow()->isVisible());
        // The messages in the table are fragments, and any of the boxes shown may hold the
        // expected one.
        bool shown = false;
        for (const ScriptedPrompts::Asked& box : qAsConst(m_prompts->asked))
            shown |= box.text.contains(message);
        // On failure the text of the last box is printed, which tells which reason was given
        // instead.
        QVERIFY2(shown, qPrintable(m_prompts->asked.isEmpty() ? QStringLiteral("no box") : m_prompts->asked.last().text));
        if (opens) {
            std::unique_ptr<Project> expected = ProjectFixture::build(QStringLiteral("NV515"));
            // Only the number of scenes is compared with a freshly built fixture, not their
            // content.
            QCOMPARE(window.opened->getProjectSceneList().size(), expected->getProjectSceneList().size());
        }
        delete manager;
    }

    void failedDownloadGivesTheReason()
    {
        WindowDouble window;
        QWidget parent;
        auto* manager = new Manager(&window, QStringLiteral("NV515"), &parent);
        auto* view = new ControllerMenu(manager, nullptr, &parent);
        // A failed transfer brings a reason and no files. It must end in exactly one critical box
        // that holds the reason, with no project opened.
        emit view->downloadWindow()->downloadFinished(false, 10, QStringLiteral("cable pulled"), {});
        QVERIFY(!window.opened);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Critical);
        QVERIFY(m_prompts->asked.first().text.contains(QStringLiteral("cable pulled")));
        delete manager;
    }

    void indexExport_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("deviceType");
        // The device type must match the family, because the test builds its own image with it to
        // compute the expected values. For NV296 that is the master's type.
        QTest::newRow("NV515") << "NV515" << int(DEVICE_NV515);
        QTest::newRow("NV517") << "NV517" << int(DEVICE_NV517);
        QTest::newRow("NV296") << "NV296" << int(DEVICE_NV296_MASTER);
    }

    void indexExport()
    {
        QFETCH(QString, family);
        QFETCH(int, deviceType);
        // Set before the fixture is built and put back at the end, as it outlives the test.
        ProjectManager::getInstance()->setProjectType(family);
        Preferences::getInstance()->setDeveloper(true);
        WindowDouble window;
        QWidget parent;
        auto* manager = new Manager(&window, family, &parent);
        auto* view = new ControllerMenu(manager, nullptr, &parent);
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        // Gives the project movies, so that the movie count compared below is not a trivial zero.
        ProjectFixture::addShows(*project);
        // A scene nothing uses has no index in the image and is not counted.
        auto lonely = QSharedPointer<ProjectScene>::create();
        lonely->setName(QStringLiteral("Lonely"));
        project->addProjectScene(lonely);
        manager->setProject(project.get());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("indexes.json"));
        // Queues the answer to the save dialog. Each export takes one name from the queue.
        m_prompts->fileNames.enqueue(path);
        view->exportIndexesAction()->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QJsonParseError error;
        const QJsonObject written = QJsonDocument::fromJson(bytes, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QJsonObject returns its keys sorted, with capitals before small letters, so AdminConfig
        // comes first. A missing key and an extra one both fail. The outer parentheses keep the
        // macro from splitting the list at its commas.
        QCOMPARE(written.keys(), (QStringList{"AdminConfig", "movie count", "program count", "scene count",
                                              "status count"}));
        // This count is the same for each family in the table and does not follow from the
        // project.
        QCOMPARE(written.value("status count").toInt(), 256);
        QCOMPARE(written.value("movie count").toInt(), project->getProjectMoviesCount());
        QVERIFY(project->getProjectMoviesCount() > 0);
        QCOMPARE(written.value("program count").toInt(), project->getProjectProgramsCount());
        // A second image, built from the same project, supplies the expected scene indexes and
        // user data independently of the menu.
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(device_type_e(deviceType), project.get(), 0, 0, {}));
        QVERIFY(image);
        // Counts the scenes that have an index, with -1 standing for none. In a project of four
        // scenes where only Lonely is unused, that gives 3.
        int indexed = 0;
        for (const QSharedPointer<ProjectScene>& scene : project->getProjectSceneList())
            indexed += image->getSceneIndex(scene) != -1 ? 1 : 0;
        QCOMPARE(written.value("scene count").toInt(), indexed);
        // Makes sure that the two ways of counting really differ here. If they were equal, an
        // export that wrote the plain number of scenes would pass unnoticed.
        QVERIFY(indexed < project->getProjectScenesCount());
        // Rebuilds the user the export is expected to write, with all zones of the project, and
        // lets the image turn it into JSON for the comparison.
        auto admin = QSharedPointer<User>::create();
        admin->setUsername(QStringLiteral("ADMIN"));
        admin->setAllowedMasterZones(project->getProjectZoneList());
        admin->setPermissions(User::UserPermissions(0x42));
        QCOMPARE(written.value("AdminConfig").toObject(), image->getUserJsonObject(admin));
        // The indented form.
        QCOMPARE(bytes, QJsonDocument(written).toJson());

        // A cancelled save dialog writes nothing and shows nothing.
        QFile::remove(path);
        // An empty file name is what a cancelled dialog returns.
        m_prompts->fileNames.enqueue(QString());
        view->exportIndexesAction()->trigger();
        QVERIFY(!QFile::exists(path));
        // The record still holds the first export, so neither run may have shown a box with an
        // icon. Entries without one are accepted.
        for (const ScriptedPrompts::Asked& entry : m_prompts->asked)
            QCOMPARE(entry.icon, UserPrompts::Icon::NoIcon);
        // The manager lets go of the project before it is deleted, while the project itself lives
        // until the end of the function.
        manager->setProject(nullptr);
        delete manager;
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void indexExportWithoutSessionOnlyLogs()
    {
        Preferences::getInstance()->setDeveloper(true);
        WindowDouble window;
        QWidget parent;
        auto* manager = new Manager(&window, QStringLiteral("NV999"), &parent);
        auto* view = new ControllerMenu(manager, nullptr, &parent);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("indexes.json"));
        m_prompts->fileNames.enqueue(path);
        // Besides keeping the line out of the log, this fails the test if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "Upgrader is a nullptr");
        view->exportIndexesAction()->trigger();
        // The save dialog was shown first, then nothing was written.
        QVERIFY(m_prompts->fileNames.isEmpty());
        QVERIFY(!QFile::exists(path));
        delete manager;
    }

    void modbusReportOpensOnlyWithAProject()
    {
        WindowDouble window;
        QWidget parent;
        auto* manager = new Manager(&window, QStringLiteral("NV515"), &parent);
        auto* view = new ControllerMenu(manager, nullptr, &parent);
        int opened = 0;
        // Starts at -1, which no list size can be, so a dialog that never opened is not mistaken
        // for one with an empty list.
        int scenes = -1;
        // Arms a handler for the next report dialog. It has to close the dialog itself, since a
        // modal dialog would otherwise hold up trigger().
        const auto watch = [&] {
            nvtest::onNextModal<ModbusRaportDialog>([&](ModbusRaportDialog* dialog) {
                ++opened;
                scenes = dialog->list(ModbusRaportDialog::Scenes).size();
                dialog->accept();
            });
        };
        // Armed although no dialog is expected: should one open, it is counted and closed instead
        // of blocking the test.
        watch();
        view->modbusReportAction()->trigger();
        QCOMPARE(opened, 0);
        // Removes the handler that was not used, so that only the one armed next can count the
        // dialog.
        nvtest::clearModalHandlers();

        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        manager->setProject(project.get());
        watch();
        view->modbusReportAction()->trigger();
        QCOMPARE(opened, 1);
        QCOMPARE(scenes, project->getProjectScenesCount());
        manager->setProject(nullptr);
        delete manager;
    }
};

// The test class is declared in a source file, so the meta-object code for its Q_OBJECT has to be
// included from the generated .moc file at the end.
NV_TEST_MAIN(TestControllerMenu)
#include "tst_controllermenu.moc"
