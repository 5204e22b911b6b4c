/*
 * Binds the shared list view template to masks and their model, and gives its selection and model
 * accessors mask-specific names.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectmaskmodel.h"

// The mask list of the masks page.
class ProjectMaskListView : public ConfigElementListView<ProjectMask, ProjectMaskModel>
{
    Q_OBJECT

public:
    explicit ProjectMaskListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectMask>> selectedMasks() const { return selectedItems(); }
    ProjectMaskModel* maskModel() const { return itemModel(); }
};
