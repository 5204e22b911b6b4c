/*
 * Checks the channel values of a ProjectScene and of the ProjectMask built on it: clamping,
 * address limits, zone filtering, signals, copying and fill values. Scene writes pass through an
 * address check, a zone check and a comparison with the stored value before valueChanged goes out,
 * while changes to many channels are announced by allValuesChanged. A mask also records which
 * channels were written, and its type decides what the others hold. The tests share no state, and
 * several depend on the order of their calls, because a first read can create a universe's values.
 */
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using ValueArgs = QList<QVariant>;

namespace {

// Builds the argument list that QSignalSpy records for valueChanged, so a whole signal can be
// compared at once.
ValueArgs args(int universe, int channel, int value)
{
    return {universe, channel, value};
}


} // namespace

class TestProjectScene : public QObject
{
    Q_OBJECT

private slots:
    void newScene()
    {
        ProjectScene scene;
        QCOMPARE(scene.type(), ProjectConfigElement::Scene);
        QCOMPARE(scene.getName(), QString("unnamed scene"));
        QVERIFY(!scene.isDefaultName());
        QCOMPARE(scene.getValue(0, 0, false), 0);
        QCOMPARE(scene.getValue(3, 511, false), 0);
        QCOMPARE(scene.getRisingTime(), QTime(0, 0));
        // Hours and minutes again: the default is one minute.
        QCOMPARE(scene.getLastTime(), QTime(0, 1));
        QCOMPARE(scene.getFallingTime(), QTime(0, 0));
        QVERIFY(scene.getInfiniteTime());
        QCOMPARE(scene.getMasterValue(), 255);
        QVERIFY(!scene.isEditable());
        QVERIFY(!scene.getForceSend());
        QVERIFY(!scene.getProjectZone());
        QVERIFY(!scene.getProjectSceneProgramGroup());
        // Without a zone, channels count as inside, so zone filtering starts only once a zone is
        // set.
        QVERIFY(scene.channelInZone(4, 100));
        // A scene reports universes 0 to 7 although nothing has been written to it. A new mask
        // reports none, as newMask() shows.
        QCOMPARE(scene.definedDrivers(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    }

    void setValueSignalsOnlyChanges()
    {
        ProjectScene scene;
        QSignalSpy spy(&scene, &ProjectScene::valueChanged);
        // A channel that was never written reads 0, so writing 0 is no change and stays silent.
        scene.setValue(1, 20, 0);
        QCOMPARE(spy.count(), 0);
        scene.setValue(1, 20, 128);
        QCOMPARE(spy.count(), 1);
        // takeFirst() also empties the spy, so the count after the repeated write has to be 0 and
        // not 1.
        QCOMPARE(spy.takeFirst(), args(1, 20, 128));
        scene.setValue(1, 20, 128);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(scene.getValue(1, 20, false), 128);
        QCOMPARE(scene.definedChannels(1), QList<short>({20}));
        QVERIFY(scene.definedChannels(2).isEmpty());
        QCOMPARE(scene.definedDriversChannels(), (QList<QPair<int, short>>{{1, short(20)}}));
    }

    void valuesAreClamped_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("lowest") << 0 << 0;
        QTest::newRow("highest") << 255 << 255;
        QTest::newRow("just above") << 256 << 255;
        QTest::newRow("far above") << 1000 << 255;
        QTest::newRow("negative") << -1 << 0;
    }

    void valuesAreClamped()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        ProjectScene scene;
        // Starts from 100, which is no row's result, so each row is a real change and sends
        // exactly one signal.
        scene.setValue(0, 7, 100);
        QSignalSpy spy(&scene, &ProjectScene::valueChanged);
        scene.setValue(0, 7, value);
        QCOMPARE(scene.getValue(0, 7, false), stored);
        QCOMPARE(spy.count(), 1);
        // The signal carries the stored value, not the requested one: a write of 1000 is announced
        // as 255.
        QCOMPARE(spy.first(), args(0, 7, stored));

        // initValue and setValueFromList are separate ways in and have to clamp on their own;
        // unclamped, 256 would become 0 in a byte.
        scene.initValue(0, 8, value);
        QCOMPARE(scene.getValue(0, 8, false), stored);
        scene.setValueFromList(0, {value});
        QCOMPARE(scene.getValue(0, 0, false), stored);
    }

    // Valid addresses are universes 0 to 255 and channels 0 to 511. The rows lie one step outside
    // each of the four limits.
    void addressesOutsideTheRangeAreIgnored_data()
    {
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("channel");
        QTest::newRow("channel 512") << 0 << 512;
        QTest::newRow("negative channel") << 0 << -1;
        QTest::newRow("universe 256") << 256 << 0;
        QTest::newRow("negative universe") << -1 << 0;
    }

    void addressesOutsideTheRangeAreIgnored()
    {
        QFETCH(int, universe);
        QFETCH(int, channel);
        ProjectScene scene;
        QSignalSpy spy(&scene, &ProjectScene::valueChanged);
        scene.setValue(universe, channel, 99);
        scene.initValue(universe, channel, 99);
        // Reading outside the range is allowed and gives 0. The flag true leaves the zone out, so
        // the 0 is not a result of filtering.
        QCOMPARE(scene.getValue(universe, channel, true), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(scene.getValue(0, 0, true), 0); // universe 256 does not alias universe 0
    }

    void zoneLimitsWrites()
    {
        ProjectScene scene;
        // A zone without plan elements holds no channel.
        auto zone = QSharedPointer<ProjectZone>::create();
        scene.setProjectZone(zone);
        QSignalSpy spy(&scene, &ProjectScene::valueChanged);
        scene.setValue(0, 10, 200);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(scene.getValue(0, 10, false), 0);
        // The fourth argument writes past the zone. The value is then stored, but a read that
        // respects the zone still gives 0, so filtering happens on reads as well as on writes.
        scene.setValue(0, 10, 200, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(scene.getValue(0, 10, true), 200);
        QCOMPARE(scene.getValue(0, 10, false), 0);
        QVERIFY(!scene.channelInZone(0, 10));

        unsigned char out[512];
        // Filled with 7 so that the 0 checked next must have been written by copyValues and not
        // just been there.
        memset(out, 7, sizeof(out));
        scene.copyValues(out, 0, false);
        QCOMPARE(int(out[10]), 0);
        scene.copyValues(out, 0, true);
        QCOMPARE(int(out[10]), 200);
        unsigned char own[512] = {};
        own[10] = 50;
        // This overload reads the caller's 512 bytes but applies the scene's zone. That is why it
        // gives 50 and not the scene's own 200 when the zone is ignored.
        QCOMPARE(scene.getValue(own, 0, 10, false), 0);
        QCOMPARE(scene.getValue(own, 0, 10, true), 50);
    }

    void zoneReplacement()
    {
        ProjectScene scene;
        auto zone = QSharedPointer<ProjectZone>::create();
        QSignalSpy zoneSpy(&scene, &ProjectScene::projectZoneChanged);
        QSignalSpy valueSpy(&scene, &ProjectScene::allValuesChanged);
        QSignalSpy channelSpy(&scene, &ProjectScene::valueChanged);
        scene.setProjectZone(zone);
        // A new zone can change the visible value of many channels, so it is announced by one
        // allValuesChanged, with no valueChanged per channel.
        QCOMPARE(zoneSpy.count(), 1);
        QCOMPARE(valueSpy.count(), 1);
        valueSpy.clear();
        scene.setProjectZone(zone);
        QCOMPARE(zoneSpy.count(), 1);
        QCOMPARE(valueSpy.count(), 0);

        // The scene listens to its zone and passes a zone update on as a change of all values,
        // even though no stored value changed.
        emit zone->zoneUpdated();
        QCOMPARE(valueSpy.count(), 1);
        valueSpy.clear();
        QCOMPARE(channelSpy.count(), 0);

        // The old zone's changes no longer reach the scene.
        auto other = QSharedPointer<ProjectZone>::create();
        // Replacing the zone has to drop the connection to the old one; otherwise its updates
        // would keep refreshing a scene it no longer filters.
        scene.setProjectZone(other);
        valueSpy.clear();
        emit zone->zoneUpdated();
        QCOMPARE(valueSpy.count(), 0);
        scene.setProjectZone(QSharedPointer<ProjectZone>());
        QVERIFY(scene.channelInZone(0, 10));
    }

    void clearValueAlwaysSignals()
    {
        ProjectScene scene;
        QSignalSpy spy(&scene, &ProjectScene::valueChanged);
        // The channel already holds 0. Unlike setValue, clearValue does not compare first, so
        // listeners hear of it anyway.
        scene.clearValue(0, 3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), args(0, 3, 0));
    }

    void setValueFromListStopsAtBlockEnd()
    {
        ProjectScene scene;
        QList<int> values;
        for (int i = 0; i < 600; ++i)
            values << (i % 250) + 1;
        QSignalSpy spy(&scene, &ProjectScene::allValuesChanged);
        QSignalSpy channelSpy(&scene, &ProjectScene::valueChanged);
        scene.setValueFromList(0, values);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(channelSpy.count(), 0);
        // Index 511 holds 511 % 250 + 1 = 12. The entry at index 512 would be 13, and it must not
        // spill into channel 0 of universe 1.
        QCOMPARE(scene.getValue(0, 511, false), (511 % 250) + 1);
        QCOMPARE(scene.getValue(1, 0, false), 0);
    }

    void copyValuesIntoVector()
    {
        ProjectScene scene;
        scene.setValue(1, 511, 9);
        std::vector<unsigned char> empty;
        // The second argument is a number of universes. An empty vector is left empty, while one
        // with a single byte grows to 2 * 512 = 1024.
        scene.copyValues(empty, 2);
        QVERIFY(empty.empty());
        std::vector<unsigned char> one(1, 0);
        scene.copyValues(one, 2);
        QCOMPARE(int(one.size()), 1024);
        // Universe 1, channel 511 lies at 1 * 512 + 511 = 1023, the last byte.
        QCOMPARE(int(one[1023]), 9);
    }

    void defaultValueAndClear()
    {
        ProjectScene scene;
        // This write creates the values of universe 0 while the default is still 0. Setting the
        // default first would make channel 2 read 30.
        scene.setValue(0, 1, 60);
        scene.setDefaultValue(30);
        QCOMPARE(scene.getValue(0, 2, false), 0); // held blocks keep their values
        QCOMPARE(scene.getValue(5, 2, false), 30); // new blocks take the default
        QSignalSpy spy(&scene, &ProjectScene::allValuesChanged);
        scene.clearScene();
        QCOMPARE(spy.count(), 1);
        // Clearing returns channels to the default of 30, not to 0. The 60 is written again below
        // so that clearUniverse has something to reset.
        QCOMPARE(scene.getValue(0, 1, false), 30);
        scene.setValue(0, 1, 60);
        scene.clearUniverse(0);
        QCOMPARE(scene.getValue(0, 1, false), 30);
    }

    void assignmentTakesContentNotIdentity()
    {
        ProjectScene source, target;
        source.setName("Source");
        // Written before the zone is set; afterwards a zone without plan elements would refuse the
        // write.
        source.setValue(2, 4, 44);
        source.setRisingTime(QTime(0, 0, 2));
        source.setMasterValue(100);
        source.setEditable(true);
        source.setForceSend(true);
        auto zone = QSharedPointer<ProjectZone>::create();
        source.setProjectZone(zone);
        auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        source.setProjectSceneProgramGroup(group);
        target.setName("Target");
        target.setDescription("kept");

        // The whole change comes last, once the values are in.
        QStringList order;
        connect(&target, &ProjectScene::projectZoneChanged, this, [&] { order << "zone"; });
        // The handler reads the target while the signal is being sent, so the text shows whether
        // the values had arrived by then. The flag true is needed because the assigned zone hides
        // the channel.
        connect(&target, &ProjectScene::allValuesChanged, this,
                [&] { order << QStringLiteral("all(%1)").arg(target.getValue(2, 4, true)); });
        target = source;
        // Assignment keeps the target's name and description, while the copy constructor below
        // also takes the name.
        QCOMPARE(target.getName(), QString("Target"));
        QCOMPARE(target.getDescription(), QString("kept"));
        QCOMPARE(target.getValue(2, 4, true), 44);
        QCOMPARE(target.getRisingTime(), QTime(0, 0, 2));
        QCOMPARE(target.getMasterValue(), 100);
        QVERIFY(target.isEditable());
        QVERIFY(target.getForceSend());
        QCOMPARE(target.getProjectZone(), zone);
        QCOMPARE(target.getProjectSceneProgramGroup(), group);
        QCOMPARE(order.last(), QStringLiteral("all(44)"));

        ProjectScene copy(source);
        QCOMPARE(copy.getName(), QString("Source"));
        QCOMPARE(copy.getValue(2, 4, true), 44);
        // The copy has the source's zone too, so the write needs the flag to get past it.
        copy.setValue(2, 4, 1, true);
        QCOMPARE(source.getValue(2, 4, true), 44); // values are not shared
    }

    void newMask()
    {
        ProjectMask mask;
        QCOMPARE(mask.type(), ProjectConfigElement::Mask);
        QCOMPARE(mask.getName(), QString("unnamed mask"));
        QCOMPARE(mask.getMaskType(), ProjectMask::Proportional);
        QCOMPARE(mask.getDefaultValue(), 255);
        // Has to be checked before the first getValue, since reading alone creates an entry for
        // the universe.
        QVERIFY(mask.definedDrivers().isEmpty());
        QCOMPARE(mask.getValue(0, 0, false), 255);
        QCOMPARE(mask.definedDrivers(), QList<int>({0})); // reading gave it an entry
        // An entry for a universe does not mark its channels: they become defined by writing, not
        // by reading.
        QVERIFY(mask.definedChannels(0).isEmpty());
        QVERIFY(!mask.isChannelModified(0, 0));
        QVERIFY(!mask.isChannelModified(3, 0));
        QVERIFY(mask.definedChannels(3).isEmpty());
    }

    void maskMarksChannelsOnWrite()
    {
        ProjectMask mask;
        QSignalSpy spy(&mask, &ProjectScene::valueChanged);
        // 255 is what the mask already holds, so no signal is sent, yet the channel counts as
        // defined. A user's explicit 255 is thereby kept apart from the fill.
        mask.setValue(0, 5, 255);
        QCOMPARE(spy.count(), 0);
        QVERIFY(mask.isChannelModified(0, 5));
        QCOMPARE(mask.definedChannels(0), QList<short>({5}));

        // Refused by the zone, but still defined.
        mask.setProjectZone(QSharedPointer<ProjectZone>::create());
        mask.setValue(2, 9, 10);
        QVERIFY(mask.isChannelModified(2, 9));
        // The zone kept the 10 out, so the fill of 255 remains although the channel is marked.
        // Being defined does not prove that the last write was stored.
        QCOMPARE(mask.getValue(2, 9, true), 255);
        QCOMPARE(mask.definedDriversChannels(), (QList<QPair<int, short>>{{0, short(5)}, {2, short(9)}}));
    }

    void maskFillByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fill");
        QTest::newRow("proportional") << int(ProjectMask::Proportional) << 255;
        QTest::newRow("minimal") << int(ProjectMask::Minimal) << 0;
        QTest::newRow("maximal") << int(ProjectMask::Maximal) << 255;
    }

    void maskFillByType()
    {
        QFETCH(int, type);
        QFETCH(int, fill);
        ProjectMask mask;
        // Start from the other kind of fill so every change is visible.
        mask.setMaskType(fill == 0 ? ProjectMask::Proportional : ProjectMask::Minimal);
        mask.setValue(0, 5, 40);
        mask.setMaskType(ProjectMask::ProjectMaskType(type));
        // Channel 5 was written and keeps its 40 through both type changes; the unwritten channels
        // around it take the new fill.
        QCOMPARE(mask.getValue(0, 5, false), 40);
        QCOMPARE(mask.getValue(0, 6, false), fill);
        QCOMPARE(mask.getValue(0, 511, false), fill);
        QCOMPARE(mask.getValue(7, 0, false), fill); // a universe created later
        QCOMPARE(mask.getDefaultValue(), fill);
    }

    void maskTypeChangeSignals_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("to minimal") << int(ProjectMask::Minimal);
        QTest::newRow("to maximal") << int(ProjectMask::Maximal);
    }

    void maskTypeChangeSignals()
    {
        QFETCH(int, type);
        ProjectMask mask;
        mask.setValue(0, 5, 40);
        QStringList order;
        connect(&mask, &ProjectScene::valueChanged, this, [&](int u, int c, int v) {
            order << QStringLiteral("value(%1,%2,%3)").arg(u).arg(c).arg(v);
        });
        connect(&mask, &ProjectScene::allValuesChanged, this, [&] { order << QStringLiteral("all"); });
        connect(&mask, &ProjectMask::maskTypeChanged, this, [&](ProjectMask::ProjectMaskType t) {
            order << QStringLiteral("type(%1)").arg(int(t));
        });
        mask.setMaskType(ProjectMask::ProjectMaskType(type));
        // Listeners get allValuesChanged both before and after maskTypeChanged, and no signal per
        // channel. The order is the same for Maximal, where the fill stays at 255.
        QCOMPARE(order, QStringList({"all", QStringLiteral("type(%1)").arg(type), "all"}));
        order.clear();
        mask.setMaskType(ProjectMask::ProjectMaskType(type));
        // Setting the current type again sends nothing at all.
        QVERIFY(order.isEmpty());
    }

    // A channel past 511 carries over into later universes: 600 = 1 * 512 + 88 gives universe 1,
    // channel 88, and 1024 from universe 2 gives universe 4, channel 0. A plain scene ignores such
    // channels.
    void maskInitValueRunsOverUniverses_data()
    {
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("definedUniverse");
        QTest::addColumn<int>("definedChannel");
        QTest::newRow("within") << 0 << 88 << 0 << 88;
        QTest::newRow("600") << 0 << 600 << 1 << 88;
        QTest::newRow("512") << 0 << 512 << 1 << 0;
        QTest::newRow("from universe 2") << 2 << 1024 << 4 << 0;
    }

    void maskInitValueRunsOverUniverses()
    {
        QFETCH(int, universe);
        QFETCH(int, channel);
        QFETCH(int, definedUniverse);
        QFETCH(int, definedChannel);
        ProjectMask mask;
        mask.initValue(universe, channel, 10);
        QVERIFY(mask.isChannelModified(definedUniverse, definedChannel));
        QCOMPARE(mask.getValue(definedUniverse, definedChannel, false), 10);
        // Just the resolved channel is marked, with no trace left at other channels of that
        // universe.
        QCOMPARE(mask.definedChannels(definedUniverse), QList<short>({short(definedChannel)}));
    }

    void maskInitValuePastLastUniverseIsIgnored()
    {
        ProjectMask mask;
        // 512 channels on from universe 255 would be universe 256, which does not exist. Both this
        // and a negative channel are dropped without creating an entry.
        mask.initValue(255, 512, 10);
        mask.initValue(0, -3, 10);
        QVERIFY(mask.definedDrivers().isEmpty());
    }

    void maskCopy()
    {
        ProjectMask source;
        source.setMaskType(ProjectMask::Minimal);
        source.setValue(1, 3, 90);
        ProjectMask copy(source);
        QCOMPARE(copy.getMaskType(), ProjectMask::Minimal);
        QCOMPARE(copy.getDefaultValue(), 0);
        QVERIFY(copy.isChannelModified(1, 3));
        QCOMPARE(copy.getValue(1, 3, false), 90);
        // Universe 9 has no values in the source, so the copy creates them on this read. They come
        // out as 0 only if the fill of the Minimal type was copied along with the marks.
        QCOMPARE(copy.getValue(9, 3, false), 0);
    }
};

NV_TEST_MAIN(TestProjectScene)
#include "tst_projectscene.moc"
