#include "model/interpolator.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

class TestInterpolator : public QObject
{
    Q_OBJECT

private slots:
    void value_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expected");
        const QList<QPoint> line{{0, 100}, {50, 400}};
        QTest::newRow("no points") << QList<QPoint>{} << 7 << -1;
        QTest::newRow("one point") << QList<QPoint>{{3, 9}} << -100 << 9;
        QTest::newRow("middle") << line << 25 << 250;
        QTest::newRow("before") << line << -5 << 100;
        QTest::newRow("after") << line << 60 << 400;
        QTest::newRow("on a point") << line << 50 << 400;
        QTest::newRow("unsorted input") << QList<QPoint>{{50, 400}, {0, 100}} << 25 << 250;
        QTest::newRow("truncated") << QList<QPoint>{{0, 0}, {3, 1}} << 2 << 0;
        QTest::newRow("truncated toward zero") << QList<QPoint>{{0, 0}, {3, -1}} << 2 << 0;
        QTest::newRow("nine points")
            << QList<QPoint>{{0, 100}, {12, 200}, {25, 300}, {50, 400}, {57, 500}, {63, 600}, {75, 700}, {81, 800},
                             {87, 900}}
            << 56 << 485;
    }

    void value()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(int, x);
        QFETCH(int, expected);
        Interpolator curve;
        curve.setPoints(points);
        QCOMPARE(curve.value(x), expected);
    }
};

NV_TEST_MAIN(TestInterpolator)
#include "tst_interpolator.moc"
