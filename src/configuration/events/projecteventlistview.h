#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projecteventmodel.h"

// The list of the events page: takes drags of events only and reorders on a drop, in
// front of the row when dropped on its upper edge.
class ProjectEventListView : public ConfigElementListView<ProjectEvent, ProjectEventModel>
{
    Q_OBJECT
public:
    explicit ProjectEventListView(QWidget* parent = nullptr);

    ProjectEventModel* eventModel() const { return itemModel(); }
    QList<QSharedPointer<ProjectEvent>> selectedEvents() const { return selectedItems(); }

protected:
    void dropEvent(QDropEvent* event) override;
};
