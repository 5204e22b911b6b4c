/*
 * Prepares the program copy once, in the protected constructor, and leaves adding it to the
 * project to child commands. QUndoCommand's own redo runs the children in the order they were
 * created and its undo runs them backwards, so the classes here override neither. The public
 * constructor and the second class differ in the scene mode they pass on.
 */
#include "editing/duplicateprojectprogramcommamd.h"

#include "model/programstep.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QObject>

DuplicateProjectProgramCommamd::DuplicateProjectProgramCommamd(Project* project,
                                                               QSharedPointer<ProjectProgram> program,
                                                               bool copyScenes, QUndoCommand* parent)
    : DuplicateProjectProgramCommamd(project, std::move(program), copyScenes, SceneMode::Keep, parent)
{
    setText(QCoreApplication::translate("DuplicateProjectProgramCommamd", "Duplicate program"));
}

DuplicateProjectProgramCommamd::DuplicateProjectProgramCommamd(Project* project,
                                                               QSharedPointer<ProjectProgram> program,
                                                               bool copyScenes, SceneMode mode,
                                                               QUndoCommand* parent)
    : QUndoCommand(parent)
{
    setText(QCoreApplication::translate("DuplicateProjectProgramCommamd", "Duplicate program"));
    // Without a project or program no child is created here, and getDupProgram returns null.
    if (!project || !program)
        return;
    // Passing this command lets the copy hang its scene copies under it. That has to happen before
    // the insertion below is created, so that redo brings in the scenes before the program that
    // uses them.
    m_copy = QSharedPointer<ProjectProgram>(new ProjectProgram(*program, copyScenes, project, this));
    if (mode == SceneMode::Frozen) {
        for (int i = 0; i < m_copy->getStepCount(); ++i) {
            const QSharedPointer<ProgramStep> step = m_copy->getStep(i);
            const QSharedPointer<ProjectScene> scene = step ? step->getProjectScene() : nullptr;
            if (!scene)
                continue;
            scene->setEditable(false);
            scene->setForceSend(false);
        }
    }
    m_copy->setName(program->getName() + QObject::tr(" - copy"));
    giveFreeProjectName(project, *m_copy);
    // A program at index 4 gets its copy at index 5. The parent command owns and deletes this
    // child, hence no stored pointer.
    new InsertProjectProgramCommand(project, m_copy, project->getProjectProgramIndex(program) + 1, this);
}

DuplicateProjectProgramCommamd::~DuplicateProjectProgramCommamd() = default;

DuplicateProjectProgramCommamd2::DuplicateProjectProgramCommamd2(Project* project,
                                                                 QSharedPointer<ProjectProgram> program,
                                                                 bool copyScenes, QUndoCommand* parent)
    : DuplicateProjectProgramCommamd(project, std::move(program), copyScenes, SceneMode::Frozen, parent)
{
}

DuplicateProjectProgramCommamd2::~DuplicateProjectProgramCommamd2() = default;
