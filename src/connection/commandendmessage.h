#pragma once

#include "connection/linktypes.h"
#include "core/userprompts.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The box that tells how a command that changes a controller ended, in one of three ways:
// done; not done (the controller refused it, or its request never left); or unknown (its
// request left and no whole answer came, so the controller may have done it). Every window
// that asks for such a command tells its end through one of these.
//
// In each text %1 stands for the reason the session gave and %2 for the subject, when one
// is set (a file's name).
class CommandEndMessage
{
    Q_DECLARE_TR_FUNCTIONS(CommandEndMessage)

public:
    // `whether` names what may have happened, as "Whether ... is unknown" tells it ("the
    // ADMIN password was changed").
    CommandEndMessage(const QString& title, const QString& done, const QString& notDone, const QString& whether);

    CommandEndMessage& setSubject(const QString& subject);
    // For a done command after which something failed, said with the reason (a reset whose
    // login again failed).
    CommandEndMessage& setDoneBut(const QString& doneBut);
    // What the user does to find out, after an unknown end ("Log in again and look.").
    CommandEndMessage& setAdvice(const QString& advice);
    // Titles of their own for the box of a done command and for the others.
    CommandEndMessage& setTitles(const QString& done, const QString& failed);

    QString title(Upgrader::CommandEnd end, const QString& reason) const;
    QString text(Upgrader::CommandEnd end, const QString& reason) const;
    UserPrompts::Icon icon(Upgrader::CommandEnd end, const QString& reason) const;
    // Shows the box over `parent`, which outlives it.
    void tell(QWidget* parent, Upgrader::CommandEnd end, const QString& reason) const;

private:
    QString fill(const QString& text, const QString& reason) const;
    bool doneBut(Upgrader::CommandEnd end, const QString& reason) const;

    QString m_title;
    QString m_done;
    QString m_notDone;
    QString m_whether;
    QString m_subject;
    QString m_doneBut;
    QString m_advice;
    QString m_doneTitle;
    QString m_failedTitle;
};
