/*
 * Keeps a zone's outline, colour and master value, and a map with one bit for each DMX address its
 * elements occupy. Replacing the elements only marks the map stale, and containsChannel rebuilds
 * it on the next query; setPolygons rebuilds it at once.
 */
#include "model/hardware/projectzone.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/storeifchanged.h"

ProjectZone::ProjectZone(QObject* parent)
    : ProjectConfigElement(parent)
    , m_channels(kMaxUniverses * kChannelsPerUniverse)
    , m_smartphoneZone(new SmartphoneZone(this))
{
}

// The copy starts without elements or connections to them, so its map has nothing to mark until
// setProjectElements is called. It owns a new SmartphoneZone, which takes over only the name and
// description.
ProjectZone::ProjectZone(const ProjectZone& other)
    : ProjectConfigElement(other)
    , m_polygons(other.m_polygons)
    , m_color(other.m_color)
    , m_masterValue(other.m_masterValue)
    , m_channels(kMaxUniverses * kChannelsPerUniverse)
    , m_smartphoneZone(new SmartphoneZone(this))
{
    m_smartphoneZone->setName(other.m_smartphoneZone->getName());
    m_smartphoneZone->setDescription(other.m_smartphoneZone->getDescription());
}

ProjectZone::~ProjectZone() = default;

bool ProjectZone::containsChannel(int universe, int channel)
{
    recalculateChannelsInZone(false);
    // Without the range check, an address one past the end of universe 0 would read the first bit
    // of universe 1.
    if (universe < 0 || universe >= kMaxUniverses || channel < 0 || channel >= kChannelsPerUniverse)
        return false;
    return m_channels.testBit(universe * kChannelsPerUniverse + channel);
}

void ProjectZone::recalculateChannelsInZone(bool force)
{
    if (!force && !m_channelsOutOfDate)
        return;
    // Cleared first, or addresses the elements have left would stay marked.
    m_channels.fill(false);
    const auto mark = [this](int universe, int address) {
        // A channel outside the map, or the second slot of a 16-bit channel at the last
        // address, belongs to no universe's channels: nothing spills into the next one.
        if (universe >= 0 && universe < kMaxUniverses && address >= 0 && address < kChannelsPerUniverse)
            m_channels.setBit(universe * kChannelsPerUniverse + address);
    };
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elementsInZone)) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (!channel)
                continue;
            mark(channel->getUniverseIndex(), channel->getAddress());
            // A 16-bit channel takes two neighbouring addresses: one at 20 marks 20 and 21.
            if (channel->isDouble())
                mark(channel->getUniverseIndex(), channel->getAddress() + 1);
        }
    }
    m_channelsOutOfDate = false;
}

void ProjectZone::setColor(QColor color)
{
    if (storeIfChanged(m_color, color))
        emit colorChanged(color);
}

void ProjectZone::setMasterValue(int masterValue)
{
    if (storeIfChanged(m_masterValue, masterValue))
        emit masterValueChanged(masterValue);
}

void ProjectZone::setPolygons(QList<QPolygonF> polygons, bool creating)
{
    bool changed = polygons.size() != m_polygons.size();
    // Only the number of polygons and of their points is compared, so moved points alone give
    // polygonsSet without polygonsChanged. Stopping at the first difference also keeps the index
    // valid when the lists differ in length.
    for (int i = 0; !changed && i < polygons.size(); ++i)
        changed = polygons.at(i).size() != m_polygons.at(i).size();
    // Outside creation, polygons with fewer than three points enclose no area and are dropped:
    // sizes 4, 2, 5 are stored as 4, 5.
    if (!creating) {
        const int before = polygons.size();
        polygons.erase(std::remove_if(polygons.begin(), polygons.end(),
                                      [](const QPolygonF& polygon) { return polygon.size() < 3; }),
                       polygons.end());
        changed = changed || polygons.size() != before;
    }
    m_polygons = polygons;
    if (changed)
        emit polygonsChanged();
    emit polygonsSet();
    // Rebuilt before zoneUpdated, so its listeners find a current map.
    recalculateChannelsInZone(true);
    emit zoneUpdated();
}

void ProjectZone::setProjectElements(QList<QSharedPointer<ProjectElement>> elementsInZone)
{
    // Must come before the list is replaced: a departing element would otherwise go on calling
    // this zone, and one that stays would be connected twice.
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elementsInZone)) {
        if (element)
            element->disconnect(this);
    }
    m_elementsInZone = elementsInZone;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elementsInZone)) {
        if (element)
            connect(element.data(), &ProjectElement::addressingChanged, this, &ProjectZone::slotAddresationChanged);
    }
    m_channelsOutOfDate = true;
}
