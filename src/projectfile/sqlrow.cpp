/*
 * Reads the current row by column name from either a QSqlQuery or a SqliteRows, and reports stored
 * values that do not fit what is asked for. m_direct decides between the two sources, and
 * position() turns a name into a column number for both. The problem functions word what is wrong
 * and return an empty string when nothing is; a reader notes that text and still returns a value.
 * Notes go to the sink that setValueSink put in place for the thread. A SqlRow keeps only a
 * pointer to its source, which has to outlive it.
 */
#include "projectfile/sqlrow.h"

#include "projectfile/sqliterows.h"

#include "model/readproblem.h"

#include <QByteArray>

#include <climits>
#include <cmath>

namespace {

// One sink per thread: a thread that has set none starts with null, and its notes are dropped.
thread_local SqlRow::ValueSink sqlRowValueSink = nullptr;

// A stored text as a problem shows it: quoted, and cut where it runs long.
QString sqlRowShown(const QVariant& stored)
{
    return QStringLiteral("\"%1\"").arg(SqlRow::shortened(stored.toString()));
}

// What is stored where a value of `what` belongs; empty for a number.
QString sqlRowNotANumber(const QVariant& stored, const char* what)
{
    if (stored.isNull())
        return QStringLiteral("NULL where %1 is stored").arg(QLatin1String(what));
    switch (stored.type()) {
    case QVariant::ByteArray:
        return QStringLiteral("a blob of %1 bytes where %2 is stored").arg(stored.toByteArray().size()).arg(QLatin1String(what));
    case QVariant::String:
        // Both marks are filled by one call, so a stored text that itself contains %2 is shown as
        // it is.
        return QStringLiteral("text %1 where %2 is stored").arg(sqlRowShown(stored), QLatin1String(what));
    default:
        return QString();
    }
}

// Whether a stored value is a number: a number SQLite holds, or text that reads as one
// (older files may keep numbers as text; only text that is no number is damage).
bool sqlRowIsNumber(const QVariant& stored, bool whole)
{
    switch (stored.isNull() ? QVariant::Invalid : stored.type()) {
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::Bool:
        return true;
    // With `whole`, the text "2.5" is no number, while a stored 2.5 has passed above as a Double.
    // Callers that need a whole number therefore test for a fraction themselves.
    case QVariant::String: {
        bool ok = false;
        if (whole)
            stored.toString().trimmed().toLongLong(&ok);
        else
            stored.toString().trimmed().toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

// A selected rowid: always an integer.
qint64 sqlRowId(const QVariant& stored)
{
    return stored.type() == QVariant::LongLong || stored.type() == QVariant::Int ? stored.toLongLong()
                                                                                 : SqlRow::kNoRowId;
}

} // namespace

// Returns the former sink so that a caller can put it back after its own read, which lets reads
// nest.
SqlRow::ValueSink SqlRow::setValueSink(ValueSink sink)
{
    const ValueSink before = sqlRowValueSink;
    sqlRowValueSink = sink;
    return before;
}

void SqlRow::noteValue(const QString& sql, qint64 rowId, const QString& column, const QString& reason, Stored stored)
{
    // Leaves before the problem is built. The problem is a local object, so a sink must not hold
    // on to its address.
    if (!sqlRowValueSink)
        return;
    ValueProblem problem;
    problem.table = tableOf(sql);
    problem.rowId = rowId;
    problem.column = column;
    problem.reason = reason;
    problem.stored = stored;
    sqlRowValueSink(problem);
}

QString SqlRow::tableOf(const QString& sql)
{
    const int from = sql.indexOf(QLatin1String(" FROM "), 0, Qt::CaseInsensitive);
    // Skips the 6 characters of " FROM " and takes the word up to the next space: "SELECT * FROM
    // tracks;" gives "tracks". Without a FROM between spaces the name is empty.
    return from < 0 ? QString() : sql.mid(from + 6).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(';'));
}

QString SqlRow::withRowId(const QString& sql)
{
    static const QString all = QStringLiteral("SELECT * FROM ");
    // Only a select that begins exactly this way is extended; any other comes back unchanged, and
    // its rows then have kNoRowId unless it names the column itself. The rowid goes after the
    // star, so the table's own columns keep their positions.
    if (!sql.startsWith(all, Qt::CaseInsensitive))
        return sql;
    return QStringLiteral("SELECT *, rowid AS %1 FROM ").arg(QLatin1String(kReadProblemRowIdColumn)) + sql.mid(all.size());
}

QString SqlRow::shortened(const QString& text)
{
    return text.size() > 24 ? text.left(24) + QStringLiteral("...") : text;
}

QString SqlRow::storedText(const QVariant& stored)
{
    if (stored.isNull())
        return QStringLiteral("NULL");
    switch (stored.type()) {
    case QVariant::ByteArray:
        return QStringLiteral("a blob of %1 bytes").arg(stored.toByteArray().size());
    case QVariant::String:
        return sqlRowShown(stored);
    default:
        return stored.toString();
    }
}

QString SqlRow::integerProblem(const QVariant& stored, int read)
{
    const QString problem = integerProblem(stored);
    return problem.isEmpty() ? problem : problem + QStringLiteral(", read as %1").arg(read);
}

QString SqlRow::integerProblem(const QVariant& stored)
{
    if (!sqlRowIsNumber(stored, true))
        return sqlRowNotANumber(stored, "a number");
    // A double holds every int exactly, so the range test below is exact at its edges. A stored
    // 2.0 passes, 2.5 fails on the fraction, and 2147483648 fails on the range.
    const double number = stored.toDouble();
    if (number != std::floor(number))
        return QStringLiteral("%1 where a whole number is stored").arg(stored.toString());
    if (number < INT_MIN || number > INT_MAX)
        return QStringLiteral("%1 is too large a number").arg(stored.toString());
    return QString();
}

QString SqlRow::flagProblem(const QVariant& stored)
{
    // Worded first because each problem below ends with it. QVariant::toBool takes text as true
    // unless it is empty, "0" or "false", so the text "abc" is reported as read as set.
    const QString read = stored.toBool() ? QStringLiteral(", read as set") : QStringLiteral(", read as not set");
    if (!sqlRowIsNumber(stored, true))
        return sqlRowNotANumber(stored, "a flag") + read;
    // Flags are stored as 0 and 1; any other number is no flag of this format.
    const double number = stored.toDouble();
    if (number != 0.0 && number != 1.0)
        return QStringLiteral("%1 where a flag (0 or 1) is stored").arg(stored.toString()) + read;
    return QString();
}

QString SqlRow::referenceProblem(const QVariant& stored)
{
    if (stored.isNull())
        return QStringLiteral("NULL where a position is stored, read as none");
    if (!sqlRowIsNumber(stored, true))
        return sqlRowNotANumber(stored, "a position") + QStringLiteral(", it names nothing");
    const double number = stored.toDouble();
    if (number != std::floor(number))
        return QStringLiteral("%1 where a position is stored, it names nothing").arg(stored.toString());
    // A whole number outside the range, such as -5, is no problem here, although referenceOf turns
    // it into -2.
    return QString();
}

QString SqlRow::realProblem(const QVariant& stored)
{
    if (sqlRowIsNumber(stored, false))
        return QString();
    return sqlRowNotANumber(stored, "a number") + QStringLiteral(", read as %1").arg(stored.toDouble());
}

QString SqlRow::timeProblem(const QString& stored, const QTime& read)
{
    // NULL and empty text count as no time given, not as damage; requiredTime() reports them where
    // a time must be there.
    if (stored.isEmpty() || read.isValid())
        return QString();
    return QStringLiteral("%1 is no time, read as none").arg(sqlRowShown(stored));
}

// The record is taken once, here, so the query must have run its select already, and running
// another select on it would leave the column positions out of date.
SqlRow::SqlRow(QSqlQuery& query)
    : m_query(&query)
    , m_record(query.record())
{
}

SqlRow::SqlRow(SqliteRows& rows)
    : m_direct(&rows)
{
}

bool SqlRow::next()
{
    return m_direct ? m_direct->next() : m_query->next();
}

bool SqlRow::first()
{
    // SqliteRows only moves forward, so this is false for it even when there are rows, and nothing
    // moves.
    return m_direct ? false : m_query->first();
}

bool SqlRow::failed() const
{
    // For a QSqlQuery this stays false whatever happened; its errors have to be asked of the
    // query.
    return m_direct && m_direct->failed();
}

int SqlRow::at() const
{
    return m_direct ? m_direct->at() : m_query->at();
}

qint64 SqlRow::rowId() const
{
    if (m_direct)
        return m_direct->rowId();
    const int at = position(QLatin1String(kReadProblemRowIdColumn));
    if (at < 0 || !m_query->isValid())
        return kNoRowId;
    return sqlRowId(m_query->value(at));
}

qint64 SqlRow::rowIdOf(const QSqlQuery& query)
{
    const int at = query.record().indexOf(QLatin1String(kReadProblemRowIdColumn));
    if (at < 0 || !query.isValid())
        return kNoRowId;
    return sqlRowId(query.value(at));
}

// Remembers the names in the order they were first asked and starts each search just after the
// last hit. A loop that reads a, b, c for every row finds each name at the first comparison: after
// c, m_next is 3, which wraps to 0, where a stands. This changes members under const, so one
// SqlRow must not be read from two threads at once.
int SqlRow::position(const QString& column) const
{
    const int count = m_asked.size();
    for (int tried = 0, at = m_next; tried < count; ++tried, ++at) {
        if (at >= count)
            at = 0;
        const QPair<QString, int>& asked = m_asked.at(at);
        if (asked.first == column) {
            m_next = at + 1;
            return asked.second;
        }
    }
    // A text of our own to keep: a name over someone else's buffer may be rewritten later.
    const QString name(column.constData(), column.size());
    const int position = lookup(name);
    // A result has few columns: the cap only stops a caller asking ever new names.
    if (count < kMaxAsked) {
        m_asked.append(qMakePair(name, position));
        m_next = count + 1;
    }
    return position;
}

int SqlRow::lookup(const QString& column) const
{
    auto found = m_positions.constFind(column);
    if (found != m_positions.constEnd())
        return found.value();
    // Either source gives -1 for a name it lacks. That is stored like any position, so a missing
    // column is searched for once and not again for each row.
    const int position = m_direct ? m_direct->column(column.toUtf8().constData()) : m_record.indexOf(column);
    m_positions.insert(column, position);
    return position;
}

QVariant SqlRow::value(const QString& column) const
{
    const int at = position(column);
    if (at < 0)
        return QVariant();
    return m_direct ? m_direct->value(at) : m_query->value(at);
}

void SqlRow::note(const QString& column, const QString& reason, Stored stored) const
{
    // For the QSqlQuery source only, as m_query is not set by the SqliteRows constructor. Readers
    // with m_direct have to note through SqliteRows::noteValue instead.
    noteValue(m_query->lastQuery(), rowId(), column, reason, stored);
}

int SqlRow::integer(const QString& column) const
{
    // Rows from SQLite give a stored integer without a QVariant.
    if (m_direct)
        return m_direct->integer(position(column));
    const int at = position(column);
    if (at < 0)
        return 0;
    const QVariant stored = m_query->value(at);
    const int read = stored.toInt();
    const QString problem = integerProblem(stored, read);
    if (!problem.isEmpty())
        note(column, problem, stored.isNull() ? StoredNull : StoredOther);
    return read;
}

int SqlRow::number(const QString& column, int min, int max) const
{
    if (m_direct)
        return m_direct->number(position(column), min, max);
    const int read = integer(column);
    if ((read < min || read > max) && !value(column).isNull())
        note(column, QStringLiteral("%1 outside %2 to %3").arg(read).arg(min).arg(max));
    return read;
}

int SqlRow::reference(const QString& column) const
{
    const int at = position(column);
    if (at < 0)
        return -1;
    if (m_direct)
        return m_direct->reference(at);
    const QVariant stored = m_query->value(at);
    const QString problem = referenceProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored.isNull() ? StoredNull : StoredOther);
    return referenceOf(stored);
}

bool SqlRow::flag(const QString& column) const
{
    if (m_direct)
        return m_direct->flag(position(column));
    const int at = position(column);
    if (at < 0)
        return false;
    const QVariant stored = m_query->value(at);
    const QString problem = flagProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored.isNull() ? StoredNull : StoredOther);
    return stored.toBool();
}

double SqlRow::real(const QString& column) const
{
    if (m_direct)
        return m_direct->real(position(column));
    const int at = position(column);
    if (at < 0)
        return 0.0;
    const QVariant stored = m_query->value(at);
    const QString problem = realProblem(stored);
    if (!problem.isEmpty())
        note(column, problem, stored.isNull() ? StoredNull : StoredOther);
    return stored.toDouble();
}

double SqlRow::real(const QString& column, double min, double max) const
{
    if (m_direct)
        return m_direct->real(position(column), min, max);
    const double read = real(column);
    // real() has already noted NULL and text that is no number, and both can read as 0. Without
    // the last two tests a min of 1 would report them a second time.
    if (!(read >= min && read <= max) && !value(column).isNull() && realProblem(value(column)).isEmpty())
        note(column, QStringLiteral("%1 outside %2 to %3").arg(read).arg(min).arg(max));
    return read;
}

QByteArray SqlRow::keyText(const QString& column) const
{
    if (!m_direct)
        return bytes(column);
    const int at = position(column);
    if (at < 0)
        return QByteArray();
    const QByteArray text = m_direct->utf8(at);
    // Tests for null, not empty, since empty text is a proper answer. A cell that holds no text is
    // converted: the integer 12 gives "12". The text itself is not copied, so a key kept beyond
    // the row needs its own copy.
    return text.isNull() ? m_direct->value(at).toByteArray() : text;
}

QString SqlRow::text(const QString& column) const
{
    if (!m_direct)
        return value(column).toString();
    const int at = position(column);
    return at < 0 ? QString() : m_direct->text(at);
}

QTime SqlRow::time(const QString& column, const QString& format) const
{
    if (m_direct) {
        // A stored time is read from SQLite's own bytes; only text that is no time is
        // made into a QString, for its problem.
        const QByteArray bytes = m_direct->utf8(position(column));
        // Null bytes mean NULL, a number, a blob or a missing column. Those go on to the general
        // reading below, as does text that is no time, which is noted there.
        if (!bytes.isNull()) {
            const QTime read = timeOf(bytes, format);
            if (read.isValid() || bytes.isEmpty())
                return read;
        }
    }
    const QString stored = text(column);
    const QTime read = timeOf(stored, format);
    const QString problem = timeProblem(stored, read);
    if (!problem.isEmpty()) {
        if (m_direct)
            m_direct->noteValue(column, problem);
        else
            note(column, problem);
    }
    return read;
}

QTime SqlRow::requiredTime(const QString& column, const QString& format) const
{
    const QTime read = time(column, format);
    if (!read.isValid() && has(column)) {
        const QVariant stored = value(column);
        // Text that is no time is noted by time() already.
        if (stored.isNull() || stored.toString().isEmpty()) {
            const QString problem = stored.isNull() ? QStringLiteral("NULL where a time is stored, read as none")
                                                    : QStringLiteral("empty text where a time is stored, read as none");
            if (m_direct)
                m_direct->noteValue(column, problem, StoredNull);
            else
                note(column, problem, StoredNull);
        }
    }
    return read;
}

int SqlRow::integer(const QString& column, int min, int max, bool* ok) const
{
    const QVariant stored = value(column);
    bool converted = false;
    // Unlike the other integer readers this one notes nothing. With 1 to 10 allowed, a stored 12
    // returns 0 and sets *ok to false, so a caller that passes no `ok` cannot tell it from a
    // stored 0.
    const qlonglong number = stored.toLongLong(&converted);
    // 2.5 converts too; it is no whole number all the same.
    const bool inRange = converted && stored.toDouble() == double(number) && number >= min && number <= max;
    if (ok)
        *ok = inRange;
    return inRange ? int(number) : 0;
}

int SqlRow::referenceOf(const QVariant& stored)
{
    if (stored.isNull())
        return -1;
    bool converted = false;
    const qlonglong number = stored.toLongLong(&converted);
    // 2.5 converts, to 2: it names no position all the same.
    if (!converted || number < -1 || number > INT_MAX || stored.toDouble() != double(number))
        return -2;
    return int(number);
}

namespace {

// "hh:mm:ss.zzz" or "hh:mm:ss:zzz" (as `format` gives it) of 12 characters, or "hh:mm:ss"
// of 8, read directly: QTime::fromString asks the C library for the local time zone at
// every call, a file lookup each. False for anything else.
template <typename Text>
bool sqlRowFixedTime(const Text& stored, int size, const QString& format, QTime* read)
{
    // Length and format must both fit, so the loop can rely on fixed places for digits and
    // separators. "1:02:03" has 7 characters and is left to the caller's fallback.
    const bool fixed = (size == 12
                        && (format == QLatin1String("hh:mm:ss.zzz") || format == QLatin1String("hh:mm:ss:zzz")))
        || (size == 8 && format == QLatin1String("hh:mm:ss"));
    if (!fixed)
        return false;
    int parts[4] = {0, 0, 0, 0};
    for (int i = 0, part = 0; i < size; ++i) {
        const ushort c = ushort(stored[i]);
        // The separator is compared with the format's own, which tells ".zzz" from ":zzz". In
        // "01:02:03.004" places 2, 5 and 8 each start a new part, and the digits between them
        // build 1, 2, 3 and 4. With 8 characters place 8 is not reached, and the milliseconds stay
        // 0.
        if (i == 2 || i == 5 || i == 8) {
            if (c != format.at(i).unicode())
                return false;
            ++part;
        } else if (c >= '0' && c <= '9') {
            parts[part] = parts[part] * 10 + (c - '0');
        } else {
            return false;
        }
    }
    *read = QTime(parts[0], parts[1], parts[2], parts[3]);
    // True says that the shape fits, not that such a time exists: "25:00:00" gives an invalid
    // QTime, and the caller returns it without trying QTime::fromString.
    return true;
}

} // namespace

QTime SqlRow::timeOf(const QByteArray& stored, const QString& format)
{
    if (stored.isEmpty())
        return QTime();
    // Reading bytes as characters holds for ASCII only. A byte of a longer UTF-8 character is
    // neither digit nor separator, so the fixed reading refuses it and the text is decoded below.
    const auto* bytes = reinterpret_cast<const uchar*>(stored.constData());
    QTime read;
    if (sqlRowFixedTime(bytes, stored.size(), format, &read))
        return read;
    return timeOf(QString::fromUtf8(stored), format);
}

QTime SqlRow::timeOf(const QString& stored, const QString& format)
{
    // NULL or empty: no time in any format.
    if (stored.isEmpty())
        return QTime();
    QTime read;
    if (sqlRowFixedTime(stored.utf16(), stored.size(), format, &read))
        return read;
    // Takes the formats and lengths the fixed reading does not know, and text with a wrong
    // character in it; what does not match comes back as an invalid time.
    return QTime::fromString(stored, format);
}
