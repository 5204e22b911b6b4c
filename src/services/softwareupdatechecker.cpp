#include "services/softwareupdatechecker.h"

#include "services/softwarefile.h"
#include "services/softwareversionreply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>

const char* const SoftwareUpdateChecker::serviceAddressKey = "updateServiceAddress";
const char* const SoftwareUpdateChecker::clientIdKey = "updateClientId";
const char* const SoftwareUpdateChecker::defaultClientId = "Tq7wRmZa3KdYx9NfLc2VbHs8GjPu4EnWk6AtXr5QyMd1ZeUf0J";

SoftwareUpdateChecker::SoftwareUpdateChecker(QObject* parent)
    : QObject(parent)
{
}

QNetworkAccessManager* SoftwareUpdateChecker::manager()
{
    // Made for the first request: a network manager loads the network plugins, which the
    // program's start need not wait for.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setAutoDeleteReplies(false);
        connect(m_manager, &QNetworkAccessManager::finished, this,
                &SoftwareUpdateChecker::networkAcessManagerFinished);
    }
    return m_manager;
}

QUrl SoftwareUpdateChecker::nolvexUrl()
{
    return QUrl(QSettings().value(QLatin1String(serviceAddressKey)).toString());
}

QUrl SoftwareUpdateChecker::queryUrl()
{
    const QUrl base = nolvexUrl();
    if (base.isEmpty() || !base.isValid() || base.host().isEmpty())
        return QUrl();
    const bool loopback = base.host() == QLatin1String("127.0.0.1") || base.host() == QLatin1String("::1") ||
                          base.host() == QLatin1String("localhost");
    // The client identifier must not cross a network in the clear.
    if (base.scheme() != QLatin1String("https") && !(base.scheme() == QLatin1String("http") && loopback))
        return QUrl();
    return base.resolved(QUrl(QStringLiteral("/api/getupdate.php")));
}

QString SoftwareUpdateChecker::clientId()
{
    return QSettings().value(QLatin1String(clientIdKey), QLatin1String(defaultClientId)).toString();
}

QNetworkReply* SoftwareUpdateChecker::postQuery(const QString& softwareId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("clientId"), clientId());
    query.addQueryItem(QStringLiteral("softwareId"), softwareId);
    // Without a service address the request goes to an empty URL: Qt fails it at once
    // and nothing leaves the machine.
    QNetworkRequest request(queryUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    return manager()->post(request, query.toString(QUrl::FullyEncoded).toUtf8());
}

QNetworkReply* SoftwareUpdateChecker::checkForUpdatesReply() { return postQuery(QLatin1String("")); }
QNetworkReply* SoftwareUpdateChecker::checkForUpdatesReply(int id) { return postQuery(QString::number(id)); }
SoftwareVersionReply* SoftwareUpdateChecker::checkForUpdates() { return new SoftwareVersionReply(checkForUpdatesReply()); }

SoftwareVersionReply* SoftwareUpdateChecker::checkForUpdates(int id)
{
    return new SoftwareVersionReply(checkForUpdatesReply(id));
}

QNetworkReply* SoftwareUpdateChecker::downloadFile(const QString& fileName, const QUrl& url)
{
    QNetworkReply* reply = manager()->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::downloadProgress, this, &SoftwareUpdateChecker::downloadProgress);
    connect(reply, &QObject::destroyed, this, &SoftwareUpdateChecker::replyDeleted);
    m_downloads.insert(reply, SoftwareDownloadFile{fileName, url});
    return reply;
}

SoftwareFile* SoftwareUpdateChecker::downloadFile(QIODevice* device, const QUrl& url)
{
    return new SoftwareFile(manager()->get(QNetworkRequest(url)), device, nullptr);
}

void SoftwareUpdateChecker::abort()
{
    // Entries leave the table when their reply finishes or is destroyed, so every
    // pointer here is alive. Aborting finishes the reply, which edits the table: copy.
    const QList<QNetworkReply*> replies = m_downloads.keys();
    for (QNetworkReply* reply : replies) {
        if (m_downloads.contains(reply))
            reply->abort();
    }
}

void SoftwareUpdateChecker::downloadFileHandler(QNetworkReply*, const SoftwareDownloadFile&) {}

void SoftwareUpdateChecker::networkAcessManagerFinished(QNetworkReply* reply)
{
    if (m_downloads.contains(reply)) {
        const SoftwareDownloadFile file = m_downloads.value(reply);
        downloadFileHandler(reply, file);
        m_downloads.remove(reply);
        return;
    }
    if (!reply->parent())
        reply->deleteLater();
}

void SoftwareUpdateChecker::replyDeleted(QObject* reply)
{
    // The object is gone: compare addresses only, through the base class.
    for (auto it = m_downloads.begin(); it != m_downloads.end();) {
        if (static_cast<QObject*>(it.key()) == reply)
            it = m_downloads.erase(it);
        else
            ++it;
    }
}
