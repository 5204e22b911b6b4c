/*
 * Runs a program as a state machine over one clock, m_stateMs, which counts the time in the
 * current state. timeout() guards runTick(), which spends the elapsed time on as many states as it
 * covers and then calls output() to mix, master and publish the channels. m_mix keeps the values
 * before the masters, and beginFadeOut() copies them as the start of a fade. Control calls such as
 * on(), off() and prev() change the state first and then run a tick, so their effect does not wait
 * for the timer.
 */
#include "simulation/programplayer.h"

#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "simulation/simulationchanneltable.h"

#include <QTime>

#include <algorithm>
#include <cstring>

namespace {

// Reads a time of day as a duration: 00:00:02.500 gives 2500, an invalid time 0.
double programPlayerMs(const QTime& time)
{
    return time.isValid() ? double(time.msecsSinceStartOfDay()) : 0.0;
}

void programPlayerValues(ProjectScene* scene, int universe, std::uint8_t* values)
{
    std::memset(values, 0, SimulationChannelTable::channelsPerUniverse);
    if (!scene)
        return;
    {
        // The lock covers the copy only; the zone is then applied to the caller's own buffer.
        QMutexLocker lock(&scene->getLock());
        if (const unsigned char* block = scene->getDriverChannelsArray(universe))
            std::memcpy(values, block, SimulationChannelTable::channelsPerUniverse);
    }
    SimulationChannelTable::applyZone(scene->getProjectZone().data(), universe, values);
}

} // namespace

ProgramPlayer::ProgramPlayer(QSharedPointer<ProjectProgram> program, Project* project, QObject* parent)
    : ConfigElementPlayer(project, 30, parent)
    , m_program(program)
{
    // Gives the getters a step to report before the program is started; the state stays Off.
    if (m_program && !m_program->isEmpty()) {
        m_currentStep = m_program->getStep(0);
        m_stepIndex = 0;
    }
    if (m_program)
        connect(m_program.data(), &ProjectProgram::programStepAdded, this, &ProgramPlayer::stepAdded);
}

ProgramPlayer::~ProgramPlayer() = default;

QSharedPointer<ProjectConfigElement> ProgramPlayer::configElement() const
{
    return m_program;
}

void ProgramPlayer::emitStepEvent()
{
    if (m_currentStep)
        emit stepEvent(m_currentStep->getProjectEvent());
}

void ProgramPlayer::beginFadeOut(State state)
{
    // The values before the masters are taken because output() applies the masters to the fade
    // again. During a fade m_mix holds the level already reached, so breaking off a program that
    // is ending goes on from there without a jump.
    m_fadeSource = m_mix;
    m_state = state;
    m_stateMs = 0;
}

void ProgramPlayer::timeout()
{
    if (m_state == Off || !m_currentStep || !m_project || !m_program)
        return;
    // Tells next() that it is called from within a tick, so that it does not start another one
    // inside it.
    m_inTick = true;
    runTick();
    m_inTick = false;
}

void ProgramPlayer::runTick()
{
    const float speed = ProjectProgram::speedFromInt(m_accel) * ProjectProgram::speedFromInt(m_program->getSpeed());
    m_stateMs += elapsedMs() * double(speed);

    // A pass whose steps take no time is run at most once per tick.
    const int stepCount = m_program->getStepCount();
    int stepsPassed = 0;
    double passTime = 0;
    // Each round uses up one state's time and carries the rest over. With a switch-in of 1000 ms
    // and a step time of 2000 ms, 3500 ms leave 2500 for the step, and the next step starts with
    // 500 ms already spent.
    for (;;) {
        if (!m_currentStep)
            return;
        const double switchIn = programPlayerMs(m_currentStep->getSwitchInTime());
        const double stepTime = programPlayerMs(m_currentStep->getStepTime());
        if (m_state == SwitchingIn) {
            if (m_stateMs <= switchIn)
                break;
            m_state = Step;
            m_stateMs -= switchIn;
        }
        if (m_state == Step) {
            if (m_currentStep->getInfiniteTime() || m_stateMs <= stepTime)
                break;
            // A whole pass that took no time would repeat without end, so the loop stops here and
            // drops the remaining time.
            if (stepsPassed >= stepCount && passTime <= 0) {
                m_stateMs = 0;
                break;
            }
            // The pass did take time, so counting starts afresh and a long tick may cover several
            // passes.
            if (stepsPassed >= stepCount) {
                stepsPassed = 0;
                passTime = 0;
            }
            ++stepsPassed;
            passTime += switchIn + stepTime;
            // next() sets m_stateMs to 0, so the rest is worked out before the call and put back
            // after it. If next() began the end fade, the rest counts towards that fade.
            const double rest = m_stateMs - stepTime;
            next();
            m_stateMs = rest;
            continue;
        }
        if (m_state == Ending && m_stateMs > programPlayerMs(m_program->getEndTime())) {
            finish();
            return;
        }
        if (m_state == Breaking && m_stateMs > programPlayerMs(m_program->getBrkTime())) {
            finish();
            return;
        }
        break;
    }
    output();
}

void ProgramPlayer::finish()
{
    stopTimer();
    m_state = Off;
    clearOutput();
    // Leaves no old values from which a later fade out could start.
    std::fill(m_mix.begin(), m_mix.end(), std::uint8_t(0));
    // Comes after the state is Off, so a receiver can start this player again at once.
    emit chainEvent(m_program ? m_program->getChainEvent() : QSharedPointer<ProjectEvent>());
}

float ProgramPlayer::proportion() const
{
    // Up to a millisecond a fade counts as none.
    const auto rising = [this](const QTime& length) {
        const double ms = programPlayerMs(length);
        return ms > 1.0 ? std::min(1.0f, float(m_stateMs / ms)) : 1.0f;
    };
    // 500 ms into a fade of 2000 ms gives 0.75. A fade that counts as none stays at the full share
    // until runTick() finishes the program.
    const auto falling = [this](const QTime& length) {
        const double ms = programPlayerMs(length);
        return ms > 1.0 ? std::max(0.0f, 1.0f - float(m_stateMs / ms)) : 1.0f;
    };
    switch (m_state) {
    case SwitchingIn:
        return rising(m_currentStep->getSwitchInTime());
    case Ending:
        return falling(m_program->getEndTime());
    case Breaking:
        return falling(m_program->getBrkTime());
    default:
        return 1.0f;
    }
}

void ProgramPlayer::output()
{
    const int universes = prepareOutput();
    const size_t size = size_t(universes) * SimulationChannelTable::channelsPerUniverse;
    // The number of universes can differ from the last tick's; bytes added by growing start at 0.
    // The fade source needs the same size, as it was copied from an earlier mix.
    m_mix.resize(size, 0);
    const bool fading = m_state == Ending || m_state == Breaking;
    if (fading)
        m_fadeSource.resize(size, 0);
    const float p = proportion();
    const float k = float(double(m_master) / 255.0 * double(float(m_program->getMasterValue()) / 255.0f));
    ProjectZone* zone = m_program->getProjectZone().data();
    ProjectScene* target = m_currentStep->getProjectScene().data();
    beginInputs(universes);
    m_inputs.addFlag(fading);
    m_inputs.addLevel(p);
    m_inputs.addLevel(k);
    m_inputs.addZone(zone);
    if (fading) {
        m_inputs.addBytes(m_fadeSource.data(), size);
    } else {
        m_inputs.addScene(target);
        // At the full share the previous step's values drop out of the mix.
        if (p != 1.0f)
            m_inputs.addScene(m_fromScene.data());
    }
    // m_output and m_mix still hold the values of these same inputs, so a fade out begun later
    // starts from the right levels.
    if (m_inputs.unchanged())
        return;
    SimulationChannelTable* table = channelTable();
    std::uint8_t t[SimulationChannelTable::channelsPerUniverse];
    std::uint8_t f[SimulationChannelTable::channelsPerUniverse];
    std::uint8_t inZone[SimulationChannelTable::channelsPerUniverse];
    for (int u = 0; u < universes; ++u) {
        const SimulationChannelTable::Universe& info = table->universe(u);
        if (!info.hasController)
            continue;
        const size_t base = size_t(u) * SimulationChannelTable::channelsPerUniverse;
        std::uint8_t* out = m_output.data() + base;
        std::uint8_t* mix = m_mix.data() + base;
        SimulationChannelTable::zoneFlags(zone, u, inZone);
        if (fading) {
            const std::uint8_t* source = m_fadeSource.data() + base;
            for (int c = 0; c < SimulationChannelTable::channelsPerUniverse; ++c) {
                // Unlike the crossfade below, a fade out is not held within the linear limits, so
                // it can go down to 0.
                int value = inZone[c] ? int(float(source[c]) * p) : 0;
                mix[c] = std::uint8_t(value);
                if (info.masterable[size_t(c)])
                    value = int(float(value) * k);
                out[c] = std::uint8_t(std::clamp(value, 0, 255));
            }
            continue;
        }
        programPlayerValues(target, u, t);
        programPlayerValues(m_fromScene.data(), u, f);
        for (int c = 0; c < SimulationChannelTable::channelsPerUniverse; ++c) {
            const int lo = info.linearMin[size_t(c)];
            const int hi = info.linearMax[size_t(c)];
            // Both ends are brought into the channel's limits before mixing. std::clamp requires
            // linearMin not to exceed linearMax.
            const int tv = std::clamp(int(t[c]), lo, hi);
            const int fv = std::clamp(int(f[c]), lo, hi);
            // From 100 to 200 at a share of 0.25 gives 125. The mix stores 125, while a k of 0.5
            // sends out 62 on a masterable channel.
            int value = inZone[c] ? int(float(tv - fv) * p + float(fv)) : 0;
            mix[c] = std::uint8_t(std::clamp(value, 0, 255));
            if (info.masterable[size_t(c)])
                value = int(float(value) * k);
            out[c] = std::uint8_t(std::clamp(value, 0, 255));
        }
    }
    publishOutput(false);
}

void ProgramPlayer::on(int stepIndex, QSharedPointer<ProjectScene> groupScene)
{
    // A program that is already on ignores the step and the scene: a paused one goes on where it
    // was, and one that is breaking off keeps fading.
    if (m_state != Off) {
        startTimer();
        timeout();
        return;
    }
    startAt(stepIndex, groupScene);
}

// Starts afresh whatever the state was, which restart() relies on. The step's event goes out
// before the step's first values.
void ProgramPlayer::startAt(int stepIndex, const QSharedPointer<ProjectScene>& fromScene)
{
    m_currentStep = m_program ? m_program->getStep(stepIndex) : QSharedPointer<ProgramStep>();
    m_fromScene = fromScene;
    m_stepIndex = stepIndex;
    m_repeatsDone = 0;
    m_state = SwitchingIn;
    m_stateMs = 0;
    emitStepEvent();
    startTimer();
    timeout();
}

void ProgramPlayer::off(bool force)
{
    if (m_state == Off)
        return;
    beginFadeOut(Breaking);
    // Puts the clock at the end of the break time. With a break of 2000 ms, a tick of 20 ms
    // reaches 2020 and finishes the program.
    if (force && m_program)
        m_stateMs = programPlayerMs(m_program->getBrkTime());
    timeout();
}

void ProgramPlayer::toggle()
{
    if (m_state == Off) {
        on();
    } else if (isTimerActive()) {
        beginFadeOut(Breaking);
        timeout();
    } else {
        // The program is on but its timer is stopped, so it is set going again rather than broken
        // off.
        on();
    }
}

void ProgramPlayer::next()
{
    if (m_state == Off) {
        on();
        return;
    }
    const int count = m_program ? m_program->getStepCount() : 0;
    m_stateMs = 0;
    if (count == 0)
        return;
    // Steps removed while playing: an index past the end counts as the last step.
    const int index = std::clamp(m_stepIndex, 0, count - 1);
    const QSharedPointer<ProjectScene> shown = m_currentStep ? m_currentStep->getProjectScene() : nullptr;
    if (index < count - 1) {
        m_stepIndex = index + 1;
    } else if (m_repeatsDone >= m_program->getRepeat() - 1 && !m_program->isLooped()) {
        m_stepIndex = index;
        // The last step stays current during the end fade, and no step event is sent.
        beginFadeOut(Ending);
        return;
    } else {
        ++m_repeatsDone;
        m_stepIndex = 0;
    }
    m_fromScene = shown;
    m_currentStep = m_program->getStep(m_stepIndex);
    m_state = SwitchingIn;
    emitStepEvent();
    if (!m_inTick)
        timeout();
}

void ProgramPlayer::prev()
{
    if (!m_program || m_program->isEmpty())
        return;
    const int count = m_program->getStepCount();
    if (m_state == Off) {
        on(count - 1);
        return;
    }
    // There is nothing before the first step unless the program loops, so going back from it
    // breaks the program off.
    if (m_stepIndex <= 0 && !m_program->isLooped()) {
        beginFadeOut(Breaking);
        timeout();
        return;
    }
    // Never past the last step, also after steps were removed.
    int index = std::min(m_stepIndex, count) - 1;
    if (index < 0)
        index = count - 1;
    m_fromScene = m_currentStep ? m_currentStep->getProjectScene() : nullptr;
    m_stepIndex = index;
    m_currentStep = m_program->getStep(index);
    m_state = SwitchingIn;
    m_stateMs = 0;
    emitStepEvent();
    timeout();
}

void ProgramPlayer::restart()
{
    // Does nothing while off. Otherwise step 0 fades up from 0, and a paused program runs again.
    if (m_state != Off && m_program)
        startAt(0, QSharedPointer<ProjectScene>());
}

void ProgramPlayer::pause()
{
    stopTimer();
}

void ProgramPlayer::resume()
{
    if (isOn())
        startTimer();
}

void ProgramPlayer::stepAdded(int index)
{
    // Matters only while there is no current step, as in a program that was empty; timeout() does
    // nothing without one.
    if (m_currentStep || !m_program)
        return;
    m_currentStep = m_program->getStep(index);
    m_stepIndex = index;
}

QSharedPointer<ProgramStep> ProgramPlayer::getNextStep() const
{
    if (!isProgramValid())
        return {};
    const int count = m_program->getStepCount();
    // Looks the step up in the program instead of using m_stepIndex, which goes stale when steps
    // are added or removed. A step that is not found leads to the first one.
    const int index = m_currentStep ? m_program->getStepIndex(m_currentStep) : -1;
    if (index < 0)
        return m_program->getStep(0);
    if (index + 1 < count)
        return m_program->getStep(index + 1);
    // Wraps from the last step to the first: index 2 of 3 gives 0.
    return m_program->isLooped() ? m_program->getStep((index + 1) % count) : QSharedPointer<ProgramStep>();
}

QSharedPointer<ProgramStep> ProgramPlayer::getPrevStep() const
{
    if (!isProgramValid())
        return {};
    const int index = m_currentStep ? m_program->getStepIndex(m_currentStep) : -1;
    if (index < 0)
        return m_program->getLastStep();
    if (index > 0)
        return m_program->getStep(index - 1);
    return m_program->isLooped() ? m_program->getLastStep() : QSharedPointer<ProgramStep>();
}

bool ProgramPlayer::isFirstStep() const
{
    return isProgramValid() && m_currentStep && m_currentStep == m_program->getStep(0);
}

bool ProgramPlayer::isLastStep() const
{
    return isProgramValid() && m_currentStep && m_currentStep == m_program->getLastStep();
}

bool ProgramPlayer::isProgramValid() const
{
    // Once this holds, callers may use m_program without a null check and count on at least one
    // step.
    return m_program && !m_program->isEmpty();
}
