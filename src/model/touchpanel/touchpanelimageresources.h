#pragma once

#include "model/touchpanel/tpimageresource.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QWeakPointer>

class QIODevice;

// The pictures in use, one object per content, found again by id. Holds weak references
// only: a picture leaves when its last holder lets go. The image providers of the panel
// views read it from worker threads, hence the lock.
class TouchpanelImageResources : public QObject
{
    Q_OBJECT

public:
    static TouchpanelImageResources* getInstance();

    explicit TouchpanelImageResources(QObject* parent = nullptr);

    void addImage(QSharedPointer<TpImageResource> image);
    QSharedPointer<TpImageResource> addImageIfNotExists(QSharedPointer<TpImageResource> image);
    QSharedPointer<TpImageResource> addImageIfNotExists(const QByteArray& data);
    QSharedPointer<TpImageResource> addImageIfNotExists(QIODevice* device);
    QSharedPointer<TpImageResource> open(QString path);

    QSharedPointer<TpImageResource> imageResourceFromUrl(QString id);
    QImage imageFromUrl(QString id);

    QList<QSharedPointer<TpImageResource>> images();
    QHash<QSharedPointer<TpImageResource>, QSharedPointer<TpImageResource>> createResourceHash();

protected slots:
    void onImageDestroyed();

private:
    QList<QWeakPointer<TpImageResource>> m_images;

    static TouchpanelImageResources* m_instance;
    static QRecursiveMutex m_mutex;
};
