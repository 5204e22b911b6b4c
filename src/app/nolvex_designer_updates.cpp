// The update check of the Help menu: a newer application is downloaded to a file the
// user picks; when the application is up to date, the newest NV268 touch-panel archive is
// kept in the user's update folder.

#include "app/nolvex_designer.h"
#include "widgets/updatedownload.h"
#include "link/upgarchreader.h"
#include "core/devicetypes.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "services/nvsoftwareupdatechecker.h"
#include "services/softwareupdatemanager.h"
#include "services/softwareversionreply.h"
#include "widgets/iconmessagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// The file of an entry on the update host: the service's address with the entry's path.
QUrl updatesDownloadUrl(const SoftwareVersionReply::FileInfo& entry)
{
    QUrl url = SoftwareUpdateChecker::nolvexUrl();
    url.setPath(QStringLiteral("/") + entry.path, QUrl::DecodedMode);
    return url;
}

SoftwareVersion updatesCachedNv268Version(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return SoftwareVersion();
    UpgArchReader reader;
    reader.setInput(&file);
    return reader.applicationVersion().version;
}

} // namespace

void Nolvex_Designer::checkForUpdates()
{
    // Without a service address nothing may leave the machine.
    if (SoftwareUpdateChecker::queryUrl().isEmpty()) {
        IconMessageBox::information(this, tr("Info"), tr("No update service is set."));
        return;
    }
    SoftwareVersionReply* reply = SoftwareUpdateManager::getInstance()->softwareChecker()->checkForUpdates();
    connect(reply, &SoftwareVersionReply::softwareVersions, this, &Nolvex_Designer::softwareVersions);
    connect(reply, &SoftwareVersionReply::finished, reply, &QObject::deleteLater);
}

void Nolvex_Designer::softwareVersions(QHash<SoftwareVersion::SoftwareId, SoftwareVersionReply::FileInfo> versions)
{
    // A failed query or an unusable answer comes to this too: nothing to say.
    if (!versions.contains(SoftwareVersion::DesignerSoftware))
        return;
    const SoftwareVersionReply::FileInfo designer = versions.value(SoftwareVersion::DesignerSoftware);
    if (SoftwareVersion(QCoreApplication::applicationVersion()).cmp(designer.version) < 0) {
        downloadApplicationUpdate(designer);
        return;
    }
    IconMessageBox::information(this, tr("Info"), tr("NvDesigner is up to date."));
    checkNv268Update(versions.value(SoftwareVersion::Nv268Software));
}

void Nolvex_Designer::downloadApplicationUpdate(const SoftwareVersionReply::FileInfo& entry)
{
    if (IconMessageBox::information(this, tr("Info"),
                                    tr("New version of NvDesigner is available.\nDo you want to download it?"),
                                    QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QUrl url = updatesDownloadUrl(entry);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString proposed =
        downloads.isEmpty() ? QString() : QDir(downloads).absoluteFilePath(url.fileName(QUrl::FullyDecoded));
    const QString fileName = UserPrompts::instance()->getSaveFileName(this, tr("Save as"), proposed, QString());
    if (fileName.isEmpty())
        return;
    auto* download = new UpdateDownload(fileName, this);
    if (!download->open()) {
        delete download;
        IconMessageBox::critical(this, tr("Error"), tr("Couldn't save file"));
        return;
    }
    startUpdateDownload(download, url, UpdateDownload::Validator());
}

void Nolvex_Designer::checkNv268Update(const SoftwareVersionReply::FileInfo& entry)
{
    const QString folder = Preferences::getInstance()->getUpdateFilePath(DEVICE_NV268);
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("nv268.upg"));
    if (entry.version.cmp(updatesCachedNv268Version(path)) != 1)
        return;
    if (IconMessageBox::question(nullptr, tr("Update"), tr("NV268 upgrade available.\nDo you want to download it?"))
        != QMessageBox::Yes)
        return;
    auto* download = new UpdateDownload(path, this);
    if (!download->open()) {
        delete download;
        return;
    }
    // Only an archive whose header reads replaces the one kept.
    startUpdateDownload(download, updatesDownloadUrl(entry), [](QIODevice* content) {
        UpgArchReader reader;
        reader.setInput(content);
        return reader.isHeaderValid();
    });
}

void Nolvex_Designer::startUpdateDownload(UpdateDownload* download, const QUrl& url,
                                          const std::function<bool(QIODevice*)>& validator)
{
    connect(download, &UpdateDownload::finished, this, [this, download](UpdateDownload::Result result) {
        download->deleteLater();
        // Over the window: the download takes its progress window along when it goes.
        QWidget* parent = this;
        switch (result) {
        case UpdateDownload::Completed:
            IconMessageBox::informationTimeout(5000, parent, tr("Info"), tr("File downloaded successfully."));
            break;
        case UpdateDownload::Cancelled:
            IconMessageBox::warningTimeout(5000, parent, tr("Info"), tr("File downloading canceled."));
            break;
        case UpdateDownload::Failed:
            IconMessageBox::critical(parent, tr("Error"),
                                     tr("The file could not be downloaded: %1").arg(download->errorString()));
            break;
        case UpdateDownload::Refused:
            IconMessageBox::critical(parent, tr("Error"),
                                     tr("The downloaded file is not a valid update archive; the previous one is kept."));
            break;
        }
    });
    download->start(SoftwareUpdateManager::getInstance()->softwareChecker(), url, validator);
}
