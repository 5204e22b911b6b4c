/*
 * Only hands the parent on; the base template does the work.
 */
#include "configuration/scenes/projectconfigelementgrouplistview.h"

ProjectConfigElementGroupListView::ProjectConfigElementGroupListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
