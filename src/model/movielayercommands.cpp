#include "model/movielayercommands.h"

#include "model/projectmovie.h"

AddMovieLayerCommand::AddMovieLayerCommand(Project* project, QSharedPointer<ProjectMovie> movie,
                                           QSharedPointer<MovieLayer> layer, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_layer(layer)
{
}

void AddMovieLayerCommand::redo()
{
    if (m_movie && m_movie->layers())
        m_movie->layers()->addLayer(m_layer);
}

void AddMovieLayerCommand::undo()
{
    if (!m_movie || !m_movie->layers() || !m_layer)
        return;
    m_layer->deselectAll();
    m_movie->layers()->removeLayer(m_layer);
}

RemoveMovieLayerCommand::RemoveMovieLayerCommand(Project* project, QSharedPointer<ProjectMovie> movie,
                                                 QSharedPointer<MovieLayer> layer, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_layer(layer)
    , m_index(movie && movie->layers() ? movie->layers()->indexOf(layer) : -1)
{
}

void RemoveMovieLayerCommand::redo()
{
    if (!m_movie || !m_movie->layers() || !m_layer)
        return;
    m_layer->deselectAll();
    m_movie->layers()->removeLayer(m_layer);
}

void RemoveMovieLayerCommand::undo()
{
    if (m_movie && m_movie->layers())
        m_movie->layers()->insertLayer(m_layer, m_index);
}

AddMovieMarkerCommand::AddMovieMarkerCommand(Project* project, QSharedPointer<ProjectMovie> movie, MovieTime position,
                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_marker(QSharedPointer<MovieMarker>::create(position, nullptr))
{
}

void AddMovieMarkerCommand::redo()
{
    if (m_movie && m_movie->markers())
        m_movie->markers()->addMarker(m_marker);
}

void AddMovieMarkerCommand::undo()
{
    if (m_movie && m_movie->markers())
        m_movie->markers()->removeMarker(m_marker);
}

RemoveMovieMarkerCommand::RemoveMovieMarkerCommand(Project* project, QSharedPointer<ProjectMovie> movie,
                                                   QSharedPointer<MovieMarker> marker, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_marker(marker)
{
}

void RemoveMovieMarkerCommand::redo()
{
    if (m_movie && m_movie->markers())
        m_movie->markers()->removeMarker(m_marker);
}

void RemoveMovieMarkerCommand::undo()
{
    if (m_movie && m_movie->markers() && m_marker)
        m_movie->markers()->addMarker(m_marker);
}
