/*
 * Answers each request with a new response object working on the provider's pool; the requested
 * size is not used.
 */
#include "touchpanel/quick/touchpanelasynchtextureprovider.h"

#include "touchpanel/quick/touchpanelimageresponse.h"

TouchpanelAsynchTextureProvider::TouchpanelAsynchTextureProvider() = default;

QQuickImageResponse* TouchpanelAsynchTextureProvider::requestImageResponse(const QString& id, const QSize&)
{
    return new TouchpanelImageResponse(id, &m_pool);
}
