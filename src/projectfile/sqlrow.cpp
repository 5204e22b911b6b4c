#include "projectfile/sqlrow.h"

#include "projectfile/sqliterows.h"

#include <climits>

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
    return m_direct ? false : m_query->first();
}

bool SqlRow::failed() const
{
    return m_direct && m_direct->failed();
}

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

int SqlRow::integer(const QString& column) const
{
    // Rows from SQLite give a stored integer without a QVariant.
    if (m_direct)
        return m_direct->integer(position(column));
    return value(column).toInt();
}

bool SqlRow::flag(const QString& column) const
{
    if (m_direct)
        return m_direct->flag(position(column));
    return value(column).toBool();
}

int SqlRow::integer(const QString& column, int min, int max, bool* ok) const
{
    const QVariant stored = value(column);
    bool converted = false;
    const qlonglong number = stored.toLongLong(&converted);
    const bool inRange = converted && number >= min && number <= max;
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
    if (!converted || number < -1 || number > INT_MAX)
        return -2;
    return int(number);
}

QTime SqlRow::timeOf(const QString& stored, const QString& format)
{
    // NULL or empty: no time in any format.
    if (stored.isEmpty())
        return QTime();
    const bool fixed = format == QLatin1String("hh:mm:ss.zzz") || format == QLatin1String("hh:mm:ss:zzz");
    if (!fixed || stored.size() != 12)
        return QTime::fromString(stored, format);
    int parts[4] = {0, 0, 0, 0};
    for (int i = 0, part = 0; i < 12; ++i) {
        const QChar c = stored.at(i);
        if (i == 2 || i == 5 || i == 8) {
            if (c != format.at(i))
                return QTime::fromString(stored, format);
            ++part;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            parts[part] = parts[part] * 10 + (c.unicode() - '0');
        } else {
            return QTime::fromString(stored, format);
        }
    }
    return QTime(parts[0], parts[1], parts[2], parts[3]);
}
