// "Import NV862" in the main window: the file question, the import as one step on the
// window's undo stack, and the message for a file that cannot be imported.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "legacy/cfg862files.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Drives the import the way a user does, through the window's own File menu action, with queued
// answers standing in for the dialogs. The configuration files are written once for the run, while
// each test gets its own window and new project. Each test takes a project snapshot and the undo
// stack's count before triggering the action, then judges the import by what changed in them and
// by the prompts recorded.
class TestWindowLegacyImport : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Nolvex_Designer> m_window;

    // Finds the command by its visible text, so renaming the menu entry makes this return null.
    // init() checks for that before the tests use the result.
    QAction* importAction() const
    {
        for (QAction* action : m_window->fileMenu()->actions()) {
            if (action->text() == QLatin1String("Import NV862"))
                return action;
        }
        return nullptr;
    }

    // Resolves against the current directory, as initTestCase() does when it writes the files, so
    // that directory must stay the same during the run.
    static QString cfg(const QString& name) { return QDir::current().absoluteFilePath(QStringLiteral("cfg/") + name); }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        Preferences::getInstance();
        // A failure here stops the run before any test, as Qt Test skips the test functions once
        // initTestCase() fails.
        QVERIFY(writeCfg862Files(QDir::current().absoluteFilePath(QStringLiteral("cfg"))));
    }

    // Runs before every test function and again before each data row.
    void init()
    {
        // Installed before the window is built, so that questions asked from then on reach the
        // script.
        m_prompts = ScriptedPrompts::install();
        // The command is offered to developers.
        Preferences::getInstance()->setDeveloper(true);
        m_window = std::make_unique<Nolvex_Designer>();
        // The flag is on only while the window is constructed; the action must still be visible
        // after it is off again.
        Preferences::getInstance()->setDeveloper(false);
        m_window->slotNewProjectRequested();
        QVERIFY(m_window->getProject());
        QVERIFY(importAction());
        QVERIFY(importAction()->isVisible());
        // What the new project asked is not the import's.
        m_prompts->asked.clear();
    }

    void cleanup()
    {
        // The window goes first, while the scripted prompts are still installed to take anything
        // it asks on closing.
        m_window.reset();
        UserPrompts::install(nullptr);
    }

    void importIsOneUndoStep()
    {
        Project* project = m_window->getProject();
        QUndoStack* stack = UndoStack::getUndoStack();
        const QStringList before = ProjectSnapshot::take(*project);
        // The baseline for the checks below, which therefore hold however many entries the stack
        // already has.
        const int entries = stack->count();

        // Queued before the trigger, since the question is asked and answered inside it.
        m_prompts->fileNames.enqueue(cfg(QStringLiteral("full3.cfg862")));
        importAction()->trigger();

        // The file question only: no message follows a good import.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Open File"));
        QCOMPARE(project->getProjectScenesCount(), 3072);
        QCOMPARE(project->getProjectSceneAt(1)->getName(), QStringLiteral("Nv862_s_2_second"));
        QCOMPARE(project->getProjectSequencesCount(), 2);
        const QStringList after = ProjectSnapshot::take(*project);

        // One entry holding the seven kinds, each still its own command.
        QCOMPARE(stack->count(), entries + 1);
        // Stack indexes start at zero, so the old count is the new entry's index: with 0 entries
        // before, the import is command 0 and the count is 1.
        const QUndoCommand* import = stack->command(entries);
        QCOMPARE(import->text(), QStringLiteral("Import NV862"));
        QStringList kinds;
        for (int i = 0; i < import->childCount(); ++i)
            kinds << import->child(i)->text();
        // The order counts too: redo runs the children first to last, undo last to first.
        QCOMPARE(kinds, (QStringList{"Add scenes", "Add programs", "Add masks", "Add groups", "Add events",
                                     "Add Delays", "Add Sequences"}));

        QAction* undo = m_window->undoAction();
        QAction* redo = m_window->redoAction();
        QCOMPARE(stack->undoText(), QStringLiteral("Import NV862"));
        QCOMPARE(undo->text(), QStringLiteral("Undo Import NV862"));
        // One Undo from the Edit menu takes all of it back, one Redo brings it again.
        undo->trigger();
        // Only the index moves back; the undone entry stays on the stack for the redo.
        QCOMPARE(stack->index(), entries);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
        redo->trigger();
        QCOMPARE(ProjectSnapshot::firstDifference(after, ProjectSnapshot::take(*project)), QString());
    }

    void damagedFileShowsWhyAndAddsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong CRC") << "badcrc3.cfg862" << "The checksum of badcrc3.cfg862 does not match its data.";
        QTest::newRow("generation 1") << "generation1.cfg862"
                                      << "generation1.cfg862 is an NV862 configuration of the first generation, "
                                         "which cannot be imported.";
    }
    void damagedFileShowsWhyAndAddsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        Project* project = m_window->getProject();
        const QStringList before = ProjectSnapshot::take(*project);
        const int entries = UndoStack::getUndoStack()->count();

        m_prompts->fileNames.enqueue(cfg(file));
        importAction()->trigger();

        // The file question and then the error message, so last() is the message.
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.last().icon, UserPrompts::Icon::Critical);
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Error"));
        QCOMPARE(m_prompts->asked.last().text, message);
        // Checked as well as the snapshot, because an empty undo entry would leave the project
        // unchanged and still raise the count.
        QCOMPARE(UndoStack::getUndoStack()->count(), entries);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
    }
};

NV_TEST_MAIN(TestWindowLegacyImport)
#include "tst_windowlegacyimport.moc"
