#pragma once

#include "link/firmwareversion.h"
#include "link/version_struct_t.h"

#include <QByteArray>
#include <QObject>

// One controller firmware file ("*.upg"): the scrambled bytes as read, the version block
// of the unscrambled image and its version. Copyable, so it can travel by value to a session.
class Firmware : public QObject
{
    Q_OBJECT

public:
    enum OpenState { Opened = 0, IncorrectFileFormat = 1, IncorrectSize = 2, IncorrectChecksum = 3, NoFile = 4, CouldntOpenFile = 5 };
    Q_ENUM(OpenState)

    static const int FileSize = 786432;

    explicit Firmware(QObject* parent = nullptr);
    Firmware(const Firmware& other);
    Firmware& operator=(const Firmware& other);

    OpenState open(const QString& path);

    FirmwareVersion firmwareVersion() const { return m_version; }
    const version_struct_t& versionStruct() const { return m_versionStruct; }
    const QByteArray& buffer() const { return m_buffer; }

private:
    FirmwareVersion m_version;
    version_struct_t m_versionStruct;
    QByteArray m_buffer;
};
Q_DECLARE_METATYPE(Firmware)
