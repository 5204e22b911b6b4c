// Controller users written on upload: the user table records, the panel account, and the
// users' JSON files with their compressed copies and digests.
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"
#include "model/hardware/user.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QCryptographicHash>
#include <QDataStream>

// A record holds the name in bytes 0-15, the first 16 bytes of the password hash in 16-31, zone
// flags from 32, seven permission bytes, a zero byte and a closing 1. A recordSize of 100 gives 59
// zone flags (32-90), permissions at 91-97, zero at 98 and the 1 at 99. A null user yields zeros
// throughout.
QByteArray Upgrader_515_517_296::userRecord(const User* user, const Project* project, int recordSize)
{
    QByteArray record(recordSize, '\0');
    if (!user)
        return record;
    const int zoneFlags = recordSize - 41;
    LinkFrame::putText(record, 0, user->getUsername().toUtf8(), 16);
    LinkFrame::putText(record, 16, user->getPasswordHash().left(16), 16);
    record[32] = 1;
    if (user->hasAllZones()) {
        std::memset(record.data() + 32, 1, size_t(zoneFlags));
    } else if (project) {
        // Flag 0 is set already, so zone row n goes to flag n + 1: row 0 sets byte 33. A negative
        // row or one past the last flag is skipped, or it would spill into the permission bytes.
        for (const QSharedPointer<ProjectZone>& zone : user->getAllowedZones()) {
            const int row = project->getProjectZoneIndex(zone);
            if (row >= 0 && row + 1 < zoneFlags)
                record[32 + row + 1] = 1;
        }
    }
    const int permissions = int(user->getPermissions());
    for (int bit = 0; bit < 7; ++bit)
        record[32 + zoneFlags + bit] = char((permissions >> bit) & 1);
    record[recordSize - 1] = 1;
    return record;
}

// The frame is three header bytes, the record and the low byte of the slot. CommandNotDone is
// split by m_replyFault, because writeUserWithRetries forgives a refusal but not another fault.
Upgrader_515_517_296::UserWrite Upgrader_515_517_296::writeUserSlot(const QByteArray& record, int slot, QString* reason)
{
    QByteArray frame = LinkFrame::make(CMD_SET_USER, 3 + record.size() + 1);
    std::memcpy(frame.data() + 3, record.constData(), size_t(record.size()));
    frame[3 + record.size()] = char(slot & 0xFF);
    switch (acknowledgedCommand(frame, 10, 200, QString(), reason)) {
    case CommandDone:
        emit sendText(tr("User set OK"));
        return UserWriteStored;
    case CommandUnknown:
        qCritical().noquote() << QStringLiteral("User %1 no response").arg(slot);
        return UserWriteLost;
    case CommandNotDone:
        break;
    }
    if (m_replyFault == ReplyRefused)
        return UserWriteRefused;
    qCritical().noquote() << QStringLiteral("User %1 not send").arg(slot);
    return UserWriteFailed;
}

// Up to three attempts. A slot that is never stored, or any attempt that is neither
// stored nor refused, marks the batch failed; one whose answer was lost leaves it unknown.
Upgrader::CommandEnd Upgrader_515_517_296::writeUserWithRetries(const QByteArray& record, int slot, QString* reason)
{
    bool failed = false;
    bool lost = false;
    QString why;
    for (int attempt = 0; attempt < 3; ++attempt) {
        sleepMs(10);
        const UserWrite result = writeUserSlot(record, slot, &why);
        // Stored at once or after refusals alone ends as done. Stored after a lost or failed
        // attempt stops the loop too, but the doubt stays: refused then stored gives CommandDone,
        // lost then stored gives CommandUnknown, failed then stored gives CommandNotDone.
        if (result == UserWriteStored && !failed)
            return CommandDone;
        if (result == UserWriteStored)
            break;
        failed = failed || result != UserWriteRefused;
        lost = lost || result == UserWriteLost;
        if (reason->isEmpty() || result == UserWriteLost)
            *reason = tr("user slot %1: %2").arg(slot).arg(why);
    }
    return lost ? CommandUnknown : CommandNotDone;
}

bool Upgrader_515_517_296::mayWriteUsers()
{
    if (getCurrentUserRights(4) != 0)
        return true;
    emit sendText(tr("Current user has no rights to set users"));
    return false;
}

// A refused change writes no slot and passes its refusal on as the reason; commandResult goes out
// either way.
bool Upgrader_515_517_296::createUsers()
{
    const ControllerChange change(this, ControllerCommand::Users);
    QString reason = change.refusal();
    CommandEnd end = CommandNotDone;
    if (!change.refused())
        end = writeUsers(&reason);
    emit commandResult(ControllerCommand::Users, end, reason);
    return end == CommandDone;
}

// Rewrites the slots from FirstProjectUserSlot to the end of the table. Slots beyond the project's
// users get a record of zeros, which overwrites accounts of an earlier project, and a failed slot
// does not stop the ones after it.
Upgrader::CommandEnd Upgrader_515_517_296::writeUsers(QString* reason)
{
    if (!isLoggedIn()) {
        *reason = notLoggedInText();
        return CommandNotDone;
    }
    if (!mayWriteUsers()) {
        *reason = tr("the user has no rights to set users");
        return CommandNotDone;
    }
    const QSharedPointer<Project> project = uploadProject();
    const QSharedPointer<SystemSettings> settings = project ? project->getSystemSettings() : nullptr;
    const int recordSize = userRecordSize();
    const int panelSlot = userTableRecords() - 1;
    // A lost answer outweighs a refusal: the table may hold what was sent.
    CommandEnd end = CommandDone;
    // If slot 3 is not done, slot 5 unknown and slot 7 not done, the result is unknown with the
    // reason of slot 5. Two slots not done keep the reason of the first.
    const auto take = [&end, reason](CommandEnd slotEnd, const QString& why) {
        if (slotEnd == CommandDone || end == CommandUnknown)
            return;
        if (end == CommandDone || slotEnd == CommandUnknown)
            *reason = why;
        end = slotEnd;
    };
    for (int slot = FirstProjectUserSlot; slot < panelSlot; ++slot) {
        const int j = slot - FirstProjectUserSlot;
        const QSharedPointer<User> user = settings && j < settings->getUsersCount() ? settings->getUserAt(j) : nullptr;
        QString why;
        // take receives why by reference, so it reads the text this write fills in, whichever
        // argument is evaluated first.
        take(writeUserWithRetries(userRecord(user.data(), project.data(), recordSize), slot, &why), why);
    }
    // The account touch panels log in with: its password is the digest of this very
    // database, so it changes with every upload of a changed project.
    QString why;
    take(writeUserWithRetries(userRecord(panelUser().data(), project.data(), recordSize), panelSlot, &why), why);
    emit sendText(end == CommandDone ? tr("Users set OK") : tr("Users NOT set"));
    return end;
}

// Must hash the same database bytes as Upgrader_NV268::createConfigPackage, which gives the panel
// this digest in the same hexadecimal form as its password. 0x7F sets the seven bits userRecord
// writes.
QSharedPointer<User> Upgrader_515_517_296::panelUser() const
{
    const QSharedPointer<QByteArray> source = uploadDatabase();
    const QByteArray database = source ? *source : QByteArray();
    const QString password = QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Md5).toHex());
    auto user = QSharedPointer<User>::create(QStringLiteral("PANEL"), password);
    user->setPermissions(User::UserPermissions(0x7F));
    return user;
}

bool Upgrader_515_517_296::createUser(QSharedPointer<User> user, int index)
{
    if (!isLoggedIn() || !mayWriteUsers())
        return false;
    QString reason;
    const bool ok =
        writeUserWithRetries(userRecord(user.data(), uploadProject().data(), userRecordSize()), index, &reason)
        == CommandDone;
    emit sendText(ok ? tr("Users set OK") : tr("Users NOT set"));
    return ok;
}

// Runs from key -1, one ahead of the project's first user, so file numbers start at
// FirstProjectUserSlot - 1. A key without a document is sent with size 0.
bool Upgrader_515_517_296::sendUserJsonFiles(QMap<int, QByteArray> usersJSons)
{
    bool ok = true;
    for (int key = -1; key < projectUsersCount(); ++key) {
        const QByteArray document = usersJSons.value(key);
        const bool written = writeFile(QStringLiteral("user_%1.cfg").arg(key + FirstProjectUserSlot), document.constData(),
                                       document.size());
        progressInfo(QStringLiteral("user %1 JSON").arg(key + 1), written);
        ok = ok && written;
    }
    return ok;
}

bool Upgrader_515_517_296::sendCompressedUserJsonFiles(QMap<int, QByteArray> usersJSons)
{
    bool ok = true;
    for (auto it = usersJSons.constBegin(); it != usersJSons.constEnd(); ++it) {
        const bool written = writeFile(QStringLiteral("user_%1.gz").arg(it.key() + FirstProjectUserSlot),
                                       it.value().constData(), it.value().size());
        progressInfo(QStringLiteral("user %1 compressed JSON").arg(it.key() + 1), written);
        ok = ok && written;
    }
    return ok;
}

// QDataStream puts a four-byte length before a QByteArray, so an entry takes 20 bytes: 10 00 00
// 00, then 16 digest bytes. Three documents make 60 bytes, in ascending key order with no key
// stored. The digests cover the compressed bytes, so the map must be the one
// sendCompressedUserJsonFiles wrote.
QByteArray Upgrader_515_517_296::userHashes(const QMap<int, QByteArray>& compressedDocuments)
{
    QByteArray hashes;
    QDataStream stream(&hashes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    for (const QByteArray& document : compressedDocuments)
        stream << QCryptographicHash::hash(document, QCryptographicHash::Md5);
    return hashes;
}

bool Upgrader_515_517_296::sendCompressedUserJsonHashes(QMap<int, QByteArray> usersJSons)
{
    const QByteArray hashes = userHashes(usersJSons);
    const bool written = writeFile(QStringLiteral("hashes.bin"), hashes.constData(), hashes.size());
    progressInfo(QStringLiteral("Smartphone hashes"), written);
    return written;
}

// Without a project or settings this is 0, and sendUserJsonFiles then sends key -1 alone.
int Upgrader_515_517_296::projectUsersCount() const
{
    const QSharedPointer<Project> project = uploadProject();
    const QSharedPointer<SystemSettings> settings = project ? project->getSystemSettings() : nullptr;
    return settings ? settings->getUsersCount() : 0;
}
