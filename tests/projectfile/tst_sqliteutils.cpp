/*
 * Checks the schema and insert helpers of SqliteUtils against real SQLite files. Each test
 * function, and each data row of one, gets a new connection and an empty database file from
 * init(), creates the tables it needs through exec(), and compares what the helpers report with
 * that schema. cleanup() drops the connection, while the files stay in the shared temporary
 * directory until the test object goes. No test may therefore count on tables made by another.
 */
#include "projectfile/sqliteutils.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

class TestSqliteUtils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    // Raised before each use, so the first test gets sqliteutils1 and the next sqliteutils2. The
    // number keeps both connection names and file names apart.
    int m_count = 0;

    // A failed statement is recorded as a test failure, but QVERIFY2 returns from this helper
    // alone: the calling test carries on with its next line.
    void exec(const QString& sql)
    {
        QSqlQuery query(m_db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }

private slots:
    void init()
    {
        const QString name = QStringLiteral("sqliteutils%1").arg(++m_count);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        m_db.setDatabaseName(m_dir.filePath(name + QStringLiteral(".db")));
        QVERIFY(m_db.open());
    }

    void cleanup()
    {
        // Read before the handle is replaced, since a default QSqlDatabase no longer knows the
        // name to remove.
        const QString name = m_db.connectionName();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    void tableListOfEmptyFile() { QVERIFY(SqliteUtils::tableList(m_db).isEmpty()); }

    void tableListHoldsIndexes()
    {
        exec("CREATE TABLE users (id INTEGER, name TEXT)");
        exec("CREATE INDEX usersByName ON users(name)");
        const QStringList names = SqliteUtils::tableList(m_db);
        // Despite its name, tableList() reports indexes too, so a caller that wants tables alone
        // has to filter the result.
        QCOMPARE(names, (QStringList{"users", "usersByName"}));
    }

    void columnsInOrderWithTypes()
    {
        exec("CREATE TABLE t (b INTEGER, a TEXT, c)");
        // Columns come in the order of the CREATE TABLE, b before a, and not sorted by name.
        QCOMPARE(SqliteUtils::tableColumnNames(m_db, "t"), (QStringList{"b", "a", "c"}));
        const QList<SqliteUtils::Column> columns = SqliteUtils::tableColumnNamesAndTypes(m_db, "t");
        QCOMPARE(columns.size(), 3);
        QCOMPARE(columns.at(0), qMakePair(QString("b"), QString("INTEGER")));
        QCOMPARE(columns.at(1), qMakePair(QString("a"), QString("TEXT")));
        QCOMPARE(columns.at(2), qMakePair(QString("c"), QString("")));
        QVERIFY(SqliteUtils::tableColumnNames(m_db, "missing").isEmpty());
    }

    // A table name is data: quotes or statement text in it never reach the SQL.
    void tableNameIsNotSql_data()
    {
        QTest::addColumn<QString>("table");
        // Put into a quoted identifier as it stands, the quote would end the name and the UNION
        // would return rows from sqlite_master, so the column list would not be empty.
        QTest::newRow("closing quote") << "t\") UNION SELECT name, sql FROM sqlite_master --";
        QTest::newRow("statement") << "t\"); DROP TABLE t; --";
        QTest::newRow("single quote") << "t' OR '1'='1";
    }

    void tableNameIsNotSql()
    {
        QFETCH(QString, table);
        exec("CREATE TABLE t (a INTEGER)");
        QVERIFY(SqliteUtils::tableColumnNames(m_db, table).isEmpty());
        // No table bears this name, so the one expected column counts as missing.
        QCOMPARE(SqliteUtils::missingTableColumns(m_db, table, {{"a", "INTEGER"}}).size(), 1);
        // Table t is still there, so no DROP TABLE hidden in the name was run.
        QCOMPARE(SqliteUtils::tableList(m_db), QStringList{"t"});
    }

    void oddTableNamesWork()
    {
        // A doubled quote inside a quoted identifier stands for one quote: the table is called
        // we"ird, and the helper gets that plain name.
        exec("CREATE TABLE \"we\"\"ird\" (x REAL)");
        QCOMPARE(SqliteUtils::tableColumnNames(m_db, "we\"ird"), QStringList{"x"});
    }

    void missingColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<SqliteUtils::Column>>("expected");
        QTest::addColumn<QList<SqliteUtils::Column>>("missing");
        const SqliteUtils::Column number{"number", "INTEGER"};
        const SqliteUtils::Column name{"name", "TEXT"};
        const SqliteUtils::Column extra{"extra", "INTEGER"};
        QTest::newRow("none missing") << "drivers" << QList<SqliteUtils::Column>{number, name}
                                      << QList<SqliteUtils::Column>{};
        QTest::newRow("one missing, order kept") << "drivers" << QList<SqliteUtils::Column>{extra, number}
                                                 << QList<SqliteUtils::Column>{extra};
        // Table typo does have a number column, but declared INTEHER. Name and type must both
        // match, so the expected pair is returned while name, which matches, is not.
        QTest::newRow("wrong type counts as missing")
            << "typo" << QList<SqliteUtils::Column>{number, name} << QList<SqliteUtils::Column>{number};
        QTest::newRow("type case matters") << "drivers" << QList<SqliteUtils::Column>{{"number", "integer"}}
                                           << QList<SqliteUtils::Column>{{"number", "integer"}};
        QTest::newRow("table missing") << "nothing" << QList<SqliteUtils::Column>{number, name}
                                       << QList<SqliteUtils::Column>{number, name};
        QTest::newRow("nothing expected, table missing")
            << "nothing" << QList<SqliteUtils::Column>{} << QList<SqliteUtils::Column>{};
    }

    void missingColumns()
    {
        QFETCH(QString, table);
        QFETCH(QList<SqliteUtils::Column>, expected);
        QFETCH(QList<SqliteUtils::Column>, missing);
        exec("CREATE TABLE drivers (number INTEGER, name TEXT)");
        exec("CREATE TABLE typo (number INTEHER, name TEXT)");
        QCOMPARE(SqliteUtils::missingTableColumns(m_db, table, expected), missing);
    }

    void boundAndUnboundFields()
    {
        exec("CREATE TABLE users (id INTEGER, name TEXT, description TEXT)");
        QSqlQuery query(m_db);
        QVERIFY(query.prepare("INSERT INTO users (name, id) VALUES (:name, :id)"));
        query.bindValue(":name", "a");
        query.bindValue(":id", 1);
        // The names keep their colon and come sorted: :id is first although :name was bound first.
        QCOMPARE(SqliteUtils::boundedFields(query), (QStringList{":id", ":name"}));
        // The table has id, name and description. The first two match the placeholders once the
        // colon is set aside, which leaves description.
        QCOMPARE(SqliteUtils::notBoundedFields(query, "users"), QStringList{"description"});
        // An unknown table has no columns, so there is nothing left unbound and no error either.
        QCOMPARE(SqliteUtils::notBoundedFields(query, "nothing"), QStringList{});
    }

    void createInsert_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("sql");
        QTest::newRow("two fields") << "users" << QStringList{"name", "description"}
                                    << "INSERT INTO \"users\" (\"name\", \"description\") VALUES (:name, :description)";
        QTest::newRow("no fields") << "t" << QStringList{} << "INSERT INTO \"t\" () VALUES ()";
        // A quote in the table name is doubled inside the quoted identifier, while the placeholder
        // is the field name with a colon before it.
        QTest::newRow("quote in table") << "a\"b" << QStringList{"x"} << "INSERT INTO \"a\"\"b\" (\"x\") VALUES (:x)";
    }

    // Compares the text alone and runs nothing; createInsertRuns() is the test that hands such a
    // statement to SQLite.
    void createInsert()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, fields);
        QFETCH(QString, sql);
        QCOMPARE(SqliteUtils::createInsert(table, fields), sql);
    }

    void createInsertRuns()
    {
        exec("CREATE TABLE users (id INTEGER, name TEXT)");
        QSqlQuery query(m_db);
        // Each placeholder is named after its field, which is what lets the values be bound by
        // name below.
        QVERIFY(query.prepare(SqliteUtils::createInsert("users", {"id", "name"})));
        query.bindValue(":id", 7);
        query.bindValue(":name", "x");
        QVERIFY(query.exec());
        QVERIFY(query.exec("SELECT id, name FROM users"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 7);
        QCOMPARE(query.value(1).toString(), QString("x"));
    }
};


NV_TEST_GUILESS_MAIN(TestSqliteUtils)
#include "tst_sqliteutils.moc"
