#pragma once

#include <QPointF>

// One vertex of the touch-panel shapes: position and texture coordinate, in doubles.
struct PosTexAttribute
{
    double x = 0;
    double y = 0;
    double u = 0;
    double v = 0;

    void posFromPoint(const QPointF& point)
    {
        x = point.x();
        y = point.y();
    }
    void uvFromPoint(const QPointF& point)
    {
        u = point.x();
        v = point.y();
    }
    QPointF pointFromPos() const { return QPointF(x, y); }
};

static_assert(sizeof(PosTexAttribute) == 32, "the attribute set reads a stride of 32 bytes");
