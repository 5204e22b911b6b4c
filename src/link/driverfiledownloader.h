#pragma once

#include <QAbstractSocket>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QTimer>

// Fetches one named file over a session's command socket, driven by readyRead, writing
// the bytes into a destination device as the blocks arrive.
class DriverFileDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QIODevice* dstDevice READ dstDevice WRITE setDstDevice NOTIFY dstDeviceChanged)
    Q_PROPERTY(QAbstractSocket* socket READ socket WRITE setSocket NOTIFY socketChanged)
    Q_PROPERTY(bool autoRemove READ autoRemove WRITE setAutoRemove NOTIFY autoRemoveChanged)

public:
    // A controller that stops answering ends the download after this long without data.
    static const int DefaultIdleTimeoutMs = 10000;
    // A file block travels whole: header, data length, file size and 1,024 data bytes.
    static const int BlockFrameSize = 1033;

    explicit DriverFileDownloader(QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    QIODevice* dstDevice() const { return m_dstDevice; }
    QAbstractSocket* socket() const { return m_socket; }
    bool autoRemove() const { return m_autoRemove; }
    // Why the last download failed; empty after a success.
    QString errorString() const { return m_errorString; }
    int idleTimeoutMs() const { return m_idleTimer.interval(); }
    void setIdleTimeoutMs(int ms) { m_idleTimer.setInterval(ms); }

public slots:
    void startDownload();
    void setFileName(QString fileName);
    void setDstDevice(QIODevice* device);
    void setSocket(QAbstractSocket* socket);
    void setAutoRemove(bool autoRemove);

signals:
    void downloadBegin();
    void downloadProgress(qulonglong readBytes, qulonglong totalSize);
    void downloadEnd(bool result);
    void fileDownloadEnd(bool result, QIODevice* dstDevice);
    void fileNameChanged(QString fileName);
    void dstDeviceChanged(QIODevice* device);
    void socketChanged(QAbstractSocket* socket);
    void autoRemoveChanged(bool autoRemove);

private slots:
    void readyRead();
    void requestNextPacket();
    void bytesWritten() {}
    void idleTimeout();

private:
    void finish(bool result);
    void fail(const QString& reason);
    void detachSocket();

    QString m_fileName;
    QIODevice* m_dstDevice = nullptr;
    QPointer<QAbstractSocket> m_socket;
    bool m_autoRemove = false;
    bool m_running = false;
    QTimer m_idleTimer;
    QString m_errorString;
};
