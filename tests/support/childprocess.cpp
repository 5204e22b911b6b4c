/*
 * Moves whatever a QProcess sends on its two streams into byte arrays that stay readable after the
 * child has ended. The process's signals and the waiting methods both lead to collect(), which
 * appends; start() empties the arrays first. The static run() strings start, input and waiting
 * together for a single child and hands back copies.
 */
#include "support/childprocess.h"

#include <QDeadlineTimer>

ChildProcess::ChildProcess(QObject* parent) : QObject(parent)
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ChildProcess::collect);
    connect(&m_process, &QProcess::readyReadStandardError, this, &ChildProcess::collect);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &ChildProcess::collect);
}

ChildProcess::~ChildProcess()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ChildProcess::start(const QString& program, const QStringList& arguments)
{
    m_output.clear();
    m_errors.clear();
    m_process.start(program, arguments);
}

bool ChildProcess::waitForStarted(int msecs) { return m_process.waitForStarted(msecs); }

bool ChildProcess::waitForFinished(int msecs)
{
    // QProcess::waitForFinished() returns false for a child that has already ended, so the state
    // is asked first; otherwise a quick child would look like a timeout.
    const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(msecs);
    collect();
    return finished;
}

bool ChildProcess::waitForOutput(const QByteArray& text, int msecs)
{
    const QDeadlineTimer deadline(msecs);
    collect();
    // One deadline covers the whole loop, however many pieces the text arrives in. The floor of 1
    // ms keeps a negative remaining time, which QProcess takes as no limit, out of the call.
    while (!m_output.contains(text) && isRunning() && !deadline.hasExpired())
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    collect();
    return m_output.contains(text);
}

void ChildProcess::write(const QByteArray& input) { m_process.write(input); }

void ChildProcess::closeWriteChannel() { m_process.closeWriteChannel(); }

void ChildProcess::kill()
{
    m_process.kill();
    waitForFinished(10000);
}

void ChildProcess::collect()
{
    // In MergedChannels mode the child's errors arrive through this read.
    if (m_process.processChannelMode() != QProcess::ForwardedOutputChannel
        && m_process.processChannelMode() != QProcess::ForwardedChannels)
        m_output += m_process.readAllStandardOutput();
    if (m_process.processChannelMode() == QProcess::SeparateChannels
        || m_process.processChannelMode() == QProcess::ForwardedOutputChannel)
        m_errors += m_process.readAllStandardError();
}

ChildProcess::Result ChildProcess::run(const QString& program, const QStringList& arguments, int msecs,
                                       const QByteArray& input, const QString& inputFile)
{
    ChildProcess child;
    if (!inputFile.isEmpty())
        child.getProcess().setStandardInputFile(inputFile);
    child.start(program, arguments);
    Result result;
    if (!child.waitForStarted(msecs))
        return result;
    if (inputFile.isEmpty()) {
        if (!input.isEmpty())
            child.write(input);
        child.closeWriteChannel();
    }
    result.finished = child.waitForFinished(msecs);
    result.exitStatus = child.getExitStatus();
    result.exitCode = child.getExitCode();
    result.output = child.getOutput();
    result.errors = child.getErrors();
    return result;
}
