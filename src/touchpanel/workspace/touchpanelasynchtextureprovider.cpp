/*
 * Gives each image request its own heap-allocated response, all handed the provider's one pool;
 * the requested size is ignored.
 */
#include "touchpanel/workspace/touchpanelasynchtextureprovider.h"

#include "touchpanel/workspace/touchpanelimageresponse.h"

TouchpanelAsynchTextureProvider::TouchpanelAsynchTextureProvider() = default;

QQuickImageResponse* TouchpanelAsynchTextureProvider::requestImageResponse(const QString& id, const QSize&)
{
    return new TouchpanelImageResponse(id, &m_pool);
}
