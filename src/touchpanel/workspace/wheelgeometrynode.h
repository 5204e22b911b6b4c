#pragma once

#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>

// A hue disc: a triangle fan from a white centre to the fully saturated hues on the rim.
class WheelGeometryNode : public QSGGeometryNode
{
public:
    struct VertexAttrib
    {
        float x;
        float y;
        unsigned char r;
        unsigned char g;
        unsigned char b;
        unsigned char a;

        void setColor(const QColor& color)
        {
            r = uchar(color.red());
            g = uchar(color.green());
            b = uchar(color.blue());
            a = uchar(color.alpha());
        }
    };

    WheelGeometryNode();

    int segments() const { return m_segments; }
    // Takes effect at the next setRect.
    void setSegments(int segments);
    void setRect(const QRectF& rect);

private:
    int m_segments = 60;
};
