#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QIODevice;
class QProgressDialog;
class QTemporaryFile;
class SoftwareFile;
class SoftwareUpdateChecker;

// One download of an update file with its progress dialog. The data goes to a temporary
// file beside the target, which replaces the target only when the transfer completed and
// the content is accepted: a cancelled or failed download leaves the old file as it was.
class UpdateDownload : public QObject
{
    Q_OBJECT

public:
    enum Result { Completed, Cancelled, Failed, Refused };
    Q_ENUM(Result)
    // Judges the downloaded content (opened for reading, at its start).
    using Validator = std::function<bool(QIODevice*)>;

    explicit UpdateDownload(const QString& targetPath, QObject* parent = nullptr);
    ~UpdateDownload() override;

    // Creates the temporary file beside the target; false when that folder is not writable.
    bool open();
    // The progress dialog's title, text and parent, when set before start().
    void setProgressTexts(const QString& title, const QString& label);
    void setProgressParent(QWidget* parent) { m_progressParent = parent; }
    // Starts the transfer and shows the progress dialog. finished() follows once.
    void start(SoftwareUpdateChecker* checker, const QUrl& url, Validator validator = Validator());

    QString targetPath() const { return m_targetPath; }
    QProgressDialog* progressDialog() const;
    // Why a download failed, for the user.
    QString errorString() const { return m_error; }

signals:
    void finished(UpdateDownload::Result result);

private:
    void complete();
    Result replaceTarget();

    QString m_targetPath;
    std::unique_ptr<QTemporaryFile> m_file;
    SoftwareFile* m_download = nullptr;
    QPointer<QProgressDialog> m_progress;
    QPointer<QWidget> m_progressParent;
    QString m_progressTitle;
    QString m_progressLabel;
    Validator m_validator;
    QString m_error;
};
