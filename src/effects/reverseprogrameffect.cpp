/*
 * Makes the steps of a program run from last to first. Choosing a project also chooses a program
 * and a name for a possible duplicate; reverseProgram then edits that program, or a duplicate made
 * first, through commands on the undo stack. createProgram builds the same order in a separate
 * copy and pushes no commands.
 */
#include "effects/reverseprogrameffect.h"

#include "editing/childlistcommands.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "effects/dynamiceffectplayer.h"
#include "model/namedentity.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"

#include <QCoreApplication>
#include <QUndoStack>

ReverseProgramEffect::ReverseProgramEffect(QObject* parent)
    : AbstractProgramDynamicEffect(parent)
{
    setName(tr("Reverse program"));
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &ReverseProgramEffect::slotCreateProgram,
            Qt::UniqueConnection);
    m_iconName = QStringLiteral("ef_rev_n");
}

ReverseProgramEffect::~ReverseProgramEffect() = default;

void ReverseProgramEffect::setProject(Project* project)
{
    AbstractDynamicEffect::setProject(project);
    // A project without programs offers no choice: the former project's program must go.
    setProjectProgram(project && project->getProjectProgramsCount() > 0 ? project->getProjectProgramAt(0)
                                                                        : nullptr);
    emit projectReset(project);
}

void ReverseProgramEffect::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    m_chosenProgram = program;
    if (program)
        m_dupName = program->getName() + QCoreApplication::translate("ReverseProgramEffectWidget", " - reversed");
    m_programDirty = true;
}

void ReverseProgramEffect::slotCreateProgram() { reverseProgram(); }

void ReverseProgramEffect::reverseProgram()
{
    // The checks come before beginMacro, so a missing program, project or stack leaves no empty
    // macro in the undo history.
    if (!m_chosenProgram || !m_project || !m_undoStack)
        return;
    m_undoStack->beginMacro(tr("reverse program"));
    QSharedPointer<ProjectProgram> target = m_chosenProgram;
    if (m_dupProgram) {
        // A taken name is replaced in m_dupName itself, so dupName() afterwards returns the name
        // really used.
        while (m_project->containsProjectProgram(m_dupName))
            m_dupName = suggestName(m_dupName);
        auto* duplicate = new DuplicateProjectProgramCommamd(m_project, m_chosenProgram, m_dupScenes);
        // Pushing runs the command's redo at once; the duplicate can be fetched only after that.
        m_undoStack->push(duplicate);
        target = duplicate->getDupProgram();
        if (target)
            target->setName(m_dupName);
    }
    if (target) {
        const int count = target->getStepCount();
        QList<QSharedPointer<ProgramStep>> steps;
        // Removal goes from the highest index down so that the indexes still to come stay valid.
        // Steps A, B, C are collected as C, B, A and put back at 0, 1 and 2; the shared pointers
        // in the list keep them alive in between.
        for (int k = count - 1; k >= 0; --k) {
            steps.append(target->getStep(k));
            m_undoStack->push(new RemoveProjectProgramStep(target, k));
        }
        for (int i = 0; i < steps.size(); ++i)
            m_undoStack->push(new InsertProjectProgramStep(target, steps.at(i), i));
    }
    m_undoStack->endMacro();
    m_programDirty = true;
}

QSharedPointer<ProjectProgram> ReverseProgramEffect::createProgram() const
{
    if (!m_chosenProgram)
        return nullptr;
    QSharedPointer<ProjectProgram> copy(new ProjectProgram(*m_chosenProgram, false, nullptr, nullptr));
    QList<QSharedPointer<ProgramStep>> steps;
    for (int i = 0; i < copy->getStepCount(); ++i)
        steps.append(copy->getStep(i));
    while (copy->getStepCount() > 0)
        copy->removeStep(0);
    // Here the list is in forward order, unlike in reverseProgram, so walking it backwards does
    // the reversing.
    for (int i = steps.size() - 1; i >= 0; --i)
        copy->addStep(steps.at(i));
    return copy;
}
