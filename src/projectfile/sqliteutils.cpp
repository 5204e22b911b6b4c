/*
 * Reads the schema of an SQLite file through Qt SQL and builds SQL text from names. The column
 * lookups end in columnsOf, which runs on a query its caller supplies, so they work from a
 * database handle or from another query's driver. A failed prepare or exec gives an empty list,
 * the same answer as for a table that does not exist.
 */
#include "projectfile/sqliteutils.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

QStringList SqliteUtils::tableList(QSqlDatabase& db)
{
    QStringList names;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT name FROM sqlite_master")) || !query.exec())
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// Prepares its own statement on the query and so discards what was prepared and bound there: it
// must not be given a query whose bindings are still needed.
QList<SqliteUtils::Column> SqliteUtils::columnsOf(QSqlQuery& query, const QString& table)
{
    QList<Column> columns;
    // The table name is a bound argument of the table-valued pragma, never SQL text.
    if (!query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)")))
        return columns;
    query.addBindValue(table);
    if (!query.exec())
        return columns;
    while (query.next())
        columns.append(qMakePair(query.value(0).toString(), query.value(1).toString()));
    return columns;
}

QStringList SqliteUtils::tableColumnNames(QSqlDatabase& db, const QString& table)
{
    QStringList names;
    for (const Column& column : tableColumnNamesAndTypes(db, table))
        names.append(column.first);
    return names;
}

QList<SqliteUtils::Column> SqliteUtils::tableColumnNamesAndTypes(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    return columnsOf(query, table);
}

QList<SqliteUtils::Column> SqliteUtils::missingTableColumns(QSqlDatabase& db, const QString& table,
                                                            const QList<Column>& expected)
{
    if (expected.isEmpty())
        return {};
    return missingColumns(tableColumnNamesAndTypes(db, table), expected);
}

QList<SqliteUtils::Column> SqliteUtils::missingColumns(const QList<Column>& actual, const QList<Column>& expected)
{
    QList<Column> missing;
    for (const Column& column : expected) {
        // Compares name and type together and by case: with ("id", "integer") in the table, an
        // expected ("id", "INTEGER") is missing.
        if (!actual.contains(column))
            missing.append(column);
    }
    return missing;
}

QStringList SqliteUtils::boundedFields(QSqlQuery& query)
{
    return query.boundValues().keys();
}

QStringList SqliteUtils::notBoundedFields(QSqlQuery& query, const QString& table)
{
    QStringList unbound;
    const QSqlDriver* driver = query.driver();
    if (!driver)
        return unbound;
    // A second query on the same connection, through the driver the caller's query uses.
    QSqlQuery schema(driver->createResult());
    // Placeholders carry a colon and columns do not, so ":name" becomes "name" before the two are
    // compared.
    QStringList bound;
    for (const QString& name : boundedFields(query))
        bound.append(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name);
    for (const Column& column : columnsOf(schema, table)) {
        if (!bound.contains(column.first))
            unbound.append(column.first);
    }
    return unbound;
}

QString SqliteUtils::quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Inner quotes are doubled before the outer ones go on, which would otherwise be doubled too:
    // a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SqliteUtils::createInsert(const QString& table, QStringList fields)
{
    QStringList columns;
    QStringList placeholders;
    for (const QString& field : fields) {
        columns.append(quoteIdentifier(field));
        placeholders.append(QLatin1Char(':') + field);
    }
    // One arg() call with three strings fills all marks in a single pass, so a name that contains
    // %2 is left as it is.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}
