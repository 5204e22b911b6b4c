#pragma once

#include <QByteArray>

// AES block cipher on OpenSSL's libcrypto, configured per use: key size, block mode and
// padding are chosen when the object is made, the key (and the initialisation vector in
// CBC mode) with every call. encode() pads, decode() leaves the padding in place: callers
// that know the plaintext length cut it themselves, others call removePadding().
class AesEncryption
{
public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1 };
    enum Padding { ZERO = 0, PKCS7 = 1 };

    static const int BlockSize = 16;

    AesEncryption(Aes level, Mode mode, Padding padding = PKCS7);

    // Keys longer than the key size are cut to it; a shorter key, or a CBC vector that is
    // not one block long, gives an empty result.
    QByteArray encode(const QByteArray& plain, const QByteArray& key, const QByteArray& iv = QByteArray()) const;
    // The input must be whole blocks; anything else gives an empty result.
    QByteArray decode(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv = QByteArray()) const;
    // Strips this object's padding from decoded bytes; PKCS #7 padding that does not check
    // out leaves the bytes as they are.
    QByteArray removePadding(const QByteArray& decoded) const;

    int keyLength() const;

private:
    QByteArray run(bool encrypt, const QByteArray& input, const QByteArray& key, const QByteArray& iv) const;

    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
