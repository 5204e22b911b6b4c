// The tick of the simulator: time, clock, filters, delays and the composition of the
// output scene.

#include "simulation/driversimulator.h"

#include "core/clock.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "simulation/maskplayer.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulation/simulationchanneltable.h"

#include <QMutexLocker>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kChannels = SimulationChannelTable::channelsPerUniverse;

// An input that drives an output channel directly, with its current value.
struct DirectInput
{
    // Borrowed pointer, also the key into m_lastWins. The shared pointers it is taken from go out
    // of scope while the list is built, so the module must keep its configs alive until
    // composeOutput returns.
    const AnalogInputConfig* config;
    int value;
};

// Bytewise maximum of a player's universe into the accumulator. Kept out of line: inlined,
// the pointers lose the promise that they do not overlap and the loop stays bytewise.
__attribute__((noinline)) void simulatorMaxInto(std::uint8_t* __restrict accumulator, const std::uint8_t* __restrict values)
{
    for (int c = 0; c < kChannels; ++c)
        accumulator[c] = std::max(accumulator[c], values[c]);
}

} // namespace

// Runs one tick as a one-shot: the timer is stopped here and started again on the last line, so an
// early return leaves the simulation halted. The order matters: the clock moves first, then
// filters and delays consume the same scaled step, and the output is composed last from the
// result.
void DriverSimulator::timeout()
{
    m_timer.stop();
    if (!m_project)
        return;
    const qint64 now = Clock::instance()->monotonicMs();
    // A negative m_lastTickTime means there is no earlier tick to measure from, so the step is 0
    // and nothing jumps ahead.
    const qint64 dt = m_lastTickTime < 0 ? 0 : std::max<qint64>(0, now - m_lastTickTime);
    m_lastTickTime = now;
    // Simulated time for filters and delays: 40 real milliseconds at an acceleration of 2 count as
    // 80.
    const double stepMs = double(dt) * double(m_foreignTimeAccel);

    // Kept so that timerChanged gets both ends of the step, the old time as argument and the new
    // one in m_currentDateTime.
    const QDateTime previous = m_currentDateTime;
    advanceClock(dt);
    emit currentDateTimeChanged(m_currentDateTime);
    timerChanged(previous);
    // Checked a second time because the signal and timerChanged can run code that drops the
    // project, and it is dereferenced below.
    if (!m_project)
        return;

    const QSharedPointer<Driver> master = m_project->getSystemSettings()->getMasterDriver();
    if (master) {
        // The master's own inputs are addressed by their index, the external ones by the address
        // their module reports; the source type keeps the two apart.
        for (int i = 0; i < master->getAnalogInputsCount(); ++i)
            analogInputFilter(i, ProjectEvent::Driver, 0, stepMs);
        if (const QSharedPointer<AnalogModule> external = master->getExternalAnalogInputs()) {
            for (int j = 0; j < external->inputsCount(); ++j)
                analogInputFilter(external->getAddressAtIndex(j), ProjectEvent::Keyboard, 0, stepMs);
        }
    }
    countDownDelays(stepMs);
    composeOutput();
    // Shortens the wait by as much as the last tick came late: with an interval of 40, a dt of 45
    // gives 35. A dt of 100 would give -20, so 10 ms is the lower bound that leaves the event loop
    // some room.
    m_timer.start(int(std::max<qint64>(10, 2 * m_interval - dt)));
}

void DriverSimulator::advanceClock(qint64 dtMs)
{
    // Whole milliseconds go to the clock, the fraction waits for the next tick.
    m_clockCarryMs += double(dtMs) * double(m_foreignTimeAccel);
    // With a carry of 0.5, 25 ms at an acceleration of 1.5 make 38.0, so 38 ms are added and
    // nothing is left over. Without the carry, slow rates would lose a fraction on each tick.
    const double whole = std::floor(m_clockCarryMs);
    m_clockCarryMs -= whole;
    if (m_currentDateTime.isValid())
        m_currentDateTime = m_currentDateTime.addMSecs(qint64(whole));
}

// Each entry pairs the remaining simulated milliseconds with its event. The event fires only once
// the rest drops below 0, so a delay of 40 with steps of 40 reaches 0 on the first tick and fires
// on the second.
void DriverSimulator::countDownDelays(double stepMs)
{
    for (int i = 0; i < m_pendingDelays.size();) {
        m_pendingDelays[i].first -= stepMs;
        if (m_pendingDelays.at(i).first < 0) {
            // takeAt moves the next entry into position i, so the index must not advance here or
            // that entry would miss its countdown.
            queueEvent(m_pendingDelays.takeAt(i).second);
            continue;
        }
        ++i;
    }
}

// Defers the event to the event loop, so it runs after the current tick has finished and cannot
// alter the player or delay lists while they are being walked.
void DriverSimulator::queueEvent(const QSharedPointer<ProjectEvent>& event)
{
    // Copied into the lambda: if m_generation has changed by the time the call is delivered, the
    // event belongs to an earlier state and is dropped.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, event, generation] {
            if (generation == m_generation)
                invokeProjectEvent(event);
        },
        Qt::QueuedConnection);
}

// Builds all universes from the players, direct inputs, masks, zone masters and channel settings,
// then copies them into the effective scene. The numbered steps depend on their order, since each
// works on the level left by the one before.
void DriverSimulator::composeOutput()
{
    SimulationChannelTable* table = m_channels.data();
    if (!table)
        return;
    // Must come before universeCount and generation are read, as both size or key the buffers
    // below.
    table->refresh();
    const int universes = table->universeCount();
    // Resizing keeps the last tick's levels, which hysteresis channels read back further down;
    // only added universes start at 0.
    m_output.resize(size_t(universes) * kChannels, 0);

    QList<const ConfigElementPlayer*> players;
    QList<const MoviePlayer*> shows;
    QList<const MaskPlayer*> masks;
    for (const ScenePlayer* player : qAsConst(m_scenePlayers)) {
        if (player->isOn())
            players.append(player);
    }
    for (const ProgramPlayer* player : qAsConst(m_programPlayers)) {
        if (player->isOn())
            players.append(player);
    }
    for (const MoviePlayer* player : qAsConst(m_moviePlayers)) {
        if (player->isOn() && player->getProjectMovie())
            players.append(player);
    }
    for (const MaskPlayer* player : qAsConst(m_maskPlayers)) {
        if (player->isOn())
            masks.append(player);
    }

    // Inputs of mode Value that drive their channel directly, master controller only.
    QList<DirectInput> direct;
    const QSharedPointer<Driver> master = m_project->getSystemSettings()->getMasterDriver();
    if (master) {
        if (m_dmxTransmit && master->isDMXinputUsed()) {
            const QSharedPointer<DMXModbusModule> inputs = master->getDMXinputs();
            for (int k = 0; k < master->getDMXinputsCount(); ++k) {
                const QSharedPointer<AnalogInputConfig> config = inputs->storedInputConfig(k);
                if (config && config->getMode() == AnalogInputConfig::Value)
                    direct.append({config.data(), m_dmxInputValues.value(k)});
            }
        }
        if (m_analogTransmit) {
            // Shared by both analog modules; the source goes along because analogValue looks a
            // value up by address and source together.
            const auto addModule = [this, &direct](const QSharedPointer<AnalogModule>& module,
                                                   ProjectEvent::SourceType source) {
                if (!module)
                    return;
                for (int i = 0; i < module->inputsCount(); ++i) {
                    const int address = module->getAddressAtIndex(i);
                    const QSharedPointer<AnalogInputConfig> config = module->getInputAtIndex(i);
                    if (config && config->getMode() == AnalogInputConfig::Value)
                        direct.append({config.data(), analogValue(address, source, 0)});
                }
            };
            addModule(master->getAnalogInputs(), ProjectEvent::Driver);
            addModule(master->getExternalAnalogInputs(), ProjectEvent::Keyboard);
        }
    }

    // Zone masters below full level, by channel.
    m_zoneLevelInputs.begin(universes, table->generation());
    QList<QPair<ProjectZone*, int>> zoneMasters;
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(m_zones)) {
        // A zone without an entry counts as full level, and zones at 255 are left out since they
        // would change nothing.
        const int level = m_zoneMasters.value(zone, 255);
        if (zone && level < 255) {
            zoneMasters.append(qMakePair(zone.data(), level));
            m_zoneLevelInputs.addLevel(float(level));
            m_zoneLevelInputs.addZone(zone.data());
        }
    }
    // m_zoneLevels survives between ticks and is rebuilt only when the universe count, table
    // generation, zones or their levels differ. Anything new that influences the levels has to be
    // added to m_zoneLevelInputs too, or the stale table stays in use.
    if (!m_zoneLevelInputs.unchanged()) {
        m_zoneLevels.assign(size_t(universes) * kChannels, 255);
        std::uint8_t inZone[kChannels];
        for (int u = 0; u < universes; ++u) {
            std::uint8_t* level = m_zoneLevels.data() + size_t(u) * kChannels;
            for (const auto& zoneMaster : qAsConst(zoneMasters)) {
                SimulationChannelTable::zoneFlags(zoneMaster.first, u, inZone);
                const auto master = std::uint8_t(zoneMaster.second);
                // Where zones overlap, the lowest master wins: 200 and 100 on one channel give
                // 100.
                for (int c = 0; c < kChannels; ++c)
                    level[c] = inZone[c] ? std::min(level[c], master) : level[c];
            }
        }
    }

    std::uint8_t flags[kChannels];
    int proportional[kChannels];
    int floorLevel[kChannels];
    int ceiling[kChannels];
    bool directOnly[kChannels];
    std::uint8_t composed[kChannels];
    for (int u = 0; u < universes; ++u) {
        const SimulationChannelTable::Universe& info = table->universe(u);
        std::uint8_t* out = m_output.data() + size_t(u) * kChannels;
        // Points at the same memory as out, which still holds the last tick's levels. That is why
        // the new levels are collected in composed and copied over only at the end.
        const std::uint8_t* previous = out;
        std::memset(composed, 0, sizeof(composed));
        if (!info.hasController) {
            std::memset(out, 0, kChannels);
            continue;
        }
        const int n = info.channelCount;

        // 1. The highest level of the players wins.
        for (const ConfigElementPlayer* player : qAsConst(players)) {
            const std::vector<std::uint8_t>& values = player->output();
            // A player whose buffer does not reach this universe yet contributes nothing, rather
            // than being read past its end.
            if (values.size() >= size_t(u + 1) * kChannels)
                simulatorMaxInto(composed, values.data() + size_t(u) * kChannels);
        }
        int value[kChannels];
        for (int c = 0; c < kChannels; ++c)
            value[c] = composed[c];

        // 2. Direct inputs on their own line and address.
        std::fill(directOnly, directOnly + kChannels, false);
        if (info.controller == 0 && !direct.isEmpty()) {
            // Inputs are applied in list order, DMX first, then the master's own analog inputs,
            // then the external ones. Several inputs on one channel therefore each merge with the
            // result of the one before.
            for (const DirectInput& input : qAsConst(direct)) {
                const AnalogInputConfig& config = *input.config;
                const int ch = config.getOutAddress();
                if (config.outDmxLine() != info.lineIndex || ch < 0 || ch >= n)
                    continue;
                const int v = input.value;
                int& target = value[ch];
                switch (config.getMergeMode()) {
                case AnalogInputConfig::NoMerge:
                    target = v;
                    break;
                case AnalogInputConfig::BigWins:
                    target = std::max(target, v);
                    break;
                case AnalogInputConfig::LastWins: {
                    // The source that changed last holds the channel.
                    LastWinsState& state = m_lastWins[input.config];
                    // The input is tested first, so it takes the channel when both sides change in
                    // the same tick. If it moves from 0 to 100 it holds 100 until the players'
                    // level changes while the input rests.
                    if (v != state.input)
                        state.inputLast = true;
                    else if (target != state.players)
                        state.inputLast = false;
                    state.input = v;
                    // Stores the level before the input replaces it; storing it afterwards would
                    // make the next comparison see the input's own value as a change of the
                    // players.
                    state.players = target;
                    if (state.inputLast)
                        target = v;
                    break;
                }
                case AnalogInputConfig::Multiply:
                    // The input scales the level and the fraction is cut off: 128 on a level of
                    // 200 gives 100.
                    target = int(double(v) / 255.0 * double(target));
                    break;
                case AnalogInputConfig::AverageMerge:
                    target = (target + v) / 2;
                    break;
                }
                // Marks the channel to skip zone masters and masks, though not its output setting.
                // With several inputs on a channel the last one decides.
                directOnly[ch] = config.getDirectValue();
            }
        }

        // 3. Masks.
        std::fill(proportional, proportional + kChannels, 255);
        // Neutral starting values: a scale of 255, a floor of 0 and a ceiling of 255 leave a
        // channel untouched if no mask covers it.
        std::fill(floorLevel, floorLevel + kChannels, 0);
        std::fill(ceiling, ceiling + kChannels, 255);
        for (const MaskPlayer* player : qAsConst(masks)) {
            const std::vector<std::uint8_t>& values = player->output();
            if (values.size() < size_t(u + 1) * kChannels)
                continue;
            const std::uint8_t* m = values.data() + size_t(u) * kChannels;
            const QSharedPointer<ProjectMask> mask = player->getProjectMask();
            SimulationChannelTable::zoneFlags(mask->getProjectZone().data(), u, flags);
            // The strictest mask wins within each type: the lowest scale, the highest floor and
            // the lowest ceiling. Channels outside the mask's zone keep what they had.
            switch (mask->getMaskType()) {
            case ProjectMask::Proportional:
                for (int c = 0; c < kChannels; ++c)
                    proportional[c] = flags[c] ? std::min(proportional[c], int(m[c])) : proportional[c];
                break;
            case ProjectMask::Minimal:
                for (int c = 0; c < kChannels; ++c)
                    floorLevel[c] = flags[c] ? std::max(floorLevel[c], int(m[c])) : floorLevel[c];
                break;
            case ProjectMask::Maximal:
                for (int c = 0; c < kChannels; ++c)
                    ceiling[c] = flags[c] ? std::min(ceiling[c], int(m[c])) : ceiling[c];
                break;
            }
        }

        // 4. Zone masters.
        const std::uint8_t* zoneLevel = m_zoneLevels.data() + size_t(u) * kChannels;

        for (int c = 0; c < n; ++c) {
            int v = value[c];
            if (!directOnly[c]) {
                // A zone master of 128 turns a level of 200 into 100. Channels that are not
                // masterable keep their level here, whereas the masks below apply to them as well.
                if (zoneLevel[c] != 255 && info.masterable[size_t(c)])
                    v = int(double(float(int(zoneLevel[c])) * float(v)) / 255.0);
                // 5. Masks applied.
                if (ceiling[c] < floorLevel[c]) {
                    // Floor and ceiling contradict each other, for example 100 and 50, so the
                    // channel goes dark instead of favouring one of them.
                    v = 0;
                } else {
                    const int scaled = int(double(float(v) * float(proportional[c])) / 255.0);
                    // Scaling comes first, then the limits: a level of 200 with scale 128 becomes
                    // 100, which a floor of 120 lifts to 120 or a ceiling of 80 cuts to 80.
                    v = scaled < floorLevel[c] ? floorLevel[c] : std::min(scaled, ceiling[c]);
                }
            }
            // 6. The channel's output setting.
            switch (info.mode[size_t(c)]) {
            case DMXchannelConfig::Linear:
            case DMXchannelConfig::NonLinear:
                // The minimum is applied last, so it prevails should it exceed the maximum.
                v = std::max(std::min(v, int(info.maxValue[size_t(c)])), int(info.minValue[size_t(c)]));
                break;
            case DMXchannelConfig::Hysteresis:
                // With thresholds 150 and 100, a level of 150 switches to the maximum and 100 to
                // the minimum. At 120 the channel keeps its previous output, so it stays high when
                // falling and low when rising.
                if (v >= info.hystUp[size_t(c)])
                    v = info.maxValue[size_t(c)];
                else if (v > info.hystDown[size_t(c)])
                    v = std::max(int(info.minValue[size_t(c)]), int(previous[c]));
                else
                    v = info.minValue[size_t(c)];
                break;
            default:
                v = 0;
                break;
            }
            // Direct inputs and merges work on plain ints, so the level is limited before the
            // cast; 256 would otherwise wrap to 0.
            composed[c] = std::uint8_t(std::clamp(v, 0, 255));
        }
        // The players' maximum was taken over the whole universe, so levels beyond the last used
        // channel are wiped. This needs n to be no larger than kChannels.
        std::memset(composed + n, 0, size_t(kChannels - n));
        std::memcpy(out, composed, kChannels);
    }

    {
        QMutexLocker lock(&m_effectiveScene->getLock());
        // Listeners would otherwise be able to react to the cleared or half-filled scene. Lock and
        // blocker both end with this block, so the single notification afterwards gets out and its
        // receivers can take the lock.
        const QSignalBlocker blocker(m_effectiveScene.data());
        m_effectiveScene->clearScene();
        for (int u = 0; u < universes && u < 256; ++u) {
            // A universe without a block in the scene is skipped.
            if (unsigned char* block = m_effectiveScene->getDriverChannelsArray(u))
                std::memcpy(block, m_output.data() + size_t(u) * kChannels, kChannels);
        }
    }
    m_effectiveScene->notifyBigChange();
}
