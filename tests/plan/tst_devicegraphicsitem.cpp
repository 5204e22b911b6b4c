// The fixture item: its size at each zoom, what it shows from the channel values of a
// scene, and drawing without faults at the edges (deep zoom, target inside the spot).

#include "core/preferences.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "plan/devicegraphicsitem.h"
#include "plan/goboimagefactory.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <memory>

namespace {

// An aggregate, so a channel can be written as just {ChannelItem::Water}. The members left out
// fall back to a linear channel over the full range 0 to 255.
struct ChannelSpec
{
    ChannelItem::channel_type_enum type;
    ChannelItem::function_enum function = ChannelItem::Linear;
    int min = 0;
    int max = 255;
};

// The order of the specs becomes the order of the channels, so the index given later to
// getChannelAt(), and the position in a test's value list, is the position in this list.
Fixture makeFixture(Fixture::Type type, Fixture::Shape shape, const QList<ChannelSpec>& channels = {})
{
    Fixture fixture;
    fixture.setModel(QStringLiteral("Test"));
    fixture.setType(type);
    fixture.setShape(shape);
    for (const ChannelSpec& spec : channels) {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(spec.type);
        channel->setFunction(spec.function);
        channel->setRange(spec.min, spec.max);
        fixture.addChannel(channel);
    }
    return fixture;
}

// An element of the fixture patched from address 0 of universe 0, with its values set in
// a scene of its own.
struct Bound
{
    // Members are destroyed in reverse order, so the item goes first, while the element and scene
    // it was bound to still exist. Keep the item declared last.
    QSharedPointer<ProjectElement> element;
    QSharedPointer<ProjectScene> scene;
    std::unique_ptr<DeviceGraphicsItem> item;

    // The order matters: the element needs the fixture before getChannelAt() can find a channel,
    // and the values are in the scene before the item is bound to it. A test can therefore read
    // the item's state right after construction, without calling updateAppearance().
    Bound(const Fixture& fixture, const QList<int>& values)
        : element(QSharedPointer<ProjectElement>::create(nullptr))
        , scene(QSharedPointer<ProjectScene>::create())
    {
        element->setFixture(fixture);
        element->setAddressing(0, 0);
        // The values are matched to channels by index with no bounds check, so a test must not
        // pass more values than the fixture has channels. An empty list leaves the scene without
        // values.
        for (int i = 0; i < values.size(); ++i)
            element->getChannelAt(i)->setValue(values.at(i), scene);
        // getGraphicItem() returns a raw pointer that the caller has to own, so it goes straight
        // into the unique_ptr.
        item.reset(fixture.getGraphicItem());
        item->setProjectElement(element);
        item->setActiveScene(scene);
    }
    // Writing the value to the scene does not change the item by itself, so the refresh is called
    // by hand. refreshOnlyForOwnUniverse() writes the value directly instead, because it tests
    // what triggers that refresh.
    void set(int channel, int value)
    {
        element->getChannelAt(channel)->setValue(value, scene);
        item->updateAppearance();
    }
};

// The integer matters for zones of type IntegerValue, such as the track zone in mediaPlayer().
// Other zones are built with the default -1.
QSharedPointer<ChannelZone> zone(int start, int end, ChannelZone::zone_value_enum value, int integer = -1)
{
    auto z = QSharedPointer<ChannelZone>::create();
    z->setStart(start);
    z->setEnd(end);
    z->setValue(value);
    z->setIntegerValue(integer);
    return z;
}

// Draws the item with its origin in the middle of a white 400 x 400 image, so item coordinates
// from -200 to 200 are visible and image pixel (200, 200) is item point (0, 0). Anything drawn
// beyond that is cut off by the image.
QImage paintItem(DeviceGraphicsItem& item, QRectF exposed = QRectF())
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(200, 200);
    QStyleOptionGraphicsItem option;
    // A null rectangle stands for the whole bounding rectangle. deepZoomPaintsOnlyWhatIsExposed()
    // passes its own, as a view does when only part of an item is visible.
    option.exposedRect = exposed.isNull() ? item.boundingRect() : exposed;
    option.rect = option.exposedRect.toAlignedRect();
    item.paint(&painter, &option, nullptr);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test, except init() and the slots ending in _data, which
// supply the rows for the slot of the same name without the suffix.
class TestDeviceGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The preferences are one
    // shared object and bounds() switches the minimum size off for one row, so without this reset
    // that setting would leak into later tests.
    void init() { Preferences::getInstance()->setMinItemSizeActive(true); }

    // Every expected rectangle is centred on the origin, so x is minus half the width. The
    // undefined fixture measures 0.535 per unit of zoom: 0.535 * 50 = 26.75 at zoom 50. At zoom 1
    // that would be 0.535, which the row without a minimum expects, while the minimum size raises
    // it to 10.975. The media player hardly follows the zoom: from 40 down to 0.5 each side loses
    // only 7.8.
    void bounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("minimumSize");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRectF>("expected");
        // Enum values are stored as int because a row's data must match the column type exactly,
        // and int needs no meta type registration. bounds() casts them back.
        const int nd = Fixture::NotDefined;
        const int none = Fixture::NoShape;
        QTest::newRow("not defined, zoom 1") << nd << none << 0 << true << 1.0
                                             << QRectF(-5.4875, -5.4875, 10.975, 10.975);
        QTest::newRow("not defined, zoom 50") << nd << none << 0 << true << 50.0
                                              << QRectF(-13.375, -13.375, 26.75, 26.75);
        QTest::newRow("not defined, no minimum") << nd << none << 0 << false << 1.0
                                                 << QRectF(-0.2675, -0.2675, 0.535, 0.535);
        QTest::newRow("media player, three rows, zoom 40")
            << int(Fixture::Multimedia) << none << 5 << true << 40.0 << QRectF(-64, -41.5, 128, 83);
        QTest::newRow("media player, three rows, zoom 0.5")
            << int(Fixture::Multimedia) << none << 5 << true << 0.5 << QRectF(-60.1, -37.6, 120.2, 75.2);
        QTest::newRow("switch, zoom 50") << int(Fixture::Switch) << none << 1 << true << 50.0
                                         << QRectF(-10, -15, 20, 30);
        QTest::newRow("rectangular light 0.1 x 0.1, zoom 20")
            << int(Fixture::Light) << int(Fixture::Rectangle) << 1 << true << 20.0 << QRectF(-4, -4, 8, 8);
    }

    void bounds()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        QFETCH(int, channels);
        QFETCH(bool, minimumSize);
        QFETCH(double, zoom);
        QFETCH(QRectF, expected);
        // Set before the item is created, so the row's choice applies however early the item reads
        // it.
        Preferences::getInstance()->setMinItemSizeActive(minimumSize);
        QList<ChannelSpec> specs;
        // Only the number of channels matters to these rows, so they all get the same type.
        for (int i = 0; i < channels; ++i)
            specs.append({ChannelItem::MediaVolume});
        const Fixture fixture = makeFixture(Fixture::Type(type), Fixture::Shape(shape), specs);
        std::unique_ptr<DeviceGraphicsItem> item(fixture.getGraphicItem());
        item->setZoom(float(zoom));
        const QRectF r = item->boundingRect();
        // The item takes its zoom as a float, so single precision rounding can creep into the
        // sizes. A tolerance of 1e-4 absorbs it, and the message prints the actual rectangle when
        // a row fails.
        QVERIFY2(qAbs(r.x() - expected.x()) < 1e-4 && qAbs(r.y() - expected.y()) < 1e-4
                     && qAbs(r.width() - expected.width()) < 1e-4 && qAbs(r.height() - expected.height()) < 1e-4,
                 qPrintable(QStringLiteral("got %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    // The bounding rectangle has to cover the jet, so it must change with the channels and not
    // just with the zoom. Each step is compared with the width at full water and switch on.
    void fanExtentFollowsWaterAndSwitch()
    {
        Fixture fan = makeFixture(Fixture::WaterSwitch, Fixture::Fan,
                                  {{ChannelItem::Water}, {ChannelItem::Switch}});
        fan.setWaterAngle(90);
        fan.setWaterHeight(4);
        Bound on(fan, {255, 255});
        on.item->setZoom(50);
        QVERIFY(on.item->getSwitchState());
        const QRectF wide = on.item->boundingRect();
        on.set(1, 0);
        QVERIFY(!on.item->getSwitchState());
        QVERIFY2(on.item->boundingRect().width() < wide.width(), "a switched-off fan leaves the jet out");
        // The switch goes back on before the water drops to 64, about a quarter of 255. Otherwise
        // the narrower width could come from the switch and would prove nothing about the water
        // level.
        on.set(1, 255);
        on.set(0, 64);
        QVERIFY(on.item->boundingRect().width() < wide.width());

        // The copy keeps the channels, angle and height and differs only in shape, so an unchanged
        // rectangle at water 10 shows that the dependence on the level belongs to the fan shape.
        Fixture column = fan;
        column.setShape(Fixture::Column);
        Bound still(column, {255, 255});
        const QRectF before = still.item->boundingRect();
        still.set(0, 10);
        QCOMPARE(still.item->boundingRect(), before);
    }

    void colours_data()
    {
        QTest::addColumn<int>("mixing");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QColor>("expected");
        const int red = ChannelItem::ColorRed;
        // Without a dimmer channel the colour counts at full level. In the next row a dimmer at
        // 128 scales it: 255 * 128 / 255 = 128.
        QTest::newRow("mean, red") << int(Fixture::MeanValue) << QList<int>{red} << QList<int>{255}
                                   << QColor(255, 0, 0);
        QTest::newRow("mean, red dimmed to 128")
            << int(Fixture::MeanValue) << QList<int>{red, int(ChannelItem::Dimmer)} << QList<int>{255, 128}
            << QColor(128, 0, 0);
        // Sums (510, 191, 0): that hue and saturation at full value.
        QColor lightness;
        // Red adds (255, 0, 0) and amber (255, 191, 0). Dividing the sums by the largest, 510,
        // keeps their ratio and gives a green part of 191 / 510, about 0.375. Building the
        // expected colour from hue and saturation puts it through the rounding of the HSV form.
        const QColor ratio = QColor::fromRgbF(1.0, 191.0 / 510, 0);
        lightness = QColor::fromHsvF(ratio.hsvHueF(), ratio.hsvSaturationF(), 1.0, 1.0);
        QTest::newRow("lightness, red and amber")
            << int(Fixture::Lightness) << QList<int>{red, int(ChannelItem::ColorAmber)} << QList<int>{255, 255}
            << lightness;
        // With no mixing the light stays black even though red is at 255.
        QTest::newRow("none") << int(Fixture::None) << QList<int>{red} << QList<int>{255} << QColor(Qt::black);
        // A lamp on a dimmer alone lights white at the dimmer's level.
        const int dimmer = ChannelItem::Dimmer;
        QTest::newRow("lightness, dimmer alone at 255")
            << int(Fixture::Lightness) << QList<int>{dimmer} << QList<int>{255} << QColor(255, 255, 255);
        QTest::newRow("lightness, dimmer alone at 128")
            << int(Fixture::Lightness) << QList<int>{dimmer} << QList<int>{128} << QColor::fromHsvF(0, 0, 128 / 255.0);
        QTest::newRow("lightness, dimmer alone at 0")
            << int(Fixture::Lightness) << QList<int>{dimmer} << QList<int>{0} << QColor(Qt::black);
        QTest::newRow("mean, dimmer alone at 64")
            << int(Fixture::MeanValue) << QList<int>{dimmer} << QList<int>{64} << QColor(64, 64, 64);
        // With colour channels the dimmer scales them, and dark colours stay dark.
        QTest::newRow("lightness, blue at 0 under a full dimmer")
            << int(Fixture::Lightness) << QList<int>{int(ChannelItem::ColorBlue), dimmer} << QList<int>{0, 255}
            << QColor(Qt::black);
    }

    void colours()
    {
        QFETCH(int, mixing);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, values);
        QFETCH(QColor, expected);
        QList<ChannelSpec> specs;
        for (int t : types)
            specs.append({ChannelItem::channel_type_enum(t)});
        Fixture fixture = makeFixture(Fixture::Light, Fixture::Circle, specs);
        fixture.setColorMixing(Fixture::ColorMixing(mixing));
        Bound bound(fixture, values);
        // Compared as 8-bit RGB because QColor's own comparison also looks at the colour model, so
        // an HSV colour would differ from an RGB one that looks the same.
        QCOMPARE(bound.item->getLightColor().rgb(), expected.rgb());
    }

    // The element is bound but no scene is set, so both channels read 0. Plain red stays at 0,
    // while the reversed blue channel turns 0 into 255, hence pure blue.
    void withoutSceneChannelsReadZero()
    {
        Fixture fixture = makeFixture(Fixture::Light, Fixture::Circle,
                                      {{ChannelItem::ColorRed}, {ChannelItem::ColorBlue, ChannelItem::Reversed}});
        fixture.setColorMixing(Fixture::MeanValue);
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(fixture);
        std::unique_ptr<DeviceGraphicsItem> item(fixture.getGraphicItem());
        item->setProjectElement(element);
        QCOMPARE(item->getLightColor().rgb(), QColor(0, 0, 255).rgb());
    }

    void channelWithoutRangeContributesNothing()
    {
        // A maximum of 0 (a library file can hold one) must not divide by zero.
        Fixture fixture = makeFixture(Fixture::MovingHead, Fixture::NoShape,
                                      {{ChannelItem::ColorRed, ChannelItem::Linear, 0, 0},
                                       {ChannelItem::HeadX, ChannelItem::Linear, 0, 0},
                                       {ChannelItem::WhiteBalance, ChannelItem::Linear, 0, 0},
                                       {ChannelItem::MediaVolume, ChannelItem::Linear, 0, 0}});
        fixture.setColorMixing(Fixture::MeanValue);
        Bound bound(fixture, {0, 0, 0, 0});
        // 0 / 0 in floating point gives NaN instead of stopping the program, so the result is
        // checked for being finite. With no range to move in, the head rests at its minimum.
        QVERIFY(qIsFinite(bound.item->getHeadX()));
        QCOMPARE(bound.item->getHeadX(), fixture.getHeadMinX());
        QVERIFY(bound.item->getLightColor().isValid());
        QCOMPARE(bound.item->getPlayerVolume(), 0.0f);
        // The images are not inspected: both the head and its range item only have to get through
        // painting with these degenerate channels.
        paintItem(*bound.item);
        paintItem(*bound.item->getChildItem());
    }

    // A fixture without a water channel reads 0 percent. Otherwise the level is the share of the
    // channel's maximum: 128 / 255 * 100 = 50.196, kept as a fraction and not rounded as the
    // player volume is.
    void water()
    {
        Bound none(makeFixture(Fixture::Water, Fixture::Column), {});
        QCOMPARE(none.item->getWaterPercentage(), 0.0f);
        Bound linear(makeFixture(Fixture::Water, Fixture::Column, {{ChannelItem::Water}}), {255});
        QCOMPARE(linear.item->getWaterPercentage(), 100.0f);
        linear.set(0, 128);
        QVERIFY(qAbs(linear.item->getWaterPercentage() - 50.196f) < 0.01f);
    }

    // The switch has two thresholds, and between them it keeps its last state. The value 100
    // therefore reads off when coming from 0 and on when coming from 201, and only the drop to 49
    // turns it off again. The order of these steps is the test: each result depends on the one
    // before.
    void switchKeepsStateBetweenLevels()
    {
        Bound bound(makeFixture(Fixture::Switch, Fixture::NoShape, {{ChannelItem::Switch}}), {0});
        QVERIFY(!bound.item->getSwitchState());
        bound.set(0, 100);
        QVERIFY(!bound.item->getSwitchState());
        bound.set(0, 201);
        QVERIFY(bound.item->getSwitchState());
        bound.set(0, 100);
        QVERIFY(bound.item->getSwitchState());
        bound.set(0, 49);
        QVERIFY(!bound.item->getSwitchState());
    }

    void mediaPlayer()
    {
        Fixture fixture = makeFixture(Fixture::Multimedia, Fixture::NoShape,
                                      {{ChannelItem::MediaControl}, {ChannelItem::MediaTrack},
                                       {ChannelItem::MediaVolume}, {ChannelItem::MediaVolume},
                                       {ChannelItem::MediaVolume}, {ChannelItem::MediaMode}});
        // The zones are added before the fixture is handed to the element, so they are in place
        // when the item first reads its channels.
        fixture.getChannelAt(0)->addChannelZone(zone(0, 127, ChannelZone::Play));
        fixture.getChannelAt(1)->addChannelZone(zone(0, 255, ChannelZone::IntegerValue, 7));
        fixture.getChannelAt(5)->addChannelZone(zone(0, 255, ChannelZone::Shuffle));
        Bound bound(fixture, {10, 3, 128, 255, 0, 5});
        // The results come from the zones, not from the raw values: track value 3 lies in the zone
        // 0 to 255, which carries the integer 7. The first two volume channels feed the two
        // volumes in order, and 128 of 255 is 50.2 percent, rounded up to 51. The third volume
        // channel, at 0, shows in neither.
        QCOMPARE(bound.item->getMediaRows(), 3);
        QCOMPARE(bound.item->getPlayerControl(), ChannelZone::Play);
        QCOMPARE(bound.item->getPlayerTrack(), 7);
        QCOMPARE(bound.item->getPlayerVolume(), 51.0f);
        QCOMPARE(bound.item->getPlayerVolume2(), 100.0f);
        QCOMPARE(bound.item->getPlayerMode(), ChannelZone::Shuffle);
        // 200 lies past the end of the only control zone, 127, so no zone matches and the player
        // keeps the last control it had.
        bound.set(0, 200);
        QCOMPARE(bound.item->getPlayerControl(), ChannelZone::Play);
        QVERIFY(!paintItem(*bound.item).isNull());
    }

    // The two axes run in opposite directions: a full HeadX channel gives the maximum, a full
    // HeadY channel the minimum. The range item has to report the same position as the head, as it
    // draws from its own copy of the interface.
    void headRange()
    {
        Fixture fixture = makeFixture(Fixture::MovingHead, Fixture::NoShape,
                                      {{ChannelItem::HeadX}, {ChannelItem::HeadY}});
        Bound bound(fixture, {255, 255});
        QCOMPARE(bound.item->getHeadX(), fixture.getHeadMaxX());
        QCOMPARE(bound.item->getHeadY(), fixture.getHeadMinY());
        QCOMPARE(bound.item->getChildItem()->getHeadY(), fixture.getHeadMinY());
    }

    void zoneDimsAndLocksItem()
    {
        Bound bound(makeFixture(Fixture::Light, Fixture::Circle, {{ChannelItem::ColorRed}}), {255});
        // QGraphicsItem ignores setSelected(true) on an item without this flag, so the later check
        // that the selection was cleared would pass for the wrong reason.
        bound.item->setFlag(QGraphicsItem::ItemIsSelectable);
        QGraphicsScene scene;
        scene.addItem(bound.item.get());
        bound.item->setSelected(true);
        // The scene here has a project zone that does not contain the element, so the item goes
        // half transparent, loses its selection and can no longer be selected. Taking the zone
        // away restores the opacity and the flag. Both changes show only after updateAppearance().
        auto zone = QSharedPointer<ProjectZone>::create();
        bound.scene->setProjectZone(zone);
        bound.item->updateAppearance();
        QCOMPARE(bound.item->opacity(), 0.5);
        QVERIFY(!bound.item->isSelected());
        QVERIFY(!(bound.item->flags() & QGraphicsItem::ItemIsSelectable));
        bound.scene->setProjectZone(QSharedPointer<ProjectZone>());
        bound.item->updateAppearance();
        QCOMPARE(bound.item->opacity(), 1.0);
        QVERIFY(bound.item->flags() & QGraphicsItem::ItemIsSelectable);
        // A QGraphicsScene deletes the items it still holds, and this one is destroyed before the
        // item's unique_ptr. Taking the item out first keeps it from being deleted twice.
        scene.removeItem(bound.item.get());
    }

    void selectionRaisesItemAndRange()
    {
        Fixture fixture = makeFixture(Fixture::MovingHead, Fixture::NoShape);
        std::unique_ptr<DeviceGraphicsItem> item(fixture.getGraphicItem());
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        QGraphicsScene scene;
        scene.addItem(item.get());
        // The range item is added on its own and is expected at the same scene position as the
        // head. It follows by being moved along, where a true child item would keep a position
        // relative to its parent.
        scene.addItem(item->getChildItem());
        item->setSelected(true);
        // The range stays 0.1 below its head in both states. When selected, its 0.9 still lies
        // above unselected heads at 0.
        QCOMPARE(item->zValue(), 1.0);
        QCOMPARE(item->getChildItem()->zValue(), 0.9);
        item->setSelected(false);
        QCOMPARE(item->zValue(), 0.0);
        QCOMPARE(item->getChildItem()->zValue(), -0.1);
        item->setPos(3, 4);
        QCOMPARE(item->getChildItem()->pos(), QPointF(3, 4));
        scene.removeItem(item->getChildItem());
        scene.removeItem(item.get());
    }

    // The arguments are universe, channel and value. The fixture has one channel at address 0 of
    // universe 0, so only a change at (0, 0) may refresh the item. Each time the scene is changed
    // first and an unrelated notification sent, so the old colour shows that the item really
    // skipped it.
    void refreshOnlyForOwnUniverse()
    {
        Bound bound(makeFixture(Fixture::Light, Fixture::Circle, {{ChannelItem::ColorRed}}), {0});
        bound.element->getChannelAt(0)->setValue(255, bound.scene);
        bound.item->activeSceneChanged(1, 0, 255);
        QCOMPARE(bound.item->getLightColor().red(), 0);
        bound.item->activeSceneChanged(0, 0, 255);
        QCOMPARE(bound.item->getLightColor().red(), 255);
        bound.element->getChannelAt(0)->setValue(0, bound.scene);
        bound.item->activeSceneChanged(0, 1, 7); // a channel past the fixture
        QCOMPARE(bound.item->getLightColor().red(), 255);
        bound.item->activeSceneChanged(0, 0, 0);
        QCOMPARE(bound.item->getLightColor().red(), 0);
    }

    void conversions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("percent");
        // 128 / 255 is 50.2 percent, so the conversion rounds up. A maximum of 0 gives 0 instead
        // of a division by zero.
        QTest::newRow("128 of 255") << 128 << 255 << 51;
        QTest::newRow("0 of 255") << 0 << 255 << 0;
        QTest::newRow("255 of 255") << 255 << 255 << 100;
        QTest::newRow("max 0") << 0 << 0 << 0;
    }

    void conversions()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, percent);
        QCOMPARE(DeviceGraphicsItem::DMXToProcent(value, max), percent);
    }

    // 51 * 255 / 100 = 130.05, which becomes 130. The conversions are not exact inverses: 128
    // becomes 51 percent, and 51 percent becomes 130.
    void percentToDmx() { QCOMPARE(DeviceGraphicsItem::procentToDMX(51, 255), 130); }

    void beamInsideSpotDrawsNoEdges()
    {
        // The target at the head: the tangents to the spot do not exist.
        Fixture fixture = makeFixture(Fixture::MovingHead, Fixture::NoShape, {{ChannelItem::HeadX}});
        // The range is so narrow that at value 128 the head points at about -0.01 + 0.02 * 128 /
        // 255 = 0.00004, practically at its own centre.
        fixture.setHeadMinX(-0.01f);
        fixture.setHeadMaxX(0.01f);
        Bound bound(fixture, {128});
        // No channel supplies a colour, so it is set by hand to make the beam recognisable in the
        // image.
        bound.item->setLightColor(Qt::red);
        bound.item->setZoom(100);
        const QImage image = paintItem(*bound.item->getChildItem());
        QVERIFY(!image.isNull());
        // Outside the spot and the range box nothing red is drawn.
        const float s = 0.1f * 100;
        // Scans the centre row from x = 225, which is 25 to the right of the item's origin, in
        // steps of 3. The white background has full green, so only strong red counts as a stray
        // edge.
        for (int x = int(2 * s) + 205; x < 400; x += 3)
            QCOMPARE(qRed(image.pixel(x, 200)) > 200 && qGreen(image.pixel(x, 200)) < 100, false);
    }

    void deepZoomPaintsOnlyWhatIsExposed()
    {
        Fixture fixture = makeFixture(Fixture::NotDefined, Fixture::NoShape);
        std::unique_ptr<DeviceGraphicsItem> item(fixture.getGraphicItem());
        // At 0.535 per unit of zoom the item is about 535000 wide, far more than any image could
        // hold. The exposed rectangle matches the part that paintItem() makes visible.
        item->setZoom(1.0e6f);
        QVERIFY(item->boundingRect().width() > 1e5);
        // A view of 400 x 400 pixels exposes a small part of the huge item.
        const QImage image = paintItem(*item, QRectF(-200, -200, 400, 400));
        QVERIFY(!image.isNull());
    }

    // White becomes transparent and black stays opaque. A height of -1 keeps the source size, a
    // positive one scales the image to that height, and a file that cannot be read gives a null
    // image. PNG is lossless, so single pixels can be compared exactly.
    void goboFactory()
    {
        QImage source(10, 6, QImage::Format_ARGB32);
        source.fill(Qt::white);
        source.setPixel(1, 1, qRgb(0, 0, 0));
        const QString path = QDir::temp().filePath(QStringLiteral("gobo.png"));
        QVERIFY(source.save(path));
        const QImage own = GoboImageFactory::createGoboImage(path, -1);
        QCOMPARE(own.size(), QSize(10, 6));
        QCOMPARE(qAlpha(own.pixel(0, 0)), 0);
        QCOMPARE(own.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(GoboImageFactory::createGoboImage(path, 20).height(), 20);
        QVERIFY(GoboImageFactory::createGoboImage(QStringLiteral("/nonexistent.png"), 5).isNull());
        // changeColor() works in place. QImage detaches on writing, so the copy takes the colour
        // and the original stays as it was. Only the opaque pixel turns green, the background
        // remains transparent.
        QImage coloured = own;
        GoboImageFactory::changeColor(coloured, Qt::green);
        QCOMPARE(coloured.pixel(1, 1), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(coloured.pixel(0, 0)), 0);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header. It has to come after the class definition.
NV_TEST_MAIN(TestDeviceGraphicsItem)
#include "tst_devicegraphicsitem.moc"
