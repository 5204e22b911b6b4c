/*
 * Waits for a reply of the update service and turns its JSON body into a table keyed by software
 * id. When the reply finishes, the table is rebuilt, softwareVersions() goes out, with an empty
 * table after a network error, and then finished(). With auto-delete on, the object also schedules
 * its own deletion.
 */
#include "services/softwareversionreply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

SoftwareVersionReply::SoftwareVersionReply(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
{
    qRegisterMetaType<VersionTable>();
    // The signal spells the type out, and queued connections look it up by that name.
    qRegisterMetaType<VersionTable>("QHash<SoftwareVersion::SoftwareId,SoftwareVersionReply::FileInfo>");
    m_reply->setParent(this);
    // Connected first, so the table is filled before finished() reaches anyone.
    connect(m_reply, &QNetworkReply::finished, this, &SoftwareVersionReply::onFinished);
    connect(m_reply, &QNetworkReply::finished, this, &SoftwareVersionReply::finished);
}

SoftwareVersionReply::VersionTable SoftwareVersionReply::parseAnswer(const QByteArray& body)
{
    VersionTable table;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray())
        return table;
    for (const QJsonValue& element : document.array()) {
        // Missing or mistyped members read as empty values here, so such an element adds no rows.
        const QJsonValue responseData = element.toObject().value(QLatin1String("responseData"));
        for (const QJsonValue& entry : responseData.toArray()) {
            if (!entry.isObject())
                continue;
            const QJsonObject object = entry.toObject();
            const QJsonObject details = object.value(QLatin1String("details")).toObject();
            const int id = object.value(QLatin1String("id")).toInt(0);
            table.insert(SoftwareVersion::SoftwareId(id),
                         FileInfo{SoftwareVersion(details.value(QLatin1String("version")).toString()),
                                  details.value(QLatin1String("path")).toString()});
        }
    }
    return table;
}

void SoftwareVersionReply::onFinished()
{
    m_fileInfo.clear();
    if (m_reply->error() == QNetworkReply::NoError)
        m_fileInfo = parseAnswer(m_reply->readAll());
    emit softwareVersions(m_fileInfo);
    if (m_autoDelete)
        deleteLater();
}

QDebug operator<<(QDebug debug, const SoftwareVersionReply::FileInfo& info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << info.version.toString() << ' ' << info.path;
    return debug;
}
