/*
 * Builds the sequence list view by passing its parent to ConfigElementListView.
 */
#include "configuration/programs/projectsequencelistview.h"

ProjectSequenceListView::ProjectSequenceListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
