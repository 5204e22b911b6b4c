/*
 * Enciphers and deciphers the link's data with one key, picked when the object is made.
 * encryptData() stores the plaintext length beside the ciphertext so that decryptData() can cut
 * the padding; after decryptArray() that is left to the caller, who can use removePadding().
 */
#include "link/communicationsecurity.h"

#include "link/linksecrets.h"

#include <QFile>
#include <QSettings>
#include <QtEndian>

const char* const CommunicationSecurity::KeySetting = "panelLinkKey";

namespace {
// The built-in key in two halves, so it never sits in the binary as one string.
const quint64 communicationSecurityKeyHigh = 0xE24BDE0ACBD66373ull;
const quint64 communicationSecurityKeyLow = 0x7CC68D1ADACA14E4ull;
} // namespace

CommunicationSecurity::CommunicationSecurity()
    : m_aes(AesEncryption::AES_128, AesEncryption::ECB, AesEncryption::PKCS7)
    , m_key(linkKey())
{
}

QByteArray CommunicationSecurity::linkKey()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
    const QByteArray custom = QByteArray::fromHex(settings.value(QLatin1String(KeySetting)).toByteArray());
    // Any other length, an absent setting included, falls back to the built-in key.
    if (custom.size() == 16)
        return custom;
    QByteArray key(16, Qt::Uninitialized);
    // Big-endian order gives the same 16 bytes on every host, high half first.
    qToBigEndian(communicationSecurityKeyHigh, key.data());
    qToBigEndian(communicationSecurityKeyLow, key.data() + 8);
    return key;
}

QByteArray CommunicationSecurity::encryptArray(const QByteArray& plain) const
{
    return m_aes.encode(plain, m_key);
}

QByteArray CommunicationSecurity::decryptArray(const QByteArray& cipher) const
{
    return m_aes.decode(cipher, m_key);
}

EncryptedArray CommunicationSecurity::encryptData(const QByteArray& plain) const
{
    return EncryptedArray(quint32(plain.size()), encryptArray(plain));
}

QByteArray CommunicationSecurity::decryptData(const EncryptedArray& encrypted) const
{
    // A text of 20 bytes is deciphered to 32 and cut to 20. The bound keeps a size above INT_MAX
    // from turning negative in the cast.
    return decryptArray(encrypted.data).left(int(qMin<quint32>(encrypted.size, quint32(INT_MAX))));
}

QByteArray CommunicationSecurity::getfileData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
