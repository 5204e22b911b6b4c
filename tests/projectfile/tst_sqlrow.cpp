#include "projectfile/sqlrow.h"
#include "support/testenv.h"
#include "support/testregistry.h"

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
        // The sun tables' times, without milliseconds.
        const QString seconds = QStringLiteral("hh:mm:ss");
        QTest::newRow("seconds") << "06:05:04" << seconds << QTime(6, 5, 4);
        QTest::newRow("seconds, hour 24") << "24:00:00" << seconds << QTime();
        QTest::newRow("seconds, other separator") << "06.05.04" << seconds << QTime();
        QTest::newRow("seconds, one digit hour") << "6:05:04" << seconds << QTime::fromString("6:05:04", seconds);
        QTest::newRow("seconds with milliseconds") << "06:05:04.000" << seconds << QTime::fromString("06:05:04.000", seconds);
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

    // Each name finds its own column whether it is a literal, text built anew for every
    // row (freed and its memory handed to the next name), asked in another order or
    // skipped on some rows, and a name the result lacks stays empty.
    void namesFindTheirColumnsOnEveryRow()
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        QVERIFY(query.exec(QStringLiteral("SELECT 1 AS a, 'x' AS b, 2.5 AS c UNION ALL "
                                          "SELECT 2, 'y', 3.5 UNION ALL SELECT 3, 'z', 4.5")));
        SqlRow row(query);
        int rowNo = 0;
        const QStringList letters{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        while (row.next()) {
            ++rowNo;
            for (int pass = 0; pass < 40; ++pass) {
                // Built names: each pass frees the text of the one before.
                const QString b = QString(QLatin1Char('b'));
                QCOMPARE(row.text(b), letters.at(rowNo - 1));
                if (pass % 3 == rowNo % 3)
                    QCOMPARE(row.real(QStringLiteral("c")), rowNo + 1.5);
                QCOMPARE(row.integer(QString(QLatin1Char('a'))), rowNo);
                QVERIFY(!row.has(QStringLiteral("missing")));
                QCOMPARE(row.integer(QStringLiteral("a")), rowNo);
                QCOMPARE(row.text(QStringLiteral("b")), letters.at(rowNo - 1));
            }
        }
        QCOMPARE(rowNo, 3);
    }

    // A name over a buffer the row does not own, rewritten in place between two asks:
    // the same address now holds another column's name, and that column must answer.
    void rewrittenNameAtTheSameAddress()
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        QVERIFY(query.exec(QStringLiteral("SELECT 7 AS a, 9 AS b")));
        SqlRow row(query);
        QVERIFY(row.next());
        QChar buffer[1] = {QLatin1Char('a')};
        QCOMPARE(row.integer(QString::fromRawData(buffer, 1)), 7);
        buffer[0] = QLatin1Char('b');
        QCOMPARE(row.integer(QString::fromRawData(buffer, 1)), 9);
    }
};

NV_TEST_GUILESS_MAIN(TestSqlRow)
#include "tst_sqlrow.moc"
