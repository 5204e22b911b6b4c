// File transfer of the controller session: blocks of at most 1024 bytes, each acknowledged.
#include "link/driverfiledownloader.h"
#include "link/drivermultiplefilesdownloader.h"
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"

#include <QScopeGuard>
#include <QTemporaryFile>

#include <limits>

namespace {

QByteArray upgraderFilesNameFrame(quint8 code, const QString& filename)
{
    QByteArray frame = LinkFrame::make(code, 35);
    LinkFrame::putText(frame, 3, filename.toUtf8(), LinkFrame::NameFieldSize);
    return frame;
}

QByteArray upgraderFilesBlockFrame(quint8 code, int lengthOffset, const char* data, int length, int total)
{
    QByteArray frame = LinkFrame::make(code, total);
    LinkFrame::put<quint16>(frame, lengthOffset, quint16(length));
    if (length > 0)
        std::memcpy(frame.data() + lengthOffset + 2, data, size_t(length));
    return frame;
}

} // namespace

bool Upgrader_515_517_296::sendClosingBlock()
{
    const QByteArray closing = upgraderFilesBlockFrame(CMD_WRITE_NEXT_BLOCK, 3, nullptr, 0, 1029);
    QByteArray reply;
    return exchange(closing, reply, 3, 4);
}

bool Upgrader_515_517_296::writeFile(QString filename, const char* data, int size)
{
    if (!isLoggedIn()) {
        setFileError(notLoggedInText());
        return false;
    }
    if (!holdFileChannel(this, tr("A file upload")))
        return false;
    const auto release = qScopeGuard([this] { releaseFileChannel(this); });
    // Each exchange of the file: its request, then its answer; a failure keeps its reason.
    const auto exchangeBlock = [this](const QByteArray& frame, QByteArray& reply, int trials, int delayMs) {
        reply.clear();
        if (!writeMessage(frame.constData(), frame.size(), getPortNumber(1), false)) {
            setFileError(exchangeFailure(false));
            return false;
        }
        if (readReply(reply, 3, 4, false, trials, delayMs))
            return true;
        setFileError(exchangeFailure(true));
        return false;
    };
    const auto refused = [this, filename](const QByteArray& reply) {
        setFileError(fileRefusal(filename, LinkFrame::byteAt(reply, 3)));
        return false;
    };
    size = qMax(0, size);
    const int first = qMin(size, int(LinkFrame::BlockSize));
    QByteArray frame = upgraderFilesBlockFrame(CMD_WRITE_FILE, 35, data, first, 1061);
    LinkFrame::putText(frame, 3, filename.toUtf8(), LinkFrame::NameFieldSize);
    QByteArray reply;
    if (!exchangeBlock(frame, reply, 10, 100)) {
        sendClosingBlock(); // tells the controller to end the file, if it got the first block
        return false;
    }
    quint8 code = LinkFrame::code(reply);
    if (code == CMD_NACK)
        return refused(reply);
    if (code != CMD_WRITE_FILE) {
        discardUnread();
        emit sendText(tr("%2: unexpected answer (writeFile3): %1").arg(code).arg(m_name));
        setFileError(tr("unexpected answer %1").arg(code));
        return false;
    }
    emit blockUploadChanged(first);
    if (size < LinkFrame::BlockSize)
        return true;

    int offset = first;
    while (offset < size) {
        const int length = qMin(size - offset, int(LinkFrame::BlockSize));
        frame = upgraderFilesBlockFrame(CMD_WRITE_NEXT_BLOCK, 3, data + offset, length, 1029);
        if (!exchangeBlock(frame, reply, 10, 300))
            return false;
        code = LinkFrame::code(reply);
        if (code == CMD_WRITE_NEXT_BLOCK) {
            emit blockUploadChanged(length);
            offset += length;
            if (length < LinkFrame::BlockSize) {
                emit sendText(tr("File uploaded"));
                return true;
            }
            continue;
        }
        if (code == CMD_NACK) {
            emit sendText(tr("%1: tcp_nack_response, reason: ").arg(QStringLiteral("writeFile"))
                          + QString::number(LinkFrame::byteAt(reply, 3)));
            return refused(reply);
        }
        if (code == CMD_TRANSFER_END) {
            discardUnread();
            setFileError(tr("the controller ended the transfer"));
            return false;
        }
        emit sendText(tr("Unexpected answer (writeFile): %1").arg(code));
        setFileError(tr("unexpected answer %1").arg(code));
        sendClosingBlock();
        return false;
    }

    // Whole blocks only: an empty block closes the file.
    if (!exchangeBlock(upgraderFilesBlockFrame(CMD_WRITE_NEXT_BLOCK, 3, nullptr, 0, 1029), reply, 10, 100))
        return false;
    code = LinkFrame::code(reply);
    if (code == CMD_WRITE_NEXT_BLOCK) {
        emit sendText(tr("File uploaded"));
        return true;
    }
    if (code != CMD_NACK) {
        emit sendText(tr("Unexpected answer (writeFile2): %1").arg(code));
        setFileError(tr("unexpected answer %1").arg(code));
    } else {
        refused(reply);
    }
    discardUnread();
    return false;
}

bool Upgrader_515_517_296::readFile(QString filename, std::vector<quint8>& data, bool setFullSize)
{
    if (!isLoggedIn()) {
        setFileError(notLoggedInText());
        return false;
    }
    if (!holdFileChannel(this, tr("A file download")))
        return false;
    const auto release = qScopeGuard([this] { releaseFileChannel(this); });
    // A file the controller spoiled leaves its side of the read where the session cannot
    // follow it: the session gives the connection up, which ends it.
    const auto spoiled = [this](const QString& text) {
        emit sendText(text);
        setFileError(text);
        giveUpSession();
        return false;
    };
    const QByteArray request = upgraderFilesNameFrame(CMD_READ_FILE, filename);
    if (!writeMessage(request.constData(), request.size(), getPortNumber(1), false)) {
        setFileError(exchangeFailure(false));
        return false;
    }
    QByteArray collected;
    DriverFileDownloader::BlockCount count;
    for (int block = 0;; ++block) {
        QByteArray reply;
        // Every frame is judged here: a wait fails only where the session gave up already.
        if (!readReply(reply, LinkFrame::HeaderSize, std::numeric_limits<int>::max())) {
            setFileError(exchangeFailure(true));
            return false;
        }
        const quint8 expected = block == 0 ? CMD_READ_FILE : CMD_READ_NEXT_BLOCK;
        const quint8 code = LinkFrame::code(reply);
        if (code == CMD_NACK) {
            // Refused: the controller reads nothing more.
            setFileError(fileRefusal(filename, LinkFrame::byteAt(reply, 3)));
            return false;
        }
        if (code != expected)
            return spoiled(tr("Unexpected answer (readFile): %1").arg(code));
        int length = 0;
        bool more = false;
        QString problem;
        if (!DriverFileDownloader::takeBlock(reply, count, &length, &more, &problem))
            return spoiled(tr("Error reading \"%1\": %2").arg(filename, problem));
        if (block == 0 && setFullSize)
            m_fullSize = int(qMin<qint64>(count.announced, INT_MAX));
        collected.append(reply.constData() + DriverFileDownloader::BlockDataOffset, length);
        emit blockUploadChanged(length);
        if (more) {
            const QByteArray next = LinkFrame::make(CMD_READ_NEXT_BLOCK, 3);
            if (!writeMessage(next.constData(), next.size(), getPortNumber(1), false)) {
                setFileError(exchangeFailure(false));
                return false;
            }
            continue;
        }
        data.assign(collected.constBegin(), collected.constEnd());
        emit sendText(tr("File downloaded"));
        return true;
    }
}

bool Upgrader_515_517_296::deleteFile(QString filename)
{
    const ControllerChange change(this, ControllerCommand::FileDeletion);
    QString reason;
    CommandEnd end = CommandNotDone;
    if (change.refused())
        reason = change.refusal();
    else if (!isLoggedIn())
        reason = notLoggedInText();
    else if (filename.toUtf8().size() > LinkFrame::NameFieldSize)
        reason = tr("the name is longer than the controller takes (%1 bytes)").arg(LinkFrame::NameFieldSize);
    else
        end = acknowledgedCommand(upgraderFilesNameFrame(CMD_DELETE_FILE, filename), 10, 100, filename, &reason);
    emit fileDeleted(end, filename, reason);
    emit commandResult(ControllerCommand::FileDeletion, end, reason);
    return end == CommandDone;
}

QString Upgrader_515_517_296::notLoggedInText()
{
    return tr("NvDesigner is not logged in to the controller");
}

QString Upgrader_515_517_296::unknownAnswer(const QString& how)
{
    return tr("the controller stopped answering after it got the command (%1)").arg(how);
}

Upgrader::CommandEnd Upgrader_515_517_296::acknowledgedCommand(const QByteArray& request, int trials, int delayMs,
                                                               const QString& filename, QString* reason,
                                                               QByteArray* answer, int maxSize)
{
    QByteArray reply;
    if (!writeMessage(request.constData(), request.size(), getPortNumber(1), false)) {
        *reason = exchangeFailure(false);
        return CommandNotDone;
    }
    // The request went out: without its answer, whether the controller did it is not known.
    if (!readReply(reply, 3, maxSize, false, trials, delayMs)) {
        *reason = unknownAnswer(exchangeFailure(true));
        return CommandUnknown;
    }
    if (answer)
        *answer = reply;
    const quint8 code = LinkFrame::code(reply);
    if (code == LinkFrame::code(request))
        return CommandDone;
    if (code != CMD_NACK || reply.size() < 4) {
        discardUnread();
        *reason = unknownAnswer(tr("its answer could not be read: code %1").arg(code));
        return CommandUnknown;
    }
    const int refusal = LinkFrame::byteAt(reply, 3);
    *reason = filename.isEmpty() ? commandRefusal(refusal) : fileRefusal(filename, refusal);
    return CommandNotDone;
}

QString Upgrader_515_517_296::commandRefusal(int reason)
{
    const QString name = nackReasonName(reason);
    if (reason == 0)
        return tr("the controller refused it: the user has no rights for it");
    if (name.isEmpty())
        return tr("the controller refused it (reason %1)").arg(reason);
    return tr("the controller refused it (reason %1: %2)").arg(reason).arg(name);
}

uint32_t Upgrader_515_517_296::requestFileChecksum(QString filename)
{
    QByteArray reply;
    if (!exchange(upgraderFilesNameFrame(CMD_GET_FILE_CHECKSUM, filename), reply, 4, 7, 10, 1000)
        || LinkFrame::code(reply) != CMD_GET_FILE_CHECKSUM)
        return 0;
    return LinkFrame::get<quint32>(reply, 3);
}

int Upgrader_515_517_296::getFileSize(QString filename)
{
    FirmwareVersion current = firmwareVersion();
    if (!isLoggedIn() || current < FirmwareVersion(2, 1, 0, 11))
        return 0;
    QByteArray reply;
    if (!exchange(upgraderFilesNameFrame(CMD_GET_FILE_SIZE, filename), reply, 4, 39)
        || LinkFrame::code(reply) != CMD_GET_FILE_SIZE)
        return 0;
    return int(qMin<quint32>(LinkFrame::get<quint32>(reply, 35), quint32(INT_MAX)));
}

bool Upgrader_515_517_296::downloadMovies(QList<int> movieIndexes)
{
    if (!holdFileChannel(this, tr("A show download"))) {
        emit downloadMovieError();
        return false;
    }
    const auto release = qScopeGuard([this] { releaseFileChannel(this); });
    qint64 total = 0;
    for (int index : movieIndexes)
        total += getFileSize(QStringLiteral("movie_%1.bin").arg(index));
    m_fullSize = total > 0 ? int(qMin<qint64>(total, INT_MAX)) : 1;
    m_sentSize = 0;
    m_transferMode = 3;
    QList<QPair<int, QSharedPointer<std::vector<quint8>>>> movies;
    for (int index : movieIndexes) {
        auto vector = QSharedPointer<std::vector<quint8>>::create();
        movies.append(qMakePair(index, vector));
        if (!downloadMovie(index, *vector)) {
            emit downloadMovieError();
            return false;
        }
    }
    emit moviesDownloaded(movies);
    return true;
}

bool Upgrader_515_517_296::readFileBlock(const QByteArray& request, int waitMs, QByteArray& reply, QString* reason)
{
    reply.clear();
    if (!writeMessage(request.constData(), request.size(), getPortNumber(1), false)) {
        *reason = exchangeFailure(false);
        return false;
    }
    // Every frame is judged by the downloader, which names what came: a wait fails only
    // where the session gave up already.
    if (readReply(reply, LinkFrame::HeaderSize, std::numeric_limits<int>::max(), false, 0, qMax(1, waitMs)))
        return true;
    *reason = exchangeFailure(true);
    return false;
}

QString Upgrader_515_517_296::fileRefusal(const QString& filename, int reason)
{
    switch (reason) {
    case 0:
        return tr("the controller refused \"%1\": the user has no rights for it").arg(filename);
    case 5:
        return tr("the controller has no file \"%1\"").arg(filename);
    default:
        return tr("the controller refused \"%1\" (%2)").arg(filename, nackReasonName(reason));
    }
}

QString Upgrader_515_517_296::exchangeFailure(bool written) const
{
    if (!written)
        return m_loginHeld ? tr("the connection to the controller was lost")
                           : tr("the controller holds no login of this session");
    if (m_replyConnectionEnded)
        return tr("the connection to the controller was lost");
    if (m_replySilent)
        return tr("the controller stopped sending");
    return tr("the controller's answer could not be read");
}

void Upgrader_515_517_296::beginFileRead(DriverFileDownloader* read) { m_fileRead = read; }

void Upgrader_515_517_296::endFileRead(DriverFileDownloader* read)
{
    if (m_fileRead == read)
        m_fileRead.clear();
}

void Upgrader_515_517_296::cancelFileRead(const QString& reason)
{
    if (m_fileRead && m_fileRead->isRunning())
        m_fileRead->cancel(reason);
}

DriverMultipleFilesDownloader* Upgrader_515_517_296::beginReading(const QList<QPair<QString, QSharedPointer<QIODevice>>>& files)
{
    setLastDownloadError(QString());
    emit downloadBegin();
    auto* downloader = new DriverMultipleFilesDownloader(this);
    downloader->fileDownloader()->setIdleTimeoutMs(m_timings.downloadIdleMs);
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, downloader, &QObject::deleteLater);
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, this, [this, downloader](bool ok) {
        // A cancel that came as the last block did has nothing left to end.
        clearDownloadCancel();
        const QString error = ok ? QString() : downloader->errorString();
        setLastDownloadError(error);
        if (!error.isEmpty())
            emit sendText(error);
    });
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, this, &Upgrader::downloadEnd);
    downloader->setIODevices(files);
    downloader->setUpgrader(this);
    return downloader;
}

void Upgrader_515_517_296::readFiles(QList<QPair<QString, QSharedPointer<QIODevice>>> files)
{
    beginReading(files)->startDownload();
}

void Upgrader_515_517_296::readConfig(QString)
{
    QList<QPair<QString, QSharedPointer<QIODevice>>> files;
    for (const char* name : {"project.cfg", "config.bin", "scenes.bin"})
        files.append(qMakePair(QString::fromLatin1(name), QSharedPointer<QIODevice>(new QTemporaryFile)));
    DriverMultipleFilesDownloader* downloader = beginReading(files);
    downloader->setTransferName(tr("A configuration download"));
    connect(downloader, &DriverMultipleFilesDownloader::progressPercentage, this,
            [this](int percent) { emit percentageDownloadChanged(float(percent)); });
    connect(downloader, &DriverMultipleFilesDownloader::downloadingFinished, this, &Upgrader::downloadFinished);
    // A failed download ends the window's wait as well, with nothing to open.
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, this, [this](bool ok) {
        if (!ok)
            emit downloadFinished(false, {});
    });
    downloader->startDownload();
}
