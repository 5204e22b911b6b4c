#pragma once

#include "lists/typedconfigelementcombobox.h"
#include "model/projectmovie.h"

// Picks one show of the project, optionally with a leading "none" row.
class ProjectMovieComboBox : public TypedConfigElementComboBox<ProjectMovie, ProjectMovieComboBox>
{
    Q_OBJECT

public:
    explicit ProjectMovieComboBox(QWidget* parent = nullptr);
    ProjectMovieComboBox(bool noneMovie, QWidget* parent = nullptr);

    QSharedPointer<ProjectMovie> getCurrentProjectMovie() const { return currentItem(); }

public slots:
    void setCurrentProjectMovie(QSharedPointer<ProjectMovie> movie) { setCurrentItem(movie); }
    void setNoneMovie(bool noneMovie) { setNoneRow(noneMovie); }

signals:
    void ProjectMovieChanged(QSharedPointer<ProjectMovie> movie);
};
