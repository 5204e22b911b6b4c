/*
 * Only hands the parent to the shared list view base.
 */
#include "configuration/scenes/projectmasklistview.h"

ProjectMaskListView::ProjectMaskListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
