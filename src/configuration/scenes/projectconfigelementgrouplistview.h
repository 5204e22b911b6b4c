#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectconfigelementgroupmodel.h"

// The list of scene and program groups of the element groups page.
class ProjectConfigElementGroupListView
    : public ConfigElementListView<ProjectSceneProgramGroup, ProjectConfigElementGroupModel>
{
    Q_OBJECT

public:
    explicit ProjectConfigElementGroupListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectSceneProgramGroup>> selectedGroups() const { return selectedItems(); }
    ProjectConfigElementGroupModel* groupModel() const { return itemModel(); }
};
