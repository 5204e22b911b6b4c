#include "link/panelfilesender.h"

#include "link/nv268.h"
#include "link/upgrader_nv268.h"

PanelFileSender::PanelFileSender(Upgrader_NV268* session, QAbstractSocket* socket, QIODevice* device, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_socket(socket)
    , m_device(device)
    , m_buffer(ChunkSize, '\0')
{
    connect(socket, &QAbstractSocket::readyRead, this, &PanelFileSender::readyRead);
    connect(socket, &QAbstractSocket::bytesWritten, this, &PanelFileSender::bytesWritten);
    // A panel that goes away or falls silent mid-update ends it, instead of leaving it waiting for ever.
    connect(socket, &QAbstractSocket::disconnected, this,
            [this] { fail(tr("the touch panel closed the connection")); });
    m_ackTimer.setSingleShot(true);
    m_ackTimer.setInterval(5000);
    connect(&m_ackTimer, &QTimer::timeout, this, [this] { fail(tr("the touch panel stopped answering")); });
}

PanelFileSender::~PanelFileSender()
{
    if (m_session)
        m_session->endFileSend(this);
    if (m_device)
        m_device->deleteLater();
}

void PanelFileSender::startSending()
{
    m_stream.setDevice(m_device);
    m_fileSize = int(qMin<qint64>(m_device->size(), INT_MAX));
    if (m_session)
        emit m_session->uploadBegin();
    sendNext();
}

void PanelFileSender::sendNext()
{
    if (m_done || !m_session || !m_socket)
        return;
    if (m_stream.atEnd()) {
        m_done = true;
        m_session->endFileSend(this);
        emit finished();
        emit m_session->uploadEnd(true);
        return;
    }
    const int read = m_stream.readRawData(m_buffer.data(), ChunkSize);
    if (read < 0) {
        fail(tr("the update file could not be read"));
        return;
    }
    Nv268::msgFileData chunk;
    chunk.fileTotalSize = m_fileSize;
    chunk.partDataSize = read;
    chunk.flag = m_chunksSent == 0 ? 0 : 1;
    chunk.fileName = QLatin1String(Nv268::UpdateFileName);
    chunk.data = m_buffer.left(read);
    Nv268::msgHeader header;
    header.code = qint8(Nv268::ReqUpdateChunk);
    // Through the session, which lets no other exchange in until the acknowledgement.
    if (!m_session->sendUpdateChunk(this, m_session->createMessage(header, chunk, false))) {
        fail(tr("the chunk could not be sent to the touch panel"));
        return;
    }
    m_awaiting = true;
    m_ackTimer.start();
    ++m_chunksSent;
}

void PanelFileSender::readyRead()
{
    // Only the acknowledgement of our chunk is ours; another exchange's reply is not.
    if (m_done || !m_awaiting || !m_session || !m_socket)
        return;
    QByteArray acknowledgement;
    if (!m_session->readResponse(m_socket.data(), acknowledgement, Nv268::RspUpdateChunk))
        return;
    m_awaiting = false;
    m_ackTimer.stop();
    // The next chunk in a later turn: an exchange that waited for this acknowledgement goes first.
    QMetaObject::invokeMethod(this, &PanelFileSender::sendNext, Qt::QueuedConnection);
}

void PanelFileSender::bytesWritten(qint64 bytes)
{
    if (m_done || !m_session || m_fileSize <= 0)
        return;
    m_bytesWritten += bytes;
    emit m_session->uploadProgressPercentage(int(m_bytesWritten * 100 / m_fileSize));
}

void PanelFileSender::interrupt()
{
    fail(QString());
}

void PanelFileSender::fail(const QString& reason)
{
    if (m_done)
        return;
    m_done = true;
    m_awaiting = false;
    m_ackTimer.stop();
    if (m_session) {
        m_session->endFileSend(this);
        if (!reason.isEmpty())
            emit m_session->updateFailed(reason);
        emit m_session->uploadEnd(false);
    }
    if (m_socket)
        disconnect(m_socket.data(), nullptr, this, nullptr);
    deleteLater();
}
