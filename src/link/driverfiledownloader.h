#pragma once

#include <QIODevice>
#include <QObject>
#include <QPointer>

class Upgrader_515_517_296;

// Fetches one named file through a controller session, block by block: each request and
// its answer are one exchange of the session's, and the next block is asked for in a
// later turn of the session's event loop, so that the session's other exchanges (the
// window's queries, the monitoring) take their turns between the blocks. The bytes go
// into a destination device as the blocks arrive.
class DriverFileDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QIODevice* dstDevice READ dstDevice WRITE setDstDevice NOTIFY dstDeviceChanged)
    Q_PROPERTY(bool autoRemove READ autoRemove WRITE setAutoRemove NOTIFY autoRemoveChanged)

public:
    // A controller that stops answering ends the download after this long without data.
    static const int DefaultIdleTimeoutMs = 10000;
    // A file block travels whole: header, data length, file size and 1,024 data bytes.
    static const int BlockFrameSize = 1033;
    static const int BlockDataOffset = 9;

    // A file's blocks as they come: the size the first one named (-1 before it) and the
    // data bytes taken so far.
    struct BlockCount
    {
        qint64 announced = -1;
        qint64 received = 0;
    };
    // Takes one block of a file into its count: each block comes whole, names the file size
    // the first one named, and the bytes add up to it, never more and, at the last block,
    // never fewer. False, with the reason, for a block that breaks one of these; otherwise
    // `length` is what it carries and `more` whether another block follows.
    static bool takeBlock(const QByteArray& frame, BlockCount& count, int* length, bool* more, QString* reason);

    explicit DriverFileDownloader(QObject* parent = nullptr);
    ~DriverFileDownloader() override;

    QString fileName() const { return m_fileName; }
    QIODevice* dstDevice() const { return m_dstDevice; }
    // The session the blocks are read through; it must live on this downloader's thread.
    Upgrader_515_517_296* session() const;
    void setSession(Upgrader_515_517_296* session);
    bool autoRemove() const { return m_autoRemove; }
    bool isRunning() const { return m_running; }
    // Why the last download failed; empty after a success.
    QString errorString() const { return m_errorString; }
    int idleTimeoutMs() const { return m_idleTimeoutMs; }
    // The transfer this read is part of (several files read as one), which holds the
    // session's file channel with it; none: the read holds it alone.
    void setChannelHolder(const void* holder) { m_channelHolder = holder; }
    void setIdleTimeoutMs(int ms) { m_idleTimeoutMs = ms; }

public slots:
    void startDownload();
    // Ends a running download at once as failed, for this reason.
    void cancel(const QString& reason);
    void setFileName(QString fileName);
    void setDstDevice(QIODevice* device);
    void setAutoRemove(bool autoRemove);

signals:
    void downloadBegin();
    void downloadProgress(qulonglong readBytes, qulonglong totalSize);
    void downloadEnd(bool result);
    void fileDownloadEnd(bool result, QIODevice* dstDevice);
    void fileNameChanged(QString fileName);
    void dstDeviceChanged(QIODevice* device);
    void autoRemoveChanged(bool autoRemove);

private slots:
    void requestNextPacket();

private:
    // Sends the request and takes its answer; false when the download ended on it.
    void step(bool first);
    void finish(bool result);
    void fail(const QString& reason);
    // Fails the download on what the controller sent, and gives the session up.
    void failSpoiled(const QString& reason);

    QString m_fileName;
    QIODevice* m_dstDevice = nullptr;
    QPointer<Upgrader_515_517_296> m_session;
    bool m_autoRemove = false;
    bool m_running = false;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    QString m_errorString;
    const void* channelHolder() const;
    const void* m_channelHolder = nullptr;
    bool m_channelTaken = false;
    BlockCount m_count;
};
