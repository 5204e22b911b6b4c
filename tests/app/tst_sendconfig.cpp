#include "app/commandline.h"
#include "app/consoleconfigsender.h"
#include "configuration/events/eventactionelementwidget.h"
#include "core/apppaths.h"
#include "controlleremulator.h"
#include "loginmodes.h"
#include "images/sendgate.h"
#include "images/projectstructfactory.h"
#include "images/projectstructlayout.h"
#include "link/crypt.h"
#include "link/jobregistryfile.h"
#include "support/scriptedprompts.h"
#include "model/projectmanager.h"
#include "link/multiupgrader.h"
#include "link/upgrader_nv515.h"
#include "link/uploadcheck.h"
#include "model/project.h"
#include "model/eventaction.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/universechannelsvector.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/childprocess.h"
#include "support/polarsites.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "link/otherprogram.h"
#include "macqueryrefusal.h"
#include "tcpforward.h"
#include "sendprograms.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The argument that makes the test executable play another program of ours that logs in.
const char* const loginChildArgument = "--login-child";

using sendprograms::loginArguments;
using sendprograms::programPath;
using sendprograms::startProgram;

Upgrader_515_517_296::Timings sendTestTimings()
{
    return sendprograms::timings();
}

Upgrader_515_517_296::Timings loginChildTimings()
{
    return sendprograms::childTimings();
}

// A port on the loopback interface that nobody listens on.
// A loopback port nothing listens on, held while the object lives: a socket bound to it
// that never listens refuses every connection, and no other program (another test's
// emulator) can take the port meanwhile, as it could once a server had closed it.
class ClosedLoopbackPort
{
public:
    ClosedLoopbackPort()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~ClosedLoopbackPort()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;
    quint16 port() const { return m_port; }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// The lines the project reader logs while it lives (its category alone; the others go on
// to the handler before it).
class SendConfigReaderLog
{
public:
    SendConfigReaderLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&SendConfigReaderLog::handle);
    }
    ~SendConfigReaderLog() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && qstrcmp(context.category, "projectReader") == 0)
            s_lines << message;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// The command-line send before and around the upload: options, file checks, login.
class TestSendConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QBuffer m_messages;

    QString touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not a project");
        return path;
    }

    int send(const QStringList& arguments, QIODevice* passwordInput = nullptr)
    {
        CommandLine parser;
        if (!parser.parse(QStringList{QStringLiteral("NvDesigner"), QStringLiteral("--send")} + arguments))
            return -1;
        ConsoleConfigSender sender(nullptr, &m_messages);
        sender.setTimings(sendTestTimings());
        if (passwordInput)
            sender.setPasswordInput(passwordInput);
        return sender.sendConfig(&parser);
    }

    QString messages() const { return QString::fromLocal8Bit(m_messages.data()); }

    // The fixture project of a family, with two short shows where the family has shows, saved.
    QString savedProject(const QString& family, const QString& extension,
                         const QString& name = QStringLiteral("project"))
    {
        ProjectFixture::Options options;
        options.family = family;
        options.slaves = family == QLatin1String("NV296") ? 1 : 0;
        return savedProject(options, name + QLatin1Char('.') + extension);
    }

    QString savedProject(const ProjectFixture::Options& options, const QString& fileName,
                         std::unique_ptr<Project>* kept = nullptr)
    {
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        if (options.family != QLatin1String("NV517")) {
            for (int i = 0; i < 2; ++i)
                ProjectFixture::addShow(*project, QStringLiteral("Show %1").arg(i + 1), 500 * (i + 1));
        }
        const QString path = m_dir.filePath(fileName);
        ProjectSaver saver;
        const bool saved = saver.saveProject(project.get(), path);
        if (kept)
            *kept = std::move(project);
        return saved ? path : QString();
    }

    // Runs SQL on a saved file, as a damaged copy would be made.
    static bool damage(const QString& path, const QStringList& statements)
    {
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(path);
            ok = db.open();
            QSqlQuery query(db);
            for (const QString& statement : statements)
                ok = ok && query.exec(statement);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        return ok;
    }

    int sendTo(const ControllerEmulator& emulator, const QString& path) { return send(loginArguments(emulator, path)); }

    static QStringList registryFileLists(JobRegistryFile::Entry::Kind kind) { return sendprograms::registryFileLists(kind); }

    // Each family with a file name of its own and the controller model it goes to.
    struct FamilyRun
    {
        QString family;
        QString extension;
        ControllerEmulator::Model model;
    };
    static QList<FamilyRun> familyRuns()
    {
        return {{QStringLiteral("NV515"), QStringLiteral("cfg515"), ControllerEmulator::NV515},
                {QStringLiteral("NV517"), QStringLiteral("cfg517"), ControllerEmulator::NV517},
                {QStringLiteral("NV296"), QStringLiteral("yk296"), ControllerEmulator::NV296}};
    }

    // Empty when the controller got exactly the files built here from the same project file,
    // in order, as configuration 0 (a lone controller is the master); else what differs.
    // With `source`, the files are built from that project instead of the file read back.
    static QString uploadDifference(const ControllerEmulator& emulator, const QString& path, int model,
                                    Project* source = nullptr, bool shows = true)
    {
        const QList<QPair<QString, QByteArray>> written = emulator.writtenFiles();
        QByteArray database;
        for (const auto& file : written)
            if (file.first == QLatin1String("project.cfg") && !file.second.isEmpty())
                database = uploadcheck::unzipOnly(file.second, QStringLiteral("project.cfg"));
        if (!database.startsWith("SQLite format 3"))
            return QStringLiteral("no database was written");
        ProjectReader reader;
        std::unique_ptr<Project> readBack;
        if (!source) {
            readBack.reset(reader.readProject(path));
            if (!readBack)
                return QStringLiteral("the saved project cannot be read back");
        }
        Project* read = source ? source : readBack.get();
        const device_type_e type = model == ControllerEmulator::NV515 ? DEVICE_NV515
            : model == ControllerEmulator::NV517                      ? DEVICE_NV517
                                                                      : DEVICE_NV296_MASTER;
        const int showCapacity = model == ControllerEmulator::NV517 ? 0 : 256;
        const int checksum = int(Crypt::crc32c(database));
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(type, read, 0, checksum, {}));
        if (!image)
            return QStringLiteral("no image builder");
        const QString difference = uploadcheck::compare(written, uploadcheck::expectedFiles(*image, database, showCapacity));
        if (!difference.isEmpty())
            return difference;
        if (shows && model != ControllerEmulator::NV517) {
            // The two shows went out as frames carrying the scene they fade.
            for (int i = 0; i < 2; ++i) {
                const QByteArray frames = emulator.file(QStringLiteral("movie_%1.bin").arg(i));
                if (frames.isEmpty() || frames.count('\0') == frames.size())
                    return QStringLiteral("show %1 was not sent with its frames").arg(i);
            }
        }
        if (model == ControllerEmulator::NV296) {
            // A slave's scenes differ from the master's: the master's were sent.
            const std::unique_ptr<ProjectStruct> slave(
                ProjectStructFactory::createProjectStruct(DEVICE_NV296_SLAVE, read, 1, checksum, {}));
            if (emulator.file(QStringLiteral("scenes.bin")) == QByteArray(slave->getScenesValues(), slave->getScenesValuesSize()))
                return QStringLiteral("the slave's scenes were sent");
        }
        if (emulator.user(emulator.userTableRecords() - 1).name != QLatin1String("PANEL"))
            return QStringLiteral("no touch-panel account in the user table");
        return QString();
    }

private slots:
    void init()
    {
        m_messages.close();
        m_messages.setData(QByteArray());
        m_messages.open(QIODevice::WriteOnly);
    }

    void missingOption_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("file") << "file";
        QTest::newRow("username") << "username";
        QTest::newRow("password") << "password";
        QTest::newRow("address") << "address";
    }

    void missingOption()
    {
        QFETCH(QString, left);
        QStringList arguments;
        for (const char* option : {"file", "username", "password", "address"})
            if (QLatin1String(option) != left)
                arguments << QStringLiteral("--") + QLatin1String(option)
                          << (QLatin1String(option) == QLatin1String("file") ? QStringLiteral("/no/such/file.cfg515")
                                                                              : QStringLiteral("127.0.0.1"));
        QCOMPARE(send(arguments), int(ConsoleConfigSender::MissingOption));
        QVERIFY(messages().contains(QStringLiteral("--") + left));
    }

    void timings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("resetRoundMs");
        QTest::addColumn<int>("replyWaitFactor");
        QTest::addColumn<int>("writeMs");
        QTest::newRow("empty: the defaults") << "" << true << 3200 << 1 << 30000;
        QTest::newRow("two named, spaces") << " resetRoundMs = 20 ,replyWaitFactor=5" << true << 20 << 5 << 30000;
        QTest::newRow("unknown name") << "resetRoundMs=20,rebootMs=1" << false << 0 << 0 << 0;
        QTest::newRow("not a number") << "writeMs=long" << false << 0 << 0 << 0;
        QTest::newRow("no value") << "writeMs" << false << 0 << 0 << 0;
    }

    void timings()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, resetRoundMs);
        QFETCH(int, replyWaitFactor);
        QFETCH(int, writeMs);
        const std::optional<Upgrader_515_517_296::Timings> timings = ConsoleConfigSender::parseTimings(text);
        QCOMPARE(timings.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(timings->resetRoundMs, resetRoundMs);
        QCOMPARE(timings->replyWaitFactor, replyWaitFactor);
        QCOMPARE(timings->writeMs, writeMs);
    }

    // The environment changes no wait of the program's sends; only a test sets them.
    void environmentSetsNoWaits()
    {
        qputenv("NV_SEND_TIMINGS", "resetRoundMs=20,replyWaitFactor=30");
        const ConsoleConfigSender plain(nullptr, &m_messages);
        qunsetenv("NV_SEND_TIMINGS");
        QVERIFY(!plain.timings().has_value());

        ConsoleConfigSender::setDefaultTimings(sendTestTimings());
        const ConsoleConfigSender seamed(nullptr, &m_messages);
        ConsoleConfigSender::setDefaultTimings(std::nullopt);
        QVERIFY(seamed.timings().has_value());
        QCOMPARE(seamed.timings()->resetRoundMs, 20);
        QCOMPARE(seamed.timings()->replyWaitFactor, 30);
        QVERIFY(!ConsoleConfigSender(nullptr, &m_messages).timings().has_value());
    }

    void fileChecks_data()
    {
        QTest::addColumn<QString>("name"); // empty: a file that does not exist
        QTest::addColumn<int>("code");
        QTest::newRow("no file") << "" << int(ConsoleConfigSender::FileUnreadable);
        QTest::newRow("another extension") << "project.txt" << int(ConsoleConfigSender::SendFailed);
        QTest::newRow("one more dot") << "project.v2.cfg515" << int(ConsoleConfigSender::FileUnreadable);
        QTest::newRow("no model") << "project.cfg" << int(ConsoleConfigSender::SendFailed);
        QTest::newRow("unknown model") << "project.cfg999" << int(ConsoleConfigSender::NoSession);
        QTest::newRow("brand spelling, unknown model") << "project.yk100" << int(ConsoleConfigSender::NoSession);
    }

    void fileChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("missing.cfg515")) : touch(name);
        QCOMPARE(send({QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"),
                       QStringLiteral("--password"), emulator.adminPassword(), QStringLiteral("--address"),
                       QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
                       QStringLiteral("%1,%2").arg(emulator.loginPort()).arg(emulator.commandPort())}),
                 code);
        QVERIFY(!messages().isEmpty());
        QVERIFY(emulator.lastLoginFrame().isEmpty()); // nothing went to the network
    }

    void ports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("two, comma") << "6000,6001" << QList<int>{6000, 6001};
        QTest::newRow("spaces and colon") << " 7000 : 7001 " << QList<int>{7000, 7001};
        QTest::newRow("one") << "6000" << QList<int>{6000};
        QTest::newRow("not a number") << "abc,6001" << QList<int>{0, 6001};
        QTest::newRow("empty") << "" << QList<int>{};
    }

    void ports()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, ports);
        const QMap<int, int> parsed = ConsoleConfigSender::parsePorts(text);
        QCOMPARE(parsed.keys(), [&] {
            QList<int> keys;
            for (int i = 0; i < ports.size(); ++i)
                keys << i;
            return keys;
        }());
        QCOMPARE(parsed.values(), ports);
    }

    void loginFailures_data()
    {
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // A reply spoiled after the controller accepted the login (-1: none): its request's code.
        QTest::addColumn<int>("spoiledCode");
        QTest::addColumn<int>("spoiling");
        QTest::newRow("wrong password") << false << "wrong" << "wrong user name or password" << -1 << 0;
        QTest::newRow("closed port") << true << "" << "cannot be reached" << -1 << 0;
        // The link ends each at once: the waits here are long.
        QTest::newRow("version reply cut short, then closed")
            << false << "" << "answered, but its reply could not be read" << 0x22 << int(ControllerEmulator::CutShortClose);
        QTest::newRow("connection closed at the name") << false << "" << "did not complete the login" << 0x1D
                                                       << int(ControllerEmulator::DropConnection);
        QTest::newRow("connection reset at the rights") << false << "" << "did not complete the login" << 0x31
                                                        << int(ControllerEmulator::ResetConnection);
        // The message names the query and what came there.
        QTest::newRow("version refused")
            << false << "" << "The controller refused the firmware version query (reason 0: NACK_REASON_NO_RIGHTS)."
            << 0x22 << int(ControllerEmulator::Nack);
        QTest::newRow("rights answered with another code")
            << false << "" << "The controller's answer to the user rights query could not be read: it carries the code 0x7e."
            << 0x31 << int(ControllerEmulator::WrongCode);
        QTest::newRow("silent at the serial number")
            << false << "" << "The controller did not answer the device information query." << 0x26
            << int(ControllerEmulator::Silence);
    }

    void loginFailures()
    {
        QFETCH(bool, closedPort);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(int, spoiledCode);
        QFETCH(int, spoiling);
        ControllerEmulator emulator{ControllerEmulator::NV296};
        QVERIFY(emulator.start());
        if (spoiledCode >= 0) {
            ControllerEmulator::Fault fault;
            fault.code = spoiledCode;
            fault.kind = ControllerEmulator::FaultKind(spoiling);
            fault.count = 1;
            emulator.addFault(fault);
        }
        const ClosedLoopbackPort closed;
        QVERIFY(closed.port() != 0);
        const quint16 loginPort = closedPort ? closed.port() : emulator.loginPort();
        const QString path = savedProject(QStringLiteral("NV296"), QStringLiteral("cfg296"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(send({QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"),
                       QStringLiteral("--password"), password.isEmpty() ? emulator.adminPassword() : password,
                       QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
                       QStringLiteral("%1,%2").arg(loginPort).arg(emulator.commandPort())}),
                 int(ConsoleConfigSender::LoginFailed));
        QVERIFY2(messages().contains(message), qPrintable(messages()));
        // No command after a failed login; one that failed after the acceptance asked only
        // what the login asks.
        if (spoiledCode < 0)
            QVERIFY(emulator.received().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
        QCOMPARE(emulator.receivedCount(0x04), 0); // no file write
    }

    void sendEachFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("model");
        QTest::newRow("NV515") << "NV515" << "cfg515" << int(ControllerEmulator::NV515);
        QTest::newRow("NV517") << "NV517" << "cfg517" << int(ControllerEmulator::NV517);
        QTest::newRow("NV296, brand spelling") << "NV296" << "yk296" << int(ControllerEmulator::NV296);
    }

    void sendEachFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, extension);
        QFETCH(int, model);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        ProjectFixture::Options options;
        options.family = family;
        options.slaves = family == QLatin1String("NV296") ? 1 : 0;
        std::unique_ptr<Project> saved;
        const QString path = savedProject(options, QStringLiteral("project.") + extension, &saved);
        QVERIFY(!path.isEmpty());
        const int code = sendTo(emulator, path);
        QVERIFY2(code == ConsoleConfigSender::Sent, qPrintable(messages()));
        QVERIFY(messages().isEmpty());
        QCOMPARE(emulator.resetCount(), 1);
        QVERIFY(!emulator.isSessionOpen()); // logged off at the end
        const QString difference = uploadDifference(emulator, path, model);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Byte for byte what the project that was saved gives: the file's checks change
        // nothing of an undamaged project on its way to the controller.
        const QString fromSaved = uploadDifference(emulator, path, model, saved.get());
        QVERIFY2(fromSaved.isEmpty(), qPrintable(fromSaved));
    }

    // The NV517 has no keyboard, yet its action editor offers the first diode: the action
    // it makes is saved, read back without a word, passes the check and is sent, the diode
    // written as 0 with its mode.
    void nv517KeyboardDiodeFromTheEditorIsSent()
    {
        ControllerEmulator emulator{ControllerEmulator::NV517};
        QVERIFY(emulator.start());
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV517");
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        QSharedPointer<EventAction> action(new EventAction);
        {
            EventActionElementWidget editor;
            editor.setProject(project.get());
            QComboBox* kinds = editor.kindComboBox();
            kinds->setCurrentIndex(kinds->findData(QVariant::fromValue(EventAction::KeyboardDiodeElement)));
            QCOMPARE(editor.diodeSpinBox()->minimum(), 1);
            QCOMPARE(editor.diodeSpinBox()->maximum(), 1);
            editor.updateEventAction(action, false);
        }
        QCOMPARE(action->getElementType(), EventAction::KeyboardDiodeElement);
        QCOMPARE(action->getKeyboardDiodeNumber(), 0);
        action->setKeyboardAction(0, EventAction::KEYBOARD_DIODE_BLINK_LONG);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Keys"));
        event->setPowerOn();
        event->addEventAction(action);
        project->addProjectEvent(event);
        const QString path = m_dir.filePath(QStringLiteral("diode.cfg517"));
        QVERIFY(ProjectSaver().saveProject(project.get(), path));

        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
        const SendGate::Answer gate = SendGate::check(read.get());
        QVERIFY2(gate.isClear(), qPrintable(ProjectStruct::checkConfigurationMessage(gate.checks, gate.unfit)));

        const int code = sendTo(emulator, path);
        QVERIFY2(code == ConsoleConfigSender::Sent, qPrintable(messages()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV517, nullptr, false);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(DEVICE_NV517, read.get(), 0, 0, {}));
        QVERIFY(image);
        const QByteArray config = emulator.file(QStringLiteral("config.bin"));
        QStringList diodes;
        for (int k = 0; k < ProjectStructLayout::kActionRecords; ++k) {
            const int at = image->layout().actions + ProjectStructLayout::kActionRecordSize * k;
            if (at + 9 <= config.size() && config.at(at) == char(0x44))
                diodes << QString::fromLatin1(config.mid(at, 5).toHex(' '));
        }
        // The action's code, the diode (16 bits) and its mode (3, a long blink).
        QVERIFY2(diodes.contains(QStringLiteral("44 00 00 03 00")), qPrintable(diodes.join(QLatin1Char(','))));
    }

    void sendFailures_data()
    {
        QTest::addColumn<int>("code");  // request code the fault hits
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("skip");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused write") << 0x04 << int(ControllerEmulator::Nack) << 3 << "\"scenes.bin\" could not be written";
        QTest::newRow("dropped connection") << 0x04 << int(ControllerEmulator::DropConnection) << 2
                                            << "\"config.bin\" could not be written";
        QTest::newRow("user table refused") << 0x20 << int(ControllerEmulator::Nack) << 0
                                            << "user table could not be written";
    }

    void sendFailures()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(int, skip);
        QFETCH(QString, message);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        ControllerEmulator::Fault fault;
        fault.code = code;
        fault.kind = ControllerEmulator::FaultKind(kind);
        fault.skip = skip;
        emulator.addFault(fault);
        QCOMPARE(sendTo(emulator, path), int(ConsoleConfigSender::SendFailed));
        QVERIFY2(messages().contains(message), qPrintable(messages()));
    }

    // A --send whose send completed and whose logoff was not answered, or was refused: the
    // controller has the new configuration, so the exit status says the send was made, and the
    // logoff left owed is said on the standard error.
    void completedSendWhoseLogoffDidNotEndIsSent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Carried out, and the connection closed before the answer.
        QTest::newRow("answer lost") << int(ControllerEmulator::DropConnection)
                                     << "The controller did not answer the logoff";
        QTest::newRow("refused") << int(ControllerEmulator::Refuse) << "The controller refused the logoff";
    }

    void completedSendWhoseLogoffDidNotEndIsSent()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        emulator.addFault({Upgrader_515_517_296::CMD_LOGOFF, ControllerEmulator::FaultKind(kind), 3, 0, 1});
        QCOMPARE(sendTo(emulator, path), int(ConsoleConfigSender::Sent));
        QVERIFY2(messages().contains(message + QStringLiteral(": it goes when the controller answers again.")),
                 qPrintable(messages()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // After the reset, or after a show file's lost connection, the forward the send goes
    // through leads to another controller with the same account: the send ends there, the
    // exit code says it failed and the message names both serial numbers; the other
    // controller gets nothing written.
    // The address leads to another controller after the reset, after a show's lost connection,
    // or once the controller closed the connection right after the login's last answer: the
    // send fails, and nothing reaches the other controller. A login again names both serials.
    // Two controllers that both answer serial 0, which names none, are told apart by their MAC
    // addresses: the one answering in the other's place gets nothing more either, also where
    // the first login's network query was refused and the send asked for the MAC address again
    // before its first write.
    void loginAgainThatReachesAnotherControllerFails_data()
    {
        QTest::addColumn<QString>("lost");
        QTest::addColumn<bool>("serialZero");
        QTest::addColumn<bool>("firstMacRefused");
        QTest::newRow("after the reset") << "reset" << false << false;
        QTest::newRow("a show's retry") << "show" << false << false;
        QTest::newRow("the login's connection closed") << "login" << false << false;
        QTest::newRow("after the reset, serial 0") << "reset" << true << false;
        QTest::newRow("a show's retry, serial 0") << "show" << true << false;
        QTest::newRow("after the reset, serial 0, the login's MAC address refused") << "reset" << true << true;
    }

    void loginAgainThatReachesAnotherControllerFails()
    {
        QFETCH(QString, lost);
        QFETCH(bool, serialZero);
        QFETCH(bool, firstMacRefused);
        ControllerEmulator emulator;
        ControllerEmulator stranger;
        if (serialZero) {
            emulator.setSerial(0);
            stranger.setSerial(0);
            emulator.setUser(2, QStringLiteral("ADMIN"), emulator.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        }
        stranger.setUser(2, QStringLiteral("ADMIN"), emulator.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(emulator.start());
        QVERIFY(stranger.start());
        TcpForward forward;
        QVERIFY(forward.start({emulator.loginPort(), emulator.commandPort()}));
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        if (lost == QLatin1String("show")) // the first show's write: after the two clearing writes, the configuration, scenes and programs
            emulator.addFault({0x04, ControllerEmulator::DropConnection, 0, 5, 1});
        else if (lost == QLatin1String("login")) // the hub information, the login's last query
            emulator.addFault({0x33, ControllerEmulator::CloseAfterReply, 0, 0, 1});
        if (firstMacRefused)
            macqueryrefusal::arm(emulator, QStringLiteral("first only"));
        emulator.setAfterConnectionsLost(
            [&forward, &stranger] { forward.setTargets({stranger.loginPort(), stranger.commandPort()}); });
        QStringList arguments = loginArguments(emulator, path);
        arguments.last() = QStringLiteral("%1,%2").arg(forward.port(0)).arg(forward.port(1));
        QCOMPARE(send(arguments), int(ConsoleConfigSender::SendFailed));
        const QString named = serialZero
            ? QStringLiteral("serial number %1 and MAC address").arg(Crypt::serialToString(0))
            : QStringLiteral("serial number %1, not %2")
                  .arg(Crypt::serialToString(stranger.serial()), Crypt::serialToString(emulator.serial()));
        // The connection found closed at the upload's first write gives the send up there.
        if (lost != QLatin1String("login")) {
            QVERIFY2(messages().contains(named), qPrintable(messages()));
            // It came back, or never went: what answered was another controller.
            QVERIFY2(messages().contains(QStringLiteral("failed: another controller answered its login again (")),
                     qPrintable(messages()));
            QVERIFY2(!messages().contains(QStringLiteral("did not come back")), qPrintable(messages()));
        }
        QVERIFY(stranger.writtenFiles().isEmpty());
        QCOMPARE(stranger.receivedCount(0x07), 0); // nothing deleted
        QCOMPARE(stranger.receivedCount(0x20), 0); // no user table
        QVERIFY(!stranger.isSessionOpen());
    }

    // A controller of serial 0 that refuses the network query, which tells its MAC address, at
    // some logins of the send (every time, at the first login only, until its restart, only
    // after it): known by its route, it gets the whole send, the accounts included. The same
    // where a show's write lost the connection and the login again of its retry tells none.
    void sendToSerialZeroWithoutMacAddressCompletes_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("showRetry");
        for (const QString& when : macqueryrefusal::cases())
            QTest::newRow(qPrintable(when)) << when << false;
        QTest::newRow("every time, a show's retry") << QStringLiteral("every time") << true;
    }

    void sendToSerialZeroWithoutMacAddressCompletes()
    {
        QFETCH(QString, refused);
        QFETCH(bool, showRetry);
        ControllerEmulator emulator;
        emulator.setSerial(0);
        emulator.setUser(2, QStringLiteral("ADMIN"), emulator.adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        macqueryrefusal::arm(emulator, refused);
        if (showRetry) // the first show's write: after the two clearing writes, the configuration, scenes and programs
            emulator.addFault({0x04, ControllerEmulator::DropConnection, 0, 5, 1});
        QVERIFY2(sendTo(emulator, path) == ConsoleConfigSender::Sent, qPrintable(messages()));
        QVERIFY(emulator.receivedCount(0x0B) > 0);
        // The send's login, the retry's and the one after the restart.
        QCOMPARE(emulator.loginNames().size(), showRetry ? 3 : 2);
        QCOMPARE(emulator.resetCount(), 1);
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The accounts: the administrator's and the touch panel's in the last record.
        QCOMPARE(emulator.user(2).name, QStringLiteral("ADMIN"));
        QCOMPARE(emulator.user(emulator.userTableRecords() - 1).name, QStringLiteral("PANEL"));
        QVERIFY(!emulator.isSessionOpen());
    }

    // Another NvDesigner on this computer sends (--send) to a controller where this program's
    // window is logged in: while that send runs, this program's login, Disconnect, Reset and
    // relogin and send are refused at the click, naming it, and nothing of them reaches the
    // controller; the other program's send completes and says so. The same for a program
    // killed in the middle of its send holds nothing after it.
    void otherProgramsSendRefusesThisProgramsClicks_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("to its end") << false;
        QTest::newRow("killed") << true;
    }

    void otherProgramsSendRefusesThisProgramsClicks()
    {
        QFETCH(bool, killed);
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        const Upgrader::LoginTarget target{emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword(),
                                           {{0, emulator.loginPort()}, {1, emulator.commandPort()}}};
        const auto session = [&emulator] {
            auto made = std::make_unique<Upgrader_NV515>();
            made->setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
            made->setPortNumber(0, emulator.loginPort());
            made->setPortNumber(1, emulator.commandPort());
            made->setTimings(sendTestTimings());
            return made;
        };
        const auto window = session();
        QCOMPARE(window->login(), Upgrader::LOGIN_OK);
        emulator.addFault({0x04, ControllerEmulator::Withheld, 0, 2, 1}); // the configuration, after the clearing
        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(emulator, path));
        QTRY_COMPARE_WITH_TIMEOUT(emulator.withheldCount(), 1, 120000);
        const int logins = emulator.loginNames().size();
        const QString intro = QStringLiteral("An upload from another NvDesigner on this computer is under way to ");
        if (killed) {
            program->kill();
            QVERIFY(program->waitForFinished(30000));
            emulator.releaseWithheld();
            QVERIFY(window->loginRefusal().isEmpty());
            QVERIFY(window->leaveRefusal().isEmpty());
            QVERIFY(window->controllerChangeRefusal().isEmpty());
            const auto another = session();
            QVERIFY(another->requestLogin(target, false));
            QCOMPARE(another->isLoggedIn(), true);
            return;
        }

        const auto another = session();
        QString refusal;
        QVERIFY(!another->requestLogin(target, false, &refusal));
        QVERIFY2(refusal.startsWith(intro + QStringLiteral("\"127.0.0.1\"")), qPrintable(refusal));
        for (const QString& text : {window->leaveRefusal(), window->controllerChangeRefusal(), window->restartRefusal()})
            QVERIFY2(text.startsWith(intro), qPrintable(text));
        QVERIFY(!window->resetRelogin());
        QVERIFY(!window->holdForSend(&refusal));
        QVERIFY2(refusal.startsWith(intro), qPrintable(refusal));
        QCOMPARE(send(loginArguments(emulator, path)), int(ConsoleConfigSender::SendFailed));
        QVERIFY2(messages().contains(intro), qPrintable(messages()));
        QCOMPARE(emulator.loginNames().size(), logins);
        QCOMPARE(emulator.resetCount(), 0);

        emulator.releaseWithheld();
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->getExitStatus(), QProcess::NormalExit);
        QVERIFY2(program->getExitCode() == ConsoleConfigSender::Sent, qPrintable(program->getErrorsText()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(window->loginRefusal().isEmpty());
    }

    // This program's send is under way when another NvDesigner on this computer is told to
    // send to the same controller: that one refuses at its start, naming the send, and sends
    // nothing, not even a login; this one completes.
    void otherProgramsSendDuringThisOnesIsRefused()
    {
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::OneLoginPerClient);
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        emulator.addFault({0x04, ControllerEmulator::Withheld, 0, 2, 1});
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        const auto uninstall = qScopeGuard([] {
            UserPrompts::install(nullptr);
            Upgrader_515_517_296::setDefaultTimings(Upgrader_515_517_296::Timings());
        });
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        Upgrader_515_517_296::setDefaultTimings(sendTestTimings());
        MultiUpgrader sender;
        sender.setProject(project.get());
        DriverInfo row;
        row.setAddress(emulator.address());
        row.setIp(QHostAddress(emulator.address()));
        row.setName(QStringLiteral("Hall"));
        row.setDeviceType(DEVICE_NV515);
        row.setRemotePorts({emulator.loginPort(), emulator.commandPort()});
        sender.setDrivers({MultiDriverInfo(row, QStringLiteral("ADMIN"), emulator.adminPassword(), 0, false)});
        QSignalSpy end(&sender, &MultiUpgrader::uploadEnd);
        sender.sendConfig();
        QTRY_COMPARE_WITH_TIMEOUT(emulator.withheldCount(), 1, 120000);
        const int logins = emulator.loginNames().size();
        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(emulator, path));
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->getExitCode(), int(ConsoleConfigSender::SendFailed));
        QVERIFY2(program->getErrorsText().contains(
                     QStringLiteral("An upload from another NvDesigner on this computer is under way to \"Hall\"")),
                 qPrintable(program->getErrorsText() + program->getOutputText()));
        QCOMPARE(emulator.loginNames().size(), logins);
        emulator.releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 120000);
        QVERIFY2(end.first().first().toBool(), qPrintable(prompts->asked.isEmpty() ? QString() : prompts->asked.first().text));
        QVERIFY(emulator.hasFile(QStringLiteral("config.bin")));
    }

    // A --send started without XDG_RUNTIME_DIR (by cron or a system timer) finds the runtime
    // folder of the user's login session all the same: while another program's send stands
    // there, it is refused at its start, and nothing of it reaches the controller.
    void sendWithoutRuntimeVariableFindsTheSessionsSend()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        QTemporaryDir sessions;
        const QString session = sessions.filePath(QString::number(::geteuid()));
        QVERIFY(QDir().mkdir(session));
        QVERIFY(QFile::setPermissions(session, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString runtime = AppPaths::runtimeDir();
        AppPaths::setRuntimeDir(session);
        const auto restore = qScopeGuard([runtime] { AppPaths::setRuntimeDir(runtime); });

        JobRegistryFile other(JobRegistryFile::defaultPath());
        other.setProcess(::getppid(), JobRegistryFile::startOf(::getppid()));
        JobRegistryFile::Entry send;
        send.kind = JobRegistryFile::Entry::Send;
        send.what = QStringLiteral("\"Hall\"");
        QVERIFY(other.lock());
        other.unlock({send});
        const auto ended = qScopeGuard([&other] {
            if (other.lock())
                other.unlock({});
        });

        const std::unique_ptr<ChildProcess> program =
            startProgram(loginArguments(emulator, path), [&sessions](QProcessEnvironment& environment) {
                environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                environment.insert(QStringLiteral("NV_SESSION_RUNTIME_ROOT"), sessions.path());
            });
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->getExitStatus(), QProcess::NormalExit);
        QVERIFY2(program->getExitCode() == ConsoleConfigSender::SendFailed,
                 qPrintable(program->getErrorsText() + program->getOutputText()));
        QVERIFY2(program->getErrorsText().contains(
                     QStringLiteral("An upload from another NvDesigner on this computer is under way to \"Hall\"")),
                 qPrintable(program->getErrorsText() + program->getOutputText()));
        QVERIFY(emulator.loginNames().isEmpty());
        QVERIFY(emulator.received().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // Two controllers that both answer serial number 0, the number never set: while this program
    // is logged in to one, a --send to the other logs off there at its end, since 0 names no
    // controller. On controllers that keep their login until a logoff, each takes a fresh login
    // afterwards.
    void sendToAControllerOfSerialZeroLogsOffThere()
    {
        ControllerEmulator window;
        ControllerEmulator sent;
        for (ControllerEmulator* controller : {&window, &sent}) {
            controller->setSerial(0);
            controller->setUser(2, QStringLiteral("ADMIN"), controller->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
            controller->setKeepsLoginUntilLogoff(true);
            QVERIFY(controller->start());
        }
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        const auto sessionAt = [](const ControllerEmulator& controller) {
            auto session = std::make_unique<Upgrader_NV515>();
            session->setDriver(controller.address(), QStringLiteral("ADMIN"), controller.adminPassword());
            session->setPortNumber(0, controller.loginPort());
            session->setPortNumber(1, controller.commandPort());
            session->setTimings(sendTestTimings());
            return session;
        };
        const std::unique_ptr<Upgrader_NV515> logged = sessionAt(window);
        QCOMPARE(logged->login(), Upgrader::LOGIN_OK);

        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(sent, path));
        QVERIFY(program->waitForFinished(120000));
        QVERIFY2(program->getExitCode() == ConsoleConfigSender::Sent,
                 qPrintable(program->getErrorsText() + program->getOutputText()));
        QCOMPARE(sent.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1);
        QVERIFY(!sent.isSessionOpen());
        QVERIFY(logged->isLoggedIn());
        QVERIFY(window.isSessionOpen());

        for (ControllerEmulator* controller : {&sent, &window}) {
            if (controller == &window) {
                QVERIFY(logged->logoff());
                QTRY_VERIFY_WITH_TIMEOUT(!window.isSessionOpen(), 120000);
            }
            const std::unique_ptr<Upgrader_NV515> fresh = sessionAt(*controller);
            QCOMPARE(fresh->login(), Upgrader::LOGIN_OK);
            QVERIFY(fresh->logoff());
            QTRY_VERIFY_WITH_TIMEOUT(!controller->isSessionOpen(), 120000);
        }
    }

    // A program of ours logged in to a controller that keeps its login until a logoff is killed:
    // a window (its login as it left it), or a --send in the middle of its writes. Three
    // --sends in a row to that controller then each complete: the first logs the gone login
    // off before its own login, and none is refused for a login "under way" that nothing of
    // ours makes, nor writes the gone login back into the file as its own. The same when this
    // program, which looks at the registry while a logoff of its waits, may take the gone
    // login over first: each --send's login then waits for this program's logoff of it.
    void sendsAfterAProgramKilledWhileLoggedInComplete_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sendKilled");
        QTest::addColumn<bool>("looking");
        for (const int mode : {int(ControllerEmulator::RefuseSecondLogin), int(ControllerEmulator::OneLoginPerClient)}) {
            const char* name = mode == ControllerEmulator::RefuseSecondLogin ? "one login" : "per client";
            QTest::addRow("%s, a window killed", name) << mode << false << false;
            QTest::addRow("%s, a send killed while it writes", name) << mode << true << false;
            QTest::addRow("%s, a window killed, another program looking", name) << mode << false << true;
        }
    }

    void sendsAfterAProgramKilledWhileLoggedInComplete()
    {
        QFETCH(int, mode);
        QFETCH(bool, sendKilled);
        QFETCH(bool, looking);
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::SessionMode(mode));
        emulator.setKeepsLoginUntilLogoff(true);
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        // This program holds a logoff of a controller out of reach, so it looks again and again.
        ControllerEmulator away;
        away.setKeepsLoginUntilLogoff(true);
        QVERIFY(away.start());
        const auto backInReach = qScopeGuard([&away, looking] {
            if (!looking)
                return;
            // A login by its route sends that logoff first.
            away.clearFaults();
            Upgrader_NV515 session;
            session.setDriver(away.address(), QStringLiteral("ADMIN"), away.adminPassword());
            session.setPortNumber(0, away.loginPort());
            session.setPortNumber(1, away.commandPort());
            session.setTimings(sendTestTimings());
            QCOMPARE(session.login(), Upgrader::LOGIN_OK);
            QVERIFY(session.logoff());
            QVERIFY(!away.isSessionOpen());
        });
        if (looking) {
            away.addFault({Upgrader_515_517_296::CMD_LOGOFF, ControllerEmulator::Unreached, 0, 0, -1});
            otherprogram::killedWhileLoggedIn(away);
            Upgrader::loginUnderWay(false); // a look here takes that login over
            QTRY_VERIFY_WITH_TIMEOUT(registryFileLists(JobRegistryFile::Entry::Login)
                                         == QStringList{QStringLiteral("%1 logoffWaits").arg(away.loginPort())},
                                     120000);
        }
        const auto loginsAtTheController = [&emulator] {
            QStringList logins = registryFileLists(JobRegistryFile::Entry::Login);
            const QString port = QString::number(emulator.loginPort()) + QLatin1Char(' ');
            logins.erase(std::remove_if(logins.begin(), logins.end(), [&port](const QString& login) { return !login.startsWith(port); }),
                         logins.end());
            return logins;
        };
        if (sendKilled) {
            emulator.addFault({0x04, ControllerEmulator::Withheld, 0, 2, 1}); // the configuration, after the clearing
            const std::unique_ptr<ChildProcess> killed = startProgram(loginArguments(emulator, path));
            QTRY_COMPARE_WITH_TIMEOUT(emulator.withheldCount(), 1, 120000);
            killed->kill();
            QVERIFY(!killed->isRunning());
        } else {
            otherprogram::killedWhileLoggedIn(emulator);
        }
        QVERIFY(emulator.isSessionOpen());
        const int logoffs = emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF);

        for (int run = 0; run < 3; ++run) {
            emulator.clearWrittenFiles();
            const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(emulator, path));
            const bool finished = program->waitForFinished(120000);
            QVERIFY2(finished && program->getExitCode() == ConsoleConfigSender::Sent,
                     qPrintable(QStringLiteral("run %1: ").arg(run + 1) + program->getErrorsText()));
            const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QVERIFY(!emulator.isSessionOpen());
            QVERIFY2(loginsAtTheController().isEmpty(), qPrintable(loginsAtTheController().join(QLatin1Char('\n'))));
        }
        // The gone login's logoff, and each send's own.
        QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), logoffs + 4);
    }

    // A window started after a program of ours was killed while logged in, and left on its
    // start screen, logs that login off soon after its start, without a click.
    void windowLogsOffAGoneProgramsLoginAtItsStart()
    {
        ControllerEmulator emulator;
        emulator.setKeepsLoginUntilLogoff(true);
        QVERIFY(emulator.start());
        otherprogram::killedWhileLoggedIn(emulator);
        QVERIFY(emulator.isSessionOpen());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ChildProcess window;
        window.getProcess().setProcessEnvironment(environment);
        window.start(qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesigner"),
                     {QStringLiteral("--device"), QStringLiteral("NV515")});
        QVERIFY(window.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 1, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!emulator.isSessionOpen(), 120000);
        QVERIFY(window.isRunning());
        window.kill();
    }

    // A --send finds the login of a program of ours that went, at a controller that is silent:
    // that logoff is tried once, within its deadline, and the send completes meanwhile; gone
    // unanswered, it is not tried again at the program's end. The program then ends, saying
    // that logoff was not answered, and leaves it in the computer's file as a logoff that
    // waits; it is never written there as a login under way. The controller answers again:
    // the next login of ours there sends that logoff first, and then goes through.
    void sendEndsWithALogoffThatASilentControllerDidNotAnswer()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        ControllerEmulator silent;
        silent.setKeepsLoginUntilLogoff(true);
        QVERIFY(silent.start());
        silent.addFault({Upgrader_515_517_296::CMD_LOGOFF, ControllerEmulator::Unreached, 1, 0, -1});
        otherprogram::killedWhileLoggedIn(silent);
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));

        const std::unique_ptr<ChildProcess> program = startProgram(loginArguments(emulator, path));
        QVERIFY(program->waitForFinished(120000));
        QVERIFY2(program->getExitCode() == ConsoleConfigSender::Sent, qPrintable(program->getErrorsText()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QString left = QStringLiteral("The logoff of 127.0.0.1 (port %1) was not answered").arg(silent.loginPort());
        QVERIFY2(program->getErrorsText().contains(left), qPrintable(program->getErrorsText()));
        QVERIFY(silent.isSessionOpen());
        const QStringList logins = registryFileLists(JobRegistryFile::Entry::Login);
        QCOMPARE(logins, QStringList{QStringLiteral("%1 logoffWaits").arg(silent.loginPort())});

        // The next login of ours by its route sends it first: the controller takes that login.
        silent.clearFaults();
        const std::unique_ptr<ChildProcess> next = startProgram(loginArguments(silent, path));
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        // The owed logoff, then the send's own.
        QCOMPARE(silent.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 2);
        QVERIFY(!silent.isSessionOpen());
        QVERIFY(registryFileLists(JobRegistryFile::Entry::Login).isEmpty());
    }

    // A --send whose route is cut right after its first write (the clearing's), and refuses
    // connections for two seconds or not at all: it fails, and the controller, which keeps its
    // login until a logoff, has been logged off or has its logoff owed in the computer's file.
    // The next --send by that route completes: the owed logoff goes before its login.
    void sendCutInItsWritesLeavesTheNextSendWhole_data()
    {
        loginmodes::addRowsWith("downLonger", "the route down 2 s", "the route back at once");
    }

    void sendCutInItsWritesLeavesTheNextSendWhole()
    {
        QFETCH(int, mode);
        QFETCH(bool, downLonger);
        ControllerEmulator emulator;
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(emulator, route, mode));
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        TcpForward* forward = &route;
        emulator.setAfterConnectionsLost([forward, downLonger] {
            forward->setRefusing(downLonger);
            forward->cutConnections();
        });
        emulator.addFaultAfter(Upgrader_515_517_296::CMD_WRITE_FILE, {-1, ControllerEmulator::DropConnection, 0, 0, 1});

        const std::unique_ptr<ChildProcess> cut = startProgram(loginArguments(emulator, path, route.ports()));
        QVERIFY(cut->waitForFinished(120000));
        QVERIFY2(cut->getExitCode() == ConsoleConfigSender::SendFailed, qPrintable(cut->getErrorsText()));
        QVERIFY2(cut->getErrorsText().contains(QStringLiteral("could not be cleared")), qPrintable(cut->getErrorsText()));
        const QStringList owed = registryFileLists(JobRegistryFile::Entry::Login);
        if (emulator.isSessionOpen())
            QCOMPARE(owed, QStringList{QStringLiteral("%1 logoffWaits").arg(route.port(0))});
        else
            QVERIFY2(owed.isEmpty(), qPrintable(owed.join(QLatin1Char('\n'))));
        if (downLonger) {
            QTest::qWait(2000);
            QVERIFY(route.setRefusing(false));
        }

        emulator.clearWrittenFiles();
        const std::unique_ptr<ChildProcess> next = startProgram(loginArguments(emulator, path, route.ports()));
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!emulator.isSessionOpen());
        QVERIFY(registryFileLists(JobRegistryFile::Entry::Login).isEmpty());
    }

    // Another program of ours logged in through a route that then refuses connections: it quits
    // (its logoff refused), or it is killed and a --send to another controller takes its login
    // over while the route still refuses. A refused connection says nothing of the login: its
    // logoff stays owed in the computer's file. With the route back, the next login there (a
    // --send) sends it first, and completes.
    void loginLeftWhileItsRouteRefusesStaysOwed_data()
    {
        loginmodes::addRowsWith("killed", "it is killed, another program takes over", "it quits");
    }

    void loginLeftWhileItsRouteRefusesStaysOwed()
    {
        QFETCH(int, mode);
        QFETCH(bool, killed);
        ControllerEmulator emulator;
        TcpForward route;
        QVERIFY(loginmodes::startWithARoute(emulator, route, mode));
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        ChildProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    TestRegistry::selfArguments({QString::fromLatin1(loginChildArgument), emulator.address(),
                                                 QString::number(route.port(0)), QString::number(route.port(1)),
                                                 emulator.adminPassword()}));
        QVERIFY(other.waitForStarted());
        QVERIFY(other.waitForOutput("login ok\n", 120000));
        QVERIFY(route.setRefusing(true));
        QVERIFY(route.cutConnections());
        const QString owed = QStringLiteral("%1 logoffWaits").arg(route.port(0));
        if (killed) {
            other.kill();
            QVERIFY(!other.isRunning());
            ControllerEmulator elsewhere;
            QVERIFY(elsewhere.start());
            QCOMPARE(sendTo(elsewhere, path), int(ConsoleConfigSender::Sent));
        } else {
            other.write("quit\n");
            QVERIFY(other.waitForFinished(60000));
            QCOMPARE(other.getExitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(registryFileLists(JobRegistryFile::Entry::Login), QStringList{owed}, 120000);
        QVERIFY(emulator.isSessionOpen());

        QVERIFY(route.setRefusing(false));
        const std::unique_ptr<ChildProcess> next = startProgram(loginArguments(emulator, path, route.ports()));
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        // The owed logoff, then the send's own.
        QCOMPARE(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF), 2);
        QVERIFY(!emulator.isSessionOpen());
        QVERIFY(registryFileLists(JobRegistryFile::Entry::Login).isEmpty());
    }

    // Two programs of ours log in to one controller together, each through a route of its own
    // (this one, and another that logs in as a window does), and both lose the login's
    // answer. Neither logoff waits for the other: one goes, and the other finds a controller that
    // holds nothing of ours and refuses its question without saying which one it is, so that one
    // stays owed. The controller holds no login of ours while both programs still run, the file
    // lists no login but that owed logoff, and the next send and --send complete.
    void loginsOfTwoProgramsFailingTogetherLeaveNoLogoffWaiting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one login") << int(ControllerEmulator::RefuseSecondLogin);
        QTest::newRow("per client") << int(ControllerEmulator::OneLoginPerClient);
    }

    void loginsOfTwoProgramsFailingTogetherLeaveNoLogoffWaiting()
    {
        QFETCH(int, mode);
        ControllerEmulator emulator;
        emulator.setSessionMode(ControllerEmulator::SessionMode(mode));
        emulator.setKeepsLoginUntilLogoff(true);
        QVERIFY(emulator.start());
        TcpForward forward;
        QVERIFY(forward.start({emulator.loginPort(), emulator.commandPort()}));
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        emulator.addFault({Upgrader_515_517_296::CMD_LOGIN, ControllerEmulator::Silence, 0, 0, 2});
        ChildProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    TestRegistry::selfArguments({QString::fromLatin1(loginChildArgument), emulator.address(),
                                                 QString::number(emulator.loginPort()),
                                                 QString::number(emulator.commandPort()), emulator.adminPassword()}));
        QVERIFY(other.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(emulator.loginNames().size(), 1, 120000);
        const std::unique_ptr<Upgrader_NV515> session = std::make_unique<Upgrader_NV515>();
        session->setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
        session->setPortNumber(0, forward.port(0));
        session->setPortNumber(1, forward.port(1));
        session->setTimings(loginChildTimings());
        QVERIFY(session->login() != Upgrader::LOGIN_OK);
        QVERIFY(other.waitForOutput("login failed\n", 120000));

        QTRY_VERIFY_WITH_TIMEOUT(!emulator.isSessionOpen(), 120000);
        const auto onlyOwed = [] {
            const QStringList logins = registryFileLists(JobRegistryFile::Entry::Login);
            return logins.size() <= 1
                && std::all_of(logins.cbegin(), logins.cend(), [](const QString& login) { return login.endsWith(QLatin1String(" logoffWaits")); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(onlyOwed(), 120000);
        QVERIFY(other.isRunning());
        QVERIFY(emulator.receivedCount(Upgrader_515_517_296::CMD_LOGOFF) >= 1);
        QCOMPARE(sendTo(emulator, path), int(ConsoleConfigSender::Sent));
        const std::unique_ptr<ChildProcess> next = startProgram(loginArguments(emulator, path));
        QVERIFY(next->waitForFinished(120000));
        QVERIFY2(next->getExitCode() == ConsoleConfigSender::Sent, qPrintable(next->getErrorsText()));
        QVERIFY(!emulator.isSessionOpen());
        other.write("quit\n");
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.getExitCode(), 0);
    }

    // The file is read and checked before the controller is disturbed: no login at all.
    void unreadableProject()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        QCOMPARE(sendTo(emulator, touch(QStringLiteral("broken.cfg515"))), int(ConsoleConfigSender::FileUnreadable));
        QVERIFY(messages().contains(QStringLiteral("could not be read")));
        QVERIFY(emulator.lastLoginFrame().isEmpty());
        QVERIFY(emulator.received().isEmpty());
    }

    // A damaged file, or one over its family's limits, is not sent: the controller must
    // not get a silently partial configuration. The clean file goes through.
    void damagedProjectIsNotSent_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<int>("scenes");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("named");
        QStringList library;
        for (const char* table : {"DL_version", "DL_description", "DL_device", "DL_category", "DL_channel", "DL_zone",
                                  "DL_device2category"})
            library << QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table);
        QTest::newRow("clean") << QStringList() << 8 << 2 << int(ConsoleConfigSender::Sent) << QStringList();
        QTest::newRow("library tables gone")
            << library << 8 << 2 << int(ConsoleConfigSender::FileUnreadable)
            << QStringList{"DL_device: table missing, the 6 plan elements of its fixtures are left out"};
        QTest::newRow("show table gone") << QStringList{"DROP TABLE projectMovie"} << 8 << 2
                                         << int(ConsoleConfigSender::FileUnreadable)
                                         << QStringList{"projectMovie: table missing"};
        QTest::newRow("huge program ids") << QStringList{"UPDATE programStep SET programIndex = 99999999999"} << 8 << 2
                                          << int(ConsoleConfigSender::FileUnreadable)
                                          << QStringList{"programStep: row skipped", "(row 1 \"unnamed program step\")",
                                                         "(row 5 \"unnamed program step\")"};
        QTest::newRow("negative ids") << QStringList{"UPDATE projectScene SET zoneIndex = -7 WHERE sceneIndex = 2"} << 8
                                      << 2 << int(ConsoleConfigSender::FileUnreadable)
                                      << QStringList{"projectScene: zoneIndex", "names nothing, dropped (row 3 \"Scene 3\")"};
        QTest::newRow("negative count") << QStringList{"UPDATE drivers SET dmxInChanNo = -3"} << 8 << 2
                                        << int(ConsoleConfigSender::FileUnreadable)
                                        << QStringList{"drivers: dmxInChanNo: -3 outside 0 to 512 (row 1 \"Driver\")"};
        QTest::newRow("over the limits") << QStringList() << 1103 << 42 << int(ConsoleConfigSender::SendFailed)
                                         << QStringList{"scenes: 1103, an NV515 holds at most 1024",
                                                        "users: 42, an NV515 holds at most 7"};
        // A controller keeps the first 16 bytes of a name: these two would be one account.
        QTest::newRow("users alike on a controller")
            << QStringList{"UPDATE users SET name = 'ABCDEFGHIJKLMNOPQRSTUV' WHERE id = 0",
                           "UPDATE users SET name = 'ABCDEFGHIJKLMNOPXYZ' WHERE id = 1"}
            << 8 << 2 << int(ConsoleConfigSender::SendFailed)
            << QStringList{"rename these users (Settings > Users):",
                           "users \"ABCDEFGHIJKLMNOPQRSTUV\" and \"ABCDEFGHIJKLMNOPXYZ\" are one account on a "
                           "controller, which keeps only the first 16 bytes of a name: \"ABCDEFGHIJKLMNOP\""};
    }

    void damagedProjectIsNotSent()
    {
        QFETCH(QStringList, damage);
        QFETCH(int, scenes);
        QFETCH(int, users);
        QFETCH(int, code);
        QFETCH(QStringList, named);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        ProjectFixture::Options options;
        options.fixtures = 6;
        options.scenes = scenes;
        options.users = users;
        const QString path = savedProject(options, QStringLiteral("damaged.cfg515"));
        QVERIFY(!path.isEmpty());
        QVERIFY(TestSendConfig::damage(path, damage));
        SendConfigReaderLog log;
        QCOMPARE(sendTo(emulator, path), code);
        // Each problem is said once, in the refusal: the reader does not log it as well.
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
        if (code == ConsoleConfigSender::Sent) {
            QVERIFY2(messages().isEmpty(), qPrintable(messages()));
            QVERIFY(!emulator.writtenFiles().isEmpty());
            return;
        }
        for (const QString& text : named)
            QVERIFY2(messages().contains(text), qPrintable(text + QStringLiteral(" not in: ") + messages()));
        QVERIFY(emulator.lastLoginFrame().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // A file written as the format alone describes it, without the tables this program
    // keeps beside the format's own, is whole: it is sent with the images of the full file.
    void fileOfTheFormatAloneIsSent_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("model");
        for (const FamilyRun& run : familyRuns())
            QTest::newRow(qPrintable(run.family)) << run.family << run.extension << int(run.model);
    }

    void fileOfTheFormatAloneIsSent()
    {
        QFETCH(QString, family);
        QFETCH(QString, extension);
        QFETCH(int, model);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        // Every added table has rows in the full file: kept inputs, smartphone pages of
        // the whole site, outlines, input controls.
        const std::unique_ptr<Project> project = projectwalk::richProject(family);
        const QString path = m_dir.filePath(QStringLiteral("format.") + extension);
        ProjectSaver saver;
        QVERIFY(saver.saveProject(project.get(), path));
        QVERIFY(TestSendConfig::damage(path, projectwalk::dropAddedTables()));
        const int code = sendTo(emulator, path);
        QVERIFY2(code == ConsoleConfigSender::Sent, qPrintable(messages()));
        QVERIFY2(messages().isEmpty(), qPrintable(messages()));
        QCOMPARE(emulator.resetCount(), 1);
        // The controller got every image of the file as it is.
        const QString difference = uploadDifference(emulator, path, model, nullptr, false);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A show whose frame count is not the frames it stores, or a line longer than the
    // family's, is refused where the file is read: nothing is sent, no login, no file. The
    // clean file goes through whole.
    void unsendableFileSendsNothing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("clean") << "NV515" << QString() << int(ConsoleConfigSender::Sent) << QStringList();
        QTest::newRow("frame count over the frames stored")
            << "NV515" << "UPDATE projectMovie SET framesCount = 100000 WHERE name = 'Stream'"
            << int(ConsoleConfigSender::FileUnreadable)
            << QStringList{"the project file is damaged",
                           "projectMovie: framesCount: 100000 where the show Stream stores 500 frames (row 1 \"Stream\")"};
        QTest::newRow("line longer than the family's")
            << "NV517" << "UPDATE DmxUniverse SET channelCount = 200;INSERT INTO DmxChannel SELECT channelIndex + 128, dmxUniverseId, "
                      "minValue, maxValue, mode, masterable, useMasterSmooth FROM DmxChannel WHERE channelIndex < 72"
            << int(ConsoleConfigSender::FileUnreadable)
            << QStringList{"the project file is damaged", "DmxUniverse: channelCount: 200 outside 0 to 128 (row 1"};
    }

    void unsendableFileSendsNothing()
    {
        QFETCH(QString, family);
        QFETCH(QString, statement);
        QFETCH(int, code);
        QFETCH(QStringList, named);
        const bool nv517 = family == QLatin1String("NV517");
        ControllerEmulator emulator{nv517 ? ControllerEmulator::NV517 : ControllerEmulator::NV515};
        QVERIFY(emulator.start());
        ProjectFixture::Options options;
        options.family = family;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        if (!nv517) {
            // A recorded show of 500 frames of both lines.
            auto stream = QSharedPointer<ProjectMovie>::create(project->getDriverType(), true);
            stream->setName(QStringLiteral("Stream"));
            stream->setFramesCount(500);
            UniverseChannelsVector frames;
            frames.allocate(500, QSet<unsigned char>{0, 1});
            for (int f = 0; f < 500; ++f)
                frames.channels(f)->getArray(0)[f % 512] = 200;
            stream->setStreamFrames(frames);
            stream->setForceSend(true);
            project->addProjectMovie(stream);
        }
        const QString path = m_dir.filePath(QStringLiteral("unsendable.") + (nv517 ? "cfg517" : "cfg515"));
        ProjectSaver saver;
        QVERIFY(saver.saveProject(project.get(), path));
        if (!statement.isEmpty())
            QVERIFY(TestSendConfig::damage(path, statement.split(QLatin1Char(';'))));
        QCOMPARE(sendTo(emulator, path), code);
        if (code == ConsoleConfigSender::Sent) {
            QVERIFY2(messages().isEmpty(), qPrintable(messages()));
            QVERIFY(emulator.file(QStringLiteral("movie_0.bin")).size() >= 500 * 512);
            return;
        }
        for (const QString& text : named)
            QVERIFY2(messages().contains(text), qPrintable(text + QStringLiteral(" not in: ") + messages()));
        QVERIFY(emulator.lastLoginFrame().isEmpty());
        QVERIFY(emulator.received().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // A project of another family in a file named for this one: the family is the reason
    // given, not a row its read happens to drop.
    void otherFamilyIsNamed()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV517"), QStringLiteral("cfg515"));
        QVERIFY(!path.isEmpty());
        QVERIFY(TestSendConfig::damage(path, {QStringLiteral("UPDATE programStep SET sceneIndex = 99")}));
        QCOMPARE(sendTo(emulator, path), int(ConsoleConfigSender::SendFailed));
        QVERIFY2(messages().contains(QStringLiteral("the project is for NV517 controllers, the file name for NV515")),
                 qPrintable(messages()));
        QVERIFY2(!messages().contains(QStringLiteral("damaged")), qPrintable(messages()));
        QVERIFY(emulator.lastLoginFrame().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // The family is the last suffix's: dots before it are part of the name.
    void dottedNameIsSent()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"), QStringLiteral("x.name"));
        QVERIFY(!path.isEmpty());
        QVERIFY2(sendTo(emulator, path) == ConsoleConfigSender::Sent, qPrintable(messages()));
        QCOMPARE(emulator.resetCount(), 1);
    }

    // "--password -" reads the password from the standard input, so it never shows in
    // the process list; "--password TEXT" works as before (the other tests).
    void passwordFromInput_data()
    {
        QTest::addColumn<QByteArray>("input"); // "@" stands for the controller's password
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("line") << QByteArray("@\n") << int(ConsoleConfigSender::Sent) << "";
        QTest::newRow("line with CR, more after it") << QByteArray("@\r\nnext\n") << int(ConsoleConfigSender::Sent) << "";
        QTest::newRow("no newline") << QByteArray("@") << int(ConsoleConfigSender::Sent) << "";
        QTest::newRow("wrong") << QByteArray("wrong\n") << int(ConsoleConfigSender::LoginFailed)
                               << "wrong user name or password";
        QTest::newRow("nothing") << QByteArray() << int(ConsoleConfigSender::MissingOption) << "standard input";
    }

    void passwordFromInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QString, message);
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        QStringList arguments = loginArguments(emulator, path);
        arguments[arguments.indexOf(QStringLiteral("--password")) + 1] = QStringLiteral("-");
        QBuffer standardInput;
        standardInput.setData(input.replace('@', emulator.adminPassword().toLocal8Bit()));
        QVERIFY(standardInput.open(QIODevice::ReadOnly));
        QCOMPARE(send(arguments, &standardInput), code);
        if (message.isEmpty())
            QVERIFY2(messages().isEmpty(), qPrintable(messages()));
        else
            QVERIFY2(messages().contains(message), qPrintable(messages()));
    }

    // The program itself reads it from its real standard input.
    void programReadsPasswordFromInput()
    {
        const QString program = programPath();
        QVERIFY2(QFile::exists(program), qPrintable(QStringLiteral("the program is not built: ") + program));
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        QStringList arguments = loginArguments(emulator, path);
        arguments[arguments.indexOf(QStringLiteral("--password")) + 1] = QStringLiteral("-");
        QVERIFY(!arguments.contains(emulator.adminPassword()));
        const std::unique_ptr<ChildProcess> process = startProgram(arguments);
        QVERIFY(process->waitForStarted());
        process->write(emulator.adminPassword().toLocal8Bit() + '\n');
        process->closeWriteChannel();
        QVERIFY(process->waitForFinished(120000));
        const QString errors = process->getErrorsText();
        QVERIFY2(process->getExitCode() == ConsoleConfigSender::Sent, qPrintable(errors));
        QCOMPARE(emulator.resetCount(), 1);
    }

    void projectOfAnotherFamily()
    {
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString saved = savedProject(QStringLiteral("NV517"), QStringLiteral("cfg517"));
        const QString renamed = m_dir.filePath(QStringLiteral("renamed.cfg515"));
        QVERIFY(QFile::copy(saved, renamed));
        QCOMPARE(sendTo(emulator, renamed), int(ConsoleConfigSender::SendFailed));
        QVERIFY2(messages().contains(QStringLiteral("NV517")), qPrintable(messages()));
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // The program itself, headless (no display, no window), one family per run, all at once.
    void programSendsEachFamily()
    {
        const QString program = programPath();
        QVERIFY2(QFile::exists(program), qPrintable(QStringLiteral("the program is not built: ") + program));
        for (const FamilyRun& run : familyRuns()) {
            ControllerEmulator emulator(run.model);
            QVERIFY(emulator.start());
            const QString path = savedProject(run.family, run.extension);
            QVERIFY(!path.isEmpty());
            const std::unique_ptr<ChildProcess> process = startProgram(loginArguments(emulator, path));
            QVERIFY(process->waitForFinished(180000));
            const QString errors = process->getErrorsText();
            QCOMPARE(process->getExitStatus(), QProcess::NormalExit);
            QVERIFY2(process->getExitCode() == ConsoleConfigSender::Sent, qPrintable(run.family + errors));
            QCOMPARE(emulator.resetCount(), 1);
            QVERIFY(!emulator.isSessionOpen());
            const QString difference = uploadDifference(emulator, path, int(run.model));
            QVERIFY2(difference.isEmpty(), qPrintable(run.family + QStringLiteral(": ") + difference));
        }
    }

    // A site inside a polar circle has days without sunrise or sunset: its saved file
    // opens whole, the program sends it, and the controller gets no time for those days.
    void programSendsPolarSite_data() { polarsites::addRows(); }

    void programSendsPolarSite()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        std::unique_ptr<Project> project = ProjectFixture::build(ProjectFixture::Options());
        const SystemSettings::SunTimesTable computed = polarsites::place(*project, latitude, longitude);
        QVERIFY2(polarsites::sunlessDays(computed) > 0, "the site has a sunrise and a sunset every day");
        const QString path = m_dir.filePath(QStringLiteral("polar %1.cfg515").arg(QTest::currentDataTag()));
        QVERIFY(ProjectSaver().saveProject(project.get(), path));

        ProjectReader reader;
        const std::unique_ptr<Project> reopened(reader.readProject(path));
        QVERIFY(reopened);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
        QVERIFY(reopened->getSystemSettings()->getSunTimes() == polarsites::wholeSeconds(computed));

        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const std::unique_ptr<ChildProcess> process = startProgram(loginArguments(emulator, path));
        QVERIFY(process->waitForFinished(180000));
        QCOMPARE(process->getExitStatus(), QProcess::NormalExit);
        QVERIFY2(process->getExitCode() == ConsoleConfigSender::Sent, qPrintable(process->getErrorsText()));
        const QString difference = uploadDifference(emulator, path, ControllerEmulator::NV515, nullptr, false);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QString days = polarsites::sunTableDifference(emulator.file(QStringLiteral("config.bin")),
                                                            ProjectStructLayout::nv515().sunTable, computed);
        QVERIFY2(days.isEmpty(), qPrintable(days));
    }

    // A file as an older version of the program wrote it (its stamp, none of the tables
    // that version lacked, no show) is sent as whole by the program: exit 0, no word about
    // the file, and the controller gets the images of the project the file holds.
    void programSendsOlderFile()
    {
        const QString program = programPath();
        QVERIFY2(QFile::exists(program), qPrintable(QStringLiteral("the program is not built: ") + program));
        for (const FamilyRun& run : familyRuns()) {
            ControllerEmulator emulator(run.model);
            QVERIFY(emulator.start());
            ProjectFixture::Options options;
            options.family = run.family;
            options.slaves = run.family == QLatin1String("NV296") ? 1 : 0;
            options.fixtures = 3;
            std::unique_ptr<Project> project = ProjectFixture::build(options);
            const QString path = m_dir.filePath(QStringLiteral("older.") + run.extension);
            QVERIFY(ProjectSaver().saveProject(project.get(), path));
            QVERIFY(TestSendConfig::damage(path, projectdamage::olderFormat()));
            const std::unique_ptr<ChildProcess> process = startProgram(loginArguments(emulator, path));
            QVERIFY(process->waitForFinished(180000));
            const QString errors = process->getErrorsText();
            QCOMPARE(process->getExitStatus(), QProcess::NormalExit);
            QVERIFY2(process->getExitCode() == ConsoleConfigSender::Sent, qPrintable(run.family + errors));
            // Nothing said about the file (the platform may still say its own).
            QVERIFY2(!errors.contains(QLatin1String("Cannot send")) && !errors.contains(QLatin1String("damaged")),
                     qPrintable(errors));
            QCOMPARE(emulator.resetCount(), 1);
            const QString difference = uploadDifference(emulator, path, int(run.model), nullptr, false);
            QVERIFY2(difference.isEmpty(), qPrintable(run.family + QStringLiteral(": ") + difference));
        }
    }

    void programFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing address") << "missing address" << int(ConsoleConfigSender::MissingOption) << "--address";
        QTest::newRow("wrong password") << "wrong password" << int(ConsoleConfigSender::LoginFailed)
                                        << "wrong user name or password";
        QTest::newRow("unreachable") << "unreachable" << int(ConsoleConfigSender::LoginFailed) << "cannot be reached";
        QTest::newRow("refused write") << "refused write" << int(ConsoleConfigSender::SendFailed)
                                       << "\"scenes.bin\" could not be written";
        QTest::newRow("dropped connection") << "dropped connection" << int(ConsoleConfigSender::SendFailed)
                                            << "\"config.bin\" could not be written";
    }

    void programFailures()
    {
        QFETCH(QString, failure);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString program = programPath();
        QVERIFY2(QFile::exists(program), qPrintable(QStringLiteral("the program is not built: ") + program));
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        const QString path = savedProject(QStringLiteral("NV515"), QStringLiteral("cfg515"));
        QVERIFY(!path.isEmpty());
        QStringList arguments = loginArguments(emulator, path);
        ControllerEmulator::Fault fault;
        fault.code = 0x04;
        const ClosedLoopbackPort closedLogin;
        const ClosedLoopbackPort closedCommands;
        if (failure == QLatin1String("missing address")) {
            arguments = arguments.mid(0, arguments.indexOf(QStringLiteral("--address")));
        } else if (failure == QLatin1String("wrong password")) {
            arguments[arguments.indexOf(QStringLiteral("--password")) + 1] = QStringLiteral("wrong");
        } else if (failure == QLatin1String("unreachable")) {
            arguments[arguments.indexOf(QStringLiteral("--ports")) + 1] =
                QStringLiteral("%1,%2").arg(closedLogin.port()).arg(closedCommands.port());
        } else if (failure == QLatin1String("refused write")) {
            fault.kind = ControllerEmulator::Nack;
            fault.skip = 3; // config.bin and project.cfg cleared, config.bin written
            emulator.addFault(fault);
        } else {
            fault.kind = ControllerEmulator::DropConnection;
            fault.skip = 2;
            emulator.addFault(fault);
        }
        const std::unique_ptr<ChildProcess> process = startProgram(arguments);
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->getExitStatus(), QProcess::NormalExit);
        const QString errors = process->getErrorsText();
        QVERIFY2(process->getExitCode() == code, qPrintable(errors));
        QVERIFY2(errors.contains(message), qPrintable(errors));
        if (code == ConsoleConfigSender::SendFailed)
            QCOMPARE(emulator.resetCount(), 0); // a failed upload does not restart the controller
        else
            QVERIFY(emulator.writtenFiles().isEmpty());
    }
};

// Another program of ours, as a window logs in: one login to the controller named by the
// arguments (its answer lost, as the test arranges), told on the standard output, then on until
// told to quit, its registry's logoffs deciding meanwhile on their own.
static int loginChildMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int at = arguments.indexOf(QString::fromLatin1(loginChildArgument));
    if (at < 0 || at + 4 >= arguments.size())
        return 2;
    Upgrader_NV515 session;
    session.setDriver(arguments.at(at + 1), QStringLiteral("ADMIN"), arguments.at(at + 4));
    session.setPortNumber(0, arguments.at(at + 2).toInt());
    session.setPortNumber(1, arguments.at(at + 3).toInt());
    session.setTimings(loginChildTimings());
    const bool loggedIn = session.login() == Upgrader::LOGIN_OK;
    std::printf("login %s\n", loggedIn ? "ok" : "failed");
    std::fflush(stdout);
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    input.readLine();
    return 0;
}

static int runSendConfigTest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], loginChildArgument) == 0)
            return loginChildMain(argc, argv);
    }
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestSendConfig>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSendConfig test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runSendConfigTest)
#include "tst_sendconfig.moc"
