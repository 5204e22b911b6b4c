#pragma once

#include <QImage>
#include <QQuickTextureFactory>

// Hands a looked-up picture to the render thread, which makes a mipmapped texture of it.
class TouchpanelTextureFactory : public QQuickTextureFactory
{
public:
    explicit TouchpanelTextureFactory(const QImage& image);

    QSGTexture* createTexture(QQuickWindow* window) const override;
    QSize textureSize() const override;
    int textureByteCount() const override;
    QImage image() const override;

private:
    QImage m_image;
};
