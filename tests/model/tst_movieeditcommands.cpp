#include "model/movieelementcommands.h"
#include "model/movieelementtimecommands.h"
#include "model/movielayercommands.h"
#include "model/moviescene.h"
#include "movietesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace movietest;

namespace {

QSharedPointer<AbstractMovieElement> element(int begin, int rising, int last, int falling)
{
    QSharedPointer<AbstractMovieElement> e(new MovieScene(QSharedPointer<ProjectScene>()));
    e->setTimeParams(begin, rising, last, falling);
    return e;
}

// Everything of a show that an edit command can change, with object identities.
struct ShowState
{
    struct Element
    {
        const AbstractMovieElement* object;
        MovieElementTimeParams times;
        bool selected;
        const MovieLayer* layer;
        bool operator==(const Element& o) const
        {
            return object == o.object && times == o.times && selected == o.selected && layer == o.layer;
        }
    };
    struct Marker
    {
        const MovieMarker* object;
        int position;
        bool selected;
        bool operator==(const Marker& o) const
        {
            return object == o.object && position == o.position && selected == o.selected;
        }
    };
    QList<const MovieLayer*> layers;
    QList<int> indexes;
    QList<QList<Element>> elements;
    QList<Marker> markers;

    bool operator==(const ShowState& o) const
    {
        return layers == o.layers && indexes == o.indexes && elements == o.elements && markers == o.markers;
    }

    static ShowState of(const ProjectMovie& movie)
    {
        ShowState s;
        for (const QSharedPointer<MovieLayer>& l : movie.layers()->layers()) {
            s.layers.append(l.data());
            s.indexes.append(l->index());
            QList<Element> list;
            for (const QSharedPointer<AbstractMovieElement>& e : l->elements())
                list.append({e.data(), e->timeParams(), e->selected(), e->layer()});
            s.elements.append(list);
        }
        for (const QSharedPointer<MovieMarker>& m : movie.markers()->markers())
            s.markers.append({m.data(), m->position().ms(), m->selected()});
        return s;
    }
};

// A show of three layers: layer 0 holds a (selected), b, c; layer 1 holds d; two markers.
struct Show
{
    QSharedPointer<ProjectMovie> movie{new ProjectMovie(QStringLiteral("NV515"), false)};
    QSharedPointer<AbstractMovieElement> a = element(0, 100, 800, 100);
    QSharedPointer<AbstractMovieElement> b = element(1000, 200, 600, 200);
    QSharedPointer<AbstractMovieElement> c = element(3000, 0, 500, 0);
    QSharedPointer<AbstractMovieElement> d = element(500, 0, 500, 0);

    Show()
    {
        for (const auto& e : {a, b, c})
            movie->layer(0)->addElement(e);
        movie->layer(1)->addElement(d);
        a->setSelected(true);
        movie->markers()->addMarker(MovieTime(100));
        movie->markers()->addMarker(MovieTime(900));
        movie->markers()->markerAt(1)->setSelected(true);
    }
    QSharedPointer<MovieLayer> layer(int i) const { return movie->layer(i); }
};

using Make = std::function<QUndoCommand*(Show&)>;

} // namespace

Q_DECLARE_METATYPE(Make)

class TestMovieEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoGiveEqualShows_data()
    {
        QTest::addColumn<Make>("make");
        using E = AbstractMovieElement;
        QTest::newRow("add element") << Make([](Show& s) {
            auto e = element(5000, 0, 100, 0);
            e->setSelected(true);
            return new AddMovieElement(s.layer(2), e);
        });
        QTest::newRow("insert element") << Make([](Show& s) {
            return new InsertMovieElement(s.layer(0), element(2000, 0, 900, 0), 2);
        });
        QTest::newRow("remove element") << Make([](Show& s) { return new RemoveMovieElement(s.layer(0), s.a); });
        QTest::newRow("add copied element") << Make([](Show& s) {
            return new AddCopiedMovieElement(s.layer(1), s.b->copy(), 500);
        });
        QTest::newRow("move element to other layer") << Make([](Show& s) {
            return new AddMovedMovieElements(s.layer(0), s.layer(2), s.c, -200);
        });
        QTest::newRow("add layer") << Make([](Show& s) {
            return new AddMovieLayerCommand(nullptr, s.movie, QSharedPointer<MovieLayer>(new MovieLayer));
        });
        QTest::newRow("remove layer") << Make([](Show& s) {
            return new RemoveMovieLayerCommand(nullptr, s.movie, s.layer(0));
        });
        QTest::newRow("add marker") << Make([](Show& s) { return new AddMovieMarkerCommand(nullptr, s.movie, 12000); });
        QTest::newRow("remove marker") << Make([](Show& s) {
            return new RemoveMovieMarkerCommand(nullptr, s.movie, s.movie->markers()->markerAt(1));
        });
        QTest::newRow("begin") << Make([](Show& s) { return new SetMovieElementBeginCommand(s.b, 1500); });
        QTest::newRow("end") << Make([](Show& s) { return new SetMovieElementEndCommand(s.b, 2500); });
        QTest::newRow("rising end") << Make([](Show& s) { return new SetMovieElementRisingEndCommand(s.b, 1500); });
        QTest::newRow("falling begin") << Make([](Show& s) { return new SetMovieElementFallingBegin(s.b, 1600); });
        QTest::newRow("rising time") << Make([](Show& s) { return new SetMovieElementRisingTimeCommand(s.b, 50); });
        QTest::newRow("falling time") << Make([](Show& s) { return new SetMovieElementFallingTime(s.b, 70); });
        QTest::newRow("position") << Make([](Show& s) {
            return new SetMovieElementPositionCommand(s.b, 2500, E::AlignEnd);
        });
        QTest::newRow("duration") << Make([](Show& s) {
            return new SetMovieElementDurationCommand(s.b, 1500, E::AlignEnd);
        });
        QTest::newRow("params to") << Make([](Show& s) {
            auto to = s.b->copy();
            to->setTimeParams(1100, 10, 20, 30);
            return new SetMovieElementParamsCommand(s.b, to);
        });
        QTest::newRow("params from to") << Make([](Show& s) {
            auto from = s.b->copy();
            auto to = s.b->copy();
            to->setTimeParams(1200, 0, 100, 0);
            return new SetMovieElementParamsCommand(s.b, from, to);
        });
        QTest::newRow("params already applied") << Make([](Show& s) {
            const MovieElementTimeParams before = s.b->timeParams();
            s.b->setTimeParams(1300, 0, 50, 0);
            auto* command = new SetMovieElementParamsCommand(s.b, before.begin, before.rising, before.last,
                                                             before.falling);
            s.b->setTimeParams(before);  // the state the undo stack starts from
            return command;
        });
    }

    void undoAndRedoGiveEqualShows()
    {
        QFETCH(Make, make);
        Show s;
        QUndoStack stack;
        const ShowState before = ShowState::of(*s.movie);
        stack.push(make(s));
        const ShowState after = ShowState::of(*s.movie);
        QVERIFY(!(after == before));
        stack.undo();
        QVERIFY(ShowState::of(*s.movie) == before);
        stack.redo();
        QVERIFY(ShowState::of(*s.movie) == after);
        stack.undo();
        QVERIFY(ShowState::of(*s.movie) == before);
    }

    void removedElementComesBackSelectedAtItsPlace()
    {
        Show s;
        s.b->setSelected(true);
        QUndoStack stack;
        stack.push(new RemoveMovieElement(s.layer(0), s.b));
        QVERIFY(!s.b->selected());
        QVERIFY(!s.layer(0)->contains(s.b));
        stack.undo();
        QCOMPARE(s.layer(0)->elementAtIndex(1), s.b);
        QVERIFY(s.b->selected());
    }

    void copiedElementMovesByTheOffsetOnce()
    {
        Show s;
        auto copy = s.b->copy();
        QUndoStack stack;
        stack.push(new AddCopiedMovieElement(s.layer(2), copy, 500));
        QCOMPARE(copy->begin(), MovieTime(1500));
        stack.undo();
        QCOMPARE(copy->begin(), MovieTime(1000));
        stack.redo();
        QCOMPARE(copy->begin(), MovieTime(1500));
    }

    void movedElementArrivesDeselected()
    {
        Show s;
        QUndoStack stack;
        stack.push(new AddMovedMovieElements(s.layer(0), s.layer(1), s.a, -200));
        QCOMPARE(s.a->begin(), MovieTime(-200));
        QVERIFY(s.layer(1)->contains(s.a));
        QVERIFY(!s.a->selected());
        stack.undo();
        QVERIFY(s.layer(0)->contains(s.a));
        QCOMPARE(s.a->begin(), MovieTime(0));
    }

    void removedLayerComesBackInTheMiddle()
    {
        Show s;
        const auto middle = s.layer(1);
        const auto last = s.layer(2);
        QUndoStack stack;
        stack.push(new RemoveMovieLayerCommand(nullptr, s.movie, middle));
        QCOMPARE(s.movie->layerCount(), 2);
        QCOMPARE(last->index(), 1);
        stack.undo();
        QCOMPARE(s.movie->layer(1), middle);
        QCOMPARE(middle->index(), 1);
        QCOMPARE(last->index(), 2);
    }

    void markerCommandKeepsItsMarker()
    {
        Show s;
        QUndoStack stack;
        auto* command = new AddMovieMarkerCommand(nullptr, s.movie, 12000);
        stack.push(command);
        const QSharedPointer<MovieMarker> marker = s.movie->markers()->markerAt(2);
        QCOMPARE(marker->position(), MovieTime(12000));
        stack.undo();
        QCOMPARE(s.movie->markers()->count(), 2);
        stack.redo();
        QCOMPARE(s.movie->markers()->markerAt(2), marker);
        // Without a show the marker commands do nothing.
        AddMovieMarkerCommand orphan(nullptr, QSharedPointer<ProjectMovie>(), 5);
        orphan.redo();
        orphan.undo();
    }

    void nullElementsDoNothing()
    {
        QSharedPointer<AbstractMovieElement> none;
        auto b = element(1000, 0, 100, 0);
        QList<QUndoCommand*> commands = {
            new SetMovieElementBeginCommand(none, 5), new SetMovieElementEndCommand(none, 5),
            new SetMovieElementPositionCommand(none, 5, AbstractMovieElement::AlignBegin),
            new SetMovieElementParamsCommand(b, b, none), new SetMovieElementParamsCommand(b, none)};
        for (QUndoCommand* c : commands) {
            c->redo();
            c->undo();
            QCOMPARE(c->id(), -1);
            delete c;
        }
        QCOMPARE(b->timeParams(), MovieElementTimeParams(1000, 0, 100, 0));
    }

    void commandsNeverMerge()
    {
        Show s;
        QUndoStack stack;
        stack.push(new SetMovieElementBeginCommand(s.b, 1100));
        stack.push(new SetMovieElementBeginCommand(s.b, 1200));
        QCOMPARE(stack.count(), 2);
    }
};

NV_TEST_MAIN(TestMovieEditCommands)
#include "tst_movieeditcommands.moc"
