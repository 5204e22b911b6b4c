// The panels of the effects that rework programs and scenes: the chaser generator's, the
// program reversal's and the scene and program merger's, each saving through one
// undoable edit, and the tool boxes they open on.

#include "core/clock.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/projectscenemergerpanel.h"
#include "effects/chaserelementsmodel.h"
#include "effects/chasergenerator.h"
#include "effectpanels/chasergeneratowidget.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effects/projectscenemerger.h"
#include "effects/reverseprogrameffect.h"
#include "effectpanels/reverseprogrameffectwidget.h"
#include "effects/programtesthelpers.h"
#include "effectspanelfixture.h"
#include "lists/projectprogramcombobox.h"
#include "lists/projectscenecombobox.h"
#include "model/hardware/projectelementgroup.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvbutton.h"
#include "widgets/pagewidget.h"
#include "widgets/tabwidget.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;

namespace {

// A check box clicked on its box, as a user does.
void clickBox(QAbstractButton* box)
{
    // Five pixels from the left at half height hits the indicator; a click in the middle of a wide
    // box could miss both indicator and label and toggle nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

// Runs the chaser generator, the program reversal and the merger on small projects whose step
// times and channel values are chosen so that each result shows where it came from. Effects get
// their project and undo stack first, then their panel, and are driven by clicks or direct calls.
// Saving is checked by the new programs and scenes, the number of undo entries and a project
// snapshot that must match again after undo. Prompt answers wait in queues filled before the
// action that asks. The last two tests go through the whole effects panel.
class TestProgramEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        // The clock is not kept in a member, since no test here moves it.
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }
    void cleanup() { Clock::install(nullptr); }

    // --- chaser list ---

    void chaserPanel()
    {
        // Gives four elements, named "Element 1" to "Element 4", for the picks below.
        DimmerRow row(4);
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        ChaserGeneratoWidget* panel = EffectPanelFactory::panelFor<ChaserGeneratoWidget>(&effect);
        panel->show();
        // Laid out before the user clicks on its open page.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        // Picking on the plan: only single selections while "Select elements" is down.
        panel->slotSelectionChanged({row.elements.at(0)});
        // With the button still up, a selection on the plan must not reach the list.
        QCOMPARE(panel->getElements().size(), 0);
        QTest::mouseClick(panel->selectElementsButton(), Qt::LeftButton);
        panel->slotSelectionChanged({row.elements.at(0)});
        // Two elements at once are passed over, so elements 2 and 3 must be missing from the list
        // below.
        panel->slotSelectionChanged({row.elements.at(1), row.elements.at(2)});
        panel->slotSelectionChanged({row.elements.at(3)});
        panel->slotSelectionChanged({row.elements.at(0)});
        // An element may be listed more than once: picking the first again appends it and does not
        // move or drop the earlier entry.
        QCOMPARE(names(effect.chaserElements()), (QStringList{"Element 1", "Element 4", "Element 1"}));

        // "Remove" drops the selected rows.
        panel->slotSelectionChanged({row.elements.at(2)});
        QListView* view = panel->elementsView();
        // The list is now 1, 4, 1, 3, and rows 1 and 3 are selected. Once row 1 is gone the old
        // row 3 stands at 2, so the removal has to allow for rows moving up; what stays is 1, 1.
        view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
        view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::Select);
        QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
        QCOMPARE(names(effect.chaserElements()), (QStringList{"Element 1", "Element 1"}));

        // "incremental" enables "push values"; unchecking keeps its state.
        QVERIFY(!panel->pushValuesCheckBox()->isEnabled());
        clickBox(panel->incrementalCheckBox());
        QVERIFY(panel->pushValuesCheckBox()->isEnabled());
        clickBox(panel->pushValuesCheckBox());
        clickBox(panel->incrementalCheckBox());
        QVERIFY(!panel->pushValuesCheckBox()->isEnabled());
        QVERIFY(panel->pushValuesCheckBox()->isChecked());

        // "Cancel" empties the list and says so even when it is empty already.
        QSignalSpy changed(panel, &ChaserGeneratoWidget::elementsChanged);
        // The first click clears two entries and the second finds none, yet each must send the
        // signal, which makes 2.
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QVERIFY(effect.chaserElements().isEmpty());
    }

    // --- chaser generator ---

    void chaserSavesAsOneUndo()
    {
        DimmerRow row(4);
        QUndoStack stack;
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        effect.setUndoStack(&stack);
        auto* chaserPanel = EffectPanelFactory::panelFor<ChaserGeneratoWidget>(&effect);
        chaserPanel->show();
        // Set on the effect directly; picking on the plan has its own test above.
        effect.setChaserElements(row.elements);
        const QStringList before = ProjectSnapshot::take(*row.project);
        const int programs = row.project->getProjectProgramsCount();
        const int scenes = row.project->getProjectScenesCount();

        // An empty answer counts as no name: nothing is saved and the effect's program name stays
        // empty.
        m_prompts->texts.enqueue(QString());
        QTest::mouseClick(chaserPanel->applyButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(effect.programName(), QString());

        // Each round queues its own answer, because each click on the button asks for a name
        // again.
        for (int round = 0; round < 2; ++round) {
            m_prompts->texts.enqueue(QStringLiteral("Chase"));
            QTest::mouseClick(chaserPanel->applyButton(), Qt::LeftButton);
        }
        // Saved twice under one name: nothing renamed.
        QCOMPARE(stack.count(), 2);
        QCOMPARE(row.project->getProjectProgramsCount(), programs + 2);
        QCOMPARE(row.project->getProjectProgramAt(programs)->getName(), QStringLiteral("Chase"));
        QCOMPARE(row.project->getProjectProgramAt(programs + 1)->getName(), QStringLiteral("Chase"));
        // Four elements make four steps with a scene each, so two rounds add 8 scenes.
        QCOMPARE(row.project->getProjectScenesCount(), scenes + 8);
        // The second round's scenes stand at scenes + 4 to scenes + 7, so this is its last step.
        QCOMPARE(row.project->getProjectSceneAt(scenes + 7)->getName(), QStringLiteral("Chase - step 4"));
        stack.undo();
        // Two saves are two entries, and both have to be undone before the project matches the
        // snapshot.
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // --- reverse program ---

    void reverseKeepsStepTimes()
    {
        auto project = projectWithoutPrograms();
        // The numbers are the steps' switch-in times in seconds: S1 has 1, S2 has 2 and S3 has 3.
        const auto program = programOf(*project, QStringLiteral("Run"), {1, 2, 3});
        QUndoStack stack;
        ReverseProgramEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        // The project had no programs before, so the effect must have taken up its only one
        // without being told.
        QCOMPARE(effect.projectProgram(), program);
        auto* reversePanel = EffectPanelFactory::panelFor<ReverseProgramEffectWidget>(&effect);
        QCOMPARE(reversePanel->nameEdit()->text(), QStringLiteral("Run - reversed"));
        // The name is filled in but stays hidden until duplicating is chosen. The panel itself is
        // not shown here, so isVisible would be false in any case; isVisibleTo asks whether it
        // would appear with the panel.
        QVERIFY(!reversePanel->nameEdit()->isVisibleTo(reversePanel));

        // The preview plays the steps reversed without touching the program.
        const auto preview = effect.createProgram();
        QCOMPARE(stepNames(preview), (QStringList{"S3", "S2", "S1"}));
        QCOMPARE(stepNames(program), (QStringList{"S1", "S2", "S3"}));

        const QStringList before = ProjectSnapshot::take(*project);
        // Without duplicating, this button reverses the program in place, and no name has been
        // queued for it.
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(&effect)->programButton(), Qt::LeftButton);
        QCOMPARE(stepNames(program), (QStringList{"S3", "S2", "S1"}));
        // The times move with their steps: S3 takes its 3 seconds to the front and S1 ends with
        // its 1 second.
        QCOMPARE(program->getStep(0)->getSwitchInTime(), QTime(0, 0, 3));
        QCOMPARE(program->getStep(2)->getSwitchInTime(), QTime(0, 0, 1));
        QCOMPARE(stack.count(), 1);
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void reverseADuplicate()
    {
        auto project = projectWithoutPrograms();
        const auto program = programOf(*project, QStringLiteral("Run"), {1, 2});
        // Takes the proposed name in advance, so the duplicate has to find another one.
        programOf(*project, QStringLiteral("Run - reversed"), {});
        QUndoStack stack;
        ReverseProgramEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        auto* reversePanel = EffectPanelFactory::panelFor<ReverseProgramEffectWidget>(&effect);
        // Chosen explicitly, as the project now holds two programs.
        reversePanel->programComboBox()->setCurrentProjectProgram(program);
        reversePanel->show();
        clickBox(reversePanel->duplicateProgramCheckBox());
        QVERIFY(reversePanel->nameEdit()->isVisibleTo(reversePanel));
        // Makes the duplicate take copies of the scenes instead of sharing them with the original.
        reversePanel->duplicateScenesCheckBox()->setChecked(true);
        const int scenes = project->getProjectScenesCount();
        const QStringList before = ProjectSnapshot::take(*project);
        effect.reverseProgram();
        QCOMPARE(project->getProjectProgramsCount(), 3);
        // The duplicate goes in right behind its original, at index 1, and pushes the program
        // already there to index 2.
        const auto duplicate = project->getProjectProgramAt(1);
        // A taken name gets a number appended, so "Run - reversed" becomes "Run - reversed 1".
        QCOMPARE(duplicate->getName(), QStringLiteral("Run - reversed 1"));
        QCOMPARE(stepNames(duplicate), (QStringList{"S2", "S1"}));
        QCOMPARE(stepNames(program), (QStringList{"S1", "S2"}));
        QCOMPARE(project->getProjectScenesCount(), scenes + 2);
        // Step 0 of the duplicate answers to step 1 of the original, since both are S2. Equal
        // names are expected, but the scene objects must differ.
        QVERIFY(duplicate->getStep(0)->getProjectScene() != program->getStep(1)->getProjectScene());
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void mergerPanel()
    {
        // Two dimmers are enough to tell the modes apart, because red is larger on the first and
        // blue on the second.
        DimmerRow row(2);
        const auto red = row.scene({200, 10});
        red->setName(QStringLiteral("Red"));
        const auto blue = row.scene({100, 60});
        blue->setName(QStringLiteral("Blue"));
        row.project->addProjectScene(red);
        row.project->addProjectScene(blue);
        QUndoStack stack;
        ProjectSceneMerger effect;
        effect.setProject(row.project.get());
        effect.setUndoStack(&stack);
        // The plain widget serves to look up the button by object name; the typed pointer below
        // gives access to the combos.
        QWidget* panel = EffectPanelFactory::panelFor(&effect);
        panel->show();
        auto* merger = EffectPanelFactory::panelFor<ProjectSceneMergerPanel>(&effect);
        // isHidden looks at the control's own flag, so the answer holds even on a closed page,
        // where isVisible would be false for every control.
        QVERIFY(!merger->sceneComboA()->isHidden());
        QVERIFY(merger->programComboA()->isHidden());
        QVERIFY(merger->stepOffsetSpinBox()->isHidden());
        merger->sceneComboA()->setCurrentProjectScene(red);
        merger->sceneComboB()->setCurrentProjectScene(blue);
        // Progressive at 50: the larger of the two, live in the working scene.
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{200, 60}));
        // The merger gives no value by position; its result lies in the working scene alone.
        QCOMPARE(effect.getValue(0.5f, 0.5f, 0.0f, ChannelItem::Dimmer), 0);

        // Bigger is the value 2 though it stands fifth; colour modes hide the ratio.
        merger->lightModeCombo()->setCurrentIndex(merger->lightModeCombo()->findText(QStringLiteral("Smaller")));
        // The mode is read from the entry's data because row numbers and mode values do not match.
        QCOMPARE(merger->lightModeCombo()->currentData().value<ProjectSceneMerger::MergeMode>(),
                 ProjectSceneMerger::Smaller);
        // The smaller of 200 and 100 is 100, and of 10 and 60 it is 10.
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{100, 10}));
        merger->lightModeCombo()->setCurrentIndex(6);
        QVERIFY(merger->lightRatioSlider()->isHidden());
        // Also sets up what follows: the linear mode chosen here is the one "Apply" saves below.
        merger->lightModeCombo()->setCurrentIndex(1);
        QVERIFY(!merger->lightRatioSlider()->isHidden());
        // Changing the light mode must not touch the mode for switches, which still stands at its
        // starting value.
        QCOMPARE(merger->switchModeCombo()->currentData().value<ProjectSceneMerger::MergeMode>(),
                 ProjectSceneMerger::Bigger);

        // "Apply", Yes: a new scene under the proposed name.
        // Linear at 50: the larger of the halves.
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{100, 30}));
        const QStringList before = ProjectSnapshot::take(*row.project);
        const int scenes = row.project->getProjectScenesCount();
        // Two separate queues: the button answers whether to make a new scene, the text gives its
        // name.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->texts.enqueue(QStringLiteral("merge Red with Blue"));
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        // value(0) returns an empty string if nothing was offered, so the check fails cleanly
        // instead of reading past the end.
        QCOMPARE(m_prompts->offeredTexts.value(0), QStringLiteral("merge Red with Blue"));
        QCOMPARE(row.project->getProjectScenesCount(), scenes + 1);
        // Halves of red are 100 and 5, of blue 50 and 30; the larger of each pair gives 100 and
        // 30.
        QCOMPARE(row.values(row.project->getProjectSceneAt(scenes)), (QList<int>{100, 30}));
        // Undone before the second "Apply", so that one snapshot serves for both ways of saving.
        stack.undo();
        // "Apply", No: scene A takes the merge; undo gives its values back.
        m_prompts->buttons.enqueue(UserPrompts::No);
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        QCOMPARE(row.values(red), (QList<int>{100, 30}));
        // One, not two: pushing a new command drops the entry that was undone before.
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QCOMPARE(row.values(red), (QList<int>{200, 10}));
        const QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Without scene B "Apply" asks nothing.
        merger->sceneComboB()->setCurrentIndex(-1);
        // The earlier questions are still in the record, so the count is compared with its value
        // just before the click.
        const int asked = m_prompts->asked.size();
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.size(), asked);
    }

    void mergerPrograms()
    {
        DimmerRow row(1);
        QUndoStack stack;
        // Four steps of 1 to 4 seconds against three of 0, so both the missing partner and the
        // source of the times can be told.
        const auto programA = programOf(*row.project, QStringLiteral("A"), {1, 2, 3, 4});
        const auto programB = programOf(*row.project, QStringLiteral("B"), {0, 0, 0});
        // A's steps hold 10 to 13 and B's 100 to 102, so each merged value names its program and
        // step.
        for (int i = 0; i < 4; ++i)
            row.elements.at(0)->getChannelAt(0)->setValue(10 + i, programA->getStep(i)->getProjectScene());
        for (int i = 0; i < 3; ++i)
            row.elements.at(0)->getChannelAt(0)->setValue(100 + i, programB->getStep(i)->getProjectScene());
        ProjectSceneMerger effect;
        effect.setProject(row.project.get());
        effect.setUndoStack(&stack);
        EffectPanelFactory::panelFor(&effect)->show();
        auto* mergerPanel = EffectPanelFactory::panelFor<ProjectSceneMergerPanel>(&effect);
        QTest::mouseClick(mergerPanel->programProgramRadio(), Qt::LeftButton, {},
                          QPoint(5, mergerPanel->programProgramRadio()->height() / 2));
        // Choosing two programs must start the preview by itself, before either program is picked.
        QVERIFY(effect.getPlayer()->isPlaying());
        QVERIFY(!mergerPanel->programComboB()->isHidden());
        mergerPanel->programComboA()->setCurrentProjectProgram(programA);
        mergerPanel->programComboB()->setCurrentProjectProgram(programB);
        mergerPanel->lightModeCombo()->setCurrentIndex(mergerPanel->lightModeCombo()->findText(QStringLiteral("B")));
        mergerPanel->stepOffsetSpinBox()->setValue(1);

        // The preview: A's steps and times, B's values where a partner exists.
        const auto preview = effect.createProgram();
        QCOMPARE(preview->getStepCount(), 4);
        QList<int> values;
        for (int i = 0; i < 4; ++i)
            values << row.values(preview->getStep(i)->getProjectScene()).first();
        // With an offset of 1, step 0 of A meets step 1 of B (101) and step 1 meets step 2 (102).
        // Steps 2 and 3 would need steps 3 and 4 of B, which do not exist, so A's own 12 and 13
        // stay.
        QCOMPARE(values, (QList<int>{101, 102, 12, 13}));
        // Four seconds is the time of A's last step; B's steps all have 0.
        QCOMPARE(preview->getStep(3)->getSwitchInTime(), QTime(0, 0, 4));
        const int programs = row.project->getProjectProgramsCount();
        // The preview must stay out of the project, and -1 says it is not among its programs.
        QCOMPARE(row.project->getProjectProgramIndex(preview), -1);

        // "Apply", No: program A's scenes overwritten in one macro; undo restores them.
        const QStringList before = ProjectSnapshot::take(*row.project);
        m_prompts->buttons.enqueue(UserPrompts::No);
        effect.saveScene();
        // The scene of A's first step changes from 10 to B's 101.
        QCOMPARE(row.values(programA->getStep(0)->getProjectScene()), (QList<int>{101}));
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // "Apply", Yes: a new program of new scenes, one undo.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        // Answers with a name that is already in use, to see it numbered.
        m_prompts->texts.enqueue(QStringLiteral("A"));
        effect.saveScene();
        QCOMPARE(m_prompts->offeredTexts.last(), QStringLiteral("merge A with B"));
        QCOMPARE(row.project->getProjectProgramsCount(), programs + 1);
        // The merged program goes in directly behind program A, not at the end of the list.
        const auto merged = row.project->getProjectProgramAt(row.project->getProjectProgramIndex(programA) + 1);
        QCOMPARE(merged->getName(), QStringLiteral("A 1"));
        QCOMPARE(row.values(merged->getStep(1)->getProjectScene()), (QList<int>{102}));
        // A's own second step still holds 11, so the merged 102 went into a new scene.
        QCOMPARE(row.values(programA->getStep(1)->getProjectScene()), (QList<int>{11}));
        stack.undo();
        after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Back to two scenes: the player stops.
        QTest::mouseClick(mergerPanel->sceneSceneRadio(), Qt::LeftButton, {},
                          QPoint(5, mergerPanel->sceneSceneRadio()->height() / 2));
        // Two scenes have no steps to run through, so leaving the program mode has to stop the
        // player.
        QVERIFY(!effect.getPlayer()->isPlaying());
    }

    // Chooses each effect by name in the real panel, then takes the chaser the whole way from the
    // plan to a saved program.
    void panelOffersTheProgramEffects()
    {
        effecttest::Panel p;
        for (const QString& name : {QStringLiteral("Image"), QStringLiteral("Reverse program"),
                                    QStringLiteral("Scene Program Merger"), QStringLiteral("Chaser generator")}) {
            const int row = p.row(name);
            QVERIFY2(row >= 0, qPrintable(name));
            p.choose(row);
            // The panel must show the very widget the factory holds for this effect, not a second
            // one.
            QCOMPARE(p.panel.paramsWidget(), EffectPanelFactory::panelFor(p.effect(row)));
            QVERIFY(EffectPanelFactory::panelFor(p.effect(row))->isVisible());
        }
        // The chaser through the panel: chosen, fed from the plan, saved as one undo.
        const int row = p.row(QStringLiteral("Chaser generator"));
        p.choose(row);
        auto* chaser = qobject_cast<ChaserGenerator*>(p.effect(row));
        QVERIFY(chaser->requiresControl());
        auto* chaserPanel = EffectPanelFactory::panelFor<ChaserGeneratoWidget>(chaser);
        // Must come before the selections, which the chaser ignores while this button is up.
        QTest::mouseClick(chaserPanel->selectElementsButton(), Qt::LeftButton);
        // Three separate signals, since one selection of three elements would be passed over.
        for (int i = 0; i < 3; ++i)
            emit p.tab.selectionChanged({p.project->getProjectElementAt(i)});
        QCOMPARE(chaser->chaserElements().size(), 3);
        chaserPanel->sceneComboBox()->setCurrentIndex(1);
        const QStringList before = ProjectSnapshot::take(*p.project);
        m_prompts->texts.enqueue(QStringLiteral("Panel chase"));
        // Saves through the player's program button here; the chaser's own apply button is covered
        // above.
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(chaser)->programButton(), Qt::LeftButton);
        QCOMPARE(p.stack.count(), 1);
        // The new program is expected at the end of the list.
        QCOMPARE(p.project->getProjectProgramAt(p.project->getProjectProgramsCount() - 1)->getName(),
                 QStringLiteral("Panel chase"));
        p.stack.undo();
        const QStringList after = ProjectSnapshot::take(*p.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // Chosen in the effects panel, the chaser and the merger show their first page open, so
    // the user meets controls, not a stack of bare headers; the other pages stay closed.
    void toolBoxesOpenOnTheirFirstPage_data()
    {
        QTest::addColumn<QString>("effect");
        // Page labels from top to bottom; the first is also the one expected to be open.
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("chaser") << QStringLiteral("Chaser generator")
                                << QStringList{"Values", "Elements", "Parameters", "Preview"};
        QTest::newRow("merger") << QStringLiteral("Scene Program Merger")
                                << QStringList{"Source", "Light", "Water & Switch", "Other channels", "Preview"};
    }

    void toolBoxesOpenOnTheirFirstPage()
    {
        QFETCH(QString, effect);
        QFETCH(QStringList, pages);
        effecttest::Panel p;
        const int row = p.row(effect);
        p.choose(row);
        auto* toolBox = EffectPanelFactory::panelFor(p.effect(row))->findChild<MultiToolBox*>();
        QVERIFY(toolBox);
        QStringList labels;
        QStringList open;
        // Gathers all labels and the open ones separately, so a failure tells a wrong page order
        // from a wrong open page.
        for (PageWidget* page : toolBox->pages()) {
            labels << page->getLabel();
            if (page->isExpanded())
                open << page->getLabel();
        }
        QCOMPARE(labels, pages);
        // Comparing the whole list also fails if a second page is open or none is.
        QCOMPARE(open, QStringList{pages.first()});
        QWidget* firstControl = toolBox->widgetAt(0)->findChild<QComboBox*>();
        // isVisible holds only if every parent is shown too, so this proves that the open page
        // really displays its controls.
        QVERIFY(firstControl && firstControl->isVisible());
        // The user still opens and closes the pages with their headers.
        PageWidget* second = toolBox->pageAt(1);
        QTest::mouseClick(second->header(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(second->isExpanded());
        // This click has to close the first page, which shows that opening the second had left it
        // open: a closed page would have opened instead.
        QTest::mouseClick(toolBox->pageAt(0)->header(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!toolBox->pageAt(0)->isExpanded());
    }
};

// As the class with Q_OBJECT lives in this source file, the moc include has to follow it.
NV_TEST_MAIN(TestProgramEffects)
#include "tst_programeffects.moc"
