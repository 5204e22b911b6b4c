/*
 * Blurs a frame by putting it on a pixmap item with a blur effect and rendering the scene to an
 * image. The scene and item are reused from frame to frame.
 */
#include "effectpanels/graphicsframeblur.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QPainter>

GraphicsFrameBlur::GraphicsFrameBlur()
    : m_item(new QGraphicsPixmapItem)
{
    // The scene takes ownership of the item, and the item of its effect, so neither is deleted
    // here.
    m_scene.addItem(m_item);
    m_item->setGraphicsEffect(new QGraphicsBlurEffect);
}

QImage GraphicsFrameBlur::blur(const QImage& frame)
{
    m_item->setPixmap(QPixmap::fromImage(frame));
    const QRectF bounds = m_item->boundingRect();
    QImage image(qRound(bounds.width()), qRound(bounds.height()), QImage::Format_RGB32);
    // Parts of the frame that are transparent read as black, not as old memory.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        m_scene.render(&painter, bounds);
    }
    return image;
}

std::unique_ptr<FrameBlur> GraphicsFrameBlur::make() { return std::make_unique<GraphicsFrameBlur>(); }
