#pragma once

#include "model/projectlistcommands.h"

#include <QTemporaryFile>

class ProjectMovie;

// Takes a show out of the project. The frames of a stream show wait in a temporary file
// until the removal is undone; the file goes with the command.
class RemoveProjectMovieCommand : public RemoveProjectItemCommand<ProjectMovie>
{
public:
    RemoveProjectMovieCommand(Project* project, QSharedPointer<ProjectMovie> movie, QUndoCommand* parent = nullptr);
    ~RemoveProjectMovieCommand() override;

    void undo() override;
    void redo() override;

private:
    QTemporaryFile m_frames;
    bool m_parked = false;
};
