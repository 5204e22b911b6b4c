#pragma once

#include "model/moviemarker.h"
#include "model/movielayer.h"
#include "model/movietime.h"

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class Project;
class ProjectMovie;

// Undo commands that add and remove the layers and markers of a show. The project is
// kept for the callers' sake; the commands act on the show alone. A layer taken away
// loses its selection and gets it back when it returns.

class AddMovieLayerCommand : public QUndoCommand
{
public:
    AddMovieLayerCommand(Project* project, QSharedPointer<ProjectMovie> movie, QSharedPointer<MovieLayer> layer,
                         QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<MovieLayer> m_layer;
    QList<bool> m_selection;  // of the layer's elements when the undo took the layer away
};

class RemoveMovieLayerCommand : public QUndoCommand
{
public:
    // The layer must be in the show's stack.
    RemoveMovieLayerCommand(Project* project, QSharedPointer<ProjectMovie> movie, QSharedPointer<MovieLayer> layer,
                            QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<MovieLayer> m_layer;
    int m_index;
    QList<bool> m_selection;  // of the layer's elements when it was taken away
};

class AddMovieMarkerCommand : public QUndoCommand
{
public:
    AddMovieMarkerCommand(Project* project, QSharedPointer<ProjectMovie> movie, MovieTime position,
                          QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;
    QSharedPointer<MovieMarker> marker() const { return m_marker; }

private:
    Project* m_project;
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<MovieMarker> m_marker;
};

class RemoveMovieMarkerCommand : public QUndoCommand
{
public:
    RemoveMovieMarkerCommand(Project* project, QSharedPointer<ProjectMovie> movie, QSharedPointer<MovieMarker> marker,
                             QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<MovieMarker> m_marker;
};
