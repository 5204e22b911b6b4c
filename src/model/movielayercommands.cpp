/*
 * Each command holds shared pointers to the show and to the layer or marker, so what has been
 * taken away stays alive until it is put back or the command is deleted. QUndoStack calls redo
 * when a command is pushed, so the constructors only gather data and the change itself happens in
 * redo. For layers, the selection is taken before removal and restored after the return.
 */
#include "model/movielayercommands.h"

#include "model/projectmovie.h"

#include <QCoreApplication>

namespace {

// Takes a layer's selection away, keeping it so that an undo can give it back.
QList<bool> movieLayerTakeSelection(const QSharedPointer<MovieLayer>& layer)
{
    QList<bool> selection;
    // One flag per entry, with false for a null one, keeps the flags in step with the positions
    // that the restore goes by.
    for (const QSharedPointer<AbstractMovieElement>& e : layer->elements())
        selection.append(e && e->selected());
    layer->deselectAll();
    return selection;
}

// Matches flags to elements by position, so the layer must hold the same elements in the same
// order as when the selection was taken. An empty list changes nothing.
void movieLayerRestoreSelection(const QSharedPointer<MovieLayer>& layer, const QList<bool>& selection)
{
    const MovieLayer::ElementList elements = layer->elements();
    for (int i = 0; i < elements.size() && i < selection.size(); ++i) {
        if (elements.at(i))
            elements.at(i)->setSelected(selection.at(i));
    }
}

} // namespace

AddMovieLayerCommand::AddMovieLayerCommand(Project* project, QSharedPointer<ProjectMovie> movie,
                                           QSharedPointer<MovieLayer> layer, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_layer(layer)
{
    setText(QCoreApplication::translate("AddMovieLayerCommand", "Add layer"));
}

void AddMovieLayerCommand::redo()
{
    if (!m_movie || !m_movie->layers())
        return;
    m_movie->layers()->addLayer(m_layer);
    // Comes after addLayer so that the stack is connected and passes the selection signals on. On
    // the first redo m_selection is still empty, and the layer keeps the selection it came with.
    if (m_layer)
        movieLayerRestoreSelection(m_layer, m_selection);
}

void AddMovieLayerCommand::undo()
{
    if (!m_movie || !m_movie->layers() || !m_layer)
        return;
    // Must run while the layer is still in the stack, because removeLayer cuts the connections
    // through which the deselection is passed on.
    m_selection = movieLayerTakeSelection(m_layer);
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
    setText(QCoreApplication::translate("RemoveMovieLayerCommand", "Remove layer"));
}

void RemoveMovieLayerCommand::redo()
{
    if (!m_movie || !m_movie->layers() || !m_layer)
        return;
    m_selection = movieLayerTakeSelection(m_layer);
    m_movie->layers()->removeLayer(m_layer);
}

void RemoveMovieLayerCommand::undo()
{
    if (!m_movie || !m_movie->layers() || !m_layer)
        return;
    m_movie->layers()->insertLayer(m_layer, m_index);
    movieLayerRestoreSelection(m_layer, m_selection);
}

AddMovieMarkerCommand::AddMovieMarkerCommand(Project* project, QSharedPointer<ProjectMovie> movie, MovieTime position,
                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_movie(movie)
    , m_marker(QSharedPointer<MovieMarker>::create(position, nullptr))
{
    setText(QCoreApplication::translate("AddMovieMarkerCommand", "Add marker"));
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
    setText(QCoreApplication::translate("RemoveMovieMarkerCommand", "Remove marker"));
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
