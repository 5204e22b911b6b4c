/*
 * Declares a widget that keeps pointers to its list, filter model, find field and actions, and
 * hands most of them out through getters. The project arrives through a property, and the slots
 * take the user's commands and the filter text.
 */
#pragma once

#include <QModelIndex>
#include <QWidget>

// Used here only as pointers, so forward declarations suffice; code that calls into these types
// includes their headers itself.
class Project;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QToolBar;
class TpConfigTextFilterProxyModel;

// The "Touch panels" page of the configuration tool box: the project's touch-panel
// configurations, filtered by name, with New, Delete, Edit (rename) and Duplicate.
// Every change is an undo step.
class TouchpanelsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)

public:
    explicit TouchpanelsWidget(QWidget* parent = nullptr);
    ~TouchpanelsWidget() override;

    // Null until setProject() supplies a project, as the constructor takes none.
    Project* project() const { return m_project; }
    // A QModelIndex is short-lived: use it at once, or keep a QPersistentModelIndex if the model
    // may change meanwhile.
    QModelIndex selectedIndex() const;

    QListView* listView() const { return m_listView; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QToolBar* toolBar() const { return m_toolBar; }
    QAction* newAction() const { return m_newAction; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* editAction() const { return m_editAction; }
    QAction* duplicateAction() const { return m_duplicateAction; }

public slots:
    void setProject(Project* project);
    void newActionTriggered();
    void deleteActionTriggered();
    void editActionTriggered();
    void duplicateActionTriggered();
    // Takes the same argument as QLineEdit::textChanged, so that signal can connect to it
    // directly.
    void filterChanged(const QString& text);

signals:
    void projectChanged(Project* project);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Qt also delivers QEvent::LanguageChange through this handler.
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    Project* m_project = nullptr;
    QListView* m_listView = nullptr;
    TpConfigTextFilterProxyModel* m_filterModel = nullptr;
    QLabel* m_findLabel = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_duplicateAction = nullptr;
};
