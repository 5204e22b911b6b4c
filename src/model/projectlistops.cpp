/*
 * Supplies one constant table of Project member functions per element kind, which the list
 * commands and helper templates call instead of naming a concrete function. Each get() builds its
 * table on the first call and returns the same one afterwards. The entries are positional and must
 * follow the field order of ProjectListOps: append, insert, removeAt, indexOf, count,
 * containsName, then the add and remove texts. A new kind needs a specialisation here and its
 * declaration in the header.
 */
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

// This full specialisation is an ordinary function, not a template, so it has to be defined in
// exactly one source file; the header only declares it.
template <>
const ProjectListOps<ProjectScene>& ProjectListOps<ProjectScene>::get()
{
    // A swapped pair with different signatures fails to compile, but the two texts have the same
    // type and would change places silently.
    static const ProjectListOps ops{&Project::addProjectScene,    &Project::insertProjectScene,
                                    &Project::removeProjectSceneAt, &Project::getProjectSceneIndex,
                                    &Project::getProjectScenesCount, &Project::containsProjectScene,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add scene"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove scene")};
    return ops;
}

// As an example of the path: the redo of AddProjectMaskCommand fetches this table and calls its
// first entry, addProjectMask; undo asks getProjectMaskIndex and hands the result to
// removeProjectMaskAt.
template <>
const ProjectListOps<ProjectMask>& ProjectListOps<ProjectMask>::get()
{
    static const ProjectListOps ops{&Project::addProjectMask,    &Project::insertProjectMask,
                                    &Project::removeProjectMaskAt, &Project::getProjectMaskIndex,
                                    &Project::getProjectMasksCount, &Project::containsProjectMask,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add mask"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove mask")};
    return ops;
}

// containsProjectProgram serves giveFreeProjectName, which keeps asking for a new suggestion as
// long as this test reports the name as taken.
template <>
const ProjectListOps<ProjectProgram>& ProjectListOps<ProjectProgram>::get()
{
    static const ProjectListOps ops{&Project::addProjectProgram,    &Project::insertProjectProgram,
                                    &Project::removeProjectProgramAt, &Project::getProjectProgramIndex,
                                    &Project::getProjectProgramsCount, &Project::containsProjectProgram,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add program"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove program")};
    return ops;
}

template <>
const ProjectListOps<ProjectMovie>& ProjectListOps<ProjectMovie>::get()
{
    // The undo texts say "show" while the code says movie; the wording is what the user sees in
    // the undo step.
    static const ProjectListOps ops{&Project::addProjectMovie,    &Project::insertProjectMovie,
                                    &Project::removeProjectMovieAt, &Project::getProjectMovieIndex,
                                    &Project::getProjectMoviesCount, &Project::containsProjectMovie,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add show"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove show")};
    return ops;
}

// getProjectSequenceIndex has to return a negative number for an element that is not in the list,
// because the helpers and the remove command treat anything from 0 up as a valid position.
template <>
const ProjectListOps<ProjectSequence>& ProjectListOps<ProjectSequence>::get()
{
    static const ProjectListOps ops{&Project::addProjectSequence,    &Project::insertProjectSequence,
                                    &Project::removeProjectSequenceAt, &Project::getProjectSequenceIndex,
                                    &Project::getProjectSequencesCount, &Project::containsProjectSequence,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add sequence"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove sequence")};
    return ops;
}

template <>
const ProjectListOps<ProjectDelay>& ProjectListOps<ProjectDelay>::get()
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it unchanged.
    // Its context must equal the one the commands pass to QCoreApplication::translate, or the
    // lookup finds no translation.
    static const ProjectListOps ops{&Project::addProjectDelay,    &Project::insertProjectDelay,
                                    &Project::removeProjectDelayAt, &Project::getProjectDelayIndex,
                                    &Project::getProjectDelaysCount, &Project::containsProjectDelay,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add delay"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove delay")};
    return ops;
}

template <>
const ProjectListOps<ProjectEvent>& ProjectListOps<ProjectEvent>::get()
{
    // The texts are string literals and the table is static, so the commands can hold a reference
    // to the table or read its pointers at any time without copying.
    static const ProjectListOps ops{&Project::addProjectEvent,    &Project::insertProjectEvent,
                                    &Project::removeProjectEventAt, &Project::getProjectEventIndex,
                                    &Project::getProjectEventsCount, &Project::containsProjectEvent,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add event"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove event")};
    return ops;
}

// projectlistcommands.h names no command class for this kind; its templates use this table when
// they are instantiated for ProjectStatus directly.
template <>
const ProjectListOps<ProjectStatus>& ProjectListOps<ProjectStatus>::get()
{
    static const ProjectListOps ops{&Project::addProjectStatus,    &Project::insertProjectStatus,
                                    &Project::removeProjectStatusAt, &Project::getProjectStatusIndex,
                                    &Project::getProjectStatusCount, &Project::containsProjectStatus,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add status"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove status")};
    return ops;
}

template <>
const ProjectListOps<ProjectSceneProgramGroup>& ProjectListOps<ProjectSceneProgramGroup>::get()
{
    // The field type, not the name, decides what fits here: removeProjectSceneProgramGroup lacks
    // the "At" of the other kinds but still has to take an index.
    static const ProjectListOps ops{&Project::addProjectSceneProgramGroup,
                                    &Project::insertProjectSceneProgramGroup,
                                    &Project::removeProjectSceneProgramGroup,
                                    &Project::getProjectSceneProgramGroupIndex,
                                    &Project::getProjectSceneProgramGroupsCount,
                                    nullptr,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add group"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove group")};
    return ops;
}

// Zones follow the same pattern, so takeOutOfProjectList and the command templates reach them
// without any special case.
template <>
const ProjectListOps<ProjectZone>& ProjectListOps<ProjectZone>::get()
{
    static const ProjectListOps ops{&Project::addProjectZone,    &Project::insertProjectZone,
                                    &Project::removeProjectZoneAt, &Project::getProjectZoneIndex,
                                    &Project::getProjectZonesCount, &Project::containsProjectZone,
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Add zone"),
                                    QT_TRANSLATE_NOOP("ProjectListCommands", "Remove zone")};
    return ops;
}
