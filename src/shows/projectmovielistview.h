/*
 * Binds the ConfigElementListView template to shows and their model, and adds getters named for
 * shows that forward to selectedItems and itemModel.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectmoviemodel.h"

// The show list of the shows page.
class ProjectMovieListView : public ConfigElementListView<ProjectMovie, ProjectMovieModel>
{
    Q_OBJECT

public:
    explicit ProjectMovieListView(QWidget* parent = nullptr);
    QList<QSharedPointer<ProjectMovie>> selectedMovies() const { return selectedItems(); }
    ProjectMovieModel* movieModel() const { return itemModel(); }
};
