#include "projectfile/projectreader.h"

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "core/controllerfamily.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectsceneprogramgroup.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/projectsaver.h"
#include "projectfile/sqliteutils.h"
#include "projectfile/sqliterows.h"
#include "projectfile/sqlrow.h"

#include <QAtomicInteger>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <QTemporaryDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

Q_LOGGING_CATEGORY(projectReaderLog, "projectReader")

namespace {

QAtomicInteger<quint32> projectReaderConnectionCounter;

// The read running on this thread, for the notes of the table helpers.
thread_local ProjectReader::Run* projectReaderCurrentRun = nullptr;

// Tables every save writes that a file of today's format does not need read: the
// relational touch-panel tables of older files, and what only the controllers' images use.
// Tables whose steps note their own absence, with what it costs, are left to them.
const char* const projectReaderUncheckedTables[] = {
    "sceneIndexMap", "programIndexMap", "movieIndexMap", "eventIndexMap", "movieEntry", "Tp_Page",
    "Tp_Widget",     "Tp_Brush",        "Tp_Pen",        "Tp_WidgetItem", "Tp_Action",  "userPageMap",
    "elementChannel", "DmxUniverse",    "DmxChannel",    "digitalModules", "analogModules", "keyboards",
    "Tp_Font",
};

// Values a row could not read as stored, noted one by one up to this many per column of a
// table; the rest are counted and said once at the end of the read.
constexpr int kProjectReaderValueNotesPerColumn = 8;

void projectReaderValueSink(const SqlRow::ValueProblem& value);

} // namespace

void projectReaderNoteValue(const QString& table, const QString& column, const QString& reason, qint64 rowId)
{
    ProjectReader::Run* run = projectReaderCurrentRun;
    if (!run)
        return;
    const int count = ++run->valueNotes[table + QLatin1Char('.') + column];
    if (count > kProjectReaderValueNotesPerColumn)
        return;
    projectReaderNote(table, column + QStringLiteral(": ") + reason, rowId);
    run->problems.last().column = column;
}

// A table missing from the file, noted once however many steps meet it.
void projectReaderNoteMissingTable(ProjectReader::Run& run, const QString& table, const QString& reason)
{
    if (run.missingNoted.contains(table))
        return;
    run.missingNoted.insert(table);
    projectReaderNote(table, reason, kProjectReaderNoRow);
}

namespace {

void projectReaderValueSink(const SqlRow::ValueProblem& value)
{
    // Older versions left NULL where a column was added after a row was written: there it
    // reads as the column's default. A save of today writes a value into every such column.
    const ProjectReader::Run* run = projectReaderCurrentRun;
    if (run && !run->ownFormat && value.stored == SqlRow::StoredNull)
        return;
    projectReaderNoteValue(value.table, value.column, value.reason, value.rowId);
}

// The value problems beyond those noted one by one.
void projectReaderNoteValueCounts(ProjectReader::Run& run)
{
    for (auto it = run.valueNotes.cbegin(); it != run.valueNotes.cend(); ++it) {
        if (it.value() <= kProjectReaderValueNotesPerColumn)
            continue;
        ProjectReader::Problem problem;
        problem.table = it.key().section(QLatin1Char('.'), 0, 0);
        problem.column = it.key().section(QLatin1Char('.'), 1);
        problem.reason = QStringLiteral("%1: %2 more rows hold values that cannot be read as stored")
                             .arg(problem.column)
                             .arg(it.value() - kProjectReaderValueNotesPerColumn);
        if (run.logsProblems)
            qCWarning(projectReaderLog).noquote() << ProjectReader::problemText(problem);
        run.problems.append(problem);
    }
}

// A file of today's format holds every table and column of the format's layout; what it
// lacks it has lost. The tables this program adds beside the layout may be absent from any
// file. Older files are read as they are, without these notes.
void projectReaderCheckLayout(ProjectReader::Run& run)
{
    QSet<QString> unchecked;
    for (const char* table : projectReaderUncheckedTables)
        unchecked.insert(QLatin1String(table));
    // The columns of every table in one query, rather than a query per table; names
    // case-folded, as SQLite and QSqlRecord compare them without case.
    QHash<QString, QSet<QString>> columns;
    SqliteRows all(run.db, QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m "
                                          "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table';"));
    while (all.next())
        columns[all.text(0).toCaseFolded()].insert(all.text(1).toCaseFolded());
    const bool together = all.isValid() && !all.failed();
    for (const QPair<QString, QStringList>& table : ProjectSaver::tables()) {
        if (unchecked.contains(table.first) || ProjectSaver::isAddedTable(table.first))
            continue;
        if (!run.tables.contains(table.first)) {
            projectReaderNoteMissingTable(run, table.first, QStringLiteral("table missing, its part of the project is not read"));
            continue;
        }
        const QSet<QString> held = together ? columns.value(table.first.toCaseFolded()) : QSet<QString>();
        const QSqlRecord record = together ? QSqlRecord() : run.db.record(table.first);
        QStringList missing;
        for (const QString& column : table.second) {
            if (together ? !held.contains(column.toCaseFolded()) : !record.contains(column))
                missing.append(column);
        }
        if (!missing.isEmpty())
            projectReaderNote(table.first, QStringLiteral("column%1 %2 missing, read as empty")
                                               .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                                                    missing.join(QStringLiteral(", "))),
                              kProjectReaderNoRow);
    }
}

} // namespace

namespace {

// The column that names the rows of a table without a "name" column, where one does.
QString projectReaderNamingColumn(const QString& table)
{
    static const QHash<QString, QString> columns{
        {QStringLiteral("DL_device"), QStringLiteral("model")},
        {QStringLiteral("DL_zone"), QStringLiteral("label")},
        {QStringLiteral("DL_device2category"), QStringLiteral("category_name")},
        {QStringLiteral("Tp_Font"), QStringLiteral("family")},
        {QStringLiteral("Tp_FontData"), QStringLiteral("family")},
        {QStringLiteral("Tp_Image"), QStringLiteral("url")},
    };
    return columns.value(table, QStringLiteral("name"));
}

// The rowids of a table in stored order, with the rows' names; read at the table's first
// noted row, so that a whole read pays nothing for them.
const ProjectReader::Run::StoredRows& projectReaderStoredRows(ProjectReader::Run& run, const QString& table)
{
    const auto found = run.storedRows.constFind(table);
    if (found != run.storedRows.constEnd())
        return found.value();
    ProjectReader::Run::StoredRows& rows = run.storedRows[table];
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The column unquoted: SQLite reads a quoted name that is no column as a text.
    std::unique_ptr<SqliteRows> stored(new SqliteRows(
        run.db, QStringLiteral("SELECT rowid, %2 FROM \"%1\" ORDER BY rowid;").arg(quoted, projectReaderNamingColumn(table))));
    const bool named = stored->isValid();
    if (!named)
        stored.reset(new SqliteRows(run.db, QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid;").arg(quoted)));
    qint64 rowId = 0;
    while (stored->next()) {
        if (!stored->wholeNumber(0, &rowId))
            continue;
        rows.rowIds.push_back(rowId);
        if (named)
            rows.names.append(SqlRow::shortened(QString::fromUtf8(stored->utf8(1))));
    }
    return rows;
}

// Names a row of `table` in a problem: its place as stored, from 1, and its name. A row
// the table does not hold (or a table without rowids) gets no place.
void projectReaderNameRow(ProjectReader::Run& run, const QString& table, qint64 rowId, ProjectReader::Problem& problem)
{
    const ProjectReader::Run::StoredRows& rows = projectReaderStoredRows(run, table);
    const auto at = std::lower_bound(rows.rowIds.begin(), rows.rowIds.end(), rowId);
    if (at == rows.rowIds.end() || *at != rowId)
        return;
    const int index = int(at - rows.rowIds.begin());
    problem.row = index + 1;
    problem.name = rows.names.value(index);
}

// The rowid of the row at `place` (from 0) of a table read whole in stored order.
qint64 projectReaderRowIdAt(const QString& table, int place)
{
    ProjectReader::Run* run = projectReaderCurrentRun;
    if (!run || place < 0)
        return kProjectReaderNoRow;
    const std::vector<qint64>& rowIds = projectReaderStoredRows(*run, table).rowIds;
    return size_t(place) < rowIds.size() ? rowIds[size_t(place)] : kProjectReaderNoRow;
}

} // namespace

void projectReaderNote(const QString& table, const QString& reason, qint64 rowId)
{
    ProjectReader::Problem problem;
    problem.table = table;
    problem.reason = reason;
    ProjectReader::Run* run = projectReaderCurrentRun;
    if (run && rowId == kProjectReaderQueryRow)
        rowId = run->direct ? run->direct->rowId() : run->query ? SqlRow::rowIdOf(*run->query) : kProjectReaderNoRow;
    if (run && rowId != kProjectReaderNoRow && rowId != kProjectReaderQueryRow && !table.isEmpty())
        projectReaderNameRow(*run, table, rowId, problem);
    if (!run || run->logsProblems)
        qCWarning(projectReaderLog).noquote() << ProjectReader::problemText(problem);
    if (run)
        run->problems.append(problem);
}

QString ProjectReader::rowText(const Problem& problem)
{
    if (problem.row < 0)
        return QString();
    if (problem.name.isEmpty())
        return QString::number(problem.row);
    return QStringLiteral("%1 \"%2\"").arg(problem.row).arg(problem.name);
}

QString ProjectReader::problemText(const Problem& problem)
{
    // The file's own problems belong to no table.
    if (problem.table.isEmpty())
        return problem.reason;
    if (problem.row < 0)
        return QStringLiteral("%1: %2").arg(problem.table, problem.reason);
    return QStringLiteral("%1: %2 (row %3)").arg(problem.table, problem.reason, rowText(problem));
}

QString ProjectReader::problemsText(const QList<Problem>& problems)
{
    QStringList lines;
    lines.reserve(problems.size());
    for (const Problem& problem : problems)
        lines << problemText(problem);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The rows of one cause in stored order, each as rowText() names it. A run of neighbours is
// folded to its ends, so that a table damaged throughout stays one readable line: "3-5"
// without names, "3 \"Intro\" - 7 \"Finale\"" with them (two named neighbours are listed).
QString projectReaderRowRanges(QList<ProjectReader::Problem> rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const ProjectReader::Problem& a, const ProjectReader::Problem& b) { return a.row < b.row; });
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const ProjectReader::Problem& a, const ProjectReader::Problem& b) { return a.row == b.row; }),
               rows.end());
    QStringList parts;
    for (int i = 0; i < rows.size();) {
        int last = i;
        bool named = !rows.at(i).name.isEmpty();
        while (last + 1 < rows.size() && rows.at(last + 1).row == rows.at(last).row + 1) {
            ++last;
            named = named || !rows.at(last).name.isEmpty();
        }
        if (last == i)
            parts << ProjectReader::rowText(rows.at(i));
        else if (!named)
            parts << QStringLiteral("%1-%2").arg(rows.at(i).row).arg(rows.at(last).row);
        else if (last == i + 1)
            parts << ProjectReader::rowText(rows.at(i)) << ProjectReader::rowText(rows.at(last));
        else
            parts << ProjectReader::rowText(rows.at(i)) + QStringLiteral(" - ") + ProjectReader::rowText(rows.at(last));
        i = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QList<QStringList> ProjectReader::problemTable(const QList<Problem>& problems)
{
    QList<QPair<QString, QString>> causes;
    QList<QList<Problem>> rows;
    for (const Problem& problem : problems) {
        const QPair<QString, QString> cause(problem.table, problem.reason);
        int index = causes.indexOf(cause);
        if (index < 0) {
            index = causes.size();
            causes << cause;
            rows << QList<Problem>();
        }
        if (problem.row >= 0)
            rows[index] << problem;
    }
    QList<QStringList> table;
    for (int i = 0; i < causes.size(); ++i)
        table << QStringList{causes.at(i).first, projectReaderRowRanges(rows.at(i)), causes.at(i).second};
    return table;
}

QStringList ProjectReader::problemColumns()
{
    return {tr("Table"), tr("Row"), tr("Reason")};
}

ProjectReader::ProjectReader(QObject* parent)
    : QObject(parent)
{
    // The project travels in a signal, also across threads.
    qRegisterMetaType<Project*>();
}

QString ProjectReader::getVersion() { return QStringLiteral("04102022"); }

Project* ProjectReader::readProject(QFile* file)
{
    if (!file || !file->exists())
        return nullptr;
    return readFile(file->fileName(), nullptr, {}, DEVICE_NV515);
}

Project* ProjectReader::readProject(QSharedPointer<QFile> projectCfg) { return readProject(projectCfg.data()); }

Project* ProjectReader::readProject(QString filename, QList<QSharedPointer<QIODevice>> binFiles,
                                   device_type_e deviceType)
{
    return readFile(filename, nullptr, binFiles, deviceType);
}

Project* ProjectReader::readProject(QString filename) { return readFile(filename, nullptr, {}, DEVICE_NV515); }

Project* ProjectReader::readProject(QSharedPointer<QFile> projectCfg, QList<QSharedPointer<QIODevice>> binFiles,
                                   device_type_e deviceType)
{
    return readFile(projectCfg ? projectCfg->fileName() : QString(), nullptr, binFiles, deviceType);
}

Project* ProjectReader::readProjectData(const QByteArray& data, const QString& name)
{
    return readFile(name, &data, {}, DEVICE_NV515);
}

namespace {

constexpr int kProjectReaderHeaderSize = 100;

quint32 projectReaderBigEndian(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// Why bytes that begin with `header` and are `size` long cannot be a whole SQLite
// database; empty when they may be one. SQLite reads the missing end of a cut file as
// zeros and its own check passes, so the length is checked against the header here.
QString projectReaderHeaderProblem(const QByteArray& header, qint64 size)
{
    if (size == 0)
        return QStringLiteral("the file is empty");
    if (size < kProjectReaderHeaderSize || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("not an SQLite file");
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    int pageSize = bytes[16] << 8 | bytes[17];
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("damaged database: the header gives no valid page size");
    if (size % pageSize != 0)
        return QStringLiteral("damaged database: the file ends %1 bytes into a page of %2 bytes, it is cut short")
            .arg(size % pageSize)
            .arg(pageSize);
    // The page count of the header holds only while its stamp matches the change counter.
    const quint32 pages = projectReaderBigEndian(header, 28);
    if (pages != 0 && projectReaderBigEndian(header, 24) == projectReaderBigEndian(header, 92)
        && size < qint64(pages) * pageSize)
        return QStringLiteral("damaged database: the file holds %1 of its %2 pages, it is cut short")
            .arg(size / pageSize)
            .arg(pages);
    return QString();
}

// Whether an unfinished save left its journal beside the file: SQLite would roll the
// file back to its state before that save at the next opening that may write.
bool projectReaderHotJournal(const QString& filename)
{
    QFile journal(filename + QStringLiteral("-journal"));
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal.open(QIODevice::ReadOnly) && journal.read(magic.size()) == magic;
}

QString projectReaderFileProblem(const QString& filename)
{
    const QFileInfo info(filename);
    if (filename.isEmpty() || !info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("not a file");
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read: %1").arg(file.errorString());
    return projectReaderHeaderProblem(file.read(kProjectReaderHeaderSize), file.size());
}

sqlite3* projectReaderHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

QString projectReaderSqliteError(const QSqlDatabase& db)
{
    sqlite3* handle = projectReaderHandle(db);
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("unknown error");
}

// Puts the bytes behind an open in-memory connection, read-only and without a copy:
// they must outlive the connection.
bool projectReaderDeserialize(const QSqlDatabase& db, const QByteArray& data)
{
    sqlite3* handle = projectReaderHandle(db);
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(data.constData()));
    if (!handle
        || sqlite3_deserialize(handle, "main", bytes, data.size(), data.size(), SQLITE_DESERIALIZE_READONLY)
               != SQLITE_OK)
        return false;
    // Pages then point into the bytes rather than being copied into SQLite's cache.
    const QByteArray mapped = "PRAGMA mmap_size = " + QByteArray::number(data.size()) + ";";
    sqlite3_exec(handle, mapped.constData(), nullptr, nullptr, nullptr);
    return true;
}

// SQLite's own check of the file's pages; empty when they are whole, else its first
// finding. Cheap next to the read: one pass over the pages, no index checks.
QString projectReaderDamage(const QSqlDatabase& db)
{
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1);")) || !check.next())
        return QStringLiteral("damaged database: %1").arg(check.lastError().databaseText());
    QString first = check.value(0).toString();
    if (first == QLatin1String("ok"))
        return QString();
    const QString prefix = QStringLiteral("*** in database main ***\n");
    if (first.startsWith(prefix))
        first.remove(0, prefix.size());
    return QStringLiteral("damaged database: %1").arg(first.section(QLatin1Char('\n'), 0, 0));
}

// The whole file in memory, when it is small enough and keeps its own journal (the bytes
// of a file in WAL mode are not all of it). One read of the file is far cheaper than
// SQLite's reading of it page by page, twice over: its check reads every page, and the
// steps read them again.
bool projectReaderLoadWhole(const QString& filename, QByteArray* bytes)
{
    constexpr qint64 kMostBytes = qint64(256) * 1024 * 1024;
    constexpr int kJournalMode = 18; // header bytes 18 and 19: 1 for a rollback journal, 2 for WAL
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostBytes)
        return false;
    *bytes = file.readAll();
    return bytes->size() == file.size() && bytes->size() >= kProjectReaderHeaderSize
           && bytes->at(kJournalMode) == 1 && bytes->at(kJournalMode + 1) == 1;
}

} // namespace

Project* ProjectReader::readFile(const QString& filename, const QByteArray* data,
                                 const QList<QSharedPointer<QIODevice>>& binFiles, device_type_e deviceType)
{
    m_path = filename;
    m_problems.clear();
    Run run;
    run.logsProblems = m_logsProblems;
    run.binFiles = binFiles;
    run.deviceType = deviceType;
    ProjectReader::Run* const outer = projectReaderCurrentRun;
    projectReaderCurrentRun = &run;
    const SqlRow::ValueSink outerSink = SqlRow::setValueSink(projectReaderValueSink);

    // A connection of its own, so reads on other threads and the device-library file
    // code never share one; read-only, so a missing path is not created and nothing
    // the reader does can change the file.
    const QString connection =
        QStringLiteral("projectReader-%1").arg(projectReaderConnectionCounter.fetchAndAddRelaxed(1));
    bool ok = false;
    // Where a file with an unfinished save is rolled back; made only when needed.
    std::unique_ptr<QTemporaryDir> rolledBack;
    // The file's bytes where they are read in memory; they outlive the connection.
    QByteArray whole;
    {
        const QString unfit = data ? projectReaderHeaderProblem(data->left(kProjectReaderHeaderSize), data->size())
                                   : projectReaderFileProblem(filename);
        bool opened = false;
        if (unfit.isEmpty()) {
            run.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            if (data) {
                run.db.setDatabaseName(QStringLiteral(":memory:"));
                opened = run.db.open() && projectReaderDeserialize(run.db, *data);
            } else if (projectReaderHotJournal(filename)) {
                // Rolled back in a copy of both: the user's file and journal stay as they are.
                rolledBack.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/nvproject-XXXXXX")));
                const QString copy = rolledBack->isValid() ? rolledBack->filePath(QStringLiteral("project")) : QString();
                opened = !copy.isEmpty() && QFile::copy(filename, copy)
                         && QFile::copy(filename + QStringLiteral("-journal"), copy + QStringLiteral("-journal"));
                if (opened) {
                    run.db.setDatabaseName(copy);
                    opened = run.db.open();
                }
                if (opened)
                    projectReaderNote(QString(), QStringLiteral("a save of this file did not finish (its journal is "
                                                                "beside it): the project is read as it was before "
                                                                "that save, the file and the journal are left as they are"),
                                      kProjectReaderNoRow);
            } else if (projectReaderLoadWhole(filename, &whole)) {
                run.db.setDatabaseName(QStringLiteral(":memory:"));
                opened = run.db.open() && projectReaderDeserialize(run.db, whole);
            } else {
                run.db.setDatabaseName(filename);
                run.db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                opened = run.db.open();
            }
            if (!opened)
                projectReaderNote(QString(), QStringLiteral("the file cannot be opened as a database: %1")
                                                 .arg(run.db.lastError().text()), kProjectReaderNoRow);
        } else {
            projectReaderNote(QString(), unfit, kProjectReaderNoRow);
        }
        run.failureNoted = !opened;
        if (opened) {
            run.db.transaction();
            const QString damage = projectReaderDamage(run.db);
            if (damage.isEmpty()) {
                run.tables = SqliteUtils::tableList(run.db);
                run.query.reset(new QSqlQuery(run.db));
                // Every step walks its rows once: no cache of the rows already seen.
                run.query->setForwardOnly(true);
                ok = readAll(run);
            } else {
                projectReaderNote(QString(), damage, kProjectReaderNoRow);
                run.failureNoted = true;
                ok = fail(run, "Error reading project from database");
            }
        } else {
            ok = fail(run, "Error reading project from database");
        }
        run.direct.reset();
        run.query.reset();
        if (run.db.isOpen()) {
            run.db.rollback();
            run.db.close();
        }
        run.db = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connection);
    projectReaderNoteValueCounts(run);
    SqlRow::setValueSink(outerSink);
    projectReaderCurrentRun = outer;
    m_problems = run.problems;

    // Signalled once the problems are known, so that the slot can say why.
    if (!ok) {
        emit projectReadFailed();
        return nullptr;
    }
    run.project->setReadProblems(m_problems);
    run.project->setReadSource(Project::ReadOrigin::File, QFileInfo(filename).absoluteFilePath());
    emit projectReadOk(run.project, filename);
    return run.project;
}

bool ProjectReader::fail(Run& run, const char* message)
{
    if (message)
        qCCritical(projectReaderLog, "%s", message);
    // A refused file always says why: the table the failing step read, missing or damaged.
    if (!run.failureNoted) {
        if (run.table.isEmpty())
            projectReaderNote(QString(), QStringLiteral("the file cannot be read as a project"), kProjectReaderNoRow);
        else if (!run.tables.contains(run.table))
            projectReaderNoteMissingTable(run, run.table, QStringLiteral("table missing"));
        else
            projectReaderNote(run.table, QStringLiteral("the table cannot be read: %1").arg(projectReaderSqliteError(run.db)), kProjectReaderNoRow);
        run.failureNoted = true;
    }
    delete run.project;
    run.project = nullptr;
    return false;
}

bool ProjectReader::readAll(Run& run)
{
    readVersion(run);
    if (run.ownFormat)
        projectReaderCheckLayout(run);
    if (!readProjectRecord(run))
        return false;
    readSunTimes(run);
    readTransitionTimes(run);
    DevicesLibraryReader library;
    library.readDeviceLibrary(run.project->getProjectDeviceLibrary(), run.db);
    for (const DevicesLibraryReader::Problem& problem : library.problems())
        projectReaderNote(problem.table, problem.reason, problem.rowId ? *problem.rowId : kProjectReaderNoRow);
    // The controller step logs nothing of its own; it notes why it failed.
    run.table = QStringLiteral("drivers");
    if (!readDrivers(run.db, run.project)) {
        run.failureNoted = true;
        return fail(run, nullptr);
    }
    readAnalogOutputs(run);
    if (!readDigitalInputs(run) || !readAnalogInputs(run) || !readAnalogInputRanges(run) || !readElements(run)
        || !readElementChannels(run) || !readElementGroups(run) || !readElementGroupMembers(run) || !readZones(run)
        || !readZonePolygons(run) || !readUsers(run) || !readSceneProgramGroups(run) || !readScenes(run)
        || !readSceneEntries(run) || !readMasks(run) || !readMaskEntries(run) || !readEvents(run)
        || !readAnalogRangeEvents(run) || !readPrograms(run) || !readProgramSteps(run) || !readSequences(run)
        || !readSequenceDelays(run))
        return false;
    projectReaderGroupOutlines(run);
    projectReaderUserGlobalZones(run);
    projectReaderInputControls(run);
    projectReaderKeptInputs(run);
    readShows(run);
    readShowElements(run);
    readStatuses(run);
    readTouchpanels(run);
    if (!readDelayActions(run) || !readEventActions(run) || !readSmartphones(run))
        return false;
    projectReaderGlobalSmartphone(run);
    readPidControllers(run);
    applyImages(run);
    return true;
}

// ---- Stamps -------------------------------------------------------------------------

namespace {

QString projectReaderStamp(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(sql) && query.next())
        return query.value(0).toString();
    return QStringLiteral("0.0.0");
}

} // namespace

QString ProjectReader::touchpanelVersion(QSqlDatabase& db) const
{
    return projectReaderStamp(db, QStringLiteral("SELECT touchpanel FROM project_version"));
}

QString ProjectReader::configBinVersion(QSqlDatabase& db) const
{
    return projectReaderStamp(db, QStringLiteral("SELECT configBin FROM project_version"));
}

// ---- Project record, sun times, transition times, analog outputs ----------------------

bool ProjectReader::readVersion(Run& run)
{
    const bool executed = run.exec(QStringLiteral("SELECT * FROM project_version;"));
    run.version = QObject::tr("unknown");
    if (executed && run.query->first())
        run.version = run.query->value(0).toString();
    run.ownFormat = run.version == ProjectSaver::getVersion();
    return executed;
}

bool ProjectReader::readProjectRecord(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM project;")))
        return fail(run, "Error reading project from database");
    SqlRow row(*run.query);
    // A project table without its row is no project.
    if (!row.first()) {
        projectReaderNote(QStringLiteral("project"), QStringLiteral("no project row"), kProjectReaderNoRow);
        run.failureNoted = true;
        return fail(run, "Error reading project from database");
    }
    // Every step after this one reads the file as a project of this family.
    const QString family = row.text(QStringLiteral("driverType"));
    if (!ControllerFamily::find(family)) {
        projectReaderNote(QStringLiteral("project"), QStringLiteral("controller family \"%1\" unknown").arg(family), kProjectReaderNoRow);
        run.failureNoted = true;
        return fail(run, "Error reading project from database");
    }

    const QString dateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    Project* project = new Project(family);
    run.project = project;
    project->setVersion(run.version);
    project->setName(row.text(QStringLiteral("name")));
    project->setDescription(row.text(QStringLiteral("description")));
    project->setDateCreated(QDateTime::fromString(row.text(QStringLiteral("created")), dateFormat));
    project->setDateLastModified(QDateTime::fromString(row.text(QStringLiteral("lastModofied")), dateFormat));
    // Plan sizes are kept finite: an infinite plan would take the views down.
    const double plane = kProjectReaderPlane;
    const bool corner = row.has(QStringLiteral("left")) && row.has(QStringLiteral("top"));
    project->setProjectRect(QRectF(corner ? row.real(QStringLiteral("left"), -plane, plane) : 0.0,
                                   corner ? row.real(QStringLiteral("top"), -plane, plane) : 0.0,
                                   row.real(QStringLiteral("width"), 0.0, plane), row.real(QStringLiteral("height"), 0.0, plane)));
    project->setGridSize(QSizeF(row.real(QStringLiteral("gridWidth"), 0.0, plane), row.real(QStringLiteral("gridHeight"), 0.0, plane)));
    const auto fraction = [&row](const char* column) {
        return qBound(0.0, row.real(QLatin1String(column), 0.0, 1.0), 1.0);
    };
    const int alignmentMask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    const int alignment = row.integer(QStringLiteral("bgrImageAlignment"));
    if (alignment & ~alignmentMask)
        projectReaderNote(QStringLiteral("project"),
                          QStringLiteral("bgrImageAlignment: %1 holds flags of no alignment, they are left out").arg(alignment));
    project->setBackground(row.bytes(QStringLiteral("bgrImage")),
                           Qt::AspectRatioMode(qBound(0, row.number(QStringLiteral("bgrImageAspectRatio"), 0, 2), 2)),
                           Qt::Alignment(alignment & alignmentMask),
                           QColor::fromRgbF(fraction("bgrR"), fraction("bgrG"), fraction("bgrB"), 1.0));

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    settings->setCoordinates(row.real(QStringLiteral("latitude"), -90.0, 90.0),
                             row.real(QStringLiteral("longitude"), -180.0, 180.0));
    settings->setTimezone(row.bytes(QStringLiteral("timezone")));
    if (row.has(QStringLiteral("city")))
        settings->setCity(row.text(QStringLiteral("city")));
    // An offset moves the sun's times within the day; a whole day or more is no offset.
    const int day = 24 * 60 - 1;
    if (row.has(QStringLiteral("sunriseOffset")))
        settings->setSunriseOffset(row.number(QStringLiteral("sunriseOffset"), -day, day));
    if (row.has(QStringLiteral("sunsetOffset")))
        settings->setSunsetOffset(row.number(QStringLiteral("sunsetOffset"), -day, day));
    return true;
}

void ProjectReader::readSunTimes(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sunTimes ORDER BY day;")))
        return;
    SqlRow row(*run.query);
    SystemSettings::SunTimesTable table;
    const QString format = QStringLiteral("hh:mm:ss");
    // One row per day of a leap year, from day 1.
    constexpr int kDays = 366;
    ProjectReaderSequence days("sunTimes", "day", 1);
    int rows = 0;
    while (row.next()) {
        ++rows;
        days.check(row);
        // A day the sun does not rise or set at the site is saved with no time (NULL):
        // that is a null time, not damage. Text that is no time is still noted.
        if (table.size() < kDays)
            table.append(qMakePair(row.time(QStringLiteral("sunrise"), format), row.time(QStringLiteral("sunset"), format)));
    }
    // A table that was computed holds every day; one the project never had holds none, and
    // then the project has no place either.
    if (rows > kDays)
        projectReaderNote(QStringLiteral("sunTimes"), QStringLiteral("%1 rows, a year has at most %2 days: the rows past "
                                                                     "the last day are left out")
                                                          .arg(rows)
                                                          .arg(kDays),
                          kProjectReaderNoRow);
    else if (rows > 0 && rows < kDays)
        projectReaderNote(QStringLiteral("sunTimes"), QStringLiteral("rows for %1 of the %2 days of the year, the other "
                                                                     "days have no sunrise and sunset")
                                                          .arg(rows)
                                                          .arg(kDays),
                          kProjectReaderNoRow);
    else if (rows == 0 && run.ownFormat && !run.project->getSystemSettings()->getCity().isEmpty())
        projectReaderNote(QStringLiteral("sunTimes"), QStringLiteral("no rows, the sunrise and sunset times of %1 are lost")
                                                          .arg(run.project->getSystemSettings()->getCity()),
                          kProjectReaderNoRow);
    run.project->getSystemSettings()->setSunTimes(table);
}

void ProjectReader::readTransitionTimes(Run& run)
{
    const QSharedPointer<DriverTransitionTimes> times = run.project->getSystemSettings()->driverTransitionTimes();
    if (!times || !run.exec(QStringLiteral("SELECT * FROM driverTransitionTimes")))
        return;
    SqlRow row(*run.query);
    // Milliseconds, as the controller takes them: at most 65535.
    const auto ms = [&row](const char* column) { return row.number(QLatin1String(column), 0, 0xFFFF); };
    int rows = 0;
    while (row.next()) {
        if (++rows > 1)
            projectReaderNote(QStringLiteral("driverTransitionTimes"),
                              QStringLiteral("a second row of transition times, it replaces the first"));
        times->setSceneMasterSmoothMs(ms("sceneMasterSmooth"));
        times->setMaskMasterSmoothMs(ms("maskMasterSmooth"));
        times->setProgramMasterSmoothMs(ms("programMasterSmooth"));
        times->setShowMasterSmoothMs(ms("showMasterSmooth"));
        times->setZoneMasterSmoothMs(ms("zoneMasterSmooth"));
        times->setProgramSpeedSmoothMs(ms("programSpeedSmooth"));
        times->setShowSpeedSmoothMs(ms("showSpeedSmooth"));
    }
    if (rows == 0)
        projectReaderNote(QStringLiteral("driverTransitionTimes"),
                          QStringLiteral("no row, the controllers' transition times are not read"), kProjectReaderNoRow);
}

void ProjectReader::readAnalogOutputs(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM driversAnalogOutputs;")))
        return;
    SqlRow row(*run.query);
    const QSharedPointer<SystemSettings> settings = run.project->getSystemSettings();
    ProjectReaderSequence outputs("driversAnalogOutputs", "outputNo");
    QSet<qint64> read;
    while (row.next()) {
        const int driverId = row.integer(QStringLiteral("driverId"));
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(driverId);
        const int output = outputs.check(row, driverId);
        if (!driver || output < 0 || output >= driver->getAnalogOutputsCount()) {
            projectReaderSkip("driversAnalogOutputs", QStringLiteral("no such controller output"));
            continue;
        }
        read.insert(projectReaderPair(driverId, output));
        driver->setUseAnalogOutput(output, row.flag(QStringLiteral("used")));
        // A DMX output channel of the family, or -1 for none.
        const QPair<int, int> channels = Driver::analogOutputChannelRange(run.project->getDriverType());
        const QString channel = QStringLiteral("channel");
        bool none = false;
        row.integer(channel, -1, -1, &none);
        driver->setAnalogOutput(output, none ? -1 : row.number(channel, channels.first, channels.second));
    }
    // Every output of every controller has its row.
    for (int n = 0; n < settings->getDriverCount(); ++n) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(n);
        for (int output = 0; driver && output < driver->getAnalogOutputsCount(); ++output) {
            if (!read.contains(projectReaderPair(n, output)))
                projectReaderNote(QStringLiteral("driversAnalogOutputs"),
                                  QStringLiteral("no row for analog output %1 of controller %2, its settings are not read")
                                      .arg(output + 1)
                                      .arg(n),
                                  kProjectReaderNoRow);
        }
    }
}

// ---- Inputs -----------------------------------------------------------------------------

QSharedPointer<AnalogInputConfig> ProjectReader::findInputConfig(Project* project, int source, int sourceNo,
                                                                 int address)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    const QSharedPointer<Driver> master = settings->getMasterDriver();
    if (!master || address < 0)
        return {};
    if (source == 0 && sourceNo == 2)
        return address < master->getDMXinputsCount() ? master->getDMXinput(address) : nullptr;
    if (source == 0 && sourceNo == 0)
        return master->getAnalogInputs()->getInputAtAddress(address);
    if ((source == 0 && sourceNo == 4) || (source == 5 && sourceNo == 0))
        return master->getExternalAnalogInputs()->getInputAtAddress(address);
    if (source == 0 && sourceNo == 3) {
        const QSharedPointer<DMXModbusModule> modbus = settings->getModbusConfig();
        return modbus && address < modbus->getInputsCount() ? modbus->getInputConfig(address) : nullptr;
    }
    return {};
}

namespace {

// Notes the inputs of a module that a save writes a row for and the file has none for.
template <typename Module>
void projectReaderNoteUnreadInputs(const QSharedPointer<Module>& module, const QSet<int>& read, const char* table,
                                   const QString& what)
{
    if (!module)
        return;
    for (int address : module->addresses()) {
        if (!read.contains(address))
            projectReaderNote(QLatin1String(table),
                              QStringLiteral("no row for %1 %2, its settings are not read").arg(what).arg(qint64(address) + 1), kProjectReaderNoRow);
    }
}

} // namespace

bool ProjectReader::readDigitalInputs(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM keysConfig;")))
        return fail(run, "Error reading digital inputs from database");
    SqlRow row = run.row();
    const QSharedPointer<Driver> master = run.project->getSystemSettings()->getMasterDriver();
    QSet<int> builtIn;
    while (row.next()) {
        const int source = row.integer(QStringLiteral("source"));
        const int keyNo = row.integer(QStringLiteral("keyNo"));
        QSharedPointer<DigitalInputConfig> input;
        if (source == 0) {
            input = master->getDigitalInputs()->getInputAtAddress(keyNo);
            if (input && builtIn.contains(keyNo))
                projectReaderNote(QStringLiteral("keysConfig"),
                                  QStringLiteral("a second row for digital input %1, it replaces the first").arg(keyNo + 1));
        } else if (source == 5) {
            const QSharedPointer<DigitalModule> external = master->getExternalDigitalInputs();
            if (keyNo >= 0 && !external->getInputAtAddress(keyNo)
                && external->inputsCount() < master->getMaxExternalDigitalInputsCount())
                input = QSharedPointer<DigitalInputConfig>::create();
        }
        if (!input) {
            projectReaderSkip("keysConfig", QStringLiteral("no digital input %1 of source %2").arg(keyNo).arg(source));
            continue;
        }
        if (source == 0)
            builtIn.insert(keyNo);
        input->setName(row.text(QStringLiteral("name")));
        input->setDescription(row.text(QStringLiteral("description")));
        const QString wiring = row.text(QStringLiteral("keyConfig"));
        if (wiring == QLatin1String("Ignore"))
            input->setConfig(DigitalInputConfig::Ignore);
        else if (wiring == QLatin1String("NormalOpen"))
            input->setConfig(DigitalInputConfig::NormalOpen);
        else if (wiring == QLatin1String("NormalClose"))
            input->setConfig(DigitalInputConfig::NormalClose);
        else
            projectReaderNote(QStringLiteral("keysConfig"),
                              QStringLiteral("wiring \"%1\" of input %2 unknown, the default kept").arg(wiring).arg(keyNo));
        input->setPressRepeat(row.flag(QStringLiteral("pressRepeat")));
        // Milliseconds in the controller's 16-bit field.
        input->setPressRepeatTime(row.number(QStringLiteral("pressRepeatTime"), 0, 0xFFFF));
        if (source == 5)
            master->getExternalDigitalInputs()->addInput(keyNo, input);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading digital inputs from database");
    projectReaderNoteUnreadInputs(master->getDigitalInputs(), builtIn, "keysConfig", QStringLiteral("digital input"));
    return true;
}

void projectReaderInputSettings(const SqlRow& row, AnalogInputConfig& input, bool filter, const char* table,
                                int address)
{
    input.setName(row.text(QStringLiteral("name")));
    input.setDescription(row.text(QStringLiteral("description")));
    const int mode = projectReaderKeyValue<AnalogInputConfig::Mode>(row.keyText(QStringLiteral("function")));
    if (mode >= 0)
        input.setMode(AnalogInputConfig::Mode(mode));
    else
        projectReaderNote(QLatin1String(table),
                          QStringLiteral("unknown function of input %1, the default kept").arg(address));
    input.setStartValue(row.flag(QStringLiteral("onStartHigh")));
    input.setDirectValue(row.flag(QStringLiteral("directValue")));
    // A channel of a DMX line: line × 512 + channel is the controller's 16-bit output number.
    input.setOutAddress(row.number(QStringLiteral("outAddress"), 0, 511));
    input.setOutDmxLine(row.has(QStringLiteral("outDmxLine")) ? row.number(QStringLiteral("outDmxLine"), 0, 127) : 0);
    const int merge = projectReaderKeyValue<AnalogInputConfig::MergeMode>(row.keyText(QStringLiteral("merging")));
    input.setMergeMode(AnalogInputConfig::MergeMode(merge >= 0 ? merge : AnalogInputConfig::BigWins));
    if (merge < 0 && row.has(QStringLiteral("merging")))
        projectReaderNote(QLatin1String(table), QStringLiteral("merging \"%1\" of input %2 unknown, biggest wins")
                                                    .arg(row.text(QStringLiteral("merging")))
                                                    .arg(address));
    // Levels of the input: DMX values.
    input.setRange(row.number(QStringLiteral("minValue"), 0, 255), row.number(QStringLiteral("maxValue"), 0, 255));
    input.setHysteresis(row.number(QStringLiteral("hystLvlDn"), 0, 255), row.number(QStringLiteral("hystLvlUp"), 0, 255));
    input.setInverted(row.flag(QStringLiteral("inverted")));
    input.setLinear(row.flag(QStringLiteral("linear")));
    if (filter) {
        input.setFilterSamplesCount(row.number(QStringLiteral("filterSamplesCount"), 0, 0xFFFF));
        input.setFilterSamplingPeriod(row.requiredTime(QStringLiteral("filterSamplingPeriod"), kProjectReaderTimeFormat));
        const int function =
            projectReaderKeyValue<AnalogInputConfig::FilterFunction>(row.keyText(QStringLiteral("filterFunction")));
        if (function >= 0)
            input.setFilterFunction(AnalogInputConfig::FilterFunction(function));
        else
            projectReaderNote(QLatin1String(table),
                              QStringLiteral("unknown filter function of input %1, the default kept").arg(address));
    }
}

bool ProjectReader::readAnalogInputs(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM analogInputConfig;")))
        return fail(run, "Error reading analog inputs from database");
    SqlRow row = run.row();
    const QSharedPointer<Driver> master = run.project->getSystemSettings()->getMasterDriver();
    const bool filter = row.has(QStringLiteral("filterSamplesCount")) && row.has(QStringLiteral("filterSamplingPeriod"))
                        && row.has(QStringLiteral("filterFunction"));
    // The inputs a save writes a row for whatever they hold, by module (sourceNo).
    QHash<int, QSet<int>> read;
    while (row.next()) {
        const int source = row.integer(QStringLiteral("source"));
        const int sourceNo = row.integer(QStringLiteral("sourceNo"));
        const int address = row.integer(QStringLiteral("address"));
        QSharedPointer<AnalogInputConfig> input;
        const bool external = sourceNo == 4;
        if (external) {
            const QSharedPointer<AnalogModule> module = master->getExternalAnalogInputs();
            if (address >= 0 && !module->getInputAtAddress(address)
                && module->inputsCount() < master->getMaxExternalAnalogInputsCount())
                input = QSharedPointer<AnalogInputConfig>::create();
        } else {
            input = findInputConfig(run.project, source, sourceNo, address);
            if (input && source == 0 && read.value(sourceNo).contains(address))
                projectReaderNote(QStringLiteral("analogInputConfig"),
                                  QStringLiteral("a second row for input %1 of source %2/%3, it replaces the first")
                                      .arg(address)
                                      .arg(source)
                                      .arg(sourceNo));
        }
        if (!input) {
            projectReaderSkip("analogInputConfig", QStringLiteral("no analog input %1 of source %2/%3")
                                                       .arg(address)
                                                       .arg(source)
                                                       .arg(sourceNo));
            continue;
        }
        if (source == 0)
            read[sourceNo].insert(address);
        projectReaderInputSettings(row, *input, filter, "analogInputConfig", address);
        if (external)
            master->getExternalAnalogInputs()->addInput(address, input);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading analog inputs from database");
    projectReaderNoteUnreadInputs(master->getAnalogInputs(), read.value(0), "analogInputConfig",
                                  QStringLiteral("analog input"));
    const auto noteModule = [&read](const QSharedPointer<DMXModbusModule>& module, int sourceNo, const QString& what) {
        for (int address = 0; module && address < module->getInputsCount(); ++address) {
            if (!read.value(sourceNo).contains(address))
                projectReaderNote(QStringLiteral("analogInputConfig"),
                                  QStringLiteral("no row for %1 %2, its settings are not read").arg(what).arg(address + 1),
                                  kProjectReaderNoRow);
        }
    };
    noteModule(master->getDMXinputs(), 2, QStringLiteral("DMX input"));
    noteModule(run.project->getSystemSettings()->getModbusConfig(), 3, QStringLiteral("Modbus input"));
    return true;
}

QSharedPointer<AnalogInputZoneConfig> projectReaderAddRange(const SqlRow& row, AnalogInputConfig& input, int zoneNo)
{
    const auto range = QSharedPointer<AnalogInputZoneConfig>::create();
    range->setName(row.text(QStringLiteral("name")));
    range->setDescription(row.text(QStringLiteral("description")));
    // Bounds of a DMX level.
    range->setFrom(row.number(QStringLiteral("_from"), 0, 255));
    range->setTo(row.number(QStringLiteral("_to"), 0, 255));
    input.insertMultizone(qMin(zoneNo, input.getMultizonesCount()), range);
    return range;
}

bool ProjectReader::readAnalogInputRanges(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM analogInputZoneConfig ORDER BY zoneNo;")))
        return fail(run, "Error reading analog input zones from database");
    SqlRow row = run.row();
    // The ranges of each input are numbered from 0; rows of several inputs interleave.
    // Counted wide: the number after the largest int is none.
    QHash<QString, qint64> nextRange;
    while (row.next()) {
        const QSharedPointer<AnalogInputConfig> input =
            findInputConfig(run.project, row.integer(QStringLiteral("source")), row.integer(QStringLiteral("sourceNo")),
                            row.integer(QStringLiteral("address")));
        const int zoneNo = row.integer(QStringLiteral("zoneNo"));
        if (!input || zoneNo < 0) {
            projectReaderSkip("analogInputZoneConfig", QStringLiteral("no such analog input or range"));
            continue;
        }
        const QString key = projectReaderRangeKey(row);
        const QString inputKey = key.section(QLatin1Char('/'), 0, 2);
        const qint64 expected = nextRange.value(inputKey, 0);
        if (zoneNo != expected)
            projectReaderNote(QStringLiteral("analogInputZoneConfig"),
                              QStringLiteral("zoneNo: %1 where %2 follows, the ranges are out of step").arg(zoneNo).arg(expected));
        nextRange.insert(inputKey, qMax(expected, qint64(zoneNo)) + 1);
        run.ranges.insert(key, projectReaderAddRange(row, *input, zoneNo));
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading analog input zones from database");
    return true;
}

// ---- Users, scene and program groups ---------------------------------------------

namespace {

// "0;2;5": zones by position; -1 is a zone the project did not hold, which the list
// leaves out. A part that is no position, or names no zone, is damage.
QList<QSharedPointer<ProjectZone>> projectReaderZoneList(Project* project, const QString& text, bool* damaged)
{
    QList<QSharedPointer<ProjectZone>> zones;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int position = part.toInt(&ok, 10);
        if (ok && position == -1)
            continue;
        const QSharedPointer<ProjectZone> zone = ok ? project->getProjectZoneAt(position) : nullptr;
        if (zone)
            zones.append(zone);
        else
            *damaged = true;
    }
    return zones;
}

} // namespace

bool ProjectReader::readUsers(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM users ORDER BY id;")))
        return fail(run, "Error reading users from database");
    SqlRow row(*run.query);
    const bool masterColumn = row.has(QStringLiteral("zoneMasters"));
    ProjectReaderSequence ids("users", "id");
    while (row.next()) {
        ids.check(row);
        bool damaged = false;
        const auto user = QSharedPointer<User>::create();
        user->setUsername(row.text(QStringLiteral("name")));
        user->setPasswordHash(QByteArray::fromHex(row.text(QStringLiteral("password")).toUtf8()));
        user->setPermissions(User::UserPermissions(QFlag(row.number(QStringLiteral("permissions"), 0, 0x7f) & 0x7f)));
        user->setAllowedZones(projectReaderZoneList(run.project, row.text(QStringLiteral("zones")), &damaged));
        user->setAllZones(row.flag(QStringLiteral("allZones")));
        user->setAllowedMasterZones(masterColumn ? projectReaderZoneList(run.project,
                                                                          row.text(QStringLiteral("zoneMasters")), &damaged)
                                                 : run.project->getProjectZoneList());
        if (damaged)
            projectReaderNote(QStringLiteral("users"),
                              QStringLiteral("zones that do not exist left out of user %1").arg(user->getUsername()));
        run.project->getSystemSettings()->addUser(user);
    }
    return true;
}

void projectReaderUserGlobalZones(ProjectReader::Run& run)
{
    if (!run.tables.contains(QStringLiteral("userGlobalZone"))
        || !run.exec(QStringLiteral("SELECT * FROM userGlobalZone;")))
        return;
    const QSharedPointer<SystemSettings> settings = run.project->getSystemSettings();
    const QSharedPointer<ProjectZone> global = run.project->globalZone();
    SqlRow row(*run.query);
    while (row.next()) {
        const int id = row.reference(QStringLiteral("userId"));
        const QSharedPointer<User> user = id >= 0 && id < settings->getUsersCount() ? settings->getUserAt(id) : nullptr;
        const int zonePosition = row.reference(QStringLiteral("zonePosition"));
        const int masterPosition = row.reference(QStringLiteral("masterPosition"));
        QList<QSharedPointer<ProjectZone>> zones = user ? user->getAllowedZones() : QList<QSharedPointer<ProjectZone>>();
        QList<QSharedPointer<ProjectZone>> masters =
            user ? user->getAllowedMasterZones() : QList<QSharedPointer<ProjectZone>>();
        if (!user || !global || zonePosition < -1 || zonePosition > zones.size() || masterPosition < -1
            || masterPosition > masters.size()) {
            projectReaderSkip("userGlobalZone", QStringLiteral("no user %1 or no such place in its zones")
                                                    .arg(projectReaderStoredRef(id, row, "userId")));
            continue;
        }
        if (zonePosition >= 0 && !zones.contains(global)) {
            zones.insert(zonePosition, global);
            user->setAllowedZones(zones);
        }
        if (masterPosition >= 0 && !masters.contains(global)) {
            masters.insert(masterPosition, global);
            user->setAllowedMasterZones(masters);
        }
    }
}

bool ProjectReader::readSceneProgramGroups(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sceneProgramGroup ORDER BY groupIndex;")))
        return fail(run, "Error reading scene program groups from database");
    SqlRow row(*run.query);
    ProjectReaderSequence positions("sceneProgramGroup", "groupIndex");
    while (row.next()) {
        positions.check(row);
        const auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        group->setName(row.text(QStringLiteral("name")));
        group->setDescription(row.text(QStringLiteral("description")));
        run.project->addProjectSceneProgramGroup(group);
    }
    return true;
}

// ---- PID controllers, downloaded images ------------------------------------------------

void ProjectReader::readPidControllers(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM pidController ORDER BY number")))
        return;
    SqlRow row(*run.query);
    ProjectReaderSequence numbers("pidController", "number");
    // The gains and limits go to the controller as 32-bit floats.
    const double gain = double(std::numeric_limits<float>::max());
    int rows = 0;
    while (row.next()) {
        ++rows;
        const QSharedPointer<PIDController> pid = run.project->getPIDControllerAt(numbers.check(row));
        const int inputType = row.integer(QStringLiteral("inputType"));
        const int setpointType = row.integer(QStringLiteral("setpointType"));
        const int outputType = row.integer(QStringLiteral("outputType"));
        if (!pid || !projectReaderIsEnumValue<PIDController::InputType>(inputType)
            || !projectReaderIsEnumValue<PIDController::InputType>(setpointType)
            || !projectReaderIsEnumValue<PIDController::OutputType>(outputType)) {
            projectReaderSkip("pidController", QStringLiteral("no such controller or type"));
            continue;
        }
        pid->setActive(row.flag(QStringLiteral("active")));
        pid->setKp(row.real(QStringLiteral("kp"), -gain, gain));
        pid->setKi(row.real(QStringLiteral("ki"), -gain, gain));
        pid->setKd(row.real(QStringLiteral("kd"), -gain, gain));
        pid->setInputType(PIDController::InputType(inputType));
        pid->setSetpointType(PIDController::InputType(setpointType));
        pid->setOutputType(PIDController::OutputType(outputType));
        // Inputs and outputs are the family's, numbered from 1; a constant setpoint is a DMX
        // level; a control output has no number.
        const QString family = run.project->getDriverType();
        const QPair<int, int> input = PIDController::inputNumberRange(family, PIDController::InputType(inputType));
        const QPair<int, int> setpoint = PIDController::inputNumberRange(family, PIDController::InputType(setpointType));
        const std::optional<QPair<int, int>> output =
            PIDController::outputNumberRange(family, PIDController::OutputType(outputType));
        pid->setInputValue(row.number(QStringLiteral("inputValue"), input.first, input.second));
        pid->setSetpointValue(row.number(QStringLiteral("setpointValue"), setpoint.first, setpoint.second));
        pid->setOutputValue(output ? row.number(QStringLiteral("outputValue"), output->first, output->second)
                                   : row.integer(QStringLiteral("outputValue")));
        pid->setDirectValue(row.flag(QStringLiteral("directValue")));
        pid->setAntiWindupHi(row.real(QStringLiteral("antiWindupHi"), -gain, gain));
        pid->setAntiWindupLow(row.real(QStringLiteral("antiWindupLow"), -gain, gain));
    }
    if (rows < run.project->getPIDControllerCount())
        projectReaderNote(QStringLiteral("pidController"),
                          QStringLiteral("rows for %1 of the %2 PID controllers, the others keep their defaults")
                              .arg(rows)
                              .arg(run.project->getPIDControllerCount()),
                          kProjectReaderNoRow);
}

namespace {

// A downloaded image, read whole when the device is handed over closed; at most one byte
// more than `expected`, so an oversized device is told apart without reading all of it.
QByteArray projectReaderImage(const QSharedPointer<QIODevice>& device, int expected)
{
    if (!device || device->isOpen() || !device->open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = device->read(qint64(expected) + 1);
    device->close();
    return bytes;
}

} // namespace

void ProjectReader::applyImages(Run& run)
{
    // Read on every file, as the stamp decides whether downloaded images fit it.
    const QString stamp = configBinVersion(run.db);
    if (run.binFiles.isEmpty() || stamp != QLatin1String("1.1.0"))
        return;
    Project* project = run.project;
    const std::unique_ptr<ProjectStruct> image(
        ProjectStructFactory::createProjectStruct(run.deviceType, project, 0, 0, {}));
    if (!image)
        return;
    const QByteArray config = projectReaderImage(run.binFiles.value(0), image->getConfigSize());
    const QByteArray values = projectReaderImage(run.binFiles.value(1), image->getScenesValuesSize());
    // Both images, each of exactly the size this model and project give it, or none:
    // half a download or another model's image would scramble the values.
    QString error;
    if (run.binFiles.size() < 2 || config.size() != image->getConfigSize()
        || values.size() != image->getScenesValuesSize() || !image->checkConfigImage(config, &error)) {
        projectReaderNote(QStringLiteral("downloaded images"),
                          QStringLiteral("they do not fit the project and were not applied: "
                              "configuration %1 bytes (expected %2), scene values %3 bytes (expected %4). %5")
                              .arg(config.size())
                              .arg(image->getConfigSize())
                              .arg(values.size())
                              .arg(image->getScenesValuesSize())
                              .arg(error)
                              .trimmed());
        return;
    }
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        image->updateFromBin(project->getProjectSceneAt(i), config, values);
    for (int i = 0; i < project->getProjectMasksCount(); ++i)
        image->updateFromBin(project->getProjectMaskAt(i), config);
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        image->updateFromBin(project->getProjectProgramAt(i), config);
    for (int i = 0; i < project->getProjectMoviesCount(); ++i)
        image->updateFromBin(project->getProjectMovieAt(i), config);
    for (int i = 0; i < project->getProjectZonesCount(); ++i)
        image->updateFromBin(project->getProjectZoneAt(i), config);
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        if (event && event->getEventType() == ProjectEvent::TimeEvent)
            image->updateFromBin(event, config);
    }
}

// ---- Controllers ------------------------------------------------------------------------

namespace {

// The values of a DmxChannel row the reader uses, in this order.
const char* const projectReaderChannelColumns[] = {"channelIndex", "minValue",   "maxValue",
                                                   "mode",         "masterable", "useMasterSmooth"};
constexpr int kProjectReaderChannelColumns = 6;
// Taken as numbers when read (the last as a flag, 0 or 1): a large file holds thousands.
struct ProjectReaderChannelRow
{
    std::array<int, kProjectReaderChannelColumns> values{};
    // Where the row is stored, for the notes: its place in the table from 0 where the table
    // was read in stored order (free to keep for thousands of rows), else its rowid.
    int place = -1;
    qint64 rowId = kProjectReaderNoRow;

    int operator[](int i) const { return values[size_t(i)]; }
    qint64 storedRowId() const { return place >= 0 ? projectReaderRowIdAt(QStringLiteral("DmxChannel"), place) : rowId; }
};

// The positions of the channel columns, and of the rowid last.
void projectReaderChannelPositions(const QSqlRecord& record, int (&positions)[kProjectReaderChannelColumns + 1])
{
    for (int i = 0; i < kProjectReaderChannelColumns; ++i)
        positions[i] = record.indexOf(QLatin1String(projectReaderChannelColumns[i]));
    positions[kProjectReaderChannelColumns] = record.indexOf(QLatin1String(kReadProblemRowIdColumn));
}

// What the number columns hold: a DMX value for the limits; the modes are checked
// against their enumerations where they are taken.
constexpr int kProjectReaderChannelLimits[kProjectReaderChannelColumns][2] = {
    {INT_MIN, INT_MAX}, {0, 255}, {0, 255}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}, {0, 1}};

// The values of the query's row; `inStoredOrder` where the query reads the whole table in
// rowid order.
ProjectReaderChannelRow projectReaderChannelValues(const QSqlQuery& query,
                                                   const int (&positions)[kProjectReaderChannelColumns + 1],
                                                   bool inStoredOrder)
{
    ProjectReaderChannelRow channel;
    if (inStoredOrder)
        channel.place = query.at();
    else if (positions[kProjectReaderChannelColumns] >= 0)
        channel.rowId = query.value(positions[kProjectReaderChannelColumns]).toLongLong();
    auto& values = channel.values;
    for (int i = 0; i < kProjectReaderChannelColumns; ++i) {
        if (positions[i] < 0)
            continue;
        const QVariant stored = query.value(positions[i]);
        const bool flag = i == kProjectReaderChannelColumns - 1;
        values[i] = flag ? int(stored.toBool()) : stored.toInt();
        QString problem = flag ? SqlRow::flagProblem(stored) : SqlRow::integerProblem(stored, values[i]);
        if (problem.isEmpty() && !flag && !stored.isNull()
            && (values[i] < kProjectReaderChannelLimits[i][0] || values[i] > kProjectReaderChannelLimits[i][1]))
            problem = QStringLiteral("%1 outside %2 to %3")
                          .arg(values[i])
                          .arg(kProjectReaderChannelLimits[i][0])
                          .arg(kProjectReaderChannelLimits[i][1]);
        if (!problem.isEmpty())
            SqlRow::noteValue(query.lastQuery(), channel.storedRowId(), QLatin1String(projectReaderChannelColumns[i]), problem,
                              stored.isNull() ? SqlRow::StoredNull : SqlRow::StoredOther);
    }
    return channel;
}

// The DmxChannel rows of every line, read in one pass in stored order: asking the table
// for one line's rows at a time scanned all of it once per line. Only where the key
// column has integer affinity (as the program writes it): there a row belongs to a line
// when its key is a number equal to the line's id, as SQLite compares them. Elsewhere
// `grouped` stays false and each line asks for its own rows.
struct ProjectReaderLineChannels
{
    bool grouped = false;
    QHash<int, QVector<ProjectReaderChannelRow>> rows;
    // The places of the rows whose key is no line id at all.
    QVector<int> unkeyed;

    void load(QSqlDatabase& db)
    {
        QSqlQuery info(db);
        info.setForwardOnly(true);
        if (!info.exec(QStringLiteral("PRAGMA table_info(DmxChannel);")))
            return;
        bool integerKey = false;
        while (info.next()) {
            if (info.value(1).toString() == QLatin1String("dmxUniverseId"))
                integerKey = info.value(2).toString().contains(QLatin1String("INT"), Qt::CaseInsensitive);
        }
        if (!integerKey)
            return;
        const QString select = SqlRow::withRowId(QStringLiteral("SELECT * FROM DmxChannel ORDER BY rowid;"));
        // Thousands of rows: straight from SQLite where the connection allows.
        SqliteRows direct(db, select);
        if (direct.isValid()) {
            loadDirect(direct);
            return;
        }
        QSqlQuery all(db);
        all.setForwardOnly(true);
        if (!all.exec(select))
            return;
        const QSqlRecord record = all.record();
        const int key = record.indexOf(QStringLiteral("dmxUniverseId"));
        int positions[kProjectReaderChannelColumns + 1];
        projectReaderChannelPositions(record, positions);
        while (all.next()) {
            int id = 0;
            if (lineKey(all.value(key), id))
                rows[id].append(projectReaderChannelValues(all, positions, true));
            else
                unkeyed.append(all.at());
        }
        grouped = true;
    }

    // The same rows and keys as above, read without Qt SQL.
    void loadDirect(SqliteRows& all)
    {
        const int key = all.column("dmxUniverseId");
        int positions[kProjectReaderChannelColumns];
        for (int i = 0; i < kProjectReaderChannelColumns; ++i)
            positions[i] = all.column(projectReaderChannelColumns[i]);
        while (all.next()) {
            int id = 0;
            if (!lineKey(all.value(key), id)) {
                unkeyed.append(all.at());
                continue;
            }
            ProjectReaderChannelRow channel;
            channel.place = all.at();
            for (int i = 0; i < kProjectReaderChannelColumns; ++i) {
                if (positions[i] >= 0)
                    channel.values[size_t(i)] = i == kProjectReaderChannelColumns - 1
                                                    ? int(all.flag(positions[i]))
                                                    : all.number(positions[i], kProjectReaderChannelLimits[i][0],
                                                                 kProjectReaderChannelLimits[i][1]);
            }
            rows[id].append(channel);
        }
        // On a damaged table the lines read their rows one by one, as without this pass.
        if (all.failed()) {
            rows.clear();
            unkeyed.clear();
            return;
        }
        grouped = true;
    }

    // The line a row's key names: an integer, or a real without fraction, in int range.
    static bool lineKey(const QVariant& stored, int& id)
    {
        qint64 number = 0;
        switch (stored.type()) {
        case QVariant::Int:
        case QVariant::LongLong:
            number = stored.toLongLong();
            break;
        case QVariant::Double: {
            const double real = stored.toDouble();
            if (real != std::floor(real) || std::fabs(real) > 2147483647.0)
                return false;
            number = qint64(real);
            break;
        }
        default:
            return false;
        }
        if (number < INT_MIN || number > INT_MAX)
            return false;
        id = int(number);
        return true;
    }
};

const QList<SqliteUtils::Column>& projectReaderLegacyDriverColumns()
{
    static const QList<SqliteUtils::Column> columns{
        {QStringLiteral("id"), QStringLiteral("INTEGER")},
        {QStringLiteral("name"), QStringLiteral("TEXT")},
        {QStringLiteral("description"), QStringLiteral("TEXT")},
        {QStringLiteral("channelsNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("address"), QStringLiteral("INTEGER")},
        {QStringLiteral("isMaster"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("dmxInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useDMXin"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("mtbf"), QStringLiteral("INTEGER")},
        {QStringLiteral("analogOutputs"), QStringLiteral("INTEGER")},
        {QStringLiteral("modbusInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useModbus"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("timingSynchronisation"), QStringLiteral("TEXT")},
    };
    return columns;
}

const QList<SqliteUtils::Column>& projectReaderCurrentDriverColumns()
{
    static const QList<SqliteUtils::Column> columns{
        {QStringLiteral("id"), QStringLiteral("INTEGER")},
        {QStringLiteral("name"), QStringLiteral("TEXT")},
        {QStringLiteral("description"), QStringLiteral("TEXT")},
        {QStringLiteral("address"), QStringLiteral("INTEGER")},
        {QStringLiteral("isMaster"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("dmxInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useDMXin"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("analogOutputs"), QStringLiteral("INTEGER")},
        {QStringLiteral("modbusInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useModbus"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("timingSynchronisation"), QStringLiteral("INTEGER")},
    };
    return columns;
}

bool projectReaderHasTable(QSqlDatabase& db, const QString& table)
{
    if (const ProjectReader::Run* run = projectReaderCurrentRun)
        return run->tables.contains(table);
    return SqliteUtils::tableList(db).contains(table);
}

// Notes why a query of the controller step failed; false, for the step to return.
bool projectReaderQueryFailed(QSqlDatabase& db, const QString& table)
{
    projectReaderNote(table, projectReaderHasTable(db, table)
                                 ? QStringLiteral("the table cannot be read: %1").arg(projectReaderSqliteError(db))
                                 : QStringLiteral("table missing"),
                      kProjectReaderNoRow);
    return false;
}

// The controller a drivers row configures: the master, or a new slave (at most the
// limit; further slave rows give none).
QSharedPointer<Driver> projectReaderDriverFor(const SqlRow& row, Project* project)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    if (row.flag(QStringLiteral("isMaster")))
        return settings->getMasterDriver();
    if (settings->getSlaveDriverCount() >= ProjectReader::kMaxSlaveDrivers) {
        projectReaderSkip("drivers", QStringLiteral("more than %1 slave controllers").arg(ProjectReader::kMaxSlaveDrivers),
                          row.rowId());
        return {};
    }
    const auto slave = QSharedPointer<Driver>::create(project->getDriverType(), false);
    settings->addSlaveDriver(slave);
    return slave;
}

// The settings both layouts share, in their order. The master's row holds its input
// counts and uses; a slave's holds NULL there (its DMX input settings are kept apart),
// and a value in it is taken as the slave's all the same.
void projectReaderDriverCounts(const SqlRow& row, Project* project, Driver* driver, bool master)
{
    const auto stored = [&row, master](const QString& column) {
        return row.has(column) && (master || !row.value(column).isNull());
    };
    if (stored(QStringLiteral("dmxInChanNo"))) {
        const int dmxInputs = row.number(QStringLiteral("dmxInChanNo"), 0, ProjectReader::kMaxDmxInputs);
        if (dmxInputs >= 0 && dmxInputs <= ProjectReader::kMaxDmxInputs)
            driver->setDMXinputsCount(dmxInputs);
    }
    if (stored(QStringLiteral("useDMXin")))
        driver->setUseDMXinput(row.flag(QStringLiteral("useDMXin")));
    if (master && row.has(QStringLiteral("modbusInChanNo"))) {
        const int modbus = row.number(QStringLiteral("modbusInChanNo"), 0, ProjectReader::kMaxModbusInputs);
        if (modbus >= 0 && modbus <= ProjectReader::kMaxModbusInputs && project->getSystemSettings()->getModbusConfig())
            project->getSystemSettings()->getModbusConfig()->setInputsCount(modbus);
    }
    if (row.has(QStringLiteral("analogOutputs"))) {
        const int outputs = row.number(QStringLiteral("analogOutputs"), 0, ProjectReader::kMaxAnalogOutputs);
        if (outputs >= 0 && outputs <= ProjectReader::kMaxAnalogOutputs)
            driver->setAnalogOutputsCount(qMax(outputs, driver->getAnalogOutputsCount()));
    }
}

// A controller's address as the family numbers its controllers: the master 0, a slave from
// 1 to the most slaves any mode of the program offers (developer mode's range of the
// controllers page). Any other stored value is one no controller of the family answers to:
// noted with what the file holds, and the controller takes the address a new one gets, 0
// for the master and its place for a slave.
void projectReaderDriverAddress(const SqlRow& row, const Project& project, Driver& driver, bool master)
{
    const int first = master ? 0 : 1;
    const int last = master ? 0 : ProjectDetails::getMaxSlavesCountInAnyMode(project.getDriverType());
    // Read here, not through the row, which would note a value that is no int as read as
    // something the controller does not take.
    const QVariant stored = row.value(QStringLiteral("address"));
    QString problem = SqlRow::integerProblem(stored);
    if (problem.isEmpty()) {
        const int address = stored.toInt();
        if (address >= first && address <= last) {
            driver.setAddress(address);
            return;
        }
        problem = last < first ? QStringLiteral("%1 of a slave controller, which the %2 family does not have")
                                     .arg(address)
                                     .arg(project.getDriverType())
                               : QStringLiteral("%1 outside %2 to %3").arg(address).arg(first).arg(last);
    }
    const int fallback = master ? 0 : project.getSystemSettings()->getSlaveDriverCount();
    projectReaderNote(QStringLiteral("drivers"), QStringLiteral("address: %1, %2 taken").arg(problem).arg(fallback),
                      row.rowId());
    driver.setAddress(fallback);
}

// `rowOf` gives the rowid of the value's row, asked for only when the value is noted.
template <typename Enum, typename Setter, typename RowOf>
void projectReaderSetEnum(int value, const char* what, Setter setter, const RowOf& rowOf)
{
    if (projectReaderIsEnumValue<Enum>(value))
        setter(Enum(value));
    else
        projectReaderNote(QString::fromLatin1(what).section(QLatin1Char(':'), 0, 0),
                          QStringLiteral("%1 %2 unknown, the default kept")
                              .arg(QString::fromLatin1(what).section(QLatin1Char(':'), 1).trimmed())
                              .arg(value),
                          rowOf());
}

} // namespace

bool ProjectReader::readDrivers(QSqlDatabase& db, Project* project)
{
    const QList<SqliteUtils::Column>& legacy = projectReaderLegacyDriverColumns();
    const QList<SqliteUtils::Column> columns = SqliteUtils::tableColumnNamesAndTypes(db, QStringLiteral("drivers"));
    const QList<SqliteUtils::Column> missingLegacy = SqliteUtils::missingColumns(columns, legacy);
    bool legacyLayout = true;
    for (const SqliteUtils::Column& column : missingLegacy) {
        if (legacy.indexOf(column) < legacy.size() - 4)
            legacyLayout = false;
    }
    if (legacyLayout)
        return readLegacyDrivers(db, project);
    const QList<SqliteUtils::Column> missing = SqliteUtils::missingColumns(columns, projectReaderCurrentDriverColumns());
    if (!missing.isEmpty()) {
        if (!projectReaderHasTable(db, QStringLiteral("drivers"))) {
            projectReaderNote(QStringLiteral("drivers"), QStringLiteral("table missing"), kProjectReaderNoRow);
        } else {
            QStringList names;
            for (const SqliteUtils::Column& column : missing)
                names << column.first;
            projectReaderNote(QStringLiteral("drivers"), QStringLiteral("the columns fit no layout of the program, %1 missing")
                                                             .arg(names.join(QStringLiteral(", "))), kProjectReaderNoRow);
        }
        return false;
    }
    return readCurrentDrivers(db, project);
}

bool ProjectReader::readLegacyDrivers(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!projectReaderExec(query, QStringLiteral("SELECT * FROM drivers ORDER BY id;")))
        return projectReaderQueryFailed(db, QStringLiteral("drivers"));
    SqlRow row(query);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    while (row.next()) {
        const bool master = row.flag(QStringLiteral("isMaster"));
        const QSharedPointer<Driver> driver = projectReaderDriverFor(row, project);
        if (!driver)
            continue;
        if (master && row.has(QStringLiteral("useModbus")))
            settings->setUseModbus(row.flag(QStringLiteral("useModbus")));
        driver->setName(row.text(QStringLiteral("name")));
        driver->setDescription(row.text(QStringLiteral("description")));
        driver->setDMXoutputsCount(qMax(0, row.integer(QStringLiteral("channelsNo"))));
        driver->setMasterDriver(master);
        projectReaderDriverAddress(row, *project, *driver, master);
        if (row.has(QStringLiteral("timingSynchronisation"))) {
            const int synchro =
                projectReaderKeyValue<Driver::TimingSynchronisation>(row.keyText(QStringLiteral("timingSynchronisation")));
            projectReaderSetEnum<Driver::TimingSynchronisation>(
                synchro, "drivers: timing synchronisation",
                [&driver](Driver::TimingSynchronisation value) { driver->setTimingSynchronisation(value); },
                [&row] { return row.rowId(); });
        }
        projectReaderDriverCounts(row, project, driver.data(), master);
    }

    if (!projectReaderExec(query, QStringLiteral("SELECT * FROM DMXoutChannel;")))
        return projectReaderQueryFailed(db, QStringLiteral("DMXoutChannel"));
    SqlRow channelRow(query);
    while (channelRow.next()) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(channelRow.integer(QStringLiteral("driverId")));
        const int number = channelRow.integer(QStringLiteral("channelNo"));
        const QSharedPointer<DMXchannelConfig> channel =
            driver && number >= 0 && number < driver->getDmxLineCount() * DMXoutConfig::kChannelsPerLine
                ? driver->getDMXoutput(number)
                : nullptr;
        if (!channel) {
            projectReaderSkip("DMXoutChannel", QStringLiteral("no channel %1").arg(number), channelRow.rowId());
            continue;
        }
        channel->setName(channelRow.text(QStringLiteral("name")));
        channel->setDescription(channelRow.text(QStringLiteral("description")));
        channel->setRange(channelRow.integer(QStringLiteral("minValue")), channelRow.integer(QStringLiteral("maxValue")));
        channel->setHysteresis(channelRow.integer(QStringLiteral("hystLvlDn")), channelRow.integer(QStringLiteral("hystLvlUp")));
        // Older files lack these columns: nothing to read, nothing lost.
        if (channelRow.has(QStringLiteral("mode")))
            projectReaderSetEnum<DMXchannelConfig::Mode>(
                projectReaderKeyValue<DMXchannelConfig::Mode>(channelRow.keyText(QStringLiteral("mode"))),
                "DMXoutChannel: mode", [&channel](DMXchannelConfig::Mode value) { channel->setMode(value); },
                [&channelRow] { return channelRow.rowId(); });
        if (channelRow.has(QStringLiteral("masterable")))
            projectReaderSetEnum<DMXchannelConfig::Masterable>(
                projectReaderKeyValue<DMXchannelConfig::Masterable>(channelRow.keyText(QStringLiteral("masterable"))),
                "DMXoutChannel: masterable",
                [&channel](DMXchannelConfig::Masterable value) { channel->setMasterable(value); },
                [&channelRow] { return channelRow.rowId(); });
        if (channelRow.has(QStringLiteral("useMasterSmooth")))
            channel->setUseMasterSmooth(channelRow.flag(QStringLiteral("useMasterSmooth")));
    }
    return true;
}

bool ProjectReader::readCurrentDrivers(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!projectReaderExec(query, QStringLiteral("SELECT * FROM drivers ORDER BY id;")))
        return projectReaderQueryFailed(db, QStringLiteral("drivers"));
    // Without these tables every line would go out with the defaults instead of its settings.
    // One line says so: the rows each line then lacks follow from it and are not noted apart.
    const bool lineTable = projectReaderHasTable(db, QStringLiteral("DmxUniverse"));
    const bool channelTable = projectReaderHasTable(db, QStringLiteral("DmxChannel"));
    for (const QString& table : {QStringLiteral("DmxUniverse"), QStringLiteral("DmxChannel")}) {
        if (!projectReaderHasTable(db, table))
            projectReaderNote(table, QStringLiteral("table missing, the DMX lines keep their default settings"), kProjectReaderNoRow);
    }
    SqlRow row(query);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    // The controllers by the id of their row: the master 0, the slaves after it.
    QMap<int, QSharedPointer<Driver>> byId;
    ProjectReaderSequence ids("drivers", "id");
    bool masterRead = false;
    while (row.next()) {
        const int id = ids.check(row);
        const bool master = row.flag(QStringLiteral("isMaster"));
        if (master && masterRead) {
            projectReaderSkip("drivers", QStringLiteral("a second master controller"), row.rowId());
            continue;
        }
        const QSharedPointer<Driver> driver = projectReaderDriverFor(row, project);
        if (!driver)
            continue;
        masterRead = masterRead || master;
        if (master)
            settings->setUseModbus(row.flag(QStringLiteral("useModbus")));
        driver->setName(row.text(QStringLiteral("name")));
        driver->setDescription(row.text(QStringLiteral("description")));
        driver->setMasterDriver(master);
        projectReaderDriverAddress(row, *project, *driver, master);
        projectReaderSetEnum<Driver::TimingSynchronisation>(
            row.integer(QStringLiteral("timingSynchronisation")), "drivers: timing synchronisation",
            [&driver](Driver::TimingSynchronisation value) { driver->setTimingSynchronisation(value); },
                [&row] { return row.rowId(); });
        projectReaderDriverCounts(row, project, driver.data(), master);
        if (!byId.contains(id))
            byId.insert(id, driver);
    }
    if (!masterRead)
        projectReaderNote(QStringLiteral("drivers"), QStringLiteral("no row for the master controller, its settings are not read"),
                          kProjectReaderNoRow);

    // The lines in one pass, in the order of their ids; each names its controller.
    ProjectReaderLineChannels lineChannels;
    lineChannels.load(db);
    QSqlQuery channels(db);
    channels.setForwardOnly(true);
    QSet<qint64> linesRead;
    QSet<int> lineIdsRead;
    QSqlQuery lines(db);
    lines.setForwardOnly(true);
    if (lineTable && projectReaderExec(lines, QStringLiteral("SELECT * FROM DmxUniverse ORDER BY id;"))) {
        SqlRow lineRow(lines);
        ProjectReaderSequence lineIds("DmxUniverse", "id");
        ProjectReaderSequence indexes("DmxUniverse", "universeIndex");
        while (lineRow.next()) {
            const int lineId = lineIds.check(lineRow);
            const int driverId = lineRow.integer(QStringLiteral("driverId"));
            const QSharedPointer<Driver> driver = byId.value(driverId);
            const int index = indexes.check(lineRow, driverId);
            const qint64 key = projectReaderPair(driverId, index);
            const QSharedPointer<DMXoutConfig> line =
                driver && index >= 0 && index < driver->getDmxLineCount() && !linesRead.contains(key)
                    ? driver->getDmxLine(index)
                    : nullptr;
            if (!line) {
                projectReaderSkip("DmxUniverse", QStringLiteral("no line %1 of controller %2").arg(qint64(index) + 1).arg(driverId),
                                  lineRow.rowId());
                continue;
            }
            linesRead.insert(key);
            lineIdsRead.insert(lineId);
            // Microseconds in the controller's 16-bit field.
            line->setMtbf(lineRow.number(QStringLiteral("mtbf"), 0, 0xFFFF));
            // At most the family's channels; a line holds no more than 512 in any case.
            const int most = DMXoutConfig::maxChannelCount(project->getDriverType());
            line->setDmxChannelCount(qBound(0, lineRow.number(QStringLiteral("channelCount"), 0, most),
                                            int(DMXoutConfig::kChannelsPerLine)));
            const int expected = qMin(line->dmxChannelCount(), line->outputConfigCount());
            std::vector<bool> channelsRead(size_t(qMax(0, expected)), false);
            // A line's rows run channel by channel from 0 (counted wide: the channel after the
            // largest int is none).
            qint64 position = 0;
            const auto applyChannel = [&line, &channelsRead, &position](const ProjectReaderChannelRow& values) {
                const int channelIndex = values[0];
                if (channelIndex != position)
                    projectReaderNote(QStringLiteral("DmxChannel"),
                                      QStringLiteral("channelIndex: %1 where %2 follows, the rows are out of step")
                                          .arg(channelIndex)
                                          .arg(position),
                                      values.storedRowId());
                position = qMax(position, qint64(channelIndex)) + 1;
                if (channelIndex < 0 || channelIndex >= DMXoutConfig::kChannelsPerLine
                    || channelIndex >= line->outputConfigCount()) {
                    projectReaderSkip("DmxChannel", QStringLiteral("no channel %1").arg(channelIndex),
                                      values.storedRowId());
                    return;
                }
                if (size_t(channelIndex) < channelsRead.size())
                    channelsRead[size_t(channelIndex)] = true;
                // As values: making every channel's object would cost more than the rest.
                DMXchannelConfig::Settings channel = line->outputSettings(channelIndex);
                channel.minValue = values[1];
                channel.maxValue = values[2];
                projectReaderSetEnum<DMXchannelConfig::Mode>(
                    values[3], "DmxChannel: mode", [&channel](DMXchannelConfig::Mode mode) { channel.mode = mode; },
                    [&values] { return values.storedRowId(); });
                projectReaderSetEnum<DMXchannelConfig::Masterable>(
                    values[4], "DmxChannel: masterable",
                    [&channel](DMXchannelConfig::Masterable masterable) { channel.masterable = masterable; },
                    [&values] { return values.storedRowId(); });
                channel.useMasterSmooth = values[5] != 0;
                line->setOutputSettings(channelIndex, channel);
            };
            if (lineChannels.grouped) {
                for (const ProjectReaderChannelRow& values : lineChannels.rows.value(lineId))
                    applyChannel(values);
            } else if (projectReaderPrepare(channels,
                                            QStringLiteral("SELECT * FROM DmxChannel WHERE dmxUniverseId = :dmxUniverseId;"))) {
                channels.bindValue(QStringLiteral(":dmxUniverseId"), lineId);
                if (channels.exec()) {
                    int positions[kProjectReaderChannelColumns + 1];
                    projectReaderChannelPositions(channels.record(), positions);
                    while (channels.next())
                        applyChannel(projectReaderChannelValues(channels, positions, false));
                }
            }
            const int unread = int(std::count(channelsRead.begin(), channelsRead.end(), false));
            if (unread > 0 && channelTable)
                projectReaderNote(QStringLiteral("DmxChannel"),
                                  QStringLiteral("no row for %1 of the %2 channels of line %3 of controller %4, "
                                                 "they keep their default limits and modes")
                                      .arg(unread)
                                      .arg(expected)
                                      .arg(index + 1)
                                      .arg(driverId),
                                  kProjectReaderNoRow);
        }
    }
    // The file holds a row for every line.
    for (auto it = byId.constBegin(); lineTable && it != byId.constEnd(); ++it) {
        for (int i = 0; it.value() && i < it.value()->getDmxLineCount(); ++i) {
            if (!linesRead.contains(projectReaderPair(it.key(), i)))
                projectReaderNote(QStringLiteral("DmxUniverse"), QStringLiteral("no row for line %1 of controller %2, "
                                                                                "its settings are not read")
                                                                     .arg(i + 1)
                                                                     .arg(it.key()),
                                  kProjectReaderNoRow);
        }
    }
    // Channel rows that name no line read are lost settings of some line (without the line
    // table, all are: said once above).
    if (lineChannels.grouped && lineTable) {
        QVector<int> strays = lineChannels.unkeyed;
        for (auto it = lineChannels.rows.constBegin(); it != lineChannels.rows.constEnd(); ++it) {
            if (!lineIdsRead.contains(it.key())) {
                for (const ProjectReaderChannelRow& values : it.value())
                    strays.append(values.place);
            }
        }
        std::sort(strays.begin(), strays.end());
        for (int stray : qAsConst(strays))
            projectReaderSkip("DmxChannel", QStringLiteral("dmxUniverseId names no line"),
                              projectReaderRowIdAt(QStringLiteral("DmxChannel"), stray));
    }
    return true;
}

namespace {

// The statement with the rowids first; as written where the table has none.
bool projectReaderBindExec(QSqlQuery& query, const QString& sql, bool prepare)
{
    const QString withRowId = SqlRow::withRowId(sql);
    if (prepare)
        return query.prepare(withRowId) || (withRowId != sql && query.prepare(sql));
    return query.exec(withRowId) || (withRowId != sql && query.exec(sql));
}

} // namespace

bool projectReaderExec(QSqlQuery& query, const QString& sql) { return projectReaderBindExec(query, sql, false); }

bool projectReaderPrepare(QSqlQuery& query, const QString& sql) { return projectReaderBindExec(query, sql, true); }

QString ProjectReader::Run::orderedSelect(const QString& table, const QString& keys) const
{
    // The keys alone, in stored order: a cheap pass next to the read, and to sorting.
    SqliteRows stored(db, QStringLiteral("SELECT %2 FROM %1 ORDER BY rowid;").arg(table, keys));
    bool ordered = stored.isValid();
    const int count = ordered ? stored.columnCount() : 0;
    std::vector<qint64> previous(size_t(count), 0);
    std::vector<qint64> current(size_t(count), 0);
    for (bool first = true; ordered && stored.next(); first = false) {
        // Only whole numbers are compared here; any other key is left to SQLite's sort.
        for (int i = 0; i < count && ordered; ++i)
            ordered = stored.wholeNumber(i, &current[size_t(i)]);
        if (ordered && !first)
            ordered = !std::lexicographical_compare(current.begin(), current.end(), previous.begin(), previous.end());
        previous.swap(current);
    }
    if (ordered && !stored.failed())
        return SqlRow::withRowId(QStringLiteral("SELECT * FROM %1 ORDER BY rowid;").arg(table));
    return SqlRow::withRowId(QStringLiteral("SELECT * FROM %1 ORDER BY %2, rowid;").arg(table, keys));
}
