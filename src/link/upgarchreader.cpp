#include "link/upgarchreader.h"

#include "link/aesencryption.h"
#include "link/linkframe.h"
#include "link/linksecrets.h"

#include <QCryptographicHash>
#include <QFile>

UpgArchReader::UpgArchReader(QObject* parent)
    : QObject(parent)
{
}

SoftwareVersion UpgArchReader::unpackVersion(quint32 packed)
{
    return SoftwareVersion(int(packed & 0x3F), int((packed >> 6) & 0x3F), int((packed >> 12) & 0xFF),
                           int((packed >> 20) & 0xFF));
}

void UpgArchReader::setInput(QIODevice* device)
{
    m_input = device;
    decryptHeader();
    m_input = nullptr;
}

void UpgArchReader::setFileInfo(QFileInfo info)
{
    if (!info.exists())
        return;
    QFile file(info.absoluteFilePath());
    m_input = &file;
    decryptHeader();
    m_input = nullptr;
}

void UpgArchReader::decryptHeader()
{
    m_headerValid = false;
    if (!m_input)
        return;
    if (!m_input->isOpen() && !m_input->open(QIODevice::ReadOnly))
        return;
    const QByteArray header = m_input->read(HeaderSize);
    QByteArray block;
    if (header.size() == HeaderSize) {
        const AesEncryption aes(AesEncryption::AES_256, AesEncryption::CBC, AesEncryption::ZERO);
        block = aes.decode(header.mid(DigestSize), LinkSecrets::archiveKey(), LinkSecrets::archiveIv());
    }
    if (block.size() != HeaderSize - DigestSize
        || QCryptographicHash::hash(block, QCryptographicHash::Sha256) != header.left(DigestSize)) {
        m_system = {SystemUpgrade, SoftwareVersion()};
        m_application = {ApplicationApgrade, SoftwareVersion()};
        return;
    }
    m_headerValid = true;
    const int count = int(qMin<quint32>(LinkFrame::get<quint32>(block, 4), MaxEntries));
    for (int i = 0; i < count; ++i) {
        const int offset = 32 + EntrySize * i;
        const SoftwareVersion version = unpackVersion(LinkFrame::get<quint32>(block, offset + 12));
        const QString name = QString::fromLatin1(LinkFrame::textAt(block, offset + 16, EntrySize - 16));
        if (name == QLatin1String("rootfs"))
            m_system = {SystemUpgrade, version};
        else if (name == QLatin1String("app"))
            m_application = {ApplicationApgrade, version};
    }
}
