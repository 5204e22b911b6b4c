/*
 * Turns the end of a controller command and the reason given for it into the title, text and icon
 * of one message box. The constructor takes the required texts and the chained setters add
 * optional ones; all must be set before tell, which asks for the three parts with the same end and
 * reason so that they agree. doneBut is their common test for a command that was done but followed
 * by a failure, and fill puts reason and subject into the texts.
 */
#include "connection/commandendmessage.h"

CommandEndMessage::CommandEndMessage(const QString& title, const QString& done, const QString& notDone,
                                     const QString& whether)
    : m_title(title)
    , m_done(done)
    , m_notDone(notDone)
    , m_whether(whether)
    , m_advice(tr("Log in again and look."))
{
}

CommandEndMessage& CommandEndMessage::setSubject(const QString& subject)
{
    m_subject = subject;
    return *this;
}

CommandEndMessage& CommandEndMessage::setDoneBut(const QString& doneBut)
{
    m_doneBut = doneBut;
    return *this;
}

CommandEndMessage& CommandEndMessage::setAdvice(const QString& advice)
{
    m_advice = advice;
    return *this;
}

CommandEndMessage& CommandEndMessage::setTitles(const QString& done, const QString& failed)
{
    m_doneTitle = done;
    m_failedTitle = failed;
    return *this;
}

QString CommandEndMessage::fill(const QString& text, const QString& reason) const
{
    // One pass each: what the reason or the subject holds is never read as a place marker.
    const bool withReason = text.contains(QLatin1String("%1"));
    const bool withSubject = text.contains(QLatin1String("%2"));
    // Replaces both markers at once. A reason such as "stopped at %2" keeps its "%2", which two
    // chained calls would fill with the subject.
    if (withReason && withSubject)
        return text.arg(reason, m_subject);
    if (withReason)
        return text.arg(reason);
    // arg fills the lowest-numbered marker present, so a lone %2 is found without a %1.
    if (withSubject)
        return text.arg(m_subject);
    return text;
}

bool CommandEndMessage::doneBut(Upgrader::CommandEnd end, const QString& reason) const
{
    // Without a text from setDoneBut, a reason given with a done command is left out and the plain
    // done text is shown.
    return end == Upgrader::CommandDone && !reason.isEmpty() && !m_doneBut.isEmpty();
}

QString CommandEndMessage::title(Upgrader::CommandEnd end, const QString& reason) const
{
    // A command done with a later failure takes the failed title, in line with its warning icon.
    // Titles that were not set fall back to the common one.
    const QString& own = end == Upgrader::CommandDone && !doneBut(end, reason) ? m_doneTitle : m_failedTitle;
    return own.isEmpty() ? m_title : own;
}

QString CommandEndMessage::text(Upgrader::CommandEnd end, const QString& reason) const
{
    const QString why = reason.isEmpty() ? tr("the controller gave no reason") : reason;
    switch (end) {
    case Upgrader::CommandDone:
        // Tests the original reason, not why, which is never empty and would make every done
        // command with a doneBut text look partly failed.
        return doneBut(end, reason) ? fill(m_doneBut, reason) : fill(m_done, QString());
    case Upgrader::CommandNotDone:
        return fill(m_notDone, why);
    case Upgrader::CommandUnknown:
        break;
    }
    // The reason has its own place in this sentence, so m_whether is filled with the subject
    // alone.
    return tr("Whether %1 is unknown: %2. %3").arg(fill(m_whether, QString()), why, m_advice);
}

UserPrompts::Icon CommandEndMessage::icon(Upgrader::CommandEnd end, const QString& reason) const
{
    switch (end) {
    case Upgrader::CommandDone:
        return doneBut(end, reason) ? UserPrompts::Icon::Warning : UserPrompts::Icon::Information;
    case Upgrader::CommandNotDone:
        return UserPrompts::Icon::Critical;
    case Upgrader::CommandUnknown:
        break;
    }
    return UserPrompts::Icon::Warning;
}

void CommandEndMessage::tell(QWidget* parent, Upgrader::CommandEnd end, const QString& reason) const
{
    UserPrompts::instance()->message(parent, icon(end, reason), title(end, reason), text(end, reason), UserPrompts::Ok,
                                     UserPrompts::NoButton);
}
