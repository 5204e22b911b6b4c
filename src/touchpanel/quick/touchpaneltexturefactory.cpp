/*
 * Keeps a picture and makes a scene graph texture from it on request; size, byte count and image
 * are answered from that same picture, so they agree even before a texture exists.
 */
#include "touchpanel/quick/touchpaneltexturefactory.h"

#include <QQuickWindow>

TouchpanelTextureFactory::TouchpanelTextureFactory(const QImage& image)
    : m_image(image)
{
}

QSGTexture* TouchpanelTextureFactory::createTexture(QQuickWindow* window) const
{
    const QQuickWindow::CreateTextureOptions options = QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel)
        | QQuickWindow::TextureHasMipmaps | QQuickWindow::TextureOwnsGLTexture;
    return window->createTextureFromImage(m_image, options);
}

QSize TouchpanelTextureFactory::textureSize() const
{
    return m_image.size();
}

int TouchpanelTextureFactory::textureByteCount() const
{
    return int(m_image.sizeInBytes());
}

QImage TouchpanelTextureFactory::image() const
{
    return m_image;
}
