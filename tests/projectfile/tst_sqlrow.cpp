#include "projectfile/sqlrow.h"
#include "support/testenv.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The columns of one result row, read the way the project reader reads them.
class TestSqlRow : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

private slots:
    void initTestCase()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sqlrow"));
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(m_db.open());
    }

    void cleanupTestCase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sqlrow"));
    }

    // Times read directly give what QTime::fromString gives, for good and bad texts alike.
    void timeAsQtReadsIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QTime>("expected");
        const QString dot = QStringLiteral("hh:mm:ss.zzz");
        const QString colon = QStringLiteral("hh:mm:ss:zzz");
        QTest::newRow("plain") << "01:02:03.004" << dot << QTime(1, 2, 3, 4);
        QTest::newRow("last of the day") << "23:59:59.999" << dot << QTime(23, 59, 59, 999);
        QTest::newRow("colon before milliseconds") << "00:00:01:500" << colon << QTime(0, 0, 1, 500);
        QTest::newRow("hour 24") << "24:00:00.000" << dot << QTime();
        QTest::newRow("minute 60") << "12:60:00.000" << dot << QTime();
        QTest::newRow("other separator") << "00:00:01:500" << dot << QTime();
        QTest::newRow("letters") << "ab:cd:ef.ghi" << dot << QTime();
        QTest::newRow("sign") << "-1:00:00.000" << dot << QTime();
        QTest::newRow("one digit hour") << "1:02:03.004" << dot << QTime::fromString("1:02:03.004", dot);
        QTest::newRow("empty") << "" << dot << QTime();
        QTest::newRow("other format") << "01:02" << "hh:mm" << QTime(1, 2);
    }

    void timeAsQtReadsIt()
    {
        QFETCH(QString, stored);
        QFETCH(QString, format);
        QFETCH(QTime, expected);
        QSqlQuery query(m_db);
        QVERIFY(query.prepare(QStringLiteral("SELECT ? AS t")));
        query.addBindValue(stored);
        QVERIFY(query.exec());
        SqlRow row(query);
        QVERIFY(row.next());
        QCOMPARE(row.time(QStringLiteral("t"), format), expected);
        QCOMPARE(row.time(QStringLiteral("t"), format), QTime::fromString(stored, format));
        QVERIFY(!row.time(QStringLiteral("missing"), format).isValid());
    }
};

QTEST_GUILESS_MAIN(TestSqlRow)
#include "tst_sqlrow.moc"
