#pragma once

#include <QList>
#include <QSharedPointer>

#include <vector>

class ChannelItem;
class Project;
class ProjectElement;
class ProjectElementGroup;

// The DMX patch calculator of one automatic addressing run: the universes of the
// project's controllers with a map of free channels each, first-fit search for free runs
// and the grading of existing patch. It changes no element itself.
class DmxAddressing
{
public:
    struct Addressing
    {
        int universe = -1;
        int address = -1;
    };

    enum AddressingStatus { Invalid = 0, Valid = 1, PartlyValid = 2 };

    using FreeChannelMaps = std::vector<std::vector<bool>>;

    DmxAddressing() = default;

    Project* project() const { return m_project; }
    void setProject(Project* project) { m_project = project; }

    int universeCount() const;
    int universeChannelCount(int universe) const;
    QList<int> universeChannelCount() const { return universeChannelCount(m_project); }
    static QList<int> universeChannelCount(Project* project);
    bool isUniverseValid(int universe) const;

    // All channels free.
    void initFreeChannels();
    static void initFreeChannels(Project* project, FreeChannelMaps& maps);
    void clearFreeChannels() { m_maps.clear(); }
    void updateFreeChannels(const QSharedPointer<ChannelItem>& channel);
    void updateFreeChannels(const QSharedPointer<ProjectElement>& element);
    void updateFreeChannels(const QSharedPointer<ProjectElementGroup>& group);
    // Rebuilt, with every element's channels marked used whatever its grade.
    void updateFreeChannels();
    static void updateFreeChannels(Project* project, FreeChannelMaps& maps);
    // Rebuilt, with only valid patch marked used.
    void updateFreeChannelsValidElements();
    const FreeChannelMaps& freeChannels() const { return m_maps; }

    // Start of the first run of `count` bits equal to `value` at or after `start`; -1 when none.
    int findSpot(int universe, int start, unsigned int count, bool value) const;
    // The same first-fit search over any map, for count >= 1.
    static int findRun(const std::vector<bool>& map, int start, unsigned int count, bool value);

    AddressingStatus checkAddressing(const QSharedPointer<ChannelItem>& channel) const;
    AddressingStatus checkAddressing(const Addressing& addressing, bool isDouble) const;
    AddressingStatus checkAddressing(const QSharedPointer<ProjectElement>& element) const;
    AddressingStatus checkAddressing(const QSharedPointer<ProjectElementGroup>& group) const;

private:
    static void markUsed(const QSharedPointer<ChannelItem>& channel, FreeChannelMaps& maps);
    static void markUsed(const QSharedPointer<ProjectElement>& element, FreeChannelMaps& maps);
    static AddressingStatus combine(const QList<AddressingStatus>& grades);

    Project* m_project = nullptr;
    FreeChannelMaps m_maps;
};
