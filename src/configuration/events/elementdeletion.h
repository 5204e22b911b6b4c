#pragma once

#include "core/userprompts.h"
#include "editing/dependencyelements.h"
#include "editing/projectdependencychecker.h"
#include "lists/projectconfigelementwidget.h"
#include "model/project.h"
#include "widgets/dependencyinfodialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>

// The steps the event and status pages share when they delete or check items: leaving
// out the items open in an editor, the deletion question, and the dependency report.
// The texts are those of the generic list page.
namespace ElementDeletion {

inline QString listText(const char* text)
{
    return QCoreApplication::translate("ProjectConfigElementWidget", text);
}

// The items to go on with once the user has been told that some are open in an editor
// (`question` says so); empty when the user cancels or nothing is left.
template <typename T>
QList<QSharedPointer<T>> withoutOpenedItems(Project* project, const QList<QSharedPointer<T>>& candidates,
                                            const QString& question)
{
    QList<QSharedPointer<T>> open;
    for (const QSharedPointer<ProjectConfigElement>& element :
         Project::selectionElements(project->selectedConfigElements())) {
        if (const QSharedPointer<T> item = element.template objectCast<T>())
            open.append(item);
    }
    QList<QSharedPointer<T>> closed;
    for (const QSharedPointer<T>& item : candidates) {
        if (!open.contains(item))
            closed.append(item);
    }
    if (closed.size() == candidates.size())
        return candidates;
    const int choice = UserPrompts::instance()->choose(
        QApplication::activeModalWidget(), UserPrompts::Icon::Warning, listText("Warning"), question,
        {listText("Deselect items"), listText("Continue without them"), listText("Cancel")}, 2, 2);
    if (choice == 0)
        return candidates;
    if (choice == 1)
        return closed;
    return {};
}

// The items to delete after the page's deletion question: all of them with their
// dependants gathered in `dependants` (`withDependencies` set), or those nothing uses.
// Empty when the user cancels.
template <typename T>
QList<QSharedPointer<T>> chooseDeletion(ProjectConfigElementWidget* page, Project* project,
                                        const QList<QSharedPointer<T>>& candidates, DependencyElements* dependants,
                                        bool* withDependencies)
{
    *withDependencies = false;
    QList<QSharedPointer<T>> chosen;
    switch (page->askForItemDeletion(candidates)) {
    case ProjectConfigElementWidget::DeleteDependencies:
        *withDependencies = true;
        for (const QSharedPointer<T>& item : candidates)
            dependants->append(ProjectDependencyChecker::ProjectDependence(item, project));
        chosen = candidates;
        break;
    case ProjectConfigElementWidget::DeleteUnused:
        for (const QSharedPointer<T>& item : candidates) {
            if (!ProjectDependencyChecker::ProjectDependence(item, project).isUsed())
                chosen.append(item);
        }
        break;
    case ProjectConfigElementWidget::CancelDelete:
        break;
    }
    return chosen;
}

// What uses the items, or a note that nothing does.
template <typename T>
void showDependencies(Project* project, const QList<QSharedPointer<T>>& items)
{
    if (items.isEmpty() || !project)
        return;
    DependencyInfoDialog dialog;
    ProjectDependencyChecker::createDependencyModel<T>(dialog.usedModel, dialog.unusedModel, items, project);
    dialog.updateWidgets();
    dialog.resize(600, 400);
    dialog.resizeColumnToContents(0);
    if (dialog.usedItemCount() == 0) {
        UserPrompts::instance()->information(QApplication::activeModalWidget(), listText("Info"),
                                             listText("Selected items are unused."), UserPrompts::Ok);
        return;
    }
    dialog.exec();
}

} // namespace ElementDeletion
