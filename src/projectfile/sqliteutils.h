#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlQuery;

// Questions asked of an SQLite file before its schema is trusted: which tables exist,
// which columns a table has, which expected columns are missing. Table names are always
// bound or quoted, never pasted into a statement.
class SqliteUtils
{
public:
    using Column = QPair<QString, QString>; // name, declared type

    SqliteUtils() = default;

    // Names of every schema object (tables, indexes, views, triggers), in SQLite's order.
    static QStringList tableList(QSqlDatabase& db);
    static QStringList tableColumnNames(QSqlDatabase& db, const QString& table);
    static QList<Column> tableColumnNamesAndTypes(QSqlDatabase& db, const QString& table);
    // The expected (name, type) pairs that the table lacks; a column of another declared
    // type counts as missing.
    static QList<Column> missingTableColumns(QSqlDatabase& db, const QString& table,
                                             const QList<Column>& expected);
    // The same against columns already read, for a table checked against several layouts.
    static QList<Column> missingColumns(const QList<Column>& actual, const QList<Column>& expected);

    // Placeholder names bound in the query (with their leading ':'), sorted.
    static QStringList boundedFields(QSqlQuery& query);
    // Columns of the table, in column order, that the query has not bound.
    static QStringList notBoundedFields(QSqlQuery& query, const QString& table);

    // "INSERT INTO "t" ("a", "b") VALUES (:a, :b)". The names are quoted identifiers.
    static QString createInsert(const QString& table, QStringList fields);

    // An SQL identifier in double quotes, inner quotes doubled.
    static QString quoteIdentifier(const QString& name);

private:
    static QList<Column> columnsOf(QSqlQuery& query, const QString& table);
};
