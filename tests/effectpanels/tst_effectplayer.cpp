// The player on a manual clock (advance, wrap, stop at the end, preview speed), the
// elements it writes, capturing a scene, and the looping program made from an effect.

#include "core/clock.h"
#include "effectpanels/abstractdynamiceffect.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "widgets/nvbutton.h"
#include "effectpanels/risingfallingdynamiceffect.h"
#include "effectpanels/sineeffect.h"
#include "effecttesthelpers.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/labelsliderdefaulttooltip.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;
using C = ChannelItem;

namespace {

// Red = 100 * x, green = 100 * y, blue = 10 * t; remembers the points it was asked for.
class ProbeEffect : public AbstractDynamicEffect
{
public:
    float length = 2.0f;
    mutable QList<QPointF> asked;

    int getValue(float x, float y, float t, C::channel_type_enum type) const override
    {
        asked.append(QPointF(x, y));
        switch (type) {
        case C::ColorRed:
            return int(100 * x);
        case C::ColorGreen:
            return int(100 * y);
        case C::ColorBlue:
            return int(10 * t);
        default:
            return 7;
        }
    }
    using AbstractDynamicEffect::getValue;
    float getLength() const override { return length; }
    void createProgramByPrompts() { slotCreateProgram(); }
};

struct Plan
{
    std::unique_ptr<Project> project = emptyProject();
    QUndoStack stack;
    QSharedPointer<ProjectElement> inside;
    QSharedPointer<ProjectElement> edge;
    QSharedPointer<ProjectElement> outside;
    QSharedPointer<ProjectElement> unpatched;

    Plan()
    {
        const QList<C::channel_type_enum> rgb{C::ColorRed, C::ColorGreen, C::ColorBlue};
        inside = addElement(*project, QPointF(30, 20), rgb, 0, 0);
        edge = addElement(*project, QPointF(50, 40), rgb, 0, 10);
        outside = addElement(*project, QPointF(50.5, 40), rgb, 0, 20);
        unpatched = addElement(*project, QPointF(20, 30), rgb, 0, -1);
    }
};

} // namespace

class TestEffectPlayer : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
    }
    void cleanup() { Clock::install(nullptr); }

    void advancesByElapsedTimeWrapsAndStops()
    {
        ProbeEffect effect;
        DynamicEffectPlayer* player = effect.getPlayer();
        QSignalSpy stopped(player, &DynamicEffectPlayer::stopped);
        player->play();
        QVERIFY(player->isPlaying());
        m_clock->advance(50);
        player->timeout();
        QCOMPARE(player->getTime(), 0.05f);

        m_clock->advance(1980);  // 2.03 s
        player->timeout();
        QVERIFY(std::fabs(player->getTime() - 0.03f) < 1e-4f);
        QCOMPARE(stopped.count(), 0);

        player->play();
        player->setStopEnd(true);
        m_clock->advance(2030);
        player->timeout();
        QCOMPARE(player->getTime(), 2.0f);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!player->isPlaying());

        // Pause/Resume continues from the kept time; Play starts again at 0.
        player->pauseResume();
        QVERIFY(player->isPlaying());
        QCOMPARE(player->getTime(), 2.0f);
        player->play();
        QCOMPARE(player->getTime(), 0.0f);

        // An effect without length just runs on.
        effect.length = 0;
        player->setStopEnd(false);
        m_clock->advance(5000);
        player->timeout();
        QCOMPARE(player->getTime(), 5.0f);
    }

    void previewSpeedScalesTime()
    {
        ProbeEffect effect;
        DynamicEffectPlayer* player = effect.getPlayer();
        EffectPlayerWidget* controls = player->getPlayerWidget();
        controls->speedSlider()->setValue(750);
        QCOMPARE(player->getAccel(), 550);
        controls->speedSlider()->setValue(1);
        QCOMPARE(player->getAccel(), 10);
        controls->speedSlider()->setValue(1000);
        QCOMPARE(player->getAccel(), 1000);
        player->play();
        m_clock->advance(100);
        player->timeout();
        QCOMPARE(player->getTime(), 1.0f);
        controls->stopAtEndBox()->click();
        m_clock->advance(200);
        player->timeout();
        QCOMPARE(player->getTime(), 2.0f);
        QVERIFY(!player->isPlaying());
    }

    void framesWriteTheElementsUnderTheRectangle()
    {
        Plan plan;
        ProbeEffect effect;
        effect.setProject(plan.project.get());
        effect.setRect(QRectF(10, 0, 40, 40));
        DynamicEffectPlayer* player = effect.getPlayer();
        player->play();
        m_clock->advance(500);
        player->timeout();
        const QSharedPointer<ProjectScene> scene = effect.getEffectScene();
        QCOMPARE(values(plan.inside, scene), (QList<int>{50, 50, 5}));
        QCOMPARE(values(plan.edge, scene), (QList<int>{100, 100, 5}));
        QCOMPARE(values(plan.outside, scene), (QList<int>{0, 0, 0}));
        // The unpatched element is inside but never asked for.
        QVERIFY(!effect.asked.contains(QPointF(0.25, 0.75)));

        // An element moved out of the rectangle loses its values at the next frame.
        plan.inside->setPosition(QPointF(80, 20));
        m_clock->advance(50);
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{0, 0, 0}));

        // A selection with one element inside drives that selection only.
        effect.setProjectElements({plan.edge, plan.outside});
        QCOMPARE(effect.getEffectElements(), (QList<QSharedPointer<ProjectElement>>{plan.edge, plan.outside}));
        effect.setProjectElements({plan.outside});
        QCOMPARE(effect.getEffectElements().size(), 2);  // edge and the unpatched one, in plan order
        effect.setRect(QRectF(10, 0, 0, 40));
        QVERIFY(effect.getEffectElements().isEmpty());
    }

    // The player keeps the elements it writes between frames; each change that decides
    // them, made between two frames, shows at the next frame.
    void changesBetweenFramesReachTheNextFrame()
    {
        Plan plan;
        ProbeEffect effect;
        effect.setProject(plan.project.get());
        effect.setRect(QRectF(10, 0, 40, 40));
        DynamicEffectPlayer* player = effect.getPlayer();
        const QSharedPointer<ProjectScene> scene = effect.getEffectScene();
        player->play();
        m_clock->advance(500);
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{50, 50, 5}));
        const auto at = [&](int address) { return scene->getValue(0, address, false); };

        // Patched: written from now on.
        plan.unpatched->setAddressing(0, 30);
        player->timeout();
        QCOMPARE(values(plan.unpatched, scene), (QList<int>{25, 75, 5}));

        // Repatched: the new channels get the values, the old ones nothing.
        plan.edge->setAddressing(0, 40);
        player->timeout();
        QCOMPARE(values(plan.edge, scene), (QList<int>{100, 100, 5}));
        QCOMPARE((QList<int>{at(10), at(11), at(12)}), (QList<int>{0, 0, 0}));

        // One channel unpatched: the element is no longer addressed and gets nothing.
        plan.inside->getChannelAt(0)->invalidateAddress();
        player->timeout();
        QCOMPARE((QList<int>{at(1), at(2)}), (QList<int>{0, 0}));
        plan.inside->setAddressing(0, 0);
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{50, 50, 5}));

        // A selection inside the rectangle drives only itself; one outside gives the plan back.
        effect.setProjectElements({plan.edge});
        player->timeout();
        QCOMPARE(values(plan.edge, scene), (QList<int>{100, 100, 5}));
        QCOMPARE(values(plan.inside, scene), (QList<int>{0, 0, 0}));
        effect.setProjectElements({plan.outside});
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{50, 50, 5}));

        // Moved into the rectangle, and added to the plan inside it.
        effect.setProjectElements({});
        plan.outside->setPosition(QPointF(40, 40));
        const QSharedPointer<ProjectElement> added =
            addElement(*plan.project, QPointF(20, 10), {C::ColorRed, C::ColorGreen, C::ColorBlue}, 0, 50);
        player->timeout();
        QCOMPARE(values(plan.outside, scene), (QList<int>{75, 100, 5}));
        QCOMPARE(values(added, scene), (QList<int>{25, 25, 5}));

        // A new rectangle: new positions, and what left it is cleared.
        effect.setRect(QRectF(30, 0, 20, 40));
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{0, 50, 5}));
        QCOMPARE(values(added, scene), (QList<int>{0, 0, 0}));
        QCOMPARE(values(plan.unpatched, scene), (QList<int>{0, 0, 0}));

        // Removed from the plan: no longer written.
        plan.project->removeProjectElementAt(plan.project->getProjectElementIndex(plan.inside));
        player->timeout();
        QCOMPARE(values(plan.inside, scene), (QList<int>{0, 0, 0}));
    }

    void capturedSceneGoesThroughTheUndoStack()
    {
        Plan plan;
        ProbeEffect effect;
        effect.setName(QStringLiteral("Probe"));
        effect.setProject(plan.project.get());
        effect.setUndoStack(&plan.stack);
        effect.setRect(QRectF(10, 0, 40, 40));
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        DynamicEffectPlayer* player = effect.getPlayer();
        player->play();
        m_clock->advance(400);
        player->timeout();

        const int scenes = plan.project->getProjectScenesCount();
        prompts->texts.enqueue(QStringLiteral("Captured"));
        QSignalSpy paused(player, &DynamicEffectPlayer::paused);
        QSignalSpy resumed(player, &DynamicEffectPlayer::resumed);
        player->getPlayerWidget()->sceneButton()->click();
        QCOMPARE(prompts->offeredTexts.last(), QStringLiteral("Probe - captured scene"));
        QCOMPARE(plan.project->getProjectScenesCount(), scenes + 1);
        const QSharedPointer<ProjectScene> captured = plan.project->getProjectSceneAt(scenes);
        QCOMPARE(captured->getName(), QStringLiteral("Captured"));
        QVERIFY(captured->getForceSend());
        QCOMPARE(values(plan.inside, captured), (QList<int>{50, 50, 4}));
        QCOMPARE(paused.count(), 1);
        QCOMPARE(resumed.count(), 1);
        QVERIFY(player->isPlaying());
        plan.stack.undo();
        QCOMPARE(plan.project->getProjectScenesCount(), scenes);

        // Cancelled: nothing added. Stopped without project: not even asked.
        prompts->texts.enqueue(QString());
        player->captureScene();
        QCOMPARE(plan.project->getProjectScenesCount(), scenes);
        player->stop();
        effect.setProject(nullptr);
        const int asked = prompts->offeredTexts.size();
        player->captureScene();
        QCOMPARE(prompts->offeredTexts.size(), asked);
        ScriptedPrompts::install();
    }

    void programFromAnEffect_data()
    {
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stepMs");
        QTest::newRow("1 s in 10 steps") << 1.0f << "10" << 10 << 100;
        QTest::newRow("3 s in 7 steps") << 3.0f << "7" << 7 << 428;
        QTest::newRow("no length: 1 s") << 0.0f << "10" << 10 << 100;
        QTest::newRow("negative length: 1 s") << -1.0f << "4" << 4 << 250;
    }
    void programFromAnEffect()
    {
        QFETCH(float, length);
        QFETCH(QString, steps);
        QFETCH(int, count);
        QFETCH(int, stepMs);
        Plan plan;
        ProbeEffect effect;
        effect.length = length;
        effect.setName(QStringLiteral("Probe"));
        effect.setProject(plan.project.get());
        effect.setUndoStack(&plan.stack);
        effect.setRect(QRectF(10, 0, 40, 40));
        const QStringList before = ProjectSnapshot::take(*plan.project);
        const int programs = plan.project->getProjectProgramsCount();
        const int scenes = plan.project->getProjectScenesCount();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        prompts->texts.enqueue(QStringLiteral("Waves"));
        prompts->texts.enqueue(steps);
        effect.createProgramByPrompts();
        QCOMPARE(prompts->offeredTexts.value(1), QStringLiteral("10"));
        QCOMPARE(prompts->asked.value(1).text, QStringLiteral("Number of steps:"));

        QCOMPARE(plan.project->getProjectProgramsCount(), programs + 1);
        QCOMPARE(plan.project->getProjectScenesCount(), scenes + count);
        const QSharedPointer<ProjectProgram> program = plan.project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Waves"));
        QCOMPARE(program->getDescription(), QStringLiteral("Generated by Probe"));
        QVERIFY(program->isLooped());
        QCOMPARE(QTime(0, 0).msecsTo(program->getEndTime()), stepMs);
        QCOMPARE(QTime(0, 0).msecsTo(program->getBrkTime()), stepMs);
        QCOMPARE(program->getStepCount(), count);
        for (int k = 0; k < count; ++k) {
            const QSharedPointer<ProgramStep> step = program->getStep(k);
            QCOMPARE(step->getName(), QStringLiteral("step %1").arg(k + 1));
            QCOMPARE(QTime(0, 0).msecsTo(step->getSwitchInTime()), stepMs);
            QCOMPARE(QTime(0, 0).msecsTo(step->getStepTime()), 0);
            QCOMPARE(step->getProjectScene(), plan.project->getProjectSceneAt(scenes + k));
            QCOMPARE(step->getProjectScene()->getName(), QStringLiteral("Waves - step %1").arg(k + 1));
        }
        // Step k samples t = k * L / n; the unpatched element has no address to take values.
        const float l = length > 0 ? length : 1.0f;
        QCOMPARE(values(plan.inside, program->getStep(1)->getProjectScene()),
                 (QList<int>{50, 50, int(10 * (l / count))}));
        QCOMPARE(values(plan.outside, program->getStep(1)->getProjectScene()), (QList<int>{0, 0, 0}));

        // One undo takes the whole program back out.
        QCOMPARE(plan.stack.count(), 1);
        plan.stack.undo();
        const QStringList after = ProjectSnapshot::take(*plan.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        ScriptedPrompts::install();
    }

    void programNameTakenAndCancelled()
    {
        Plan plan;
        RisingFallingDynamicEffect effect;
        effect.setProject(plan.project.get());
        effect.setUndoStack(&plan.stack);
        effect.setRect(QRectF(10, 0, 40, 40));
        const QString taken = plan.project->getProjectProgramAt(0)->getName();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const int programs = plan.project->getProjectProgramsCount();

        prompts->texts.enqueue(QString());  // name cancelled
        effect.getPlayer()->getPlayerWidget()->programButton()->click();
        prompts->texts.enqueue(QStringLiteral("x"));
        prompts->texts.enqueue(QString());  // step count cancelled
        effect.getPlayer()->getPlayerWidget()->programButton()->click();
        QCOMPARE(plan.project->getProjectProgramsCount(), programs);
        QCOMPARE(plan.stack.count(), 0);

        prompts->texts.enqueue(taken);
        prompts->texts.enqueue(QStringLiteral("2"));
        effect.getPlayer()->getPlayerWidget()->programButton()->click();
        const QSharedPointer<ProjectProgram> program = plan.project->getProjectProgramAt(programs);
        QVERIFY(program->getName() != taken);
        QCOMPARE(program->getStep(0)->getProjectScene()->getName(), program->getName() + QStringLiteral(" - step 1"));
        ScriptedPrompts::install();
    }
};

NV_TEST_MAIN(TestEffectPlayer)
#include "tst_effectplayer.moc"
