#pragma once

#include "images/projectstruct.h"
#include "model/readproblem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Project;

// What keeps a project from a controller, decided once for every way a project goes out
// (the command line, the window's sends) and for the users page: what reading the project
// left out or changed, numbers its image has no field for, the family's and the image's
// limits, and users a controller would take for one account or for an account of its own.
// The callers only present the answer.
class SendGate
{
    Q_DECLARE_TR_FUNCTIONS(SendGate)

public:
    // A user name a controller would not keep apart from another.
    struct UserConflict
    {
        // Indexes into the names asked about; `second` is -1 when `first` would be one of
        // the controller's own accounts (`reserved`).
        int first = -1;
        int second = -1;
        QString reserved;
        // The two names are equal but for letter case.
        bool sameName = false;
    };

    struct Answer
    {
        // What the reading left out or changed and the user has not accepted by saving.
        QList<ReadProblem> readProblems;
        // Numbers of the project that do not fit their field of the image.
        QStringList unfit;
        // The image's own checks (capacities of its regions, programs without steps).
        ProjectStruct::CheckResult checks;
        // The family's limits the project is over, one line each.
        QStringList limits;
        // Users a controller would take for one account or for its own, or that have no
        // name for it, one line each.
        QStringList users;
        // The image checks a line of `limits` already says.
        QList<ProjectStruct::StructCheck> counted;

        bool isClear() const
        {
            return readProblems.isEmpty() && unfit.isEmpty() && checks.isEmpty() && limits.isEmpty() && users.isEmpty();
        }
        // The limits and the image checks the family's limits do not already count, one
        // line each: what the command line lists as over the controller's limits.
        QStringList limitLines() const;
    };

    // Everything, in the order a send meets it; an empty answer for no project.
    static Answer check(const Project* project);

    // The accounts every controller keeps for itself: the administrator, the touch panels'
    // account an upload writes, and the maker's.
    static QStringList reservedNames();
    // A name letter case aside, as a controller compares names: each letter on its own in
    // one case ("ß" stays one letter, so "straße" and "STRASSE" stay two names).
    static QString foldedCase(const QString& name);
    // The bytes of a name a controller keeps, letter case aside: the first 16 bytes of its
    // UTF-8, the letters among them in one case, a letter cut by the 16th byte as cut.
    static QByteArray comparedName(const QString& name);
    // The letters of a name's kept bytes, without a letter the cut split.
    static QString wholeLetters(const QByteArray& kept);
    // The pairs of `names` a controller would take for one account, and the names that
    // would be one of its own accounts, in the order of the names.
    static QList<UserConflict> userConflicts(const QStringList& names);
    // "users "A" and "B" are one account on a controller, ...", with the reason.
    static QString conflictText(const UserConflict& conflict, const QStringList& names);
};
