/*
 * Runs an effect on a timer and writes its values into a scene. timeout moves the effect time on
 * and calls writeFrame, which makes sure the list of covered elements is current and then fills
 * the scene under its lock. findCovered builds that list and connects to what could change it;
 * those signals merely clear a flag, so the search waits for the next frame. The effect, project
 * and undo stack are plain pointers the player does not own, so they must stay alive while set.
 */
#include "effects/dynamiceffectplayer.h"

#include "core/clock.h"
#include "core/userprompts.h"
#include "effects/abstractdynamiceffect.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectscene.h"

#include <QMutexLocker>
#include <QUndoStack>

DynamicEffectPlayer::DynamicEffectPlayer(QObject* parent)
    : QObject(parent)
    , m_scene(new ProjectScene)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &DynamicEffectPlayer::timeout);
}

DynamicEffectPlayer::~DynamicEffectPlayer()
{
    disconnect(&m_timer, nullptr, this, nullptr);
    m_timer.stop();
    // The base destructor would drop these connections too, but only after the members they touch
    // are gone.
    unwatch();
}

void DynamicEffectPlayer::setEffect(AbstractDynamicEffect* effect)
{
    m_timer.stop();
    emit stopped();
    m_effect = effect;
    // coveredIsCurrent does not compare effects, so a new one with the same rectangle, project and
    // selection would otherwise reuse the old list.
    invalidateCovered();
    if (effect)
        m_scene = effect->getEffectScene();
}

void DynamicEffectPlayer::play()
{
    m_time = 0;
    m_clock = Clock::instance()->monotonicMs();
    m_timer.start();
    emit played();
}

void DynamicEffectPlayer::pause()
{
    m_timer.stop();
    emit paused();
}

void DynamicEffectPlayer::resume()
{
    // Without a new starting point the whole pause would count as elapsed time in the next frame.
    m_clock = Clock::instance()->monotonicMs();
    m_timer.start();
    emit resumed();
}

void DynamicEffectPlayer::pauseResume()
{
    if (m_timer.isActive())
        pause();
    else
        resume();
}

void DynamicEffectPlayer::stop()
{
    m_timer.stop();
    emit stopped();
}

void DynamicEffectPlayer::timeout()
{
    const qint64 now = Clock::instance()->monotonicMs();
    const qint64 dt = now - m_clock;
    m_clock = now;
    // m_accel is a percentage: 50 ms at 200 adds 0.1 s.
    m_time += float(m_accel / 100.0) * float(dt / 1000.0);
    if (!m_effect)
        return;
    const float length = m_effect->getLength();
    if (m_stopEnd) {
        if (length > 0 && m_time > length) {
            m_time = length;
            m_timer.stop();
            emit stopped();
        }
    } else if (length > 0) {
        // Subtracting keeps the overshoot, so 5.03 s in a 5 s effect goes on at 0.03 s. The check
        // for a positive length also keeps this loop from running forever.
        while (m_time > length)
            m_time -= length;
    }
    writeFrame();
}

void DynamicEffectPlayer::unwatch()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_watch))
        disconnect(connection);
    m_watch.clear();
}

bool DynamicEffectPlayer::coveredIsCurrent() const
{
    // isSharedWith compares the lists' data pointers, not their contents. m_coveredSelection holds
    // on to the data, so an edit of the effect's list detaches it and shows up here; an equal but
    // rebuilt list costs just one more search.
    return m_coveredValid && m_effect->getRect() == m_coveredRect && m_effect->getProject() == m_coveredProject
           && m_effect->getProjectElements().isSharedWith(m_coveredSelection);
}

void DynamicEffectPlayer::findCovered()
{
    unwatch();
    m_covered.clear();
    m_coveredRect = m_effect->getRect();
    m_coveredSelection = m_effect->getProjectElements();
    Project* project = m_effect->getProject();
    m_coveredProject = project;

    // Any element, selected or on the plan, may move into the rectangle or get patched.
    const auto watch = [this](const QSharedPointer<ProjectElement>& element) {
        if (!element)
            return;
        m_watch.append(connect(element.data(), &ProjectElement::positionChanged, this,
                               &DynamicEffectPlayer::invalidateCovered));
        m_watch.append(connect(element.data(), &ProjectElement::addressingChanged, this,
                               &DynamicEffectPlayer::invalidateCovered));
    };
    if (project) {
        m_watch.append(connect(project, &Project::ProjectElementAdded, this, &DynamicEffectPlayer::invalidateCovered));
        m_watch.append(
            connect(project, &Project::ProjectElementsAdded, this, &DynamicEffectPlayer::invalidateCovered));
        m_watch.append(
            connect(project, &Project::ProjectElementRemoved, this, &DynamicEffectPlayer::invalidateCovered));
        // Another project could later be created at the same address, which the pointer comparison
        // alone would take for the old one.
        m_watch.append(connect(project, &QObject::destroyed, this, &DynamicEffectPlayer::invalidateCovered));
        const int count = project->getProjectElementsCount();
        m_watch.reserve(2 * (count + m_coveredSelection.size()) + 4);
        for (int i = 0; i < count; ++i)
            watch(project->getProjectElementAt(i));
    }
    for (const auto& element : qAsConst(m_coveredSelection))
        watch(element);

    const QList<QSharedPointer<ProjectElement>> elements = m_effect->getEffectElements();
    m_covered.reserve(elements.size());
    for (const auto& element : elements) {
        // Elements without an address are left out but were watched above, so patching one brings
        // it in.
        if (!element || !element->isAddressed())
            continue;
        const QPointF p = AbstractEffect::normalise(m_coveredRect, element->getPosition());
        if (AbstractEffect::isInside(p))
            m_covered.append({element, p});
    }
    m_coveredValid = true;
}

void DynamicEffectPlayer::writeFrame()
{
    if (!m_scene)
        return;
    if (!coveredIsCurrent())
        findCovered();
    // Keeps the single channel writes from signalling; listeners get one notification at the end,
    // after the lock is released and the former blocking state is back.
    const bool blocked = m_scene->blockSignals(true);
    {
        // One lock for the whole frame: the writes below take it again as its owner, which
        // costs far less than a free lock taken per channel, and no reader sees half a frame.
        QMutexLocker lock(&m_scene->getLock());
        // Elements that have left the rectangle would otherwise keep their last values.
        m_scene->clearScene();
        for (const CoveredElement& covered : qAsConst(m_covered)) {
            const ProjectElement& element = *covered.element;
            const float x = float(covered.point.x());
            const float y = float(covered.point.y());
            const int count = element.getChannelCount();
            for (int c = 0; c < count; ++c) {
                const QSharedPointer<ChannelItem> channel = element.getChannelAt(c);
                if (!channel)
                    continue;
                const int value = m_useChannels ? m_effect->getValue(channel, m_time)
                                                : m_effect->getValue(x, y, m_time, channel->getType());
                channel->setValue(value, m_scene);
            }
        }
    }
    m_scene->blockSignals(blocked);
    m_scene->notifyBigChange();
}

void DynamicEffectPlayer::captureScene()
{
    const bool wasRunning = m_timer.isActive();
    // A running timer could change the scene while the name is being typed.
    if (wasRunning) {
        m_timer.stop();
        emit paused();
    }
    const bool ready = m_effect && m_project && m_scene;
    if (!wasRunning && !ready)
        return;
    if (ready) {
        bool ok = false;
        const QString name = UserPrompts::instance()->getText(nullptr, tr("Scene name"), tr("Scene name:"),
                                                              m_effect->getName() + tr(" - captured scene"), &ok);
        if (ok) {
            QSharedPointer<ProjectScene> scene(new ProjectScene(*m_scene));
            scene->setName(name);
            scene->setForceSend(true);
            if (m_undoStack)
                m_undoStack->push(new AddProjectSceneCommand(m_project, scene, true, nullptr));
            else
                m_project->addProjectScene(scene);
        }
    }
    // Playback goes on after a cancelled prompt too, and the time spent in it is not counted.
    if (wasRunning) {
        m_clock = Clock::instance()->monotonicMs();
        m_timer.start();
        emit resumed();
    }
}
