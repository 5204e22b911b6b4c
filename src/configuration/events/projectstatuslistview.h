#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectstatuslistmodel.h"

// The list of the statuses page: takes drags of statuses only and reorders on a drop, in
// front of the row when dropped on its upper edge.
class ProjectStatusListView : public ConfigElementListView<ProjectStatus, ProjectStatusListModel>
{
    Q_OBJECT
public:
    explicit ProjectStatusListView(QWidget* parent = nullptr);

    ProjectStatusListModel* statusModel() const { return itemModel(); }
    QList<QSharedPointer<ProjectStatus>> selectedStatuses() const { return selectedItems(); }

protected:
    void dropEvent(QDropEvent* event) override;
};
