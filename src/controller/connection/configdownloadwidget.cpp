/*
 * Ends a download for either kind of result, with files or without, by running the shared closing
 * steps and then emitting the outcome.
 */
#include "controller/connection/configdownloadwidget.h"

#include "ui_configsendwidget.h"

ConfigDownloadWidget::ConfigDownloadWidget(QWidget* parent)
    : ConfigSendWidget(parent)
{
    setLabel(tr("Download"));
    setWindowTitle(tr("Download"));
    m_ui->label->setText(tr("Download progress:"));
    // With the boxes off, the error text reaches the user only through the emitted signals.
    setEnableInfoDialog(false);
}

QString ConfigDownloadWidget::finishDownload(bool success)
{
    // Has to come first: it stores the time that elapsedTime() gives to both signals.
    finishTransfer();
    QString error;
    if (success && enableInfoDialog()) {
        successDiaolg();
    } else if (!success) {
        error = genErrorString();
        if (enableInfoDialog())
            failedDialog(error);
    }
    hideUnlessDeveloper();
    return error;
}

void ConfigDownloadWidget::slotEndUpload(bool success)
{
    const QString error = finishDownload(success);
    emit downloadEnd(success, elapsedTime(), error);
}

void ConfigDownloadWidget::slotEndDownload(bool success, QList<QSharedPointer<QIODevice>> files)
{
    const QString error = finishDownload(success);
    emit downloadFinished(success, elapsedTime(), error, files);
}
