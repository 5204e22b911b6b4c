/*
 * Plays snake on the brick display: each tick of the display's timer calls timeout, which moves
 * the snake one brick or, once the game is over, the curtain one row. The arrow slots only choose
 * the direction for the next tick. The body is a list with the head first, and the food is a
 * second list. When the curtain has closed and opened again, a new game starts by itself.
 */
#include "displays/snake.h"

#include "core/clock.h"
#include "core/randomsource.h"

#include <QSettings>

namespace {

const QString snakeRecordKey = QStringLiteral("snake_hi_score");

} // namespace

Snake::Snake(QWidget* parent) : BrickGameDisplay(parent)
{
    // Seeded before startGame, which already draws the first food.
    RandomSource::instance()->seed(quint32(Clock::instance()->currentDateTimeUtc().toSecsSinceEpoch()));
    setHighScore(QSettings().value(snakeRecordKey, 0).toInt());
    startGame();
}

void Snake::startGame()
{
    m_direction = Still;
    m_body.clear();
    // Head first: (5, 8), then (5, 9) and (5, 10) on a 10 × 20 field.
    for (int i = 0; i < 3; ++i)
        m_body << QPoint(m_width / 2, (m_height - 3) / 2 + i);
    m_awards.clear();
    randAward();
    m_gameOver = false;
    m_curtainOpening = false;
    m_curtainRows = 0;
}

void Snake::initSnake(int extra)
{
    m_direction = Still;
    for (int i = 0; i < 3 + extra; ++i)
        m_body << QPoint(m_width / 2, (m_height - extra - 3) / 2 + i);
}

// Compares the head with the brick behind it, not with m_direction, so two quick presses within
// one step can't turn the snake around. It holds across the edge too: head (0, 5) and neck (9, 5)
// share a row.
bool Snake::frontInOneRow() const
{
    return m_body.size() >= 2 && m_body.at(0).y() == m_body.at(1).y();
}

bool Snake::frontInOneColumn() const
{
    return m_body.size() >= 2 && m_body.at(0).x() == m_body.at(1).x();
}

// A turn is taken at the next step; the snake never turns back onto itself.
void Snake::slotLeft()
{
    if (m_direction == Left || frontInOneRow())
        return;
    m_direction = Left;
}

void Snake::slotRight()
{
    if (m_direction == Right || frontInOneRow())
        return;
    m_direction = Right;
}

void Snake::slotUp()
{
    // A waiting snake stands upright, head at the top: it may start upwards.
    if (m_direction == Up || (frontInOneColumn() && m_direction != Still))
        return;
    m_direction = Up;
}

void Snake::slotDown()
{
    if (m_direction == Down || frontInOneColumn())
        return;
    m_direction = Down;
}

void Snake::slotGameOver()
{
    m_gameOver = true;
}

void Snake::randAward()
{
    // A snake covering the whole field leaves no place for food: that ends the game.
    if (m_body.size() + m_awards.size() >= m_width * m_height) {
        // The sizes are only a quick test; this scan decides. On a full field the drawing loop
        // below would find no free brick and never end.
        QList<QPoint> taken = m_body + m_awards;
        bool full = true;
        for (int x = 0; x < m_width && full; ++x) {
            for (int y = 0; y < m_height && full; ++y)
                full = taken.contains(QPoint(x, y));
        }
        if (full) {
            slotGameOver();
            return;
        }
    }
    RandomSource* random = RandomSource::instance();
    for (;;) {
        const int x = random->bounded(m_width);
        const int y = random->bounded(m_height);
        const QPoint candidate(x, y);
        if (!m_body.contains(candidate) && !m_awards.contains(candidate)) {
            m_awards << candidate;
            return;
        }
    }
}

// The curtain grows by one row a step to the field's height, then shrinks to 0: 40 steps for 20
// rows. The body goes only once it is fully covered, so the opening curtain uncovers an empty
// field.
void Snake::curtainStep()
{
    m_curtainRows += m_curtainOpening ? -1 : 1;
    if (m_curtainRows <= 0) {
        // The record is compared and stored before m_score is reset.
        if (m_highScore < m_score) {
            QSettings().setValue(snakeRecordKey, m_score);
            setHighScore(m_score);
        }
        m_score = 0;
        startGame();
    }
    if (m_curtainRows >= m_height) {
        m_body.clear();
        m_awards.clear();
        m_curtainOpening = true;
    }
    QList<QPoint> lit;
    for (int y = 0; y < m_curtainRows; ++y) {
        for (int x = 0; x < m_width; ++x)
            lit << QPoint(x, y);
    }
    if (!m_curtainOpening)
        lit << m_body << m_awards;
    setSolidPoints(lit);
    setBlinkPoints(QList<QPoint>(), 0);
}

void Snake::timeout()
{
    if (m_gameOver) {
        curtainStep();
        return;
    }
    if (!m_body.isEmpty() && m_direction != Still) {
        QPoint head = m_body.first();
        switch (m_direction) {
        case Left: head.rx() -= 1; break;
        case Right: head.rx() += 1; break;
        case Up: head.ry() -= 1; break;
        case Down: head.ry() += 1; break;
        default: break;
        }
        if (head.x() < 0)
            head.setX(m_width - 1);
        else if (head.x() >= m_width)
            head.setX(0);
        if (head.y() < 0)
            head.setY(m_height - 1);
        else if (head.y() >= m_height)
            head.setY(0);
        // The tail counts too, though it would move away in this step.
        if (m_body.contains(head)) {
            m_gameOver = true;
            return;
        }
        // The head goes in first so that randAward cannot put new food under it. Keeping the tail
        // is how the snake grows: 3 bricks become 4 on food.
        m_body.prepend(head);
        m_curtainRows = 0;
        if (m_awards.contains(head)) {
            m_awards.removeAll(head);
            m_score += 10;
            randAward();
        } else {
            m_body.removeLast();
        }
    }
    // The head and the food go into blink phase 0 only, so they blink while the rest stays solid.
    setSolidPoints(m_body.mid(1));
    setBlinkPoints(m_body.mid(0, 1) + m_awards, 0);
    setScore(m_score);
}
