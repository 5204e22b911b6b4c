// Configuration upload of the controller session: clearing, the image files, the shows,
// the packed database, the user files, then reset, login and the user table.
#include "link/crypt.h"
#include "link/panelconfigpackage.h"
#include "link/upgrader_515_517_296.h"
#include "core/clock.h"
#include "model/project.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"

QByteArray Upgrader_515_517_296::packDatabase(const QByteArray& database)
{
    return PanelConfigPackage::zipEntries({qMakePair(QStringLiteral("project.cfg"), database)}, QString(),
                                          Clock::instance()->currentDateTime());
}

void Upgrader_515_517_296::setSendConfigState(SendConfigState sendConfigState)
{
    {
        QMutexLocker locker(&m_uploadMutex);
        if (m_sendConfigState == sendConfigState)
            return;
        m_sendConfigState = sendConfigState;
    }
    emit sendConfigStateChanged(sendConfigState);
}

Upgrader_515_517_296::SendConfigState Upgrader_515_517_296::sendConfigState() const
{
    QMutexLocker locker(&m_uploadMutex);
    return m_sendConfigState;
}

QPair<QSharedPointer<char>, int> Upgrader_515_517_296::genProjectFile()
{
    char* data = nullptr;
    int size = 0;
    if (!getProjectFile(&data, &size) || !data)
        return qMakePair(QSharedPointer<char>(), 0);
    return qMakePair(QSharedPointer<char>(data, [](char* bytes) { delete[] bytes; }), size);
}

bool Upgrader_515_517_296::failUpload(SendConfigError error)
{
    emit sendConfigError(error);
    return false;
}

bool Upgrader_515_517_296::failRelogin()
{
    // The result names why. Another controller answering says so on its own: the project may
    // now be split over two.
    const QString failure = lastLoginFailure();
    setLastReloginFailure(loginError() == LOGIN_OTHER_CONTROLLER || failure.isEmpty()
                              ? failure
                              : tr("The login after the restart failed: %1").arg(failure));
    return failUpload(SCE_ReloginError);
}

bool Upgrader_515_517_296::writeFileWithRetries(const QString& name, const char* data, int size, int attempts,
                                                const QString& label)
{
    bool written = false;
    for (int attempt = 0; attempt < attempts && !written; ++attempt)
        written = writeFile(name, data, size);
    if (!label.isEmpty())
        progressInfo(label, written);
    return written;
}

Upgrader::CheckSendEnum Upgrader_515_517_296::checkSending(int slaveId)
{
    if (!isLoggedIn()) {
        // A session made for a controller the send's click named by its serial must reach it.
        LOGIN_RESULT result = LOGIN_UNKNOWN_ERROR;
        if (m_clickSerialKnown) {
            const JobScope job(this);
            m_checkingClick = true;
            result = login(false);
            m_checkingClick = false;
        } else {
            result = login(false);
        }
        if (result == LOGIN_OTHER_CONTROLLER)
            return CS_OtherController;
        if (result == LOGIN_INCORRECT_DEVICE_TYPE)
            return CS_IncorrectDeviceType;
        if (result == BAD_USERNAME_PASSWORD)
            return CS_IncorrectLogin;
        // A controller lost at any answer of the login (silent, closed, cut short) is
        // unreachable; an answer that could not be read from one still there is not.
        if (result == LOGIN_REPLY_UNREADABLE && !isConnectionError())
            return CS_UnknownError;
        if (result != LOGIN_OK)
            return CS_DriverUnreachable;
    }
    // A controller of serial 0 is told from another of serial 0 by its MAC address: asked once
    // more where the login got none, before the send compares its controllers.
    macAddressOfSerialZero();
    if (type() == Device_NV296 && slaveId >= 0) {
        const device_type_e device = getDeviceType();
        const bool slave = device == DEVICE_NV296_SLAVE || device == DEVICE_NV296_SLAVE_PLUS;
        const bool master = device == DEVICE_NV296_MASTER || device == DEVICE_NV296_MASTER_PLUS;
        if ((slaveId == 0 && slave) || (slaveId > 0 && master))
            return CS_IncorrectDeviceType;
    }
    const ushort upgrade = isUpgradeRequired();
    if (upgrade == OutdatedFirmware)
        return CS_OutdatedFirmware;
    if (upgrade == OutdatedApplication)
        return CS_OutdatedApplication;
    if (getCurrentUserRights(3) == 0 || getCurrentUserRights(4) == 0)
        return CS_NoRights;
    // Every target's files are built before any target is sent to; a session that has no
    // project yet builds them when it sends.
    if (uploadProject() && uploadDatabase() && !prepareUpload())
        return CS_ConfigurationError;
    return CS_OK;
}

void Upgrader_515_517_296::checkSendingSlot(int slaveId)
{
    emit checkSendingResult(checkSending(slaveId));
}

void Upgrader_515_517_296::setCheckedSlaves(const QList<MultiDriverInfo>& slaves)
{
    const auto same = [](const MultiDriverInfo& a, const MultiDriverInfo& b) {
        return a.getConfigIndex() == b.getConfigIndex() && a.getSerialNumber() == b.getSerialNumber();
    };
    bool changed = false;
    {
        // Written here, on the master's own thread; the window reads a copy.
        QMutexLocker slavesLocker(&m_multiDriversMutex);
        changed = slaves.size() != m_multiDrivers.size()
                  || !std::equal(slaves.begin(), slaves.end(), m_multiDrivers.begin(), same);
        m_multiDrivers = slaves;
    }
    if (!changed)
        return;
    QMutexLocker locker(&m_uploadMutex);
    m_upload.reset();
}

bool Upgrader_515_517_296::uploadFilesReady()
{
    {
        QMutexLocker locker(&m_uploadMutex);
        if (m_upload && m_upload->project == uploadProject())
            return true;
    }
    return prepareUpload();
}

bool Upgrader_515_517_296::sendConfig()
{
    // The upload holds the file channel to its end: a file read on this connection meanwhile
    // would take the blocks the controller answers, and the restart would cut it off.
    setSendWorking(true);
    const auto working = qScopeGuard([this] { setSendWorking(false); });
    // Every login again from here (a show file's retry, the one after the restart) reaches
    // the controller the checks logged in to, or the upload ends.
    const JobScope job(this);
    // The slaves are this send's alone from here: the list lets go of them whatever the end.
    QList<QSharedPointer<Upgrader_515_517_296>> slaves;
    {
        QMutexLocker locker(&m_slaveUpgradersMutex);
        for (const QSharedPointer<Upgrader_515_517_296>& slave : qAsConst(m_slaveUpgraders))
            if (slave)
                slaves.append(slave);
        m_slaveUpgraders.clear();
    }
    if (!holdFileChannel(this, tr("An upload"))) {
        // Its slaves are never started: the send tells them as not sent, with this reason.
        emit sendProgressText(lastTransferRefusal());
        emit sendConfigError(SCE_NotStarted);
        emit uploadEnd(false);
        return false;
    }
    // A master's files are whole before its slaves start: one that cannot be built sends
    // nothing to any of them.
    if (!slaves.isEmpty() && !uploadFilesReady()) {
        emit sendText(uploadPreparationError());
        emit sendConfigError(SCE_ConfigurationError);
        releaseFileChannel(this);
        emit uploadEnd(false);
        return false;
    }

    // Each slave uploads on its own thread; its end releases one permit from there.
    QSemaphore ended;
    QList<QMetaObject::Connection> connections;
    for (const QSharedPointer<Upgrader_515_517_296>& slave : qAsConst(slaves))
        connections.append(connect(slave.data(), &Upgrader::uploadEnd, slave.data(), [&ended](bool) { ended.release(); },
                                   Qt::DirectConnection));
    for (const QSharedPointer<Upgrader_515_517_296>& slave : qAsConst(slaves)) {
        Upgrader_515_517_296* session = slave.data();
        QTimer::singleShot(0, Qt::PreciseTimer, session, [session] { session->sendConfig(); });
    }

    m_transferMode = 0;
    setLastReloginFailure(QString());
    emit uploadBegin();
    const bool sent = sendConfigNew();
    if (!slaves.isEmpty())
        ended.acquire(slaves.size());

    bool result = false;
    if (!sent) {
        progressInfo(tr("New users"), false);
    } else {
        const bool relogged = resetRelogin(true);
        // A login that failed after the restart says where.
        progressInfo(relogged || lastLoginFailure().isEmpty() ? tr("Reset and relogin")
                                                               : tr("Reset and relogin: %1").arg(lastLoginFailure()),
                     relogged);
        if (!relogged) {
            failRelogin();
            progressInfo(tr("New users"), false);
        } else {
            result = createUsers();
            progressInfo(QStringLiteral("Users"), result);
            if (!result)
                emit sendConfigError(SCE_CreateUsersError);
        }
    }
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        disconnect(connection);
    // Free before the end is told: what waited for the upload may start at once.
    releaseFileChannel(this);
    emit uploadEnd(result);
    return result;
}


QList<QSharedPointer<Upgrader_515_517_296>> Upgrader_515_517_296::slaveUpgraders() const
{
    QMutexLocker locker(&m_slaveUpgradersMutex);
    return m_slaveUpgraders;
}

void Upgrader_515_517_296::setSlaveUpgraders(QList<QSharedPointer<Upgrader_515_517_296>> sessions)
{
    QList<QSharedPointer<Upgrader_515_517_296>> previous;
    {
        QMutexLocker locker(&m_slaveUpgradersMutex);
        previous.swap(m_slaveUpgraders);
        m_slaveUpgraders = std::move(sessions);
    }
    // The sessions let go of here are released outside the lock.
}

ProjectStruct* Upgrader_515_517_296::createProjectStruct(const Project* project) const
{
    if (!project)
        return nullptr;
    // A configuration number that was never set is the lone controller's (or master's), 0.
    const int slaveNumber = m_configData.slaveNumber >= 0 ? m_configData.slaveNumber : qMax(0, m_slaveId);
    return ProjectStructFactory::createProjectStruct(getDeviceType(), project, slaveNumber, m_configId, getMultiDrivers());
}

ProjectStruct* Upgrader_515_517_296::createProjectStruct() const
{
    return createProjectStruct(getProject());
}

int Upgrader_515_517_296::imageEventNumber(const Project* project, const QSharedPointer<ProjectEvent>& event) const
{
    // The number the controller knows the event by is the one in this session's image.
    const std::unique_ptr<ProjectStruct> image(createProjectStruct(project));
    return image ? image->getEventNumber(event) : -1;
}

qint64 Upgrader_515_517_296::UploadFiles::size() const
{
    qint64 total = qint64(config.size()) + scenes.size() + programs.size() + archive.size();
    for (const QPair<int, QByteArray>& show : shows)
        total += show.second.size();
    for (const QByteArray& document : documents)
        total += document.size();
    for (const QByteArray& document : compressed)
        total += document.size();
    return total;
}

QString Upgrader_515_517_296::uploadPreparationError() const
{
    QMutexLocker locker(&m_uploadMutex);
    return m_uploadError;
}

bool Upgrader_515_517_296::prepareUpload(QString* error)
{
    const auto failed = [this, error](const QString& reason) {
        QMutexLocker locker(&m_uploadMutex);
        m_upload.reset();
        m_uploadError = reason;
        if (error)
            *error = reason;
        return false;
    };
    {
        QMutexLocker locker(&m_uploadMutex);
        m_upload.reset();
        m_uploadError.clear();
    }
    const QSharedPointer<Project> project = uploadProject();
    const QSharedPointer<QByteArray> source = uploadDatabase();
    if (!project || !source)
        return failed(tr("There is no project or no project database to send."));
    auto files = std::make_shared<UploadFiles>();
    files->project = project;
    const QByteArray database = *source;
    // The image names the database it travels with.
    files->configId = int(Crypt::crc32c(database));
    setConfigId(files->configId);
    const std::unique_ptr<ProjectStruct> image(createProjectStruct(project.data()));
    if (!image)
        return failed(tr("The configuration image could not be built for this controller."));
    QStringList problems = image->fieldProblems();
    for (const QPair<ProjectStruct::StructCheck, int>& check : image->checkConfiguration(nullptr)) {
        // A program without steps goes out and does nothing.
        if (check.first != ProjectStruct::ProgramsWithoutSteps)
            problems << ProjectStruct::checkConfigurationMessage({check}).section(QLatin1Char('\n'), 1).mid(1);
    }
    if (!problems.isEmpty())
        return failed(tr("The project does not fit this controller's configuration image:") + QLatin1Char('\n')
                      + problems.join(QLatin1Char('\n')));
    files->config = QByteArray(image->getConfig(), image->getConfigSize());
    files->scenes = QByteArray(image->getScenesValues(), image->getScenesValuesSize());
    files->programs = QByteArray(image->getProgramSteps(), image->getProgramStepsSize());
    const int shows = qMin(image->getMovieCount(), driverMovieCount());
    for (int i = 0; i < shows; ++i) {
        if (!image->getMovieFromIndex(i))
            continue;
        const QByteArray file = image->getMovieFile(i);
        if (file.isEmpty() && image->calculateMovieSize(i) > 0)
            return failed(tr("Show %1 could not be rendered for this controller.").arg(i + 1));
        files->shows.append(qMakePair(i, file));
    }
    files->archive = packDatabase(database);
    if (files->archive.isEmpty())
        return failed(tr("The project database could not be packed."));
    files->documents = image->getUsersJsons();
    for (auto it = files->documents.constBegin(); it != files->documents.constEnd(); ++it)
        files->compressed.insert(it.key(), qCompress(it.value(), -1));
    QMutexLocker locker(&m_uploadMutex);
    m_upload = std::move(files);
    return true;
}

bool Upgrader_515_517_296::sendMovieFiles(const UploadFiles& files)
{
    for (const QPair<int, QByteArray>& show : files.shows) {
        bool written = false;
        for (int attempt = 0; attempt < 3 && !written; ++attempt) {
            written = writeFile(QStringLiteral("movie_%1.bin").arg(show.first), show.second.constData(), show.second.size());
            if (!written && !isLoggedIn()) {
                sleepMs(m_timings.movieReloginWaitMs);
                // Another controller answers there now: nothing more goes to it.
                if (login(false) == LOGIN_OTHER_CONTROLLER)
                    return failRelogin();
            }
        }
        if (!written)
            return false;
        progressInfo(QStringLiteral("show %1").arg(show.first + 1), true);
    }
    return true;
}

bool Upgrader_515_517_296::sendConfigNew()
{
    // The check's connection may have gone since (a controller that closes an idle one):
    // the login again must reach the controller the check read, as after the restart.
    if (!isLoggedIn()) {
        const LOGIN_RESULT relogin = login(false);
        if (relogin == LOGIN_OTHER_CONTROLLER)
            return failRelogin();
        if (relogin != LOGIN_OK)
            return false;
    }
    // What the logins after the restart compare is settled before the first write.
    settleJobIdentity();
    setNoRights(false);
    const QSharedPointer<Project> project = uploadProject();
    if (!project || !uploadDatabase())
        return false;

    // Every file is built and checked before the first byte goes out: a failure sends
    // nothing. Files prepared by the check of a multi-device send are taken as they are.
    std::shared_ptr<const UploadFiles> prepared;
    {
        QMutexLocker locker(&m_uploadMutex);
        prepared = std::move(m_upload);
        m_upload.reset();
    }
    if (!prepared || prepared->project != project) {
        QString error;
        if (!prepareUpload(&error)) {
            emit sendText(error);
            return failUpload(SCE_ConfigurationError);
        }
        QMutexLocker locker(&m_uploadMutex);
        prepared = std::move(m_upload);
        m_upload.reset();
    }
    const UploadFiles& files = *prepared;
    setConfigId(files.configId);
    endLiveMode();

    m_sentSize = 0;
    m_fullSize = int(qMin<qint64>(files.size(), INT_MAX));
    emit sendText(tr("Main struct size: %1kB").arg(files.config.size() >> 10));
    emit sendText(tr("Scenes size: %1kB").arg(files.scenes.size() >> 10));
    emit sendText(tr("Programs size: %1kB").arg(files.programs.size() >> 10));
    m_transferStartTime = QTime::currentTime().msecsSinceStartOfDay();

    // The controller drops its current configuration before the new one arrives.
    if (!writeFileWithRetries(QStringLiteral("config.bin"), nullptr, 0, 3, QString())
        || !writeFileWithRetries(QStringLiteral("project.cfg"), nullptr, 0, 3, QString()))
        return failUpload(SCE_ClearingConfigError);

    if (!writeFileWithRetries(QStringLiteral("config.bin"), files.config.constData(), files.config.size(), 3,
                              QStringLiteral("config.bin")))
        return failUpload(SCE_SendingBinaryError);
    if (!writeFileWithRetries(QStringLiteral("scenes.bin"), files.scenes.constData(), files.scenes.size(), 3,
                              QStringLiteral("scenes.bin")))
        return failUpload(SCE_SendingScenesError);
    if (!writeFileWithRetries(QStringLiteral("programs.bin"), files.programs.constData(), files.programs.size(), 3,
                              QStringLiteral("programs.bin")))
        return failUpload(SCE_SendingProgramsError);
    if (!sendMovieFiles(files))
        return loginError() == LOGIN_OTHER_CONTROLLER ? false : failUpload(SCE_SendingMoviesError);
    if (!writeFileWithRetries(QStringLiteral("project.cfg"), files.archive.constData(), files.archive.size(), 3,
                              QStringLiteral("project.cfg")))
        return failUpload(SCE_SendingDatabaseError);

    // Every user file is tried; a failed one fails the upload once the rest is written.
    bool usersOk = sendUserJsonFiles(files.documents);
    usersOk = sendCompressedUserJsonFiles(files.compressed) && usersOk;
    usersOk = sendCompressedUserJsonHashes(files.compressed) && usersOk;

    const bool adminUi = writeFileWithRetries(QStringLiteral("ADMIN.ui"), nullptr, 0, 1, QStringLiteral("ADMIN.ui"));
    if (!usersOk)
        return failUpload(SCE_SendingUserJsonsError);
    return adminUi;
}
