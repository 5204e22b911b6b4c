/*
 * Checks how a stack of show layers is blended into channel values, and how the layer list
 * numbers, copies, empties and searches its layers. The blending tests start at the static formula
 * for one channel and then run whole shows through Stack, which owns a project with one show,
 * gives each element a layer of its own and passes the show's channel type map to the merge.
 * Elements come from sceneElement, and scenes, fixtures and zones from the movietest helpers. The
 * tests of the list itself build a MovieLayersList directly, with no show around it.
 */
#include "model/movielayerslist.h"
#include "model/moviescene.h"
#include "movietesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace movietest;

namespace {

// The time of full weight is counted from the end of the rise: with 0, 1000, 1000, 0 the element
// has weight 0.5 at 500 and is still at full weight at 1500. The scene may be null, which the
// tests of copying and removal use because they need no channel values.
QSharedPointer<AbstractMovieElement> sceneElement(QSharedPointer<ProjectScene> s, int begin, int rising, int last,
                                                  int falling, AbstractMovieElement::MergeType merge)
{
    QSharedPointer<AbstractMovieElement> e(new MovieScene(s));
    e->setTimeParams(begin, rising, last, falling);
    e->setMerge(merge);
    return e;
}

// A show of a fresh NV296 project with one layer per given element.
struct Stack
{
    // The call is qualified because the member of the same name hides the helper here. Declared
    // before the show, so the project is destroyed after this struct has let go of its own
    // reference to the show.
    std::unique_ptr<Project> project = movietest::project(QStringLiteral("NV296"));
    QSharedPointer<ProjectMovie> movie{new ProjectMovie(QStringLiteral("NV296"), false)};

    // The show has to belong to the project before merge() runs, since the type map is asked of
    // the show alone yet depends on the fixtures the tests add to the project.
    Stack() { project->addProjectMovie(movie); }

    // The order of the list is the order of blending: the first element lies at the bottom and
    // gets layer index 0. A second call replaces the earlier layers, so one test can try several
    // stacks.
    void setLayers(const QList<QSharedPointer<AbstractMovieElement>>& elements)
    {
        QList<QSharedPointer<MovieLayer>> layers;
        for (int i = 0; i < elements.size(); ++i) {
            QSharedPointer<MovieLayer> layer(new MovieLayer(i));
            layer->addElement(elements.at(i));
            layers.append(layer);
        }
        movie->layers()->setLayers(layers);
    }

    // Blends onto whatever result already holds, so a caller that reuses it must clear it first.
    // An empty set of universes means no restriction. The type map is built anew on each call, so
    // fixtures added after setLayers() still count.
    void merge(UniverseChannels& result, int time, const QSet<int>& universes = {})
    {
        movie->layers()->channelsValues(result, movie.data(), time, movie->genChannelsTypeMap(), universes);
    }
};

} // namespace

// Qt Test runs the private slots one by one and feeds a slot from the one of the same name ending
// in _data. Every test builds its own Stack or list, so none depends on what ran before.
class TestMovieLayersList : public QObject
{
    Q_OBJECT

private slots:
    void mergeTable_data()
    {
        QTest::addColumn<int>("merge");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("own");
        QTest::addColumn<double>("weight");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("result");
        using E = AbstractMovieElement;
        // NoMerge returns the value below even at full weight, so 200 leaves no trace.
        QTest::newRow("no merge") << int(E::NoMerge) << 120 << 200 << 1.0 << false << 120;
        QTest::newRow("big wins keeps higher") << int(E::BigWins) << 120 << 100 << 1.0 << false << 120;
        QTest::newRow("big wins takes higher") << int(E::BigWins) << 120 << 130 << 1.0 << false << 130;
        QTest::newRow("opaque full") << int(E::Opaque) << 200 << 100 << 1.0 << false << 100;
        // Opaque is a weighted mean of both values: 200 * 0.5 + 100 * 0.5 = 150.
        QTest::newRow("opaque half") << int(E::Opaque) << 200 << 100 << 0.5 << false << 150;
        QTest::newRow("add clamps") << int(E::Add) << 100 << 200 << 1.0 << false << 255;
        QTest::newRow("add") << int(E::Add) << 100 << 50 << 1.0 << false << 150;
        QTest::newRow("subtract clamps") << int(E::Subtract) << 100 << 200 << 1.0 << false << 0;
        QTest::newRow("subtract") << int(E::Subtract) << 100 << 30 << 1.0 << false << 70;
        // Multiply takes the own value as a plain factor, not as a share of 255: 100 * 2 = 200,
        // while 100 * 3 = 300 is cut to 255.
        QTest::newRow("multiply") << int(E::Multiply) << 100 << 2 << 1.0 << false << 200;
        QTest::newRow("multiply clamps") << int(E::Multiply) << 100 << 3 << 1.0 << false << 255;
        QTest::newRow("mask zero hides") << int(E::Mask) << 180 << 0 << 1.0 << false << 0;
        QTest::newRow("mask full keeps") << int(E::Mask) << 180 << 255 << 1.0 << false << 180;
        QTest::newRow("mask no weight keeps") << int(E::Mask) << 180 << 0 << 0.0 << false << 180;
        // The weight sets how far the mask takes hold. An own value of 0 would hide everything at
        // weight 1, so at 0.5 half of the 200 remains.
        QTest::newRow("mask half") << int(E::Mask) << 200 << 0 << 0.5 << false << 100;
        // Light and Water act only on a channel flagged for them. With the flag they blend as
        // Opaque does, 200 * 0.5 + 100 * 0.5 = 150; without it the value below passes through.
        QTest::newRow("light flagged") << int(E::Light) << 200 << 100 << 0.5 << true << 150;
        QTest::newRow("light not flagged") << int(E::Light) << 200 << 100 << 0.5 << false << 200;
        QTest::newRow("water flagged") << int(E::Water) << 0 << 100 << 1.0 << true << 100;
        // A number that is no known merge type must leave the value below alone, even with weight
        // and flag set.
        QTest::newRow("unknown type") << 13 << 90 << 100 << 1.0 << true << 90;
    }

    void mergeTable()
    {
        QFETCH(int, merge);
        QFETCH(int, below);
        QFETCH(int, own);
        QFETCH(double, weight);
        QFETCH(bool, flag);
        QFETCH(int, result);
        // The cast from int lets the table hand over a number outside the enumeration.
        QCOMPARE(MovieLayersList::mergeChannel(AbstractMovieElement::MergeType(merge), below, own, weight, 0, flag),
                 result);
    }

    void stackOfLayersMerges_data()
    {
        QTest::addColumn<int>("merge");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("result");
        using E = AbstractMovieElement;
        // Layer 0: 200 on channel 5, full from 0 to 2000. Layer 1: 100, rising over 0..1000.
        QTest::newRow("opaque at full weight") << int(E::Opaque) << 1000 << 100;
        // At 500 of a rise of 1000 the upper weight is 0.5, so 200 * 0.5 + 100 * 0.5 = 150.
        QTest::newRow("opaque at half weight") << int(E::Opaque) << 500 << 150;
        // Only the upper value is weighted when adding: 200 + 0.5 * 100 = 250, just short of the
        // clamp at 255.
        QTest::newRow("add at half weight") << int(E::Add) << 500 << 250;
        QTest::newRow("subtract at full weight") << int(E::Subtract) << 1500 << 100;
        QTest::newRow("big wins") << int(E::BigWins) << 1500 << 200;
        // The low element ends at 2000, so at 2500 there is no 200 left to subtract from and the
        // channel reads 0.
        QTest::newRow("upper layer not yet there") << int(E::Subtract) << 2500 << 0;
    }

    void stackOfLayersMerges()
    {
        QFETCH(int, merge);
        QFETCH(int, time);
        QFETCH(int, result);
        Stack s;
        // The low element is Opaque with no rise, so it puts its full 200 onto the empty result
        // before the mode under test is applied on top.
        auto low = sceneElement(scene(s.project.get(), {{0, 5, 200}}), 0, 0, 2000, 0, AbstractMovieElement::Opaque);
        auto high = sceneElement(scene(s.project.get(), {{0, 5, 100}}), 0, 1000, 1000, 0,
                                 AbstractMovieElement::MergeType(merge));
        s.setLayers({low, high});
        UniverseChannels merged;
        s.merge(merged, time);
        QCOMPARE(value(merged, 0, 5), result);
    }

    void mergeOntoCallersValues()
    {
        Stack s;
        auto e = sceneElement(scene(s.project.get(), {{0, 5, 100}}), 0, 1000, 1000, 0, AbstractMovieElement::Opaque);
        s.setLayers({e});
        UniverseChannels result;
        // Set before the merge to stand for values from elsewhere; channelsValues must blend with
        // them and not start from zero.
        result.getArray(0)[5] = 200;
        // An empty type map will do here because Opaque blends a channel without looking at its
        // type.
        s.movie->layers()->channelsValues(result, s.movie.data(), 500, {}, {});
        // trunc(0.5 * 200 + 50)
        QCOMPARE(value(result, 0, 5), 150);
    }

    void zonesLimitTheLayer()
    {
        Stack s;
        // The zone built from this fixture holds channel 1 only, so the 60 that the scene sets on
        // channel 2 must not get through.
        auto inside = fixture(s.project.get(), {{0, 1, ChannelItem::Dimmer}});
        auto zoned = scene(s.project.get(), {{0, 1, 50}, {0, 2, 60}});
        zoned->setProjectZone(zone(s.project.get(), {inside}));
        s.setLayers({sceneElement(zoned, 0, 0, 1000, 0, AbstractMovieElement::Opaque)});
        UniverseChannels result;
        s.merge(result, 100);
        QCOMPARE(value(result, 0, 1), 50);
        QCOMPARE(value(result, 0, 2), 0);

        // The show's own zone limits every layer.
        auto other = fixture(s.project.get(), {{0, 7, ChannelItem::Dimmer}});
        // This scene has no zone of its own, so whatever is cut off below is the work of the
        // show's zone.
        auto free = scene(s.project.get(), {{0, 1, 70}, {0, 7, 80}});
        s.setLayers({sceneElement(free, 0, 0, 1000, 0, AbstractMovieElement::Opaque)});
        s.movie->setProjectZone(zone(s.project.get(), {other}));
        // Without this the 50 of the first merge would still stand on channel 1, which the show's
        // zone now keeps the merge from touching.
        result.clear();
        s.merge(result, 100);
        QCOMPARE(value(result, 0, 1), 0);
        QCOMPARE(value(result, 0, 7), 80);
    }

    void typeLimitedModesReadTheChannelTypes()
    {
        Stack s;
        fixture(s.project.get(), {{0, 1, ChannelItem::ColorRed}, {0, 2, ChannelItem::Water}});
        // Color lets only the red channel through. Water has an entry in the type map but is no
        // colour, so channel 2 stays at 0.
        auto e = sceneElement(scene(s.project.get(), {{0, 1, 90}, {0, 2, 91}, {0, 3, 92}}), 0, 0, 1000, 0,
                              AbstractMovieElement::Color);
        s.setLayers({e});
        UniverseChannels result;
        s.merge(result, 10);
        QCOMPARE(value(result, 0, 1), 90);
        QCOMPARE(value(result, 0, 2), 0);
        QCOMPARE(value(result, 0, 3), 0);  // no entry in the type map
    }

    void alphaBlendsWholeFixtures()
    {
        Stack s;
        // A lamp whose dimmer the layer lights, and one the layer leaves dark.
        fixture(s.project.get(), {{0, 10, ChannelItem::Dimmer}, {0, 11, ChannelItem::ColorRed}});
        fixture(s.project.get(), {{0, 20, ChannelItem::Dimmer}, {0, 21, ChannelItem::ColorRed}});
        auto base = sceneElement(scene(s.project.get(), {{0, 10, 40}, {0, 11, 40}, {0, 20, 40}, {0, 21, 40}}), 0, 0,
                                 1000, 0, AbstractMovieElement::Opaque);
        // The layer sets the dimmer of the first lamp and nothing else. That lit dimmer makes the
        // layer replace the whole lamp, red included; the second lamp's dimmer is 0 in this layer,
        // so both its channels keep the 40 from below.
        auto alpha = sceneElement(scene(s.project.get(), {{0, 10, 200}}), 0, 0, 1000, 0, AbstractMovieElement::Alpha);
        s.setLayers({base, alpha});
        UniverseChannels result;
        s.merge(result, 10);
        QCOMPARE(value(result, 0, 10), 200);
        QCOMPARE(value(result, 0, 11), 0);  // blended although its own value is 0
        QCOMPARE(value(result, 0, 20), 40);
        QCOMPARE(value(result, 0, 21), 40);
    }

    void universeSetLeavesOthersAlone()
    {
        Stack s;
        auto e = sceneElement(scene(s.project.get(), {{0, 1, 50}, {1, 1, 60}}), 0, 0, 1000, 0,
                              AbstractMovieElement::Opaque);
        s.setLayers({e});
        UniverseChannels result;
        // The scene has values in universes 0 and 1, but only the universe named in the set may be
        // written.
        s.merge(result, 10, {1});
        QCOMPARE(value(result, 0, 1), 0);
        QCOMPARE(value(result, 1, 1), 60);
    }

    void layerCountsAreClamped_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("count");
        // The constructor brings the requested count into the range 1 to 10, so a list has at
        // least one layer from the start.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("negative") << -3 << 1;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("too many") << 12 << 10;
    }

    void layerCountsAreClamped()
    {
        QFETCH(int, requested);
        QFETCH(int, count);
        MovieLayersList list(requested);
        QCOMPARE(list.count(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(list.at(i)->index(), i);
    }

    void addingAndRemovingRenumbers()
    {
        MovieLayersList list(10);
        QSignalSpy added(&list, &MovieLayersList::layerAdded);
        // At ten layers addLayer() does nothing and sends no signal, so a listener never hears of
        // a layer that is not there.
        list.addLayer();
        QCOMPARE(list.count(), 10);
        QCOMPARE(added.count(), 0);

        MovieLayersList two(2);
        QSharedPointer<MovieLayer> inserted(new MovieLayer);
        // The list sets the index of the inserted layer and moves the others up: the old layers 0
        // and 1 become 1 and 2.
        two.insertLayer(inserted, 0);
        QCOMPARE(inserted->index(), 0);
        QCOMPARE(two.at(1)->index(), 1);
        QCOMPARE(two.at(2)->index(), 2);
        // A removed layer gets index -1, which marks it as belonging to no position, and the rest
        // close the gap from 0.
        two.removeLayer(inserted);
        QCOMPARE(inserted->index(), -1);
        QCOMPARE(two.at(0)->index(), 0);
        QCOMPARE(two.count(), 2);

        // The limit of ten binds addLayer() only; insertLayer() takes an eleventh layer.
        list.insertLayer(QSharedPointer<MovieLayer>(new MovieLayer), 3);
        QCOMPARE(list.count(), 11);
    }

    void copyHoldsCopiedLayers()
    {
        MovieLayersList list(2);
        list.at(1)->addElement(sceneElement({}, 0, 0, 100, 0, AbstractMovieElement::Add));
        MovieLayersList copy(list);
        QCOMPARE(copy.count(), 2);
        // The copy has layer objects of its own, so the lists compare as different although their
        // content matches.
        QVERIFY(!(copy == list));
        QVERIFY(copy.at(1) != list.at(1));
        QCOMPARE(copy.at(1)->elementsCount(), 1);
        QVERIFY(copy.at(1)->elementAtIndex(0) != list.at(1)->elementAtIndex(0));
    }

    void removeSelectedIsOneUndoStep()
    {
        MovieLayersList list(1);
        QList<QSharedPointer<AbstractMovieElement>> elements;
        for (int i = 0; i < 3; ++i) {
            // The starts 0, 100 and 200 with a length of 100 let the elements follow one another
            // without overlap.
            elements.append(sceneElement({}, i * 100, 0, 100, 0, AbstractMovieElement::Opaque));
            list.at(0)->addElement(elements.last());
            elements.last()->setSelected(true);
        }
        QUndoStack stack;
        // Pushing the command already carries it out, so the layer is empty without a separate
        // redo. The three removals form one command and come back with one undo.
        list.removeSelectedElements(&stack);
        QCOMPARE(list.at(0)->elementsCount(), 0);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Remove show's elements"));
        stack.undo();
        // Undo must bring back the same objects in their old order, and with their selection, not
        // equal copies.
        QCOMPARE(list.at(0)->elements(), elements);
        for (const auto& e : elements)
            QVERIFY(e->selected());
    }

    void usageQueries()
    {
        auto p = project();
        auto used = scene(p.get(), {});
        MovieLayersList list(3);
        // The scene is used in layers 0 and 2 and the middle layer stays empty, so the queries
        // have a gap to step over.
        auto a = sceneElement(used, 0, 0, 100, 0, AbstractMovieElement::Opaque);
        auto b = sceneElement(used, 200, 0, 100, 0, AbstractMovieElement::Opaque);
        list.at(0)->addElement(a);
        list.at(2)->addElement(b);
        QCOMPARE(list.elementsWithScene(used), MovieLayersList::ElementList({a, b}));
        // The result is grouped by layer and has no entry for a layer without the scene, hence
        // size 2 for three layers.
        const auto byLayer = list.elementsWithScene2(used);
        QCOMPARE(byLayer.size(), 2);
        QCOMPARE(byLayer.value(list.at(2)), MovieLayersList::ElementList({b}));
        MovieLayersList::ElementList found;
        QVERIFY(!list.elementsWithScene(used, list.at(1), found));
        // A null layer counts as one without a match.
        QVERIFY(!list.elementsWithScene(used, QSharedPointer<MovieLayer>(), found));
    }
};

NV_TEST_MAIN(TestMovieLayersList)
#include "tst_movielayerslist.moc"
