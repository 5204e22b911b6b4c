/*
 * Paints every step of the falling streaks into a pixmap and stores it in the grid. Each setter
 * ends in recalculate(), which draws new random points, so even a change of colour gives a new
 * pattern.
 */
#include "effects/matrixmatrixdynamiceffect.h"

#include "core/randomsource.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

MatrixMatrixDynamicEffect::MatrixMatrixDynamicEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Matrix"));
    m_pointsNum = m_size.width();
    m_fade = m_size.height() / 4;
    recalculate();
    m_iconName = QStringLiteral("ef_matrix_n");
}

void MatrixMatrixDynamicEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = pointsNum;
    recalculate();
}

void MatrixMatrixDynamicEffect::setFade(int fade)
{
    m_fade = std::max(1, fade);
    recalculate();
}

void MatrixMatrixDynamicEffect::setColors(const QColor& foreground, const QColor& background)
{
    m_foregroundColor = foreground;
    m_backgroundColor = background;
    recalculate();
}

void MatrixMatrixDynamicEffect::recalculate()
{
    if (!reservePaintedGrid())
        return;
    RandomSource* random = RandomSource::instance();
    QVector<QPoint> points;
    points.reserve(std::max(0, m_pointsNum));
    for (int k = 0; k < m_pointsNum; ++k) {
        const int x = random->bounded(m_size.width());
        // The row is drawn from the step count, not the grid height, because the pattern repeats
        // after that many rows.
        const int y = random->bounded(m_stepsCount);
        points.append({x, y});
    }
    // Same colour with no opacity, so a streak fades into the background without changing its hue.
    QColor clear = m_foregroundColor;
    clear.setAlpha(0);
    QPixmap pixmap(m_size);
    for (int i = 0; i < m_stepsCount; ++i) {
        pixmap.fill(m_backgroundColor);
        QPainter painter(&pixmap);
        // One row further down per step.
        painter.translate(0, i);
        QLinearGradient gradient;
        gradient.setColorAt(0, m_foregroundColor);
        gradient.setColorAt(1, clear);
        for (int k = 0; k < 3; ++k) {
            painter.save();
            // Copies one and two periods higher let streaks enter again from the top. With 40
            // steps, a point at row 30 is at row 50 in step 20, below a grid of 20 rows, while its
            // first copy is at row 10.
            painter.translate(0, -k * m_stepsCount);
            for (const QPoint& point : qAsConst(points)) {
                gradient.setStart(point.x() + 1, point.y() + m_fade);
                gradient.setFinalStop(point.x(), point.y());
                painter.fillRect(QRect(QPoint(point.x(), point.y()), QPoint(point.x(), point.y() + m_fade)),
                                 QBrush(gradient));
            }
            painter.restore();
        }
        painter.end();
        m_grid.storeImage(i, pixmap.toImage());
    }
}
