/*
 * Fetches the image for its id in run(), emits it through done, and is then deleted by the pool.
 */
#include "touchpanel/quick/asyncimageresponserunnable.h"

#include "model/touchpanel/touchpanelimageresources.h"

AsyncImageResponseRunnable::AsyncImageResponseRunnable(const QString& id)
    : m_id(id)
{
    setAutoDelete(true);
}

void AsyncImageResponseRunnable::run()
{
    QMutexLocker lock(&m_mutex);
    emit done(TouchpanelImageResources::getInstance()->imageFromUrl(m_id));
}
