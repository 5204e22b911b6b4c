#include "link/firmware.h"

#include "link/crypt.h"

#include <QFile>
#include <QFileInfo>

Firmware::Firmware(QObject* parent)
    : QObject(parent)
{
}

Firmware::Firmware(const Firmware& other)
    : QObject(other.parent())
    , m_version(other.m_version)
    , m_versionStruct(other.m_versionStruct)
    , m_buffer(other.m_buffer)
{
}

Firmware& Firmware::operator=(const Firmware& other)
{
    m_version = other.m_version;
    m_versionStruct = other.m_versionStruct;
    m_buffer = other.m_buffer;
    return *this;
}

Firmware::OpenState Firmware::open(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return NoFile;
    if (info.size() != FileSize)
        return IncorrectSize;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CouldntOpenFile;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.size() != FileSize)
        return CouldntOpenFile;
    m_buffer = bytes;

    const QByteArray image = Crypt().decrypt(bytes);
    std::memcpy(m_versionStruct.bytes, image.constData() + FileSize - version_struct_t::Size, version_struct_t::Size);
    if (Crypt::crc32c(0, image.constData(), FileSize - 4) != m_versionStruct.crc())
        return IncorrectChecksum;
    m_version.fromString(QString::fromLatin1(m_versionStruct.versionText()));
    return Opened;
}
