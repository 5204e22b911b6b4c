#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QIODevice;

// Writes one download into a device as the data arrives.
class SoftwareFile : public QObject
{
    Q_OBJECT

public:
    // Takes the reply as a child; the device stays the caller's.
    SoftwareFile(QNetworkReply* reply, QIODevice* device, QObject* parent = nullptr);

    QIODevice* device() const { return m_device; }
    QNetworkReply* reply() const { return m_reply; }
    // NoError on success, OperationCanceledError after abort(), UnknownContentError when
    // the target could not be opened or written, else the network's error.
    QNetworkReply::NetworkError replyError() const;
    QString errorString() const;

public slots:
    void abort();
    // Whole percent of a download; 0 while the total is unknown (-1) or 0.
    int percentage(qlonglong bytesReceived, qlonglong bytesTotal);

signals:
    void finished();
    void aborted();
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadPercentageProgress(int prgress);

private slots:
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onFinished();

private:
    void failOnDevice();

    QPointer<QNetworkReply> m_reply;
    QPointer<QIODevice> m_device;
    QString m_deviceError;
};
