/*
 * Answers effect values by playing a program into a private scene and reading channels from it.
 * Both getValue overloads go through render, which makes the program on first use and refills the
 * scene when the time changes. The program, the scene and the last time are shared state, so a
 * value belongs to the time rendered last. getLength only looks at a program that render has
 * already made.
 */
#include "effects/abstractprogramdynamiceffect.h"

#include "effects/dynamiceffectplayer.h"
#include "model/hardware/projectelement.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QTime>

#include <cmath>

AbstractProgramDynamicEffect::AbstractProgramDynamicEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
    , m_programScene(new ProjectScene)
{
    m_player->setUseChannels(true);
}

bool AbstractProgramDynamicEffect::render(float t) const
{
    // A dirty program is rebuilt even when t is unchanged, because the scene still holds the old
    // program's values.
    if (m_programDirty) {
        m_program = createProgram();
        m_programDirty = false;
    } else if (t == m_lastTime) {
        // Many points are asked for at the same time value, so the scene is filled once and reused
        // for them.
        return !m_program.isNull();
    }
    m_lastTime = t;
    if (!m_program || !m_project)
        return false;
    m_program->fillProgramScene(t, m_programScene, m_project, false);
    return true;
}

int AbstractProgramDynamicEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (!render(t))
        return 0;
    const QRectF rect = getRect();
    // The reverse of AbstractEffect::normalise: with left 100 and width 200, an x of 0.25 gives
    // 150.
    const double px = double(x) * rect.width() + rect.left();
    const double py = double(y) * rect.height() + rect.top();
    QSharedPointer<ProjectElement> nearest;
    float best = 0;
    const int count = m_project->getProjectElementsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectElement> element = m_project->getProjectElementAt(i);
        if (!element)
            continue;
        const float dx = float(px - element->getPosition().x());
        const float dy = float(py - element->getPosition().y());
        const float distance = std::sqrt(dx * dx + dy * dy);
        // The strict comparison keeps the first element when two are equally far away. The search
        // covers the whole project, so the nearest element may lie outside the effect's rectangle.
        if (!nearest || distance < best) {
            nearest = element;
            best = distance;
        }
    }
    if (!nearest)
        return 0;
    int sum = 0;
    int found = 0;
    for (int c = 0; c < nearest->getChannelCount(); ++c) {
        const QSharedPointer<ChannelItem> channel = nearest->getChannelAt(c);
        if (channel && channel->getType() == type) {
            sum += channel->getValue(m_programScene);
            ++found;
        }
    }
    // Several channels of the same type are averaged with integer division, so 10 and 15 give 12.
    // An element without such a channel gives 0.
    return found ? sum / found : 0;
}

int AbstractProgramDynamicEffect::getValue(QSharedPointer<ChannelItem> channel, float t) const
{
    if (!render(t) || !channel)
        return 0;
    return channel->getValue(m_programScene);
}

// Until render has made the program, this returns the base class's -1, meaning no length.
float AbstractProgramDynamicEffect::getLength() const
{
    if (!m_program)
        return AbstractDynamicEffect::getLength();
    const auto seconds = [](const QTime& time) { return time.isValid() ? QTime(0, 0).msecsTo(time) / 1000.0f : 0.0f; };
    float length = 0;
    for (int i = 0; i < m_program->getStepCount(); ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        if (!step)
            continue;
        length += seconds(step->getSwitchInTime());
        // An infinite step counts as 10 seconds, so the sum stays finite. A step with 0.5 s
        // switch-in and 2 s step time, followed by an infinite one without switch-in, gives 12.5.
        length += step->getInfiniteTime() ? 10.0f : seconds(step->getStepTime());
    }
    return length;
}
