/*
 * Checks AnalogInputConfig on its own, without a project: its defaults, the events that a move
 * between two values yields, the exclusive control targets, address clamping and the editing of
 * its range list. Copying and assigning are tested apart because they treat the name differently,
 * though both give the receiver its own ranges. Signal spies count changes, so calls that change
 * nothing must stay silent.
 */
#include "model/hardware/analoginputconfig.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using EventPtr = QSharedPointer<ProjectEvent>;

class TestAnalogInputConfig : public QObject
{
    Q_OBJECT

    static QSharedPointer<AnalogInputZoneConfig> range(int from, int to, EventPtr in, EventPtr out)
    {
        // Both bounds belong to the range. An empty event pointer means that nothing is reported
        // for that direction.
        auto zone = QSharedPointer<AnalogInputZoneConfig>::create();
        zone->setRange(from, to);
        zone->setInEvent(in);
        zone->setOutEvent(out);
        return zone;
    }

private slots:
    void defaults()
    {
        AnalogInputConfig input;
        QCOMPARE(input.getMode(), AnalogInputConfig::Ignore);
        QCOMPARE(input.getMergeMode(), AnalogInputConfig::BigWins);
        QCOMPARE(input.getControlMode(), AnalogInputConfig::ControlModeUndefined);
        QCOMPARE(input.outDmxLine(), 0);
        QCOMPARE(input.getOutAddress(), 0);
        QCOMPARE(input.minValue(), 0);
        QCOMPARE(input.maxValue(), 255);
        // The default thresholds lie at one third and two thirds of 0..255.
        QCOMPARE(input.hystLvlLo(), 85);
        QCOMPARE(input.hystLvlHi(), 170);
        QVERIFY(!input.isInverted());
        QVERIFY(!input.isLinear());
        QCOMPARE(input.getFilterSamplesCount(), 1);
        // The last argument of QTime is milliseconds, so the default period is 10 ms.
        QCOMPARE(input.getFilterSamplingPeriod(), QTime(0, 0, 0, 10));
        QCOMPARE(input.getFilterFunction(), AnalogInputConfig::NoFilter);
        QVERIFY(!input.getSceneControl());
        QCOMPARE(input.getMultizonesCount(), 0);
    }

    // Compares key texts and numbers, so renaming or renumbering an enumerator fails here even
    // where the code would still compile.
    void mergeModeKeys()
    {
        const QMetaEnum e = QMetaEnum::fromType<AnalogInputConfig::MergeMode>();
        QCOMPARE(QByteArray(e.valueToKey(AnalogInputConfig::LastWinsMerge)), QByteArray("LastWins"));
        QCOMPARE(e.keyToValue("MultiplyMerge"), 3);
        QCOMPARE(e.keyToValue("AverageMerge"), 4);
    }

    // Value-range events: (ranges A 0..100 with out-event eA, B 50..150 with in-event eB,
    // C 0..100 with in-event eC) and moves between values.
    void multizoneEvents_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected"); // letters of the events, in order

        // 20 lies in A and C, 120 in B alone. Leaving A gives a and entering B gives B, while
        // leaving C gives nothing because C has no out-event.
        QTest::newRow("leave A, enter B") << 20 << 120 << "aB";
        QTest::newRow("inside both") << 60 << 70 << "";
        QTest::newRow("no move") << 120 << 120 << "";
        // 100 is still inside A and 101 is not, so A reports its exit. B holds both values and
        // stays quiet.
        QTest::newRow("upper bound included, leaving") << 100 << 101 << "a";
        QTest::newRow("upper bound included, entering") << 101 << 100 << "C";
        // Only the two end values count: the move jumps across B from 150 down to 50, yet B
        // reports nothing. A is entered too but has no in-event.
        QTest::newRow("enter A and C from above all") << 200 << 0 << "C";
        QTest::newRow("leave B, which has no out-event") << 120 << 200 << "";
        // 50 is the first value inside B, while A and C hold both 49 and 50.
        QTest::newRow("lower bound included, entering") << 49 << 50 << "B";
    }

    void multizoneEvents()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        const EventPtr eA = QSharedPointer<ProjectEvent>::create();
        const EventPtr eB = QSharedPointer<ProjectEvent>::create();
        const EventPtr eC = QSharedPointer<ProjectEvent>::create();
        AnalogInputConfig input;
        input.setMode(AnalogInputConfig::Multirange);
        input.addMultizone(range(0, 100, {}, eA));
        input.addMultizone(range(50, 150, eB, {}));
        input.addMultizone(range(0, 100, eC, {}));
        input.addMultizone({}); // a hole in the list is skipped
        QString got;
        // Events are told apart by pointer. An unexpected or empty pointer shows up as a question
        // mark, so a range that wrongly reported a missing event would fail the comparison.
        for (const EventPtr& e : input.getMultizoneEvents(from, to))
            got += e == eA ? "a" : e == eB ? "B" : e == eC ? "C" : "?";
        QCOMPARE(got, expected);
    }

    // An input has one control target at a time: setting a target replaces the one before it, and
    // leaving Control mode resets the control mode to undefined.
    void controlTargets()
    {
        const auto scene = QSharedPointer<ProjectScene>::create();
        const auto mask = QSharedPointer<ProjectMask>::create();
        const auto program = QSharedPointer<ProjectProgram>::create();
        AnalogInputConfig input;
        QSignalSpy mode(&input, &AnalogInputConfig::modeChanged);

        input.setSceneControl(scene);
        QCOMPARE(input.getMode(), AnalogInputConfig::Control);
        QCOMPARE(input.getControlMode(), AnalogInputConfig::SceneValue);
        QCOMPARE(input.getSceneControl(), scene);
        // Setting a target moved the mode from Ignore to Control, yet modeChanged is not emitted
        // for it.
        QCOMPARE(mode.count(), 0);

        input.setMaskControl(mask);
        QVERIFY(!input.getSceneControl());
        QCOMPARE(input.getMaskControl(), mask);

        input.setProgramSpeedControl(program);
        QCOMPARE(input.getProgramSpeedControl(), program);
        // Program and program speed are separate targets, although both hold a ProjectProgram.
        QVERIFY(!input.getProgramControl());
        QVERIFY(!input.getMaskControl());

        input.setMode(AnalogInputConfig::Control); // keeps the target
        QCOMPARE(input.getProgramSpeedControl(), program);

        input.setMode(AnalogInputConfig::OnOff);
        QCOMPARE(input.getControlMode(), AnalogInputConfig::ControlModeUndefined);
        input.setMode(AnalogInputConfig::Control);
        // An empty pointer is accepted as a target.
        input.setProgramControl({});
        QVERIFY(!input.getProgramSpeedControl());
        input.setMode(AnalogInputConfig::OnOff);
        input.setMode(AnalogInputConfig::OnOff);
        // The three signals are OnOff, Control and OnOff again. Setting the current mode once more
        // adds none, and neither do the target setters.
        QCOMPARE(mode.count(), 3);
    }

    void outAddressIsClamped_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        // Addresses count from 0 to 511. Values outside are moved to the nearest bound, not
        // refused.
        QTest::newRow("above") << 600 << 511;
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("inside") << 300 << 300;
    }

    void outAddressIsClamped()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        AnalogInputConfig input;
        input.setOutAddress(given);
        QCOMPARE(input.getOutAddress(), stored);
    }

    void copyOwnsRangesSharesEvents()
    {
        const EventPtr e = QSharedPointer<ProjectEvent>::create();
        AnalogInputConfig source;
        source.setName("in");
        source.setHysteresis(10, 20);
        source.addMultizone(range(0, 10, e, {}));
        source.addMultizone(range(20, 30, {}, e));

        AnalogInputConfig copy(source);
        QCOMPARE(copy.getName(), QString("in"));
        QCOMPARE(copy.hystLvlHi(), 20);
        QCOMPARE(copy.getMultizonesCount(), 2);
        // Different range objects with the same content, while the events inside them are the very
        // same objects. Editing the copy's ranges therefore leaves the source alone, but both
        // still refer to shared events.
        QVERIFY(copy.getMultizone(0) != source.getMultizone(0));
        QCOMPARE(copy.getMultizone(1)->getFrom(), 20);
        QCOMPARE(copy.getMultizone(0)->getInEvent(), e);
        copy.removeMultizone(0);
        QCOMPARE(source.getMultizonesCount(), 2);
    }

    void rangeListEdits()
    {
        AnalogInputConfig input;
        QSignalSpy added(&input, &AnalogInputConfig::multizoneAdded);
        QSignalSpy removed(&input, &AnalogInputConfig::multizoneRemoved);
        const auto a = range(0, 1, {}, {});
        const auto b = range(2, 3, {}, {});
        input.addMultizone(a);
        input.insertMultizone(0, b);
        // Inserting b at 0 pushes a from index 0 to 1.
        QCOMPARE(input.getMultizoneIndex(a), 1);
        QCOMPARE(added.count(), 2);
        // The signal carries the index at which the range was put.
        QCOMPARE(added.last().at(0).toInt(), 0);
        // Indexes outside the list are ignored without a signal.
        input.removeMultizone(5);
        input.removeMultizone(-1);
        QCOMPARE(removed.count(), 0);
        input.removeMultizone(1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(input.getMultizoneIndex(a), -1);
        // Reading past the end returns an empty pointer, and a lookup of an absent range returns
        // -1.
        QVERIFY(!input.getMultizone(3));
    }

    // Unlike the copy constructor, assignment leaves the target's name as it was. The ranges it
    // brings over are new objects and are announced through multizoneAdded.
    void assignmentAppendsRangesAndKeepsName()
    {
        AnalogInputConfig source, target;
        source.setName("source");
        target.setName("target");
        source.addMultizone(range(0, 1, {}, {}));
        source.setMode(AnalogInputConfig::Value);
        // Created after the setup, so it counts what the assignment itself emits.
        QSignalSpy added(&target, &AnalogInputConfig::multizoneAdded);
        target = source;
        QCOMPARE(target.getName(), QString("target"));
        QCOMPARE(target.getMode(), AnalogInputConfig::Value);
        QCOMPARE(added.count(), 1);
        QVERIFY(target.getMultizone(0) != source.getMultizone(0));
    }
};

NV_TEST_MAIN(TestAnalogInputConfig)
#include "tst_analoginputconfig.moc"
