#pragma once

// What the parts of ProjectReader share: the state of one read and the checks every
// table reader applies to the values of its rows. Private to the reader's sources.

#include "projectfile/projectreader.h"
#include "projectfile/sqliterows.h"
#include "projectfile/sqlrow.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QSet>
#include <QMetaEnum>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class AnalogInputConfig;
class AnalogInputZoneConfig;
class Project;

inline const QString kProjectReaderTimeFormat = QStringLiteral("hh:mm:ss.zzz");
// Plan coordinates lie within this far of the origin: a point further out is damage.
constexpr double kProjectReaderPlane = 1e9;

// The value of an enumeration key (SqlRow::keyText), -1 when the text is no key of it.
template <typename Enum>
int projectReaderKeyValue(const QByteArray& key)
{
    // Looked up once per enumeration: a large file asks on every row.
    static const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    if (key.isEmpty())
        return -1;
    bool ok = false;
    const int value = meta.keyToValue(key.constData(), &ok);
    return ok ? value : -1;
}

// Whether a stored number is a value of the enumeration.
template <typename Enum>
bool projectReaderIsEnumValue(int value)
{
    static const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    return meta.valueToKey(value) != nullptr;
}

// "1;2;3", empty parts dropped; a part that is no number is left out and makes `numbers`
// false.
inline QList<int> projectReaderNumberList(const QString& text, bool* numbers)
{
    QList<int> values;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (ok)
            values.append(value);
        else
            *numbers = false;
    }
    return values;
}

// Rows are named in the notes by their rowid (SqlRow::rowId), which the note turns into the
// row's place in its table as stored and its name. Not one row's:
constexpr qint64 kProjectReaderNoRow = SqlRow::kNoRowId;
// The current row of the read's shared rows (Run::select or Run::exec), which most steps walk.
constexpr qint64 kProjectReaderQueryRow = SqlRow::kNoRowId + 1;

// Notes a stored value the row could not read as stored, in `column` of `table`; after a
// few of one column the rest are only counted, and said once at the end of the read.
void projectReaderNoteValue(const QString& table, const QString& column, const QString& reason, qint64 rowId);

// Notes a table the file lacks, once per read however many steps meet it.
void projectReaderNoteMissingTable(ProjectReader::Run& run, const QString& table, const QString& reason);

// Notes what the current read left out or changed: logged, and kept for the caller.
void projectReaderNote(const QString& table, const QString& reason, qint64 rowId = kProjectReaderQueryRow);

// Runs (or prepares) a select with each row's rowid beside its columns (SqlRow::withRowId),
// or as written where the table has no rowids.
bool projectReaderExec(QSqlQuery& query, const QString& sql);
bool projectReaderPrepare(QSqlQuery& query, const QString& sql);

// A position in a list of `count` items: -1 (none) or 0..count-1. Anything else is a
// damaged reference.
inline bool projectReaderRefOk(int value, int count) { return value >= -1 && value < count; }

// A position as a note names it: the number the file holds in `column`, not the -2 a
// number that is no position reads as.
inline QString projectReaderStoredRef(int read, const SqlRow& row, const char* column)
{
    return read == -2 ? SqlRow::storedText(row.value(QLatin1String(column))) : QString::number(read);
}

// A reference to something the file does not hold, in a row that others name by its
// position (the current row of `row`): the reference is dropped (-1) with a warning and the
// row is kept, since skipping it would move every later row of the table onto a position
// another row means.
inline int projectReaderKeptRef(const char* table, const char* column, int value, int count, const SqlRow& row)
{
    if (projectReaderRefOk(value, count))
        return value;
    projectReaderNote(QLatin1String(table),
                      QStringLiteral("%1 %2 names nothing, dropped")
                          .arg(QLatin1String(column), projectReaderStoredRef(value, row, column)),
                      row.rowId());
    return -1;
}

// A stored number that names something a controller family has (an input, a keyboard):
// noted, and read as stored, when it lies outside `range` (first and last); without a
// range any number is read silently.
inline int projectReaderFamilyNumber(const SqlRow& row, const char* table, const char* column,
                                     const std::optional<QPair<int, int>>& range, const QString& family)
{
    const QString name = QLatin1String(column);
    if (!range)
        return row.integer(name);
    if (range->first <= range->second)
        return row.number(name, range->first, range->second);
    const int value = row.integer(name);
    if (!row.value(name).isNull())
        projectReaderNoteValue(QLatin1String(table), name,
                               QStringLiteral("%1, where an %2 has none").arg(value).arg(family), row.rowId());
    return value;
}

inline void projectReaderSkip(const char* table, const QString& why, qint64 rowId = kProjectReaderQueryRow)
{
    projectReaderNote(QLatin1String(table), QStringLiteral("row skipped, %1").arg(why), rowId);
}

// Two numbers as one key (an owner of rows, or a row's place).
inline qint64 projectReaderPair(int first, int second)
{
    return qint64(quint64(quint32(first)) << 32 | quint32(second));
}

// The key column of a table read in its order: every row's key is the row's position among
// the rows of its owner (the item they belong to, or one owner for the whole table), from
// `first` up, as a save writes them. A key out of step means rows were lost, added or
// moved, and the rows after it would fill or name other items than they did.
class ProjectReaderSequence
{
public:
    // With `gaps`, the keys only order the rows: each is above the one before (the rows are
    // named by no one, and a save may skip a number).
    ProjectReaderSequence(const char* table, const char* column, int first = 0, bool gaps = false)
        : m_table(table)
        , m_column(column)
        , m_first(first)
        , m_gaps(gaps)
    {
    }

    // Checks the current row's key; the key as stored (0 when it is no number, which the
    // row notes itself).
    int check(const SqlRow& row, qint64 owner = 0)
    {
        const int key = row.integer(QLatin1String(m_column));
        // Counted wide: the key after the largest int is none.
        const qint64 expected = m_next.value(owner, m_first);
        if (key == expected || (m_gaps && key > expected)) {
            m_next.insert(owner, qint64(key) + 1);
            return key;
        }
        const QVariant stored = row.value(QLatin1String(m_column));
        if (SqlRow::integerProblem(stored, key).isEmpty()) {
            projectReaderNote(QLatin1String(m_table), QStringLiteral("%1: %2 where %3 follows, the rows are out of step")
                                                          .arg(QLatin1String(m_column))
                                                          .arg(key)
                                                          .arg(expected),
                              row.rowId());
            // One row out of step is one problem: the rows after it are counted from it.
            if (key > expected) {
                m_next.insert(owner, qint64(key) + 1);
                return key;
            }
        }
        m_next.insert(owner, expected + 1);
        return key;
    }

private:
    const char* m_table;
    const char* m_column;
    int m_first;
    bool m_gaps;
    QHash<qint64, qint64> m_next;
};

// The key of an analog input range in Run::ranges: input and range number.
inline QString projectReaderRangeKey(const SqlRow& row)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(row.integer(QStringLiteral("source")))
        .arg(row.integer(QStringLiteral("sourceNo")))
        .arg(row.integer(QStringLiteral("address")))
        .arg(row.integer(QStringLiteral("zoneNo")));
}

// The tables that keep what older files had no place for; a file without them reads as
// before. Each runs after the steps whose items its rows name.
void projectReaderGroupOutlines(ProjectReader::Run& run);
void projectReaderUserGlobalZones(ProjectReader::Run& run);
void projectReaderInputControls(ProjectReader::Run& run);
void projectReaderGlobalSmartphone(ProjectReader::Run& run);
// The inputs the master's input tables leave out (keptInputConfig and its ranges and
// control targets) and the slaves' DMX input settings (slaveDmxInput).
void projectReaderKeptInputs(ProjectReader::Run& run);

// What the input tables and the kept input tables share, row by row.
// An input's settings from its row; notes go to `table`.
void projectReaderInputSettings(const SqlRow& row, AnalogInputConfig& input, bool filter, const char* table,
                                int address);
// A range made from its row, inserted into the input at the row's zoneNo (at most its end).
QSharedPointer<AnalogInputZoneConfig> projectReaderAddRange(const SqlRow& row, AnalogInputConfig& input, int zoneNo);
// The range's in and out events from its row; false when the range or an event is missing.
bool projectReaderRangeEvents(const SqlRow& row, const QSharedPointer<AnalogInputZoneConfig>& range, Project* project);
// The control target a row gives a controlling input; noted in `table` when it cannot.
void projectReaderInputControl(const SqlRow& row, const QSharedPointer<AnalogInputConfig>& input, Project* project,
                               const char* table);

// The state of one read, alive for the duration of readProject.
struct ProjectReader::Run
{
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> query;
    QStringList tables;
    QString version;
    // The file carries the stamp this program writes: what a save always writes and the
    // file lacks is lost, not older.
    bool ownFormat = false;
    // Each problem logged as it is noted.
    bool logsProblems = true;
    Project* project = nullptr;
    StatusMap statuses;
    // The value ranges by the key their rows give them, for the second pass over the
    // range table: numbers with gaps land on other positions.
    QHash<QString, QSharedPointer<AnalogInputZoneConfig>> ranges;
    QList<QSharedPointer<QIODevice>> binFiles;
    device_type_e deviceType = DEVICE_NV515;
    QList<ProjectReader::Problem> problems;
    // The tables already noted missing, and the value problems counted per table and column.
    QSet<QString> missingNoted;
    QMap<QString, int> valueNotes;
    // The rows of the tables that had a row noted, in stored order, with their names: read
    // once per table at its first noted row.
    struct StoredRows
    {
        std::vector<qint64> rowIds;
        QStringList names;
    };
    QHash<QString, StoredRows> storedRows;

    // The rows of the last select(), where they come straight from SQLite.
    std::unique_ptr<SqliteRows> direct;
    // The table of the step running, named when the step fails.
    QString table;
    // The failing step has noted its reason itself.
    bool failureNoted = false;

    bool exec(const QString& sql)
    {
        direct.reset();
        table = SqlRow::tableOf(sql);
        return projectReaderExec(*query, sql);
    }
    // A SELECT over many rows: straight from SQLite where the connection allows, else
    // through the shared query. Read it through row(), and check row().failed() at the
    // end: only the rows from SQLite stop on an error the caller must see.
    bool select(const QString& sql)
    {
        direct.reset(new SqliteRows(db, SqlRow::withRowId(sql)));
        if (!direct->isValid())
            direct.reset(new SqliteRows(db, sql));
        table = SqlRow::tableOf(sql);
        if (direct->isValid())
            return true;
        return exec(sql);
    }
    SqlRow row() { return direct ? SqlRow(*direct) : SqlRow(*query); }
    // SELECT * of a table in the order of its key columns ("sceneIndex", "eventIndex, eventNo"),
    // rows of equal keys as stored, each with its rowid (SqlRow::withRowId). The saver stores rows in that order, and then they are
    // read as stored: SQLite sorts a table that has no index on the keys (the scene
    // values go through a temporary file), which costs more than reading it.
    QString orderedSelect(const QString& table, const QString& keys) const;
};
