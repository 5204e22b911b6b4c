#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The values the device link keeps to itself: the firmware scrambler's key and table,
// the key and initialisation vector of touch-panel update archives, and the rule that
// makes a device's default password from its serial number. Each has a built-in value
// that the settings store (group "LinkSecrets") can replace; the controller emulator
// reads the same values, so both sides always agree.
class LinkSecrets
{
public:
    static quint32 scramblerStartKey();
    static QVector<quint32> scramblerTable(); // always 32 words
    static QByteArray archiveKey();           // 64 hexadecimal characters, used as is
    static QByteArray archiveIv();            // 16 characters
    // The default password of a device: made at run time from its serial text.
    static QString defaultPassword(const QString& serialText);
    static QString defaultPassword(quint32 packedSerial);
    // The login the touch panels ship with.
    static QString panelFactoryUsername();
    static QString panelFactoryPassword();

    // Settings keys, for tests and for the administrator who rotates them.
    static const char* const SettingsGroup;
};
