/*
 * Declares a widget that joins a step table, made of a model, a delegate and a view, with a tool
 * bar whose time fields and event box stand beside it. The program is held by shared pointer and
 * so lives at least as long as it is set here, while the project is held by a QPointer that turns
 * null when the project is destroyed. Three signals report the active scene, the active step and
 * the selected steps to the outside.
 */
#pragma once

#include "widgets/selectiondialog.h"

#include <QItemSelectionModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class LastTimeCell;
class MovieTimeEdit;
class ProgramStep;
class Project;
class ProjectEvent;
class ProjectEventComboBox;
class ProjectProgram;
class ProjectProgramTableDelegate;
class ProjectProgramTableModel;
class ProjectProgramTableView;
class ProjectScene;
class QAction;
class QLabel;
class QToolBar;
class QUndoStack;

// The steps of one program as a table under a tool bar: add, delete, copy, paste and
// select steps, apply times and an event to the selected steps, and check and correct
// the program.
class ProjectProgramTable : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectProgramTable(QWidget* parent = nullptr);

    void setProject(Project* project);
    void setUndoStack(QUndoStack* stack);
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }

    QList<QSharedPointer<ProgramStep>> selectedSteps() const;
    QSharedPointer<ProgramStep> currentStep() const;
    // Not const, unlike correctnessString(), so it cannot be called through a const table.
    bool isCorrect();
    QString correctnessString() const;

    ProjectProgramTableView* view() const { return m_view; }
    ProjectProgramTableModel* model() const { return m_model; }
    QToolBar* toolBar() const { return m_toolBar; }
    // Hides the QWidget::addAction() overloads: adding an action to this widget needs the
    // QWidget:: qualifier.
    QAction* addAction() const { return m_addAction; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }
    QAction* selectAction() const { return m_selectAction; }
    QAction* checkAction() const { return m_checkAction; }
    MovieTimeEdit* riseTimeEdit() const { return m_riseTimeEdit; }
    LastTimeCell* lastTimeCell() const { return m_lastTimeCell; }
    ProjectEventComboBox* eventComboBox() const { return m_eventComboBox; }

    // A fixed wish in pixels that does not follow the number of steps; a layout may still give
    // another size.
    QSize sizeHint() const override { return QSize(1000, 296); }

    void selectEveryNElement(unsigned n, QItemSelectionModel::SelectionFlag flag);
    void selectEveryNElement(unsigned every, int from, int to, SelectionDialog::SelectionMode mode);

public slots:
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    void openSelectionDialog();

signals:
    void ActiveProjectSceneChanged(QSharedPointer<ProjectScene> scene);
    void ActiveProjectStepChanged(QSharedPointer<ProgramStep> step);
    void selectedStepsChanged(QList<QSharedPointer<ProgramStep>> steps);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Sees just the events of objects on which this widget was installed as a filter; returning
    // true keeps an event from its target.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotAdd();
    void slotDelete();
    void slotCopyAction();
    void slotPasteAction();
    void slotItemPressed(const QModelIndex& index);
    // A QTime holds less than 24 hours, which bounds the times that can arrive here and in
    // lastTimeChanged().
    void riseTimeChanged(QTime time);
    void lastTimeChanged(QTime time);
    void infTimeChanged(bool infinite);
    void eventChanged(QSharedPointer<ProjectEvent> event);
    void slotSelectionChanged();
    void slotTableSelectionChanged();
    void slotClipboardSelectionChanged();
    // Has the signature of the model's StepsDropped signal, whose list holds the rows the steps
    // occupy after the drop, ascending and without gaps.
    void slotStepsDropped(QList<int> rows);
    void slotCheckCorrectnessEmpty();
    void slotCheckCorrectnessAction();
    // A signal connected to this slot discards the result; a direct call can use it.
    bool correctTimes();

private:
    void retranslateUi();
    QList<int> selectedRows() const;
    void applyToSelection(int column, const QVariant& value);
    // The tool bar's time fields show the current step, without applying anything.
    void showStepInToolBar();
    int minimumLengthMs() const;

    QPointer<Project> m_project;
    QSharedPointer<ProjectProgram> m_program;
    // A plain pointer that does not turn null by itself, so the stack must stay alive as long as
    // it is used here.
    QUndoStack* m_undoStack = nullptr;
    ProjectProgramTableModel* m_model = nullptr;
    ProjectProgramTableDelegate* m_delegate = nullptr;
    ProjectProgramTableView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    MovieTimeEdit* m_riseTimeEdit = nullptr;
    LastTimeCell* m_lastTimeCell = nullptr;
    QLabel* m_riseLabel = nullptr;
    QLabel* m_lastLabel = nullptr;
    QLabel* m_eventLabel = nullptr;
    ProjectEventComboBox* m_eventComboBox = nullptr;
    QAction* m_addAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_selectAction = nullptr;
    QAction* m_checkAction = nullptr;
    QToolBar* m_eventBar = nullptr;
};
