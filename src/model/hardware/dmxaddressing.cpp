/*
 * Tracks which DMX channels of a project's universes are free and grades whether addresses fit
 * into them. The maps hold one flag per channel, true while free: initFreeChannels sets them all,
 * markUsed clears them, and findSpot searches them. They are a snapshot, so after an address
 * changes they stay as they were until an update runs again. The checkAddressing overloads don't
 * use the maps; they read the universe sizes from the project each time, and don't look for
 * overlaps.
 */
#include "model/hardware/dmxaddressing.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <algorithm>

int DmxAddressing::universeCount() const
{
    if (!m_project || !m_project->getSystemSettings())
        return 0;
    return m_project->getSystemSettings()->getDmxUniverseCount();
}

int DmxAddressing::universeChannelCount(int universe) const
{
    // universeCount is 0 without a project or its settings, so this range check also guards the
    // pointers used below.
    if (universe < 0 || universe >= universeCount())
        return 0;
    const QSharedPointer<DMXoutConfig> line = m_project->getSystemSettings()->dmxUniverse(universe);
    return line ? line->dmxChannelCount() : 0;
}

QList<int> DmxAddressing::universeChannelCount(Project* project)
{
    DmxAddressing addressing;
    addressing.setProject(project);
    QList<int> counts;
    for (int u = 0; u < addressing.universeCount(); ++u)
        counts.append(addressing.universeChannelCount(u));
    return counts;
}

bool DmxAddressing::isUniverseValid(int universe) const
{
    return universe >= 0 && m_project && universe < universeCount();
}

void DmxAddressing::initFreeChannels()
{
    initFreeChannels(m_project, m_maps);
}

void DmxAddressing::initFreeChannels(Project* project, FreeChannelMaps& maps)
{
    if (!project)
        return;
    maps.clear();
    // A universe without a line still gets an empty map, which keeps map index and universe number
    // equal. A negative count is raised to 0, as it would turn into a huge size.
    for (int count : universeChannelCount(project))
        maps.emplace_back(std::max(count, 0), true);
}

void DmxAddressing::markUsed(const QSharedPointer<ChannelItem>& channel, FreeChannelMaps& maps)
{
    if (!channel)
        return;
    const int universe = channel->getUniverseIndex();
    const int address = channel->getAddress();
    // Channels outside the maps are skipped, so elements without a usable address can be passed
    // in.
    if (universe < 0 || address < 0 || size_t(universe) >= maps.size())
        return;
    std::vector<bool>& map = maps[size_t(universe)];
    if (size_t(address) >= map.size())
        return;
    map[size_t(address)] = false;
    // A double channel also takes the next address. At 511 in a map of 512 there is no next one,
    // and only 511 is marked.
    if (channel->isDouble() && size_t(address) + 1 < map.size())
        map[size_t(address) + 1] = false;
}

void DmxAddressing::markUsed(const QSharedPointer<ProjectElement>& element, FreeChannelMaps& maps)
{
    if (!element)
        return;
    for (int i = 0; i < element->getChannelCount(); ++i)
        markUsed(element->getChannelAt(i), maps);
}

void DmxAddressing::updateFreeChannels(const QSharedPointer<ChannelItem>& channel)
{
    // Only adds to the current maps: an address the channel used before stays taken until a full
    // update.
    markUsed(channel, m_maps);
}

void DmxAddressing::updateFreeChannels(const QSharedPointer<ProjectElement>& element)
{
    markUsed(element, m_maps);
}

void DmxAddressing::updateFreeChannels(const QSharedPointer<ProjectElementGroup>& group)
{
    if (!group)
        return;
    for (const QSharedPointer<ProjectElement>& element : group->getProjectElements())
        markUsed(element, m_maps);
}

void DmxAddressing::updateFreeChannels()
{
    updateFreeChannels(m_project, m_maps);
}

void DmxAddressing::updateFreeChannels(Project* project, FreeChannelMaps& maps)
{
    if (!project)
        return;
    // Starting from all free is what releases addresses no longer in use, since marking never
    // frees any.
    initFreeChannels(project, maps);
    for (const QSharedPointer<ProjectElement>& element : project->getElementList())
        markUsed(element, maps);
}

void DmxAddressing::updateFreeChannelsValidElements()
{
    if (!m_project)
        return;
    initFreeChannels();
    for (const QSharedPointer<ProjectElement>& element : m_project->getElementList()) {
        if (!element)
            continue;
        // A split element is marked channel by channel, any other as a whole or not at all. An
        // unsplit element whose double channel starts at the last address grades PartlyValid and
        // therefore takes nothing.
        if (element->isSplitted()) {
            for (int i = 0; i < element->getChannelCount(); ++i) {
                const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
                if (checkAddressing(channel) == Valid)
                    markUsed(channel, m_maps);
            }
        } else if (checkAddressing(element) == Valid) {
            markUsed(element, m_maps);
        }
    }
}

int DmxAddressing::findSpot(int universe, int start, unsigned int count, bool value) const
{
    if (!m_project || universe < 0 || size_t(universe) >= m_maps.size() || start < 0)
        return -1;
    const std::vector<bool>& map = m_maps[size_t(universe)];
    if (size_t(start) >= map.size())
        return -1;
    // A count of 0 asks for the first channel with this value instead of a run. If none follows,
    // the last index is returned, not -1.
    if (count == 0) {
        for (size_t i = size_t(start); i < map.size(); ++i) {
            if (map[i] == value)
                return int(i);
        }
        return int(map.size()) - 1;
    }
    return findRun(map, start, count, value);
}

int DmxAddressing::findRun(const std::vector<bool>& map, int start, unsigned int count, bool value)
{
    // A run that can't fit between start and the end of the map is ruled out before the scan.
    if (start < 0 || count == 0 || size_t(start) >= map.size() || size_t(start) + count > map.size())
        return -1;
    size_t runStart = size_t(start);
    unsigned int length = 0;
    for (size_t i = size_t(start); i < map.size(); ++i) {
        if (map[i] == value) {
            if (++length == count)
                return int(runStart);
        } else {
            // A mismatch moves the candidate start just past it. With free, used, free, free and a
            // count of 2, the run restarts at index 2 and is complete at 3, so 2 is returned.
            length = 0;
            runStart = i + 1;
        }
    }
    return -1;
}

DmxAddressing::AddressingStatus DmxAddressing::checkAddressing(const QSharedPointer<ChannelItem>& channel) const
{
    if (!m_project || !channel)
        return Invalid;
    const int universe = channel->getUniverseIndex();
    const int address = channel->getAddress();
    // An unknown universe has 0 channels, so every address in it fails the test below.
    const int n = universeChannelCount(universe);
    if (universe < 0 || address < 0 || address >= n)
        return Invalid;
    // With 512 channels, a double channel at 510 is Valid, while at 511 its second half falls
    // outside and it is PartlyValid.
    return channel->isDouble() && address + 1 >= n ? PartlyValid : Valid;
}

DmxAddressing::AddressingStatus DmxAddressing::checkAddressing(const Addressing& addressing, bool isDouble) const
{
    if (!m_project || addressing.universe < 0 || addressing.address < 0 || addressing.universe >= universeCount())
        return Invalid;
    const int n = universeChannelCount(addressing.universe);
    if (isDouble) {
        if (addressing.address + 1 < n)
            return Valid;
        return addressing.address < n ? PartlyValid : Invalid;
    }
    return addressing.address < n ? Valid : Invalid;
}

DmxAddressing::AddressingStatus DmxAddressing::combine(const QList<AddressingStatus>& grades)
{
    // An empty list would pass as Valid here, so the callers turn away elements without channels
    // and empty groups first.
    if (std::all_of(grades.cbegin(), grades.cend(), [](AddressingStatus g) { return g == Valid; }))
        return Valid;
    if (std::all_of(grades.cbegin(), grades.cend(), [](AddressingStatus g) { return g == Invalid; }))
        return Invalid;
    return PartlyValid;
}

DmxAddressing::AddressingStatus DmxAddressing::checkAddressing(const QSharedPointer<ProjectElement>& element) const
{
    if (!m_project || !element || element->getChannelCount() == 0)
        return Invalid;
    QList<AddressingStatus> grades;
    const int universe = element->getChannelAt(0) ? element->getChannelAt(0)->getUniverseIndex() : -1;
    for (int i = 0; i < element->getChannelCount(); ++i) {
        const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
        const AddressingStatus grade = checkAddressing(channel);
        // An unsplit element must lie in the universe of its first channel, and one Invalid
        // channel fails it entirely. For a split element the grades are merely combined, so one
        // bad channel among good ones gives PartlyValid.
        if (!element->isSplitted() && (grade == Invalid || channel->getUniverseIndex() != universe))
            return Invalid;
        grades.append(grade);
    }
    return combine(grades);
}

DmxAddressing::AddressingStatus DmxAddressing::checkAddressing(const QSharedPointer<ProjectElementGroup>& group) const
{
    if (!m_project || !group)
        return Invalid;
    const QList<QSharedPointer<ProjectElement>> elements = group->getProjectElements();
    if (elements.isEmpty())
        return Invalid;
    QList<AddressingStatus> grades;
    // A null element grades Invalid, so next to a Valid one it makes the group PartlyValid.
    for (const QSharedPointer<ProjectElement>& element : elements)
        grades.append(checkAddressing(element));
    return combine(grades);
}
