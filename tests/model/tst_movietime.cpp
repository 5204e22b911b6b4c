/*
 * Checks a signed millisecond time value, the marker object that holds one, and the list that
 * shares ownership of its markers. Qt pairs a slot ending in _data with the slot of the same name
 * and runs that one once per row; the other slots run once. The time tests mostly compare ms() or
 * formatted text. The marker and list tests build their objects, attach spies or lambdas, act, and
 * then compare which signals arrived and in what order. Objects are local to a slot, so nothing
 * carries over between tests.
 */
#include "model/moviemarkerslist.h"
#include "model/movietime.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestMovieTime : public QObject
{
    Q_OBJECT

private slots:
    void construction_data()
    {
        QTest::addColumn<MovieTime>("time");
        QTest::addColumn<int>("ms");
        // 1 * 3600000 + 2 * 60000 + 3 * 1000 + 4 = 3723004.
        QTest::newRow("h m s ms") << MovieTime(1, 2, 3, 4) << 3723004;
        // One part outside its clock range makes the whole time 0. Nothing carries over: in the
        // next row the valid hour is lost along with the 60 minutes.
        QTest::newRow("24 hours") << MovieTime(24, 0, 0, 0) << 0;
        QTest::newRow("60 minutes") << MovieTime(1, 60, 0, 0) << 0;
        QTest::newRow("negative part") << MovieTime(0, 0, -1, 0) << 0;
        QTest::newRow("null QTime") << MovieTime(QTime()) << 0;
        QTest::newRow("invalid QTime") << MovieTime(QTime(25, 0)) << 0;
        QTest::newRow("QTime") << MovieTime(QTime(0, 0, 1, 500)) << 1500;
        // A plain count of milliseconds keeps its sign, unlike a negative part above.
        QTest::newRow("negative ms") << MovieTime(-1500) << -1500;
    }

    void construction()
    {
        QFETCH(MovieTime, time);
        QFETCH(int, ms);
        QCOMPARE(time.ms(), ms);
    }

    void text_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00.000";
        QTest::newRow("1500") << 1500 << "00:00:01.500";
        // The sign goes in front of the text for the magnitude.
        QTest::newRow("-1500") << -1500 << "-00:00:01.500";
        QTest::newRow("1:02:03.004") << 3723004 << "01:02:03.004";
        QTest::newRow("-1:02:03.004") << -3723004 << "-01:02:03.004";
        // 25 h is 90000000 ms; taking off one day of 86400000 leaves 3600000, so one hour is
        // shown. With a negative value the wrap applies to the magnitude and the sign stays.
        QTest::newRow("25 hours wraps") << 25 * 3600000 << "01:00:00.000";
        QTest::newRow("-25 hours wraps") << -25 * 3600000 << "-01:00:00.000";
        QTest::newRow("last ms of a day") << 86399999 << "23:59:59.999";
    }

    void text()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(MovieTime(ms).toString("hh:mm:ss.zzz"), text);
    }

    void toTimeAndValidity()
    {
        // QTime cannot hold a negative time, so the sign is dropped here.
        QCOMPARE(MovieTime(-1500).toTime(), QTime(0, 0, 1, 500));
        // Valid values lie strictly within one day on either side of zero, -86399999 to 86399999.
        // Beyond that toTime() gives an invalid QTime, although toString() still wraps the value.
        QVERIFY(!MovieTime(86400000).toTime().isValid());
        QVERIFY(!MovieTime(-86400000).toTime().isValid());
        QVERIFY(MovieTime(86399999).isValid());
        QVERIFY(MovieTime(-86399999).isValid());
        QVERIFY(!MovieTime(86400000).isValid());
        QVERIFY(!MovieTime(-86400000).isValid());
    }

    void arithmetic()
    {
        MovieTime t(5000);
        // A null QTime counts as zero, so it leaves the value as it is in both directions.
        QCOMPARE(t + QTime(), 5000);
        QCOMPARE(t - QTime(), 5000);
        QCOMPARE(t + QTime(0, 0, 1), 6000);
        QCOMPARE(t - QTime(0, 0, 1), 4000);
        QCOMPARE(t + 10, 5010);
        QCOMPARE(t - 6000, -1000);
        QCOMPARE(10 + t, 5010);
        // The int is the left operand here, so the order matters: 10 - 5000 = -4990.
        QCOMPARE(10 - t, -4990);
        QCOMPARE((t + MovieTime(-7000)).ms(), -2000);
        QCOMPARE((t - MovieTime(7000)).ms(), -2000);
        t += QTime();
        QCOMPARE(t.ms(), 5000);
        t -= QTime(0, 0, 2);
        QCOMPARE(t.ms(), 3000);
        t += 7;
        t -= 10;
        // 3000 + 7 - 10 = 2997.
        QCOMPARE(t.ms(), 2997);
        QCOMPARE(MovieTime(0).addHours(1).ms(), 3600000);
        QCOMPARE(MovieTime(0).addMins(2).ms(), 120000);
        QCOMPARE(MovieTime(0).addSecs(-3).ms(), -3000);
        QVERIFY(MovieTime(-1) < MovieTime(0));
        QVERIFY(MovieTime(2) > MovieTime(-5));
        QVERIFY(MovieTime(3) <= MovieTime(3));
        QVERIFY(MovieTime(3) >= MovieTime(3));
        QVERIFY(MovieTime(3) == MovieTime(3));
        // Wraps around like a 32-bit int, without undefined behaviour.
        QCOMPARE(MovieTime(INT_MAX) + 1, INT_MIN);
        // The first of the 3600000 ms steps from INT_MAX to INT_MIN, and the other 3599999 count
        // up from there.
        QCOMPARE(MovieTime(INT_MAX).addHours(1).ms(), INT_MIN + 3600000 - 1);
    }

    void travelsInVariants()
    {
        const QVariant v = QVariant::fromValue(MovieTime(42));
        QCOMPARE(v.value<MovieTime>().ms(), 42);
    }

    void markerSignalsOnlyChanges()
    {
        MovieMarker marker(MovieTime(100));
        QVERIFY(!marker.selected());
        QSignalSpy positionSpy(&marker, &MovieMarker::positionChanged);
        QSignalSpy selectedSpy(&marker, &MovieMarker::selectedChanged);
        // Setting a value the marker already holds must stay silent; it starts at 100 and
        // unselected.
        marker.setPosition(MovieTime(100));
        marker.setSelected(false);
        QCOMPARE(positionSpy.count() + selectedSpy.count(), 0);
        marker.setPosition(MovieTime(200));
        marker.toggleSelection();
        // The toggle has already selected the marker, so this call changes nothing and the two
        // calls give one signal.
        marker.setSelected(true);
        QCOMPARE(positionSpy.count(), 1);
        QCOMPARE(selectedSpy.count(), 1);
        QCOMPARE(marker.property("position").value<MovieTime>().ms(), 200);

        QObject parent;
        MovieMarker other(MovieTime(5), &parent);
        // Assignment takes over position and selection but also clears the parent, so the marker
        // is no longer owned by the object it was created under.
        other = marker;
        QCOMPARE(other.parent(), nullptr);
        QCOMPARE(other.position().ms(), 200);
        QVERIFY(other.selected());
    }

    void listSignals()
    {
        MovieMarkersList list;
        // One shared list records the order across the three signals, which separate spies would
        // not show.
        QStringList order;
        connect(&list, &MovieMarkersList::markerAdded, this, [&] { order << "added"; });
        connect(&list, &MovieMarkersList::markerRemoved, this, [&] { order << "removed"; });
        connect(&list, &MovieMarkersList::markersUpdated, this, [&] { order << "updated"; });
        QSignalSpy selectionSpy(&list, &MovieMarkersList::selectionChanged);

        list.addMarker(MovieTime(10));
        list.addMarker(MovieTime(10)); // same position: both kept
        QCOMPARE(list.count(), 2);
        QCOMPARE(order, QStringList({"added", "updated", "added", "updated"}));
        order.clear();

        const auto first = list.markerAt(0);
        first->setPosition(MovieTime(20));
        first->setSelected(true);
        QCOMPARE(order, QStringList({"updated", "updated"}));
        // A change made on the marker itself reaches the list as markersUpdated, but does not
        // raise the list's selectionChanged.
        QCOMPARE(selectionSpy.count(), 0);
        order.clear();

        // With two markers the valid indexes are 0 and 1; an index on either side is ignored
        // without a signal.
        list.removeMarkerAt(-1);
        list.removeMarkerAt(2);
        QVERIFY(order.isEmpty());
        // The local pointer keeps the marker alive after removal, so the list has to stop
        // listening to it as well as drop it.
        list.removeMarker(first);
        QCOMPARE(order, QStringList({"removed", "updated"}));
        order.clear();
        first->setPosition(MovieTime(30)); // no longer in the list
        QVERIFY(order.isEmpty());
        // Removing a marker that is already gone, or a null pointer, has no effect and sends
        // nothing.
        list.removeMarker(first);
        list.removeMarker(QSharedPointer<MovieMarker>());
        QVERIFY(order.isEmpty());
    }

    void removeSelectedFromTheEnd()
    {
        MovieMarkersList list({MovieTime(1), MovieTime(2), MovieTime(3)});
        const auto a = list.markerAt(0), b = list.markerAt(1), c = list.markerAt(2);
        a->setSelected(true);
        c->setSelected(true);
        QSignalSpy removedSpy(&list, &MovieMarkersList::markerRemoved);
        list.removeSelectedMarkers();
        QCOMPARE(removedSpy.count(), 2);
        // Removal runs from the end, so c is reported before a. Going backwards keeps the indexes
        // still to be visited valid.
        QCOMPARE(removedSpy.at(0).at(0).value<QSharedPointer<MovieMarker>>(), c);
        QCOMPARE(removedSpy.at(1).at(0).value<QSharedPointer<MovieMarker>>(), a);
        QCOMPARE(list.markers(), QList<QSharedPointer<MovieMarker>>({b}));
    }

    void selection()
    {
        MovieMarkersList list({MovieTime(1), MovieTime(2), MovieTime(3)});
        const auto a = list.markerAt(0), b = list.markerAt(1), c = list.markerAt(2);
        a->setSelected(true);
        // Called with the marker alone, this replaces the selection, so a drops out.
        list.selectMarker(b);
        QCOMPARE(list.selectedMarkers(), QList<QSharedPointer<MovieMarker>>({b}));
        a->setSelected(true);
        // With these two extra arguments b is selected and a stays selected too.
        list.selectMarker(b, true, false);
        QCOMPARE(list.selectionCount(), 2);
        // A null marker with the default arguments clears the selection.
        list.selectMarker(QSharedPointer<MovieMarker>());
        QVERIFY(!list.isAnySelected());
        // This marker has the same position as a but is not in the list. Markers are matched by
        // pointer, so a is not selected.
        list.selectMarker(QSharedPointer<MovieMarker>::create(MovieTime(1)), true, false);
        QVERIFY(!list.isAnySelected());
        list.toggleMarkerSelection(c);
        QCOMPARE(list.selectedMarkers(), QList<QSharedPointer<MovieMarker>>({c}));
        a->setSelected(true);
        list.deselectAllButThis(a);
        QCOMPARE(list.selectedMarkers(), QList<QSharedPointer<MovieMarker>>({a}));
        list.deselectAll();
        QCOMPARE(list.selectionCount(), 0);
    }

    void copyIsDeepAndClearSignalsEach()
    {
        MovieMarkersList list({MovieTime(5), MovieTime(6)});
        list.markerAt(1)->setSelected(true);
        MovieMarkersList copy(list);
        QCOMPARE(copy.positions(), list.positions());
        // Positions and selection are equal but the marker objects differ, so moving one in the
        // original must not raise a signal in the copy.
        QVERIFY(copy.markerAt(0) != list.markerAt(0));
        QVERIFY(copy.markerAt(1)->selected());
        QSignalSpy updatedSpy(&copy, &MovieMarkersList::markersUpdated);
        list.markerAt(0)->setPosition(MovieTime(50));
        QCOMPARE(updatedSpy.count(), 0);
        QSignalSpy removedSpy(&copy, &MovieMarkersList::markerRemoved);
        copy.clear();
        // clear() reports the markers one by one, not with a single signal for the whole list.
        QCOMPARE(removedSpy.count(), 2);
        QCOMPARE(copy.count(), 0);
    }
};

// The class is declared in this .cpp, so its moc output has to be included here as well, or the
// Q_OBJECT parts would not link.
NV_TEST_MAIN(TestMovieTime)
#include "tst_movietime.moc"
