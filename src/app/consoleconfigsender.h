#pragma once

#include "connection/linktypes.h"

#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Project;
class QCommandLineParser;
class QIODevice;

// Sends the configuration of a project file to one controller without a window: every
// step is a blocking call on the main thread, and the outcome is a process exit code.
// Failures are explained on the error output.
class ConsoleConfigSender : public QObject
{
    Q_OBJECT

public:
    enum Result {
        Sent = 0,
        LogoffFailed = 1,
        SendFailed = 2,
        LoginFailed = 3,
        NoSession = 4,
        FileUnreadable = 5,
        MissingOption = 6
    };
    Q_ENUM(Result)

    // `messages` receives the explanations (default: the standard error output).
    explicit ConsoleConfigSender(QObject* parent = nullptr, QIODevice* messages = nullptr);
    ~ConsoleConfigSender() override;

    int sendConfig(QCommandLineParser* parser);
    int sendConfig(QString file, QString username, QString password, QHostAddress address, QMap<int, int> ports);

    // "50000,50001" -> {0: 50000, 1: 50001}: every run of word characters is one port.
    static QMap<int, int> parsePorts(const QString& text);

    // Waits of the session (tests shorten them); the session's own defaults otherwise.
    void setTimings(const Upgrader_515_517_296::Timings& timings) { m_timings = timings; }
    std::optional<Upgrader_515_517_296::Timings> timings() const { return m_timings; }
    // The waits of every sender made from now on (none: the session's defaults). Set only
    // by tests, also in the test build of the program the send tests start.
    static void setDefaultTimings(const std::optional<Upgrader_515_517_296::Timings>& timings);
    // "resetRoundMs=20,replyWaitFactor=10": the named waits changed from the defaults, so a
    // test can shorten them in a program it starts; nothing when a name or value is wrong.
    static std::optional<Upgrader_515_517_296::Timings> parseTimings(const QString& text);
    // Where "--password -" reads the password (default: the standard input).
    void setPasswordInput(QIODevice* input) { m_passwordInput = input; }

public slots:
    void sendText(QString text);

private:
    void report(const QString& message);
    void noteProgress(const QString& line);
    static QString loginFailureText(Upgrader::LOGIN_RESULT result, const QString& address);
    static QString sendErrorText(Upgrader::SendConfigError error);
    // The program was asked to end (a signal) before anything was sent: said, and the result.
    int endedBeforeSend(const QString& address);
    // The first line of the password input, without echo on a terminal; false at its end.
    bool readPassword(QString* password);

    QIODevice* m_messages = nullptr;
    QIODevice* m_ownMessages = nullptr;
    QIODevice* m_passwordInput = nullptr;
    std::optional<Upgrader_515_517_296::Timings> m_timings;
    QStringList m_failedSteps;
    QStringList m_errorTexts;
    QList<Upgrader::SendConfigError> m_sendErrors;
};
