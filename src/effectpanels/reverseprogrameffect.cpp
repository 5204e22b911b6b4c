/*
 * Reverses the step order of a chosen program, either as a preview or as an undoable edit of the
 * project. The parameter widget reports the program and the duplicate options by signal, and the
 * effect keeps them in fields. createProgram builds a reversed copy and leaves the project alone,
 * whereas the player's generateProgram signal leads to reverseProgram, which edits the program or
 * a duplicate of it through the undo stack.
 */
#include "effectpanels/reverseprogrameffect.h"

#include "editing/childlistcommands.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/reverseprogrameffectwidget.h"
#include "lists/projectprogramcombobox.h"
#include "model/namedentity.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"

#include <QUndoStack>

ReverseProgramEffect::ReverseProgramEffect(QObject* parent)
    : AbstractProgramDynamicEffect(parent)
{
    setName(tr("Reverse program"));
    m_paramsWidget = new ReverseProgramEffectWidget(m_player->getPlayerWidget());
    connect(m_paramsWidget, &ReverseProgramEffectWidget::ProjectProgramChanged, this,
            &ReverseProgramEffect::setProjectProgram);
    connect(m_paramsWidget, &ReverseProgramEffectWidget::DuplicateProgramChanged, this,
            &ReverseProgramEffect::setDupProgram);
    connect(m_paramsWidget, &ReverseProgramEffectWidget::DuplicateScenesChanged, this,
            &ReverseProgramEffect::setDupScenes);
    connect(m_paramsWidget, &ReverseProgramEffectWidget::ProgramNameChanged, this, &ReverseProgramEffect::setDupName);
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &ReverseProgramEffect::slotCreateProgram,
            Qt::UniqueConnection);
    // Fetched by hand because the signal reports later changes, not the name the widget starts
    // with.
    m_dupName = m_paramsWidget->getDuplicateName();
    m_player->getPlayerWidget()->showSceneButton(false);
    // Nothing here makes a show.
    m_player->getPlayerWidget()->showMovieButton(false);
    m_iconName = QStringLiteral("ef_rev_n");
}

ReverseProgramEffect::~ReverseProgramEffect()
{
    // A widget placed in a parent is deleted by that parent, so deleting it here as well would
    // free it twice.
    if (m_paramsWidget && !m_paramsWidget->parent())
        delete m_paramsWidget;
}

QWidget* ReverseProgramEffect::getParamsWidget() { return m_paramsWidget; }

void ReverseProgramEffect::setProject(Project* project)
{
    AbstractDynamicEffect::setProject(project);
    m_paramsWidget->setProject(project);
    // A project without programs offers no choice: the former project's program must go.
    if (!m_paramsWidget->programComboBox()->getCurrentProjectProgram())
        setProjectProgram(nullptr);
}

void ReverseProgramEffect::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    m_chosenProgram = program;
    m_programDirty = true;
}

void ReverseProgramEffect::slotCreateProgram() { reverseProgram(); }

void ReverseProgramEffect::reverseProgram()
{
    // These checks come before beginMacro, so no early return can leave a macro open.
    if (!m_chosenProgram || !m_project || !m_undoStack)
        return;
    // Bundles the duplication and all step moves, so a single undo reverts them together.
    m_undoStack->beginMacro(tr("reverse program"));
    QSharedPointer<ProjectProgram> target = m_chosenProgram;
    if (m_dupProgram) {
        // Repeats until the name is unused in the project. The result stays in m_dupName and is
        // the starting point for the next run.
        while (m_project->containsProjectProgram(m_dupName))
            m_dupName = suggestName(m_dupName);
        auto* duplicate = new DuplicateProjectProgramCommamd(m_project, m_chosenProgram, m_dupScenes);
        // push() executes the command at once, so the duplicate is asked for only afterwards.
        m_undoStack->push(duplicate);
        target = duplicate->getDupProgram();
        if (target)
            target->setName(m_dupName);
    }
    if (target) {
        const int count = target->getStepCount();
        QList<QSharedPointer<ProgramStep>> steps;
        // Going from the last step down keeps the remaining indices valid and collects the steps
        // in reverse: 1, 2, 3 gives the list 3, 2, 1. Each step is fetched before its removal is
        // pushed, because the push already takes it out.
        for (int k = count - 1; k >= 0; --k) {
            steps.append(target->getStep(k));
            m_undoStack->push(new RemoveProjectProgramStep(target, k));
        }
        // The program is empty by now, so inserting at 0, 1, 2 reproduces the reversed list
        // exactly.
        for (int i = 0; i < steps.size(); ++i)
            m_undoStack->push(new InsertProjectProgramStep(target, steps.at(i), i));
    }
    m_undoStack->endMacro();
    m_programDirty = true;
}

// Returns null when no program is chosen. It works on a copy and pushes no command, so calling it
// leaves nothing to undo.
QSharedPointer<ProjectProgram> ReverseProgramEffect::createProgram() const
{
    if (!m_chosenProgram)
        return nullptr;
    QSharedPointer<ProjectProgram> copy(new ProjectProgram(*m_chosenProgram, false, nullptr, nullptr));
    // The shared pointers keep the steps alive while the copy is being emptied.
    QList<QSharedPointer<ProgramStep>> steps;
    for (int i = 0; i < copy->getStepCount(); ++i)
        steps.append(copy->getStep(i));
    while (copy->getStepCount() > 0)
        copy->removeStep(0);
    // Appending from the back turns 1, 2, 3 into 3, 2, 1; an empty program passes through
    // unchanged.
    for (int i = steps.size() - 1; i >= 0; --i)
        copy->addStep(steps.at(i));
    return copy;
}
