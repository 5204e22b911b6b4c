#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// A child process whose output is collected in one place for its whole run. Checks and
// their messages read the collection, never the process's streams: a message is evaluated
// whether its check passes or not, so reading a stream there would take away what a later
// check waits for.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    // What a child run to its end left.
    struct Result
    {
        bool finished = false; // ended by itself within the time given
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;

        bool succeeded() const { return finished && exitStatus == QProcess::NormalExit && exitCode == 0; }
    };

    explicit ChildProcess(QObject* parent = nullptr);
    // A child still running is killed and waited for.
    ~ChildProcess() override;

    QProcess& getProcess() { return m_process; }

    void start(const QString& program, const QStringList& arguments);
    bool waitForStarted(int msecs = 30000);
    // Collects everything the child said up to its end.
    bool waitForFinished(int msecs = 30000);
    // Waits, collecting, until the standard output holds `text` or the child has ended.
    bool waitForOutput(const QByteArray& text, int msecs);
    void write(const QByteArray& input);
    void closeWriteChannel();
    void kill();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QProcess::ExitStatus getExitStatus() const { return m_process.exitStatus(); }
    int getExitCode() const { return m_process.exitCode(); }
    const QByteArray& getOutput() const { return m_output; }
    const QByteArray& getErrors() const { return m_errors; }
    QString getOutputText() const { return QString::fromLocal8Bit(m_output); }
    QString getErrorsText() const { return QString::fromLocal8Bit(m_errors); }

    // Runs a program to its end with `input` on its standard input (an empty input closes it
    // at once, `inputFile` names a file to read it from instead).
    static Result run(const QString& program, const QStringList& arguments, int msecs = 60000,
                      const QByteArray& input = QByteArray(), const QString& inputFile = QString());

private:
    void collect();

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};
