#pragma once

#include <QList>
#include <QPoint>

// One four-brick piece of the falling-blocks game: a shape and one of four rotations.
class Tetramino
{
public:
    enum Shape { I = 0, O = 1, T = 2, J = 3, L = 4, S = 5, Z = 6, NoShape = 7 };
    enum Rotation { Forward = 0, Backward = 1 };

    Tetramino() = default;
    explicit Tetramino(Shape shape) : m_shape(shape) {}

    Shape getShape() const { return m_shape; }
    int getRotationIndex() const { return m_rotation; }
    void setRotationIndex(int rotation) { m_rotation = ((rotation % 4) + 4) % 4; }

    int rotate(Rotation rotation);
    Tetramino getRotated(Rotation rotation) const;
    // The piece's cells as offsets from its origin, x right and y down.
    QList<QPoint> getPoints() const;

private:
    Shape m_shape = NoShape;
    int m_rotation = 0;
};
