/*
 * Turns a shape and a rotation index into four cell offsets by looking them up in a constant
 * table. Rotating only changes the index; the cells are read from the table each time they are
 * asked for.
 */
#include "displays/tetramino.h"

namespace {

using Cells = QPoint[4];

// Cells per shape and rotation, in the order they are tested and drawn.
const Cells shapeCells[7][4] = {
    // I
    {{{1, -1}, {1, 0}, {1, 1}, {1, 2}},
     {{-1, 1}, {0, 1}, {1, 1}, {2, 1}},
     {{1, -1}, {1, 0}, {1, 1}, {1, 2}},
     {{-1, 1}, {0, 1}, {1, 1}, {2, 1}}},
    // O
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}},
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    // T
    {{{-1, 0}, {0, 0}, {1, 0}, {0, 1}},
     {{0, -1}, {0, 0}, {0, 1}, {1, 0}},
     {{-1, 0}, {0, 0}, {1, 0}, {0, -1}},
     {{0, -1}, {0, 0}, {0, 1}, {-1, 0}}},
    // J
    {{{0, -1}, {0, 0}, {0, 1}, {-1, 1}},
     {{-1, 0}, {0, 0}, {1, 0}, {-1, -1}},
     {{0, -1}, {0, 0}, {0, 1}, {1, -1}},
     {{-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
    // L
    {{{0, -1}, {0, 0}, {0, 1}, {1, 1}},
     {{-1, 0}, {0, 0}, {1, 0}, {-1, 1}},
     {{0, -1}, {0, 0}, {0, 1}, {-1, -1}},
     {{-1, 0}, {0, 0}, {1, 0}, {1, -1}}},
    // S
    {{{1, 0}, {0, 0}, {0, 1}, {-1, 1}},
     {{0, -1}, {0, 0}, {1, 0}, {1, 1}},
     {{1, 0}, {0, 0}, {0, 1}, {-1, 1}},
     {{0, -1}, {0, 0}, {1, 0}, {1, 1}}},
    // Z
    {{{-1, 0}, {0, 0}, {0, 1}, {1, 1}},
     {{1, -1}, {1, 0}, {0, 0}, {0, 1}},
     {{-1, 0}, {0, 0}, {0, 1}, {1, 1}},
     {{1, -1}, {1, 0}, {0, 0}, {0, 1}}},
};

} // namespace

int Tetramino::rotate(Rotation rotation)
{
    // The setter wraps the index into 0 to 3, so turning Backward from 0 passes -1 and gives 3,
    // and Forward from 3 passes 4 and gives 0.
    setRotationIndex(m_rotation + (rotation == Forward ? 1 : -1));
    return m_rotation;
}

Tetramino Tetramino::getRotated(Rotation rotation) const
{
    // The turn is made on a copy, which leaves this piece as it is.
    Tetramino rotated(*this);
    rotated.rotate(rotation);
    return rotated;
}

QList<QPoint> Tetramino::getPoints() const
{
    // A default-constructed piece has NoShape, which is 7 and one past the last table row, so it
    // yields no cells.
    if (m_shape < I || m_shape >= NoShape)
        return {};
    const Cells& cells = shapeCells[m_shape][m_rotation];
    return {cells[0], cells[1], cells[2], cells[3]};
}
