/*
 * Runs a DriverSimulator over fixture projects on a stepped clock and checks channel values,
 * logged events and recorded audio players. One test plays a whole day at a hundred times speed,
 * one feeds analog and DMX inputs, and one switches between two projects while starting, pausing
 * and stopping. The tests set something, move time with run.advance() and only then read the
 * effective scene, because the simulator's output follows its ticks.
 */
#include "core/recordingaudioplayer.h"
#include "model/projectsequence.h"
#include "simulation/driversimulator.h"
#include "simulation/sceneplayer.h"
#include "simulationeventlog.h"
#include "simulationtesthelpers.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {

const QDate kDay(2026, 6, 10);

// UTC, like the start times given to the run and the simulator, so that comparisons don't depend
// on the machine's time zone.
QDateTime at(const QTime& time)
{
    return QDateTime(kDay, time, Qt::UTC);
}

int value(const DriverSimulator& simulator, int channel)
{
    return simulator.getEffectiveScene()->getValue(0, channel, false);
}

// Gives the first match in project order, or a null pointer when no event has the name.
QSharedPointer<ProjectEvent> eventNamed(const Project& project, const QString& name)
{
    for (int i = 0; i < project.getProjectEventsCount(); ++i) {
        if (project.getProjectEventAt(i)->getName() == name)
            return project.getProjectEventAt(i);
    }
    return {};
}

} // namespace

class TestSimulationDay : public QObject
{
    Q_OBJECT

private slots:
    void aDayOfTheFixtureProject();
    void inputsOfTheFixtureProject();
    void runStatesAndProjectsInALoop();
};

void TestSimulationDay::aDayOfTheFixtureProject()
{
    SteppedRun run(QDateTime(kDay, QTime(0, 0), Qt::UTC));
    auto* audio = new RecordingAudioPlayerFactory;
    // Installed before the simulator exists, so that the players made during the run are recording
    // ones; the pointer is kept to list them later.
    AudioPlayerFactory::install(audio);
    QTemporaryDir folder;
    // Opening for writing creates the file, and the temporary QFile closes it at once, which
    // leaves an empty file on disk.
    QFile(folder.filePath(QStringLiteral("loop.wav"))).open(QIODevice::WriteOnly);
    QFile(folder.filePath(QStringLiteral("day.cfg515"))).open(QIODevice::WriteOnly);

    auto project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addSimulation(*project);
    {
        // The inner scope destroys the log and the simulator before the audio factory is
        // uninstalled.
        DriverSimulator simulator;
        EventLog log(*project, simulator);
        const QStringList timeEvents = {"Sim 07:00", "Sim quarter past", "Sim 12:00", "Sim 22:30", "Sim sunrise",
                                        "Sim sunset"};
        for (const QString& name : timeEvents)
            log.log(eventNamed(*project, name), name);
        const QStringList before = ProjectSnapshot::take(*project);

        simulator.setProject(project.get());
        simulator.setCurrentPath(folder.filePath(QStringLiteral("day.cfg515")));
        simulator.initDateTime(at(QTime(0, 0)));
        // A hundred times real speed: each tick moves the clock on by 3 s.
        simulator.setForeignTimeAccel(100.0f);
        simulator.start();
        QList<QPair<QDateTime, QString>> fired;
        // Stops at the first tick at or past the given time. From 00:00 to 06:26 are 23160 s, so
        // 7720 steps of 3 s. Entries logged during a step are stamped with the simulator's time
        // after that step.
        const auto runUntil = [&](const QTime& time) {
            while (simulator.getCurrentDateTime() < at(time)) {
                const int seen = log.entries.size();
                run.advance(30);
                for (int i = seen; i < log.entries.size(); ++i)
                    fired.append(qMakePair(simulator.getCurrentDateTime(), log.entries.at(i)));
            }
        };

        runUntil(QTime(6, 26));
        QCOMPARE(value(simulator, 101), 0);
        runUntil(QTime(6, 28));
        QCOMPARE(value(simulator, 101), 150);
        // Two ticks past seven, to leave the event time to reach the output.
        runUntil(QTime(7, 0, 6));
        QCOMPARE(value(simulator, 100), 200);
        const QList<RecordingAudioPlayer*> players = audio->players();
        QCOMPARE(players.size(), 1);
        QVERIFY(players.first()->isPlaying());
        QCOMPARE(QFileInfo(players.first()->media()).fileName(), QStringLiteral("loop.wav"));

        // The sequence: each step switches its scene on and the one before off.
        runUntil(QTime(12, 0));
        QList<QDateTime> stepTimes;
        // These steps bypass runUntil, so an event logged in them would be missing from fired.
        // "Sim 12:00" must therefore be logged by the tick that ends runUntil above.
        for (int step = 0; step < 3; ++step) {
            while (value(simulator, 103 + step) == 0) {
                run.advance(30);
                // Ends the test if a step's scene never comes on, where the loop would otherwise
                // run for ever.
                QVERIFY(simulator.getCurrentDateTime() < at(QTime(12, 1)));
            }
            stepTimes.append(simulator.getCurrentDateTime());
            QCOMPARE(value(simulator, 103 + step), 90 + step);
            // The previous step's scene falls at its next tick.
            run.advance(60);
            // Step 0 has no predecessor; channel 102 belongs to the sunset check further down.
            if (step > 0)
                QCOMPARE(value(simulator, 102 + step), 0);
        }
        QVERIFY(stepTimes.at(0) <= at(QTime(12, 0, 9)));
        // Times are known only to a 3 s tick. The 60 ms advance after each step already moves the
        // clock by 6 s, so a 5 s step is measured as at least 6, which lies within the accepted 2
        // to 8.
        QVERIFY(qAbs(stepTimes.at(0).secsTo(stepTimes.at(1)) - 5) <= 3);
        QVERIFY(qAbs(stepTimes.at(1).secsTo(stepTimes.at(2)) - 10) <= 3);

        runUntil(QTime(18, 16));
        QCOMPARE(value(simulator, 102), 0);
        runUntil(QTime(18, 18));
        QCOMPARE(value(simulator, 102), 120);
        // Channel 106 comes later than the sunset scene: still off a minute after 18:17 and on by
        // 160 s after it.
        QCOMPARE(value(simulator, 106), 0);
        runUntil(QTime(18, 19, 40));
        QCOMPARE(value(simulator, 106), 60);
        runUntil(QTime(22, 31));
        QCOMPARE(value(simulator, 100), 0);
        runUntil(QTime(23, 59, 59));

        QStringList names;
        for (const auto& entry : qAsConst(fired))
            names.append(entry.second);
        // "Sim quarter past" is due twice, at 08:15 and 20:15. Comparing the whole list first also
        // fixes its length at seven, so the loop below can index expectedTimes.
        QCOMPARE(names, (QStringList{"Sim sunrise", "Sim 07:00", "Sim quarter past", "Sim 12:00", "Sim sunset",
                                     "Sim quarter past", "Sim 22:30"}));
        const QList<QTime> expectedTimes = {QTime(6, 27), QTime(7, 0),   QTime(8, 15), QTime(12, 0),
                                            QTime(18, 17), QTime(20, 15), QTime(22, 30)};
        for (int i = 0; i < fired.size(); ++i) {
            // Fired in the tick that entered its minute.
            QVERIFY2(fired.at(i).first >= at(expectedTimes.at(i)) && fired.at(i).first < at(expectedTimes.at(i)).addSecs(3),
                     qPrintable(fired.at(i).second));
        }
        simulator.stop();
        QCOMPARE(ProjectSnapshot::take(*project), before);
    }
    AudioPlayerFactory::install(nullptr);
}

void TestSimulationDay::inputsOfTheFixtureProject()
{
    SteppedRun run;
    auto project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addSimulation(*project);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    const auto statusNamed = [&](const QString& name) {
        for (const auto& status : project->getStatusList()) {
            if (status->getName() == name)
                return status;
        }
        // Spelled out as a null pointer of the same type, since both returns of the lambda must
        // deduce alike.
        return QSharedPointer<ProjectStatus>();
    };
    // The switch goes on at 200 and off at 10; each value needs a tick before the status is read.
    simulator.masterAnalogInput(0, 200);
    run.advance(30);
    QVERIFY(simulator.getStateCond().value(statusNamed(QStringLiteral("Sim switch"))));
    simulator.masterAnalogInput(0, 10);
    run.advance(30);
    QVERIFY(!simulator.getStateCond().value(statusNamed(QStringLiteral("Sim switch"))));

    simulator.dmxInput(5, 180);
    run.advance(60);
    QCOMPARE(value(simulator, 107), 80);
    simulator.dmxInput(5, 20);
    run.advance(60);
    QCOMPARE(value(simulator, 107), 0);

    // With analog transmit on, the input's value arrives unchanged on channel 200.
    simulator.setAnalogTransmit(true);
    simulator.masterAnalogInput(1, 123);
    run.advance(60);
    QCOMPARE(value(simulator, 200), 123);
}

void TestSimulationDay::runStatesAndProjectsInALoop()
{
    SteppedRun run;
    auto first = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addSimulation(*first);
    ProjectFixture::addShows(*first);
    auto second = ProjectFixture::build(QStringLiteral("NV296"));
    ProjectFixture::addShows(*second);
    auto simulator = std::make_unique<DriverSimulator>();
    simulator->initDateTime(QDateTime(QDate(2026, 6, 10), QTime(11, 59), Qt::UTC));
    simulator->setForeignTimeAccel(50.0f);
    // Even rounds use the first project, odd ones the second. Only rounds 0, 3, 6 and 9 stop, so
    // after the others setProject() and start() meet a simulation still under way.
    for (int round = 0; round < 12; ++round) {
        Project* project = round % 2 ? second.get() : first.get();
        simulator->setProject(project);
        simulator->start();
        for (int i = 0; i < project->getProjectEventsCount(); i += 3)
            simulator->invokeProjectEvent(project->getProjectEventAt(i), round * 20);
        // At fifty times speed 400 ms cover 20 simulated seconds.
        run.advance(400);
        simulator->pause();
        run.advance(100);
        simulator->resume();
        run.advance(300);
        if (round % 3 == 0)
            simulator->stop();
        // Elements come and go while it runs.
        addScene(*project, {{round, 100}});
        // In eight of the twelve rounds the simulator is still running when the scene is removed.
        project->removeProjectSceneAt(0);
        run.advance(100);
    }
    // The project goes away under the simulator, then the simulator itself.
    simulator->setProject(second.get());
    simulator->start();
    run.advance(200);
    // The project is destroyed without setProject(nullptr) first; the simulator has to notice by
    // itself and drop its players.
    second.reset();
    run.advance(200);
    QCOMPARE(simulator->playerCount(), 0);
    // A QPointer turns null when its object is destroyed, which proves that the reset really
    // deleted the simulator.
    QPointer<DriverSimulator> gone = simulator.get();
    simulator.reset();
    QVERIFY(gone.isNull());
}

NV_TEST_MAIN(TestSimulationDay)
#include "tst_simulationday.moc"
