/*
 * Turns the page's actions into changes of the project's show list. Changes to that list go
 * through the shared undo stack as commands, while opening a show only sets the project's selected
 * elements. The base page supplies the list, the actions and the selection helpers, and
 * selectionChanged() enables actions by the number of selected rows. New and imported shows are
 * built outside the project and pushed once complete, so a cancelled dialog or an unreadable file
 * leaves no undo step.
 */
#include "shows/projectmovieswidget.h"

#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "editing/removeprojectmoviecommand.h"
#include "model/projectlistcommands.h"
#include "model/projectsceneprogramgroup.h"
#include "shows/newprojectmovieparamswidget.h"
#include "shows/projectmovieparamswidget.h"
#include "widgets/emptydialog.h"

#include <QAction>
#include <QFileInfo>

ProjectMoviesWidget::ProjectMoviesWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    // Applies only when the view uses this delegate class; with another one the cast gives null
    // and the delegate is left as it is.
    if (auto* delegate = qobject_cast<ProjectConfigElementDelegate*>(m_listView->itemDelegate())) {
        delegate->setIgnoreActive(false);
        delegate->setIgnoreEdited(true);
    }
    // Nothing is selected yet, so the actions that need a selection start disabled.
    // selectionChanged() enables them later, except the paste action, which is not in its list.
    for (QAction* action : {m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_checkDependencyAction, m_moveAction})
        action->setEnabled(false);
    m_importAction->setVisible(Preferences::getInstance()->isDeveloper());

    connect(m_newAction, &QAction::triggered, this, &ProjectMoviesWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectMoviesWidget::deleteActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &ProjectMoviesWidget::slotDuplicateActionTriggered);
    connect(m_checkDependencyAction, &QAction::triggered, this, &ProjectMoviesWidget::slotCheckDependency);
    connect(m_editAction, &QAction::triggered, this, &ProjectMoviesWidget::editActionTriggered);
    connect(m_importAction, &QAction::triggered, this, &ProjectMoviesWidget::slotImportAction);
    connect(m_copyAction, &QAction::triggered, this, &ProjectMoviesWidget::slotCopyActionTriggered);
    // UniqueConnection refuses a second identical connection, so one activation cannot run the
    // slot twice if the same pair is already connected.
    connect(m_listView, &QListView::activated, this, &ProjectMoviesWidget::slotActivated, Qt::UniqueConnection);
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectMoviesWidget::selectionChanged);
}

QStringList ProjectMoviesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete shows"), tr("Some of selected shows have dependencies."),
            tr("Are you sure you want to remove selected shows?")};
}

void ProjectMoviesWidget::selectionChanged()
{
    const int count = selectedCount();
    for (QAction* action : {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction})
        action->setEnabled(count > 0);
    m_editAction->setEnabled(count == 1);
}

void ProjectMoviesWidget::slotActivated(const QModelIndex& index)
{
    const QSharedPointer<ProjectMovie> movie = itemAtRow(index);
    if (Project* project = getProject())
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{movie}));
}

QString ProjectMoviesWidget::proposedName(const Project* project)
{
    QStringList names;
    for (int i = 0; project && i < project->getProjectMoviesCount(); ++i) {
        if (const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i))
            names.append(movie->getName());
    }
    return Project::nextNumberedName(names, tr("New show"), Qt::CaseSensitive);
}

void ProjectMoviesWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("New show"));
    auto* page = new NewProjectMovieParamsWidget(project, proposedName(project));
    dialog.setWidget(page);
    dialog.setDefaultButton(QDialogButtonBox::Ok);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSharedPointer<ProjectMovie> movie = page->movie();
    if (!movie)
        return;
    // A stream show made from scratch starts with no length; one imported from a file keeps the
    // length it came with.
    if (movie->isStream() && !page->isImportedFromFile())
        movie->setLength(QTime(0, 0));
    // QUndoStack::push() runs the command at once, so this happens before the show is selected
    // below.
    UndoStack::getUndoStack()->push(
        new AddProjectMovieCommand(project, movie, Preferences::getInstance()->autonameNamedEntities(), nullptr));
    project->setSelectedConfigElements(QSharedPointer<ProjectConfigElement>(movie));
}

void ProjectMoviesWidget::editActionTriggered()
{
    const QList<QSharedPointer<ProjectMovie>> movies = selectedItems();
    if (movies.size() != 1)
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Edit show"));
    auto* params = new ProjectMovieParamsWidget;
    params->setUndoStack(UndoStack::getUndoStack());
    params->setProject(getProject());
    params->setProjectMovie(movies.first());
    dialog.setWidget(params);
    // The result is not looked at: the panel writes its changes while it is open, so closing the
    // dialog neither applies nor reverts anything.
    dialog.exec();
}

void ProjectMoviesWidget::slotDuplicateActionTriggered()
{
    Project* project = getProject();
    const QList<QSharedPointer<ProjectMovie>> movies = selectedItems();
    if (!project || movies.isEmpty())
        return;
    QUndoStack* stack = UndoStack::getUndoStack();
    // The macro groups the insertions, so one undo takes back all the copies.
    stack->beginMacro(tr("Duplicating shows"));
    for (const QSharedPointer<ProjectMovie>& movie : movies) {
        auto copy = QSharedPointer<ProjectMovie>::create(*movie);
        copy->setName(movie->getName() + tr(" - copy"));
        // The index is looked up anew for each show because every copy already inserted shifts the
        // shows after it. With A at 0 and B at 1 selected, A's copy goes to 1, B moves to 2 and
        // its copy goes to 3.
        stack->push(new InsertProjectMovieCommand(project, copy, project->getProjectMovieIndex(movie) + 1, nullptr));
    }
    stack->endMacro();
}

// The event action table pastes the copied shows as play actions.
void ProjectMoviesWidget::slotCopyActionTriggered()
{
    const QList<QSharedPointer<ProjectMovie>> movies = selectedItems();
    if (!movies.isEmpty())
        ProjectClipboard::getInstance()->setMovies(movies);
}

void ProjectMoviesWidget::slotCheckDependency() { showDependencies(); }

void ProjectMoviesWidget::deleteActionTriggered()
{
    // The show-specific parts are handed to the base page's shared deletion: the command type, the
    // texts and a lambda that removes the elements using the shows through the undo stack.
    deleteSelected<RemoveProjectMovieCommand>(
        tr("Some shows are opened to edit. Continue without them?"),
        QStringLiteral("removing shows with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, false, false); });
}

void ProjectMoviesWidget::slotImportAction()
{
    Project* project = getProject();
    if (!project)
        return;
    const QString fileName = UserPrompts::instance()->getOpenFileName(this, tr("Import show"), QString(),
                                                                      tr("CSV files (*.csv)"));
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    bool ok = false;
    // The flag is needed because 0 is a valid offset: the returned number alone cannot tell a
    // cancelled prompt from an accepted 0.
    const int offset = UserPrompts::instance()->getInt(this, tr("Offset"), tr("Offset"),
                                                       0, 0, 1023, 1, &ok);
    if (!ok)
        return;
    auto movie = QSharedPointer<ProjectMovie>::create(project->getDriverType(), true);
    if (!movie->fromFile(fileName, offset)) {
        UserPrompts::instance()->warning(this, tr("Import show"),
                                         tr("The file %1 holds no show frames that can be read.").arg(fileName));
        return;
    }
    UndoStack::getUndoStack()->push(
        new AddProjectMovieCommand(project, movie, Preferences::getInstance()->autonameNamedEntities(), nullptr));
}
