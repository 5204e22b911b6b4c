#include "core/preferences.h"
#include "model/hardware/dmxaddressing.h"
#include "model/hardware/projectelementgroup.h"
#include "patchbuilders.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

using Ranges = QList<QPair<int, int>>;  // inclusive runs of used channels
using Places = QList<QPair<int, int>>;

namespace {

// Universe 0 of a 512-channel controller with the given runs used.
void markUsed(DmxAddressing& addressing, const Ranges& used)
{
    for (const auto& run : used) {
        for (int a = run.first; a <= run.second; ++a) {
            auto channel = QSharedPointer<ChannelItem>::create();
            channel->setUniverseIndex(0);
            channel->setAddress(a);
            addressing.updateFreeChannels(channel);
        }
    }
}

} // namespace

class TestDmxAddressing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    void universes()
    {
        DmxAddressing addressing;
        QCOMPARE(addressing.universeCount(), 0);
        QCOMPARE(addressing.universeChannelCount(0), 0);
        auto project = patch::project("NV296", 1);
        addressing.setProject(project.data());
        QCOMPARE(addressing.universeChannelCount(), (QList<int>{512, 512, 512, 512}));
        QVERIFY(addressing.isUniverseValid(3));
        QVERIFY(!addressing.isUniverseValid(4));
        QCOMPARE(DmxAddressing::universeChannelCount(patch::project("NV517").data()), QList<int>{128});
        QVERIFY(DmxAddressing::universeChannelCount(nullptr).isEmpty());
    }

    void findSpot_data()
    {
        QTest::addColumn<Ranges>("used");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("spot");
        QTest::newRow("after a block") << Ranges{{0, 9}} << 0 << 5 << true << 10;
        QTest::newRow("gap too short") << Ranges{{0, 9}, {12, 12}} << 0 << 5 << true << 13;
        QTest::newRow("gap fits") << Ranges{{0, 9}, {12, 12}} << 0 << 2 << true << 10;
        QTest::newRow("end of universe fits") << Ranges{{0, 507}} << 0 << 4 << true << 508;
        QTest::newRow("end of universe too short") << Ranges{{0, 507}} << 0 << 5 << true << -1;
        QTest::newRow("start past the end") << Ranges{} << 512 << 1 << true << -1;
        QTest::newRow("from a start") << Ranges{} << 100 << 3 << true << 100;
        QTest::newRow("used run") << Ranges{{20, 29}} << 0 << 5 << false << 20;
        QTest::newRow("count 0 finds first match") << Ranges{{0, 3}} << 0 << 0 << true << 4;
        QTest::newRow("count 0 without a match") << Ranges{} << 0 << 0 << false << 511;
        QTest::newRow("negative start") << Ranges{} << -1 << 1 << true << -1;
    }

    void findSpot()
    {
        QFETCH(Ranges, used);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(bool, value);
        QFETCH(int, spot);
        auto project = patch::project("NV515");
        DmxAddressing addressing;
        addressing.setProject(project.data());
        addressing.initFreeChannels();
        markUsed(addressing, used);
        QCOMPARE(addressing.findSpot(0, start, unsigned(count), value), spot);
    }

    void findSpotWithoutMaps()
    {
        auto project = patch::project("NV296");
        DmxAddressing addressing;
        addressing.setProject(project.data());
        QCOMPARE(addressing.findSpot(0, 0, 1, true), -1);
        addressing.initFreeChannels();
        QCOMPARE(addressing.findSpot(1, 0, 1, true), 0);
        QCOMPARE(addressing.findSpot(2, 0, 1, true), -1);
        addressing.clearFreeChannels();
        QCOMPARE(addressing.findSpot(0, 0, 1, true), -1);
    }

    void sixteenBitAtTheEnd()
    {
        auto project = patch::project("NV515");
        DmxAddressing addressing;
        addressing.setProject(project.data());
        addressing.initFreeChannels();
        auto channel = patch::channel(ChannelItem::HeadX, true);
        channel->setUniverseIndex(0);
        channel->setAddress(511);
        QCOMPARE(addressing.checkAddressing(channel), DmxAddressing::PartlyValid);
        addressing.updateFreeChannels(channel);
        QCOMPARE(addressing.findSpot(0, 510, 1, false), 511);
        QCOMPARE(addressing.findSpot(0, 0, 511, true), 0);
        QCOMPARE(addressing.freeChannels().at(0).size(), size_t(512));
    }

    void proposedAddressing_data()
    {
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<int>("grade");
        QTest::newRow("8-bit last") << 0 << 511 << false << int(DmxAddressing::Valid);
        QTest::newRow("8-bit past") << 0 << 512 << false << int(DmxAddressing::Invalid);
        QTest::newRow("16-bit last") << 0 << 511 << true << int(DmxAddressing::PartlyValid);
        QTest::newRow("16-bit fits") << 0 << 510 << true << int(DmxAddressing::Valid);
        QTest::newRow("no universe") << 1 << 0 << false << int(DmxAddressing::Invalid);
        QTest::newRow("negative") << -1 << 0 << false << int(DmxAddressing::Invalid);
    }

    void proposedAddressing()
    {
        QFETCH(int, universe);
        QFETCH(int, address);
        QFETCH(bool, isDouble);
        QFETCH(int, grade);
        auto project = patch::project("NV515");
        DmxAddressing addressing;
        addressing.setProject(project.data());
        DmxAddressing::Addressing place;
        place.universe = universe;
        place.address = address;
        QCOMPARE(int(addressing.checkAddressing(place, isDouble)), grade);
    }

    void elementGrades_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QList<bool>>("doubles");
        QTest::addColumn<Places>("places");
        QTest::addColumn<int>("grade");
        QTest::newRow("valid block") << false << QList<bool>{false, false} << Places{{0, 0}, {0, 1}}
                                     << int(DmxAddressing::Valid);
        QTest::newRow("second unaddressed") << false << QList<bool>{false, false} << Places{{0, 0}, {-1, -1}}
                                            << int(DmxAddressing::Invalid);
        QTest::newRow("split, one valid") << true << QList<bool>{false, false} << Places{{0, 0}, {-1, -1}}
                                          << int(DmxAddressing::PartlyValid);
        QTest::newRow("two universes") << false << QList<bool>{false, false} << Places{{0, 0}, {1, 1}}
                                       << int(DmxAddressing::Invalid);
        QTest::newRow("16-bit runs past the end") << false << QList<bool>{false, true} << Places{{0, 510}, {0, 511}}
                                                  << int(DmxAddressing::PartlyValid);
        QTest::newRow("split on two universes") << true << QList<bool>{false, false} << Places{{0, 0}, {1, 1}}
                                                << int(DmxAddressing::Valid);
    }

    void elementGrades()
    {
        QFETCH(bool, split);
        QFETCH(QList<bool>, doubles);
        QFETCH(Places, places);
        QFETCH(int, grade);
        auto project = patch::project("NV296");
        auto element = patch::element(doubles);
        element->setSplitted(split);
        patch::patchChannels(element, places);
        DmxAddressing addressing;
        QCOMPARE(addressing.checkAddressing(element), DmxAddressing::Invalid);
        addressing.setProject(project.data());
        QCOMPARE(int(addressing.checkAddressing(element)), grade);
    }

    void groupGrades()
    {
        auto project = patch::project("NV515");
        DmxAddressing addressing;
        addressing.setProject(project.data());
        auto group = QSharedPointer<ProjectElementGroup>::create();
        QCOMPARE(addressing.checkAddressing(group), DmxAddressing::Invalid);
        auto valid = patch::element({false});
        valid->setAddressing(0, 0);
        ProjectElementGroup::addProjectElement(group, valid);
        QCOMPARE(addressing.checkAddressing(group), DmxAddressing::Valid);
        ProjectElementGroup::addProjectElement(group, patch::element({false}));
        QCOMPARE(addressing.checkAddressing(group), DmxAddressing::PartlyValid);
    }

    // Only valid patch keeps its channels when the maps are rebuilt for the unpatched.
    void validElementsKeepTheirChannels()
    {
        auto project = patch::project("NV515");
        auto valid = patch::element({false, false});
        valid->setAddressing(0, 0);
        auto overrun = patch::element({false, true});
        overrun->setAddressing(0, 510);
        auto split = patch::element({false, false});
        split->setSplitted(true);
        patch::patchChannels(split, {{0, 100}, {-1, -1}});
        for (const auto& element : {valid, overrun, split})
            project->addProjectElement(element);

        DmxAddressing addressing;
        addressing.setProject(project.data());
        addressing.updateFreeChannelsValidElements();
        QCOMPARE(addressing.findSpot(0, 0, 1, true), 2);
        QCOMPARE(addressing.findSpot(0, 500, 2, true), 500);
        QCOMPARE(addressing.findSpot(0, 510, 1, true), 510);
        QCOMPARE(addressing.findSpot(0, 100, 1, true), 101);

        addressing.updateFreeChannels();
        QCOMPARE(addressing.findSpot(0, 510, 1, true), -1);
    }

    // A template group is patched as one block of its size.
    void templateBlock()
    {
        auto project = patch::project("NV515");
        auto group = QSharedPointer<ProjectElementGroup>::create(
            patch::fixture("M", {false, true}), ProjectElementGroup::Line, 4, 1, QPointF(), QPointF(), 1, 1, 1, 1, 1, 1,
            false, false, 1, true, 90.0f, QStringLiteral("G"), QString());
        DmxAddressing addressing;
        addressing.setProject(project.data());
        addressing.initFreeChannels();
        markUsed(addressing, {{0, 4}});
        const int start = addressing.findSpot(0, 0, unsigned(group->getDMXsize()), true);
        QCOMPARE(start, 5);
        for (const auto& pair : group->getRelativeAddresses())
            pair.first->setAddressing(0, start + pair.second);
        addressing.updateFreeChannels(group);
        QCOMPARE(addressing.findSpot(0, 0, 1, true), 17);
        QCOMPARE(addressing.checkAddressing(group), DmxAddressing::Valid);
    }
};

NV_TEST_MAIN(TestDmxAddressing)
#include "tst_dmxaddressing.moc"
