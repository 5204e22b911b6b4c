#pragma once

#include "core/softwareversion.h"

#include <QFileInfo>
#include <QIODevice>
#include <QObject>
#include <QPointer>

// Reads the protected header of a touch-panel update archive and tells which system
// ("rootfs") and application ("app") versions the archive carries.
class UpgArchReader : public QObject
{
    Q_OBJECT

public:
    enum UpgradeType { SystemUpgrade = 0, ApplicationApgrade = 1 };
    Q_ENUM(UpgradeType)

    struct Version
    {
        UpgradeType type = SystemUpgrade;
        SoftwareVersion version;
        QString toString() const { return version.toString(); }
    };

    enum { HeaderSize = 2624, DigestSize = 32, EntrySize = 80, MaxEntries = 32 };

    explicit UpgArchReader(QObject* parent = nullptr);

    Version systemVersion() const { return m_system; }
    Version applicationVersion() const { return m_application; }
    // Whether the last input's header deciphered and matched its digest.
    bool isHeaderValid() const { return m_headerValid; }
    QIODevice* input() const { return m_input; }
    void decryptHeader();
    void printVersion() {}

    // Packed entry version: bits 0-5, 6-11, 12-19, 20-27.
    static SoftwareVersion unpackVersion(quint32 packed);

public slots:
    void setInput(QIODevice* device);
    void setFileInfo(QFileInfo info);

private:
    QPointer<QIODevice> m_input;
    Version m_system{SystemUpgrade, SoftwareVersion()};
    Version m_application{ApplicationApgrade, SoftwareVersion()};
    bool m_headerValid = false;
};
