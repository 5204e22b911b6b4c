#pragma once

#include <QByteArray>
#include <QImage>
#include <QMimeType>
#include <QObject>
#include <QString>
#include <QUrl>

class QIODevice;

// One picture of a touch panel: the file's bytes kept as read (they go to the project
// file and the panel), the decoded image and an id derived from the content.
class TpImageResource : public QObject
{
    Q_OBJECT

public:
    explicit TpImageResource(QObject* parent = nullptr);
    TpImageResource(const TpImageResource& other);
    explicit TpImageResource(const QByteArray& data);
    explicit TpImageResource(QIODevice* device);

    bool fromByteArray(const QByteArray& data);
    bool open(const QString& path);
    void clear();

    QString createUrl();
    QImage image() const;
    QByteArray& fileData();
    QUrl url() const;
    QUrl idUrl() const;

    // The prefix under which the touch-panel views ask the image providers for a picture.
    static QString urlPrefix();

private:
    void readDevice(QIODevice* device);
    bool takeBytes(const QByteArray& data);

    QByteArray m_fileData;
    QByteArray m_digest;
    qint64 m_size = 0;
    QMimeType m_mimeType;
    QString m_id;
    QImage m_image;
};
