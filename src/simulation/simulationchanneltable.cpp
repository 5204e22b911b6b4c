/*
 * Keeps one table of channel facts per project and hands the same one to whoever asks for it.
 * Signals from the project, its elements, lines and output settings only mark the table stale;
 * refresh() then rebuilds it in one go, also when a direct look at the lines shows a difference.
 * The universes stay empty until the first refresh(), so users call that before they read. The
 * zone functions stand apart: they read a zone's bits and touch no table.
 */
#include "simulation/simulationchanneltable.h"

#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/projectmovie.h"
#include "model/project.h"

#include <cstring>

namespace {

// Weak pointers, so the registry keeps no table alive: a table goes when its last user lets go of
// it.
QHash<const Project*, QWeakPointer<SimulationChannelTable>>& simulationChannelTables()
{
    static QHash<const Project*, QWeakPointer<SimulationChannelTable>> tables;
    return tables;
}

} // namespace

QSharedPointer<SimulationChannelTable> SimulationChannelTable::forProject(Project* project)
{
    if (!project)
        return {};
    auto& tables = simulationChannelTables();
    QSharedPointer<SimulationChannelTable> table = tables.value(project).toStrongRef();
    // The pointer inside the table turns null when its project dies, so a table still held for a
    // dead project is not handed to a new project that got the same address.
    if (table && table->m_project == project)
        return table;
    table = QSharedPointer<SimulationChannelTable>(new SimulationChannelTable(project));
    tables.insert(project, table);
    return table;
}

SimulationChannelTable::SimulationChannelTable(Project* project)
    : m_project(project)
{
    // When destroyed() is emitted the guarded pointer is already null, so the plain address is
    // kept as the key. It is looked up, not dereferenced.
    const Project* key = project;
    connect(project, &QObject::destroyed, this, [this, key] {
        simulationChannelTables().remove(key);
        m_universes.clear();
        m_watched.clear();
    });
    // Setting a flag is cheap, so a burst of changes, such as a whole patch being loaded, costs
    // one rebuild at the next refresh().
    connect(project, &Project::ProjectElementAdded, this, [this] { m_stale = true; });
    connect(project, &Project::ProjectElementsAdded, this, [this] { m_stale = true; });
    connect(project, &Project::ProjectElementRemoved, this, [this] { m_stale = true; });
    connect(project, &Project::dmxOutputChannelsCountChanged, this, [this] { m_stale = true; });
    const SystemSettings* settings = project->getSystemSettings().data();
    connect(settings, &SystemSettings::slaveDriverAdded, this, [this] { m_stale = true; });
    connect(settings, &SystemSettings::slaveDriverRemoved, this, [this] { m_stale = true; });
}

// By now the weak entry of this table has expired, so sweeping out the expired entries removes it
// without needing the project, which may be gone. A newer table under the same key is still alive
// and stays.
SimulationChannelTable::~SimulationChannelTable()
{
    auto& tables = simulationChannelTables();
    for (auto it = tables.begin(); it != tables.end();) {
        if (!it.value())
            it = tables.erase(it);
        else
            ++it;
    }
}

// Finds changes to the lines that came without a signal. Needs a live project, which refresh()
// checks first.
bool SimulationChannelTable::linesChanged() const
{
    const SystemSettings* settings = m_project->getSystemSettings().data();
    if (settings->getDmxUniverseCount() != int(m_universes.size()))
        return true;
    for (int u = 0; u < int(m_universes.size()); ++u) {
        const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(u);
        const Universe& known = m_universes[size_t(u)];
        // The last test reads backwards: isNull() equal to hasController means a change. A line
        // known with a controller (true) whose driver is now null (true) gives equal values, hence
        // a rebuild.
        if (line.data() != known.line || (line && line->dmxChannelCount() != known.channelCount)
            || (line && line->driver().isNull() == known.hasController))
            return true;
    }
    return false;
}

void SimulationChannelTable::refresh()
{
    if (!m_project) {
        m_universes.clear();
        return;
    }
    if (m_stale || linesChanged())
        rebuild();
}

// Runs on each rebuild, so m_watched guards against connecting an element twice. Destroyed
// elements leave the map, or a new one at the same address would pass for watched and its changes
// would go unheard.
void SimulationChannelTable::watchElements()
{
    for (const QSharedPointer<ProjectElement>& element : m_project->getElementList()) {
        if (!element || m_watched.contains(element.data()))
            continue;
        m_watched.insert(element.data(), true);
        connect(element.data(), &ProjectElement::addressingChanged, this, &SimulationChannelTable::markStale);
        connect(element.data(), &QObject::destroyed, this,
                [this, key = static_cast<const QObject*>(element.data())] { m_watched.remove(key); });
    }
}

// Connects a line and its output settings the first time the line is seen; the keys are plain
// addresses, dropped on destruction as for the elements.
void SimulationChannelTable::watchLine(DMXoutConfig* line)
{
    if (!line || m_watched.contains(line))
        return;
    m_watched.insert(line, true);
    connect(line, &DMXoutConfig::dmxChannelCountChanged, this, &SimulationChannelTable::markStale);
    connect(line, &DMXoutConfig::driverChanged, this, &SimulationChannelTable::markStale);
    connect(line, &QObject::destroyed, this, [this, key = static_cast<const QObject*>(line)] { m_watched.remove(key); });
    for (int c = 0; c < line->outputConfigCount(); ++c) {
        const QSharedPointer<DMXchannelConfig> setting = line->getOutputConfig(c);
        if (!setting || m_watched.contains(setting.data()))
            continue;
        m_watched.insert(setting.data(), true);
        DMXchannelConfig* config = setting.data();
        connect(config, &DMXchannelConfig::ModeChanged, this, &SimulationChannelTable::markStale);
        connect(config, &DMXchannelConfig::RangeChanged, this, &SimulationChannelTable::markStale);
        connect(config, &DMXchannelConfig::HystChanged, this, &SimulationChannelTable::markStale);
        connect(config, &DMXchannelConfig::MasterableChanged, this, &SimulationChannelTable::markStale);
        connect(config, &QObject::destroyed, this,
                [this, key = static_cast<const QObject*>(config)] { m_watched.remove(key); });
    }
}

// Makes the map on first demand after a rebuild. The reference is to the member, which the next
// rebuild empties, so it should not be held across a refresh().
const MovieChannelTypeMap& SimulationChannelTable::movieChannelTypes(const ProjectMovie& movie)
{
    if (!m_movieChannelTypesMade) {
        m_movieChannelTypes = movie.genChannelsTypeMap();
        m_movieChannelTypesMade = true;
    }
    return m_movieChannelTypes;
}

void SimulationChannelTable::rebuild()
{
    // Cleared before anything is read, so that a change announced during the rebuild leaves the
    // mark set for the next refresh().
    m_stale = false;
    ++m_generation;
    m_movieChannelTypes.clear();
    m_movieChannelTypesMade = false;
    watchElements();
    const SystemSettings* settings = m_project->getSystemSettings().data();
    const int count = settings->getDmxUniverseCount();
    // Starts from defaults, so a universe without a line ends up with length 0 and controller -1
    // and keeps nothing of its former line.
    m_universes.assign(size_t(count), Universe());
    for (int u = 0; u < count; ++u) {
        Universe& info = m_universes[size_t(u)];
        const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(u);
        info.line = line.data();
        if (!line)
            continue;
        watchLine(line.data());
        const QPointer<Driver> driver = line->driver();
        info.hasController = !driver.isNull();
        info.controller = driver ? settings->getDriverNumber(driver.data()) : -1;
        info.lineIndex = driver ? driver->getDmxLineIndex(line) : -1;
        info.channelCount = qBound(0, line->dmxChannelCount(), channelsPerUniverse);
        for (int c = 0; c < channelsPerUniverse; ++c) {
            info.masterable[size_t(c)] = m_project->isChannelMasterable(u, c) ? 1 : 0;
            const QSharedPointer<DMXchannelConfig> setting = line->getOutputConfig(c);
            // Full-range bounds leave a value as it is, so the clamping can run over all channels
            // without asking for their mode; Linear channels get narrower bounds below.
            info.linearMin[size_t(c)] = 0;
            info.linearMax[size_t(c)] = 255;
            if (!setting) {
                info.mode[size_t(c)] = noSetting;
                continue;
            }
            // Bounded before the cast, which would wrap: 300 becomes 255 here, not 44.
            const auto clamp = [](int value) { return std::uint8_t(qBound(0, value, 255)); };
            info.mode[size_t(c)] = std::uint8_t(setting->getMode());
            info.minValue[size_t(c)] = clamp(setting->getMinValue());
            info.maxValue[size_t(c)] = clamp(setting->getMaxValue());
            info.hystDown[size_t(c)] = clamp(setting->getHystDown());
            info.hystUp[size_t(c)] = clamp(setting->getHystUp());
            if (setting->getMode() == DMXchannelConfig::Linear) {
                info.linearMin[size_t(c)] = info.minValue[size_t(c)];
                info.linearMax[size_t(c)] = info.maxValue[size_t(c)];
            }
        }
    }
}

// Writes channelsPerUniverse bytes to flags in every case. No zone means no limit, so all flags
// are 1; a universe outside the zone's range gives all 0.
void SimulationChannelTable::zoneFlags(ProjectZone* zone, int universe, std::uint8_t* flags)
{
    if (!zone) {
        std::memset(flags, 1, channelsPerUniverse);
        return;
    }
    if (universe < 0 || universe >= ProjectZone::kMaxUniverses) {
        std::memset(flags, 0, channelsPerUniverse);
        return;
    }
    zone->recalculateChannelsInZone(false);
    const QBitArray& bits = zone->channelsInZone();
    const int base = universe * ProjectZone::kChannelsPerUniverse;
    if (bits.size() < base + channelsPerUniverse) {
        std::memset(flags, 0, channelsPerUniverse);
        return;
    }
    // QBitArray stores the lowest bit first: channel 10 is bit 2 of byte 1. The start is exact
    // only while kChannelsPerUniverse is a multiple of 8.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bits.bits()) + base / 8;
    for (int c = 0; c < channelsPerUniverse; ++c)
        flags[c] = (bytes[c >> 3] >> (c & 7)) & 1;
}

// Works in place on channelsPerUniverse bytes.
void SimulationChannelTable::applyZone(ProjectZone* zone, int universe, std::uint8_t* values)
{
    if (!zone)
        return;
    std::uint8_t flags[channelsPerUniverse];
    zoneFlags(zone, universe, flags);
    for (int c = 0; c < channelsPerUniverse; ++c)
        values[c] = flags[c] ? values[c] : 0;
}
