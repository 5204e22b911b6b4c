#pragma once

#include "model/moviechanneltype.h"
#include "model/project.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <array>
#include <cstdint>
#include <vector>

class DMXoutConfig;
class ProjectMovie;
class ProjectZone;

// What the players and the simulator need of every DMX channel on each tick (line
// length, controller, masterable flag, output setting), read from the project once and
// kept until the project announces a change of the patch or of the output settings.
// One table serves every player of a project.
class SimulationChannelTable : public QObject
{
    Q_OBJECT

public:
    static constexpr int channelsPerUniverse = 512;
    // No output setting at a channel.
    static constexpr std::uint8_t noSetting = 255;

    struct Universe
    {
        DMXoutConfig* line = nullptr;
        bool hasController = false;
        // Number of the line's controller (0 for the master), -1 without one.
        int controller = -1;
        // Index of the line among its controller's lines.
        int lineIndex = -1;
        int channelCount = 0;
        std::array<std::uint8_t, channelsPerUniverse> masterable {};
        std::array<std::uint8_t, channelsPerUniverse> mode {};
        std::array<std::uint8_t, channelsPerUniverse> minValue {};
        std::array<std::uint8_t, channelsPerUniverse> maxValue {};
        std::array<std::uint8_t, channelsPerUniverse> hystDown {};
        std::array<std::uint8_t, channelsPerUniverse> hystUp {};
        // Clamping bounds of the Linear channels, 0..255 elsewhere: what the players apply.
        std::array<std::uint8_t, channelsPerUniverse> linearMin {};
        std::array<std::uint8_t, channelsPerUniverse> linearMax {};
    };

    // The table of a project, shared by its users; null for a null project.
    static QSharedPointer<SimulationChannelTable> forProject(Project* project);
    ~SimulationChannelTable() override;

    // Rebuilds what the project changed since the last call; cheap when nothing did.
    void refresh();
    int universeCount() const { return int(m_universes.size()); }
    const Universe& universe(int index) const { return m_universes[size_t(index)]; }
    // Counts the rebuilds: what a player computed from an older table is stale.
    quint64 generation() const { return m_generation; }
    // The channel types of the patch that the shows' type-limited merges read: the map
    // of the first show of the project that asks after each rebuild (it is the same for
    // every show of the project).
    const MovieChannelTypeMap& movieChannelTypes(const ProjectMovie& movie);

    // Zeroes the channels of one universe that lie outside the zone; nothing without one.
    static void applyZone(ProjectZone* zone, int universe, std::uint8_t* values);
    // Flags (1 or 0) of the channels of a universe that the zone holds.
    static void zoneFlags(ProjectZone* zone, int universe, std::uint8_t* flags);

private:
    explicit SimulationChannelTable(Project* project);
    void rebuild();
    void markStale() { m_stale = true; }
    bool linesChanged() const;
    void watchElements();
    void watchLine(DMXoutConfig* line);

    QPointer<Project> m_project;
    std::vector<Universe> m_universes;
    QHash<const QObject*, bool> m_watched;
    MovieChannelTypeMap m_movieChannelTypes;
    quint64 m_generation = 0;
    bool m_stale = true;
    bool m_movieChannelTypesMade = false;
};
