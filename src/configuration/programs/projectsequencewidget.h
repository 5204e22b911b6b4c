#pragma once

#include <QList>
#include <QModelIndex>
#include <QSharedPointer>
#include <QSplitter>

class EventActionTable;
class Project;
class ProjectSequence;
class ProjectSequenceStep;
class ProjectSequenceStepTableDelegate;
class ProjectSequenceStepsTableModel;
class QAction;
class QKeyEvent;
class QTableView;
class QTime;
class QTimeEdit;
class QToolBar;
class QUndoStack;

// The editor of one sequence: its steps on the left, the actions of the step chosen for
// editing on the right. Steps are added, deleted, copied, pasted and moved as undo steps;
// a step can be completed with actions that undo what earlier steps did.
class ProjectSequenceWidget : public QSplitter
{
    Q_OBJECT

public:
    explicit ProjectSequenceWidget(QWidget* parent = nullptr);
    ~ProjectSequenceWidget() override;

    QSharedPointer<ProjectSequence> getProjectSequence() const { return m_sequence; }
    QList<QSharedPointer<ProjectSequenceStep>> getSelectedSteps() const;

    QTableView* stepsTable() const { return m_table; }
    ProjectSequenceStepsTableModel* stepsModel() const { return m_model; }
    EventActionTable* actionTable() const { return m_actionTable; }
    QToolBar* toolBar() const { return m_toolBar; }
    QTimeEdit* timeEdit() const { return m_timeEdit; }
    QAction* newStepAction() const { return m_newAction; }
    QAction* deleteStepAction() const { return m_deleteAction; }
    QAction* editStepAction() const { return m_editAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }
    QAction* completePreviousAction() const { return m_completePreviousAction; }
    QAction* completeAllAction() const { return m_completeAllAction; }

public slots:
    void setProjectSequence(QSharedPointer<ProjectSequence> sequence);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void stepsTableClicked(QModelIndex index);
    void sequenceStepSelected(int index);
    void slotNewStepAction();
    void slotDeleteStepAction();
    void slotPasteAction();
    void slotCopyAction();
    void slotCompletePreviousStep();
    void slotCompleteAllSteps();
    void slotEditAction();
    void slotStepsTime(QTime time);
    void slotStepsDropped(QList<int> rows);
    void slotClipboardSelectionChanged();
    void slotTableSelectionChanged();
    void complementSteps(bool complementAll);

private:
    static bool isEditorKey(const QKeyEvent* event);
    QAction* createAction(QToolBar* bar, const QString& text, const char* icon);

    QSharedPointer<ProjectSequence> m_sequence;
    EventActionTable* m_actionTable = nullptr;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QTableView* m_table = nullptr;
    ProjectSequenceStepsTableModel* m_model = nullptr;
    ProjectSequenceStepTableDelegate* m_delegate = nullptr;
    QToolBar* m_toolBar = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_completePreviousAction = nullptr;
    QAction* m_completeAllAction = nullptr;
};
