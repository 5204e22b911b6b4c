/*
 * Binds the shared list view template to scenes and their model, and gives its selection and model
 * accessors names that speak of scenes.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectscenemodel.h"

// The scene list of the scenes page.
class ProjectSceneListView : public ConfigElementListView<ProjectScene, ProjectSceneModel>
{
    Q_OBJECT

public:
    explicit ProjectSceneListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectScene>> selectedScenes() const { return selectedItems(); }
    ProjectSceneModel* sceneModel() const { return itemModel(); }
};
