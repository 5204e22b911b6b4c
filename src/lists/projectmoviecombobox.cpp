#include "lists/projectmoviecombobox.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"

ProjectMovieComboBox::ProjectMovieComboBox(QWidget* parent)
    : ProjectMovieComboBox(false, parent)
{
}

ProjectMovieComboBox::ProjectMovieComboBox(bool noneMovie, QWidget* parent)
    : ProjectConfigElementComboBox(parent)
{
    setNoneMovie(noneMovie);
}

QSharedPointer<ProjectMovie> ProjectMovieComboBox::getCurrentProjectMovie() const
{
    return currentElement().objectCast<ProjectMovie>();
}

void ProjectMovieComboBox::setCurrentProjectMovie(QSharedPointer<ProjectMovie> movie)
{
    selectElement(movie);
}

void ProjectMovieComboBox::setNoneMovie(bool noneMovie)
{
    setNoneRow(noneMovie);
}

void ProjectMovieComboBox::setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone, bool disallowGlobalZone)
{
    setZoneFilter(zone, useZone, disallowGlobalZone);
}

void ProjectMovieComboBox::slotMovieAdded(int index)
{
    elementAdded(index);
}

void ProjectMovieComboBox::slotMovieRemoved(int index)
{
    elementRemoved(index);
}

void ProjectMovieComboBox::insertMovieItem(int index, QSharedPointer<ProjectMovie> movie)
{
    insertElementRow(index, movie);
}

void ProjectMovieComboBox::redoMovie()
{
    refresh(sender());
}

int ProjectMovieComboBox::projectCount(Project* project) const
{
    return project->getProjectMoviesCount();
}

ProjectConfigElementComboBox::Element ProjectMovieComboBox::projectAt(Project* project, int index) const
{
    return project->getProjectMovieAt(index);
}

void ProjectMovieComboBox::connectProject(Project* project)
{
    connect(project, &Project::ProjectMovieAdded, this, &ProjectMovieComboBox::slotMovieAdded);
    connect(project, &Project::ProjectMovieRemoved, this, &ProjectMovieComboBox::slotMovieRemoved);
}

void ProjectMovieComboBox::connectElement(ProjectConfigElement* element)
{
    if (auto* movie = qobject_cast<ProjectMovie*>(element))
        connect(movie, &ProjectMovie::projectZoneChanged, this, &ProjectMovieComboBox::refreshSender);
}

void ProjectMovieComboBox::addOperation(int index)
{
    slotMovieAdded(index);
}

void ProjectMovieComboBox::announce(const Element& element)
{
    emit ProjectMovieChanged(element.objectCast<ProjectMovie>());
}
