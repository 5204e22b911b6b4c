/*
 * Registers pictures by weak reference and hands back the one already registered when another with
 * the same url() arrives. The overloads for bytes and devices, and open(), first build a resource
 * and then pass it to the shared-pointer overload, which compares and registers. Access to the
 * list is serialised by one static mutex. When a picture is destroyed, its signal starts a sweep
 * that drops expired entries.
 */
#include "model/touchpanel/touchpanelimageresources.h"

#include <QMutexLocker>

TouchpanelImageResources* TouchpanelImageResources::m_instance = nullptr;
// Recursive because locked methods call one another: with a plain mutex, addImageIfNotExists()
// would deadlock on calling addImage(). Being static, it can also guard the creation of
// m_instance.
QRecursiveMutex TouchpanelImageResources::m_mutex;

TouchpanelImageResources* TouchpanelImageResources::getInstance()
{
    QMutexLocker locker(&m_mutex);
    if (!m_instance)
        m_instance = new TouchpanelImageResources(nullptr);
    return m_instance;
}

TouchpanelImageResources::TouchpanelImageResources(QObject* parent)
    : QObject(parent)
{
}

void TouchpanelImageResources::addImage(QSharedPointer<TpImageResource> image)
{
    if (!image)
        return;
    QMutexLocker locker(&m_mutex);
    m_images.append(image.toWeakRef());
    // A picture added a second time keeps a single connection, so its end starts one sweep.
    connect(image.data(), &QObject::destroyed, this, &TouchpanelImageResources::onImageDestroyed,
            Qt::UniqueConnection);
}

QSharedPointer<TpImageResource> TouchpanelImageResources::addImageIfNotExists(QSharedPointer<TpImageResource> image)
{
    if (!image)
        return image;
    // The lock spans search and insertion, so two threads bringing equal pictures cannot both find
    // them absent.
    QMutexLocker locker(&m_mutex);
    const QUrl url = image->url();
    for (const QWeakPointer<TpImageResource>& entry : qAsConst(m_images)) {
        // Null once the last holder has let go; otherwise this reference keeps the picture alive
        // through the comparison and the return.
        QSharedPointer<TpImageResource> known = entry.toStrongRef();
        if (known && known->url() == url)
            return known;
    }
    addImage(image);
    return image;
}

QSharedPointer<TpImageResource> TouchpanelImageResources::addImageIfNotExists(const QByteArray& data)
{
    return addImageIfNotExists(QSharedPointer<TpImageResource>::create(data));
}

QSharedPointer<TpImageResource> TouchpanelImageResources::addImageIfNotExists(QIODevice* device)
{
    return addImageIfNotExists(QSharedPointer<TpImageResource>::create(device));
}

QSharedPointer<TpImageResource> TouchpanelImageResources::open(QString path)
{
    QSharedPointer<TpImageResource> image = QSharedPointer<TpImageResource>::create(static_cast<QObject*>(nullptr));
    image->open(path);
    return addImageIfNotExists(image);
}

QSharedPointer<TpImageResource> TouchpanelImageResources::imageResourceFromUrl(QString id)
{
    QMutexLocker locker(&m_mutex);
    const QUrl wanted(id);
    for (const QWeakPointer<TpImageResource>& entry : qAsConst(m_images)) {
        QSharedPointer<TpImageResource> known = entry.toStrongRef();
        // Lookup goes by idUrl(), whereas the duplicate check in addImageIfNotExists() compares
        // url().
        if (known && known->idUrl() == wanted)
            return known;
    }
    return QSharedPointer<TpImageResource>();
}

QImage TouchpanelImageResources::imageFromUrl(QString id)
{
    QMutexLocker locker(&m_mutex);
    const QSharedPointer<TpImageResource> image = imageResourceFromUrl(id);
    // An unknown id gives a null QImage.
    return image ? image->image() : QImage();
}

QList<QSharedPointer<TpImageResource>> TouchpanelImageResources::images()
{
    QMutexLocker locker(&m_mutex);
    QList<QSharedPointer<TpImageResource>> result;
    result.reserve(m_images.size());
    // An expired entry not yet swept appears as a null pointer, so callers must test each element,
    // as createResourceHash() does.
    for (const QWeakPointer<TpImageResource>& entry : qAsConst(m_images))
        result.append(entry.toStrongRef());
    return result;
}

QHash<QSharedPointer<TpImageResource>, QSharedPointer<TpImageResource>> TouchpanelImageResources::createResourceHash()
{
    QMutexLocker locker(&m_mutex);
    const QList<QSharedPointer<TpImageResource>> registered = images();
    QHash<QSharedPointer<TpImageResource>, QSharedPointer<TpImageResource>> hash;
    hash.reserve(qMax(1, registered.size()));
    for (const QSharedPointer<TpImageResource>& image : registered) {
        if (image)
            hash.insert(image, QSharedPointer<TpImageResource>::create(*image));
    }
    return hash;
}

void TouchpanelImageResources::onImageDestroyed()
{
    QMutexLocker locker(&m_mutex);
    // Running backwards keeps removeAt() from shifting entries still to be visited. The strong
    // count is already zero when a shared picture is being deleted, so its own entry counts as
    // expired here.
    for (int i = m_images.size() - 1; i >= 0; --i) {
        if (!m_images.at(i).toStrongRef())
            m_images.removeAt(i);
    }
}
