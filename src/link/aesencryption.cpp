/*
 * Turns bytes into AES ciphertext and back, a whole message per call. encode() pads to whole
 * blocks and decode() refuses partial ones, so run() gets whole blocks from both; it checks key
 * and vector, sets up an OpenSSL context and works in either direction. No cipher state passes
 * from one call to the next, and a failure comes back as an empty array, which the caller has to
 * check for.
 */
#include "link/aesencryption.h"

#include <openssl/evp.h>

#include <memory>

AesEncryption::AesEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level)
    , m_mode(mode)
    , m_padding(padding)
{
}

int AesEncryption::keyLength() const
{
    switch (m_level) {
    case AES_128:
        return 16;
    case AES_192:
        return 24;
    case AES_256:
        return 32;
    }
    return 16;
}

QByteArray AesEncryption::encode(const QByteArray& plain, const QByteArray& key, const QByteArray& iv) const
{
    QByteArray padded = plain;
    // With PKCS7, 20 bytes leave a rest of 4 and gain 12 bytes of value 12, giving 32; ZERO adds
    // 12 zeros here but nothing to 16 or 32 bytes.
    const int rest = plain.size() % BlockSize;
    if (m_padding == PKCS7) {
        // Always at least one byte, so a whole block is added to aligned input.
        const int count = BlockSize - rest;
        padded.append(QByteArray(count, char(count)));
    } else if (rest != 0) {
        padded.append(QByteArray(BlockSize - rest, '\0'));
    }
    return run(true, padded, key, iv);
}

QByteArray AesEncryption::decode(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv) const
{
    if (cipher.size() % BlockSize != 0)
        return QByteArray();
    return run(false, cipher, key, iv);
}

QByteArray AesEncryption::removePadding(const QByteArray& decoded) const
{
    if (decoded.isEmpty())
        return decoded;
    if (m_padding == ZERO) {
        int end = decoded.size();
        while (end > 0 && decoded.at(end - 1) == '\0')
            --end;
        return decoded.left(end);
    }
    // The last byte tells the count: an ending of 3, 3, 3 drops three bytes, while 5, 3, 3 is not
    // padding and stays.
    const int count = quint8(decoded.at(decoded.size() - 1));
    if (count < 1 || count > BlockSize || count > decoded.size())
        return decoded;
    for (int i = decoded.size() - count; i < decoded.size(); ++i) {
        if (quint8(decoded.at(i)) != count)
            return decoded;
    }
    return decoded.left(decoded.size() - count);
}

QByteArray AesEncryption::run(bool encrypt, const QByteArray& input, const QByteArray& key, const QByteArray& iv) const
{
    const int keySize = keyLength();
    // OpenSSL reads keySize bytes from the bare pointer, so a shorter key would be read past its
    // end.
    if (key.size() < keySize)
        return QByteArray();
    if (m_mode == CBC && iv.size() != BlockSize)
        return QByteArray();
    if (input.isEmpty())
        return QByteArray("");

    const EVP_CIPHER* cipher = nullptr;
    switch (m_level) {
    case AES_128:
        cipher = m_mode == ECB ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
        break;
    case AES_192:
        cipher = m_mode == ECB ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
        break;
    case AES_256:
        cipher = m_mode == ECB ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
        break;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return QByteArray();
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = m_mode == CBC ? reinterpret_cast<const unsigned char*>(iv.constData()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return QByteArray();
    // The padding is ours: OpenSSL only ever sees whole blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // EVP_CipherUpdate may by contract write up to a block more than its input; the surplus is cut
    // by the resize below.
    QByteArray output(input.size() + BlockSize, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()), input.size()) != 1)
        return QByteArray();
    // With padding off this adds no bytes, but it fails if a partial block is left over.
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1)
        return QByteArray();
    output.resize(written + tail);
    return output;
}
