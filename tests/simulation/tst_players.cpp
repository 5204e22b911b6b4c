/*
 * Runs the players for scenes, masks, programs and shows on a stepped clock and compares what they
 * put out with values worked out by hand. Each test builds a project in memory, creates a player
 * on one of its elements, switches it on and calls run.advance() to let time pass; the result is
 * read from the player's effective scene or from its stage, state and position. The SteppedRun is
 * created ahead of the players, so it outlives them. Many times lie just past a boundary, because
 * a phase ends only once its duration is exceeded: a scene's rise of 2 s still counts as rising at
 * exactly 2000 ms.
 */
#include "model/movielayer.h"
#include "model/moviescene.h"
#include "model/programstep.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/universechannels.h"
#include "support/projectfixture.h"
#include "simulation/maskplayer.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulationtesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace simtest;

namespace {

// Reads what the player puts out in universe 0. The tests expect 0 both for a channel the player
// leaves out and for a player that is off.
int valueOf(const ConfigElementPlayer& player, int channel)
{
    return player.getEffectiveScene()->getValue(0, channel, false);
}

// QTime holds less than a day, so this works for 0 to 86399999 ms; anything beyond gives an
// invalid time.
QTime ms(int milliseconds)
{
    return QTime::fromMSecsSinceStartOfDay(milliseconds);
}

// The step fades in over switchInMs and then holds for stepMs. The two add up, so 1000 and 2000
// make a step of 3 s. The scene may be null, which programStepWithoutScene() makes use of.
QSharedPointer<ProgramStep> step(const QSharedPointer<ProjectScene>& scene, int switchInMs, int stepMs)
{
    auto result = QSharedPointer<ProgramStep>::create();
    result->setProjectScene(scene);
    result->setSwitchInTime(ms(switchInMs));
    result->setStepTime(ms(stepMs));
    return result;
}

// A stream show of 20 ms frames whose channel 0 counts the frames (modulo 250, plus 1)
// and channel 1 stays at 200.
QSharedPointer<ProjectMovie> countingShow(Project& project, int lengthMs)
{
    auto movie = QSharedPointer<ProjectMovie>::create(project.getDriverType(), true);
    movie->setName(QStringLiteral("Counting"));
    // Integer division: 10000 ms give 500 frames, and a length that is no multiple of 20 loses its
    // last part frame.
    const int frames = lengthMs / 20;
    movie->setFramesCount(frames);
    // The stream memory has to be there before the loop writes into the frames.
    movie->allocMemoryForStream(frames);
    for (int f = 0; f < frames; ++f) {
        // The added 1 keeps frame 0 (value 1) apart from a dark channel (value 0). The remainder
        // keeps the value within 1 to 250 and so within a byte; frame 250 is written as 1 again,
        // just like frame 0.
        movie->streamFrame(f)->getArray(0)[0] = static_cast<unsigned char>(f % 250 + 1);
        movie->streamFrame(f)->getArray(0)[1] = 200;
    }
    project.addProjectMovie(movie);
    return movie;
}

// The frame number a counting show shows, -1 when it shows nothing.
int frameShown(const MoviePlayer& player)
{
    // Undoes the added 1: a value of 3 means frame 2, and a dark channel becomes -1. From frame
    // 250 on the result is the remainder, not the frame number itself.
    const int value = player.getEffectiveScene()->getValue(0, 0, false);
    return value - 1;
}

} // namespace

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    void sceneCourse_data();
    void sceneCourse();
    void sceneHoldsWhileInfinite();
    void sceneOffDuringRise();
    void sceneOnDuringFall();
    void sceneToggleAndMasters();
    void sceneLinearRangeAndMasterable();
    void scenePauseOfSimulationKeepsPausedPlayers();
    void maskTypes_data();
    void maskTypes();

    void programCourse_data();
    void programCourse();
    void programEvents();
    void programLoopsAndRepeats();
    void programBreakFadesDownFromWhatItShows();
    void programForcedOff();
    void programStepControls();
    void programSpeedsAndMasters();
    void programZone();
    void programStepWithoutScene();
    void programOfZeroLengthStepsPassesOncePerTick();
    void programStepsRemovedWhilePlaying();

    void showCourse();
    void showRepeatsLoopsAndSpeeds();
    void showPauseAndRestart();
    void showOfLengthZero();
    void showMasters();

    void runningPlayersFollowTheirInputs_data();
    void runningPlayersFollowTheirInputs();
    void editableShowPlaysAsItRenders();
    void showTypeMergeFollowsThePatch();
};

// Scene player

void TestPlayers::sceneCourse_data()
{
    QTest::addColumn<int>("atMs");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stage");
    // R = 2 s, L = 1 s, F = 2 s, scene value 201.
    QTest::newRow("switched on") << 0 << 0 << int(ScenePlayer::Rising);
    QTest::newRow("quarter rise") << 500 << 50 << int(ScenePlayer::Rising);
    // 201 * 0.5 is 100.5 and the expected value is 100: levels are cut to whole numbers, not
    // rounded. The odd scene value makes the difference visible.
    QTest::newRow("half rise") << 1000 << 100 << int(ScenePlayer::Rising);
    QTest::newRow("end of rise") << 2000 << 201 << int(ScenePlayer::Rising);
    QTest::newRow("hold") << 2050 << 201 << int(ScenePlayer::Hold);
    QTest::newRow("hold end") << 3000 << 201 << int(ScenePlayer::Hold);
    // The 50 ms beyond the hold already count as fall: 201 * (1 - 0.05 / 2) is 195.98, cut to 195.
    QTest::newRow("falling") << 3050 << 195 << int(ScenePlayer::Falling);
    QTest::newRow("half fall") << 4000 << 100 << int(ScenePlayer::Falling);
    QTest::newRow("end of fall") << 5000 << 0 << int(ScenePlayer::Falling);
    // At exactly 5000 ms the fall has reached 0 but still counts as running; the next 50 ms switch
    // the player off.
    QTest::newRow("off") << 5050 << 0 << int(ScenePlayer::Off);
}

// Each row runs a new player from 0 up to its own time, so no row depends on another. The timer
// has to run in every stage but Off, and has to stop there.
void TestPlayers::sceneCourse()
{
    QFETCH(int, atMs);
    QFETCH(int, value);
    QFETCH(int, stage);
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{10, 201}}, 2000, 1000, 2000, false);
    ScenePlayer player(scene, project.get());
    player.on();
    run.advance(atMs);
    QCOMPARE(valueOf(player, 10), value);
    QCOMPARE(player.stage(), stage);
    QCOMPARE(player.isTimerActive(), stage != ScenePlayer::Off);
}

// An infinite scene ignores its hold time of 1 s: after a minute it still holds, and it takes
// off() to end it. With a fall of 0 it is dark shortly after.
void TestPlayers::sceneHoldsWhileInfinite()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{10, 200}}, 0, 1000, 0, true);
    ScenePlayer player(scene, project.get());
    player.on();
    run.advance(60000);
    QCOMPARE(player.stage(), int(ScenePlayer::Hold));
    QCOMPARE(valueOf(player, 10), 200);
    player.off();
    run.advance(100);
    QVERIFY(!player.isOn());
    QCOMPARE(valueOf(player, 10), 0);
}

void TestPlayers::sceneOffDuringRise()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{10, 201}}, 2000, 0, 2000, true);
    {
        ScenePlayer player(scene, project.get());
        player.on();
        run.advance(1000);
        player.off();
        // The fall goes on from the level reached.
        QCOMPARE(player.stageTime(), 1.0);
        run.advance(50);
        // The fall was entered at its middle, so 1.05 of its 2 s have passed: 1 - 1.05 / 2 = 0.475
        // of the scene value is left.
        QCOMPARE(valueOf(player, 10), int(201 * 0.475f));
    }
    ScenePlayer player(scene, project.get());
    player.on();
    run.advance(1000);
    // Here off() brings a time of its own, and half of 4 s puts stageTime at 2.0. The channel
    // reads 0 after 50 ms, yet the player stays on until the 4 s are exceeded: 2.0 + 0.05 + 1.95
    // is exactly 4.0, and the 50 ms after that end it.
    player.off(4.0f);
    QCOMPARE(player.stageTime(), 2.0);
    run.advance(50);
    QCOMPARE(valueOf(player, 10), 0);
    run.advance(1950);
    QVERIFY(player.isOn());
    run.advance(50);
    QVERIFY(!player.isOn());
}

void TestPlayers::sceneOnDuringFall()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{10, 200}}, 4000, 0, 2000, true);
    ScenePlayer player(scene, project.get());
    player.on();
    run.advance(4050);
    QCOMPARE(player.stage(), int(ScenePlayer::Hold));
    player.off();
    run.advance(500);
    player.on();
    QCOMPARE(player.stage(), int(ScenePlayer::Rising));
    // 0.5 s into a fall of 2 s the level is 0.75, so the rise of 4 s is entered at 3.0 s. The
    // channel has 200 * 0.75 = 150 without waiting for a tick, which keeps the light from jumping
    // when a falling scene is switched on again.
    QCOMPARE(player.stageTime(), 3.0);
    QCOMPARE(valueOf(player, 10), 150);
}

void TestPlayers::sceneToggleAndMasters()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{10, 200}}, 1000, 0, 1000, true);
    ScenePlayer player(scene, project.get());
    player.toggle();
    QCOMPARE(player.stage(), int(ScenePlayer::Rising));
    // Masters are clamped to 0 and 255, whether they come from setMaster() or from increase() and
    // decrease().
    player.setMaster(300);
    QCOMPARE(player.getMaster(), 255);
    player.increase();
    QCOMPARE(player.getMaster(), 255);
    player.setMaster(-5);
    QCOMPARE(player.getMaster(), 0);
    player.decrease();
    QCOMPARE(player.getMaster(), 0);
    // On during a rise leaves the master, toggling into a fall resets it.
    player.on();
    QCOMPARE(player.getMaster(), 0);
    player.toggle();
    QCOMPARE(player.stage(), int(ScenePlayer::Falling));
    QCOMPARE(player.getMaster(), 255);
    player.setMaster(10);
    // The way back up resets the master too, here from 10 to 255.
    player.toggle();
    QCOMPARE(player.stage(), int(ScenePlayer::Rising));
    QCOMPARE(player.getMaster(), 255);
}

void TestPlayers::sceneLinearRangeAndMasterable()
{
    SteppedRun run;
    auto project = smallProject();
    outputSetting(*project, 0, 10)->setRange(20, 200);
    setMasterable(*project, 0, 11, true);
    setMasterable(*project, 0, 12, false);
    const auto scene = addScene(*project, {{10, 255}, {11, 255}, {12, 255}}, 1000, 0, 0, true);
    scene->setMasterValue(128);
    ScenePlayer player(scene, project.get());
    player.on();
    // The start clamps to 20 as well: 20 from the first tick.
    QCOMPARE(valueOf(player, 10), 20);
    run.advance(500);
    // The range scales the level linearly: halfway up the channel has 20 + (200 - 20) * 0.5 = 110,
    // and at the top 200, although the scene asks for 255.
    QCOMPARE(valueOf(player, 10), 20 + 90);
    run.advance(550);
    QCOMPARE(valueOf(player, 10), 200);
    // The scene's master acts on the masterable channel: 255 * 128 / 255 = 128. Channel 12 is not
    // masterable and keeps its full value.
    QCOMPARE(valueOf(player, 11), 128);
    QCOMPARE(valueOf(player, 12), 255);
    player.setMaster(128);
    run.advance(50);
    // The scene's master and the player's multiply: 128 * 128 / 65025 is about 0.252, which leaves
    // 64 of 255.
    QCOMPARE(valueOf(player, 11), int(255 * float(128 * 128) / 65025.0f));
    QCOMPARE(valueOf(player, 12), 255);
    player.off();
    run.advance(100);
    // The lower end of 20 holds only for a running player. Once it is off the channel goes to 0,
    // below its range.
    QCOMPARE(valueOf(player, 10), 0);
}

void TestPlayers::scenePauseOfSimulationKeepsPausedPlayers()
{
    SteppedRun run;
    auto project = smallProject();
    const auto a = addScene(*project, {{10, 200}}, 1000, 0, 0, true);
    const auto b = addScene(*project, {{11, 200}}, 1000, 0, 0, true);
    ScenePlayer first(a, project.get());
    ScenePlayer second(b, project.get());
    first.on();
    second.on();
    // There are two kinds of pause. pause() holds this one player until it is told to go on, while
    // pausePlayer() and resumePlayer() wrap a pause of the whole simulation. The resume must not
    // wake a player that was paused before.
    second.pause();
    first.pausePlayer();
    second.pausePlayer();
    run.advance(5000);
    QCOMPARE(first.stageTime(), 0.0);
    first.resumePlayer();
    second.resumePlayer();
    QVERIFY(first.isTimerActive());
    QVERIFY(!second.isTimerActive());
    // The 5 s of pause are not made up: just these 500 ms count, half of the 1 s rise, so the
    // first scene shows 200 * 0.5 = 100.
    run.advance(500);
    QCOMPARE(valueOf(first, 10), 100);
    QCOMPARE(valueOf(second, 11), 0);
}

void TestPlayers::maskTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maskValue");
    QTest::addColumn<bool>("masterable");
    QTest::addColumn<int>("atMs");
    QTest::addColumn<int>("expected");
    // Rising over 1 s.
    QTest::newRow("proportional 0, full") << int(ProjectMask::Proportional) << 0 << true << 1050 << 0;
    // With a mask value of 0 the channel goes from 255 down to 0 during the rise: the middle is
    // 127.5, cut to 127.
    QTest::newRow("proportional 0, half") << int(ProjectMask::Proportional) << 0 << true << 500 << 127;
    // A minimal mask comes up from 0, so half the rise gives half of 200.
    QTest::newRow("minimal 200, half") << int(ProjectMask::Minimal) << 200 << true << 500 << 100;
    // A maximal mask moves the other way: it starts at 255 and comes down to its value of 100.
    QTest::newRow("maximal 100, start") << int(ProjectMask::Maximal) << 100 << true << 0 << 255;
    // A channel that is not masterable takes no part in the fade: it has the mask's value from the
    // first moment.
    QTest::newRow("not masterable, rising") << int(ProjectMask::Minimal) << 200 << false << 0 << 200;
}

void TestPlayers::maskTypes()
{
    QFETCH(int, type);
    QFETCH(int, maskValue);
    QFETCH(bool, masterable);
    QFETCH(int, atMs);
    QFETCH(int, expected);
    SteppedRun run;
    auto project = smallProject();
    setMasterable(*project, 0, 10, masterable);
    auto mask = QSharedPointer<ProjectMask>::create();
    mask->setMaskType(ProjectMask::ProjectMaskType(type));
    mask->setValue(0, 10, maskValue, true);
    mask->setRisingTime(ms(1000));
    mask->setInfiniteTime(true);
    project->addProjectMask(mask);
    MaskPlayer player(mask, project.get());
    // The spy is set up before on(), so it also catches a change announced while switching on. The
    // rows at 0 ms let no time pass and depend on that.
    QSignalSpy changes(player.getEffectiveScene().data(), &ProjectScene::allValuesChanged);
    player.on();
    run.advance(atMs);
    QCOMPARE(valueOf(player, 10), expected);
    QVERIFY(!changes.isEmpty());
}

// Program player

void TestPlayers::programCourse_data()
{
    QTest::addColumn<int>("atMs");
    QTest::addColumn<int>("value1");
    QTest::addColumn<int>("value2");
    // Steps of 1 s switch-in and 2 s hold into scenes of 200 on channel 1 and 100 on
    // channel 2; end time 1 s.
    QTest::newRow("start") << 0 << 0 << 0;
    QTest::newRow("rising into step 1") << 750 << 150 << 0;
    QTest::newRow("step 1") << 2010 << 200 << 0;
    // 0.75 s into the second step's switch-in: step 1 has faded to 200 * 0.25 = 50 while step 2
    // has come up to 100 * 0.75 = 75.
    QTest::newRow("crossfade") << 3750 << 50 << 75;
    QTest::newRow("step 2") << 5010 << 0 << 100;
    // The end fade goes from what the program shows down to 0.
    QTest::newRow("end fade") << 6750 << 0 << 25;
    // Two steps of 3 s and the end time of 1 s make 7 s, so 7020 lies just past the end.
    QTest::newRow("ended") << 7020 << 0 << 0;
}

void TestPlayers::programCourse()
{
    QFETCH(int, atMs);
    QFETCH(int, value1);
    QFETCH(int, value2);
    SteppedRun run;
    auto project = smallProject();
    const auto first = addScene(*project, {{1, 200}});
    const auto second = addScene(*project, {{2, 100}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(first, 1000, 2000));
    program->addStep(step(second, 1000, 2000));
    program->setLoopProgram(false);
    program->setRepeat(1);
    program->setEndTime(ms(1000));
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    player.on();
    run.advance(atMs);
    QCOMPARE(valueOf(player, 1), value1);
    QCOMPARE(valueOf(player, 2), value2);
    QCOMPARE(player.isOn(), atMs < 7020);
}

// stepEvent is emitted for each step entered, even for one without an event, and then carries a
// null pointer. chainEvent has been emitted once by 7100 ms, when the 7 s of steps and end fade
// are over and the player has switched itself off.
void TestPlayers::programEvents()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 200}});
    auto stepEvent = QSharedPointer<ProjectEvent>::create();
    auto chain = QSharedPointer<ProjectEvent>::create();
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(scene, 1000, 2000));
    program->addStep(step(scene, 1000, 2000));
    program->getStep(1)->setProjectEvent(stepEvent);
    program->setLoopProgram(false);
    program->setEndTime(ms(1000));
    program->setChainEvent(chain);
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    QSignalSpy steps(&player, &ProgramPlayer::stepEvent);
    QSignalSpy chains(&player, &ProgramPlayer::chainEvent);
    player.on();
    run.advance(7100);
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(0).at(0).value<QSharedPointer<ProjectEvent>>(), QSharedPointer<ProjectEvent>());
    QCOMPARE(steps.at(1).at(0).value<QSharedPointer<ProjectEvent>>(), stepEvent);
    QCOMPARE(chains.count(), 1);
    QCOMPARE(chains.at(0).at(0).value<QSharedPointer<ProjectEvent>>(), chain);
    QVERIFY(!player.isOn());
    QVERIFY(!player.isTimerActive());
}

void TestPlayers::programLoopsAndRepeats()
{
    SteppedRun run;
    auto project = smallProject();
    const auto first = addScene(*project, {{1, 200}});
    const auto second = addScene(*project, {{2, 100}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(first, 1000, 2000));
    program->addStep(step(second, 1000, 2000));
    program->setEndTime(ms(1000));
    project->addProjectProgram(program);

    program->setLoopProgram(true);
    ProgramPlayer looping(program, project.get());
    looping.on();
    // After step 2 the program crossfades back into step 1, pass after pass.
    run.advance(6000 * 5 + 750);
    QVERIFY(looping.isOn());
    QCOMPARE(looping.getCurrentStepIndex(), 0);
    QCOMPARE(valueOf(looping, 1), 150);
    QCOMPARE(valueOf(looping, 2), 25);
    QCOMPARE(looping.repeatsDone(), 5);
    // Both players work on the same program, so this one is switched off before the loop setting
    // changes under it.
    looping.off(true);

    program->setLoopProgram(false);
    program->setRepeat(2);
    ProgramPlayer twice(program, project.get());
    twice.on();
    run.advance(6000 + 2010);
    QVERIFY(twice.isOn());
    QCOMPARE(valueOf(twice, 1), 200);
    // 8010 ms and 5020 ms make 13030 ms, just past two passes of 6 s and a single end time of 1 s.
    run.advance(4000 + 1020);
    QVERIFY(!twice.isOn());
}

void TestPlayers::programBreakFadesDownFromWhatItShows()
{
    SteppedRun run;
    auto project = smallProject();
    const auto first = addScene(*project, {{1, 200}});
    const auto second = addScene(*project, {{1, 40}, {2, 100}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(first, 1000, 2000));
    program->addStep(step(second, 1000, 2000));
    program->setBrkTime(ms(2000));
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    QSignalSpy chains(&player, &ProgramPlayer::chainEvent);
    player.on();
    // Step 2 holds from 4 s to 6 s, so at 4500 ms the crossfade is over and the program shows that
    // step alone.
    run.advance(4500);
    QCOMPARE(valueOf(player, 1), 40);
    QCOMPARE(valueOf(player, 2), 100);
    player.off();
    QCOMPARE(player.state(), int(ProgramPlayer::Breaking));
    // From step 2's values down to 0, never through step 1's values.
    QCOMPARE(valueOf(player, 1), 40);
    run.advance(1000);
    QCOMPARE(valueOf(player, 1), 20);
    QCOMPARE(valueOf(player, 2), 50);
    // After 1980 of the 2000 ms about a hundredth is left, 0.4 and 1, and the 60 ms that follow
    // end the break. A program that is broken off still emits its chain event.
    run.advance(980);
    QVERIFY(valueOf(player, 1) <= 1);
    QVERIFY(valueOf(player, 2) <= 1);
    run.advance(60);
    QVERIFY(!player.isOn());
    QCOMPARE(chains.count(), 1);
}

void TestPlayers::programForcedOff()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 200}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(scene, 0, 2000));
    program->setBrkTime(ms(2000));
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    QSignalSpy chains(&player, &ProgramPlayer::chainEvent);
    player.on();
    // A switch-in of 0 shows the step at once.
    QCOMPARE(valueOf(player, 1), 200);
    run.advance(40);
    // Forcing skips the break time of 2 s: the player is off and dark at once, without a tick. The
    // chain event goes out all the same.
    player.off(true);
    QVERIFY(!player.isOn());
    QCOMPARE(chains.count(), 1);
    QCOMPARE(valueOf(player, 1), 0);
}

void TestPlayers::programStepControls()
{
    SteppedRun run;
    auto project = smallProject();
    const auto first = addScene(*project, {{1, 200}});
    const auto second = addScene(*project, {{2, 100}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(first, 0, 2000));
    program->addStep(step(second, 0, 2000));
    program->getStep(0)->setInfiniteTime(true);
    program->setLoopProgram(false);
    program->setBrkTime(ms(0));
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    player.on();
    run.advance(60000);
    // An infinite step holds until told.
    QCOMPARE(player.getCurrentStepIndex(), 0);
    QVERIFY(player.isFirstStep());
    QCOMPARE(player.getNextStep(), program->getStep(1));
    // The first step has none before it as long as the program does not loop. Once looping is
    // turned on further down, prev() wraps from step 0 to the last one, index 1.
    QCOMPARE(player.getPrevStep(), QSharedPointer<ProgramStep>());
    player.next();
    QCOMPARE(player.getCurrentStepIndex(), 1);
    QVERIFY(player.isLastStep());
    // A step reached by hand with a switch-in of 0 is on the channels at once; no time has passed
    // since next().
    QCOMPARE(valueOf(player, 2), 100);
    player.prev();
    QCOMPARE(player.getCurrentStepIndex(), 0);
    // Before the first step of a program that does not loop: broken off.
    player.prev();
    QCOMPARE(player.state(), int(ProgramPlayer::Breaking));
    // Even a break time of 0 goes through the Breaking state, which then lasts until the timer
    // runs again.
    run.advance(30);
    QVERIFY(!player.isOn());

    program->setLoopProgram(true);
    player.on();
    player.prev();
    QCOMPARE(player.getCurrentStepIndex(), 1);
    player.restart();
    QCOMPARE(player.getCurrentStepIndex(), 0);
}

void TestPlayers::programSpeedsAndMasters()
{
    SteppedRun run;
    auto project = smallProject();
    setMasterable(*project, 0, 1, true);
    setMasterable(*project, 0, 2, false);
    const auto scene = addScene(*project, {{1, 255}, {2, 255}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(scene, 2000, 2000));
    project->addProjectProgram(program);
    {
        ProgramPlayer player(program, project.get());
        // Speed is a percentage: at 50 the 1200 ms count as 0.6 s. Values above 255 are clamped,
        // and at 0 the program stands still, so the next 1200 ms leave stateTime where it was.
        player.setAccel(50);
        player.on();
        run.advance(1200);
        QCOMPARE(player.stateTime(), 0.6);
        player.setAccel(300);
        QCOMPARE(player.getAccel(), 255);
        player.setAccel(0);
        run.advance(1200);
        QCOMPARE(player.stateTime(), 0.6);
    }
    // This speed belongs to the program, not to a player, so it reaches a player whose own speed
    // was not touched: 510 ms count as 1.02 s.
    program->setAccel(200);
    ProgramPlayer fast(program, project.get());
    fast.on();
    run.advance(510);
    QCOMPARE(fast.stateTime(), 1.02);
    // The master is changed on the running program and works without a new start. The step fades
    // from its scene into the same scene, so the values stay level at 128 and 255 wherever the
    // pass happens to be.
    program->setMasterValue(128);
    run.advance(2000);
    QCOMPARE(valueOf(fast, 1), 128);
    QCOMPARE(valueOf(fast, 2), 255);
}

// A zone limits a program to the channels of its elements. The scene sets both channels, but just
// the dimmer on channel 1 belongs to the zone, so channel 2 stays at 0.
void TestPlayers::programZone()
{
    SteppedRun run;
    auto project = smallProject();
    const auto inside = addDimmer(*project, 0, 1);
    addDimmer(*project, 0, 2);
    const auto zone = addZone(*project, {inside});
    const auto scene = addScene(*project, {{1, 200}, {2, 200}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(scene, 0, 2000));
    program->setProjectZone(zone);
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    player.on();
    QCOMPARE(valueOf(player, 1), 200);
    QCOMPARE(valueOf(player, 2), 0);
}

// A step with a null scene is a dark step, not an error: it is entered like the others and takes
// the channels of the step before it down to 0.
void TestPlayers::programStepWithoutScene()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 200}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    program->addStep(step(scene, 0, 1000));
    program->addStep(step(QSharedPointer<ProjectScene>(), 0, 1000));
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    player.on();
    QCOMPARE(valueOf(player, 1), 200);
    run.advance(1020);
    QCOMPARE(player.getCurrentStepIndex(), 1);
    QCOMPARE(valueOf(player, 1), 0);
}

void TestPlayers::programOfZeroLengthStepsPassesOncePerTick()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 200}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    for (int i = 0; i < 3; ++i)
        program->addStep(step(scene, 0, 0));
    program->setLoopProgram(true);
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    QSignalSpy steps(&player, &ProgramPlayer::stepEvent);
    player.on();
    // Each tick ends, having gone once round the program.
    run.advance(300);
    QVERIFY(player.isOn());
    // on() enters step 0, and each of the ten ticks in 300 ms may then go once through three
    // steps, which allows 31 events and 10 passes. Without such a limit, looping steps of no
    // length would follow one another inside a single tick without end.
    QVERIFY(steps.count() <= 1 + 3 * 10);
    QVERIFY(player.repeatsDone() <= 10);
}

void TestPlayers::programStepsRemovedWhilePlaying()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 200}});
    auto program = QSharedPointer<ProjectProgram>::create(project->getDriverType());
    for (int i = 0; i < 4; ++i)
        program->addStep(step(scene, 0, 1000));
    program->getStep(3)->setInfiniteTime(true);
    program->setLoopProgram(true);
    project->addProjectProgram(program);
    ProgramPlayer player(program, project.get());
    // Playing starts right at step 3, which is infinite and therefore holds while steps are taken
    // away.
    player.on(3);
    QCOMPARE(player.getCurrentStepIndex(), 3);
    // After both removals the player's index 3 lies past the two steps that are left. prev() has
    // to bring it back into range and lands on 1, the last step.
    program->removeStep(3);
    program->removeStep(2);
    player.prev();
    QCOMPARE(player.getCurrentStepIndex(), 1);
    QCOMPARE(player.getCurrentProgramStep(), program->getStep(1));
    // The same with next(): the current step is removed, one step is left, and the looping program
    // goes on at index 0.
    player.on(1);
    program->removeStep(1);
    player.next();
    QCOMPARE(player.getCurrentStepIndex(), 0);
    QCOMPARE(player.getCurrentProgramStep(), program->getStep(0));
    QCOMPARE(valueOf(player, 1), 200);
}

// Show player

void TestPlayers::showCourse()
{
    SteppedRun run;
    auto project = smallProject();
    const auto movie = countingShow(*project, 10000);
    auto chain = QSharedPointer<ProjectEvent>::create();
    movie->setChainEvent(chain);
    MoviePlayer player(movie, project.get());
    QSignalSpy chains(&player, &MoviePlayer::chainEvent);
    player.on();
    QVERIFY(player.isOn());
    // Nothing until the first tick.
    QCOMPARE(frameShown(player), -1);
    // 50 ms at 20 ms a frame is 2.5, so frame 2 is on show.
    run.advance(50);
    QCOMPARE(frameShown(player), 2);
    // 5000 ms is frame 250, where the counter starts over, so the helper reports 0.
    run.advance(4950);
    QCOMPARE(frameShown(player), 250 % 250);
    // At exactly 10 s the show is still on. The 50 ms after that end it, clear its output and emit
    // the chain event once.
    run.advance(5000);
    QVERIFY(player.isOn());
    run.advance(50);
    QVERIFY(!player.isOn());
    QVERIFY(!player.isTimerActive());
    QCOMPARE(frameShown(player), -1);
    QCOMPARE(chains.count(), 1);
    QCOMPARE(chains.at(0).at(0).value<QSharedPointer<ProjectEvent>>(), chain);
}

void TestPlayers::showRepeatsLoopsAndSpeeds()
{
    SteppedRun run;
    auto project = smallProject();
    const auto movie = countingShow(*project, 10000);
    movie->setRepeat(3);
    {
        MoviePlayer player(movie, project.get());
        player.on();
        // 23.5 s is 3.5 s into the third pass of 10 s: the position counts within the pass, not
        // from the start. Three passes make 30 s, and only time beyond them ends the show.
        run.advance(23500);
        QCOMPARE(player.getPosition(), 3.5f);
        run.advance(6500);
        QVERIFY(player.isOn());
        run.advance(50);
        QVERIFY(!player.isOn());
    }
    // Looping overrides the repeat count of 3: at 95 s the show is still on, 5 s into its tenth
    // pass.
    movie->setLoopMovie(true);
    {
        MoviePlayer player(movie, project.get());
        player.on();
        run.advance(95000);
        QVERIFY(player.isOn());
        QCOMPARE(player.getPosition(), 5.0f);
        // The position wraps, so it keeps its precision however long the show runs.
        QVERIFY(player.rawPosition() < 10.0);
        player.off();
        QVERIFY(!player.isOn());
    }
    movie->setAccel(50);
    // The three speeds multiply: 0.5 from the movie, 2.0 from the player and 3.0 from outside make
    // 3.0, so 1 s moves the position by 3 s.
    MoviePlayer player(movie, project.get());
    player.setAccel(200);
    player.setForeignTimeAccel(3.0f);
    player.on();
    run.advance(1000);
    QCOMPARE(player.getPosition(), 3.0f);
}

void TestPlayers::showPauseAndRestart()
{
    SteppedRun run;
    auto project = smallProject();
    const auto movie = countingShow(*project, 10000);
    MoviePlayer player(movie, project.get());
    player.on();
    run.advance(2000);
    // The 5 s spent paused do not count, and on() picks up the kept position instead of starting
    // over: 2 s and 1 s make 3 s.
    player.pause();
    run.advance(5000);
    player.on();
    run.advance(1000);
    QCOMPARE(player.getPosition(), 3.0f);
    // restart() puts frame 0 on the channels itself, whereas a show switched on with on() stays
    // dark until its first tick.
    player.restart();
    QCOMPARE(player.getPosition(), 0.0f);
    QCOMPARE(frameShown(player), 0);
    player.off();

    // Restarting a show that is off starts it playing.
    MoviePlayer stopped(movie, project.get());
    stopped.restart();
    QVERIFY(stopped.isOn());
    QVERIFY(stopped.isTimerActive());
    run.advance(1000);
    QCOMPARE(stopped.getPosition(), 1.0f);
}

void TestPlayers::showOfLengthZero()
{
    SteppedRun run;
    auto project = smallProject();
    auto movie = QSharedPointer<ProjectMovie>::create(project->getDriverType(), true);
    // With no frames the length is 0. Played once, the show ends at the first chance and still
    // emits its chain event. Looping, it stays on at position 0, so wrapping the position has to
    // cope with a length of 0, by which no remainder can be taken.
    movie->setFramesCount(0);
    project->addProjectMovie(movie);
    QCOMPARE(movie->getLengthMs(), 0);
    MoviePlayer player(movie, project.get());
    QSignalSpy chains(&player, &MoviePlayer::chainEvent);
    player.on();
    run.advance(50);
    QVERIFY(!player.isOn());
    QCOMPARE(chains.count(), 1);

    movie->setLoopMovie(true);
    player.on();
    run.advance(500);
    QVERIFY(player.isOn());
    QCOMPARE(player.getPosition(), 0.0f);
}

void TestPlayers::showMasters()
{
    SteppedRun run;
    auto project = smallProject();
    setMasterable(*project, 0, 1, true);
    const auto movie = countingShow(*project, 10000);
    // On the masterable channel 200 * 128 / 255 is 100.39, cut to 100.
    movie->setMasterValue(128);
    MoviePlayer player(movie, project.get());
    player.on();
    run.advance(50);
    // Channel 1 stays at 200 in every frame; the frame counter is not masterable.
    QCOMPARE(player.getEffectiveScene()->getValue(0, 1, false), int(200 * float(double(128) / 255.0)));
    QCOMPARE(frameShown(player), 2);
    // The player's own master works together with the movie's: at 0 the masterable channel is dark
    // although the movie still stands at 128.
    player.setMaster(0);
    run.advance(50);
    QCOMPARE(player.getEffectiveScene()->getValue(0, 1, false), 0);
}

// What a player computed is kept while its inputs stay the same; every input that
// changes while it runs shows on the next tick.

enum class RunningChange { SceneValue, ValueWrittenInPlace, PlayerMaster, ElementPatchedAnew, SceneZone, ZoneMembers };

void TestPlayers::runningPlayersFollowTheirInputs_data()
{
    QTest::addColumn<bool>("program");
    // The change travels as an int, so the enum needs no registration with Qt's meta types; the
    // test casts it back.
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("channel1");
    QTest::addColumn<int>("channel2");
    // Before the change: a dimmer patched at 1 (masterable), another at 2 on a channel
    // set never masterable, the scene at 200 on both, the player's master at 128: 100
    // and 200. The zone holds the first dimmer.
    const struct
    {
        const char* name;
        RunningChange change;
        // Expected 50 ms after the change. 100 is 200 * 128 / 255, and 50 is the same master on a
        // written value of 100. 200 stands where nothing dims the channel: the player's master is
        // at 255, or the fixture has moved away. 0 means that the channel has dropped out of the
        // zone.
        int channel1;
        // No master reaches this channel, so the scene's own value is expected, or 0 when its
        // dimmer is outside the zone.
        int channel2;
    } rows[] = {
        {"scene value", RunningChange::SceneValue, 100, 120},
        {"value written in place", RunningChange::ValueWrittenInPlace, 50, 200},
        {"player master", RunningChange::PlayerMaster, 200, 200},
        {"element patched anew", RunningChange::ElementPatchedAnew, 200, 200},
        {"scene zone", RunningChange::SceneZone, 100, 0},
        {"zone members", RunningChange::ZoneMembers, 0, 200},
    };
    // Both kinds of player have to meet the same expectations, which makes twelve rows with names
    // such as "program, scene zone".
    for (const bool program : {false, true}) {
        for (const auto& row : rows) {
            QTest::addRow("%s, %s", program ? "program" : "scene", row.name)
                << program << int(row.change) << row.channel1 << row.channel2;
        }
    }
}

// Lets the player settle on an output, changes one input and expects the new output 50 ms later.
// The player is held through its base class, so scene and program go through the same steps.
void TestPlayers::runningPlayersFollowTheirInputs()
{
    QFETCH(bool, program);
    QFETCH(int, change);
    QFETCH(int, channel1);
    QFETCH(int, channel2);
    SteppedRun run;
    auto project = smallProject();
    setMasterable(*project, 0, 2, false);
    const auto dimmer = addDimmer(*project, 0, 1);
    const auto other = addDimmer(*project, 0, 2);
    const auto scene = addScene(*project, {{1, 200}, {2, 200}});
    const auto zone = addZone(*project, {dimmer});
    std::unique_ptr<ConfigElementPlayer> player;
    if (program) {
        auto p = QSharedPointer<ProjectProgram>::create(project->getDriverType());
        // A single step of 60 s without switch-in outlasts the test, so a difference in the output
        // can come only from the changed input.
        p->addStep(step(scene, 0, 60000));
        project->addProjectProgram(p);
        player = std::make_unique<ProgramPlayer>(p, project.get());
    } else {
        player = std::make_unique<ScenePlayer>(scene, project.get());
    }
    player->on();
    // Set after the start, because starting can put the master back to 255, as
    // sceneToggleAndMasters() shows for toggle().
    player->setMaster(128);
    run.advance(200);
    QCOMPARE(valueOf(*player, 1), 100);
    QCOMPARE(valueOf(*player, 2), 200);

    switch (RunningChange(change)) {
    case RunningChange::SceneValue:
        scene->setValue(0, 2, 120);
        break;
    case RunningChange::ValueWrittenInPlace: {
        // This write goes past setValue(), straight into the array. The lock is held for the write
        // and given back at the end of this block, before time moves on and the player reads the
        // scene.
        QMutexLocker lock(&scene->getLock());
        scene->getDriverChannelsArray(0)[1] = 100;
        break;
    }
    case RunningChange::PlayerMaster:
        player->setMaster(255);
        break;
    case RunningChange::ElementPatchedAnew:
        // Channel 1 loses its fixture, and with it its master.
        dimmer->setAddressing(0, 5);
        break;
    case RunningChange::SceneZone:
        scene->setProjectZone(zone);
        break;
    case RunningChange::ZoneMembers:
        // The zone is put in force and its effect checked first, so the player has already worked
        // with the old members. The swap that follows leaves the scene pointing at the same zone,
        // and the player has to notice the new members all the same.
        scene->setProjectZone(zone);
        run.advance(50);
        QCOMPARE(valueOf(*player, 2), 0);
        zone->setProjectElements({other});
        break;
    }
    run.advance(50);
    QCOMPARE(valueOf(*player, 1), channel1);
    QCOMPARE(valueOf(*player, 2), channel2);
}

// Compares a playing show with the same show rendered directly at the same position. Any output
// the player kept too long would show up as differing channels.
void TestPlayers::editableShowPlaysAsItRenders()
{
    SteppedRun run;
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.fixtures = 24;
    auto project = ProjectFixture::build(options);
    ProjectFixture::addShows(*project);
    QSharedPointer<ProjectMovie> show;
    // Takes the last movie that is not a stream; the check after the loop ends the test if there
    // is none.
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        if (!project->getProjectMovieAt(i)->isStream())
            show = project->getProjectMovieAt(i);
    }
    QVERIFY(show);
    // Whole milliseconds, no master: the player's output is the show's frame.
    show->setAccel(100);
    show->setMasterValue(255);
    MoviePlayer player(show, project.get());
    player.on();
    auto expected = QSharedPointer<ProjectScene>::create();
    int elapsed = 0;
    for (const int atMs : {100, 1200, 2250, 5300, 6100}) {
        // A fixture patched anew in between: the next frame renders the new patch.
        if (atMs == 5300)
            project->getProjectElementAt(0)->setAddressing(1, 400);
        // The listed times count from the start while advance() takes a distance, so 2250 after
        // 1200 moves on by 1050 ms.
        run.advance(atMs - elapsed);
        elapsed = atMs;
        // The position in seconds is rounded, not cut, to milliseconds: 2.2499999 has to give
        // 2250, or the two sides would render different moments.
        show->updateScene(expected, MovieTime(int(std::lround(player.rawPosition() * 1000.0))));
        int differences = 0;
        for (int u = 0; u < project->getSystemSettings()->getDmxUniverseCount(); ++u) {
            // Each comparison adds 0 or 1, so the sum is the number of differing channels over all
            // universes, which the message then reports.
            for (int c = 0; c < 512; ++c)
                differences += player.getEffectiveScene()->getValue(u, c, true) != expected->getValue(u, c, true);
        }
        QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1 channels differ at %2 ms").arg(differences).arg(atMs)));
    }
    ProjectFixture::releaseReferences(*project);
}

// Both channels have 200 in the scene, but just the one with a brightness fixture gets through the
// light merge; the other has no fixture and stays at 0.
void TestPlayers::showTypeMergeFollowsThePatch()
{
    SteppedRun run;
    auto project = smallProject();
    const auto light = addDimmer(*project, 0, 1, ChannelItem::Brightness);
    const auto scene = addScene(*project, {{1, 200}, {2, 200}});
    // The false makes a show that is rendered from the elements on its layers, unlike the stored
    // frames of countingShow().
    auto show = QSharedPointer<ProjectMovie>::create(project->getDriverType(), false);
    show->setLengthMs(10000);
    auto element = QSharedPointer<MovieScene>::create(scene);
    element->setTimeParams(MovieTime(0), MovieTime(0), MovieTime(10000), MovieTime(0));
    element->setMerge(AbstractMovieElement::Light);
    show->layer(0)->addElement(element);
    project->addProjectMovie(show);
    MoviePlayer player(show, project.get());
    player.on();
    run.advance(1000);
    QCOMPARE(valueOf(player, 1), 200);
    QCOMPARE(valueOf(player, 2), 0);
    // Only light channels take a light merge: the channel moves with its fixture.
    light->setAddressing(0, 2);
    // The patch has changed under a running show, so a channel's type may not be remembered from
    // before: 50 ms later the 200 has to be on channel 2.
    run.advance(50);
    QCOMPARE(valueOf(player, 1), 0);
    QCOMPARE(valueOf(player, 2), 200);
}

// The test class is declared in this .cpp, so the .moc file has to be included after it; without
// that its meta-object would be missing at link time.
NV_TEST_MAIN(TestPlayers)
#include "tst_players.moc"
