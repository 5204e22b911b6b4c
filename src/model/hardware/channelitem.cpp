/*
 * Describes one output channel by its type, range, function, zones and address, and converts its
 * value to and from scene cells. The item keeps no current value: setValue and getValue work on
 * the scene passed in, at the stored universe and address. Definition setters store first and
 * signal afterwards, while address changes go through announceAddressing, which calls the owner
 * before it signals. Zones are shared objects whose own changes are forwarded as
 * channelZonesChanged.
 */
#include "model/hardware/channelitem.h"

#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/storeifchanged.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectscene.h"

#include <algorithm>

ChannelItem::ChannelItem()
    : QObject(nullptr)
{
}

// Takes over parent, universe and address too, which operator= leaves alone. The owner is not
// carried over.
ChannelItem::ChannelItem(const ChannelItem& other)
    : QObject(other.parent())
    , m_type(other.m_type)
    , m_description(other.m_description)
    , m_minValue(other.m_minValue)
    , m_maxValue(other.m_maxValue)
    , m_function(other.m_function)
    , m_hystLo(other.m_hystLo)
    , m_hystHi(other.m_hystHi)
    , m_double(other.m_double)
    , m_universe(other.m_universe)
    , m_address(other.m_address)
{
    // Every element of a project copies its channels: fresh zones need no check for an
    // existing connection, and nobody listens yet to hear them inserted.
    m_zones.reserve(other.m_zones.size());
    for (const QSharedPointer<ChannelZone>& zone : other.m_zones) {
        const auto copy = QSharedPointer<ChannelZone>::create(*zone);
        connect(copy.data(), &ChannelZone::changed, this, &ChannelItem::channelZonesChanged);
        m_zones.append(copy);
    }
}

// Copies the definition only: parent, universe, address and owner stay, so a channel can take a
// new definition without moving. The plain fields change without updated(); the zones are deep
// copies, so later edits to them do not reach the source.
ChannelItem& ChannelItem::operator=(const ChannelItem& other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_description = other.m_description;
    m_minValue = other.m_minValue;
    m_maxValue = other.m_maxValue;
    m_function = other.m_function;
    m_hystLo = other.m_hystLo;
    m_hystHi = other.m_hystHi;
    m_double = other.m_double;
    m_zones.clear();
    for (const QSharedPointer<ChannelZone>& zone : other.m_zones)
        addChannelZone(QSharedPointer<ChannelZone>::create(*zone));
    return *this;
}

QSharedPointer<ChannelItem> ChannelItem::copy() const
{
    return QSharedPointer<ChannelItem>::create(*this);
}

// Without a default branch the compiler can warn about a type that has no name here. The return
// after the switch covers numbers outside the enum.
QString ChannelItem::getTypeString(channel_type_enum type)
{
    switch (type) {
    case ColorRed: return tr("color red");
    case ColorGreen: return tr("color green");
    case ColorBlue: return tr("color blue");
    case ColorAmber: return tr("color amber");
    case ColorWW: return tr("color warm white");
    case ColorNW: return tr("color neutral white");
    case ColorCW: return tr("color cold white");
    case Multicolor: return tr("multicolor");
    case WhiteBalance: return tr("white balance");
    case Brightness: return tr("brightness");
    case Dimmer: return tr("dimmer");
    case Water: return tr("water");
    case Switch: return tr("switch");
    case HeadX: return tr("head position x");
    case HeadY: return tr("head position y");
    case Gobo: return tr("gobo");
    case MediaControl: return tr("media control");
    case MediaTrack: return tr("media track");
    case MediaVolume: return tr("media volume");
    case MediaMode: return tr("media mode");
    case MediaBalance: return tr("media balance");
    case MediaTreble: return tr("media treble");
    case MediaBass: return tr("media bass");
    case Multilabel: return tr("multilabel");
    case NotDefined: return tr("not defined");
    }
    return QString();
}

// Types without a light colour give an invalid QColor, which callers can detect with isValid().
QColor ChannelItem::getTypeColor(channel_type_enum type)
{
    switch (type) {
    case ColorRed: return QColor(255, 0, 0);
    case ColorGreen: return QColor(0, 255, 0);
    case ColorBlue: return QColor(0, 0, 255);
    case ColorAmber: return QColor(255, 191, 0);
    case ColorWW: return QColor(255, 241, 224);
    case ColorNW: return QColor(255, 255, 255);
    case ColorCW: return QColor(201, 226, 255);
    default: return QColor();
    }
}

// The range test depends on the declaration order of the enum: a type inserted between ColorRed
// and ColorCW becomes masterable without any change here.
bool ChannelItem::isMasterable(channel_type_enum type)
{
    return (type >= ColorRed && type <= ColorCW) || type == Brightness || type == Dimmer || type == Water
           || type == MediaVolume;
}

// Depends on the enum order as well: the media types must stay together, with MediaControl first
// and MediaBass last.
bool ChannelItem::isMedia(channel_type_enum type)
{
    return type >= MediaControl && type <= MediaBass;
}

bool ChannelItem::isWhite(channel_type_enum type)
{
    return type == ColorWW || type == ColorNW || type == ColorCW;
}

QList<ChannelItem::channel_type_enum> ChannelItem::lightChannels()
{
    return {ColorRed, ColorGreen, ColorBlue, ColorWW, ColorNW, ColorCW, ColorAmber};
}

// These names are translated in the QObject context, while getTypeString uses the context of this
// class. Switching to plain tr() would miss translations filed under QObject.
QString ChannelItem::getFunctionString(function_enum function)
{
    switch (function) {
    case Linear: return QObject::tr("Linear");
    case Reversed: return QObject::tr("Reversed");
    case Hysteresis: return QObject::tr("Hysteresis");
    case Multizone: return QObject::tr("Multizone");
    case ReversedHysteresis: return QObject::tr("Reversed hysteresis");
    }
    return QString();
}

// Every definition change is also announced as updated(), before its own signal. Called
// directly rather than through connections to itself: a project holds tens of thousands
// of channels, and six connections each made copying, opening and freeing it slow.
void ChannelItem::setType(channel_type_enum type)
{
    if (!storeIfChanged(m_type, type))
        return;
    // The zones follow the new type before anyone hears of it.
    updateZones();
    emit updated();
    emit typeChanged();
}

// Signals on each call, even with unchanged bounds, as do setFunction, setHysteresis and
// setDouble. A listener that calls the setter back unconditionally would therefore recurse.
void ChannelItem::setRange(int min, int max)
{
    m_minValue = min;
    m_maxValue = max;
    emit updated();
    emit rangeChanged();
}

void ChannelItem::setFunction(function_enum function)
{
    m_function = function;
    emit updated();
    emit functionChanged();
}

void ChannelItem::setHysteresis(int lo, int hi)
{
    m_hystLo = lo;
    m_hystHi = hi;
    emit updated();
    emit hysteresisChanged();
}

// A double channel occupies its address and the next one, so this also changes what canAddress
// accepts and how scene values are split.
void ChannelItem::setDouble(bool isDouble)
{
    m_double = isDouble;
    emit updated();
    emit doubleChanged();
}

// Universe and address are set separately, so changing both announces twice, and listeners see the
// new universe with the old address in between.
void ChannelItem::setUniverseIndex(int universe)
{
    if (storeIfChanged(m_universe, universe))
        announceAddressing();
}

void ChannelItem::setAddress(int address)
{
    if (storeIfChanged(m_address, address))
        announceAddressing();
}

// The value -1 marks a channel without an address: canAddress refuses it and the info texts show
// [N/A]. Both fields are written before the single announcement, so nobody sees a half-cleared
// pair.
void ChannelItem::invalidateAddress()
{
    m_universe = -1;
    m_address = -1;
    announceAddressing();
}

// blockSignals() silences emit but not a direct call, hence the explicit signalsBlocked() test
// before the owner is called.
void ChannelItem::announceAddressing()
{
    // The owner first, where its connection used to stand.
    if (m_owner && !signalsBlocked())
        m_owner->slotChannelAddr();
    emit addressingChanged();
}

bool ChannelItem::isAddressValid(Project* project) const
{
    return canAddress(project, m_universe, m_address);
}

// The last channel used must exist on the line. With 512 channels, address 511 suits a single
// channel, but a double one would also need 512 and is refused. A missing project, settings object
// or line gives false.
bool ChannelItem::canAddress(Project* project, int universe, int address) const
{
    if (!project || universe < 0 || address < 0)
        return false;
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    if (!settings || universe >= settings->getDmxUniverseCount())
        return false;
    const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(universe);
    return line && address + (m_double ? 1 : 0) < line->dmxChannelCount();
}

QString ChannelItem::getAddressingInfo(Project* project) const
{
    if (!project)
        return QString();
    // An unset address gives [N/A], while a missing project, line or driver gives an empty string.
    if (m_universe < 0 || m_address < 0)
        return tr("[N/A]");
    // Addresses count from 0 but are shown from 1, wrapping every 512: 0 gives 1, 511 gives 512
    // and 512 gives 1 again.
    const QString number = QString::number((m_address & 0x1FF) + 1);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    const QSharedPointer<DMXoutConfig> line = settings ? settings->dmxUniverse(m_universe) : nullptr;
    if (!line)
        return QString();
    const QPointer<Driver> driver = line->driver();
    if (!driver)
        return QString();
    // Driver 0 is shown as M and the others as S with their number; the line is named only if the
    // driver has at least two. Untranslated, address 9 on the second line of driver 1 reads [S1
    // l2: 10].
    const int n = settings->getDriverNumber(driver.data());
    QString text = n == 0 ? tr("M") : tr("S%1").arg(n);
    if (driver->getDmxLineCount() >= 2)
        text += QLatin1Char(' ') + tr("l%1").arg(driver->getDmxLineIndex(line) + 1);
    return QStringLiteral("[%1]").arg(text + QStringLiteral(": ") + number);
}

QString ChannelItem::getAddressingInfo(const QString& type) const
{
    if (m_universe < 0 || m_address < 0)
        return tr("[N/A]");
    // Here one universe index spans two lines of 512, and the address alone picks the line.
    // Address 600 becomes 89, so universe 0 of a type with more than 512 outputs reads [l2: 89].
    const QString number = QString::number(m_address < 512 ? m_address + 1 : m_address - 511);
    QString controller;
    if (ProjectDetails::getMaxSlavesCount(type) > 0 && m_universe > 0)
        controller = m_universe == 1 ? tr("M") : tr("S%1").arg(m_universe);
    QString line;
    if (ProjectDetails::getMaxDMXoutCount(type) > 512)
        line = m_address < 512 ? tr("l1") : tr("l2");
    QString text = controller;
    if (!controller.isEmpty() && !line.isEmpty())
        text += tr(" ");
    text += line;
    if (!text.isEmpty())
        text += tr(": ");
    return tr("[%1]").arg(text + number);
}

void ChannelItem::setValue(int value, const QSharedPointer<ProjectScene>& scene)
{
    if (!scene)
        return;
    // Clamped before the split below, because the limits apply to the whole value and not to its
    // single bytes.
    value = std::min(std::max(value, m_minValue), m_maxValue);
    // The low byte goes to the channel's address and the high byte to the next: 1000 is stored as
    // 232 and 3, since 3 * 256 + 232 = 1000. getValue has to combine them in the same order.
    if (m_double) {
        scene->setValue(m_universe, m_address + 1, value / 256, false);
        scene->setValue(m_universe, m_address, value % 256, false);
    } else {
        scene->setValue(m_universe, m_address, value, false);
    }
}

// Returns what the scene holds without clamping, so the result can lie outside the channel's
// range. Without a scene it is 0, whatever the minimum.
int ChannelItem::getValue(const QSharedPointer<ProjectScene>& scene) const
{
    if (!scene)
        return 0;
    if (m_double)
        return scene->getValue(m_universe, m_address + 1, false) * 256 + scene->getValue(m_universe, m_address, false);
    return scene->getValue(m_universe, m_address, false);
}

// If zones overlap, the one with the lowest index wins, so reordering zones can change the answer.
// Null means that no zone contains the value.
QSharedPointer<ChannelZone> ChannelItem::getChannelZoneAtValue(int value) const
{
    for (const QSharedPointer<ChannelZone>& zone : m_zones) {
        if (zone && zone->containsValue(value))
            return zone;
    }
    return nullptr;
}

// Compares the setting a zone stands for, such as Red or Play, not its range; the first match
// wins.
QSharedPointer<ChannelZone> ChannelItem::getChannelZoneWithValue(ChannelZone::zone_value_enum value) const
{
    for (const QSharedPointer<ChannelZone>& zone : m_zones) {
        if (zone && zone->getValue() == value)
            return zone;
    }
    return nullptr;
}

// The unique connection keeps a zone that is listed twice from being forwarded twice per change.
// Qt supports this only for member functions, so a lambda in place of the signal would lose it.
void ChannelItem::connectZone(const QSharedPointer<ChannelZone>& zone)
{
    if (zone)
        connect(zone.data(), &ChannelZone::changed, this, &ChannelItem::channelZonesChanged, Qt::UniqueConnection);
}

void ChannelItem::addChannelZone(const QSharedPointer<ChannelZone>& zone)
{
    m_zones.append(zone);
    connectZone(zone);
    emit channelZoneInserted(m_zones.size() - 1);
}

void ChannelItem::insertChannelZone(int i, const QSharedPointer<ChannelZone>& zone)
{
    // Out-of-range positions are clamped rather than refused: with 3 zones, -2 inserts at the
    // front and 10 appends. The signal carries the clamped position.
    i = std::max(0, std::min(i, int(m_zones.size())));
    m_zones.insert(i, zone);
    connectZone(zone);
    emit channelZoneInserted(i);
}

void ChannelItem::removeChannelZone(int i)
{
    if (i < 0 || i >= m_zones.size())
        return;
    m_zones.removeAt(i);
    emit channelZoneRemoved(i);
}

void ChannelItem::removeChannelZone(const QSharedPointer<ChannelZone>& zone)
{
    // Removes each occurrence of the zone. Going backwards keeps the remaining indexes valid: a
    // zone at 1 and 3 is announced as removed at 3, then at 1.
    for (int i = m_zones.size() - 1; i >= 0; --i) {
        if (m_zones.at(i) == zone) {
            m_zones.removeAt(i);
            emit channelZoneRemoved(i);
        }
    }
}

void ChannelItem::removeLastZone()
{
    if (!m_zones.isEmpty())
        removeChannelZone(m_zones.size() - 1);
}

// Both positions must exist, and `to` is the place after the move: moving 0 to 2 turns A, B, C
// into B, C, A. Listeners get one general change instead of a removal and an insertion.
void ChannelItem::moveChannelZone(int from, int to)
{
    if (from < 0 || from >= m_zones.size() || to < 0 || to >= m_zones.size())
        return;
    m_zones.move(from, to);
    emit channelZonesChanged();
}

// Grows with default zones and shrinks from the end, so surviving zones keep their index and
// settings. Each step signals by itself: going from 2 to 4 announces insertions at 2 and 3. A
// negative count empties the list.
void ChannelItem::setChannelZonesCount(int n)
{
    n = std::max(n, 0);
    while (m_zones.size() < n)
        addChannelZone(QSharedPointer<ChannelZone>::create());
    while (m_zones.size() > n)
        removeLastZone();
}

// Resets only zones whose setting does not suit the channel type, so suitable choices survive a
// type change. Types other than the three tested leave the zones as they are.
void ChannelItem::updateZones()
{
    for (const QSharedPointer<ChannelZone>& zone : qAsConst(m_zones)) {
        if (!zone)
            continue;
        if (m_type == Multicolor && !zone->isColor())
            zone->setValue(ChannelZone::Red);
        else if (m_type == MediaControl && !zone->isMediaControl())
            zone->setValue(ChannelZone::Play);
        else if (m_type == MediaMode && !zone->isMediaMode())
            zone->setValue(ChannelZone::Single);
    }
    // Sent even if no zone was reset; during setType it therefore arrives before updated() and
    // typeChanged().
    emit channelZonesChanged();
}

// Compares definitions: description, universe and address do not count, so equal channels may sit
// at different addresses. Ordering looks at universe and address alone, so two channels can be
// equal and still have one sort before the other.
bool ChannelItem::operator==(const ChannelItem& other) const
{
    if (m_type != other.m_type || m_function != other.m_function || m_minValue != other.m_minValue
        || m_maxValue != other.m_maxValue || m_hystLo != other.m_hystLo || m_hystHi != other.m_hystHi
        || m_double != other.m_double || m_zones.size() != other.m_zones.size())
        return false;
    for (int i = 0; i < m_zones.size(); ++i) {
        const QSharedPointer<ChannelZone>& a = m_zones.at(i);
        const QSharedPointer<ChannelZone>& b = other.m_zones.at(i);
        // Two null zones count as equal, a null and a set one do not. This must precede the
        // comparison below, which dereferences both.
        if (!a || !b) {
            if (a || b)
                return false;
            continue;
        }
        if (*a != *b)
            return false;
    }
    return true;
}

// Sorts by universe first, so address 500 in universe 0 comes before address 0 in universe 1.
// Channels without an address, at -1, come first.
bool ChannelItem::operator<(const ChannelItem& other) const
{
    if (m_universe != other.m_universe)
        return m_universe < other.m_universe;
    return m_address < other.m_address;
}

bool ChannelItem::operator<=(const ChannelItem& other) const
{
    // Different universes decide strictly; only within one universe can equal addresses make the
    // result true.
    if (m_universe != other.m_universe)
        return m_universe < other.m_universe;
    return m_address <= other.m_address;
}
