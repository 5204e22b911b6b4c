#pragma once

#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <limits>

class SqliteRows;

// The current row of an executed query, its columns looked up by name once. A column
// the result lacks reads as an empty value: 0, false, empty text, an invalid time.
//
// A stored value that is not what its reading asks for (text, a blob or NULL where a
// number or a flag is stored, a number outside an int, a time that is no time) reads as
// Qt would read it, and is handed to this thread's value sink, if one is set.
class SqlRow
{
public:
    // What a value problem found stored.
    enum Stored { StoredNull, StoredOther };
    // The rowid of no row: the select gave none, or no row is current.
    static constexpr qint64 kNoRowId = std::numeric_limits<qint64>::min();
    // A value a row could not read as asked.
    struct ValueProblem
    {
        QString table;
        // The row's rowid (rowId()).
        qint64 rowId = kNoRowId;
        QString column;
        QString reason;
        Stored stored = StoredOther;
    };
    using ValueSink = void (*)(const ValueProblem& problem);
    // Sets this thread's sink (none: problems go unnoted) and returns the one before.
    static ValueSink setValueSink(ValueSink sink);
    // Hands a problem to this thread's sink.
    static void noteValue(const QString& sql, qint64 rowId, const QString& column, const QString& reason,
                          Stored stored = StoredOther);
    // Why `stored` is no whole number in int range; empty when it is one. `read` is what
    // Qt reads from it.
    static QString integerProblem(const QVariant& stored, int read);
    // The same without what is read, for a caller that takes another value in its place.
    static QString integerProblem(const QVariant& stored);
    // Why `stored` is no flag (0 or 1); empty when it is one.
    static QString flagProblem(const QVariant& stored);
    // Why `stored` is no position of an item (a whole number, -1 for none); empty when it
    // is one. Whether the item exists is the caller's to say.
    static QString referenceProblem(const QVariant& stored);
    // Why `stored` is no number at all; empty when it is one.
    static QString realProblem(const QVariant& stored);
    // "SELECT * FROM keysConfig ORDER BY id;" -> "keysConfig".
    static QString tableOf(const QString& sql);
    // "SELECT * FROM t ..." as "SELECT *, rowid AS storedRowId FROM t ...": each row gives
    // its rowid beside its columns, for rowId(). Any other statement as it is.
    static QString withRowId(const QString& sql);
    // A stored text as a problem shows it: cut where it runs long.
    static QString shortened(const QString& text);
    // What a cell holds, as a problem names it: a number as stored, a text quoted and cut
    // where it runs long, a blob by its size, NULL.
    static QString storedText(const QVariant& stored);

    explicit SqlRow(QSqlQuery& query);
    // The same reading over rows taken straight from SQLite; first() is not available.
    explicit SqlRow(SqliteRows& rows);

    bool next();
    bool first();
    // True when the rows stopped on an error rather than at their end. Only rows from
    // SQLite tell: a query's next() gives no such difference.
    bool failed() const;
    // The number of the current row from 0, as QSqlQuery::at.
    int at() const;
    // The rowid of the current row where the select gives it (withRowId), else kNoRowId.
    qint64 rowId() const;
    static qint64 rowIdOf(const QSqlQuery& query);

    int position(const QString& column) const;
    bool has(const QString& column) const { return position(column) >= 0; }
    QVariant value(const QString& column) const;

    int integer(const QString& column) const;
    // integer(), and a stored number outside min..max is noted as a value problem; the
    // value read stays as read.
    int number(const QString& column, int min, int max) const;
    // real(), and a stored number outside min..max (or no finite number) is noted.
    double real(const QString& column, double min, double max) const;
    // Integers that must fit a range; `ok` false (and the value 0) when the stored value
    // is no number or lies outside.
    int integer(const QString& column, int min, int max, bool* ok) const;
    // A reference to another item by position: -1 (none) for NULL or a missing column,
    // -2 for a value that is no position at all. NULL and a value that is no whole number
    // are noted as value problems.
    int reference(const QString& column) const;
    // The same reading of a stored value.
    static int referenceOf(const QVariant& stored);
    bool flag(const QString& column) const;
    double real(const QString& column) const;
    QString text(const QString& column) const;
    QByteArray bytes(const QString& column) const { return value(column).toByteArray(); }
    // bytes(), but stored text comes as its UTF-8 bytes without a copy: they are only valid
    // until the next row. For texts looked up at once, such as enumeration keys.
    QByteArray keyText(const QString& column) const;
    // "hh:mm:ss.zzz" and "hh:mm:ss:zzz" are read directly (QTime::fromString consults the
    // time zone on every call, which dominates reading a large file); any other format or
    // text goes through QTime::fromString.
    // Text that gives no time is a value problem; NULL and empty text are no time.
    QTime time(const QString& column, const QString& format) const;
    // time(), for a column every row holds a time in: NULL and empty text are noted too.
    QTime requiredTime(const QString& column, const QString& format) const;
    // The same reading of a stored text.
    static QTime timeOf(const QString& stored, const QString& format);
    // timeOf() of UTF-8 text; null bytes are NULL.
    static QTime timeOf(const QByteArray& stored, const QString& format);
    // Why a stored time text is none; empty for a time, for NULL and for empty text.
    static QString timeProblem(const QString& stored, const QTime& read);

private:
    int lookup(const QString& column) const;
    void note(const QString& column, const QString& reason, Stored stored = StoredOther) const;

    QSqlQuery* m_query = nullptr;
    SqliteRows* m_direct = nullptr;
    QSqlRecord m_record;
    mutable QHash<QString, int> m_positions;
    // The names asked for so far, in the order of asking, with their positions. A loop
    // asks for the same columns in the same order on every row, so the name after the
    // last one found is nearly always the next: one short text comparison, no hashing.
    static constexpr int kMaxAsked = 64;
    mutable QVector<QPair<QString, int>> m_asked;
    mutable int m_next = 0;
};
