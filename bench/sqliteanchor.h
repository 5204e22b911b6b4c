#pragma once

// The anchor of the project-file benchmarks: plain SQLite, through its own C interface,
// writing or reading the same rows as a project file holds, with the settings the program
// uses. A write: the tables made in one transaction, the rows written in another, with
// SQLite's own syncing off and the file pushed to the disk once at the end, as the saver
// does. A read: the whole file read into memory and opened from there, read-only, in one
// transaction, as the reader does, every value of every table taken as what it is stored as.
// The file checks both of the program's sides run (SQLite's quick check) are the program's
// own work, not the anchor's. The program's time divided by the anchor's does not depend
// on the machine's load.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

namespace nvbench {

// One stored value as SQLite holds it.
struct SqliteValue {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    QByteArray bytes; // text (UTF-8) or blob
};

struct SqliteTable {
    QByteArray name;
    int columns = 0;
    QVector<QVector<SqliteValue>> rows;
};

// A file's schema and every row of its tables, in memory.
struct SqliteContent {
    QList<QByteArray> schema; // CREATE statements, tables first
    QVector<SqliteTable> tables;
};

inline QByteArray sqliteQuoted(const QByteArray& name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

inline SqliteContent readContent(const QString& file)
{
    SqliteContent content;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return content;
    }
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                       "ORDER BY type = 'table' DESC, rowid",
                       -1, &schema, nullptr);
    while (sqlite3_step(schema) == SQLITE_ROW) {
        content.schema << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(schema, 2)));
        if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)), "table") == 0)
            content.tables.append({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))), 0, {}});
    }
    sqlite3_finalize(schema);
    for (SqliteTable& table : content.tables) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM " + sqliteQuoted(table.name), -1, &rows, nullptr);
        table.columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            QVector<SqliteValue> row(table.columns);
            for (int i = 0; i < table.columns; ++i) {
                SqliteValue& value = row[i];
                value.type = sqlite3_column_type(rows, i);
                if (value.type == SQLITE_INTEGER)
                    value.integer = sqlite3_column_int64(rows, i);
                else if (value.type == SQLITE_FLOAT)
                    value.real = sqlite3_column_double(rows, i);
                else if (value.type == SQLITE_TEXT)
                    value.bytes = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows, i)),
                                             sqlite3_column_bytes(rows, i));
                else if (value.type == SQLITE_BLOB)
                    value.bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(rows, i)),
                                             sqlite3_column_bytes(rows, i));
            }
            table.rows.append(row);
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return content;
}

// Writes the rows into a new file and pushes it to the disk; milliseconds taken.
inline double writeContent(const SqliteContent& content, const QString& file)
{
    QFile::remove(file);
    QElapsedTimer timer;
    timer.start();
    const QByteArray path = QFile::encodeName(file);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        for (const QByteArray& statement : content.schema)
            sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        for (const SqliteTable& table : content.tables) {
            QByteArray marks;
            for (int i = 0; i < table.columns; ++i)
                marks += i == 0 ? "?" : ",?";
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO " + sqliteQuoted(table.name) + " VALUES (" + marks + ")", -1, &insert,
                               nullptr);
            for (const QVector<SqliteValue>& row : table.rows) {
                for (int i = 0; i < row.size(); ++i) {
                    const SqliteValue& value = row.at(i);
                    if (value.type == SQLITE_INTEGER)
                        sqlite3_bind_int64(insert, i + 1, value.integer);
                    else if (value.type == SQLITE_FLOAT)
                        sqlite3_bind_double(insert, i + 1, value.real);
                    else if (value.type == SQLITE_TEXT)
                        sqlite3_bind_text(insert, i + 1, value.bytes.constData(), value.bytes.size(), SQLITE_STATIC);
                    else if (value.type == SQLITE_BLOB)
                        sqlite3_bind_blob(insert, i + 1, value.bytes.constData(), value.bytes.size(), SQLITE_STATIC);
                    else
                        sqlite3_bind_null(insert, i + 1);
                }
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    const int fd = ::open(path.constData(), O_RDWR);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return timer.nsecsElapsed() / 1e6;
}

// Reads every value of every table; milliseconds taken.
inline double readAll(const QString& file, const QVector<SqliteTable>& tables)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray whole;
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            whole = in.readAll();
    }
    sqlite3* db = nullptr;
    sqlite3_int64 sum = 0;
    if (!whole.isEmpty() && sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(whole.data()), whole.size(), whole.size(),
                               SQLITE_DESERIALIZE_READONLY)
               == SQLITE_OK) {
        const QByteArray mapped = "PRAGMA mmap_size = " + QByteArray::number(whole.size()) + ";";
        sqlite3_exec(db, mapped.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        for (const SqliteTable& table : tables) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, "SELECT * FROM " + sqliteQuoted(table.name), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int i = 0; i < table.columns; ++i) {
                    switch (sqlite3_column_type(rows, i)) {
                    case SQLITE_INTEGER:
                        sum += sqlite3_column_int64(rows, i);
                        break;
                    case SQLITE_FLOAT:
                        sum += sqlite3_int64(sqlite3_column_double(rows, i));
                        break;
                    case SQLITE_TEXT:
                        sum += sqlite3_column_text(rows, i)[0] + sqlite3_column_bytes(rows, i);
                        break;
                    case SQLITE_BLOB:
                        sum += sqlite3_column_bytes(rows, i) > 0
                            ? static_cast<const unsigned char*>(sqlite3_column_blob(rows, i))[0]
                            : 0;
                        break;
                    default:
                        break;
                    }
                }
            }
            sqlite3_finalize(rows);
        }
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    if (sum == -1)
        qWarning("impossible");
    return timer.nsecsElapsed() / 1e6;
}

} // namespace nvbench
