/*
 * Hands the parent widget on to the list view template.
 */
#include "configuration/programs/projectdelaylistview.h"

ProjectDelayListView::ProjectDelayListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
