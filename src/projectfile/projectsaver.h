#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>
#include <QVariant>

#include <initializer_list>
#include <utility>

class AnalogInputConfig;
class DeviceLibrary;
class DigitalModule;
class DMXModbusModule;
class EventAction;
class PIDController;
class Project;
class ProjectDelay;
class ProjectElement;
class ProjectElementGroup;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;
class ProjectStructNumbering;
class ProjectZone;

// Writes a whole project into an SQLite project file. Every save builds a new file next
// to the target and only replaces the target once the new file is complete, checked and
// on the disk, so a failed or interrupted save never costs the previous file.
//
// One object per caller and thread; it keeps nothing from one save to the next.
class ProjectSaver : public QObject
{
    Q_OBJECT

public:
    explicit ProjectSaver(QObject* parent = nullptr);
    ~ProjectSaver() override;

    // Format stamp of the files this writer produces.
    static QString getVersion();
    // The tables every save writes, in their order of creation, each with its columns.
    static const QList<QPair<QString, QStringList>>& tables();
    // The tables among them that this program keeps beside the format's own, for what the
    // format has no place for. A file without them lacks nothing the format holds: their
    // absence only says that nothing of their kind was kept.
    static bool isAddedTable(const QString& table);

    // Why the last save failed; empty after a successful one.
    QString errorString() const { return m_error; }
    // A symbolic link in the file's place is followed (the default, for the user's files:
    // the link stays and its target gets the project) or replaced by the new file (for the
    // files the program keeps for itself, which are never written through a link).
    void setFollowsLinks(bool follows) { m_followsLinks = follows; }

    // The project tables, created in their fixed order inside a transaction of their own.
    bool initDB(QSqlDatabase& db);
    // Drops every table the database holds (SQLite's own tables excepted).
    bool dumpDB(QSqlDatabase& db);

    // Project, version, user, sun-time and controller rows, the inputs and the statuses.
    void saveProjectDb(Project* project, QSqlDatabase& db);
    void saveSceneProgramGroups(Project* project, QSqlDatabase& db);

    // The tables the rows of one input go to: its own row, its ranges, its control target.
    struct InputTables
    {
        const char* inputs;
        const char* ranges;
        const char* controls;
    };

    // Inputs, keys and PID controllers.
    void saveAnalogModule(int sourceNo, int source, QSharedPointer<DMXModbusModule> module, Project* project,
                          QSqlDatabase& db);
    void saveAnalogConfig(int source, int sourceNo, int address, QSharedPointer<AnalogInputConfig> config,
                          Project* project, QSqlDatabase& db);
    void saveDigitalKeys(int source, int sourceNo, QSharedPointer<DigitalModule> module, QSqlDatabase& db);
    // The inputs the master's tables leave out: a module's inputs kept above its count,
    // and the DMX inputs of the slaves with their count and use.
    void saveKeptInputs(Project* project, QSqlDatabase& db);
    void savePidController(int number, QSharedPointer<PIDController> controller, Project* project,
                           QSqlDatabase& db);

    // Show content.
    void saveScene(int index, QSharedPointer<ProjectScene> scene, Project* project, QSqlDatabase& db);
    void saveMask(int index, QSharedPointer<ProjectMask> mask, Project* project, QSqlDatabase& db);
    void saveProgram(int index, QSharedPointer<ProjectProgram> program, Project* project, QSqlDatabase& db);
    void saveStatus(int number, Project* project, QSqlDatabase& db);
    void saveMovie(int index, QSharedPointer<ProjectMovie> movie, Project* project, QSqlDatabase& db);

    // Events, actions, sequences and delays.
    void saveEvent(int index, QSharedPointer<ProjectEvent> event, Project* project, QSqlDatabase& db);
    void saveSequence(int index, QSharedPointer<ProjectSequence> sequence, Project* project, QSqlDatabase& db);
    void saveSequenceDelay(int sequenceIndex, int delayNo, QSharedPointer<ProjectDelay> delay, Project* project,
                           QSqlDatabase& db);
    void saveDelay(int index, QSharedPointer<ProjectDelay> delay, Project* project, QSqlDatabase& db);
    // `statement` inserts one action row with the action placeholders; `keys` binds the
    // placeholders that say whose action it is.
    void saveAction(QSharedPointer<EventAction> action, const QString& statement,
                    const QList<QPair<QString, QVariant>>& keys, Project* project, QSqlDatabase& db);

    // Plan, controller numbering and smartphone pages.
    void saveElement(int index, QSharedPointer<ProjectElement> element, DeviceLibrary* library, QSqlDatabase& db);
    void saveGroup(Project* project, int index, QSharedPointer<ProjectElementGroup> group, QSqlDatabase& db);
    void saveZone(int index, QSharedPointer<ProjectZone> zone, QSqlDatabase& db);
    void saveElementsMap(Project* project, const ProjectStructNumbering* numbering, QSqlDatabase& db);
    void saveSmartphone(Project* project, QSqlDatabase& db);

    // Touch-panel configurations as compressed JSON and as rows, with their font files.
    void saveTouchpanelConfigs(Project* project, QSqlDatabase& db);

public slots:
    // True only when the file at `filename` now holds the project, complete and checked.
    // On false the file is as it was before the call and errorString() says why.
    bool saveProject(Project* project, QString filename);

signals:
    void savingDone(bool ok);

private:
    using Value = std::pair<const char*, QVariant>;

    void saveInputRows(const InputTables& tables, int source, int sourceNo, int address,
                       const QSharedPointer<AnalogInputConfig>& config, Project* project, QSqlDatabase& db);

    // One row into `table`: the named columns take the values, by parameter. Table and
    // column names are string literals: the prepared statements are found by their addresses.
    void insert(QSqlDatabase& db, const char* table, std::initializer_list<Value> values);
    void insert(QSqlDatabase& db, const char* table, const QVector<Value>& values);
    void insert(QSqlDatabase& db, const char* table, const Value* values, int count);
    // Runs a statement, remembering the first failure of the save.
    bool exec(QSqlQuery& query, const QString& what);
    bool execSql(QSqlDatabase& db, const QString& sql);
    bool fail(const QString& message);
    bool failed() const { return !m_error.isEmpty(); }

    bool writeProject(Project* project, QSqlDatabase& db);
    void writeElementsMap(Project* project, QSqlDatabase& db);

    QString m_error;
    bool m_followsLinks = true;
    // Prepared inserts of the running save, by statement text.
    QHash<QString, QSqlQuery> m_statements;
    // Prepared row inserts, by the addresses of their table and column names.
    QHash<QByteArray, QSqlQuery> m_rowStatements;
};
