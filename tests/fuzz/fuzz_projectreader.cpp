// Runs the project reader on mutated project files. An input that begins with the
// SQLite file header is read as a file as it is; any other input is taken as SQL run
// on a small valid project before the read, so the fuzzer mutates rows and schema
// rather than only the bytes of database pages.
//
// The files live in /dev/shm where it exists: the database stays in memory and a run
// is not bound by the disk.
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
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QTemporaryDir* fuzzDir = nullptr;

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
    const QString memory = QStringLiteral("/dev/shm");
    fuzzDir = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                  ? new QTemporaryDir(memory + QStringLiteral("/nvfuzz-XXXXXX"))
                  : new QTemporaryDir;
    // libFuzzer ends the process with exit(): remove the folder then, memory is short.
    std::atexit([] { delete fuzzDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString path = fuzzDir->filePath(QStringLiteral("input.nvp"));
    QFile::remove(path);
    if (input.startsWith(QByteArray("SQLite format 3\0", 16))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(input);
        file.close();
    } else {
        projectfiledb::writeMinimal(path);
        QStringList statements;
        for (const QByteArray& statement : input.split(';'))
            statements << QString::fromUtf8(statement);
        runSql(path, statements);
    }
    ProjectReader reader;
    std::unique_ptr<Project> project(reader.readProject(path));
    // The problems are texts the caller prints: build them.
    for (const ProjectReader::Problem& problem : reader.getProblems())
        ProjectReader::problemText(problem);
    return 0;
}
