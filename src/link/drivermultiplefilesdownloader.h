#pragma once

#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

class DriverFileDownloader;
class Upgrader;

// Fetches a list of files one after the other through one inner downloader.
class DriverMultipleFilesDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Upgrader* upgrader READ upgrader WRITE setUpgrader NOTIFY upgraderChanged)

public:
    struct FileData
    {
        QString fileName;
        QSharedPointer<QIODevice> device;
    };

    explicit DriverMultipleFilesDownloader(QObject* parent = nullptr);
    ~DriverMultipleFilesDownloader() override;
    static void registerMetaTypes();

    Upgrader* upgrader() const;
    qint64 getAllFileSize() const { return m_totalSize; }
    void prepareDownloader(const QString& fileName, QIODevice* device);
    DriverFileDownloader* fileDownloader() const { return m_downloader; }
    // What the files are read for, as the refusal of another transfer names it meanwhile
    // ("A configuration download").
    void setTransferName(const QString& name) { m_transferName = name; }
    // Why the download failed; empty after a success.
    QString errorString() const;

public slots:
    void setUpgrader(Upgrader* upgrader);
    void setFileNames(QStringList names);
    void setIODevices(QList<QPair<QString, QSharedPointer<QIODevice>>> files);
    void startDownload();

signals:
    void progressPercentage(int progress);
    void allFilesDownloaded(bool result);
    void downloadingFinished(bool result, QList<QSharedPointer<QIODevice>> files);
    void downloadingFinished2(bool result, QList<DriverMultipleFilesDownloader::FileData> files);
    void upgraderChanged(Upgrader* upgrader);

private slots:
    void updateDownloadProgress(qlonglong read, qlonglong total);
    void onFileDownloadEnd(bool result);

private:
    void finishAll();
    // Ends the whole download as failed; a file meant to replace one on disk is dropped.
    void failAll(const QString& error = QString());
    void releaseChannel();

    // Cleared when the session goes first (a download it parents goes with it).
    QPointer<Upgrader> m_upgrader;
    DriverFileDownloader* m_downloader = nullptr;
    QList<FileData> m_files;
    int m_position = 0;
    qint64 m_totalSize = 0;
    QString m_transferName;
    QString m_error;
    bool m_channelTaken = false;
};
Q_DECLARE_METATYPE(DriverMultipleFilesDownloader::FileData)
