/*
 * Drives a DriverSimulator by hand-moved time: a test builds a small project, hands it to a
 * simulator, switches players on and compares the DMX values, states or player counts that result.
 * The helpers at the top wrap the recurring steps, and the test class below holds the cases.
 * Output is composed by a tick that comes every 30 ms, so tests call run.advance() between a
 * change and the check of a value. The stepped clock is shared by the whole process, so SteppedRun
 * is declared before the project and the simulator and is undone after both are destroyed.
 */
#include "core/recordingaudioplayer.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/driver.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectstatus.h"
#include "simulation/driversimulator.h"
#include "simulation/maskplayer.h"
#include "simulation/mediaplayersimulator.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulationtesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace simtest;
using Status = DriverSimulator::SimulationStatus;

// Lets the setup functions be stored in a QTest data column and fetched again by QFETCH. The macro
// has to stand at global scope, before the first use, so the type is written out here and not
// through the Setup alias. Its comma sits inside parentheses, so the macro still sees one
// argument.
Q_DECLARE_METATYPE(std::function<void(Project&, DriverSimulator&)>)

namespace {

using Setup = std::function<void(Project&, DriverSimulator&)>;

int output(const DriverSimulator& simulator, int universe, int channel)
{
    // Reads the scene the simulator has composed, not that of a single player. A change to a
    // player, mask or input shows here after a tick, so move the clock first.
    return simulator.getEffectiveScene()->getValue(universe, channel, false);
}

QList<Status> statuses(const QSignalSpy& spy)
{
    // The status is the first argument of simulationStatusChanged. The list keeps the order of
    // emission, so a test can compare a whole sequence of changes.
    QList<Status> result;
    for (const QList<QVariant>& args : spy)
        result.append(args.at(0).value<Status>());
    return result;
}

void deleteRetired()
{
    // Retired players are deleted through deferred deletion, which normally waits for an event
    // loop. The tests run none between their steps, so the pending deletions are carried out here
    // before a QPointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void sceneOn(DriverSimulator& simulator, const QSharedPointer<ProjectScene>& scene)
{
    // The scene must already belong to the simulator's project, since scenePlayer() returns null
    // for a scene the project does not hold.
    simulator.scenePlayer(scene)->on();
}

QSharedPointer<ProjectProgram> addProgram(Project& project, const QSharedPointer<ProjectScene>& scene)
{
    // Builds a program of one step that switches in at once and never ends, so that its value is
    // steady whenever a test reads it. The step is complete before the program joins the project.
    auto program = QSharedPointer<ProjectProgram>::create(project.getDriverType());
    auto step = QSharedPointer<ProgramStep>::create();
    step->setProjectScene(scene);
    step->setSwitchInTime(QTime(0, 0));
    step->setInfiniteTime(true);
    program->addStep(step);
    project.addProjectProgram(program);
    return program;
}

// A program whose only step shows a scene that is no scene of the project.
QSharedPointer<ProjectProgram> addProgramOf(Project& project, int channel, int value)
{
    // The scene is deliberately not added to the project: it gets no scene player of its own, so
    // its value can reach the output through the program alone.
    auto scene = QSharedPointer<ProjectScene>::create();
    scene->setValue(0, channel, value, true);
    return addProgram(project, scene);
}

QSharedPointer<ProjectMask> maskOn(Project& project, DriverSimulator& simulator, ProjectMask::ProjectMaskType type,
                                   int channel, int value)
{
    // Adds a mask that takes full effect without a rise and stays on. It must join the project
    // before maskPlayer() is asked for it, because the simulator makes the player when the mask is
    // added. The project must therefore already be set on the simulator.
    auto mask = QSharedPointer<ProjectMask>::create();
    mask->setMaskType(type);
    mask->setValue(0, channel, value, true);
    mask->setRisingTime(QTime(0, 0));
    mask->setInfiniteTime(true);
    project.addProjectMask(mask);
    simulator.maskPlayer(mask)->on();
    return mask;
}

void zoneMaster(Project& project, DriverSimulator& simulator, const QSharedPointer<ProjectZone>& zone, int value)
{
    // Sets the master the way a running project does, through an event whose action takes the
    // invoked value as the master. Each call adds one more event to the project.
    simulator.invokeProjectEvent(addEvent(project, {action(zone, EventAction::ZONE_SET_MASTER)}), value);
}

QSharedPointer<AnalogInputConfig> valueInput(Project& project, int outAddress, AnalogInputConfig::MergeMode merge,
                                             bool direct)
{
    // Sets up the analog input at address 0 of the master driver, the one that
    // masterAnalogInput(0, ...) feeds in the tests. With direct set, the input's value skips the
    // zone masters; otherwise they still scale it. The output line is left at its default, so a
    // caller that needs another universe sets it on the returned config.
    const QSharedPointer<AnalogInputConfig> config =
        project.getSystemSettings()->getMasterDriver()->getAnalogInputs()->getInputAtAddress(0);
    config->setMode(AnalogInputConfig::Value);
    config->setOutAddress(outAddress);
    config->setMergeMode(merge);
    config->setDirectValue(direct);
    return config;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data first fills the
// table of rows for the slot of the same name. Each test makes its own simulator, so the order of
// the slots carries no state from one to the next.
class TestDriverSimulator : public QObject
{
    Q_OBJECT

private slots:
    void freshSimulator();
    void statusChangesAreAnnouncedOnce();
    void startWithoutProjectStaysStopped();
    void startRunsTheFirstPowerOnEvent();
    void startMakesFreshPlayers();
    void pauseResumeAndStop();
    void playersFollowTheProject();
    void replacingTheProjectReleasesItsPlayers();
    void mediaPlayersForMultimediaElements();
    void zoneMastersStayWithTheirZone();
    void accelerationReachesEveryPlayer();
    void currentPathIsTheProjectFolder();

    void clockKeepsFractionsOfMilliseconds_data();
    void clockKeepsFractionsOfMilliseconds();
    void tickRearmsForAnEvenPace();
    void delaysRunAfterTheTick();

    void composition_data();
    void composition();
    void hysteresisKeepsItsState();
    void directInputDrivesOnlyItsLineAndAddress();
    void lastWinsFollowsTheLatestChange();
};

void TestDriverSimulator::freshSimulator()
{
    // Pins the defaults that other tests rest on: transmission is off until it is switched on, the
    // acceleration is 1, and an empty effective scene exists even before a project is set.
    DriverSimulator simulator;
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationStopped);
    QVERIFY(!simulator.isOn());
    QCOMPARE(simulator.foreignTimeAccel(), 1.0f);
    QVERIFY(!simulator.isDMXtransmit() && !simulator.isAnalogTransmit());
    QVERIFY(!simulator.isModbusTransmit() && !simulator.isControllerTransmit());
    QVERIFY(simulator.getEffectiveScene());
    QCOMPARE(output(simulator, 0, 0), 0);
    QCOMPARE(simulator.playerCount(), 0);
}

void TestDriverSimulator::statusChangesAreAnnouncedOnce()
{
    DriverSimulator simulator;
    QSignalSpy spy(&simulator, &DriverSimulator::simulationStatusChanged);
    // The status is already stopped, so setting it again must emit nothing; only a real change
    // counts.
    simulator.setSimulationStatus(DriverSimulator::SimulationStopped);
    QCOMPARE(spy.count(), 0);
    simulator.setSimulationStatus(DriverSimulator::SimulationRunning);
    QCOMPARE(spy.count(), 1);
    // Reads the status by its property name as well, which also checks that the enum travels
    // through a QVariant.
    QCOMPARE(simulator.property("simulationStatus").value<Status>(), DriverSimulator::SimulationRunning);
}

void TestDriverSimulator::startWithoutProjectStaysStopped()
{
    SteppedRun run;
    DriverSimulator simulator;
    QSignalSpy spy(&simulator, &DriverSimulator::simulationStatusChanged);
    simulator.start();
    QVERIFY(!simulator.isOn());
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationStopped);
    // Goes past several tick periods to show that no timer was left running that could change the
    // status later.
    run.advance(100);
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationStopped);
}

void TestDriverSimulator::startRunsTheFirstPowerOnEvent()
{
    SteppedRun run;
    auto project = smallProject();
    const auto first = addScene(*project, {{1, 100}});
    const auto second = addScene(*project, {{2, 100}});
    // Both events are marked as power-on, but only the first one of the project may run. The
    // second scene staying dark on channel 2 proves it.
    addEvent(*project, {action(first, EventAction::SCENE_ON)})->setPowerOn();
    addEvent(*project, {action(second, EventAction::SCENE_ON)})->setPowerOn();
    DriverSimulator simulator;
    simulator.setProject(project.get());
    QSignalSpy spy(&simulator, &DriverSimulator::simulationStatusChanged);
    simulator.start();
    // start() begins with a full stop even when the simulator is already stopped, which gives the
    // paused and stopped changes ahead of running.
    QCOMPARE(statuses(spy), (QList<Status>{DriverSimulator::SimulationPaused, DriverSimulator::SimulationStopped,
                                           DriverSimulator::SimulationRunning}));
    QVERIFY(simulator.isOn());
    QCOMPARE(simulator.getScenesOn(), QList<QSharedPointer<ProjectScene>>{first});
    run.advance(30);
    QCOMPARE(output(simulator, 0, 1), 100);
    QCOMPARE(output(simulator, 0, 2), 0);
}

void TestDriverSimulator::startMakesFreshPlayers()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 100}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    // QPointer turns null when its player is deleted, so it tells a player that was merely
    // replaced from one that is gone.
    QPointer<ScenePlayer> first = simulator.scenePlayer(scene);
    first->on();
    simulator.start();
    QPointer<ScenePlayer> second = simulator.scenePlayer(scene);
    // After the second start the scene has a new player that is off, although the old one was on.
    // The old one is only retired at this point and goes with the deferred deletions below.
    QVERIFY(second && second != first);
    QVERIFY(!second->isOn());
    deleteRetired();
    QVERIFY(first.isNull());
}

void TestDriverSimulator::pauseResumeAndStop()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 100}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    sceneOn(simulator, scene);
    run.advance(30);
    QSignalSpy spy(&simulator, &DriverSimulator::simulationStatusChanged);
    simulator.pause();
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationPaused);
    QVERIFY(!simulator.isOn());
    // A paused simulator keeps its last output: a second of clock time passes and the channel
    // still holds 100.
    run.advance(1000);
    QCOMPARE(output(simulator, 0, 1), 100);
    simulator.resume();
    QVERIFY(simulator.isOn());
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationRunning);
    // Drops the changes made by pausing and resuming, so the list below holds those of stop()
    // alone.
    spy.clear();
    simulator.stop();
    QCOMPARE(statuses(spy), (QList<Status>{DriverSimulator::SimulationPaused, DriverSimulator::SimulationStopped}));
    // No time passes between stop() and this check, so stopping has to clear the output itself and
    // not leave it to a tick.
    QCOMPARE(output(simulator, 0, 1), 0);
    QVERIFY(!simulator.isOn());
}

void TestDriverSimulator::playersFollowTheProject()
{
    SteppedRun run;
    auto project = smallProject();
    for (int i = 0; i < 3; ++i)
        addScene(*project, {{i, 100}});
    for (int i = 0; i < 2; ++i)
        project->addProjectMask(QSharedPointer<ProjectMask>::create());
    addProgram(*project, project->getProjectSceneAt(0));
    project->addProjectMovie(QSharedPointer<ProjectMovie>::create(project->getDriverType(), true));
    DriverSimulator simulator;
    simulator.setProject(project.get());
    // Three scenes, two masks, one program and one movie make seven players, all created by
    // setProject() before any start.
    QCOMPARE(simulator.playerCount(), 7);
    simulator.start();
    simulator.setForeignTimeAccel(2.0f);
    const auto added = addScene(*project, {{9, 100}});
    QCOMPARE(simulator.playerCount(), 8);
    // A player made while the simulation runs takes over the acceleration already set, not the
    // default of 1.
    QCOMPARE(simulator.scenePlayer(added)->getForeignTimeAccel(), 2.0f);
    QPointer<ScenePlayer> removed = simulator.scenePlayer(added);
    project->removeProjectSceneAt(project->getProjectSceneIndex(added));
    QCOMPARE(simulator.playerCount(), 7);
    // The local pointer still keeps the scene alive, but the simulator looks players up by what
    // the project holds, so it has none for it.
    QVERIFY(!simulator.scenePlayer(added));
    deleteRetired();
    QVERIFY(removed.isNull());

    auto other = smallProject();
    addScene(*other, {{1, 1}});
    // Taken before the projects are swapped, because afterwards the simulator no longer knows the
    // old scene.
    QPointer<ScenePlayer> old = simulator.scenePlayer(project->getProjectSceneAt(0));
    simulator.setProject(other.get());
    QCOMPARE(simulator.playerCount(), 1);
    deleteRetired();
    QVERIFY(old.isNull());
}

void TestDriverSimulator::replacingTheProjectReleasesItsPlayers()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 100}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    sceneOn(simulator, scene);
    run.advance(60);
    // The project goes first: the simulator lets it go and reads nothing of it again.
    project.reset();
    // The simulator must notice the destruction of its project by itself, as nobody called
    // setProject(nullptr). The time moved on below shows that no leftover tick or player still
    // reaches into the old project.
    QVERIFY(!simulator.project());
    QCOMPARE(simulator.playerCount(), 0);
    run.advance(100);
    auto next = smallProject();
    addScene(*next, {{1, 50}});
    simulator.setProject(next.get());
    simulator.start();
    run.advance(100);
    QCOMPARE(simulator.simulationStatus(), DriverSimulator::SimulationRunning);
}

void TestDriverSimulator::mediaPlayersForMultimediaElements()
{
    SteppedRun run;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("show.cfg515"));
    QFile(file).open(QIODevice::WriteOnly);
    auto project = smallProject();
    DriverSimulator simulator;
    simulator.setProject(project.get());
    // The path is set before the element exists, so the check below also shows that a player made
    // later is given the folder. The simulator receives the path of the project file and keeps its
    // folder.
    simulator.setCurrentPath(file);
    Fixture fixture;
    fixture.setType(Fixture::Multimedia);
    auto media = QSharedPointer<ProjectElement>::create(nullptr);
    media->setFixture(fixture);
    project->addProjectElement(media);
    addDimmer(*project, 0, 1);
    // Two elements were added, but the dimmer gets no media player.
    QCOMPARE(simulator.mediaPlayerCount(), 1);
    MediaPlayerSimulator* player = simulator.mediaPlayer(media);
    QVERIFY(player);
    // The canonical form is needed on this side too, because the temporary folder may be reached
    // through a symbolic link.
    QCOMPARE(player->currentPath(), QFileInfo(folder.path()).canonicalFilePath());
    project->removeProjectElementAt(project->getProjectElementIndex(media));
    QCOMPARE(simulator.mediaPlayerCount(), 0);
}

void TestDriverSimulator::zoneMastersStayWithTheirZone()
{
    SteppedRun run;
    auto project = smallProject();
    const auto a = addZone(*project, {addDimmer(*project, 0, 1)});
    const auto b = addZone(*project, {addDimmer(*project, 0, 2)});
    const auto sceneA = addScene(*project, {{1, 200}, {2, 200}, {3, 200}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    a->setMasterValue(200);
    QCOMPARE(simulator.getZoneMaster(a), 200);
    b->setMasterValue(100);
    QCOMPARE(simulator.getZoneMaster(a), 200);
    QCOMPARE(simulator.getZoneMaster(b), 100);
    zoneMaster(*project, simulator, a, 51);
    // A zone inserted before them, or one removed, moves no master to another zone.
    const auto inserted = QSharedPointer<ProjectZone>::create();
    inserted->setProjectElements({addDimmer(*project, 0, 3)});
    // Inserting at index 0 shifts both other zones by one place. Masters kept by index would now
    // belong to the wrong zones; the new zone has to start at the full 255.
    project->insertProjectZone(0, inserted);
    QCOMPARE(simulator.getZoneMaster(a), 51);
    QCOMPARE(simulator.getZoneMaster(b), 100);
    QCOMPARE(simulator.getZoneMaster(inserted), 255);
    sceneOn(simulator, sceneA);
    run.advance(60);
    // Each channel of 200 is scaled by its own zone and rounded down: 200 * 51 / 255 = 40, 200 *
    // 100 / 255 = 78, and 255 leaves 200 as it is.
    QCOMPARE(output(simulator, 0, 1), 40);
    QCOMPARE(output(simulator, 0, 2), 78);
    QCOMPARE(output(simulator, 0, 3), 200);
    project->removeProjectZoneAt(project->getProjectZoneIndex(a));
    run.advance(30);
    // With its zone removed, channel 1 is no longer scaled and returns to 200 on the next tick,
    // while channel 2 keeps the master of its own zone.
    QCOMPARE(output(simulator, 0, 1), 200);
    QCOMPARE(output(simulator, 0, 2), 78);
    simulator.start();
    // A new start puts the masters back to 255, so values set during one run do not carry over
    // into the next.
    QCOMPARE(simulator.getZoneMaster(b), 255);
}

void TestDriverSimulator::accelerationReachesEveryPlayer()
{
    SteppedRun run;
    auto project = smallProject();
    const auto scene = addScene(*project, {{1, 100}});
    auto recorder = new RecordingAudioPlayerFactory;
    // The factory has to be in place before the simulator gets the project, because the media
    // player obtains its audio player from it.
    AudioPlayerFactory::install(recorder);
    Fixture fixture;
    fixture.setType(Fixture::Multimedia);
    auto media = QSharedPointer<ProjectElement>::create(nullptr);
    media->setFixture(fixture);
    project->addProjectElement(media);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.setForeignTimeAccel(4.0f);
    QCOMPARE(simulator.scenePlayer(scene)->getForeignTimeAccel(), 4.0f);
    QCOMPARE(simulator.mediaPlayer(media)->audioPlayer()->playbackRate(), 4.0);
    const auto later = addScene(*project, {{2, 100}});
    QCOMPARE(simulator.scenePlayer(later)->getForeignTimeAccel(), 4.0f);
    // Takes the project from the simulator while the recorder is still installed, undoing the
    // setup in reverse order. The factory is shared by the process, so it must not stay installed
    // for later tests.
    simulator.setProject(nullptr);
    AudioPlayerFactory::install(nullptr);
}

void TestDriverSimulator::currentPathIsTheProjectFolder()
{
    DriverSimulator simulator;
    simulator.setCurrentPath(QStringLiteral("/no/such/folder/project.cfg515"));
    // The folder does not exist and so has no canonical path, which leaves the current path empty.
    QCOMPARE(simulator.currentPath(), QString());
}

// Tick

void TestDriverSimulator::clockKeepsFractionsOfMilliseconds_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<qint64>("expectedMs");
    QTest::newRow("normal speed") << 1.0f << qint64(3600000);
    QTest::newRow("ten times") << 10.0f << qint64(36000000);
    // At this speed a 30 ms tick is worth 29.1 ms of simulated time. Cutting each tick to 29 ms
    // would lose about 12 seconds over the 120000 ticks of the hour, so this row shows whether the
    // fraction is carried along.
    QTest::newRow("slower") << 0.97f << qint64(3600000 * 0.97f);
}

void TestDriverSimulator::clockKeepsFractionsOfMilliseconds()
{
    QFETCH(float, speed);
    QFETCH(qint64, expectedMs);
    SteppedRun run;
    auto project = smallProject();
    DriverSimulator simulator;
    simulator.setProject(project.get());
    const QDateTime start(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);
    simulator.initDateTime(start);
    simulator.setForeignTimeAccel(speed);
    simulator.start();
    QSignalSpy moves(&simulator, &DriverSimulator::currentDateTimeChanged);
    // One hour of 30 ms ticks.
    run.advance(3600000);
    // 3600000 ms / 30 ms = 120000 ticks, each announced once whatever the speed: acceleration
    // changes how far a tick moves the simulated time, not how often it comes.
    QCOMPARE(moves.count(), 120000);
    QVERIFY(qAbs(start.msecsTo(simulator.getCurrentDateTime()) - expectedMs) <= 1);
}

void TestDriverSimulator::tickRearmsForAnEvenPace()
{
    SteppedRun run;
    auto project = smallProject();
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    // Moves the clock without running timers, so that the tick due at 30 ms runs late, at 45 ms.
    // The next one is then due in 15 ms, at 60 ms, and the pace of 30 ms holds.
    run.clock().advance(45);
    SimulationTimer::runDue();
    QCOMPARE(SimulationTimer::nextDueMs(), run.clock().monotonicMs() + 15);
    // This tick was due at 60 ms and runs at 125 ms, more than a period late. The missed ticks are
    // not made up in a burst: the next one comes after a pause of 10 ms.
    run.clock().advance(80);
    SimulationTimer::runDue();
    QCOMPARE(SimulationTimer::nextDueMs(), run.clock().monotonicMs() + 10);
}

void TestDriverSimulator::delaysRunAfterTheTick()
{
    SteppedRun run;
    auto project = smallProject();
    const auto status = QSharedPointer<ProjectStatus>::create(0);
    project->addProjectStatus(status);
    const auto scene = addScene(*project, {{1, 100}});
    auto first = QSharedPointer<ProjectDelay>::create();
    first->setDelayTime(QTime(0, 0, 0, 50));
    first->addEventAction(action(scene, EventAction::SCENE_ON));
    project->addProjectDelay(first);
    auto second = QSharedPointer<ProjectDelay>::create();
    second->setDelayTime(QTime(0, 0, 0, 55));
    second->addEventAction(action(status, EventAction::STATUS_ON));
    project->addProjectDelay(second);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    simulator.invokeProjectEvent(
        addEvent(*project, {action(first, EventAction::DELAY_ON), action(second, EventAction::DELAY_ON)}));
    QCOMPARE(simulator.getDelaysSequencesOn().first.size(), 2);
    // Created after the delays were started, so it counts only status changes that their actions
    // cause.
    QSignalSpy statusChanges(&simulator, &DriverSimulator::stateCondChanged);
    // One tick of 60 ms: both run, right after it, in the order they were started.
    run.clock().advance(60);
    SimulationTimer::runDue();
    QVERIFY(simulator.getDelaysSequencesOn().first.isEmpty());
    // The scene comes from the first delay and the single status change from the second, so each
    // delay has run its action once.
    QCOMPARE(simulator.getScenesOn().size(), 1);
    QCOMPARE(statusChanges.count(), 1);
}

// Composition

void TestDriverSimulator::composition_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("expected");

    // Each row stores a function that prepares the project and the simulator; it is called later,
    // in composition(), once the simulation runs. Here two players drive one channel, and 200 must
    // come out, neither the program's 150 nor a sum of the two.
    QTest::newRow("scene 200 with program 150") << Setup([](Project& p, DriverSimulator& s) {
        sceneOn(s, addScene(p, {{5, 200}}));
        s.programPlayer(addProgramOf(p, 5, 150))->on();
    }) << 5 << 200;
    QTest::newRow("program 150 alone") << Setup([](Project& p, DriverSimulator& s) {
        s.programPlayer(addProgramOf(p, 5, 150))->on();
    }) << 5 << 150;
    // The mask scales what the players give: 200 * 128 / 255 = 100, rounded down.
    QTest::newRow("proportional mask 128") << Setup([](Project& p, DriverSimulator& s) {
        sceneOn(s, addScene(p, {{5, 200}}));
        maskOn(p, s, ProjectMask::Proportional, 5, 128);
    }) << 5 << 100;
    // A minimal mask is a floor: it lifts 20 to 50. The maximal mask in the next row is the
    // ceiling, cutting 200 to 100.
    QTest::newRow("minimal mask 50 over 20") << Setup([](Project& p, DriverSimulator& s) {
        sceneOn(s, addScene(p, {{5, 20}}));
        maskOn(p, s, ProjectMask::Minimal, 5, 50);
    }) << 5 << 50;
    QTest::newRow("maximal mask 100 over 200") << Setup([](Project& p, DriverSimulator& s) {
        sceneOn(s, addScene(p, {{5, 200}}));
        maskOn(p, s, ProjectMask::Maximal, 5, 100);
    }) << 5 << 100;
    // The floor of 120 lies above the ceiling of 100, so no value satisfies both, and the channel
    // goes to 0 instead of to either limit.
    QTest::newRow("minimal 120 above maximal 100") << Setup([](Project& p, DriverSimulator& s) {
        sceneOn(s, addScene(p, {{5, 200}}));
        maskOn(p, s, ProjectMask::Minimal, 5, 120);
        maskOn(p, s, ProjectMask::Maximal, 5, 100);
    }) << 5 << 0;
    QTest::newRow("zone master 128, masterable") << Setup([](Project& p, DriverSimulator& s) {
        const auto zone = addZone(p, {addDimmer(p, 0, 5)});
        sceneOn(s, addScene(p, {{5, 200}}));
        zoneMaster(p, s, zone, 128);
    }) << 5 << 100;
    // Same setup as the row before, but the channel is excluded from masters, so the 200 passes
    // unscaled.
    QTest::newRow("zone master 128, not masterable") << Setup([](Project& p, DriverSimulator& s) {
        const auto zone = addZone(p, {addDimmer(p, 0, 5)});
        setMasterable(p, 0, 5, false);
        sceneOn(s, addScene(p, {{5, 200}}));
        zoneMaster(p, s, zone, 128);
    }) << 5 << 200;
    // One dimmer lies in two zones, and the masters do not multiply: 200 * 100 / 255 = 78 comes
    // from the second master alone, whereas applying both would give about 61.
    QTest::newRow("two zones, 200 and 100") << Setup([](Project& p, DriverSimulator& s) {
        const auto dimmer = addDimmer(p, 0, 5);
        const auto first = addZone(p, {dimmer});
        const auto second = addZone(p, {dimmer});
        sceneOn(s, addScene(p, {{5, 200}}));
        zoneMaster(p, s, first, 200);
        zoneMaster(p, s, second, 100);
    }) << 5 << 78;
    QTest::newRow("zone master 255") << Setup([](Project& p, DriverSimulator& s) {
        const auto zone = addZone(p, {addDimmer(p, 0, 5)});
        sceneOn(s, addScene(p, {{5, 200}}));
        zoneMaster(p, s, zone, 255);
    }) << 5 << 200;
    // No player is on, yet the channel shows 20: the range maps 0..255 onto 20..200 and applies to
    // a resting channel as well.
    QTest::newRow("linear 20..200 at 0") << Setup([](Project& p, DriverSimulator&) {
        outputSetting(p, 0, 5)->setRange(20, 200);
    }) << 5 << 20;
    QTest::newRow("linear 20..200 at 255") << Setup([](Project& p, DriverSimulator& s) {
        outputSetting(p, 0, 5)->setRange(20, 200);
        sceneOn(s, addScene(p, {{5, 255}}));
    }) << 5 << 200;
    // The input's 180 beats the scene's 50. It is a direct value, so the zone master of 128 does
    // not touch it.
    QTest::newRow("big-wins direct input 180") << Setup([](Project& p, DriverSimulator& s) {
        valueInput(p, 10, AnalogInputConfig::BigWins, true);
        const auto zone = addZone(p, {addDimmer(p, 0, 10)});
        zoneMaster(p, s, zone, 128);
        sceneOn(s, addScene(p, {{10, 50}}));
        s.setAnalogTransmit(true);
        s.masterAnalogInput(0, 180);
    }) << 10 << 180;
    // Without the direct flag the merge comes first and the master second: the larger of 50 and
    // 180 is 180, and 180 * 128 / 255 = 90.
    QTest::newRow("big-wins input, masters after it") << Setup([](Project& p, DriverSimulator& s) {
        valueInput(p, 10, AnalogInputConfig::BigWins, false);
        const auto zone = addZone(p, {addDimmer(p, 0, 10)});
        zoneMaster(p, s, zone, 128);
        sceneOn(s, addScene(p, {{10, 50}}));
        s.setAnalogTransmit(true);
        s.masterAnalogInput(0, 180);
    }) << 10 << 90;
    // Analog transmission is off by default and is not switched on here, so the input is ignored
    // and the scene's 50 remains.
    QTest::newRow("analog transmit off") << Setup([](Project& p, DriverSimulator& s) {
        valueInput(p, 10, AnalogInputConfig::BigWins, true);
        sceneOn(s, addScene(p, {{10, 50}}));
        s.masterAnalogInput(0, 180);
    }) << 10 << 50;
}

void TestDriverSimulator::composition()
{
    QFETCH(Setup, setup);
    QFETCH(int, channel);
    QFETCH(int, expected);
    SteppedRun run;
    auto project = smallProject();
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    // Runs after start(), because starting again resets players and masters. Whatever the setup
    // adds to the project gets its player at once.
    setup(*project, simulator);
    run.advance(90);
    QCOMPARE(output(simulator, 0, channel), expected);
}

void TestDriverSimulator::hysteresisKeepsItsState()
{
    SteppedRun run;
    auto project = smallProject();
    outputSetting(*project, 0, 5)->setHysteresis(100, 150);
    const auto scene = addScene(*project, {{5, 0}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    sceneOn(simulator, scene);
    // Pairs of input and expected output for the thresholds 100 and 150. Above 150 the channel
    // switches to 255 and below 100 to 0; in between it keeps its state. So 120 gives 0 on the way
    // up, after 90, but 255 on the way down, after 160.
    const QList<QPair<int, int>> course = {{90, 0}, {120, 0}, {160, 255}, {120, 255}, {90, 0}};
    for (const auto& step : course) {
        // The scene stays on throughout; its player picks up the changed value without being
        // switched on again.
        scene->setValue(0, 5, step.first);
        run.advance(90);
        QCOMPARE(output(simulator, 0, 5), step.second);
    }
}

void TestDriverSimulator::directInputDrivesOnlyItsLineAndAddress()
{
    SteppedRun run;
    auto project = smallProject(QStringLiteral("NV296"));
    QVERIFY(project->getSystemSettings()->getDmxUniverseCount() >= 2);
    const auto config = valueInput(*project, 10, AnalogInputConfig::NoMerge, true);
    config->setOutDmxLine(1);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    simulator.setAnalogTransmit(true);
    simulator.masterAnalogInput(0, 180);
    run.advance(90);
    QCOMPARE(output(simulator, 1, 10), 180);
    QCOMPARE(output(simulator, 0, 10), 0);
}

void TestDriverSimulator::lastWinsFollowsTheLatestChange()
{
    SteppedRun run;
    auto project = smallProject();
    valueInput(*project, 10, AnalogInputConfig::LastWins, true);
    const auto scene = addScene(*project, {{10, 50}});
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    simulator.setAnalogTransmit(true);
    // The scene comes on before the input changes, so the input is the latest change and its 180
    // is expected.
    sceneOn(simulator, scene);
    simulator.masterAnalogInput(0, 180);
    run.advance(90);
    QCOMPARE(output(simulator, 0, 10), 180);
    // The players' value changes: theirs holds the channel.
    scene->setValue(0, 10, 60);
    run.advance(90);
    QCOMPARE(output(simulator, 0, 10), 60);
    // Another stretch without changes: the input still stands at 180, but an unchanged value must
    // not win the channel back.
    run.advance(90);
    QCOMPARE(output(simulator, 0, 10), 60);
    // The input changes again: it takes the channel back.
    simulator.masterAnalogInput(0, 30);
    run.advance(90);
    // The lower value wins here, 30 over the scene's 60, so the choice depends on what changed
    // last and not on size.
    QCOMPARE(output(simulator, 0, 10), 30);
}

// The test class is declared in a source file, so the code that moc generates for it has to be
// included below, after the class definition.
NV_TEST_MAIN(TestDriverSimulator)
#include "tst_driversimulator.moc"
