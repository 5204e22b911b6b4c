/*
 * Holds the list of statuses with their conditions and serves it as a flat table of two columns.
 * The list is replaced as a whole inside a model reset, or changed one condition at a time through
 * setData, which tells the views. The contents can be read back as entries, as a hash without the
 * ignored rows or as a full map.
 */
#include "configuration/events/statecondtablemodel.h"

#include "model/project.h"
#include "model/projectstatus.h"

StateCondTableModel::StateCondTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    qRegisterMetaType<Entry>();
}

void StateCondTableModel::setStatuses(const QList<Entry>& statuses)
{
    beginResetModel();
    m_statuses = statuses;
    endResetModel();
}

// Ignored rows are left out, and setSet reads a missing status as unset. So the hash does not
// bring ignored rows back: ignore, set and unset return from the round trip as unset, set and
// unset.
QHash<QSharedPointer<ProjectStatus>, bool> StateCondTableModel::getSet() const
{
    QHash<QSharedPointer<ProjectStatus>, bool> values;
    for (const Entry& entry : m_statuses) {
        if (entry.second != EventAction::Ignore)
            values.insert(entry.first, entry.second == EventAction::WhenSet);
    }
    return values;
}

void StateCondTableModel::setSet(Project* project, QHash<QSharedPointer<ProjectStatus>, bool> values)
{
    beginResetModel();
    m_statuses.clear();
    // Without a project the table ends up empty.
    if (project) {
        for (int i = 0; i < project->getProjectStatusCount(); ++i) {
            const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
            m_statuses.append(
                qMakePair(status, values.value(status, false) ? EventAction::WhenSet : EventAction::WhenUnset));
        }
    }
    endResetModel();
}

// The map is ordered by the statuses' pointers, not by row, and a status listed twice keeps its
// last condition.
QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> StateCondTableModel::statusMap() const
{
    QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> map;
    for (const Entry& entry : m_statuses)
        map.insert(entry.first, entry.second);
    return map;
}

int StateCondTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_statuses.size();
}

int StateCondTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant StateCondTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_statuses.size())
        return QVariant();
    const Entry& entry = m_statuses.at(index.row());
    switch (role) {
    // The condition is the same for every column of the row; only the name below depends on the
    // column.
    case ConditionRole:
        return int(entry.second);
    case StatusAndConditionRole:
        return QVariant::fromValue(entry);
    case Qt::DisplayRole:
        if (index.column() == StatusColumn && entry.first)
            return entry.first->getName();
        break;
    default:
        break;
    }
    return QVariant();
}

// Only ConditionRole can be written; the default EditRole is refused. False also comes back when
// the row already has the condition, so it does not always mean an error.
bool StateCondTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_statuses.size() || role != ConditionRole)
        return false;
    bool ok = value.userType() == qMetaTypeId<EventAction::StateCond>();
    const int condition = ok ? int(value.value<EventAction::StateCond>()) : value.toInt(&ok);
    // Takes the enum itself or anything that converts to an integer; a value that does not
    // convert, such as the text "abc", counts as 0.
    const auto newCondition = EventAction::StateCond(ok ? condition : 0);
    if (m_statuses.at(index.row()).second == newCondition)
        return false;
    m_statuses[index.row()].second = newCondition;
    // The whole row is reported because the status column's colours depend on the condition too.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1), {ConditionRole});
    emit dataChanged(index, index, {ConditionRole});
    return true;
}

QVariant StateCondTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == StatusColumn)
        return tr("Status");
    if (section == LimitColumn)
        return tr("Limit");
    return QVariant();
}
