#pragma once

#include "effects/frameblur.h"

#include <QGraphicsScene>

class QGraphicsPixmapItem;

// The frame blur of the graphics view: each frame under a blur effect in one scene.
class GraphicsFrameBlur : public FrameBlur
{
public:
    GraphicsFrameBlur();

    QImage blur(const QImage& frame) override;

    static std::unique_ptr<FrameBlur> make();

private:
    QGraphicsScene m_scene;
    QGraphicsPixmapItem* m_item = nullptr;
};
