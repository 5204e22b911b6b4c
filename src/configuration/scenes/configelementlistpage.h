#pragma once

#include "core/userprompts.h"
#include "editing/dependencyelements.h"
#include "editing/projectdependencychecker.h"
#include "lists/projectconfigelementdelegate.h"
#include "lists/projectconfigelementwidget.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/undostack.h"
#include "widgets/dependencyinfodialog.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPointer>
#include <QUndoStack>
#include <QVariant>

#include <functional>
#include <type_traits>

// A tool-box page listing one kind of configuration element (scenes, masks, groups):
// the view over a name filter on the project's list, opening items for editing, the
// deletion with the opened-for-editing question and the dependency question, the
// dependency report and duplication, each multi-item change as one undo macro.
template <typename T, typename Model, typename View>
class ConfigElementListPage : public ProjectConfigElementWidget
{
public:
    using Ptr = QSharedPointer<T>;
    using List = QList<Ptr>;

    explicit ConfigElementListPage(QWidget* parent, bool marks)
        : ConfigElementListPage(new View, parent, marks)
    {
    }

    View* listView() const { return m_listView; }
    ProjectConfigElementFilterModel* filterModel() const { return m_filterModel; }
    List selectedItems() const { return m_listView->selectedItems(); }

    void setProject(Project* project) override
    {
        Project* old = getProject();
        if (old && old != project) {
            QObject::disconnect(old, nullptr, this, nullptr);
            QObject::disconnect(this, nullptr, old, nullptr);
        }
        ProjectConfigElementWidget::setProject(project);
        m_filterModel->setSourceModel(Model::modelOf(project));
    }

    void setFilterText(QString text) override { m_filterModel->setFilterText(text); }

protected:
    // `filter` replaces the plain name filter where a page filters by more than the name.
    ConfigElementListPage(View* view, QWidget* parent, bool marks, ProjectConfigElementFilterModel* filter = nullptr)
        : ProjectConfigElementWidget(view, parent)
        , m_listView(view)
    {
        auto* delegate = new ProjectConfigElementDelegate;
        delegate->setParent(this);
        delegate->setIgnoreActive(!marks);
        delegate->setIgnoreEdited(!marks);
        m_listView->setItemDelegate(delegate);
        m_filterModel = filter ? filter : new ProjectConfigElementFilterModel;
        m_filterModel->setParent(this);
        m_listView->setModel(m_filterModel);
    }

    // Makes the items the project's elements opened for editing.
    void openForEditing(const List& items)
    {
        if (Project* project = getProject())
            project->setSelectedConfigElements(QVariant::fromValue(items));
    }

    Ptr itemAtRow(const QModelIndex& index) const
    {
        Model* items = m_listView->itemModel();
        return items ? items->atIndex(m_filterModel->mapToSource(index)) : Ptr();
    }

    int selectedCount() const
    {
        return m_listView->selectionModel() ? m_listView->selectionModel()->selectedIndexes().size() : 0;
    }

    // Edit needs exactly one selected item, the other item actions at least one.
    void enableActionsBySelection()
    {
        const int count = selectedCount();
        for (QAction* action : {m_deleteAction, m_duplicateAction, m_copyAction, m_checkDependencyAction, m_moveAction})
            action->setEnabled(count > 0);
        m_editAction->setEnabled(count == 1);
    }

    // The names of the project's items of this kind, for a new item's proposed name.
    static QStringList itemNames(Project* project)
    {
        QStringList names;
        if (Model* items = Model::modelOf(project)) {
            for (const Ptr& item : items->items())
                names.append(item ? item->getName() : QString());
        }
        return names;
    }

    // The items to go on with once the user was told that some are opened for editing.
    List withoutOpenedItems(const List& candidates, const QString& question)
    {
        const QList<QSharedPointer<ProjectConfigElement>> open =
            Project::selectionElements(getProject()->selectedConfigElements());
        List closed;
        bool anyOpen = false;
        for (const Ptr& item : candidates) {
            const bool opened = std::any_of(open.cbegin(), open.cend(), [&item](const auto& element) {
                return element.data() == item.data();
            });
            anyOpen = anyOpen || opened;
            if (!opened)
                closed.append(item);
        }
        if (!anyOpen)
            return candidates;
        const int choice = UserPrompts::instance()->choose(
            nullptr, UserPrompts::Icon::Warning, tr("Warning"), question,
            {tr("Deselect items"), tr("Continue without them"), tr("Cancel")}, 2, 2);
        if (choice == 0)
            return candidates;
        if (choice == 1)
            return closed;
        return {};
    }

    // Deletes the selected items after the questions, in one undo macro. `detach` takes
    // the users of the items apart when the user chose to remove them with dependencies;
    // it is given the items being removed too when it asks for them.
    template <typename RemoveCommand, typename Detach>
    void deleteSelected(const QString& openQuestion, const QString& macroText, const Detach& detach)
    {
        Project* project = getProject();
        const List selected = selectedItems();
        if (!project || selected.isEmpty())
            return;
        const List candidates = withoutOpenedItems(selected, openQuestion);
        if (candidates.isEmpty())
            return;
        DependencyElements dependencies;
        bool withDependencies = false;
        List removed;
        switch (askForItemDeletion(candidates)) {
        case DeleteDependencies:
            withDependencies = true;
            for (const Ptr& item : candidates)
                dependencies.append(ProjectDependencyChecker::ProjectDependence(item, project));
            removed = candidates;
            break;
        case DeleteUnused:
            for (const Ptr& item : candidates) {
                if (!ProjectDependencyChecker::ProjectDependence(item, project).isUsed())
                    removed.append(item);
            }
            break;
        case CancelDelete:
            return;
        }
        if (removed.isEmpty())
            return;
        QUndoStack* stack = UndoStack::getUndoStack();
        stack->beginMacro(macroText);
        if (withDependencies) {
            if constexpr (std::is_invocable_v<Detach, const DependencyElements&, QUndoStack*, const List&>)
                detach(dependencies, stack, removed);
            else
                detach(dependencies, stack);
        }
        project->removeFromSelectedConfigElements(removed);
        for (const Ptr& item : qAsConst(removed))
            stack->push(new RemoveCommand(project, item, nullptr));
        stack->endMacro();
    }

    // What uses the selected items, or a note that nothing does.
    void showDependencies()
    {
        Project* project = getProject();
        const List items = selectedItems();
        if (!project || items.isEmpty())
            return;
        DependencyInfoDialog dialog;
        ProjectDependencyChecker::createDependencyModel<T>(dialog.usedModel, dialog.unusedModel, items, project);
        dialog.updateWidgets();
        dialog.resize(600, 400);
        dialog.resizeColumnToContents(0);
        if (dialog.usedItemCount() > 0) {
            dialog.exec();
            return;
        }
        UserPrompts::instance()->information(this, tr("Info"),
                                             tr("Selected items are unused."), UserPrompts::Ok);
    }

    // One command per selected item, in one undo macro.
    void duplicateSelected(const QString& macroText, const std::function<QUndoCommand*(Project*, const Ptr&)>& command)
    {
        Project* project = getProject();
        const List items = selectedItems();
        if (!project || items.isEmpty())
            return;
        QUndoStack* stack = UndoStack::getUndoStack();
        stack->beginMacro(macroText);
        for (const Ptr& item : items)
            stack->push(command(project, item));
        stack->endMacro();
    }

    View* m_listView = nullptr;
    ProjectConfigElementFilterModel* m_filterModel = nullptr;
};
