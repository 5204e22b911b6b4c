/*
 * Passes the parent on; the list behaviour comes from ConfigElementListView.
 */
#include "shows/projectmovielistview.h"

ProjectMovieListView::ProjectMovieListView(QWidget* parent)
    : ConfigElementListView(parent)
{
}
