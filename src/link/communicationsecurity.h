#pragma once

#include "link/aesencryption.h"

#include <QByteArray>
#include <QString>

// Ciphertext together with the length of its plaintext, so the padding can be cut off.
struct EncryptedArray
{
    EncryptedArray(quint32 plainSize = 0, const QByteArray& cipher = QByteArray())
        : size(plainSize)
        , data(cipher)
    {
    }

    quint32 size;
    QByteArray data;
};

// The cipher of the touch-panel link: AES-128, ECB, PKCS #7 padding, one key shared by the
// program and every panel. The key has a built-in value that the settings store can
// replace (group "LinkSecrets", key "panelLinkKey", 32 hexadecimal characters).
class CommunicationSecurity
{
public:
    CommunicationSecurity();

    QByteArray encryptArray(const QByteArray& plain) const;
    // The padding stays at the end of the result.
    QByteArray decryptArray(const QByteArray& cipher) const;
    EncryptedArray encryptData(const QByteArray& plain) const;
    // decryptArray() cut to the plaintext length.
    QByteArray decryptData(const EncryptedArray& encrypted) const;
    // Deciphered bytes without their padding; bytes whose padding does not check out
    // come back unchanged.
    QByteArray removePadding(const QByteArray& decrypted) const { return m_aes.removePadding(decrypted); }

    static QByteArray getfileData(const QString& path);

    static QByteArray linkKey();
    static const char* const KeySetting;

private:
    AesEncryption m_aes;
    QByteArray m_key;
};
