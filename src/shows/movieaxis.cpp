/*
 * Draws a time scale for the range from m_begin to m_end across the widget's width, and lets the
 * mouse change that range and the show's markers. Painting and hit tests map milliseconds to
 * pixels from the range and the current size each time, so a resize needs no bookkeeping. ticks()
 * picks the levels and steps that fit, and paintEvent() draws them over the markers and the
 * cursor. Panning and zooming go through setRange(), which repaints and tells listeners.
 */
#include "shows/movieaxis.h"

#include "model/moviemarker.h"
#include "model/projectmovie.h"
#include "shows/timelinemapping.h"
#include "widgets/widgetutils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {


// One level of the scale: a base unit in milliseconds and the multiples of it that ticks may be
// spaced by.
struct AxisLevel
{
    qint64 unit;
    // Ascending: ticks() compares neighbours and takes the last as the largest.
    QList<int> multipliers;
    const char* format;
    bool labelFont;
    int tickLength;
};

// The index is the level: axisTickLeftOut(), Tick::level and the colours in paintEvent() rely on
// this order.
const AxisLevel axisLevels[] = {
    {3600000, {1, 2, 4, 8, 20}, "h", true, 6},
    {60000, {1, 2, 5, 10, 20}, "m", true, 6},
    {1000, {1, 2, 5, 10, 20}, "s", false, 6},
    {1, {1, 5, 10, 20, 50, 100, 200, 500}, "z", false, 4},
};

// Whether a tick at t belongs to a coarser level (or is time 0 on the hours level).
bool axisTickLeftOut(int level, qint64 t)
{
    switch (level) {
    case 0: return t == 0;
    case 1: return t % 3600000 == 0;
    case 2: return t % 60000 == 0;
    default: return t % 1000 == 0;
    }
}

// Division rounded down, where C++ cuts toward zero: -1500 by 1000 gives -2, not -1.
qint64 axisFloorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

// The tip is the origin, so translating by x puts the tip at a time's pixel; markerHit() tests the
// same shape.
const QPolygonF MovieAxis::triangle = QPolygonF({QPointF(0, 0), QPointF(7, 10), QPointF(-7, 10)});

MovieAxis::MovieAxis(QWidget* parent) : QWidget(parent)
{
    // A font sized in pixels reports no positive point size, so whichever size it has is enlarged.
    m_labelFont = font();
    if (m_labelFont.pointSizeF() > 0)
        m_labelFont.setPointSizeF(m_labelFont.pointSizeF() + 2);
    else
        m_labelFont.setPixelSize(m_labelFont.pixelSize() + 2);
    // Without tracking, moves arrive only while a button is held, and the time under the pointer
    // would not be reported.
    setMouseTracking(true);
}

QTransform MovieAxis::drawingTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms(), m_end.ms(), 1, -1);
}

QTransform MovieAxis::pixelTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms(), m_end.ms(), 0, height() - 1);
}

int MovieAxis::msecsAtPos(double x) const
{
    if (width() <= 0)
        return m_begin.ms();
    // With 0 to 60000 ms over 600 pixels, x = 150 gives 15000.
    return TimelineMapping::roundHalfUp(m_begin.ms() + x * (double(m_end.ms()) - m_begin.ms()) / width());
}

int MovieAxis::pixelMsecs(const QPointF& pos) const { return int(pixelTransform().inverted().map(pos).x()); }

bool MovieAxis::markerHit(const QSharedPointer<MovieMarker>& marker, const QPointF& pos) const
{
    // The pointer is taken relative to the marker's tip, so the triangle can be tested where it
    // was defined.
    const QPointF m = pixelTransform().map(QPointF(marker->position().ms(), 0));
    const QPointF d = pos - m;
    return triangle.boundingRect().contains(d) && triangle.containsPoint(d, Qt::OddEvenFill);
}

QSharedPointer<MovieMarker> MovieAxis::detectMarker(const QPointF& pos) const
{
    if (!m_movie)
        return {};
    // Where markers overlap, the first in the list wins.
    for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers()) {
        if (markerHit(marker, pos))
            return marker;
    }
    return {};
}

void MovieAxis::setCursor(MovieTime cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    update();
    emit cursorChanged(cursor);
}

void MovieAxis::setRange(MovieTime begin, MovieTime end)
{
    if (begin == m_begin && end == m_end)
        return;
    m_begin = begin;
    m_end = end;
    update();
    // All three signals go out even when one end stayed where it was.
    emit rangeChanged(begin, end);
    emit beginChanged(begin);
    emit endChanged(end);
}

// The 20 ms minimum of the range holds here too: no mapping through an empty span.
void MovieAxis::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    // Widened before subtracting, so times far apart cannot overflow. With the end at 1000, a
    // begin of 990 becomes 980.
    if (qint64(m_end.ms()) - begin.ms() < 20)
        begin = MovieTime(m_end.ms() - 20);
    m_begin = begin;
    update();
    emit beginChanged(begin);
}

void MovieAxis::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    // With the begin at 1000, an end of 1010 becomes 1020.
    if (qint64(end.ms()) - m_begin.ms() < 20)
        end = MovieTime(m_begin.ms() + 20);
    m_end = end;
    update();
    emit endChanged(end);
}

void MovieAxis::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // Otherwise marker changes in the former show would keep repainting this axis.
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &ProjectMovie::markersUpdated, this, QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
    update();
    emit movieChanged(movie);
}

QList<MovieAxis::Tick> MovieAxis::ticks() const
{
    QList<Tick> result;
    const double span = double(m_end.ms()) - m_begin.ms();
    if (width() <= 0 || span <= 0)
        return result;
    const QTransform map = drawingTransform();
    for (int level = 0; level < 4; ++level) {
        const AxisLevel& l = axisLevels[level];
        // Pixels per unit: 1200 pixels for 60 seconds give 20 on the seconds level.
        const double d = width() / (span / double(l.unit));
        // Even the largest multiple would leave 50 pixels or less between ticks, so the level is
        // dropped.
        if (50.0 / l.multipliers.last() >= d)
            continue;
        qint64 step = l.unit;
        bool multiplied = false;
        for (int i = 0; i + 1 < l.multipliers.size(); ++i) {
            // Takes the smallest multiple that keeps ticks more than 50 pixels apart. At 20 pixels
            // a second, 2 s gives 40 and 5 s gives 100, so the step is 5000 ms.
            if (50.0 / l.multipliers.at(i) >= d && d > 50.0 / l.multipliers.at(i + 1)) {
                step = l.unit * l.multipliers.at(i + 1);
                multiplied = true;
            }
        }
        // The first whole unit at or after the begin, found by rounding down the negated value:
        // 1500 becomes 2000 for seconds. Milliseconds need no rounding.
        qint64 first = level == 3 ? m_begin.ms() : -axisFloorDiv(-qint64(m_begin.ms()), l.unit) * l.unit;
        // Aligned to multiples of the step, ticks keep their times while the range is panned: 7000
        // becomes 5000 at a step of 5000.
        if (multiplied)
            first -= first % step;
        const qint64 last = level == 3 ? m_end.ms() : axisFloorDiv(m_end.ms(), l.unit) * l.unit;
        for (qint64 t = first; t <= last; t += step) {
            if (axisTickLeftOut(level, t))
                continue;
            const int x = int(map.map(QPointF(double(t), 0)).x());
            // The millisecond within the second: Qt's "z" writes the fraction without trailing
            // zeros, so 500 ms would read "5", the label of the next second.
            const QString label = level == 3 ? (t < 0 ? QStringLiteral("-") : QString()) + QString::number(qAbs(t) % 1000)
                                             : MovieTime(int(t)).toString(QLatin1String(l.format));
            result.append({level, x, label});
        }
    }
    return result;
}

void MovieAxis::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    const QTransform map = drawingTransform();
    if (m_movie) {
        for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers()) {
            const double x = map.map(QPointF(marker->position().ms(), 0)).x();
            QPen pen(marker->selected() ? QColor(0, 0, 255) : TimelineMapping::orBlack(m_markerColor), 1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(TimelineMapping::orBlack(m_markerColor));
            painter.drawPolygon(triangle.translated(x, 0));
        }
    }
    // Painted after the markers, so the cursor covers them; the transparent pen leaves out the
    // outline.
    painter.setPen(Qt::transparent);
    painter.setBrush(TimelineMapping::orBlack(m_cursorColor));
    painter.drawPolygon(triangle.translated(map.map(QPointF(m_cursor.ms(), 0)).x(), 0));

    painter.setRenderHint(QPainter::Antialiasing, false);
    // The scale's colours read on the axis's window, on either skin.
    const QColor window = palette().color(QPalette::Window);
    // Indexed by level, in the order of axisLevels.
    const QColor colours[] = {WidgetUtils::readableOn(TimelineMapping::orBlack(m_hoursColor), window, 4.5),
                              WidgetUtils::readableOn(TimelineMapping::orBlack(m_minutesColor), window, 4.5),
                              WidgetUtils::readableOn(TimelineMapping::orBlack(m_secondsColor), window, 4.5),
                              WidgetUtils::readableOn(TimelineMapping::orBlack(m_mSecondsColor), window, 4.5)};
    for (const Tick& tick : ticks()) {
        const AxisLevel& l = axisLevels[tick.level];
        QPen pen(colours[tick.level], 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(tick.x, 0, tick.x, l.tickLength);
        painter.setFont(l.labelFont ? m_labelFont : font());
        painter.drawText(labelRect(tick.label, tick.x, 6, painter.font()), Qt::AlignHCenter, tick.label);
    }
    // Every level leaves out time 0, so its mark is drawn here, longer than the ticks and with its
    // label lower.
    if (m_begin.ms() <= 0 && 0 <= m_end.ms()) {
        const int x0 = int(map.map(QPointF(0, 0)).x());
        painter.setPen(QPen(WidgetUtils::readableOn(Qt::black, window, 4.5), 1));
        painter.drawLine(x0, 0, x0, 10);
        painter.setFont(font());
        const QString zero = QStringLiteral("0");
        painter.drawText(labelRect(zero, x0, 10, font()), Qt::AlignHCenter, zero);
    }
}

QRect MovieAxis::labelRect(const QString& label, int x, int top, const QFont& font) const
{
    const QRect text = QFontMetrics(font).boundingRect(label);
    // A text 21 pixels wide centred on 100 covers 90 to 110.
    QRect box(int(x - (text.width() - 1) / 2.0), top, text.width(), text.height());
    if (box.right() >= width())
        box.moveRight(width() - 1);
    // Checked after the right edge, so a label wider than the axis shows its beginning.
    if (box.left() < 0)
        box.moveLeft(0);
    return box;
}

void MovieAxis::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::MiddleButton)
        m_middlePressMsecs = msecsAtPos(event->pos().x());
    if ((event->buttons() & Qt::LeftButton) && m_movie) {
        m_dragReference = pixelMsecs(event->pos());
        MovieMarkersList* markers = m_movie->markers().data();
        if (event->modifiers() & Qt::ControlModifier) {
            for (const QSharedPointer<MovieMarker>& marker : markers->markers()) {
                // Ctrl toggles each marker under the pointer, overlapping ones too; a plain press
                // takes one.
                if (markerHit(marker, event->pos()))
                    marker->setSelected(!marker->selected());
            }
        } else if (const QSharedPointer<MovieMarker> hit = detectMarker(event->pos())) {
            // A press on a selected marker keeps the selection, so a group can be dragged
            // together; mouseReleaseEvent() narrows it.
            if (!hit->selected()) {
                hit->setSelected(true);
                markers->deselectAllButThis(hit);
            }
        } else {
            markers->deselectAll();
        }
        update();
    }
    QWidget::mousePressEvent(event);
}

void MovieAxis::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::MiddleButton) {
        // Brings the pressed time back under the pointer: pressed at 10000 and now over 12000, the
        // range moves by -2000. The pressed time therefore stays valid for the next move.
        const int d = m_middlePressMsecs - msecsAtPos(event->pos().x());
        setRange(MovieTime(m_begin.ms() + d), MovieTime(m_end.ms() + d));
    }
    if ((event->buttons() & Qt::LeftButton) && m_movie) {
        const int t = pixelMsecs(event->pos());
        for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->selectedMarkers())
            marker->setPosition(MovieTime(marker->position().ms() + t - m_dragReference));
        // Each move applies the distance since the last one; a fixed reference would add the same
        // distance again.
        m_dragReference = t;
    }
    const int at = int(drawingTransform().inverted().map(QPointF(event->pos())).x());
    emit statusString(tr("Time: %1").arg(MovieTime(at).toString(QStringLiteral("hh:mm:ss.zzz"))));
    QWidget::mouseMoveEvent(event);
}

void MovieAxis::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ControlModifier) && m_movie
        && m_movie->markers()->selectionCount() > 1) {
        if (const QSharedPointer<MovieMarker> hit = detectMarker(event->pos())) {
            hit->setSelected(true);
            m_movie->markers()->deselectAllButThis(hit);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void MovieAxis::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    int begin = 0;
    int end = 0;
    if (TimelineMapping::zoomRange(m_begin.ms(), m_end.ms(), msecsAtPos(event->position().x()), event->angleDelta().y(),
                                   &begin, &end))
        setRange(MovieTime(begin), MovieTime(end));
    // Accepted even when the range did not change, so Ctrl+wheel does not scroll a parent.
    event->accept();
}

void MovieAxis::leaveEvent(QEvent* event)
{
    emit statusString(QString());
    QWidget::leaveEvent(event);
}
