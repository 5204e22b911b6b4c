/*
 * Draws one fixture on a plan as a graphics item and keeps the picture in step with the channel
 * values of the active scene. updateAppearance reads the element's channels and turns them into
 * light colour, water level, player state, head position and label; the setters store these values
 * and request a repaint. setZoom goes through computeGeometry, which converts sizes in metres into
 * the pixel sizes and the bounding rectangle that painting relies on. paint then picks one of
 * three routes: a faded picture, a shared cached picture, or direct drawing. A moving head
 * consists of two items, the lamp and a separate one for its beam, and the first passes its state
 * on to the second.
 */
#include "plan/devicegraphicsitem.h"

#include "core/preferences.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "widgets/fittedfontfactory.h"
#include "widgets/iconloader.h"

#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>
#include <cmath>

// The new item has neither a parent nor a scene, so whoever receives it has to add it to a scene
// or delete it.
DeviceGraphicsItem* Fixture::getGraphicItem() const
{
    return new DeviceGraphicsItem(*this, false, nullptr);
}

namespace {

// The plans compute with this value, not with pi.
constexpr double kFanPi = 3.14;

// Pixel coordinates for integer rectangles and lines: truncated like a cast, but kept
// inside a range that cannot overflow however deep the zoom.
int px(double value)
{
    // NaN and the infinities become 0, because casting them to int is undefined behaviour in C++.
    if (!std::isfinite(value))
        return 0;
    // The limit leaves room for a sum as well: a clamped position plus a clamped width reaches
    // 2.0e9 at most, which still fits a 32-bit int. The cast truncates toward zero, so -2.7
    // becomes -2.
    return int(qBound(-1.0e9, value, 1.0e9));
}

// Each value is truncated on its own, so a rectangle centred on zero can shift by a fraction of a
// pixel: x = -2.5 with width 5 becomes x = -2 with width 5, spanning -2 to 3.
QRect intRect(double x, double y, double w, double h)
{
    return QRect(px(x), px(y), px(w), px(h));
}

// Pictures of drawn fixtures, keyed by everything that decides how one looks, so that
// fixtures that look alike are rasterised once and then copied onto the view. Items are
// placed at a quarter-pixel phase, well below what the eye tells apart.
class GlyphCache
{
public:
    // One cache serves all items. Its members take no lock, so calls have to stay on the thread
    // that paints.
    static GlyphCache& instance()
    {
        static GlyphCache cache;
        return cache;
    }
    // The returned pointer leads into the hash and holds only until the next insert, which may
    // rehash or clear the table. Null means that no such picture is stored yet.
    const QImage* find(const QByteArray& key) const
    {
        const auto it = m_images.constFind(key);
        return it == m_images.constEnd() ? nullptr : &it.value();
    }
    // Expects a key that find has just missed; inserting an existing key would count its bytes
    // twice. The largest picture drawCached makes is 1024 x 1024 at 4 bytes per pixel, or 4 MiB,
    // so sixteen of them fill the 64 MiB and the next one empties the cache first.
    const QImage* insert(const QByteArray& key, const QImage& image)
    {
        const qint64 bytes = image.sizeInBytes();
        // Bounded: a run of changing values starts it afresh rather than growing it.
        if (m_images.size() >= kMaxImages || m_bytes + bytes > kMaxBytes) {
            m_images.clear();
            m_bytes = 0;
        }
        m_bytes += bytes;
        return &m_images.insert(key, image).value();
    }

private:
    static constexpr int kMaxImages = 4096;
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
    QHash<QByteArray, QImage> m_images;
    qint64 m_bytes = 0;
};

// The quarter-pixel step of a device offset: its whole pixels and the phase in quarters.
void splitOffset(qreal offset, int* whole, int* quarters)
{
    // Rounds to the nearest quarter and uses floor so that negative offsets work too, which keeps
    // the phase within 0 to 3. 10.4 gives 42 steps, so 10 pixels and phase 2; -0.3 gives -1 step,
    // so pixel -1 and phase 3, which is -0.25.
    const qreal steps = std::floor(offset * 4 + 0.5);
    const qreal pixels = std::floor(steps / 4);
    *whole = int(pixels);
    *quarters = int(steps - pixels * 4);
}

// Appends the bytes of the value as they lie in memory, zero bytes included, because the length is
// given. Suited only to plain values without pointers: two equal objects that point to separate
// storage would give different keys.
template <typename T>
void appendRaw(QByteArray& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), int(sizeof(value)));
}

QPen plainPen(const QColor& color, qreal width = 1)
{
    QPen pen(color);
    pen.setWidthF(width);
    return pen;
}

QPen squarePen(const QColor& color, qreal width)
{
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Room for the dimension marks of the library's preview, left of and below the fixture.
constexpr qreal kDimensionMargin = 26;

bool isWaterType(Fixture::Type type)
{
    return type == Fixture::Water || type == Fixture::WaterSwitch || type == Fixture::LightWater
        || type == Fixture::LightWaterSwitch;
}

bool isLightWaterType(Fixture::Type type)
{
    return type == Fixture::LightWater || type == Fixture::LightWaterSwitch;
}

bool hasSwitch(Fixture::Type type)
{
    return type == Fixture::Switch || type == Fixture::WaterSwitch || type == Fixture::LightWaterSwitch;
}

} // namespace

// The child flag marks the second item of a moving head, the one that draws the beam and its
// reach. Only values the drawing needs are copied, and the geometry is computed last, once the
// fields it reads are filled.
DeviceGraphicsItem::DeviceGraphicsItem(const Fixture& fixture, bool child, QGraphicsItem* parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_isChild(child)
{
    if (fixture.getType() == Fixture::MovingHead && !child) {
        // Passing true for child stops the recursion, since the second item must not create
        // another. It gets no parent item, so it does not inherit position, rotation, z value or
        // opacity; itemChange copies those over.
        m_childItem = new DeviceGraphicsItem(fixture, true, nullptr);
        m_childItem->setZValue(zValue() - 0.1);
        // Qt reports position and rotation changes to itemChange only when this flag is set.
        // Without it the beam would stay behind when the lamp is moved or turned.
        setFlag(ItemSendsGeometryChanges);
    }
    // Paint only what the view exposes: a deep zoom makes the item far larger than the view.
    setFlag(ItemUsesExtendedStyleOption);
    // What the drawing takes from the fixture: its type, shape and sizes, and the kinds of its
    // channels. The channels themselves stay with the fixture: copying them for every item of
    // every plan view made up much of a project's opening.
    m_fixture.setType(fixture.getType());
    m_fixture.setShape(fixture.getShape());
    m_fixture.setColorMixing(fixture.getColorMixing());
    m_fixture.setLightWidth(fixture.getLightWidth());
    m_fixture.setLightHeight(fixture.getLightHeight());
    m_fixture.setLightDiameter(fixture.getLightDiameter());
    m_fixture.setLightOuterDiameter(fixture.getLightOuterDiameter());
    m_fixture.setLightInnerDiameter(fixture.getLightInnerDiameter());
    m_fixture.setWaterHeight(fixture.getWaterHeight());
    m_fixture.setWaterAngle(fixture.getWaterAngle());
    m_fixture.setHeadMinX(fixture.getHeadMinX());
    m_fixture.setHeadMaxX(fixture.getHeadMaxX());
    m_fixture.setHeadMinY(fixture.getHeadMinY());
    m_fixture.setHeadMaxY(fixture.getHeadMaxY());
    m_fixtureChannelTypes.reserve(fixture.getChannelsCount());
    // A null channel is recorded as NotDefined and not skipped, so the list keeps the fixture's
    // channel count, from which the number of player rows is derived below.
    for (int i = 0; i < fixture.getChannelsCount(); ++i) {
        if (const auto channel = fixture.getChannelAt(i))
            m_fixtureChannelTypes.append(channel->getType());
        else
            m_fixtureChannelTypes.append(ChannelItem::NotDefined);
    }
    m_waterColor = QColor(Qt::cyan);
    m_waterColor.setAlphaF(0.5);
    m_waterPercentage = 100;
    // Has to follow the water colour set above: for the types that combine light and water,
    // setLightColor overwrites it with the light's colour at half opacity.
    setLightColor(QColor(Qt::black));
    m_switchState = true;
    m_playerControl = ChannelZone::Stop;
    m_playerTrack = 0;
    m_playerMode = ChannelZone::Single;
    m_headDiameter = m_fixture.getLightDiameter();
    setHeadY(0);
    setHeadX(0);
    m_drawDimensions = false;
    // Two rows, and a third one for more than four channels: 4 channels give 2 rows, 5 give 3.
    m_mediaRows = 2 + (m_fixtureChannelTypes.size() > 4 ? 1 : 0);
    countMediaChannels();
    m_showAddress = false;
    // Comes last because computeGeometry reads the head diameter, the row count, the water
    // percentage and the switch state set above.
    setZoom(1);
}

DeviceGraphicsItem::~DeviceGraphicsItem()
{
    // The second item belongs to this one. Nothing else may delete it while this item lives, or
    // the pointer here would dangle. For other fixture types it is null and the delete does
    // nothing.
    delete m_childItem;
    m_childItem = nullptr;
}

// Counts from the element's channels when there is an element, otherwise from the types copied out
// of the fixture. drawMultimedia uses the four counts to decide which fields a player shows, so
// they are reset together before counting starts.
void DeviceGraphicsItem::countMediaChannels()
{
    m_volumeChannels = m_balanceChannels = m_bassChannels = m_trebleChannels = 0;
    auto count = [this](ChannelItem::channel_type_enum type) {
        switch (type) {
        case ChannelItem::MediaVolume:
            ++m_volumeChannels;
            break;
        case ChannelItem::MediaBalance:
            ++m_balanceChannels;
            break;
        case ChannelItem::MediaBass:
            ++m_bassChannels;
            break;
        case ChannelItem::MediaTreble:
            ++m_trebleChannels;
            break;
        default:
            break;
        }
    };
    if (m_element) {
        for (int i = 0; i < m_element->getChannelCount(); ++i) {
            if (const auto channel = m_element->getChannelAt(i))
                count(channel->getType());
        }
    } else {
        for (const ChannelItem::channel_type_enum type : qAsConst(m_fixtureChannelTypes))
            count(type);
    }
}

void DeviceGraphicsItem::setProjectElement(QSharedPointer<ProjectElement> element)
{
    // Drops the old element's connections first. Otherwise its address changes would keep
    // refreshing this item, and setting the same element twice would connect it twice.
    if (m_element)
        disconnect(m_element.data(), nullptr, this, nullptr);
    m_element = element;
    if (m_element) {
        m_mediaRows = 2 + (m_element->getChannelCount() > 4 ? 1 : 0);
        countMediaChannels();
        connect(m_element.data(), &ProjectElement::addressingChanged, this, &DeviceGraphicsItem::updateAppearance);
    } else {
        // Without an element the player shows two rows, the second being a single volume field
        // across the full width.
        m_mediaRows = 2;
        m_volumeChannels = 1;
        m_balanceChannels = m_bassChannels = m_trebleChannels = 0;
    }
    // Runs before the geometry because a fan's width depends on the water percentage and switch
    // state that updateAppearance may change.
    updateAppearance();
    setZoom(m_zoom);
}

// Accepts null: updateAppearance then takes 0 for each channel and raises it to the channel's
// minimum where that is higher.
void DeviceGraphicsItem::setActiveScene(QSharedPointer<ProjectScene> scene)
{
    if (m_activeScene)
        disconnect(m_activeScene.data(), nullptr, this, nullptr);
    m_activeScene = scene;
    updateAppearance();
}

bool DeviceGraphicsItem::showsChannel(int universe, int channel) const
{
    return m_element && m_element->containsAddress(universe, channel);
}

// The new value itself is not used. A colour may come from several channels plus a dimmer, so
// updateAppearance reads them all again from the scene. Changes at addresses the element does not
// occupy are filtered out, which spares most items a repaint.
void DeviceGraphicsItem::activeSceneChanged(int driver, int channel, int value)
{
    Q_UNUSED(value)
    if (m_activeScene && showsChannel(driver, channel))
        updateAppearance();
}

// Truncates, so 50 percent of 255 gives 127 and not 128.
int DeviceGraphicsItem::procentToDMX(int percent, int max)
{
    return int(percent * max / 100.0);
}

// Gives the smallest whole percentage that procentToDMX turns into at least this value. For 127 of
// 255 the division yields 49, which converts back to only 124, so the result is raised to 50, and
// 50 converts back to 127. A maximum of zero or below gives 0 and avoids the division.
int DeviceGraphicsItem::DMXToProcent(int value, int max)
{
    if (max <= 0)
        return 0;
    int p = int(value * 100.0 / max);
    if (int(p * max / 100.0) < value)
        ++p;
    return p;
}

// Works in three stages. The channels are read one by one into sums for red, green, blue, dimmer
// and water; the dimmers then scale the colour sums; finally the fixture's mixing mode turns the
// sums into one colour. The result can depend on earlier calls, since a switch keeps its last
// state while the value lies between its two thresholds.
void DeviceGraphicsItem::updateAppearance()
{
    if (m_activeScene && m_element) {
        const QSharedPointer<ProjectZone> zone = m_activeScene->getProjectZone();
        // An element outside the zone of the active scene is shown faded and cannot be selected. A
        // scene without a zone counts as containing it.
        if (zone && !zone->containsProjectElement(m_element)) {
            setOpacity(0.5);
            setFlag(ItemIsSelectable, false);
            setSelected(false);
        } else {
            setOpacity(1.0);
            setFlag(ItemIsSelectable, true);
        }
    }
    // With no element there are no channels to read, so the item returns to neutral values: full
    // water, black light and a stopped player at track 0.
    if (!m_element) {
        setWaterPercentage(100);
        setLightColor(QColor(Qt::black));
        setPlayerControl(ChannelZone::Stop);
        setPlayerTrack(0);
        setPlayerMode(ChannelZone::Single);
        return;
    }

    // One sum and one count for each of red, green and blue. The count is kept apart because the
    // mean-value mode divides by it, while the lightness mode looks at the sums alone.
    int sum[3] = {0, 0, 0};
    int count[3] = {0, 0, 0};
    int dimmerSum = 0;
    int dimmerCount = 0;
    double waterSum = 0;
    int waterCount = 0;
    int volumeChannel = 0;
    QString label;

    const QColor warm = ChannelItem::getTypeColor(ChannelItem::ColorWW);
    const QColor cold = ChannelItem::getTypeColor(ChannelItem::ColorCW);
    auto component = [](const QColor& c, int k) { return k == 0 ? c.red() : (k == 1 ? c.green() : c.blue()); };

    for (int i = 0; i < m_element->getChannelCount(); ++i) {
        const QSharedPointer<ChannelItem> channel = m_element->getChannelAt(i);
        if (!channel)
            continue;
        const ChannelItem::channel_type_enum type = channel->getType();
        const ChannelItem::function_enum function = channel->getFunction();
        const int M = channel->maxValue();
        const int m = channel->minValue();
        const float Mf = float(M);
        // A channel without range contributes nothing instead of dividing by zero.
        auto frac = [Mf](float x) { return Mf > 0 ? x / Mf : 0.0f; };
        // Without a scene the value starts at 0. The minimum is applied after the maximum, so the
        // minimum wins if the two ever cross. The zone lookup below then works on a value within
        // the channel's range.
        int v = m_activeScene ? channel->getValue(m_activeScene) : 0;
        v = std::min(v, M);
        v = std::max(v, m);
        const QSharedPointer<ChannelZone> z = channel->getChannelZoneAtValue(v);

        // Both comparisons are strict, so a value on or between the thresholds leaves the state
        // alone. With thresholds 100 and 150, 90 switches off, 120 changes nothing and 160
        // switches on.
        auto updateSwitch = [&]() {
            if (v < channel->hystLvlLo())
                m_switchState = false;
            else if (v > channel->hystLvlHi())
                m_switchState = true;
        };
        // The same thresholds with the outcome turned round. Water channels use this one so that
        // the stored state is true while water flows, which is what drawWater tests before it
        // draws the jet.
        auto updateReversedSwitch = [&]() {
            if (v < channel->hystLvlLo())
                m_switchState = true;
            else if (v > channel->hystLvlHi())
                m_switchState = false;
        };

        switch (type) {
        case ChannelItem::MediaControl:
            if (z)
                setPlayerControl(z->getValue());
            break;
        case ChannelItem::MediaTrack:
            if (z)
                setPlayerTrack(z->getIntegerValue());
            break;
        case ChannelItem::MediaMode:
            if (z)
                setPlayerMode(z->getValue());
            break;
        case ChannelItem::MediaVolume:
            // The first two volume channels fill the two volume fields in channel order; any
            // further ones are counted but not shown.
            if (volumeChannel == 0)
                setPlayerVolume(DMXToProcent(v, M));
            else if (volumeChannel == 1)
                setPlayerVolume2(DMXToProcent(v, M));
            ++volumeChannel;
            break;
        case ChannelItem::MediaBalance:
            if (z)
                setPlayerBalance(z->getIntegerValue());
            break;
        case ChannelItem::MediaBass:
            if (z)
                setPlayerBass(z->getIntegerValue());
            break;
        case ChannelItem::MediaTreble:
            if (z)
                setPlayerTreble(z->getIntegerValue());
            break;
        case ChannelItem::HeadX:
            // Spreads the value linearly over the head's range. With a range of -2 to 2 and a
            // maximum of 255, value 51 is a fifth of the way, so 0.2 x 4 - 2 = -1.2.
            setHeadX(frac(v) * (m_fixture.getHeadMaxX() - m_fixture.getHeadMinX()) + m_fixture.getHeadMinX());
            break;
        case ChannelItem::HeadY:
            // Uses M - v because y grows downward in a Qt scene: value 0 points at the largest y,
            // and the full value at the smallest.
            setHeadY(frac(M - v) * (m_fixture.getHeadMaxY() - m_fixture.getHeadMinY()) + m_fixture.getHeadMinY());
            break;
        case ChannelItem::Gobo:
            // A value outside any zone leaves the previous gobo in place.
            if (z)
                setGobo(z->getGobo());
            break;
        case ChannelItem::ColorRed:
        case ChannelItem::ColorGreen:
        case ChannelItem::ColorBlue:
        case ChannelItem::ColorAmber:
        case ChannelItem::ColorWW:
        case ChannelItem::ColorNW:
        case ChannelItem::ColorCW: {
            const QColor color = ChannelItem::getTypeColor(type);
            float level = 0;
            switch (function) {
            case ChannelItem::Linear:
                level = frac(v);
                break;
            case ChannelItem::Reversed:
                level = frac(M - v);
                break;
            case ChannelItem::Multizone:
                // The level comes from the number stored in the zone and not from the channel
                // value itself. A missing zone or a negative number counts as 0.
                level = frac(std::max(z ? z->getIntegerValue() : 0, 0));
                break;
            case ChannelItem::Hysteresis:
                updateSwitch();
                level = frac(m_switchState ? M : m);
                break;
            case ChannelItem::ReversedHysteresis:
                // The stored state still follows the plain thresholds; only the output is swapped,
                // so the colour is at its maximum while the state is false.
                updateSwitch();
                level = frac(m_switchState ? m : M);
                break;
            }
            for (int k = 0; k < 3; ++k) {
                // Red, green and blue channels feed only their own component. Amber and the white
                // types feed all three, each by the share it has in the type's colour.
                const bool feeds = type == ChannelItem::ColorRed   ? k == 0
                                   : type == ChannelItem::ColorGreen ? k == 1
                                   : type == ChannelItem::ColorBlue  ? k == 2
                                                                     : true;
                if (!feeds)
                    continue;
                sum[k] += int(level * component(color, k));
                count[k] += 1;
            }
            break;
        }
        case ChannelItem::Multicolor:
            if (z && z->getColor().isValid()) {
                const QColor color = z->getColor();
                for (int k = 0; k < 3; ++k) {
                    sum[k] += component(color, k);
                    count[k] += 1;
                }
            }
            break;
        // Blends from the warm white at value 0 to the cold white at the maximum, and adds the
        // blend to what other channels have contributed.
        case ChannelItem::WhiteBalance: {
            const float r = frac(v);
            for (int k = 0; k < 3; ++k) {
                sum[k] = int(component(warm, k) * (1 - r) + component(cold, k) * r + sum[k]);
                count[k] += 1;
            }
            break;
        }
        case ChannelItem::Brightness:
        case ChannelItem::Dimmer:
            // Several dimmers are averaged later, not multiplied, so one dimmer at 255 beside one
            // at 0 gives about half light.
            dimmerSum += function == ChannelItem::Reversed ? M - v : v;
            dimmerCount += 1;
            break;
        case ChannelItem::Water:
            switch (function) {
            case ChannelItem::Linear:
                waterSum += v;
                break;
            case ChannelItem::Reversed:
                waterSum += M - v;
                break;
            case ChannelItem::Hysteresis:
                updateSwitch();
                waterSum = m_switchState ? M : m;
                break;
            case ChannelItem::ReversedHysteresis:
                updateReversedSwitch();
                waterSum = m_switchState ? M : m;
                break;
            case ChannelItem::Multizone:
                if (z)
                    waterSum = z->getIntegerValue();
                break;
            }
            waterCount += 1;
            break;
        case ChannelItem::Switch:
            updateSwitch();
            break;
        case ChannelItem::Multilabel:
            // Collected in a local variable and stored after the loop, so an element with no such
            // channel clears an old label. If there are several, the last one wins.
            label = z ? z->getLabel() : QString();
            break;
        default:
            break;
        }
    }

    if (dimmerCount > 0) {
        // A lamp on dimmers alone has no colour to scale: it gives white light, which would
        // otherwise stay black at any level.
        if (count[0] == 0 && count[1] == 0 && count[2] == 0) {
            for (int k = 0; k < 3; ++k) {
                sum[k] = 255;
                count[k] = 1;
            }
        }
        // The average dimmer level scales the sums before they are mixed, on a scale where 255 is
        // full. A sum of 200 with dimmers averaging 128 becomes 200 x 128 / 255, so 100; a level
        // of 0 makes the lamp black.
        const int d = int(float(dimmerSum) / float(dimmerCount));
        for (int k = 0; k < 3; ++k)
            sum[k] = int(sum[k] * d / 255.0);
    }

    // Read from the element's own fixture and not from the copy in this item, so the element must
    // have a fixture here.
    const Fixture::Type type = m_element->getFixture()->getType();
    if (type == Fixture::Light || type == Fixture::LightWater || type == Fixture::LightWaterSwitch
        || type == Fixture::MovingHead) {
        QColor color(Qt::black);
        switch (m_element->getFixture()->getColorMixing()) {
        case Fixture::Lightness: {
            // Takes the hue from the proportions of the sums and the brightness from the largest
            // one, capped at full. Sums of 510, 255 and 0 give the ratio 1 : 0.5 : 0 at full
            // brightness, an orange that keeps its hue although 510 exceeds the range. The test
            // for s > 0 avoids dividing by zero, and black remains. Equal sums give hue -1, which
            // fromHsvF accepts as colourless.
            const int s = std::max({sum[0], sum[1], sum[2]});
            if (s > 0) {
                const QColor ratio = QColor::fromRgbF(qreal(sum[0]) / s, qreal(sum[1]) / s, qreal(sum[2]) / s);
                color = QColor::fromHsvF(ratio.hsvHueF(), ratio.hsvSaturationF(), std::min(s / 255.0, 1.0), 1.0);
            }
            break;
        }
        // Averages each component over the channels that fed it. Two colour zones, (255, 0, 0) and
        // (0, 0, 255), give sums 255, 0, 255 with counts of 2, hence (127, 0, 127); the lightness
        // mode would show the same pair as full magenta.
        case Fixture::MeanValue: {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = count[k] > 0 ? int(float(sum[k]) / float(count[k])) : sum[k];
                c[k] = qBound(0, c[k], 255);
            }
            color = QColor(c[0], c[1], c[2], 255);
            break;
        }
        case Fixture::None:
            break;
        }
        setLightColor(color);
    }

    if (isWaterType(type)) {
        // The factor equals 100 / 255, so an average of 255 gives 100 percent and 128 gives about
        // 50.2. No water channel means no water.
        float percentage = waterCount > 0 ? float(waterSum / waterCount * 0.39215686274509803) : 0.0f;
        setWaterPercentage(qBound(0.0f, percentage, 100.0f));
        // A fan's rectangle widens with the water level, so the geometry is computed again after
        // the new percentage is stored. setZoom lets a fan through even though the zoom is
        // unchanged.
        if (m_element->getFixture()->getShape() == Fixture::Fan)
            setZoom(m_zoom);
    }
    m_label = label;
    update();
}

// Value setters.

void DeviceGraphicsItem::setLightColor(QColor color)
{
    m_lightColor = color;
    // Where light and water are combined, the jet takes the colour of the lamp at half opacity.
    if (isLightWaterType(m_fixture.getType())) {
        m_waterColor = color;
        m_waterColor.setAlphaF(0.5);
    }
    update();
    // The second item keeps its own copy of the colour and draws the beam with it, so it has to be
    // told as well.
    if (m_childItem)
        m_childItem->setLightColor(color);
}

// For the types that combine light and water this holds only until the next setLightColor, which
// replaces the water colour.
void DeviceGraphicsItem::setWaterColor(QColor color)
{
    m_waterColor = color;
    m_waterColor.setAlphaF(0.5);
    update();
}

// Stores the level but leaves the bounding rectangle alone. For a fan, follow it with
// setZoom(m_zoom), as updateAppearance does, or the wider jet would be cut off.
void DeviceGraphicsItem::setWaterPercentage(float percentage)
{
    // Written as a negated comparison so that NaN, for which comparisons are false, also becomes
    // 0.
    if (!(percentage > 0))
        percentage = 0;
    m_waterPercentage = std::min(percentage, 100.0f);
    update();
}

void DeviceGraphicsItem::setSwitchState(bool state)
{
    m_switchState = state;
    update();
}

// In plan units, not pixels: drawMovingHead multiplies by the zoom when it paints, so a zoom
// change needs no new head position.
void DeviceGraphicsItem::setHeadX(float x)
{
    m_headX = x;
    update();
    if (m_childItem)
        m_childItem->setHeadX(x);
}

void DeviceGraphicsItem::setHeadY(float y)
{
    m_headY = y;
    update();
    if (m_childItem)
        m_childItem->setHeadY(y);
}

// A null image removes the gobo, and the beam is then drawn as a plain coloured spot again. A
// moving head that holds a gobo is not drawn from the cache, since the image is not part of the
// cache key.
void DeviceGraphicsItem::setGobo(QImage gobo)
{
    m_gobo = gobo;
    update();
    if (m_childItem)
        m_childItem->setGobo(gobo.copy());
}

// The player values are not passed to a second item, because only moving heads have one.
void DeviceGraphicsItem::setPlayerControl(ChannelZone::zone_value_enum control)
{
    m_playerControl = control;
    update();
}

void DeviceGraphicsItem::setPlayerMode(ChannelZone::zone_value_enum mode)
{
    m_playerMode = mode;
    update();
}

void DeviceGraphicsItem::setPlayerTrack(int track)
{
    m_playerTrack = track;
    update();
}

void DeviceGraphicsItem::setPlayerVolume(float volume)
{
    m_playerVolume = volume;
    update();
}

void DeviceGraphicsItem::setPlayerVolume2(float volume)
{
    m_playerVolume2 = volume;
    update();
}

void DeviceGraphicsItem::setPlayerBalance(float balance)
{
    m_playerBalance = balance;
    update();
}

void DeviceGraphicsItem::setPlayerBass(float bass)
{
    m_playerBass = bass;
    update();
}

void DeviceGraphicsItem::setPlayerTreble(float treble)
{
    m_playerTreble = treble;
    update();
}

void DeviceGraphicsItem::setShowAddress(bool showAddress, QString driverType)
{
    m_showAddress = showAddress;
    m_driverType = driverType;
    update();
}

void DeviceGraphicsItem::setDrawDimensions(bool draw)
{
    if (draw != m_drawDimensions) {
        // Must come before the flag changes: boundingRect depends on the flag, and Qt has to see
        // the old rectangle once more to clear the area it covered.
        prepareGeometryChange();
        m_drawDimensions = draw;
    }
    update();
}

// Keeps the beam item of a moving head in step with the lamp. The changes are reported before they
// take effect, so the new value is taken from the argument and not from the item; it is handed on
// unaltered.
QVariant DeviceGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (m_childItem) {
        switch (change) {
        case ItemPositionChange:
            m_childItem->setPos(value.toPointF());
            return QGraphicsItem::itemChange(change, value);
        case ItemRotationChange:
            m_childItem->setRotation(value.toReal());
            return QGraphicsItem::itemChange(change, value);
        case ItemZValueChange:
            // The beam stays 0.1 below its lamp, wherever the lamp is raised or lowered to.
            m_childItem->setZValue(value.toReal() - 0.1);
            return QGraphicsItem::itemChange(change, value);
        case ItemOpacityChange:
            m_childItem->setOpacity(value.toReal());
            return QGraphicsItem::itemChange(change, value);
        default:
            break;
        }
    }
    // A selected item rises above its neighbours at z value 1 and drops back to 0 when deselected.
    // For a moving head this triggers the z value case above, which takes the beam to 0.9 or -0.1.
    if (change == ItemSelectedChange)
        setZValue(value.toBool() ? 1 : 0);
    return QGraphicsItem::itemChange(change, value);
}

// Geometry.

void DeviceGraphicsItem::setZoom(float zoom)
{
    // An unchanged zoom needs no work, except for a fan: its rectangle also depends on the water
    // level, and callers use this method to refresh it.
    if (zoom == m_zoom && m_fixture.getShape() != Fixture::Fan)
        return;
    computeGeometry(zoom);
    if (m_childItem)
        m_childItem->setZoom(zoom);
}

// The dimension marks need room on the left and below only. A rectangle from (-10, -10) to (10,
// 10) grows to one from (-36, -10) to (10, 36).
QRectF DeviceGraphicsItem::boundingRect() const
{
    if (!m_drawDimensions)
        return m_boundingRect;
    return m_boundingRect.adjusted(-kDimensionMargin, 0, 0, kDimensionMargin);
}

// Turns the fixture's sizes in metres into pixels at zoom z and stores them for the drawing
// methods. With the minimum size preference on, small zooms stop shrinking the parts below fixed
// pixel sizes, so fixtures stay visible on a large plan.
void DeviceGraphicsItem::computeGeometry(float z)
{
    const bool minSize = Preferences::getInstance()->isMinItemSizeActive();
    // Qt requires this call before the bounding rectangle changes, or the scene's index and the
    // area to repaint would go by the old one.
    prepareGeometryChange();
    m_zoom = z;
    const float zPrime = (minSize && z < 1) ? 1.0f : z;
    const Fixture::Type type = m_fixture.getType();

    switch (type) {
    case Fixture::NotDefined: {
        // At zoom 50 the radius is 10 and the pen width 2.5, so the side is 20 + 1.75 + 5 = 26.75
        // pixels.
        float r = 0.2f * z;
        float w = 0.25f * r;
        if (minSize && r < 5) {
            r = 5;
            w = 1.25f;
        }
        const float side = 2 * r + 0.7f * w + 0.1f * zPrime;
        m_boundingRect = QRectF(-side / 2, -side / 2, side, side);
        break;
    }
    case Fixture::Light:
        m_border = 1;
        switch (m_fixture.getShape()) {
        case Fixture::Rectangle:
            // The extra 6 pixels leave 3 on each side for the border. A light of 0.5 x 0.2 metres
            // at zoom 100 is 50 x 20 pixels in a rectangle of 56 x 26.
            m_lightWidth = m_fixture.getLightWidth() * z;
            m_lightHeight = m_fixture.getLightHeight() * z;
            m_boundingRect = QRectF(-(m_lightWidth + 6) / 2, -(m_lightHeight + 6) / 2, m_lightWidth + 6,
                                    m_lightHeight + 6);
            break;
        case Fixture::Circle:
            m_lightDiameter = m_fixture.getLightDiameter() * z;
            if (minSize)
                m_lightDiameter = std::max(m_lightDiameter, 5.0f);
            m_boundingRect = QRectF(-(m_lightDiameter + 6) / 2, -(m_lightDiameter + 6) / 2, m_lightDiameter + 6,
                                    m_lightDiameter + 6);
            break;
        case Fixture::Ring:
            // Only the outer diameter decides the size of a ring here.
            m_outerDiameter = m_fixture.getLightOuterDiameter() * z;
            if (minSize)
                m_outerDiameter = std::max(m_outerDiameter, 5.0f);
            m_boundingRect = QRectF(-(m_outerDiameter + 6) / 2, -(m_outerDiameter + 6) / 2, m_outerDiameter + 6,
                                    m_outerDiameter + 6);
            break;
        default:
            break;
        }
        break;
    case Fixture::Multimedia: {
        // At zoom 200 a row is 50 pixels high and the player 240 wide. With a margin of 20 on each
        // side, two rows need a rectangle of 280 x 140.
        m_rowHeight = 0.25f * z;
        m_playerWidth = 1.2f * z;
        if (minSize) {
            m_rowHeight = std::max(m_rowHeight, 25.0f);
            m_playerWidth = std::max(m_playerWidth, 120.0f);
        }
        const float e = 0.1f * zPrime;
        const float h = m_mediaRows * m_rowHeight;
        m_boundingRect = QRectF(-m_playerWidth / 2 - e, -h / 2 - e, m_playerWidth + 2 * e, h + 2 * e);
        break;
    }
    case Fixture::MovingHead: {
        m_headSize = m_headDiameter * z;
        if (minSize)
            m_headSize = std::max(m_headSize, 5.0f);
        const float s = m_headSize;
        if (!m_isChild) {
            m_boundingRect = QRectF(-s, -s, 2 * s, 2 * s);
        } else {
            // The range may be given in either direction, so the ends are sorted first.
            const float x0 = std::min(m_fixture.getHeadMinX(), m_fixture.getHeadMaxX());
            const float x1 = std::max(m_fixture.getHeadMinX(), m_fixture.getHeadMaxX());
            const float y0 = std::min(m_fixture.getHeadMinY(), m_fixture.getHeadMaxY());
            const float y1 = std::max(m_fixture.getHeadMinY(), m_fixture.getHeadMaxY());
            // The rectangle takes in the origin as well as the range, because the beam's lines
            // start at the lamp, and it adds 2s on each side for the radius of the spot. With x
            // from -1 to 3, zoom 10 and s = 5 it runs from -20 to 40.
            const QPointF topLeft(std::min(x0, 0.0f) * z - 2 * s, std::min(y0, 0.0f) * z - 2 * s);
            const QPointF bottomRight(std::max(x1, 0.0f) * z + 2 * s, std::max(y1, 0.0f) * z + 2 * s);
            m_boundingRect = QRectF(topLeft, bottomRight);
        }
        break;
    }
    default:
        break;
    }

    // The switch is twice as high as wide, and the minimum of 10 x 20 pixels keeps that ratio.
    if (hasSwitch(type)) {
        m_switchWidth = 0.1f * z;
        m_switchHeight = 0.2f * z;
        if (minSize && m_switchWidth < 10) {
            m_switchWidth = 10;
            m_switchHeight = 20;
        }
        if (type == Fixture::Switch) {
            m_switchCenter = QPointF(0, 0);
            // Leaves half a switch width free on each side: a switch of 10 x 20 gets a rectangle
            // of 20 x 30 centred on the origin.
            m_boundingRect = QRectF(-m_switchWidth, -(m_switchHeight + m_switchWidth) / 2, 2 * m_switchWidth,
                                    m_switchHeight + m_switchWidth);
        }
    }
    // Has to run after the switch has been sized, since the water geometry places the switch
    // beside the nozzle and widens the rectangle for it.
    if (isWaterType(type))
        computeWaterGeometry(minSize);
}

// The nozzle sits at y = 0 and the jet rises toward negative y. Relies on m_zoom and the switch
// size that computeGeometry has just set.
void DeviceGraphicsItem::computeWaterGeometry(bool minSize)
{
    const float z = m_zoom;
    const Fixture::Type type = m_fixture.getType();
    // Shapes other than the column and the fan are sized like a column.
    m_waterHeight = m_fixture.getWaterHeight() * z;
    if (minSize)
        m_waterHeight = std::max(m_waterHeight, 100.0f);
    m_nozzleWidth = 0.2f * z;
    if (minSize)
        m_nozzleWidth = std::max(m_nozzleWidth, 20.0f);
    const bool light = isLightWaterType(type);
    if (light) {
        // The lamp ring around the nozzle is twice the nozzle's width, and its border a tenth of
        // the ring.
        m_ringWidth = 2 * m_nozzleWidth;
        m_border = m_ringWidth / 10;
    }
    // Puts the switch to the right of the nozzle or ring with a gap of a quarter of its own width,
    // its lower edge on the nozzle line at y = 0.
    if (type == Fixture::WaterSwitch)
        m_switchCenter = QPointF(m_nozzleWidth / 2 + 0.75f * m_switchWidth, -m_switchHeight / 2);
    else if (type == Fixture::LightWaterSwitch)
        m_switchCenter = QPointF(m_ringWidth / 2 + 0.75f * m_switchWidth, -m_switchHeight / 2);

    const float top = -(m_nozzleWidth / 2 + m_waterHeight);
    float bottom = 0;
    switch (type) {
    case Fixture::Water:
        bottom = m_nozzleWidth / 2;
        break;
    case Fixture::WaterSwitch:
        bottom = std::max(m_switchWidth / 2, m_nozzleWidth / 2);
        break;
    case Fixture::LightWater:
        bottom = m_ringWidth / 2 + m_border;
        break;
    case Fixture::LightWaterSwitch:
        bottom = std::max(m_switchWidth / 2, m_ringWidth / 2 + m_border);
        break;
    default:
        break;
    }

    const bool switched = type == Fixture::WaterSwitch || type == Fixture::LightWaterSwitch;
    // a is the half width without a spreading jet, and c the right edge including a switch if
    // there is one.
    const float a = light ? 0.75f * m_ringWidth + m_border : 0.75f * m_nozzleWidth;
    const float c = switched ? float(m_switchCenter.x()) + m_switchWidth : a;
    const float R = m_waterHeight * m_waterPercentage / 100.0f;
    const float theta = float(m_fixture.getWaterAngle() * kFanPi / 180.0);
    // The half width of the spreading jet at its present length R. With a height of 100 pixels at
    // 50 percent, R is 50; an angle of 60 degrees gives about 25, plus a quarter of a 20 pixel
    // nozzle, so about 30. That exceeds a = 15, and the rectangle of a plain fan runs from -30 to
    // 30.
    const float f = R * std::sin(theta / 2) + m_nozzleWidth / 4;
    float left = -a;
    float right = c;
    if (m_fixture.getShape() == Fixture::Fan) {
        if (!switched) {
            left = -std::max(f, a);
            right = std::max(f, a);
        } else {
            // A switched-off fan draws no jet, so it keeps the narrow width. The two sides are
            // compared separately because the switch takes up room only on the right.
            left = (f > a && m_switchState) ? -f : -a;
            right = (f > c && m_switchState) ? f : c;
        }
    }
    m_boundingRect = QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Painting.

void DeviceGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const QRectF bounds = boundingRect();
    // The constructor's extended style option flag is what makes Qt fill in the exact exposed
    // part. A missing option or an empty area falls back to the whole item.
    QRectF exposed = option ? option->exposedRect : bounds;
    if (exposed.isEmpty())
        exposed = bounds;
    const QRect area = exposed.intersected(bounds).toAlignedRect();
    // Bounded by what a view can expose; the cap only guards a pathological device.
    constexpr int kMaxImageSide = 16384;
    // An area past the cap leaves out the body of the item; the address below is drawn regardless.
    if (!area.isEmpty() && area.width() < kMaxImageSide && area.height() < kMaxImageSide) {
        // What the item draws is cut to its rectangle and a one-pixel margin.
        const QRect drawn = area.adjusted(-1, -1, 1, 1);
        if (painter->opacity() < 1.0) {
            // A translucent item fades as one picture: parts that overlap do not show
            // through each other.
            QImage image(drawn.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it has to be cleared before anything is
            // painted on it.
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                // Moves the item's coordinates so that the top left corner of the drawn area falls
                // on pixel (0, 0) of the picture.
                p.translate(-drawn.topLeft());
                p.setRenderHint(QPainter::Antialiasing);
                p.setFont(painter->font());
                drawBody(&p);
            }
            painter->setRenderHint(QPainter::Antialiasing);
            // The view's painter still carries the item's opacity, so the fading is applied once,
            // to the finished picture.
            painter->drawImage(drawn.topLeft(), image);
        } else if (drawCached(painter)) {
            // Copied from the picture of its look.
        } else {
            // Opaque: the parts go straight onto the view, as they would compose there
            // from a picture of their own, without a picture to fill and blend per item.
            painter->save();
            // Gives the direct route the same cut that the edge of the picture gives the faded
            // one.
            painter->setClipRect(drawn, Qt::IntersectClip);
            // Resets pen and brush to Qt's defaults, the state in which the painter of a fresh
            // picture starts, so drawBody meets the same conditions on each route.
            painter->setPen(QPen());
            painter->setBrush(QBrush());
            painter->setRenderHint(QPainter::Antialiasing);
            drawBody(painter);
            painter->restore();
            // restore has just put the old hint back. Setting it again leaves antialiasing on
            // after each of the three routes.
            painter->setRenderHint(QPainter::Antialiasing);
        }
    }
    // Drawn after the clip is lifted, so the text is not cut to the item's rectangle.
    if (m_showAddress)
        drawAddress(painter);
}

// Returns false when the look cannot be shared, and paint then draws directly. The key has to
// contain each value that drawBody reads for the types let in here; a new drawing input that is
// left out of it would make items of different looks share one picture.
bool DeviceGraphicsItem::drawCached(QPainter* painter)
{
    // Only the looks drawn from shapes alone; text, images and rotated or scaled views are
    // drawn as they are.
    const Fixture::Type type = m_fixture.getType();
    const bool shapesOnly = type == Fixture::Light || (type == Fixture::MovingHead && m_gobo.isNull())
                            || (type == Fixture::NotDefined && m_label.isEmpty());
    const QTransform& transform = painter->worldTransform();
    // Anything beyond a plain shift, such as a rotated element, would need the stored picture to
    // be resampled.
    if (!shapesOnly || m_drawDimensions || transform.type() > QTransform::TxTranslate)
        return false;
    const QRect bounds = m_boundingRect.toAlignedRect().adjusted(-1, -1, 1, 1);
    constexpr int kMaxCachedSide = 1024;
    if (bounds.isEmpty() || bounds.width() > kMaxCachedSide || bounds.height() > kMaxCachedSide)
        return false;
    int wholeX = 0;
    int wholeY = 0;
    int phaseX = 0;
    int phaseY = 0;
    // Only the quarter-pixel phase goes into the key. The whole pixels are added when the picture
    // is copied, so the same look at many places needs 16 pictures at most, 4 phases in each
    // direction.
    splitOffset(transform.dx(), &wholeX, &phaseX);
    splitOffset(transform.dy(), &wholeY, &phaseY);

    QByteArray key;
    key.reserve(160);
    appendRaw(key, int(type));
    appendRaw(key, int(m_fixture.getShape()));
    appendRaw(key, m_isChild);
    appendRaw(key, bool(isSelected()));
    // Only whether a scene is set matters here: it decides if the selection frame is filled.
    appendRaw(key, bool(m_activeScene));
    appendRaw(key, phaseX);
    appendRaw(key, phaseY);
    // Both rectangles are needed: the whole-pixel one sizes the picture, and the exact one is what
    // the selection frame is drawn along.
    appendRaw(key, bounds);
    appendRaw(key, m_boundingRect);
    appendRaw(key, m_lightColor.rgba64());
    for (float value : {m_zoom, m_lightWidth, m_lightHeight, m_lightDiameter, m_outerDiameter, m_border, m_headSize,
                        m_headX, m_headY, m_fixture.getHeadMinX(), m_fixture.getHeadMaxX(), m_fixture.getHeadMinY(),
                        m_fixture.getHeadMaxY()})
        appendRaw(key, value);

    GlyphCache& cache = GlyphCache::instance();
    const QImage* glyph = cache.find(key);
    if (!glyph) {
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the picture goes into the cache, so a
            // finished image is stored.
            QPainter p(&image);
            // The phase shifts the shapes inside the picture by 0 to 0.75 pixel, which the copy at
            // whole pixels below cannot do.
            p.translate(-bounds.x() + phaseX / 4.0, -bounds.y() + phaseY / 4.0);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(painter->font());
            drawBody(&p);
        }
        glyph = cache.insert(key, image);
    }
    painter->save();
    // The copy is placed in device pixels, so nothing is resampled. With an offset of 10.4 and
    // bounds starting at -8 the picture goes to x = 10 - 8 = 2, and its contents already carry the
    // remaining half pixel.
    painter->resetTransform();
    painter->drawImage(QPoint(wholeX + bounds.x(), wholeY + bounds.y()), *glyph);
    painter->restore();
    painter->setRenderHint(QPainter::Antialiasing);
    return true;
}

void DeviceGraphicsItem::drawBody(QPainter* painter)
{
    drawFixture(painter);
    if (m_drawDimensions)
        drawDimensions(painter);
    // The beam item leaves the frame to its lamp, so a selected moving head is marked once.
    if (isSelected() && !m_isChild) {
        painter->setPen(plainPen(QColor(Qt::cyan)));
        QColor fill(Qt::cyan);
        fill.setAlpha(128);
        // With an active scene only the outline is drawn, so the colours of the lamps stay
        // readable; without one the item gets a half-transparent cyan fill.
        painter->setBrush(m_activeScene ? QBrush(Qt::transparent) : QBrush(fill));
        if (m_fixture.getType() == Fixture::MovingHead) {
            const float s = m_headSize;
            painter->drawRect(intRect(-s, -s, 2 * s, 2 * s));
        } else {
            painter->drawRect(m_boundingRect);
        }
    }
}

void DeviceGraphicsItem::drawAddress(QPainter* painter)
{
    if (!m_element)
        return;
    const QString text = m_element->getAddressingInfo(ProjectManager::getInstance()->currentProject());
    QFont font;
    // A font has its size set either in pixels or in points, and the unused one reads as -1. The
    // size is therefore doubled in the unit that is in use, such as 9 points to 18.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 2);
    else if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() * 2);
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 2);
    painter->save();
    painter->setPen(m_element->getAddressingColor());
    painter->setFont(font);
    // Turns back by the element's rotation, so the address stays level on a rotated fixture.
    painter->rotate(-m_element->getRotation());
    painter->drawText(QPointF(0, 0), text);
    painter->restore();
}

void DeviceGraphicsItem::drawFixture(QPainter* painter)
{
    switch (m_fixture.getType()) {
    case Fixture::NotDefined:
        drawNotDefined(painter);
        break;
    case Fixture::Multimedia:
        drawMultimedia(painter);
        break;
    case Fixture::Light:
        drawLight(painter);
        break;
    case Fixture::Water:
    case Fixture::LightWater:
        drawWater(painter);
        break;
    case Fixture::WaterSwitch:
    case Fixture::LightWaterSwitch:
        // The water comes first and the switch is drawn over it. drawWater may return early when
        // the switch is off, but the switch itself still has to appear.
        drawWater(painter);
        drawSwitch(painter);
        break;
    case Fixture::Switch:
        drawSwitch(painter);
        break;
    case Fixture::MovingHead:
        drawMovingHead(painter);
        break;
    }
}

void DeviceGraphicsItem::drawNotDefined(QPainter* painter)
{
    float r = 0.2f * m_zoom;
    float width = 0.25f * r;
    if (r < 5) {
        r = 5;
        width = 1.25f;
    }
    painter->setPen(squarePen(QColor(Qt::lightGray), width));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(intRect(-r, -r, 2 * r, 2 * r));
    painter->drawLine(QPointF(-r, -r), QPointF(r, r));
    painter->drawLine(QPointF(-r, r), QPointF(r, -r));
    if (!m_label.isEmpty()) {
        painter->save();
        QPen pen(Qt::black);
        // A cosmetic pen stays one pixel wide whatever the transform.
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter->setPen(pen);
        painter->drawText(m_boundingRect, Qt::AlignCenter, m_label);
        painter->restore();
    }
}

// Lays the player out in rows of equal height around the origin: control symbol, track and mode in
// the first, volume and balance in the second, bass and treble in the third if there is one.
void DeviceGraphicsItem::drawMultimedia(QPainter* painter)
{
    const float W = m_playerWidth;
    const float r = m_rowHeight;
    const int n = m_mediaRows;
    const float H = n * r;
    const float top = -H / 2;
    const float left = -W / 2;
    // The symbols are half a row high and inset by a quarter row, which centres them vertically:
    // with a row of 50 pixels they are 25 high and start 12.5 below the top.
    const float q = r / 2;

    painter->setPen(QColor(Qt::gray));
    painter->setBrush(QColor(Qt::gray));
    painter->drawRect(QRectF(left, top, W, H));
    painter->setPen(QColor(Qt::white));
    painter->setBrush(QColor(Qt::white));

    const QPointF corner(left + r / 4, top + r / 4);
    switch (m_playerControl) {
    case ChannelZone::Stop:
        painter->drawRect(QRectF(corner, QSizeF(q, q)));
        break;
    case ChannelZone::Pause:
        // Each bar takes a third of the symbol's width, which leaves the middle third as the gap.
        painter->drawRect(QRectF(corner, QSizeF(q / 3, q)));
        painter->drawRect(QRectF(corner + QPointF(q - q / 3, 0), QSizeF(q / 3, q)));
        break;
    case ChannelZone::Play: {
        const QPointF triangle[3] = {corner, corner + QPointF(0, q), corner + QPointF(q, q / 2)};
        painter->drawPolygon(triangle, 3);
        break;
    }
    default:
        break;
    }

    // The font is fitted to one of the longest texts a half-width field may hold, so the fields
    // share one size that does not jump as the values change.
    const QFont font =
        FittedFontFactory::fitStringInRect(painter->font(), QRectF(0, 0, W / 2, r), QStringLiteral("Vol2: 100%"), 0);
    painter->setFont(font);
    // The track number is padded to two digits, so track 7 reads 07.
    painter->drawText(QRectF(left, top + r / 4, W, q), Qt::AlignCenter,
                      tr("Track: %1").arg(m_playerTrack, 2, 10, QLatin1Char('0')));
    // Mirrors the centre of the control symbol to the right side. For a width of 240 and a row of
    // 50 the centre lies at x = 95, 25 pixels from the right edge.
    drawMode(painter, QPointF(-(left + r / 4 + q / 2), top + r / 4 + q / 2), q);

    if (n >= 2)
        painter->drawLine(QPointF(left, top + r), QPointF(left + W, top + r));
    const QRectF leftHalf(left, top + r, W / 2, r);
    const QRectF rightHalf(0, top + r, W / 2, r);
    // The volume row has three layouts: one volume field, volume with balance, or two volumes.
    // Other combinations match no branch and leave the row without text.
    if (m_volumeChannels == 1 && m_balanceChannels == 0) {
        painter->drawText(QRectF(left, top + r, W, r), Qt::AlignCenter, tr("Vol: %1%").arg(int(m_playerVolume)));
    } else if (m_volumeChannels == 1 && m_balanceChannels == 1) {
        painter->drawText(leftHalf, Qt::AlignCenter, tr("Vol: %1%").arg(int(m_playerVolume)));
        painter->drawText(rightHalf, Qt::AlignCenter, tr("Bal: %1").arg(qRound(m_playerBalance)));
        painter->drawLine(QPointF(0, top + r), QPointF(0, top + 2 * r));
    } else if (m_volumeChannels == 2 && m_balanceChannels == 0) {
        painter->drawText(leftHalf, Qt::AlignCenter, tr("Vol1: %1%").arg(int(m_playerVolume)));
        painter->drawText(rightHalf, Qt::AlignCenter, tr("Vol2: %1%").arg(int(m_playerVolume2)));
        painter->drawLine(QPointF(0, top + r), QPointF(0, top + 2 * r));
    }
    if (m_bassChannels == 1)
        painter->drawText(QRectF(left, top + 2 * r, W / 2, r), Qt::AlignCenter, tr("Bass: %1").arg(qRound(m_playerBass)));
    if (m_trebleChannels == 1)
        painter->drawText(QRectF(0, top + 2 * r, W / 2, r), Qt::AlignCenter,
                          tr("Treble: %1").arg(qRound(m_playerTreble)));
    if (n == 3) {
        painter->drawLine(QPointF(left, top + 2 * r), QPointF(left + W, top + 2 * r));
        painter->drawLine(QPointF(0, top + 2 * r), QPointF(0, top + 3 * r));
    }
}

void DeviceGraphicsItem::drawMode(QPainter* painter, QPointF center, float size)
{
    Q_UNUSED(size)
    QString name;
    switch (m_playerMode) {
    case ChannelZone::Single:
        name = QStringLiteral("media_single");
        break;
    case ChannelZone::All:
        name = QStringLiteral("media_list");
        break;
    case ChannelZone::SingleRepeat:
        name = QStringLiteral("media_loop_single");
        break;
    case ChannelZone::AllRepeat:
        name = QStringLiteral("media_loop_list");
        break;
    case ChannelZone::Shuffle:
        name = QStringLiteral("media_shuffle");
        break;
    default:
        break;
    }
    painter->save();
    painter->translate(center);
    painter->setPen(squarePen(QColor(Qt::white), 2));
    painter->setBrush(Qt::NoBrush);
    // A mode outside the five above leaves the name empty, and no icon is drawn. The icon has a
    // fixed size of 16 x 16 pixels around the centre, whatever the row height.
    if (!name.isEmpty()) {
        const QIcon icon = IconLoader::getInstance()->getIcon(name);
        if (!icon.isNull())
            icon.paint(painter, QRect(-8, -8, 16, 16), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    painter->restore();
}

void DeviceGraphicsItem::drawLight(QPainter* painter)
{
    QPen edge = squarePen(QColor(Qt::gray), 1);
    edge.setCosmetic(true);
    switch (m_fixture.getShape()) {
    case Fixture::Rectangle: {
        // Keeps at least one pixel in each direction, so a narrow light does not vanish at a small
        // zoom.
        m_lightWidth = std::max(m_lightWidth, 1.0f);
        m_lightHeight = std::max(m_lightHeight, 1.0f);
        const float w = m_lightWidth;
        const float h = m_lightHeight;
        const float b = m_border;
        // Grows by half the border on each side: a width of 50 with a border of 1 spans -25.5 to
        // 25.5.
        const QRectF rect(-w / 2 - b / 2, -h / 2 - b / 2, w + b, h + b);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lightColor);
        painter->drawRect(rect);
        // Below three pixels a grey outline would cover most of the light's colour, so it is left
        // out.
        if (w >= 3 && h >= 3) {
            painter->setPen(edge);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect);
        }
        break;
    }
    case Fixture::Circle:
    case Fixture::Ring: {
        // Circle and ring share this code and differ only in the diameter; both are filled as a
        // full disc.
        const float d = m_fixture.getShape() == Fixture::Circle ? m_lightDiameter : m_outerDiameter;
        const float radius = (d + m_border) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lightColor);
        painter->drawEllipse(QPointF(0, 0), radius, radius);
        if (d >= 6) {
            painter->setPen(edge);
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QPointF(0, 0), radius, radius);
        }
        break;
    }
    default:
        break;
    }
}

// Draws the nozzle or lamp ring, then the marks for the full height, and the jet last. The marks
// do not depend on the water level, so the possible height shows even when no water flows.
void DeviceGraphicsItem::drawWater(QPainter* painter)
{
    const Fixture::Type type = m_fixture.getType();
    const float ww = m_nozzleWidth;
    const float wh = m_waterHeight;
    const float D = m_ringWidth;
    const float p = m_waterPercentage;
    const QColor gray(Qt::gray);

    if (isLightWaterType(type)) {
        painter->setPen(squarePen(gray, m_border));
        painter->setBrush(m_lightColor);
        // Half as high as it is wide, so the ring looks as if seen from the side, like the jet
        // that rises from it.
        painter->drawEllipse(intRect(-D / 2, -D / 4, D, D / 2));
    } else {
        painter->setPen(gray);
        painter->drawLine(QPointF(-ww / 2, 0), QPointF(ww / 2, 0));
    }
    painter->setPen(gray);
    painter->drawLine(QPointF(-ww / 2, -wh), QPointF(ww / 2, -wh));
    QPen dotted(gray);
    dotted.setStyle(Qt::DotLine);
    painter->setPen(dotted);
    painter->drawLine(QPointF(0, -wh), QPointF(0, 0));

    const bool switched = type == Fixture::WaterSwitch || type == Fixture::LightWaterSwitch;
    // When switched off, only the nozzle and the height marks remain.
    if (switched && !m_switchState)
        return;
    QColor opaque = m_waterColor;
    opaque.setAlpha(255);
    painter->setPen(opaque);
    painter->setBrush(m_waterColor);
    const float h = p / 100.0f * wh;
    // The outline would still leave a visible trace at zero height, so a jet of practically no
    // level is not drawn at all.
    if (p <= 0.001f)
        return;
    if (m_fixture.getShape() == Fixture::Fan) {
        const float theta = m_fixture.getWaterAngle();
        // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 90 - theta / 2 centres the fan on the vertical: for 60 degrees both the
        // start and the span are 960.
        painter->drawPie(intRect(-h, -h, 2 * h, 2 * h), px((90 - theta / 2) * 16), px(theta * 16));
    } else {
        // The jet is half as wide as the nozzle, and a corner radius of half its own width rounds
        // off its ends.
        painter->drawRoundedRect(intRect(-ww / 4, -h, ww / 2, h), ww / 4, ww / 4, Qt::AbsoluteSize);
    }
}

void DeviceGraphicsItem::drawSwitch(QPainter* painter)
{
    const float cx = m_switchCenter.x();
    const float cy = m_switchCenter.y();
    const float sw = m_switchWidth;
    const float sh = m_switchHeight;
    // The upper half lights up green with ON and the lower half red with OFF, while the other half
    // stays grey. The centre comes from computeGeometry: the origin for a plain switch, beside the
    // nozzle otherwise.
    const QRect upper = intRect(cx - sw / 2, cy - sh / 2, sw, sh / 2);
    const QRect lower = intRect(cx - sw / 2, cy, sw, sh / 2);
    const QColor gray(Qt::gray);
    const QColor green(Qt::darkGreen);
    const QColor red(Qt::darkRed);
    painter->save();
    painter->setPen(m_switchState ? green : gray);
    painter->setBrush(m_switchState ? green : gray);
    painter->drawRect(upper);
    painter->setPen(m_switchState ? gray : red);
    painter->setBrush(m_switchState ? gray : red);
    painter->drawRect(lower);
    painter->setPen(QColor(Qt::white));
    painter->setBrush(QColor(Qt::white));
    const QString text = m_switchState ? tr("ON") : tr("OFF");
    const QRect textRect = m_switchState ? upper : lower;
    painter->setFont(FittedFontFactory::fitStringInRect(painter->font(), textRect, text, 0));
    painter->drawText(textRect, Qt::AlignCenter, text);
    painter->restore();
}

void DeviceGraphicsItem::drawMovingHead(QPainter* painter)
{
    // Every part sets the pen and brush it draws with; only the transform is put back.
    const float s = m_headSize;
    const QColor gray(Qt::gray);
    if (!m_isChild) {
        painter->setPen(gray);
        painter->setBrush(gray);
        painter->drawEllipse(QPointF(0, 0), s / 2, s / 2);
        const float t = s / 10;
        painter->setPen(squarePen(gray, t));
        painter->setBrush(Qt::NoBrush);
        const float R = s / 2 + 1.5f * t;
        // A span of -2880 sixteenths is 180 degrees clockwise from three o'clock, which gives the
        // lower half of the circle as the lamp's bracket.
        painter->drawArc(intRect(-R, -R, 2 * R, 2 * R), 0, -2880);
        painter->drawLine(QPointF(t / 2 - R, 0), QPointF(R - t / 2, 0));
        painter->drawLine(QPointF(0, R + t / 2), QPointF(0, R + 1.5f * t));
        painter->drawLine(QPointF(-1.5f * t, R + 1.5f * t), QPointF(1.5f * t, R + 1.5f * t));
        // The lamp ends here; the code below runs only for the second item, which draws the reach,
        // the beam and the spot.
        return;
    }

    const float z = m_zoom;
    const float minX = m_fixture.getHeadMinX();
    const float maxX = m_fixture.getHeadMaxX();
    const float minY = m_fixture.getHeadMinY();
    const float maxY = m_fixture.getHeadMaxY();
    const float X = m_headX * z;
    const float Y = m_headY * z;
    QColor beam = m_lightColor;
    beam.setAlphaF(0.5);
    const QTransform base = painter->transform();

    painter->setPen(QColor(Qt::black));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(intRect(minX * z, minY * z, (maxX - minX) * z, (maxY - minY) * z));
    // The factor is about the cosine of 45 degrees, so the line is a diagonal of the spot's
    // circle, centred on the corner at minX and maxY. That is the corner the head points at when
    // both of its channels stand at 0.
    const float d = 2 * s * 0.707f;
    qreal ax = minX * z - d;
    qreal bx = minX * z + d;
    qreal ay = maxY * z + d;
    qreal by = maxY * z - d;
    // With a reversed range the other side of that corner faces away from the rectangle, so the
    // ends are swapped to keep the slant.
    if (!(minX < maxX))
        std::swap(ax, bx);
    if (!(minY < maxY))
        std::swap(ay, by);
    painter->drawLine(QPointF(ax, ay), QPointF(bx, by));

    // The tangents from the head to the spot exist only while the target lies outside it.
    const float L = std::sqrt(X * X + Y * Y);
    if (L > 2 * s) {
        painter->setPen(beam);
        painter->rotate(qRadiansToDegrees(std::atan2(Y, X)));
        // k is the length of the tangent from the lamp to a circle of radius 2s at distance L; a
        // and e are its parts along and across the beam. For 2s = 30 and L = 50, k is 40, e is 24
        // and a is 32. The rotation above has laid the beam on the x axis, so both tangents follow
        // by changing the sign of e.
        const float k = std::sqrt(L * L - 4 * s * s);
        const float e = 2 * s * k / L;
        // The maximum with 0 guards the root against a tiny negative difference from rounding.
        const float a = std::sqrt(std::max(k * k - e * e, 0.0f));
        painter->drawLine(QPointF(0, 0), QPointF(a, e));
        painter->drawLine(QPointF(0, 0), QPointF(a, -e));
        // The rotation must be undone before the spot is placed, since X and Y are measured along
        // the unrotated axes.
        painter->setTransform(base);
    }

    painter->translate(X, Y);
    painter->setPen(beam);
    // With a gobo the circle keeps only its outline, because the picture drawn next supplies the
    // filling.
    painter->setBrush(m_gobo.isNull() ? QBrush(beam) : QBrush(Qt::transparent));
    painter->drawEllipse(intRect(-2 * s, -2 * s, 4 * s, 4 * s));
    if (!m_gobo.isNull())
        drawGoboSpot(painter, s);
    painter->setTransform(base);
}

// Builds the spot pixel by pixel: the gobo is tinted with the light's colour and cut to a circle.
// Working on a copy of at most 400 x 400 limits the loop to 160000 pixels at any zoom.
void DeviceGraphicsItem::drawGoboSpot(QPainter* painter, float s)
{
    const QImage scaled = m_gobo.scaled(400, 400, Qt::KeepAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    if (scaled.isNull())
        return;
    QImage spot(scaled.size(), QImage::Format_ARGB32);
    spot.fill(Qt::transparent);
    const int w = scaled.width();
    const int h = scaled.height();
    const qreal lr = m_lightColor.redF();
    const qreal lg = m_lightColor.greenF();
    const qreal lb = m_lightColor.blueF();
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Maps the pixel to the range from -1 to 1 in both directions. In a picture 400 wide,
            // column 200 becomes 0; a corner gives 1 + 1 = 2, lies outside the circle and stays
            // transparent.
            const qreal nx = 2.0 * i / w - 1;
            const qreal ny = 2.0 * j / h - 1;
            if (nx * nx + ny * ny >= 1)
                continue;
            const QColor source = QColor::fromRgba(scaled.pixel(i, j));
            // t is how transparent the source pixel is, and it acts as a lower limit for colour
            // and opacity. A fully transparent pixel has t = 1 and lets the whole light colour
            // through; opaque white does the same, while opaque black has lightness 0 and becomes
            // transparent.
            const qreal t = 1 - source.alphaF();
            QColor out;
            out.setRgbF(std::max(source.redF(), t) * lr, std::max(source.greenF(), t) * lg,
                        std::max(source.blueF(), t) * lb, std::max(source.lightnessF(), t));
            spot.setPixelColor(i, j, out);
        }
    }
    // The spot is 4s across, matching the circle drawn before it. Below one pixel there is nothing
    // to draw.
    const int side = px(4 * s);
    if (side < 1)
        return;
    painter->drawImage(QPointF(-2 * s, -2 * s), spot.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void DeviceGraphicsItem::drawDimensions(QPainter* painter)
{
    // Draws a line with a tick across each end. From (-25, 20) to (25, 20) the normal is (0, 5),
    // so the ticks run from y = 15 to 25. A line of zero length gets no ticks, which avoids a
    // division by zero.
    auto measure = [painter](QPointF from, QPointF to) {
        painter->drawLine(from, to);
        const QPointF d = to - from;
        const qreal length = std::hypot(d.x(), d.y());
        if (length <= 0)
            return;
        const QPointF normal(-d.y() / length * 5, d.x() / length * 5);
        painter->drawLine(from - normal, from + normal);
        painter->drawLine(to - normal, to + normal);
    };
    painter->save();
    painter->setPen(QColor(Qt::black));
    painter->setBrush(QColor(Qt::black));
    const Fixture::Type type = m_fixture.getType();
    if (type == Fixture::Light && m_fixture.getShape() == Fixture::Rectangle) {
        const qreal w = m_lightWidth;
        const qreal h = m_lightHeight;
        // The measuring lines run through the middle of the margin that boundingRect adds while
        // dimensions are shown.
        const qreal below = m_boundingRect.bottom() + kDimensionMargin / 2;
        const qreal beside = m_boundingRect.left() - kDimensionMargin / 2;
        measure(QPointF(-w / 2, below), QPointF(w / 2, below));
        measure(QPointF(beside, -h / 2), QPointF(beside, h / 2));
    } else if (isWaterType(type)) {
        const qreal x = m_boundingRect.left() - kDimensionMargin / 2;
        const qreal wh = m_waterHeight;
        measure(QPointF(x, 0), QPointF(x, -wh));
        QString text = tr("%1 cm").arg(QString::number(double(m_fixture.getWaterHeight())));
        if (m_fixture.getShape() == Fixture::Fan)
            text += QLatin1Char(' ') + tr("%1 *").arg(QString::number(double(m_fixture.getWaterAngle())));
        painter->translate(x, -wh / 2);
        // After the quarter turn the text runs downward along the line, and the label's positive y
        // points left. Its 13 pixels of height therefore fill the outer half of the margin and end
        // at the item's edge.
        painter->rotate(90);
        const QRectF label(-wh / 2, 0, wh, kDimensionMargin / 2);
        painter->setFont(FittedFontFactory::fitStringInRect(painter->font(), label, text, 0));
        painter->drawText(label, Qt::AlignCenter, text);
    }
    painter->restore();
}
