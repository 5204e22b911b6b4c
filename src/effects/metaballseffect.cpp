/*
 * Paints moving balls step by step into one pixmap and stores each picture in the grid.
 * recalculatePoints() chooses random starts and directions, while recalculate() only paints from
 * them, so changes of colour, size or speed keep the same balls. Whoever changes the number of
 * balls must run both, points first.
 */
#include "effects/metaballseffect.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

MetaballsEffect::MetaballsEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Metaballs"));
    m_minimumSide = 2;
    m_stepsCount = 40;
    m_length = 5.0f;
    recalculatePoints();
    recalculate();
    m_iconName = QStringLiteral("eff_meta");
}

MetaballsEffect::~MetaballsEffect() = default;

void MetaballsEffect::recalculateAll()
{
    recalculatePoints();
    recalculate();
}

// Replaces all balls by new ones within the current grid size. The grid is not repainted here; the
// callers do that next.
void MetaballsEffect::recalculatePoints()
{
    m_metaballs.clear();
    for (int k = 0; k < m_pointsNum; ++k) {
        Metaball ball(m_size);
        ball.setSpeed(m_speed);
        ball.genPosAndDirection();
        m_metaballs.append(ball);
    }
}

void MetaballsEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = std::max(0, pointsNum);
    recalculatePoints();
    recalculate();
}

void MetaballsEffect::setStepsCount(int stepsCount) { MatrixDynamicEffect::setStepsCount(stepsCount); }

void MetaballsEffect::setSpeed(double speed)
{
    m_speed = speed;
    // The balls keep their starts and directions, so the pattern changes pace but is not drawn
    // anew.
    for (Metaball& ball : m_metaballs)
        ball.setSpeed(speed);
    recalculate();
}

void MetaballsEffect::setPointSize(int value)
{
    m_pointSize = std::max(1, value);
    recalculate();
}

void MetaballsEffect::setAntialiasing(bool state)
{
    m_antialiasing = state;
    recalculate();
}

void MetaballsEffect::setForegroundColor(QColor foregroundColor)
{
    if (foregroundColor == m_foregroundColor)
        return;
    m_foregroundColor = foregroundColor;
    // Sent before the repaint: a slot called directly sees the new colour but still the former
    // grid.
    emit foregroundColorChanged(foregroundColor);
    recalculate();
}

void MetaballsEffect::setBackgroundColor(QColor backgroundColor)
{
    if (backgroundColor == m_backgroundColor)
        return;
    m_backgroundColor = backgroundColor;
    emit backgroundColorChanged(backgroundColor);
    recalculate();
}

void MetaballsEffect::recalculate()
{
    if (!reservePaintedGrid())
        return;
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
    // Moves are made on a copy, so the stored balls stay at their starts and the next repaint
    // begins from the same place.
    QList<Metaball> balls = m_metaballs;
    for (int i = 0; i < m_stepsCount; ++i) {
        // The pixmap is reused, so the balls of the step before must be painted over.
        painter.fillRect(QRect(QPoint(0, 0), m_size), m_backgroundColor);
        QPen pen(m_foregroundColor, m_pointSize);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        QColor edge = m_foregroundColor;
        edge.setAlpha(100);
        for (Metaball& ball : balls) {
            // Moved before drawing, so step 0 already shows the balls one move from their starts.
            ball.calcPosition();
            // Half of 1 is 0 in whole numbers, which would leave a circle of no size, so this size
            // is drawn as a point.
            if (m_pointSize == 1) {
                painter.setPen(pen);
                painter.drawPoint(ball.position());
            } else {
                // Rounded down: a size of 5 gives radius 2 and a circle 4 across.
                const int r = m_pointSize / 2;
                QRadialGradient gradient(ball.position(), r);
                gradient.setColorAt(0, m_foregroundColor);
                // Full colour up to half the radius, then a fade to an opacity of 100 out of 255
                // at the rim.
                gradient.setColorAt(0.5, m_foregroundColor);
                gradient.setColorAt(1, edge);
                painter.setPen(Qt::transparent);
                painter.setBrush(gradient);
                painter.drawEllipse(QRectF(ball.position() - QPointF(r, r), QSizeF(2 * r, 2 * r)));
            }
        }
        m_grid.storeImage(i, pixmap.toImage());
    }
}
