/*
 * Moves a ball by whole cells and turns it round at the bounds. A start position and a direction
 * have to be set before calcPosition() is called step by step, as each move builds on the last.
 */
#include "effects/metaball.h"

#include "core/randomsource.h"

#include <cmath>

Metaball::Metaball(QRect rect)
    : m_rect(rect)
{
}

Metaball::Metaball(QSize size)
    : m_rect(0, 0, size.width(), size.height())
{
    RandomSource* random = RandomSource::instance();
    QVector2D direction;
    // A vector of length 0 cannot be normalised, so it is drawn again.
    do {
        const float x = float(random->bounded(32768));
        const float y = float(random->bounded(32768));
        direction = QVector2D(x, y);
    } while (direction.length() == 0);
    m_direction = direction.normalized();
}

void Metaball::genPosAndDirection()
{
    RandomSource* random = RandomSource::instance();
    const int width = int(m_rect.width());
    const int height = int(m_rect.height());
    // A bound of 1 has no cell but 0: take 0 there rather than drawing for ever.
    if (width <= 1 || height <= 1) {
        m_position = QPointF(width > 1 ? 1 : 0, height > 1 ? 1 : 0);
        return;
    }
    int a = 0;
    int b = 0;
    do {
        a = random->bounded(width);
        b = random->bounded(height);
    } while (a == 0 || b == 0);
    m_position = QPointF(a, b);
}

void Metaball::calcPosition()
{
    // The first try may turn the direction; the second moves the turned way. If that also leaves
    // the bounds, the ball stays where it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Rounded to whole cells: direction 0.6, 0.8 at speed 2 gives 1.2 and 1.6, a move of 1 and
        // 2.
        const float dx = std::floor(m_direction.x() * float(m_speed) + 0.5f);
        const float dy = std::floor(m_direction.y() * float(m_speed) + 0.5f);
        const QPointF p = m_position + QPointF(dx, dy);
        const bool insideX = p.x() >= m_rect.left() && p.x() <= m_rect.right();
        const bool insideY = p.y() >= m_rect.top() && p.y() <= m_rect.bottom();
        if (insideX && insideY) {
            m_position = p;
            return;
        }
        if (!insideX)
            m_direction.setX(-m_direction.x());
        if (!insideY)
            m_direction.setY(-m_direction.y());
    }
}
