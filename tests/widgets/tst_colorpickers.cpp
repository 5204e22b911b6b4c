// The colour wheel, the gradient sliders and the colour sliders. Expected conversions come
// from Python's colorsys (rgb_to_hsv / hsv_to_rgb, scaled to 0..360 and 0..255).

#include "support/testenv.h"
#include "widgets/colorsliderwidget.h"
#include "widgets/colorwheel.h"
#include "widgets/gradientslider.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "support/testregistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Sends a left press in widget coordinates. With dragTo() and release() it makes up one gesture:
// press, any number of moves, release.
void press(QWidget* w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
}

// QTest::mouseMove sends no button state; drags need it.
void dragTo(QWidget* w, QPoint at)
{
    // A move carries no button of its own, so the button argument is Qt::NoButton and the held
    // left button goes into the buttons state.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so callers can check the result on the next line,
    // and the event may live on the stack.
    QApplication::sendEvent(w, &move);
}

// Gives the wheel the size that the fixed coordinates of the tests rely on: at 100x100 the centre
// is (50, 50), the ring is 10 wide and its middle lies at radius 45, so (95, 50) is on the ring.
void showWheel(ColorWheel* wheel)
{
    wheel->resize(100, 100);
    wheel->show();
    QVERIFY(QTest::qWaitForWindowExposed(wheel));
}

// Allows for rounding by one pixel along one axis. A diagonal step such as (1, 1) has Manhattan
// length 2 and fails.
bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 1;
}

void release(QWidget* w, QPoint at)
{
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// test of the same name. Every test builds its own widgets, so none depends on the order in which
// they run.
class TestColorPickers : public QObject
{
    Q_OBJECT

private slots:
    // The expected radius is half of what the shorter side leaves beside the ring width, with the
    // fraction dropped: (100 - 10) / 2 = 45, (400 - 33) / 2 = 183 and (1000 - 35) / 2 = 482. The
    // 600x400 row shows that the longer side moves only the centre.
    void wheelGeometryFollowsTheShorterSide_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ringWidth");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QPoint>("center");
        QTest::newRow("100x100") << QSize(100, 100) << 10 << 45 << QPoint(50, 50);
        QTest::newRow("600x400") << QSize(600, 400) << 33 << 183 << QPoint(300, 200);
        QTest::newRow("huge") << QSize(1000, 1000) << 35 << 482 << QPoint(500, 500);
    }
    void wheelGeometryFollowsTheShorterSide()
    {
        QFETCH(QSize, size);
        ColorWheel wheel;
        wheel.resize(size);
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QTEST(wheel.getRingWidth(), "ringWidth");
        QTEST(wheel.getRadius(), "radius");
        QTEST(wheel.getCenter(), "center");
    }

    // Separates the press and release signals from colour changes: a press alone must not set a
    // colour, only a move after it does. The wheel starts out red, which is what the colour is
    // compared with.
    void wheelClicksWithoutMovingChangeNothing()
    {
        ColorWheel wheel;
        showWheel(&wheel);
        QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
        QSignalSpy pressed(&wheel, &ColorWheel::colorWheelPressed);
        QSignalSpy released(&wheel, &ColorWheel::colorWheelReleased);
        for (QPoint at : {QPoint(95, 50), QPoint(50, 50)}) {  // ring, triangle
            press(&wheel, at);
            release(&wheel, at);
        }
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(released.count(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(wheel.getColor(), QColor(Qt::red));

        // Outside the ring and exactly on its inner edge (distance 40): no drag.
        for (QPoint at : {QPoint(99, 99), QPoint(90, 50)}) {
            // (99, 99) is about 69 pixels from the centre, beyond the ring. (90, 50) is at 45 - 10
            // / 2 = 40, which counts as neither ring nor triangle. The move to the middle would
            // change the colour if either press had begun a drag.
            press(&wheel, at);
            dragTo(&wheel, QPoint(50, 50));
            release(&wheel, at);
        }
        QCOMPARE(pressed.count(), 2);
        // Released goes from 2 to 4 while pressed stays at 2: a release is announced even when its
        // press took hold of nothing.
        QCOMPARE(released.count(), 4);
        QCOMPARE(changed.count(), 0);
    }

    void wheelRingDragSetsTheHue_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("hue");
        // 3 o'clock is green; 240 degrees clockwise from it is red; 6 o'clock is 120 + 90.
        QTest::newRow("3 o'clock") << QPoint(95, 50) << 120;
        QTest::newRow("6 o'clock") << QPoint(50, 95) << 210;
        // Half a turn on from green: 120 + 180 = 300.
        QTest::newRow("9 o'clock") << QPoint(5, 50) << 300;
    }
    // The press is on the ring in every row, which ties the drag to the hue wherever the pointer
    // goes next. In the first row the move ends where the press was and must still count as one
    // change, because the press left the colour red.
    void wheelRingDragSetsTheHue()
    {
        QFETCH(QPoint, at);
        QFETCH(int, hue);
        ColorWheel wheel;
        showWheel(&wheel);
        QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
        press(&wheel, QPoint(95, 50));
        dragTo(&wheel, at);
        release(&wheel, at);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(wheel.getColor().hsvHue(), hue);
        // A ring drag leaves the other two components alone, so they keep the full values of the
        // initial red.
        QCOMPARE(wheel.getColor().hsvSaturation(), 255);
        QCOMPARE(wheel.getColor().value(), 255);
    }

    // QColor's operator== also compares the colour model, so a red made from HSV differs there
    // from an RGB red. The wheel has to treat the two as equal, or setting the same colour again
    // would emit colorChanged.
    void wheelSetColorEchoesOnlyChanges()
    {
        ColorWheel wheel;
        QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
        wheel.setColor(QColor::fromHsv(0, 255, 255));  // same RGB as red
        QCOMPARE(changed.count(), 0);
        wheel.setColor(QColor(255, 128, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(wheel.getColor(), QColor(255, 128, 0));
    }

    // QColor reports hue -1 for a grey. The wheel must turn that into hue 0, both for the angle of
    // the triangle and for the colour picked from it afterwards.
    void wheelGreyKeepsHueZeroInTheTriangle()
    {
        ColorWheel wheel;
        showWheel(&wheel);
        wheel.setColor(QColor(128, 128, 128));
        // Angles grow clockwise from 3 o'clock, where the hue is 120, so hue 0 lies 120 degrees
        // back, at -2 * pi / 3.
        QCOMPARE(wheel.getHueAngle(), -2 * M_PI / 3);  // the red direction
        press(&wheel, QPoint(50, 50));
        // The move has the same position as the press and is still needed, since the move is what
        // picks the colour.
        dragTo(&wheel, QPoint(50, 50));
        release(&wheel, QPoint(50, 50));
        // The centre mixes the three vertices equally. Red, white and black give (2/3, 1/3, 1/3),
        // so the value is 2/3 and the saturation is 1 - (1/3) / (2/3) = 1/2. Scaling by 300 and
        // 100 before rounding hides the small error of QColor's integer storage.
        QCOMPARE(wheel.getColor().hsvHue(), 0);
        // The centre of the triangle: value 2/3, saturation 1/2.
        QCOMPARE(qRound(wheel.getColor().valueF() * 300), 200);
        QCOMPARE(qRound(wheel.getColor().hsvSaturationF() * 100), 50);
    }

    // Covers the two awkward places of a triangle drag: the vertex where the saturation is
    // undefined, and points outside the triangle. The hue has to stay at 330 through both.
    void wheelTriangleClampsAndSurvivesTheBlackVertex()
    {
        ColorWheel wheel;
        showWheel(&wheel);
        // Hue 330 turns the triangle so that its black vertex lies straight below the centre,
        // at (50, 90), where the saturation formula divides by zero.
        wheel.setColor(QColor::fromHsv(330, 255, 255));
        // Created after setColor(), so that it counts only the changes made by the two moves.
        QSignalSpy changed(&wheel, &ColorWheel::colorChanged);
        press(&wheel, QPoint(50, 50));
        // The hue vertex is at 330 - 120 = 210 degrees and the black one 120 degrees before it, at
        // 90, which is downwards because y grows that way. With radius 40 that is (50, 50 + 40).
        dragTo(&wheel, QPoint(50, 90));
        QVERIFY(wheel.getColor().isValid());
        QCOMPARE(wheel.getColor().value(), 0);
        // A NaN fails both comparisons, so this catches an unguarded division as well as a value
        // out of range.
        QVERIFY(wheel.getColor().hsvSaturationF() >= 0 && wheel.getColor().hsvSaturationF() <= 1);
        // Outside the triangle, on the line from its centre through the hue vertex (at angle
        // 210 degrees): saturation and value clamp to 1.
        dragTo(&wheel, QPoint(-19, 10));
        // Seen from the centre, (-19, 10) is the offset (-69, -40), about 80 pixels away at 210
        // degrees and outside the widget itself. The drag goes on there because the press was made
        // inside the triangle.
        release(&wheel, QPoint(-19, 10));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(wheel.getColor().value(), 255);
        QCOMPARE(wheel.getColor().hsvSaturation(), 255);
        QCOMPARE(wheel.getColor().hsvHue(), 330);
    }

    // The pointer is given relative to the centre, in a frame that turns with the hue, so the
    // vertices have fixed places. At radius 40 the white one is at 120 degrees, (40 * cos 120, 40
    // * sin 120) = (-20, 34.6), and the black one is its mirror image.
    void wheelPointerMarksTheVertices()
    {
        ColorWheel wheel;
        showWheel(&wheel);
        // Red: the hue vertex lies at radius 40 in the rotated frame's direction 0.
        QVERIFY(near(wheel.getTrianglePointer(), QPoint(40, 0)));
        wheel.setColor(Qt::white);
        QVERIFY(near(wheel.getTrianglePointer(), QPoint(-20, 34)));
        wheel.setColor(Qt::black);
        QVERIFY(near(wheel.getTrianglePointer(), QPoint(-20, -34)));
    }

    // The bar is inset by 5 pixels at each end: a slider 110 long has a bar from 5 to 105. Press
    // and drag both set the value at once, and the whole gesture gives one sliderPressed, one
    // sliderReleased and no sliderMoved.
    void gradientSliderMapsTheBarEnds()
    {
        GradientSlider slider(Qt::Horizontal);
        slider.setRange(0, 255);
        slider.resize(110, 20);
        QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);
        QSignalSpy released(&slider, &QAbstractSlider::sliderReleased);
        QSignalSpy moved(&slider, &QAbstractSlider::sliderMoved);
        press(&slider, QPoint(5, 10));
        QCOMPARE(slider.value(), 0);
        dragTo(&slider, QPoint(105, 10));
        QCOMPARE(slider.value(), 255);
        dragTo(&slider, QPoint(300, 10));  // beyond the end: clamped
        QCOMPARE(slider.value(), 255);
        release(&slider, QPoint(300, 10));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(moved.count(), 0);
        // The reverse mapping returns the ends of the bar, centred across the slider: 20 / 2 = 10.
        QCOMPARE(slider.mapValueToPos(0), QPoint(5, 10));
        QCOMPARE(slider.mapValueToPos(255), QPoint(105, 10));

        // Without an argument the slider is vertical. Values grow upwards there while y grows
        // downwards, so y = 105 is the minimum and y = 5 the maximum.
        GradientSlider vertical;
        vertical.setRange(0, 100);
        vertical.resize(20, 110);
        QCOMPARE(vertical.mapPosToValue(QPoint(10, 105)), 0);  // stop 0 at the bottom
        QCOMPARE(vertical.mapPosToValue(QPoint(10, 5)), 100);
        QCOMPARE(vertical.maximumWidth(), 20);
    }

    // Two scales without length, each of which could lead to a division by zero: a range with a
    // single value, and a bar with no pixels.
    void gradientSliderDegenerateScales()
    {
        GradientSlider slider(Qt::Horizontal);
        slider.setRange(7, 7);
        slider.resize(110, 20);
        // With minimum equal to maximum the value has no fraction along the bar, and the start of
        // the bar is expected.
        QCOMPARE(slider.mapValueToPos(7), QPoint(5, 10));
        slider.resize(10, 20);  // no bar at all
        // A width of 10 is used up by the two insets of 5. The result is then 0, whatever the
        // range holds.
        QCOMPARE(slider.mapPosToValue(QPoint(3, 10)), 0);
        // Grabbing runs the painting code with the empty bar as well.
        QVERIFY(!slider.grab().isNull());
    }

    // The type column holds the number behind ChannelItem::channel_type_enum, and the test casts
    // it back. Renumbering the enum therefore means changing these rows.
    void channelGradients_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::newRow("red") << 0 << QColor("#000000") << QColor("#ff0000");
        QTest::newRow("amber") << 3 << QColor("#000000") << QColor(255, 191, 0);
        QTest::newRow("cold white") << 6 << QColor("#000000") << QColor(201, 226, 255);
        // This row and "water" do not start at black. Its far end is the same colour as that of
        // "cold white".
        QTest::newRow("white balance") << 8 << QColor(255, 241, 224) << QColor(201, 226, 255);
        QTest::newRow("dimmer") << 10 << QColor("#000000") << QColor("#ffffff");
        QTest::newRow("water") << 11 << QColor("#000080") << QColor("#00ffff");
    }
    void channelGradients()
    {
        QFETCH(int, type);
        const QGradientStops stops = GradientSlider::channelGradient(ChannelItem::channel_type_enum(type)).stops();
        QCOMPARE(stops.size(), 2);
        QTEST(stops.at(0).second, "from");
        QTEST(stops.at(1).second, "to");
    }

    void channelGradientOfOtherTypesHasNoStops()
    {
        // Qt paints a gradient without stops from black to white.
        GradientSlider slider;
        slider.setChannelGradient(ChannelItem::Multicolor);
        // stops() on a gradient with none set returns a black and a white stop, not an empty list,
        // so the comparison is with a fresh QLinearGradient and not with a size of zero.
        QVERIFY(slider.getGradient().stops() == QLinearGradient().stops());
        QVERIFY(GradientSlider::channelGradient(ChannelItem::NotDefined).stops() == QLinearGradient().stops());
    }

    // The composite, its slider and its spin box each hold a value. A change made at the composite
    // or at the spin box has to reach the other parts without coming back as a second change.
    void compositeSliderKeepsItsPartsInStep()
    {
        GradientSliderSpinboxLabel composite(Qt::Horizontal, QStringLiteral("Dimmer"));
        composite.setRange(0, 255);
        QCOMPARE(composite.getSpinBox()->maximum(), 255);
        QCOMPARE(composite.getSlider()->maximum(), 255);
        QSignalSpy changed(&composite, &QAbstractSlider::valueChanged);
        composite.setValue(77);
        QCOMPARE(composite.getSlider()->value(), 77);
        QCOMPARE(composite.getSpinBox()->value(), 77);
        composite.getSpinBox()->setValue(200);
        QCOMPARE(composite.value(), 200);
        QCOMPARE(composite.getSlider()->value(), 200);
        // One signal for 77 and one for 200. An echo between the parts would raise the count.
        QCOMPARE(changed.count(), 2);
        composite.setSingleStep(5);
        QCOMPARE(composite.getSpinBox()->singleStep(), 5);

        auto* box = qobject_cast<QBoxLayout*>(composite.layout());
        QVERIFY(box);
        QCOMPARE(box->indexOf(composite.getLabel()), 0);
        QCOMPARE(composite.toolTip(), QStringLiteral("Dimmer"));
        composite.setLabel(QString());
        // indexOf() gives -1 for a widget that is not in the layout: an empty text takes the label
        // out, and the next text puts it back in front.
        QCOMPARE(box->indexOf(composite.getLabel()), -1);
        composite.setLabel(QStringLiteral("Red"));
        QCOMPARE(box->indexOf(composite.getLabel()), 0);

        GradientSliderSpinboxLabel vertical;
        QCOMPARE(vertical.getSlider()->orientation(), Qt::Vertical);
        QVERIFY(qobject_cast<QVBoxLayout*>(vertical.layout()));
        vertical.setLabel(QStringLiteral("W"));
        // In the vertical form the label comes last, at index 2, where the horizontal form has it
        // first.
        QCOMPARE(qobject_cast<QBoxLayout*>(vertical.layout())->indexOf(vertical.getLabel()), 2);
    }

    // The RGB columns are exact, the HSV ones fractional. For 123456 the maximum is 86 and the
    // minimum 18, so the saturation is (86 - 18) / 86 * 255 = 201.6279 and the hue 240 + 60 * (18
    // - 52) / 68 = 210. Greys are listed with hue 0.
    void slidersAgreeWithColorsysFromRgb_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        QTest::newRow("ff8000") << QStringLiteral("ff8000") << 255 << 128 << 0 << 30.1176 << 255.0000 << 255.0000;
        QTest::newRow("ff0000") << QStringLiteral("ff0000") << 255 << 0 << 0 << 0.0000 << 255.0000 << 255.0000;
        QTest::newRow("00ff00") << QStringLiteral("00ff00") << 0 << 255 << 0 << 120.0000 << 255.0000 << 255.0000;
        QTest::newRow("0000ff") << QStringLiteral("0000ff") << 0 << 0 << 255 << 240.0000 << 255.0000 << 255.0000;
        QTest::newRow("ffff00") << QStringLiteral("ffff00") << 255 << 255 << 0 << 60.0000 << 255.0000 << 255.0000;
        QTest::newRow("00ffff") << QStringLiteral("00ffff") << 0 << 255 << 255 << 180.0000 << 255.0000 << 255.0000;
        QTest::newRow("ff00ff") << QStringLiteral("ff00ff") << 255 << 0 << 255 << 300.0000 << 255.0000 << 255.0000;
        QTest::newRow("808080") << QStringLiteral("808080") << 128 << 128 << 128 << 0.0000 << 0.0000 << 128.0000;
        QTest::newRow("000000") << QStringLiteral("000000") << 0 << 0 << 0 << 0.0000 << 0.0000 << 0.0000;
        QTest::newRow("ffffff") << QStringLiteral("ffffff") << 255 << 255 << 255 << 0.0000 << 0.0000 << 255.0000;
        QTest::newRow("123456") << QStringLiteral("123456") << 18 << 52 << 86 << 210.0000 << 201.6279 << 86.0000;
        QTest::newRow("c9e2ff") << QStringLiteral("c9e2ff") << 201 << 226 << 255 << 212.2222 << 54.0000 << 255.0000;
        QTest::newRow("fff1e0") << QStringLiteral("fff1e0") << 255 << 241 << 224 << 32.9032 << 31.0000 << 255.0000;
        QTest::newRow("7f3fbf") << QStringLiteral("7f3fbf") << 127 << 63 << 191 << 270.0000 << 170.8901 << 191.0000;
        QTest::newRow("01fe80") << QStringLiteral("01fe80") << 1 << 254 << 128 << 150.1186 << 253.9961 << 254.0000;
        QTest::newRow("ffbf00") << QStringLiteral("ffbf00") << 255 << 191 << 0 << 44.9412 << 255.0000 << 255.0000;
    }
    void slidersAgreeWithColorsysFromRgb()
    {
        QFETCH(QString, hex);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, v);
        ColorSliderWidget sliders;
        // The widget starts out red, so without this step the ff0000 row would change nothing and
        // the count of one signal would fail.
        sliders.setColor(QColor(1, 2, 3));  // in no row of the table
        QSignalSpy changed(&sliders, &ColorSliderWidget::colorChanged);
        // Typed into the hexadecimal field, as a user would.
        sliders.getHexEdit()->setText(hex);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sliders.getColor(), QColor(r, g, b));
        // The sliders hold whole numbers, so a tolerance of 1 accepts 201.6279 as either 201 or
        // 202. Red, green and blue are whole already and must match exactly.
        QVERIFY2(qAbs(sliders.getSlider(ColorSliderWidget::Hue)->value() - h) <= 1.0, qPrintable(hex));
        QVERIFY2(qAbs(sliders.getSlider(ColorSliderWidget::Saturation)->value() - s) <= 1.0, qPrintable(hex));
        QVERIFY2(qAbs(sliders.getSlider(ColorSliderWidget::Value)->value() - v) <= 1.0, qPrintable(hex));
        QCOMPARE(sliders.getSlider(ColorSliderWidget::Red)->value(), r);
        QCOMPARE(sliders.getSlider(ColorSliderWidget::Green)->value(), g);
        QCOMPARE(sliders.getSlider(ColorSliderWidget::Blue)->value(), b);
    }

    // For 200,128,200 the smallest component is 200 * (1 - 128 / 255) = 99.608. The last row has
    // saturation 0, so its RGB is 77, 77, 77 at any hue, and moving the hue slider is still
    // expected to give one colorChanged.
    void slidersAgreeWithColorsysFromHsv_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("b");
        QTest::newRow("hsv 30,255,255") << 30 << 255 << 255 << 255.000 << 127.500 << 0.000;
        QTest::newRow("hsv 0,255,255") << 0 << 255 << 255 << 255.000 << 0.000 << 0.000;
        QTest::newRow("hsv 200,128,200") << 200 << 128 << 200 << 99.608 << 166.536 << 200.000;
        QTest::newRow("hsv 359,255,128") << 359 << 255 << 128 << 128.000 << 0.000 << 2.133;
        QTest::newRow("hsv 90,50,255") << 90 << 50 << 255 << 230.000 << 255.000 << 205.000;
        QTest::newRow("hsv 270,171,191") << 270 << 171 << 191 << 126.959 << 62.918 << 191.000;
        QTest::newRow("hsv 45,255,255") << 45 << 255 << 255 << 255.000 << 191.250 << 0.000;
        QTest::newRow("hsv 180,0,77") << 180 << 0 << 77 << 77.000 << 77.000 << 77.000;
    }
    void slidersAgreeWithColorsysFromHsv()
    {
        QFETCH(int, h);
        QFETCH(int, s);
        QFETCH(int, v);
        QFETCH(double, r);
        QFETCH(double, g);
        QFETCH(double, b);
        ColorSliderWidget sliders;
        // Sets the saturation and value of the row but another hue. A slider ignores setValue()
        // with the value it already has, so the row with hue 0 starts from 1 and the others from
        // 0.
        sliders.setColor(QColor::fromHsv(h == 0 ? 1 : 0, s, v));
        QSignalSpy changed(&sliders, &ColorSliderWidget::colorChanged);
        sliders.getSlider(ColorSliderWidget::Hue)->setValue(h);  // as a drag on the hue slider
        QCOMPARE(changed.count(), 1);
        const QColor color = sliders.getColor();
        QVERIFY2(qAbs(color.red() - r) <= 1.0 && qAbs(color.green() - g) <= 1.0 && qAbs(color.blue() - b) <= 1.0,
                 qPrintable(color.name()));
        // name() returns "#rrggbb", while the field shows the digits without the hash.
        QCOMPARE(sliders.getHexEdit()->text(), color.name().mid(1));
    }

    // Text counts as a colour only with all six digits. "#ff8" must not be read as the three-digit
    // short form that QColor itself accepts.
    void hexFieldIgnoresIncompleteText()
    {
        ColorSliderWidget sliders;
        QSignalSpy changed(&sliders, &ColorSliderWidget::colorChanged);
        QLineEdit* hex = sliders.getHexEdit();
        hex->setText(QStringLiteral("#ff8"));
        hex->setText(QString());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(sliders.getColor(), QColor(Qt::red));
        hex->setText(QStringLiteral("#FF8000"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sliders.getColor(), QColor(255, 128, 0));
        QCOMPARE(sliders.getSlider(ColorSliderWidget::Hue)->value(), 30);
        // The accepted text is rewritten in the field's own form: lower case and no hash.
        QCOMPARE(hex->text(), QStringLiteral("ff8000"));
        // The validator refuses letters past F.
        QTest::keyClicks(hex, QStringLiteral("zz"));
        QCOMPARE(hex->text(), QStringLiteral("ff8000"));
    }

    // As with the wheel, an HSV red equals the initial red and is not announced.
    void slidersEchoOnlyChanges()
    {
        ColorSliderWidget sliders;
        QSignalSpy changed(&sliders, &ColorSliderWidget::colorChanged);
        sliders.setColor(QColor::fromHsv(0, 255, 255));
        QCOMPARE(changed.count(), 0);
        sliders.setColor(QColor(128, 128, 128));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sliders.getSlider(ColorSliderWidget::Hue)->value(), 0);  // a grey has no hue
        // The gradients follow the colour: the red slider runs from (0, g, b) to (255, g, b).
        const QGradientStops red = sliders.getSlider(ColorSliderWidget::Red)->getSlider()->getGradient().stops();
        // The grey has g = b = 128, and these stay the same along the red slider while red runs
        // over its full range.
        QCOMPARE(red.first().second, QColor(0, 128, 128));
        QCOMPARE(red.last().second, QColor(255, 128, 128));
    }

    // The two widgets are connected in a ring: the field changes the sliders, they set the wheel,
    // and the wheel's signal sets the sliders again. The ring ends there because setColor() with
    // an equal colour emits nothing, which requires the RGB values to survive the trip unchanged.
    void wheelAndSlidersStopEchoing()
    {
        ColorWheel wheel;
        ColorSliderWidget sliders;
        connect(&wheel, &ColorWheel::colorChanged, &sliders, &ColorSliderWidget::setColor);
        connect(&sliders, &ColorSliderWidget::colorChanged, &wheel, &ColorWheel::setColor);
        QSignalSpy wheelChanged(&wheel, &ColorWheel::colorChanged);
        sliders.getHexEdit()->setText(QStringLiteral("123456"));
        QCOMPARE(wheelChanged.count(), 1);
        // toRgb() makes the colour models equal before the comparison, since QColor compares them
        // too.
        QCOMPARE(wheel.getColor().toRgb(), QColor(0x12, 0x34, 0x56));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
NV_TEST_MAIN(TestColorPickers)
#include "tst_colorpickers.moc"
