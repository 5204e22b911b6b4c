/*
 * Runs the page that lists scenes and starts the work on them. The constructor connects actions
 * and list view to slots, and the selection decides which actions are enabled. Creating,
 * duplicating and deleting go through undo commands, while opening a scene for editing always ends
 * in openForEditing, whether it comes from the new action, the edit action or an activated row.
 * Scripts are handed to SceneScript together with the undo stack, and an import is only announced
 * by a signal for a listener to carry out.
 */
#include "configuration/scenes/projectsceneswidget.h"

#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/scenescript.h"
#include "connection/drivercommunicationguimanager.h"
#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "model/duplicateprojectscenecommand.h"
#include "model/projectlistcommands.h"
#include "widgets/newnamedentitydialog.h"

#include <QAction>

ProjectScenesWidget::ProjectScenesWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    m_selectAction->setVisible(true);
    m_importAction->setVisible(true);
    m_moveAction->setVisible(false);
    // The preference is read once, when the page is built, so switching it later does not show or
    // hide the action on an existing page.
    m_scriptAction->setVisible(Preferences::getInstance()->isDeveloper());
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction, m_scriptAction})
        action->setEnabled(false);

    connect(m_newAction, &QAction::triggered, this, &ProjectScenesWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectScenesWidget::deleteActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectScenesWidget::slotDuplicateActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &ProjectScenesWidget::editActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectScenesWidget::slotCheckDependency);
    connect(m_scriptAction, &QAction::triggered, this, &ProjectScenesWidget::slotScriptActionTriggered);
    // UniqueConnection refuses a second identical connection, so one click cannot emit the import
    // request twice through this slot.
    connect(m_importAction, &QAction::triggered, this, &ProjectScenesWidget::slotImportAction, Qt::UniqueConnection);
    connect(m_listView, &QListView::activated, this, &ProjectScenesWidget::slotActivated);
    // As the connection belongs to the current selection model, the view must already have its
    // model here; a later setModel would leave this connection on the old one.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectScenesWidget::selectionChanged);
}

QStringList ProjectScenesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete scenes"), tr("Some of selected scenes have dependencies"),
            tr("Are you sure you want to remove selected scenes?")};
}

void ProjectScenesWidget::selectionChanged()
{
    const bool any = selectedCount() > 0;
    // Edit is enabled for several scenes too, since editActionTriggered passes the whole selection
    // to openForEditing.
    for (QAction* action : {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction,
                            m_editAction, m_scriptAction})
        action->setEnabled(any);
}

void ProjectScenesWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    // The driver manager is held in a QPointer, so the dialog receives null if none was set or if
    // it has been destroyed since.
    ProjectSceneDialog dialog(project, {}, UndoStack::getUndoStack(), this, m_driverManager);
    // The dialog supplies the scene before it runs. The shared pointer held here keeps that scene
    // available for the command, and on cancel it is simply released without reaching the project.
    const QSharedPointer<ProjectScene> scene = dialog.getNewScene();
    if (dialog.exec() != QDialog::Accepted)
        return;
    scene->setName(dialog.getName());
    // The name is set before the push, so the command starts with the name from the dialog. The
    // push comes before openForEditing because it runs the command at once, and the editor should
    // open a scene that has already been added.
    UndoStack::getUndoStack()->push(
        new AddProjectSceneCommand(project, scene, Preferences::getInstance()->autonameNamedEntities(), nullptr));
    openForEditing({scene});
}

void ProjectScenesWidget::editActionTriggered()
{
    openForEditing(selectedItems());
}

void ProjectScenesWidget::slotActivated(const QModelIndex& index)
{
    // An activated row without a scene is ignored, so no null entry gets into the list to open.
    if (const QSharedPointer<ProjectScene> scene = itemAtRow(index))
        openForEditing({scene});
}

void ProjectScenesWidget::slotDuplicateActionTriggered()
{
    duplicateSelected(tr("Duplicating scenes"), [](Project* project, const QSharedPointer<ProjectScene>& scene) {
        return new DuplicateProjectSceneCommand(project, scene);
    });
}

void ProjectScenesWidget::slotCopyActionTriggered()
{
    const QList<QSharedPointer<ProjectScene>> scenes = selectedItems();
    // An empty selection leaves the clipboard as it was instead of replacing its scenes with
    // nothing.
    if (!scenes.isEmpty())
        ProjectClipboard::getInstance()->setScenes(scenes);
}

void ProjectScenesWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectScenesWidget::deleteActionTriggered()
{
    // Dependent elements are handled by the lambda on the stack it receives, which keeps their
    // change undoable along with the removal of the scenes.
    deleteSelected<RemoveProjectSceneCommand>(
        tr("Some scenes are opened to edit. Continue without them?"),
        QStringLiteral("removing scenes with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}

void ProjectScenesWidget::slotImportAction()
{
    emit importScenesFromCSV();
}

void ProjectScenesWidget::slotScriptActionTriggered()
{
    // The targets are determined before the dialog opens, so no script is asked for when there is
    // nothing to run it on. The same list is then used for the run.
    const QList<QSharedPointer<ProjectScene>> scenes = SceneScript::targetScenes(getProject());
    if (scenes.isEmpty())
        return;
    NewNamedEntityDialog dialog(this);
    // The naming dialog doubles as a script editor: the name field shows the function signature
    // and the description holds the body. Only the description is passed on, so changing the
    // signature in the name field has no effect.
    dialog.setName(QStringLiteral("function (driver, channel, value)"));
    dialog.setDescription(SceneScript::defaultScript());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString error = SceneScript::run(getProject(), scenes, dialog.getDescription(), UndoStack::getUndoStack());
    // An empty string from run means success, and any other text is shown to the user as the
    // error.
    if (!error.isEmpty())
        UserPrompts::instance()->warning(this, tr("Script error"), error, UserPrompts::Ok);
}
