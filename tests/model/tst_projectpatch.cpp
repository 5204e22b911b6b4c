// Plan elements, element groups and the DMX patch queries of a project.

#include "model/hardware/devicelibrary.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/hardware/patchbuilders.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <vector>

using ElementChannel = QPair<QSharedPointer<ProjectElement>, int>;
using BoolMap = std::vector<bool>;

// Lets findSpot_data() use the map as a test column. The alias also avoids a template type with
// brackets inside the column and fetch macros.
Q_DECLARE_METATYPE(BoolMap)

namespace {

// One element whose channel `index` is patched at (universe, address); the other channels stay unpatched.
QSharedPointer<ProjectElement> patchedAt(const QList<bool>& doubles, int index, int universe, int address)
{
    // Each entry of the list makes one channel, and true makes it 16-bit, taking two addresses in
    // a row. The index must therefore be below the size of the list. Universe and address both
    // count from 0.
    QSharedPointer<ProjectElement> element = patch::element(doubles);
    element->setSplitted(true);
    element->getChannelAt(index)->setUniverseIndex(universe);
    element->getChannelAt(index)->setAddress(address);
    return element;
}

// Sets the rule on the output line itself, for one channel, without touching any element. The
// universe must have a line, as the result of dmxUniverse() is used without a null check.
void setLineMasterable(Project& project, int universe, int channel, DMXchannelConfig::Masterable masterable)
{
    project.getSystemSettings()->dmxUniverse(universe)->getOutputConfig(channel)->setMasterable(masterable);
}

} // namespace

// Each test builds the projects it needs, so patches, library entries and signal counts do not
// carry over from one slot or data row to the next.
class TestProjectPatch : public QObject
{
    Q_OBJECT

private slots:
    void elementsAddInsertRemove()
    {
        Project project(QStringLiteral("NV515"));
        // Single adds and inserts share one signal, and batches have their own. In all of them
        // argument 0 is the row where the change happened, and argument 1 carries the element or
        // the list.
        QSignalSpy added(&project, &Project::ProjectElementAdded);
        QSignalSpy addedMany(&project, &Project::ProjectElementsAdded);
        QSignalSpy removed(&project, &Project::ProjectElementRemoved);
        const auto a = patch::element({false});
        const auto b = patch::element({false});
        const auto c = patch::element({false, true});
        project.addProjectElement(a);
        project.insertProjectElement(0, b);
        project.insertProjectElement(99, c); // clamped to the end
        QCOMPARE(added.count(), 3);
        QCOMPARE(added.at(1).at(0).toInt(), 0);
        // The signal reports the row really used: with b and a already in the list, the request
        // for 99 ends at row 2.
        QCOMPARE(added.at(2).at(0).toInt(), 2);
        QCOMPARE(project.getElementList(), (QList<QSharedPointer<ProjectElement>>{b, a, c}));
        QCOMPARE(project.getProjectElementIndex(c), 2);
        // Elements are found by identity. A new element with the same channels as a is still a
        // stranger to the project and gives -1.
        QCOMPARE(project.getProjectElementIndex(patch::element({false})), -1);

        const auto d = patch::element({false});
        const auto e = patch::element({false});
        // A batch sends one signal with the row of its first element, not one per element. Placing
        // d and e at row 1 moves a and c up by two.
        project.insertProjectElements(1, {d, e});
        QCOMPARE(addedMany.count(), 1);
        QCOMPARE(addedMany.first().at(0).toInt(), 1);
        QCOMPARE(project.getElementList(), (QList<QSharedPointer<ProjectElement>>{b, d, e, a, c}));
        const auto f = patch::element({true});
        // The null entry is dropped before the signal is sent, so listeners get only f. The
        // reported row 5 is the list length before the batch.
        project.addProjectElements({f, {}});
        QCOMPARE(addedMany.last().at(0).toInt(), 5);
        QCOMPARE(addedMany.last().at(1).value<QList<QSharedPointer<ProjectElement>>>(),
                 (QList<QSharedPointer<ProjectElement>>{f}));
        // A null element is ignored without a signal. The count of 6 is the five elements from
        // before plus f.
        project.addProjectElement({});
        QCOMPARE(added.count(), 3);
        QCOMPARE(project.getProjectElementsCount(), 6);

        // Both ends are tested just outside the range, -1 and the count itself. Such calls change
        // nothing and stay silent.
        project.removeProjectElementAt(-1);
        project.removeProjectElementAt(project.getProjectElementsCount());
        QCOMPARE(removed.count(), 0);
        project.removeProjectElementAt(1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(0).toInt(), 1);
        // The signal hands over the removed element along with its old row, so a listener can
        // still use it when it is gone from the list.
        QCOMPARE(removed.first().at(1).value<QSharedPointer<ProjectElement>>(), d);
        QCOMPARE(project.getProjectElementsCount(), 5);
    }

    void sameFixtureJoinsTheLibraryOnce()
    {
        Project project(QStringLiteral("NV515"));
        project.addProjectElement(patch::element({false, false}));
        // An equal channel layout counts as the same fixture, whichever way the element is added,
        // so the library stays at one entry.
        project.addProjectElements({patch::element({false, false})});
        QCOMPARE(project.getProjectDeviceLibrary()->getFixturesCount(), 1);
        project.addProjectElement(patch::element({true}));
        QCOMPARE(project.getProjectDeviceLibrary()->getFixturesCount(), 2);
        // Removing row 0 twice takes out both elements of the first fixture, as the second one
        // moves down to row 0. The library still holds two entries: a fixture stays known after
        // its last element has gone.
        project.removeProjectElementAt(0);
        project.removeProjectElementAt(0);
        QCOMPARE(project.getProjectDeviceLibrary()->getFixturesCount(), 2);
    }

    void addressingChangeReachesTheTables()
    {
        Project project(QStringLiteral("NV515"));
        const auto element = patchedAt({false}, 0, 0, 10);
        project.addProjectElement(element);
        QCOMPARE(project.getProjectElementsAtChannel(0, 10).size(), 1);
        // The address is changed on the element, not through the project. The project has to
        // notice this and move its entry from channel 10 to 20, leaving nothing behind at the old
        // place.
        element->setAddress(0, 20);
        QVERIFY(project.getProjectElementsAtChannel(0, 10).isEmpty());
        QCOMPARE(project.getProjectElementsAtChannel(0, 20), (QList<ElementChannel>{{element, 0}}));

        // A removed element no longer reaches the project.
        project.removeProjectElementAt(0);
        QVERIFY(project.getProjectElementsAtChannel(0, 20).isEmpty());
        project.addProjectElement(patchedAt({false}, 0, 0, 30));
        // Channel 30 already holds another element. If the removed one could still update the
        // tables, two elements would be found there instead of one.
        element->setAddress(0, 30);
        QCOMPARE(project.getProjectElementsAtChannel(0, 30).size(), 1);
    }

    void groups()
    {
        Project project(QStringLiteral("NV515"));
        QSignalSpy added(&project, &Project::ProjectElementGroupAdded);
        QSignalSpy removed(&project, &Project::ProjectElementGroupRemoved);
        QSignalSpy joined(&project, &Project::ProjectElementsToGroupAdded);
        QSignalSpy joinedMany(&project, &Project::multipleElementsAddedToGroup);
        auto g1 = QSharedPointer<ProjectElementGroup>::create();
        auto g2 = QSharedPointer<ProjectElementGroup>::create();
        auto g3 = QSharedPointer<ProjectElementGroup>::create();
        project.addProjectElementGroup(g1);
        project.addProjectElementGroup(g2);
        project.insertProjectElementGroup(1, g3);
        QCOMPARE(added.count(), 3);
        QCOMPARE(added.at(1).at(0).toInt(), 1);
        // Both g2 and g3 report row 1: g2 was appended after g1, then g3 was inserted at the same
        // row and pushed g2 to row 2.
        QCOMPARE(added.at(2).at(0).toInt(), 1);
        QCOMPARE(project.getElementGroupList(), (QList<QSharedPointer<ProjectElementGroup>>{g1, g3, g2}));
        QCOMPARE(project.getProjectElementGroupIndex(g2), 2);
        QCOMPARE(project.getProjectElementGroupIndex({}), -1);
        // Index 3 is one past the last of three groups and gives a null pointer, so callers must
        // check the result before using it.
        QVERIFY(!project.getProjectElementGroupAt(3));

        const auto a = patch::element({false});
        const auto b = patch::element({false});
        // Neither a nor b is in the project's element list; joining a group does not require that.
        project.addProjectElementToGroup(a, g1);
        QCOMPARE(joined.count(), 1);
        QCOMPARE(a->getProjectElementGroup(), g1);
        project.addProjectElementToGroup(b, {}); // announced although nothing joined
        QCOMPARE(joined.count(), 2);
        QVERIFY(!b->isInGroup());

        // The batch call differs from the single one above: without a group it sends no signal at
        // all.
        project.addProjectElementsToGroup({a, b}, {});
        QCOMPARE(joinedMany.count(), 0);
        project.addProjectElementsToGroup({b}, g2);
        QCOMPARE(joinedMany.count(), 1);
        QCOMPARE(g2->getProjectElements(), (QList<QSharedPointer<ProjectElement>>{b}));

        // An index past the end is ignored, and no removal is announced.
        project.removeProjectElementGroupAt(5);
        QCOMPARE(removed.count(), 0);
        project.removeProjectElementGroupAt(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).value<QSharedPointer<ProjectElementGroup>>(), g1);
        QCOMPARE(project.getProjectElementGroupsCount(), 2);
    }

    void elementsAtChannel()
    {
        Project project(QStringLiteral("NV515"));
        QVERIFY(project.getProjectElementsAtChannel(0, 10).isEmpty());
        // A 16-bit dimmer as channel 2, at universe 0 address 10.
        const auto wide = patchedAt({false, false, true}, 2, 0, 10);
        // Patched on the first slot of the wide element on purpose. Overlaps are allowed, and the
        // lookup must report every element found there.
        const auto other = patchedAt({false}, 0, 0, 10);
        project.addProjectElement(wide);
        project.addProjectElement(other);
        // Each pair names the element and the index of its channel, so the dimmer gives 2 and not
        // 0. Pairs come in the order in which the elements were added.
        QCOMPARE(project.getProjectElementsAtChannel(0, 10), (QList<ElementChannel>{{wide, 2}, {other, 0}}));
        // The 16-bit channel fills 10 and 11, so it is found alone at 11 and no longer at 12.
        QCOMPARE(project.getProjectElementsAtChannel(0, 11), (QList<ElementChannel>{{wide, 2}}));
        QVERIFY(project.getProjectElementsAtChannel(0, 12).isEmpty());
        QVERIFY(project.getProjectElementsAtChannel(1, 10).isEmpty());
    }

    void masterable_data()
    {
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("channel");
        // Holds a Masterable value to set on the line, or -1 to leave the lines untouched.
        QTest::addColumn<int>("lineSetting");
        QTest::addColumn<bool>("expected");
        // A dimmer at 0/10 (16-bit, so also 0/11) and a gobo at 0/20.
        QTest::newRow("dimmer, device dependant") << 0 << 10 << int(DMXchannelConfig::DeviceDependant) << true;
        QTest::newRow("second slot of 16-bit dimmer") << 0 << 11 << int(DMXchannelConfig::DeviceDependant) << true;
        // A fixed setting on the line wins over the fixture: the dimmer could be mastered, but
        // "never" on this one channel forbids it. The "always" rows show the opposite for a gobo
        // and for an empty channel.
        QTest::newRow("dimmer, never") << 0 << 11 << int(DMXchannelConfig::NeverMasterable) << false;
        QTest::newRow("gobo, device dependant") << 0 << 20 << int(DMXchannelConfig::DeviceDependant) << false;
        QTest::newRow("gobo, always") << 0 << 20 << int(DMXchannelConfig::AlwaysMasterable) << true;
        QTest::newRow("empty, device dependant") << 0 << 30 << int(DMXchannelConfig::DeviceDependant) << false;
        QTest::newRow("empty, always") << 0 << 30 << int(DMXchannelConfig::AlwaysMasterable) << true;
        // No line: the fixture rule decides.
        QTest::newRow("dimmer beyond the lines") << 40 << 10 << -1 << true;
        // The test patches universe 40 at address 10 only, so nothing sits at 20. With neither a
        // line nor a fixture to allow it, the answer is false.
        QTest::newRow("empty beyond the lines") << 40 << 20 << -1 << false;
    }

    void masterable()
    {
        QFETCH(int, universe);
        QFETCH(int, channel);
        QFETCH(int, lineSetting);
        QFETCH(bool, expected);
        Project project(QStringLiteral("NV515"));
        project.addProjectElement(patchedAt({true}, 0, 0, 10));
        auto gobo = patch::element({false});
        // Changes the type so that the element no longer counts as a dimmer; the channel is
        // otherwise built like the others.
        gobo->getChannelAt(0)->setType(ChannelItem::Gobo);
        gobo->setAddressing(0, 20);
        project.addProjectElement(gobo);
        // An element may be patched to a universe that has no line. The rows for this universe use
        // -1, as there is no output config whose setting could be changed.
        project.addProjectElement(patchedAt({false}, 0, 40, 10));
        if (lineSetting >= 0)
            setLineMasterable(project, universe, channel, DMXchannelConfig::Masterable(lineSetting));
        QCOMPARE(project.isChannelMasterable(universe, channel), expected);
    }

    void noElements()
    {
        Project project(QStringLiteral("NV515"));
        // -1 stands for "no channel in use", because 0 is a valid address.
        QCOMPARE(project.highestAddressedChannelAtUniverse(0), -1);
        QVERIFY(!project.isChannelMasterable(0, 0));
        std::vector<std::array<bool, 512>> rows;
        // Fills one row of 512 flags per universe, where true means free. With no elements, every
        // flag must be true.
        project.freeChannelsInfo(rows);
        QCOMPARE(int(rows.size()), project.getSystemSettings()->getDmxUniverseCount());
        for (const auto& row : rows)
            QVERIFY(std::all_of(row.cbegin(), row.cend(), [](bool b) { return b; }));
    }

    void freeChannelsFullRows_data()
    {
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("isDouble");
        // Channels that must be marked as used in the given universe; every other channel in both
        // rows must stay free.
        QTest::addColumn<QList<int>>("used");
        QTest::newRow("8-bit at 0") << 0 << 0 << false << QList<int>{0};
        QTest::newRow("8-bit at 511") << 1 << 511 << false << QList<int>{511};
        QTest::newRow("16-bit at 510") << 0 << 510 << true << QList<int>{510, 511};
        QTest::newRow("16-bit at 511 marks nothing") << 0 << 511 << true << QList<int>{};
        QTest::newRow("universe beyond the lines") << 2 << 5 << false << QList<int>{};
        QTest::newRow("address beyond the universe") << 0 << 512 << false << QList<int>{};
    }

    void freeChannelsFullRows()
    {
        QFETCH(int, universe);
        QFETCH(int, address);
        QFETCH(bool, isDouble);
        QFETCH(QList<int>, used);
        Project project(QStringLiteral("NV296")); // one controller, two lines
        project.addProjectElement(patchedAt({isDouble}, 0, universe, address));
        project.addProjectElement(patch::element({false})); // unpatched: marks nothing
        std::vector<std::array<bool, 512>> rows(7); // resized to the universe count
        // False means used, so old values left in the row would look like patched channels. The
        // call has to reset the rows as well as change their number.
        rows[0].fill(false);
        project.freeChannelsInfo(rows);
        QCOMPARE(int(rows.size()), 2);
        for (int u = 0; u < 2; ++u) {
            for (int a = 0; a < 512; ++a) {
                const bool expectUsed = u == universe && used.contains(a);
                // The flags mean "free", the opposite of expectUsed, so equal values are the
                // error. For a 16-bit channel at 510, expectUsed is true at 510 and 511, and both
                // flags must be false there. The failure text names the channel, which a plain
                // comparison would not.
                if (rows[size_t(u)][size_t(a)] == expectUsed)
                    QFAIL(qPrintable(QStringLiteral("universe %1 channel %2").arg(u).arg(a)));
            }
        }
    }

    void freeChannelsLineRows_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<QList<int>>("used");
        // Universe 1 is a 128-channel line.
        QTest::newRow("8-bit at 127") << 127 << false << QList<int>{127};
        // This is the last place where a 16-bit channel fits, on 126 and 127. One address higher
        // it would need 128, which the line does not have, so neither of its slots is marked.
        QTest::newRow("16-bit at 126") << 126 << true << QList<int>{126, 127};
        QTest::newRow("16-bit at 127 marks nothing") << 127 << true << QList<int>{};
        QTest::newRow("8-bit at 128 marks nothing") << 128 << false << QList<int>{};
        QTest::newRow("8-bit at 0") << 0 << false << QList<int>{0};
    }

    void freeChannelsLineRows()
    {
        QFETCH(int, address);
        QFETCH(bool, isDouble);
        QFETCH(QList<int>, used);
        Project project(QStringLiteral("NV296"));
        // Must come before the query, because the length of a row is taken from the channel count
        // of its line at that time.
        project.getSystemSettings()->dmxUniverse(1)->setDmxChannelCount(128);
        project.addProjectElement(patchedAt({isDouble}, 0, 1, address));
        std::vector<std::vector<bool>> rows;
        // This overload gives each row the length of its own line, while the array version above
        // has 512 flags in every row.
        project.freeChannelsInfo(rows);
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(int(rows[0].size()), project.getSystemSettings()->dmxUniverse(0)->dmxChannelCount());
        QCOMPARE(int(rows[1].size()), 128);
        QVERIFY(std::all_of(rows[0].cbegin(), rows[0].cend(), [](bool b) { return b; }));
        for (int a = 0; a < 128; ++a)
            QCOMPARE(bool(rows[1][size_t(a)]), !used.contains(a));

        // Rows are appended after what the caller passed.
        std::vector<std::vector<bool>> more(1, std::vector<bool>(3, false));
        project.freeChannelsInfo(more);
        // One row passed in plus two universes make three, so universe 1 ends up at index 2 and
        // the first row keeps its 3 flags. Pass an empty vector if the index is to equal the
        // universe.
        QCOMPARE(int(more.size()), 3);
        QCOMPARE(int(more[0].size()), 3);
        QCOMPARE(int(more[2].size()), 128);
    }

    void findSpot_data()
    {
        QTest::addColumn<BoolMap>("map");
        QTest::addColumn<int>("start");
        QTest::addColumn<uint>("count");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("expected");
        // The false runs are 1 to 2 and 4 to 6. Two in a row are first found at 1; three do not
        // fit before the true at 3, so the answer is 4.
        const BoolMap map{true, false, false, true, false, false, false};
        QTest::newRow("count 2 from 0") << map << 0 << 2u << false << 1;
        QTest::newRow("count 3 from 0") << map << 0 << 3u << false << 4;
        // Only 5 and 6 are left from this start, and the search does not wrap round to the
        // beginning.
        QTest::newRow("count 3 from 5, past the end") << map << 5 << 3u << false << -1;
        QTest::newRow("count 4, none") << map << 0 << 4u << false << -1;
        QTest::newRow("start at size") << map << 7 << 1u << false << -1;
        QTest::newRow("negative start") << map << -1 << 1u << false << -1;
        // The true at index 0 lies before the start and is not considered, so the next one, at 3,
        // is found.
        QTest::newRow("value true") << map << 1 << 1u << true << 3;
        QTest::newRow("whole map") << BoolMap(5, true) << 0 << 5u << true << 0;
        QTest::newRow("empty map") << BoolMap() << 0 << 1u << true << -1;
        // A run of length 0 fits anywhere, so the start itself is returned although the flag there
        // is false and true was asked for. The start must still lie inside the map, as the next
        // row shows.
        QTest::newRow("count 0 finds the start") << map << 2 << 0u << true << 2;
        QTest::newRow("count 0 outside") << map << 9 << 0u << true << -1;
    }

    void findSpot()
    {
        QFETCH(BoolMap, map);
        QFETCH(int, start);
        QFETCH(uint, count);
        QFETCH(bool, value);
        QFETCH(int, expected);
        // The copy is taken to show that the search leaves the caller's map as it was.
        const BoolMap before = map;
        QCOMPARE(Project::findSpot(map, start, count, value), expected);
        QVERIFY(map == before);
    }

    void highestAddressedChannel()
    {
        Project project(QStringLiteral("NV515"));
        auto element = patch::element({false, false, true});
        // Gives the channels addresses in a row from 500: 500, 501 and then 502 with 503 for the
        // 16-bit one. The universe index stored here is 1, yet the query below asks for 2, so its
        // number is one above the stored index.
        element->setAddressing(1, 500);
        project.addProjectElement(element);
        project.addProjectElement(patchedAt({false}, 0, 1, 20));
        // The 16-bit channel sits at 502; its high byte is not counted as a channel.
        QCOMPARE(project.highestAddressedChannelAtUniverse(2), 502);
        // Asking for 0 finds none of these elements and gives -1.
        QCOMPARE(project.highestAddressedChannelAtUniverse(0), -1);
    }

    void universeNumbers()
    {
        auto project = patch::project(QStringLiteral("NV296"), 1);
        SystemSettings* settings = project->getSystemSettings().data();
        const QSharedPointer<Driver> slave = settings->getDriverByNumber(1);
        QVERIFY(slave);
        QCOMPARE(project->dmxUniverseIndex(slave->getDmxLine(1)), 3);
        QCOMPARE(project->dmxUniverseIndex(settings->getDriverByNumber(0)->getDmxLine(0)), 0);
        QCOMPARE(project->dmxUniverseIndex({}), -1);
        Project foreign(QStringLiteral("NV296"));
        const auto foreignLine = foreign.getSystemSettings()->getDriverByNumber(0)->getDmxLine(1);
        // The foreign line is at the same position in an equal kind of project but still gives -1.
        // Lines are matched by identity, not by their number.
        QCOMPARE(project->dmxUniverseIndex(foreignLine), -1);
        // The list version keeps the order and length of its input and puts -1 where a line is
        // foreign or null, so results can be paired with the input by index.
        QCOMPARE(project->dmxUniverseIndexes({slave->getDmxLine(0), foreignLine, {}}), (QList<int>{2, -1, -1}));
    }

    // The shared fixture patches its plan elements without overlaps; the channel table
    // and the free-channel rows agree on every channel.
    void fixtureElementsAgreeWithTheTables()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.fixtures = 300;
        const auto project = ProjectFixture::build(options);
        QCOMPARE(project->getProjectElementsCount(), 300);
        std::vector<std::array<bool, 512>> rows;
        project->freeChannelsInfo(rows);
        int used = 0;
        for (size_t u = 0; u < rows.size(); ++u) {
            for (int c = 0; c < 512; ++c) {
                const int sitting = project->getProjectElementsAtChannel(int(u), c).size();
                QVERIFY(sitting <= 1);
                // The two views come from separate queries: a channel with an element must not be
                // free, and one without must be free.
                QCOMPARE(sitting == 1, !rows[u][size_t(c)]);
                used += sitting;
            }
        }
        // Counts the same slots from the elements' side. If the sums match, no patched slot has
        // been lost outside the rows, which the loop above could not see.
        int patched = 0;
        for (const auto& element : project->getElementList())
            patched += element->isAddressed() ? element->dmxSize() : 0;
        QCOMPARE(used, patched);
        // Without this check the test would also pass if the fixture had patched nothing, as both
        // sums would be 0.
        QVERIFY(patched > 0);
    }

    void zoneFilters()
    {
        Project project(QStringLiteral("NV515"));
        auto zone = QSharedPointer<ProjectZone>::create();
        auto otherZone = QSharedPointer<ProjectZone>::create();
        project.addProjectZone(zone);
        project.addProjectZone(otherZone);
        auto inZone = QSharedPointer<ProjectScene>::create();
        inZone->setProjectZone(zone);
        auto noZone = QSharedPointer<ProjectScene>::create();
        auto inOther = QSharedPointer<ProjectScene>::create();
        inOther->setProjectZone(otherZone);
        project.addProjectScene(inZone);
        project.addProjectScene(noZone);
        project.addProjectScene(inOther);
        // A null scene must not turn up in any of the lists below, above all not among the scenes
        // without a zone.
        project.addProjectScene({});
        QCOMPARE(project.getSceneListInZone(zone), (QList<QSharedPointer<ProjectScene>>{inZone}));
        // A null zone is a filter of its own: it selects the scenes that have no zone, not all
        // scenes.
        QCOMPARE(project.getSceneListInZone({}), (QList<QSharedPointer<ProjectScene>>{noZone}));
        // The global zone is not the same as no zone, so noZone is not listed under it.
        QCOMPARE(project.getSceneListInZone(project.globalZone()), (QList<QSharedPointer<ProjectScene>>{}));

        auto program = QSharedPointer<ProjectProgram>::create(QStringLiteral("NV515"));
        program->setProjectZone(otherZone);
        // This program has no zone and is there to show that the filter leaves it out.
        project.addProjectProgram(QSharedPointer<ProjectProgram>::create(QStringLiteral("NV515")));
        project.addProjectProgram(program);
        QCOMPARE(project.getProgramListInZone(otherZone), (QList<QSharedPointer<ProjectProgram>>{program}));
        QCOMPARE(project.getProgramListInZone(zone), (QList<QSharedPointer<ProjectProgram>>{}));

        // Shows carry no zone of their own yet: all of them are listed under no zone.
        auto movie = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), true);
        project.addProjectMovie(movie);
        QCOMPARE(project.getMovieListInZone({}), (QList<QSharedPointer<ProjectMovie>>{movie}));
        QCOMPARE(project.getMovieListInZone(zone), (QList<QSharedPointer<ProjectMovie>>{}));

        auto internal = QSharedPointer<ProjectEvent>::create();
        internal->setInternal();
        auto powerOn = QSharedPointer<ProjectEvent>::create();
        powerOn->setPowerOn();
        project.addProjectEvent(powerOn);
        project.addProjectEvent(internal);
        // powerOn was added first and is left out, so the list is filtered by the kind of event
        // and not just copied.
        QCOMPARE(project.getInternalEventList(), (QList<QSharedPointer<ProjectEvent>>{internal}));
    }
};

NV_TEST_MAIN(TestProjectPatch)
#include "tst_projectpatch.moc"
