/*
 * Keeps time and carries output for the concrete players. A tick sizes the buffer with
 * prepareOutput(), records its inputs after beginInputs(), fills m_output and hands it over with
 * publishOutput(). The timer, the clock mark and the buffer are shared with the subclasses.
 */
#include "simulation/configelementplayer.h"

#include "core/clock.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "simulation/simulationchanneltable.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

ConfigElementPlayer::ConfigElementPlayer(Project* project, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_effectiveScene(QSharedPointer<ProjectScene>::create())
    , m_interval(intervalMs)
    , m_channels(SimulationChannelTable::forProject(project))
{
    connect(&m_timer, &SimulationTimer::timeout, this, &ConfigElementPlayer::timeout);
}

ConfigElementPlayer::~ConfigElementPlayer()
{
    m_timer.stop();
}

void ConfigElementPlayer::on()
{
    on(QSharedPointer<ProjectScene>());
}

void ConfigElementPlayer::pausePlayer()
{
    m_resumeAfterPause = m_timer.isActive();
    m_timer.stop();
}

void ConfigElementPlayer::resumePlayer()
{
    if (m_resumeAfterPause)
        startTimer();
}

void ConfigElementPlayer::setMaster(int master)
{
    m_master = std::clamp(master, 0, 255);
}

void ConfigElementPlayer::setAccel(int accel)
{
    m_accel = std::clamp(accel, 0, 255);
}

void ConfigElementPlayer::startTimer()
{
    // The mark is renewed on each start, so time spent paused is not counted as elapsed.
    m_lastTime = Clock::instance()->monotonicMs();
    m_timer.start(m_interval);
}

double ConfigElementPlayer::elapsedMs()
{
    const qint64 now = Clock::instance()->monotonicMs();
    // A negative mark means no measure yet and gives 0, as does a clock that went back. 40 ms at
    // an acceleration of 2 count as 80.
    const qint64 dt = m_lastTime < 0 ? 0 : std::max<qint64>(0, now - m_lastTime);
    m_lastTime = now;
    return double(dt) * double(m_foreignTimeAccel);
}

int ConfigElementPlayer::prepareOutput()
{
    if (!m_channels)
        return 0;
    m_channels->refresh();
    const int universes = m_channels->universeCount();
    // resize() zeroes only added channels; those already there keep their values.
    m_output.resize(size_t(universes) * SimulationChannelTable::channelsPerUniverse, 0);
    return universes;
}

void ConfigElementPlayer::beginInputs(int universes)
{
    m_inputs.begin(universes, m_channels ? m_channels->generation() : 0);
}

void ConfigElementPlayer::publishOutput(bool notify)
{
    const int universes = int(m_output.size() / SimulationChannelTable::channelsPerUniverse);
    {
        QMutexLocker lock(&m_effectiveScene->getLock());
        const QSignalBlocker blocker(m_effectiveScene.data());
        for (int u = 0; u < universes && u < 256; ++u) {
            if (unsigned char* block = m_effectiveScene->getDriverChannelsArray(u))
                std::memcpy(block, m_output.data() + size_t(u) * SimulationChannelTable::channelsPerUniverse,
                            SimulationChannelTable::channelsPerUniverse);
        }
    }
    // Sent after the block ends, when the lock is free and the scene's signals are no longer
    // blocked.
    if (notify)
        m_effectiveScene->notifyBigChange();
}

void ConfigElementPlayer::clearOutput()
{
    // Without this the next tick could take unchanged inputs as proof that the zeroed output is
    // still current.
    m_inputs.invalidate();
    std::fill(m_output.begin(), m_output.end(), std::uint8_t(0));
    m_effectiveScene->clearScene();
}
