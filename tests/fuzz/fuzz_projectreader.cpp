// Runs the project reader on mutated project files, in memory: nothing goes through the
// file system. An input that begins with the SQLite file header is read as a file as it
// is; any other input is taken as SQL run on a small valid project before the read, so
// the fuzzer mutates rows and schema rather than only the bytes of database pages.
//
// The small project is built once; each SQL input runs on a copy of its bytes.
//
// `fuzz_projectreader --write-seeds=DIR` writes a small project file of every family
// (as the saver writes it) into DIR and exits: the seeds of tests/fuzz/corpus.

#include "core/controllerfamily.h"
#include "model/project.h"
#include "projectfile/projectfiledb.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The system's font library keeps a cache it never frees; the reader's embedded fonts
// reach it through Qt. Not ours to mend, so not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// The bytes of the small valid project that SQL inputs change.
QByteArray* minimalImage = nullptr;

// Runs statements on a file through a connection of its own.
void runSql(const QString& path, const QStringList& statements)
{
    const QString connection = QStringLiteral("fuzz");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            for (const QString& statement : statements)
                query.exec(statement);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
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
    return 0;
}

// The statements may change the database in memory and nothing else: no other file is
// attached (ATTACH, VACUUM INTO go through the same check).
int fuzzAuthorizer(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// The minimal project changed by the statements of `input`, as the bytes of its file.
QByteArray changedMinimal(const QByteArray& input)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {};
    }
    const auto size = sqlite3_int64(minimalImage->size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(size)));
    QByteArray result;
    if (copy) {
        std::memcpy(copy, minimalImage->constData(), size_t(size));
        const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
        if (sqlite3_deserialize(db, "main", copy, size, size, flags) == SQLITE_OK) {
            sqlite3_set_authorizer(db, fuzzAuthorizer, nullptr);
            for (const QByteArray& statement : input.split(';'))
                sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr);
            sqlite3_int64 length = 0;
            unsigned char* bytes = sqlite3_serialize(db, "main", &length, 0);
            if (bytes)
                result = QByteArray(reinterpret_cast<const char*>(bytes), int(length));
            sqlite3_free(bytes);
        }
    }
    sqlite3_close(db);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app)
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    for (int i = 1; i < *argc; ++i) {
        const char* prefix = "--write-seeds=";
        if (std::strncmp((*argv)[i], prefix, std::strlen(prefix)) == 0)
            std::exit(writeSeeds(QString::fromLocal8Bit((*argv)[i] + std::strlen(prefix))));
    }
    // Written once to a file, the only one the target writes, and kept as bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("minimal.nvp"));
    QFile file(path);
    if (!dir.isValid() || !projectfiledb::writeMinimal(path) || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot build the minimal project\n");
        std::exit(1);
    }
    minimalImage = new QByteArray(file.readAll());
    std::atexit([] { delete minimalImage; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const bool database = input.startsWith(QByteArray("SQLite format 3\0", 16));
    const QByteArray bytes = database ? input : changedMinimal(input);
    ProjectReader reader;
    std::unique_ptr<Project> project(reader.readProjectData(bytes, QStringLiteral("input.nvp")));
    // The problems are texts the caller prints: build them.
    ProjectReader::problemsText(reader.getProblems());
    return 0;
}
