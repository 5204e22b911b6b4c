#pragma once

#include "displays/brickgamedisplay.h"
#include "displays/tetramino.h"

// The hidden falling-blocks game: pieces fall a row per step; a completed row is erased from
// the middle outwards and removed for 100 points. It has no end: it runs until it is closed.
class Tetris : public BrickGameDisplay
{
    Q_OBJECT

public:
    enum Manipulation { Left = 0, Right = 1, Rotate = 2, Down = 3 };
    enum ManopulationResult { Blocked = 0, Landed = 1, Moved = 2 };

    explicit Tetris(QWidget* parent = nullptr);

    Tetramino getCurrent() const { return m_current; }
    Tetramino getNext() const { return m_next; }
    QPoint getPosition() const { return m_position; }
    // The settled bricks, row 0 at the bottom of the field.
    QList<QList<bool>> getRows() const { return m_rows; }

public slots:
    void slotUp() override;
    void slotDown() override;
    void slotLeft() override;
    void slotRight() override;

protected slots:
    void timeout() override;
    void clearRow(int rowNo);
    void clearRowTimeout();
    void doPoints(QList<QList<bool>> rows);
    void randNewTetramino();
    ManopulationResult manipulateTetramino(Manipulation manipulation);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int fullRow() const;
    // The rows with the falling piece set at its place.
    QList<QList<bool>> withCurrent(QList<QList<bool>> rows) const;

    QList<QList<bool>> m_rows;
    QList<QList<bool>> m_displayRows;
    Tetramino m_current;
    Tetramino m_next;
    QPoint m_position;
    int m_clearLeft = 0;
    int m_clearRight = 0;
    int m_clearStep = 0;
    int m_clearRow = -1;
    bool m_currentDrawn = false;
};
