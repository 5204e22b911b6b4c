/*
 * Downloads into a temporary file and puts it in the target's place only after the transfer ended
 * without error and an optional check accepted it. open() must succeed before start(), which uses
 * the temporary file's name. Success, failure and cancelling all end in complete(), which emits
 * the result.
 */
#include "widgets/updatedownload.h"

#include "services/softwarefile.h"
#include "services/softwareupdatechecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryFile>

UpdateDownload::UpdateDownload(const QString& targetPath, QObject* parent)
    : QObject(parent)
    , m_targetPath(targetPath)
    , m_progressTitle(tr("Downloading updates"))
    , m_progressLabel(tr("Downloading file, please wait..."))
{
}

void UpdateDownload::setProgressTexts(const QString& title, const QString& label)
{
    m_progressTitle = title;
    m_progressLabel = label;
}

UpdateDownload::~UpdateDownload()
{
    // Goes before the members do, because the download was given a pointer to m_file.
    delete m_download;
    delete m_progress;
}

QProgressDialog* UpdateDownload::progressDialog() const
{
    return m_progress;
}

bool UpdateDownload::open()
{
    const QFileInfo target(m_targetPath);
    // Beside the target, so that the final rename stays on one file system.
    m_file = std::make_unique<QTemporaryFile>(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    return m_file->open();
}

void UpdateDownload::start(SoftwareUpdateChecker* checker, const QUrl& url, Validator validator)
{
    m_validator = std::move(validator);
    m_download = new SoftwareFile(checker->downloadFile(m_file->fileName(), url), m_file.get(), nullptr);

    m_progress = new QProgressDialog(m_progressParent);
    m_progress->setWindowTitle(m_progressTitle);
    m_progress->setLabelText(m_progressLabel);
    m_progress->setRange(0, 100);
    // Shown now, not after the dialog's own delay.
    m_progress->setMinimumDuration(0);
    m_progress->open();
    // Queued connections run from the event loop, so complete() does not run inside the download's
    // own signal.
    connect(m_download, &SoftwareFile::downloadPercentageProgress, m_progress, &QProgressDialog::setValue,
            Qt::QueuedConnection);
    connect(m_progress, &QProgressDialog::canceled, m_download, &SoftwareFile::abort, Qt::QueuedConnection);
    connect(m_download, &SoftwareFile::finished, this, &UpdateDownload::complete, Qt::QueuedConnection);
}

void UpdateDownload::complete()
{
    Result result = Completed;
    const QNetworkReply::NetworkError error = m_download->replyError();
    // An abort arrives as this error; it is kept apart from failures and leaves no error text.
    if (error == QNetworkReply::OperationCanceledError) {
        result = Cancelled;
    } else if (error != QNetworkReply::NoError) {
        m_error = m_download->errorString();
        result = Failed;
    } else {
        result = replaceTarget();
    }
    // The temporary file goes with its object when the download did not replace the target.
    m_file.reset();
    // Hidden before the signal, so receivers do not run under a modal dialog.
    if (m_progress)
        m_progress->hide();
    emit finished(result);
}

UpdateDownload::Result UpdateDownload::replaceTarget()
{
    if (!m_file->open()) {
        m_error = m_file->errorString();
        return Failed;
    }
    // Without a validator any content passes; a refusal sets no error text and leaves the old
    // target in place.
    if (m_validator && !m_validator(m_file.get()))
        return Refused;
    m_file->close();
    // QFile's rename does not overwrite, so an existing target has to go first.
    if (QFileInfo::exists(m_targetPath) && !QFile::remove(m_targetPath)) {
        m_error = tr("%1 cannot be replaced.").arg(QDir::toNativeSeparators(m_targetPath));
        return Failed;
    }
    if (!m_file->rename(m_targetPath)) {
        m_error = m_file->errorString();
        return Failed;
    }
    // The object now carries the target's name, and its automatic removal would delete the new
    // file when complete() resets it.
    m_file->setAutoRemove(false);
    return Completed;
}
