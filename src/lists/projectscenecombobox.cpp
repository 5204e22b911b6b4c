#include "lists/projectscenecombobox.h"

ProjectSceneComboBox::ProjectSceneComboBox(QWidget* parent)
    : ProjectSceneComboBox(false, parent)
{
}

ProjectSceneComboBox::ProjectSceneComboBox(bool noneScene, QWidget* parent)
    : TypedConfigElementComboBox({&Project::getProjectScenesCount, &Project::getProjectSceneAt, &Project::ProjectSceneAdded,
                                  &Project::ProjectSceneRemoved, &ProjectSceneComboBox::ProjectSceneChanged},
                                 noneScene, parent)
{
}
