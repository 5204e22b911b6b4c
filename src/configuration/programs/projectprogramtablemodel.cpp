/*
 * Presents the steps of a program as table rows and writes cell edits back into them. A private
 * list, m_steps, mirrors the program's steps: the program's added and removed signals update it,
 * and the steps' own signals refresh the cells. Since a cumulative time depends on the rows above
 * it, a change in one row also refreshes the rows below. Cell edits reach the step without an undo
 * command, whereas moves by drag are pushed on the undo stack and other drops are handed over
 * together with it.
 */
#include "configuration/programs/projectprogramtablemodel.h"

#include "configuration/programs/projectprogramdropmimedata.h"
#include "configuration/programs/steptimesum.h"
#include "editing/programstepscommands.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QUndoStack>

namespace {
// Used both to show times and to parse those the delegate sends back.
const QString kModelTimeFormat = QStringLiteral("hh:mm:ss.zzz");
}

ProjectProgramTableModel::ProjectProgramTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// The event column is the last one, so it can come and go without shifting the other column
// numbers.
int ProjectProgramTableModel::columnsFor(const Project* project) const
{
    if (!project)
        return 4;
    return ProjectDetails::haveProgramStepsEvents(project->getDriverType()) ? 5 : 4;
}

// columnCount() reads m_project, so the pointer has to change between the begin and end calls for
// views to see matching counts.
void ProjectProgramTableModel::setProject(Project* project)
{
    const int before = columnsFor(m_project);
    const int after = columnsFor(project);
    if (after > before) {
        // Going from 4 to 5 columns inserts columns 4 to 4; the removal below covers the same
        // range.
        beginInsertColumns(QModelIndex(), before, after - 1);
        m_project = project;
        endInsertColumns();
    } else if (after < before) {
        beginRemoveColumns(QModelIndex(), after, before - 1);
        m_project = project;
        endRemoveColumns();
    } else {
        m_project = project;
    }
}

void ProjectProgramTableModel::setProgram(QSharedPointer<ProjectProgram> program)
{
    if (m_program) {
        disconnect(m_program.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_program.data(), nullptr);
        // Runs backwards so the remaining indexes stay valid, and before m_program changes,
        // because rowCount() reports 0 without a program. Using the slot also cuts the connections
        // of the steps.
        for (int row = m_steps.size() - 1; row >= 0; --row)
            slotProgramStepRemoved(row);
    }
    m_program = program;
    if (!m_program)
        return;
    connect(m_program.data(), &ProjectProgram::programStepAdded, this, &ProjectProgramTableModel::slotProgramStepAdded);
    connect(m_program.data(), &ProjectProgram::programStepRemoved, this,
            &ProjectProgramTableModel::slotProgramStepRemoved);
    // Fills the table through the same slot that later additions use, so the steps get their
    // connections here as well.
    for (int i = 0; i < m_program->getStepCount(); ++i)
        slotProgramStepAdded(i);
}

void ProjectProgramTableModel::slotProgramStepAdded(int index)
{
    if (!m_program)
        return;
    const QSharedPointer<ProgramStep> step = m_program->getStep(index);
    // Views must hear of the new row before m_steps grows, and endInsertRows() must follow at
    // once.
    beginInsertRows(QModelIndex(), index, index);
    m_steps.insert(index, step);
    endInsertRows();
    if (step) {
        ProgramStep* s = step.data();
        connect(s, &ProgramStep::sceneChanged, this, &ProjectProgramTableModel::slotStepChanged);
        connect(s, &ProgramStep::switchInTimeChanged, this, &ProjectProgramTableModel::slotStepChanged);
        connect(s, &ProgramStep::stepTimeChanged, this, &ProjectProgramTableModel::slotStepChanged);
        connect(s, &ProgramStep::infTimeChanged, this, &ProjectProgramTableModel::slotStepChanged);
        connect(s, &ProgramStep::eventChanged, this, &ProjectProgramTableModel::slotStepChanged);
        // Naming this as context makes the model the receiver, so the blanket disconnect in
        // slotProgramStepRemoved() removes the lambda too.
        connect(s, &ProgramStep::sceneChanged, this, [this, s] { watchSceneName(s); });
        watchSceneName(s);
    }
    // Every row below shows a later cumulative time now.
    if (index + 1 < m_steps.size())
        emit dataChanged(this->index(index + 1, 0), this->index(m_steps.size() - 1, columnCount() - 1));
}

void ProjectProgramTableModel::slotProgramStepRemoved(int index)
{
    if (index < 0 || index >= m_steps.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    const QSharedPointer<ProgramStep> step = m_steps.takeAt(index);
    // A step may stand in more than one row; its connections go when its last row does.
    if (step && !m_steps.contains(step)) {
        disconnect(step.data(), nullptr, this, nullptr);
        // take() also removes the entry, so no key is left for a step that may soon be destroyed.
        // For a step without a watch it gives an empty connection and nothing happens.
        QObject::disconnect(m_sceneNameWatches.take(step.data()));
    }
    endRemoveRows();
    // With 3 rows, removing row 1 leaves 2 and refreshes row 1, which moved up. Removing row 2
    // leaves nothing below to refresh.
    if (index < m_steps.size())
        emit dataChanged(this->index(index, 0), this->index(m_steps.size() - 1, columnCount() - 1));
}

void ProjectProgramTableModel::watchSceneName(ProgramStep* step)
{
    // Dropping the former watch first keeps one watch per step, and a step that changed scenes no
    // longer follows the old one.
    QObject::disconnect(m_sceneNameWatches.take(step));
    const QSharedPointer<ProjectScene> scene = step->getProjectScene();
    if (!scene)
        return;
    // Rows are looked up when the name changes, not stored now, because inserting or removing
    // steps shifts them.
    m_sceneNameWatches.insert(step, connect(scene.data(), &NamedEntity::nameChanged, this, [this, step] {
        for (int row = 0; row < m_steps.size(); ++row)
            if (m_steps.at(row).data() == step)
                emit dataChanged(index(row, 0), index(row, 0));
    }));
}

void ProjectProgramTableModel::slotStepChanged()
{
    // sender() is valid just during a call made by a signal, so calling this slot directly does
    // nothing.
    auto* step = qobject_cast<ProgramStep*>(sender());
    if (!step || !m_program)
        return;
    int row = -1;
    for (int i = m_steps.size() - 1; i >= 0; --i) {
        if (m_steps.at(i).data() == step) {
            row = i;
            break;
        }
    }
    if (row < 0)
        return;
    // The step's own row and every row below: their cumulative times move with it.
    emit dataChanged(index(row, 0), index(m_steps.size() - 1, columnCount() - 1));
}

int ProjectProgramTableModel::rowCount(const QModelIndex& parent) const
{
    // Table cells have no children, so a valid parent gives 0, as in columnCount().
    if (parent.isValid() || !m_program)
        return 0;
    return m_steps.size();
}

int ProjectProgramTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return columnsFor(m_project);
}

// Adds up from row 0 on each call. With steps of 1 s rise and 4 s last, then 2 s rise and 3 s
// last, row 1 reaches 10 s. An infinite step adds its rise time and marks the sum instead of
// adding its stored last time.
QString ProjectProgramTableModel::cumulativeTime(int row) const
{
    StepTimeSum sum;
    for (int i = 0; i <= row && i < m_steps.size(); ++i) {
        const QSharedPointer<ProgramStep>& step = m_steps.at(i);
        if (!step)
            continue;
        sum.add(step->getSwitchInTime());
        if (step->getInfiniteTime())
            sum.markInfinite();
        else
            sum.add(step->getStepTime());
    }
    return sum.text();
}

QVariant ProjectProgramTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_program || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // value() gives a null pointer for a row outside the list, where at() would assert.
    const QSharedPointer<ProgramStep> step = m_steps.value(index.row());
    if (!step)
        return {};
    const int column = index.column();
    if (role == Qt::ToolTipRole) {
        if (column == m_sceneColumn && step->getProjectScene())
            return step->getProjectScene()->getDescription();
        if (column == m_eventColumn && step->getProjectEvent())
            return step->getProjectEvent()->getDescription();
        return {};
    }
    if (column == m_sceneColumn)
        return step->getProjectScene() ? QVariant(step->getProjectScene()->getName()) : QVariant();
    if (column == m_riseTimeColumn)
        return step->getSwitchInTime().toString(kModelTimeFormat);
    // An infinite step keeps its stored time, but the cell shows "inf" instead.
    if (column == m_lastTimeColumn)
        return step->getInfiniteTime() ? tr("inf") : step->getStepTime().toString(kModelTimeFormat);
    if (column == m_cumulativeTimeColumn)
        return cumulativeTime(index.row());
    if (column == m_eventColumn)
        return step->getProjectEvent() ? QVariant(step->getProjectEvent()->getName()) : QVariant();
    return {};
}

QVariant ProjectProgramTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        // One translated string holds the five headings, so a translation must keep the semicolons
        // and the order. A section beyond the list gives an empty heading.
        const QStringList parts = tr("Scene;Rise time;Last time;Cumulative time;Event").split(QLatin1Char(';'));
        return parts.value(section);
    }
    if (orientation == Qt::Vertical)
        return section + 1;
    return {};
}

Qt::ItemFlags ProjectProgramTableModel::flags(const QModelIndex& index) const
{
    // Just the area outside the cells accepts drops; cells lack this flag, so a drop goes between
    // rows or after them, not onto a step.
    if (!index.isValid() || index.column() < 0)
        return Qt::ItemIsDropEnabled;
    if (index.column() == m_cumulativeTimeColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

// Expects the encodings of the delegate's setModelData(): a scene index, a time, a flag with a
// time, or an event index.
bool ProjectProgramTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_program)
        return false;
    const QSharedPointer<ProgramStep> step = m_steps.value(index.row());
    if (!step)
        return false;
    const int column = index.column();
    if (column == m_sceneColumn) {
        const int scene = value.toInt();
        // A scene box without a choice sends -1, which leaves the step as it is.
        if (scene < 0)
            return false;
        step->setProjectScene(m_project ? m_project->getProjectSceneAt(scene) : QSharedPointer<ProjectScene>());
    } else if (column == m_riseTimeColumn) {
        step->setSwitchInTime(value.toTime());
    } else if (column == m_lastTimeColumn) {
        const QString text = value.toString();
        // For "inf_no;00:00:04.000" the separator is at 6, the flag is "inf_no" and the time text
        // starts at 7. An unknown flag leaves the infinite setting alone.
        const int separator = text.indexOf(QLatin1Char(';'));
        const QString flag = separator < 0 ? text : text.left(separator);
        if (flag == QLatin1String("inf_yes"))
            step->setInfiniteTime(true);
        else if (flag == QLatin1String("inf_no"))
            step->setInfiniteTime(false);
        // Without a separator there is no time to read; the flag alone is taken.
        if (separator >= 0)
            step->setStepTime(QTime::fromString(text.mid(separator + 1), kModelTimeFormat));
    } else if (column == m_eventColumn) {
        // Here a negative index is a real choice, "none", and clears the event, unlike a negative
        // scene index.
        const int event = value.toInt();
        step->setProjectEvent(event < 0 || !m_project ? QSharedPointer<ProjectEvent>()
                                                      : m_project->getProjectEventAt(event));
    } else {
        return false;
    }
    // Reports the edited cell; the cumulative times below are refreshed by slotStepChanged() when
    // the step signals its change.
    emit dataChanged(index, index);
    return true;
}

Qt::DropActions ProjectProgramTableModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QStringList ProjectProgramTableModel::mimeTypes() const
{
    // The base class's drop check accepts data that offers at least one of these formats.
    return {NvMimeData::m_sceneMimeType, NvMimeData::m_programMimeType, NvMimeData::m_programStepMimeType};
}

QMimeData* ProjectProgramTableModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !m_program)
        return nullptr;
    QList<QSharedPointer<ProgramStep>> steps;
    for (const QModelIndex& index : indexes) {
        const QSharedPointer<ProgramStep> step = m_steps.value(index.row());
        // A selected row arrives as one index per cell, so without this check a step would be
        // dragged several times.
        if (step && !steps.contains(step))
            steps.append(step);
    }
    auto* data = new NvMimeData;
    data->setProgramSteps(steps);
    return data;
}

bool ProjectProgramTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                            const QModelIndex& parent)
{
    Q_UNUSED(column)
    Q_UNUSED(parent)
    if (!m_program || !data)
        return false;
    // A row of -1 means the drop hit no position between rows, so the steps go to the end.
    const int position = row == -1 ? m_program->getStepCount() : row;
    const NvMimeData* own = NvMimeData::fromMimeData(data);
    // Just moved steps take this path; copies, scenes and programs go to
    // projectProgramDropMimeData() below.
    if (action == Qt::MoveAction && data->hasFormat(NvMimeData::m_programStepMimeType)) {
        const QList<QSharedPointer<ProgramStep>> steps = own ? own->programSteps() : QList<QSharedPointer<ProgramStep>>();
        if (!m_undoStack || steps.isEmpty())
            return true;
        auto* move = new MoveProjectProgramSteps(m_program, steps, position);
        // push() hands the command to the stack and runs it at once, so the steps have moved
        // before the target index is read.
        m_undoStack->push(move);
        QList<int> rows;
        // Reports where the steps are now: target 2 with three steps gives rows 2, 3 and 4.
        for (int i = 0; i < steps.size(); ++i)
            rows.append(move->getTgtIndex() + i);
        emit StepsDropped(rows);
        return true;
    }
    const int inserted = projectProgramDropMimeData(m_project, m_program, data, position, m_undoStack);
    // Signals just when something was inserted: two steps at position 3 give rows 3 and 4.
    if (inserted > 0) {
        QList<int> rows;
        for (int i = 0; i < inserted; ++i)
            rows.append(position + i);
        emit StepsDropped(rows);
    }
    return true;
}
