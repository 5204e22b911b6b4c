/*
 * Paints coloured rings growing from random points into a grid, one image for each step.
 * recalculatePoints picks a position and start step for each circle, and recalculate asks ageAt
 * how old each ring is at a step, then draws it with ringRadius and ringAlpha. Changing the points
 * does not repaint, so recalculate has to follow. createIntroPrograms paints the grid a second
 * time without carried-over rings and then restores the loop.
 */
#include "effects/dropseffect.h"

#include "core/randomsource.h"
#include "model/eventaction.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"

#include <QPainter>
#include <QPixmap>
#include <QUndoStack>

#include <algorithm>

DropsEffect::DropsEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Circles"));
    m_iconName = QStringLiteral("eff_circles");
    m_length = 5.0f;
    recalculatePoints();
    recalculate();
}

DropsEffect::~DropsEffect() = default;

void DropsEffect::setStepsCount(int stepsCount)
{
    stepsCount = std::max(1, stepsCount);
    // A ring fades within the loop.
    const int longestFade = std::max(1, stepsCount - 1);
    // A fade as long as the loop would bring the end back onto the start: with 20 steps, start 4
    // and fade 20, ageAt would show the ring at step 4 only.
    if (m_fade > longestFade)
        setFade(longestFade);
    // Circles that would start after the last step are drawn again.
    const bool outside = std::any_of(m_points.cbegin(), m_points.cend(),
                                     [stepsCount](const QPair<QPoint, int>& p) { return p.second >= stepsCount; });
    const int former = m_stepsCount;
    MatrixDynamicEffect::setStepsCount(stepsCount);
    // The points are replaced only when the base class really changed the count.
    if (outside && m_stepsCount != former) {
        recalculatePoints();
        recalculate();
    }
}

void DropsEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = std::max(0, pointsNum);
    recalculatePoints();
    recalculate();
}

void DropsEffect::setFade(int fade)
{
    // The alpha falls by 350 / fade per step.
    m_fade = std::max(1, fade);
    recalculate();
}

void DropsEffect::setSpeed(double speed)
{
    m_speed = speed;
    recalculate();
}

void DropsEffect::setColors(const QColor& foreground, const QColor& background)
{
    m_foregroundColor = foreground;
    m_backgroundColor = background;
    recalculate();
}

void DropsEffect::setLineWidth(int value)
{
    m_lineWidth = value;
    recalculate();
}

void DropsEffect::setAntialiasing(bool state)
{
    m_antialiasing = state;
    recalculate();
}

void DropsEffect::recalculateAll()
{
    recalculatePoints();
    recalculate();
}

void DropsEffect::recalculatePoints()
{
    m_points.clear();
    RandomSource* random = RandomSource::instance();
    for (int k = 0; k < m_pointsNum; ++k) {
        const int x = random->bounded(m_size.width());
        const int y = random->bounded(m_size.height());
        const int n = random->bounded(m_stepsCount);
        m_points.append({QPoint(x, y), n});
    }
}

// With 20 steps and fade 5, a ring started at 18 ends at 3: step 19 gives age 1, step 2 gives age
// 4 and step 10 gives -1. The intro leaves out the wrapped part, since no earlier pass exists to
// carry over from.
int DropsEffect::ageAt(int start, int step) const
{
    int end = start + m_fade;
    if (end >= m_stepsCount)
        end %= m_stepsCount;
    if (start <= end)
        return (step >= start && step <= end) ? step - start : -1;
    if (step >= start)
        return step - start;
    if (step <= end && !m_intro)
        return m_stepsCount - start + step;
    return -1;
}

int DropsEffect::ringRadius(double speed, int age) { return int(speed * age); }

// At fade 20 the alpha drops 17.5 a step: age 5 is still 255, age 6 is 245 and age 20 is 0.
int DropsEffect::ringAlpha(int fade, int age)
{
    // 350, not 255: a ring stays opaque for its first steps.
    return std::clamp(int(350.0 - (350.0 / std::max(1, fade)) * age), 0, 255);
}

void DropsEffect::recalculate()
{
    if (!reservePaintedGrid())
        return;
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_stepsCount; ++i) {
        // One pixmap serves all steps, so the previous step's rings must be painted over first.
        painter.fillRect(QRect(QPoint(0, 0), m_size), QBrush(m_backgroundColor));
        QPen pen(m_foregroundColor, m_lineWidth);
        pen.setCosmetic(true);
        for (const auto& point : qAsConst(m_points)) {
            const int age = ageAt(point.second, i);
            if (age < 0)
                continue;
            const int r = ringRadius(m_speed, age);
            const int alpha = ringAlpha(m_fade, age);
            QColor colour = m_foregroundColor;
            colour.setAlpha(alpha);
            pen.setColor(colour);
            painter.setPen(pen);
            painter.drawEllipse(QRectF(point.first.x() - r, point.first.y() - r, 2 * r, 2 * r));
        }
        m_grid.storeImage(i, pixmap.toImage());
    }
}

void DropsEffect::show(bool resetSize)
{
    if (m_points.isEmpty()) {
        recalculatePoints();
        recalculate();
    }
    MatrixDynamicEffect::show(resetSize);
}

void DropsEffect::applyClicked()
{
    if (!m_generateIntro) {
        MatrixDynamicEffect::applyClicked();
        return;
    }
    // createIntroPrograms would do nothing without these, so no names are asked for.
    if (!m_project || !m_undoStack)
        return;
    emit introProgramRequested();
}

void DropsEffect::createIntroPrograms(const QString& programName, const QString& introName,
                                      const QString& eventName, bool withEvent)
{
    if (!m_project || !m_undoStack)
        return;
    m_undoStack->beginMacro(QStringLiteral("Circles effect"));
    // Built first, while the grid still holds the loop, and because the event below needs the
    // program to switch on.
    QSharedPointer<ProjectProgram> program = createProgram(programName, nullptr);
    program->setLoopProgram(true);

    m_intro = true;
    m_loopProgram = false;
    recalculate();
    QSharedPointer<ProjectEvent> event;
    if (withEvent) {
        event = QSharedPointer<ProjectEvent>(new ProjectEvent(nullptr));
        event->setName(eventName);
        QSharedPointer<EventAction> action(new EventAction);
        action->setAction(program, EventAction::PROGRAM_ON);
        event->addEventAction(action);
    }
    QSharedPointer<ProjectProgram> intro = createProgram(introName, event);
    intro->setLoopProgram(false);
    // The grid holds the intro at this point; repainting with m_intro off brings the loop back for
    // whatever reads the grid next.
    m_intro = false;
    m_loopProgram = true;
    recalculate();
    m_undoStack->endMacro();
}
