// The values the effects compute: positions along an orientation with their edge rules,
// the gradient, plasma and rising-and-falling effects against worked examples, the channel groups, and the
// ring lookup and grey level against an independent reference.

#include "core/clock.h"
#include "effects/abstractorientationdynamiceffect.h"
#include "effects/effectchannelsettings.h"
#include "effects/effectstops.h"
#include "effects/plasmaeffect.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effects/sineeffect.h"
#include "model/abstractgradient.h"
#include "ringreference.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using C = ChannelItem;
using O = AbstractOrientationDynamicEffect;
using RF = RisingFallingDynamicEffect;

namespace {

// Adds nothing to the base class. It gives the position tests an object to call getPos on, with no
// effect's own value calculation in between.
class OrientationProbe : public AbstractOrientationDynamicEffect
{
};

// Between the two stops red falls as blue rises, so a position p gives red 255 * (1 - p) with the
// fraction cut off: 0.25 gives 191 (from 191.25) and 0.5 gives 127 for both colours. The expected
// numbers of the gradient and plasma tests rest on this.
QList<QPair<float, QColor>> redBlue() { return {{0.0f, QColor(255, 0, 0)}, {1.0f, QColor(0, 0, 255)}}; }

} // namespace

// Qt Test runs the private slots as tests and feeds each one whose name has a matching _data slot
// once per row of that table. The tests build their own effects and settings, so they can run
// alone or in another order; the installed clock in the plasma draw test is the one global they
// change, and that test takes it out again at its end.
class TestEffectValues : public QObject
{
    Q_OBJECT

private slots:
    // A signal spy can store an argument only if its type is known to the meta-type system. Qt
    // calls this slot once before the first test, so the registration is in place before a spy is
    // created.
    void initTestCase() { qRegisterMetaType<ChannelItemSettings::ChannelType_e>(); }

    // The table holds enums as int, because addColumn needs a registered type; the test casts them
    // back. The rows up to "radial bottom" check the position formula itself, the rows after it
    // what happens outside 0..1.
    void positionAlongOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("edge");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("expected");
        QTest::newRow("horizontal") << int(O::Horizontal) << int(O::NoEdge) << 0.3f << 0.9f << 0.3f;
        QTest::newRow("vertical") << int(O::Vertical) << int(O::NoEdge) << 0.3f << 0.9f << 0.9f;
        // Circular is the plain distance from the centre (0.5, 0.5), not scaled to 1: a corner is
        // sqrt(0.25 + 0.25) = 0.7071 away.
        QTest::newRow("circular corner") << int(O::Circular) << int(O::NoEdge) << 0.0f << 0.0f << 0.70710677f;
        QTest::newRow("circular centre") << int(O::Circular) << int(O::NoEdge) << 0.5f << 0.5f << 0.0f;
        // Diagonal1 is the mean of x and y, (0.2 + 0.4) / 2 = 0.3. Diagonal2 runs against x: (1 -
        // 0.2 + 0.4) / 2 = 0.6.
        QTest::newRow("diagonal /") << int(O::Diagonal1) << int(O::NoEdge) << 0.2f << 0.4f << 0.3f;
        QTest::newRow("diagonal \\") << int(O::Diagonal2) << int(O::NoEdge) << 0.2f << 0.4f << 0.6f;
        // Radial is an angle around the centre as a fraction of a full turn, with 0.5 pointing to
        // the right. A quarter turn on, at y = 1, it has grown to 0.75.
        QTest::newRow("radial right") << int(O::Radial) << int(O::NoEdge) << 1.0f << 0.5f << 0.5f;
        QTest::newRow("radial bottom") << int(O::Radial) << int(O::NoEdge) << 0.5f << 1.0f << 0.75f;
        // Without an edge rule the position passes through unchanged, so the caller may receive
        // values below 0 or above 1.
        QTest::newRow("no edge below") << int(O::Horizontal) << int(O::NoEdge) << -0.2f << 0.0f << -0.2f;
        QTest::newRow("no edge above") << int(O::Horizontal) << int(O::NoEdge) << 1.3f << 0.0f << 1.3f;
        QTest::newRow("clamp below") << int(O::Horizontal) << int(O::ClampEdge) << -0.2f << 0.0f << 0.0f;
        QTest::newRow("clamp above") << int(O::Horizontal) << int(O::ClampEdge) << 1.3f << 0.0f << 1.0f;
        QTest::newRow("repeat below") << int(O::Horizontal) << int(O::RepeatEdge) << -0.3f << 0.0f << 0.7f;
        // A whole number above the range repeats to 1, not to 0, so the end of the pattern stays
        // the end. A bare "take the fraction" would give 0 here and fail the row.
        QTest::newRow("repeat at 2") << int(O::Horizontal) << int(O::RepeatEdge) << 2.0f << 0.0f << 1.0f;
        QTest::newRow("mirror below") << int(O::Horizontal) << int(O::MirrorEdge) << -0.3f << 0.0f << 0.3f;
        // Mirroring folds back at the border it crossed: 1.3 is 0.3 past the end, so it lands at 1
        // - 0.3 = 0.7. Below zero the sign is dropped.
        QTest::newRow("mirror above") << int(O::Horizontal) << int(O::MirrorEdge) << 1.3f << 0.0f << 0.7f;
        // The upper border itself belongs to the range, so an edge rule must leave exactly 1.0
        // alone.
        QTest::newRow("inside untouched") << int(O::Horizontal) << int(O::ClampEdge) << 1.0f << 0.0f << 1.0f;
    }
    void positionAlongOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(int, edge);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, expected);
        OrientationProbe probe;
        probe.setOrientation(O::Orientation(orientation));
        probe.setEdgeMode(O::EdgeMode(edge));
        // The circular and radial results come from roots and angles in float, so they are
        // compared within 1e-5 rather than exactly. On failure the message shows the position that
        // was computed.
        QVERIFY2(std::fabs(probe.getPos(x, y) - expected) < 1e-5f,
                 qPrintable(QString::number(double(probe.getPos(x, y)))));
    }

    // Colour rows read the red-to-blue gradient, mono rows a gradient with 0 at 0.25 and 200 at
    // 0.75; both are set in the test. The gradients are rings: past the last stop they lead back
    // to the first.
    void gradientEffect_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("t");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        const int r = C::ColorRed;
        const int b = C::ColorBlue;
        QTest::newRow("x0 red") << 0.0f << 0.0f << 1.0 << 1.0 << false << r << 255;
        QTest::newRow("x0 blue") << 0.0f << 0.0f << 1.0 << 1.0 << false << b << 0;
        QTest::newRow("x0.5 red") << 0.5f << 0.0f << 1.0 << 1.0 << false << r << 127;
        QTest::newRow("x0.5 blue") << 0.5f << 0.0f << 1.0 << 1.0 << false << b << 127;
        // On the ring, 1 and 0 are the same point, so the way from the last stop back to the first
        // has no length. Position 1 must still give the last stop, red 0 and blue 255, without
        // dividing by that zero length.
        QTest::newRow("x1 red: zero-length segment") << 1.0f << 0.0f << 1.0 << 1.0 << false << r << 0;
        QTest::newRow("x1 blue") << 1.0f << 0.0f << 1.0 << 1.0 << false << b << 255;
        // The pattern moves towards larger x: the position read is x - t, here 0.25 - 0.25 = 0.
        // Reversed it is x + t, so the next row reads position 0.25 and gets 191.
        QTest::newRow("travels: t0.25 x0.25 as t0 x0") << 0.25f << 0.25f << 1.0 << 1.0 << false << r << 255;
        QTest::newRow("reversed: t0.25 x0 as t0 x0.25") << 0.0f << 0.25f << 1.0 << 1.0 << true << r << 191;
        QTest::newRow("t0 x0.25 red") << 0.25f << 0.0f << 1.0 << 1.0 << false << r << 191;
        // Zoom multiplies the position before the lookup: 0.25 * 2 = 0.5, and in the next row 0.75
        // * 2 = 1.5, which wraps to 0.5. Both give 127.
        QTest::newRow("zoom 2 repeats twice") << 0.25f << 0.0f << 1.0 << 2.0 << false << r << 127;
        QTest::newRow("zoom 2 second copy") << 0.75f << 0.0f << 1.0 << 2.0 << false << r << 127;
        QTest::newRow("mono 0.5") << 0.5f << 0.0f << 1.0 << 1.0 << false << int(C::Dimmer) << 100;
        // From the stop at 0.75 the ring runs 0.5 far to the stop at 1.25, that is 0.25. Position
        // 0.875 is a quarter of the way, 200 - 50 = 150; position 0.125 counts as 1.125, three
        // quarters of the way, which leaves 50.
        QTest::newRow("mono wraps 0.875") << 0.875f << 0.0f << 1.0 << 1.0 << false << int(C::Water) << 150;
        QTest::newRow("mono wraps 0.125") << 0.125f << 0.0f << 1.0 << 1.0 << false << int(C::ColorNW) << 50;
        QTest::newRow("head stays 0") << 0.5f << 0.0f << 1.0 << 1.0 << false << int(C::HeadX) << 0;
        QTest::newRow("white balance without stops") << 0.5f << 0.0f << 1.0 << 1.0 << false << int(C::WhiteBalance)
                                                     << 0;
    }
    void gradientEffect()
    {
        QFETCH(float, x);
        QFETCH(float, t);
        QFETCH(double, speed);
        QFETCH(double, zoom);
        QFETCH(bool, reversed);
        QFETCH(int, type);
        QFETCH(int, expected);
        // A new effect per row, so no setting leaks from one row into the next. y stays at 0.5
        // because under the default orientation the expected values follow x alone.
        SineEffect effect;
        effect.setGradient(redBlue());
        effect.setMonoGradient({{0.25f, QColor(0, 0, 0)}, {0.75f, QColor(200, 200, 200)}});
        // The empty list is on purpose: the white balance row needs a gradient without stops,
        // which must give 0.
        effect.setTemperatureGradient({});
        effect.setSpeed(speed);
        effect.setZoom(zoom);
        effect.setReversed(reversed);
        QCOMPARE(effect.getValue(x, 0.5f, t, C::channel_type_enum(type)), expected);
    }

    void gradientEffectRulesBesideTheTable()
    {
        SineEffect effect;
        effect.setGradient(redBlue());
        // One full cycle later the pattern is back.
        QCOMPARE(effect.getValue(0.3f, 0.f, 1.0f, C::ColorRed), effect.getValue(0.3f, 0.f, 0.0f, C::ColorRed));
        // The length is the time of one cycle, 1 / speed: speed 2 halves it to 0.5.
        QCOMPARE(effect.getLength(), 1.0f);
        effect.setSpeed(2.0);
        QCOMPARE(effect.getLength(), 0.5f);
        effect.setSpeed(1.0);

        // Positions of colour stops fold into 0..1: -0.25 is 0.75, 1.5 is 0.5.
        effect.setGradient({{-0.25f, QColor(255, 0, 0)}, {1.5f, QColor(0, 0, 255)}});
        // Folding swaps the order here, as blue lands at 0.5 and red at 0.75. The effect must look
        // stops up by their folded position, not by the order they were given in.
        QCOMPARE(effect.getValue(0.5f, 0.f, 0.f, C::ColorBlue), 255);
        QCOMPARE(effect.getValue(0.75f, 0.f, 0.f, C::ColorRed), 255);

        // One mono stop: its value everywhere.
        effect.setMonoGradient({{0.4f, QColor(80, 80, 80)}});
        // These channel types share the mono gradient. Position and time are arbitrary, since a
        // single stop leaves nothing to interpolate between.
        for (C::channel_type_enum type : {C::ColorAmber, C::ColorWW, C::Brightness, C::Dimmer, C::Water, C::Switch})
            QCOMPARE(effect.getValue(0.9f, 0.2f, 0.3f, type), 80);

        // A disabled group gives its fixed value, whatever the mode.
        effect.channelSettings().setChannelEnabled(ChannelItemSettings::RedChannel, false);
        effect.channelSettings().setChannelValue(ChannelItemSettings::RedChannel, 30);
        QCOMPARE(effect.getValue(0.1f, 0.1f, 0.f, C::ColorRed), 30);
        effect.setMode(SineEffect::Mono);
        QCOMPARE(effect.getValue(0.1f, 0.1f, 0.f, C::ColorRed), 30);
        // Blue is still enabled, so its 0 comes from the mono mode: the colour gradient at
        // position 0.1 would give about 119.
        QCOMPARE(effect.getValue(0.1f, 0.1f, 0.f, C::ColorBlue), 0);
    }

    void plasmaEffect()
    {
        PlasmaEffect effect;
        // With no dynamic the noise is a flat 0.5 at any place and time, which makes the following
        // values predictable without knowing the random draw.
        effect.setDynamic(0);
        effect.setRgbGradient(redBlue());
        effect.setMonoGradient(QGradientStops{{0.0, QColor(0, 0, 0)}, {1.0, QColor(255, 255, 255)}});
        QCOMPARE(effect.noise(0.3f, 0.8f, 5.0f), 0.5f);
        // The same 0.5 gives two results by channel type: red and blue cut 127.5 down to 127,
        // while amber, on the mono gradient, rounds it up to 128.
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::ColorRed), 127);
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::ColorBlue), 127);
        // The dimmer does not follow the noise but is fully open, so the colours stay visible at
        // full strength.
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::Dimmer), 255);
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::ColorAmber), 128);
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::HeadX), 128);
        // A media channel is 0, even with its group switched off.
        effect.channelSettings().setChannelEnabled(ChannelItemSettings::UndefinedChannel, false);
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::MediaVolume), 0);
        effect.channelSettings().setChannelEnabled(ChannelItemSettings::DimmerChannel, false);
        effect.channelSettings().setChannelValue(ChannelItemSettings::DimmerChannel, 12);
        QCOMPARE(effect.getValue(0.3f, 0.8f, 5.f, C::Dimmer), 12);

        // Here the stops are passed in directly. Results are rounded to the nearest whole number:
        // 0.25 * 255 = 63.75 gives 64.
        const EffectStops::ValueStops ramp{{0.0f, 0}, {1.0f, 255}};
        QCOMPARE(effect.monoGradientValue(0.5f, ramp), 128);
        QCOMPARE(effect.monoGradientValue(0.25f, ramp), 64);
        // Outside its stops this gradient holds the nearest end value and does not wrap like the
        // ring of the gradient effect. On a ring, 0.1 would lie between 150 and 50.
        const EffectStops::ValueStops inner{{0.2f, 50}, {0.8f, 150}};
        QCOMPARE(effect.monoGradientValue(0.1f, inner), 50);
        QCOMPARE(effect.monoGradientValue(0.95f, inner), 150);
        // No stops give 0 instead of reading from an empty list.
        QCOMPARE(effect.monoGradientValue(0.5f, {}), 0);

        QCOMPARE(effect.getLength(), 20.0f);
        // Ten steps per unit of length, cut to a whole number: 20 gives 200, and 0.15 gives 1.5
        // and so 1.
        QCOMPARE(effect.recommendedSteps(), 200);
        effect.setLength(0.15);
        QCOMPARE(effect.recommendedSteps(), 1);
    }

    // The noise depends on the clock at the moment it is drawn. Changing the stretch redraws it,
    // so the test changes it away and back: the stretch ends at 5 both times, and the clock is the
    // one thing that differs between the two redraws.
    void plasmaDrawsRepeatWithinOneSecond()
    {
        // A clock that moves only when told to; with the real one a second could pass between the
        // two draws. The pointer is kept because the test advances the clock later.
        auto* clock = new ManualClock(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 100), Qt::UTC));
        Clock::install(clock);
        PlasmaEffect effect;
        effect.initNoise();
        const float first = effect.noise(0.3f, 0.6f, 1.5f);
        effect.setStretchX(6);
        effect.setStretchX(5);
        QCOMPARE(effect.noise(0.3f, 0.6f, 1.5f), first);
        clock->advance(3000);
        effect.setStretchX(6);
        effect.setStretchX(5);
        // The second redraw must differ, which also shows that changing the stretch really draws
        // again. Otherwise the equal values above would prove nothing.
        QVERIFY(effect.noise(0.3f, 0.6f, 1.5f) != first);
        // Noise is used as a gradient position, so it must stay within 0..1.
        QVERIFY(effect.noise(0.3f, 0.6f, 1.5f) >= 0.f && effect.noise(0.3f, 0.6f, 1.5f) <= 1.f);
        // Clocks are installed globally, so the manual one has to come out again before another
        // test asks for the time.
        Clock::install(nullptr);
    }

    // A front starts at x = 1 and reaches x = 0 after one time unit, so a point begins its ramp at
    // a = 1 - x and ends it at b = a + 1. For t 1 and x 0.5 the water is 255 * (1 - 0.5) = 127.5,
    // cut to 127.
    void risingFalling_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("t");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // Defaults: S 1, E 100, rising, water 0..255, hysteresis 0/1, red light; x 0.5: a 0.5, b 1.5.
        QTest::newRow("t1 water") << "" << 0.5f << 1.0f << int(C::Water) << 127;
        // In the default light mode light is either off or full, decided by the water level; 127
        // is well over the threshold. In linear mode it takes the level itself, hence 127 below.
        QTest::newRow("t1 red") << "" << 0.5f << 1.0f << int(C::ColorRed) << 255;
        QTest::newRow("t1 green") << "" << 0.5f << 1.0f << int(C::ColorGreen) << 0;
        QTest::newRow("t1 dimmer") << "" << 0.5f << 1.0f << int(C::Dimmer) << 255;
        QTest::newRow("t1 switch") << "" << 0.5f << 1.0f << int(C::Switch) << 255;
        QTest::newRow("t0.25 water") << "" << 0.5f << 0.25f << int(C::Water) << 0;
        QTest::newRow("t0.25 red") << "" << 0.5f << 0.25f << int(C::ColorRed) << 0;
        QTest::newRow("t0.25 switch") << "" << 0.5f << 0.25f << int(C::Switch) << 0;
        QTest::newRow("linear red") << "linear" << 0.5f << 1.0f << int(C::ColorRed) << 127;
        QTest::newRow("linear blue") << "linear" << 0.5f << 1.0f << int(C::ColorBlue) << 0;
        QTest::newRow("linear white") << "linear" << 0.5f << 1.0f << int(C::ColorWW) << 127;
        QTest::newRow("falling t0.25") << "falling" << 0.5f << 0.25f << int(C::Water) << 255;
        QTest::newRow("falling t2") << "falling" << 0.5f << 2.0f << int(C::Water) << 0;
        // The second half of the cycle repeats the ramp downwards two time units later: the water
        // rises from 0.5 to 1.5, holds until 2.5 and falls until 3.5. At t 3 it is half way down.
        QTest::newRow("both t2 holds") << "both" << 0.5f << 2.0f << int(C::Water) << 255;
        QTest::newRow("both t3 falls") << "both" << 0.5f << 3.0f << int(C::Water) << 127;
        QTest::newRow("both t4 done") << "both" << 0.5f << 4.0f << int(C::Water) << 0;
        // Reversing takes the front from x = 0 to x = 1, so a is x itself. Both this row and the
        // next have a = 0.2, and t 0.7 is half way up the ramp.
        QTest::newRow("reversed x0.2 like x0.8") << "reversed" << 0.2f << 0.7f << int(C::Water) << 127;
        QTest::newRow("unreversed x0.8") << "" << 0.8f << 0.7f << int(C::Water) << 127;
        QTest::newRow("media") << "" << 0.5f << 1.0f << int(C::MediaTrack) << 0;
        QTest::newRow("red disabled") << "red off 30" << 0.5f << 1.0f << int(C::ColorRed) << 30;
        // A disabled water group does not replace the level by its fixed value, unlike red in the
        // row above.
        QTest::newRow("water never fixed") << "water off 99" << 0.5f << 1.0f << int(C::Water) << 127;
        // With the water unused there is no level to judge by: water and light are 0, and the
        // switch depends on its mode alone, on in SwitchOn and 0 in the other two rows.
        QTest::newRow("no water: water") << "no water" << 0.5f << 1.0f << int(C::Water) << 0;
        QTest::newRow("no water: light off") << "no water hyst" << 0.5f << 1.0f << int(C::ColorRed) << 0;
        QTest::newRow("no water: switch off") << "no water" << 0.5f << 1.0f << int(C::Switch) << 0;
        QTest::newRow("no water: switch ignore") << "no water ignore" << 0.5f << 1.0f << int(C::Switch) << 0;
        QTest::newRow("no water: switch on") << "no water on" << 0.5f << 1.0f << int(C::Switch) << 255;
        // While rising, light needs the upper threshold: at t 1.2 the water is 0.7 * 255 = 178,
        // under 200, and at t 1.4 it is 229. While falling it stays on down to the lower one: at t
        // 1.1 there is still 0.4 * 255 = 102, above 50.
        QTest::newRow("hyst 50/200 rising below on") << "hyst 50 200" << 0.5f << 1.2f << int(C::ColorRed) << 0;
        QTest::newRow("hyst 50/200 rising at on") << "hyst 50 200" << 0.5f << 1.4f << int(C::ColorRed) << 255;
        QTest::newRow("hyst 50/200 falling stays on") << "hyst 50 200 falling" << 0.5f << 1.1f << int(C::ColorRed)
                                                      << 255;
        // Before the ramp the water rests at its minimum of 100, between the switch thresholds 10
        // and 200, and has no direction to decide by. The switch then follows the light thresholds
        // 0 and 1, and 100 is over both.
        QTest::newRow("switch constant water: light rule") << "switch 10 200 min 100" << 0.5f << 0.4f
                                                           << int(C::Switch) << 255;
        // The light has no further rule to fall back on, so a level between its own thresholds at
        // the start means off.
        QTest::newRow("t0 between thresholds: light off") << "hyst 50 200 min 100" << 0.5f << 0.0f
                                                          << int(C::ColorRed) << 0;
        QTest::newRow("t0 between thresholds: switch falls to light rule") << "switch 10 200 min 100" << 0.5f
                                                                          << 0.0f << int(C::Switch) << 255;
    }
    // The setup text is a small list of keywords. The checks are independent, not an else chain,
    // so one text can set several things: "hyst 50 200 falling" sets the mode and both thresholds.
    // An empty text leaves the defaults.
    void risingFalling()
    {
        QFETCH(QString, setup);
        QFETCH(float, x);
        QFETCH(float, t);
        QFETCH(int, type);
        QFETCH(int, expected);
        RF effect;
        if (setup == QLatin1String("linear"))
            effect.setLightMode(RF::LightLinear);
        if (setup.contains(QLatin1String("falling")))
            effect.setRisingFallingMode(RF::Falling);
        if (setup == QLatin1String("both"))
            effect.setRisingFallingMode(RF::RisingFalling);
        if (setup == QLatin1String("reversed"))
            effect.setReversed(true);
        if (setup == QLatin1String("red off 30")) {
            effect.channelSettings().setChannelEnabled(ChannelItemSettings::RedChannel, false);
            effect.channelSettings().setChannelValue(ChannelItemSettings::RedChannel, 30);
        }
        if (setup == QLatin1String("water off 99")) {
            effect.channelSettings().setChannelEnabled(ChannelItemSettings::WaterChannel, false);
            effect.channelSettings().setChannelValue(ChannelItemSettings::WaterChannel, 99);
        }
        if (setup.startsWith(QLatin1String("no water")))
            effect.setUseWater(false);
        if (setup.endsWith(QLatin1String("ignore")))
            effect.setSwitchMode(RF::SwitchIgnore);
        if (setup.endsWith(QLatin1String(" on")))
            effect.setSwitchMode(RF::SwitchOn);
        if (setup.startsWith(QLatin1String("hyst 50 200"))) {
            effect.setLightHystLo(50);
            effect.setLightHystHi(200);
        }
        if (setup.startsWith(QLatin1String("switch 10 200"))) {
            effect.setSwitchHystLo(10);
            effect.setSwitchHystHi(200);
        }
        if (setup.endsWith(QLatin1String("min 100")))
            effect.setWaterRange(100, 255);
        QCOMPARE(effect.getValue(x, 0.5f, t, C::channel_type_enum(type)), expected);
    }

    void risingFallingLengthAndZeroRamps()
    {
        RF effect;
        QCOMPARE(effect.getLength(), 2.0f);
        effect.setRisingFallingMode(RF::RisingFalling);
        // Rising takes one unit for the front to cross plus one for the ramp. Rising and falling
        // does that twice.
        QCOMPARE(effect.getLength(), 4.0f);
        // A ramp of no length at its very start: a valid value, no division by zero.
        effect.setRisingFallingMode(RF::Rising);
        effect.setEdgePercentage(0);
        // With an edge of 0 the ramp becomes a step at a = 0.5. The moment of the step already
        // belongs to the new level: 255 at 0.5, still 0 just before.
        QCOMPARE(effect.getValue(0.5f, 0.5f, 0.5f, C::Water), 255);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 0.4999f, C::Water), 0);
        effect.setRisingFallingMode(RF::RisingFalling);
        // Without ramps each half lasts one unit, so the fall comes at 1 + 0.5 = 1.5, and that
        // moment already counts as fallen.
        QCOMPARE(effect.getValue(0.5f, 0.5f, 1.5f, C::Water), 0);
        // At speed 0 the front never arrives and times derived from the speed have no finite
        // value. No particular level is demanded, just one that fits a channel: the mask keeps the
        // bits above the lowest eight, so a negative number or one over 255 fails.
        effect.setSpeed(0);
        for (float t : {0.0f, 0.5f, 1.0f})
            QCOMPARE(effect.getValue(0.5f, 0.5f, t, C::Water) & ~0xff, 0);
    }

    // The three whites share one group, so one setting governs them all. Head, gobo, media and
    // label types have no group of their own and map to the undefined one.
    void channelGroups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        using S = ChannelItemSettings;
        QTest::newRow("red") << int(C::ColorRed) << int(S::RedChannel);
        QTest::newRow("green") << int(C::ColorGreen) << int(S::GreenChannel);
        QTest::newRow("blue") << int(C::ColorBlue) << int(S::BlueChannel);
        QTest::newRow("amber") << int(C::ColorAmber) << int(S::AmberChannel);
        QTest::newRow("warm white") << int(C::ColorWW) << int(S::WhiteChannel);
        QTest::newRow("neutral white") << int(C::ColorNW) << int(S::WhiteChannel);
        QTest::newRow("cold white") << int(C::ColorCW) << int(S::WhiteChannel);
        QTest::newRow("multicolour") << int(C::Multicolor) << int(S::MultiColorChannel);
        QTest::newRow("white balance") << int(C::WhiteBalance) << int(S::WhiteBalanceChannel);
        QTest::newRow("brightness") << int(C::Brightness) << int(S::BrightnessChannel);
        QTest::newRow("dimmer is group 7") << int(C::Dimmer) << int(S::DimmerChannel);
        QTest::newRow("water is group 6") << int(C::Water) << int(S::WaterChannel);
        QTest::newRow("switch") << int(C::Switch) << int(S::SwitchChannel);
        QTest::newRow("head") << int(C::HeadX) << int(S::UndefinedChannel);
        QTest::newRow("gobo") << int(C::Gobo) << int(S::UndefinedChannel);
        QTest::newRow("media") << int(C::MediaBass) << int(S::UndefinedChannel);
        QTest::newRow("label") << int(C::Multilabel) << int(S::UndefinedChannel);
    }
    void channelGroups()
    {
        QFETCH(int, type);
        QFETCH(int, group);
        QCOMPARE(int(ChannelItemSettings::mapType(C::channel_type_enum(type))), group);
    }

    void channelSettings()
    {
        using S = ChannelItemSettings;
        EffectChannelSettings settings;
        int value = 77;
        // The second argument is an output that is written only when the group is disabled.
        // Enabled, it keeps the caller's 77; disabled, it receives the fixed value, 255 for a
        // dimmer that was never set.
        QVERIFY(settings.isChannelEnabled(C::Dimmer, value));
        QCOMPARE(value, 77);
        settings.setChannelEnabled(S::DimmerChannel, false);
        QVERIFY(!settings.isChannelEnabled(C::Dimmer, value));
        QCOMPARE(value, 255);

        settings.setChannelEnabled(S::WhiteChannel, false);
        settings.setChannelValue(S::WhiteChannel, 100);
        for (C::channel_type_enum white : {C::ColorWW, C::ColorNW, C::ColorCW}) {
            // Reset on each pass, so a 100 left over from the previous white cannot pass for a
            // fresh result.
            value = -1;
            QVERIFY(!settings.isChannelEnabled(white, value));
            QCOMPARE(value, 100);
        }
        value = 5;
        // A type without a group counts as enabled and leaves the value alone.
        QVERIFY(settings.isChannelEnabled(C::HeadX, value));
        QCOMPARE(value, 5);

        QSignalSpy updated(&settings, &EffectChannelSettings::updated);
        QSignalSpy red(settings.channelSettings(S::RedChannel), &ChannelItemSettings::valueChanged);
        // This write must stay silent, while the next one, to 40, is announced once by the red
        // group with its new value and once by the settings as a whole.
        settings.setChannelValue(S::RedChannel, 0);
        QCOMPARE(updated.count(), 0);
        settings.setChannelValue(S::RedChannel, 40);
        QCOMPARE(red.count(), 1);
        QCOMPARE(red.first().at(0).toInt(), 40);
        QCOMPARE(updated.count(), 1);
        // The undefined group is not something a user can change, so switching it off must not
        // announce an update.
        settings.setChannelEnabled(S::UndefinedChannel, false);
        QCOMPARE(updated.count(), 1);

        // Copying takes flags and values and says nothing.
        settings.setChannelEnabled(S::RedChannel, false);
        EffectChannelSettings copy;
        // The spy has to watch the copy before the assignment, or a signal sent during it would go
        // unnoticed.
        QSignalSpy copyUpdated(&copy, &EffectChannelSettings::updated);
        copy = settings;
        QVERIFY(!copy.isChannelEnabled(C::ColorRed, value));
        QCOMPARE(value, 40);
        QCOMPARE(copyUpdated.count(), 0);
    }

    void ringLookupMatchesReference()
    {
        EffectStops::ValueStops stops;
        for (const auto& stop : ringreference::kStops)
            stops.append({stop[0], int(stop[1])});
        // The lookup walks neighbouring stops, so they must be sorted by position first.
        EffectStops::sortStops(stops);
        for (int i = 0; i < ringreference::kSweepSize; ++i) {
            // Steps of 1/64 are exact in float, so the position carries no rounding of its own and
            // a mismatch points to the lookup. The flag passed to ringValue decides which of the
            // two reference tables applies.
            const float w = float(i / 64.0);
            QCOMPARE(EffectStops::ringValue(stops, w, false), ringreference::kSingle[i]);
            QCOMPARE(EffectStops::ringValue(stops, w, true), ringreference::kDouble[i]);
        }
        for (const auto& row : ringreference::kGray)
            QCOMPARE(AbstractGradient::grayLevel(QColor(row[0], row[1], row[2])), row[3]);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
NV_TEST_GUILESS_MAIN(TestEffectValues)
#include "tst_effectvalues.moc"
