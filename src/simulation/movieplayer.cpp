/*
 * Turns elapsed time into a show's channel values. A tick in timeout() moves m_positionMs on and
 * folds it into the current pass; output() then has render() fill m_frame for that moment and
 * copies it, zoned and mastered, into m_output. A negative m_positionMs is the off state, so
 * starting and ending are writes to that one field, while pause() stops only the timer and keeps
 * the position.
 */
#include "simulation/movieplayer.h"

#include "model/movielayerslist.h"
#include "model/movietime.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/hardware/projectzone.h"
#include "simulation/simulationchanneltable.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstring>

MoviePlayer::MoviePlayer(QSharedPointer<ProjectMovie> movie, Project* project, QObject* parent)
    : ConfigElementPlayer(project, 50, parent)
    , m_movie(movie)
{
}

MoviePlayer::~MoviePlayer() = default;

QSharedPointer<ProjectConfigElement> MoviePlayer::configElement() const
{
    return m_movie;
}

double MoviePlayer::lengthMs() const
{
    // A missing show or a negative length counts as 0, which callers treat as nothing to play and
    // so never divide by.
    return m_movie ? double(std::max(0, m_movie->getLengthMs())) : 0.0;
}

float MoviePlayer::getPosition() const
{
    const double length = lengthMs();
    if (m_positionMs < 0 || length <= 0)
        return 0.0f;
    // The remainder drops finished passes: 25000 ms into a show of 10000 ms gives 5.0 seconds.
    return float(std::fmod(m_positionMs, length) / 1000.0);
}

void MoviePlayer::on(QSharedPointer<ProjectScene>)
{
    // A paused show still counts as on, so it keeps its position here and goes on from where it
    // stopped. The group scene is not used.
    if (!isOn()) {
        m_positionMs = 0;
        clearOutput();
    }
    startTimer();
}

void MoviePlayer::off()
{
    stopTimer();
    m_positionMs = -1.0;
    clearOutput();
}

void MoviePlayer::pause()
{
    stopTimer();
}

void MoviePlayer::restart()
{
    // Read before the position is set, because isOn() is true for any position from 0 up.
    const bool wasOff = !isOn();
    m_positionMs = 0;
    clearOutput();
    if (wasOff)
        startTimer();
    timeout();
}

void MoviePlayer::end()
{
    stopTimer();
    m_positionMs = -1.0;
    clearOutput();
    // Emitted last, when the player is already off, so a receiver that starts it again is not
    // undone by the lines above.
    emit chainEvent(m_movie ? m_movie->getChainEvent() : QSharedPointer<ProjectEvent>());
}

void MoviePlayer::timeout()
{
    if (!isOn() || !m_movie)
        return;
    const float speed = ProjectProgram::speedFromInt(m_accel) * ProjectProgram::speedFromInt(m_movie->getAccel());
    m_positionMs += elapsedMs() * double(speed);
    if (!m_project)
        return;
    const double length = lengthMs();
    double inPass = 0;
    if (length <= 0) {
        // Nothing to play: an unlooped show ends, a looping one stands at its start.
        if (!m_movie->getLoopMovie()) {
            end();
            return;
        }
        m_positionMs = 0;
    } else if (m_movie->getLoopMovie()) {
        // Only a looping show stores the folded position: 10040 ms in a show of 10000 ms becomes
        // 40. Without a loop the total is kept, since the repeats are counted from it.
        m_positionMs = std::fmod(m_positionMs, length);
        inPass = m_positionMs;
    } else {
        // With a length of 10000 ms and 2 repeats the show ends once the position passes 20000 ms.
        if (float(m_positionMs / length) > float(m_movie->getRepeat())) {
            end();
            return;
        }
        inPass = std::fmod(m_positionMs, length);
    }
    output(inPass);
}

void MoviePlayer::render(double positionInPassMs)
{
    const MovieTime time { int(positionInPassMs) };
    m_frame.clear();
    MovieLayersList* layers = m_movie->layersPtr();
    if (m_movie->isStream() || !m_project || !layers) {
        // Keeps the scene's signals from going out while the frame is written into it.
        const QSignalBlocker blocker(m_effectiveScene.data());
        m_movie->updateScene(m_effectiveScene, time);
        QMutexLocker lock(&m_effectiveScene->getLock());
        for (int u = 0; u < channelTable()->universeCount() && u < 256; ++u) {
            if (const unsigned char* block = m_effectiveScene->getDriverChannelsArray(u))
                std::memcpy(m_frame.getArray(static_cast<unsigned char>(u)), block,
                            SimulationChannelTable::channelsPerUniverse);
        }
        return;
    }
    // The zones a layer may read, brought up to date here whatever thread renders.
    const auto prepare = [](const QSharedPointer<ProjectZone>& zone) {
        if (zone)
            zone->recalculateChannelsInZone(false);
    };
    prepare(m_movie->getProjectZone());
    prepare(m_project->globalZone());
    for (const QSharedPointer<ProjectZone>& zone : m_project->getProjectZoneList())
        prepare(zone);
    // The type map is the patch's: kept by the channel table, not remade every frame.
    layers->channelsValues(m_frame, m_movie.data(), time, channelTable()->movieChannelTypes(*m_movie), QSet<int>());
}

void MoviePlayer::output(double positionInPassMs)
{
    const QSharedPointer<ProjectZone> zone = m_movie->getProjectZone();
    // The show's zone can be replaced during play, so it is compared on each output.
    if (m_effectiveScene->getProjectZone() != zone) {
        const QSignalBlocker blocker(m_effectiveScene.data());
        m_effectiveScene->setProjectZone(zone);
    }
    const int universes = prepareOutput();
    render(positionInPassMs);
    // Both masters at 255 give 1. A player master of 128 gives about 0.502, which takes a channel
    // of 200 to 100, as the fraction is cut off.
    const float k = float(double(m_master) / 255.0 * double(float(m_movie->getMasterValue()) / 255.0f));
    SimulationChannelTable* table = channelTable();
    for (int u = 0; u < universes; ++u) {
        std::uint8_t* out = m_output.data() + size_t(u) * SimulationChannelTable::channelsPerUniverse;
        // The index is cast to unsigned char, so universe 256 would wrap to 0; from there on the
        // output is zeroed instead.
        const unsigned char* block = u < 256 ? qAsConst(m_frame).getArray(static_cast<unsigned char>(u)) : nullptr;
        if (block)
            std::memcpy(out, block, SimulationChannelTable::channelsPerUniverse);
        else
            std::memset(out, 0, SimulationChannelTable::channelsPerUniverse);
        SimulationChannelTable::applyZone(zone.data(), u, out);
        if (k >= 1.0f)
            continue;
        const SimulationChannelTable::Universe& info = table->universe(u);
        for (int c = 0; c < SimulationChannelTable::channelsPerUniverse; ++c) {
            if (info.masterable[size_t(c)])
                out[c] = std::uint8_t(int(float(out[c]) * k));
        }
    }
    publishOutput(true);
}
