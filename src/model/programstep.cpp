/*
 * Holds the scene, event and timing of one program step and announces changes to them. Each setter
 * goes through changeField and emits its signal only when that reports a change, so setting an
 * equal value stays silent. A copied step shares scene and event with its source unless a
 * duplicate scene is asked for.
 */
#include "model/programstep.h"

#include "model/duplicateprojectscenecommand.h"
#include "model/hardware/projectzone.h"
#include "model/projectevent.h"
#include "model/projectscene.h"

ProgramStep::ProgramStep(QObject* parent)
    : ProjectConfigElement(parent)
{
    // Not translated: steps are never shown by this name.
    setName(QStringLiteral("unnamed program step"));
}

ProgramStep::ProgramStep(const ProgramStep& other, bool duplicateScene, Project* project, QUndoCommand* parentCommand)
    : ProjectConfigElement(other)
    , m_scene(other.m_scene)
    , m_event(other.m_event)
    , m_infinite(other.m_infinite)
    , m_switchInTime(other.m_switchInTime)
    , m_stepTime(other.m_stepTime)
{
    if (!duplicateScene)
        return;
    // The duplicate is read before redo() inserts it. With a parent command, that insertion waits
    // for the parent's redo.
    auto* command = new DuplicateProjectSceneCommand(project, other.m_scene, parentCommand);
    m_scene = command->getDupScene();
    if (!parentCommand) {
        command->redo();
        // m_scene holds the duplicate by shared pointer, so the command can go.
        delete command;
    }
}

ProgramStep::~ProgramStep() = default;

QSharedPointer<ProjectZone> ProgramStep::getProjectZone() const
{
    // Null without a scene.
    return m_scene ? m_scene->getProjectZone() : QSharedPointer<ProjectZone>();
}

void ProgramStep::setProjectScene(QSharedPointer<ProjectScene> scene)
{
    if (changeField(m_scene, scene))
        emit sceneChanged(scene);
}

void ProgramStep::setProjectEvent(QSharedPointer<ProjectEvent> event)
{
    if (changeField(m_event, event))
        emit eventChanged(event);
}

void ProgramStep::setSwitchInTime(QTime time)
{
    if (changeField(m_switchInTime, time))
        emit switchInTimeChanged(time);
}

void ProgramStep::setStepTime(QTime time)
{
    if (changeField(m_stepTime, time))
        emit stepTimeChanged(time);
}

void ProgramStep::setInfiniteTime(bool infinite)
{
    if (changeField(m_infinite, infinite))
        emit infTimeChanged(infinite);
}

// Signal types name classes only declared in the header.
#include "moc_programstep.cpp"
