#include "lists/projectprogramcombobox.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"

ProjectProgramComboBox::ProjectProgramComboBox(QWidget* parent)
    : ProjectProgramComboBox(false, parent)
{
}

ProjectProgramComboBox::ProjectProgramComboBox(bool noneProgram, QWidget* parent)
    : ProjectConfigElementComboBox(parent)
{
    setNoneProgram(noneProgram);
}

QSharedPointer<ProjectProgram> ProjectProgramComboBox::getCurrentProjectProgram() const
{
    return currentElement().objectCast<ProjectProgram>();
}

void ProjectProgramComboBox::setCurrentProjectProgram(QSharedPointer<ProjectProgram> program)
{
    selectElement(program);
}

void ProjectProgramComboBox::setNoneProgram(bool noneProgram)
{
    setNoneRow(noneProgram);
}

void ProjectProgramComboBox::setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone, bool disallowGlobalZone)
{
    setZoneFilter(zone, useZone, disallowGlobalZone);
}

void ProjectProgramComboBox::slotProgramAdded(int index)
{
    elementAdded(index);
}

void ProjectProgramComboBox::slotProgramRemoved(int index)
{
    elementRemoved(index);
}

void ProjectProgramComboBox::insertProgramItem(int index, QSharedPointer<ProjectProgram> program)
{
    insertElementRow(index, program);
}

void ProjectProgramComboBox::redoProgram()
{
    refresh(sender());
}

int ProjectProgramComboBox::projectCount(Project* project) const
{
    return project->getProjectProgramsCount();
}

ProjectConfigElementComboBox::Element ProjectProgramComboBox::projectAt(Project* project, int index) const
{
    return project->getProjectProgramAt(index);
}

void ProjectProgramComboBox::connectProject(Project* project)
{
    connect(project, &Project::ProjectProgramAdded, this, &ProjectProgramComboBox::slotProgramAdded);
    connect(project, &Project::ProjectProgramRemoved, this, &ProjectProgramComboBox::slotProgramRemoved);
}

void ProjectProgramComboBox::connectElement(ProjectConfigElement* element)
{
    if (auto* program = qobject_cast<ProjectProgram*>(element))
        connect(program, &ProjectProgram::projectZoneChanged, this, &ProjectProgramComboBox::refreshSender);
}

void ProjectProgramComboBox::addOperation(int index)
{
    slotProgramAdded(index);
}

void ProjectProgramComboBox::announce(const Element& element)
{
    emit ProjectProgramChanged(element.objectCast<ProjectProgram>());
}
