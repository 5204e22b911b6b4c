/*
 * Undoable removal of a zone together with the references that scenes, masks, programs and movies
 * hold to it. The constructor collects those elements, redo clears their zone and takes the zone
 * out, and undo reinserts it and assigns it again. Child commands run after the removal on redo
 * and are undone before it is reversed.
 */
#include "editing/projectzonecommands.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>

namespace {

// Matches by identity of the zone object, not by name. Null entries are dropped, so assignZone can
// use the results unchecked.
template <typename T>
QList<QSharedPointer<T>> zoneCommandElementsIn(const QList<QSharedPointer<T>>& list,
                                               const QSharedPointer<ProjectZone>& zone)
{
    QList<QSharedPointer<T>> result;
    for (const QSharedPointer<T>& element : list) {
        if (element && element->getProjectZone() == zone)
            result.append(element);
    }
    return result;
}

} // namespace

RemoveProjectZone::RemoveProjectZone(Project* project, QSharedPointer<ProjectZone> zone, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_zone(std::move(zone))
{
    setText(QCoreApplication::translate("RemoveProjectZone", "Remove zone"));
    if (!m_project || !m_zone)
        return;
    m_index = m_project->getProjectZoneIndex(m_zone);
    // Collected before redo clears the references, because afterwards the elements could no longer
    // be found by their zone.
    m_scenes = zoneCommandElementsIn(m_project->getProjectSceneList(), m_zone);
    m_masks = zoneCommandElementsIn(m_project->getProjectMaskList(), m_zone);
    m_programs = zoneCommandElementsIn(m_project->getProjectProgramList(), m_zone);
    m_movies = zoneCommandElementsIn(m_project->getProjectMovieList(), m_zone);
}

RemoveProjectZone::~RemoveProjectZone() = default;

void RemoveProjectZone::undo()
{
    QUndoCommand::undo();
    if (!m_project || m_index < 0)
        return;
    m_project->insertProjectZone(m_index, m_zone);
    assignZone(m_zone);
}

void RemoveProjectZone::redo()
{
    if (m_project && m_zone) {
        // If the zone is not in the list this becomes -1, and undo then reverses only the child
        // commands.
        m_index = m_project->getProjectZoneIndex(m_zone);
        if (m_index >= 0) {
            assignZone({});
            m_project->removeProjectZoneAt(m_index);
        }
    }
    QUndoCommand::redo();
}

// A null zone detaches the collected elements.
void RemoveProjectZone::assignZone(const QSharedPointer<ProjectZone>& zone)
{
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_scenes))
        scene->setProjectZone(zone);
    for (const QSharedPointer<ProjectMask>& mask : qAsConst(m_masks))
        mask->setProjectZone(zone);
    for (const QSharedPointer<ProjectProgram>& program : qAsConst(m_programs))
        program->setProjectZone(zone);
    for (const QSharedPointer<ProjectMovie>& movie : qAsConst(m_movies))
        movie->setProjectZone(zone);
}
