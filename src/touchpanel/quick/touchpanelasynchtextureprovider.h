#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

// "panel_texture": the picture of a registered image resource, looked up on the
// provider's own thread pool and handed to the scene graph as a texture.
class TouchpanelAsynchTextureProvider : public QQuickAsyncImageProvider
{
public:
    TouchpanelAsynchTextureProvider();

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    QThreadPool m_pool;
};
