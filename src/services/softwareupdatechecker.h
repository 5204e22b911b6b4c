#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class SoftwareFile;
class SoftwareVersionReply;

// A download started with a target file name.
struct SoftwareDownloadFile
{
    QString fileName;
    QUrl url;
};

// Asks the maker's update service which versions are current and downloads update files.
// The service address is a setting, empty by default: then no request leaves the machine.
class SoftwareUpdateChecker : public QObject
{
    Q_OBJECT

public:
    // Settings keys and the default client identifier sent with every query.
    static const char* const serviceAddressKey;
    static const char* const clientIdKey;
    static const char* const defaultClientId;

    explicit SoftwareUpdateChecker(QObject* parent = nullptr);

    QNetworkReply* checkForUpdatesReply();
    QNetworkReply* checkForUpdatesReply(int id);
    // Caller owns the result.
    SoftwareVersionReply* checkForUpdates();
    SoftwareVersionReply* checkForUpdates(int id);

    QNetworkReply* downloadFile(const QString& fileName, const QUrl& url);
    // Caller owns the result.
    SoftwareFile* downloadFile(QIODevice* device, const QUrl& url);
    void abort();

    // The configured service address; empty when none is set.
    static QUrl nolvexUrl();
    // The address of the query, or an empty URL when no usable service address is set
    // (none, or not HTTPS; plain HTTP only to this computer).
    static QUrl queryUrl();
    static QString clientId();
    // The manager every request goes through, made on first use.
    QNetworkAccessManager* manager();

protected slots:
    virtual void downloadFileHandler(QNetworkReply* reply, const SoftwareDownloadFile& file);

signals:
    void downloadProgress(qlonglong bytesSent, qlonglong bytesTotal);

private slots:
    void networkAcessManagerFinished(QNetworkReply* reply);
    void replyDeleted(QObject* reply);

private:
    QNetworkReply* postQuery(const QString& softwareId);

    QNetworkAccessManager* m_manager = nullptr;
    QHash<QNetworkReply*, SoftwareDownloadFile> m_downloads;
};
