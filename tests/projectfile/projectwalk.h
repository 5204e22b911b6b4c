#pragma once

// What a controller would be sent for a project file: every file of every controller of
// the project, built in-process as the send builds them, or the reason the send refuses
// the file. The walk of damaged values and the send tests compare these with the clean
// file's.

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "images/sendgate.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <memory>

namespace projectwalk {

using Files = QList<QPair<QString, QByteArray>>;

// The images of one project as the controllers get them, or why they are not sent.
struct Outcome
{
    QList<ProjectReader::Problem> problems; // the reader's: any refuses the send
    QStringList fieldProblems;              // the image builder's: any refuses the send
    Files files;

    bool refused() const { return !problems.isEmpty() || !fieldProblems.isEmpty(); }
};

inline device_type_e deviceTypeOf(const Project& project, int controller)
{
    if (project.getDriverType() == QLatin1String("NV517"))
        return DEVICE_NV517;
    if (project.getDriverType() == QLatin1String("NV296"))
        return controller == 0 ? DEVICE_NV296_MASTER : DEVICE_NV296_SLAVE;
    return DEVICE_NV515;
}

// Every file of every controller, as the send builds them: the configuration, the scene
// values, the program steps, the shows and the user documents.
inline void buildFiles(const Project& project, Outcome* outcome)
{
    const int controllers = project.getSystemSettings()->getDriverCount();
    for (int n = 0; n < controllers; ++n) {
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(deviceTypeOf(project, n), &project, n, 0, {}));
        if (!image)
            continue;
        for (const QString& problem : image->fieldProblems())
            outcome->fieldProblems << QStringLiteral("controller %1: %2").arg(n).arg(problem);
        // What the image has no room for refuses the send too (a program without steps
        // does not: it is sent and does nothing).
        for (const QPair<ProjectStruct::StructCheck, int>& check : image->checkConfiguration(nullptr)) {
            if (check.first != ProjectStruct::ProgramsWithoutSteps)
                outcome->fieldProblems << QStringLiteral("controller %1: %2")
                                              .arg(n)
                                              .arg(ProjectStruct::checkConfigurationMessage({check}));
        }
        const QString prefix = QStringLiteral("%1/").arg(n);
        outcome->files << qMakePair(prefix + QStringLiteral("config.bin"), QByteArray(image->getConfig(), image->getConfigSize()));
        outcome->files << qMakePair(prefix + QStringLiteral("scenes.bin"),
                                    QByteArray(image->getScenesValues(), image->getScenesValuesSize()));
        outcome->files << qMakePair(prefix + QStringLiteral("programs.bin"),
                                    QByteArray(image->getProgramSteps(), image->getProgramStepsSize()));
        for (int i = 0; i < image->getMovieCount(); ++i) {
            const QByteArray show = image->getMovieFile(i);
            if (show.isEmpty() && image->calculateMovieSize(i) > 0)
                outcome->fieldProblems << QStringLiteral("controller %1: show %2 cannot be rendered").arg(n).arg(i);
            outcome->files << qMakePair(prefix + QStringLiteral("movie_%1.bin").arg(i), show);
        }
        const QMap<int, QByteArray> documents = image->getUsersJsons();
        for (auto it = documents.constBegin(); it != documents.constEnd(); ++it)
            outcome->files << qMakePair(prefix + QStringLiteral("user_%1.cfg").arg(it.key() + 3), it.value());
    }
}

// The file at `path` read and built as a send would. With `gated`, a file the reader
// noted problems in is built all the same, as the send gate builds it to check it.
inline Outcome outcomeOf(const QString& path, bool gated = false)
{
    Outcome outcome;
    ProjectReader reader;
    const std::unique_ptr<Project> project(reader.readProject(path));
    outcome.problems = reader.getProblems();
    if (!project) {
        if (outcome.problems.isEmpty())
            outcome.problems << ProjectReader::Problem{QString(), -1, QStringLiteral("not read"), QString(), QString()};
        return outcome;
    }
    // Damage the reader saw refuses the send before anything is built.
    if (outcome.problems.isEmpty()) {
        buildFiles(*project, &outcome);
    } else if (gated) {
        SendGate::check(project.get());
        Outcome refused;
        buildFiles(*project, &refused);
    }
    return outcome;
}

// The first file that differs, or empty.
inline QString difference(const Files& clean, const Files& other)
{
    for (int i = 0; i < qMax(clean.size(), other.size()); ++i) {
        if (i >= clean.size())
            return QStringLiteral("an extra file %1").arg(other.at(i).first);
        if (i >= other.size())
            return QStringLiteral("file %1 missing").arg(clean.at(i).first);
        if (clean.at(i).first != other.at(i).first)
            return QStringLiteral("file %1 instead of %2").arg(other.at(i).first, clean.at(i).first);
        if (clean.at(i).second != other.at(i).second) {
            const QByteArray& a = clean.at(i).second;
            const QByteArray& b = other.at(i).second;
            int at = 0;
            while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
                ++at;
            return QStringLiteral("%1 differs from byte %2 (%3 bytes, clean %4)")
                .arg(clean.at(i).first)
                .arg(at)
                .arg(b.size())
                .arg(a.size());
        }
    }
    return QString();
}

// Drops the tables this program keeps beside the format's own: what another writer of
// the format writes.
inline QStringList dropAddedTables()
{
    QStringList statements;
    for (const QPair<QString, QStringList>& table : ProjectSaver::tables()) {
        if (ProjectSaver::isAddedTable(table.first))
            statements << QStringLiteral("DROP TABLE %1").arg(table.first);
    }
    return statements;
}

// A fixture of the family with a little of everything, every field away from its default.
// Its DMX lines, DMX inputs and Modbus inputs are few, so that a read of it is quick.
inline std::unique_ptr<Project> richProject(const QString& family)
{
    ProjectFixture::Options options;
    options.family = family;
    options.slaves = family == QLatin1String("NV296") ? 1 : 0;
    options.fixtures = 6;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*project);
    // A family that plays no shows has none.
    if (family == QLatin1String("NV517"))
        ProjectFixture::addElementGroups(*project);
    else
        ProjectFixture::addShowsAndGroups(*project);
    ProjectFixture::addEveryField(*project);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    for (int n = 0; n < settings->getDriverCount(); ++n) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(n);
        for (int line = 0; line < driver->getDmxLineCount(); ++line)
            driver->getDmxLine(line)->setDmxChannelCount(24);
    }
    settings->getMasterDriver()->setDMXinputsCount(24);
    settings->getModbusConfig()->setInputsCount(24);
    ProjectFixture::addKeptSettings(*project);
    return project;
}

} // namespace projectwalk
