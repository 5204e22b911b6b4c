/*
 * Looks a picture up by id in the shared image resources and returns it in its own size, whatever
 * size was requested.
 */
#include "touchpanel/quick/touchpanelimageprovider.h"

#include "model/touchpanel/touchpanelimageresources.h"

TouchpanelImageProvider::TouchpanelImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TouchpanelImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const QImage image = TouchpanelImageResources::getInstance()->imageFromUrl(id);
    if (size)
        *size = image.size();
    return image;
}
