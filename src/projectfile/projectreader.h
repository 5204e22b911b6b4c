#pragma once

#include "core/devicetypes.h"
#include "model/readproblem.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class AnalogInputConfig;
class EventAction;
class Project;
class ProjectMovie;
class ProjectStatus;
class QFile;
class QIODevice;
class SqlRow;
class TpImageResource;

Q_DECLARE_LOGGING_CATEGORY(projectReaderLog)

// Reads a project file (an SQLite database) into a new Project in one pass. Files of
// older versions are read too: missing columns and optional tables, the older
// controller, stream-show and touch-panel layouts. Which file is older is told by its
// format stamp: a file with the stamp this program writes that lacks a table or column
// every save writes has lost that part, and that is noted. The file is outside input: every
// index, count and reference is checked, and a row that names something that does not
// exist is skipped with a warning on the "projectReader" category, and noted for the
// caller (getProblems), as is a row that names a value the reader does not know and a
// row the file lacks. A file cut short or whose pages SQLite's check finds damaged is
// not read at all.
class ProjectReader : public QObject
{
    Q_OBJECT

public:
    using StatusMap = QHash<int, QSharedPointer<ProjectStatus>>;

    // Something of the file the project does not hold as written (see ReadProblem).
    using Problem = ReadProblem;

    // Limits on what a file may ask the reader to build.
    static constexpr int kMaxSlaveDrivers = 63;
    static constexpr int kMaxDmxInputs = 512;
    static constexpr int kMaxModbusInputs = 512;
    static constexpr int kMaxAnalogOutputs = 64;
    static constexpr int kMaxUniverses = 256;
    static constexpr int kMaxStreamBytes = 256 * 1024 * 1024;
    static constexpr int kMaxJsonBytes = 64 * 1024 * 1024;
    static constexpr int kMaxMarkers = 10000;

    explicit ProjectReader(QObject* parent = nullptr);

    // The path of the current or last read; empty before the first.
    QString getPath() const { return m_path; }
    static QString getVersion();

    // What the last read dropped or repaired, in the order met; empty for a whole read.
    // A failed read ends with the reason it failed: the file (not an SQLite file, empty,
    // damaged) or the table it could not read.
    QList<Problem> getProblems() const { return m_problems; }
    // Whether each problem is also logged as it is found (so by default); a caller that
    // shows the whole list itself turns it off, so that no line is said twice.
    void setLogsProblems(bool logs) { m_logsProblems = logs; }
    // How a problem names its row: its place as stored, with its name where it has one
    // ("3 \"Intro\""); empty when the problem is not one row's.
    static QString rowText(const Problem& problem);
    // "projectElement: row skipped, no fixture 9 in the library (row 3 \"Spot 1\")"
    static QString problemText(const Problem& problem);
    // The problems' texts, one a line.
    static QString problemsText(const QList<Problem>& problems);
    // The problems as a table for the user, under problemColumns(): one row per cause (the
    // same reason met in several rows of a table is one line naming those rows as rowText
    // does, runs of neighbours folded to their ends: "1 \"Intro\", 3-5, 8 \"A\" - 12 \"E\""),
    // in the order the reader first met it.
    static QList<QStringList> problemTable(const QList<Problem>& problems);
    static QStringList problemColumns();

    // A file that does not exist gives null at once, without a signal.
    Project* readProject(QFile* file);
    // The bytes of a project file, read in memory as the file would be; `name` is what
    // getPath() and projectReadOk give. The bytes are not copied.
    Project* readProjectData(const QByteArray& data, const QString& name = QString());
    Project* readProject(QSharedPointer<QFile> projectCfg);

    // The stamps of project_version; "0.0.0" when they cannot be read.
    QString touchpanelVersion(QSqlDatabase& db) const;
    QString configBinVersion(QSqlDatabase& db) const;

    // The controllers and their DMX lines, current or older layout. False when the
    // drivers table fits neither layout or a needed query fails.
    bool readDrivers(QSqlDatabase& db, Project* project);
    QList<QSharedPointer<TpImageResource>> readTouchpanelImages(QSqlDatabase& db);
    bool readTouchpanelFonts(QSqlDatabase& db, Project* project);
    void readTouchpanelTables(QSqlDatabase& db, Project* project, const StatusMap& statuses);
    void readTouchpanelJson(QSqlDatabase& db, Project* project);

    // The analog input a row of the input tables names by (source, sourceNo, address).
    static QSharedPointer<AnalogInputConfig> findInputConfig(Project* project, int source, int sourceNo, int address);

public slots:
    // `binFiles`: empty, or the configuration image and the scene values image
    // downloaded from a controller of type `deviceType`, applied after the read.
    Project* readProject(QString filename, QList<QSharedPointer<QIODevice>> binFiles,
                         device_type_e deviceType = DEVICE_NV515);
    Project* readProject(QString filename);
    Project* readProject(QSharedPointer<QFile> projectCfg, QList<QSharedPointer<QIODevice>> binFiles,
                         device_type_e deviceType = DEVICE_NV517);

signals:
    void projectReadOk(Project* project, QString projectPath);
    void projectReadFailed();

public:
    // The state of one read; known only to the reader's own sources.
    struct Run;

private:
    // `data`, when given, holds the file's bytes and `filename` only names them.
    Project* readFile(const QString& filename, const QByteArray* data, const QList<QSharedPointer<QIODevice>>& binFiles,
                      device_type_e deviceType);
    bool readAll(Run& run);
    bool fail(Run& run, const char* message);

    bool readVersion(Run& run);
    bool readProjectRecord(Run& run);
    void readSunTimes(Run& run);
    void readTransitionTimes(Run& run);
    void readAnalogOutputs(Run& run);
    bool readDigitalInputs(Run& run);
    bool readAnalogInputs(Run& run);
    bool readAnalogInputRanges(Run& run);
    bool readElements(Run& run);
    bool readElementChannels(Run& run);
    bool readElementGroups(Run& run);
    bool readElementGroupMembers(Run& run);
    bool readZones(Run& run);
    bool readZonePolygons(Run& run);
    bool readUsers(Run& run);
    bool readSceneProgramGroups(Run& run);
    bool readScenes(Run& run);
    bool readSceneEntries(Run& run);
    bool readMasks(Run& run);
    bool readMaskEntries(Run& run);
    bool readEvents(Run& run);
    bool readAnalogRangeEvents(Run& run);
    bool readPrograms(Run& run);
    bool readProgramSteps(Run& run);
    bool readSequences(Run& run);
    bool readSequenceDelays(Run& run);
    void readShows(Run& run);
    void readShowElements(Run& run);
    // The frames of a stream show, current and older layout.
    static void readStream(const SqlRow& row, ProjectMovie& movie);
    static void readLegacyStream(const SqlRow& row, int frameCount, ProjectMovie& movie);
    void readStatuses(Run& run);
    void readTouchpanels(Run& run);
    bool readDelayActions(Run& run);
    bool readEventActions(Run& run);
    bool readSmartphones(Run& run);
    void readPidControllers(Run& run);
    void applyImages(Run& run);

    bool readLegacyDrivers(QSqlDatabase& db, Project* project);
    bool readCurrentDrivers(QSqlDatabase& db, Project* project);

    // Fills an action from the current row of an action table.
    static void readEventActionRow(const char* table, const SqlRow& row, Project* project, const StatusMap& statuses,
                                   EventAction& action);

    QString m_path;
    QList<Problem> m_problems;
    bool m_logsProblems = true;
};
