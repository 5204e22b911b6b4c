/*
 * Runs the page that lists a project's programs: its actions lead to a dialog, a clipboard copy or
 * commands for the undo stack. Creating a program is the longest path: the new program is edited
 * while still outside the project, then added with its scenes and steps in one macro and opened
 * for editing. Opening, duplicating, deleting and showing dependencies are handed to the list page
 * base, which gets the texts and command types that fit programs.
 */
#include "configuration/programs/projectprogramswidget.h"

#include "configuration/programs/projectprogramparamswidget.h"
#include "core/preferences.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "editing/projectclipboard.h"
#include "model/programstep.h"
#include "model/projectlistcommands.h"
#include "model/projectscene.h"
#include "widgets/emptydialog.h"

#include <QAction>

ProjectProgramsWidget::ProjectProgramsWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    // The active program is drawn in bold; the edited mark is not shown.
    if (auto* delegate = qobject_cast<ProjectConfigElementDelegate*>(m_listView->itemDelegate())) {
        delegate->setIgnoreActive(false);
        delegate->setIgnoreEdited(true);
    }
    m_importAction->setVisible(false);
    // These actions start disabled because nothing is selected yet; selectionChanged() sets them
    // again through enableActionsBySelection().
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectProgramsWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectProgramsWidget::deleteActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectProgramsWidget::editActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectProgramsWidget::duplicateActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectProgramsWidget::checkDependency);
    // Copied programs are what the step table and the event actions paste.
    connect(m_copyAction, &QAction::triggered, this, &ProjectProgramsWidget::copyActionTriggered);
    connect(m_listView, &QListView::activated, this, &ProjectProgramsWidget::slotActivated);
    // A view gets a new selection model with setModel(), so this connection holds for the model
    // set now and would have to be made again after a change of model.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectProgramsWidget::selectionChanged);
}

QStringList ProjectProgramsWidget::askForItemDeletionTexts() const
{
    return {tr("Delete programs"), tr("Some of selected programs have dependencies."),
            tr("Are you sure you want to remove selected programs?")};
}

QString ProjectProgramsWidget::proposedProgramName(const QStringList& names)
{
    return Project::nextNumberedName(names, tr("New program"), Qt::CaseSensitive);
}

void ProjectProgramsWidget::selectionChanged()
{
    enableActionsBySelection();
}

// The program stays outside the project and off the undo stack until the dialog is accepted, so
// Cancel leaves the project as it was.
void ProjectProgramsWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("New program"));
    dialog.setDefaultButton(QDialogButtonBox::Ok);
    auto* editor = new ProjectProgramParamsWidget(this);
    editor->setUndoStack(UndoStack::getUndoStack());
    QSharedPointer<ProjectProgram> program(new ProjectProgram(project->getDriverType()));
    editor->setProject(project);
    editor->setProjectProgram(program);
    editor->setStepsInput(program->getStepCount());
    dialog.setWidget(editor);
    QStringList names;
    for (const QSharedPointer<ProjectProgram>& existing : project->getProjectProgramList())
        names.append(existing ? existing->getName() : QString());
    program->setName(proposedProgramName(names));
    editor->setProjectProgram(program);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The step count is read first, then the editor lets go of the program, whatever the answer
    // was. The commands below therefore run with no editor following the program.
    const int steps = editor->getStepsInput();
    editor->setProjectProgram(nullptr);
    if (!accepted)
        return;

    QUndoStack* stack = UndoStack::getUndoStack();
    stack->beginMacro(tr("adding program with steps"));
    stack->push(new AddProjectProgramCommand(project, program, Preferences::getInstance()->autonameNamedEntities()));
    for (int k = 1; k <= steps; ++k) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        // Steps count from 1: a program named Intro with 3 steps gets the scenes "Intro step 1" to
        // "Intro step 3" in the untranslated text. With 0 steps the macro holds just the program.
        scene->setName(program->getName() + tr(" step ") + QString::number(k));
        // The step table reports a scene whose zone differs from that of its program, so the scene
        // starts in the program's zone.
        scene->setProjectZone(program->getProjectZone());
        stack->push(new AddProjectSceneCommand(project, scene, false));
        QSharedPointer<ProgramStep> step(new ProgramStep);
        step->setProjectScene(scene);
        // The step has times of its own; they only start out equal to those of its scene.
        step->setSwitchInTime(scene->getRisingTime());
        step->setStepTime(scene->getLastTime());
        step->setInfiniteTime(scene->getInfiniteTime());
        // Undoing the macro removes the program together with its steps.
        program->addStep(step);
    }
    stack->endMacro();
    // Opened after the macro is closed, since a command pushed while it is open would become part
    // of it.
    openForEditing({program});
}

void ProjectProgramsWidget::editActionTriggered()
{
    openForEditing(selectedItems());
}

// A row without a program gives a null pointer and opens nothing.
void ProjectProgramsWidget::slotActivated(const QModelIndex& index)
{
    if (const QSharedPointer<ProjectProgram> program = itemAtRow(index))
        openForEditing({program});
}

void ProjectProgramsWidget::duplicateActionTriggered()
{
    duplicateSelected(tr("Duplicating programs"), [](Project* project, const QSharedPointer<ProjectProgram>& program) {
        return new DuplicateProjectProgramCommamd(project, program, false);
    });
}

void ProjectProgramsWidget::checkDependency()
{
    showDependencies();
}

void ProjectProgramsWidget::copyActionTriggered()
{
    const QList<QSharedPointer<ProjectProgram>> programs = selectedItems();
    // With nothing selected the clipboard keeps what it held before.
    if (!programs.isEmpty())
        ProjectClipboard::getInstance()->setPrograms(programs);
}

// The lambda removes the users of the programs through the stack it is handed, so that part can be
// undone as well.
void ProjectProgramsWidget::deleteActionTriggered()
{
    deleteSelected<RemoveProjectProgramCommand>(
        tr("Some programs are opened to edit. Continue without them?"),
        QStringLiteral("removing programs with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}
