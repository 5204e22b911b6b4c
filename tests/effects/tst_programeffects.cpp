// The effects that rework programs and scenes: the chaser list and its drops, the chaser
// generator's steps in its three modes, the program reversal's choice of program, and the
// scene and program merger's arithmetic and alignment.

#include "core/clock.h"
#include "effects/chaserelementsmodel.h"
#include "effects/chasergenerator.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/programtesthelpers.h"
#include "effects/projectscenemerger.h"
#include "effects/reverseprogrameffect.h"
#include "model/hardware/projectelementgroup.h"
#include "model/nvmimedata.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;

// Checks code that rearranges elements and derives new programs and scenes from existing ones. A
// list model keeps the order of elements, a generator moves the values of a reference scene along
// such an order, a reversal picks its program from the project, and a merger combines two scenes
// by channel or by colour and pairs the steps of programs. The chaser cases use dimmers at 10, 20,
// 30 and 40, so a wrong shift shows up as a wrong number. Prompts are installed anew before each
// test, which lets a test count the warnings it caused.
class TestProgramEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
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
        // Taking out rows 0 and 2 leaves Element 2 and Element 4, and the dragged pair goes in
        // behind them in its old order. Qt passes -1 for a drop that is not between rows; here it
        // means the end.
        QTest::newRow("rows 0 and 2 to the end") << QList<int>{0, 2} << -1
                                                 << QStringList{"Element 2", "Element 4", "Element 1", "Element 3"};
        // The drop row is counted in the list as it was before the drag. With two rows taken out
        // in front of it, 4 becomes 4 - 2 = 2, the end of what remains.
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
        // One signal for the whole move, although two rows may change places, so a listener is not
        // told of a list with its rows half moved.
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
        // At row 0 the single element goes in first and the group's members follow in group order,
        // all in front of Element 1.
        QVERIFY(model.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(names(model.elements()),
                 (QStringList{"Element 2", "Element 3", "Element 4", "Element 1"}));

        // A drag without elements is refused by the return value alone, with no warning, unlike
        // the broken drags in the next test.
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
        // Holds the same elements in the same order, so its row 0 would fit the other list too,
        // and just the origin of the drag tells them apart.
        ChaserElementsModel other;
        for (const auto& element : row.elements) {
            model.slotAppendElement(element);
            other.slotAppendElement(element);
        }
        std::unique_ptr<QMimeData> data;
        if (kind == 0 || kind == 1) {
            auto* mime = qobject_cast<NvMimeData*>(model.mimeData({model.index(0)}));
            // Starts from a genuine drag of row 0 and replaces the row list, so the number is the
            // one thing wrong: three elements allow rows 0 to 2.
            mime->setVariant(ChaserElementsModel::m_moveMimeType, QVariant::fromValue(QList<int>{kind == 0 ? 7 : -1}));
            data.reset(mime);
        } else if (kind == 2) {
            data.reset(other.mimeData({other.index(0)}));
        } else {
            data.reset(new QMimeData);
            // The format name is right, but the data are bytes in a plain QMimeData, not a variant
            // in an NvMimeData.
            data->setData(ChaserElementsModel::m_moveMimeType, QByteArray("0"));
        }
        QSignalSpy changed(&model, &ChaserElementsModel::elementsChanged);
        QVERIFY(!model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex()));
        QCOMPARE(names(model.elements()), names(row.elements));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Warning);
    }

    void chaserSteps_data()
    {
        // In a chase, position i of step s takes the value of position i - s, counted round the
        // four: step 1 puts d's 40 on a and a's 10 on b.
        QTest::addColumn<bool>("incremental");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QList<QList<int>>>("steps");
        // a, b, c, d = 10, 20, 30, 40.
        QTest::newRow("chase") << false << false
                               << QList<QList<int>>{{10, 20, 30, 40}, {40, 10, 20, 30}, {30, 40, 10, 20},
                                                    {20, 30, 40, 10}};
        // Without pushing, a's 10 spreads over one more element per step while the rest keep their
        // own values. Step 0 is the state before that, with a at the value of its predecessor d,
        // 40; hence five steps for four elements.
        QTest::newRow("fill") << true << false
                              << QList<QList<int>>{{40, 20, 30, 40}, {10, 20, 30, 40}, {10, 10, 30, 40},
                                                   {10, 10, 10, 40}, {10, 10, 10, 10}};
        // With pushing, the values move on ahead of the fill: position i takes the value of i - s,
        // or a's once that is below 0. Step 2 is 10, 10, 10, 20. Step 3 is all 10 already, and
        // step 4 still follows.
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
        // The values come from this scene and their order from the element list, so both have to
        // be set before createProgram().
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
        // There is a step per list entry, but the shift goes by the element's place among the
        // distinct ones. The third entry is A again, so step 2 has shift 0 and equals the
        // reference scene; step 3 shifts by 2 and puts A's 10 on C.
        effect.setChaserElements(abac);
        auto program = effect.createProgram();
        QCOMPARE(program->getStepCount(), 4);
        QCOMPARE(row.values(program->getStep(1)->getProjectScene()), (QList<int>{30, 10, 20}));
        QCOMPARE(row.values(program->getStep(2)->getProjectScene()), (QList<int>{10, 20, 30}));
        QCOMPARE(row.values(program->getStep(3)->getProjectScene()), (QList<int>{20, 30, 10}));
        QCOMPARE(effect.getLength(), 1.2f);
        effect.setIncremental(true);
        program = effect.createProgram();
        // Filling adds its opening step to the four entries. The numbers now count filled
        // elements: 2 gives 10, 10, 30, and the second A takes it back to 1, which is 10, 20, 30.
        QCOMPARE(program->getStepCount(), 5);
        QCOMPARE(row.values(program->getStep(2)->getProjectScene()), (QList<int>{10, 10, 30}));
        QCOMPARE(row.values(program->getStep(3)->getProjectScene()), (QList<int>{10, 20, 30}));
        QCOMPARE(effect.getLength(), 1.5f);

        // One element, incremental: dark first, then its reference again.
        effect.setChaserElements({row.elements.at(1)});
        // The opening step showed the predecessor's value before; a lone element would be its own
        // predecessor and the step would change nothing, so 0 is used. Elements outside the list
        // keep 10 and 30.
        program = effect.createProgram();
        QCOMPARE(row.values(program->getStep(0)->getProjectScene()), (QList<int>{10, 0, 30}));
        QCOMPARE(row.values(program->getStep(1)->getProjectScene()), (QList<int>{10, 20, 30}));
        // No elements: incremental gives the reference scene, a chase nothing.
        effect.setChaserElements({});
        // A fill has one step more than entries, so an empty one still has a step 0 to read; a
        // chase has as many as entries and ends up with none.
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
        // (100 + 51) / 2 = 75.5 is cut to 75. Target element and target scene come first and
        // third, their sources second and fourth.
        ChaserGenerator::copyElementChannels(rgb, twoReds, target, source);
        // Red takes the average of the two reds; types the source lacks get 0.
        QCOMPARE(effecttest::values(rgb, target), (QList<int>{75, 0, 0, 0}));
    }

    // Setting a project also picks a program from it. The first project stays alive here, so a
    // pointer kept from it would still look valid. With an empty project the choice has to become
    // null, and createProgram() then returns null instead of reversing a program of another
    // project.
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
        // Linear scales A by 100 - ratio percent and B by ratio percent and takes the larger
        // share, not the sum: 255 and 255 at 50 give 127. At 30, A's 255 gives 178.5, cut to 178,
        // and B's 76.5, cut to 76.
        QTest::newRow("linear 50") << int(ProjectSceneMerger::Linear) << 50 << 255 << 255 << 127;
        QTest::newRow("linear 30, A") << int(ProjectSceneMerger::Linear) << 30 << 255 << 0 << 178;
        QTest::newRow("linear 30, B") << int(ProjectSceneMerger::Linear) << 30 << 0 << 255 << 76;
        // Progressive keeps A full up to the middle and B full from there on. At 25, B counts
        // half, 200 * 0.5 = 100, level with A's 100; at 75 it is A that counts half.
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

    // A 16-bit channel holds values up to 65535, so merging must neither cut them to a byte nor
    // limit them to 255.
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
        // Half of 40000 stands against half of 20000 and the larger share is taken; a sum would
        // give 30000.
        const auto linear = ProjectSceneMerger::channelMerge(a, b, project.get(), 50, ProjectSceneMerger::Linear,
                                                             nullptr, {}, {});
        QCOMPARE(channel->getValue(linear), 20000);
    }

    void colourMerge_data()
    {
        // Lightness here is the V of HSV, the largest of the three parts. In the row "mixed" it is
        // 200, so the colour 30, 60, 90 is scaled by 200 / 90 to 67, 133, 200.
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

    // Runs the pair through both modes with the scenes swapped, so the same colour is expected
    // twice, while the dimmer tells which scene it was taken from.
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
        // The check macros return from the lambda, not from the test, so the second call runs even
        // if the first one fails.
        const auto check = [&](const QSharedPointer<ProjectScene>& result, int dimmer) {
            const QList<int> got = effecttest::values(element, result);
            const QList<int> want{expected.red(), expected.green(), expected.blue()};
            for (int i = 0; i < 3; ++i)
                QVERIFY2(qAbs(got.at(i) - want.at(i)) <= 1,
                         qPrintable(QStringLiteral("%1 against %2").arg(got.at(i)).arg(want.at(i))));
            // Dimmers follow the lightness side: 90 and 45 from A in the first call, 210 and 105
            // from B in the second.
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
        // The partner of step i is step i + offset of B, which has three steps; -1 stands for
        // none. Step 2 would need step 3, which wrapping turns into step 0.
        QTest::newRow("offset 1") << 1 << false << QList<int>{1, 2, -1, -1};
        QTest::newRow("offset 1, wrap") << 1 << true << QList<int>{1, 2, 0, 1};
        // For step 0, -5 is moved up by 6 to 1. The % operator of C++ would give -2, so the
        // remainder has to be made positive.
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
        // Wrapping goes by the step count, which is 0 here, so an empty program has to be caught
        // before a remainder is taken and gives null.
        QVERIFY(!ProjectSceneMerger::stepPartner(programOf(*project, QStringLiteral("E"), {}), 0, 0, true));
    }

    // --- merger panel and saving ---
};

NV_TEST_GUILESS_MAIN(TestProgramEffects)
#include "tst_programeffects.moc"
