/*
 * Checks a program built from timed steps: its defaults and change signals, its step list, the
 * values it gives at a moment, and copies that share or duplicate scenes. The timed tests start
 * from a ProgramFixture, whose project holds the scenes and is handed to the program by address. A
 * slot ending in _data fills the rows for the slot of the same name. In values(), a row's first
 * column picks the program to build and its second the way of reading it, so one table shows where
 * getValue, channelValues and fillProgramScene differ in rounding and wrapping.
 */
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/universechannels.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <cstring>

namespace {

// Universe and channel both count from 0. In a flat buffer of 512 bytes per universe this pair
// sits at index 0 * 512 + 10 = 10.
const int testUniverse = 0;
const int testChannel = 10;

// Counts from midnight, so ms(0) is the valid time 00:00:00.000 and not the null time QTime(),
// which compares unequal to it. addMSecs wraps at midnight, so a value has to stay below one day.
QTime ms(int value)
{
    return QTime(0, 0).addMSecs(value);
}

// A project with scenes that hold one value each at the tested channel.
struct ProgramFixture
{
    // Programs made by the fixture get a plain pointer to this member, so a test declares the
    // fixture before its programs; locals are destroyed in reverse order and the project then goes
    // last.
    Project project{QStringLiteral("NV515")};

    // Each call also adds the scene to the project, so the order of calls decides the order of the
    // project's scene list, which the copy tests check.
    QSharedPointer<ProjectScene> scene(int value)
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setValue(testUniverse, testChannel, value);
        project.addProjectScene(scene);
        return scene;
    }

    // The two durations add up: a step first fades in for switchInMs and then holds for stepMs, so
    // 500 and 1000 take up 1500 ms of the program.
    static QSharedPointer<ProgramStep> step(QSharedPointer<ProjectScene> scene, int switchInMs, int stepMs)
    {
        auto step = QSharedPointer<ProgramStep>::create();
        step->setProjectScene(scene);
        step->setSwitchInTime(ms(switchInMs));
        step->setStepTime(ms(stepMs));
        return step;
    }

    QSharedPointer<ProjectProgram> program(const QList<QSharedPointer<ProgramStep>>& steps)
    {
        auto program = QSharedPointer<ProjectProgram>::create(project.getDriverType());
        // Passes the address of the fixture's project, so the returned program must not be used
        // after the fixture is gone.
        program->setProject(&project);
        for (const auto& s : steps)
            program->addStep(s);
        return program;
    }

    // A: 200 for 1 s; B: fades 500 ms into 100, holds 1 s. 2.5 s, end fade 2 s.
    QSharedPointer<ProjectProgram> exampleProgram()
    {
        // The elements of a braced list are evaluated from left to right, so the scene with 200
        // enters the project before the one with 100. The expected scene indexes and lists in the
        // copy tests rest on that order.
        auto p = program({step(scene(200), 0, 1000), step(scene(100), 500, 1000)});
        p->setEndTime(QTime(0, 0, 2));
        // New programs loop, and getProgramStepAtTime finds no end fade in a looped one. Looping
        // has to be off for the 2 s fade to show between 2500 and 4500 ms.
        p->setLoopProgram(false);
        return p;
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them one by one. The class has
// no members, so the tests depend neither on each other nor on their order.
class TestProjectProgram : public QObject
{
    Q_OBJECT

private slots:
    void newProgramAndStep()
    {
        ProjectProgram program("NV515");
        QCOMPARE(program.type(), ProjectConfigElement::Program);
        QCOMPARE(program.getName(), QString("unnamed program"));
        QVERIFY(program.isEmpty());
        QCOMPARE(program.getStepCount(), 0);
        QVERIFY(!program.getStep(0));
        QVERIFY(!program.getLastStep());
        QCOMPARE(program.getBrkTime(), QTime(0, 0));
        QCOMPARE(program.getEndTime(), QTime(0, 0));
        QCOMPARE(program.getRepeat(), 1);
        QVERIFY(program.isLooped());
        QCOMPARE(program.getMasterValue(), 255);
        QCOMPARE(program.getSpeed(), 100);
        QVERIFY(!program.getForceSend());
        QCOMPARE(program.cumulativeTime(), MovieTime(0));
        // Speed is held in percent and converted to a factor: 150 gives 1.5, and 0 gives 0.0 with
        // no lower limit applied.
        QCOMPARE(ProjectProgram::speedFromInt(150), 1.5f);
        QCOMPARE(ProjectProgram::speedFromInt(0), 0.0f);

        ProgramStep step;
        QCOMPARE(step.type(), ProjectConfigElement::ProgStep);
        QCOMPARE(step.getName(), QString("unnamed program step"));
        QCOMPARE(step.getSwitchInTime(), QTime(0, 0));
        // The two arguments are hours and minutes, so a new step lasts one minute, not one second
        // or one millisecond.
        QCOMPARE(step.getStepTime(), QTime(0, 1));
        QVERIFY(!step.getInfiniteTime());
        // A step has no zone of its own here: the getter answers null until a scene is set, and
        // then returns that scene's zone.
        QVERIFY(!step.getProjectZone());
        auto zone = QSharedPointer<ProjectZone>::create();
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setProjectZone(zone);
        step.setProjectScene(scene);
        QCOMPARE(step.getProjectZone(), zone);
    }

    void settersSignalOnlyChanges()
    {
        ProjectProgram program;
        QSignalSpy zoneSpy(&program, &ProjectProgram::projectZoneChanged);
        QSignalSpy endSpy(&program, &ProjectProgram::endTimeChanged);
        QSignalSpy masterSpy(&program, &ProjectProgram::masterValueChanged);
        QSignalSpy chainSpy(&program, &ProjectProgram::chainEventChanged);
        auto zone = QSharedPointer<ProjectZone>::create();
        auto event = QSharedPointer<ProjectEvent>::create();
        // The second pass sets the same values again. A setter that emitted without comparing
        // first would bring the counts below to 2.
        for (int i = 0; i < 2; ++i) {
            program.setProjectZone(zone);
            program.setEndTime(QTime(0, 0, 2));
            program.setMasterValue(300); // not clamped
            program.setChainEvent(event);
        }
        QCOMPARE(zoneSpy.count(), 1);
        QCOMPARE(endSpy.count(), 1);
        QCOMPARE(masterSpy.count(), 1);
        QCOMPARE(chainSpy.count(), 1);
        QCOMPARE(program.getMasterValue(), 300);
        // An invalid time differs from 0 ms.
        program.setEndTime(QTime(0, 0));
        program.setEndTime(QTime());
        // One signal came from the loop, one from 2 s to 0 ms and one from 0 ms to the null time,
        // which makes three.
        QCOMPARE(endSpy.count(), 3);

        ProgramStep step;
        QSignalSpy stepSpy(&step, &ProgramStep::stepTimeChanged);
        QSignalSpy infSpy(&step, &ProgramStep::infTimeChanged);
        // One minute is already the default step time, so this call must stay silent; only the
        // change to two minutes on the next line counts.
        step.setStepTime(QTime(0, 1));
        step.setStepTime(QTime(0, 2));
        step.setInfiniteTime(true);
        step.setInfiniteTime(true);
        QCOMPARE(stepSpy.count(), 1);
        QCOMPARE(infSpy.count(), 1);
    }

    void stepList()
    {
        ProjectProgram program;
        QSignalSpy added(&program, &ProjectProgram::programStepAdded);
        QSignalSpy removed(&program, &ProjectProgram::programStepRemoved);
        auto a = QSharedPointer<ProgramStep>::create();
        auto b = QSharedPointer<ProgramStep>::create();
        auto c = QSharedPointer<ProgramStep>::create();
        program.addStep(a);
        program.addStep(b);
        program.addStep(c);
        auto d = QSharedPointer<ProgramStep>::create();
        program.addStep(d);
        // The signal carries the index at which the step ended up: d is the fourth step, so 3.
        QCOMPARE(added.last().at(0).toInt(), 3);
        auto e = QSharedPointer<ProgramStep>::create();
        program.insertStep(0, e);
        QCOMPARE(added.last().at(0).toInt(), 0);
        QCOMPARE(program.getStep(0), e);
        QCOMPARE(program.getLastStep(), d);
        // An insertion past the end is clamped to the end.
        auto f = QSharedPointer<ProgramStep>::create();
        program.insertStep(99, f);
        QCOMPARE(added.last().at(0).toInt(), 5);
        QCOMPARE(program.getLastStep(), f);

        // Valid indexes are 0 to 5 at this point. Both -1 and 6 lie just outside and are ignored,
        // with no signal and no step lost.
        program.removeStep(-1);
        program.removeStep(program.getStepCount());
        QCOMPARE(removed.count(), 0);
        QCOMPARE(program.getStepCount(), 6);
        // The list is e, a, b, c, d, f here. Taking out index 1 removes a and moves b from 2 to 1.
        program.removeStep(1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(0).toInt(), 1);
        QCOMPARE(program.getStepIndex(a), -1);
        QCOMPARE(program.getStepIndex(b), 1);
        ProjectProgram other;
        // The index is looked up in the program that is asked, so a step held by one program is
        // unknown to another.
        QCOMPARE(other.getStepIndex(b), -1);

        // A null scene matches a step without scene.
        QVERIFY(program.containsScene(QSharedPointer<ProjectScene>()));
        auto scene = QSharedPointer<ProjectScene>::create();
        QVERIFY(!program.containsScene(scene));
        for (int i = 0; i < program.getStepCount(); ++i)
            program.getStep(i)->setProjectScene(scene);
        QVERIFY(program.containsScene(scene));
        // Every step has a scene by now, so a null scene no longer finds a match.
        QVERIFY(!program.containsScene(QSharedPointer<ProjectScene>()));
    }

    // A step's end belongs to it, so A covers 0 to 1000 ms and B 1001 to 2500 ms. B's begin is
    // 1000, where its switch-in starts, not 1500, where it is fully shown.
    void stepLookup_data()
    {
        QTest::addColumn<int>("timeMs");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("begin");
        QTest::newRow("start") << 0 << 0 << 0;
        QTest::newRow("end of A belongs to A") << 1000 << 0 << 0;
        QTest::newRow("just after A") << 1001 << 1 << 1000;
        QTest::newRow("end of program") << 2500 << 1 << 1000;
        QTest::newRow("after the end") << 2600 << -1 << -7;
    }

    void stepLookup()
    {
        QFETCH(int, timeMs);
        QFETCH(int, index);
        QFETCH(int, begin);
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        QCOMPARE(program->cumulativeTime(), MovieTime(2500));
        // A mark that no lookup returns as a begin. It has to survive the 2600 ms row, because the
        // out parameter is left alone when no step is found.
        int found = -7;
        QCOMPARE(program->getStepIndexAtTime(ms(timeMs), &found), index);
        QCOMPARE(found, begin);
        // The out parameter can be left out, and the index must not depend on it.
        QCOMPARE(program->getStepIndexAtTime(ms(timeMs)), index);
    }

    // One table for every way of reading a program's output at a time. The channel is
    // (0, 10); A holds 200 and B 100 unless the program says otherwise.
    void values_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("timeMs");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("expected");

        // getValue.
        QTest::newRow("value start") << "example" << "getValue" << 0 << true << 200;
        QTest::newRow("value end of A") << "example" << "getValue" << 1000 << true << 200;
        // One of 500 ms into the crossfade gives 200 - 100 / 500 = 199.8, which getValue cuts to
        // 199.
        QTest::newRow("value crossfade start") << "example" << "getValue" << 1001 << true << 199;
        QTest::newRow("value crossfade half") << "example" << "getValue" << 1250 << true << 150;
        QTest::newRow("value after crossfade") << "example" << "getValue" << 1500 << true << 100;
        // The total is 2500 ms, so 2501 lies just past the end. With looping it falls back into A,
        // and without it the next row expects 0.
        QTest::newRow("value loop wraps") << "example" << "getValue" << 2501 << true << 200;
        QTest::newRow("value no loop after end") << "example" << "getValue" << 2501 << false << 0;
        // Half of 255 is 127.5, cut to 127. The first run fades in from 0 even though looping is
        // on.
        QTest::newRow("value fade-in") << "fadeIn" << "getValue" << 500 << true << 127;
        QTest::newRow("value fade-in done") << "fadeIn" << "getValue" << 1500 << true << 255;
        // The total is 4000 ms, so 4500 is 500 ms into the second run. That run fades from the
        // last step's value: 55 + (255 - 55) / 2 = 155.
        QTest::newRow("value repeated run fades from last") << "fadeIn" << "getValue" << 4500 << true << 155;
        QTest::newRow("value empty program") << "empty" << "getValue" << 0 << true << 0;
        // A program without length has nothing to wrap into, so 5 ms gives 0 although looping is
        // on. At 0 ms the step is still found and gives 200.
        QTest::newRow("value zero length looped") << "zero" << "getValue" << 5 << true << 0;
        QTest::newRow("value zero length at 0") << "zero" << "getValue" << 0 << true << 200;
        QTest::newRow("value 1 ms looped") << "oneMs" << "getValue" << 5 << true << 200;

        // channelValues, both forms give the same values.
        for (const char* form : {"channelValues", "flatValues"}) {
            const QByteArray f(form);
            QTest::newRow(f + " start") << "example" << QString(form) << 0 << false << 200;
            QTest::newRow(f + " crossfade") << "example" << QString(form) << 1100 << false << 180;
            QTest::newRow(f + " crossfade half") << "example" << QString(form) << 1250 << false << 150;
            // This form wraps even with loop set to false: 2600 - 2499 = 101 ms, which lies in A.
            // getValue gives 0 past the end when not looping.
            QTest::newRow(f + " wraps by total - 1") << "example" << QString(form) << 2600 << false << 200;
            // The same 127.5 comes out as 128 here and as 127 from getValue, so the two readings
            // cannot be swapped without changing the output.
            QTest::newRow(f + " fade-in") << "fadeIn" << QString(form) << 500 << false << 128;
            // With loop set, even the first run fades from the last step. Half of 255 and half of
            // 55 are 127.5 and 27.5; rounding both up before adding gives 128 + 28 = 156.
            QTest::newRow(f + " looped first step fades from last") << "fadeIn" << QString(form) << 500 << true << 156;
            QTest::newRow(f + " zero length after end") << "zero" << QString(form) << 5 << true << 0;
            // With a total of 1 ms, total - 1 is 0 and leaves nothing to wrap by, so the result is
            // 0 where getValue gives 200.
            QTest::newRow(f + " 1 ms after end") << "oneMs" << QString(form) << 5 << true << 0;
        }

        // fillProgramScene: the time in ms stands for seconds / 1000.
        QTest::newRow("fill start") << "example" << "fill" << 500 << false << 200;
        QTest::newRow("fill crossfade half") << "example" << "fill" << 1250 << false << 150;
        // The end fade runs from 2500 to 4500 ms. At 3500 half of it has passed, which leaves 50
        // of B's 100.
        QTest::newRow("fill end fade") << "example" << "fill" << 3500 << false << 50;
        QTest::newRow("fill after end fade") << "example" << "fill" << 4600 << false << 0;
        // At 1005 ms a 10 ms crossfade would be halfway, at 150. Filling a scene skips so short a
        // fade and gives B's full 100.
        QTest::newRow("fill short switch-in shows the scene") << "switch10" << "fill" << 1005 << false << 100;
        QTest::newRow("fill zone excludes") << "zoned" << "fill" << 500 << false << 0;
        QTest::newRow("fill zero length") << "zero" << "fill" << 0 << false << 200;
    }

    void values()
    {
        QFETCH(QString, program);
        QFETCH(QString, operation);
        QFETCH(int, timeMs);
        QFETCH(bool, loop);
        QFETCH(int, expected);

        ProgramFixture fixture;
        QSharedPointer<ProjectProgram> p;
        if (program == "example") {
            p = fixture.exampleProgram();
        } else if (program == "fadeIn") {
            // 255 faded in over 1 s and held 1 s, then 55 for 2 s.
            p = fixture.program({ProgramFixture::step(fixture.scene(255), 1000, 1000), ProgramFixture::step(fixture.scene(55), 0, 2000)});
        } else if (program == "empty") {
            p = fixture.program({});
        } else if (program == "zero") {
            p = fixture.program({ProgramFixture::step(fixture.scene(200), 0, 0)});
        } else if (program == "oneMs") {
            p = fixture.program({ProgramFixture::step(fixture.scene(200), 0, 1)});
        } else if (program == "switch10") {
            p = fixture.program({ProgramFixture::step(fixture.scene(200), 0, 1000), ProgramFixture::step(fixture.scene(100), 10, 1000)});
            p->setLoopProgram(false);
        } else if (program == "zoned") {
            p = fixture.exampleProgram();
            // A zone without plan elements holds no channel.
            p->setProjectZone(QSharedPointer<ProjectZone>::create());
        }
        QVERIFY(p);

        // No row expects -1, so an operation name that matches no branch below fails instead of
        // passing by chance.
        int value = -1;
        if (operation == "getValue") {
            value = p->getValue(ms(timeMs), testUniverse, testChannel, false, loop);
        } else if (operation == "channelValues") {
            UniverseChannels out;
            // The buffer starts with a value no row expects. A channel that channelValues left
            // unwritten would show up as 77, also in the rows that expect 0.
            std::memset(out.getArray(testUniverse), 77, UniverseChannels::_channelCount);
            p->channelValues(out, ms(timeMs), loop);
            value = out.getArray(testUniverse)[testChannel];
        } else if (operation == "flatValues") {
            std::vector<unsigned char> out(ProjectProgram::flatUniverseCount * 512, 77);
            p->channelValues(out, ms(timeMs), loop);
            value = out[testUniverse * 512 + testChannel];
        } else if (operation == "fill") {
            auto target = QSharedPointer<ProjectScene>::create();
            target->setValue(testUniverse, testChannel, 77);
            // The spies are created after 77 is written, so that write is not counted among the
            // signals of the fill.
            QSignalSpy spy(target.data(), &ProjectScene::allValuesChanged);
            QSignalSpy channels(target.data(), &ProjectScene::valueChanged);
            p->fillProgramScene(timeMs / 1000.0f, target, &fixture.project, loop);
            // One announcement of the whole change, none per channel.
            QCOMPARE(spy.count(), 1);
            QCOMPARE(channels.count(), 0);
            value = target->getValue(testUniverse, testChannel, true);
        }
        QCOMPARE(value, expected);
    }

    void fillNeedsTargetAndProject()
    {
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        auto target = QSharedPointer<ProjectScene>::create();
        target->setValue(testUniverse, testChannel, 77);
        // Without a project the call changes nothing, so the target keeps its 77. With one, 0.5 s
        // would give 200, as the table above shows.
        program->fillProgramScene(0.5f, target, nullptr, false);
        QCOMPARE(target->getValue(testUniverse, testChannel, true), 77);
        // Nothing is left to compare here; the test only needs the call with a null target to
        // return.
        program->fillProgramScene(0.5f, QSharedPointer<ProjectScene>(), &fixture.project, false);
    }

    void fillWritesOnlyTheLinesChannels()
    {
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        QSharedPointer<ProjectScene> sceneA = program->getStep(0)->getProjectScene();
        sceneA->setValue(testUniverse, 300, 90);
        // Narrows the universe to channels 0 to 255 before the fill. Scene A's 90 at channel 300
        // then lies outside and must not reach the target, while channel 10 still does.
        fixture.project.getSystemSettings()->dmxUniverse(testUniverse)->setDmxChannelCount(256);
        auto target = QSharedPointer<ProjectScene>::create();
        program->fillProgramScene(0.5f, target, &fixture.project, false);
        QCOMPARE(target->getValue(testUniverse, testChannel, true), 200);
        QCOMPARE(target->getValue(testUniverse, 300, true), 0);
    }

    void stepAtTime_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<bool>("looped");
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("offset");
        QTest::newRow("in A") << 0.5f << false << 0 << 0.5f;
        QTest::newRow("in B") << 1.25f << false << 1 << 0.25f;
        // Inside a step the offset counts seconds from its begin. In the end fade the last step is
        // returned with a negative offset: 2.5 - 3.5 = -1.0.
        QTest::newRow("end fade") << 3.5f << false << 1 << -1.0f;
        QTest::newRow("past the end fade") << 4.6f << false << -1 << 0.0f;
        // A time before the start also yields the last step, with the offset 2.5 - (-1.0) = 3.5.
        // Callers cannot take a returned step as a sign that the time was in range.
        QTest::newRow("before the start") << -1.0f << false << 1 << 3.5f;
        // The time is not wrapped for a looped program, and it has no end fade, so a time past 2.5
        // s finds no step.
        QTest::newRow("looped after the end") << 3.5f << true << -1 << 0.0f;
    }

    void stepAtTime()
    {
        QFETCH(float, seconds);
        QFETCH(bool, looped);
        QFETCH(int, step);
        QFETCH(float, offset);
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        program->setLoopProgram(looped);
        const ProjectProgram::StepAtTime at = program->getProgramStepAtTime(seconds);
        // A null step has the index -1, which is how the rows state that nothing was found.
        QCOMPARE(program->getStepIndex(at.first), step);
        QCOMPARE(at.second, offset);
    }

    void infiniteStepCountsTenSeconds()
    {
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        // Step A then counts 10 s instead of its 1 s, so B starts at 10.0 s: 9.5 s is still A and
        // 10.25 s is B.
        program->getStep(0)->setInfiniteTime(true);
        QCOMPARE(program->getStepIndex(program->getProgramStepAtTime(9.5f).first), 0);
        QCOMPARE(program->getStepIndex(program->getProgramStepAtTime(10.25f).first), 1);
        // The value computations ignore the flag.
        QCOMPARE(program->cumulativeTime(), MovieTime(2500));
    }

    void reachableByName()
    {
        ProgramFixture fixture;
        auto program = fixture.exampleProgram();
        int value = -1;
        // Calls by name fail only at run time, so renaming getValue or changing its parameter
        // types would still compile. Leaving out the last two arguments works as long as they keep
        // their defaults.
        QVERIFY(QMetaObject::invokeMethod(program.data(), "getValue", Q_RETURN_ARG(int, value), Q_ARG(QTime, ms(1250)),
                                          Q_ARG(int, testUniverse), Q_ARG(int, testChannel)));
        QCOMPARE(value, 150);
        QVERIFY(QMetaObject::invokeMethod(program.data(), "getLastStepValue", Q_RETURN_ARG(int, value),
                                          Q_ARG(int, testUniverse), Q_ARG(int, testChannel)));
        QCOMPARE(value, 100);
    }

    void copySharesOrDuplicatesScenes()
    {
        ProgramFixture fixture;
        auto source = fixture.exampleProgram();
        source->addStep(QSharedPointer<ProgramStep>::create()); // no scene
        auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        source->setProjectSceneProgramGroup(group);
        source->setAudioFileName("a.wav");
        source->setForceSend(true);
        source->setAccel(150);

        // With false as second argument the copy gets new step objects that point to the same
        // scenes, so the project's scene count stays at 2.
        ProjectProgram shared(*source, false, &fixture.project, nullptr);
        QCOMPARE(shared.getStepCount(), 3);
        QCOMPARE(shared.getName(), source->getName());
        QCOMPARE(shared.getProjectSceneProgramGroup(), group);
        QCOMPARE(shared.getEndTime(), QTime(0, 0, 2));
        QVERIFY(!shared.isLooped());
        QCOMPARE(shared.getAudioFileName(), QString("a.wav"));
        QVERIFY(shared.getForceSend());
        // The value set through setAccel is the one getSpeed returns.
        QCOMPARE(shared.getSpeed(), 150);
        QVERIFY(shared.getStep(0) != source->getStep(0));
        QCOMPARE(shared.getStep(0)->getProjectScene(), source->getStep(0)->getProjectScene());
        QCOMPARE(shared.getStep(1)->getSwitchInTime(), QTime(0, 0).addMSecs(500));
        QCOMPARE(fixture.project.getProjectScenesCount(), 2);

        // Without a command the duplicates enter the project at once, each after its source.
        ProjectProgram duplicated(*source, true, &fixture.project, nullptr);
        QCOMPARE(fixture.project.getProjectScenesCount(), 4);
        const QSharedPointer<ProjectScene> copyA = duplicated.getStep(0)->getProjectScene();
        QVERIFY(copyA != source->getStep(0)->getProjectScene());
        // The project's list is now A, copy of A, B, copy of B, so the first duplicate has index
        // 1.
        QCOMPARE(fixture.project.getProjectSceneIndex(copyA), 1);
        QCOMPARE(copyA->getValue(testUniverse, testChannel, true), 200);
        QCOMPARE(copyA->getName(), source->getStep(0)->getProjectScene()->getName() + " - copy");
        // A step without a scene stays without one; nothing is created for it, which is why two
        // scenes were added and not three.
        QVERIFY(!duplicated.getStep(2)->getProjectScene());
    }

    // Every scene duplicate of a program copy undoes and redoes with one command.
    void copyScenesUnderOneCommand()
    {
        ProgramFixture fixture;
        auto source = fixture.exampleProgram();
        QUndoStack stack;
        auto* parent = new QUndoCommand(QStringLiteral("Duplicate program"));
        ProjectProgram copy(*source, true, &fixture.project, parent);
        // With a parent command the duplicates already hang on the copy's steps but are not in the
        // project yet. They enter it when the command runs.
        QCOMPARE(fixture.project.getProjectScenesCount(), 2);
        // push() runs redo() at once and takes ownership of the command, so parent must not be
        // deleted here.
        stack.push(parent);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(fixture.project.getProjectScenesCount(), 4);
        QVERIFY(fixture.project.getProjectSceneIndex(copy.getStep(0)->getProjectScene()) >= 0);
        QVERIFY(fixture.project.getProjectSceneIndex(copy.getStep(1)->getProjectScene()) >= 0);
        QCOMPARE(copy.getStep(0)->getProjectScene()->project(), &fixture.project);
        stack.undo();
        QCOMPARE(fixture.project.getProjectScenesCount(), 2);
        // Undoing has to restore the order as well as the count, since the duplicates had been
        // placed between the sources.
        QCOMPARE(fixture.project.getProjectSceneList(),
                 (QList<QSharedPointer<ProjectScene>>{source->getStep(0)->getProjectScene(), source->getStep(1)->getProjectScene()}));
        stack.redo();
        QCOMPARE(fixture.project.getProjectScenesCount(), 4);
    }
};

// The class uses Q_OBJECT in a .cpp file, so moc's output has to be included after it, as the next
// line does. Without it the meta-object that names the test slots is not defined and linking
// fails.
NV_TEST_MAIN(TestProjectProgram)
#include "tst_projectprogram.moc"
