/*
 * Keeps a pointer both as bytes under a drag format and in a hash, and reads it back from the hash
 * alone, so the bytes never become an address.
 */
#include "editing/pointermimedata.h"

#include <QDataStream>

const QString PointerMimeData::m_defaultFormat = QStringLiteral("void*");

void PointerMimeData::setPointerData(const QString& format, void* pointer)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << qint64(reinterpret_cast<quintptr>(pointer));
    m_pointers.insert(format, pointer);
    setData(format, payload);
}

void* PointerMimeData::pointerData(const QString& format) const
{
    // Data set under the format by other means than setPointerData carries no pointer.
    return hasFormat(format) ? m_pointers.value(format, nullptr) : nullptr;
}

void* PointerMimeData::pointerFrom(const QMimeData* data, const QString& format)
{
    // The cast gives null for null data as well as for foreign objects.
    const auto* own = qobject_cast<const PointerMimeData*>(data);
    return own ? own->pointerData(format) : nullptr;
}
