#include "controller/connection/moviedownloadwidget.h"

#include "images/projectstruct.h"
#include "model/projectmovie.h"
#include "ui_configsendwidget.h"

#include <memory>

MovieDownloadWidget::MovieDownloadWidget(Project* project, QWidget* parent)
    : ConfigSendWidget(parent)
    , m_project(project)
{
    setLabel(tr("Download"));
    m_ui->label->setText(tr("Download shows progress:"));
    setEnableInfoDialog(false);
}

void MovieDownloadWidget::setUpgrader(Upgrader* session)
{
    if (session == upgrader())
        return;
    if (Upgrader* previous = upgrader()) {
        disconnect(previous, nullptr, this, nullptr);
        disconnect(this, nullptr, previous, nullptr);
    }
    ConfigSendWidget::setUpgrader(session);
    if (session) {
        connect(session, &Upgrader::moviesDownloaded, this, &MovieDownloadWidget::moviesDownloaded, Qt::QueuedConnection);
        connect(session, &Upgrader::downloadMovieError, this, &MovieDownloadWidget::moviesNotDownloaded,
                Qt::QueuedConnection);
    }
}

void MovieDownloadWidget::showEvent(QShowEvent* event)
{
    ConfigSendWidget::showEvent(event);
    if (!upgrader())
        return;
    QMetaObject::invokeMethod(upgrader(), "downloadMovies", Qt::QueuedConnection, Q_ARG(QList<int>, m_movieIndexes));
    slotBeginUpload();
}

void MovieDownloadWidget::moviesDownloaded(QList<QPair<int, QSharedPointer<std::vector<quint8>>>> result)
{
    auto* session = qobject_cast<Upgrader_515_517_296*>(upgrader());
    const std::unique_ptr<ProjectStruct> image(session ? session->createProjectStruct(m_project) : nullptr);
    if (image) {
        for (const auto& show : result) {
            const QSharedPointer<ProjectMovie> movie = image->getMovieFromIndex(show.first);
            if (!movie || !show.second)
                continue;
            movie->fromRawFormat(show.second->data(), int(show.second->size()), m_project);
        }
    }
    slotEndUpload(true);
    accept();
}

void MovieDownloadWidget::moviesNotDownloaded()
{
    if (!isVisible())
        return;
    slotEndUpload(false);
    QString reason = tr("The recorded shows could not be downloaded from the controller.");
    if (Upgrader* session = upgrader()) {
        // Another file transfer on the session, or what the read itself ran into.
        QString why = session->fileChannelRefusal();
        if (why.isEmpty())
            why = session->lastDownloadError();
        if (why.isEmpty())
            why = genErrorString();
        if (!why.isEmpty())
            reason += QLatin1Char('\n') + why;
    }
    failedDialog(reason);
    reject();
}
