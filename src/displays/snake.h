/*
 * Declares a snake played on a brick display: the direction slots and the timer step override
 * those of the base class, while the getters give callers copies of the body, the food and the
 * curtain state.
 */
#pragma once

#include "displays/brickgamedisplay.h"

// The hidden snake game: eat the food, grow, never bite yourself; the field wraps around.
class Snake : public BrickGameDisplay
{
    Q_OBJECT

public:
    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3, Still = 4 };

    explicit Snake(QWidget* parent = nullptr);

    QList<QPoint> getBody() const { return m_body; }
    QList<QPoint> getAwards() const { return m_awards; }
    // m_direction is inherited, not declared in this class, and is handed out as a plain int, not
    // as a Direction.
    int getDirection() const { return m_direction; }
    bool isGameOver() const { return m_gameOver; }
    int getCurtainRows() const { return m_curtainRows; }

    void initSnake(int extra);

public slots:
    void slotUp() override;
    void slotDown() override;
    void slotLeft() override;
    void slotRight() override;

protected slots:
    void slotGameOver();
    void timeout() override;
    void randAward();

protected:
    void startGame();
    void curtainStep();
    bool frontInOneRow() const;
    bool frontInOneColumn() const;

    QList<QPoint> m_body;
    QList<QPoint> m_awards;
    bool m_gameOver = false;
    bool m_curtainOpening = false;
    int m_curtainRows = 0;
};
