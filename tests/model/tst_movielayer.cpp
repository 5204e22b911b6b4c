/*
 * Checks how a layer keeps its elements from overlapping, finds them by time or position, and
 * passes on their values and signals. Elements are built by element() without ramps, so each has
 * full weight over its whole length. Signal spies are mostly created after the setup steps, so
 * their counts cover only the call being checked. The layer and its elements refer to each other:
 * adding sets the element's link, and removing or taking clears it and ends the connection.
 */
#include "model/movielayer.h"
#include "model/moviescene.h"
#include "movietesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace movietest;

namespace {

// Covers begin to begin + length with no ramps. Without a scene it serves for time and selection
// checks; the slot that reads channel values passes one in.
QSharedPointer<AbstractMovieElement> element(int begin, int length, QSharedPointer<ProjectScene> s = {})
{
    QSharedPointer<AbstractMovieElement> e(new MovieScene(s));
    e->setTimeParams(begin, 0, length, 0);
    return e;
}

} // namespace

class TestMovieLayer : public QObject
{
    Q_OBJECT

private slots:
    // Ranges are half-open, so elements may touch. The offset moves the layer's own element, not
    // the candidate: with offset 1 it covers [1, 1001) and meets a candidate beginning at 1000.
    void overlap_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("overlaps");
        // Against [0, 1000).
        QTest::newRow("touching after") << 1000 << 1000 << 0 << false;
        QTest::newRow("one ms into it") << 999 << 501 << 0 << true;
        QTest::newRow("touching before") << -500 << 500 << 0 << false;
        QTest::newRow("inside") << 200 << 100 << 0 << true;
        QTest::newRow("layer shifted onto it") << 1000 << 1000 << 1 << true;
        // The layer's element now covers [-1, 999), which just frees 999.
        QTest::newRow("layer shifted off it") << 999 << 1000 << -1 << false;
        // The layer's element now covers [600, 1600), and the candidate ends at 600.
        QTest::newRow("shifted away") << 500 << 100 << 600 << false;
    }

    void overlap()
    {
        QFETCH(int, begin);
        QFETCH(int, length);
        QFETCH(int, offset);
        QFETCH(bool, overlaps);
        MovieLayer layer;
        layer.addElement(element(0, 1000));
        const auto candidate = element(begin, length);
        QCOMPARE(layer.canAddElements({candidate}, offset), !overlaps);
        // validateElement takes no offset, so the two checks can be compared only when it is 0.
        // The null first argument means that no element is left out of the check.
        if (offset == 0)
            QCOMPARE(layer.validateElement(QSharedPointer<AbstractMovieElement>(), candidate), !overlaps);
    }

    void elementOnTheLayerConflictsWithItself()
    {
        MovieLayer layer;
        const auto e = element(0, 1000);
        layer.addElement(e);
        // canAddElements does not skip an element that is already on the layer. To test an edit in
        // place, use validateElement, which leaves out the edited one.
        QVERIFY(!layer.canAddElements({e}, 0));
        MovieLayer other;
        // An element of no length covers no time, so it does not even conflict with itself.
        const auto empty = element(500, 0);
        other.addElement(empty);
        QVERIFY(other.canAddElements({empty}, 0));
    }

    void validateLeavesOutTheEditedElement()
    {
        MovieLayer layer;
        const auto a = element(0, 1000);
        const auto b = element(2000, 1000);
        layer.addElement(a);
        layer.addElement(b);
        // Edits are tried on a copy, since moving the original would change the layer itself.
        const auto onNeighbour = a->copy();
        onNeighbour->setPosition(1500);
        // The copy covers 1500 to 2500 and runs into b at 2000.
        QVERIFY(!layer.validateElement(a, onNeighbour));
        const auto inFreeTime = a->copy();
        inFreeTime->setPosition(500);
        // The copy covers 500 to 1500. It overlaps only the old place of a, which is left out.
        QVERIFY(layer.validateElement(a, inFreeTime));
        // Ends at 1000 + 1000 = 2000 and just touches b; one millisecond more, as in the next
        // check, overlaps it.
        QVERIFY(layer.validateElement(a.data(), 1000, 0, 1000, 0));
        QVERIFY(!layer.validateElement(a.data(), 1000, 0, 1001, 0));
    }

    void timeQueries()
    {
        MovieLayer layer;
        const auto first = element(0, 1000);
        const auto second = element(1000, 1000);
        layer.addElement(second);
        layer.addElement(first);
        // Both elements include time 1000, the first as its end and the second as its begin. The
        // search returns the first match in the list, so the result depends on the order.
        QCOMPARE(layer.elementAtTime(1000), second);  // list order: second comes first
        layer.sort();
        QCOMPARE(layer.elementAtTime(1000), first);   // its end is included
        QVERIFY(!layer.elementAtTime(2001));
        QCOMPARE(layer.mergeType(2001), AbstractMovieElement::NoMerge);
        layer.addElement(element(5000, 10));
        // Nothing comes before this element, so the limit is 0. The second one is limited by the
        // end of the first.
        QCOMPARE(layer.minBegin(first.data()), MovieTime(0));
        QCOMPARE(layer.minBegin(second.data()), MovieTime(1000));
        QCOMPARE(layer.maxEnd(first.data()), MovieTime(1000));
        // No element follows this one, so its end has no limit; a null element is treated the same
        // way below.
        QCOMPARE(layer.maxEnd(layer.elementAtIndex(2).data()), MovieTime(2147483647));
        QCOMPARE(layer.maxEnd(nullptr), MovieTime(2147483647));
        QVERIFY(!layer.elementAtIndex(3));
        QCOMPARE(layer.elementPtr(second.data()), second);
    }

    void channelValuesUsesTheCoveringElement()
    {
        auto p = project();
        const auto a = element(0, 1000, scene(p.get(), {{0, 1, 10}}));
        const auto b = element(1000, 1000, scene(p.get(), {{0, 1, 20}}));
        MovieLayer layer;
        layer.addElement(a);
        layer.addElement(b);
        UniverseChannels out;
        double weight = 0;
        // Both elements touch time 1000, but here b plays, although elementAtTime would return a,
        // which comes first in the list.
        layer.channelValues(out, 1000, nullptr, &weight);
        QCOMPARE(value(out, 0, 1), 20);
        QCOMPARE(weight, 1.0);
    }

    void channelValuesWithoutElementResetsOutputs()
    {
        MovieLayer layer;
        UniverseChannels out;
        // All outputs start with values other than the expected ones, so the checks prove that the
        // layer resets them when no element covers the time.
        AbstractMovieElement::MergeType merge = AbstractMovieElement::Add;
        double a = 3, b = 4;
        QSharedPointer<ProjectZone> zone(new ProjectZone);
        layer.channelValues(out, 0, &merge, &a, &b, &zone);
        QCOMPARE(merge, AbstractMovieElement::NoMerge);
        QCOMPARE(a, 0.0);
        QCOMPARE(b, 0.0);
        QVERIFY(!zone);
        QVERIFY(out.keys().isEmpty());
    }

    // Removing clears the selection without elementDeselected, so listeners learn of it only
    // through the single layerUpdated. Removing the element again does nothing and sends nothing.
    void removingDeselectsQuietly()
    {
        MovieLayer layer;
        const auto e = element(0, 100);
        layer.addElement(e);
        e->setSelected(true);
        QSignalSpy updated(&layer, &MovieLayer::layerUpdated);
        QSignalSpy deselected(&layer, &MovieLayer::elementDeselected);
        layer.removeElement(e);
        QVERIFY(!e->selected());
        QVERIFY(!e->layer());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(deselected.count(), 0);
        layer.removeElement(e);
        QCOMPARE(updated.count(), 1);
    }

    // Unlike removeElement, taking hands the element back with its selection intact, ready to be
    // put on another layer.
    void takingKeepsSelection()
    {
        MovieLayer layer;
        const auto e = element(0, 100);
        layer.addElement(e);
        e->setSelected(true);
        QSignalSpy updated(&layer, &MovieLayer::layerUpdated);
        QCOMPARE(layer.takeElementAt(0), e);
        QVERIFY(e->selected());
        QCOMPARE(updated.count(), 1);
        // No longer connected: later changes do not reach the layer.
        e->setPosition(50);
        QCOMPARE(updated.count(), 1);
    }

    void removeElementAtOutOfRangeStillSignals()
    {
        MovieLayer layer;
        layer.addElement(element(0, 100));
        QSignalSpy updated(&layer, &MovieLayer::layerUpdated);
        // Index 0 is the only valid one. Nothing is removed, yet layerUpdated is sent, so the
        // signal does not prove that the list changed.
        layer.removeElementAt(1);
        QCOMPARE(layer.elementsCount(), 1);
        QCOMPARE(updated.count(), 1);
    }

    void selectionRelays()
    {
        MovieLayer layer;
        const auto e = element(0, 100);
        layer.addElement(e);
        QSignalSpy selected(&layer, &MovieLayer::elementSelected);
        QSignalSpy changed(&layer, &MovieLayer::elementSelectionChanged);
        e->setSelected(true);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Returns false here, where e is the only element and stays selected.
        QVERIFY(!layer.deselectAllButThis(e));
        QVERIFY(e->selected());
        QCOMPARE(layer.selectedElements(), MovieLayer::ElementList({e}));
    }

    void setElementsWithSameListIsQuiet()
    {
        MovieLayer layer;
        const auto e = element(0, 100);
        layer.setElements({e});
        QSignalSpy changed(&layer, &MovieLayer::elementsChanged);
        layer.setElements({e});
        QCOMPARE(changed.count(), 0);
        // Setting the same list again must not cut the element's link to the layer.
        QCOMPARE(e->layer(), &layer);
    }

    // An element links to a single layer, so a copied layer needs elements of its own, linked to
    // the copy and keeping their times.
    void copyHoldsCopies()
    {
        MovieLayer layer(2);
        const auto e = element(0, 100);
        layer.addElement(e);
        MovieLayer copy(layer);
        QCOMPARE(copy.elementsCount(), 1);
        QVERIFY(copy.elementAtIndex(0) != e);
        QCOMPARE(copy.elementAtIndex(0)->layer(), &copy);
        QCOMPARE(copy.elementAtIndex(0)->end(), MovieTime(100));
    }

    void cornerHitTests()
    {
        MovieLayer layer;
        const auto e = element(1000, 500);
        layer.addElement(e);
        AbstractMovieElement::PointType point = AbstractMovieElement::StartPoint;
        // 1502 is 2 away from the end at 1500 and counts as a hit, while 1250 below is 250 from
        // both corners.
        QCOMPARE(layer.pointAtPos(QTransform(), QPointF(1502, 0), &point), e);
        QCOMPARE(point, AbstractMovieElement::EndPoint);
        QVERIFY(!layer.pointAtPos(QTransform(), QPointF(1250, 0), &point));
        QCOMPARE(point, AbstractMovieElement::NonePoint);
        // Only the end at 1500 lies between 1200 and 1600; the begin at 1000 is outside.
        const auto range = layer.closestPoint(MovieTime(1200), MovieTime(1600), false);
        QCOMPARE(range.first, e);
        QCOMPARE(range.second, AbstractMovieElement::EndPoint);
        // The range has to be given in ascending order, as a reversed one finds nothing.
        QVERIFY(!layer.closestPoint(MovieTime(1600), MovieTime(1200), false).first);
        e->setLockScale(true);
        // Passing true skips elements whose scale is locked, so the corner found above is no
        // longer offered.
        QVERIFY(!layer.closestPoint(MovieTime(1200), MovieTime(1600), true).first);
    }
};

NV_TEST_MAIN(TestMovieLayer)
#include "tst_movielayer.moc"
