#pragma once

// The anchor of the project-file benchmarks: plain SQLite writing or reading the same rows
// as a project file holds, in one transaction, with the file pushed to the disk after a
// write. The program's time divided by this one does not depend on the machine's load.

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <fcntl.h>
#include <unistd.h>

namespace nvbench {

struct SqliteTable {
    QString name;
    int columns = 0;
    QVector<QVector<QVariant>> rows;
};

// A file's schema and every row of its tables, in memory.
struct SqliteContent {
    QStringList schema; // CREATE statements, tables first
    QVector<SqliteTable> tables;
};

class SqliteConnection
{
public:
    explicit SqliteConnection(const QString& file)
        : m_name(QStringLiteral("nvbench-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~SqliteConnection()
    {
        database().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

inline SqliteContent readContent(const QString& file)
{
    SqliteContent content;
    SqliteConnection connection(file);
    QSqlDatabase db = connection.database();
    {
        QSqlQuery schema(db);
        schema.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                   "ORDER BY type = 'table' DESC, rowid"));
        while (schema.next()) {
            content.schema << schema.value(2).toString();
            if (schema.value(0).toString() == QLatin1String("table"))
                content.tables.append({schema.value(1).toString(), 0, {}});
        }
    }
    for (SqliteTable& table : content.tables) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table.name));
        table.columns = rows.record().count();
        while (rows.next()) {
            QVector<QVariant> row(table.columns);
            for (int i = 0; i < table.columns; ++i)
                row[i] = rows.value(i);
            table.rows.append(row);
        }
    }
    return content;
}

// Writes the rows into a new file and pushes it to the disk; milliseconds taken.
inline double writeContent(const SqliteContent& content, const QString& file)
{
    QFile::remove(file);
    QElapsedTimer timer;
    timer.start();
    {
        SqliteConnection connection(file);
        QSqlDatabase db = connection.database();
        db.transaction();
        for (const QString& statement : content.schema)
            QSqlQuery(db).exec(statement);
        for (const SqliteTable& table : content.tables) {
            QStringList marks;
            for (int i = 0; i < table.columns; ++i)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table.name, marks.join(QLatin1Char(','))));
            for (const QVector<QVariant>& row : table.rows) {
                for (int i = 0; i < row.size(); ++i)
                    insert.bindValue(i, row.at(i));
                insert.exec();
            }
        }
        db.commit();
    }
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR);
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
    {
        SqliteConnection connection(file);
        QSqlDatabase db = connection.database();
        db.transaction();
        qint64 sum = 0;
        for (const SqliteTable& table : tables) {
            QSqlQuery rows(db);
            rows.setForwardOnly(true);
            rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table.name));
            while (rows.next()) {
                for (int i = 0; i < table.columns; ++i)
                    sum += rows.value(i).isNull() ? 0 : 1;
            }
        }
        db.commit();
        if (sum < 0)
            qWarning("impossible");
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace nvbench
