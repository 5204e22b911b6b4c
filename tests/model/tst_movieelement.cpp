/*
 * Checks how elements on a show's timeline derive their times and weights, how they answer edits,
 * and what they play. Most slots build a MovieScene without a scene, since times and weights need
 * none; later ones attach a scene, program or stream made by the movietest helpers. A slot ending
 * in _data fills a table, and the slot of the same name without that ending runs once per row,
 * fetching columns by name. Each run builds its own elements, so slots share no state and can run
 * alone.
 */
#include "model/movielayer.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "movietesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using namespace movietest;

namespace {

// begin 1000, rising 200, last 600, falling 200: end 2000.
QSharedPointer<MovieScene> trapezoid()
{
    // The null scene is enough here, because the slots using this fixture look at times, signals
    // and links, not at channel values.
    QSharedPointer<MovieScene> e(new MovieScene(QSharedPointer<ProjectScene>()));
    e->setTimeParams(1000, 200, 600, 200);
    return e;
}

// Gives the four times as one value, so a single QCOMPARE checks begin, rising, last and falling
// together.
MovieElementTimeParams times(const AbstractMovieElement& e) { return e.timeParams(); }

} // namespace

// Lets QTest store this type in a table column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use of the type.
Q_DECLARE_METATYPE(MovieElementTimeParams)

class TestMovieElement : public QObject
{
    Q_OBJECT

private slots:
    // The weight climbs linearly over the rising time and drops linearly over the falling time.
    // With both at 200, time 1100 gives 100 / 200 = 0.5 and time 1900 gives (2000 - 1900) / 200 =
    // 0.5.
    void weight_data()
    {
        QTest::addColumn<int>("rising");
        QTest::addColumn<int>("falling");
        QTest::addColumn<int>("time");
        QTest::addColumn<double>("weight");
        // begin 1000, last 600.
        QTest::newRow("at begin") << 200 << 200 << 1000 << 0.0;
        QTest::newRow("half way up") << 200 << 200 << 1100 << 0.5;
        QTest::newRow("rising end") << 200 << 200 << 1200 << 1.0;
        QTest::newRow("plateau") << 200 << 200 << 1500 << 1.0;
        QTest::newRow("falling begin") << 200 << 200 << 1800 << 1.0;
        QTest::newRow("half way down") << 200 << 200 << 1900 << 0.5;
        QTest::newRow("at end") << 200 << 200 << 2000 << 0.0;
        // One millisecond outside either end already gives 0.
        QTest::newRow("before") << 200 << 200 << 999 << 0.0;
        QTest::newRow("after") << 200 << 200 << 2001 << 0.0;
        // A ramp of zero length must not lead to 0 / 0. The first instant then counts as full,
        // whereas with a rising time of 200 the same instant gives 0.
        QTest::newRow("no rising: begin is full") << 0 << 0 << 1000 << 1.0;
        // Without ramps the element ends at 1000 + 600 = 1600, and that last instant still belongs
        // to it.
        QTest::newRow("no falling: end is full") << 0 << 0 << 1600 << 1.0;
    }

    void weight()
    {
        QFETCH(int, rising);
        QFETCH(int, falling);
        QFETCH(int, time);
        QFETCH(double, weight);
        MovieScene e{QSharedPointer<ProjectScene>()};
        e.setTimeParams(1000, rising, 600, falling);
        QCOMPARE(e.weight(time), weight);
        // -1 is no valid weight, so the comparisons below prove that channelValues wrote both
        // numbers.
        double a = -1, b = -1;
        AbstractMovieElement::MergeType merge = AbstractMovieElement::NoMerge;
        std::vector<unsigned char> flat;
        // Even without a scene this overload reports the merge type and the weights. The first
        // weight has to agree with weight(), and the second stays 0.
        e.channelValues(flat, time, &merge, &a, &b, nullptr, nullptr);
        QCOMPARE(a, weight);
        QCOMPARE(b, 0.0);
        QCOMPARE(merge, AbstractMovieElement::BigWins);
    }

    void derivedTimesAndOutline()
    {
        auto e = trapezoid();
        QCOMPARE(e->risingEnd(), MovieTime(1200));
        QCOMPARE(e->fallingBegin(), MovieTime(1800));
        QCOMPARE(e->end(), MovieTime(2000));
        // The outline is relative to the begin: x runs from 0 to 1000 and y is the weight.
        // timePoint and containsPoint below work in absolute time instead, so the falling start is
        // at 1800 there and not at 800.
        QCOMPARE(e->polygon(), QPolygonF({QPointF(0, 0), QPointF(200, 1), QPointF(800, 1), QPointF(1000, 0)}));
        QCOMPARE(e->timePoint(AbstractMovieElement::FallingStartPoint), QPointF(1800, 1));
        // NonePoint names no corner, so its time is 0.
        QCOMPARE(e->timeValue(AbstractMovieElement::NonePoint), MovieTime(0));
        QVERIFY(e->containsPoint(QPointF(1500, 0.5)));
        QVERIFY(!e->containsPoint(QPointF(2500, 0.5)));
    }

    // The chosen anchor lands on 3000, so begin is 3000 minus the anchor's offset in the
    // trapezoid: 800 for the falling begin, 200 for the rising end, 1000 for the end.
    void positioning_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("begin");
        QTest::newRow("falling begin") << int(AbstractMovieElement::AlignFallingBegin) << 2200;
        QTest::newRow("rising end") << int(AbstractMovieElement::AlignRisingEnd) << 2800;
        QTest::newRow("end") << int(AbstractMovieElement::AlignEnd) << 2000;
        QTest::newRow("begin") << int(AbstractMovieElement::AlignBegin) << 3000;
    }

    void positioning()
    {
        QFETCH(int, alignment);
        QFETCH(int, begin);
        auto e = trapezoid();
        QSignalSpy beginSpy(e.data(), &AbstractMovieElement::beginChanged);
        QSignalSpy paramsSpy(e.data(), &AbstractMovieElement::timeParamsChanged);
        e->setPosition(3000, AbstractMovieElement::MovieAlignment(alignment));
        QCOMPARE(e->begin(), MovieTime(begin));
        QCOMPARE(e->duration(), MovieTime(1000));
        // A move is announced by timeParamsChanged alone, and only once. Code that listens just to
        // beginChanged does not hear about setPosition.
        QCOMPARE(beginSpy.count(), 0);
        QCOMPARE(paramsSpy.count(), 1);
    }

    void duration_data()
    {
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<int>("duration");
        QTest::addColumn<MovieElementTimeParams>("expected");
        // The factor is 2000 / 1000 = 2, applied to both ramps and the plateau.
        QTest::newRow("proportional") << true << 2000 << MovieElementTimeParams(1000, 400, 1200, 400);
        // The ramps keep their 200 each, so the plateau takes the rest: 2000 - 400 = 1600.
        QTest::newRow("plateau only") << false << 2000 << MovieElementTimeParams(1000, 200, 1600, 200);
        // The ramps need 400, more than the 100 asked for. The plateau stops at 0 and the real
        // duration becomes 400.
        QTest::newRow("shorter than ramps") << false << 100 << MovieElementTimeParams(1000, 200, 0, 200);
        QTest::newRow("zero refused") << false << 0 << MovieElementTimeParams(1000, 200, 600, 200);
        QTest::newRow("negative refused") << true << -5 << MovieElementTimeParams(1000, 200, 600, 200);
    }

    void duration()
    {
        QFETCH(bool, proportional);
        QFETCH(int, duration);
        QFETCH(MovieElementTimeParams, expected);
        auto e = trapezoid();
        // Has to come before setDuration, which reads this flag to choose between scaling
        // everything and changing only the plateau.
        e->setProportionalScale(proportional);
        e->setDuration(duration);
        QCOMPARE(times(*e), expected);
    }

    // No times are set, so there is no old length to work out a factor from. The new duration must
    // still be reached without dividing by zero.
    void proportionalDurationOfEmptyElementIsGuarded()
    {
        MovieScene e{QSharedPointer<ProjectScene>()};
        e.setProportionalScale(true);
        e.setDuration(500);
        QCOMPARE(e.duration(), MovieTime(500));
    }

    void durationAlignedAtEnd()
    {
        auto e = trapezoid();
        // The end stays at 2000, so the extra 500 moves the begin back to 500.
        e->setDuration(1500, AbstractMovieElement::AlignEnd);
        QCOMPARE(e->end(), MovieTime(2000));
        QCOMPARE(e->duration(), MovieTime(1500));
        // With AlignBegin the call leaves the element as it was: the duration remains 1500.
        e->setDuration(500, AbstractMovieElement::AlignBegin);
        QCOMPARE(e->duration(), MovieTime(1500));
    }

    // The first column picks the setter in edits(); a name ending in Fixed passes false for
    // proportional. The expected values are begin, rising, last and falling, starting from 1000,
    // 200, 600, 200.
    void edits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("time");
        QTest::addColumn<MovieElementTimeParams>("expected");
        // The end stays at 2000 and the ramps keep their length, so the plateau is 2000 - 1500 -
        // 400 = 100.
        QTest::newRow("setBegin keeps end") << "begin" << 1500 << MovieElementTimeParams(1500, 200, 100, 200);
        // No room is left for the ramps, so the edit is dropped as a whole instead of being
        // clamped.
        QTest::newRow("setBegin at end") << "begin" << 2000 << MovieElementTimeParams(1000, 200, 600, 200);
        QTest::newRow("setBegin earlier") << "begin" << 500 << MovieElementTimeParams(500, 200, 1100, 200);
        // Only the begin corner moves. The rising end stays at 1200, which leaves 100 for rising.
        QTest::newRow("begin not proportional") << "beginFixed" << 1100 << MovieElementTimeParams(1100, 100, 600, 200);
        // 1300 lies beyond the rising end, so begin is clamped to 1200 and the rising time becomes
        // 0.
        QTest::newRow("begin stops at rising end") << "beginFixed" << 1300 << MovieElementTimeParams(1200, 0, 600, 200);
        // Clamped to the begin at 1000. The falling begin stays at 1800, so the plateau grows to
        // 800.
        QTest::newRow("rising end before begin") << "risingEndFixed" << 900 << MovieElementTimeParams(1000, 0, 800, 200);
        QTest::newRow("rising end later") << "risingEndFixed" << 1400 << MovieElementTimeParams(1000, 400, 400, 200);
        // The rising time is kept, so begin moves along to 1500 - 200 = 1300, and the plateau
        // shrinks to 1800 - 1500 = 300.
        QTest::newRow("rising end proportional") << "risingEnd" << 1500 << MovieElementTimeParams(1300, 200, 300, 200);
        // The falling time is kept, so the end moves along to 2200.
        QTest::newRow("falling begin proportional") << "fallingBegin" << 2000 << MovieElementTimeParams(1000, 200, 800, 200);
        // The end stays at 2000, so the falling time grows to 2000 - 1700 = 300.
        QTest::newRow("falling begin fixed end") << "fallingBeginFixed" << 1700 << MovieElementTimeParams(1000, 200, 500, 300);
        QTest::newRow("setEnd") << "end" << 2500 << MovieElementTimeParams(1000, 200, 1100, 200);
        QTest::newRow("setEnd before begin") << "end" << 900 << MovieElementTimeParams(1000, 200, 600, 200);
        // The falling begin stays at 1800, so falling becomes 2300 - 1800 = 500.
        QTest::newRow("end not proportional") << "endFixed" << 2300 << MovieElementTimeParams(1000, 200, 600, 500);
        // A negative time becomes 0, and the plateau takes over the 200 so that the end does not
        // move.
        QTest::newRow("rising time 2 capped") << "rising2" << -5 << MovieElementTimeParams(1000, 0, 800, 200);
        // Falling can reach back only to the rising end: 2000 - 1200 = 800, which uses up the
        // plateau.
        QTest::newRow("falling time 2 capped") << "falling2" << 5000 << MovieElementTimeParams(1000, 200, 0, 800);
    }

    // The names have to match those in edits_data exactly, because a name without a branch leaves
    // the trapezoid unchanged.
    void edits()
    {
        QFETCH(QString, edit);
        QFETCH(int, time);
        QFETCH(MovieElementTimeParams, expected);
        auto e = trapezoid();
        if (edit == "begin")
            e->setBegin(time);
        else if (edit == "beginFixed")
            e->setBegin(time, false);
        else if (edit == "risingEnd")
            e->setRisingEnd(time, true);
        else if (edit == "risingEndFixed")
            e->setRisingEnd(time, false);
        else if (edit == "fallingBegin")
            e->setFallingBegin(time, true);
        else if (edit == "fallingBeginFixed")
            e->setFallingBegin(time, false);
        else if (edit == "end")
            e->setEnd(time);
        else if (edit == "endFixed")
            e->setEnd(time, false);
        else if (edit == "rising2")
            e->setRisingTime2(time);
        else if (edit == "falling2")
            e->setFallingTime2(time);
        QCOMPARE(times(*e), expected);
    }

    // The default setBegin takes the change out of the plateau. With the end fixed at 1400, begin
    // 1100 would need a plateau of -100, so nothing moves.
    void setBeginWithoutPlateauDoesNothing()
    {
        MovieScene e{QSharedPointer<ProjectScene>()};
        e.setTimeParams(1000, 200, 0, 200);
        e.setBegin(1100);
        QCOMPARE(e.begin(), MovieTime(1000));
    }

    // The free time around e runs from 800, where previous ends, to 2300, where next begins. Both
    // edits aim past it and are clamped. The elements are added out of time order, so the limits
    // cannot rest on the order of adding.
    void neighboursLimitEdits()
    {
        MovieLayer layer;
        auto e = trapezoid();
        QSharedPointer<AbstractMovieElement> next(new MovieScene(QSharedPointer<ProjectScene>()));
        next->setTimeParams(2300, 0, 500, 0);
        QSharedPointer<AbstractMovieElement> previous(new MovieScene(QSharedPointer<ProjectScene>()));
        previous->setTimeParams(0, 0, 800, 0);
        layer.addElement(e);
        layer.addElement(next);
        layer.addElement(previous);
        e->setEnd(2500, false);
        QCOMPARE(e->end(), MovieTime(2300));
        e->setBegin(500, false);
        QCOMPARE(e->begin(), MovieTime(800));
        QCOMPARE(e->minBegin(), MovieTime(800));
        QCOMPARE(next->maxEnd(), MovieTime(AbstractMovieElement::noLimit));
    }

    void closestPoint()
    {
        auto e = trapezoid();
        double found = 0;
        // Corners at x 1000, 1200, 1800, 2000 (identity transform).
        QCOMPARE(e->closestPoint(QPointF(1195, 1), 10, QTransform(), &found), AbstractMovieElement::RisingEndPoint);
        QCOMPARE(found, 5.0);
        QCOMPARE(e->closestPoint(QPointF(1500, 0.5), 10, QTransform(), &found), AbstractMovieElement::NonePoint);
        // Nothing lies within reach, as the nearest corner is 300 away. The distance then reads
        // one more than the limit of 10.
        QCOMPARE(found, 11.0);
    }

    void selectionSignalsOnce()
    {
        auto e = trapezoid();
        QSignalSpy spy(e.data(), &AbstractMovieElement::selectedChanged);
        e->setSelected(true);
        e->setSelected(true);
        QCOMPARE(spy.count(), 1);
    }

    // The layer link belongs to the original alone; a copy has none until it is added to a layer
    // itself.
    void copiesKeepTimesAndFlagsButNoLayer()
    {
        MovieLayer layer;
        auto e = trapezoid();
        e->setMerge(AbstractMovieElement::Add);
        e->setLoop(true);
        e->setSelected(true);
        layer.addElement(e);
        const QSharedPointer<AbstractMovieElement> copy = e->copy();
        QCOMPARE(times(*copy), times(*e));
        QCOMPARE(copy->merge(), AbstractMovieElement::Add);
        QVERIFY(copy->loop());
        QVERIFY(copy->selected());
        QVERIFY(!copy->layer());
        QCOMPARE(copy->type(), AbstractMovieElement::MovieSceneType);
    }

    void sceneElementTakesTimesFromScene()
    {
        auto p = project();
        auto s = scene(p.get(), {{0, 3, 100}});
        s->setRisingTime(QTime(0, 0, 1));
        s->setLastTime(QTime(0, 0, 2));
        // An invalid QTime counts as a falling time of 0.
        s->setFallingTime(QTime());
        MovieScene e(s);
        QCOMPARE(times(e), MovieElementTimeParams(0, 1000, 2000, 0));
        QCOMPARE(e.getName(), s->getName());
        QVERIFY(e.isSceneUsed(s));
        UniverseChannels out;
        QSharedPointer<ProjectZone> zone;
        // Time 500 is half way up the rising ramp, yet the value comes out as the full 100.
        // Weighting is left to the caller, who gets the weight through a separate output.
        e.channelValues(out, 500, nullptr, nullptr, nullptr, &zone, nullptr);
        QCOMPARE(value(out, 0, 3), 100);
    }

    void sceneOfNoProjectWritesNothing()
    {
        QSharedPointer<ProjectScene> s(new ProjectScene);
        s->setValue(0, 3, 100, true);
        MovieScene e(s);
        UniverseChannels out;
        // Mask is neither NoMerge nor the default BigWins, so finding it unchanged shows that the
        // call left this output alone.
        AbstractMovieElement::MergeType merge = AbstractMovieElement::Mask;
        e.channelValues(out, 0, &merge, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(merge, AbstractMovieElement::Mask);
        QVERIFY(out.keys().isEmpty());
    }

    void programElementStretchesOrLoops()
    {
        auto p = project();
        auto a = scene(p.get(), {{0, 0, 10}});
        auto b = scene(p.get(), {{0, 0, 200}});
        QSharedPointer<ProjectProgram> program(new ProjectProgram);
        for (const auto& s : {a, b}) {
            QSharedPointer<ProgramStep> step(new ProgramStep);
            step->setProjectScene(s);
            step->setSwitchInTime(QTime(0, 0));
            step->setStepTime(QTime(0, 0, 1));
            program->addStep(step);
        }
        p->addProjectProgram(program);
        MovieProgram e(program);
        QCOMPARE(e.lastTime(), program->cumulativeTime());
        // Read from the program instead of assumed, so the checks below hold for whatever length
        // the steps add up to.
        const int length = program->cumulativeTime().ms();
        e.setTimeParams(0, 0, 2 * length, 0);
        // Twice as long: half speed.
        QCOMPARE(e.programTime(length), length / 2);
        e.setLoop(true);
        // A looping element plays at the program's own speed. The end of the first pass still
        // reads as length and is not wrapped to 0.
        QCOMPARE(e.programTime(length), length);
        // An element of no length does not divide by it.
        e.setLoop(false);
        e.setTimeParams(100, 0, 0, 0);
        QCOMPARE(e.programTime(100), 0);
    }

    void streamElementRefusesEditableShow()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> editable(new ProjectMovie(p->getDriverType(), false));
        MovieStream refused(editable);
        QVERIFY(!refused.movie());
        auto s = stream(p.get(), 50, 1);
        MovieStream e(s);
        QCOMPARE(e.movie(), s);
        // 50 frames last 1000 ms, so a frame takes 20 ms.
        QCOMPARE(e.lastTime(), MovieTime(1000));
        QVERIFY(e.isStreamUsed(s));
        // A copy keeps the element's own times, also when the show is longer now.
        s->setFramesCount(100);
        QCOMPARE(e.copy()->lastTime(), MovieTime(1000));
    }

    void streamElementNeverReadsPastTheFrames()
    {
        auto p = project();
        auto s = stream(p.get(), 3, 1);
        // Only the last of the three frames holds 77, so the value shows which frame was played.
        setFrameValue(*s, 2, 0, 0, 77);
        MovieStream e(s);
        e.setTimeParams(0, 0, 60, 0);
        UniverseChannels out;
        // The end rounds to the frame past the last one: the last frame plays.
        QCOMPARE(e.streamTime(60), 60);
        e.channelValues(out, 60, nullptr, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(value(out, 0, 0), 77);
        // A stream of no length does not divide by it.
        e.setLoop(true);
        // Emptied after the element took its times, so the element still lasts 60 ms while its
        // stream has no length to wrap by.
        s->setFramesCount(0);
        QCOMPARE(e.streamTime(30), 0);
    }

    void layerLinkFollowsLayer()
    {
        auto e = trapezoid();
        QSignalSpy indexSpy(e.data(), &AbstractMovieElement::layerIndexChanged);
        QSignalSpy layerSpy(e.data(), &AbstractMovieElement::layerChanged);
        {
            // The inner block ends the layer's life while e lives on. Its destructor has to clear
            // the link, or e would keep a dangling pointer.
            MovieLayer layer(4);
            layer.addElement(e);
            QCOMPARE(e->layerIndex(), 4);
            layer.setIndex(6);
            // Covers both the adding and setIndex: one signal in all.
            QCOMPARE(indexSpy.count(), 1);
        }
        QVERIFY(!e->layer());
        // One change for joining the layer and one for losing it.
        QCOMPARE(layerSpy.count(), 2);
        QCOMPARE(e->layerIndex(), -1);
    }

    void timeParamsSnapshot()
    {
        auto e = trapezoid();
        MovieElementTimeParams p;
        p = *e;
        QCOMPARE(p, MovieElementTimeParams(1000, 200, 600, 200));
        // p holds real times at this point, so the comparison shows that a null pointer resets it
        // to the defaults.
        p = QSharedPointer<AbstractMovieElement>();
        QCOMPARE(p, MovieElementTimeParams());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included after its
// definition.
NV_TEST_MAIN(TestMovieElement)
#include "tst_movieelement.moc"
