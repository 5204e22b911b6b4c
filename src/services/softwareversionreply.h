#pragma once

#include "core/softwareversion.h"

#include <QDebug>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>

class QNetworkReply;

// The answer of one query to the update service, parsed into a table of versions.
class SoftwareVersionReply : public QObject
{
    Q_OBJECT

public:
    struct FileInfo
    {
        SoftwareVersion version;
        QString path; // the file's path on the update host
    };
    using VersionTable = QHash<SoftwareVersion::SoftwareId, SoftwareVersionReply::FileInfo>;

    // Takes the reply as a child.
    explicit SoftwareVersionReply(QNetworkReply* reply, QObject* parent = nullptr);

    QNetworkReply* reply() const { return m_reply; }
    VersionTable fileInfo() const { return m_fileInfo; }
    bool autoDelete() const { return m_autoDelete; }

    // The answer's JSON as a table: later entries of one id replace earlier ones.
    static VersionTable parseAnswer(const QByteArray& body);

public slots:
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

signals:
    void softwareVersions(QHash<SoftwareVersion::SoftwareId, SoftwareVersionReply::FileInfo> versions);
    void finished();

private slots:
    void onFinished();

private:
    QNetworkReply* m_reply;
    VersionTable m_fileInfo;
    bool m_autoDelete = false;
};

QDebug operator<<(QDebug debug, const SoftwareVersionReply::FileInfo& info);

Q_DECLARE_METATYPE(SoftwareVersionReply::VersionTable)
