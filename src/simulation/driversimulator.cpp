/*
 * Runs a project in simulated time by keeping one player for each scene, mask, program and show
 * and a media simulator for each multimedia element, in maps keyed by the model object.
 * setProject() tears these tables down and rebuilds them, and the project's added and removed
 * signals then keep them in step. start() goes through setProject() as well, so a run begins with
 * new players, then fires the power-on event and starts the tick timer. Events raised by program
 * and show players come back to invokeProjectEvent(). Pause, resume and time acceleration are
 * passed on to each of them.
 */
#include "simulation/driversimulator.h"

#include "core/clock.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "simulation/maskplayer.h"
#include "simulation/mediaplayersimulator.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"
#include "simulation/simulationchanneltable.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <cmath>

void DriverSimulator::registerMetaTypes()
{
    qRegisterMetaType<QSharedPointer<ProjectEvent>>("QSharedPointer<ProjectEvent>");
    qRegisterMetaType<DriverSimulator::SimulationStatus>("DriverSimulator::SimulationStatus");
    qRegisterMetaType<QHash<QSharedPointer<ProjectStatus>, bool>>("QHash<QSharedPointer<ProjectStatus>,bool>");
}

DriverSimulator::DriverSimulator(QObject* parent)
    : QObject(parent)
    , m_effectiveScene(QSharedPointer<ProjectScene>::create())
{
    registerMetaTypes();
    connect(&m_timer, &SimulationTimer::timeout, this, &DriverSimulator::timeout);
}

DriverSimulator::~DriverSimulator()
{
    m_timer.stop();
    // The players and media simulators are children of the simulator and go with it.
}

void DriverSimulator::setSimulationStatus(DriverSimulator::SimulationStatus status)
{
    if (m_simulationStatus == status)
        return;
    m_simulationStatus = status;
    emit simulationStatusChanged(status);
}

int DriverSimulator::playerCount() const
{
    return m_scenePlayers.size() + m_maskPlayers.size() + m_programPlayers.size() + m_moviePlayers.size();
}

QList<ConfigElementPlayer*> DriverSimulator::allPlayers() const
{
    QList<ConfigElementPlayer*> players;
    for (ScenePlayer* player : m_scenePlayers)
        players.append(player);
    for (MaskPlayer* player : m_maskPlayers)
        players.append(player);
    for (ProgramPlayer* player : m_programPlayers)
        players.append(player);
    for (MoviePlayer* player : m_moviePlayers)
        players.append(player);
    return players;
}

// Project wiring

void DriverSimulator::retirePlayer(QObject* player)
{
    if (!player)
        return;
    // Disconnecting comes first so that nothing the player still emits reaches the simulator, and
    // pausing stops its timer until the deletion. deleteLater() leaves the object alive until
    // control is back in the event loop, which matters when the removal was set off from one of
    // the player's own signals.
    disconnect(player, nullptr, this, nullptr);
    if (auto* configPlayer = qobject_cast<ConfigElementPlayer*>(player))
        configPlayer->pausePlayer();
    else if (auto* media = qobject_cast<MediaPlayerSimulator*>(player))
        media->pausePlayer();
    player->deleteLater();
}

template <typename Element, typename Player>
void DriverSimulator::removePlayer(QMap<QSharedPointer<Element>, Player*>& players, const QSharedPointer<Element>& element)
{
    retirePlayer(players.take(element));
}

void DriverSimulator::releaseProject()
{
    if (m_project) {
        disconnect(m_project.data(), nullptr, this, nullptr);
        if (const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings())
            disconnect(settings.data(), nullptr, this, nullptr);
    }
    // Only the simulator's own tables are read here: the previous project may be gone.
    for (ConfigElementPlayer* player : allPlayers())
        retirePlayer(player);
    for (MediaPlayerSimulator* media : qAsConst(m_mediaPlayers))
        retirePlayer(media);
    m_scenePlayers.clear();
    m_maskPlayers.clear();
    m_programPlayers.clear();
    m_moviePlayers.clear();
    m_mediaPlayers.clear();
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(m_zones)) {
        if (zone)
            disconnect(zone.data(), nullptr, this, nullptr);
    }
    m_zones.clear();
    m_zoneMasters.clear();
}

void DriverSimulator::setProject(Project* project)
{
    // Stopping comes first, while the old players are still in the tables and can be paused. The
    // state kept from the previous run is then reset, even when the same project is set again.
    stop();
    m_dmxTransmit = false;
    m_analogTransmit = false;
    m_modbusTransmit = false;
    m_analogInputs.clear();
    m_dmxInputValues.clear();
    m_dmxInputStates.clear();
    m_lastWins.clear();
    m_sceneOrigins.clear();
    m_maskOrigins.clear();
    m_programOrigins.clear();
    m_delayOrigins.clear();
    m_sequenceOrigins.clear();
    m_movieOrigins.clear();
    m_pendingDelays.clear();
    m_sunYear = 0;
    m_sunTable.clear();

    // Has to run before m_project changes, as it disconnects the project held until now. When
    // start() passes the same project again, this keeps the connections below from being made
    // twice, which would call each slot twice per signal.
    releaseProject();
    ++m_generation;
    m_project = project;
    m_channels = SimulationChannelTable::forProject(project);
    if (!project)
        return;

    connect(project, &QObject::destroyed, this, [this] { setProject(nullptr); });
    connect(project, &Project::ProjectSceneAdded, this, &DriverSimulator::slotProjectSceneAdded);
    connect(project, &Project::ProjectSceneRemoved, this, &DriverSimulator::slotProjectSceneRemoved);
    connect(project, &Project::ProjectMaskAdded, this, &DriverSimulator::slotProjectMaskAdded);
    connect(project, &Project::ProjectMaskRemoved, this, &DriverSimulator::slotProjectMaskRemoved);
    connect(project, &Project::ProjectProgramAdded, this, &DriverSimulator::slotProjectProgramAdded);
    connect(project, &Project::ProjectProgramRemoved, this, &DriverSimulator::slotProjectProgramRemoved);
    connect(project, &Project::ProjectMovieAdded, this, &DriverSimulator::slotProjectMovieAdded);
    connect(project, &Project::ProjectMovieRemoved, this, &DriverSimulator::slotProjectMovieRemoved);
    connect(project, &Project::ProjectZoneAdded, this, &DriverSimulator::slotProjectZoneAdded);
    connect(project, &Project::ProjectZoneRemoved, this, &DriverSimulator::slotProjectZoneRemoved);
    connect(project, &Project::ProjectElementAdded, this, &DriverSimulator::slotProjectElementAdded);
    connect(project, &Project::ProjectElementsAdded, this, &DriverSimulator::slotProjectElementsAdded);
    connect(project, &Project::ProjectElementRemoved, this, &DriverSimulator::slotProjectElementRemoved);
    connect(project, &Project::projectStatusAdded, this, &DriverSimulator::projectStatusAdded);
    connect(project, &Project::projectStatusRemoved, this, &DriverSimulator::projectStatusRemoved);

    // What the project already holds goes through the same slots as later additions, so both get
    // the same set-up and connections.
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        slotProjectSceneAdded(i);
    for (int i = 0; i < project->getProjectMasksCount(); ++i)
        slotProjectMaskAdded(i);
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        slotProjectProgramAdded(i);
    for (int i = 0; i < project->getProjectMoviesCount(); ++i)
        slotProjectMovieAdded(i);
    for (int i = 0; i < project->getProjectElementsCount(); ++i)
        slotProjectElementAdded(i);

    if (const QSharedPointer<Driver> master = project->getSystemSettings()->getMasterDriver()) {
        // Inputs 0 to 3 of the master driver take their initial state from the configuration: on
        // only if the mode is OnOff and a start value is set. An input in another mode starts off
        // whatever its start value.
        for (int i = 0; i < 4; ++i) {
            if (const QSharedPointer<AnalogInputConfig> config = master->getAnalogInputs()->getInputAtAddress(i))
                analog(ProjectEvent::Driver, 0, i).on =
                    config->getMode() == AnalogInputConfig::OnOff && config->getStartValue();
        }
    }
    for (int i = 0; i < project->getProjectZonesCount(); ++i)
        slotProjectZoneAdded(i);
}

// Returns the new player for the caller to connect, or null for a null element. The simulator is
// its parent, and the current acceleration is set here because setForeignTimeAccel() reaches only
// players already in the tables.
template <typename Element, typename Player>
Player* DriverSimulator::addPlayer(QMap<QSharedPointer<Element>, Player*>& players, const QSharedPointer<Element>& element)
{
    if (!element)
        return nullptr;
    auto* player = new Player(element, m_project, this);
    player->setForeignTimeAccel(m_foreignTimeAccel);
    // An element added twice must not leave two players running: insert() alone would overwrite
    // the old pointer, and that player could keep ticking outside the table.
    retirePlayer(players.value(element));
    players.insert(element, player);
    return player;
}

void DriverSimulator::slotProjectSceneAdded(int index)
{
    if (m_project)
        addPlayer(m_scenePlayers, m_project->getProjectSceneAt(index));
}

void DriverSimulator::slotProjectSceneRemoved(int, QSharedPointer<ProjectScene> scene)
{
    removePlayer(m_scenePlayers, scene);
}

void DriverSimulator::slotProjectMaskAdded(int index)
{
    if (m_project)
        addPlayer(m_maskPlayers, m_project->getProjectMaskAt(index));
}

void DriverSimulator::slotProjectMaskRemoved(int, QSharedPointer<ProjectMask> mask)
{
    removePlayer(m_maskPlayers, mask);
}

void DriverSimulator::slotProjectProgramAdded(int index)
{
    ProgramPlayer* player = m_project ? addPlayer(m_programPlayers, m_project->getProjectProgramAt(index)) : nullptr;
    if (!player)
        return;
    const auto invoke = QOverload<QSharedPointer<ProjectEvent>>::of(&DriverSimulator::invokeProjectEvent);
    connect(player, &ProgramPlayer::stepEvent, this, invoke);
    connect(player, &ProgramPlayer::chainEvent, this, invoke);
}

void DriverSimulator::slotProjectProgramRemoved(int, QSharedPointer<ProjectProgram> program)
{
    removePlayer(m_programPlayers, program);
}

void DriverSimulator::slotProjectMovieAdded(int index)
{
    MoviePlayer* player = m_project ? addPlayer(m_moviePlayers, m_project->getProjectMovieAt(index)) : nullptr;
    if (player)
        connect(player, &MoviePlayer::chainEvent, this,
                QOverload<QSharedPointer<ProjectEvent>>::of(&DriverSimulator::invokeProjectEvent));
}

void DriverSimulator::slotProjectMovieRemoved(int, QSharedPointer<ProjectMovie> movie)
{
    removePlayer(m_moviePlayers, movie);
}

void DriverSimulator::slotProjectZoneAdded(int index)
{
    const QSharedPointer<ProjectZone> zone = m_project ? m_project->getProjectZoneAt(index) : nullptr;
    // A zone already listed is skipped, since a second connection would run zoneMasterChanged()
    // twice for each change.
    if (!zone || m_zones.contains(zone))
        return;
    m_zones.append(zone);
    m_zoneMasters.insert(zone, zone->getMasterValue());
    connect(zone.data(), &ProjectZone::masterValueChanged, this, &DriverSimulator::zoneMasterChanged);
}

void DriverSimulator::zoneMasterChanged()
{
    // The sender is a raw object while the masters are keyed by shared pointer, so the list is
    // searched for the matching one. Outside a signal sender() is null and nothing matches, as
    // null zones are not listed.
    const auto* sender = qobject_cast<ProjectZone*>(QObject::sender());
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(m_zones)) {
        if (zone.data() == sender)
            m_zoneMasters.insert(zone, zone->getMasterValue());
    }
}

void DriverSimulator::slotProjectZoneRemoved(int, QSharedPointer<ProjectZone> zone)
{
    if (!zone)
        return;
    disconnect(zone.data(), nullptr, this, nullptr);
    m_zoneMasters.remove(zone);
    m_zones.removeAll(zone);
}

int DriverSimulator::getZoneMaster(const QSharedPointer<ProjectZone>& zone) const
{
    return m_zoneMasters.value(zone, 255);
}

void DriverSimulator::addMediaPlayer(const QSharedPointer<ProjectElement>& element)
{
    // Elements without a fixture, or with one of another type, get no media simulator, so the
    // other methods treat a missing entry as normal.
    if (!element || !element->getFixture() || element->getFixture()->getType() != Fixture::Multimedia)
        return;
    auto* media = new MediaPlayerSimulator(element, this);
    media->setForeignTimeAccel(m_foreignTimeAccel);
    media->setEffectiveScene(m_effectiveScene);
    media->setCurrentPath(m_currentPath);
    retirePlayer(m_mediaPlayers.value(element));
    m_mediaPlayers.insert(element, media);
}

void DriverSimulator::slotProjectElementAdded(int index)
{
    if (m_project)
        addMediaPlayer(m_project->getProjectElementAt(index));
}

void DriverSimulator::slotProjectElementsAdded(int, QList<QSharedPointer<ProjectElement>> elements)
{
    if (!m_project)
        return;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(elements))
        addMediaPlayer(element);
}

void DriverSimulator::slotProjectElementRemoved(int, QSharedPointer<ProjectElement> element)
{
    retirePlayer(m_mediaPlayers.take(element));
}

void DriverSimulator::setPlayerTracks(QSharedPointer<ProjectElement> element, QList<QString> tracks)
{
    if (MediaPlayerSimulator* media = m_mediaPlayers.value(element))
        media->setTracks(tracks);
}

void DriverSimulator::setPlayerTracks(QSharedPointer<ProjectElement> element, QMap<int, QString> tracks)
{
    if (MediaPlayerSimulator* media = m_mediaPlayers.value(element))
        media->setTracks(tracks);
}

// Run states

void DriverSimulator::start()
{
    m_timer.stop();
    m_pendingDelays.clear();
    {
        // The lock is released at the end of this block because setProject() below calls stop(),
        // which takes it again.
        QMutexLocker lock(&m_effectiveScene->getLock());
        m_effectiveScene->clearScene();
    }
    std::fill(m_output.begin(), m_output.end(), std::uint8_t(0));
    // Setting the same project again replaces the players, so none from an earlier run carries
    // over. It also leaves the status at stopped, which is where a start without a project ends.
    setProject(m_project);
    if (!m_project)
        return;

    // Every status starts as off, and listeners get the full table before the power-on event is
    // run.
    m_stateCond.clear();
    for (int i = 0; i < m_project->getProjectStatusCount(); ++i) {
        if (const QSharedPointer<ProjectStatus> status = m_project->getProjectStatusAt(i))
            m_stateCond.insert(status, false);
    }
    emit stateCondChanged(m_stateCond);
    // setProject() has just copied the masters from the zones; they are dropped again, so
    // getZoneMaster() gives 255 for a zone until a new value is stored.
    m_zoneMasters.clear();

    // Only the first power-on event in project order is run.
    for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i);
        if (event && event->getEventType() == ProjectEvent::PowerOn) {
            invokeProjectEvent(event);
            break;
        }
    }
    timerChanged(QDateTime());
    // The mark is taken after the set-up and the power-on event, so the first tick does not count
    // the time these took.
    m_lastTickTime = Clock::instance()->monotonicMs();
    m_clockCarryMs = 0;
    if (!m_timer.isActive())
        m_timer.start(m_interval);
    setSimulationStatus(SimulationRunning);
}

void DriverSimulator::pause()
{
    // Each player notes whether its timer was running, which lets resume() restart only those.
    for (ConfigElementPlayer* player : allPlayers())
        player->pausePlayer();
    for (MediaPlayerSimulator* media : qAsConst(m_mediaPlayers))
        media->pausePlayer();
    m_timer.stop();
    setSimulationStatus(SimulationPaused);
}

void DriverSimulator::resume()
{
    if (!m_project)
        return;
    for (ConfigElementPlayer* player : allPlayers())
        player->resumePlayer();
    for (MediaPlayerSimulator* media : qAsConst(m_mediaPlayers))
        media->resumePlayer();
    // The mark is renewed so that time spent paused is not measured as part of the next tick.
    m_lastTickTime = Clock::instance()->monotonicMs();
    m_timer.start(m_interval);
    setSimulationStatus(SimulationRunning);
}

void DriverSimulator::stop()
{
    // Stopping passes through the paused status, so a listener of a running simulation sees paused
    // and then stopped. The timers are halted before the output is cleared, so no later tick of
    // theirs fills it again.
    pause();
    {
        QMutexLocker lock(&m_effectiveScene->getLock());
        m_effectiveScene->clearScene();
    }
    std::fill(m_output.begin(), m_output.end(), std::uint8_t(0));
    setSimulationStatus(SimulationStopped);
}

void DriverSimulator::setForeignTimeAccel(float accel)
{
    m_foreignTimeAccel = accel;
    for (ConfigElementPlayer* player : allPlayers())
        player->setForeignTimeAccel(accel);
    for (MediaPlayerSimulator* media : qAsConst(m_mediaPlayers))
        media->setForeignTimeAccel(accel);
}

void DriverSimulator::setCurrentPath(QString path)
{
    const QFileInfo file(path);
    // canonicalPath() is the folder of the file with links resolved, so /a/b/show.x gives /a/b. A
    // file that does not exist clears the path instead of keeping the previous one.
    m_currentPath = file.exists() ? file.canonicalPath() : QString();
    for (MediaPlayerSimulator* media : qAsConst(m_mediaPlayers))
        media->setCurrentPath(m_currentPath);
}

// What runs

QList<QSharedPointer<ProjectScene>> DriverSimulator::getScenesOn() const
{
    QList<QSharedPointer<ProjectScene>> result;
    // The map is sorted by its shared pointer keys, so the result does not follow the project's
    // order. The same holds for the masks, programs and shows below.
    for (auto it = m_scenePlayers.cbegin(); it != m_scenePlayers.cend(); ++it) {
        if (it.value()->isOn())
            result.append(it.key());
    }
    return result;
}

QList<QSharedPointer<ProjectMask>> DriverSimulator::getMasksOn() const
{
    QList<QSharedPointer<ProjectMask>> result;
    for (auto it = m_maskPlayers.cbegin(); it != m_maskPlayers.cend(); ++it) {
        if (it.value()->isOn())
            result.append(it.key());
    }
    return result;
}

QList<QPair<QSharedPointer<ProjectProgram>, QSharedPointer<ProgramStep>>> DriverSimulator::getProgramsOn() const
{
    QList<QPair<QSharedPointer<ProjectProgram>, QSharedPointer<ProgramStep>>> result;
    for (auto it = m_programPlayers.cbegin(); it != m_programPlayers.cend(); ++it) {
        if (it.value()->isOn())
            result.append(qMakePair(it.key(), it.value()->getCurrentProgramStep()));
    }
    return result;
}

DriverSimulator::MoviesOn DriverSimulator::getMoviesOn() const
{
    MoviesOn result;
    for (auto it = m_moviePlayers.cbegin(); it != m_moviePlayers.cend(); ++it) {
        if (!it.value()->isOn())
            continue;
        const QSharedPointer<ProjectMovie>& movie = it.key();
        // The position is in seconds: 2.5 becomes 2500 ms. Fractions of a millisecond are cut off.
        const CumulativeTime position = CumulativeTime::fromMSecs(qint64(double(it.value()->getPosition()) * 1000.0));
        // Widening before the multiplication keeps long shows from overflowing an int: 60000 ms by
        // 50000 frames is 3000000000, above the 2147483647 a 32-bit int holds. A negative frame
        // length counts as 0.
        const CumulativeTime length =
            CumulativeTime::fromMSecs(qint64(std::max(0, movie->getFrameLengthMs())) * movie->getFramesCount());
        result.append(qMakePair(movie, qMakePair(position, length)));
    }
    return result;
}

QList<QSharedPointer<ProjectStatus>> DriverSimulator::getStatusesOn() const
{
    QList<QSharedPointer<ProjectStatus>> result;
    for (auto it = m_stateCond.cbegin(); it != m_stateCond.cend(); ++it) {
        if (it.value())
            result.append(it.key());
    }
    return result;
}

QPair<DriverSimulator::DelaysOn, DriverSimulator::SequencesOn> DriverSimulator::getDelaysSequencesOn() const
{
    QPair<DelaysOn, SequencesOn> result;
    if (!m_project)
        return result;
    // Delays and sequence steps wait in one list, as pairs of milliseconds left and object, and
    // are told apart here by type.
    for (const auto& entry : m_pendingDelays) {
        // QTime covers a single day, so the rest is held between 0 and the day's last millisecond.
        // An entry at -3.2 shows 00:00:00.000, and one at 1500.7 shows 00:00:01.500.
        const QTime remaining = QTime::fromMSecsSinceStartOfDay(
            int(std::clamp(entry.first, 0.0, double(CumulativeTime::msPerDay - 1))));
        const QSharedPointer<ProjectDelay> delay = entry.second.objectCast<ProjectDelay>();
        // The index test keeps a delay that is still waiting but has left the project from being
        // reported as a delay.
        if (delay && m_project->getProjectDelayIndex(delay) != -1) {
            result.first.append(qMakePair(delay, remaining));
            continue;
        }
        const QSharedPointer<ProjectSequenceStep> step = entry.second.objectCast<ProjectSequenceStep>();
        if (!step)
            continue;
        // The pending entry holds only the step, so its sequence is found by searching. The search
        // ends at the first sequence that contains it, so the step is reported once, and a step
        // that no sequence holds any more is left out.
        for (int i = 0; i < m_project->getProjectSequencesCount(); ++i) {
            const QSharedPointer<ProjectSequence> sequence = m_project->getProjectSequenceAt(i);
            if (sequence && sequence->getSequenceStepIndex(step) != -1) {
                result.second.append(qMakePair(sequence, qMakePair(step, remaining)));
                break;
            }
        }
    }
    return result;
}

int DriverSimulator::analogValue(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber) const
{
    // value() gives a default entry for an unknown source or input without adding one, so asking
    // does not change the table.
    return m_analogInputs.value(qMakePair(sourceType, sourceNumber)).value(inputNumber).value;
}

bool DriverSimulator::analogState(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber) const
{
    return m_analogInputs.value(qMakePair(sourceType, sourceNumber)).value(inputNumber).on;
}
