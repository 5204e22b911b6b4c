// Gradients as the model keeps them: colour mixing, the kinds of gradient, and the
// painted ring form.

#include "model/cwgradient.h"
#include "model/gradient.h"
#include "model/monogradient.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QColor rgb(const QColor& c) { return QColor(c.red(), c.green(), c.blue()); }

QColor colorAt(const QLinearGradient& gradient, qreal position)
{
    for (const QGradientStop& stop : gradient.stops()) {
        if (std::fabs(stop.first - position) < 1e-6)
            return rgb(stop.second);
    }
    return QColor();
}

} // namespace

class TestGradientModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<GradientStops>("GradientStops"); }

    void linearColorAndKinds()
    {
        const QColor a(200, 100, 0, 10);
        const QColor b(0, 50, 255);
        QCOMPARE(AbstractGradient::linearColor(a, b, 255), QColor(200, 100, 0));
        QCOMPARE(AbstractGradient::linearColor(a, b, 300), QColor(200, 100, 0));
        QCOMPARE(AbstractGradient::linearColor(a, b, 0), b);
        QCOMPARE(AbstractGradient::linearColor(a, b, -4), b);
        QCOMPARE(AbstractGradient::linearColor(QColor(255, 255, 255), QColor(0, 0, 0), 128), QColor(128, 128, 128));

        MonoGradient mono;
        mono.setGradientStops({{0.5f, QColor(255, 0, 0)}});
        QCOMPARE(mono.getGradientStops().first().second, QColor(87, 87, 87));
        CWGradient cw;
        cw.setGradientStops({{0.1f, Qt::white}, {0.9f, Qt::black}});
        QCOMPARE(cw.getGradientStops().at(0).second, QColor(201, 226, 255));
        QCOMPARE(cw.getGradientStops().at(1).second, QColor(255, 241, 224));
        QCOMPARE(cw.getGradientStops().at(1).first, 0.9f);

        Gradient plain;
        QSignalSpy changed(&plain, &AbstractGradient::gradientStopsChanged);
        plain.setGradientStops({});
        plain.setGradientStops({});
        QCOMPARE(changed.count(), 2);
    }

    void paintedRing_data()
    {
        QTest::addColumn<GradientStops>("stops");
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<qreal>("inner");
        QTest::addColumn<QColor>("innerColor");
        const int rgbType = AbstractGradient::RGB_GradientType;
        QTest::newRow("empty paints black") << GradientStops{} << rgbType << QColor(0, 0, 0) << QColor(0, 0, 0)
                                            << 0.0 << QColor(0, 0, 0);
        QTest::newRow("one stop everywhere") << GradientStops{{0.3f, QColor(10, 20, 30)}} << rgbType
                                             << QColor(10, 20, 30) << QColor(10, 20, 30) << 0.3
                                             << QColor(10, 20, 30);
        QTest::newRow("ends at 0 and 1: no blend")
            << GradientStops{{0.0f, QColor(255, 0, 0)}, {1.0f, QColor(0, 0, 255)}} << rgbType << QColor(255, 0, 0)
            << QColor(0, 0, 255) << 1.0 << QColor(0, 0, 255);
        QTest::newRow("inner stops: ends blend half and half")
            << GradientStops{{0.25f, QColor(255, 0, 0)}, {0.75f, QColor(0, 0, 255)}} << rgbType
            << QColor(128, 0, 128) << QColor(128, 0, 128) << 0.25 << QColor(255, 0, 0);
        QTest::newRow("folded 1.25 and -0.25")
            << GradientStops{{1.25f, QColor(255, 0, 0)}, {-0.25f, QColor(0, 0, 255)}} << rgbType
            << QColor(128, 0, 128) << QColor(128, 0, 128) << 0.75 << QColor(0, 0, 255);
        QTest::newRow("mono greys") << GradientStops{{0.25f, QColor(255, 0, 0)}, {0.75f, QColor(0, 0, 255)}}
                                    << int(AbstractGradient::Mono_GradientType) << QColor(63, 63, 63)
                                    << QColor(63, 63, 63) << 0.25 << QColor(87, 87, 87);
    }

    void paintedRing()
    {
        QFETCH(GradientStops, stops);
        QFETCH(int, type);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QFETCH(qreal, inner);
        QFETCH(QColor, innerColor);
        const QLinearGradient gradient =
            AbstractGradient::getQLinearGradient(stops, AbstractGradient::GradientType(type));
        QCOMPARE(colorAt(gradient, 0), left);
        QCOMPARE(colorAt(gradient, 1), right);
        QCOMPARE(colorAt(gradient, inner), innerColor);
    }
};

NV_TEST_GUILESS_MAIN(TestGradientModel)
#include "tst_gradientmodel.moc"
