/*
 * Checks how project users reach the controller's user table and user files. Some tests compare
 * the bytes of records and hashes built without a connection; the others log in to an emulator,
 * call the session's protected writing methods through UserWrites, and read back what the emulator
 * stored. The table layout ties them together: the administrator is in slot 2, project users start
 * at slot 3, and the last slot holds the panel account. Faults are added after the login, so they
 * hit the writes under test.
 */
#include "link/linkframe.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "sessionfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

using namespace linktest;

namespace {

// The user-table writes are protected; the tests reach them through member pointers.
struct UserWrites : Upgrader_515_517_296
{
    // Naming the protected method through the derived class is what gives access to it. The
    // resulting pointer still has the base class's type, so it can be called on any session, which
    // need not be a UserWrites.
    static bool users(Upgrader_515_517_296& s)
    {
        bool (Upgrader_515_517_296::*call)() = &UserWrites::createUsers;
        return (s.*call)();
    }
    // Writes one user to a given slot, so the rights check of the single write can be tested apart
    // from the batch.
    static bool user(Upgrader_515_517_296& s, QSharedPointer<User> u, int slot)
    {
        bool (Upgrader_515_517_296::*call)(QSharedPointer<User>, int) = &UserWrites::createUser;
        return (s.*call)(u, slot);
    }
    using Files = bool (Upgrader_515_517_296::*)(QMap<int, QByteArray>);
    // The maps passed to the three file methods are keyed by user: -1 for the first document, then
    // 0 and up for the project's users.
    static bool json(Upgrader_515_517_296& s, const QMap<int, QByteArray>& d)
    {
        Files call = &UserWrites::sendUserJsonFiles;
        return (s.*call)(d);
    }
    static bool compressed(Upgrader_515_517_296& s, const QMap<int, QByteArray>& d)
    {
        Files call = &UserWrites::sendCompressedUserJsonFiles;
        return (s.*call)(d);
    }
    static bool hashes(Upgrader_515_517_296& s, const QMap<int, QByteArray>& d)
    {
        Files call = &UserWrites::sendCompressedUserJsonHashes;
        return (s.*call)(d);
    }
};

// Builds users "user0" with password "pw0" and so on, and zones "Zone 0" and up. The tests work
// out the expected names and hashes from the same pattern, so it cannot change here alone.
QSharedPointer<Project> projectWithUsers(const QString& family, int users, int zones = 0)
{
    auto project = QSharedPointer<Project>::create(family);
    for (int i = 0; i < zones; ++i) {
        QSharedPointer<ProjectZone> zone(new ProjectZone);
        zone->setName(QStringLiteral("Zone %1").arg(i));
        project->addProjectZone(zone);
    }
    for (int i = 0; i < users; ++i) {
        auto user = QSharedPointer<User>::create(QStringLiteral("user%1").arg(i), QStringLiteral("pw%1").arg(i));
        user->setPermissions(User::LoginAllowed | User::ReadConfig);
        project->getSystemSettings()->addUser(user);
    }
    return project;
}

// Gives the 16 raw bytes, as the records hold them, not the 32 hex characters.
QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

// The tests of refused, unanswered and forbidden writes are here too, since one bad slot must not
// keep the others from being written.
class TestControllerUsers : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout_data()
    {
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<QByteArray>("zoneFlags");
        // A record has 41 bytes besides its zone flags: 16 name, 16 hash, 7 permissions, 1 spare
        // and 1 active. So 57 bytes leave 16 flags and 73 leave 32. Row k is at k + 1, which puts
        // row 20 at index 21, beyond the 16 flags of the shorter record.
        QByteArray nv515(16, '\0');
        nv515[0] = 1; // always set
        nv515[1] = 1; // zone row 0; row 20 has no flag on this model
        QByteArray nv296(32, '\0');
        nv296[0] = 1;
        nv296[1] = 1;
        nv296[21] = 1; // zone row 20
        QTest::newRow("NV515, 57 bytes") << 57 << nv515;
        QTest::newRow("NV296, 73 bytes") << 73 << nv296;
    }

    void recordLayout()
    {
        QFETCH(int, recordSize);
        QFETCH(QByteArray, zoneFlags);
        // 21 zones are needed for a row 20 to exist. The project is an NV515 one in both data
        // rows; the record size alone decides how many flags are written.
        auto project = projectWithUsers(QStringLiteral("NV515"), 0, 21);
        User user(QStringLiteral("operator"), QStringLiteral("pw"));
        user.setPermissions(User::LoginAllowed | User::WriteConfig);
        user.setAllowedZones({project->getProjectZoneList().at(0), project->getProjectZoneList().at(20)});

        QByteArray expected;
        expected += QByteArray("operator").leftJustified(16, '\0');                // name, zero-padded
        expected += QByteArray::fromHex("8fe4c11451281c094a6578e6ddbf5eed");     // MD5 of "pw" (python hashlib)
        expected += zoneFlags;                                                    // first flag, then row k at k + 1
        // One byte per permission bit, not a packed mask: the 01 at index 0 is the login and the
        // one at index 3 is writing the configuration.
        expected += QByteArray::fromHex("01000001000000");                        // permission bits 0..6: login, write
        expected += QByteArray(1, '\0');                                          // spare
        expected += QByteArray(1, '\1');                                          // active
        QCOMPARE(Upgrader_515_517_296::userRecord(&user, project.get(), recordSize), expected);

        // Every flag for a user of all zones; a long name is cut to 16 bytes without a zero.
        User all(QStringLiteral("twenty-byte-name-xx"), QStringLiteral("pw"));
        all.setAllZones(true);
        const QByteArray record = Upgrader_515_517_296::userRecord(&all, project.get(), recordSize);
        QCOMPARE(record.left(16), QByteArray("twenty-byte-name"));
        // The flags start at byte 32, after name and hash, and fill the record up to its last 9
        // bytes: 57 - 41 = 16 flags or 73 - 41 = 32. All are set, also those with no zone behind
        // them.
        QCOMPARE(record.mid(32, recordSize - 41), QByteArray(recordSize - 41, '\1'));
        // A null user gives a record of full size with all bytes zero, so its active byte is 0 as
        // well. Such a record marks a slot as unused.
        QCOMPARE(Upgrader_515_517_296::userRecord(nullptr, project.get(), recordSize), QByteArray(recordSize, '\0'));
    }

    void hashesLayout()
    {
        // QMap runs through its keys in ascending order, so the document with key -1 comes first.
        // Each document adds 4 length bytes and 16 digest bytes, and an empty map adds nothing.
        const QMap<int, QByteArray> documents{{-1, "doc-a"}, {0, "doc-b"}};
        const QByteArray expected = QByteArray::fromHex("10000000")          // digest length 16, LE
            + QByteArray::fromHex("2ab7b92cfb4b39d40db3bd37c33819fa")       // MD5 "doc-a"
            + QByteArray::fromHex("10000000")
            + QByteArray::fromHex("c87b8a57ddd7759a98eabe918e092ec5");      // MD5 "doc-b"
        QCOMPARE(Upgrader_515_517_296::userHashes(documents), expected);
        QCOMPARE(Upgrader_515_517_296::userHashes({}), QByteArray());
    }

    void tableWritten_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("written"); // project users that fit the table
        QTest::newRow("NV515, no users") << int(ControllerEmulator::NV515) << 0 << 0;
        QTest::newRow("NV515, two users") << int(ControllerEmulator::NV515) << 2 << 2;
        QTest::newRow("NV517, five users, three slots") << int(ControllerEmulator::NV517) << 5 << 3;
        QTest::newRow("NV296, 15 users") << int(ControllerEmulator::NV296) << 15 << 15;
    }

    // Writes the table for each model and reads back every slot from 3 to the panel account.
    void tableWritten()
    {
        QFETCH(int, model);
        QFETCH(int, users);
        QFETCH(int, written);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        std::unique_ptr<Upgrader_515_517_296> session;
        QString family;
        if (model == ControllerEmulator::NV515) {
            session = makeSession<Upgrader_NV515>(emulator);
            family = QStringLiteral("NV515");
        } else if (model == ControllerEmulator::NV517) {
            session = makeSession<Upgrader_NV517>(emulator);
            family = QStringLiteral("NV517");
        } else {
            session = makeSession<Upgrader_NV296>(emulator);
            family = QStringLiteral("NV296");
        }
        auto project = projectWithUsers(family, users);
        const QByteArray database("database bytes");
        session->setUploadSource(project, QSharedPointer<QByteArray>::create(database));
        // A stale user in a slot the project no longer fills.
        emulator.setUser(3 + written, QStringLiteral("stale"), QStringLiteral("x"), {1});
        // The stale user is already in the table at this point, so the write has to clear it;
        // leaving unused slots alone would keep an old account active.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy texts(session.get(), &Upgrader::sendText);

        QVERIFY(UserWrites::users(*session));
        QVERIFY(texts.contains(QVariantList{QStringLiteral("Users set OK")}));
        const int panelSlot = emulator.userTableRecords() - 1;
        // Every slot from 3 up to the panel's is written once, whether a user fills it or not. On
        // the NV515 the panel is in slot 10, which makes 10 - 3 + 1 = 8 requests.
        QCOMPARE(emulator.receivedCount(0x20), panelSlot - 3 + 1);
        for (int slot = 3; slot < panelSlot; ++slot) {
            const ControllerEmulator::UserRecord record = emulator.user(slot);
            const int j = slot - 3;
            // Users beyond the table are left out: of five users on the NV517, the first three
            // fill slots 3 to 5 and the other two are not sent.
            QCOMPARE(record.active, j < written);
            if (j < written) {
                QCOMPARE(record.name, QStringLiteral("user%1").arg(j));
                QCOMPARE(record.hash, md5(QStringLiteral("pw%1").arg(j).toUtf8()));
            }
        }
        // The panel account: its password is the hex MD5 of the database, all rights.
        const ControllerEmulator::UserRecord panel = emulator.user(panelSlot);
        QCOMPARE(panel.name, QStringLiteral("PANEL"));
        // The inner MD5 is turned into hex text because that text is the password; the record then
        // holds the MD5 of the password, as for any other user.
        QCOMPARE(panel.hash, md5(md5(database).toHex()));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(int(panel.rights[i]), 1);
        QCOMPARE(emulator.user(2).name, QStringLiteral("ADMIN")); // the administrator stays
    }

    void withoutUserRightsFails()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        // Index 4 of the rights, user administration, is 0. Everything else an upload needs is
        // granted, so the refusal can only come from this right.
        emulator.setUser(4, QStringLiteral("writer"), QStringLiteral("pw"), {1, 1, 1, 1, 0, 1, 1, 0});
        auto session = makeSession<Upgrader_NV515>(emulator, QStringLiteral("writer"), QStringLiteral("pw"));
        auto project = projectWithUsers(QStringLiteral("NV515"), 1);
        session->setUploadSource(project, {});
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy texts(session.get(), &Upgrader::sendText);
        emulator.clearReceived();
        // Both the batch and the single write must check the right themselves and stop before a
        // request goes out.
        QVERIFY(!UserWrites::users(*session));
        QVERIFY(!UserWrites::user(*session, project->getSystemSettings()->getUserAt(0), 3));
        QVERIFY(texts.contains(QVariantList{QStringLiteral("Current user has no rights to set users")}));
        QCOMPARE(emulator.receivedCount(0x20), 0);
    }

    void notLoggedInSendsNothing()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        QVERIFY(!UserWrites::users(*session));
        // The write does not log in by itself: no request of any kind reaches the controller.
        QCOMPARE(emulator.received().size(), 0);
    }

    void refusedSlotFailsBatch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        // A refusal is repeated, and three in a row use up the attempts. A wrong answer or none
        // fails the batch even though the fault hits one request only and later writes are stored.
        QTest::newRow("refused three times") << int(ControllerEmulator::Nack) << 3 << false;
        QTest::newRow("refused once, then stored") << int(ControllerEmulator::Nack) << 1 << true;
        QTest::newRow("wrong answer, then stored") << int(ControllerEmulator::WrongCode) << 1 << false;
        QTest::newRow("no answer, then stored") << int(ControllerEmulator::Silence) << 1 << false;
    }

    void refusedSlotFailsBatch()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(bool, ok);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        auto project = projectWithUsers(QStringLiteral("NV515"), 2);
        session->setUploadSource(project, {});
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        ControllerEmulator::Fault fault;
        fault.code = 0x20;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.param = 3;
        // The request for slot 3 passes, and the fault begins with the one for slot 4. With a
        // count of 3 it also covers both repeats for that slot.
        fault.skip = 1; // the second slot
        fault.count = count;
        emulator.addFault(fault);
        QSignalSpy texts(session.get(), &Upgrader::sendText);
        QCOMPARE(UserWrites::users(*session), ok);
        QVERIFY(texts.contains(QVariantList{ok ? QStringLiteral("Users set OK") : QStringLiteral("Users NOT set")}));
        // Every other slot is still written (a silent controller counts as gone: no panel account then).
        QCOMPARE(emulator.user(3).name, QStringLiteral("user0"));
        if (kind != ControllerEmulator::Silence)
            QCOMPARE(emulator.user(10).name, QStringLiteral("PANEL"));
    }

    void userFiles()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        auto session = makeSession<Upgrader_NV515>(emulator);
        auto project = projectWithUsers(QStringLiteral("NV515"), 2);
        session->setUploadSource(project, {});
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The project has two users, so the keys -1, 0 and 1 are expected. The file number is the
        // key plus 3, matching the user's slot, while the label in the log is the key plus 1.
        const QMap<int, QByteArray> documents{{-1, "{\"admin\": 1}"}, {0, "{\"user\": 0}"}}; // key 1 is missing
        QMap<int, QByteArray> compressed;
        // The compressed bytes are made here and must arrive unchanged; -1 chooses zlib's default
        // level.
        for (auto it = documents.constBegin(); it != documents.constEnd(); ++it)
            compressed.insert(it.key(), qCompress(it.value(), -1));
        QSignalSpy progress(session.get(), &Upgrader::sendProgressText);
        QVERIFY(UserWrites::json(*session, documents));
        QVERIFY(UserWrites::compressed(*session, compressed));
        QVERIFY(UserWrites::hashes(*session, compressed));
        QCOMPARE(emulator.file(QStringLiteral("user_2.cfg")), documents.value(-1));
        QCOMPARE(emulator.file(QStringLiteral("user_3.cfg")), documents.value(0));
        QVERIFY(emulator.hasFile(QStringLiteral("user_4.cfg"))); // an empty file for the missing document
        QCOMPARE(emulator.file(QStringLiteral("user_4.cfg")), QByteArray());
        QCOMPARE(emulator.file(QStringLiteral("user_2.gz")), compressed.value(-1));
        QCOMPARE(emulator.file(QStringLiteral("user_3.gz")), compressed.value(0));
        // Two documents of 4 + 16 bytes each make 40. The missing key 1 gets an empty file but no
        // entry among the hashes.
        QCOMPARE(emulator.file(QStringLiteral("hashes.bin")).size(), 40);
        QStringList lines;
        for (const QVariantList& args : progress)
            lines << args.at(0).toString();
        // Each of the two file steps logs three lines, one per key with the missing one included,
        // so the compressed files start at index 3.
        QVERIFY(lines.at(0).endsWith(QLatin1String("user 0 JSON")));
        QVERIFY(lines.at(2).endsWith(QLatin1String("user 2 JSON")));
        QVERIFY(lines.at(3).endsWith(QLatin1String("user 0 compressed JSON")));
        QVERIFY(lines.last().endsWith(QLatin1String("Smartphone hashes")));

        // A refused file is reported and fails the step.
        ControllerEmulator::Fault refuse;
        refuse.code = 0x04;
        refuse.kind = ControllerEmulator::Nack;
        // Added after the good run, so it meets only the repeated write of the hashes.
        emulator.addFault(refuse);
        QVERIFY(!UserWrites::hashes(*session, compressed));
        QVERIFY(progress.last().at(0).toString().contains(QLatin1String("FAIL")));
    }
};

NV_TEST_MAIN(TestControllerUsers)
#include "tst_controllerusers.moc"
