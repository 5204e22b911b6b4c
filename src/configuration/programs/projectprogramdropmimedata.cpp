/*
 * Turns dropped or pasted material into program steps through three overloads that end in the
 * first. The mime data overload extracts scene and program lists, the second turns a single source
 * program into its list of steps, and the first asks about duplication and fills the undo stack.
 * Unusable input returns -1 before the question appears.
 */
#include "configuration/programs/projectprogramdropmimedata.h"

#include "core/userprompts.h"
#include "editing/childlistcommands.h"
#include "model/duplicateprojectscenecommand.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QUndoStack>

namespace {

// Free functions have no tr() of their own, so the translation context is named here by hand.
QString dropTr(const char* text)
{
    return QCoreApplication::translate("ProjectProgramDropMimeData", text);
}

// Stored untranslated: dropTr is applied at the point of use, so the text follows the language in
// force then.
const char* const kInsertText = "inserting program steps";

} // namespace

int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program,
                               QList<QSharedPointer<ProjectScene>> scenes, QList<QSharedPointer<ProgramStep>> steps,
                               int row, QUndoStack* stack)
{
    if (!project || !program || row == -1 || !stack)
        return -1;
    // The two flags are equal when both lists are empty or both are filled, so this one test
    // rejects either case.
    if (scenes.isEmpty() == steps.isEmpty())
        return -1;
    const UserPrompts::Button answer =
        UserPrompts::instance()->question(nullptr, dropTr("Copy scenes?"), dropTr("Do you want do duplicate scenes?"),
                                          UserPrompts::Yes | UserPrompts::No | UserPrompts::Cancel, UserPrompts::Yes);
    // Any answer but Yes or No stops here, before the undo stack is touched.
    if (answer != UserPrompts::Yes && answer != UserPrompts::No)
        return -1;
    const bool duplicate = answer == UserPrompts::Yes;

    if (!scenes.isEmpty()) {
        // Scenes need a macro because the commands are pushed one by one: a step can only be built
        // once the duplicate before it exists. The macro still makes them a single undo entry.
        stack->beginMacro(dropTr(kInsertText));
        for (int i = 0; i < scenes.size(); ++i) {
            QSharedPointer<ProjectScene> scene = scenes.at(i);
            if (duplicate && scene) {
                auto* copy = new DuplicateProjectSceneCommand(project, scene);
                // Pushed before getDupScene is called, since push runs the command's redo. The
                // stack owns the command from here on.
                stack->push(copy);
                scene = copy->getDupScene();
            }
            QSharedPointer<ProgramStep> step(new ProgramStep);
            step->setProjectScene(scene);
            // A null scene still yields a step, with no scene and its default times, so the
            // returned count and the row offsets hold.
            if (scene) {
                step->setSwitchInTime(scene->getRisingTime());
                step->setStepTime(scene->getLastTime());
                step->setInfiniteTime(scene->getInfiniteTime());
            }
            // Three scenes dropped at row 2 are inserted at rows 2, 3 and 4, in list order.
            stack->push(new InsertProjectProgramStep(program, step, row + i));
        }
        stack->endMacro();
        return scenes.size();
    }

    // Steps need no push in between: children attach themselves to this parent through their
    // constructors and run in order of creation when it is pushed. The parent owns them, so the
    // insert commands below are not kept in variables.
    auto* parent = new QUndoCommand(dropTr(kInsertText));
    for (int i = 0; i < steps.size(); ++i) {
        const QSharedPointer<ProgramStep>& source = steps.at(i);
        // The copy also receives the parent, so a command it attaches there runs ahead of the
        // insertion created after it.
        QSharedPointer<ProgramStep> copy =
            source ? QSharedPointer<ProgramStep>(new ProgramStep(*source, duplicate, project, parent))
                   : QSharedPointer<ProgramStep>(new ProgramStep);
        new InsertProjectProgramStep(program, copy, row + i, parent);
    }
    stack->push(parent);
    return steps.size();
}

int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program,
                               QList<QSharedPointer<ProjectScene>> scenes,
                               QList<QSharedPointer<ProjectProgram>> programs, int row, QUndoStack* stack)
{
    if (!project || !program || row == -1 || !stack)
        return -1;
    if (!scenes.isEmpty()) {
        if (!programs.isEmpty())
            return -1;
        return projectProgramDropMimeData(project, program, scenes, QList<QSharedPointer<ProgramStep>>(), row, stack);
    }
    if (programs.isEmpty())
        return -1;
    QList<QSharedPointer<ProgramStep>> steps;
    // Several programs leave the source null, and a program dropped on itself is skipped below.
    // The step list then stays empty and the first overload returns -1 without asking.
    const QSharedPointer<ProjectProgram> source = programs.size() == 1 ? programs.first() : nullptr;
    if (source && source != program) {
        for (int i = 0; i < source->getStepCount(); ++i)
            steps.append(source->getStep(i));
    }
    return projectProgramDropMimeData(project, program, QList<QSharedPointer<ProjectScene>>(), steps, row, stack);
}

int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program, const QMimeData* data,
                               int row, QUndoStack* stack)
{
    if (!project || !program || !data || row == -1 || !stack)
        return -1;
    // Data of another process names the formats but carries no lists: it reads as empty.
    const NvMimeData* own = NvMimeData::fromMimeData(data);
    // Both lists stay empty when the data is not the program's own or lacks the two formats, and
    // the final call then returns -1.
    QList<QSharedPointer<ProjectScene>> scenes;
    QList<QSharedPointer<ProjectProgram>> programs;
    if (own && own->hasFormat(NvMimeData::m_sceneMimeType))
        scenes = own->getScenes();
    if (own && own->hasFormat(NvMimeData::m_programMimeType))
        programs = own->getPrograms();
    return projectProgramDropMimeData(project, program, scenes, programs, row, stack);
}
