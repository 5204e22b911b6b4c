// The player on a manual clock (advance, wrap, stop at the end), the elements it writes,
// and the looping program made from an effect.

#include "core/clock.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/effecttesthelpers.h"
#include "effects/probeeffect.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;
using C = ChannelItem;

class TestEffectPlayer : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;

private slots:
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
};

NV_TEST_GUI_MAIN(TestEffectPlayer)
#include "tst_effectplayer.moc"
