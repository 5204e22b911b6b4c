#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QString>

// Looks one picture up in the image registry on a pool thread.
class AsyncImageResponseRunnable : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit AsyncImageResponseRunnable(const QString& id);

    void run() override;

signals:
    void done(QImage image);

private:
    QString m_id;
    QMutex m_mutex;
};
