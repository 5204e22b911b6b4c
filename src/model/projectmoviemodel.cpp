/*
 * Supplies what the shared list model needs to handle shows: the MIME format, the packing and
 * unpacking of shows in mime data, the lookup of a project's show list, and the unlinking of a
 * show that is taken out.
 */
#include "model/projectmoviemodel.h"

ProjectMovieModel::ProjectMovieModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::followed())
{
}

const QString& ProjectMovieModel::mimeFormat()
{
    return NvMimeData::m_movieMimeType;
}

void ProjectMovieModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setMovies(items);
}

ProjectMovieModel::List ProjectMovieModel::readMime(const NvMimeData* mime)
{
    return mime->getMovies();
}

ProjectMovieModel* ProjectMovieModel::modelOf(Project* project)
{
    return project ? project->movieModel() : nullptr;
}

void ProjectMovieModel::aboutToTake(ProjectMovie* movie)
{
    if (movie)
        movie->setProject(nullptr);
}
