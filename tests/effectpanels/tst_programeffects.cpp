// The effects that rework programs and scenes: the chaser list and its drops, the chaser
// generator's steps in its three modes, the program reversal, and the scene and program
// merger's arithmetic, alignment, panel and saving, each through one undoable edit.

#include "core/clock.h"
#include "effects/chaserelementsmodel.h"
#include "effectpanels/chasergenerator.h"
#include "effectpanels/chasergeneratowidget.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/projectscenemerger.h"
#include "effectpanels/reverseprogrameffect.h"
#include "effectpanels/reverseprogrameffectwidget.h"
#include "effecttesthelpers.h"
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

namespace {

using Elements = QList<QSharedPointer<ProjectElement>>;

// A project of plan elements of one fixture with one dimmer channel each.
struct DimmerRow
{
    std::unique_ptr<Project> project = effecttest::emptyProject();
    Elements elements;

    explicit DimmerRow(int count)
    {
        for (int i = 0; i < count; ++i)
            elements.append(effecttest::addElement(*project, QPointF(i, 0), {ChannelItem::Dimmer}, 0, 1 + i));
    }
    // The dimmer value of every element in a scene.
    QList<int> values(const QSharedPointer<ProjectScene>& scene) const
    {
        QList<int> result;
        for (const auto& element : elements)
            result.append(element->getChannelAt(0)->getValue(scene));
        return result;
    }
    QSharedPointer<ProjectScene> scene(const QList<int>& values) const
    {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        for (int i = 0; i < values.size(); ++i)
            elements.at(i)->getChannelAt(0)->setValue(values.at(i), scene);
        return scene;
    }
};

// A project whose lists hold no programs of their own.
std::unique_ptr<Project> projectWithoutPrograms()
{
    ProjectFixture::Options options;
    options.fixtures = 0;
    options.programs = 0;
    return ProjectFixture::build(options);
}

QSharedPointer<ProjectProgram> programOf(Project& project, const QString& name, const QList<int>& switchInSeconds)
{
    QSharedPointer<ProjectProgram> program(new ProjectProgram(project.getDriverType()));
    program->setName(name);
    for (int i = 0; i < switchInSeconds.size(); ++i) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(QStringLiteral("%1 scene %2").arg(name).arg(i + 1));
        project.addProjectScene(scene);
        QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
        step->setName(QStringLiteral("S%1").arg(i + 1));
        step->setProjectScene(scene);
        step->setSwitchInTime(QTime(0, 0).addSecs(switchInSeconds.at(i)));
        program->addStep(step);
    }
    project.addProjectProgram(program);
    return program;
}

// A check box clicked on its box, as a user does.
void clickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

QStringList stepNames(const QSharedPointer<ProjectProgram>& program)
{
    QStringList names;
    for (int i = 0; i < program->getStepCount(); ++i)
        names << program->getStep(i)->getName();
    return names;
}

QStringList names(const Elements& elements)
{
    QStringList result;
    for (const auto& element : elements)
        result << element->getName();
    return result;
}

} // namespace

class TestProgramEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }
    void cleanup() { Clock::install(nullptr); }

    // --- chaser list ---

    void chaserListDrags_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rows 0 and 2 to the end") << QList<int>{0, 2} << -1
                                                 << QStringList{"Element 2", "Element 4", "Element 1", "Element 3"};
        QTest::newRow("rows 0 and 2 after the last") << QList<int>{0, 2} << 4
                                                     << QStringList{"Element 2", "Element 4", "Element 1",
                                                                    "Element 3"};
        QTest::newRow("row 3 first") << QList<int>{3} << 0
                                     << QStringList{"Element 4", "Element 1", "Element 2", "Element 3"};
    }
    void chaserListDrags()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, dropRow);
        QFETCH(QStringList, expected);
        DimmerRow row(4);
        ChaserElementsModel model;
        for (const auto& element : row.elements)
            model.slotAppendElement(element);
        QModelIndexList indexes;
        for (int r : rows)
            indexes << model.index(r);
        std::unique_ptr<QMimeData> data(model.mimeData(indexes));
        QSignalSpy changed(&model, &ChaserElementsModel::elementsChanged);
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, dropRow, 0, QModelIndex()));
        QCOMPARE(names(model.elements()), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.rowCount(), 4);
    }

    void chaserListDropsFromViews()
    {
        DimmerRow row(4);
        ChaserElementsModel model;
        model.slotAppendElement(row.elements.at(0));
        auto group = QSharedPointer<ProjectElementGroup>::create();
        group->addProjectElement(row.elements.at(2));
        group->addProjectElement(row.elements.at(3));
        NvMimeData data;
        data.setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(Elements{row.elements.at(1)}));
        data.setVariant(NvMimeData::m_elementGroupMimeType,
                        QVariant::fromValue(QList<QSharedPointer<ProjectElementGroup>>{group}));
        QVERIFY(model.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(names(model.elements()),
                 (QStringList{"Element 2", "Element 3", "Element 4", "Element 1"}));

        NvMimeData empty;
        empty.setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(Elements{}));
        QVERIFY(!model.dropMimeData(&empty, Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void chaserListRefusesForeignRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("row out of range") << 0;
        QTest::newRow("negative row") << 1;
        QTest::newRow("rows of another list") << 2;
        QTest::newRow("not our drag object") << 3;
    }
    void chaserListRefusesForeignRows()
    {
        QFETCH(int, kind);
        DimmerRow row(3);
        ChaserElementsModel model;
        ChaserElementsModel other;
        for (const auto& element : row.elements) {
            model.slotAppendElement(element);
            other.slotAppendElement(element);
        }
        std::unique_ptr<QMimeData> data;
        if (kind == 0 || kind == 1) {
            auto* mime = qobject_cast<NvMimeData*>(model.mimeData({model.index(0)}));
            mime->setVariant(ChaserElementsModel::m_moveMimeType, QVariant::fromValue(QList<int>{kind == 0 ? 7 : -1}));
            data.reset(mime);
        } else if (kind == 2) {
            data.reset(other.mimeData({other.index(0)}));
        } else {
            data.reset(new QMimeData);
            data->setData(ChaserElementsModel::m_moveMimeType, QByteArray("0"));
        }
        QSignalSpy changed(&model, &ChaserElementsModel::elementsChanged);
        QVERIFY(!model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex()));
        QCOMPARE(names(model.elements()), names(row.elements));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Warning);
    }

    void chaserPanel()
    {
        DimmerRow row(4);
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        ChaserGeneratoWidget* panel = effect.panel();
        panel->show();
        // Laid out before the user clicks on its open page.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        // Picking on the plan: only single selections while "Select elements" is down.
        panel->slotSelectionChanged({row.elements.at(0)});
        QCOMPARE(panel->getElements().size(), 0);
        QTest::mouseClick(panel->selectElementsButton(), Qt::LeftButton);
        panel->slotSelectionChanged({row.elements.at(0)});
        panel->slotSelectionChanged({row.elements.at(1), row.elements.at(2)});
        panel->slotSelectionChanged({row.elements.at(3)});
        panel->slotSelectionChanged({row.elements.at(0)});
        QCOMPARE(names(effect.chaserElements()), (QStringList{"Element 1", "Element 4", "Element 1"}));

        // "Remove" drops the selected rows.
        panel->slotSelectionChanged({row.elements.at(2)});
        QListView* view = panel->elementsView();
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
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QVERIFY(effect.chaserElements().isEmpty());
    }

    // --- chaser generator ---

    void chaserSteps_data()
    {
        QTest::addColumn<bool>("incremental");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QList<QList<int>>>("steps");
        // a, b, c, d = 10, 20, 30, 40.
        QTest::newRow("chase") << false << false
                               << QList<QList<int>>{{10, 20, 30, 40}, {40, 10, 20, 30}, {30, 40, 10, 20},
                                                    {20, 30, 40, 10}};
        QTest::newRow("fill") << true << false
                              << QList<QList<int>>{{40, 20, 30, 40}, {10, 20, 30, 40}, {10, 10, 30, 40},
                                                   {10, 10, 10, 40}, {10, 10, 10, 10}};
        QTest::newRow("fill and push") << true << true
                                       << QList<QList<int>>{{10, 20, 30, 40}, {10, 10, 20, 30}, {10, 10, 10, 20},
                                                            {10, 10, 10, 10}, {10, 10, 10, 10}};
    }
    void chaserSteps()
    {
        QFETCH(bool, incremental);
        QFETCH(bool, push);
        QFETCH(QList<QList<int>>, steps);
        DimmerRow row(4);
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        effect.setRefScene(row.scene({10, 20, 30, 40}));
        effect.setChaserElements(row.elements);
        effect.setIncremental(incremental);
        effect.setPushValues(push);
        const auto program = effect.createProgram();
        QCOMPARE(program->getStepCount(), steps.size());
        for (int s = 0; s < steps.size(); ++s) {
            QCOMPARE(row.values(program->getStep(s)->getProjectScene()), steps.at(s));
            QCOMPARE(program->getStep(s)->getSwitchInTime(), QTime(0, 0));
            QCOMPARE(program->getStep(s)->getStepTime(), QTime(0, 0, 0, 300));
        }
        QCOMPARE(effect.getLength(), incremental ? 1.5f : 1.2f);
    }

    void chaserRepeatsAndEdges()
    {
        DimmerRow row(3);
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        effect.setRefScene(row.scene({10, 20, 30}));
        // A B A C: three distinct elements at offsets 0 1 0 2, incremental 0 1 2 1 3.
        const Elements abac{row.elements.at(0), row.elements.at(1), row.elements.at(0), row.elements.at(2)};
        effect.setChaserElements(abac);
        auto program = effect.createProgram();
        QCOMPARE(program->getStepCount(), 4);
        QCOMPARE(row.values(program->getStep(1)->getProjectScene()), (QList<int>{30, 10, 20}));
        QCOMPARE(row.values(program->getStep(2)->getProjectScene()), (QList<int>{10, 20, 30}));
        QCOMPARE(row.values(program->getStep(3)->getProjectScene()), (QList<int>{20, 30, 10}));
        QCOMPARE(effect.getLength(), 1.2f);
        effect.setIncremental(true);
        program = effect.createProgram();
        QCOMPARE(program->getStepCount(), 5);
        QCOMPARE(row.values(program->getStep(2)->getProjectScene()), (QList<int>{10, 10, 30}));
        QCOMPARE(row.values(program->getStep(3)->getProjectScene()), (QList<int>{10, 20, 30}));
        QCOMPARE(effect.getLength(), 1.5f);

        // One element, incremental: dark first, then its reference again.
        effect.setChaserElements({row.elements.at(1)});
        program = effect.createProgram();
        QCOMPARE(row.values(program->getStep(0)->getProjectScene()), (QList<int>{10, 0, 30}));
        QCOMPARE(row.values(program->getStep(1)->getProjectScene()), (QList<int>{10, 20, 30}));
        // No elements: incremental gives the reference scene, a chase nothing.
        effect.setChaserElements({});
        QCOMPARE(row.values(effect.createProgram()->getStep(0)->getProjectScene()), (QList<int>{10, 20, 30}));
        effect.setIncremental(false);
        QCOMPARE(effect.createProgram()->getStepCount(), 0);
    }

    void chaserCopiesBetweenFixtures()
    {
        auto project = effecttest::emptyProject();
        const auto rgb = effecttest::addElement(*project, QPointF(0, 0), effecttest::kRgbDimmer, 0, 1);
        const auto twoReds = effecttest::addElement(
            *project, QPointF(1, 0), {ChannelItem::ColorRed, ChannelItem::ColorRed, ChannelItem::Water}, 0, 10);
        QSharedPointer<ProjectScene> source(new ProjectScene);
        QSharedPointer<ProjectScene> target(new ProjectScene);
        twoReds->getChannelAt(0)->setValue(100, source);
        twoReds->getChannelAt(1)->setValue(51, source);
        ChaserGenerator::copyElementChannels(rgb, twoReds, target, source);
        // Red takes the average of the two reds; types the source lacks get 0.
        QCOMPARE(effecttest::values(rgb, target), (QList<int>{75, 0, 0, 0}));
    }

    void chaserSavesAsOneUndo()
    {
        DimmerRow row(4);
        QUndoStack stack;
        ChaserGenerator effect;
        effect.setProject(row.project.get());
        effect.setUndoStack(&stack);
        effect.panel()->show();
        effect.setChaserElements(row.elements);
        const QStringList before = ProjectSnapshot::take(*row.project);
        const int programs = row.project->getProjectProgramsCount();
        const int scenes = row.project->getProjectScenesCount();

        m_prompts->texts.enqueue(QString());
        QTest::mouseClick(effect.panel()->applyButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(effect.programName(), QString());

        for (int round = 0; round < 2; ++round) {
            m_prompts->texts.enqueue(QStringLiteral("Chase"));
            QTest::mouseClick(effect.panel()->applyButton(), Qt::LeftButton);
        }
        // Saved twice under one name: nothing renamed.
        QCOMPARE(stack.count(), 2);
        QCOMPARE(row.project->getProjectProgramsCount(), programs + 2);
        QCOMPARE(row.project->getProjectProgramAt(programs)->getName(), QStringLiteral("Chase"));
        QCOMPARE(row.project->getProjectProgramAt(programs + 1)->getName(), QStringLiteral("Chase"));
        QCOMPARE(row.project->getProjectScenesCount(), scenes + 8);
        QCOMPARE(row.project->getProjectSceneAt(scenes + 7)->getName(), QStringLiteral("Chase - step 4"));
        stack.undo();
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // --- reverse program ---

    void reverseKeepsStepTimes()
    {
        auto project = projectWithoutPrograms();
        const auto program = programOf(*project, QStringLiteral("Run"), {1, 2, 3});
        QUndoStack stack;
        ReverseProgramEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        QCOMPARE(effect.projectProgram(), program);
        QCOMPARE(effect.panel()->nameEdit()->text(), QStringLiteral("Run - reversed"));
        QVERIFY(!effect.panel()->nameEdit()->isVisibleTo(effect.panel()));

        // The preview plays the steps reversed without touching the program.
        const auto preview = effect.createProgram();
        QCOMPARE(stepNames(preview), (QStringList{"S3", "S2", "S1"}));
        QCOMPARE(stepNames(program), (QStringList{"S1", "S2", "S3"}));

        const QStringList before = ProjectSnapshot::take(*project);
        QTest::mouseClick(effect.getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(stepNames(program), (QStringList{"S3", "S2", "S1"}));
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
        programOf(*project, QStringLiteral("Run - reversed"), {});
        QUndoStack stack;
        ReverseProgramEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.panel()->programComboBox()->setCurrentProjectProgram(program);
        effect.panel()->show();
        clickBox(effect.panel()->duplicateProgramCheckBox());
        QVERIFY(effect.panel()->nameEdit()->isVisibleTo(effect.panel()));
        effect.panel()->duplicateScenesCheckBox()->setChecked(true);
        const int scenes = project->getProjectScenesCount();
        const QStringList before = ProjectSnapshot::take(*project);
        effect.reverseProgram();
        QCOMPARE(project->getProjectProgramsCount(), 3);
        const auto duplicate = project->getProjectProgramAt(1);
        QCOMPARE(duplicate->getName(), QStringLiteral("Run - reversed 1"));
        QCOMPARE(stepNames(duplicate), (QStringList{"S2", "S1"}));
        QCOMPARE(stepNames(program), (QStringList{"S1", "S2"}));
        QCOMPARE(project->getProjectScenesCount(), scenes + 2);
        QVERIFY(duplicate->getStep(0)->getProjectScene() != program->getStep(1)->getProjectScene());
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void reverseForgetsTheFormerProjectsProgram()
    {
        auto first = projectWithoutPrograms();
        programOf(*first, QStringLiteral("Run"), {1, 2});
        auto empty = projectWithoutPrograms();
        ReverseProgramEffect effect;
        effect.setProject(first.get());
        QVERIFY(effect.projectProgram());
        effect.setProject(empty.get());
        QVERIFY(!effect.projectProgram());
        QVERIFY(!effect.createProgram());
    }

    // --- merger arithmetic ---

    void mergeValues_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("linear 50") << int(ProjectSceneMerger::Linear) << 50 << 255 << 255 << 127;
        QTest::newRow("linear 30, A") << int(ProjectSceneMerger::Linear) << 30 << 255 << 0 << 178;
        QTest::newRow("linear 30, B") << int(ProjectSceneMerger::Linear) << 30 << 0 << 255 << 76;
        QTest::newRow("progressive 50") << int(ProjectSceneMerger::Progressive) << 50 << 200 << 100 << 200;
        QTest::newRow("progressive 25") << int(ProjectSceneMerger::Progressive) << 25 << 100 << 200 << 100;
        QTest::newRow("progressive 75") << int(ProjectSceneMerger::Progressive) << 75 << 200 << 100 << 100;
        QTest::newRow("progressive 0") << int(ProjectSceneMerger::Progressive) << 0 << 30 << 200 << 30;
        QTest::newRow("progressive 100") << int(ProjectSceneMerger::Progressive) << 100 << 200 << 30 << 30;
        QTest::newRow("linear 0") << int(ProjectSceneMerger::Linear) << 0 << 30 << 200 << 30;
        QTest::newRow("linear 100") << int(ProjectSceneMerger::Linear) << 100 << 200 << 30 << 30;
        QTest::newRow("bigger") << int(ProjectSceneMerger::Bigger) << 50 << 20 << 90 << 90;
        QTest::newRow("smaller") << int(ProjectSceneMerger::Smaller) << 50 << 20 << 90 << 20;
        QTest::newRow("A") << int(ProjectSceneMerger::TakeA) << 50 << 20 << 90 << 20;
        QTest::newRow("B") << int(ProjectSceneMerger::TakeB) << 50 << 20 << 90 << 90;
    }
    void mergeValues()
    {
        QFETCH(int, mode);
        QFETCH(int, ratio);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        QCOMPARE(ProjectSceneMerger::simpleMergeValue(a, b, ratio, ProjectSceneMerger::MergeMode(mode)), expected);
    }

    void sixteenBitChannelKeepsItsRange()
    {
        auto project = effecttest::emptyProject();
        const auto element = effecttest::addElement(*project, QPointF(0, 0), {ChannelItem::HeadX}, 0, 1);
        const auto channel = element->getChannelAt(0);
        channel->setDouble(true);
        channel->setRange(0, 65535);
        QSharedPointer<ProjectScene> a(new ProjectScene);
        QSharedPointer<ProjectScene> b(new ProjectScene);
        channel->setValue(40000, a);
        channel->setValue(20000, b);
        const auto result = ProjectSceneMerger::channelMerge(a, b, project.get(), 50, ProjectSceneMerger::Bigger,
                                                             nullptr, {}, {});
        QCOMPARE(channel->getValue(result), 40000);
        const auto linear = ProjectSceneMerger::channelMerge(a, b, project.get(), 50, ProjectSceneMerger::Linear,
                                                             nullptr, {}, {});
        QCOMPARE(channel->getValue(linear), 20000);
    }

    void colourMerge_data()
    {
        QTest::addColumn<QColor>("lightness");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");
        // Expected values from Python's colorsys: hsv_to_rgb(hue and saturation of the
        // colour side, value of the lightness side), rounded to 0..255. Qt keeps the hue in
        // whole degrees, so a mixed colour may differ by one step.
        QTest::newRow("red light, blue colour") << QColor(255, 0, 0) << QColor(0, 0, 255) << QColor(0, 0, 255);
        QTest::newRow("brown light, green colour") << QColor(100, 50, 0) << QColor(0, 255, 0) << QColor(0, 100, 0);
        QTest::newRow("white colour gives grey") << QColor(100, 50, 0) << QColor(255, 255, 255)
                                                 << QColor(100, 100, 100);
        QTest::newRow("black light") << QColor(0, 0, 0) << QColor(255, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("mixed") << QColor(200, 100, 50) << QColor(30, 60, 90) << QColor(67, 133, 200);
        QTest::newRow("mixed 2") << QColor(40, 200, 120) << QColor(255, 128, 0) << QColor(200, 100, 0);
    }
    void colourMerge()
    {
        QFETCH(QColor, lightness);
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);
        auto project = effecttest::emptyProject();
        const auto element = effecttest::addElement(*project, QPointF(0, 0), effecttest::kRgbDimmer, 0, 1);
        const auto dimmerOnly = effecttest::addElement(*project, QPointF(1, 0), {ChannelItem::Dimmer}, 0, 10);
        const auto sceneOf = [&](const QColor& c, int dimmer) {
            QSharedPointer<ProjectScene> scene(new ProjectScene);
            const QList<int> values{c.red(), c.green(), c.blue(), dimmer};
            for (int i = 0; i < 4; ++i)
                element->getChannelAt(i)->setValue(values.at(i), scene);
            dimmerOnly->getChannelAt(0)->setValue(dimmer / 2, scene);
            return scene;
        };
        const auto check = [&](const QSharedPointer<ProjectScene>& result, int dimmer) {
            const QList<int> got = effecttest::values(element, result);
            const QList<int> want{expected.red(), expected.green(), expected.blue()};
            for (int i = 0; i < 3; ++i)
                QVERIFY2(qAbs(got.at(i) - want.at(i)) <= 1,
                         qPrintable(QStringLiteral("%1 against %2").arg(got.at(i)).arg(want.at(i))));
            QCOMPARE(got.at(3), dimmer);
            QCOMPARE(dimmerOnly->getChannelAt(0)->getValue(result), dimmer / 2);
        };
        check(ProjectSceneMerger::colorMerge(sceneOf(lightness, 90), sceneOf(colour, 210), project.get(), 50,
                                             ProjectSceneMerger::ALightnessBColor, nullptr),
              90);
        check(ProjectSceneMerger::colorMerge(sceneOf(colour, 90), sceneOf(lightness, 210), project.get(), 50,
                                             ProjectSceneMerger::AColorBLightness, nullptr),
              210);
    }

    void stepAlignment_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QList<int>>("partners");
        QTest::newRow("offset 1") << 1 << false << QList<int>{1, 2, -1, -1};
        QTest::newRow("offset 1, wrap") << 1 << true << QList<int>{1, 2, 0, 1};
        QTest::newRow("offset -5, wrap") << -5 << true << QList<int>{1, 2, 0, 1};
    }
    void stepAlignment()
    {
        QFETCH(int, offset);
        QFETCH(bool, wrap);
        QFETCH(QList<int>, partners);
        auto project = effecttest::emptyProject();
        const auto programB = programOf(*project, QStringLiteral("B"), {0, 0, 0});
        for (int i = 0; i < partners.size(); ++i) {
            const auto partner = ProjectSceneMerger::stepPartner(programB, i, offset, wrap);
            if (partners.at(i) < 0)
                QVERIFY(!partner);
            else
                QCOMPARE(partner, programB->getStep(partners.at(i))->getProjectScene());
        }
        QVERIFY(!ProjectSceneMerger::stepPartner(programOf(*project, QStringLiteral("E"), {}), 0, 0, true));
    }

    // --- merger panel and saving ---

    void mergerPanel()
    {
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
        QWidget* panel = effect.getParamsWidget();
        panel->show();
        QVERIFY(!effect.sceneComboA()->isHidden());
        QVERIFY(effect.programComboA()->isHidden());
        QVERIFY(effect.stepOffsetSpinBox()->isHidden());
        effect.sceneComboA()->setCurrentProjectScene(red);
        effect.sceneComboB()->setCurrentProjectScene(blue);
        // Progressive at 50: the larger of the two, live in the working scene.
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{200, 60}));
        QCOMPARE(effect.getValue(0.5f, 0.5f, 0.0f, ChannelItem::Dimmer), 0);

        // Bigger is the value 2 though it stands fifth; colour modes hide the ratio.
        effect.lightModeCombo()->setCurrentIndex(effect.lightModeCombo()->findText(QStringLiteral("Smaller")));
        QCOMPARE(effect.lightModeCombo()->currentData().value<ProjectSceneMerger::MergeMode>(),
                 ProjectSceneMerger::Smaller);
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{100, 10}));
        effect.lightModeCombo()->setCurrentIndex(6);
        QVERIFY(effect.lightRatioSlider()->isHidden());
        effect.lightModeCombo()->setCurrentIndex(1);
        QVERIFY(!effect.lightRatioSlider()->isHidden());
        QCOMPARE(effect.switchModeCombo()->currentData().value<ProjectSceneMerger::MergeMode>(),
                 ProjectSceneMerger::Bigger);

        // "Apply", Yes: a new scene under the proposed name.
        // Linear at 50: the larger of the halves.
        QCOMPARE(row.values(effect.getEffectScene()), (QList<int>{100, 30}));
        const QStringList before = ProjectSnapshot::take(*row.project);
        const int scenes = row.project->getProjectScenesCount();
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->texts.enqueue(QStringLiteral("merge Red with Blue"));
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->offeredTexts.value(0), QStringLiteral("merge Red with Blue"));
        QCOMPARE(row.project->getProjectScenesCount(), scenes + 1);
        QCOMPARE(row.values(row.project->getProjectSceneAt(scenes)), (QList<int>{100, 30}));
        stack.undo();
        // "Apply", No: scene A takes the merge; undo gives its values back.
        m_prompts->buttons.enqueue(UserPrompts::No);
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        QCOMPARE(row.values(red), (QList<int>{100, 30}));
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QCOMPARE(row.values(red), (QList<int>{200, 10}));
        const QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Without scene B "Apply" asks nothing.
        effect.sceneComboB()->setCurrentIndex(-1);
        const int asked = m_prompts->asked.size();
        QTest::mouseClick(panel->findChild<NvButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.size(), asked);
    }

    void mergerPrograms()
    {
        DimmerRow row(1);
        QUndoStack stack;
        const auto programA = programOf(*row.project, QStringLiteral("A"), {1, 2, 3, 4});
        const auto programB = programOf(*row.project, QStringLiteral("B"), {0, 0, 0});
        for (int i = 0; i < 4; ++i)
            row.elements.at(0)->getChannelAt(0)->setValue(10 + i, programA->getStep(i)->getProjectScene());
        for (int i = 0; i < 3; ++i)
            row.elements.at(0)->getChannelAt(0)->setValue(100 + i, programB->getStep(i)->getProjectScene());
        ProjectSceneMerger effect;
        effect.setProject(row.project.get());
        effect.setUndoStack(&stack);
        effect.getParamsWidget()->show();
        QTest::mouseClick(effect.programProgramRadio(), Qt::LeftButton, {},
                          QPoint(5, effect.programProgramRadio()->height() / 2));
        QVERIFY(effect.getPlayer()->isPlaying());
        QVERIFY(!effect.programComboB()->isHidden());
        effect.programComboA()->setCurrentProjectProgram(programA);
        effect.programComboB()->setCurrentProjectProgram(programB);
        effect.lightModeCombo()->setCurrentIndex(effect.lightModeCombo()->findText(QStringLiteral("B")));
        effect.stepOffsetSpinBox()->setValue(1);

        // The preview: A's steps and times, B's values where a partner exists.
        const auto preview = effect.createProgram();
        QCOMPARE(preview->getStepCount(), 4);
        QList<int> values;
        for (int i = 0; i < 4; ++i)
            values << row.values(preview->getStep(i)->getProjectScene()).first();
        QCOMPARE(values, (QList<int>{101, 102, 12, 13}));
        QCOMPARE(preview->getStep(3)->getSwitchInTime(), QTime(0, 0, 4));
        const int programs = row.project->getProjectProgramsCount();
        QCOMPARE(row.project->getProjectProgramIndex(preview), -1);

        // "Apply", No: program A's scenes overwritten in one macro; undo restores them.
        const QStringList before = ProjectSnapshot::take(*row.project);
        m_prompts->buttons.enqueue(UserPrompts::No);
        effect.saveScene();
        QCOMPARE(row.values(programA->getStep(0)->getProjectScene()), (QList<int>{101}));
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QStringList after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // "Apply", Yes: a new program of new scenes, one undo.
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        m_prompts->texts.enqueue(QStringLiteral("A"));
        effect.saveScene();
        QCOMPARE(m_prompts->offeredTexts.last(), QStringLiteral("merge A with B"));
        QCOMPARE(row.project->getProjectProgramsCount(), programs + 1);
        const auto merged = row.project->getProjectProgramAt(row.project->getProjectProgramIndex(programA) + 1);
        QCOMPARE(merged->getName(), QStringLiteral("A 1"));
        QCOMPARE(row.values(merged->getStep(1)->getProjectScene()), (QList<int>{102}));
        QCOMPARE(row.values(programA->getStep(1)->getProjectScene()), (QList<int>{11}));
        stack.undo();
        after = ProjectSnapshot::take(*row.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Back to two scenes: the player stops.
        QTest::mouseClick(effect.sceneSceneRadio(), Qt::LeftButton, {},
                          QPoint(5, effect.sceneSceneRadio()->height() / 2));
        QVERIFY(!effect.getPlayer()->isPlaying());
    }

    void panelOffersTheProgramEffects()
    {
        effecttest::Panel p;
        for (const QString& name : {QStringLiteral("Image"), QStringLiteral("Reverse program"),
                                    QStringLiteral("Scene Program Merger"), QStringLiteral("Chaser generator")}) {
            const int row = p.row(name);
            QVERIFY2(row >= 0, qPrintable(name));
            p.choose(row);
            QCOMPARE(p.panel.paramsWidget(), p.effect(row)->getParamsWidget());
            QVERIFY(p.effect(row)->getParamsWidget()->isVisible());
        }
        // The chaser through the panel: chosen, fed from the plan, saved as one undo.
        const int row = p.row(QStringLiteral("Chaser generator"));
        p.choose(row);
        auto* chaser = qobject_cast<ChaserGenerator*>(p.effect(row));
        QVERIFY(chaser->requiresControl());
        QTest::mouseClick(chaser->panel()->selectElementsButton(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            emit p.tab.selectionChanged({p.project->getProjectElementAt(i)});
        QCOMPARE(chaser->chaserElements().size(), 3);
        chaser->panel()->sceneComboBox()->setCurrentIndex(1);
        const QStringList before = ProjectSnapshot::take(*p.project);
        m_prompts->texts.enqueue(QStringLiteral("Panel chase"));
        QTest::mouseClick(chaser->getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(p.stack.count(), 1);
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
        auto* toolBox = p.effect(row)->getParamsWidget()->findChild<MultiToolBox*>();
        QVERIFY(toolBox);
        QStringList labels;
        QStringList open;
        for (PageWidget* page : toolBox->pages()) {
            labels << page->getLabel();
            if (page->isExpanded())
                open << page->getLabel();
        }
        QCOMPARE(labels, pages);
        QCOMPARE(open, QStringList{pages.first()});
        QWidget* firstControl = toolBox->widgetAt(0)->findChild<QComboBox*>();
        QVERIFY(firstControl && firstControl->isVisible());
        // The user still opens and closes the pages with their headers.
        PageWidget* second = toolBox->pageAt(1);
        QTest::mouseClick(second->header(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(second->isExpanded());
        QTest::mouseClick(toolBox->pageAt(0)->header(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!toolBox->pageAt(0)->isExpanded());
    }
};

NV_TEST_MAIN(TestProgramEffects)
#include "tst_programeffects.moc"
