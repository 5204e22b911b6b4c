/*
 * Loads a picture from bytes, a device or a file and derives its id from the content, so equal
 * bytes get equal ids. The loading paths meet in takeBytes, which fills the digest, MIME type and
 * decoded image and then the id. The size must be set before it runs, since createUrl puts it into
 * the id.
 */
#include "model/touchpanel/tpimageresource.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>

TpImageResource::TpImageResource(QObject* parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the copy is built as a new object under the same parent and takes
// over the fields one by one.
TpImageResource::TpImageResource(const TpImageResource& other)
    : QObject(other.parent())
    , m_fileData(other.m_fileData)
    , m_digest(other.m_digest)
    , m_size(other.m_size)
    , m_mimeType(other.m_mimeType)
    , m_id(other.m_id)
    , m_image(other.m_image)
{
}

TpImageResource::TpImageResource(const QByteArray& data)
    : QObject(nullptr)
{
    fromByteArray(data);
}

TpImageResource::TpImageResource(QIODevice* device)
    : QObject(nullptr)
{
    readDevice(device);
}

void TpImageResource::readDevice(QIODevice* device)
{
    if (!device)
        return;
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return;
    // A device that was already open is read from its current position, not from its start.
    fromByteArray(device->readAll());
}

// Digest, MIME type and image from the bytes; the id only when they decode.
bool TpImageResource::takeBytes(const QByteArray& data)
{
    m_digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    m_mimeType = QMimeDatabase().mimeTypeForData(data);
    m_image = QImage::fromData(data);
    if (m_image.isNull()) {
        m_id = QString();
        return false;
    }
    m_id = createUrl();
    return true;
}

bool TpImageResource::fromByteArray(const QByteArray& data)
{
    m_fileData = data;
    m_size = data.size();
    if (takeBytes(data))
        return true;
    // Bytes that are no picture are not kept.
    m_fileData.clear();
    m_size = 0;
    return false;
}

bool TpImageResource::open(const QString& path)
{
    QFile file(path);
    // Failing here leaves the current picture untouched.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    m_fileData = file.readAll();
    m_size = file.size();
    return takeBytes(m_fileData);
}

void TpImageResource::clear()
{
    m_fileData.clear();
    m_digest.clear();
    m_size = 0;
    m_mimeType = QMimeType();
    m_id = QString();
    m_image = QImage();
}

// QMimeType reads the type's description file again for every copy it is asked about; a
// project with many images would parse the same few files once per image.
static QString preferredSuffixOf(const QMimeType& type)
{
    static QMutex mutex;
    static QHash<QString, QString> suffixes;
    QMutexLocker lock(&mutex);
    auto it = suffixes.constFind(type.name());
    if (it == suffixes.constEnd())
        it = suffixes.insert(type.name(), type.preferredSuffix());
    // The string is copied into the return value before the lock is released, so a later insertion
    // cannot disturb it.
    return it.value();
}

QString TpImageResource::createUrl()
{
    // A PNG of 2048 bytes gives the 64 hex digits of its SHA-256, then _2048_png.
    return QStringLiteral("%1_%2_%3")
        .arg(QString::fromLatin1(m_digest.toHex()))
        .arg(m_size)
        .arg(preferredSuffixOf(m_mimeType));
}

QImage TpImageResource::image() const
{
    return m_image;
}

QByteArray& TpImageResource::fileData()
{
    // A reference to the bytes themselves: writing through it does not refresh the digest, size,
    // id or image.
    return m_fileData;
}

QString TpImageResource::urlPrefix()
{
    return QStringLiteral("image://panel_texture/");
}

QUrl TpImageResource::url() const
{
    return QUrl(urlPrefix() + m_id);
}

QUrl TpImageResource::idUrl() const
{
    // The id alone, without the prefix that url() puts in front.
    return QUrl(m_id);
}
