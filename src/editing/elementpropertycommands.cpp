/*
 * Holds the accessor bodies that need the full element classes, so that the header gets by with
 * forward declarations, and the command that puts an element into another group. The accessors
 * pass values straight to the element's own getter and setter. The group command remembers the old
 * group when it is constructed; redo and undo then call the same apply with the new or the old
 * one.
 */
#include "editing/elementpropertycommands.h"

#include "model/hardware/projectzone.h"
#include "model/programstep.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectstatus.h"

#include <QCoreApplication>

namespace ElementProperty {

template <typename T>
QSharedPointer<ProjectZone> Zone<T>::get(const T& element)
{
    return element.getProjectZone();
}

template <typename T>
void Zone<T>::set(T& element, const QSharedPointer<ProjectZone>& zone)
{
    element.setProjectZone(zone);
}

// The template bodies are visible only here, so each element type used with Zone needs its line. A
// further type without one would compile in other files and fail at link time.
template struct Zone<ProjectScene>;
template struct Zone<ProjectMask>;
template struct Zone<ProjectProgram>;
template struct Zone<ProjectMovie>;

QSharedPointer<ProjectEvent> ProgramChainEvent::get(const ProjectProgram& program)
{
    return program.getChainEvent();
}

void ProgramChainEvent::set(ProjectProgram& program, const QSharedPointer<ProjectEvent>& event)
{
    program.setChainEvent(event);
}

QSharedPointer<ProjectEvent> MovieChainEvent::get(const ProjectMovie& movie)
{
    return movie.getChainEvent();
}

void MovieChainEvent::set(ProjectMovie& movie, const QSharedPointer<ProjectEvent>& event)
{
    movie.setChainEvent(event);
}

QSharedPointer<ProjectEvent> StepEvent::get(const ProgramStep& step)
{
    return step.getProjectEvent();
}

void StepEvent::set(ProgramStep& step, const QSharedPointer<ProjectEvent>& event)
{
    step.setProjectEvent(event);
}

bool SceneEditable::get(const ProjectScene& scene)
{
    return scene.isEditable();
}

void SceneEditable::set(ProjectScene& scene, const bool& editable)
{
    scene.setEditable(editable);
}

} // namespace ElementProperty

SetProjectSceneProgramGroupCommand::SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectScene> scene,
                                                                       QSharedPointer<ProjectSceneProgramGroup> group,
                                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scene(std::move(scene))
    , m_newGroup(std::move(group))
{
    setText(QCoreApplication::translate("SetProjectSceneProgramGroupCommand", "Set group"));
    // Reads the member, because the parameter is null after the move. The group is taken now, not
    // at the first redo: if the scene is in group A here and the command sets B, undo brings back
    // A, whatever happened to the scene between construction and push.
    if (m_scene)
        m_oldGroup = m_scene->getProjectSceneProgramGroup();
}

SetProjectSceneProgramGroupCommand::SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectProgram> program,
                                                                       QSharedPointer<ProjectSceneProgramGroup> group,
                                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_program(std::move(program))
    , m_newGroup(std::move(group))
{
    setText(QCoreApplication::translate("SetProjectSceneProgramGroupCommand", "Set group"));
    // For a null program the old group stays null and apply has nothing to change.
    if (m_program)
        m_oldGroup = m_program->getProjectSceneProgramGroup();
}

SetProjectSceneProgramGroupCommand::SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectStatus> status,
                                                                       QSharedPointer<ProjectSceneProgramGroup> group,
                                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_status(std::move(status))
    , m_newGroup(std::move(group))
{
    setText(QCoreApplication::translate("SetProjectSceneProgramGroupCommand", "Set group"));
    if (m_status)
        m_oldGroup = m_status->getProjectSceneProgramGroup();
}

SetProjectSceneProgramGroupCommand::SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectMovie> movie,
                                                                       QSharedPointer<ProjectSceneProgramGroup> group,
                                                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_movie(std::move(movie))
    , m_newGroup(std::move(group))
{
    setText(QCoreApplication::translate("SetProjectSceneProgramGroupCommand", "Set group"));
    // A show without a group gives null here, and undo then hands null to its setter.
    if (m_movie)
        m_oldGroup = m_movie->getProjectSceneProgramGroup();
}

SetProjectSceneProgramGroupCommand::~SetProjectSceneProgramGroupCommand() = default;

void SetProjectSceneProgramGroupCommand::undo()
{
    apply(m_oldGroup);
}

// QUndoStack calls redo when the command is pushed, so the constructors leave the element
// untouched.
void SetProjectSceneProgramGroupCommand::redo()
{
    apply(m_newGroup);
}

// Each constructor fills one of the four pointers, so at most one setter runs, and none for a null
// element. The group may itself be null and is handed on as it is.
void SetProjectSceneProgramGroupCommand::apply(const QSharedPointer<ProjectSceneProgramGroup>& group)
{
    if (m_scene)
        m_scene->setProjectSceneProgramGroup(group);
    if (m_program)
        m_program->setProjectSceneProgramGroup(group);
    if (m_status)
        m_status->setProjectSceneProgramGroup(group);
    if (m_movie)
        m_movie->setProjectSceneProgramGroup(group);
}
