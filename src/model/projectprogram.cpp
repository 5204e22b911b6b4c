/*
 * Plays a list of timed steps, each a switch-in followed by a hold, and works out channel values
 * at a moment by fading from the previous step's scene into the current one. getValue answers for
 * one channel, fillProgramScene fills a scene, and the two channelValues functions fill whole
 * frames. getValue and channelValues find their step in milliseconds through stepAt, while
 * fillProgramScene works in seconds through getProgramStepAtTime, which also knows the end fade.
 * For whole frames, frameAt decides once per moment what happens and Frame::value applies that to
 * each channel.
 */
#include "model/projectprogram.h"

#include "model/childlist.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/universechannels.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Milliseconds of a duration; an invalid time counts as 0.
int projectProgramMs(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() : 0;
}

float projectProgramSeconds(const QTime& time)
{
    return float(projectProgramMs(time)) / 1000.0f;
}

unsigned char projectProgramClamp(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// 0 without a project or settings, so loops over universes simply do not run. The limit of 256
// keeps each universe index within an unsigned char.
int projectProgramUniverseCount(const Project* project)
{
    if (!project || !project->getSystemSettings())
        return 0;
    return std::clamp(project->getSystemSettings()->getDmxUniverseCount(), 0, 256);
}

// A crossfade of `sw` ms at `u` ms from `previous` into `current`, each part rounded.
unsigned char projectProgramCrossfade(int current, int previous, int u, int sw)
{
    // `sw` must be above 0; frameAt chooses a fade only then.
    const double step = 1.0 / sw;
    // From 100 to 200 at 250 of 1000 ms: 50 + 75 = 125. Rounding each part can overshoot: 255 to
    // 255 at the halfway point gives 128 + 128 = 256, which the clamp brings back to 255.
    return projectProgramClamp(qRound(current * (u * step)) + qRound(previous * ((sw - u) * step)));
}

unsigned char projectProgramFadeIn(int current, int u, int sw)
{
    return projectProgramClamp(qRound(current * (u * (1.0 / sw))));
}

} // namespace

ProjectProgram::ProjectProgram(const QString& driverType)
    : ProjectConfigElement(nullptr)
{
    Q_UNUSED(driverType)
    setName(tr("unnamed program"));
}

// The copy shares zone, group and chain event with the source but gets step objects of its own.
// Whether the scenes are duplicated too is left to the step's constructor, which receives the
// flag, the project and the undo command. Null steps are kept so that step indexes match the
// source.
ProjectProgram::ProjectProgram(const ProjectProgram& other, bool duplicateScenes, Project* project, QUndoCommand* parentCommand)
    : ProjectConfigElement(other)
    , m_zone(other.m_zone)
    , m_group(other.m_group)
    , m_chainEvent(other.m_chainEvent)
    , m_brkTime(other.m_brkTime)
    , m_endTime(other.m_endTime)
    , m_repeat(other.m_repeat)
    , m_loop(other.m_loop)
    , m_masterValue(other.m_masterValue)
    , m_accel(other.m_accel)
    , m_forceSend(other.m_forceSend)
    , m_audioFileName(other.m_audioFileName)
{
    for (const QSharedPointer<ProgramStep>& step : other.m_steps) {
        if (step)
            m_steps.append(QSharedPointer<ProgramStep>::create(*step, duplicateScenes, project, parentCommand));
        else
            m_steps.append(step);
    }
}

ProjectProgram::~ProjectProgram() = default;

void ProjectProgram::setForceSend(bool forceSend)
{
    if (changeField(m_forceSend, forceSend))
        emit forceSendChanged(forceSend);
}

void ProjectProgram::setAudioFileName(const QString& fileName)
{
    // Files keep only the name: the same file found in another folder is no change.
    const bool otherFile = QFileInfo(m_audioFileName).fileName() != QFileInfo(fileName).fileName();
    // Stored even when only the folder differs, so the path stays current although no signal goes
    // out.
    m_audioFileName = fileName;
    if (otherFile)
        emit audioFileNameChanged(fileName);
}

void ProjectProgram::setProjectZone(QSharedPointer<ProjectZone> zone)
{
    if (changeField(m_zone, zone))
        emit projectZoneChanged(zone);
}

void ProjectProgram::setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    if (changeField(m_group, group))
        emit ProjectSceneProgramGroupChanged(group);
}

void ProjectProgram::setChainEvent(QSharedPointer<ProjectEvent> event)
{
    if (changeField(m_chainEvent, event))
        emit chainEventChanged(event);
}

void ProjectProgram::setBrkTime(QTime time)
{
    if (changeField(m_brkTime, time))
        emit brkTimeChanged(time);
}

void ProjectProgram::setEndTime(QTime time)
{
    if (changeField(m_endTime, time))
        emit endTimeChanged(time);
}

void ProjectProgram::setRepeat(int repeat)
{
    if (changeField(m_repeat, repeat))
        emit repeatChanged(repeat);
}

void ProjectProgram::setLoopProgram(bool loop)
{
    if (changeField(m_loop, loop))
        emit loopProgramChanged(loop);
}

void ProjectProgram::setMasterValue(int value)
{
    if (changeField(m_masterValue, value))
        emit masterValueChanged(value);
}

void ProjectProgram::setAccel(int speed)
{
    if (changeField(m_accel, speed))
        emit accelChanged(speed);
}

void ProjectProgram::addStep(QSharedPointer<ProgramStep> step)
{
    m_steps.append(step);
    emit programStepAdded(m_steps.size() - 1);
}

// The signal carries the index that ChildList::insert returns, not the one asked for.
void ProjectProgram::insertStep(int index, QSharedPointer<ProgramStep> step)
{
    emit programStepAdded(ChildList::insert(m_steps, index, step));
}

// The signal goes out only after a successful removal, so the index no longer refers to the
// removed step.
void ProjectProgram::removeStep(int index)
{
    if (ChildList::removeAt(m_steps, index))
        emit programStepRemoved(index);
}

QSharedPointer<ProgramStep> ProjectProgram::getStep(int index) const
{
    return ChildList::at(m_steps, index);
}

// An empty program asks for index -1 here, so getStep has to accept an index outside the list.
QSharedPointer<ProgramStep> ProjectProgram::getLastStep() const
{
    return getStep(m_steps.size() - 1);
}

// Compares pointers, not contents. A null scene matches a step that has no scene.
bool ProjectProgram::containsScene(const QSharedPointer<ProjectScene>& scene) const
{
    return std::any_of(m_steps.cbegin(), m_steps.cend(), [&scene](const QSharedPointer<ProgramStep>& step) {
        return step && step->getProjectScene() == scene;
    });
}

// The switch-in comes first, then the hold. The infinite flag plays no part here, whereas
// getProgramStepAtTime counts such a hold as 10 seconds.
int ProjectProgram::stepLengthMs(const ProgramStep& step)
{
    return projectProgramMs(step.getSwitchInTime()) + projectProgramMs(step.getStepTime());
}

// Null steps take no time, and the end time is not included.
int ProjectProgram::totalMs() const
{
    int total = 0;
    for (const QSharedPointer<ProgramStep>& step : m_steps) {
        if (step)
            total += stepLengthMs(*step);
    }
    return total;
}

// A boundary belongs to the earlier step. With steps of 1000 and 500 ms, 1000 gives step 0, 1001
// gives step 1 beginning at 1000, and 1501 lies past the end and gives the default position, which
// callers recognise by its negative index.
ProjectProgram::Position ProjectProgram::stepAt(int ms) const
{
    int begin = 0;
    for (int i = 0; i < m_steps.size(); ++i) {
        const int end = begin + (m_steps.at(i) ? stepLengthMs(*m_steps.at(i)) : 0);
        if (end >= ms)
            return {i, begin};
        begin = end;
    }
    return {};
}

int ProjectProgram::stepValue(const QSharedPointer<ProgramStep>& step, int universe, int channel, bool ignoreZone)
{
    const QSharedPointer<ProjectScene> scene = step ? step->getProjectScene() : QSharedPointer<ProjectScene>();
    return scene ? scene->getValue(universe, channel, ignoreZone) : 0;
}

MovieTime ProjectProgram::cumulativeTime() const
{
    return MovieTime(totalMs());
}

// `begin` is left untouched when the time lies past the last step.
int ProjectProgram::getStepIndexAtTime(QTime time, int* begin) const
{
    const Position position = stepAt(projectProgramMs(time));
    if (position.index >= 0 && begin)
        *begin = position.begin;
    return position.index;
}

int ProjectProgram::getValue(QTime time, int driver, int channel, bool ignoreZone, bool loop)
{
    if (m_steps.isEmpty())
        return 0;
    int t = projectProgramMs(time);
    const int total = totalMs();
    bool repeated = false;
    if (t > total) {
        // A program of length 0 has no second run to wrap into.
        if (!loop || total <= 0)
            return 0;
        // With a total of 1500 ms, 3200 wraps to 200. A time equal to the total is not wrapped and
        // still belongs to the first run.
        t %= total;
        repeated = true;
    }
    const Position position = stepAt(t);
    if (position.index < 0)
        return 0;
    const QSharedPointer<ProgramStep> current = m_steps.at(position.index);
    const int u = t - position.begin;
    const QTime switchIn = current ? current->getSwitchInTime() : QTime();
    const int sw = projectProgramMs(switchIn);
    // In a repeated run even step 0 has a predecessor, the last step.
    if (position.index > 0 || repeated) {
        // Also catches a switch-in of 0, which the division below could not take.
        if (u >= sw)
            return stepValue(current, driver, channel, ignoreZone);
        const QSharedPointer<ProgramStep> previous = position.index > 0 ? m_steps.at(position.index - 1) : m_steps.last();
        const double f = double(u) / sw;
        // The result is truncated, not rounded: from 100 to 200 at a quarter of the switch-in
        // gives 125.
        return int((1.0 - f) * stepValue(previous, driver, channel, false) + f * stepValue(current, driver, channel, false));
    }
    const int value = stepValue(current, driver, channel, ignoreZone);
    if (!switchIn.isValid() || u >= sw)
        return value;
    // Step 0 of the first run has nothing before it, so it rises from 0.
    return int(u * (double(value) / sw));
}

int ProjectProgram::getLastStepValue(int driver, int channel, bool ignoreZone)
{
    return stepValue(getLastStep(), driver, channel, ignoreZone);
}

// Returns the step and the seconds since its start. Past the last step, a program that is not
// looped has an end fade, reported as the last step with a negative offset: with 2 s of steps and
// an end time of 1 s, 2.25 gives -0.25. Later times give a null step; nothing wraps here.
ProjectProgram::StepAtTime ProjectProgram::getProgramStepAtTime(float seconds) const
{
    float sum = 0.0f;
    for (const QSharedPointer<ProgramStep>& step : m_steps) {
        if (!step)
            continue;
        const float c = projectProgramSeconds(step->getSwitchInTime());
        const float d = step->getInfiniteTime() ? 10.0f : projectProgramSeconds(step->getStepTime());
        if (seconds >= sum && seconds <= (c + sum) + d)
            return qMakePair(step, seconds - sum);
        sum = sum + (d + c);
    }
    if (!isLooped() && seconds <= projectProgramSeconds(m_endTime) + sum)
        return qMakePair(getLastStep(), sum - seconds);
    return qMakePair(QSharedPointer<ProgramStep>(), 0.0f);
}

// The current scene comes first, the one it fades from second. Step 0 has a predecessor only when
// looping; a looped program of one step fades from its own scene. `index` must not exceed the
// list.
QPair<QSharedPointer<ProjectScene>, QSharedPointer<ProjectScene>> ProjectProgram::fadeScenes(int index, bool loop) const
{
    auto sceneOf = [](const QSharedPointer<ProgramStep>& step) {
        return step ? step->getProjectScene() : QSharedPointer<ProjectScene>();
    };
    QSharedPointer<ProjectScene> previous;
    if (index > 0)
        previous = sceneOf(m_steps.at(index - 1));
    else if (index == 0 && loop)
        previous = sceneOf(m_steps.last());
    return qMakePair(sceneOf(getStep(index)), previous);
}

// Clears the target under its lock and writes the output for the moment. When no step applies, the
// target stays cleared and the change is still announced.
void ProjectProgram::fillProgramScene(float seconds, QSharedPointer<ProjectScene> target, Project* project, bool loop)
{
    if (!project || !target)
        return;
    {
        QMutexLocker lock(&target->getLock());
        const bool wasBlocked = target->blockSignals(true);
        target->clearScene();

        const StepAtTime at = getProgramStepAtTime(seconds);
        if (at.first) {
            const int index = getStepIndex(at.first);
            const float off = at.second;
            const float s = projectProgramSeconds(at.first->getSwitchInTime());
            QPair<QSharedPointer<ProjectScene>, QSharedPointer<ProjectScene>> scenes = fadeScenes(index, loop);
            // An empty scene stands in for a missing one, so the copy below needs no null test.
            if (!scenes.first)
                scenes.first = QSharedPointer<ProjectScene>::create();
            const int endMs = projectProgramMs(m_endTime);
            const bool endFade = off < 0;
            // The sign of `off` tells the end fade from a step. An end time of 0 must not reach
            // the division in `k`.
            if (!endFade || endMs > 0) {
                // With an end time of 1000 ms and `off` at -0.25, `k` is 0.75, so a value of 200
                // goes out as 150.
                const double k = endFade ? 1.0 - std::fabs(off) / (endMs / 1000.0) : 0.0;
                SystemSettings* settings = project->getSystemSettings().data();
                // This is 0 when the settings are null, so the loop never dereferences `settings`
                // in that case.
                const int universes = projectProgramUniverseCount(project);
                unsigned char current[UniverseChannels::_channelCount];
                unsigned char previous[UniverseChannels::_channelCount];
                for (int u = 0; u < universes; ++u) {
                    const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(u);
                    const int channels = line ? std::clamp(line->dmxChannelCount(), 0, int(UniverseChannels::_channelCount)) : 0;
                    unsigned char* out = target->getDriverChannelsArray(u);
                    if (!out)
                        continue;
                    // Both buffers serve every universe; without clearing, bytes that copyValues
                    // does not write would keep the values of the universe before.
                    std::memset(current, 0, sizeof current);
                    std::memset(previous, 0, sizeof previous);
                    scenes.first->copyValues(current, u, false);
                    if (scenes.second)
                        scenes.second->copyValues(previous, u, false);
                    for (int c = 0; c < channels; ++c) {
                        if (m_zone && !m_zone->containsChannel(u, c)) {
                            out[c] = 0;
                        } else if (endFade) {
                            out[c] = projectProgramClamp(qRound(current[c] * k));
                        } else if (off > s || s < 0.0125f) {
                            // A switch-in below 12.5 ms jumps straight to the current scene, which
                            // also keeps 0 out of the division below.
                            out[c] = current[c];
                        } else {
                            // Without a previous scene `previous` holds zeros, so the same formula
                            // becomes a fade from black.
                            const float f = off / s;
                            const float w = (1 - f) * previous[c] + f * current[c];
                            out[c] = w > 255 ? 255 : (w > 0 ? static_cast<unsigned char>(w) : 0);
                        }
                    }
                }
            }
        }
        // Restores the earlier state instead of unblocking, so a block set by the caller survives.
        target->blockSignals(wasBlocked);
    }
    // Called after the lock is released and the signal state restored, so that handlers can lock
    // the scene themselves.
    target->notifyBigChange();
}

// Gathers what is the same for all channels at one moment: the kind of output, the position in the
// switch-in and the two scenes.
ProjectProgram::Frame ProjectProgram::frameAt(QTime time, bool loop) const
{
    Frame frame;
    if (m_steps.isEmpty())
        return frame;
    int t = projectProgramMs(time);
    const int total = totalMs();
    if (t > total) {
        // A program of 1 ms or less has no length to wrap by: it outputs 0.
        if (total - 1 <= 0) {
            frame.kind = Frame::Zero;
            return frame;
        }
        // Wraps whatever the caller passed as `loop`, by one millisecond less than the total: with
        // 1500 ms, 1600 becomes 101. Setting `loop` makes step 0 crossfade from the last step.
        t %= total - 1;
        loop = true;
    }
    const Position position = stepAt(t);
    if (position.index < 0)
        return frame;
    const QSharedPointer<ProgramStep> step = m_steps.at(position.index);
    frame.u = t - position.begin;
    // An invalid switch-in never crossfades.
    frame.sw = step && step->getSwitchInTime().isValid() ? step->getSwitchInTime().msecsSinceStartOfDay() : -1;
    // Has to follow the wrap above, which may have changed `loop`.
    frame.scenes = fadeScenes(position.index, loop);
    // Both 0 and the -1 of an invalid switch-in fail this test and give Plain. At u equal to sw
    // the current scene already has full weight.
    if (frame.sw > 0 && frame.u <= frame.sw) {
        if (position.index > 0 || loop)
            frame.kind = Frame::Crossfade;
        else
            frame.kind = Frame::FadeIn;
    } else {
        frame.kind = Frame::Plain;
    }
    return frame;
}

unsigned char ProjectProgram::Frame::value(unsigned char current, unsigned char previous) const
{
    switch (kind) {
    case Crossfade:
        return projectProgramCrossfade(current, previous, u, sw);
    case FadeIn:
        return projectProgramFadeIn(current, u, sw);
    case Plain:
        return current;
    case Nothing:
    case Zero:
        break;
    }
    return 0;
}

// Leaves `out` untouched without a project or when the frame is Nothing, whereas a Zero frame
// overwrites it with zeros. Universes for which `out` has no array are skipped.
void ProjectProgram::channelValues(UniverseChannels& out, QTime time, bool loop) const
{
    Project* owner = project();
    if (!owner)
        return;
    const Frame frame = frameAt(time, loop);
    if (frame.kind == Frame::Nothing)
        return;
    const int universes = projectProgramUniverseCount(owner);
    unsigned char current[UniverseChannels::_channelCount];
    unsigned char previous[UniverseChannels::_channelCount];
    for (int universe = 0; universe < universes; ++universe) {
        unsigned char* block = out.getArray(static_cast<unsigned char>(universe));
        if (!block)
            continue;
        std::memset(current, 0, sizeof current);
        std::memset(previous, 0, sizeof previous);
        if (frame.scenes.first)
            frame.scenes.first->copyValues(current, universe, false);
        if (frame.scenes.second)
            frame.scenes.second->copyValues(previous, universe, false);
        for (int c = 0; c < UniverseChannels::_channelCount; ++c)
            block[c] = frame.value(current[c], previous[c]);
    }
}

// Needs no project of its own, since each scene is read by the universe count of the project it
// belongs to. For a Nothing frame `out` is not even resized, so it may stay shorter than a frame.
void ProjectProgram::channelValues(std::vector<unsigned char>& out, QTime time, bool loop) const
{
    const Frame frame = frameAt(time, loop);
    if (frame.kind == Frame::Nothing)
        return;
    const size_t frameSize = size_t(flatUniverseCount) * UniverseChannels::_channelCount;
    // The buffer only grows; bytes beyond one frame keep their values.
    if (out.size() < frameSize)
        out.resize(frameSize);
    // Every universe of the scene's project, no zone; nothing for a scene of no project.
    auto read = [frameSize](const QSharedPointer<ProjectScene>& scene) {
        std::vector<unsigned char> values(frameSize, 0);
        if (scene && scene->project())
            scene->copyValues(values, std::min(projectProgramUniverseCount(scene->project()), int(flatUniverseCount)));
        return values;
    };
    const std::vector<unsigned char> current = read(frame.scenes.first);
    const std::vector<unsigned char> previous = read(frame.scenes.second);
    for (size_t c = 0; c < frameSize; ++c)
        out[c] = frame.value(current[c], previous[c]);
}

// Signal types name classes only declared in the header.
#include "moc_projectprogram.cpp"
