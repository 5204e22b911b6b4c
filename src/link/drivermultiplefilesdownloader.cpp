/*
 * Fetches a list of files one after another through a single inner DriverFileDownloader and
 * reports them as one transfer. startDownload() takes the session's file channel, adds up the
 * sizes and starts the first file; each end comes back to onFileDownloadEnd(), which moves
 * m_position on and starts the next. finishAll() and failAll() are the two ways out once the
 * channel is taken, and both release it before they emit their signals. The files or devices must
 * be set before the start.
 */
#include "link/drivermultiplefilesdownloader.h"

#include "link/driverfiledownloader.h"
#include "link/upgrader_515_517_296.h"

#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>
#include <utility>

DriverMultipleFilesDownloader::DriverMultipleFilesDownloader(QObject* parent)
    : QObject(parent)
    , m_downloader(new DriverFileDownloader(this))
{
    registerMetaTypes();
    // The inner downloader is our child, on our thread: its end is ours at once, so that a
    // logoff that ends it finds the whole download ended before its frame goes out.
    connect(m_downloader, &DriverFileDownloader::downloadProgress, this,
            [this](qulonglong read, qulonglong total) { updateDownloadProgress(qlonglong(read), qlonglong(total)); });
    connect(m_downloader, &DriverFileDownloader::downloadEnd, this, &DriverMultipleFilesDownloader::onFileDownloadEnd);
}

DriverMultipleFilesDownloader::~DriverMultipleFilesDownloader()
{
    releaseChannel();
}

Upgrader* DriverMultipleFilesDownloader::upgrader() const { return m_upgrader.data(); }

QString DriverMultipleFilesDownloader::errorString() const
{
    // Our own reason goes first. When a file's read failed, m_error is empty and the inner
    // downloader has the reason.
    return m_error.isEmpty() ? m_downloader->errorString() : m_error;
}

void DriverMultipleFilesDownloader::releaseChannel()
{
    // exchange() clears the flag as it is read, so each taking is released once, however many ends
    // call this.
    if (m_upgrader && std::exchange(m_channelTaken, false))
        m_upgrader->releaseFileChannel(this);
}

void DriverMultipleFilesDownloader::registerMetaTypes()
{
    qRegisterMetaType<FileData>("DriverMultipleFilesDownloader::FileData");
    qRegisterMetaType<QList<FileData>>("QList<DriverMultipleFilesDownloader::FileData>");
    qRegisterMetaType<QList<QSharedPointer<QIODevice>>>("QList<QSharedPointer<QIODevice>>");
}

void DriverMultipleFilesDownloader::setUpgrader(Upgrader* upgrader)
{
    // Null is ignored and the current upgrader stays.
    if (!upgrader || upgrader == m_upgrader)
        return;
    m_upgrader = upgrader;
    // Another kind of Upgrader casts to null; the inner downloader then fails its start as not
    // connected.
    m_downloader->setSession(qobject_cast<Upgrader_515_517_296*>(upgrader));
    emit upgraderChanged(upgrader);
}

void DriverMultipleFilesDownloader::setFileNames(QStringList names)
{
    m_files.clear();
    for (const QString& name : names) {
        QSharedPointer<QIODevice> device(new QTemporaryFile);
        // downloadingFinished() hands out devices without names, so the object name tells which
        // file each one holds.
        device->setObjectName(name);
        m_files.append({name, device});
    }
}

void DriverMultipleFilesDownloader::setIODevices(QList<QPair<QString, QSharedPointer<QIODevice>>> files)
{
    m_files.clear();
    for (const auto& pair : files) {
        if (pair.second)
            pair.second->setObjectName(pair.first);
        m_files.append({pair.first, pair.second});
    }
}

void DriverMultipleFilesDownloader::prepareDownloader(const QString& fileName, QIODevice* device)
{
    m_downloader->setFileName(fileName);
    m_downloader->setDstDevice(device);
}

void DriverMultipleFilesDownloader::startDownload()
{
    // Reset before the early returns, since finishAll() looks at the total even for an empty list.
    m_totalSize = 0;
    m_position = 0;
    if (m_files.isEmpty()) {
        // Nothing to fetch is a finished download, not one that never ends.
        finishAll();
        return;
    }
    if (!m_upgrader) {
        emit allFilesDownloaded(false);
        return;
    }
    m_error.clear();
    // The files go as one transfer: nothing else takes the session's file channel between them.
    const QString name = m_transferName.isEmpty() ? tr("A file download") : m_transferName;
    QString refusal;
    if (!m_upgrader->takeFileChannel(this, name, &refusal)) {
        failAll(refusal);
        return;
    }
    m_channelTaken = true;
    // The inner downloader asks for the channel too. With this holder it asks in our name and not
    // as a second transfer.
    m_downloader->setChannelHolder(this);
    for (const FileData& file : m_files)
        m_totalSize += m_upgrader->getFileSize(file.fileName);
    prepareDownloader(m_files.first().fileName, m_files.first().device.data());
    m_downloader->startDownload();
}

// The arguments count the current file alone, so the share is taken from the sizes of all devices.
// With files of 1000 and 3000 bytes and half of the second read, 2500 of 4000 is 62.5, shown as
// 63.
void DriverMultipleFilesDownloader::updateDownloadProgress(qlonglong, qlonglong)
{
    if (m_totalSize <= 0) {
        emit progressPercentage(0); // sizes unknown: no share to show until the end
        return;
    }
    qint64 read = 0;
    for (const FileData& file : m_files)
        if (file.device)
            read += file.device->size();
    emit progressPercentage(int(std::lround(double(read) * 100.0 / double(m_totalSize))));
}

// Called from within the inner downloader's end, after it has cleared its running flag, so it can
// be started again from here. Its first request is queued, so a long list does not nest calls.
void DriverMultipleFilesDownloader::onFileDownloadEnd(bool result)
{
    if (!result) {
        failAll();
        return;
    }
    // A file that replaces one on disk does so now, whole; what fails later keeps it.
    if (auto* saved = qobject_cast<QSaveFile*>(m_files.at(m_position).device.data())) {
        if (!saved->commit()) {
            failAll(tr("\"%1\" could not be saved: %2").arg(saved->fileName(), saved->errorString()));
            return;
        }
    }
    // With three files the position goes 1, 2, 3, and at 3 the list is done.
    if (++m_position < m_files.size()) {
        prepareDownloader(m_files.at(m_position).fileName, m_files.at(m_position).device.data());
        m_downloader->startDownload();
        return;
    }
    finishAll();
}

void DriverMultipleFilesDownloader::finishAll()
{
    // Same order and length as m_files, null devices included, so the two lists match by index.
    QList<QSharedPointer<QIODevice>> devices;
    for (const FileData& file : m_files) {
        // A file saved on disk was committed at its end.
        if (file.device && !qobject_cast<QSaveFile*>(file.device.data()))
            file.device->close();
        devices.append(file.device);
    }
    // Before the signals, so that a slot can start another transfer on the session.
    releaseChannel();
    // With sizes unknown the progress stood at 0 until now.
    if (m_totalSize <= 0)
        emit progressPercentage(100);
    emit allFilesDownloaded(true);
    emit downloadingFinished(true, devices);
    emit downloadingFinished2(true, m_files);
}

// An empty error leaves m_error as it is, so that errorString() gives the inner downloader's
// reason.
void DriverMultipleFilesDownloader::failAll(const QString& error)
{
    if (!error.isEmpty())
        m_error = error;
    for (const FileData& file : qAsConst(m_files)) {
        // Drops what was written to a file not yet committed, and the one it would have replaced
        // stays on disk.
        if (auto* saved = qobject_cast<QSaveFile*>(file.device.data()))
            saved->cancelWriting();
    }
    releaseChannel();
    emit allFilesDownloaded(false);
}
