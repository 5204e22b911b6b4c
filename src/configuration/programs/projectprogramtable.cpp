/*
 * Shows the steps of one program as table rows, with buttons and time and event fields above them.
 * A field writes its value through the model into the selected rows, and the model's dataChanged
 * brings the result back to the fields, the column width and the correctness check. Adding,
 * deleting, pasting and correcting steps work with the undo stack and the clipboard instead.
 * Selections are reported by signals, while setSelectedSteps() takes one from outside without
 * reporting it back. The project and the undo stack must be set before steps can be added, and
 * setProjectProgram() is what enables the widget.
 */
#include "configuration/programs/projectprogramtable.h"

#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/projectprogramdropmimedata.h"
#include "configuration/programs/projectprogramtabledelegate.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "configuration/programs/projectprogramtableview.h"
#include "editing/childlistcommands.h"
#include "editing/elementpropertycommands.h"
#include "editing/programstepscommands.h"
#include "editing/programsteppropertycommands.h"
#include "editing/projectclipboard.h"
#include "lists/projecteventcombobox.h"
#include "lists/projectscenecombobox.h"
#include "lists/steppedselection.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "widgets/movietimeedit.h"
#include "widgets/emptydialog.h"
#include "widgets/flowlayout.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"
#include "widgets/widgetutils.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The time half of the text that lastTimeChanged() and infTimeChanged() hand to the model, so the
// model has to read this same form.
const QString kTableTimeFormat = QStringLiteral("hh:mm:ss.zzz");

int stepTimeMs(QTime time)
{
    return time.isNull() ? 0 : time.msecsSinceStartOfDay();
}

} // namespace

ProjectProgramTable::ProjectProgramTable(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_model = new ProjectProgramTableModel(this);
    m_delegate = new ProjectProgramTableDelegate(this);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ProjectProgramTable::slotCheckCorrectnessEmpty);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ProjectProgramTable::showStepInToolBar);
    // The Scene column keeps the width of its longest name, also for a step added or a
    // scene renamed while the table is shown.
    const auto fitSceneColumn = [this] { m_view->resizeColumnToContents(0); };
    // The lambda reads m_view when it runs, so it may be connected before the view exists, as long
    // as the model stays silent until then.
    connect(m_model, &QAbstractItemModel::dataChanged, this, fitSceneColumn);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, fitSceneColumn);

    m_view = new ProjectProgramTableView(this);
    // This gives the view the selection model that the connections further down use, so it must
    // come before them.
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setAcceptDrops(true);
    m_view->setDragEnabled(true);
    m_view->setDropIndicatorShown(true);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    // With whole rows selected, a cell of the wanted column is found in each selected row, which
    // applyToSelection() relies on.
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->horizontalHeader()->setStretchLastSection(true);

    m_riseTimeEdit = new MovieTimeEdit(this);
    m_riseTimeEdit->setMinimum(0);
    m_lastTimeCell = new LastTimeCell(this);
    m_eventComboBox = new ProjectEventComboBox(true, this);
    m_eventComboBox->setEventTypes({ProjectEvent::PowerOn, ProjectEvent::Internal});

    IconLoader* icons = IconLoader::getInstance();
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Program timeline tool bar"));
    m_addAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_add")), QString());
    m_deleteAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_rem")), QString());
    m_copyAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_copy")), QString());
    m_pasteAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_paste")), QString());
    m_selectAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("tool_select")), QString());
    m_checkAction = m_toolBar->addAction(icons->getIcon(QStringLiteral("error")), QString());
    // Copy waits for a selection, Paste for a clipboard change and the check button for a program
    // that fails isCorrect().
    m_copyAction->setEnabled(false);
    m_pasteAction->setEnabled(false);
    m_checkAction->setVisible(false);
    // Each field is a bar of its own beside the buttons: where the dock is narrower than
    // all of them, a field moves to the next row whole instead of being cut.
    const auto fieldBar = [this](QLabel*& label, QWidget* field) {
        auto* bar = new QToolBar(this);
        bar->addSeparator();
        // The label is handed back through the reference with no text yet; retranslateUi() fills
        // it in.
        label = new QLabel(bar);
        bar->addWidget(label);
        bar->addWidget(field);
        return bar;
    };
    QToolBar* riseBar = fieldBar(m_riseLabel, m_riseTimeEdit);
    QToolBar* lastBar = fieldBar(m_lastLabel, m_lastTimeCell);
    m_eventBar = fieldBar(m_eventLabel, m_eventComboBox);
    // The event field stays hidden until setProject() finds a driver type that has step events.
    m_eventBar->setVisible(false);
    auto* bars = new QWidget(this);
    auto* flow = new FlowLayout(bars, 0, 0, 0);
    // A row never shrinks a bar: the dock keeps room for the widest whole.
    for (QToolBar* bar : {m_toolBar, riseBar, lastBar, m_eventBar}) {
        WidgetUtils::keepToolsInSight(bar);
        flow->addWidget(bar);
    }

    connect(m_addAction, &QAction::triggered, this, &ProjectProgramTable::slotAdd);
    connect(m_deleteAction, &QAction::triggered, this, &ProjectProgramTable::slotDelete);
    connect(m_copyAction, &QAction::triggered, this, &ProjectProgramTable::slotCopyAction);
    connect(m_pasteAction, &QAction::triggered, this, &ProjectProgramTable::slotPasteAction);
    connect(m_selectAction, &QAction::triggered, this, &ProjectProgramTable::openSelectionDialog, Qt::UniqueConnection);
    connect(m_checkAction, &QAction::triggered, this, &ProjectProgramTable::slotCheckCorrectnessAction);
    connect(m_riseTimeEdit, &MovieTimeEdit::timeChanged, this, &ProjectProgramTable::riseTimeChanged);
    connect(m_lastTimeCell, &LastTimeCell::timeChanged, this, &ProjectProgramTable::lastTimeChanged);
    connect(m_lastTimeCell, &LastTimeCell::infChanged, this, &ProjectProgramTable::infTimeChanged);
    connect(m_eventComboBox, &ProjectEventComboBox::ProjectEventChanged, this, &ProjectProgramTable::eventChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bars);
    layout->addWidget(m_view);

    connect(m_view, &QAbstractItemView::pressed, this, &ProjectProgramTable::slotItemPressed);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectProgramTable::slotSelectionChanged);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectProgramTable::slotTableSelectionChanged);
    connect(m_model, &ProjectProgramTableModel::StepsDropped, this, &ProjectProgramTable::slotStepsDropped);
    connect(ProjectClipboard::getInstance(), &ProjectClipboard::selectionChanged, this,
            &ProjectProgramTable::slotClipboardSelectionChanged);
    // Key presses reach the view first because it has the focus, so they are caught here and given
    // to eventFilter().
    m_view->installEventFilter(this);

    // Needs the actions and labels created above, as it writes to them without checking for null.
    retranslateUi();
    setEnabled(false);
}

// The only place that sets these texts: the constructor calls it once and changeEvent() again when
// the language changes, so a new action or label must be added here too.
void ProjectProgramTable::retranslateUi()
{
    const QList<QPair<QAction*, QString>> texts = {
        {m_addAction, tr("Add step")},   {m_deleteAction, tr("Delete step")},
        {m_copyAction, tr("Copy")},      {m_pasteAction, tr("Paste")},
        {m_selectAction, tr("Select")},  {m_checkAction, tr("Check correctness")}};
    for (const auto& text : texts) {
        text.first->setText(text.second);
        text.first->setToolTip(text.second);
        text.first->setStatusTip(text.second);
    }
    m_riseLabel->setText(tr("Rise time:"));
    m_lastLabel->setText(tr("Last time:"));
    m_eventLabel->setText(tr("Event:"));
}

void ProjectProgramTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// A null project is accepted and hides the event field. The driver type also decides the shortest
// step length, see minimumLengthMs().
void ProjectProgramTable::setProject(Project* project)
{
    m_project = project;
    m_model->setProject(project);
    m_eventComboBox->setProject(project);
    const bool events = project && ProjectDetails::haveProgramStepsEvents(project->getDriverType());
    m_eventBar->setVisible(events);
}

void ProjectProgramTable::setUndoStack(QUndoStack* stack)
{
    // Cell edits go through the model while adding and deleting go through the table, so both get
    // the same stack and share one undo order.
    m_undoStack = stack;
    m_model->setUndoStack(stack);
}

// Swaps the program shown; null empties the table and disables the widget.
void ProjectProgramTable::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    if (m_program) {
        // Without this the old program's zone changes would go on triggering the check for the new
        // one.
        disconnect(m_program.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_program.data(), nullptr);
    }
    // Set before the model is told, so that a slot run by the model's signals already sees the new
    // program.
    m_program = program;
    m_model->setProgram(program);
    // isCorrect() is false for a null program, so the button shows then too, but disabled with the
    // rest of the widget.
    m_checkAction->setVisible(!isCorrect());
    if (m_program)
        connect(m_program.data(), &ProjectProgram::projectZoneChanged, this,
                &ProjectProgramTable::slotCheckCorrectnessEmpty);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->resizeColumnsToContents();
    setEnabled(!m_program.isNull());
}

// The rows come in the order of the selection model, which does not promise top to bottom.
QList<int> ProjectProgramTable::selectedRows() const
{
    QList<int> rows;
    if (!m_view->selectionModel())
        return rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// Rows without a step are left out, so the list can be shorter than selectedRows() and its
// positions are not row numbers.
QList<QSharedPointer<ProgramStep>> ProjectProgramTable::selectedSteps() const
{
    QList<QSharedPointer<ProgramStep>> steps;
    for (int row : selectedRows()) {
        if (const QSharedPointer<ProgramStep> step = m_model->stepAt(row))
            steps.append(step);
    }
    return steps;
}

// The current row and the selection are separate things: this step need not be selected, and it is
// null when there is no current row.
QSharedPointer<ProgramStep> ProjectProgramTable::currentStep() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->stepAt(current.row()) : QSharedPointer<ProgramStep>();
}

// Asks for a base scene and appends a step that uses a copy of it, the scene itself or a new empty
// one. The dialog lives until the method ends, so its fields can still be read after exec().
void ProjectProgramTable::slotAdd()
{
    if (!m_program || !m_project || !m_undoStack)
        return;
    EmptyDialog dialog;
    dialog.setWindowTitle(tr("New program step"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(tr("Base step scene:"), content));
    auto* scenes = new ProjectSceneComboBox(true, content);
    scenes->setProject(m_project);
    scenes->setCurrentIndex(0);
    layout->addWidget(scenes);
    auto* duplicate = new QCheckBox(tr("duplicate scene"), content);
    duplicate->setChecked(true);
    layout->addWidget(duplicate);
    layout->addStretch(1);
    dialog.setWidget(content);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QSharedPointer<ProjectScene> base = scenes->getCurrentProjectScene();
    QSharedPointer<ProjectScene> scene;
    bool isNew = true;
    // Three cases: a base with the box ticked is copied, a base without it is shared with its
    // other users, and no base gives an empty scene whatever the box says. Only the shared scene
    // already belongs to the project, hence isNew.
    if (base && duplicate->isChecked())
        scene.reset(new ProjectScene(*base));
    else if (base)
        scene = base, isNew = false;
    else
        scene.reset(new ProjectScene);

    // Taken before the insertion, the count is both the new index and the base of the name: a
    // program with 4 steps gets "step 5" at index 4.
    const int count = m_program->getStepCount();
    m_undoStack->beginMacro(QStringLiteral("new program step"));
    if (isNew) {
        scene->setName(m_program->getName() + tr(" step ") + QString::number(count + 1));
        // The scene goes in before the step that uses it. Undo runs backwards, so it takes out the
        // step first and then the scene.
        m_undoStack->push(new AddProjectSceneCommand(m_project, scene, true));
    }
    QSharedPointer<ProgramStep> step(new ProgramStep);
    step->setProjectScene(scene);
    step->setSwitchInTime(scene->getRisingTime());
    step->setStepTime(scene->getLastTime());
    step->setInfiniteTime(scene->getInfiniteTime());
    m_undoStack->push(new InsertProjectProgramStep(m_program, step, count));
    m_undoStack->endMacro();
}

// The steps are collected before the question is asked and removed by one command, so a single
// undo brings them back together. Cancel is the default button.
void ProjectProgramTable::slotDelete()
{
    const QList<QSharedPointer<ProgramStep>> steps = selectedSteps();
    if (!m_program || !m_undoStack || steps.isEmpty())
        return;
    const int answer = IconMessageBox::question(this, tr("Confirm delete steps"),
                                                tr("Do you want to delete selected steps?"),
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    m_undoStack->push(new RemoveProjectProgramSteps(m_program, steps));
}

// Without a selection the clipboard is left alone instead of being emptied.
void ProjectProgramTable::slotCopyAction()
{
    const QList<QSharedPointer<ProgramStep>> steps = selectedSteps();
    if (!m_program || steps.isEmpty())
        return;
    ProjectClipboard::getInstance()->setProgramSteps(steps);
}

// Inserts the clipboard's scenes, steps or programs as steps and then selects the new rows. Other
// clipboard contents are ignored.
void ProjectProgramTable::slotPasteAction()
{
    if (!m_program)
        return;
    const QList<int> rows = selectedRows();
    // The pasted block starts at the row of the last entry in the selection list, or at the end
    // when nothing is selected.
    const int position = rows.isEmpty() ? m_program->getStepCount() : rows.constLast();
    ProjectClipboard* clipboard = ProjectClipboard::getInstance();
    int inserted = 0;
    switch (clipboard->getSelectionType()) {
    case ProjectClipboard::Scenes:
        // Scenes and steps share one call that takes both lists, so the list not in use is passed
        // empty.
        inserted = projectProgramDropMimeData(m_project, m_program, clipboard->getScenes(),
                                              QList<QSharedPointer<ProgramStep>>(), position, m_undoStack);
        break;
    case ProjectClipboard::ProgramSteps:
        inserted = projectProgramDropMimeData(m_project, m_program, QList<QSharedPointer<ProjectScene>>(),
                                              clipboard->getProgramSteps(), position, m_undoStack);
        break;
    case ProjectClipboard::Programs:
        inserted = projectProgramDropMimeData(m_project, m_program, QList<QSharedPointer<ProjectScene>>(),
                                              clipboard->getPrograms(), position, m_undoStack);
        break;
    default:
        return;
    }
    // If nothing went in, the selection stays as it was.
    if (inserted <= 0)
        return;
    QList<int> newRows;
    // Three steps pasted at position 4 take rows 4, 5 and 6.
    for (int i = 0; i < inserted; ++i)
        newRows.append(position + i);
    slotStepsDropped(newRows);
}

// Replaces the selection with the given rows, after a paste as well as after a drop reported by
// the model. Rows that do not exist are skipped. The current row is not moved, so it may lie
// outside the new selection.
void ProjectProgramTable::slotStepsDropped(QList<int> rows)
{
    m_view->selectionModel()->clearSelection();
    for (int row : rows) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.isValid())
            m_view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Writes one value into one column of the selected rows. selectedIndexes() lists single cells, so
// the column test is what makes a row get the value once.
void ProjectProgramTable::applyToSelection(int column, const QVariant& value)
{
    if (!m_program)
        return;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        if (index.column() == column)
            m_model->setData(index, value, Qt::EditRole);
    }
}

void ProjectProgramTable::riseTimeChanged(QTime time)
{
    applyToSelection(m_model->m_riseTimeColumn, time);
}

// The column takes the infinite mark and the time as one text, such as "inf_no;00:00:01.500", so
// changing the time must send the present mark along with it.
void ProjectProgramTable::lastTimeChanged(QTime time)
{
    applyToSelection(m_model->m_lastTimeColumn,
                     QString((m_lastTimeCell->infTime() ? QStringLiteral("inf_yes;") : QStringLiteral("inf_no;"))
                             + time.toString(kTableTimeFormat)));
}

// Counterpart of lastTimeChanged(): here the mark comes from the signal and the time is read from
// the cell, so ticking the mark keeps the time.
void ProjectProgramTable::infTimeChanged(bool infinite)
{
    applyToSelection(m_model->m_lastTimeColumn,
                     QString((infinite ? QStringLiteral("inf_yes;") : QStringLiteral("inf_no;"))
                             + m_lastTimeCell->time().toString(kTableTimeFormat)));
}

// The model gets the event as its index in the project, or -1 when there is no project.
void ProjectProgramTable::eventChanged(QSharedPointer<ProjectEvent> event)
{
    applyToSelection(m_model->m_eventColumn, m_project ? m_project->getProjectEventIndex(event) : -1);
}

void ProjectProgramTable::showStepInToolBar()
{
    if (!m_program)
        return;
    // The current step when it is selected, else the first selected one (a selection made
    // on the timeline leaves no current row).
    const QModelIndex current = m_view->currentIndex();
    // value(0) gives a null step for an empty selection, and the fields then keep what they last
    // showed.
    QSharedPointer<ProgramStep> step;
    if (current.isValid() && m_view->selectionModel()->isSelected(current))
        step = m_model->stepAt(current.row());
    else
        step = selectedSteps().value(0);
    if (!step)
        return;
    // Only what differs is set: a field being typed in keeps its text and cursor.
    const QSignalBlocker riseBlocker(m_riseTimeEdit);
    // Both blockers are needed: with several rows selected, setting a field would otherwise emit
    // its change signal, and applyToSelection() would write the time of the shown step into the
    // other rows.
    const QSignalBlocker lastBlocker(m_lastTimeCell);
    if (m_riseTimeEdit->time() != step->getSwitchInTime())
        m_riseTimeEdit->setTime(step->getSwitchInTime());
    if (m_lastTimeCell->time() != step->getStepTime())
        m_lastTimeCell->setTime(step->getStepTime());
    if (m_lastTimeCell->infTime() != step->getInfiniteTime())
        m_lastTimeCell->setInfTime(step->getInfiniteTime());
}

// The tool bar is updated before the signals go out. Listeners always get the list of selected
// steps, but the active scene and step are sent only when that list is not empty, and they are
// null if there is no current row. Clearing the selection therefore leaves the last active step
// standing.
void ProjectProgramTable::slotSelectionChanged()
{
    if (!m_program)
        return;
    showStepInToolBar();
    const QList<QSharedPointer<ProgramStep>> steps = selectedSteps();
    if (!steps.isEmpty()) {
        const QSharedPointer<ProgramStep> step = currentStep();
        emit ActiveProjectSceneChanged(step ? step->getProjectScene() : QSharedPointer<ProjectScene>());
        emit ActiveProjectStepChanged(step);
    }
    emit selectedStepsChanged(steps);
}

// Pressing a row that is already selected may change no selection, so slotSelectionChanged() would
// stay silent; this reports the step as active anyway. A press that has just deselected the row
// reports nothing.
void ProjectProgramTable::slotItemPressed(const QModelIndex& index)
{
    if (!m_program || !index.isValid())
        return;
    const QSharedPointer<ProgramStep> step = m_model->stepAt(index.row());
    if (!step || !m_view->selectionModel()->isSelected(index))
        return;
    emit ActiveProjectSceneChanged(step->getProjectScene());
    emit ActiveProjectStepChanged(step);
}

void ProjectProgramTable::slotTableSelectionChanged()
{
    m_copyAction->setEnabled(!selectedRows().isEmpty());
}

// The three types are those slotPasteAction() can insert; a type added there must be added here,
// or Paste stays disabled for it.
void ProjectProgramTable::slotClipboardSelectionChanged()
{
    const int type = ProjectClipboard::getInstance()->getSelectionType();
    m_pasteAction->setEnabled(type == ProjectClipboard::Scenes || type == ProjectClipboard::Programs
                              || type == ProjectClipboard::ProgramSteps);
}

// Selects the given steps on behalf of another view. Only the table's own signals are blocked,
// which keeps the selection from echoing back to the caller; the selection model still signals, so
// the fields and the Copy button follow.
void ProjectProgramTable::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    const bool blocked = blockSignals(true);
    if (m_program) {
        m_view->setSelectionMode(QAbstractItemView::MultiSelection);
        m_view->selectionModel()->clearSelection();
        for (const QSharedPointer<ProgramStep>& step : steps) {
            const int row = m_program->getStepIndex(step);
            // A step that is not in this program has a negative index and is skipped.
            if (row >= 0)
                m_view->selectionModel()->select(m_model->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // Puts back the earlier state instead of plain false, so a caller that had already blocked the
    // signals keeps them blocked.
    blockSignals(blocked);
}

void ProjectProgramTable::openSelectionDialog()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    // The dialog counts steps from 1 up to the number of rows, so an empty table has no valid
    // range and is turned away above.
    SelectionDialog dialog(2, 1, rows, 1, rows, tr("step"));
    dialog.setWindowTitle(tr("Select"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SelectionParameters parameters = dialog.getParameters();
    // Only the start is moved to a zero-based row: steps 3 to 10 become from 2 and to 10. A single
    // step, 3 to 3, becomes 2 and 3 and so passes the from >= to test.
    selectEveryNElement(unsigned(parameters.every), parameters.from - 1, parameters.to,
                        SelectionDialog::SelectionMode(parameters.mode));
}

void ProjectProgramTable::selectEveryNElement(unsigned every, int from, int to, SelectionDialog::SelectionMode mode)
{
    // The end may equal the row count but not exceed it. A reversed or empty range and a stride of
    // 0 do nothing.
    const int rows = m_model->rowCount();
    if (rows == 0 || rows < to || from >= to || every == 0)
        return;
    // The mode arrives through a cast from the dialog's parameters, so values other than these
    // three are refused.
    if (mode != SelectionDialog::Select && mode != SelectionDialog::Deselect && mode != SelectionDialog::Invert)
        return;
    SteppedSelection::apply(m_view->selectionModel(), from, to, int(every),
                            SteppedSelection::commandOfMode(mode) | QItemSelectionModel::Rows);
}

// Used by the number keys: works from the current row, or the first one without it, towards the
// end of the table. With row 3 current, 10 rows and n = 2 it passes 3, 10 and 2. An n of 0 is
// raised to 1, and a flag other than Select deselects.
void ProjectProgramTable::selectEveryNElement(unsigned n, QItemSelectionModel::SelectionFlag flag)
{
    const QModelIndex current = m_view->currentIndex();
    const int first = current.isValid() ? current.row() : 0;
    SteppedSelection::apply(m_view->selectionModel(), first, m_model->rowCount(), int(qMax(1u, n)),
                            (flag == QItemSelectionModel::Select ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect)
                                | QItemSelectionModel::Rows);
}

void ProjectProgramTable::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped because the modifiers are compared for equality below; with it
    // left in, Ctrl and a keypad digit would not match.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    static const int shiftedDigits[] = {64, 35, 36, 37, 94, 38, 42, 40};
    if (ctrl && key == Qt::Key_C) {
        slotCopyAction();
    } else if (ctrl && key == Qt::Key_V) {
        slotPasteAction();
    } else if (ctrl && key == Qt::Key_X) {
        // Copying must come first, as it reads the selection that the deletion takes away. If the
        // question in slotDelete() is cancelled, the steps stay but are already on the clipboard.
        slotCopyAction();
        slotDelete();
    } else if (key == Qt::Key_Delete) {
        slotDelete();
    } else if (ctrl && key == Qt::Key_1) {
        openSelectionDialog();
    } else if (ctrl && key >= Qt::Key_2 && key <= Qt::Key_9) {
        selectEveryNElement(unsigned(key - Qt::Key_0), QItemSelectionModel::Select);
    } else if (ctrlShift && std::find(std::begin(shiftedDigits), std::end(shiftedDigits), key) != std::end(shiftedDigits)) {
        // The place in the table decides the number: the first entry gives 2 and the eighth 9, so
        // the entries must keep their order.
        const int n = int(std::find(std::begin(shiftedDigits), std::end(shiftedDigits), key) - std::begin(shiftedDigits)) + 2;
        selectEveryNElement(unsigned(n), QItemSelectionModel::Deselect);
    } else {
        // The base class ignores the event, which tells eventFilter() that the key was not used
        // here.
        QWidget::keyPressEvent(event);
        return;
    }
    // eventFilter() reads this mark to decide whether the view may still see the key.
    event->accept();
}

bool ProjectProgramTable::eventFilter(QObject* watched, QEvent* event)
{
    // The view would take Ctrl+C for the text of a cell; the table's keys come first.
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key events start out accepted, so the mark is cleared first; afterwards it is set only
        // if keyPressEvent() used the key. Keys not used, such as the arrows, go on to the view.
        key->ignore();
        keyPressEvent(key);
        if (key->isAccepted())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Without a project the minimum is 0, and no step can then count as too short.
int ProjectProgramTable::minimumLengthMs() const
{
    return m_project ? ProjectDetails::getMinTimeResolutionMs(m_project->getDriverType()) : 0;
}

// True when every step exists, is long enough unless infinite, and has a scene in the program's
// zone. A program without steps passes. correctnessString() tests the same rules, so a change here
// belongs there too.
bool ProjectProgramTable::isCorrect()
{
    if (!m_program)
        return false;
    const int minimum = minimumLengthMs();
    for (int i = 0; i < m_program->getStepCount(); ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        if (!step)
            return false;
        // The rise and last times count together: with a minimum of 100, times of 30 and 20 fail
        // and 30 and 70 pass.
        if (!step->getInfiniteTime() && stepTimeMs(step->getSwitchInTime()) + stepTimeMs(step->getStepTime()) < minimum)
            return false;
        const QSharedPointer<ProjectScene> scene = step->getProjectScene();
        if (!scene || scene->getProjectZone() != m_program->getProjectZone())
            return false;
    }
    return true;
}

// Unlike isCorrect(), this does not stop at the first problem: it adds a line for each one found,
// with steps counted from 1.
QString ProjectProgramTable::correctnessString() const
{
    if (!m_program)
        return tr("Program is null\n");
    const int minimum = minimumLengthMs();
    QString text;
    for (int i = 0; i < m_program->getStepCount(); ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        if (!step) {
            text += tr("Step %1 is null\n").arg(i + 1);
            continue;
        }
        // The minimum is padded to three digits behind "0.", so 50 is shown as 0.050s.
        if (!step->getInfiniteTime() && m_project
            && stepTimeMs(step->getSwitchInTime()) + stepTimeMs(step->getStepTime()) < minimum)
            text += tr("Step %1 length is too short. Minimum length is 0.%2s\n")
                        .arg(i + 1)
                        .arg(minimum, 3, 10, QLatin1Char('0'));
        if (!step->getProjectScene())
            text += tr("Step %1 scene is null\n").arg(i + 1);
        else if (step->getProjectScene()->getProjectZone() != m_program->getProjectZone())
            text += tr("Step %1 scene zone is different than program zone\n").arg(i + 1);
    }
    return text;
}

void ProjectProgramTable::slotCheckCorrectnessEmpty()
{
    m_checkAction->setVisible(!isCorrect());
}

void ProjectProgramTable::slotCheckCorrectnessAction()
{
    if (isCorrect()) {
        IconMessageBox::information(this, tr("Program info"), tr("Everything is ok."), QMessageBox::Ok);
        return;
    }
    const int answer = IconMessageBox::criticalL(this, tr("Program info"), correctnessString() + tr("\nCorrect?"),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The button stays visible if correctTimes() returns false, as it does when its own question
    // is refused.
    if (answer == QMessageBox::Yes && correctTimes())
        m_checkAction->setVisible(false);
}

// Lengthens short steps, moves scenes into the program's zone and creates scenes for steps that
// have none. The first pass only looks and asks, before the macro is opened, so a refusal leaves
// nothing on the undo stack.
bool ProjectProgramTable::correctTimes()
{
    if (!m_program)
        return true;
    if (!m_undoStack || !m_project)
        return false;
    const int minimum = minimumLengthMs();
    const QSharedPointer<ProjectZone> zone = m_program->getProjectZone();

    QList<QSharedPointer<ProjectScene>> leaving;
    for (int i = 0; i < m_program->getStepCount(); ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        const QSharedPointer<ProjectScene> scene = step ? step->getProjectScene() : nullptr;
        if (!scene || !zone)
            continue;
        const QSharedPointer<ProjectZone> own = scene->getProjectZone();
        // Collects scenes that are used in the smartphone configuration of another zone, since
        // moving them takes them out of it.
        if (own && own != zone && own->smartphoneZone() && own->smartphoneZone()->hasScene(scene))
            leaving.append(scene);
    }
    if (!leaving.isEmpty()) {
        const int answer = IconMessageBox::warning(
            this, tr("Info"),
            tr("Some scenes are used in smartphone configuration.\nThey will be removed from it.\n"
               "Do you want to continue?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // One undo step: the new scenes join the project and every change is a command, so
    // undo leaves no step on a scene outside the project.
    m_undoStack->beginMacro(QStringLiteral("Change zone"));
    // These removals must come before the zone changes below, because the smartphone zone is found
    // through the scene's present zone.
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(leaving)) {
        const QSharedPointer<ProjectZone> own = scene->getProjectZone();
        if (!own || !own->smartphoneZone())
            continue;
        // Looked up anew each time, because a pushed removal takes effect at once. A scene used by
        // two steps is in the list twice; once it is gone the index is -1 and the second turn does
        // nothing.
        const int index = own->smartphoneZone()->getSceneIndex(scene);
        if (index != -1)
            m_undoStack->push(new RemoveSmartphoneZoneConfigItem(own, index));
    }
    for (int i = 0; i < m_program->getStepCount(); ++i) {
        const QSharedPointer<ProgramStep> step = m_program->getStep(i);
        if (!step)
            continue;
        const int switchIn = stepTimeMs(step->getSwitchInTime());
        // Only the last time is raised, by filling up what the rise time leaves: with a minimum of
        // 100, times of 30 and 20 become 30 and 70. The sum is below the minimum here, so the
        // difference is above 0.
        if (!step->getInfiniteTime() && switchIn + stepTimeMs(step->getStepTime()) < minimum)
            m_undoStack->push(
                new SetProgramStepTimeCommand(step, QTime::fromMSecsSinceStartOfDay(minimum - switchIn)));
        const QSharedPointer<ProjectScene> scene = step->getProjectScene();
        // A scene shared by several steps is moved once; at the next step its zone already
        // matches.
        if (scene && scene->getProjectZone() != zone) {
            m_undoStack->push(new SetProjectSceneZoneCommand(scene, zone));
        } else if (!scene) {
            QSharedPointer<ProjectScene> fresh(new ProjectScene);
            // The new scene gets the zone before it is added, so the step passes the zone test
            // straight away.
            fresh->setProjectZone(zone);
            fresh->setName(m_program->getName() + tr(" - step %1").arg(i + 1));
            m_undoStack->push(new AddProjectSceneCommand(m_project, fresh, true));
            m_undoStack->push(new SetProgramStepSceneCommand(step, fresh));
        }
    }
    m_undoStack->endMacro();
    return true;
}
