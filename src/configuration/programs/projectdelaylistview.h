/*
 * Binds the generic list view to delays and their model, and offers the inherited selection and
 * model accessors under names specific to delays.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectdelaymodel.h"

// The delay list of the delays page.
class ProjectDelayListView : public ConfigElementListView<ProjectDelay, ProjectDelayModel>
{
    Q_OBJECT

public:
    explicit ProjectDelayListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectDelay>> selectedDelays() const { return selectedItems(); }
    ProjectDelayModel* delayModel() const { return itemModel(); }
};
