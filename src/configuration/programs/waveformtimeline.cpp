#include "configuration/programs/waveformtimeline.h"

#include "audio/wavereader.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const int markerReach = 9;

int clampedColumn(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, double(std::numeric_limits<int>::min() / 2), double(std::numeric_limits<int>::max() / 2)));
}

// The largest channel-0 sample of a reader, over one range of samples per ideal thread.
float largestSample(const WAVEreader& reader)
{
    const int n = reader.getSamplesNo();
    if (n <= 0)
        return 0.f;
    const int threads = std::max(1, QThread::idealThreadCount());
    const int length = n / threads + 1;
    QList<QFuture<int>> ranges;
    for (int i = 0; i < threads && qint64(i) * length < n; ++i) {
        const int start = i * length;
        ranges.append(QtConcurrent::run([&reader, start, length, n] {
            int largest = std::numeric_limits<int>::min();
            const int end = int(std::min<qint64>(qint64(start) + length, n));
            for (int s = start; s < end; ++s)
                largest = std::max(largest, reader.value(s, 0));
            return largest;
        }));
    }
    QList<int> maxima;
    for (QFuture<int>& range : ranges)
        maxima.append(range.result());
    return reader.valueToF(*std::max_element(maxima.cbegin(), maxima.cend()));
}

} // namespace

WaveformTimeline::WaveformTimeline(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setMinimumHeight(0);
}

WaveformTimeline::~WaveformTimeline()
{
    restoreCursor();
}

int WaveformTimeline::secToPos(float seconds) const
{
    return clampedColumn(double((seconds - m_offset) * m_pixelsPerSecond + float(m_leftMargin)));
}

float WaveformTimeline::posToSec(const QPoint& point) const
{
    return float(point.x() - m_leftMargin) / m_pixelsPerSecond + m_offset;
}

void WaveformTimeline::setWAVEfilename(const QString& path)
{
    m_markers.clear();
    emit markersChanged(m_markers);
    restoreCursor();
    delete m_reader;
    m_reader = nullptr;
    m_fileMaximum = 0;
    m_peak.clear();
    m_rms.clear();
    m_noCrossing.clear();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        m_reader = new WAVEreader(path, this);
        connect(m_reader, &WAVEreader::filterFinished, this, &WaveformTimeline::rescaleAmp);
        m_fileMaximum = largestSample(*m_reader);
        rebuildCaches();
        const int height = bandHeight + m_topMargin + m_bottomMargin;
        setMinimumHeight(height);
        setMaximumHeight(height);
    } else {
        setMinimumHeight(0);
    }
    update();
}

void WaveformTimeline::setMargins(int left, int top, int right, int bottom)
{
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right;
    m_bottomMargin = bottom;
    m_offset = m_rangeStart;
    fitRange();
    rebuildCaches();
    update();
}

void WaveformTimeline::setRange(float fromSec, float toSec)
{
    m_rangeStart = std::min(fromSec, toSec);
    m_rangeEnd = std::max(fromSec, toSec);
    m_offset = fromSec;
    fitRange();
    rebuildCaches();
    update();
}

void WaveformTimeline::fitRange()
{
    const float span = m_rangeEnd - m_rangeStart;
    const int width = this->width() - m_leftMargin - m_rightMargin;
    if (span > 0 && width > 0)
        m_pixelsPerSecond = float(width) / span;
}

void WaveformTimeline::setSecCursor(float cursorSec)
{
    if (cursorSec == m_cursor)
        return;
    m_cursor = cursorSec;
    update();
}

void WaveformTimeline::setPixelsPerSecond(float pixelsPerSecond)
{
    if (pixelsPerSecond > 0 && std::isfinite(pixelsPerSecond))
        m_pixelsPerSecond = pixelsPerSecond;
    update();
}

void WaveformTimeline::setOffsetSec(float offsetSec)
{
    m_offset = offsetSec;
    update();
}

void WaveformTimeline::setMarkers(QList<float> markers)
{
    if (markers == m_markers)
        return;
    m_markers = markers;
    emit markersChanged(m_markers);
    update();
}

void WaveformTimeline::clearMarkers()
{
    if (m_markers.isEmpty())
        return;
    m_markers.clear();
    emit markersChanged(m_markers);
    update();
}

void WaveformTimeline::addMarker(float time)
{
    m_markers.append(time);
    emit markersChanged(m_markers);
    update();
}

void WaveformTimeline::passBand(float from, float to)
{
    if (!m_reader)
        return;
    if (!m_busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busy = true;
    }
    m_reader->passBand(from, to);
    // A file without samples gives no filtered copy and no report: nothing to wait for.
    if (m_reader->getSamplesNo() <= 0)
        restoreCursor();
    update();
}

void WaveformTimeline::clearFilter()
{
    if (!m_reader)
        return;
    m_reader->clearFilter();
    rescaleAmp();
}

void WaveformTimeline::restoreCursor()
{
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
}

// Only columns of the band are ever drawn: a scale or offset set without a new range
// must not make a rebuild or a repaint walk columns far outside the widget.
int WaveformTimeline::firstVisibleColumn() const
{
    return std::max(secToPos(std::max(m_rangeStart, 0.f)), m_leftMargin - 1);
}

int WaveformTimeline::lastVisibleColumn() const
{
    const float length = m_reader ? m_reader->getLength() : 0.f;
    return std::min(secToPos(std::min(m_rangeEnd, length)), width() - m_rightMargin);
}

void WaveformTimeline::rebuildCaches()
{
    m_peak.clear();
    m_rms.clear();
    if (!m_reader)
        return;
    const int last = lastVisibleColumn();
    for (int x = firstVisibleColumn(); x <= last; ++x) {
        const float t0 = float(x - m_leftMargin) / m_pixelsPerSecond + m_offset;
        const float t1 = float(x - m_leftMargin + 1) / m_pixelsPerSecond + m_offset;
        bool oneSide = false;
        m_peak[x] = m_reader->maxValueF(t0, t1, -1, &oneSide);
        m_noCrossing[x] = oneSide;
        m_rms[x] = m_reader->meanValueF(t0, t1, -1);
    }
}

void WaveformTimeline::rescaleAmp()
{
    rebuildCaches();
    update();
    restoreCursor();
}

void WaveformTimeline::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_offset = m_rangeStart;
    fitRange();
    rebuildCaches();
    update();
}

void WaveformTimeline::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int right = width() - 1 - m_rightMargin;
    painter.setClipRect(QRect(QPoint(m_leftMargin, 0), QPoint(right, height() - 1)));
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(m_leftMargin, m_topMargin), QPoint(right, m_topMargin + bandHeight - 1)));
    if (!m_reader)
        return;

    const int centre = m_topMargin + bandHeight / 2;
    const int half = bandHeight / 2;
    const int first = firstVisibleColumn();
    const int last = lastVisibleColumn();
    auto curve = [&](int x) {
        return m_noCrossing.value(x) || (x > first && m_noCrossing.value(x - 1))
               || (x < last && m_noCrossing.value(x + 1));
    };
    auto sampleAt = [&](int x) { return m_reader->valueF(float(x - m_leftMargin) / m_pixelsPerSecond + m_offset, 0); };

    painter.setPen(QPen(QColor(41, 86, 143), 1));
    for (int x = first; x <= last; ++x) {
        if (curve(x)) {
            const float previous = x == first ? 0.f : sampleAt(x - 1);
            painter.drawLine(QPointF(x - 1, centre - half * previous), QPointF(x, centre - half * sampleAt(x)));
        } else {
            const float peak = m_peak.value(x);
            painter.drawLine(QPointF(x, centre - half * peak), QPointF(x, centre + half * peak));
        }
    }
    painter.setPen(QPen(QColor(71, 113, 165), 1));
    for (int x = first; x <= last; ++x) {
        if (curve(x))
            continue;
        const float rms = m_rms.value(x);
        painter.drawLine(QPointF(x, centre - half * rms), QPointF(x, centre + half * rms));
    }
    painter.setPen(Qt::green);
    for (float marker : qAsConst(m_markers)) {
        if (marker > m_rangeStart && marker < m_rangeEnd)
            painter.drawLine(secToPos(marker), m_topMargin, secToPos(marker), m_topMargin + bandHeight);
    }
    painter.setPen(Qt::red);
    painter.drawLine(secToPos(m_cursor), m_topMargin, secToPos(m_cursor), m_topMargin + bandHeight);
}

void WaveformTimeline::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    if (event->button() == Qt::LeftButton) {
        const bool nearMarker = std::any_of(m_markers.cbegin(), m_markers.cend(), [&](float marker) {
            return std::abs(secToPos(marker) - x) <= markerReach;
        });
        if (!nearMarker) {
            m_markers.append(std::abs(secToPos(m_cursor) - x) <= markerReach ? m_cursor : posToSec(event->pos()));
            emit markersChanged(m_markers);
        }
    } else if (event->button() == Qt::RightButton) {
        int nearest = -1;
        int distance = std::numeric_limits<int>::max();
        for (int i = 0; i < m_markers.size(); ++i) {
            const int d = std::abs(secToPos(m_markers.at(i)) - x);
            if (d < distance) {
                distance = d;
                nearest = i;
            }
        }
        if (nearest >= 0 && distance <= markerReach) {
            m_markers.removeAt(nearest);
            emit markersChanged(m_markers);
        }
    }
    update();
}
