#pragma once

#include "configuration/scenes/configelementlistpage.h"
#include "configuration/scenes/projectconfigelementgrouplistview.h"

// The "Element groups" page of the tool box: the scene and program groups.
class ProjectSceneProgramGroupsWidget
    : public ConfigElementListPage<ProjectSceneProgramGroup, ProjectConfigElementGroupModel,
                                   ProjectConfigElementGroupListView>
{
    Q_OBJECT

public:
    explicit ProjectSceneProgramGroupsWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;
    void editGroup(QSharedPointer<ProjectSceneProgramGroup> group);

    // The name offered for a new group: one more than the highest "New group N" whose
    // number is followed by nothing but blank or the end.
    static QString proposedGroupName(const QStringList& existingNames);

protected slots:
    void deleteActionTriggered() override;
    virtual void slotNewActionTriggered();
    virtual void slotEditActionTriggered();
    virtual void slotCheckDependency();
    virtual void slotMoveActionTriggered() {}

    void slotDuplicateActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();
};
