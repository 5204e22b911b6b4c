#include "lists/projectscenecombobox.h"

#include "model/project.h"

ProjectSceneComboBox::ProjectSceneComboBox(QWidget* parent)
    : ProjectSceneComboBox(false, parent)
{
}

ProjectSceneComboBox::ProjectSceneComboBox(bool noneScene, QWidget* parent)
    : ProjectConfigElementComboBox(parent)
{
    setNoneScene(noneScene);
}

QSharedPointer<ProjectScene> ProjectSceneComboBox::getCurrentProjectScene() const
{
    return currentElement().objectCast<ProjectScene>();
}

void ProjectSceneComboBox::setCurrentProjectScene(QSharedPointer<ProjectScene> scene)
{
    selectElement(scene);
}

void ProjectSceneComboBox::setNoneScene(bool noneScene)
{
    setNoneRow(noneScene);
}

void ProjectSceneComboBox::setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone, bool disallowGlobalZone)
{
    setZoneFilter(zone, useZone, disallowGlobalZone);
}

void ProjectSceneComboBox::slotSceneAdded(int index)
{
    elementAdded(index);
}

void ProjectSceneComboBox::slotSceneRemoved(int index)
{
    elementRemoved(index);
}

void ProjectSceneComboBox::insertSceneItem(int index, QSharedPointer<ProjectScene> scene)
{
    insertElementRow(index, scene);
}

void ProjectSceneComboBox::redoScene()
{
    refresh(sender());
}

int ProjectSceneComboBox::projectCount(Project* project) const
{
    return project->getProjectScenesCount();
}

ProjectConfigElementComboBox::Element ProjectSceneComboBox::projectAt(Project* project, int index) const
{
    return project->getProjectSceneAt(index);
}

void ProjectSceneComboBox::connectProject(Project* project)
{
    connect(project, &Project::ProjectSceneAdded, this, &ProjectSceneComboBox::slotSceneAdded);
    connect(project, &Project::ProjectSceneRemoved, this, &ProjectSceneComboBox::slotSceneRemoved);
}

void ProjectSceneComboBox::connectElement(ProjectConfigElement* element)
{
    if (auto* scene = qobject_cast<ProjectScene*>(element))
        connect(scene, &ProjectScene::projectZoneChanged, this, &ProjectSceneComboBox::refreshSender);
}

void ProjectSceneComboBox::addOperation(int index)
{
    slotSceneAdded(index);
}

void ProjectSceneComboBox::announce(const Element& element)
{
    emit ProjectSceneChanged(element.objectCast<ProjectScene>());
}
