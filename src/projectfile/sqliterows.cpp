/*
 * Steps a SELECT through SQLite's own C interface and converts the cells of the current row on
 * demand. The constructor takes the connection from the Qt driver and prepares the statement,
 * next() moves to a row, and the readers then take column positions. A value of a fitting stored
 * type is read directly; others go through value() and the problem rules of SqlRow, so both ways
 * word their problems alike. The readers check the column but not the row, so they need a next()
 * that returned true.
 */
#include "projectfile/sqliterows.h"

#include "projectfile/sqlrow.h"

#include "model/readproblem.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <climits>

namespace {

// The variant holds the pointer itself, so data() is the address of a sqlite3* and is read through
// once. The connection stays with the Qt driver; nothing here closes it.
sqlite3* sqliteRowsHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // Another driver may hand out another pointer type, and the cast below checks nothing, so the
    // type name has to match first.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

} // namespace

SqliteRows::SqliteRows(const QSqlDatabase& db, const QString& sql)
{
    sqlite3* handle = sqliteRowsHandle(db);
    if (!handle)
        return;
    const QByteArray text = sql.toUtf8();
    // Blank text prepares with SQLITE_OK and a null statement, so isValid() is the test for
    // success, not the result code. Only the first statement in the text is compiled.
    if (sqlite3_prepare_v2(handle, text.constData(), text.size(), &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    // Looked up once, so that rowId() need not search the names for each row.
    m_rowIdColumn = column(kReadProblemRowIdColumn);
}

SqliteRows::~SqliteRows()
{
    // Has to run while the connection is still open, so this object must go before the database is
    // closed. Finalizing null does nothing.
    sqlite3_finalize(m_statement);
}

bool SqliteRows::next()
{
    // Failure is final: m_failed is not cleared, so no later call steps the statement again.
    if (!m_statement || m_failed)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        ++m_at;
        return true;
    }
    // A busy or damaged database also ends the rows here, so a loop over next() has to ask
    // failed() before it takes the rows as complete.
    m_failed = result != SQLITE_DONE;
    m_at = -2;
    return false;
}

qint64 SqliteRows::rowId() const
{
    // A rowid is always an integer.
    return m_at >= 0 && m_rowIdColumn >= 0 ? sqlite3_column_int64(m_statement, m_rowIdColumn) : SqlRow::kNoRowId;
}

// Of two columns with one name the first wins. The -1 can go straight into the readers, which
// treat it as a missing column.
int SqliteRows::column(const char* name) const
{
    if (!m_statement)
        return -1;
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        // Qt SQL finds column names case-insensitively too.
        if (sqlite3_stricmp(sqlite3_column_name(m_statement, i), name) == 0)
            return i;
    }
    return -1;
}

int SqliteRows::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

bool SqliteRows::wholeNumber(int column, qint64* value) const
{
    if (!holdsInteger(column))
        return false;
    *value = sqlite3_column_int64(m_statement, column);
    return true;
}

QVariant SqliteRows::value(int column) const
{
    if (!m_statement || column < 0 || column >= sqlite3_column_count(m_statement))
        return {};
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        // Null, but of type String: code that looks at the type has to test isNull() first.
        return QVariant(QVariant::String);
    case SQLITE_BLOB: {
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }
    default: {
        // The size comes in bytes: 10 bytes are 5 UTF-16 units. The call may convert the cell in
        // place, after which bytes from utf8() for the same cell no longer hold.
        const auto* text = static_cast<const ushort*>(sqlite3_column_text16(m_statement, column));
        return QString::fromUtf16(text, sqlite3_column_bytes16(m_statement, column) / int(sizeof(ushort)));
    }
    }
}

QString SqliteRows::text(int column) const
{
    if (!hasColumn(column) || sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return value(column).toString();
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    // Empty text stays text, not NULL, and takes no allocation.
    return size == 0 ? QString(QLatin1String("")) : QString::fromUtf8(bytes, size);
}

// Null and empty differ: stored empty text gives an empty array that is not null, and SqlRow takes
// null as the sign for no text.
QByteArray SqliteRows::utf8(int column) const
{
    if (!hasColumn(column) || sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return QByteArray();
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArray::fromRawData(bytes, sqlite3_column_bytes(m_statement, column));
}

bool SqliteRows::hasColumn(int column) const
{
    return m_statement && column >= 0 && column < sqlite3_column_count(m_statement);
}

bool SqliteRows::holdsInteger(int column) const
{
    return hasColumn(column) && sqlite3_column_type(m_statement, column) == SQLITE_INTEGER;
}

QString SqliteRows::columnName(int column) const
{
    return hasColumn(column) ? QString::fromUtf8(sqlite3_column_name(m_statement, column)) : QString();
}

void SqliteRows::noteValue(const QString& column, const QString& reason, SqlRow::Stored stored) const
{
    SqlRow::noteValue(m_statement ? QString::fromUtf8(sqlite3_sql(m_statement)) : QString(), rowId(), column, reason,
                      stored);
}

void SqliteRows::note(int column, const QString& reason, const QVariant& stored) const
{
    noteValue(columnName(column), reason, stored.isNull() ? SqlRow::StoredNull : SqlRow::StoredOther);
}

int SqliteRows::integer(int column) const
{
    if (!hasColumn(column))
        return 0;
    if (holdsInteger(column)) {
        const sqlite3_int64 number = sqlite3_column_int64(m_statement, column);
        // 3000000000 is an integer to SQLite but no int: it falls through to be noted as too
        // large.
        if (number >= INT_MIN && number <= INT_MAX)
            return int(number);
    }
    const QVariant stored = value(column);
    const int read = stored.toInt();
    const QString problem = SqlRow::integerProblem(stored, read);
    if (!problem.isEmpty())
        note(column, problem, stored);
    return read;
}

int SqliteRows::number(int column, int min, int max) const
{
    const int read = integer(column);
    // NULL was noted by integer() already and read as 0; without the type test a min of 1 would
    // report it twice. The value is returned as read, not clamped.
    if (hasColumn(column) && (read < min || read > max) && sqlite3_column_type(m_statement, column) != SQLITE_NULL)
        note(column, QStringLiteral("%1 outside %2 to %3").arg(read).arg(min).arg(max), QVariant(read));
    return read;
}

bool SqliteRows::flag(int column) const
{
    if (!hasColumn(column))
        return false;
    if (holdsInteger(column)) {
        const sqlite3_int64 number = sqlite3_column_int64(m_statement, column);
        if (number == 0 || number == 1)
            return number != 0;
    }
    const QVariant stored = value(column);
    const QString problem = SqlRow::flagProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored);
    return stored.toBool();
}

double SqliteRows::real(int column) const
{
    if (!hasColumn(column))
        return 0.0;
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        return sqlite3_column_double(m_statement, column);
    const QVariant stored = value(column);
    const QString problem = SqlRow::realProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored);
    return stored.toDouble();
}

double SqliteRows::real(int column, double min, double max) const
{
    const double read = real(column);
    // Written as "not inside" rather than "outside", so a value that fails both comparisons counts
    // as out of range.
    if (hasColumn(column) && !(read >= min && read <= max)) {
        const int type = sqlite3_column_type(m_statement, column);
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            note(column, QStringLiteral("%1 outside %2 to %3").arg(read).arg(min).arg(max), QVariant(read));
    }
    return read;
}

int SqliteRows::reference(int column) const
{
    if (!hasColumn(column))
        return -1;
    if (holdsInteger(column)) {
        const sqlite3_int64 number = sqlite3_column_int64(m_statement, column);
        // -1 passes as the same "none" that NULL gives; -5 or 3000000000 gives -2 without a note.
        if (number >= -1 && number <= INT_MAX)
            return int(number);
        return -2;
    }
    const QVariant stored = value(column);
    const QString problem = SqlRow::referenceProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored);
    return SqlRow::referenceOf(stored);
}

QByteArray SqliteRows::bytes(int column) const
{
    if (!m_statement || column < 0 || column >= sqlite3_column_count(m_statement)
        || sqlite3_column_type(m_statement, column) != SQLITE_BLOB)
        return value(column).toByteArray();
    const char* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArray::fromRawData(data, sqlite3_column_bytes(m_statement, column));
}
