/*
 * Makes the copy once, in the constructor, so that each undo and redo moves the same object out of
 * and into the project's list, and pointers from getDupScene stay meaningful.
 */
#include "model/duplicateprojectscenecommand.h"

#include "model/project.h"
#include "model/projectlistops.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QObject>

DuplicateProjectSceneCommand::DuplicateProjectSceneCommand(Project* project, QSharedPointer<ProjectScene> scene, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_source(scene)
    , m_project(project)
{
    setText(QCoreApplication::translate("DuplicateProjectSceneCommand", "Duplicate scene"));
    if (!scene)
        return;
    m_copy = QSharedPointer<ProjectScene>::create(*scene);
    m_copy->setName(scene->getName() + QObject::tr(" - copy"));
    giveFreeProjectName(project, *m_copy);
}

DuplicateProjectSceneCommand::~DuplicateProjectSceneCommand() = default;

void DuplicateProjectSceneCommand::redo()
{
    if (!m_project || !m_copy)
        return;
    // The position is looked up at each redo, since the list may have changed; a negative index
    // inserts nothing.
    const int source = m_project->getProjectSceneIndex(m_source);
    if (source >= 0)
        m_project->insertProjectScene(source + 1, m_copy);
}

void DuplicateProjectSceneCommand::undo()
{
    takeOutOfProjectList(m_project, m_copy);
}
