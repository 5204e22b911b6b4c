/*
 * Checks two CSV readers and a table model, mostly from tables of rows. The static functions of
 * CSVparser are taken stage by stage, text to lines, line to fields and field to plain text,
 * before whole files go through parse. CSVparser2 yields only integers, first from a line handed
 * to it, then from an open file read one line per call. A slot ending in _data fills the rows for
 * the slot of the same name, which Qt Test runs once per row.
 */
#include "model/csvparser2.h"
#include "projectfile/csvmodel.h"
#include "projectfile/csvparser.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

// lines_data has a column of this enum, and Qt Test handles column values through the meta-type
// system.
Q_DECLARE_METATYPE(CSVparser::EOL)

class TestCsvParser : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files made in one slot stay until all slots have run.
    QTemporaryDir m_dir;

    QString file(const QByteArray& content)
    {
        // Each call gets a new name, f1.csv, f2.csv and so on, so no file is rewritten while a
        // parser may still have it open.
        static int count = 0;
        const QString path = m_dir.filePath(QStringLiteral("f%1.csv").arg(++count));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(content);
        // The QFile closes on leaving the function, so the content is written out before the
        // caller opens the path.
        return path;
    }

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CSVparser::EOL>("eol");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf any") << "a\r\nb" << CSVparser::EolAny << QStringList{"a", "b"};
        QTest::newRow("crlf crlf") << "a\r\nb" << CSVparser::EolCrLf << QStringList{"a", "b"};
        // Only the line feed breaks here, so the carriage return stays at the end of the first
        // line.
        QTest::newRow("crlf lf") << "a\r\nb" << CSVparser::EolLf << QStringList{"a\r", "b"};
        QTest::newRow("crlf cr") << "a\r\nb" << CSVparser::EolCr << QStringList{"a", "\nb"};
        // The pair rule needs both characters together: neither the lone \r nor the lone \n breaks
        // the text.
        QTest::newRow("lone cr with crlf rule") << "a\rb\nc" << CSVparser::EolCrLf << QStringList{"a\rb\nc"};
        QTest::newRow("empty line kept") << "a\n\nb" << CSVparser::EolLf << QStringList{"a", "", "b"};
        // A final break ends its line and starts no empty one, unlike the break in the middle
        // above.
        QTest::newRow("final break") << "a\n" << CSVparser::EolLf << QStringList{"a"};
        QTest::newRow("empty text") << "" << CSVparser::EolAny << QStringList{};
        // Breaks within quotes are text. The quotes themselves stay, as parseField needs them
        // later.
        QTest::newRow("quoted break") << "\"x\ny\"\nz" << CSVparser::EolLf << QStringList{"\"x\ny\"", "z"};
    }

    void lines()
    {
        QFETCH(QString, text);
        QFETCH(CSVparser::EOL, eol);
        QFETCH(QStringList, lines);
        QCOMPARE(CSVparser::splitTextIntoLines(text, '"', eol), lines);
    }

    void unbalancedQuotesInText()
    {
        // Must come before the call, and fails the test if the message never appears. The open
        // quote then holds the rest of the text in one line.
        QTest::ignoreMessage(QtCriticalMsg, "quotes mismatch");
        QCOMPARE(CSVparser::splitTextIntoLines("a\n\"b\nc", '"', CSVparser::EolLf), (QStringList{"a", "\"b\nc"}));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // A separator at the end does open a last empty field: n separators outside quotes give n
        // + 1 fields, so an empty line gives one.
        QTest::newRow("trailing separator") << "a,b," << QStringList{"a", "b", ""};
        QTest::newRow("empty line") << "" << QStringList{""};
        QTest::newRow("quoted separator") << "\"a,b\",c" << QStringList{"\"a,b\"", "c"};
        QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
    }

    void fields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(CSVparser::splitLineIntoFields(line, ',', '"'), fields);
    }

    void unquote_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("doubled quote") << "\"a\"\"b\"" << "a\"b";
        QTest::newRow("empty quoted") << "\"\"" << "";
        QTest::newRow("quote inside, not around") << "x\"y" << "x\"y";
        QTest::newRow("lone opening quote") << "\"x" << "\"x";
        // The one character is both first and last, yet does not count as a pair of quotes.
        QTest::newRow("single character") << "\"" << "\"";
        QTest::newRow("text between quoted parts dropped") << "\"ab\" \"cd\"" << "abcd";
        QTest::newRow("plain") << "plain" << "plain";
    }

    void unquote()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QCOMPARE(CSVparser::parseField(field, '"'), text);
    }

    void oddQuotesComeBackUnchanged()
    {
        // Three quotes with one at each end: the field looks quoted but cannot be paired up.
        QTest::ignoreMessage(QtCriticalMsg, "quotes mismatch");
        QCOMPARE(CSVparser::parseField("\"ab\"cd\"", '"'), QString("\"ab\"cd\""));
    }

    void parseFile()
    {
        // Three breaks of mixed kinds lie outside quotes and one inside, which makes four rows.
        const QString path = file("name,value\r\n\"a,b\",c\n\"multi\nline\",\"say \"\"hi\"\"\"\r\nlast");
        const QList<QStringList> rows = CSVparser::parse(path);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), (QStringList{"name", "value"}));
        QCOMPARE(rows.at(1), (QStringList{"a,b", "c"}));
        QCOMPARE(rows.at(2), (QStringList{"multi\nline", "say \"hi\""}));
        QCOMPARE(rows.at(3), QStringList{"last"});
        QVERIFY(CSVparser::parse(m_dir.filePath("absent.csv")).isEmpty());
        // The text ends at a zero byte.
        QCOMPARE(CSVparser::parse(file(QByteArray("a,b\n\0c,d", 8))), QList<QStringList>{(QStringList{"a", "b"})});
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("version line") << QByteArray("Version, 2\n") << QList<int>{2};
        QTest::newRow("commas") << QByteArray("1,2,3") << QList<int>{1, 2, 3};
        QTest::newRow("other separators") << QByteArray("1;2 3") << QList<int>{1, 2, 3};
        QTest::newRow("sign ignored") << QByteArray("-7") << QList<int>{7};
        QTest::newRow("decimal point") << QByteArray("1.5") << QList<int>{1, 5};
        QTest::newRow("digits glued to a letter") << QByteArray("12a") << QList<int>{};
        QTest::newRow("empty") << QByteArray("") << QList<int>{};
        QTest::newRow("null") << QByteArray() << QList<int>{};
        QTest::newRow("too long for int") << QByteArray("99999999999") << QList<int>{0};
        // The size is given because a QByteArray made from the literal alone would stop at the
        // zero byte and never hold the 6.
        QTest::newRow("zero byte ends the line") << QByteArray("4,5\0,6", 6) << QList<int>{4, 5};
    }

    void numbers()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, numbers);
        CSVparser2 parser;
        QCOMPARE(parser.parseLineInt(line), numbers);
    }

    void fileLineByLine()
    {
        CSVparser2 parser;
        QVERIFY(!parser.open(m_dir.filePath("absent.csv")));
        QCOMPARE(parser.lineCount(), 0);
        QVERIFY(parser.parseLineInt().isEmpty());

        QVERIFY(parser.open(file("Version, 2\r\n1,2\n3,4")));
        // Counting leaves the reading position alone: the next call still returns the first line.
        QCOMPARE(parser.lineCount(), 3);
        QCOMPARE(parser.parseLineInt(), QList<int>{2});
        QCOMPARE(parser.parseLineInt(), (QList<int>{1, 2}));
        QCOMPARE(parser.parseLineInt(), (QList<int>{3, 4}));
        // Past the end the list is empty, just as for a line without numbers, so only lineCount
        // tells the two apart.
        QVERIFY(parser.parseLineInt().isEmpty());

        QVERIFY(parser.open(file("a\nb\n")));
        QCOMPARE(parser.lineCount(), 2);
        QVERIFY(parser.open(file("")));
        QCOMPARE(parser.lineCount(), 0);
    }

    void model()
    {
        // The second row is one field short: index (1, 1) lies within the table but has no text
        // behind it, and its data must be invalid.
        CSVmodel model({QStringList{"a", "b"}, QStringList{"c"}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("b"));
        QVERIFY(!model.data(model.index(1, 1)).isValid());
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
        QCOMPARE(CSVmodel().columnCount(), 0);
    }
};

NV_TEST_GUILESS_MAIN(TestCsvParser)
#include "tst_csvparser.moc"
