#pragma once

#include <QString>
#include <QVariant>

#include "projectfile/sqlrow.h"

class QSqlDatabase;
struct sqlite3_stmt;

// A SELECT run straight on the SQLite connection behind a QSqlDatabase, for the large
// tables of a project file: Qt SQL caches every value of a row as a QVariant first,
// which costs more than reading it. Values read as the QSQLITE driver would give them.
class SqliteRows
{
public:
    // Not valid when the database is no open QSQLITE connection or the statement fails
    // to prepare; the caller then reads through Qt SQL.
    SqliteRows(const QSqlDatabase& db, const QString& sql);
    ~SqliteRows();
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;

    bool isValid() const { return m_statement != nullptr; }
    // False at the end and on an error (then failed() is true).
    bool next();
    bool failed() const { return m_failed; }
    // The number of the current row from 0, as QSqlQuery::at: -1 before the first, -2 after the last.
    int at() const { return m_at; }
    // The rowid of the current row where the select gives it (SqlRow::withRowId), else
    // SqlRow::kNoRowId.
    qint64 rowId() const;

    // -1 for a column the result lacks.
    int column(const char* name) const;
    int columnCount() const;
    // Whether the cell holds an integer, and then its value.
    bool wholeNumber(int column, qint64* value) const;
    // What QSqlQuery::value would hold; a null QVariant for a missing column.
    QVariant value(int column) const;
    // value(column).toString(), without the QVariant and SQLite's UTF-16 copy of a text.
    QString text(int column) const;
    // The stored text's UTF-8 bytes (a NUL follows them), valid until the next row; null
    // for a cell that holds no text.
    QByteArray utf8(int column) const;
    // value(column).toInt(), without the QVariant for a stored integer. A value that is no
    // whole number in int range is noted as SqlRow notes it; a missing column reads 0.
    int integer(int column) const;
    // integer(), and a stored number outside min..max is noted too.
    int number(int column, int min, int max) const;
    // value(column).toBool(), likewise.
    bool flag(int column) const;
    // value(column).toDouble(), likewise.
    double real(int column) const;
    // real(), and a stored number outside min..max (or no finite number) is noted too.
    double real(int column, double min, double max) const;
    // Notes a value problem of the current row (SqlRow::noteValue).
    void noteValue(const QString& column, const QString& reason, SqlRow::Stored stored = SqlRow::StoredOther) const;
    // -1 for NULL or a missing column, -2 for a value that is no position; NULL and a value
    // that is no whole number are noted (SqlRow::reference).
    int reference(int column) const;
    // value(column).toByteArray(); a stored blob is not copied, so the bytes are only
    // valid until the next row.
    QByteArray bytes(int column) const;

private:
    bool holdsInteger(int column) const;
    bool hasColumn(int column) const;
    void note(int column, const QString& reason, const QVariant& stored) const;
    QString columnName(int column) const;

    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
    int m_at = -1;
    int m_rowIdColumn = -1;
};
