/*
 * Draws a whole show as a strip 22 pixels high and turns mouse drags on its range band into new
 * begin and end times. Setters store a value, schedule a repaint and emit a change signal, and
 * paintEvent draws from what is stored. For the mouse, zoneAt finds the part of the band under the
 * pointer, a press records the starting range and keeps that zone in m_action, moves derive a new
 * range from the recorded one, and a release clears the action. Drawing, hit testing and dragging
 * need a duration above 0, because time has no pixel position without one.
 */
#include "shows/movietimelinepreviewwidget.h"

#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/projectmovie.h"
#include "shows/timelinemapping.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

MovieTimelinePreviewWidget::MovieTimelinePreviewWidget(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(22);
    // Moves must arrive without a button held, or the pointer shape could not follow the band
    // while hovering.
    setMouseTracking(true);
}

// The override cursor applies to the whole application, so a strip destroyed while hovered has to
// take its entry away.
MovieTimelinePreviewWidget::~MovieTimelinePreviewWidget() { removeCursor(); }

void MovieTimelinePreviewWidget::setRange(MovieTime begin, MovieTime end)
{
    // A repeat of the current range ends here without signals, which stops the echo when a
    // connected widget sends the same range back.
    if (begin == m_begin && end == m_end)
        return;
    // Keeps at least 20 ms between the ends by moving one of them. With 0 to 10000 stored, a
    // request for 0 to 5 becomes 0 to 20, and one for 9990 to 10000 becomes 9980 to 10000. The
    // subtraction is done in 64 bits so that ends far apart cannot overflow it.
    if (qint64(end.ms()) - begin.ms() < 20) {
        if (begin == m_begin)
            end = MovieTime(begin.ms() + 20);
        else
            begin = MovieTime(m_end.ms() - 20);
    }
    m_begin = begin;
    m_end = end;
    emit beginChanged(m_begin);
    emit endChanged(m_end);
    update();
    emit rangeChanged(m_begin, m_end);
}

void MovieTimelinePreviewWidget::setBegin(MovieTime begin)
{
    setRange(begin, m_end);
    emit rangeChanged(begin, m_end);
    emit beginChanged(begin);
}

void MovieTimelinePreviewWidget::setEnd(MovieTime end)
{
    setRange(m_begin, end);
    emit rangeChanged(m_begin, end);
    emit endChanged(end);
}

void MovieTimelinePreviewWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // Both directions are cut, so the previous show cannot repaint this strip or change its
    // duration, even if others still hold it.
    if (m_movie) {
        disconnect(m_movie.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_movie.data(), nullptr);
    }
    m_movie = movie;
    if (m_movie) {
        // lengthChanged reports later changes only, so the current length is read once here.
        setDuration(MovieTime(m_movie->getLengthMs()));
        const auto unique = Qt::UniqueConnection;
        connect(m_movie.data(), &ProjectMovie::lengthChanged, this, &MovieTimelinePreviewWidget::movieLengthChanged,
                unique);
        connect(m_movie.data(), &ProjectMovie::layersUpdated, this, QOverload<>::of(&QWidget::update), unique);
        connect(m_movie.data(), &ProjectMovie::markersUpdated, this, QOverload<>::of(&QWidget::update), unique);
    }
    update();
    emit movieChanged(movie);
}

void MovieTimelinePreviewWidget::movieLengthChanged(QTime length)
{
    if (!m_movie)
        return;
    // An invalid QTime counts as length 0; 00:01:30 gives 90000 ms.
    setDuration(MovieTime(length.isValid() ? length.msecsSinceStartOfDay() : 0));
}

void MovieTimelinePreviewWidget::setDuration(MovieTime duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    update();
    emit durationChanged(duration);
}

void MovieTimelinePreviewWidget::setCursor(MovieTime cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    update();
    emit cursorChanged(cursor);
}

// Built afresh from the current size and duration on each call, so a resize needs no extra
// handling. The callers in this class use only the x part of the result.
QTransform MovieTimelinePreviewWidget::calcTransformMsPx() const
{
    if (m_duration.ms() <= 0)
        return QTransform();
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), 0, m_duration.ms(), height() - 1, 0);
}

void MovieTimelinePreviewWidget::band(int* beginPx, int* endPx) const
{
    const QTransform map = calcTransformMsPx();
    *beginPx = qRound(map.map(QPointF(m_begin.ms(), 0)).x());
    *endPx = qRound(map.map(QPointF(m_end.ms(), 0)).x());
}

MovieTimelinePreviewWidget::EditingAction MovieTimelinePreviewWidget::zoneAt(int x) const
{
    // A show of length 0 has nothing to hit.
    if (m_duration.ms() <= 0)
        return NoEditingAction;
    int beginPx = 0;
    int endPx = 0;
    band(&beginPx, &endPx);
    // A range reaching past the strip keeps its edges within reach: with beginPx at -50, lo is 0
    // and columns 0 to 4 still grab the begin edge.
    const int lo = qMax(beginPx, 0);
    const int hi = qMin(endPx, width() - 1);
    // Each edge can be grabbed within 4 pixels. For a band from 100 to 300, columns 96 to 104
    // change the begin, 105 to 295 move the band and 296 to 304 change the end. On a very narrow
    // band the zones overlap and the begin edge wins, being tested first.
    if (lo - 4 <= x && x <= lo + 4)
        return BeginChangingAction;
    if (lo + 4 < x && x < hi - 4)
        return MovingAction;
    if (hi - 4 <= x && x <= hi + 4)
        return EndChangingAction;
    return NoEditingAction;
}

// Qt keeps override cursors on a stack. The flag ensures that this widget pushes one entry and
// afterwards only replaces its shape, so the single restore in removeCursor balances it.
void MovieTimelinePreviewWidget::installCursor(Qt::CursorShape shape)
{
    if (m_cursorInstalled) {
        QApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QApplication::setOverrideCursor(QCursor(shape));
        m_cursorInstalled = true;
    }
}

void MovieTimelinePreviewWidget::removeCursor()
{
    if (!m_cursorInstalled)
        return;
    QApplication::restoreOverrideCursor();
    m_cursorInstalled = false;
}

void MovieTimelinePreviewWidget::setOverridedCursor(int x, int beginPx, int endPx)
{
    Q_UNUSED(beginPx) Q_UNUSED(endPx)
    switch (zoneAt(x)) {
    case BeginChangingAction:
    case EndChangingAction: installCursor(Qt::SplitHCursor); break;
    case MovingAction: installCursor(Qt::OpenHandCursor); break;
    default: removeCursor(); break;
    }
}

// Maps a widget position back to show time. A result of 149.7 gives 150 with round set and 149
// without. Callers check the duration first, since the identity transform would return plain
// pixels.
int MovieTimelinePreviewWidget::msecsAt(const QPoint& pos, bool round) const
{
    const double t = calcTransformMsPx().inverted().map(QPointF(pos)).x();
    return round ? qRound(t) : int(t);
}

void MovieTimelinePreviewWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QPen frame(QColor(10, 10, 10), 1);
    frame.setCosmetic(true);
    painter.setPen(frame);
    painter.setBrush(palette().brush(QPalette::Window));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    // Nothing maps through a show of length 0.
    if (m_duration.ms() <= 0)
        return;
    // Maps into the area inside the frame. The painter itself stays untransformed; shapes are
    // mapped one by one before drawing.
    const QTransform inner =
        TimelineMapping::transform(QRectF(1, 1, width() - 2, height() - 2), 0, m_duration.ms(), 0, height() - 2);
    painter.setClipRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
    const auto line = [&](int time, const QColor& colour) {
        QPen pen(colour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(inner.map(QPointF(time, 0)), inner.map(QPointF(time, 19)));
    };
    if (m_movie && m_movie->markers()) {
        for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers())
            line(marker->position().ms(), QColor(255, 255, 0));
    }
    if (m_movie && m_movie->layers()) {
        const QList<QSharedPointer<MovieLayer>> layers = m_movie->layers()->layers();
        for (int i = 0; i < layers.size(); ++i) {
            if (!layers.at(i))
                continue;
            // Each layer slot takes two units of height, with index 0 at the largest y and the
            // last possible index at 0. A null layer is skipped but its slot stays empty, so the
            // others do not shift.
            const double y = 2 * (ProjectMovie::maxLayersCount - 1 - i);
            for (const QSharedPointer<AbstractMovieElement>& element : layers.at(i)->elements()) {
                const QColor colour = element->previewColor();
                QPen pen(colour, 1);
                pen.setCosmetic(true);
                painter.setPen(pen);
                painter.setBrush(colour);
                // One millisecond is taken off the end, so an element from 1000 to 2000 does not
                // run into one that starts at 2000.
                painter.drawRect(inner.mapRect(
                    QRectF(QPointF(element->begin().ms(), y), QPointF(element->end().ms() - 1, y + 1))));
            }
        }
    }
    // Adding colours lets the markers and elements show through the band instead of being covered
    // by it.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    QRectF range = inner.mapRect(QRectF(QPointF(m_begin.ms(), 0), QPointF(m_end.ms() - 1, height() - 3)));
    // A short range in a long show may map to less than a pixel; this keeps it visible.
    if (range.width() < 1)
        range.setWidth(1);
    painter.fillRect(range, m_sliderColor.isValid() ? m_sliderColor : QColor(Qt::black));
    // Normal blending must be back before the play cursor is drawn, or its red would be added to
    // the colours below.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    line(m_cursor.ms(), QColor(255, 0, 0));
}

void MovieTimelinePreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_duration.ms() > 0) {
        // buttons() lists all held buttons, so pressing another one during a left drag comes
        // through here too: the starting values are taken again, while the check on m_action keeps
        // the kind of drag.
        m_pressMsecs = msecsAt(event->pos(), true);
        m_pressBegin = m_begin;
        m_pressEnd = m_end;
        if (m_action == NoEditingAction) {
            m_action = zoneAt(event->pos().x());
            if (m_action == MovingAction)
                installCursor(Qt::ClosedHandCursor);
            else if (m_action != NoEditingAction)
                installCursor(Qt::SplitHCursor);
        }
    }
    QWidget::mousePressEvent(event);
}

void MovieTimelinePreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_duration.ms() > 0) {
        // Measured from the press, not from the previous move, so rounding does not build up over
        // a long drag.
        const int delta = msecsAt(event->pos(), false) - m_pressMsecs;
        switch (m_action) {
        case MovingAction:
            // Both ends shift by the same amount: a press on 2000 to 5000 followed by a delta of
            // 300 gives 2300 to 5300.
            setRange(MovieTime(m_pressBegin.ms() + delta), MovieTime(m_pressEnd.ms() + delta));
            break;
        case BeginChangingAction: {
            const MovieTime b(m_pressBegin.ms() + delta);
            setRange(b, m_end);
            emit rangeChanged(b, m_end);
            emit beginChanged(b);
            break;
        }
        case EndChangingAction: {
            const MovieTime e(m_pressEnd.ms() + delta);
            setRange(m_begin, e);
            emit rangeChanged(m_begin, e);
            emit endChanged(e);
            break;
        }
        case NoEditingAction: {
            int beginPx = 0;
            int endPx = 0;
            band(&beginPx, &endPx);
            setOverridedCursor(event->pos().x(), beginPx, endPx);
            break;
        }
        }
    }
    QWidget::mouseMoveEvent(event);
}

void MovieTimelinePreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_action != NoEditingAction) {
        m_action = NoEditingAction;
        int beginPx = 0;
        int endPx = 0;
        band(&beginPx, &endPx);
        // The drag shape no longer applies; the pointer may now be over another zone or off the
        // band altogether.
        setOverridedCursor(event->pos().x(), beginPx, endPx);
    }
    QWidget::mouseReleaseEvent(event);
}

void MovieTimelinePreviewWidget::leaveEvent(QEvent* event)
{
    removeCursor();
    QWidget::leaveEvent(event);
}
