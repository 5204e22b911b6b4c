#include "link/driverfiledownloader.h"

#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"

#include <QLoggingCategory>
#include <QThread>

#include <utility>

Q_LOGGING_CATEGORY(lcFileDownloader, "fileDownloader")

DriverFileDownloader::DriverFileDownloader(QObject* parent)
    : QObject(parent)
{
}

DriverFileDownloader::~DriverFileDownloader()
{
    if (m_session) {
        m_session->endFileRead(this);
        if (m_channelTaken)
            m_session->releaseFileChannel(channelHolder());
    }
}

const void* DriverFileDownloader::channelHolder() const
{
    return m_channelHolder ? m_channelHolder : this;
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

Upgrader_515_517_296* DriverFileDownloader::session() const { return m_session.data(); }

void DriverFileDownloader::setSession(Upgrader_515_517_296* session)
{
    if (!m_running)
        m_session = session;
}

void DriverFileDownloader::setAutoRemove(bool autoRemove)
{
    if (autoRemove == m_autoRemove)
        return;
    m_autoRemove = autoRemove;
    emit autoRemoveChanged(autoRemove);
}

void DriverFileDownloader::startDownload()
{
    if (m_running)
        return;
    m_errorString.clear();
    m_running = true;
    if (!m_session || !m_session->isLoggedIn() || m_session->thread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { fail(tr("the controller is not connected")); }, Qt::QueuedConnection);
        return;
    }
    // The file channel from the first request to the last block: a second transfer on the
    // session would take this file's blocks from the controller.
    QString refusal;
    if (!m_session->takeFileChannel(channelHolder(), tr("A file download"), &refusal)) {
        QMetaObject::invokeMethod(this, [this, refusal] { fail(refusal); }, Qt::QueuedConnection);
        return;
    }
    m_channelTaken = true;
    m_count = BlockCount();
    // From now on a logoff of the session ends this download before it goes out.
    m_session->beginFileRead(this);
    if (m_dstDevice && !m_dstDevice->isOpen())
        m_dstDevice->open(QIODevice::WriteOnly);
    QMetaObject::invokeMethod(this, [this] { step(true); }, Qt::QueuedConnection);
}

void DriverFileDownloader::requestNextPacket()
{
    step(false);
}

void DriverFileDownloader::cancel(const QString& reason)
{
    if (m_running)
        fail(reason);
}

void DriverFileDownloader::step(bool first)
{
    if (!m_running)
        return;
    if (!m_session) {
        fail(tr("the connection to the controller was lost"));
        return;
    }
    QString cancelled;
    if (m_session->takeDownloadCancel(&cancelled)) {
        fail(cancelled);
        return;
    }
    QByteArray request;
    if (first) {
        request = LinkFrame::make(Upgrader_515_517_296::CMD_READ_FILE, 35);
        LinkFrame::putText(request, 3, m_fileName.toUtf8(), LinkFrame::NameFieldSize);
    } else {
        request = LinkFrame::make(Upgrader_515_517_296::CMD_READ_NEXT_BLOCK, 3);
    }
    QByteArray frame;
    QString why;
    if (!m_session->readFileBlock(request, m_idleTimeoutMs, frame, &why)) {
        fail(why);
        return;
    }
    if (!m_running)
        return; // ended while the block came (a signal of the session's)
    const quint8 code = LinkFrame::code(frame);
    if (code == Upgrader_515_517_296::CMD_NACK) {
        fail(tr("refused by the controller (reason %1)").arg(LinkFrame::byteAt(frame, 3)));
        return;
    }
    if (code == Upgrader_515_517_296::CMD_TRANSFER_END) {
        // The end of the transfer: a whole file only when every announced byte came.
        const qint64 announced = qMax<qint64>(0, m_count.announced);
        if (m_count.received != announced) {
            failSpoiled(tr("the transfer ended with %1 of its %2 bytes").arg(m_count.received).arg(announced));
            return;
        }
        finish(true);
        return;
    }
    const quint8 expected = first ? Upgrader_515_517_296::CMD_READ_FILE : Upgrader_515_517_296::CMD_READ_NEXT_BLOCK;
    if (code != expected) {
        failSpoiled(tr("unexpected answer %1").arg(code));
        return;
    }
    int length = 0;
    bool more = false;
    QString problem;
    if (!takeBlock(frame, m_count, &length, &more, &problem)) {
        failSpoiled(problem);
        return;
    }
    if (first)
        emit downloadBegin();
    if (m_dstDevice) {
        if (m_dstDevice->write(frame.constData() + BlockDataOffset, length) != length) {
            fail(tr("the file could not be written: %1").arg(m_dstDevice->errorString()));
            return;
        }
        emit downloadProgress(qulonglong(m_count.received), qulonglong(m_count.announced));
    }
    if (!more) {
        finish(true);
        return;
    }
    // The next block in a later turn: what else waits for the session goes first.
    QMetaObject::invokeMethod(this, &DriverFileDownloader::requestNextPacket, Qt::QueuedConnection);
}

bool DriverFileDownloader::takeBlock(const QByteArray& frame, BlockCount& count, int* length, bool* more,
                                     QString* reason)
{
    if (frame.size() != BlockFrameSize) {
        // A block that says it is shorter lost data its length field still counts.
        *reason = tr("a file block came with %1 of its %2 bytes").arg(frame.size()).arg(BlockFrameSize);
        return false;
    }
    const int claimed = LinkFrame::get<quint16>(frame, 3);
    const qint64 fileSize = qint64(LinkFrame::get<quint32>(frame, 5));
    // Every block names the size of its file: one that names another is not of this file.
    if (count.announced < 0)
        count.announced = fileSize;
    if (fileSize != count.announced) {
        *reason = tr("a block of a file of %1 bytes came for this file of %2").arg(fileSize).arg(count.announced);
        return false;
    }
    *length = qMin(claimed, int(LinkFrame::BlockSize));
    *more = claimed >= LinkFrame::BlockSize;
    count.received += *length;
    if (count.received > count.announced || (!*more && count.received != count.announced)) {
        *reason = tr("%1 of its %2 bytes came").arg(count.received).arg(count.announced);
        return false;
    }
    return true;
}

void DriverFileDownloader::failSpoiled(const QString& reason)
{
    // The controller's side of the read stands where the session cannot follow it; closing
    // the connection ends it. The download ends first, with its reason.
    const QPointer<Upgrader_515_517_296> session = m_session;
    fail(reason);
    if (session)
        session->giveUpSession();
}

void DriverFileDownloader::fail(const QString& reason)
{
    m_errorString = tr("Reading \"%1\" failed: %2").arg(m_fileName, reason);
    qCWarning(lcFileDownloader).noquote() << m_errorString;
    finish(false);
}

void DriverFileDownloader::finish(bool result)
{
    if (!m_running)
        return;
    m_running = false;
    if (m_session) {
        m_session->endFileRead(this);
        if (std::exchange(m_channelTaken, false))
            m_session->releaseFileChannel(channelHolder());
    }
    if (m_autoRemove)
        deleteLater();
    emit downloadEnd(result);
    emit fileDownloadEnd(result, m_dstDevice);
}
