// The life of a project in the main window: New, Open, Save, Save as, Close and Exit with
// the save reminder, the refused files, the title, the recent files and the modified mark.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "app/startscreentab.h"
#include "editing/setpropertycommand.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Names the type, the getter and the setter that SetPropertyCommand needs as its template
// argument, so the tests can rename a scene as an undoable step. undoRedoKeys() relies on both
// directions: redo sets the new name and undo brings the former one back.
struct SceneName
{
    using Object = ProjectScene;
    using Value = QString;
    static Value get(const Object& scene) { return scene.getName(); }
    static void set(Object& scene, const Value& name) { scene.setName(name); }
};

// Reads the file from disk with a reader of its own, so the result shows what was really written
// and not what the window holds in memory. The project read is owned here and freed on return. A
// file that gives no project, or a project without scenes, yields a null string, which never
// equals "Renamed".
QString firstSceneName(const QString& path)
{
    ProjectReader reader;
    const std::unique_ptr<Project> project(reader.readProject(path));
    return project && project->getProjectScenesCount() > 0 ? project->getProjectSceneAt(0)->getName() : QString();
}

// Titles of the prompts recorded so far, in recorded order. openA() empties that record, so after
// it the list covers only what the test itself caused.
QStringList askedTitles(const ScriptedPrompts* prompts)
{
    QStringList titles;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        titles << asked.title;
    return titles;
}

QStringList askedTexts(const ScriptedPrompts* prompts)
{
    QStringList texts;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        texts << asked.text;
    return texts;
}

} // namespace

// QtTest runs init() and cleanup() around every test function and every data row. The rows share
// m_window and the two project files, so init() puts file A back and installs new prompts each
// time. A test queues its answers in m_prompts first, then calls the window, then compares the
// recorded prompts, the window's state and the files on disk.
class TestProjectLifecycle : public QObject
{
    Q_OBJECT

    QString m_fileA;
    // Its first scene is named "From B", which is how commands() tells that Open really loaded
    // this file and not A again.
    QString m_fileB;
    // Replaced by init() before each test. Tests put button numbers in choices and paths in
    // fileNames; what the window asked is read back from asked.
    ScriptedPrompts* m_prompts = nullptr;
    nvtest::SharedWindow m_window;

    // Resolves against the current folder at the moment of the call, so a test that changes the
    // folder must change it back or later calls will point elsewhere.
    static QString path(const QString& name) { return QDir::current().absoluteFilePath(name); }

    // The window with project A open, its first scene renamed through the undo stack when
    // the project is to have unsaved changes.
    void openA(Nolvex_Designer& window, bool modified)
    {
        // The project may arrive only after this call has returned, so the next line waits for it
        // while the event loop runs.
        window.openProjectFromPath(m_fileA);
        QTRY_VERIFY(window.getProject());
        QCOMPARE(window.getCurrentPath(), m_fileA);
        if (modified) {
            auto scene = window.getProject()->getProjectSceneAt(0);
            // Pushing runs the command's redo at once, so the scene is already renamed and the
            // title already carries " *" on the next line. The undo stack owns the command from
            // here on.
            UndoStack::getUndoStack()->push(new SetPropertyCommand<SceneName>(scene, QStringLiteral("Renamed")));
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1 *").arg(m_fileA));
        } else {
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(m_fileA));
        }
        // Forgets prompts raised while opening, so callers can check for exactly the prompts that
        // follow. Queued choices and file names stay as they are.
        m_prompts->asked.clear();
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        // Both paths are made absolute once, here, and so keep pointing at the same files when a
        // test changes the current folder.
        m_fileA = path(QStringLiteral("hall.cfg515"));
        m_fileB = path(QStringLiteral("stage.cfg515"));
        const std::unique_ptr<Project> a = ProjectFixture::build(QStringLiteral("NV515"));
        QVERIFY(ProjectSaver().saveProject(a.get(), m_fileA));
        const std::unique_ptr<Project> b = ProjectFixture::build(QStringLiteral("NV515"));
        b->getProjectSceneAt(0)->setName(QStringLiteral("From B"));
        QVERIFY(ProjectSaver().saveProject(b.get(), m_fileB));
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        // The first call sets a pristine copy of A aside; each call then restores A from it.
        // Without this, a row that saves "Renamed" into A would make the next row's check for an
        // unrenamed file fail.
        const QString original = m_fileA + QStringLiteral(".original");
        if (!QFile::exists(original))
            QVERIFY(QFile::copy(m_fileA, original));
        // QFile::copy() does not overwrite and returns false if the target exists, so the old file
        // has to go first.
        QFile::remove(m_fileA);
        QVERIFY(QFile::copy(original, m_fileA));
        // A copy takes over the permissions of its source; setting them here makes sure that the
        // rows that save into A can write to it.
        QFile::setPermissions(m_fileA, QFile::ReadOwner | QFile::WriteOwner);
        // With the file gone, finding the rename in it proves that the current row wrote it.
        QFile::remove(path(QStringLiteral("saved-as.cfg515")));
    }

    void cleanup() { m_window.release(); }

    void cleanupTestCase() { m_window.reset(); }

    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");      // reminder button: 0 Save, 1 Save as, 2 Discard, 3 Return
        QTest::addColumn<bool>("goesOn");     // the command went ahead
        QTest::addColumn<QString>("savedTo"); // the file that now holds the rename, if any

        // Four commands with five cases each give 20 rows, and the three save rows below bring the
        // table to 23. An answer of -1 queues no button, and "A" in savedTo stands for m_fileA.
        for (const char* command : {"New", "Open", "Close", "Exit"}) {
            QTest::addRow("%s, clean", command) << command << false << -1 << true << "";
            QTest::addRow("%s, modified, Save", command) << command << true << 0 << true << "A";
            QTest::addRow("%s, modified, Save as", command) << command << true << 1 << true << "saved-as.cfg515";
            QTest::addRow("%s, modified, Discard", command) << command << true << 2 << true << "";
            QTest::addRow("%s, modified, Return", command) << command << true << 3 << false << "";
        }
        QTest::newRow("Save, modified") << "Save" << true << -1 << true << "A";
        // The save itself succeeds, but nothing was renamed, so no file is expected to hold the
        // new name.
        QTest::newRow("Save, clean") << "Save" << false << -1 << true << "";
        QTest::newRow("Save as, modified") << "Save as" << true << -1 << true << "saved-as.cfg515";
    }

    void commands()
    {
        QFETCH(QString, command);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(QString, savedTo);

        Nolvex_Designer& window = m_window.get();
        openA(window, modified);
        Project* before = window.getProject();
        // Answers have to be queued before the command runs, because the prompts come up during
        // it.
        if (answer >= 0)
            m_prompts->choices.enqueue(answer);
        const QString savedAs = path(QStringLiteral("saved-as.cfg515"));
        // The order of these two blocks matters, as the names are queued in the order they are
        // needed. For "Open, modified, Save as" the reminder first saves to saved-as.cfg515 and
        // only then does Open ask for a file, so the queue must hold saved-as.cfg515 and then
        // stage.cfg515.
        if (answer == 1 || command == QLatin1String("Save as"))
            m_prompts->fileNames.enqueue(savedAs);
        if (command == QLatin1String("Open"))
            m_prompts->fileNames.enqueue(m_fileB);

        if (command == QLatin1String("New")) {
            window.slotNewProjectRequested();
        } else if (command == QLatin1String("Open")) {
            window.slotOpenRequested();
        } else if (command == QLatin1String("Close")) {
            window.slotCloseProject();
        } else if (command == QLatin1String("Exit")) {
            // The Exit check below looks at isVisible(). A window that was never shown would be
            // invisible either way, and the Return row, which expects it to stay, would fail.
            window.show();
            window.close();
        } else if (command == QLatin1String("Save")) {
            QVERIFY(window.slotSaveActionTriggered());
        } else if (command == QLatin1String("Save as")) {
            QVERIFY(window.slotSaveAsActionTriggered());
        }

        // The reminder asks exactly when there is something unsaved to lose.
        const bool reminded = askedTitles(m_prompts).contains(QStringLiteral("Save current project?"));
        // The Save and Save as rows have answer -1, so for them no reminder may appear even when
        // the project is modified. Of the four other commands, only the modified rows carry an
        // answer.
        QCOMPARE(reminded, answer >= 0 && modified);

        if (command == QLatin1String("Open") && goesOn) {
            // Open may finish after its slot has returned, so this waits for another project to
            // appear. New and Close are checked without waiting.
            QTRY_VERIFY(window.getProject() != before);
            QCOMPARE(window.getProject()->getProjectSceneAt(0)->getName(), QStringLiteral("From B"));
            QCOMPARE(window.getCurrentPath(), m_fileB);
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(m_fileB));
        } else if (command == QLatin1String("New") && goesOn) {
            QVERIFY(window.getProject() && window.getProject() != before);
            QVERIFY(window.getCurrentPath().isNull());
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner"));
        } else if (command == QLatin1String("Close") && goesOn) {
            QVERIFY(!window.getProject());
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner"));
            QCOMPARE(window.currentTab(), int(Nolvex_Designer::Settings));
        } else if (command == QLatin1String("Exit")) {
            QCOMPARE(window.isVisible(), !goesOn);
        } else if (command.startsWith(QLatin1String("Save"))) {
            const QString expected = command == QLatin1String("Save") ? m_fileA : savedAs;
            QCOMPARE(window.getCurrentPath(), expected);
            QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(expected));
            // value(0) gives an empty string for an empty list, so a missing entry fails the
            // comparison instead of stopping the program. The file just saved must be the first
            // entry.
            QCOMPARE(Preferences::getInstance()->getRecentProjects({}).value(0), expected);
        }
        // Only the Return rows get here: the same project stays open and still counts as unsaved.
        if (!goesOn) {
            QCOMPARE(window.getProject(), before);
            QVERIFY(window.windowTitle().endsWith(QLatin1String(" *")));
        }

        const QString renamed = QStringLiteral("Renamed");
        // After Save as or Discard, A must still hold the old name: the rename may go only to the
        // file that savedTo names.
        if (savedTo == QLatin1String("A"))
            QCOMPARE(firstSceneName(m_fileA), renamed);
        else
            QVERIFY(firstSceneName(m_fileA) != renamed);
        if (!savedTo.isEmpty() && savedTo != QLatin1String("A"))
            QCOMPARE(firstSceneName(path(savedTo)), renamed);
        // Every switch of project leaves an empty undo history.
        if (goesOn && (command == QLatin1String("New") || command == QLatin1String("Open")
                       || command == QLatin1String("Close")))
            QCOMPARE(UndoStack::getUndoStack()->count(), 0);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason"); // the line after the message, empty for none; "@" is the file's path
        QTest::newRow("missing") << "missing.cfg515" << "Couldn't open project. File doesn't exists."
                                 << "\"@\" was not found.";
        QTest::newRow("corrupt") << "corrupt.cfg515" << "Couldn't open project. File contains errors."
                                 << "not an SQLite file";
        QTest::newRow("other family") << "other.cfg517" << "Couldn't open project. File type unsupported."
                                      << "This window works on NV515 projects; NV517 projects open when NvDesigner "
                                         "is started for the NV517 family.";
    }

    void refusedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        // For the missing row this gives "Couldn't open project. File doesn't exists.", a line
        // break, and the quoted native path followed by "was not found.". The fetched strings are
        // local copies, so changing them leaves the data table alone.
        if (!reason.isEmpty())
            message += QLatin1Char('\n') + reason.replace(QLatin1Char('@'), QDir::toNativeSeparators(path(file)));
        // This file and the NV517 project are written for every row, whichever one is tested;
        // missing.cfg515 is never created. Closing flushes the text before the window reads the
        // file.
        QFile corrupt(path(QStringLiteral("corrupt.cfg515")));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("not a project at all");
        corrupt.close();
        const std::unique_ptr<Project> other = ProjectFixture::build(QStringLiteral("NV517"));
        QVERIFY(ProjectSaver().saveProject(other.get(), path(QStringLiteral("other.cfg517"))));

        Nolvex_Designer& window = m_window.get();
        // Starting from a modified project lets the test show that a refusal also keeps the
        // unsaved mark in the title.
        openA(window, true);
        Project* before = window.getProject();
        const QString title = window.windowTitle();
        window.openProjectFromPath(path(file));
        QTRY_VERIFY(askedTexts(m_prompts).contains(message));
        // Lets events that are still pending run, so a late change to the project, path or title
        // would show up in the checks below.
        QTest::qWait(0);
        QCOMPARE(window.getProject(), before);
        QCOMPARE(window.getCurrentPath(), m_fileA);
        QCOMPARE(window.windowTitle(), title);
        // A null pointer means that no busy cursor was left set after the refusal.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A save that fails says why, and changes neither the path nor the unsaved mark.
    void failedSaveGivesReason()
    {
        Nolvex_Designer& window = m_window.get();
        openA(window, true);
        // The folder does not exist, so the file cannot be created there.
        const QString gone = path(QStringLiteral("no-such-folder/hall.cfg515"));
        QVERIFY(!window.saveProjectToPath(gone));
        const QStringList texts = askedTexts(m_prompts);
        // openA() cleared the record, so the one text is the failure message itself. The check
        // also guards the at(0) calls that follow.
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.at(0).startsWith(QStringLiteral("Error! Couldn't save project.\n")), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(0).contains(QStringLiteral("no-such-folder")), qPrintable(texts.at(0)));
        QCOMPARE(window.getCurrentPath(), m_fileA);
        QVERIFY(window.windowTitle().endsWith(QLatin1String(" *")));
    }

    // With no project there is nothing to save: Ctrl+S does nothing and says nothing.
    void saveKeyWithoutProject()
    {
        Nolvex_Designer& window = m_window.get();
        window.show();
        window.activateWindow();
        // Keyboard shortcuts are matched against the active window, so the keys may be sent only
        // once the window has become active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!window.getProject());
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(m_prompts->asked.isEmpty(), qPrintable(askedTexts(m_prompts).join(QLatin1Char('\n'))));
        // Opened, the project can be saved with the key.
        openA(window, true);
        m_prompts->choices.clear();
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(firstSceneName(m_fileA), QStringLiteral("Renamed"));
    }

    void saveWithoutPathAsksForAFile()
    {
        Nolvex_Designer& window = m_window.get();
        window.slotNewProjectRequested();
        // No file name is queued for this first try. The slot must report failure after asking,
        // and the project must remain without a path.
        QVERIFY(!window.slotSaveActionTriggered());
        QVERIFY(askedTitles(m_prompts).contains(QStringLiteral("Save project as...")));
        QVERIFY(window.getCurrentPath().isNull());

        const QString file = path(QStringLiteral("fresh.cfg515"));
        // Given without a suffix on purpose: "fresh" has to become fresh.cfg515 for an NV515
        // project.
        m_prompts->fileNames.enqueue(path(QStringLiteral("fresh")));
        QVERIFY(window.slotSaveActionTriggered());
        // Without a suffix the family's is added.
        QCOMPARE(window.getCurrentPath(), file);
        QVERIFY(QFile::exists(file));
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(file));
    }

    void newProjectPlanOrigin_data()
    {
        QTest::addColumn<bool>("topLeft");
        QTest::newRow("bottom left") << false;
        QTest::newRow("top left") << true;
    }

    void newProjectPlanOrigin()
    {
        QFETCH(bool, topLeft);
        Preferences::getInstance()->setStartCoordsAtTopLeft(topLeft);
        // Built directly, without the window, this gives the plan rectangle as the project itself
        // sets it up, to compare with the one the New command leaves.
        const QRectF plain = Project(QStringLiteral("NV515")).getProjectRect();
        Nolvex_Designer& window = m_window.get();
        window.slotNewProjectRequested();
        const QRectF rect = window.getProject()->getProjectRect();
        QCOMPARE(rect.size(), plain.size());
        // The size stays and only y moves. If the plain rectangle began at y 0 and were 100 high,
        // the new project would begin at 0 for top left and at -100 for bottom left.
        QCOMPARE(rect.y(), topLeft ? plain.y() : plain.y() - plain.height());
        // The preference outlives this test, so it is set back to false for the tests that follow.
        Preferences::getInstance()->setStartCoordsAtTopLeft(false);
    }

    // A file named relative to the folder the program runs in is kept whole: the window,
    // the project's read file and Recent projects name its folder, and the entry still
    // opens once the program runs in another folder.
    void relativePathIsKeptWhole()
    {
        Nolvex_Designer& window = m_window.get();
        const QString started = QDir::currentPath();
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(QFileInfo(m_fileA).absolutePath()));
        window.openProjectFromPath(QFileInfo(m_fileA).fileName());
        // Leaves the folder before the wait below runs the event loop. A path resolved only at
        // that later point would name the wrong folder.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QTRY_COMPARE(window.getCurrentPath(), m_fileA);
        QCOMPARE(window.getProject()->getReadFile(), m_fileA);
        QCOMPARE(Preferences::getInstance()->getRecentProjects({}).value(0), m_fileA);
        window.refreshRecentFiles();
        QVERIFY(!window.recentFilesMenu()->actions().isEmpty());
        QCOMPARE(window.recentFilesMenu()->actions().first()->data().toString(), m_fileA);
        // path() depends on the current folder, so later tests need the starting one back. It also
        // takes the program out of the temporary folder before that is deleted at the end of this
        // function.
        QVERIFY(QDir::setCurrent(started));
    }

    void recentFiles()
    {
        QStringList written;
        for (int i = 0; i < 12; ++i) {
            // In every four files, two are cfg515, one is yk515 and one is cfg517. Over twelve
            // files the cfg517 ones are numbers 3, 7 and 11.
            const QString suffix = i % 4 == 3 ? QStringLiteral("cfg517") : (i % 4 == 2 ? QStringLiteral("yk515")
                                                                                      : QStringLiteral("cfg515"));
            const QString file = path(QStringLiteral("recent%1.old.%2").arg(i).arg(suffix));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.close();
            Preferences::getInstance()->appendRecentProjectPath(file);
            // Prepending keeps the list newest first, the order the menu must show.
            written.prepend(file);
        }
        Nolvex_Designer& window = m_window.fresh();
        QStringList expected;
        // The cut to ten comes before the family filter. The ten newest are 11 down to 2; without
        // 11, 7 and 3, seven remain: 10, 9, 8, 6, 5, 4 and 2. Filtering first would also have let
        // in 1 and 0.
        for (const QString& file : written.mid(0, 10)) {
            if (!file.endsWith(QLatin1String("cfg517")))
                expected << file;
        }
        QStringList shown;
        QStringList texts;
        // No refreshRecentFiles() call comes before this, so the menu must already be filled in
        // the window that fresh() returns.
        for (QAction* action : window.recentFilesMenu()->actions()) {
            shown << action->data().toString();
            texts << action->text();
        }
        QCOMPARE(shown, expected);
        // The newest, recent11, is of another family.
        QCOMPARE(texts.first(), QStringLiteral("recent10"));
        // The start screen lists six files here, one fewer than the seven in the menu.
        QCOMPARE(window.startScreenTab()->recentProjectsList()->count(), 6);
    }

    // Changes outside the undo history still count as unsaved, and Save clears them.
    void modifiedMark()
    {
        Nolvex_Designer& window = m_window.get();
        openA(window, false);
        // Sets the flag without pushing a command, so the mark cannot come from the undo stack.
        window.getProject()->setModified(true);
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1 *").arg(m_fileA));
        // Button 3 is Return, so the close is called off and the project stays open for the save
        // that follows.
        m_prompts->choices.enqueue(3);
        window.slotCloseProject();
        QVERIFY(window.getProject());
        QVERIFY(askedTitles(m_prompts).contains(QStringLiteral("Save current project?")));
        QVERIFY(window.slotSaveActionTriggered());
        QVERIFY(!window.getProject()->isModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner: %1").arg(m_fileA));
        // Clears the earlier reminder from the record, so the last check proves that closing after
        // the save asks nothing.
        m_prompts->asked.clear();
        window.slotCloseProject();
        QVERIFY(!window.getProject());
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void undoRedoKeys()
    {
        Nolvex_Designer& window = m_window.get();
        openA(window, false);
        auto scene = window.getProject()->getProjectSceneAt(0);
        const QString name = scene->getName();
        UndoStack::getUndoStack()->push(new SetPropertyCommand<SceneName>(scene, QStringLiteral("Renamed")));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(scene->getName(), name);
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(scene->getName(), QStringLiteral("Renamed"));
        // The first two entries of the Edit menu must be undo and redo, in that order. The keys
        // left the scene renamed, so entry 0 has a step to take back and entry 1 one to repeat.
        window.editMenu()->actions().at(0)->trigger();
        QCOMPARE(scene->getName(), name);
        window.editMenu()->actions().at(1)->trigger();
        QCOMPARE(scene->getName(), QStringLiteral("Renamed"));
    }
};

NV_TEST_MAIN(TestProjectLifecycle)
#include "tst_projectlifecycle.moc"
