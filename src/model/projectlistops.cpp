#include "model/projectlistops.h"

#include "model/hardware/projectzone.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"

template <>
const ProjectListOps<ProjectScene>& ProjectListOps<ProjectScene>::get()
{
    static const ProjectListOps ops{&Project::addProjectScene,    &Project::insertProjectScene,
                                    &Project::removeProjectSceneAt, &Project::getProjectSceneIndex,
                                    &Project::getProjectScenesCount, &Project::containsProjectScene};
    return ops;
}

template <>
const ProjectListOps<ProjectMask>& ProjectListOps<ProjectMask>::get()
{
    static const ProjectListOps ops{&Project::addProjectMask,    &Project::insertProjectMask,
                                    &Project::removeProjectMaskAt, &Project::getProjectMaskIndex,
                                    &Project::getProjectMasksCount, &Project::containsProjectMask};
    return ops;
}

template <>
const ProjectListOps<ProjectProgram>& ProjectListOps<ProjectProgram>::get()
{
    static const ProjectListOps ops{&Project::addProjectProgram,    &Project::insertProjectProgram,
                                    &Project::removeProjectProgramAt, &Project::getProjectProgramIndex,
                                    &Project::getProjectProgramsCount, &Project::containsProjectProgram};
    return ops;
}

template <>
const ProjectListOps<ProjectMovie>& ProjectListOps<ProjectMovie>::get()
{
    static const ProjectListOps ops{&Project::addProjectMovie,    &Project::insertProjectMovie,
                                    &Project::removeProjectMovieAt, &Project::getProjectMovieIndex,
                                    &Project::getProjectMoviesCount, &Project::containsProjectMovie};
    return ops;
}

template <>
const ProjectListOps<ProjectSequence>& ProjectListOps<ProjectSequence>::get()
{
    static const ProjectListOps ops{&Project::addProjectSequence,    &Project::insertProjectSequence,
                                    &Project::removeProjectSequenceAt, &Project::getProjectSequenceIndex,
                                    &Project::getProjectSequencesCount, &Project::containsProjectSequence};
    return ops;
}

template <>
const ProjectListOps<ProjectDelay>& ProjectListOps<ProjectDelay>::get()
{
    static const ProjectListOps ops{&Project::addProjectDelay,    &Project::insertProjectDelay,
                                    &Project::removeProjectDelayAt, &Project::getProjectDelayIndex,
                                    &Project::getProjectDelaysCount, &Project::containsProjectDelay};
    return ops;
}

template <>
const ProjectListOps<ProjectEvent>& ProjectListOps<ProjectEvent>::get()
{
    static const ProjectListOps ops{&Project::addProjectEvent,    &Project::insertProjectEvent,
                                    &Project::removeProjectEventAt, &Project::getProjectEventIndex,
                                    &Project::getProjectEventsCount, &Project::containsProjectEvent};
    return ops;
}

template <>
const ProjectListOps<ProjectStatus>& ProjectListOps<ProjectStatus>::get()
{
    static const ProjectListOps ops{&Project::addProjectStatus,    &Project::insertProjectStatus,
                                    &Project::removeProjectStatusAt, &Project::getProjectStatusIndex,
                                    &Project::getProjectStatusCount, &Project::containsProjectStatus};
    return ops;
}

template <>
const ProjectListOps<ProjectSceneProgramGroup>& ProjectListOps<ProjectSceneProgramGroup>::get()
{
    static const ProjectListOps ops{&Project::addProjectSceneProgramGroup,
                                    &Project::insertProjectSceneProgramGroup,
                                    &Project::removeProjectSceneProgramGroup,
                                    &Project::getProjectSceneProgramGroupIndex,
                                    &Project::getProjectSceneProgramGroupsCount,
                                    nullptr};
    return ops;
}

template <>
const ProjectListOps<ProjectZone>& ProjectListOps<ProjectZone>::get()
{
    static const ProjectListOps ops{&Project::addProjectZone,    &Project::insertProjectZone,
                                    &Project::removeProjectZoneAt, &Project::getProjectZoneIndex,
                                    &Project::getProjectZonesCount, &Project::containsProjectZone};
    return ops;
}
