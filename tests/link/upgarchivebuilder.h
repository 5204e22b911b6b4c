#pragma once

// Builds the enciphered header of an update archive as the maker's packer writes it, with
// the openssl tool. Empty when the tool is missing.

#include "support/childprocess.h"
#include "link/linksecrets.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QtEndian>

#include <cstring>

namespace nvtest {

struct UpgArchiveEntry
{
    QByteArray name;
    quint32 packed;  // version: bits 0-5, 6-11, 12-19, 20-27
};

inline quint32 packUpgVersion(quint32 a, quint32 b, quint32 c, quint32 d)
{
    return a | b << 6 | c << 12 | d << 20;
}

inline QByteArray makeUpgArchiveHeader(const QList<UpgArchiveEntry>& entries, bool breakDigest = false)
{
    QByteArray block(2592, '\0');
    qToLittleEndian<quint32>(quint32(entries.size()), block.data() + 4); // entry count
    for (int i = 0; i < entries.size(); ++i) {
        char* entry = block.data() + 32 + 80 * i;
        qToLittleEndian<quint32>(entries.at(i).packed, entry + 12); // packed version
        std::memcpy(entry + 16, entries.at(i).name.constData(), size_t(entries.at(i).name.size()));
    }
    const ChildProcess::Result openssl = ChildProcess::run(
        QStringLiteral("openssl"),
        {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-nopad"), QStringLiteral("-K"),
         QString::fromLatin1(LinkSecrets::archiveKey().left(32).toHex()), QStringLiteral("-iv"),
         QString::fromLatin1(LinkSecrets::archiveIv().toHex())},
        10000, block);
    if (!openssl.finished)
        return QByteArray();
    const QByteArray cipher = openssl.output;
    QByteArray digest = QCryptographicHash::hash(block, QCryptographicHash::Sha256);
    if (breakDigest)
        digest[0] = char(digest.at(0) ^ 1);
    return digest + cipher;
}

} // namespace nvtest
