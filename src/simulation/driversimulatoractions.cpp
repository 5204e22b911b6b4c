// Events and their actions, delays, sequences and statuses of the simulator.

#include "simulation/driversimulator.h"

#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "simulation/maskplayer.h"
#include "simulation/movieplayer.h"
#include "simulation/programplayer.h"
#include "simulation/sceneplayer.h"

#include <type_traits>

namespace {

double simulatorStepMs(const QSharedPointer<ProjectDelay>& delay)
{
    const QTime time = delay ? delay->getDelayTime() : QTime();
    return time.isValid() ? double(time.msecsSinceStartOfDay()) : 0.0;
}

QTime simulatorMinute(const QTime& time)
{
    return time.isValid() ? QTime(time.hour(), time.minute()) : QTime(0, 0);
}

float simulatorRisingSeconds(const QSharedPointer<ProjectScene>& scene)
{
    const QTime rising = scene->getRisingTime();
    return rising.isValid() ? float(rising.msecsSinceStartOfDay()) / 1000.0f : 0.0f;
}

} // namespace

// Running events

void DriverSimulator::invokeProjectEvent(QSharedPointer<ProjectEvent> event)
{
    invokeProjectEvent(event, 0);
}

void DriverSimulator::invokeProjectEvent(QSharedPointer<ProjectEvent> event, int value)
{
    if (!event || !m_project)
        return;
    const quint64 generation = m_generation;
    QSharedPointer<ProjectSequence> origin;
    QSharedPointer<ProjectSequenceStep> originStep;
    for (int i = 0; i < m_project->getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = m_project->getProjectSequenceAt(i);
        if (!sequence)
            continue;
        for (int s = 0; s < sequence->getSequenceStepsCount(); ++s) {
            const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(s);
            if (step && step.data() == event.data()) {
                origin = sequence;
                originStep = step;
            }
        }
    }
    QList<QSharedPointer<EventAction>> actions;
    for (int i = 0; i < event->getEventActionsCount(); ++i)
        actions.append(event->getEventActionAt(i));
    for (const QSharedPointer<EventAction>& action : qAsConst(actions)) {
        // An action may end the run (a project removed from under the simulator).
        if (generation != m_generation)
            return;
        invokeEventAction(action, value, origin);
    }
    if (origin && generation == m_generation)
        scheduleNextStep(origin, originStep);
}

void DriverSimulator::invokeEventAction(QSharedPointer<EventAction> action, int value,
                                        QSharedPointer<ProjectSequence> originSequence)
{
    if (!action || !m_project || !actionAllowed(*action))
        return;
    switch (action->getAction()) {
    case EventAction::DMX_TRANSMIT_ON:
        m_dmxTransmit = true;
        break;
    case EventAction::DMX_TRANSMIT_OFF:
        m_dmxTransmit = false;
        break;
    case EventAction::ANALOG_TRANSMIT_ON:
        m_analogTransmit = true;
        break;
    case EventAction::ANALOG_TRANSMIT_OFF:
        m_analogTransmit = false;
        break;
    case EventAction::MODBUS_TRANSMIT_ON:
        m_modbusTransmit = true;
        break;
    case EventAction::MODBUS_TRANSMIT_OFF:
        m_modbusTransmit = false;
        break;
    default:
        break;
    }
    switch (action->getElementType()) {
    case EventAction::ProjectSceneElement:
        runSceneAction(*action, value, originSequence);
        break;
    case EventAction::ProjectMaskElement:
        runMaskAction(*action, value, originSequence);
        break;
    case EventAction::ProjectProgramElement:
        runProgramAction(*action, value, originSequence);
        break;
    case EventAction::ProjectSequenceElement:
        runSequenceAction(*action, originSequence);
        break;
    case EventAction::ProjectDelayElement:
        runDelayAction(*action, originSequence);
        break;
    case EventAction::ProjectStatusElement:
        runStatusAction(*action);
        break;
    case EventAction::ProjectMovieElement:
        runMovieAction(*action, value, originSequence);
        break;
    case EventAction::ProjectZoneElement:
        runZoneAction(*action, value);
        break;
    default:
        break;
    }
}

QTime DriverSimulator::limitTime(int restriction, const QTime& time) const
{
    switch (restriction) {
    case EventAction::Time:
        return time;
    case EventAction::Sunrise:
        return m_currentSunrise.isValid() ? m_currentSunrise.addSecs(getSunriseOffset() * 60) : QTime();
    case EventAction::Sunset:
        return m_currentSunset.isValid() ? m_currentSunset.addSecs(getSunsetOffset() * 60) : QTime();
    default:
        return QTime();
    }
}

bool DriverSimulator::actionAllowed(const EventAction& action) const
{
    const EventAction::StatusMap statuses = action.getStatuses();
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        if (it.value() == EventAction::Ignore || !it.key() || m_project->getProjectStatusIndex(it.key()) < 0)
            continue;
        const bool on = m_stateCond.value(it.key(), false);
        if ((it.value() == EventAction::WhenSet && !on) || (it.value() == EventAction::WhenUnset && on))
            return false;
    }
    if (!action.hasTimeLimits())
        return true;
    // A limit without a time (a sun time on a day without one) leaves its end open.
    QTime start = limitTime(action.getTimeFromRestr(), action.getTimeFrom());
    QTime end = limitTime(action.getTimeToRestr(), action.getTimeTo());
    start = start.isValid() ? simulatorMinute(start) : QTime(0, 0);
    end = end.isValid() ? simulatorMinute(end) : QTime(23, 59);
    const QTime now = simulatorMinute(m_currentDateTime.time());
    if (end < start)
        return !(now > end && now < start);
    return !(now < start || now > end);
}

QSharedPointer<ProjectScene> DriverSimulator::turnOffAllInGroup(const QSharedPointer<ProjectSceneProgramGroup>& group,
                                                                const QSharedPointer<ProjectConfigElement>& element)
{
    QSharedPointer<ProjectScene> result;
    // Elements without a group exclude nothing.
    if (!element || !group)
        return result;
    const auto snapshot = [](const ConfigElementPlayer* player) {
        return QSharedPointer<ProjectScene>::create(*player->getEffectiveScene());
    };
    switch (element->type()) {
    case ProjectConfigElement::Scene:
        for (auto it = m_scenePlayers.cbegin(); it != m_scenePlayers.cend(); ++it) {
            if (it.key() != element && it.key()->getProjectSceneProgramGroup() == group && it.value()->isOn()) {
                result = snapshot(it.value());
                it.value()->off(-1.0f);
            }
        }
        break;
    case ProjectConfigElement::Program:
        for (auto it = m_programPlayers.cbegin(); it != m_programPlayers.cend(); ++it) {
            if (it.key() != element && it.key()->getProjectSceneProgramGroup() == group && it.value()->isOn()) {
                result = snapshot(it.value());
                it.value()->off(false);
            }
        }
        break;
    case ProjectConfigElement::Movie:
        for (auto it = m_moviePlayers.cbegin(); it != m_moviePlayers.cend(); ++it) {
            if (it.key() != element && it.key()->getProjectSceneProgramGroup() == group && it.value()->isOn()) {
                result = snapshot(it.value());
                it.value()->off();
            }
        }
        break;
    default:
        break;
    }
    return result;
}

// Actions by kind of target

void DriverSimulator::runSceneAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectScene> scene = action.getProjectScene();
    ScenePlayer* player = m_scenePlayers.value(scene);
    if (!player)
        return;
    const auto switchOn = [&] {
        const QSharedPointer<ProjectScene> start = turnOffAllInGroup(scene->getProjectSceneProgramGroup(), scene);
        player->on(start);
        m_sceneOrigins.insert(scene, origin);
    };
    switch (action.getAction()) {
    case EventAction::SCENE_ON:
        switchOn();
        break;
    case EventAction::SCENE_SOLO: {
        const QSharedPointer<ProjectScene> start = turnOffAllInGroup(scene->getProjectSceneProgramGroup(), scene);
        const QSharedPointer<ProjectZone> zone = scene->getProjectZone();
        const float fall = simulatorRisingSeconds(scene);
        for (auto it = m_scenePlayers.cbegin(); it != m_scenePlayers.cend(); ++it) {
            if (it.key() != scene && it.key()->getProjectZone() == zone)
                it.value()->off(fall);
        }
        for (auto it = m_programPlayers.cbegin(); it != m_programPlayers.cend(); ++it) {
            if (it.key()->getProjectZone() == zone)
                it.value()->off(false);
        }
        player->on(start);
        m_sceneOrigins.insert(scene, origin);
        break;
    }
    case EventAction::SCENE_TOGGLE:
        if (player->isOnNotFading())
            player->off(-1.0f);
        else
            switchOn();
        break;
    case EventAction::SCENE_OFF:
        player->off(-1.0f);
        break;
    case EventAction::SCENE_PAUSE:
        player->pause();
        break;
    case EventAction::SCENE_RESUME:
        player->resume();
        break;
    case EventAction::SCENE_SET_V:
        player->setMaster(value);
        break;
    case EventAction::SCENE_INC_V:
        player->increase();
        break;
    case EventAction::SCENE_DEC_V:
        player->decrease();
        break;
    default:
        break;
    }
}

void DriverSimulator::runMaskAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectMask> mask = action.getProjectMask();
    MaskPlayer* player = m_maskPlayers.value(mask);
    if (!player)
        return;
    switch (action.getAction()) {
    case EventAction::MASK_ON:
        player->on(QSharedPointer<ProjectScene>());
        m_maskOrigins.insert(mask, origin);
        break;
    case EventAction::MASK_SOLO: {
        const QSharedPointer<ProjectZone> zone = mask->getProjectZone();
        const float fall = simulatorRisingSeconds(mask);
        for (auto it = m_maskPlayers.cbegin(); it != m_maskPlayers.cend(); ++it) {
            if (it.key() != mask && it.key()->getProjectZone() == zone)
                it.value()->off(fall);
        }
        player->on(QSharedPointer<ProjectScene>());
        m_maskOrigins.insert(mask, origin);
        break;
    }
    case EventAction::MASK_TOGGLE:
        if (!player->isOnNotFading())
            m_maskOrigins.insert(mask, origin);
        player->toggle();
        break;
    case EventAction::MASK_OFF:
        player->off(-1.0f);
        break;
    case EventAction::MASK_PAUSE:
        player->pause();
        break;
    case EventAction::MASK_RESUME:
        player->resume();
        break;
    case EventAction::MASK_SET_V:
        player->setMaster(value);
        break;
    case EventAction::MASK_INC_V:
        player->increase();
        break;
    case EventAction::MASK_DEC_V:
        player->decrease();
        break;
    default:
        break;
    }
}

void DriverSimulator::runProgramAction(const EventAction& action, int value,
                                       const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectProgram> program = action.getProjectProgram();
    ProgramPlayer* player = m_programPlayers.value(program);
    if (!player)
        return;
    const auto switchOn = [&] {
        const QSharedPointer<ProjectScene> start = turnOffAllInGroup(program->getProjectSceneProgramGroup(), program);
        player->on(start);
        m_programOrigins.insert(program, origin);
    };
    switch (action.getAction()) {
    case EventAction::PROGRAM_ON:
        switchOn();
        break;
    case EventAction::PROGRAM_SOLO: {
        const QSharedPointer<ProjectScene> start = turnOffAllInGroup(program->getProjectSceneProgramGroup(), program);
        const QSharedPointer<ProjectZone> zone = program->getProjectZone();
        for (auto it = m_scenePlayers.cbegin(); it != m_scenePlayers.cend(); ++it) {
            if (it.key()->getProjectZone() == zone)
                it.value()->off(-1.0f);
        }
        for (auto it = m_programPlayers.cbegin(); it != m_programPlayers.cend(); ++it) {
            if (it.key() != program && it.key()->getProjectZone() == zone)
                it.value()->off(false);
        }
        player->on(start);
        m_programOrigins.insert(program, origin);
        break;
    }
    case EventAction::PROGRAM_TOGGLE:
        if (player->isOn())
            player->off(false);
        else
            switchOn();
        break;
    case EventAction::PROGRAM_OFF:
        player->off(false);
        break;
    case EventAction::PROGRAM_PAUSE:
        player->pause();
        break;
    case EventAction::PROGRAM_RESTART:
        player->restart();
        break;
    case EventAction::PROGRAM_SET_MASTER:
        player->setMaster(value);
        break;
    case EventAction::PROGRAM_INC_MASTER:
        player->increase();
        break;
    case EventAction::PROGRAM_DEC_MASTER:
        player->decrease();
        break;
    case EventAction::PROGRAM_SET_ACCEL:
        player->setAccel(value);
        break;
    case EventAction::PROGRAM_INC_ACCEL:
        player->increaseAccel();
        break;
    case EventAction::PROGRAM_DEC_ACCEL:
        player->decreaseAccel();
        break;
    case EventAction::PROGRAM_NEXT_STEP:
        player->next();
        break;
    case EventAction::PROGRAM_PREV_STEP:
        player->prev();
        break;
    default:
        break;
    }
}

void DriverSimulator::runSequenceAction(const EventAction& action, const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectSequence> sequence = action.getProjectSequence();
    if (!sequence)
        return;
    const int count = sequence->getSequenceStepsCount();
    switch (action.getAction()) {
    case EventAction::SEQUENCE_START:
        if (count > 0 && !isSequenceOn(sequence)) {
            addDelay(sequence->getSequenceStepAt(0), 0.0);
            m_sequenceOrigins.insert(sequence, origin);
        }
        break;
    case EventAction::SEQUENCE_STOP: {
        for (int i = 0; i < count; ++i)
            removeDelay(sequence->getSequenceStepAt(i));
        // Whatever this sequence switched on goes off with it.
        const auto started = [&sequence](const auto& origins) {
            QList<typename std::decay_t<decltype(origins)>::key_type> keys;
            for (auto it = origins.cbegin(); it != origins.cend(); ++it) {
                if (it.value() == sequence)
                    keys.append(it.key());
            }
            return keys;
        };
        for (const auto& scene : started(m_sceneOrigins)) {
            if (ScenePlayer* player = m_scenePlayers.value(scene))
                player->off(-1.0f);
            m_sceneOrigins.remove(scene);
        }
        for (const auto& mask : started(m_maskOrigins)) {
            if (MaskPlayer* player = m_maskPlayers.value(mask))
                player->off(-1.0f);
            m_maskOrigins.remove(mask);
        }
        for (const auto& program : started(m_programOrigins)) {
            if (ProgramPlayer* player = m_programPlayers.value(program))
                player->off(false);
            m_programOrigins.remove(program);
        }
        for (const auto& delay : started(m_delayOrigins)) {
            removeDelay(delay);
            m_delayOrigins.remove(delay);
        }
        for (const auto& started_sequence : started(m_sequenceOrigins)) {
            for (int i = 0; i < started_sequence->getSequenceStepsCount(); ++i)
                removeDelay(started_sequence->getSequenceStepAt(i));
            m_sequenceOrigins.remove(started_sequence);
        }
        for (const auto& movie : started(m_movieOrigins)) {
            if (MoviePlayer* player = m_moviePlayers.value(movie))
                player->off();
            m_movieOrigins.remove(movie);
        }
        break;
    }
    case EventAction::SEQUENCE_OFF:
        for (int i = 0; i < count; ++i)
            removeDelay(sequence->getSequenceStepAt(i));
        break;
    case EventAction::SEQUENCE_NEXT:
        stepSequence(sequence, true);
        break;
    case EventAction::SEQUENCE_PREVOIUS:
        stepSequence(sequence, false);
        break;
    default:
        break;
    }
}

void DriverSimulator::stepSequence(const QSharedPointer<ProjectSequence>& sequence, bool forward)
{
    const int count = sequence->getSequenceStepsCount();
    int pending = -1;
    for (int i = 0; i < count && pending < 0; ++i) {
        if (isDelayPending(sequence->getSequenceStepAt(i)))
            pending = i;
    }
    if (pending < 0)
        return;
    removeDelay(sequence->getSequenceStepAt(pending));
    if (forward) {
        invokeProjectEvent(sequence->getSequenceStepAt(pending));
        return;
    }
    if (pending == 0) {
        invokeProjectEvent(sequence->getSequenceStepAt(0));
    } else if (pending == 1) {
        addDelay(sequence->getSequenceStepAt(0), 0.0);
    } else {
        invokeProjectEvent(sequence->getSequenceStepAt(pending - 2));
    }
}

void DriverSimulator::scheduleNextStep(const QSharedPointer<ProjectSequence>& sequence,
                                       const QSharedPointer<ProjectSequenceStep>& step)
{
    const int count = sequence->getSequenceStepsCount();
    const int index = sequence->getSequenceStepIndex(step);
    if (index < 0)
        return;
    if (index < count - 1)
        addDelayMs(sequence->getSequenceStepAt(index + 1), simulatorStepMs(step));
    else if (sequence->isLooped() && count > 1)
        addDelay(sequence->getSequenceStepAt(0), 0.0);
}

void DriverSimulator::runDelayAction(const EventAction& action, const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectDelay> delay = action.getProjectDelay();
    if (!delay)
        return;
    switch (action.getAction()) {
    case EventAction::DELAY_ON:
        if (!isDelayPending(delay)) {
            addDelay(delay, -1.0);
            m_delayOrigins.insert(delay, origin);
        }
        break;
    case EventAction::DELAY_OFF:
        removeDelay(delay);
        break;
    case EventAction::DELAY_RESTART:
        if (isDelayPending(delay)) {
            addDelay(delay, -1.0);
            m_delayOrigins.insert(delay, origin);
        }
        break;
    default:
        break;
    }
}

void DriverSimulator::runStatusAction(const EventAction& action)
{
    const QSharedPointer<ProjectStatus> status = action.getProjectStatus();
    if (!status)
        return;
    switch (action.getAction()) {
    case EventAction::STATUS_ON:
        setStatus(status, true);
        break;
    case EventAction::STATUS_OFF:
        setStatus(status, false);
        break;
    case EventAction::STATUS_TOGGLE:
        setStatus(status, !m_stateCond.value(status, false));
        break;
    case EventAction::STATUS_SOLO:
        for (int i = 0; i < m_project->getProjectStatusCount(); ++i) {
            if (const QSharedPointer<ProjectStatus> other = m_project->getProjectStatusAt(i))
                m_stateCond.insert(other, false);
        }
        m_stateCond.insert(status, true);
        break;
    default:
        return;
    }
    emit stateCondChanged(m_stateCond);
}

void DriverSimulator::setStatus(const QSharedPointer<ProjectStatus>& status, bool on)
{
    m_stateCond.insert(status, on);
    const QSharedPointer<ProjectSceneProgramGroup> group = status->getProjectSceneProgramGroup();
    if (!on || !group)
        return;
    for (int i = 0; i < m_project->getProjectStatusCount(); ++i) {
        const QSharedPointer<ProjectStatus> other = m_project->getProjectStatusAt(i);
        if (other && other != status && other->getProjectSceneProgramGroup() == group)
            m_stateCond.insert(other, false);
    }
}

void DriverSimulator::runMovieAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin)
{
    const QSharedPointer<ProjectMovie> movie = action.getProjectMovie();
    MoviePlayer* player = m_moviePlayers.value(movie);
    if (!player)
        return;
    const auto play = [&] {
        turnOffAllInGroup(movie->getProjectSceneProgramGroup(), movie);
        player->on(QSharedPointer<ProjectScene>());
        m_movieOrigins.insert(movie, origin);
    };
    switch (action.getAction()) {
    case EventAction::MOVIE_PLAY:
        play();
        break;
    case EventAction::MOVIE_SOLO:
        play();
        for (ScenePlayer* other : qAsConst(m_scenePlayers))
            other->off(0.0f);
        for (MaskPlayer* other : qAsConst(m_maskPlayers))
            other->off(0.0f);
        for (ProgramPlayer* other : qAsConst(m_programPlayers))
            other->off(true);
        for (MoviePlayer* other : qAsConst(m_moviePlayers)) {
            if (other != player)
                other->off();
        }
        break;
    case EventAction::MOVIE_TOGGLE:
        if (player->isOn())
            player->off();
        else
            play();
        break;
    case EventAction::MOVIE_PAUSE:
        player->pause();
        break;
    case EventAction::MOVIE_STOP:
        player->off();
        break;
    case EventAction::MOVIE_RESTART:
        player->restart();
        break;
    case EventAction::MOVIE_SET_MASTER:
        player->setMaster(value);
        break;
    case EventAction::MOVIE_SET_ACCEL:
        player->setAccel(value);
        break;
    case EventAction::MOVIE_INC_MASTER:
        player->increase();
        break;
    case EventAction::MOVIE_DEC_MASTER:
        player->decrease();
        break;
    case EventAction::MOVIE_INC_ACCEL:
        player->increaseAccel();
        break;
    case EventAction::MOVIE_DEC_ACCEL:
        player->decreaseAccel();
        break;
    default:
        break;
    }
}

void DriverSimulator::runZoneAction(const EventAction& action, int value)
{
    const QSharedPointer<ProjectZone> zone = action.getProjectZone();
    if (!zone || !m_zones.contains(zone))
        return;
    switch (action.getAction()) {
    case EventAction::ZONE_SET_MASTER:
        m_zoneMasters.insert(zone, value);
        break;
    case EventAction::ZONE_INC_MASTER:
        m_zoneMasters.insert(zone, qBound(0, m_zoneMasters.value(zone, 255) + 1, 255));
        break;
    case EventAction::ZONE_DEC_MASTER:
        m_zoneMasters.insert(zone, qBound(0, m_zoneMasters.value(zone, 255) - 1, 255));
        break;
    case EventAction::ZONE_ALL_OFF:
        for (auto it = m_scenePlayers.cbegin(); it != m_scenePlayers.cend(); ++it) {
            if (it.key()->getProjectZone() == zone)
                it.value()->off(-1.0f);
        }
        for (auto it = m_programPlayers.cbegin(); it != m_programPlayers.cend(); ++it) {
            if (it.key()->getProjectZone() == zone)
                it.value()->off(false);
        }
        break;
    default:
        break;
    }
}

// Delays

void DriverSimulator::addDelay(QSharedPointer<ProjectDelay> delay, double delayTime)
{
    addDelayMs(delay, delayTime >= 0 ? delayTime * 1000.0 : -1.0);
}

void DriverSimulator::addDelayMs(const QSharedPointer<ProjectDelay>& delay, double delayMs)
{
    if (!delay)
        return;
    const double timeMs = delayMs >= 0 ? delayMs : simulatorStepMs(delay);
    removeDelay(delay);
    m_pendingDelays.append(qMakePair(timeMs, delay.staticCast<ProjectEvent>()));
}

void DriverSimulator::removeDelay(QSharedPointer<ProjectDelay> delay)
{
    if (!delay)
        return;
    const ProjectEvent* target = delay.data();
    for (int i = m_pendingDelays.size() - 1; i >= 0; --i) {
        const ProjectEvent* entry = m_pendingDelays.at(i).second.data();
        if (!entry || entry == target)
            m_pendingDelays.removeAt(i);
    }
}

bool DriverSimulator::isDelayPending(QSharedPointer<ProjectDelay> delay) const
{
    if (!delay)
        return false;
    for (const auto& entry : m_pendingDelays) {
        if (entry.second.data() == delay.data())
            return true;
    }
    return false;
}

bool DriverSimulator::isSequenceOn(QSharedPointer<ProjectSequence> sequence) const
{
    if (!sequence)
        return false;
    for (int i = 0; i < sequence->getSequenceStepsCount(); ++i) {
        if (isDelayPending(sequence->getSequenceStepAt(i)))
            return true;
    }
    return false;
}

// Statuses

void DriverSimulator::setStateCond(QHash<QSharedPointer<ProjectStatus>, bool> stateCond)
{
    m_stateCond = stateCond;
    emit stateCondChanged(m_stateCond);
}

void DriverSimulator::projectStatusAdded(int index)
{
    if (!m_project)
        return;
    const QSharedPointer<ProjectStatus> status = m_project->getProjectStatusAt(index);
    if (!status || m_stateCond.contains(status))
        return;
    m_stateCond.insert(status, false);
    emit stateCondChanged(m_stateCond);
}

void DriverSimulator::projectStatusRemoved(int, QSharedPointer<ProjectStatus> status)
{
    if (!m_project || !m_stateCond.contains(status))
        return;
    m_stateCond.remove(status);
    emit stateCondChanged(m_stateCond);
}
