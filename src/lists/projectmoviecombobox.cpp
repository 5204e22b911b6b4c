#include "lists/projectmoviecombobox.h"

ProjectMovieComboBox::ProjectMovieComboBox(QWidget* parent)
    : ProjectMovieComboBox(false, parent)
{
}

ProjectMovieComboBox::ProjectMovieComboBox(bool noneMovie, QWidget* parent)
    : TypedConfigElementComboBox({&Project::getProjectMoviesCount, &Project::getProjectMovieAt, &Project::ProjectMovieAdded,
                                  &Project::ProjectMovieRemoved, &ProjectMovieComboBox::ProjectMovieChanged},
                                 noneMovie, parent)
{
}
