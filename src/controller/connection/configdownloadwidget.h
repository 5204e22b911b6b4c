#pragma once

#include "controller/connection/configsendwidget.h"

#include <QIODevice>
#include <QList>
#include <QSharedPointer>

// The progress window of a configuration download. It shows no box of its own: the
// result, the time and the files go to whoever opens them as a project.
class ConfigDownloadWidget : public ConfigSendWidget
{
    Q_OBJECT

public:
    explicit ConfigDownloadWidget(QWidget* parent = nullptr);

public slots:
    void slotEndUpload(bool success) override;
    void slotEndDownload(bool success, QList<QSharedPointer<QIODevice>> files);

signals:
    void downloadEnd(bool success, int time, QString errorString);
    void downloadFinished(bool success, int time, QString errorString, QList<QSharedPointer<QIODevice>> files);

private:
    // Ends the transfer and gives the error text (meaningful only on failure).
    QString finishDownload(bool success);
};
