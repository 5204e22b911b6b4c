#include "model/hardware/projectzone.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "simulation/driversimulator.h"
#include "simulation/maskplayer.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulationeventlog.h"
#include "simulationtesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace simtest;
using A = EventAction;

namespace {

// A project with one or two of every kind an action can target, simulated and running.
struct World
{
    SteppedRun run;
    std::unique_ptr<Project> project = smallProject();
    DriverSimulator simulator;
    QSharedPointer<ProjectSceneProgramGroup> group = QSharedPointer<ProjectSceneProgramGroup>::create();
    QSharedPointer<ProjectZone> zone;
    QSharedPointer<ProjectScene> scene, sibling, zoned;
    QSharedPointer<ProjectMask> mask, otherMask;
    QSharedPointer<ProjectProgram> program, otherProgram;
    QSharedPointer<ProjectSequence> sequence;
    QSharedPointer<ProjectDelay> delay;
    QSharedPointer<ProjectStatus> status, groupedStatus, otherStatus;
    QSharedPointer<ProjectMovie> movie, otherMovie;

    World()
    {
        project->addProjectSceneProgramGroup(group);
        zone = addZone(*project, {addDimmer(*project, 0, 9)});
        scene = addScene(*project, {{1, 200}}, 1000, 0, 1000);
        scene->setProjectSceneProgramGroup(group);
        sibling = addScene(*project, {{2, 200}});
        sibling->setProjectSceneProgramGroup(group);
        zoned = addScene(*project, {{9, 200}});
        zoned->setProjectZone(zone);
        mask = addMask();
        otherMask = addMask();
        program = addProgram();
        program->setProjectSceneProgramGroup(group);
        otherProgram = addProgram();
        sequence = QSharedPointer<ProjectSequence>::create();
        for (int seconds : {5, 10, 2}) {
            auto step = QSharedPointer<ProjectSequenceStep>::create();
            step->setDelayTime(QTime(0, 0, seconds));
            sequence->addSequenceStep(step);
        }
        project->addProjectSequence(sequence);
        delay = QSharedPointer<ProjectDelay>::create();
        delay->setDelayTime(QTime(0, 0, 1));
        project->addProjectDelay(delay);
        status = addStatus(0);
        groupedStatus = addStatus(1);
        otherStatus = addStatus(2);
        status->setProjectSceneProgramGroup(group);
        groupedStatus->setProjectSceneProgramGroup(group);
        movie = addMovie();
        otherMovie = addMovie();
        simulator.setProject(project.get());
        simulator.initDateTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
        simulator.start();
    }

    QSharedPointer<ProjectMask> addMask()
    {
        auto result = QSharedPointer<ProjectMask>::create();
        result->setValue(0, 1, 100, true);
        project->addProjectMask(result);
        return result;
    }
    QSharedPointer<ProjectProgram> addProgram()
    {
        auto result = QSharedPointer<ProjectProgram>::create(project->getDriverType());
        for (int i = 0; i < 2; ++i) {
            auto step = QSharedPointer<ProgramStep>::create();
            step->setProjectScene(scene);
            result->addStep(step);
        }
        project->addProjectProgram(result);
        return result;
    }
    QSharedPointer<ProjectStatus> addStatus(int number)
    {
        auto result = QSharedPointer<ProjectStatus>::create(number);
        project->addProjectStatus(result);
        return result;
    }
    QSharedPointer<ProjectMovie> addMovie()
    {
        auto result = QSharedPointer<ProjectMovie>::create(project->getDriverType(), true);
        result->setFramesCount(100);
        result->allocMemoryForStream(100);
        project->addProjectMovie(result);
        return result;
    }

    ScenePlayer* scenePlayer(const QSharedPointer<ProjectScene>& s = {}) const
    {
        return simulator.scenePlayer(s ? s : scene);
    }
    MaskPlayer* maskPlayer(const QSharedPointer<ProjectMask>& m = {}) const
    {
        return simulator.maskPlayer(m ? m : mask);
    }
    ProgramPlayer* programPlayer(const QSharedPointer<ProjectProgram>& p = {}) const
    {
        return simulator.programPlayer(p ? p : program);
    }
    MoviePlayer* moviePlayer(const QSharedPointer<ProjectMovie>& m = {}) const
    {
        return simulator.moviePlayer(m ? m : movie);
    }
    bool pending(const QSharedPointer<ProjectDelay>& d) const { return simulator.isDelayPending(d); }
    bool statusOn(const QSharedPointer<ProjectStatus>& s) const { return simulator.getStateCond().value(s, false); }

    // The target of an action type: the world's element of the type's kind.
    QSharedPointer<ProjectConfigElement> targetOf(A::ActionType type) const
    {
        switch (A::elementFromAction(type)) {
        case A::ProjectSceneElement:
            return scene;
        case A::ProjectMaskElement:
            return mask;
        case A::ProjectProgramElement:
            return program;
        case A::ProjectSequenceElement:
            return sequence;
        case A::ProjectDelayElement:
            return delay;
        case A::ProjectMovieElement:
            return movie;
        case A::ProjectStatusElement:
            return status;
        case A::ProjectZoneElement:
            return zone;
        default:
            return {};
        }
    }

    // Runs an event of one action of the type on the world's target, with a value.
    void act(A::ActionType type, int value = 77)
    {
        simulator.invokeProjectEvent(addEvent(*project, {action(targetOf(type), type)}), value);
    }

    // What runs, as text, to see that an action changed nothing.
    QString summary() const
    {
        QStringList parts;
        parts << QString::number(simulator.getScenesOn().size()) << QString::number(simulator.getMasksOn().size())
              << QString::number(simulator.getProgramsOn().size()) << QString::number(simulator.getMoviesOn().size())
              << QString::number(simulator.getStatusesOn().size())
              << QString::number(simulator.getDelaysSequencesOn().first.size())
              << QString::number(simulator.getDelaysSequencesOn().second.size())
              << QString::number(simulator.isDMXtransmit()) << QString::number(simulator.isAnalogTransmit())
              << QString::number(simulator.isModbusTransmit()) << QString::number(simulator.getZoneMaster(zone));
        for (ConfigElementPlayer* player : QList<ConfigElementPlayer*>{scenePlayer(), maskPlayer(), programPlayer(),
                                                                        moviePlayer()})
            parts << QString::number(player->getMaster()) << QString::number(player->getAccel())
                  << QString::number(player->isTimerActive());
        return parts.join(QLatin1Char(' '));
    }
};

struct ActionCase
{
    std::function<void(World&)> before;
    std::function<bool(World&)> check;
};

QMap<A::ActionType, ActionCase> actionCases()
{
    const auto nothing = [](World&) {};
    const auto sceneOn = [](World& w) { w.scenePlayer()->on(); };
    const auto maskOn = [](World& w) { w.maskPlayer()->on(); };
    const auto programOn = [](World& w) { w.programPlayer()->on(); };
    const auto movieOn = [](World& w) { w.moviePlayer()->on(); };
    const auto masterAt = [](int level) {
        return [level](World& w) {
            for (ConfigElementPlayer* p : QList<ConfigElementPlayer*>{w.scenePlayer(), w.maskPlayer(),
                                                                     w.programPlayer(), w.moviePlayer()}) {
                p->on();
                p->setMaster(level);
                p->setAccel(level);
            }
        };
    };
    QMap<A::ActionType, ActionCase> cases;
    // Scenes.
    cases[A::SCENE_ON] = {nothing, [](World& w) { return w.scenePlayer()->isOn(); }};
    cases[A::SCENE_SOLO] = {[](World& w) {
                                w.scenePlayer(w.sibling)->on();
                                w.scenePlayer(w.zoned)->on();
                                w.programPlayer(w.otherProgram)->on();
                            },
                            [](World& w) {
                                return w.scenePlayer()->isOnNotFading() && !w.scenePlayer(w.sibling)->isOnNotFading()
                                    && w.scenePlayer(w.zoned)->isOnNotFading()
                                    && w.programPlayer(w.otherProgram)->state() == ProgramPlayer::Breaking;
                            }};
    cases[A::SCENE_TOGGLE] = {nothing, [](World& w) { return w.scenePlayer()->isOnNotFading(); }};
    cases[A::SCENE_OFF] = {sceneOn, [](World& w) { return w.scenePlayer()->stage() == ScenePlayer::Falling; }};
    cases[A::SCENE_PAUSE] = {sceneOn, [](World& w) { return !w.scenePlayer()->isTimerActive(); }};
    cases[A::SCENE_RESUME] = {[](World& w) {
                                  w.scenePlayer()->on();
                                  w.scenePlayer()->pause();
                              },
                              [](World& w) { return w.scenePlayer()->isTimerActive(); }};
    cases[A::SCENE_SET_V] = {sceneOn, [](World& w) { return w.scenePlayer()->getMaster() == 77; }};
    cases[A::SCENE_INC_V] = {masterAt(100), [](World& w) { return w.scenePlayer()->getMaster() == 101; }};
    cases[A::SCENE_DEC_V] = {masterAt(100), [](World& w) { return w.scenePlayer()->getMaster() == 99; }};
    // Masks.
    cases[A::MASK_ON] = {nothing, [](World& w) { return w.maskPlayer()->isOn(); }};
    cases[A::MASK_SOLO] = {[](World& w) { w.maskPlayer(w.otherMask)->on(); },
                           [](World& w) {
                               return w.maskPlayer()->isOn() && !w.maskPlayer(w.otherMask)->isOnNotFading();
                           }};
    cases[A::MASK_TOGGLE] = {maskOn, [](World& w) { return !w.maskPlayer()->isOnNotFading(); }};
    cases[A::MASK_OFF] = {maskOn, [](World& w) { return !w.maskPlayer()->isOnNotFading(); }};
    cases[A::MASK_PAUSE] = {maskOn, [](World& w) { return !w.maskPlayer()->isTimerActive(); }};
    cases[A::MASK_RESUME] = {[](World& w) {
                                 w.maskPlayer()->on();
                                 w.maskPlayer()->pause();
                             },
                             [](World& w) { return w.maskPlayer()->isTimerActive(); }};
    cases[A::MASK_SET_V] = {maskOn, [](World& w) { return w.maskPlayer()->getMaster() == 77; }};
    cases[A::MASK_INC_V] = {masterAt(100), [](World& w) { return w.maskPlayer()->getMaster() == 101; }};
    cases[A::MASK_DEC_V] = {masterAt(100), [](World& w) { return w.maskPlayer()->getMaster() == 99; }};
    // Programs.
    cases[A::PROGRAM_ON] = {nothing, [](World& w) { return w.programPlayer()->isOn(); }};
    cases[A::PROGRAM_SOLO] = {[](World& w) {
                                  w.scenePlayer(w.sibling)->on();
                                  w.scenePlayer(w.zoned)->on();
                                  w.programPlayer(w.otherProgram)->on();
                              },
                              [](World& w) {
                                  return w.programPlayer()->isOn() && !w.scenePlayer(w.sibling)->isOnNotFading()
                                      && w.scenePlayer(w.zoned)->isOnNotFading()
                                      && w.programPlayer(w.otherProgram)->state() == ProgramPlayer::Breaking;
                              }};
    cases[A::PROGRAM_TOGGLE] = {programOn,
                                [](World& w) { return w.programPlayer()->state() == ProgramPlayer::Breaking; }};
    cases[A::PROGRAM_OFF] = {programOn,
                             [](World& w) { return w.programPlayer()->state() == ProgramPlayer::Breaking; }};
    cases[A::PROGRAM_PAUSE] = {programOn, [](World& w) { return !w.programPlayer()->isTimerActive(); }};
    cases[A::PROGRAM_RESTART] = {[](World& w) {
                                     w.programPlayer()->on();
                                     w.programPlayer()->next();
                                 },
                                 [](World& w) { return w.programPlayer()->getCurrentStepIndex() == 0; }};
    cases[A::PROGRAM_SET_MASTER] = {programOn, [](World& w) { return w.programPlayer()->getMaster() == 77; }};
    cases[A::PROGRAM_INC_MASTER] = {masterAt(100), [](World& w) { return w.programPlayer()->getMaster() == 101; }};
    cases[A::PROGRAM_DEC_MASTER] = {masterAt(100), [](World& w) { return w.programPlayer()->getMaster() == 99; }};
    cases[A::PROGRAM_SET_ACCEL] = {programOn, [](World& w) { return w.programPlayer()->getAccel() == 77; }};
    cases[A::PROGRAM_INC_ACCEL] = {masterAt(100), [](World& w) { return w.programPlayer()->getAccel() == 101; }};
    cases[A::PROGRAM_DEC_ACCEL] = {masterAt(100), [](World& w) { return w.programPlayer()->getAccel() == 99; }};
    cases[A::PROGRAM_NEXT_STEP] = {programOn, [](World& w) { return w.programPlayer()->getCurrentStepIndex() == 1; }};
    cases[A::PROGRAM_PREV_STEP] = {[](World& w) {
                                       w.programPlayer()->on();
                                       w.programPlayer()->next();
                                   },
                                   [](World& w) { return w.programPlayer()->getCurrentStepIndex() == 0; }};
    // Sequences.
    const auto sequenceAtSecondStep = [](World& w) {
        w.act(A::SEQUENCE_START);
        w.run.advance(30);
    };
    cases[A::SEQUENCE_START] = {nothing,
                                [](World& w) { return w.pending(w.sequence->getSequenceStepAt(0)); }};
    cases[A::SEQUENCE_STOP] = {[](World& w) {
                                   w.sequence->getSequenceStepAt(0)->addEventAction(action(w.scene, A::SCENE_ON));
                                   w.act(A::SEQUENCE_START);
                                   w.run.advance(30);
                               },
                               [](World& w) {
                                   return !w.simulator.isSequenceOn(w.sequence)
                                       && !w.scenePlayer()->isOnNotFading();
                               }};
    cases[A::SEQUENCE_OFF] = {[](World& w) {
                                  w.sequence->getSequenceStepAt(0)->addEventAction(action(w.scene, A::SCENE_ON));
                                  w.act(A::SEQUENCE_START);
                                  w.run.advance(30);
                              },
                              [](World& w) {
                                  return !w.simulator.isSequenceOn(w.sequence) && w.scenePlayer()->isOnNotFading();
                              }};
    cases[A::SEQUENCE_NEXT] = {sequenceAtSecondStep,
                               [](World& w) { return w.pending(w.sequence->getSequenceStepAt(2)); }};
    cases[A::SEQUENCE_PREVOIUS] = {sequenceAtSecondStep,
                                   [](World& w) { return w.pending(w.sequence->getSequenceStepAt(0)); }};
    // Delays.
    cases[A::DELAY_ON] = {nothing, [](World& w) { return w.pending(w.delay); }};
    cases[A::DELAY_OFF] = {[](World& w) { w.act(A::DELAY_ON); }, [](World& w) { return !w.pending(w.delay); }};
    cases[A::DELAY_RESTART] = {[](World& w) {
                                   w.act(A::DELAY_ON);
                                   w.run.advance(600);
                               },
                               [](World& w) {
                                   return w.simulator.getDelaysSequencesOn().first.value(0).second == QTime(0, 0, 1);
                               }};
    // Statuses.
    cases[A::STATUS_ON] = {[](World& w) {
                               QHash<QSharedPointer<ProjectStatus>, bool> grouped;
                               grouped.insert(w.groupedStatus, true);
                               grouped.insert(w.otherStatus, true);
                               w.simulator.setStateCond(grouped);
                           },
                           [](World& w) {
                               return w.statusOn(w.status) && !w.statusOn(w.groupedStatus)
                                   && w.statusOn(w.otherStatus);
                           }};
    cases[A::STATUS_OFF] = {[](World& w) {
                                QHash<QSharedPointer<ProjectStatus>, bool> all;
                                all.insert(w.status, true);
                                all.insert(w.groupedStatus, true);
                                w.simulator.setStateCond(all);
                            },
                            [](World& w) { return !w.statusOn(w.status) && w.statusOn(w.groupedStatus); }};
    cases[A::STATUS_TOGGLE] = {[](World& w) { w.simulator.setStateCond({}); },
                               [](World& w) { return w.statusOn(w.status); }};
    cases[A::STATUS_SOLO] = {[](World& w) {
                                 QHash<QSharedPointer<ProjectStatus>, bool> all;
                                 all.insert(w.otherStatus, true);
                                 w.simulator.setStateCond(all);
                             },
                             [](World& w) {
                                 return w.statusOn(w.status) && !w.statusOn(w.otherStatus)
                                     && w.simulator.getStatusesOn().size() == 1;
                             }};
    // Shows.
    cases[A::MOVIE_PLAY] = {nothing, [](World& w) { return w.moviePlayer()->isOn(); }};
    cases[A::MOVIE_SOLO] = {[](World& w) {
                                w.scenePlayer(w.zoned)->on();
                                w.maskPlayer()->on();
                                w.programPlayer()->on();
                                w.moviePlayer(w.otherMovie)->on();
                            },
                            [](World& w) {
                                const ProgramPlayer* program = w.programPlayer();
                                return w.moviePlayer()->isOn() && !w.scenePlayer(w.zoned)->isOnNotFading()
                                    && !w.maskPlayer()->isOnNotFading()
                                    && (!program->isOn() || program->state() == ProgramPlayer::Breaking)
                                    && !w.moviePlayer(w.otherMovie)->isOn();
                            }};
    cases[A::MOVIE_TOGGLE] = {movieOn, [](World& w) { return !w.moviePlayer()->isOn(); }};
    cases[A::MOVIE_PAUSE] = {movieOn,
                             [](World& w) { return w.moviePlayer()->isOn() && !w.moviePlayer()->isTimerActive(); }};
    cases[A::MOVIE_STOP] = {movieOn, [](World& w) { return !w.moviePlayer()->isOn(); }};
    cases[A::MOVIE_RESTART] = {[](World& w) {
                                   w.moviePlayer()->on();
                                   w.run.advance(500);
                               },
                               [](World& w) { return w.moviePlayer()->getPosition() == 0.0f; }};
    cases[A::MOVIE_SET_MASTER] = {movieOn, [](World& w) { return w.moviePlayer()->getMaster() == 77; }};
    cases[A::MOVIE_INC_MASTER] = {masterAt(100), [](World& w) { return w.moviePlayer()->getMaster() == 101; }};
    cases[A::MOVIE_DEC_MASTER] = {masterAt(100), [](World& w) { return w.moviePlayer()->getMaster() == 99; }};
    cases[A::MOVIE_SET_ACCEL] = {movieOn, [](World& w) { return w.moviePlayer()->getAccel() == 77; }};
    cases[A::MOVIE_INC_ACCEL] = {masterAt(100), [](World& w) { return w.moviePlayer()->getAccel() == 101; }};
    cases[A::MOVIE_DEC_ACCEL] = {masterAt(100), [](World& w) { return w.moviePlayer()->getAccel() == 99; }};
    // Zones.
    cases[A::ZONE_SET_MASTER] = {nothing, [](World& w) { return w.simulator.getZoneMaster(w.zone) == 77; }};
    cases[A::ZONE_INC_MASTER] = {nothing, [](World& w) { return w.simulator.getZoneMaster(w.zone) == 255; }};
    cases[A::ZONE_DEC_MASTER] = {nothing, [](World& w) { return w.simulator.getZoneMaster(w.zone) == 254; }};
    cases[A::ZONE_ALL_OFF] = {[](World& w) {
                                  w.scenePlayer(w.zoned)->on();
                                  w.scenePlayer()->on();
                              },
                              [](World& w) {
                                  return !w.scenePlayer(w.zoned)->isOnNotFading() && w.scenePlayer()->isOnNotFading();
                              }};
    // Transmission.
    cases[A::DMX_TRANSMIT_ON] = {nothing, [](World& w) { return w.simulator.isDMXtransmit(); }};
    cases[A::DMX_TRANSMIT_OFF] = {[](World& w) { w.simulator.setDMXtransmit(true); },
                                  [](World& w) { return !w.simulator.isDMXtransmit(); }};
    cases[A::ANALOG_TRANSMIT_ON] = {nothing, [](World& w) { return w.simulator.isAnalogTransmit(); }};
    cases[A::ANALOG_TRANSMIT_OFF] = {[](World& w) { w.simulator.setAnalogTransmit(true); },
                                     [](World& w) { return !w.simulator.isAnalogTransmit(); }};
    cases[A::MODBUS_TRANSMIT_ON] = {nothing, [](World& w) { return w.simulator.isModbusTransmit(); }};
    cases[A::MODBUS_TRANSMIT_OFF] = {[](World& w) { w.simulator.setModbusTransmit(true); },
                                     [](World& w) { return !w.simulator.isModbusTransmit(); }};
    return cases;
}

// The types the simulation leaves without effect.
const QList<A::ActionType> kWithoutEffect = {
    A::MOVIE_RECORD_START, A::MOVIE_RECORD_RESUME, A::MOVIE_RECORD_STOP, A::PANEL_SIGNAL,
    A::SELF_PROGRAMMING_ON, A::SELF_PROGRAMMING_OFF, A::KEYBOARD_DIODE_ON, A::KEYBOARD_DIODE_OFF,
    A::KEYBOARD_DIODE_BLINK_SHORT, A::KEYBOARD_DIODE_BLINK_LONG, A::PID_TRANSMIT_ON, A::PID_TRANSMIT_OFF,
    A::SCENE_MASTER_SAVE, A::MASK_MASTER_SAVE, A::PROGRAM_MASTER_SAVE, A::PROGRAM_SPEED_SAVE,
    A::ZONE_MASTER_SAVE, A::MOVIE_MASTER_SAVE, A::MOVIE_SPEED_SAVE, A::PANEL_PAGE, A::NoAction};

} // namespace

class TestSimulatedEvents : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void statusConditions_data();
    void statusConditions();
    void timeWindows_data();
    void timeWindows();
    void setValueWithoutAValueSetsZero();
    void zoneMastersOfActions();
    void ungroupedElementsDoNotExcludeEachOther();
    void groupedElementsCrossfade();

    void sequenceSteps_data();
    void sequenceSteps();
    void loopedSequenceOfOneStepRunsOnce();
    void sequenceStartTwiceOrWithoutSteps();
    void sequenceStopSwitchesOffWhatItStarted();
    void stepThatStopsItsSequenceStillSchedulesTheNext();
    void delays();
    void statusesFollowTheProject();
    void runningStepIsListedUnderItsSequence();
};

void TestSimulatedEvents::actions_data()
{
    QTest::addColumn<int>("type");
    const QMetaEnum types = QMetaEnum::fromType<A::ActionType>();
    const QMap<A::ActionType, ActionCase> cases = actionCases();
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = A::ActionType(types.value(i));
        // Every type is told: with an effect or among those without.
        QVERIFY2(cases.contains(type) != kWithoutEffect.contains(type), types.key(i));
        QTest::newRow(types.key(i)) << int(type);
    }
}

void TestSimulatedEvents::actions()
{
    QFETCH(int, type);
    World w;
    const QMap<A::ActionType, ActionCase> cases = actionCases();
    const auto actionType = A::ActionType(type);
    if (!cases.contains(actionType)) {
        const QString before = w.summary();
        w.act(actionType);
        QCOMPARE(w.summary(), before);
        return;
    }
    const ActionCase& c = cases.value(actionType);
    c.before(w);
    w.act(actionType);
    QVERIFY(c.check(w));
}

void TestSimulatedEvents::statusConditions_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("state");  // -1 missing from the table, 0 off, 1 on
    QTest::addColumn<bool>("runs");
    QTest::newRow("when set, missing") << int(A::WhenSet) << -1 << false;
    QTest::newRow("when set, off") << int(A::WhenSet) << 0 << false;
    QTest::newRow("when set, on") << int(A::WhenSet) << 1 << true;
    QTest::newRow("when unset, missing") << int(A::WhenUnset) << -1 << true;
    QTest::newRow("when unset, on") << int(A::WhenUnset) << 1 << false;
    QTest::newRow("ignored, on") << int(A::Ignore) << 1 << true;
}

void TestSimulatedEvents::statusConditions()
{
    QFETCH(int, condition);
    QFETCH(int, state);
    QFETCH(bool, runs);
    World w;
    QHash<QSharedPointer<ProjectStatus>, bool> table;
    if (state >= 0)
        table.insert(w.otherStatus, state == 1);
    w.simulator.setStateCond(table);
    const auto on = action(w.scene, A::SCENE_ON);
    on->setStatus(w.otherStatus, A::StateCond(condition));
    w.simulator.invokeProjectEvent(addEvent(*w.project, {on}));
    QCOMPARE(w.scenePlayer()->isOn(), runs);
}

void TestSimulatedEvents::timeWindows_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("runs");
    QTest::newRow("22-06 at 23:30") << QTime(22, 0) << QTime(6, 0) << QTime(23, 30) << true;
    QTest::newRow("22-06 at 05:59") << QTime(22, 0) << QTime(6, 0) << QTime(5, 59) << true;
    QTest::newRow("22-06 at 12:00") << QTime(22, 0) << QTime(6, 0) << QTime(12, 0) << false;
    QTest::newRow("08-08 at 08:00:30") << QTime(8, 0) << QTime(8, 0) << QTime(8, 0, 30) << true;
    QTest::newRow("08-08 at 08:01") << QTime(8, 0) << QTime(8, 0) << QTime(8, 1) << false;
    QTest::newRow("end minute belongs") << QTime(8, 0) << QTime(8, 59) << QTime(8, 59, 59) << true;
    QTest::newRow("before start") << QTime(8, 0) << QTime(8, 59) << QTime(7, 59, 59) << false;
    QTest::newRow("start only") << QTime(8, 0) << QTime() << QTime(23, 59) << true;
}

void TestSimulatedEvents::timeWindows()
{
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QTime, now);
    QFETCH(bool, runs);
    World w;
    w.simulator.initDateTime(QDateTime(QDate(2026, 3, 2), now, Qt::UTC));
    const auto on = action(w.scene, A::SCENE_ON);
    on->setTimeFrom(A::Time, from);
    if (to.isValid())
        on->setTimeTo(A::Time, to);
    w.simulator.invokeProjectEvent(addEvent(*w.project, {on}));
    QCOMPARE(w.scenePlayer()->isOn(), runs);
}

void TestSimulatedEvents::setValueWithoutAValueSetsZero()
{
    World w;
    w.scenePlayer()->on();
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(w.scene, A::SCENE_SET_V)}));
    QCOMPARE(w.scenePlayer()->getMaster(), 0);
}

void TestSimulatedEvents::zoneMastersOfActions()
{
    World w;
    w.act(A::ZONE_SET_MASTER, 300);
    QCOMPARE(w.simulator.getZoneMaster(w.zone), 300);
    w.act(A::ZONE_INC_MASTER);
    QCOMPARE(w.simulator.getZoneMaster(w.zone), 255);
}

void TestSimulatedEvents::ungroupedElementsDoNotExcludeEachOther()
{
    World w;
    const auto loose = addScene(*w.project, {{20, 100}});
    const auto another = addScene(*w.project, {{21, 100}});
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(loose, A::SCENE_ON)}));
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(another, A::SCENE_ON)}));
    QVERIFY(w.scenePlayer(loose)->isOnNotFading());
    QVERIFY(w.scenePlayer(another)->isOnNotFading());
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(w.otherProgram, A::PROGRAM_ON)}));
    QVERIFY(w.programPlayer(w.otherProgram)->isOn());
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(w.program, A::PROGRAM_ON)}));
    QVERIFY(w.programPlayer(w.otherProgram)->state() != ProgramPlayer::Breaking);
}

void TestSimulatedEvents::groupedElementsCrossfade()
{
    World w;
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(w.sibling, A::SCENE_ON)}));
    w.run.advance(60);
    // The scene of the same group takes over from what its sibling showed.
    w.act(A::SCENE_ON);
    QCOMPARE(w.scenePlayer(w.sibling)->stage(), int(ScenePlayer::Falling));
    QCOMPARE(w.scenePlayer()->getEffectiveScene()->getValue(0, 2, false), 200);
    w.run.advance(500);
    QCOMPARE(w.scenePlayer()->getEffectiveScene()->getValue(0, 2, false), 100);
    QCOMPARE(w.scenePlayer()->getEffectiveScene()->getValue(0, 1, false), 100);
}

void TestSimulatedEvents::sequenceSteps_data()
{
    QTest::addColumn<bool>("looped");
    QTest::addColumn<QList<qint64>>("times");
    // Steps of 5, 10 and 2 s; a step runs once its entry has gone below 0.
    QTest::newRow("once") << false << QList<qint64>{30, 5040, 15060};
    QTest::newRow("looped") << true << QList<qint64>{30, 5040, 15060, 15090, 20100};
}

void TestSimulatedEvents::sequenceSteps()
{
    QFETCH(bool, looped);
    QFETCH(QList<qint64>, times);
    World w;
    w.sequence->setLooped(looped);
    EventLog log(*w.project, w.simulator);
    for (int i = 0; i < w.sequence->getSequenceStepsCount(); ++i)
        log.log(w.sequence->getSequenceStepAt(i), QStringLiteral("step %1").arg(i));
    const qint64 start = w.run.clock().monotonicMs();
    w.act(A::SEQUENCE_START);
    QList<qint64> seen;
    while (w.run.clock().monotonicMs() - start < 21000) {
        const int before = log.entries.size();
        w.run.advance(10);
        if (log.entries.size() > before)
            seen.append(w.run.clock().monotonicMs() - start);
    }
    QCOMPARE(seen.mid(0, times.size()), times);
    if (!looped) {
        QCOMPARE(seen.size(), 3);
        QVERIFY(!w.simulator.isSequenceOn(w.sequence));
    }
}

void TestSimulatedEvents::loopedSequenceOfOneStepRunsOnce()
{
    World w;
    auto single = QSharedPointer<ProjectSequence>::create();
    single->setLooped(true);
    single->addSequenceStep(QSharedPointer<ProjectSequenceStep>::create());
    w.project->addProjectSequence(single);
    EventLog log(*w.project, w.simulator);
    log.log(single->getSequenceStepAt(0), QStringLiteral("step"));
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(single, A::SEQUENCE_START)}));
    w.run.advance(180000);
    QCOMPARE(log.entries, QStringList{"step"});
    QVERIFY(!w.simulator.isSequenceOn(single));
}

void TestSimulatedEvents::sequenceStartTwiceOrWithoutSteps()
{
    World w;
    w.act(A::SEQUENCE_START);
    w.run.advance(2000);
    const auto pendingBefore = w.simulator.getDelaysSequencesOn().second;
    w.act(A::SEQUENCE_START);
    QCOMPARE(w.simulator.getDelaysSequencesOn().second, pendingBefore);
    auto empty = QSharedPointer<ProjectSequence>::create();
    w.project->addProjectSequence(empty);
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(empty, A::SEQUENCE_START)}));
    QVERIFY(!w.simulator.isSequenceOn(empty));
}

void TestSimulatedEvents::sequenceStopSwitchesOffWhatItStarted()
{
    World w;
    const auto first = w.sequence->getSequenceStepAt(0);
    first->addEventAction(action(w.scene, A::SCENE_ON));
    first->addEventAction(action(w.sibling, A::SCENE_ON));
    first->addEventAction(action(w.mask, A::MASK_ON));
    first->addEventAction(action(w.otherProgram, A::PROGRAM_ON));
    first->addEventAction(action(w.delay, A::DELAY_ON));
    first->addEventAction(action(w.movie, A::MOVIE_PLAY));
    w.act(A::SEQUENCE_START);
    w.run.advance(30);
    // Switched on again by a button: no longer the sequence's.
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(w.sibling, A::SCENE_ON)}));
    w.act(A::SEQUENCE_STOP);
    QVERIFY(!w.scenePlayer()->isOnNotFading());
    QVERIFY(w.scenePlayer(w.sibling)->isOnNotFading());
    QVERIFY(!w.maskPlayer()->isOnNotFading());
    QCOMPARE(w.programPlayer(w.otherProgram)->state(), int(ProgramPlayer::Breaking));
    QVERIFY(!w.pending(w.delay));
    QVERIFY(!w.moviePlayer()->isOn());
}

void TestSimulatedEvents::stepThatStopsItsSequenceStillSchedulesTheNext()
{
    World w;
    w.sequence->getSequenceStepAt(0)->addEventAction(action(w.sequence, A::SEQUENCE_OFF));
    w.act(A::SEQUENCE_START);
    w.run.advance(30);
    QVERIFY(w.pending(w.sequence->getSequenceStepAt(1)));
}

void TestSimulatedEvents::delays()
{
    World w;
    EventLog log(*w.project, w.simulator);
    log.log(w.delay, QStringLiteral("delay"));
    w.act(A::DELAY_ON);
    w.run.advance(600);
    // Started again while running: nothing changes.
    w.act(A::DELAY_ON);
    w.run.advance(450);
    QCOMPARE(log.entries, QStringList{"delay"});
    // Restarting a delay that does not run does not start it.
    w.act(A::DELAY_RESTART);
    QVERIFY(!w.pending(w.delay));

    // A delay without a time, and one started with 0 s, run at the next tick.
    auto timeless = QSharedPointer<ProjectDelay>::create();
    timeless->setDelayTime(QTime());
    w.project->addProjectDelay(timeless);
    log.log(timeless, QStringLiteral("timeless"));
    w.simulator.invokeProjectEvent(addEvent(*w.project, {action(timeless, A::DELAY_ON)}));
    QVERIFY(w.pending(timeless));
    w.run.advance(30);
    QCOMPARE(log.entries.last(), QStringLiteral("timeless"));

    // A delay that may not be accelerated still counts simulated time.
    w.delay->setAllowAccel(false);
    w.simulator.setForeignTimeAccel(10.0f);
    w.act(A::DELAY_ON);
    w.run.advance(120);
    QCOMPARE(log.entries.last(), QStringLiteral("delay"));
}

void TestSimulatedEvents::statusesFollowTheProject()
{
    World w;
    QSignalSpy changes(&w.simulator, &DriverSimulator::stateCondChanged);
    auto added = QSharedPointer<ProjectStatus>::create(7);
    w.project->addProjectStatus(added);
    QCOMPARE(changes.count(), 1);
    QVERIFY(w.simulator.getStateCond().contains(added));
    QVERIFY(!w.simulator.getStateCond().value(added));
    w.project->removeProjectStatusAt(w.project->getProjectStatusIndex(added));
    QCOMPARE(changes.count(), 2);
    QVERIFY(!w.simulator.getStateCond().contains(added));
    w.simulator.setStateCond({});
    QVERIFY(w.simulator.getStatusesOn().isEmpty());
    QCOMPARE(changes.count(), 3);
}

void TestSimulatedEvents::runningStepIsListedUnderItsSequence()
{
    World w;
    w.act(A::SEQUENCE_START);
    w.act(A::DELAY_ON);
    w.run.advance(30);
    const auto lists = w.simulator.getDelaysSequencesOn();
    QCOMPARE(lists.first.size(), 1);
    QCOMPARE(lists.first.at(0).first, w.delay);
    QCOMPARE(lists.second.size(), 1);
    QCOMPARE(lists.second.at(0).first, w.sequence);
    QCOMPARE(lists.second.at(0).second.first, w.sequence->getSequenceStepAt(1));
    QCOMPARE(lists.second.at(0).second.second, QTime(0, 0, 5));
}

NV_TEST_MAIN(TestSimulatedEvents)
#include "tst_simulatedevents.moc"
