/*
 * Checks which DMX channels a zone claims from the patch of its elements, and how it keeps and
 * announces its polygons, colour and master value. Elements are built and patched through the
 * helpers of the patch namespace, handed to a ProjectZone with setProjectElements, and the result
 * is probed with containsChannel. Table-driven tests get their rows from the slot of the same name
 * ending in _data. Signal spies count what a setter announces, including the cases where it must
 * stay silent.
 */
#include "core/preferences.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "patchbuilders.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using Places = QList<QPair<int, int>>;

class TestProjectZone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    void newZone()
    {
        ProjectZone zone;
        QCOMPARE(zone.type(), ProjectConfigElement::Zone);
        QCOMPARE(zone.getMasterValue(), 255);
        // A default QColor is invalid, so this means that no colour has been chosen yet.
        QVERIFY(!zone.getColor().isValid());
        // Corner probes: the first and last address in the first universe, one further in and the
        // last one the map covers. The membership rows show that universe 128 and address 512 lie
        // outside.
        for (int u : {0, 31, 127})
            for (int c : {0, 511})
                QVERIFY(!zone.containsChannel(u, c));
    }

    // Which DMX channels a zone holds, from the patch of its elements.
    void membership_data()
    {
        // One flag for each channel of the element, true for a 16-bit one. Entry i of places is
        // the universe and address where channel i is patched.
        QTest::addColumn<QList<bool>>("doubles");
        QTest::addColumn<Places>("places");
        QTest::addColumn<Places>("inside");
        QTest::addColumn<Places>("outside");
        // The 16-bit channel at 11 takes 11 and 12, so 13 is the first free address. 1/10 proves
        // that the universe counts as well as the address.
        QTest::newRow("8-bit then 16-bit") << QList<bool>{false, true} << Places{{0, 10}, {0, 11}}
                                           << Places{{0, 10}, {0, 11}, {0, 12}} << Places{{0, 13}, {0, 9}, {1, 10}};
        // The second byte would land on address 512. It is dropped and must not run on into 3/0.
        QTest::newRow("16-bit at the last address stays in its universe")
            << QList<bool>{true} << Places{{2, 511}} << Places{{2, 511}} << Places{{3, 0}, {2, 510}};
        // 40 and 8 differ by 32, so a universe number cut to its low five bits would wrongly
        // report 8/0.
        QTest::newRow("universes past 32") << QList<bool>{false, true} << Places{{40, 0}, {127, 300}}
                                           << Places{{40, 0}, {127, 300}, {127, 301}}
                                           << Places{{8, 0}, {126, 300}};
        // The places miss the valid range by one: below zero, universe 128 after 127, address 512
        // after 511. They must neither be stored nor wrap round onto a valid channel such as 1/0.
        QTest::newRow("outside the map sets nothing")
            << QList<bool>{false, false, false} << Places{{-1, -1}, {128, 0}, {0, 512}} << Places{}
            << Places{{0, 0}, {1, 0}, {127, 511}, {128, 0}, {0, 512}};
    }

    void membership()
    {
        QFETCH(QList<bool>, doubles);
        QFETCH(Places, places);
        QFETCH(Places, inside);
        QFETCH(Places, outside);
        auto element = patch::element(doubles);
        // Split before patching, because the rows give the channels places of their own, in one
        // row even in different universes.
        element->setSplitted(true);
        patch::patchChannels(element, places);
        ProjectZone zone;
        // The null entry checks that a zone skips empty pointers in the list it is given.
        zone.setProjectElements({element, nullptr});
        for (const auto& place : inside)
            QVERIFY2(zone.containsChannel(place.first, place.second),
                     qPrintable(QStringLiteral("%1/%2").arg(place.first).arg(place.second)));
        for (const auto& place : outside)
            QVERIFY2(!zone.containsChannel(place.first, place.second),
                     qPrintable(QStringLiteral("%1/%2").arg(place.first).arg(place.second)));
    }

    void repatchingIsSeenWithoutACall()
    {
        auto element = patch::element({false});
        element->setAddressing(0, 5);
        ProjectZone zone;
        zone.setProjectElements({element});
        QVERIFY(zone.containsChannel(0, 5));
        // The zone is told nothing here. It has to notice the new address by itself, drop channel
        // 5 and take up channel 7.
        element->setAddress(7);
        QVERIFY(!zone.containsChannel(0, 5));
        QVERIFY(zone.containsChannel(0, 7));

        // Elements taken out of the zone no longer reach it.
        zone.setProjectElements({});
        QVERIFY(!zone.containsChannel(0, 7));
        // The element is alive and still changing, but even an explicit recalculation must not
        // bring its address back into the zone.
        element->setAddress(9);
        zone.recalculateChannelsInZone(false);
        QVERIFY(!zone.containsChannel(0, 9));
    }

    void scenesKeepToTheirZone()
    {
        auto element = patch::element({false});
        element->setAddressing(0, 5);
        auto zone = QSharedPointer<ProjectZone>::create();
        zone->setProjectElements({element});
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setProjectZone(zone);
        scene->setValue(0, 5, 200, false);
        // Address 6 belongs to no element of the zone, so the write is ignored and reading it back
        // gives 0, while the same write to 5 is kept.
        scene->setValue(0, 6, 200, false);
        QCOMPARE(scene->getValue(0, 5, true), 200);
        QCOMPARE(scene->getValue(0, 6, true), 0);
    }

    void polygons_data()
    {
        QTest::addColumn<QList<int>>("before");  // point counts
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QList<int>>("kept");
        // Whether polygonsChanged is expected. The other two signals come in either case.
        QTest::addColumn<bool>("changed");
        // The points do move, as the second set is built with a shift of 1.5, but the point counts
        // stay equal and polygonsChanged keeps silent.
        QTest::newRow("moved points only") << QList<int>{4} << QList<int>{4} << false << QList<int>{4} << false;
        // A polygon with two points encloses nothing and is removed when creating is false.
        QTest::newRow("short polygons dropped") << QList<int>{} << QList<int>{5, 2, 2} << false << QList<int>{5}
                                                << true;
        QTest::newRow("kept while drawing") << QList<int>{} << QList<int>{5, 2, 2} << true << QList<int>{5, 2, 2}
                                            << true;
        QTest::newRow("emptied") << QList<int>{3} << QList<int>{} << false << QList<int>{} << true;
        // The given counts equal those before, yet the two-point polygon is dropped now, so {4, 2}
        // becomes {4} and that is a change.
        QTest::newRow("drop counts as change") << QList<int>{4, 2} << QList<int>{4, 2} << false << QList<int>{4}
                                               << true;
    }

    void polygons()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, given);
        QFETCH(bool, creating);
        QFETCH(QList<int>, kept);
        QFETCH(bool, changed);
        // Builds one polygon for each count, with points on a line moved by shift. A count of 3
        // with shift 0 gives (0,0), (1,2), (2,4).
        const auto polygonsOf = [](const QList<int>& counts, double shift) {
            QList<QPolygonF> polygons;
            for (int count : counts) {
                QPolygonF polygon;
                for (int i = 0; i < count; ++i)
                    polygon << QPointF(i + shift, i * 2 + shift);
                polygons << polygon;
            }
            return polygons;
        };
        ProjectZone zone;
        // Passing true keeps two-point polygons in the starting state, which the last row needs.
        // The spies are attached afterwards so that this call is not counted.
        zone.setPolygons(polygonsOf(before, 0), true);
        QSignalSpy changedSpy(&zone, &ProjectZone::polygonsChanged);
        QSignalSpy setSpy(&zone, &ProjectZone::polygonsSet);
        QSignalSpy updatedSpy(&zone, &ProjectZone::zoneUpdated);
        zone.setPolygons(polygonsOf(given, 1.5), creating);
        QList<int> counts;
        for (const QPolygonF& polygon : zone.getPolygons())
            counts << polygon.size();
        QCOMPARE(counts, kept);
        QCOMPARE(changedSpy.count(), changed ? 1 : 0);
        // polygonsSet and zoneUpdated come once for the call, whether or not polygonsChanged did.
        QCOMPARE(setSpy.count(), 1);
        QCOMPARE(updatedSpy.count(), 1);
    }

    void colourMasterAndCopy()
    {
        ProjectZone zone;
        QSignalSpy colour(&zone, &ProjectZone::colorChanged);
        QSignalSpy master(&zone, &ProjectZone::masterValueChanged);
        QSignalSpy updated(&zone, &ProjectZone::zoneUpdated);
        zone.setColor(Qt::red);
        // Repeating a value must not signal again, so two calls give one signal, here and for the
        // master value.
        zone.setColor(Qt::red);
        zone.setMasterValue(100);
        zone.setMasterValue(100);
        zone.addPolygon(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)}));
        QCOMPARE(colour.count(), 1);
        QCOMPARE(master.count(), 1);
        // Colour, master value and an added polygon do not raise zoneUpdated, unlike setPolygons.
        QCOMPARE(updated.count(), 0);
        auto element = patch::element({false});
        element->setAddressing(0, 0);
        zone.setProjectElements({element});

        // The copy takes the appearance and master value but none of the elements, and therefore
        // holds no channels. The source keeps its element.
        ProjectZone copy(zone);
        QCOMPARE(copy.getColor(), QColor(Qt::red));
        QCOMPARE(copy.getMasterValue(), 100);
        QCOMPARE(copy.getPolygons().size(), 1);
        QVERIFY(copy.getProjectElements().isEmpty());
        QVERIFY(!copy.containsChannel(0, 0));
        QVERIFY(zone.containsProjectElement(element));
    }
};

// The macro supplies the entry point. Q_OBJECT is used inside a .cpp file, so the generated moc
// file has to be included after the class.
NV_TEST_MAIN(TestProjectZone)
#include "tst_projectzone.moc"
