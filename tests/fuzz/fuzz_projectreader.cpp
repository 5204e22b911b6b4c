// Runs the project reader on mutated project files, in memory: nothing goes through the
// file system. An input that begins with the SQLite file header is read as a file as it
// is; any other input is taken as SQL run on a small valid project before the read, so
// the fuzzer mutates rows and schema rather than only the bytes of database pages.
//
// The small project is built once; each SQL input runs on its bytes, put back after it.
//
// `fuzz_projectreader --write-seeds=DIR` writes a small project file of every family
// (as the saver writes it) into DIR, and copies of the NV296 one with the limits of an int
// (and -1 and 0) in number columns, then exits: the seeds of tests/fuzz/corpus.
// `--write-limit-seeds=DIR` writes only the copies, from the NV296 seed DIR holds.

#include "core/controllerfamily.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "projectfile/projectfiledb.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The system's font library keeps a cache it never frees; the reader's embedded fonts
// reach it through Qt. Not ours to mend, so not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Each input frees what the last one allocated: a quarter of the default quarantine still
// holds many inputs' worth of freed memory for use-after-free reports, and keeps it in the
// cache instead of faulting in fresh pages at every input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }

namespace {

// The bytes of the small valid project that SQL inputs change.
QByteArray* minimalImage = nullptr;

// Runs statements on a file through a connection of its own; false when one fails.
bool runSql(const QString& path, const QStringList& statements)
{
    const QString connection = QStringLiteral("fuzz");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = true;
            for (const QString& statement : statements)
                ok = query.exec(statement) && ok;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A copy of the seed at `path` whose number columns hold `value` in the last row of each
// table; the tables a read cannot do without keep theirs, so that the read goes on to the
// others.
bool writeLimitSeed(const QString& path, const QString& copy, const QString& value)
{
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return false;
    QStringList statements;
    const QString connection = QStringLiteral("seed-columns");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(copy);
        if (!db.open())
            return false;
        QSqlQuery tables(db);
        QStringList names;
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        while (tables.next())
            names << tables.value(0).toString();
        const QStringList vital{QStringLiteral("project_version"), QStringLiteral("project"), QStringLiteral("drivers")};
        for (const QString& table : qAsConst(names)) {
            if (vital.contains(table))
                continue;
            QSqlQuery columns(db);
            columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            QStringList sets;
            while (columns.next()) {
                const QString type = columns.value(2).toString().toUpper();
                // A key SQLite keeps unique takes no value another row may hold.
                if (columns.value(5).toInt() != 0)
                    continue;
                if (type.startsWith(QLatin1String("INT")) || type.startsWith(QLatin1String("BOOL")) || type == QLatin1String("REAL"))
                    sets << QStringLiteral("\"%1\" = %2").arg(columns.value(1).toString(), value);
            }
            if (!sets.isEmpty())
                statements << QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = (SELECT max(rowid) FROM \"%1\")")
                                  .arg(table, sets.join(QStringLiteral(", ")));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return runSql(copy, statements << QStringLiteral("VACUUM"));
}

// The copies of the NV296 seed in `folder` (it holds every table) with a limit each.
int writeLimitSeeds(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("seed.cfg296"));
    const QPair<const char*, const char*> limits[] = {
        {"max", "2147483647"}, {"min", "-2147483648"}, {"minusone", "-1"}, {"zero", "0"}};
    for (const auto& limit : limits) {
        const QString copy = QDir(folder).filePath(QStringLiteral("limits-%1.cfg296").arg(QLatin1String(limit.first)));
        if (!writeLimitSeed(path, copy, QLatin1String(limit.second))) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(copy));
            return 1;
        }
        std::printf("%s\n", qPrintable(copy));
    }
    return 0;
}

// Small projects of every family with a little of everything; 512-byte pages and no
// embedded font keep the files small enough for the fuzzer to mutate.
int writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    for (const ControllerFamily& family : ControllerFamily::all()) {
        ProjectFixture::Options options;
        options.family = family.name;
        options.slaves = family.name == QLatin1String("NV296") ? 1 : 0;
        options.universes = 1;
        options.scenes = 2;
        options.masks = 2;
        options.groups = 2;
        options.programs = 3;
        options.stepsPerProgram = 2;
        options.statuses = 2;
        options.zones = 2;
        options.users = 2;
        options.delays = 2;
        options.sequences = 2;
        options.events = 2;
        options.fixtures = 2;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        // A row for every DMX and Modbus input and every DMX channel would be most of the
        // file: a few of each give the fuzzer the same structure at a fraction of the cost.
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        for (int i = 0; i < settings->getDriverCount(); ++i) {
            const QSharedPointer<Driver> driver = settings->getDriverByNumber(i);
            driver->setDMXoutputsCount(ProjectDetails::getMinDMXoutCount(family.name));
            if (driver->isMasterDriver())
                driver->setDMXinputsCount(qMin(2, driver->getDMXinputsCount()));
        }
        if (settings->getModbusConfig())
            settings->getModbusConfig()->setInputsCount(qMin(2, settings->getModbusConfig()->getInputsCount()));
        const QString path = QDir(folder).filePath(QStringLiteral("seed.") + family.suffixes().value(0));
        ProjectSaver saver;
        if (!saver.saveProject(project.get(), path)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(saver.errorString()));
            return 1;
        }
        // The embedded label font is most of the file and feeds the font engine, not the reader.
        runSql(path, {QStringLiteral("DELETE FROM Tp_FontData"), QStringLiteral("PRAGMA page_size = 512"),
                      QStringLiteral("VACUUM")});
        std::printf("%s\n", qPrintable(path));
    }
    return writeLimitSeeds(folder);
}

// The connection SQL inputs run on. It is kept from one input to the next so that the
// minimal project's schema is parsed once, not for every input: after each input the
// minimal project's bytes are written back under it (SQLite sees the changed file
// counter and drops its cached pages). An input that changes the schema, or may leave
// state in the connection itself (a pragma, a temporary object, statistics), gets a
// fresh connection after it: the next input's statements are compiled against the
// schema they run on, and every input starts from the same state.
sqlite3* scratch = nullptr;
bool scratchStateChanged = false;

// What one SQL input may make SQLite do, so that a statement that never ends (a recursive
// query that does not count, a join of everything with everything) or fills memory stops
// instead of the run: its virtual machine steps, the size of the project it leaves (as
// many rows as the reader is given by a large file), the length of one value, and the
// memory of all of SQLite's connections, the reader's included.
constexpr int kStepsPerTick = 1000;
constexpr int kTicksPerInput = 10000;
constexpr sqlite3_int64 kProjectBytes = 2 << 20;
constexpr int kValueBytes = 1 << 20;
constexpr sqlite3_int64 kSqliteHeapBytes = 256 << 20;

// The steps the current input has taken, in ticks; past the budget every statement of
// the input stops at its next tick.
int scratchTicks = 0;

int stopOverBudget(void*)
{
    return ++scratchTicks > kTicksPerInput ? 1 : 0;
}

// The statements may change the database in memory and nothing else: no other file is
// attached (ATTACH, VACUUM INTO go through the same check). The functions that report
// the connection's earlier changes are refused: they would give each input the last
// one's counts. So are the pragmas that would lift the bounds above: temporary tables on
// disk, SQLite's heap limits (which would also hold for the inputs after).
int fuzzAuthorizer(void*, int action, const char* first, const char* second, const char*, const char*)
{
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_PRAGMA:
        for (const char* name : {"temp_store", "temp_store_directory", "hard_heap_limit", "soft_heap_limit"}) {
            if (first && sqlite3_stricmp(first, name) == 0)
                return SQLITE_DENY;
        }
        scratchStateChanged = true;
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        for (const char* name : {"changes", "total_changes", "last_insert_rowid"}) {
            if (second && sqlite3_stricmp(second, name) == 0)
                return SQLITE_DENY;
        }
        return SQLITE_OK;
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
        scratchStateChanged = true;
        return SQLITE_OK;
    default:
        Q_UNUSED(first)
        return SQLITE_OK;
    }
}

void closeScratch()
{
    sqlite3_close(scratch);
    scratch = nullptr;
}

// A connection on a copy of the minimal project; false when SQLite cannot give one.
bool openScratch()
{
    closeScratch();
    scratchStateChanged = false;
    if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        closeScratch();
        return false;
    }
    const auto size = sqlite3_int64(minimalImage->size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(size)));
    if (!copy) {
        closeScratch();
        return false;
    }
    std::memcpy(copy, minimalImage->constData(), size_t(size));
    const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    if (sqlite3_deserialize(scratch, "main", copy, size, size, flags) != SQLITE_OK) {
        closeScratch();
        return false;
    }
    sqlite3_int64 projectBytes = kProjectBytes;
    if (sqlite3_file_control(scratch, "main", SQLITE_FCNTL_SIZE_LIMIT, &projectBytes) != SQLITE_OK
        || sqlite3_exec(scratch, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK) {
        closeScratch();
        return false;
    }
    sqlite3_limit(scratch, SQLITE_LIMIT_LENGTH, kValueBytes);
    sqlite3_progress_handler(scratch, kStepsPerTick, stopOverBudget, nullptr);
    sqlite3_set_authorizer(scratch, fuzzAuthorizer, nullptr);
    return true;
}

// Puts the minimal project back under the connection once an input is done with it.
bool resetScratch()
{
    if (!sqlite3_get_autocommit(scratch))
        sqlite3_exec(scratch, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_file* file = nullptr;
    if (scratchStateChanged || !sqlite3_get_autocommit(scratch)
        || sqlite3_file_control(scratch, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return openScratch();
    const int size = minimalImage->size();
    sqlite3_int64 current = 0;
    if (file->pMethods->xFileSize(file, &current) != SQLITE_OK
        || (current > size && file->pMethods->xTruncate(file, size) != SQLITE_OK)
        || file->pMethods->xWrite(file, minimalImage->constData(), size, 0) != SQLITE_OK)
        return openScratch();
    return true;
}

// The statements of `input` run on the minimal project; its bytes after them, or null
// when SQLite gave none. The buffer is SQLite's: free it with sqlite3_free.
unsigned char* changedMinimal(const QByteArray& input, sqlite3_int64* length)
{
    *length = 0;
    if (!scratch && !openScratch())
        return nullptr;
    scratchTicks = 0;
    for (const QByteArray& part : input.split(';')) {
        // A copy of its own ends in a NUL; a part of the fuzzer's bytes does not.
        const QByteArray statement(part.constData(), part.size());
        sqlite3_exec(scratch, statement.constData(), nullptr, nullptr, nullptr);
    }
    // Putting the minimal project back is not the input's to stop.
    scratchTicks = 0;
    unsigned char* bytes = sqlite3_serialize(scratch, "main", length, 0);
    if (!resetScratch())
        closeScratch();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Without a sanitizer: the heap's top is not handed back to the system after every
    // input only to be asked for again by the next one.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Without this, the C library looks at the zone file again at every local time
    // conversion (each date the reader parses); the named file is the one it reads anyway.
    if (qgetenv("TZ").isNull())
        qputenv("TZ", ":/etc/localtime");
    // One thread uses SQLite here: no lock on a connection. Its allocations are counted,
    // for the heap limit.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_hard_heap_limit64(kSqliteHeapBytes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app)
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    for (int i = 1; i < *argc; ++i) {
        const char* prefix = "--write-seeds=";
        if (std::strncmp((*argv)[i], prefix, std::strlen(prefix)) == 0)
            std::exit(writeSeeds(QString::fromLocal8Bit((*argv)[i] + std::strlen(prefix))));
        const char* limitPrefix = "--write-limit-seeds=";
        if (std::strncmp((*argv)[i], limitPrefix, std::strlen(limitPrefix)) == 0)
            std::exit(writeLimitSeeds(QString::fromLocal8Bit((*argv)[i] + std::strlen(limitPrefix))));
    }
    // Written once to a file, the only one the target writes, and kept as bytes; small
    // pages keep the copy each SQL input starts from small. As in the seeds, its DMX line
    // counts a few channels rather than 512: the same rows for the statements to change,
    // at a fraction of the reading.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("minimal.nvp"));
    QFile file(path);
    if (!dir.isValid() || !projectfiledb::writeMinimal(path)
        || !runSql(path, {QStringLiteral("DELETE FROM DmxChannel WHERE channelIndex >= 4"),
                          QStringLiteral("UPDATE DmxUniverse SET channelCount = 4"),
                          QStringLiteral("PRAGMA page_size = 512"), QStringLiteral("VACUUM")})
        || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot build the minimal project\n");
        std::exit(1);
    }
    minimalImage = new QByteArray(file.readAll());
    std::atexit([] {
        closeScratch();
        delete minimalImage;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const bool database = input.startsWith(QByteArray("SQLite format 3\0", 16));
    sqlite3_int64 length = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> changed(database ? nullptr : changedMinimal(input, &length),
                                                           sqlite3_free);
    const QByteArray bytes =
        database ? input : QByteArray::fromRawData(reinterpret_cast<const char*>(changed.get()), int(length));
    ProjectReader reader;
    std::unique_ptr<Project> project(reader.readProjectData(bytes, QStringLiteral("input.nvp")));
    // The problems are texts the caller prints: build them.
    ProjectReader::problemsText(reader.getProblems());
    return 0;
}
