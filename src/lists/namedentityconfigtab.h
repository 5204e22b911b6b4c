#pragma once

#include "model/project.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

class NamedEntity;
class NamedEntityListWidget;
class ProjectConfigElement;
class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolBar;
class QUndoStack;

// A page for one kind of named entity: its list above a find field that filters a
// second after the last keystroke and a tool bar whose actions follow the selection.
// The actions are hooks a concrete page fills in; Edit opens the selected entity.
class NamedEntityConfigTab : public QWidget
{
    Q_OBJECT

public:
    NamedEntityConfigTab(NamedEntityListWidget* list, QWidget* parent = nullptr);

    virtual void setProject(Project* project);
    virtual void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }

    Project* getProject() const { return m_project; }
    NamedEntityListWidget* list() const { return m_list; }
    QLineEdit* findField() const { return m_findField; }

    // Asks "Remove with dependencies" / "Remove unused" / "Cancel": 1, 0 or 2.
    int askForDeletion(QString text, bool removeUnused);

public slots:
    virtual void clearActiveEntities();
    virtual void setActiveEntity(QSharedPointer<NamedEntity> entity);

signals:
    void deselect();

protected slots:
    void slotFilterChanged();
    void slotFilterResultChanged();
    virtual void slotNewActionTriggered() {}
    virtual void slotDeleteActionTriggered() {}
    virtual void slotEditActionTriggered();
    virtual void slotDuplicateActionTriggered() {}
    virtual void slotCopyActionTriggered() {}
    virtual void slotPasteActionTriggered() {}
    virtual void slotCheckDependency() {}
    virtual void slotMoveActionTriggered() {}
    virtual void slotListSelectionChanged();
    virtual void slotImportAction() {}
    virtual void activeConfigElementChanged(QSharedPointer<ProjectConfigElement>) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

    QPointer<Project> m_project;
    NamedEntityListWidget* m_list = nullptr;
    QLabel* m_findLabel = nullptr;
    QLineEdit* m_findField = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_duplicateAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_checkAction = nullptr;
    QAction* m_moveAction = nullptr;
    QAction* m_selectAction = nullptr;
    QAction* m_importAction = nullptr;
    QGridLayout* m_layout = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QTimer m_filterTimer;

private:
    QAction* createAction(const QString& text, const QString& tip, const char* icon, bool visible);
};
