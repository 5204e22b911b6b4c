/*
 * Plays a scene through the stages Rising, Hold, Falling and Off, with m_stageMs as the time spent
 * in the current one. A tick in timeout() adds the elapsed time, lets calculateStage() move the
 * stage on, and mixes the scene with the start values in m_groupScene by the share from getProp().
 * on() and off() convert m_stageMs when they reverse a fade, so that the share carries on from
 * where it was. Unchanged inputs end the tick before any channel is computed.
 */
#include "simulation/sceneplayer.h"

#include "model/project.h"
#include "model/projectscene.h"
#include "simulation/simulationchanneltable.h"

#include <QTime>

#include <algorithm>
#include <cstring>

namespace {

// The time of day is used as a duration, and an invalid time counts as no time at all.
double scenePlayerMs(const QTime& time)
{
    return time.isValid() ? double(time.msecsSinceStartOfDay()) : 0.0;
}

// One universe of a scene as it applies: its zone's channels, 0 elsewhere.
void scenePlayerValues(ProjectScene* scene, int universe, std::uint8_t* values)
{
    if (!scene) {
        std::memset(values, 0, SimulationChannelTable::channelsPerUniverse);
        return;
    }
    {
        // Held only while the block is copied; the zone is applied to the copy.
        QMutexLocker lock(&scene->getLock());
        const unsigned char* block = scene->getDriverChannelsArray(universe);
        if (block)
            std::memcpy(values, block, SimulationChannelTable::channelsPerUniverse);
        else
            std::memset(values, 0, SimulationChannelTable::channelsPerUniverse);
    }
    SimulationChannelTable::applyZone(scene->getProjectZone().data(), universe, values);
}

} // namespace

ScenePlayer::ScenePlayer(QSharedPointer<ProjectScene> scene, Project* project, QObject* parent)
    : ConfigElementPlayer(project, 50, parent)
    , m_scene(scene)
{
    if (m_scene)
        m_effectiveScene->setDefaultValue(m_scene->getDefaultValue());
}

ScenePlayer::~ScenePlayer() = default;

QSharedPointer<ProjectConfigElement> ScenePlayer::configElement() const
{
    return m_scene;
}

double ScenePlayer::risingMs() const { return m_scene ? scenePlayerMs(m_scene->getRisingTime()) : 0.0; }
double ScenePlayer::lastMs() const { return m_scene ? scenePlayerMs(m_scene->getLastTime()) : 0.0; }
double ScenePlayer::fallingMs() const { return m_scene ? scenePlayerMs(m_scene->getFallingTime()) : 0.0; }

double ScenePlayer::updateTime()
{
    m_stageMs += elapsedMs();
    return stageTime();
}

void ScenePlayer::calculateStage()
{
    // The tests follow one another without else, so one long tick can pass several stages, each
    // handing on its surplus. With a rise of 100 ms and a hold of 50 ms, 180 ms end 30 ms into the
    // fall.
    if (m_stage == Rising && m_stageMs > risingMs()) {
        m_stage = Hold;
        m_stageMs -= risingMs();
        m_groupScene.reset();
    }
    if (m_stage == Hold && !(m_scene && m_scene->getInfiniteTime()) && m_stageMs > lastMs()) {
        m_stage = Falling;
        m_stageMs -= lastMs();
        m_groupScene.reset();
    }
    if (m_stage == Falling && m_stageMs > fallEndMs()) {
        stopTimer();
        m_stage = Off;
        m_groupScene.reset();
        clearOutput();
    }
}

float ScenePlayer::getProp() const
{
    const double t = m_stageMs;
    if (m_stage == Rising) {
        const double r = risingMs();
        if (t < 0)
            return 0.0f;
        // 500 ms into a rise of 2000 ms gives 0.25. The comparison also keeps a length of 0 from
        // being divided by: the rise is then complete at once, and a fall in the same way gives 0.
        return r > t ? float(t / r) : 1.0f;
    }
    if (m_stage == Falling) {
        const double f = fallingMs();
        if (t < 0)
            return 1.0f;
        return f > t ? float(1.0 - t / f) : 0.0f;
    }
    return 1.0f;
}

void ScenePlayer::advanceAndStage()
{
    updateTime();
    calculateStage();
}

void ScenePlayer::timeout()
{
    if (m_stage == Off || !m_project)
        return;
    advanceAndStage();
    const float p = getProp();
    // 65025 is 255 times 255, so both masters at full give 1.
    const float k = float(m_master * (m_scene ? m_scene->getMasterValue() : 255)) / 65025.0f;
    const int universes = prepareOutput();
    beginInputs(universes);
    // Off has the same share of 1 as Hold. When one tick goes from Hold straight to Off, the
    // levels and the scene may read the same, and only this flag tells the two apart.
    m_inputs.addFlag(m_stage == Off);
    m_inputs.addLevel(p);
    m_inputs.addLevel(k);
    m_inputs.addScene(m_scene.data());
    // At the full share the start values drop out of the mix.
    if (p != 1.0f)
        m_inputs.addScene(m_groupScene.data());
    if (m_inputs.unchanged())
        return;
    SimulationChannelTable* table = channelTable();
    std::uint8_t target[SimulationChannelTable::channelsPerUniverse];
    std::uint8_t start[SimulationChannelTable::channelsPerUniverse];
    for (int u = 0; u < universes; ++u) {
        std::uint8_t* out = m_output.data() + size_t(u) * SimulationChannelTable::channelsPerUniverse;
        // Channels from channelCount up are not mixed and stay 0, as does everything once the
        // player is off.
        std::memset(out, 0, SimulationChannelTable::channelsPerUniverse);
        if (m_stage == Off)
            continue;
        const SimulationChannelTable::Universe& info = table->universe(u);
        scenePlayerValues(m_scene.data(), u, target);
        scenePlayerValues(m_groupScene.data(), u, start);
        for (int c = 0; c < info.channelCount; ++c) {
            const int lo = info.linearMin[size_t(c)];
            const int hi = info.linearMax[size_t(c)];
            const int v = std::clamp(int(target[c]), lo, hi);
            // Without a start scene the start value is 0 raised to linearMin, so a channel with a
            // minimum of 10 rises from 10 and falls back to 10.
            const int g = std::clamp(int(start[c]), lo, hi);
            int value = int(float(v - g) * p + float(g));
            if (info.masterable[size_t(c)])
                value = int(float(value) * k);
            out[c] = std::uint8_t(std::clamp(value, 0, 255));
        }
    }
    publishOutput(false);
}

void ScenePlayer::on(QSharedPointer<ProjectScene> groupScene)
{
    switch (m_stage) {
    case Rising:
        // The rise keeps its time but goes on from 0 instead of the start scene; the new group
        // scene is ignored.
        m_groupScene.reset();
        return;
    case Hold:
        // The hold time begins again, and the output stays at the full share.
        m_stageMs = 0;
        m_groupScene.reset();
        return;
    case Falling: {
        const double f = fallingMs();
        const double t = m_stageMs;
        // Finds the point of the rise with the same share. 500 ms into a fall of 2000 ms is a
        // share of 0.75, so a rise of 1000 ms starts at 750 ms.
        m_stageMs = (f > 0 && f > t && t >= 0) ? (1.0 - t / f) * risingMs() : 0.0;
        break;
    }
    default:
        m_stageMs = 0;
        break;
    }
    m_groupScene = groupScene;
    m_stage = Rising;
    m_master = 255;
    startTimer();
    timeout();
}

void ScenePlayer::off(float fallingSec)
{
    switch (m_stage) {
    case Off:
        return;
    case Falling:
        // A negative time asks for the scene's own falling time, and such a fall is already under
        // way.
        if (fallingSec < 0)
            return;
        m_stageMs = 0;
        break;
    case Rising: {
        const double r = risingMs();
        const double t = m_stageMs;
        const double y = fallingSec >= 0 ? double(fallingSec) * 1000.0 : fallingMs();
        // Mirrors the rise into the fall: 250 ms into a rise of 1000 ms is a share of 0.25, which
        // a fall of 2000 ms has at 1500 ms. The start scene is kept, so the values go back down
        // towards it.
        m_stageMs = (r == 0 || t < 0 || t >= r) ? 0.0 : (1.0 - t / r) * y;
        break;
    }
    default:
        m_stageMs = 0;
        break;
    }
    // No tick is run here; the fall shows from the next timeout() on.
    m_stage = Falling;
    m_master = 255;
    m_fallingOverrideMs = fallingSec >= 0 ? double(fallingSec) * 1000.0 : -1.0;
}

void ScenePlayer::toggle()
{
    if (isOnNotFading())
        off(-1.0f);
    else
        on();
}

void ScenePlayer::pause()
{
    stopTimer();
}

void ScenePlayer::resume()
{
    // A player that is off gets no timer, as its ticks would do nothing.
    if (isOn())
        startTimer();
}
