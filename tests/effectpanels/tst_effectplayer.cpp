// The player's controls: the preview speed and "Stop at end", capturing a scene, and the
// program button of an effect's panel.

#include "core/clock.h"
#include "effectpanels/effectpanelfactory.h"
#include "effects/probeeffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "widgets/nvbutton.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effects/sineeffect.h"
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

// Drives an effect's player and its control widget on a clock that moves only when a test advances
// it. A test plays the effect, advances the clock and calls timeout() itself, so playing time is
// exact and needs no event loop. Answers to prompts are queued before the click that asks for them
// and are taken in order. Scenes and programs are expected to reach the project through the undo
// stack, and a cancelled prompt must leave both untouched.
class TestEffectPlayerControls : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        // A new clock for each test, so that no time carries over. It has to be in place before a
        // player starts, and cleanup() takes it out again.
        m_clock = new ManualClock;
        Clock::install(m_clock);
    }
    void cleanup() { Clock::install(nullptr); }

    void previewSpeedScalesTime()
    {
        ProbeEffect effect;
        DynamicEffectPlayer* player = effect.getPlayer();
        EffectPlayerWidget panelControls;
        panelControls.setPlayer(player);
        EffectPlayerWidget* controls = &panelControls;
        // The slider position is not the acceleration itself: 750 gives 550, position 1 gives 10,
        // and the top end gives 1000.
        controls->speedSlider()->setValue(750);
        QCOMPARE(player->getAccel(), 550);
        controls->speedSlider()->setValue(1);
        QCOMPARE(player->getAccel(), 10);
        controls->speedSlider()->setValue(1000);
        QCOMPARE(player->getAccel(), 1000);
        player->play();
        // At acceleration 1000, 100 on the clock moves the effect by 1.0, so the next 200 would
        // take it from 1.0 to 3.0.
        m_clock->advance(100);
        player->timeout();
        QCOMPARE(player->getTime(), 1.0f);
        controls->stopAtEndBox()->click();
        m_clock->advance(200);
        player->timeout();
        // With the box ticked the time is held at 2.0 instead of running on to 3.0, and the player
        // stops.
        QCOMPARE(player->getTime(), 2.0f);
        QVERIFY(!player->isPlaying());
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
        // The captured values depend on this moment, so the clock is advanced and the frame
        // computed before the capture.
        m_clock->advance(400);
        player->timeout();

        // The count before the capture is also the index at which the new scene is appended.
        const int scenes = plan.project->getProjectScenesCount();
        prompts->texts.enqueue(QStringLiteral("Captured"));
        QSignalSpy paused(player, &DynamicEffectPlayer::paused);
        QSignalSpy resumed(player, &DynamicEffectPlayer::resumed);
        EffectPlayerWidget controls;
        controls.setPlayer(player);
        controls.sceneButton()->click();
        QCOMPARE(prompts->offeredTexts.last(), QStringLiteral("Probe - captured scene"));
        QCOMPARE(plan.project->getProjectScenesCount(), scenes + 1);
        const QSharedPointer<ProjectScene> captured = plan.project->getProjectSceneAt(scenes);
        QCOMPARE(captured->getName(), QStringLiteral("Captured"));
        QVERIFY(captured->getForceSend());
        QCOMPARE(values(plan.inside, captured), (QList<int>{50, 50, 4}));
        // Capturing interrupts a playing effect exactly once and sets it going again afterwards.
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
        // The number of prompts offered so far; it must not grow when there is neither a running
        // player nor a project.
        const int asked = prompts->offeredTexts.size();
        player->captureScene();
        QCOMPARE(prompts->offeredTexts.size(), asked);
        ScriptedPrompts::install();
    }

    void programNameTakenAndCancelled()
    {
        Plan plan;
        RisingFallingDynamicEffect effect;
        effect.setProject(plan.project.get());
        effect.setUndoStack(&plan.stack);
        effect.setRect(QRectF(10, 0, 40, 40));
        // Needs a fixture with at least one program, whose name is then deliberately reused.
        const QString taken = plan.project->getProjectProgramAt(0)->getName();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const int programs = plan.project->getProjectProgramsCount();

        // The program button asks twice, first for a name and then for a step count. The first
        // click ends at the name and takes one answer; the second gets as far as the count and
        // takes two.
        prompts->texts.enqueue(QString());  // name cancelled
        EffectPanelFactory::playerWidgetFor(&effect)->programButton()->click();
        prompts->texts.enqueue(QStringLiteral("x"));
        prompts->texts.enqueue(QString());  // step count cancelled
        EffectPanelFactory::playerWidgetFor(&effect)->programButton()->click();
        QCOMPARE(plan.project->getProjectProgramsCount(), programs);
        // Giving up at either question leaves no command behind, not even an empty one.
        QCOMPARE(plan.stack.count(), 0);

        prompts->texts.enqueue(taken);
        prompts->texts.enqueue(QStringLiteral("2"));
        EffectPanelFactory::playerWidgetFor(&effect)->programButton()->click();
        const QSharedPointer<ProjectProgram> program = plan.project->getProjectProgramAt(programs);
        // A name already in use is replaced by a different one. The step scenes are named after
        // that final name, not after the text typed in.
        QVERIFY(program->getName() != taken);
        QCOMPARE(program->getStep(0)->getProjectScene()->getName(), program->getName() + QStringLiteral(" - step 1"));
        ScriptedPrompts::install();
    }
};

NV_TEST_MAIN(TestEffectPlayerControls)
#include "tst_effectplayer.moc"
