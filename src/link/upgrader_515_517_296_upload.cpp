// Configuration upload of the controller session: clearing, the image files, the shows,
// the packed database, the user files, then reset, login and the user table.
#include "link/crypt.h"
#include "link/panelconfigpackage.h"
#include "link/upgrader_515_517_296.h"
#include "core/clock.h"
#include "model/project.h"

#include <QSemaphore>
#include <QTimer>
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
        const LOGIN_RESULT result = login(false);
        if (result == LOGIN_INCORRECT_DEVICE_TYPE)
            return CS_IncorrectDeviceType;
        if (result == BAD_USERNAME_PASSWORD)
            return CS_IncorrectLogin;
        if (result == LOGIN_REPLY_UNREADABLE)
            return CS_UnknownError;
        if (result != LOGIN_OK)
            return CS_DriverUnreachable;
    }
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
    return CS_OK;
}

void Upgrader_515_517_296::checkSendingSlot(int slaveId)
{
    emit checkSendingResult(checkSending(slaveId));
}

bool Upgrader_515_517_296::sendConfig()
{
    QList<QSharedPointer<Upgrader_515_517_296>> slaves;
    for (const QSharedPointer<Upgrader_515_517_296>& slave : qAsConst(m_slaveUpgraders))
        if (slave)
            slaves.append(slave);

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
    emit uploadBegin();
    const bool sent = sendConfigNew();
    if (!slaves.isEmpty())
        ended.acquire(slaves.size());

    bool result = false;
    if (!sent) {
        progressInfo(tr("New users"), false);
    } else {
        const bool relogged = resetRelogin(true);
        progressInfo(tr("Reset and relogin"), relogged);
        if (!relogged) {
            emit sendConfigError(SCE_ReloginError);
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
    m_slaveUpgraders.clear();
    emit uploadEnd(result);
    return result;
}


ProjectStruct* Upgrader_515_517_296::createProjectStruct(Project* project) const
{
    if (!project)
        return nullptr;
    // A configuration number that was never set is the lone controller's (or master's), 0.
    const int slaveNumber = m_configData.slaveNumber >= 0 ? m_configData.slaveNumber : qMax(0, m_slaveId);
    return ProjectStructFactory::createProjectStruct(getDeviceType(), project, slaveNumber, m_configId, m_multiDrivers);
}

ProjectStruct* Upgrader_515_517_296::createProjectStruct() const
{
    return createProjectStruct(m_project);
}

int Upgrader_515_517_296::imageEventNumber(const QSharedPointer<ProjectEvent>& event) const
{
    // The number the controller knows the event by is the one in this session's image.
    const std::unique_ptr<ProjectStruct> image(createProjectStruct());
    return image ? image->getEventNumber(event) : -1;
}

bool Upgrader_515_517_296::sendBinaryFile(ProjectStruct* projectStruct)
{
    return writeFileWithRetries(QStringLiteral("config.bin"), reinterpret_cast<const char*>(projectStruct->getConfig()),
                                projectStruct->getConfigSize(), 3, QStringLiteral("config.bin"));
}

bool Upgrader_515_517_296::sendSceneFile(ProjectStruct* projectStruct)
{
    return writeFileWithRetries(QStringLiteral("scenes.bin"),
                                reinterpret_cast<const char*>(projectStruct->getScenesValues()),
                                projectStruct->getScenesValuesSize(), 3, QStringLiteral("scenes.bin"));
}

bool Upgrader_515_517_296::sendProgramFile(ProjectStruct* projectStruct)
{
    return writeFileWithRetries(QStringLiteral("programs.bin"),
                                reinterpret_cast<const char*>(projectStruct->getProgramSteps()),
                                projectStruct->getProgramStepsSize(), 3, QStringLiteral("programs.bin"));
}

bool Upgrader_515_517_296::sendMovieFiles(ProjectStruct* projectStruct)
{
    const int count = projectStruct->getMovieCount();
    const int capacity = driverMovieCount();
    for (int i = 0; i < count && i < capacity; ++i) {
        if (!projectStruct->getMovieFromIndex(i))
            continue;
        // One rendered show at a time, released once it is written.
        const QByteArray file = projectStruct->getMovieFile(i);
        if (file.isEmpty() && projectStruct->calculateMovieSize(i) > 0) {
            emit sendText(tr("Show %1 could not be rendered for this controller.").arg(i + 1));
            return false;
        }
        bool written = false;
        for (int attempt = 0; attempt < 3 && !written; ++attempt) {
            written = writeFile(QStringLiteral("movie_%1.bin").arg(i), file.constData(), file.size());
            if (!written && !isLoggedIn()) {
                sleepMs(m_timings.movieReloginWaitMs);
                login(false);
            }
        }
        if (!written)
            return false;
        progressInfo(QStringLiteral("show %1").arg(i + 1), true);
    }
    return true;
}

bool Upgrader_515_517_296::sendDatabaseFile(QByteArray cfgFile)
{
    return writeFileWithRetries(QStringLiteral("project.cfg"), cfgFile.constData(), cfgFile.size(), 3,
                                QStringLiteral("project.cfg"));
}

bool Upgrader_515_517_296::sendConfigNew()
{
    if (!isLoggedIn() && login(false) != LOGIN_OK)
        return false;
    setNoRights(false);
    if (!m_project || !m_configData.projectDb)
        return false;
    endLiveMode();

    const QByteArray database = *m_configData.projectDb;
    setConfigId(int(Crypt::crc32c(database)));
    const std::unique_ptr<ProjectStruct> image(createProjectStruct(m_project));
    if (!image) {
        emit sendText(tr("The configuration image could not be built for this controller."));
        return failUpload(SCE_SendingBinaryError);
    }
    const QByteArray archive = packDatabase(database);
    if (archive.isEmpty()) {
        emit sendText(tr("The project database could not be packed."));
        return failUpload(SCE_SendingDatabaseError);
    }

    m_sentSize = 0;
    const QMap<int, QByteArray> documents = image->getUsersJsons();
    QMap<int, QByteArray> compressed;
    qint64 fullSize = qint64(image->getConfigSize()) + image->getScenesValuesSize() + image->getProgramStepsSize()
        + archive.size() + image->calculateAllMovieSize();
    for (auto it = documents.constBegin(); it != documents.constEnd(); ++it) {
        compressed.insert(it.key(), qCompress(it.value(), -1));
        fullSize += it.value().size() + compressed.value(it.key()).size();
    }
    m_fullSize = int(qMin<qint64>(fullSize, INT_MAX));

    emit sendText(tr("Main struct size: %1kB").arg(image->getConfigSize() >> 10));
    emit sendText(tr("Scenes size: %1kB").arg(image->getScenesValuesSize() >> 10));
    emit sendText(tr("Programs size: %1kB").arg(image->getProgramStepsSize() >> 10));
    m_transferStartTime = QTime::currentTime().msecsSinceStartOfDay();

    // The controller drops its current configuration before the new one arrives.
    if (!writeFileWithRetries(QStringLiteral("config.bin"), nullptr, 0, 3, QString())
        || !writeFileWithRetries(QStringLiteral("project.cfg"), nullptr, 0, 3, QString()))
        return failUpload(SCE_ClearingConfigError);

    if (!sendBinaryFile(image.get()))
        return failUpload(SCE_SendingBinaryError);
    if (!sendSceneFile(image.get()))
        return failUpload(SCE_SendingScenesError);
    if (!sendProgramFile(image.get()))
        return failUpload(SCE_SendingProgramsError);
    if (!sendMovieFiles(image.get()))
        return failUpload(SCE_SendingMoviesError);
    if (!sendDatabaseFile(archive))
        return failUpload(SCE_SendingDatabaseError);

    // Every user file is tried; a failed one fails the upload once the rest is written.
    bool usersOk = sendUserJsonFiles(documents);
    usersOk = sendCompressedUserJsonFiles(compressed) && usersOk;
    usersOk = sendCompressedUserJsonHashes(compressed) && usersOk;

    const bool adminUi = writeFileWithRetries(QStringLiteral("ADMIN.ui"), nullptr, 0, 1, QStringLiteral("ADMIN.ui"));
    if (!usersOk)
        return failUpload(SCE_SendingUserJsonsError);
    return adminUi;
}

