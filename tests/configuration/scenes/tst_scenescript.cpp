/*
 * Runs user-written script functions over the channels of scenes and masks and checks the stored
 * values, the errors and the undo steps. Some tests call SceneScript::run directly with a local
 * undo stack. Others go through ProjectScenesWidget, where the slot opens a modal dialog, takes
 * the script from its text edit and records the change on the global undo stack. The recorded
 * prompts and that global stack outlive a single test, so both are emptied before each one.
 * Project snapshots taken before and after show that a rejected script, or an undone one, leaves
 * the project as it was.
 */
#include "support/testenv.h"

#include "configuration/scenes/projectsceneswidget.h"
#include "configuration/scenes/scenescript.h"
#include "core/preferences.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "widgets/newnamedentitydialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using SceneList = QList<QSharedPointer<ProjectScene>>;

namespace {

// Builds a fixture project and gives each scene a null zone, so the scripts work on scenes without
// one. Masks keep theirs, and a test that scripts a mask clears its zone itself.
std::unique_ptr<Project> scriptProject(const QString& family = QStringLiteral("NV515"), int slaves = 0)
{
    ProjectFixture::Options options;
    options.family = family;
    options.slaves = slaves;
    std::unique_ptr<Project> built = ProjectFixture::build(options);
    for (int i = 0; i < built->getProjectScenesCount(); ++i)
        built->getProjectSceneAt(i)->setProjectZone({});
    return built;
}

// A function that answers `result` for the first channel of the master and keeps the rest.
QString firstChannelScript(const QString& result)
{
    // The text put in for %1 is a whole statement, such as "return 256;" or a throw, not a bare
    // expression.
    return QStringLiteral("function (driver, channel, value) {\n"
                          "    if (driver == 0 && channel == 0) { %1 }\n"
                          "    return value;\n}")
        .arg(result);
}

} // namespace

class TestSceneScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    void init()
    {
        // Later checks compare absolute counts, such as one question asked or no undo step, so
        // leftovers of an earlier test would upset them.
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
        UndoStack::getUndoStack()->clear();
    }

    void resultsGoThroughToInt32AndTheLowByte_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("stored");
        // Channel 0 starts at 200, so the function returns 400, and the low byte is 400 - 256 =
        // 144.
        QTest::newRow("value * 2") << "return value * 2;" << 144;
        QTest::newRow("256") << "return 256;" << 0;
        QTest::newRow("300") << "return 300;" << 44;
        // As a 32-bit integer -1 has all bits set, so its low byte is 255. The value wraps and is
        // not clamped to 0.
        QTest::newRow("-1") << "return -1;" << 255;
        QTest::newRow("1.9") << "return 1.9;" << 1;
        QTest::newRow("NaN") << "return NaN;" << 0;
        QTest::newRow("undefined") << "return undefined;" << 0;
        QTest::newRow("text") << "return 'x';" << 0;
        // An exception thrown for one channel stores 0 there. The run still counts as successful:
        // the test expects an empty error text and one undo step for this row too.
        QTest::newRow("throw") << "throw new Error('no');" << 0;
        // 4294967301 is 2^32 + 5. ToInt32 works modulo 2^32, which leaves 5.
        QTest::newRow("2^32 + 5") << "return 4294967301;" << 5;
    }

    void resultsGoThroughToInt32AndTheLowByte()
    {
        QFETCH(QString, body);
        QFETCH(int, stored);
        std::unique_ptr<Project> p = scriptProject();
        const QSharedPointer<ProjectScene> scene = p->getProjectSceneAt(0);
        scene->setValue(0, 0, 200);
        // Channel 1 takes the "return value" path of the script, so 33 has to survive whatever
        // channel 0 does.
        scene->setValue(0, 1, 33);
        QUndoStack stack;
        // An empty string means the run succeeded. The undo step goes to the stack passed in, not
        // to the global one.
        QCOMPARE(SceneScript::run(p.get(), {scene}, firstChannelScript(body), &stack), QString());
        QCOMPARE(scene->getValue(0, 0, true), stored);
        QCOMPARE(scene->getValue(0, 1, true), 33);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("scenes script"));
    }

    void badScriptsChangeNothing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("syntax error") << "function (driver, channel, value) { return value +; }" << "SyntaxError";
        QTest::newRow("not a function") << "42" << "Script is not a function.";
    }

    void badScriptsChangeNothing()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        // The script action is expected to be visible with the developer preference on, so the
        // flag is set before the page is built.
        Preferences::getInstance()->setDeveloper(true);
        std::unique_ptr<Project> p = scriptProject();
        const SceneList scenes = {p->getProjectSceneAt(0), p->getProjectSceneAt(1)};
        p->setSelectedConfigElements(QVariant::fromValue(scenes));
        ProjectScenesWidget page;
        page.setProject(p.get());
        QVERIFY(page.scriptAction()->isVisible());
        const QStringList before = ProjectSnapshot::take(*p);
        // The handler has to be registered before the slot is invoked, because the slot does not
        // return until the modal dialog is closed.
        nvtest::whenModalShown<NewNamedEntityDialog>([script](NewNamedEntityDialog* dialog) {
            QCOMPARE(dialog->getName(), QStringLiteral("function (driver, channel, value)"));
            QCOMPARE(dialog->getDescription(), SceneScript::defaultScript());
            dialog->findChild<QTextEdit*>()->setPlainText(script);
            dialog->accept();
        });
        // The slot is found by its name at run time, so renaming it breaks this call without a
        // compile error.
        QMetaObject::invokeMethod(&page, "slotScriptActionTriggered");
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Script error"));
        QVERIFY2(m_prompts->asked.first().text.contains(message), qPrintable(m_prompts->asked.first().text));
        // Both kinds of bad script are turned down as a whole: the project equals its snapshot and
        // no undo step is left behind.
        QCOMPARE(ProjectSnapshot::take(*p), before);
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
        page.setProject(nullptr);
        // Preferences is a shared instance, so the flag is switched back for the tests that
        // follow.
        Preferences::getInstance()->setDeveloper(false);
    }

    void oneUndoStepRestoresEveryScene()
    {
        std::unique_ptr<Project> p = scriptProject();
        const SceneList scenes = {p->getProjectSceneAt(0), p->getProjectSceneAt(1)};
        p->setSelectedConfigElements(QVariant::fromValue(scenes));
        // With scenes selected, the targets are those scenes in the order of the selection.
        QCOMPARE(SceneScript::targetScenes(p.get()), scenes);
        const QStringList before = ProjectSnapshot::take(*p);
        ProjectScenesWidget page;
        page.setProject(p.get());
        nvtest::whenModalShown<NewNamedEntityDialog>([](NewNamedEntityDialog* dialog) {
            dialog->findChild<QTextEdit*>()->setPlainText(
                QStringLiteral("function (driver, channel, value) { return 255; }"));
            dialog->accept();
        });
        QMetaObject::invokeMethod(&page, "slotScriptActionTriggered");
        QVERIFY(nvtest::modalHandled());
        // Two different channels in two different scenes show that the script covered more than
        // the first channel and the first scene.
        QCOMPARE(scenes.at(0)->getValue(0, 5, true), 255);
        QCOMPARE(scenes.at(1)->getValue(0, 100, true), 255);
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*p);
        // A failure prints the first differing entry of the two snapshots.
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        page.setProject(nullptr);
    }

    void nothingOpenedAsksNothing()
    {
        std::unique_ptr<Project> p = scriptProject();
        ProjectScenesWidget page;
        page.setProject(p.get());
        // No scene is selected and no element is active, so there are no targets and the slot ends
        // without a prompt or an undo step.
        QVERIFY(SceneScript::targetScenes(p.get()).isEmpty());
        QMetaObject::invokeMethod(&page, "slotScriptActionTriggered");
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
        page.setProject(nullptr);
    }

    void anActiveMaskIsScriptedAndDefinesTheChannels()
    {
        std::unique_ptr<Project> p = scriptProject();
        const QSharedPointer<ProjectMask> mask = p->getProjectMaskAt(0);
        mask->setProjectZone({});
        p->setActiveConfigElement(mask);
        const SceneList targets = SceneScript::targetScenes(p.get());
        QCOMPARE(targets.size(), 1);
        // The list holds scene pointers, so the mask is cast to its base class before the
        // addresses are compared.
        QCOMPARE(targets.first().data(), static_cast<ProjectScene*>(mask.data()));
        QUndoStack stack;
        QCOMPARE(SceneScript::run(p.get(), targets, SceneScript::defaultScript(), &stack), QString());
        // Running the default script is enough to mark channel 300 as modified in the mask, which
        // starts to define channels through the script.
        QVERIFY(mask->isChannelModified(0, 300));
        QCOMPARE(stack.count(), 1);
    }

    // The slave's channels are those of its own lines: the function gets (1, c, value)
    // and the value of the slave's line is read and written.
    void slaveChannelsUseTheSlaveLines()
    {
        std::unique_ptr<Project> p = scriptProject(QStringLiteral("NV296"), 1);
        const QSharedPointer<SystemSettings> settings = p->getSystemSettings();
        QCOMPARE(settings->getDriverCount(), 2);
        const QSharedPointer<Driver> slave = settings->getDriverByNumber(1);
        const int slaveUniverse = settings->getDmxUniverseIndex(slave->getDmxLine(0));
        // The slave's line must lie beyond universes 0 and 1, so that the write to universe 1
        // below goes to a different line.
        QVERIFY(slaveUniverse >= 2);
        const QSharedPointer<ProjectScene> scene = p->getProjectSceneAt(0);
        scene->setValue(slaveUniverse, 3, 21);
        // A decoy: if the driver number 1 were taken for a universe index, this 22 would become
        // 122.
        scene->setValue(1, 3, 22);
        QUndoStack stack;
        const QString script = QStringLiteral(
            "function (driver, channel, value) { if (driver == 1 && channel == 3) return value + 100; return value; }");
        QCOMPARE(SceneScript::run(p.get(), {scene}, script, &stack), QString());
        // Only the value on the slave's own line is changed: 21 + 100 = 121.
        QCOMPARE(scene->getValue(slaveUniverse, 3, true), 121);
        QCOMPARE(scene->getValue(1, 3, true), 22);
    }

private:
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestSceneScript)
#include "tst_scenescript.moc"
