#pragma once

#include <QHash>
#include <QMimeData>
#include <QString>

// Drag data that hands one object over inside the process, as a raw pointer. The pointer
// is announced as the format's data (signed 64-bit, big-endian) and kept in the object;
// it is only ever read back from our own object, so a drag from another program that
// offers the same format name yields no pointer.
class PointerMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString m_defaultFormat;

    PointerMimeData() = default;

    void setPointerData(void* pointer) { setPointerData(m_defaultFormat, pointer); }
    void setPointerData(const QString& format, void* pointer);
    void* pointerData() const { return pointerData(m_defaultFormat); }
    // Null when the format is absent.
    void* pointerData(const QString& format) const;

    // The pointer under the format when the data is our own object; null otherwise.
    static void* pointerFrom(const QMimeData* data, const QString& format);

private:
    QHash<QString, void*> m_pointers;
};
