/*
 * Pins down how a version text becomes four numbers and how two versions compare. Missing parts
 * are filled up with zeros, parts after the fourth are dropped, and a part above 255 keeps its low
 * byte. The data functions pair inputs with expected results for parse and compare, so a new case
 * needs a row and no code.
 */
#include "core/softwareversion.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

class TestSoftwareVersion : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three parts") << "1.1.3" << "1.1.3.0";
        QTest::newRow("four parts") << "1.2.3.4" << "1.2.3.4";
        QTest::newRow("five parts") << "1.2.3.4.5" << "1.2.3.4";
        QTest::newRow("empty middle") << "1..2" << "1.0.2.0";
        QTest::newRow("empty") << "" << "0.0.0.0";
        QTest::newRow("letters") << "a.b" << "0.0.0.0";
        // The sign makes the part unreadable as a number, so it counts as 0, neither 1 nor 255.
        QTest::newRow("sign") << "-1.2" << "0.2.0.0";
        // 300 - 256 = 44: the part wraps instead of stopping at 255.
        QTest::newRow("above a byte") << "300.1" << "44.1.0.0";
        QTest::newRow("above 32 bits") << "4294967296.1" << "0.1.0.0";
        QTest::newRow("leading zeros") << "01.002" << "1.2.0.0";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const SoftwareVersion version(text);
        QCOMPARE(version.toString(), expected);
        QCOMPARE(QString(version), expected);
    }

    void components()
    {
        QCOMPARE(SoftwareVersion(256, 1, 2, 3).toString(), QString("0.1.2.3"));
        QCOMPARE(SoftwareVersion().toString(), QString("0.0.0.0"));
        SoftwareVersion copy;
        copy = SoftwareVersion(1, 2, 3, 4);
        QCOMPARE(copy.toString(), QString("1.2.3.4"));
    }

    void compare_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("result");
        QTest::newRow("equal after padding") << "1.1.3" << "1.1.3.0" << 0;
        // As text 1.10 would sort before 1.9; by number 10 is above 9.
        QTest::newRow("numbers, not text") << "1.10.0.0" << "1.9.0.0" << 1;
        QTest::newRow("greater first") << "2.0.0.0" << "1.9.9.9" << 1;
        QTest::newRow("smaller first") << "1.9.9.9" << "2.0.0.0" << -1;
        QTest::newRow("last differs") << "1.1.3.1" << "1.1.3.2" << -1;
    }

    void compare()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, result);
        // The result is compared exactly, so cmp has to give -1, 0 or 1, not merely the right
        // sign.
        QCOMPARE(SoftwareVersion(left).cmp(SoftwareVersion(right)), result);
    }

    void productIds()
    {
        QCOMPARE(int(SoftwareVersion::DesignerSoftware), 181);
        QCOMPARE(int(SoftwareVersion::Nv268Software), 213);
    }
};

NV_TEST_MAIN(TestSoftwareVersion)
#include "tst_softwareversion.moc"
