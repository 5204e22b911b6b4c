// Runs the project reader on mutated project files. An input that begins with the
// SQLite file header is read as a file as it is; any other input is taken as SQL run
// on a small valid project before the read, so the fuzzer mutates rows and schema
// rather than only the bytes of database pages.

#include "model/project.h"
#include "projectfile/projectfiledb.h"
#include "projectfile/projectreader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

QTemporaryDir* fuzzDir = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app)
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    fuzzDir = new QTemporaryDir;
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
        const QString connection = QStringLiteral("fuzz");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                for (const QByteArray& statement : input.split(';'))
                    query.exec(QString::fromUtf8(statement));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
    ProjectReader reader;
    std::unique_ptr<Project> project(reader.readProject(path));
    return 0;
}
