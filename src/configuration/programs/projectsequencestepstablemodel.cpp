/*
 * Presents the steps of one sequence as an editable table and turns drops into undo commands. The
 * model keeps m_steps as a mirror of the sequence and m_cumulativeTimes as a parallel list of
 * running totals. Drops do not touch the mirror: they push commands that change the sequence, and
 * its added and removed signals then update the mirror one row at a time. Edits go to the step
 * itself, whose change signals bring the refresh. Both setProjectSequence and setUndoStack must
 * have been called with something before a drop is accepted.
 */
#include "configuration/programs/projectsequencestepstablemodel.h"

#include "editing/childlistcommands.h"
#include "model/nvmimedata.h"
#include "model/projectsequence.h"

#include <QColor>
#include <QFont>
#include <QUndoStack>

namespace {
const QString sequenceTimeFormat = QStringLiteral("hh:mm:ss.zzz");
}

ProjectSequenceStepsTableModel::ProjectSequenceStepsTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ProjectSequenceStepsTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no children. Rows are counted from the mirror,
    // which changes only between the begin and end calls that views rely on.
    return parent.isValid() ? 0 : m_steps.size();
}

int ProjectSequenceStepsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QSharedPointer<ProjectSequenceStep> ProjectSequenceStepsTableModel::stepAt(int row) const
{
    // Reads the sequence and not the mirror, so during a change the two can differ for a moment.
    // The add and remove slots depend on which of them is already up to date.
    return m_sequence ? m_sequence->getSequenceStepAt(row) : QSharedPointer<ProjectSequenceStep>();
}

QVariant ProjectSequenceStepsTableModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<ProjectSequenceStep> step = index.isValid() ? stepAt(index.row()) : nullptr;
    if (!step)
        return {};
    // The highlight adds a colour and a bold font only; other roles go on to the column switch
    // below.
    if (m_highlighted && step == m_highlighted) {
        if (role == Qt::ForegroundRole)
            return QColor(65, 169, 76);
        if (role == Qt::FontRole) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
    }
    // The last step's wait ends the sequence: it has no time of its own to show.
    const bool last = index.row() == m_sequence->getSequenceStepsCount() - 1;
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return step->getName();
        if (role == Qt::ToolTipRole)
            return step->getDescription();
        break;
    case TimeColumn:
        if (role == Qt::DisplayRole && !last)
            return step->getDelayTime().toString(sequenceTimeFormat);
        break;
    case CumulativeTimeColumn:
        if (role == Qt::DisplayRole && !last) {
            // The totals are a list of their own, so a row without an entry shows an empty text
            // instead of reading past the end.
            if (index.row() >= m_cumulativeTimes.size())
                return QString();
            const CumulativeTime& sum = m_cumulativeTimes.at(index.row());
            // A total that is not valid is shown as zero time. With getDays() 1 and getTime()
            // 01:00 the cell reads "1d 01:00:00.000"; with 0 days the prefix is dropped.
            const QString time = (sum.isValid() ? sum.getTime() : QTime(0, 0)).toString(sequenceTimeFormat);
            return sum.getDays() > 0 ? tr("%1d ").arg(sum.getDays()) + time : time;
        }
        break;
    default:
        break;
    }
    return {};
}

bool ProjectSequenceStepsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the edit role is taken, and the row is checked against the mirror before it is used.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_steps.size())
        return false;
    const QSharedPointer<ProjectSequenceStep> step = m_steps.at(index.row());
    if (!step)
        return false;
    // No dataChanged is sent from here: the views are refreshed by the slots that followStep ties
    // to the step's change signals.
    if (index.column() == NameColumn) {
        step->setName(value.toString());
        return true;
    }
    if (index.column() == TimeColumn) {
        step->setDelayTime(value.toTime());
        return true;
    }
    return false;
}

QVariant ProjectSequenceStepsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The three titles are one translated string, so a translation has to keep both semicolons.
    // Section 1 gives "Time", and a section past the end gives an empty text.
    if (orientation == Qt::Horizontal)
        return tr("Name;Time;Cumulative time").split(QLatin1Char(';')).value(section);
    return QString::number(section + 1);
}

QStringList ProjectSequenceStepsTableModel::mimeTypes() const
{
    return {NvMimeData::m_sequenceStepMimeType, NvMimeData::m_sequenceMimeType, NvMimeData::m_delayMimeType,
            NvMimeData::m_eventMimeType};
}

QMimeData* ProjectSequenceStepsTableModel::mimeData(const QModelIndexList& indexes) const
{
    // With a null result the view starts no drag.
    if (indexes.isEmpty() || !m_sequence)
        return nullptr;
    QList<QSharedPointer<ProjectSequenceStep>> steps;
    QList<int> rows;
    // The view passes one index per selected cell. A fully selected row comes three times, once
    // per column, and must add its step only once.
    for (const QModelIndex& index : indexes) {
        if (rows.contains(index.row()))
            continue;
        rows.append(index.row());
        steps.append(stepAt(index.row()));
    }
    auto* data = new NvMimeData;
    data->setSequenceSteps(steps);
    return data;
}

Qt::DropActions ProjectSequenceStepsTableModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::ItemFlags ProjectSequenceStepsTableModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the table itself and is the only one that takes drops. Cells do
    // not, so the view turns a drop over a row into one above or below it.
    if (index.row() < 0 || index.column() < 0)
        return Qt::ItemIsDropEnabled;
    const Qt::ItemFlags common = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    switch (index.column()) {
    case NameColumn:
        return common | Qt::ItemIsEditable;
    case TimeColumn:
        // The last row shows no time in data(), so it gets no time editor either. With 3 steps,
        // rows 0 and 1 can be edited here and row 2 cannot.
        return index.row() < m_steps.size() - 1 ? common | Qt::ItemIsEditable : common;
    case CumulativeTimeColumn:
        return common;
    default:
        return Qt::NoItemFlags;
    }
}

QList<QSharedPointer<ProjectSequenceStep>> ProjectSequenceStepsTableModel::copiedSteps(
    const QList<QSharedPointer<ProjectEvent>>& events, const QList<QSharedPointer<ProjectDelay>>& delays,
    const QList<QSharedPointer<ProjectSequence>>& sequences, const QList<QSharedPointer<ProjectSequenceStep>>& steps,
    const QSharedPointer<ProjectSequence>& shown)
{
    QList<QSharedPointer<ProjectSequenceStep>> copies;
    // Takes over the raw pointer: the new step belongs to a shared pointer in the result list from
    // here on. A source named "Intro" gives "new step from: Intro".
    auto add = [&copies](ProjectSequenceStep* step, const QString& sourceName) {
        step->setName(tr("new step from: %1").arg(sourceName));
        copies.append(QSharedPointer<ProjectSequenceStep>(step));
    };
    for (const QSharedPointer<ProjectEvent>& event : events) {
        // A plain event has no wait of its own: it becomes a new delay with its actions.
        if (event)
            add(new ProjectSequenceStep(ProjectDelay(*event)), event->getName());
    }
    for (const QSharedPointer<ProjectDelay>& delay : delays) {
        if (delay)
            add(new ProjectSequenceStep(*delay), delay->getName());
    }
    for (const QSharedPointer<ProjectSequence>& sequence : sequences) {
        // The shown sequence is skipped, so dropping or pasting a sequence into itself adds
        // nothing.
        if (!sequence || sequence == shown)
            continue;
        for (int i = 0; i < sequence->getSequenceStepsCount(); ++i) {
            if (const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(i))
                add(new ProjectSequenceStep(*step), step->getName());
        }
    }
    for (const QSharedPointer<ProjectSequenceStep>& step : steps) {
        if (step)
            add(new ProjectSequenceStep(*step), step->getName());
    }
    return copies;
}

bool ProjectSequenceStepsTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                                  const QModelIndex& parent)
{
    Q_UNUSED(column)
    Q_UNUSED(parent)
    if (!m_sequence || !m_undoStack)
        return false;
    // The view gives row -1 when the drop is not between rows. That, or a row past the end, means
    // append: with 4 steps both -1 and 5 become 4.
    if (row < 0 || row > m_sequence->getSequenceStepsCount())
        row = m_sequence->getSequenceStepsCount();
    if (action == Qt::CopyAction)
        return insertCopies(data, row);
    if (action == Qt::MoveAction)
        return moveSteps(data, row);
    return false;
}

bool ProjectSequenceStepsTableModel::insertCopies(const QMimeData* data, int row)
{
    const NvMimeData* mime = NvMimeData::fromMimeData(data);
    if (!mime)
        return false;
    // The list of steps is passed empty, so dragged steps are never copied by a drop; they can
    // only be moved.
    const QList<QSharedPointer<ProjectSequenceStep>> steps =
        copiedSteps(mime->events(), mime->delays(), mime->sequences(), {}, m_sequence);
    // Leaving before beginMacro keeps an empty entry off the undo stack.
    if (steps.isEmpty())
        return false;
    m_undoStack->beginMacro(QStringLiteral("drop sequence steps"));
    // Each insert shifts the rows after it, so counting up from row keeps the copies in their
    // given order.
    for (int i = 0; i < steps.size(); ++i) {
        steps.at(i)->setDescription(QString());
        m_undoStack->push(new InsertProjectSequenceStepCommand(m_sequence, steps.at(i), row + i));
    }
    m_undoStack->endMacro();
    emitDropped(row, steps.size());
    return true;
}

// Moves steps by removing all of them and then inserting them at a corrected row, as one macro.
// The same step objects go back in, so their identity and content are kept.
bool ProjectSequenceStepsTableModel::moveSteps(const QMimeData* data, int row)
{
    const NvMimeData* mime = NvMimeData::fromMimeData(data);
    if (!mime || !mime->hasSequenceSteps())
        return false;
    QList<QSharedPointer<ProjectSequenceStep>> steps;
    for (const QSharedPointer<ProjectSequenceStep>& step : mime->sequenceSteps()) {
        // Only steps of the shown sequence move; each once.
        if (step && !steps.contains(step) && m_sequence->getSequenceStepIndex(step) >= 0)
            steps.append(step);
    }
    if (steps.isEmpty())
        return false;
    // Steps taken from above the drop point pull it up by one each. In A B C D, dropping A and C
    // at row 3 gives target 1: removal leaves B D, and the inserts at 1 and 2 give B A C D.
    int target = row;
    for (const QSharedPointer<ProjectSequenceStep>& step : qAsConst(steps)) {
        if (m_sequence->getSequenceStepIndex(step) < row)
            --target;
    }
    m_undoStack->beginMacro(QStringLiteral("move sequence steps"));
    // Every removal comes before the first insert, because target counts rows in the list without
    // the moved steps. The local list keeps the steps alive in between.
    for (const QSharedPointer<ProjectSequenceStep>& step : qAsConst(steps))
        m_undoStack->push(new RemoveProjectSequenceStepCommand(m_sequence, step));
    for (int j = 0; j < steps.size(); ++j)
        m_undoStack->push(new InsertProjectSequenceStepCommand(m_sequence, steps.at(j), target + j));
    m_undoStack->endMacro();
    // Sent after the macro is closed, when the mirror has followed the commands and the reported
    // rows exist. It reports the corrected target, not the row of the drop.
    emitDropped(target, steps.size());
    return true;
}

void ProjectSequenceStepsTableModel::emitDropped(int first, int count)
{
    QList<int> rows;
    for (int i = 0; i < count; ++i)
        rows.append(first + i);
    emit StepsDropped(rows);
}

void ProjectSequenceStepsTableModel::setProjectSequence(QSharedPointer<ProjectSequence> sequence)
{
    // The highlight belongs to a step of the old sequence and must not outlive the switch.
    m_highlighted.clear();
    if (m_sequence) {
        disconnect(m_sequence.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_sequence.data(), nullptr);
        // Rows go from the end, so each row that is left keeps its index in the old sequence.
        // stepAt still reads that sequence for the views until m_sequence is replaced below.
        for (int row = m_steps.size() - 1; row >= 0; --row)
            sequenceStepRemoved(row);
    }
    m_sequence = sequence;
    if (!m_sequence)
        return;
    connect(m_sequence.data(), &ProjectSequence::sequenceStepAdded, this,
            &ProjectSequenceStepsTableModel::sequenceStepAdded);
    connect(m_sequence.data(), &ProjectSequence::sequenceStepRemoved, this,
            &ProjectSequenceStepsTableModel::sequenceStepRemoved);
    // Steps already in the sequence come in through the same slot as later ones, so they are
    // followed and summed in the same way.
    for (int row = 0; row < m_sequence->getSequenceStepsCount(); ++row)
        sequenceStepAdded(row);
}

void ProjectSequenceStepsTableModel::notifySelected(QSharedPointer<ProjectSequenceStep> step)
{
    m_highlighted = step;
    // The whole table is refreshed, since both the row losing the highlight and the row gaining it
    // change. A null step just clears the highlight.
    if (!m_steps.isEmpty())
        emit dataChanged(index(0, 0), index(m_steps.size() - 1, ColumnCount - 1));
}

// Ties a step's signals to this model until sequenceStepRemoved cuts them. A changed wait calls
// two slots: one refreshes the name and time columns, the other recalculates the totals.
void ProjectSequenceStepsTableModel::followStep(ProjectSequenceStep* step)
{
    connect(step, &NamedEntity::nameChanged, this, &ProjectSequenceStepsTableModel::nameDescriptionTimeChanged);
    connect(step, &NamedEntity::descriptionChanged, this,
            &ProjectSequenceStepsTableModel::nameDescriptionTimeChanged);
    connect(step, &ProjectDelay::delayTimeChanged, this, &ProjectSequenceStepsTableModel::nameDescriptionTimeChanged);
    connect(step, &ProjectDelay::delayTimeChanged, this, &ProjectSequenceStepsTableModel::calculateCumulativeTimes);
}

void ProjectSequenceStepsTableModel::sequenceStepAdded(int row)
{
    // The sequence tells one row at a time; a row outside the mirror goes to its end.
    row = qBound(0, row, m_steps.size());
    beginInsertRows(QModelIndex(), row, row);
    // The sequence must already hold the new step when it signals, because the step is looked up
    // there by row and then copied into the mirror.
    const QSharedPointer<ProjectSequenceStep> step = stepAt(row);
    m_steps.insert(row, step);
    if (step)
        followStep(step.data());
    // The totals are ready before endInsertRows, as views may read the new row as soon as that
    // call is made.
    rebuildCumulativeTimes();
    endInsertRows();
    // Every row below shows new totals, and the step that was last before gains its times.
    emit dataChanged(index(0, 0), index(m_steps.size() - 1, ColumnCount - 1));
}

void ProjectSequenceStepsTableModel::sequenceStepRemoved(int row)
{
    // Unlike an added row, a removed row outside the mirror is ignored and not moved into range.
    if (row < 0 || row >= m_steps.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The local pointer keeps the step alive until its connections are cut.
    const QSharedPointer<ProjectSequenceStep> step = m_steps.takeAt(row);
    if (step) {
        disconnect(step.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, step.data(), nullptr);
        if (step == m_highlighted)
            m_highlighted.clear();
    }
    rebuildCumulativeTimes();
    endRemoveRows();
    // Every row below shows new totals, and a new last step loses its times.
    if (!m_steps.isEmpty())
        emit dataChanged(index(0, 0), index(m_steps.size() - 1, ColumnCount - 1));
}

void ProjectSequenceStepsTableModel::nameDescriptionTimeChanged()
{
    // Stops at the time column; calculateCumulativeTimes refreshes the totals on its own when a
    // wait changes.
    if (!m_steps.isEmpty())
        emit dataChanged(index(0, 0), index(m_steps.size() - 1, TimeColumn));
}

void ProjectSequenceStepsTableModel::calculateCumulativeTimes()
{
    // Every total from the changed step down depends on it, so the list is rebuilt in full before
    // the column is reported as changed.
    rebuildCumulativeTimes();
    if (!m_steps.isEmpty())
        emit dataChanged(index(0, CumulativeTimeColumn), index(m_steps.size() - 1, CumulativeTimeColumn));
}

void ProjectSequenceStepsTableModel::rebuildCumulativeTimes()
{
    // Each row's total includes its own wait: waits of 1 s, 2 s and 500 ms give 1 s, 3 s and 3.5
    // s. A null step repeats the total before it, which keeps this list as long as m_steps.
    m_cumulativeTimes.clear();
    CumulativeTime sum;
    for (const QSharedPointer<ProjectSequenceStep>& step : qAsConst(m_steps)) {
        if (step)
            sum += step->getDelayTime();
        m_cumulativeTimes.append(sum);
    }
}
