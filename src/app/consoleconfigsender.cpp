#include "app/consoleconfigsender.h"

#include "connection/drivercommunicationguimanager.h"
#include "core/controllerfamily.h"
#include "core/programend.h"
#include "images/sendgate.h"
#include "model/project.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QHash>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

#include "projectfile/projectreader.h"

namespace {

std::optional<Upgrader_515_517_296::Timings>& consoleConfigSenderDefaultTimings()
{
    static std::optional<Upgrader_515_517_296::Timings> timings;
    return timings;
}

} // namespace

ConsoleConfigSender::ConsoleConfigSender(QObject* parent, QIODevice* messages)
    : QObject(parent)
    , m_messages(messages)
{
    if (!m_messages) {
        auto* err = new QFile;
        err->open(stderr, QIODevice::WriteOnly);
        m_ownMessages = m_messages = err;
    }
    m_timings = consoleConfigSenderDefaultTimings();
}

void ConsoleConfigSender::setDefaultTimings(const std::optional<Upgrader_515_517_296::Timings>& timings)
{
    consoleConfigSenderDefaultTimings() = timings;
}

ConsoleConfigSender::~ConsoleConfigSender()
{
    delete m_ownMessages;
}

void ConsoleConfigSender::report(const QString& message)
{
    m_messages->write(message.toLocal8Bit() + '\n');
}

void ConsoleConfigSender::sendText(QString)
{
    // Progress texts are not shown: the outcome and the failed steps are.
}

void ConsoleConfigSender::noteProgress(const QString& line)
{
    // Progress lines start with the status markup: "[.OK.]" or "[FAIL]".
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    const QString plain = QString(line).remove(markup).trimmed();
    if (plain.startsWith(QLatin1String("[FAIL]")))
        m_failedSteps.append(plain.mid(6).trimmed());
}

QMap<int, int> ConsoleConfigSender::parsePorts(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\b(\\w+)\\b"));
    QMap<int, int> ports;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    for (int index = 0; it.hasNext(); ++index)
        ports.insert(index, it.next().captured(1).toInt());
    return ports;
}

std::optional<Upgrader_515_517_296::Timings> ConsoleConfigSender::parseTimings(const QString& text)
{
    using Timings = Upgrader_515_517_296::Timings;
    static const QHash<QString, int Timings::*> fields{
        {QStringLiteral("connectMs"), &Timings::connectMs},
        {QStringLiteral("writeMs"), &Timings::writeMs},
        {QStringLiteral("resetRoundMs"), &Timings::resetRoundMs},
        {QStringLiteral("reconnectionDelay"), &Timings::reconnectionDelay},
        {QStringLiteral("movieReloginWaitMs"), &Timings::movieReloginWaitMs},
        {QStringLiteral("replyWaitFactor"), &Timings::replyWaitFactor}};
    Timings timings;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(QLatin1Char('='));
        bool ok = false;
        const int value = pair.size() == 2 ? pair.at(1).trimmed().toInt(&ok) : 0;
        const auto field = fields.constFind(pair.at(0).trimmed());
        if (!ok || field == fields.constEnd())
            return std::nullopt;
        timings.*field.value() = value;
    }
    return timings;
}

int ConsoleConfigSender::sendConfig(QCommandLineParser* parser)
{
    QStringList missing;
    for (const char* option : {"file", "username", "password", "address"})
        if (!parser->isSet(QLatin1String(option)))
            missing << QStringLiteral("--") + QLatin1String(option);
    if (!missing.isEmpty()) {
        report(tr("Cannot send: missing option %1.").arg(missing.join(QStringLiteral(", "))));
        return MissingOption;
    }
    const QString file = parser->value(QStringLiteral("file"));
    const QString username = parser->value(QStringLiteral("username"));
    QString password = parser->value(QStringLiteral("password"));
    const QString addressText = parser->value(QStringLiteral("address"));
    const QHostAddress address(addressText);
    const QMap<int, int> ports = parsePorts(parser->value(QStringLiteral("ports")));

    if (!QFileInfo::exists(file)) {
        report(tr("Cannot send: the project file \"%1\" does not exist.").arg(file));
        return FileUnreadable;
    }
    // The last suffix names the family: "site.v2.cfg515" is an NV515 file.
    static const QRegularExpression extension(QStringLiteral("([a-z,A-Z]+)(.+)"));
    const QRegularExpressionMatch match = extension.match(QFileInfo(file).suffix());
    if (!match.hasMatch() || !ControllerFamily::suffixPrefixes().contains(match.captured(1))) {
        report(tr("Cannot send \"%1\": a project file name ends in cfg or yk and the controller model, "
                  "such as \".cfg515\".")
                   .arg(file));
        return SendFailed;
    }
    if (address.isNull()) {
        report(tr("Cannot send: \"%1\" is not an IP address.").arg(addressText));
        return LoginFailed;
    }
    // "-" keeps the password out of the process list: it comes on the standard input.
    if (password == QLatin1String("-") && !readPassword(&password)) {
        report(tr("Cannot send: \"--password -\" reads the password from the standard input, which gave none."));
        return MissingOption;
    }
    ConsoleConfigSender sender(nullptr, m_messages);
    if (m_timings)
        sender.setTimings(*m_timings);
    return sender.sendConfig(file, username, password, address, ports);
}

bool ConsoleConfigSender::readPassword(QString* password)
{
    QFile standardInput;
    QIODevice* input = m_passwordInput;
    bool terminal = false;
    if (!input) {
        if (!standardInput.open(stdin, QIODevice::ReadOnly))
            return false;
        input = &standardInput;
#ifdef Q_OS_UNIX
        terminal = isatty(STDIN_FILENO) != 0;
#endif
    }
#ifdef Q_OS_UNIX
    termios saved{};
    if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        report(tr("Password:"));
    } else {
        terminal = false;
    }
#endif
    QByteArray line;
    bool got = false;
    for (char c = 0; input->getChar(&c);) {
        got = true;
        if (c == '\n')
            break;
        line.append(c);
    }
#ifdef Q_OS_UNIX
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        report(QString());
    }
#endif
    if (line.endsWith('\r'))
        line.chop(1);
    *password = QString::fromLocal8Bit(line);
    line.fill('\0');
    return got;
}

QString ConsoleConfigSender::loginFailureText(Upgrader::LOGIN_RESULT result, const QString& address)
{
    switch (result) {
    case Upgrader::BAD_USERNAME_PASSWORD:
        return tr("Login refused by the controller at %1: wrong user name or password.").arg(address);
    case Upgrader::SESSION_EXISTS:
        return tr("Login refused by the controller at %1: another session is open on it.").arg(address);
    case Upgrader::LOGIN_INCORRECT_DEVICE_TYPE:
        return tr("The device at %1 is not a controller of the project file's model.").arg(address);
    case Upgrader::LOGIN_DEVICE_UNREACHABLE:
        return tr("The controller at %1 cannot be reached.").arg(address);
    case Upgrader::LOGIN_REPLY_UNREADABLE:
        return tr("The controller at %1 answered, but its reply could not be read.").arg(address);
    default: return tr("The controller at %1 did not complete the login.").arg(address);
    }
}

int ConsoleConfigSender::endedBeforeSend(const QString& address)
{
    report(tr("Nothing was sent to %1: %2.").arg(address, ProgramEnd::reason()));
    return SendFailed;
}

QString ConsoleConfigSender::sendErrorText(Upgrader::SendConfigError error)
{
    switch (error) {
    case Upgrader::SCE_ClearingConfigError: return tr("the controller's configuration could not be cleared");
    case Upgrader::SCE_SendingBinaryError: return tr("\"config.bin\" could not be written");
    case Upgrader::SCE_SendingScenesError: return tr("\"scenes.bin\" could not be written");
    case Upgrader::SCE_SendingProgramsError: return tr("\"programs.bin\" could not be written");
    case Upgrader::SCE_SendingMoviesError: return tr("a show file could not be written");
    case Upgrader::SCE_SendingDatabaseError: return tr("\"project.cfg\" could not be written");
    case Upgrader::SCE_SendingUserJsonsError: return tr("the user files could not be written");
    case Upgrader::SCE_ReloginError: return tr("the controller did not come back after its reset");
    case Upgrader::SCE_CreateUsersError: return tr("the controller's user table could not be written");
    case Upgrader::SCE_ConfigurationError: return tr("the configuration could not be built, nothing was sent");
    default: return tr("the upload did not complete");
    }
}

int ConsoleConfigSender::sendConfig(QString file, QString username, QString password, QHostAddress address,
                                    QMap<int, int> ports)
{
    const QString model = DriverCommunicationGUImanager::getDriverType(QFileInfo(file).suffix());
    std::unique_ptr<Upgrader> created(DriverCommunicationGUImanager::createUpgrader(model));
    auto* session = qobject_cast<Upgrader_515_517_296*>(created.get());
    if (!session) {
        report(tr("Cannot send \"%1\": no controller model matches the extension \"%2\".")
                   .arg(file, QFileInfo(file).suffix()));
        return NoSession;
    }
    if (m_timings)
        session->setTimings(*m_timings);

    // Everything about the file is settled before the controller is disturbed.
    ProjectReader reader(nullptr);
    // A refusal below lists what the reading found: each line once, not also as it is met.
    reader.setLogsProblems(false);
    const QSharedPointer<Project> project(reader.readProject(file));
    const QList<ProjectReader::Problem> problems = reader.getProblems();
    if (!project) {
        report(tr("Cannot send: the project file \"%1\" could not be read.").arg(file) + QLatin1Char('\n')
               + ProjectReader::problemsText(problems));
        return FileUnreadable;
    }
    // A file of another family is read as that family's: what its rows then lack says
    // nothing, the family does.
    if (project->getDriverType() != model) {
        report(tr("Cannot send \"%1\": the project is for %2 controllers, the file name for %3.")
                   .arg(file, project->getDriverType(), model));
        return SendFailed;
    }
    session->setProject(project.data());
    if (!session->getProject()) {
        report(tr("Cannot send \"%1\": the project is for %2 controllers, the file name for %3.")
                   .arg(file, project->getDriverType(), model));
        return SendFailed;
    }
    // Nothing goes out that any send refuses: what the reading left out or changed, numbers
    // the image cannot hold (the file is as damaged as one the reader could not read), and
    // what the controller has no room or no account for.
    const SendGate::Answer gate = SendGate::check(project.data());
    if (!gate.readProblems.isEmpty()) {
        report(tr("Cannot send \"%1\": the project file is damaged, reading it left out or changed:").arg(file)
               + QLatin1Char('\n') + ProjectReader::problemsText(gate.readProblems));
        return FileUnreadable;
    }
    if (!gate.unfit.isEmpty()) {
        report(tr("Cannot send \"%1\": the project file is damaged, numbers in it do not fit the controller's "
                  "configuration image:")
                   .arg(file)
               + QLatin1Char('\n') + gate.unfit.join(QLatin1Char('\n')));
        return FileUnreadable;
    }
    if (!gate.users.isEmpty()) {
        report(tr("Cannot send \"%1\": rename these users (Settings > Users):").arg(file) + QLatin1Char('\n')
               + gate.users.join(QLatin1Char('\n')));
        return SendFailed;
    }
    const QStringList overLimits = gate.limitLines();
    if (!overLimits.isEmpty()) {
        report(tr("Cannot send \"%1\": the project is over its controller's limits:").arg(file) + QLatin1Char('\n')
               + overLimits.join(QLatin1Char('\n')));
        return SendFailed;
    }
    const QSharedPointer<QByteArray> database = Upgrader::getProjectFileDb(project.data());
    if (!database) {
        report(tr("Cannot send \"%1\": the project could not be written as a database for the controller.").arg(file));
        return SendFailed;
    }

    connect(session, &Upgrader::sendProgressText, this, &ConsoleConfigSender::sendText);
    connect(session, &Upgrader::sendProgressText, this, &ConsoleConfigSender::noteProgress);
    connect(session, &Upgrader::sendText, this, [this](const QString& text) {
        if (text.startsWith(QLatin1String("Error")) || text.startsWith(QLatin1String("Connection error"))
            || text.startsWith(QLatin1String("Current user has no rights")))
            m_errorTexts.append(text);
    });
    connect(session, &Upgrader_515_517_296::sendConfigError, this,
            [this](Upgrader::SendConfigError error) { m_sendErrors.append(error); });
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it)
        session->setPortNumber(it.key(), it.value());
    const QString addressText = address.toString();
    session->setDriver(addressText, username, password);

    // A send like the window's: every NvDesigner on this computer keeps off the controller
    // from here to the end, and a login or another send of theirs under way keeps this one off.
    QString refusal;
    QString loginUnderWay;
    const QString name = QStringLiteral("\"%1\"").arg(addressText);
    // A login a program of ours left when it went is taken over and logged off first, where
    // that cuts nothing of ours; a logoff on its way ends within its deadline.
    Upgrader::settleLogoffs(Upgrader::LogoffWaitMs);
    if (ProgramEnd::isRequested())
        return endedBeforeSend(addressText);
    if (!session->holdForSend(&refusal)) {
        report(tr("Nothing was sent to %1: %2").arg(addressText, refusal));
        return SendFailed;
    }
    const auto released = qScopeGuard([this, session] {
        Upgrader::endSendChecks(this);
        session->releaseFromSend();
    });
    const QDeadlineTimer logoffs(Upgrader::LogoffWaitMs);
    forever {
        bool logoff = false;
        if (Upgrader::beginSendChecks(this, false, name, &loginUnderWay, &logoff))
            break;
        if (!logoff || logoffs.hasExpired()) {
            report(tr("Nothing was sent to %1: %2 is under way. Try again when it has ended.").arg(addressText, loginUnderWay));
            return SendFailed;
        }
        if (ProgramEnd::isRequested())
            return endedBeforeSend(addressText);
        QThread::msleep(Upgrader::LogoffLookMs);
    }

    const Upgrader::LOGIN_RESULT login = session->login(false);
    if (login != Upgrader::LOGIN_OK && ProgramEnd::isRequested()) {
        session->setProject(nullptr);
        return endedBeforeSend(addressText);
    }
    if (login != Upgrader::LOGIN_OK) {
        session->setProject(nullptr);
        // The session says where the login failed and what came there.
        const QString why = session->lastLoginFailure();
        report(loginFailureText(login, addressText) + (why.isEmpty() ? QString() : QLatin1Char(' ') + why));
        return LoginFailed;
    }
    // The controller is held by the serial that answered, on every route, and nothing else
    // of ours may be under way there.
    refusal = Upgrader::holdAnsweredSerials(this, {{session, name}});
    if (!refusal.isEmpty()) {
        report(refusal);
        Upgrader::endSendChecks(this);
        session->releaseFromSend();
        session->logoff();
        session->setProject(nullptr);
        return SendFailed;
    }

    // Nothing else reads or edits this project: the upload sends it as it is.
    session->setUploadSource(project, database);
    // A lone controller carries the master's configuration.
    session->setSlaveNumber(0);
    session->setSlaveId(0);

    const bool sent = session->sendConfig();
    const bool loggedOff = session->logoff();
    int result = Sent;
    if (!sent) {
        QStringList details;
        for (Upgrader::SendConfigError error : qAsConst(m_sendErrors)) {
            // A login again that another controller answered (after the reset, at a show's
            // retry, or where the check's connection had gone) found one that came back, or
            // never went, and was not the send's.
            const bool other = error == Upgrader::SCE_ReloginError
                && session->loginError() == Upgrader::LOGIN_OTHER_CONTROLLER;
            details << (other ? tr("another controller answered its login again") : sendErrorText(error));
            // The login again names where it failed.
            if (error == Upgrader::SCE_ReloginError && !session->lastLoginFailure().isEmpty())
                details.last() += QStringLiteral(" (%1)").arg(session->lastLoginFailure());
        }
        if (details.isEmpty())
            details << sendErrorText(Upgrader::SCE_UnknownError);
        // Stopped by the end's request, what failed is its doing: the steps and the errors
        // below say where.
        QString message = ProgramEnd::isRequested()
            ? tr("Sending the configuration to %1 failed: %2 before the send completed, so the controller may hold "
                 "only part of the configuration. Send it again.")
                  .arg(addressText, ProgramEnd::reason())
            : tr("Sending the configuration to %1 failed: %2.").arg(addressText, details.join(QStringLiteral("; ")));
        if (!m_failedSteps.isEmpty())
            message += QLatin1Char('\n') + tr("Failed steps: %1").arg(m_failedSteps.join(QStringLiteral(", ")));
        if (!m_errorTexts.isEmpty())
            message += QLatin1Char('\n') + m_errorTexts.join(QLatin1Char('\n'));
        report(message);
        result = SendFailed;
    } else if (!loggedOff && session->lastLogoffEnd() != Upgrader::CommandDone) {
        // The send is whole, and the exit status says so: the logoff left owed goes when the
        // controller answers again, from this program's end or a later one of ours.
        const QString why = session->lastLogoffEnd() == Upgrader::CommandUnknown
            ? tr("The controller did not answer the logoff")
            : tr("The controller refused the logoff");
        report(tr("The configuration was sent to %1. %2: it goes when the controller answers again.")
                   .arg(addressText, why));
    }
    session->setProject(nullptr);
    session->setUploadSource({}, {});
    return result;
}
