/*
 * Runs configuration uploads against an emulated controller and checks both ends of the link. An
 * upload test builds a project, hands a snapshot of it and the database bytes to a session, calls
 * sendConfig(), and then compares the session's signals with the files, users and resets the
 * emulator recorded. Where a test logs in first, its signal spies and faults are set up after that
 * login, so they concern the upload and the login after the restart. The tests of the checks
 * before sending log in through the check itself and look at its one result.
 */
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "editing/projectcloner.h"
#include "link/crypt.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/driver.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "sessionfixture.h"
#include "uploadcheck.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <memory>

using namespace linktest;

namespace {

// Picks the session class from the family name; any name other than NV517 or NV296 gives an NV515
// session. The session is returned not logged in and without an upload source, so the caller
// supplies both.
std::unique_ptr<Upgrader_515_517_296> uploadSession(const QString& family, const ControllerEmulator& emulator,
                                                    const QString& user = QStringLiteral("ADMIN"),
                                                    const QString& password = QString())
{
    if (family == QLatin1String("NV517"))
        return makeSession<Upgrader_NV517>(emulator, user, password);
    if (family == QLatin1String("NV296"))
        return makeSession<Upgrader_NV296>(emulator, user, password);
    return makeSession<Upgrader_NV515>(emulator, user, password);
}

// Has to map names as uploadSession() does, with the same fallback to NV515, or a session would
// talk to an emulator of another model.
ControllerEmulator::Model emulatorModel(const QString& family)
{
    return family == QLatin1String("NV517")   ? ControllerEmulator::NV517
        : family == QLatin1String("NV296") ? ControllerEmulator::NV296
                                           : ControllerEmulator::NV515;
}

// An NV515 session logged in to the emulator, the project its upload source; null when the
// login failed.
std::unique_ptr<Upgrader_515_517_296> loggedInUploadSession(const ControllerEmulator& emulator, Project* project)
{
    auto session = uploadSession(QStringLiteral("NV515"), emulator);
    session->setUploadSource(ProjectCloner::snapshot(project), QSharedPointer<QByteArray>::create(QByteArray("db")));
    // A failed login empties the pointer, so callers must test it with QVERIFY before they use the
    // session.
    if (session->login() != Upgrader::LOGIN_OK)
        session.reset();
    return session;
}

// The explicit size makes the copy run past zero bytes; a constructor given the pointer alone
// would stop at the first one and shorten binary images.
QByteArray raw(const char* data, int size)
{
    return QByteArray(data, size);
}

} // namespace

// Each slot builds its own emulator, project and session, so no state passes from one test or data
// row to the next.
class TestControllerUpload : public QObject
{
    Q_OBJECT

private slots:
    void wholeUpload_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("NV515") << "NV515";
        QTest::newRow("NV517") << "NV517";
        QTest::newRow("NV296") << "NV296";
    }

    // Uploads a project with two shows to each family and checks the signals, the stored files,
    // the users and the log of steps.
    void wholeUpload()
    {
        QFETCH(QString, family);
        ControllerEmulator emulator(emulatorModel(family));
        QVERIFY(emulator.start());
        const std::unique_ptr<Project> project = ProjectFixture::build(family);
        for (int i = 0; i < 2; ++i)
            ProjectFixture::addShow(*project, QStringLiteral("Show %1").arg(i + 1), 400 * (i + 1));
        auto session = uploadSession(family, emulator);
        // The length is given because the literal has a zero byte after its first 15 characters,
        // where a plain C string would end. 38 takes in the 37 characters of the literal and its
        // closing zero.
        const QByteArray database("SQLite format 3\0 the project database", 38);
        // The snapshot is taken after both shows are added, so it contains them. The same database
        // bytes go into the checksum of the expected image below; other bytes there would make the
        // comparison fail.
        session->setUploadSource(ProjectCloner::snapshot(project.get()), QSharedPointer<QByteArray>::create(database));
        session->setSlaveNumber(0);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The spies start after the explicit login, so what they count comes from sendConfig()
        // alone.
        QSignalSpy begin(session.get(), &Upgrader::uploadBegin);
        QSignalSpy end(session.get(), &Upgrader::uploadEnd);
        QSignalSpy errors(session.get(), &Upgrader_515_517_296::sendConfigError);
        QSignalSpy progress(session.get(), &Upgrader::sendProgressText);
        QSignalSpy percent(session.get(), &Upgrader::percentageUploadChanged);

        QVERIFY(session->sendConfig());
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QCOMPARE(errors.count(), 0);
        // The controller's restart ends the first login, so being logged in here shows that the
        // session went through the second one.
        QVERIFY(session->isLoggedIn()); // logged in again after the reset
        QCOMPARE(emulator.resetCount(), 1);

        // What the controller got, in order, equals what is built here.
        const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(
            session->getDeviceType(), project.get(), 0, int(Crypt::crc32c(database)), {}));
        // The expected image is built from the same device type, project, configuration number 0
        // and CRC-32C of the database as the upload. A change to one of these on either side shows
        // up as a difference in the files.
        QVERIFY(image);
        // On the NV517 no show files or show labels are expected although the project has two
        // shows, so the count is fixed at 0 and the loops over it do nothing. For the other
        // families the image must hold both shows.
        const int shows = family == QLatin1String("NV517") ? 0 : image->getMovieCount();
        QCOMPARE(shows, family == QLatin1String("NV517") ? 0 : 2);
        for (int i = 0; i < shows; ++i) {
            // One frame per 20 ms, each as wide as the controller's outputs, carrying the scene.
            const QByteArray frames = emulator.file(QStringLiteral("movie_%1.bin").arg(i));
            // Show 1 lasts 400 ms, which at 20 ms a frame makes 20 frames; show 2 lasts 800 ms and
            // makes 40. With 512 outputs the files would have 10240 and 20480 bytes.
            QCOMPARE(frames.size(), 20 * (i + 1) * session->dmxOutputChannelsNum());
            // At least one byte must differ from zero; a file of the right size with nothing
            // rendered into it would pass the size check alone.
            QVERIFY(frames.count('\0') < frames.size());
        }
        const QString difference = uploadcheck::compare(emulator.writtenFiles(),
                                                        uploadcheck::expectedFiles(*image, database, session->driverMovieCount()));
        // An empty text means that the files agree; otherwise the text becomes the failure message
        // and tells which part differs.
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // After the reset: the project's users and the panel account.
        QCOMPARE(emulator.user(3).name, project->getSystemSettings()->getUserAt(0)->getUsername());
        // The panel account sits in the last record of the table, whose place depends on the
        // model, so the index is worked out from the table size.
        QCOMPARE(emulator.user(emulator.userTableRecords() - 1).name, QStringLiteral("PANEL"));

        // One line per step, in order; the percentage reaches 90 with the files.
        QStringList labels;
        // Progress texts without a result mark are passed over, so a step counts once, when its
        // outcome is known. What follows the first "</font> " is the label: "[.OK.]</font>
        // config.bin" gives "config.bin".
        for (const QVariantList& args : progress) {
            const QString line = args.at(0).toString();
            if (line.contains(QLatin1String("[.OK.]")) || line.contains(QLatin1String("[FAIL]")))
                labels << line.section(QLatin1String("</font> "), 1);
        }
        QStringList expectedLabels{QStringLiteral("config.bin"), QStringLiteral("scenes.bin"), QStringLiteral("programs.bin")};
        for (int i = 0; i < shows; ++i)
            expectedLabels << QStringLiteral("show %1").arg(i + 1);
        expectedLabels << QStringLiteral("project.cfg");
        // Key -1 stands before the project's own users, and labels count from 0. With two users
        // the keys -1, 0 and 1 give "user 0", "user 1" and "user 2".
        for (int key = -1; key < project->getSystemSettings()->getUsersCount(); ++key)
            expectedLabels << QStringLiteral("user %1 JSON").arg(key + 1);
        // A second loop, not a second label in the first one: all plain documents go out before
        // the first compressed one, and the comparison is sensitive to order.
        for (int key = -1; key < project->getSystemSettings()->getUsersCount(); ++key)
            expectedLabels << QStringLiteral("user %1 compressed JSON").arg(key + 1);
        expectedLabels << QStringLiteral("Smartphone hashes") << QStringLiteral("ADMIN.ui")
                       << QStringLiteral("Reset and relogin") << QStringLiteral("Users");
        QCOMPARE(labels, expectedLabels);
        QVERIFY(!percent.isEmpty());
    }

    // Every file is built and checked before the first byte goes out: a project whose
    // files cannot all be built reaches the controller not at all, and says why.
    void unbuildableConfigurationSendsNothing_data()
    {
        // The kind tells the test which single value of an otherwise good project to spoil; the
        // reason is a piece of text the session must report.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a number its field cannot hold") << 0 << "zone \"Zone 1\": master value 300 does not fit";
        QTest::newRow("a show too large to render") << 1 << "Show 2 could not be rendered";
        // The output is stored counting from 0 and reported counting from 1, so a stored 100000 is
        // named as channel 100001. The accepted channels 1 to 512 are the stored values 0 to 511.
        QTest::newRow("a channel the family lacks")
            << 2 << "analog output 1: channel 100001 (stored 100000)"
                    " names no DMX output channel of an NV515 (1 to 512)";
    }

    // Spoils one value, uploads, and expects a single configuration error, a text with the reason,
    // and a controller left untouched.
    void unbuildableConfigurationSendsNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShow(*project, QStringLiteral("Show 1"), 400);
        const QSharedPointer<ProjectMovie> large = ProjectFixture::addShow(*project, QStringLiteral("Show 2"), 400);
        // The value has to be spoiled before the snapshot is taken below, because the session is
        // given the snapshot and not this project.
        if (kind == 0)
            project->getProjectZoneAt(0)->setMasterValue(300);
        else if (kind == 1)
            large->setFramesCount(5000000); // 2.5 GB of frames: more than one file holds
        else
            project->getSystemSettings()->getMasterDriver()->setAnalogOutput(0, 100000);
        auto session = uploadSession(QStringLiteral("NV515"), emulator);
        session->setUploadSource(ProjectCloner::snapshot(project.get()), QSharedPointer<QByteArray>::create("SQLite format 3\0 the project database", 38));
        session->setSlaveNumber(0);
        // The login succeeds on purpose: the upload must then stop because of the project, not for
        // want of a connection.
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QSignalSpy errors(session.get(), &Upgrader_515_517_296::sendConfigError);
        QSignalSpy texts(session.get(), &Upgrader::sendText);

        QVERIFY(!session->sendConfig());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<Upgrader::SendConfigError>(), Upgrader::SCE_ConfigurationError);
        // The reason may come in any of the messages, so they are joined and searched as one text,
        // which also serves as the failure message.
        QString said;
        for (const QVariantList& text : texts)
            said += text.at(0).toString() + QLatin1Char('\n');
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY(emulator.writtenFiles().isEmpty());
        // No restart either: the controller goes on running with the configuration it had.
        QCOMPARE(emulator.resetCount(), 0);
    }

    void failures_data()
    {
        // A fault lets the first "skip" matching requests pass and then hits "count" of them, with
        // -1 for no limit. A code of -1 matches every request, and "param" is the piece size in
        // the rows that use Pieces.
        QTest::addColumn<int>("code");      // request code the fault hits
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("error");     // -1: none
        QTest::addColumn<int>("param");
        const int write = 0x04;
        const int nack = int(ControllerEmulator::Nack);
        QTest::newRow("clearing refused") << write << nack << 0 << 3 << int(Upgrader::SCE_ClearingConfigError) << 0;
        // Two write requests of the clearing step come before config.bin, so a skip of 2 hits
        // config.bin and a skip of 3 hits scenes.bin. This ties the rows to the order of the
        // writes: a further write ahead of them would shift the numbers.
        QTest::newRow("config.bin refused") << write << nack << 2 << 3 << int(Upgrader::SCE_SendingBinaryError) << 0;
        // A refused write is tried up to three times. Two refusals still leave the third attempt,
        // so the upload succeeds, while the three refusals in the row above use up all attempts.
        QTest::newRow("config.bin refused twice, then stored") << write << nack << 2 << 2 << -1 << 0;
        QTest::newRow("scenes.bin refused") << write << nack << 3 << 3 << int(Upgrader::SCE_SendingScenesError) << 0;
        QTest::newRow("connection dropped on config.bin")
            << write << int(ControllerEmulator::DropConnection) << 2 << -1 << int(Upgrader::SCE_SendingBinaryError) << 0;
        QTest::newRow("user table refused") << 0x20 << nack << 0 << -1 << int(Upgrader::SCE_CreateUsersError) << 0;
        // Code 0x00 is the login request. The first login is over when the fault is added, so the
        // fault meets the one after the restart.
        QTest::newRow("no login after the reset") << 0x00 << nack << 0 << -1 << int(Upgrader::SCE_ReloginError) << 0;
        // Not failures: from the fifth request on, every reply comes in pieces, as TCP may
        // deliver it, and the upload still completes.
        const int pieces = int(ControllerEmulator::Pieces);
        QTest::newRow("replies in 1-byte pieces") << -1 << pieces << 4 << -1 << -1 << 1;
        QTest::newRow("replies in 32-byte pieces") << -1 << pieces << 4 << -1 << -1 << 32;
    }

    void failures()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, skip);
        QFETCH(int, count);
        QFETCH(int, error);
        QFETCH(int, param);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const auto session = loggedInUploadSession(emulator, project.get());
        QVERIFY(session);
        // Added only now, after the login in loggedInUploadSession(); earlier, the fault could hit
        // that login and its requests would count towards the skip.
        emulator.addFault(faultAt(code, ControllerEmulator::FaultKind(kind), skip, count, param));
        QSignalSpy errors(session.get(), &Upgrader_515_517_296::sendConfigError);
        QSignalSpy end(session.get(), &Upgrader::uploadEnd);
        const bool ok = session->sendConfig();
        // A negative error in the row means that the upload is expected to succeed, so the return
        // value, the uploadEnd flag and the error column must all agree.
        QCOMPARE(ok, error < 0);
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), ok);
        if (error >= 0) {
            QVERIFY(!errors.isEmpty());
            // The first error names the step that failed. Further errors may follow it, so their
            // number is left open.
            QCOMPARE(errors.first().at(0).value<Upgrader::SendConfigError>(), Upgrader::SendConfigError(error));
        }
    }

    // The login after the controller's restart that fails ends the upload with its error,
    // and the session is off for whoever follows it: never logged in again, told so.
    void failedLoginAfterTheRestart_data()
    {
        // This call has to come first: it also declares the columns code, skip and kind, which
        // QTest::newRow() needs to exist before a row is added.
        addLostIdentityRows();
        // Refused outright: the session is off all the same.
        QTest::newRow("login refused") << int(Upgrader_515_517_296::CMD_LOGIN) << 0 << int(ControllerEmulator::Nack);
        // The version, rights or serial number refused, or any answer of another code.
        QTest::newRow("version refused") << int(Upgrader_515_517_296::CMD_GET_VERSION_INFO) << 0
                                         << int(ControllerEmulator::Nack);
        QTest::newRow("rights refused") << int(Upgrader_515_517_296::CMD_GET_CURRENT_USER_RIGHTS) << 0
                                        << int(ControllerEmulator::Nack);
        // The session asks for device information several times during a login. The first request
        // is for the model, and the third, reached with a skip of 2, is for the serial number.
        QTest::newRow("serial number refused") << int(Upgrader_515_517_296::CMD_GET_DEVICE_INFO) << 2
                                               << int(ControllerEmulator::Nack);
        QTest::newRow("name, other code") << int(Upgrader_515_517_296::CMD_GET_DRIVER_NAME) << 0
                                          << int(ControllerEmulator::WrongCode);
    }

    // Lets the files and the restart go through, breaks one query of the login that follows, and
    // checks the error, the log and the state of the session.
    void failedLoginAfterTheRestart()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const auto session = loggedInUploadSession(emulator, project.get());
        QVERIFY(session);
        // Only the login after the reset meets the fault.
        connect(session.get(), &Upgrader::resetOk, session.get(),
                [&] { emulator.addFault(faultAt(code, ControllerEmulator::FaultKind(kind), skip)); }, Qt::DirectConnection);
        // The first login was made before these spies existed, so the single loginResult expected
        // below belongs to the login after the restart.
        QSignalSpy errors(session.get(), &Upgrader_515_517_296::sendConfigError);
        QSignalSpy results(session.get(), &Upgrader::loginResult);
        QSignalSpy off(session.get(), &Upgrader::loggedOff);
        QSignalSpy end(session.get(), &Upgrader::uploadEnd);
        QSignalSpy progress(session.get(), &Upgrader::sendProgressText);
        QVERIFY(!session->sendConfig());
        // One restart shows that the upload got past its files and failed only afterwards.
        QCOMPARE(emulator.resetCount(), 1);
        // The upload's log says where the login failed.
        const QString failure = session->lastLoginFailure();
        QVERIFY(!failure.isEmpty());
        // The failure text must name the very query the row broke; identityQueryText() finds the
        // name from the request code and the skip.
        QVERIFY2(failure.contains(QStringLiteral(" %1 query").arg(identityQueryText(code, skip))), qPrintable(failure));
        const bool told = std::any_of(progress.cbegin(), progress.cend(), [&failure](const QList<QVariant>& line) {
            return line.at(0).toString().contains(QStringLiteral("Reset and relogin: ") + failure);
        });
        QVERIFY(told);
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        QVERIFY(!errors.isEmpty());
        // The last error is compared here, not the first, because the failed login is what ends
        // the upload.
        QCOMPARE(errors.last().at(0).value<Upgrader::SendConfigError>(), Upgrader::SCE_ReloginError);
        QCOMPARE(results.count(), 1);
        QVERIFY(results.at(0).at(0).value<Upgrader::LOGIN_RESULT>() != Upgrader::LOGIN_OK);
        QVERIFY(!session->isLoggedIn());
        QVERIFY(!off.isEmpty());
        QCOMPARE(off.last().at(0).toBool(), false);
        // The users were never written.
        QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_SET_USER), 0);
    }

    // A controller lost at any query of the checks' login is told as unreachable, never as
    // one with outdated firmware or without rights, and nothing is prepared for it.
    void controllerLostDuringTheChecks_data()
    {
        addLostIdentityRows(true);
        QTest::newRow("model, cut short") << int(Upgrader_515_517_296::CMD_GET_DEVICE_INFO) << 0
                                          << int(ControllerEmulator::CutShort);
        QTest::newRow("model, closed") << int(Upgrader_515_517_296::CMD_GET_DEVICE_INFO) << 0
                                       << int(ControllerEmulator::DropConnection);
    }

    // Here the fault is in place before any login, because the check makes the login itself.
    void controllerLostDuringTheChecks()
    {
        QFETCH(int, code);
        QFETCH(int, skip);
        QFETCH(int, kind);
        ControllerEmulator emulator(ControllerEmulator::NV296);
        // The controller reports itself as a slave and slot 1 is a slave's, so the device type
        // agrees and cannot be the cause of the result.
        emulator.setDeviceType(DEVICE_NV296_SLAVE);
        QVERIFY(emulator.start());
        emulator.addFault(faultAt(code, ControllerEmulator::FaultKind(kind), skip));
        auto session = makeSession<Upgrader_NV296_S>(emulator);
        QSignalSpy results(session.get(), &Upgrader_515_517_296::checkSendingResult);
        session->checkSendingSlot(1);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<Upgrader::CheckSendEnum>(), Upgrader::CS_DriverUnreachable);
        QVERIFY(!session->isLoggedIn());
        // The emulator notices the closed connection a little later than the session, so this
        // waits instead of testing once.
        QTRY_VERIFY(!emulator.isSessionOpen());
    }

    void withoutLoginNothingIsSent()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        // The wrong password makes the login inside sendConfig() fail; there is no login() call
        // ahead of it.
        auto session = uploadSession(QStringLiteral("NV515"), emulator, QStringLiteral("ADMIN"), QStringLiteral("wrong"));
        session->setUploadSource(ProjectCloner::snapshot(project.get()), QSharedPointer<QByteArray>::create(QByteArray("db")));
        QSignalSpy errors(session.get(), &Upgrader_515_517_296::sendConfigError);
        QSignalSpy progress(session.get(), &Upgrader::sendProgressText);
        QVERIFY(!session->sendConfig());
        // The failure shows in the return value and the log; no sendConfigError is emitted. The
        // log still runs on to its line for the new users.
        QCOMPARE(errors.count(), 0);
        QVERIFY(emulator.writtenFiles().isEmpty());
        QVERIFY(progress.last().at(0).toString().endsWith(QLatin1String("New users")));
    }

    void configurationNumberZero()
    {
        // Never set, the configuration number is the master's: the images equal those of number 0.
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        // One slave gives the project a second configuration, number 1, to tell apart from the
        // master's number 0.
        options.slaves = 1;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        auto session = uploadSession(QStringLiteral("NV296"), emulator);
        const QByteArray database("db");
        session->setUploadSource(ProjectCloner::snapshot(project.get()), QSharedPointer<QByteArray>::create(database));
        // -1 is the value of a number never set. sendConfig() has to treat it as 0, and it also
        // has to log in by itself here.
        QCOMPARE(session->configData().slaveNumber, -1);
        QVERIFY(session->sendConfig());
        const std::unique_ptr<ProjectStruct> master(ProjectStructFactory::createProjectStruct(
            DEVICE_NV296_MASTER, project.get(), 0, int(Crypt::crc32c(database)), {}));
        const std::unique_ptr<ProjectStruct> slave(ProjectStructFactory::createProjectStruct(
            DEVICE_NV296_MASTER, project.get(), 1, int(Crypt::crc32c(database)), {}));
        const QByteArray sent = emulator.file(QStringLiteral("scenes.bin"));
        QCOMPARE(sent, raw(master->getScenesValues(), master->getScenesValuesSize()));
        // The two configurations must differ in their scenes, or the comparison above would pass
        // for either number.
        QVERIFY(sent != raw(slave->getScenesValues(), slave->getScenesValuesSize()));
    }

    void checkBeforeSending_data()
    {
        // Device type 2 is a master and 3 a slave. Slot 0 expects a master, a positive slot a
        // slave, and -1 accepts either, so type 3 passes for slots 2 and -1 but not for 0.
        QTest::addColumn<int>("deviceType");   // what the controller reports
        QTest::addColumn<int>("slaveId");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QVector<quint8>>("rights");
        QTest::addColumn<QString>("password"); // empty: the right one
        QTest::addColumn<int>("result");
        const QVector<quint8> all{1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("master as master") << 2 << 0 << QByteArray("2.3.0.4") << all << "" << int(Upgrader::CS_OK);
        QTest::newRow("slave as master") << 3 << 0 << QByteArray("2.3.0.4") << all << "" << int(Upgrader::CS_IncorrectDeviceType);
        QTest::newRow("master as slave") << 2 << 1 << QByteArray("2.3.0.4") << all << "" << int(Upgrader::CS_IncorrectDeviceType);
        QTest::newRow("slave as slave") << 3 << 2 << QByteArray("2.3.0.4") << all << "" << int(Upgrader::CS_OK);
        QTest::newRow("not checked") << 3 << -1 << QByteArray("2.3.0.4") << all << "" << int(Upgrader::CS_OK);
        QTest::newRow("old firmware") << 2 << 0 << QByteArray("2.3.0.1") << all << "" << int(Upgrader::CS_OutdatedFirmware);
        QTest::newRow("newer firmware") << 2 << 0 << QByteArray("2.4.0.0") << all << "" << int(Upgrader::CS_OutdatedApplication);
        // Rights are told apart by position: index 4 is user administration and index 3 is writing
        // the configuration. Lacking either one is enough for CS_NoRights.
        QTest::newRow("no user administration") << 2 << 0 << QByteArray("2.3.0.4") << QVector<quint8>{1, 1, 1, 1, 0, 1, 1, 1}
                                               << "" << int(Upgrader::CS_NoRights);
        QTest::newRow("no configuration writing") << 2 << 0 << QByteArray("2.3.0.4") << QVector<quint8>{1, 1, 1, 0, 1, 1, 1, 1}
                                                 << "" << int(Upgrader::CS_NoRights);
        QTest::newRow("wrong password") << 2 << 0 << QByteArray("2.3.0.4") << all << "nope" << int(Upgrader::CS_IncorrectLogin);
    }

    void checkBeforeSending()
    {
        QFETCH(int, deviceType);
        QFETCH(int, slaveId);
        QFETCH(QByteArray, firmware);
        QFETCH(QVector<quint8>, rights);
        QFETCH(QString, password);
        QFETCH(int, result);
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        emulator.setDeviceType(quint16(deviceType));
        emulator.setFirmwareText(firmware);
        // The controller's user keeps the password "pw" in all rows; the password column changes
        // only what the session logs in with.
        emulator.setUser(5, QStringLiteral("op"), QStringLiteral("pw"), rights);
        auto session = makeSession<Upgrader_NV296>(emulator, QStringLiteral("op"), password.isEmpty() ? QStringLiteral("pw") : password);
        QSignalSpy results(session.get(), &Upgrader_515_517_296::checkSendingResult);
        session->checkSendingSlot(slaveId);
        // The check must answer exactly once, also when it stops early at the login.
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<Upgrader::CheckSendEnum>(), Upgrader::CheckSendEnum(result));
    }

    void checkUnreachable()
    {
        Upgrader_NV515 session;
        session.setDriver(QStringLiteral("127.0.0.1"), QStringLiteral("ADMIN"), QStringLiteral("x"));
        // Listening on port 0 makes the system choose a free port. Once the server is closed
        // nothing listens there, so the connection is turned down without a fixed port number in
        // the test.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
        session.setPortNumber(0, closed.serverPort());
        closed.close();
        // Short timings keep the test from waiting through the normal time limits.
        session.setTimings(fastTimings());
        QCOMPARE(session.checkSending(0), Upgrader::CS_DriverUnreachable);
    }

    void sendConfigStateSetter()
    {
        Upgrader_NV515 session;
        QSignalSpy changed(&session, &Upgrader_515_517_296::sendConfigStateChanged);
        QCOMPARE(session.sendConfigState(), Upgrader_515_517_296::SCS_Idle);
        session.setSendConfigState(Upgrader_515_517_296::SCS_SendShows);
        // Setting the same state again must not emit the signal, so two calls give one change.
        session.setSendConfigState(Upgrader_515_517_296::SCS_SendShows);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session.sendConfigState(), Upgrader_515_517_296::SCS_SendShows);
    }
};

// The moc output is included after this line because the class with Q_OBJECT is defined in this
// .cpp file and not in a header.
NV_TEST_MAIN(TestControllerUpload)
#include "tst_controllerupload.moc"
