/*
 * Hands the parent widget on to the list view template.
 */
#include "configuration/programs/projectprogramlistview.h"

ProjectProgramListView::ProjectProgramListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
