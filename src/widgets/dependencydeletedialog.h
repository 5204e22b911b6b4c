/*
 * Declares the question dialog as a template constructor over the item type plus an ordinary
 * build(), so the widget code exists once whatever the items are. Both share the two models and
 * the stored answer.
 */
#pragma once

#include "editing/projectdependencychecker.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QStandardItemModel>

class DependencyTreeView;
class Project;
class QPushButton;

// Asks, before used items are deleted, whether to delete them with what uses them, to
// delete only the unused ones, or to cancel. Closing the window cancels.
class DependencyDeleteDialog : public QDialog
{
    Q_OBJECT

public:
    // Zero means DeleteUnused, not cancel, so a value converted from a default integer would be a
    // deletion.
    enum DeletionAnswer { DeleteUnused = 0, DeleteWithDependencies = 1, CancelDelete = 2 };
    Q_ENUM(DeletionAnswer)

    template <typename T>
    DependencyDeleteDialog(const QString& text, Project* project, const QList<QSharedPointer<T>>& items,
                           QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QDialog(parent, flags)
        , m_usedModel(new QStandardItemModel(this))
        , m_unusedModel(new QStandardItemModel(this))
    {
        // Must precede build(), which reads the row count of the unused model.
        ProjectDependencyChecker::createDependencyModel(m_usedModel, m_unusedModel, items, project);
        build(text);
    }

    // Meaningful once the dialog has closed.
    DeletionAnswer answer() const { return m_answer; }

    DependencyTreeView* treeView() const { return m_view; }
    QStandardItemModel* usedModel() const { return m_usedModel; }
    QStandardItemModel* unusedModel() const { return m_unusedModel; }

public slots:
    void expandAll();
    void collapseAll();

private slots:
    void removeWithDependenciesClicked();
    void removeUnusedClicked();
    void cancelClicked();

private:
    void build(const QString& text);

    // Both models are children of the dialog, so pointers from the accessors end with it.
    QStandardItemModel* m_usedModel = nullptr;
    QStandardItemModel* m_unusedModel = nullptr;
    DependencyTreeView* m_view = nullptr;
    // Starts as cancel, so that closing without pressing a button deletes nothing.
    DeletionAnswer m_answer = CancelDelete;
};
