#pragma once

#include "core/userprompts.h"
#include "model/project.h"
#include "widgets/dependencydeletedialog.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class Project;
class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QToolBar;

// The frame of every list page of configuration elements: the page's list view, a
// "Find:" filter row and a tool bar of actions, with the deletion question and the
// "Select" dialog every page shares. A page supplies the model and the work behind the
// actions.
class ProjectConfigElementWidget : public QWidget
{
    Q_OBJECT

public:
    enum DeletionAnswer { DeleteUnused = 0, DeleteDependencies = 1, CancelDelete = 2 };
    Q_ENUM(DeletionAnswer)

    ProjectConfigElementWidget(QListView* view, QWidget* parent = nullptr);

    Project* getProject() const { return m_project; }
    QListView* view() const { return m_view; }
    QLineEdit* filterEdit() const { return m_filterEdit; }
    QToolBar* toolBar() const { return m_toolBar; }

    QAction* newAction() const { return m_newAction; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* editAction() const { return m_editAction; }
    QAction* duplicateAction() const { return m_duplicateAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }
    QAction* checkDependencyAction() const { return m_checkDependencyAction; }
    QAction* moveAction() const { return m_moveAction; }
    QAction* selectAction() const { return m_selectAction; }
    QAction* importAction() const { return m_importAction; }
    QAction* scriptAction() const { return m_scriptAction; }

    virtual void setProject(Project* project);

    // Applies the command to every interval-th row from first (included) to end
    // (excluded), counting from first.
    static void selectEveryNElement(QItemSelectionModel* selectionModel, unsigned first, unsigned end,
                                    unsigned interval, QItemSelectionModel::SelectionFlag command);

    // The window title of the dependency dialog, the explanation above its tree and the
    // question asked when nothing chosen is in use.
    virtual QStringList askForItemDeletionTexts() const;

    // Asks whether to delete the chosen items, their users too, or only those nothing
    // uses. Deletes nothing itself.
    template <typename T>
    DeletionAnswer askForItemDeletion(const QList<QSharedPointer<T>>& items)
    {
        const QStringList texts = askForItemDeletionTexts();
        DependencyDeleteDialog dialog(texts.value(1), m_project, items);
        return askForItemDeletion(&dialog, texts);
    }

protected slots:
    virtual void slotSelectActionTriggered();
    virtual void deleteActionTriggered() = 0;

public slots:
    virtual void setFilterText(QString text);

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();

    QListView* m_view = nullptr;
    QLabel* m_findLabel = nullptr;
    QLineEdit* m_filterEdit = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_duplicateAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_checkDependencyAction = nullptr;
    QAction* m_moveAction = nullptr;
    QAction* m_selectAction = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_scriptAction = nullptr;

private:
    DeletionAnswer askForItemDeletion(DependencyDeleteDialog* dialog, const QStringList& texts);
    QAction* createAction(const char* iconName, bool inToolBar);

    QGridLayout* m_layout = nullptr;
    QList<QPair<QAction*, const char*>> m_actionTexts;
    QPointer<Project> m_project;
};
