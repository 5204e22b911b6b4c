#include "editing/removeprojectmoviecommand.h"

#include "model/projectmovie.h"

RemoveProjectMovieCommand::RemoveProjectMovieCommand(Project* project, QSharedPointer<ProjectMovie> movie,
                                                     QUndoCommand* parent)
    : RemoveProjectItemCommand(project, std::move(movie), parent)
    // In this process's own stream folder: another instance clearing left-over stream
    // files at its start must not take the parked frames away.
    , m_frames(ProjectMovie::streamTmpFileTemplate())
{
}

RemoveProjectMovieCommand::~RemoveProjectMovieCommand() = default;

void RemoveProjectMovieCommand::undo()
{
    if (m_parked && m_element)
        m_parked = !m_element->readFromTmpFile(m_frames);
    RemoveProjectItemCommand::undo();
}

void RemoveProjectMovieCommand::redo()
{
    // A show whose frames cannot be parked keeps them in memory; it is removed all the same.
    if (m_element && m_element->isStream() && !m_parked && m_project
        && m_project->getProjectMovieIndex(m_element) >= 0) {
        // Asking for the name gives the file its place on the disk. Where the system
        // offers nameless temporary files, one never named is gone when the show closes
        // it after writing, and the frames with it.
        if (m_frames.fileName().isEmpty() && m_frames.open()) {
            m_frames.fileName();
            m_frames.close();
        }
        m_parked = m_element->saveToTmpFile(m_frames);
    }
    RemoveProjectItemCommand::redo();
}
