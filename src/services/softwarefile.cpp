/*
 * Copies a network reply into a device as the data arrives: each progress signal opens the device
 * if it is closed, writes what the reply has buffered and passes the progress on. Once opening or
 * writing fails, m_deviceError is set, which stops further writing and decides what replyError()
 * and errorString() return, and the transfer is aborted. The end of the reply closes the device
 * before finished() goes out.
 */
#include "services/softwarefile.h"

#include <QCoreApplication>
#include <QIODevice>

SoftwareFile::SoftwareFile(QNetworkReply* reply, QIODevice* device, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_device(device)
{
    if (!reply)
        return;
    reply->setParent(this);
    connect(reply, &QNetworkReply::downloadProgress, this, &SoftwareFile::onDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &SoftwareFile::onFinished);
}

QNetworkReply::NetworkError SoftwareFile::replyError() const
{
    // Checked before the reply: a device failure aborts it, so its own error would read as a
    // cancelled operation.
    if (!m_deviceError.isEmpty())
        return QNetworkReply::UnknownContentError;
    return m_reply ? m_reply->error() : QNetworkReply::NoError;
}

QString SoftwareFile::errorString() const
{
    if (!m_deviceError.isEmpty())
        return m_deviceError;
    return m_reply && m_reply->error() != QNetworkReply::NoError ? m_reply->errorString() : QString();
}

void SoftwareFile::abort()
{
    if (m_reply)
        m_reply->abort();
    emit aborted();
}

int SoftwareFile::percentage(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (bytesTotal <= 0 || bytesReceived <= 0)
        return 0;
    // Divided as doubles, then cut, so 1 of 3 bytes gives 33. The cap holds when more arrives than
    // was announced.
    return qMin(100, int(double(bytesReceived) / double(bytesTotal) * 100.0));
}

void SoftwareFile::failOnDevice()
{
    m_deviceError = QCoreApplication::translate("SoftwareFile", "The downloaded file cannot be written: %1")
                        .arg(m_device ? m_device->errorString() : QString());
    // Nothing can be kept: stop the transfer; finished() still follows.
    if (m_reply && m_reply->isRunning())
        m_reply->abort();
}

void SoftwareFile::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (m_deviceError.isEmpty() && m_device) {
        if (!m_device->isOpen() && !m_device->open(QIODevice::WriteOnly))
            failOnDevice();
        else if (m_reply && m_reply->isOpen()) {
            const QByteArray data = m_reply->readAll();
            if (!data.isEmpty() && m_device->write(data) != data.size())
                failOnDevice();
        }
    }
    emit downloadProgress(bytesReceived, bytesTotal);
    emit downloadPercentageProgress(percentage(bytesReceived, bytesTotal));
}

void SoftwareFile::onFinished()
{
    if (m_device && m_device->isOpen())
        m_device->close();
    emit finished();
}
