#include "images/sendgate.h"

#include "core/controllerfamily.h"
#include "images/projectstructfactory.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"

#include <QVector>

#include <memory>

namespace {

// Where the last whole UTF-8 sequence of `bytes` ends: a letter cut by the end stays out.
int sendGateWholeLetters(const QByteArray& bytes)
{
    int lead = bytes.size() - 1;
    int continuations = 0;
    while (lead >= 0 && (uchar(bytes.at(lead)) & 0xC0) == 0x80 && continuations < 3) {
        --lead;
        ++continuations;
    }
    if (lead < 0)
        return bytes.size();
    const uchar first = uchar(bytes.at(lead));
    const int length = first < 0x80 ? 1 : (first >> 5) == 0x06 ? 2 : (first >> 4) == 0x0E ? 3 : (first >> 3) == 0x1E ? 4 : 1;
    return length > continuations + 1 ? lead : bytes.size();
}

} // namespace

QStringList SendGate::reservedNames()
{
    return {QStringLiteral("ADMIN"), QStringLiteral("PANEL"), QStringLiteral("PROVIDER"), QStringLiteral("NOLVEXA")};
}

QString SendGate::wholeLetters(const QByteArray& kept)
{
    return QString::fromUtf8(kept.left(sendGateWholeLetters(kept)));
}

QString SendGate::foldedCase(const QString& name)
{
    // Upper then lower case, a letter at a time: "ı" meets "i", and no letter turns into
    // two ("ß" into "SS") as a whole text's case mapping would make it.
    QVector<uint> letters = name.toUcs4();
    for (uint& letter : letters)
        letter = QChar::toLower(QChar::toUpper(letter));
    return QString::fromUcs4(letters.constData(), letters.size());
}

QByteArray SendGate::comparedName(const QString& name)
{
    const QByteArray kept = User::controllerName(name);
    const int whole = sendGateWholeLetters(kept);
    return foldedCase(QString::fromUtf8(kept.left(whole))).toUtf8() + kept.mid(whole);
}

QList<SendGate::UserConflict> SendGate::userConflicts(const QStringList& names)
{
    QList<QByteArray> compared;
    compared.reserve(names.size());
    for (const QString& name : names)
        compared << comparedName(name);
    QList<QByteArray> reserved;
    const QStringList accounts = reservedNames();
    for (const QString& account : accounts)
        reserved << comparedName(account);

    QList<UserConflict> conflicts;
    for (int i = 0; i < names.size(); ++i) {
        const int account = reserved.indexOf(compared.at(i));
        if (account >= 0) {
            UserConflict conflict;
            conflict.first = i;
            conflict.reserved = accounts.at(account);
            conflicts << conflict;
        }
        for (int j = i + 1; j < names.size(); ++j) {
            const bool sameName = foldedCase(names.at(i)) == foldedCase(names.at(j));
            if (!sameName && compared.at(i) != compared.at(j))
                continue;
            UserConflict conflict;
            conflict.first = i;
            conflict.second = j;
            conflict.sameName = sameName;
            conflicts << conflict;
        }
    }
    return conflicts;
}

QString SendGate::conflictText(const UserConflict& conflict, const QStringList& names)
{
    const QString first = names.value(conflict.first);
    if (conflict.second < 0)
        return tr("user \"%1\" is the controller's own account %2: a project user must not take its name")
            .arg(first, conflict.reserved);
    if (conflict.sameName)
        return tr("users \"%1\" and \"%2\" are one account on a controller, which does not tell letter case apart")
            .arg(first, names.value(conflict.second));
    return tr("users \"%1\" and \"%2\" are one account on a controller, which keeps only the first %3 bytes of a "
              "name: \"%4\"")
        .arg(first, names.value(conflict.second))
        .arg(User::kControllerNameBytes)
        .arg(wholeLetters(User::controllerName(first)));
}

QStringList SendGate::Answer::limitLines() const
{
    QStringList lines = limits;
    for (const QPair<ProjectStruct::StructCheck, int>& check : checks) {
        // A family's line already says it, with the family's own figure.
        if (counted.contains(check.first))
            continue;
        // The check's own line, without the heading and the dash before it.
        lines << ProjectStruct::checkConfigurationMessage({check}).section(QLatin1Char('\n'), 1).mid(1);
    }
    return lines;
}

SendGate::Answer SendGate::check(const Project* project)
{
    Answer answer;
    if (!project)
        return answer;
    answer.readProblems = project->getReadProblems();

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    QStringList names;
    if (settings) {
        for (const QSharedPointer<User>& user : settings->getUsers())
            names << (user ? user->getUsername() : QString());
    }
    for (int i = 0; i < names.size(); ++i) {
        // Only a damaged file or a renaming to nothing leaves a user without a name; a
        // controller would make it an account whose name is all zero bytes.
        if (names.at(i).isEmpty())
            answer.users << tr("user %1 (in the order of Settings > Users) has no name: a controller must not get an "
                               "account without one")
                                .arg(i + 1);
    }
    for (const UserConflict& conflict : userConflicts(names)) {
        // A nameless user is said once, above.
        if (names.at(conflict.first).isEmpty() || (conflict.second >= 0 && names.at(conflict.second).isEmpty()))
            continue;
        answer.users << conflictText(conflict, names);
    }

    const ControllerFamily* family = ControllerFamily::find(project->getDriverType());
    if (!family)
        return answer;
    const ControllerFamily::Limits& limits = family->limits;
    const struct
    {
        const char* what;
        int count;
        int limit;
        // The image's check of the same count, or -1.
        int check;
    } counts[] = {
        {QT_TR_NOOP("scenes"), project->getProjectScenesCount(), limits.scenes, ProjectStruct::TooManyScenes},
        {QT_TR_NOOP("masks"), project->getProjectMasksCount(), limits.masks, ProjectStruct::TooManyMasks},
        {QT_TR_NOOP("programs"), project->getProjectProgramsCount(), limits.programs, ProjectStruct::TooManyPrograms},
        {QT_TR_NOOP("sequences"), project->getProjectSequencesCount(), limits.sequences, ProjectStruct::TooManySequences},
        {QT_TR_NOOP("delays"), project->getProjectDelaysCount(), limits.delays, ProjectStruct::TooManyDelays},
        {QT_TR_NOOP("shows"), project->getProjectMoviesCount(), limits.movies, ProjectStruct::TooManyShows},
        {QT_TR_NOOP("zones"), project->getProjectZonesCount(), limits.zones, ProjectStruct::TooManyZones},
        {QT_TR_NOOP("users"), names.size(), limits.users, -1},
    };
    for (const auto& count : counts) {
        if (count.count <= count.limit)
            continue;
        answer.limits << tr("%1: %2, an %3 holds at most %4")
                             .arg(tr(count.what))
                             .arg(count.count)
                             .arg(family->name)
                             .arg(count.limit);
        if (count.check >= 0)
            answer.counted << ProjectStruct::StructCheck(count.check);
    }

    // The image the sends build: its fields and its regions have capacities of their own.
    const std::unique_ptr<ProjectStruct> image(
        ProjectStructFactory::createProjectStruct(family->deviceTypes.value(0), project, 0, 0, {}));
    if (image) {
        answer.unfit = image->fieldProblems();
        answer.checks = image->checkConfiguration(nullptr);
    }
    return answer;
}
