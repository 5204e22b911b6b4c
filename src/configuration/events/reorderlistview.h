#pragma once

#include "lists/projectconfigelementlistview.h"

#include <functional>

class ProjectConfigElementFilterModel;

// An element list whose own drags reorder it: a drop from anywhere else is refused, and
// the moved items stay selected at their new rows.
class ReorderListView : public ProjectConfigElementListView
{
    Q_OBJECT
public:
    explicit ReorderListView(QWidget* parent = nullptr);

    ProjectConfigElementFilterModel* filterModel() const;

protected:
    // Moves the dragged rows through the model; `movedIndexes` gives the moved items'
    // rows in the source model once they have moved.
    void reorderDrop(QDropEvent* event, const std::function<QModelIndexList()>& movedIndexes);

private:
    void finishDrop();
};
