/*
 * Only hands the parent to the shared list view base.
 */
#include "configuration/scenes/projectscenelistview.h"

ProjectSceneListView::ProjectSceneListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
