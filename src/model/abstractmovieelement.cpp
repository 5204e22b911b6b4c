/*
 * Keeps an element's time envelope: a begin followed by the lengths of a rise, a plateau and a
 * fall, from which the end and the two inner corners follow. Setters change these values, rebuild
 * the polygon and then announce the new times, so listeners find shape and times in step. The
 * polygon is relative to the begin, and hit tests and painting add the begin back. The layer, when
 * there is one, supplies the limits for the setters that take a proportional flag. Content is left
 * out here: commonChannelValues gets it as arguments.
 */
#include "model/abstractmovieelement.h"

#include "core/colorcontrast.h"
#include "model/movielayer.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMetaType>
#include <QPainter>

#include <cmath>

MovieElementTimeParams& MovieElementTimeParams::operator=(const AbstractMovieElement& element)
{
    *this = element.timeParams();
    return *this;
}

// A null element resets the parameters to their defaults instead of keeping the old ones.
MovieElementTimeParams& MovieElementTimeParams::operator=(const QSharedPointer<AbstractMovieElement>& element)
{
    *this = element ? element->timeParams() : MovieElementTimeParams();
    return *this;
}

void AbstractMovieElement::registerTypes()
{
    // The initialiser of a static local runs once, so each constructor can call this at little
    // cost. Registration lets queued connections carry these types.
    static const int once = [] {
        qRegisterMetaType<AbstractMovieElement::MovieElementType>("AbstractMovieElement::MovieElementType");
        qRegisterMetaType<AbstractMovieElement::MergeType>("AbstractMovieElement::MergeType");
        qRegisterMetaType<MovieTime>("MovieTime");
        return 0;
    }();
    Q_UNUSED(once)
}

// The polygon gets its four points at once, all at (0, 0), because timePoint and closestPoint
// index it without checking its size.
AbstractMovieElement::AbstractMovieElement(QObject* parent)
    : QObject(parent)
    , m_polygon(4)
{
    registerTypes();
}

// The copy shares the parent but takes neither the layer nor signal connections; it joins a layer
// through setLayer. The polygon is rebuilt from the copied lengths at the end.
AbstractMovieElement::AbstractMovieElement(const AbstractMovieElement& other)
    : QObject(other.parent())
    , m_merge(other.m_merge)
    , m_proportionalScale(other.m_proportionalScale)
    , m_keepOrginalTimes(other.m_keepOrginalTimes)
    , m_lockScale(other.m_lockScale)
    , m_begin(other.m_begin)
    , m_risingTime(other.m_risingTime)
    , m_lastTime(other.m_lastTime)
    , m_fallingTime(other.m_fallingTime)
    , m_polygon(4)
    , m_loop(other.m_loop)
{
    registerTypes();
    setSelected(other.m_selected);
    updatePolygonData();
}

AbstractMovieElement::~AbstractMovieElement() = default;

// The point has absolute milliseconds in x and 0..1 in y. With begin 1000 and rise 200, the point
// (1100, 0.4) is tested as (100, 0.4), which lies under the rising edge, at 0.5 there.
bool AbstractMovieElement::containsPoint(const QPointF& point) const
{
    return m_polygon.containsPoint(point - QPointF(m_begin.ms(), 0), Qt::OddEvenFill);
}

bool AbstractMovieElement::isSceneUsed(QSharedPointer<ProjectScene>) const { return false; }
bool AbstractMovieElement::isProgramUsed(QSharedPointer<ProjectProgram>) const { return false; }
bool AbstractMovieElement::isStreamUsed(QSharedPointer<ProjectMovie>) const { return false; }

int AbstractMovieElement::layerIndex() const { return m_layer ? m_layer->index() : -1; }

// Without a layer the element may lie anywhere from 0 to noLimit.
MovieTime AbstractMovieElement::minBegin() const { return m_layer ? m_layer->minBegin(this) : MovieTime(0); }

MovieTime AbstractMovieElement::maxEnd() const { return m_layer ? m_layer->maxEnd(this) : MovieTime(noLimit); }

MovieTime AbstractMovieElement::timeValue(PointType point) const
{
    switch (point) {
    case StartPoint: return m_begin;
    case RisingEndPoint: return risingEnd();
    case FallingStartPoint: return fallingBegin();
    case EndPoint: return end();
    default: return MovieTime(0);
    }
}

// The point's value serves as an index into the polygon, so the order of PointType and the order
// of corners in updatePolygonData must agree. Values outside the four corners give (0, 0).
QPointF AbstractMovieElement::timePoint(PointType point) const
{
    if (point < StartPoint || point > EndPoint)
        return QPointF(0, 0);
    return m_polygon.at(int(point)) + QPointF(m_begin.ms(), 0);
}

// With begin 1000, rise 200, plateau 500 and fall 400 the corners are 1000, 1200, 1700 and 2100:
// time 1050 gives 50 / 200 = 0.25 and time 1900 gives -200 / -400 = 0.5. A ramp of length 0
// matches no time in its branch, so neither division can be by zero.
double AbstractMovieElement::weight(MovieTime time) const
{
    const int t = time.ms();
    const int b = m_begin.ms();
    const int re = risingEnd().ms();
    const int fb = fallingBegin().ms();
    const int e = end().ms();
    if (re <= t && t <= fb)
        return 1.0;
    if (b <= t && t < re)
        return double(t - b) / double(re - b);
    if (fb < t && t <= e)
        return double(t - e) / double(fb - e);
    return 0.0;
}

// Tests this element against the other one shifted by d. Touching does not count: 0..1000 and
// 1000..2000 do not intersect with d = 0, but do with d = -1. The sums are 64-bit, as an end near
// the int limit plus d could overflow.
bool AbstractMovieElement::intersect(const AbstractMovieElement& other, int d) const
{
    return other.m_begin.ms() + qint64(d) < end().ms() && m_begin.ms() < other.end().ms() + qint64(d);
}

bool AbstractMovieElement::intersect(const QSharedPointer<AbstractMovieElement>& other, int d) const
{
    return other && intersect(*other, d);
}

// Distance is measured after the transform, as the sum of the x and y differences. A corner must
// be nearer than distance: with distance 10, one exactly 10 away is missed, the result is
// NonePoint and found receives 11. On a tie the earlier corner wins, so with an empty plateau
// RisingEndPoint is preferred to FallingStartPoint.
AbstractMovieElement::PointType AbstractMovieElement::closestPoint(const QPointF& position, int distance,
                                                                   const QTransform& transform, double* found) const
{
    double best = distance + 1;
    PointType result = NonePoint;
    for (int i = 0; i < 4; ++i) {
        const QPointF p = transform.map(QPointF(m_begin.ms() + m_polygon.at(i).x(), m_polygon.at(i).y()));
        const double h = std::abs(position.x() - p.x()) + std::abs(position.y() - p.y());
        if (h < distance && h < best) {
            result = PointType(i);
            best = h;
        }
    }
    if (found)
        *found = best;
    return result;
}

void AbstractMovieElement::moveMs(int ms) { setPosition(m_begin + MovieTime(ms)); }

// Goes to the setters with a proportional flag, which pull the time into the allowed range instead
// of refusing it.
bool AbstractMovieElement::setTimeValue(MovieTime time, PointType point, bool proportional)
{
    switch (point) {
    case StartPoint: setBegin(time, proportional); break;
    case RisingEndPoint: setRisingEnd(time, proportional); break;
    case FallingStartPoint: setFallingBegin(time, proportional); break;
    case EndPoint: setEnd(time, proportional); break;
    default: break;
    }
    return true;
}

// Moves the element as a whole and takes the time as given, without asking for minBegin or maxEnd.
void AbstractMovieElement::setPosition(MovieTime time)
{
    if (time == m_begin)
        return;
    m_begin = time;
    updatePolygonData();
    emitTimeParams();
}

// Works out the begin that puts the chosen corner at time. With lengths 200, 500 and 400, AlignEnd
// at 3000 gives begin 1900 and AlignFallingBegin gives 2300.
void AbstractMovieElement::setPosition(MovieTime time, MovieAlignment alignment)
{
    MovieTime b;
    switch (alignment) {
    case AlignBegin: b = time; break;
    case AlignEnd: b = time - (end() - m_begin); break;
    case AlignRisingEnd: b = time - m_risingTime; break;
    case AlignFallingBegin: b = time - m_risingTime - m_lastTime; break;
    default: return;
    }
    setPosition(b);
}

// The begin stays and the end moves. With m_proportionalScale lengths 200, 500, 400 set to 550
// become 100, 250, 200; each is rounded alone, so the sum can miss the duration slightly.
// Otherwise the plateau takes the whole difference and stops at 0, so the element never gets
// shorter than its two ramps. A duration of 0 or less is ignored.
void AbstractMovieElement::setDuration(MovieTime duration)
{
    if (duration.ms() <= 0)
        return;
    if (m_proportionalScale) {
        const int total = (m_risingTime + m_lastTime + m_fallingTime).ms();
        // An element of no length has no proportions to keep: everything goes to the plateau.
        if (total == 0) {
            m_lastTime = duration;
        } else {
            const double f = std::abs(double(duration.ms()) / double(total));
            m_risingTime = MovieTime(qRound(m_risingTime.ms() * f));
            m_lastTime = MovieTime(qRound(m_lastTime.ms() * f));
            m_fallingTime = MovieTime(qRound(m_fallingTime.ms() * f));
        }
    } else {
        setLastTime(duration - m_risingTime - m_fallingTime);
    }
    updatePolygonData();
    emitTimeParams();
}

void AbstractMovieElement::setDuration(MovieTime duration, MovieAlignment alignment)
{
    if (alignment != AlignEnd)
        return;
    const MovieTime oldEnd = end();
    setDuration(duration);
    // Aligning by the real new end, not by the requested duration, keeps the old end exact even
    // when rounding or the ramps made the length differ. Going from 1000..2100 to 550 gives
    // 1550..2100.
    setPosition(oldEnd, AlignEnd);
}

// Callers make sure that time lies before the end, since setDuration ignores a length of 0 or
// less. The end holds as far as rounding and the plateau's length allow.
void AbstractMovieElement::moveStartKeepingEnd(MovieTime time)
{
    // Without a plateau the start may still move earlier, but not later.
    if (m_lastTime.ms() == 0 && time > m_begin)
        return;
    const MovieTime oldEnd = end();
    // The begin is stored first, so listeners to the signals sent by setDuration already see the
    // new one.
    m_begin = time;
    setDuration(oldEnd - time);
    updatePolygonData();
    emit beginChanged(time);
    emitTimeParams();
}

void AbstractMovieElement::setBegin(MovieTime time)
{
    if (time == m_begin || time >= end())
        return;
    moveStartKeepingEnd(time);
}

// The proportional form resizes the whole element towards its fixed end. The other form changes
// just the rise and leaves its end in place: begin 1000 with rise 200, moved to 1050, leaves a
// rise of 150 that still ends at 1200.
void AbstractMovieElement::setBegin(MovieTime time, bool proportional)
{
    if (m_layer) {
        const MovieTime m = minBegin();
        if (time < m)
            time = m;
    }
    if (proportional) {
        setBegin(time);
        return;
    }
    if (time > risingEnd())
        time = risingEnd();
    const MovieTime oldRising = m_risingTime;
    // The old begin is needed here, so it must not be overwritten before this line. The limit
    // above keeps the rise from going below 0.
    m_risingTime = m_risingTime - (time - m_begin);
    m_begin = time;
    if (m_risingTime == oldRising)
        return;
    updatePolygonData();
    emit risingTimeChanged(m_risingTime);
    emitTimeParams();
}

// The proportional form keeps the length of the rise and moves the start: with begin 1000 and rise
// 200, time 1300 asks for begin 1100. The other form keeps the begin and trades time between rise
// and plateau, so the falling begin stays where it was.
void AbstractMovieElement::setRisingEnd(MovieTime time, bool proportional)
{
    const MovieTime m = m_layer ? minBegin() : MovieTime(0);
    if (proportional) {
        MovieTime b = time - m_risingTime;
        if (b < m)
            b = m;
        else if (time > fallingBegin())
            b = fallingBegin() - m_risingTime;
        if (b != m_begin && b < end())
            moveStartKeepingEnd(b);
        return;
    }
    if (time < m_begin)
        time = m_begin;
    if (time > fallingBegin())
        time = fallingBegin();
    // The plateau gives up what the rise gains, and this has to come first because risingEnd()
    // still uses the old rise. From rise 200 and plateau 500, time 1300 after begin 1000 gives 300
    // and 400. setLastTime sends its signals in between, while the rise is still the old one.
    setLastTime(m_lastTime - (time - risingEnd()));
    const MovieTime oldRising = m_risingTime;
    m_risingTime = time - m_begin;
    if (m_risingTime == oldRising)
        return;
    updatePolygonData();
    emit risingTimeChanged(m_risingTime);
    emitTimeParams();
}

// The proportional form slides the fall with its length kept, so the end moves too: from 1700 to
// 1800 the plateau grows by 100 and the end goes from 2100 to 2200. The other form holds the end
// at 2100 and takes the 100 from the fall.
void AbstractMovieElement::setFallingBegin(MovieTime time, bool proportional)
{
    if (proportional) {
        const MovieTime maxE = m_layer ? maxEnd() : MovieTime(noLimit);
        // The end is what must respect the limit, so the fall is added before comparing, in 64
        // bits to avoid overflow.
        if (qint64(time.ms()) + m_fallingTime.ms() > maxE.ms())
            time = maxE - m_fallingTime;
        else if (time < risingEnd())
            time = risingEnd();
        setLastTime(m_lastTime + (time - fallingBegin()));
        return;
    }
    if (time < risingEnd())
        time = risingEnd();
    if (time > end())
        time = end();
    // The difference is kept in a variable because fallingBegin() moves as soon as setLastTime
    // changes the plateau; computed afterwards for the fall, it would be 0.
    const MovieTime delta = time - fallingBegin();
    setLastTime(m_lastTime + delta);
    const MovieTime oldFalling = m_fallingTime;
    m_fallingTime = m_fallingTime - delta;
    if (m_fallingTime == oldFalling)
        return;
    updatePolygonData();
    emit fallingTimeChanged(m_fallingTime);
    emitTimeParams();
}

// The plateau alone absorbs the change, down to 0. With begin 1000, rise 200 and fall 400, a wish
// for end 1500 leaves the end at 1600.
void AbstractMovieElement::setEnd(MovieTime time)
{
    if (time < m_begin || time == end())
        return;
    setLastTime(m_lastTime + (time - end()));
}

// Without proportional the fall alone changes, and the falling begin is the lower limit, which
// keeps its length from going negative. A fall from 1700 to 2100 becomes 600 long when the end is
// set to 2300.
void AbstractMovieElement::setEnd(MovieTime time, bool proportional)
{
    const MovieTime maxE = m_layer ? maxEnd() : MovieTime(noLimit);
    if (time > maxE)
        time = maxE;
    if (proportional) {
        setEnd(time);
        return;
    }
    if (time < fallingBegin())
        time = fallingBegin();
    const MovieTime oldFalling = m_fallingTime;
    m_fallingTime = m_fallingTime + (time - end());
    if (m_fallingTime == oldFalling)
        return;
    updatePolygonData();
    emit fallingTimeChanged(m_fallingTime);
    emitTimeParams();
}

void AbstractMovieElement::setLastTime(MovieTime time)
{
    // Raised to 0 before the comparison, so a negative time on an already empty plateau sends no
    // signal.
    if (time.ms() < 0)
        time = MovieTime(0);
    if (time == m_lastTime)
        return;
    m_lastTime = time;
    updatePolygonData();
    emit lastTimeChanged(time);
    emitTimeParams();
}

// Changes the rise alone, so the plateau, the fall and the end shift with it. setRisingTime2 holds
// the end instead.
void AbstractMovieElement::setRisingTime(MovieTime time)
{
    if (time == m_risingTime)
        return;
    m_risingTime = time;
    updatePolygonData();
    emit risingTimeChanged(time);
    emitTimeParams();
}

void AbstractMovieElement::setFallingTime(MovieTime time)
{
    if (time == m_fallingTime)
        return;
    m_fallingTime = time;
    updatePolygonData();
    emit fallingTimeChanged(time);
    emitTimeParams();
}

// Rise and plateau share a fixed sum, so the falling begin and the end stay. With rise 200 and
// plateau 500, a wish for 900 is cut to 700 and leaves no plateau. The change is announced by
// timeParamsChanged alone.
void AbstractMovieElement::setRisingTime2(MovieTime time)
{
    const MovieTime maxRising = m_risingTime + m_lastTime;
    if (time > maxRising)
        time = maxRising;
    if (time.ms() < 0)
        time = MovieTime(0);
    if (time == m_risingTime)
        return;
    // Uses the old rise, so it must run before the next line.
    m_lastTime = m_lastTime + m_risingTime - time;
    m_risingTime = time;
    updatePolygonData();
    emitTimeParams();
}

// The mirror of setRisingTime2: the begin and the end stay while the falling begin moves. Fall 400
// and plateau 500 with a wish for 100 become 100 and 800.
void AbstractMovieElement::setFallingTime2(MovieTime time)
{
    const MovieTime maxFalling = m_fallingTime + m_lastTime;
    if (time > maxFalling)
        time = maxFalling;
    if (time.ms() < 0)
        time = MovieTime(0);
    if (time == m_fallingTime)
        return;
    m_lastTime = m_lastTime + m_fallingTime - time;
    m_fallingTime = time;
    updatePolygonData();
    emitTimeParams();
}

// Stores all four values as given and announces them once, so listeners see no state in between,
// as they would after calling the single setters in turn.
void AbstractMovieElement::setTimeParams(MovieTime begin, MovieTime rising, MovieTime last, MovieTime falling)
{
    if (begin == m_begin && rising == m_risingTime && last == m_lastTime && falling == m_fallingTime)
        return;
    m_begin = begin;
    m_risingTime = rising;
    m_lastTime = last;
    m_fallingTime = falling;
    updatePolygonData();
    emitTimeParams();
}

void AbstractMovieElement::setTimeParams(const MovieElementTimeParams& params)
{
    setTimeParams(params.begin, params.rising, params.last, params.falling);
}

void AbstractMovieElement::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
}

void AbstractMovieElement::setMerge(MergeType merge)
{
    if (merge == m_merge)
        return;
    m_merge = merge;
    emit mergeChanged(merge);
}

void AbstractMovieElement::setProportionalScale(bool proportionalScale)
{
    if (proportionalScale == m_proportionalScale)
        return;
    m_proportionalScale = proportionalScale;
    emit proportionalScaleChanged(proportionalScale);
}

void AbstractMovieElement::setKeepOrginalTimes(bool keepOrginalTimes)
{
    if (keepOrginalTimes == m_keepOrginalTimes)
        return;
    m_keepOrginalTimes = keepOrginalTimes;
    emit keepOrginalTimesChanged(keepOrginalTimes);
}

void AbstractMovieElement::setLockScale(bool lockScale)
{
    if (lockScale == m_lockScale)
        return;
    m_lockScale = lockScale;
    emit lockScaleChanged(lockScale);
}

void AbstractMovieElement::setLoop(bool loop)
{
    if (loop == m_loop)
        return;
    m_loop = loop;
    emit loopChanged(loop);
}

void AbstractMovieElement::setLayer(MovieLayer* layer)
{
    if (layer == m_layer)
        return;
    // Connections are cut in both directions, or the former layer's index changes would still be
    // reported as this element's.
    if (m_layer) {
        disconnect(m_layer, nullptr, this, nullptr);
        disconnect(this, nullptr, m_layer, nullptr);
    }
    m_layer = layer;
    if (m_layer) {
        connect(m_layer, &MovieLayer::indexChanged, this, &AbstractMovieElement::layerIndexChanged,
                Qt::UniqueConnection);
        // The layer is held by a plain pointer, so its destruction must clear m_layer before
        // anything asks it for limits or its index.
        connect(m_layer, &QObject::destroyed, this, &AbstractMovieElement::layerDestroyed, Qt::UniqueConnection);
    }
    emit layerChanged(m_layer);
}

// QObject sends destroyed from its own destructor, when the MovieLayer part is already gone, so
// the pointer is dropped here without calling the layer.
void AbstractMovieElement::layerDestroyed()
{
    m_layer = nullptr;
    emit layerChanged(nullptr);
}

// Must follow each change of a length; the begin is not part of it. Lengths 200, 500 and 400 give
// x values 0, 200, 700 and 1100, with height 1 over the plateau.
void AbstractMovieElement::updatePolygonData()
{
    const double r = m_risingTime.ms();
    const double l = m_lastTime.ms();
    const double f = m_fallingTime.ms();
    m_polygon = QPolygonF({QPointF(0, 0), QPointF(r, 1), QPointF(r + l, 1), QPointF(r + l + f, 0)});
}

// Sends no signal; a caller that wants listeners to know follows it with emitTimeParams.
void AbstractMovieElement::storeLengths(MovieTime rising, MovieTime last, MovieTime falling)
{
    m_risingTime = rising;
    m_lastTime = last;
    m_fallingTime = falling;
    updatePolygonData();
}

void AbstractMovieElement::emitTimeParams()
{
    emit timeParamsChanged(m_begin, m_risingTime, m_lastTime, m_fallingTime);
}

// Each output pointer may be null. Weight, offset and merge are filled in even when the result is
// false; the zone is written just when there is content.
bool AbstractMovieElement::commonChannelValues(MovieTime time, MergeType* merge, double* weight, double* offset,
                                               QSharedPointer<ProjectZone>* zone,
                                               const QSharedPointer<ProjectZone>& contentZone, bool hasContent) const
{
    if (weight)
        *weight = this->weight(time);
    if (offset)
        *offset = 0;
    if (merge)
        *merge = m_merge;
    if (!hasContent)
        return false;
    if (zone)
        *zone = contentZone;
    return true;
}

// Expects a painter whose coordinates are milliseconds across and 0..1 down. Preview colours take
// precedence over the selected ones.
void AbstractMovieElement::paintEnvelope(QPainter* painter, MovieTime from, MovieTime to, bool preview,
                                         const QColor& pen, const QColor& previewStop0, const QColor& previewStop1,
                                         const QColor& selectedStop0, const QColor& selectedStop1,
                                         const QColor& stop0, const QColor& stop1) const
{
    if (!painter)
        return;
    painter->save();
    painter->translate(m_begin.ms(), 0);
    QLinearGradient gradient(0, 0, 0, 1);
    const QColor& top = preview ? previewStop0 : (m_selected ? selectedStop0 : stop0);
    const QColor& bottom = preview ? previewStop1 : (m_selected ? selectedStop1 : stop1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setBrush(gradient);
    QPen outline(pen, 1);
    // A cosmetic pen stays one pixel wide; otherwise the very different scales of time and height
    // would distort the outline.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->drawPolygon(m_polygon, Qt::OddEvenFill);
    painter->restore();
    // Called after restore, since drawName works with absolute times and the shift by the begin
    // would count twice. Invalid colours tell it that this is a preview.
    drawName(painter, from, to, preview ? QColor() : top, preview ? QColor() : bottom);
}

void AbstractMovieElement::drawName(QPainter* painter, MovieTime from, MovieTime to, const QColor& top,
                                    const QColor& bottom) const
{
    if (!painter)
        return;
    const bool preview = !top.isValid() || !bottom.isValid();
    double x0 = risingEnd().ms();
    double x1 = fallingBegin().ms();
    // The name is centred in the visible part of the plateau, so it stays readable while scrolled;
    // with the plateau out of view nothing is drawn. A preview uses the whole plateau.
    if (!preview) {
        if (to.ms() < x0 || x1 < from.ms())
            return;
        x0 = std::max(x0, double(from.ms()));
        x1 = std::min(x1, double(to.ms()));
    }
    // The rectangle is mapped to device coordinates before the transform is reset, so the text
    // keeps its place but is not stretched by the time scale.
    const QRectF r = painter->transform().mapRect(QRectF(x0, 0, x1 - x0, 1));
    painter->save();
    painter->resetTransform();
    const QString name = getName();
    const QFontMetricsF metrics(painter->font());
    const QRectF needed = metrics.boundingRect(r, Qt::AlignCenter, name);
    const QString shown = r.width() > needed.width() ? name : metrics.elidedText(name, Qt::ElideMiddle, r.width());
    // Black or white, whichever reads better over the middle of the fill, where the name
    // stands; where neither stands 4.5:1 there, the name gets a backdrop of the fill taken
    // lighter or darker until it does.
    QColor pen = Qt::black;
    if (!preview) {
        const auto at = [&](double t) { return ColorContrast::mix(top, bottom, t); };
        // Starts at 21, the highest contrast ratio there is, and sinks to the worst value of the
        // three sampled heights.
        double onBlack = 21;
        double onWhite = 21;
        for (double t : {0.3, 0.5, 0.7}) {
            onBlack = std::min(onBlack, ColorContrast::ratio(Qt::black, at(t)));
            onWhite = std::min(onWhite, ColorContrast::ratio(Qt::white, at(t)));
        }
        const bool white = onWhite > onBlack;
        pen = white ? QColor(Qt::white) : QColor(Qt::black);
        if (std::max(onBlack, onWhite) < 4.5) {
            QColor back = at(0.5);
            // Each step moves the backdrop away from the pen, darker under white and lighter under
            // black. The loop aims a little above the 4.5 limit, and the step count ends it if the
            // shade never gets there.
            for (int step = 0; step < 20 && ColorContrast::ratio(pen, back) < 5.0; ++step)
                back = white ? back.darker(110) : back.lighter(110);
            painter->setPen(Qt::NoPen);
            painter->setBrush(back);
            painter->drawRoundedRect(metrics.boundingRect(r, Qt::AlignCenter, shown).adjusted(-3, -1, 3, 1), 3, 3);
        }
    }
    painter->setPen(pen);
    painter->drawText(r, Qt::AlignCenter, shown);
    painter->restore();
}

// The property of type MovieLayer* needs the complete class in the generated code.
#include "moc_abstractmovieelement.cpp"
