/*
 * Starts the lookup on a pool thread during construction, then turns the delivered picture into a
 * texture factory.
 */
#include "touchpanel/quick/touchpanelimageresponse.h"

#include "touchpanel/quick/asyncimageresponserunnable.h"
#include "touchpanel/quick/touchpaneltexturefactory.h"

#include <QThreadPool>

TouchpanelImageResponse::TouchpanelImageResponse(const QString& id, QThreadPool* pool)
{
    auto* runnable = new AsyncImageResponseRunnable(id);
    // Connected before the start, or a fast runnable could finish unheard.
    connect(runnable, &AsyncImageResponseRunnable::done, this, &TouchpanelImageResponse::handleDone);
    pool->start(runnable);
}

QQuickTextureFactory* TouchpanelImageResponse::textureFactory() const
{
    return new TouchpanelTextureFactory(m_image);
}

void TouchpanelImageResponse::handleDone(QImage image)
{
    // Stored first, because finished() lets the engine ask for textureFactory().
    m_image = image;
    emit finished();
}
