#include "link/driverfiledownloader.h"

#include "link/linkframe.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFileDownloader, "fileDownloader")

DriverFileDownloader::DriverFileDownloader(QObject* parent)
    : QObject(parent)
    , m_idleTimer(this) // moves with the downloader onto the session's thread
{
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(DefaultIdleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &DriverFileDownloader::idleTimeout);
}

void DriverFileDownloader::setFileName(QString fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

void DriverFileDownloader::setDstDevice(QIODevice* device)
{
    if (device == m_dstDevice)
        return;
    m_dstDevice = device;
    emit dstDeviceChanged(device);
}

void DriverFileDownloader::setSocket(QAbstractSocket* socket)
{
    if (socket == m_socket)
        return;
    detachSocket();
    m_socket = socket;
    emit socketChanged(socket);
}

void DriverFileDownloader::setAutoRemove(bool autoRemove)
{
    if (autoRemove == m_autoRemove)
        return;
    m_autoRemove = autoRemove;
    emit autoRemoveChanged(autoRemove);
}

void DriverFileDownloader::detachSocket()
{
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        disconnect(this, nullptr, m_socket, nullptr);
    }
}

void DriverFileDownloader::startDownload()
{
    m_errorString.clear();
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        m_running = true;
        QMetaObject::invokeMethod(this, [this] { fail(tr("the controller is not connected")); }, Qt::QueuedConnection);
        return;
    }
    connect(m_socket, &QAbstractSocket::readyRead, this, &DriverFileDownloader::readyRead, Qt::UniqueConnection);
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &DriverFileDownloader::bytesWritten, Qt::UniqueConnection);
    connect(m_socket, &QAbstractSocket::disconnected, this, &DriverFileDownloader::idleTimeout, Qt::UniqueConnection);
    if (m_dstDevice && !m_dstDevice->isOpen())
        m_dstDevice->open(QIODevice::WriteOnly);
    QByteArray request = LinkFrame::make(0x00, 35);
    LinkFrame::putText(request, 3, m_fileName.toUtf8(), LinkFrame::NameFieldSize);
    m_running = true;
    m_idleTimer.start();
    m_socket->write(request);
    // Data may be waiting already (a reply buffered before we connected).
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &DriverFileDownloader::readyRead, Qt::QueuedConnection);
}

void DriverFileDownloader::requestNextPacket()
{
    if (m_running && m_socket)
        m_socket->write(LinkFrame::make(0x01, 3));
}

void DriverFileDownloader::idleTimeout()
{
    if (!m_running)
        return;
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        fail(tr("the controller stopped sending"));
    else
        fail(tr("the connection to the controller was lost"));
}

void DriverFileDownloader::fail(const QString& reason)
{
    m_errorString = tr("Reading \"%1\" failed: %2").arg(m_fileName, reason);
    qCWarning(lcFileDownloader).noquote() << m_errorString;
    finish(false);
}

void DriverFileDownloader::finish(bool result)
{
    m_running = false;
    m_idleTimer.stop();
    if (m_autoRemove)
        deleteLater();
    detachSocket();
    emit downloadEnd(result);
    emit fileDownloadEnd(result, m_dstDevice);
}

void DriverFileDownloader::readyRead()
{
    while (m_running && m_socket && m_socket->bytesAvailable() > 0) {
        m_idleTimer.start();
        m_socket->startTransaction();
        char header[LinkFrame::HeaderSize];
        if (m_socket->peek(header, LinkFrame::HeaderSize) < LinkFrame::HeaderSize) {
            m_socket->rollbackTransaction();
            return;
        }
        const quint8 code = quint8(header[0]);
        int frameSize = 0;
        switch (code) {
        case 0x00:
        case 0x01: frameSize = BlockFrameSize; break;
        case 0x11: frameSize = 517; break;
        case 0x1A: frameSize = 15; break;
        case 0x22: frameSize = 67; break;
        case 0x32: frameSize = 4; break;
        case 0x2F: frameSize = 3; break;
        case 0x30: frameSize = 4; break;
        default:
            m_socket->rollbackTransaction();
            fail(tr("unexpected answer %1").arg(code));
            return;
        }
        if ((code == 0x00 || code == 0x01) && LinkFrame::totalLength(header) != BlockFrameSize) {
            // A block that says it is shorter lost data its length field still counts.
            m_socket->rollbackTransaction();
            fail(tr("a file block came with %1 of its %2 bytes").arg(LinkFrame::totalLength(header)).arg(BlockFrameSize));
            return;
        }
        if (m_socket->bytesAvailable() < frameSize) {
            m_socket->rollbackTransaction(); // the rest comes with a later read
            return;
        }
        const QByteArray frame = m_socket->read(frameSize);
        m_socket->commitTransaction();
        if (code == 0x30) {
            fail(tr("refused by the controller (reason %1)").arg(LinkFrame::byteAt(frame, 3)));
            return;
        }
        if (code == 0x2F) {
            m_socket->readAll();
            m_running = false;
            m_idleTimer.stop();
            emit downloadEnd(true);
            emit fileDownloadEnd(true, m_dstDevice);
            return;
        }
        if (code != 0x00 && code != 0x01)
            continue; // a reply of another request on the same socket
        if (code == 0x00)
            emit downloadBegin();
        const int claimed = LinkFrame::get<quint16>(frame, 3);
        const quint32 fileSize = LinkFrame::get<quint32>(frame, 5);
        const int length = qMin(claimed, int(LinkFrame::BlockSize));
        const bool more = claimed >= LinkFrame::BlockSize;
        if (more)
            QMetaObject::invokeMethod(this, &DriverFileDownloader::requestNextPacket, Qt::QueuedConnection);
        if (m_dstDevice) {
            m_dstDevice->write(frame.constData() + 9, length);
            emit downloadProgress(qulonglong(m_dstDevice->size()), qulonglong(fileSize));
        }
        if (!more) {
            finish(true);
            return;
        }
    }
}
