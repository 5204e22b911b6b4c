#pragma once

#include "model/project.h"

#include <QSharedPointer>
#include <QString>

// The project's list operations for one kind of configuration element, so that the
// list commands are written once for every kind. A kind without a name test leaves
// `containsName` null.
template <typename T>
struct ProjectListOps
{
    using Item = QSharedPointer<T>;

    void (Project::*append)(Item);
    void (Project::*insert)(int, Item);
    void (Project::*removeAt)(int);
    int (Project::*indexOf)(const Item&) const;
    int (Project::*count)() const;
    bool (Project::*containsName)(const QString&) const;
    // The undo steps' names, untranslated (context "ProjectListCommands").
    const char* addText;
    const char* removeText;

    // Specialised for each kind in projectlistops.cpp.
    static const ProjectListOps& get();
};

class ProjectScene;
class ProjectMask;
class ProjectProgram;
class ProjectMovie;
class ProjectSequence;
class ProjectDelay;
class ProjectEvent;
class ProjectStatus;
class ProjectSceneProgramGroup;

template <> const ProjectListOps<ProjectScene>& ProjectListOps<ProjectScene>::get();
template <> const ProjectListOps<ProjectMask>& ProjectListOps<ProjectMask>::get();
template <> const ProjectListOps<ProjectProgram>& ProjectListOps<ProjectProgram>::get();
template <> const ProjectListOps<ProjectMovie>& ProjectListOps<ProjectMovie>::get();
template <> const ProjectListOps<ProjectSequence>& ProjectListOps<ProjectSequence>::get();
template <> const ProjectListOps<ProjectDelay>& ProjectListOps<ProjectDelay>::get();
template <> const ProjectListOps<ProjectEvent>& ProjectListOps<ProjectEvent>::get();
template <> const ProjectListOps<ProjectStatus>& ProjectListOps<ProjectStatus>::get();
template <> const ProjectListOps<ProjectSceneProgramGroup>& ProjectListOps<ProjectSceneProgramGroup>::get();
template <> const ProjectListOps<ProjectZone>& ProjectListOps<ProjectZone>::get();

// Gives the element a name that no element of its kind in the project carries yet.
template <typename T>
void giveFreeProjectName(Project* project, T& element)
{
    const auto& ops = ProjectListOps<T>::get();
    if (!project || !ops.containsName)
        return;
    while ((project->*ops.containsName)(element.getName()))
        element.setName(suggestName(element.getName()));
}

// Takes the element out of its list wherever it stands; nothing when it is not there.
template <typename T>
void takeOutOfProjectList(Project* project, const QSharedPointer<T>& element)
{
    const auto& ops = ProjectListOps<T>::get();
    if (!project || !element)
        return;
    const int index = (project->*ops.indexOf)(element);
    if (index >= 0)
        (project->*ops.removeAt)(index);
}
