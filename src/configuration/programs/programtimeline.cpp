/*
 * Draws a program's steps as overlapping trapezoids above a time scale and turns mouse, wheel,
 * drop and menu input into changes of steps, selection, cursor or range. Normal mode shows the
 * range from m_rangeFrom to m_rangeTo; zoom mode shows the whole length and lets the mouse move or
 * resize that range. Starts and total length are cached by recalcSteps, which the steps' own
 * signals call, so an edit writes into a step and the layout follows. A press picks the kind of
 * drag, in normal mode from the handles found while hovering; moves apply it and the release ends
 * it.
 */
#include "configuration/programs/programtimeline.h"

#include "configuration/programs/projectprogramdropmimedata.h"
#include "configuration/programs/selectscenedialog.h"
#include "configuration/programs/timeeditdialog.h"
#include "core/randomsource.h"
#include "editing/programstepscommands.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "widgets/widgetutils.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// An infinite hold has no length to draw, so it takes up 10 seconds. paintEvent and stretchGroup
// repeat the value as 10000 milliseconds; the three must stay equal or handles and polygons drift
// apart.
constexpr float kInfiniteHoldSec = 10.0f;

float timeSec(QTime time)
{
    return time.isNull() ? 0.0f : float(time.msecsSinceStartOfDay()) / 1000.0f;
}

int timeMsOf(QTime time)
{
    return time.isNull() ? 0 : time.msecsSinceStartOfDay();
}

// Rounds to the nearest millisecond and lifts negative results to 0. The value becomes a time of
// day, so lengths have to stay below 24 hours.
QTime msTime(double ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(std::max(0.0, std::round(ms))));
}

QTime secTime(double sec)
{
    return msTime(sec * 1000.0);
}

bool ctrlAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool shiftAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

} // namespace

ProgramTimeline::ProgramTimeline(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(2 * m_bandHeight + 2 * m_topMargin);
    // Move events are needed with no button down as well: findHandles runs on them to show the
    // handle under the mouse.
    setMouseTracking(true);
    setAcceptDrops(true);
}

ProgramTimeline::~ProgramTimeline() = default;

void ProgramTimeline::setProject(Project* project)
{
    m_project = project;
}

int ProgramTimeline::bandWidth() const
{
    return width() - m_leftMargin - m_rightMargin;
}

// The corners are inclusive, hence the - 1. With a width of 400 and side margins of 10 the band
// runs from x = 10 to 389, which is the 380 pixels of bandWidth().
QRect ProgramTimeline::getTimelineRect() const
{
    return QRect(QPoint(m_leftMargin, m_topMargin),
                 QPoint(width() - 1 - m_rightMargin, height() - 1 - m_scaleHeight + m_topMargin));
}

float ProgramTimeline::posToSec(QPoint point) const
{
    // Inverse of secToPos. With a left margin of 10, 20 pixels per second and an offset of 5, x =
    // 110 gives 100 / 20 + 5 = 10 seconds. The scale is a divisor and must not be 0.
    return float(point.x() - m_leftMargin) / m_pixelsPerSecond + m_offset;
}

int ProgramTimeline::secToPos(float sec) const
{
    return int((sec - m_offset) * m_pixelsPerSecond) + m_leftMargin;
}

double ProgramTimeline::xOf(double sec) const
{
    return (sec - double(m_offset)) * double(m_pixelsPerSecond) + m_leftMargin;
}

float ProgramTimeline::holdSec(const QSharedPointer<ProgramStep>& step) const
{
    return step->getInfiniteTime() ? kInfiniteHoldSec : timeSec(step->getStepTime());
}

// A step fades out while its successor fades in, so its fall is the next step's switch-in time.
// The last step falls during the first one's rise when the program loops, else for the program's
// end time. The index must belong to a step of the program.
float ProgramTimeline::fallSec(int index) const
{
    if (index + 1 < m_program->getStepCount())
        return timeSec(m_program->getStep(index + 1)->getSwitchInTime());
    if (m_program->isLooped())
        return timeSec(m_program->getStep(0)->getSwitchInTime());
    return timeSec(m_program->getEndTime());
}

// The fall lies under the next step's rise, so callers add it just for the last step, where
// nothing follows. With a rise of 2, a hold of 5 and a next rise of 3 the result is 7 without the
// fall and 10 with it. A step outside the program has length 0.
float ProgramTimeline::getStepLen(QSharedPointer<ProgramStep> step, bool withFall) const
{
    if (!step || !m_program)
        return 0.0f;
    const int index = m_program->getStepIndex(step);
    if (index < 0)
        return 0.0f;
    float length = timeSec(step->getSwitchInTime()) + holdSec(step);
    if (withFall)
        length += fallSec(index);
    return length;
}

// Zoom mode fits the whole program into the band; normal mode fits the shown range and moves its
// start to the left margin. An empty range or a band without width keeps the old scale, which
// avoids a division by zero and a scale of 0.
void ProgramTimeline::fitScale()
{
    const int width = bandWidth();
    if (m_zoomMode) {
        if (m_length > 0.0f && width > 0)
            m_pixelsPerSecond = float(width) / m_length;
        return;
    }
    m_offset = m_rangeFrom;
    if (m_rangeTo - m_rangeFrom > 0.0f && width > 0)
        m_pixelsPerSecond = float(width) / (m_rangeTo - m_rangeFrom);
}

// Lays the steps end to end: each starts where the rise and hold before it end. In a program
// without a loop, steps of 2 + 5 and 3 + 4 with an end time of 1 start at 0 and 7, and the length
// is 15. Outside zoom mode the scale is left alone, so the drawing does not rescale under the
// mouse during a drag. Without a program m_length keeps its old value.
void ProgramTimeline::recalcSteps()
{
    if (!m_program)
        return;
    float sum = 0.0f;
    const int count = m_program->getStepCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        m_starts[step] = sum;
        sum += getStepLen(step, i == count - 1);
    }
    m_length = sum;
    if (m_zoomMode && m_length > 0.0f && bandWidth() > 0)
        m_pixelsPerSecond = float(bandWidth()) / m_length;
    update();
}

QSharedPointer<ProgramStep> ProgramTimeline::stepAtSec(float sec) const
{
    if (!m_program)
        return {};
    const int count = m_program->getStepCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        const float start = m_starts.value(step, 0.0f);
        // Both comparisons are strict, so a time exactly on a border belongs to no step. The last
        // step also covers its fall; for the others the next step takes over at its start.
        if (start < sec && sec < start + getStepLen(step, i == count - 1))
            return step;
    }
    return {};
}

// Connections to the old program and its steps are cut before m_program changes, as otherwise
// their signals would still reach this widget. The new steps are connected without a recalculation
// per step; one recalcSteps follows when all of them are in. Edit step and selection are dropped
// without a signal.
void ProgramTimeline::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    m_editStep.clear();
    m_selection.clear();
    if (m_program) {
        disconnect(m_program.data(), nullptr, this, nullptr);
        removeAllSteps();
    }
    m_starts.clear();
    m_program = program;
    if (m_program) {
        for (int i = 0; i < m_program->getStepCount(); ++i)
            slotStepAddedWithoutRecalculate(i);
        connect(m_program.data(), &ProjectProgram::programStepAdded, this, &ProgramTimeline::slotStepAdded);
        connect(m_program.data(), &ProjectProgram::programStepRemoved, this, &ProgramTimeline::slotStepRemoved);
        connect(m_program.data(), &ProjectProgram::loopProgramChanged, this, &ProgramTimeline::recalcSteps);
        connect(m_program.data(), &ProjectProgram::endTimeChanged, this, &ProgramTimeline::recalcSteps);
    }
    recalcSteps();
    setRange(0.0f, m_program ? m_length : 0.0f);
    update();
}

void ProgramTimeline::slotStepAddedWithoutRecalculate(int index)
{
    const QSharedPointer<ProgramStep> step = m_program ? m_program->getStep(index) : nullptr;
    if (!step)
        return;
    // A unique connection keeps a step that comes in again from triggering two recalculations per
    // change.
    connect(step.data(), &ProgramStep::switchInTimeChanged, this, &ProgramTimeline::recalcSteps, Qt::UniqueConnection);
    connect(step.data(), &ProgramStep::stepTimeChanged, this, &ProgramTimeline::recalcSteps, Qt::UniqueConnection);
    connect(step.data(), &ProgramStep::infTimeChanged, this, &ProgramTimeline::recalcSteps, Qt::UniqueConnection);
    if (!m_starts.contains(step))
        m_starts.insert(step, 0.0f);
}

void ProgramTimeline::slotStepAdded(int index)
{
    slotStepAddedWithoutRecalculate(index);
    recalcSteps();
}

// The index is of no use here: the code relies on the program having let go of the step already,
// so the removed one is the key of m_starts that the program no longer knows. It is disconnected
// before erase, while the key is still there, and the loop returns at once because erase
// invalidates the iterator.
void ProgramTimeline::slotStepRemovedWithoutRecalculate(int index)
{
    Q_UNUSED(index)
    for (auto it = m_starts.begin(); it != m_starts.end(); ++it) {
        if (m_program && m_program->getStepIndex(it.key()) >= 0)
            continue;
        disconnect(it.key().data(), nullptr, this, nullptr);
        m_starts.erase(it);
        return;
    }
}

void ProgramTimeline::slotStepRemoved(int index)
{
    slotStepRemovedWithoutRecalculate(index);
    recalcSteps();
    update();
}

void ProgramTimeline::removeAllSteps()
{
    for (auto it = m_starts.cbegin(); it != m_starts.cend(); ++it)
        disconnect(it.key().data(), nullptr, this, nullptr);
    m_starts.clear();
}

// Does nothing while a step is being edited. Adding 1 to both values makes qFuzzyCompare usable
// near 0, where its tolerance would shrink to nothing. An unchanged value sends no signal, which
// ends loops between connected cursors.
void ProgramTimeline::setSecCursor(float sec)
{
    if (sec < 0.0f)
        sec = 0.0f;
    if (m_editStep || qFuzzyCompare(sec + 1.0f, m_cursor + 1.0f))
        return;
    m_cursor = sec;
    update();
    emit secCursorChanged(sec);
}

void ProgramTimeline::setPixelsPerSecond(float pixels)
{
    // posToSec divides by the scale, so 0 and negative values are ignored.
    if (pixels > 0.0f)
        m_pixelsPerSecond = pixels;
    update();
}

void ProgramTimeline::setOffsetSec(float sec)
{
    m_offset = sec;
    update();
}

// Stores the ends in ascending order, so a drag may pull one end past the other. The signal
// carries the arguments in the order they were given. In zoom mode the scale depends on the
// program's length and needs no update.
void ProgramTimeline::setRange(float fromSec, float toSec)
{
    m_rangeFrom = std::min(fromSec, toSec);
    m_rangeTo = std::max(fromSec, toSec);
    if (!m_zoomMode)
        fitScale();
    update();
    emit rangeChanged(fromSec, toSec);
}

void ProgramTimeline::setZoomMode(bool zoom)
{
    m_zoomMode = zoom;
    m_bandHeight = 20;
    setMinimumHeight(m_topMargin + 40);
    fitScale();
    update();
}

void ProgramTimeline::setMargins(int left, int top, int right, int bottom)
{
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right;
    m_bottomMargin = bottom;
    if (!m_zoomMode)
        fitScale();
    update();
    emit rangeChanged(m_rangeFrom, m_rangeTo);
}

void ProgramTimeline::slotMarkersChanged(QList<float> markers)
{
    m_markers = markers;
    update();
}

void ProgramTimeline::setEditStep(QSharedPointer<ProgramStep> step)
{
    if (step == m_editStep)
        return;
    m_editStep = step;
    emit editStepChanged(step);
    update();
}

void ProgramTimeline::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    // The selection is what a running move will relocate, so it cannot be replaced during that
    // drag. An equal list is ignored, which keeps two connected views from answering one another
    // without end.
    if (m_dragState == DragMovingSteps || steps == m_selection)
        return;
    m_selection = steps;
    update();
    emit selectedStepsChanged(m_selection);
}

void ProgramTimeline::clearSelectedSteps()
{
    setSelectedSteps({});
}

bool ProgramTimeline::isSelected(const QSharedPointer<ProgramStep>& step) const
{
    return step && m_selection.contains(step);
}

void ProgramTimeline::resizeEvent(QResizeEvent* event)
{
    event->accept();
    if (m_program)
        fitScale();
    update();
    QWidget::resizeEvent(event);
}

// Painting.

void ProgramTimeline::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(m_leftMargin, 0), QPoint(width() - 1 - m_rightMargin, height() - 1)));
    const QRect band = getTimelineRect();
    painter.fillRect(band, Qt::white);

    const auto levelY = [&band](double level) { return band.bottom() - level * (band.bottom() - band.top()); };
    const auto circle = [&painter](QPointF centre, double radius, const QColor& fill) {
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawEllipse(centre, radius, radius);
    };

    if (m_program) {
        painter.setOpacity(0.5);
        double start = 0.0;
        const int count = m_program->getStepCount();
        for (int i = 0; i < count; ++i) {
            const QSharedPointer<ProgramStep> step = m_program->getStep(i);
            const double rise = timeMsOf(step->getSwitchInTime());
            const double hold = step->getInfiniteTime() ? 10000.0 : timeMsOf(step->getStepTime());
            const double fall = double(fallSec(i)) * 1000.0;
            const bool even = i % 2 == 0;
            QColor frame = m_frameColor;
            QColor fill = even ? m_evenColor : m_oddColor;
            if (isSelected(step)) {
                frame = m_editFrameColor;
                fill = even ? m_editEvenColor : m_editOddColor;
            } else if (step->getInfiniteTime()) {
                frame = m_infFrameColor;
                fill = even ? m_infEvenColor : m_infOddColor;
            }
            const double x0 = xOf(start / 1000.0);
            const double x1 = xOf((start + rise) / 1000.0);
            const double x2 = xOf((start + rise + hold) / 1000.0);
            const double x3 = xOf((start + rise + hold + fall) / 1000.0);
            if (x3 > 0.0 && x0 < width()) {
                painter.setOpacity(0.5);
                painter.setPen(frame);
                painter.setBrush(fill);
                const QPointF polygon[4] = {{x0, levelY(0)}, {x1, levelY(1)}, {x2, levelY(1)}, {x3, levelY(0)}};
                painter.drawPolygon(polygon, 4);
                painter.setOpacity(1.0);
                const double s = start / 1000.0;
                if (step == m_boundaryHandleStep)
                    circle(QPointF(secToPos(float(s)), band.bottom()), m_handleRadius, Qt::green);
                if (step == m_switchInHandleStep)
                    circle(QPointF(secToPos(float(s + rise / 1000.0)), band.top()), m_handleRadius, Qt::cyan);
                if (i == count - 1 && m_holdEndHandleShown)
                    circle(QPointF(secToPos(float(s) + getStepLen(step, false)), band.top()), m_handleRadius,
                           Qt::magenta);
                if (i == count - 1 && m_endTimeHandleShown)
                    circle(QPointF(secToPos(float((start + rise + hold + fall) / 1000.0)), band.bottom()),
                           m_handleRadius, Qt::blue);
            }
            // The fall is left out, so the next step begins while this one fades. The two polygons
            // overlap there, and half opacity lets both show.
            start += rise + hold;
        }
    }

    painter.setOpacity(1.0);
    if (!m_editStep) {
        painter.setPen(m_cursorColor);
        painter.drawLine(secToPos(m_cursor), band.top(), secToPos(m_cursor), band.bottom());
    }
    if (m_insertCursorShown) {
        painter.setPen(m_insertCursorColor);
        painter.drawLine(secToPos(m_insertPosition), band.top(), secToPos(m_insertPosition), band.bottom());
    }

    // Filled from coarse to fine, so a time already marked as a minute is skipped by the finer
    // scales.
    QList<int> drawn;
    paintScale(painter, 60.0f, 2, drawn);
    paintScale(painter, 10.0f, 2, drawn);
    paintScale(painter, 1.0f, 3, drawn);
    paintScale(painter, 0.1f, 4, drawn);

    QFont bold = font();
    bold.setPixelSize(9);
    bold.setWeight(75);
    painter.setFont(bold);
    painter.setPen(QPen(scaleColor(m_scaleMinutesColor), 2));
    painter.drawText(QRect(QPoint(width() - m_leftMargin - 100, band.bottom() + 10),
                           QPoint(width() - m_leftMargin - 1, band.bottom() + 29)),
                     Qt::AlignRight | Qt::AlignTop, tr("[m,s]"));

    if (m_zoomMode) {
        painter.setOpacity(0.5);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawRect(QRect(QPoint(secToPos(0.0f), band.top()), QPoint(secToPos(m_rangeFrom), band.bottom())));
        painter.drawRect(QRect(QPoint(secToPos(m_rangeTo), band.top()), QPoint(secToPos(m_length), band.bottom())));
    }
    painter.setOpacity(1.0);
    painter.setPen(Qt::green);
    for (float marker : qAsConst(m_markers)) {
        if (m_zoomMode || (m_rangeFrom < marker && marker < m_rangeTo))
            painter.drawLine(secToPos(marker), band.top(), secToPos(marker), band.bottom());
    }
}

QColor ProgramTimeline::scaleColor(const QColor& wanted) const
{
    // The scale lies on the widget's own ground, the skin's window: its marks and labels
    // read there on either skin.
    const QColor own = palette().color(backgroundRole());
    // Above 4.5:1: the labels are small, their glyphs' cores antialiased.
    return WidgetUtils::readableOn(wanted, own.alpha() == 255 ? own : WidgetUtils::surroundingColor(this), 5.5);
}

// Draws the marks of one interval. Marks closer than 10 pixels are left out altogether, and labels
// need 30: at 12 pixels per second the 1-second ticks appear without numbers and the 10-second
// ones with them. The divisor sets the tick length, so with a band height of 20 a divisor of 2
// gives 10 pixels and 4 gives 5.
void ProgramTimeline::paintScale(QPainter& painter, float interval, int divisor, QList<int>& drawn)
{
    const float minimumSpacing = 10.0f;
    const float spacing = m_pixelsPerSecond * interval;
    if (spacing < minimumSpacing)
        return;
    const float from = m_zoomMode ? 0.0f : m_rangeFrom;
    const float to = m_zoomMode ? m_length : m_rangeTo;
    const double quotient = double(from) / double(interval);
    // Rounds the start to the nearest multiple of the interval, a half going down: 25 with an
    // interval of 10 gives 2.5, then ceil(2.0) = 2, so the first mark is 20. A mark left of the
    // band is cut off by the clip.
    const double first = (quotient >= 0 ? std::ceil(quotient - 0.5) : std::floor(quotient + 0.5)) * double(interval);
    const QRect band = getTimelineRect();
    const int tick = m_bandHeight / divisor;
    const int labelTop = band.bottom() + tick + tick / 4;
    // The labels share the scale strip below the band with the ticks: a small font fits.
    QFont plain = font();
    plain.setPixelSize(9);
    QFont bold = plain;
    bold.setWeight(75);
    for (int n = 0;; ++n) {
        // Multiplied from n instead of added up, because sums of 0.1 would drift.
        const double t = first + n * double(interval);
        if (t >= double(to))
            break;
        // Tenths of a second as a whole number identify a mark across intervals. 75.5 seconds give
        // 755, and 755 % 600 = 155 is labelled 15.5; 120 seconds give 1200, which is labelled as
        // minute 2.
        const int key = int(std::round(t * 10.0));
        if (drawn.contains(key))
            continue;
        const bool minute = key % 600 == 0;
        double value;
        if (minute) {
            painter.setPen(QPen(scaleColor(m_scaleMinutesColor), 2));
            painter.setFont(bold);
            value = double(key) / 600.0;
        } else {
            painter.setPen(scaleColor(m_scaleSecondsColor));
            painter.setFont(plain);
            value = double(key % 600) / 10.0;
        }
        const int x = secToPos(float(t));
        painter.drawLine(x, band.bottom(), x, band.bottom() + tick);
        if (spacing >= 3.0f * minimumSpacing) {
            const QRectF label(x - spacing / 2.0, labelTop, spacing, 20);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("%1").arg(value, 0, 'g'));
        }
        drawn.append(key);
    }
}

bool ProgramTimeline::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    event->accept();
    const QSharedPointer<ProgramStep> step = stepAtSec(posToSec(help->pos()));
    if (!step) {
        QToolTip::showText(help->globalPos(), QString(), this);
        return true;
    }
    const QString scene = step->getProjectScene() ? step->getProjectScene()->getName() : QString();
    const QString text = tr("Step: %1, scene: %2\n").arg(m_program->getStepIndex(step) + 1).arg(scene)
                         + tr("Switch in time: %1\n").arg(step->getSwitchInTime().toString(QStringLiteral("hh:mm:ss.zzz")))
                         + tr("Last time: %1")
                               .arg(step->getInfiniteTime() ? tr("infinite")
                                                            : step->getStepTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    QToolTip::showText(help->globalPos(), text, this);
    return true;
}

void ProgramTimeline::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

// Mouse editing.

bool ProgramTimeline::onHandle(QPoint point, int x, int y) const
{
    return std::abs(point.x() - x) <= m_handleRadius && std::abs(point.y() - y) <= m_handleRadius;
}

bool ProgramTimeline::selectionIsContiguous() const
{
    if (m_selection.isEmpty() || !m_program)
        return false;
    QList<int> indexes;
    for (const QSharedPointer<ProgramStep>& step : m_selection)
        indexes.append(m_program->getStepIndex(step));
    std::sort(indexes.begin(), indexes.end());
    // After sorting, a selected step that is not in the program has a negative index and comes
    // first.
    if (indexes.first() < 0)
        return false;
    for (int i = 1; i < indexes.size(); ++i) {
        if (indexes.at(i) != indexes.at(i - 1) + 1)
            return false;
    }
    return true;
}

// Decides which handles the next press can grab and paintEvent shows. Steps outside the selection
// are tested one by one; a contiguous selection then gets handles at its outer ends, which stretch
// or move it as a whole. When several steps match, the last one found stays.
void ProgramTimeline::findHandles(QPoint point)
{
    m_boundaryHandleStep.clear();
    m_switchInHandleStep.clear();
    m_endTimeHandleShown = false;
    m_holdEndHandleShown = false;
    if (!m_program)
        return;
    const QRect band = getTimelineRect();
    const int count = m_program->getStepCount();
    for (int i = 1; i < count; ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        // Dragging a border changes the hold of the step before it, and an infinite hold has no
        // time to change.
        if (onHandle(point, secToPos(getStepStart(step)), band.bottom())
            && !m_program->getStep(i - 1)->getInfiniteTime() && !isSelected(step))
            m_boundaryHandleStep = step;
    }
    for (int j = 0; j < count; ++j) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(j);
        if (onHandle(point, secToPos(getStepStart(step) + timeSec(step->getSwitchInTime())), band.top())
            && !isSelected(step))
            m_switchInHandleStep = step;
    }
    if (count == 0)
        return;
    const QSharedPointer<ProgramStep> last = m_program->getStep(count - 1);
    const float lastStart = getStepStart(last);
    const int holdEndX = secToPos(lastStart + getStepLen(last, false));
    if (!last->getInfiniteTime() && onHandle(point, holdEndX, band.top()) && !isSelected(last))
        m_holdEndHandleShown = true;
    // A looped program fades the last step into the first, so its end time has no handle.
    if (!m_program->isLooped()
        && onHandle(point, secToPos(lastStart + timeSec(last->getSwitchInTime()) + holdSec(last)
                                    + timeSec(m_program->getEndTime())),
                    band.bottom()))
        m_endTimeHandleShown = true;
    if (!selectionIsContiguous())
        return;
    QList<QSharedPointer<ProgramStep>> ordered = m_selection;
    std::sort(ordered.begin(), ordered.end(), [this](const auto& a, const auto& b) {
        return m_program->getStepIndex(a) < m_program->getStepIndex(b);
    });
    if (onHandle(point, secToPos(getStepStart(ordered.first())), band.bottom()))
        m_boundaryHandleStep = ordered.first();
    const QSharedPointer<ProgramStep> groupLast = ordered.last();
    const int lastIndex = m_program->getStepIndex(groupLast);
    // A group that reaches the end of the program ends at the hold handle of its last step; any
    // other group ends at the border of the step after it.
    if (lastIndex == count - 1) {
        if (!groupLast->getInfiniteTime() && onHandle(point, holdEndX, band.top()))
            m_holdEndHandleShown = true;
    } else if (!groupLast->getInfiniteTime()) {
        const QSharedPointer<ProgramStep> next = m_program->getStep(lastIndex + 1);
        if (onHandle(point, secToPos(getStepStart(next)), band.bottom()))
            m_boundaryHandleStep = next;
    }
}

// Records the selected times at the press, from which stretchGroup scales during the whole drag.
// Weights come in pairs, rise at 2 * i and hold at 2 * i + 1: steps of 1 + 3 and 2 + 4 seconds
// give 1000, 3000, 2000, 4000. An infinite hold weighs 0, so no rounding millisecond goes to it.
void ProgramTimeline::rebuildStretchState()
{
    m_weights.clear();
    m_weightTotal = 0;
    m_switchInAtPress.clear();
    m_stepTimeAtPress.clear();
    m_nextBaseHold = QTime();
    m_prevBaseHold = QTime();
    if (!m_program)
        return;
    // stretchGroup and mouseMoveEvent take first() and last() as the group's outer steps, so the
    // list must be in program order.
    std::sort(m_selection.begin(), m_selection.end(), [this](const auto& a, const auto& b) {
        return m_program->getStepIndex(a) < m_program->getStepIndex(b);
    });
    for (const QSharedPointer<ProgramStep>& step : qAsConst(m_selection)) {
        m_switchInAtPress.append(step->getSwitchInTime());
        m_stepTimeAtPress.append(step->getStepTime());
    }
    if (m_selection.isEmpty())
        return;
    const int first = m_program->getStepIndex(m_selection.first());
    const int last = m_program->getStepIndex(m_selection.last());
    // A null base hold stands for a neighbour that is absent or infinite and so has no time to
    // give.
    if (last >= 0 && last + 1 < m_program->getStepCount() && !m_program->getStep(last + 1)->getInfiniteTime())
        m_nextBaseHold = m_program->getStep(last + 1)->getStepTime();
    if (first > 0 && !m_program->getStep(first - 1)->getInfiniteTime())
        m_prevBaseHold = m_program->getStep(first - 1)->getStepTime();
    for (const QSharedPointer<ProgramStep>& step : qAsConst(m_selection)) {
        m_weights.append(timeMsOf(step->getSwitchInTime()));
        m_weights.append(step->getInfiniteTime() ? 0 : timeMsOf(step->getStepTime()));
    }
    for (int weight : qAsConst(m_weights))
        m_weightTotal += weight;
}

void ProgramTimeline::mousePressEvent(QMouseEvent* event)
{
    m_dragState = DragNone;
    const QPoint point = event->pos();
    const QRect band = getTimelineRect();
    const bool leftHeld = event->buttons() == Qt::LeftButton;
    const bool insideWidth = point.x() >= band.left() && point.x() <= band.right();
    if (m_zoomMode) {
        if (leftHeld && band.contains(point) && m_length > 0.0f) {
            const double fromX = band.left() + double(m_rangeFrom) / m_length * bandWidth();
            const double toX = band.left() + double(m_rangeTo) / m_length * bandWidth();
            if (std::abs(point.x() - fromX) <= m_edgeTolerance)
                m_dragState = DragRangeStart;
            else if (std::abs(point.x() - toX) <= m_edgeTolerance)
                m_dragState = DragRangeEnd;
            else if (point.x() > fromX + m_edgeTolerance && point.x() < toX - m_edgeTolerance)
                m_dragState = DragRangeMove;
        }
    } else {
        const QSharedPointer<ProgramStep> clicked = stepAtSec(posToSec(point));
        // Pressing elsewhere ends the editing, except on the second press of a double click.
        if (m_editStep && m_editStep != clicked && !m_doubleClick) {
            m_editStep.clear();
            emit editStepChanged({});
            update();
        }
        if (leftHeld) {
            // Later tests override earlier ones when handles overlap: the end time wins over the
            // hold end, that over the switch-in and that over the border.
            if (m_boundaryHandleStep)
                m_dragState = DragBoundary;
            if (m_switchInHandleStep)
                m_dragState = DragSwitchIn;
            if (m_holdEndHandleShown)
                m_dragState = DragHoldEnd;
            if (m_endTimeHandleShown)
                m_dragState = DragEndTime;
        }
        // This may become a click or a move; mouseMoveEvent decides once the mouse has gone more
        // than 5 pixels sideways.
        if (m_dragState == DragNone && band.contains(point) && isSelected(clicked))
            m_dragState = DragPressedOnSelection;
        // Runs before the selection changes below; a drag on a handle leaves the selection alone,
        // so the stored times match it.
        rebuildStretchState();
        if (event->button() == Qt::LeftButton
            && (m_dragState == DragNone || m_dragState == DragPressedOnSelection) && insideWidth) {
            const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
            if (modifiers == Qt::NoModifier) {
                // A press on a selected step keeps the whole selection, so the group can be
                // dragged. The release narrows it to that step if no move followed.
                if (!isSelected(clicked)) {
                    m_selection.clear();
                    if (clicked)
                        m_selection.append(clicked);
                }
            } else if (ctrlAlone(modifiers)) {
                if (clicked && isSelected(clicked))
                    m_selection.removeAll(clicked);
                else if (clicked)
                    m_selection.append(clicked);
            } else if (shiftAlone(modifiers) && clicked) {
                // rebuildStretchState has just sorted the selection, so the anchor is the last
                // selected step in program order. With steps 2 and 4 selected, Shift and a click
                // on 6 add 5 and 6.
                const int from = m_selection.isEmpty() ? 0 : m_program->getStepIndex(m_selection.last());
                const int to = m_program->getStepIndex(clicked);
                for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
                    const QSharedPointer<ProgramStep> step = m_program->getStep(i);
                    if (step && !isSelected(step))
                        m_selection.append(step);
                }
            }
            update();
        }
    }
    if (insideWidth && leftHeld && m_dragState == DragNone) {
        m_dragState = DragCursor;
        setSecCursor(posToSec(point));
        emit secCursorMouse(posToSec(point));
    }
    m_doubleClick = false;
    m_refX = point.x();
    m_refY = point.y();
    m_pressPos = point;
    event->accept();
    setCursorShape(point);
    QWidget::mousePressEvent(event);
}

void ProgramTimeline::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    // The mouse path since the reference point, in seconds. The reference normally follows the
    // mouse after each event, so drags built on dx add up small steps.
    const double dx = (point.x() - m_refX) / double(m_pixelsPerSecond);
    const bool leftHeld = event->buttons() == Qt::LeftButton;
    bool pinned = false;
    // When a value hits its limit, the reference is held at that limit's pixel instead of the
    // mouse. The value then stays put until the mouse comes back past it, rather than moving as
    // soon as the mouse turns round.
    const auto pin = [this, &pinned](float sec) {
        m_refX = secToPos(sec);
        pinned = true;
    };

    if (m_zoomMode) {
        if (leftHeld) {
            if (m_dragState == DragRangeStart) {
                const float s = m_rangeFrom + float(dx);
                // The dragged end has crossed the other one. With a range of 10 to 20 and the
                // start pulled to 22, setRange stores 20 to 22, and the mouse now holds the end.
                if (s > m_rangeTo)
                    m_dragState = DragRangeEnd;
                setRange(s, m_rangeTo);
            } else if (m_dragState == DragRangeEnd) {
                const float e = m_rangeTo + float(dx);
                if (e < m_rangeFrom)
                    m_dragState = DragRangeStart;
                setRange(m_rangeFrom, e);
            } else if (m_dragState == DragRangeMove) {
                setRange(m_rangeFrom + float(dx), m_rangeTo + float(dx));
            }
        }
    } else if (m_program) {
        if (!m_editStep && m_dragState == DragNone) {
            findHandles(point);
            update();
        }
        if (leftHeld) {
            if (m_dragState == DragPressedOnSelection && std::abs(point.x() - m_pressPos.x()) > 5) {
                m_dragState = DragMovingSteps;
                m_insertCursorShown = true;
            }
            if (m_dragState == DragMovingSteps) {
                const float s = posToSec(point);
                if (s < 0.0f)
                    m_insertPosition = 0.0f;
                if (s > m_length)
                    m_insertPosition = m_length;
                if (const QSharedPointer<ProgramStep> step = stepAtSec(s))
                    m_insertPosition = getStepStart(step);
                update();
            } else if (m_dragState == DragSwitchIn && m_switchInHandleStep) {
                const QSharedPointer<ProgramStep> step = m_switchInHandleStep;
                const double u = timeSec(step->getSwitchInTime());
                const double v = timeSec(step->getStepTime());
                // Shifts the border between rise and hold and keeps their sum, so the following
                // steps stay in place. A rise of 2 and a hold of 5 with dx = 1 become 3 and 4; the
                // rise can go from 0 to 7. An infinite step has no hold to give, so just its rise
                // changes.
                double w = u + dx;
                if (w < 0.0) {
                    w = 0.0;
                    pin(getStepStart(step));
                }
                if (!step->getInfiniteTime() && w > u + v) {
                    w = u + v;
                    pin(float(getStepStart(step) + u + v));
                }
                step->setSwitchInTime(secTime(w));
                if (!step->getInfiniteTime())
                    step->setStepTime(secTime(v - (w - u)));
            } else if (m_dragState == DragBoundary) {
                dragBoundary(point, event->modifiers(), pinned);
            } else if (m_dragState == DragHoldEnd && m_program->getStepCount() > 0) {
                const QSharedPointer<ProgramStep> last = m_program->getLastStep();
                if (!isSelected(last)) {
                    double time = timeSec(last->getStepTime()) + dx;
                    if (time < 0.0) {
                        time = 0.0;
                        pin(getStepStart(last) + timeSec(last->getSwitchInTime()));
                    }
                    last->setStepTime(secTime(time));
                }
            } else if (m_dragState == DragEndTime && m_program->getStepCount() > 0) {
                double time = timeSec(m_program->getEndTime()) + dx;
                if (time < 0.0) {
                    time = 0.0;
                    const QSharedPointer<ProgramStep> last = m_program->getLastStep();
                    pin(getStepStart(last) + timeSec(last->getSwitchInTime()) + holdSec(last));
                }
                m_program->setEndTime(secTime(time));
            }
            if (!m_selection.isEmpty()) {
                const bool shiftNow = event->modifiers() & Qt::ShiftModifier;
                const QSharedPointer<ProgramStep> lastSelected = m_selection.last();
                const int lastIndex = m_program->getStepIndex(lastSelected);
                const bool groupEndHold =
                    m_dragState == DragHoldEnd && lastIndex == m_program->getStepCount() - 1;
                // The group is stretched at the border behind it, or at its front border while
                // Shift is held. Without Shift the front border is left to dragBoundary, which
                // shifts the group by changing the hold before it.
                const bool groupBoundary =
                    m_dragState == DragBoundary && m_boundaryHandleStep
                    && ((m_boundaryHandleStep == m_selection.first() && shiftNow)
                        || m_program->getStepIndex(m_boundaryHandleStep) == lastIndex + 1);
                if (groupEndHold || groupBoundary)
                    stretchGroup(point, event->modifiers(), pinned);
            }
        }
    }

    if (m_dragState == DragCursor) {
        const float t = std::max(0.0f, posToSec(point));
        if (!m_editStep && !qFuzzyCompare(t + 1.0f, m_cursor + 1.0f)) {
            m_cursor = t;
            update();
            emit secCursorChanged(t);
        }
        emit secCursorMouse(posToSec(point));
    }
    if (!pinned && m_dragState != DragPressedOnSelection) {
        m_refX = point.x();
        m_refY = point.y();
    }
    // dragBoundary and stretchGroup compare these with the current keys to notice Ctrl or Shift
    // being pressed or released during a drag.
    m_prevModifiers = int(event->modifiers());
    event->accept();
    setCursorShape(point);
    QWidget::mouseMoveEvent(event);
}

// Sets the hold of the step before the dragged border from the mouse position itself, not from dx,
// so no pinned reference is needed. A plain drag moves everything after the border. With Ctrl the
// change is taken from a later finite hold, which keeps the steps behind that one in place.
void ProgramTimeline::dragBoundary(QPoint point, Qt::KeyboardModifiers modifiers, bool& pinned)
{
    Q_UNUSED(pinned)
    const QSharedPointer<ProgramStep> s = m_boundaryHandleStep;
    const int index = m_program->getStepIndex(s);
    if (index < 1)
        return;
    const int lastSelected = m_selection.isEmpty() ? -2 : m_program->getStepIndex(m_selection.last());
    const bool single = m_selection.isEmpty() || (!isSelected(s) && index != lastSelected + 1);
    const bool shiftNow = modifiers & Qt::ShiftModifier;
    const bool shiftBefore = m_prevModifiers & Qt::ShiftModifier;
    const bool firstSelected = !m_selection.isEmpty() && s == m_selection.first();
    // A group's other borders, and its front border with Shift, belong to stretchGroup. The keys
    // of the previous event count too, so the event in which Shift is released does not yet change
    // the hold here.
    if (!single && !(firstSelected && !shiftNow && !shiftBefore))
        return;
    const QSharedPointer<ProgramStep> previous = m_program->getStep(index - 1);
    const double v = timeSec(previous->getStepTime());
    double w = posToSec(point) - getStepStart(previous) - timeSec(previous->getSwitchInTime());
    if (w < 0.0)
        w = 0.0;
    const double x = timeSec(s->getStepTime());
    const bool ctrl = ctrlAlone(modifiers);
    QSharedPointer<ProgramStep> next;
    double y = 0.0;
    if (ctrl) {
        // The border cannot pass the point where the dragged step's hold is used up. With v = 4
        // and x = 5, w stops at 9; at w = 6 the dragged step keeps 5 - 2 = 3.
        if (single && !s->getInfiniteTime() && w - v > x)
            w = v + x;
        // For a group, the step after it pays for the change. With v = 4, w = 10 and a next hold
        // of 5, y = -1, so w goes back to 9 and y to 0.
        if (firstSelected && lastSelected >= 0 && lastSelected + 1 < m_program->getStepCount()
            && !m_program->getStep(lastSelected + 1)->getInfiniteTime()) {
            next = m_program->getStep(lastSelected + 1);
            y = timeSec(next->getStepTime()) + (v - w);
            if (y < 0.0) {
                w += y;
                y = 0.0;
            }
        }
    }
    previous->setStepTime(secTime(w));
    if (ctrl) {
        if (single && !s->getInfiniteTime())
            s->setStepTime(secTime(x - (w - v)));
        if (next)
            next->setStepTime(secTime(y));
    }
    update();
}

// Stretches the selected steps to the length w between the mouse and the group's fixed end, by one
// factor for their rises and finite holds. It starts from the times stored at the press, so
// rounding does not build up from event to event and times squeezed to 0 can grow again. It does
// nothing if the selection's size no longer fits the stored times.
void ProgramTimeline::stretchGroup(QPoint point, Qt::KeyboardModifiers modifiers, bool& pinned)
{
    const int count = m_selection.size();
    if (count == 0 || m_switchInAtPress.size() != count)
        return;
    double sum = 0.0;
    int infinite = 0;
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProgramStep>& step = m_selection.at(i);
        sum += timeSec(m_switchInAtPress.at(i));
        if (step->getInfiniteTime()) {
            sum += kInfiniteHoldSec;
            ++infinite;
        } else {
            sum += timeSec(m_stepTimeAtPress.at(i));
        }
    }
    if (infinite == count)
        return;
    const QSharedPointer<ProgramStep> g0 = m_selection.first();
    const QSharedPointer<ProgramStep> gL = m_selection.last();
    const bool startDragged = m_boundaryHandleStep == g0 && m_dragState == DragBoundary;
    const double endOfLast = getStepStart(gL) + timeSec(gL->getSwitchInTime()) + holdSec(gL);
    double w = startDragged ? endOfLast - posToSec(point) : posToSec(point) - getStepStart(g0);
    // Infinite holds keep their drawn 10 seconds, so the group cannot get shorter than these.
    const double minimum = kInfiniteHoldSec * infinite;
    if (w < minimum) {
        w = minimum;
        m_refX = startDragged ? secToPos(getStepStart(g0)) : secToPos(float(getStepStart(g0) + minimum));
        pinned = true;
    }
    const int first = m_program->getStepIndex(g0);
    const int last = m_program->getStepIndex(gL);
    const QSharedPointer<ProgramStep> previous = first > 0 ? m_program->getStep(first - 1) : nullptr;
    const QSharedPointer<ProgramStep> next = last + 1 < m_program->getStepCount() ? m_program->getStep(last + 1) : nullptr;
    const bool shiftNow = modifiers & Qt::ShiftModifier;
    const bool shiftBefore = m_prevModifiers & Qt::ShiftModifier;
    const double dx = (point.x() - m_refX) / double(m_pixelsPerSecond);
    // The base hold of the previous step is renewed until Shift was down in the last event and in
    // this one. After that it stays fixed, and y is measured against it.
    if (!(shiftNow && shiftBefore)) {
        m_prevBaseHold = QTime();
        if (previous && !previous->getInfiniteTime())
            m_prevBaseHold = secTime(timeSec(previous->getStepTime()) + w - sum + dx);
    }
    double y = 0.0;
    bool changePrevious = false;
    if (startDragged && shiftNow && previous && !previous->getInfiniteTime()) {
        // The previous step pays for the stretch, so the group's end stays in place. With a base
        // of 5 and sum = 10, w = 12 leaves it 3; w = 17 would leave -2, so w goes back to 15 and y
        // to 0.
        y = timeSec(m_prevBaseHold) + sum - w;
        if (y < 0.0) {
            w += y;
            y = 0.0;
            m_refX = secToPos(getStepStart(previous) + timeSec(previous->getSwitchInTime()));
            pinned = true;
        }
        changePrevious = true;
    }
    const bool ctrlNow = modifiers & Qt::ControlModifier;
    const bool ctrlBefore = m_prevModifiers & Qt::ControlModifier;
    // Renewed while Ctrl is up, so that the base plus sum - w gives the next step's current hold;
    // once Ctrl goes down it stays fixed.
    if (!ctrlNow && !ctrlBefore) {
        m_nextBaseHold = QTime();
        if (next && !next->getInfiniteTime())
            m_nextBaseHold = secTime(timeSec(next->getStepTime()) + w - sum);
    }
    const QSharedPointer<ProgramStep> s = m_boundaryHandleStep;
    const bool ctrl = ctrlAlone(modifiers) && s && !s->getInfiniteTime();
    // With Ctrl the next step pays, and it cannot give more than its hold: sum = 10 and a base of
    // 4 stop w at 14.
    if (ctrl && w - sum > timeSec(m_nextBaseHold)) {
        w = timeSec(m_nextBaseHold) + sum;
        m_refX = secToPos(float(getStepStart(g0) + w));
        pinned = true;
    }

    // Scale every time of the group, then spread the milliseconds lost in rounding.
    // With every finite time at 0 there is nothing to scale.
    const double span = sum - minimum;
    // Infinite holds are taken out on both sides. Steps of 2 + infinite and 1 + 3 give sum = 16
    // and minimum = 10; for w = 19 the factor is 9 / 6 = 1.5, and the new length is 3 + 10 + 1.5 +
    // 4.5 = 19.
    const double factor = span > 0.0 ? (w - minimum) / span : 0.0;
    qint64 newSumMs = 0;
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProgramStep>& step = m_selection.at(i);
        const QTime rise = msTime(timeMsOf(m_switchInAtPress.at(i)) * factor);
        step->setSwitchInTime(rise);
        newSumMs += timeMsOf(rise);
        if (step->getInfiniteTime()) {
            newSumMs += 10000;
        } else {
            const QTime hold = msTime(timeMsOf(m_stepTimeAtPress.at(i)) * factor);
            step->setStepTime(hold);
            newSumMs += timeMsOf(hold);
        }
    }
    // Three times of 1000 ms stretched from 3 to 4 seconds round to 1333 each, 3999 in all, so one
    // millisecond is left to hand out. A negative remainder is taken away the same way.
    qint64 remainder = qint64(std::llround(w * 1000.0)) - newSumMs;
    const int sign = remainder < 0 ? -1 : 1;
    RandomSource* random = RandomSource::instance();
    while (remainder != 0) {
        // The entries that can take one more millisecond of this sign, by their weights;
        // when none can, the rest of the remainder is dropped.
        QList<int> candidates;
        quint64 total = 0;
        // Entry e stands for step e / 2, an odd e for its hold. A time that was 0 at the press has
        // weight 0 and gets nothing; a rise that has become 0 is passed over as well, and a hold
        // at 0 is passed over when milliseconds are taken away.
        for (int e = 0; e < m_weights.size(); ++e) {
            if (m_weights.at(e) <= 0)
                continue;
            const QSharedPointer<ProgramStep>& step = m_selection.at(e / 2);
            const bool isHold = e % 2 == 1;
            const int current = isHold ? timeMsOf(step->getStepTime()) : timeMsOf(step->getSwitchInTime());
            if (isHold && step->getInfiniteTime())
                continue;
            if (!isHold && current == 0)
                continue;
            if (isHold && sign < 0 && current == 0)
                continue;
            candidates.append(e);
            total += quint64(m_weights.at(e));
        }
        if (candidates.isEmpty() || total == 0)
            break;
        quint64 pick = quint64(random->generate()) % total;
        int chosen = candidates.first();
        // Walks through the weights until pick falls into one. With weights 1000 and 3000, picks 0
        // to 999 choose the first and 1000 to 3999 the second, so longer times are likelier to be
        // changed.
        for (int e : qAsConst(candidates)) {
            if (pick < quint64(m_weights.at(e))) {
                chosen = e;
                break;
            }
            pick -= quint64(m_weights.at(e));
        }
        const QSharedPointer<ProgramStep>& step = m_selection.at(chosen / 2);
        if (chosen % 2 == 1)
            step->setStepTime(QTime::fromMSecsSinceStartOfDay(timeMsOf(step->getStepTime()) + sign));
        else
            step->setSwitchInTime(QTime::fromMSecsSinceStartOfDay(timeMsOf(step->getSwitchInTime()) + sign));
        remainder -= sign;
    }

    if (ctrl && next && !next->getInfiniteTime() && !changePrevious)
        next->setStepTime(secTime(std::max(0.0, timeSec(m_nextBaseHold) + sum - w)));
    if (shiftAlone(modifiers) && changePrevious)
        previous->setStepTime(secTime(std::max(0.0, y)));
}

void ProgramTimeline::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (event->button() != Qt::LeftButton) {
        unsetCursor();
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_weights.clear();
    m_weightTotal = 0;
    if (m_program && m_dragState == DragMovingSteps) {
        const float sec = posToSec(point);
        int target = sec > m_length ? m_program->getStepCount() : 0;
        if (const QSharedPointer<ProgramStep> step = stepAtSec(sec))
            target = m_program->getStepIndex(step);
        // QUndoStack::push runs the command's redo(), so this line makes the move itself.
        if (m_undoStack && !m_selection.isEmpty())
            m_undoStack->push(new MoveProjectProgramSteps(m_program, m_selection, target));
        emit selectedStepsChanged(m_selection);
        update();
    } else if (m_program
               && (m_dragState == DragNone || m_dragState == DragPressedOnSelection || m_dragState == DragCursor)
               && getTimelineRect().contains(point) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A plain click announces the selection, also when it changed on the press.
        if (const QSharedPointer<ProgramStep> step = stepAtSec(posToSec(point))) {
            if (isSelected(step))
                m_selection = {step};
            emit selectedStepsChanged(m_selection);
            update();
        }
    }
    // mouseMoveEvent follows DragCursor without asking for a held button, so a state left over
    // here would drag the cursor along.
    m_dragState = DragNone;
    m_insertCursorShown = false;
    event->accept();
    setCursorShape(point);
    QWidget::mouseReleaseEvent(event);
}

void ProgramTimeline::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The base class answers a double click with a call to mousePressEvent, so the flag must
        // be set before the call below.
        m_doubleClick = true;
        if (m_zoomMode)
            setRange(0.0f, m_length);
    }
    QWidget::mouseDoubleClickEvent(event);
}

// Turns the wheel into a new range in zoom mode. Plain turns move it by a quarter of its width, so
// 10 to 30 becomes 15 to 35; Ctrl narrows it to 15 to 25 or widens that back to 10 to 30 around
// its centre. Shift makes the steps finer.
void ProgramTimeline::wheelEvent(QWheelEvent* event)
{
    if (!m_zoomMode)
        return;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const float f = m_rangeFrom;
    const float t = m_rangeTo;
    float newFrom;
    float newTo;
    if (!ctrl) {
        float step = (t - f) * 0.25f;
        if (shift)
            step *= 0.25f;
        if (delta > 0) {
            if (f + step >= m_length)
                return;
            newFrom = f + step;
            newTo = t + step;
        } else {
            if (t - step <= 0.0f)
                return;
            newFrom = f - step;
            newTo = t - step;
        }
    } else if (delta > 0) {
        float d = (t - f) * 0.25f;
        if (shift)
            d /= 1.5f;
        newFrom = f + d;
        newTo = t - d;
    } else {
        float d = (t - f) * 0.5f;
        if (shift)
            d *= 0.25f;
        newFrom = f - d;
        newTo = t + d;
    }
    setRange(newFrom, newTo);
    event->accept();
}

// In zoom mode a range being resized or moved keeps its cursor when the mouse leaves the edge or
// the band, so the shape does not flicker during a drag.
void ProgramTimeline::setCursorShape(QPoint point)
{
    if (!m_zoomMode) {
        if (m_dragState == DragMovingSteps)
            setCursor(Qt::ClosedHandCursor);
        else
            unsetCursor();
        return;
    }
    const QRect band = getTimelineRect();
    if (!band.contains(point) && m_dragState == DragNone) {
        unsetCursor();
        return;
    }
    const double fromX = m_length > 0.0f ? band.left() + double(m_rangeFrom) / m_length * bandWidth() : band.left();
    const double toX = m_length > 0.0f ? band.left() + double(m_rangeTo) / m_length * bandWidth() : band.left();
    const bool nearEdge = std::abs(point.x() - fromX) <= m_edgeTolerance || std::abs(point.x() - toX) <= m_edgeTolerance;
    const bool resizing = m_dragState == DragRangeStart || m_dragState == DragRangeEnd;
    if (nearEdge) {
        if (m_dragState == DragNone || resizing)
            setCursor(Qt::SplitHCursor);
        else if (m_dragState == DragRangeMove)
            setCursor(Qt::ClosedHandCursor);
        else
            unsetCursor();
    } else if (resizing) {
        setCursor(Qt::SplitHCursor);
    } else if (point.x() >= fromX && point.x() <= toX && m_dragState == DragNone) {
        setCursor(Qt::OpenHandCursor);
    } else if (m_dragState == DragRangeMove) {
        setCursor(Qt::ClosedHandCursor);
    } else {
        unsetCursor();
    }
}

// Drops from the element lists.

void ProgramTimeline::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Qt sends the move and drop events after an accepted enter event, so refusing it here keeps
    // drops out of zoom mode.
    if (!m_zoomMode && data
        && (data->hasFormat(NvMimeData::m_sceneMimeType) || data->hasFormat(NvMimeData::m_programMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProgramTimeline::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !(data->hasFormat(NvMimeData::m_sceneMimeType) || data->hasFormat(NvMimeData::m_programMimeType))) {
        m_insertCursorShown = false;
        update();
        return;
    }
    event->acceptProposedAction();
    const float s = posToSec(event->pos());
    if (const QSharedPointer<ProgramStep> step = stepAtSec(s)) {
        const float start = getStepStart(step);
        const float length = getStepLen(step, false);
        // The marker snaps to the nearer end of the step, its fall left out: with a start of 10
        // and a length of 8, 13 gives 10 and 15 gives 18. dropIndexAt follows the same rule, and
        // both must change together or a drop lands away from the marker.
        m_insertPosition = s - start > length / 2.0f ? start + length : start;
    } else if (s < 0.0f || !m_program || m_program->getStepCount() == 0) {
        m_insertPosition = 0.0f;
    } else {
        const QSharedPointer<ProgramStep> last = m_program->getLastStep();
        m_insertPosition = getStepStart(last) + getStepLen(last, false);
    }
    m_insertCursorShown = true;
    update();
}

void ProgramTimeline::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event)
    m_insertCursorShown = false;
    update();
}

// Gives the position at which dropped steps are inserted: index or index + 1 by the half of the
// step under sec, 0 before the start or in an empty program, else the end. m_program must be set.
int ProgramTimeline::dropIndexAt(float sec) const
{
    if (const QSharedPointer<ProgramStep> step = stepAtSec(sec)) {
        const int index = m_program->getStepIndex(step);
        return sec - getStepStart(step) > getStepLen(step, false) / 2.0f ? index + 1 : index;
    }
    if (sec < 0.0f || m_program->getStepCount() == 0)
        return 0;
    return m_program->getStepCount();
}

void ProgramTimeline::dropEvent(QDropEvent* event)
{
    if (m_program) {
        const int index = dropIndexAt(posToSec(event->pos()));
        const int inserted = projectProgramDropMimeData(m_project, m_program, event->mimeData(), index, m_undoStack);
        if (inserted > 0) {
            m_selection.clear();
            for (int i = 0; i < inserted; ++i)
                m_selection.append(m_program->getStep(index + i));
            emit selectedStepsChanged(m_selection);
        }
        event->acceptProposedAction();
    }
    m_insertCursorShown = false;
    update();
}

// The step menu.

void ProgramTimeline::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_zoomMode)
        return;
    const QSharedPointer<ProgramStep> step = stepAtSec(posToSec(event->pos()));
    if (!step || !isSelected(step)) {
        event->ignore();
        return;
    }
    event->accept();
    QMenu menu(this);
    QAction* edit = menu.addAction(tr("Edit"));
    QAction* remove = menu.addAction(tr("Delete"));
    menu.addSeparator();
    QAction* rise = menu.addAction(tr("Rising time"));
    QAction* last = menu.addAction(tr("Last time"));
    menu.addSeparator();
    QAction* scene = menu.addAction(tr("Step scene"));
    QAction* chosen = menu.exec(mapToGlobal(event->pos()));
    if (!chosen)
        return;
    // A copy, since the dialogs below run an event loop in which m_selection can change.
    const QList<QSharedPointer<ProgramStep>> selection = m_selection;
    if (chosen == edit) {
        emit stepsToEdit(selection);
    } else if (chosen == remove) {
        if (m_undoStack && m_program)
            m_undoStack->push(new RemoveProjectProgramSteps(m_program, selection));
        m_selection.clear();
        update();
        emit selectedStepsChanged(m_selection);
    } else if (chosen == rise || chosen == last) {
        TimeEditDialog dialog(QString(), QString(), false, this);
        dialog.setWindowTitle(tr("Step properties"));
        dialog.setText(chosen == rise ? tr("Switch-in time:") : tr("Step time:"));
        // An infinite time is offered for the hold alone; a rise has to end.
        dialog.setAllowInf(chosen == last);
        if (dialog.exec() != QDialog::Accepted)
            return;
        for (const QSharedPointer<ProgramStep>& s : selection) {
            if (chosen == rise) {
                s->setSwitchInTime(dialog.getTime());
            } else {
                s->setStepTime(dialog.getTime());
                s->setInfiniteTime(dialog.getInf());
            }
        }
        update();
    } else if (chosen == scene) {
        SelectSceneDialog dialog(m_project, this);
        dialog.setWindowTitle(tr("Step properties"));
        dialog.setText(tr("Step scene:"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        for (const QSharedPointer<ProgramStep>& s : selection)
            s->setProjectScene(dialog.getProjectScene());
    }
}
