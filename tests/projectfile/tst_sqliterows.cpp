/*
 * Runs one SQL cell through two readers and demands the same answer from both. Each data row of
 * literals is written as the single row of an in-memory table, then read by SqlRow over a
 * QSqlQuery, by SqliteRows directly, and by SqlRow over SqliteRows. The first reading is the
 * reference for the other two. The table and its connection live for the whole run, so what one
 * slot leaves behind is seen by the next.
 */
#include "projectfile/sqliterows.h"
#include "projectfile/sqlrow.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Rows read straight from SQLite give what Qt SQL gives for the same cell, whatever the
// cell holds: the reader takes either path and must not read a file two ways.
class TestSqliteRows : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqliterows"));
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(m_db.open());
        QSqlQuery query(m_db);
        // The column named cell has no declared type, so SQLite converts nothing on insert: '17'
        // stays text and 12.0 stays a real. With INTEGER declared, both would be stored as
        // integers and those data rows would test nothing new.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id INTEGER, cell)")));
    }

    void cleanupTestCase()
    {
        m_db.close();
        // Drops the last handle on the connection; removeDatabase() warns that it is still in use
        // otherwise.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sqliterows"));
    }

    void cellAsQtReadsIt_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::newRow("integer") << "42";
        QTest::newRow("negative") << "-1";
        QTest::newRow("below -1") << "-7";
        // One more than 2^32, so it needs a 64-bit read; its low 32 bits alone would be 1.
        QTest::newRow("past int") << "4294967297";
        QTest::newRow("zero") << "0";
        QTest::newRow("real") << "3.7";
        QTest::newRow("whole real") << "12.0";
        QTest::newRow("numeric text") << "'17'";
        QTest::newRow("text with number first") << "'12abc'";
        QTest::newRow("word") << "'true'";
        QTest::newRow("false word") << "'false'";
        QTest::newRow("empty text") << "''";
        QTest::newRow("unicode text") << "'Łódź'";
        QTest::newRow("null") << "NULL";
        // Three bytes starting with a zero byte: a read that stopped at the first zero would come
        // back empty.
        QTest::newRow("blob") << "x'00ff31'";
    }

    void cellAsQtReadsIt()
    {
        QFETCH(QString, literal);
        QSqlQuery query(m_db);
        QVERIFY(query.exec(QStringLiteral("DELETE FROM t")));
        // The literal becomes part of the SQL text instead of being bound, so SQLite itself
        // chooses the storage class from the way it is written.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (1, %1)").arg(literal)));

        const QString select = QStringLiteral("SELECT * FROM t");
        QSqlQuery qt(m_db);
        QVERIFY(qt.exec(select));
        SqlRow row(qt);
        QVERIFY(row.next());
        const QVariant expected = row.value(QStringLiteral("cell"));

        SqliteRows direct(m_db, select);
        QVERIFY(direct.isValid());
        QVERIFY(direct.next());
        // Lookup ignores case: CELL finds cell, which comes after id and so has index 1.
        const int cell = direct.column("CELL");
        QCOMPARE(cell, 1);
        const QVariant actual = direct.value(cell);
        // The type is compared separately because QVariant equality may convert, and a number
        // could then pass for the same digits as text.
        QCOMPARE(actual.type(), expected.type());
        QCOMPARE(actual.isNull(), expected.isNull());
        QCOMPARE(actual, expected);
        QCOMPARE(direct.integer(cell), expected.toInt());
        QCOMPARE(direct.flag(cell), expected.toBool());
        QCOMPARE(direct.reference(cell), row.reference(QStringLiteral("cell")));
        QCOMPARE(direct.at(), 0);
        QVERIFY(!direct.next());
        QVERIFY(!direct.failed());
        // Positions follow QSql: -1 before the first row, 0 on it, -2 after the last.
        QCOMPARE(direct.at(), -2);

        // The table readers take their rows through SqlRow either way.
        SqliteRows rows(m_db, select);
        SqlRow directRow(rows);
        // Wrapping the rows must not step them, or the first next() below would skip the only row.
        QCOMPARE(rows.at(), -1);
        QVERIFY(directRow.next());
        const QString name = QStringLiteral("cell");
        QCOMPARE(directRow.value(name), expected);
        QCOMPARE(directRow.value(name).type(), expected.type());
        QCOMPARE(directRow.integer(name), row.integer(name));
        QCOMPARE(directRow.flag(name), row.flag(name));
        QCOMPARE(directRow.reference(name), row.reference(name));
        QCOMPARE(directRow.text(name), row.text(name));
        QCOMPARE(directRow.real(name), row.real(name));
        QCOMPARE(directRow.bytes(name), row.bytes(name));
        bool directOk = false;
        bool qtOk = false;
        QCOMPARE(directRow.integer(name, -1, 100, &directOk), row.integer(name, -1, 100, &qtOk));
        QCOMPARE(directOk, qtOk);
        QVERIFY(!directRow.has(QStringLiteral("absent")));
        QCOMPARE(directRow.integer(QStringLiteral("absent")), 0);
        QVERIFY(!directRow.next());
        QVERIFY(!directRow.failed());
        QVERIFY(!row.failed());
    }

    void missingColumnAndBadStatement()
    {
        SqliteRows direct(m_db, QStringLiteral("SELECT id FROM t"));
        QVERIFY(direct.isValid());
        QCOMPARE(direct.column("cell"), -1);
        // Needs a row in t, which the last data row of cellAsQtReadsIt() leaves there; slots run
        // in the order they are declared.
        QVERIFY(direct.next());
        QVERIFY(!direct.value(-1).isValid());
        QCOMPARE(direct.integer(-1), 0);
        // An index past the single column answers like a missing column: -1 for a reference, where
        // integer() gives 0.
        QCOMPARE(direct.reference(5), -1);

        QVERIFY(!SqliteRows(m_db, QStringLiteral("SELECT * FROM nowhere")).isValid());
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("closed"));
        QVERIFY(!SqliteRows(closed, QStringLiteral("SELECT 1")).isValid());
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("closed"));
    }
};

NV_TEST_MAIN(TestSqliteRows)
#include "tst_sqliterows.moc"
