/*
 * Keeps one selection flag per row and shows it to views as a text and a selected state. A row
 * stands for its number plus m_firstValue, so subclasses can count from 0 or from 1. Views change
 * single rows through setData, while subclasses replace the whole selection through setSelection.
 */
#include "model/touchpanel/basetimemodel.h"

BaseTimeModel::BaseTimeModel(int rows, int firstValue, QObject* parent)
    : QAbstractListModel(parent)
    , m_firstValue(firstValue)
{
    m_selected.reserve(rows);
    for (int i = 0; i < rows; ++i)
        m_selected.append(false);
}

int BaseTimeModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : m_selected.size();
}

QVariant BaseTimeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return rowText(index.row());
    if (role == SelectedRole)
        return index.row() < m_selected.size() && m_selected.at(index.row());
    return {};
}

bool BaseTimeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the selection is stored; other roles are read-only.
    if (role != SelectedRole || !index.isValid() || index.row() >= m_selected.size())
        return false;
    const bool selected = value.toBool();
    // Writing the value a row already has returns false and emits nothing, so views aren't
    // refreshed needlessly.
    if (m_selected.at(index.row()) == selected)
        return false;
    m_selected[index.row()] = selected;
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> BaseTimeModel::roleNames() const
{
    return { { Qt::DisplayRole, "text" }, { SelectedRole, "selected" } };
}

QList<int> BaseTimeModel::dataList() const
{
    QList<int> values;
    for (int i = 0; i < m_selected.size(); ++i) {
        // With m_firstValue 1 and rows 0 and 2 selected, the result is 1, 3.
        if (m_selected.at(i))
            values.append(i + m_firstValue);
    }
    return values;
}

QString BaseTimeModel::rowText(int row) const
{
    return QString::number(row + m_firstValue);
}

void BaseTimeModel::setSelection(const QList<bool>& selected)
{
    m_selected = selected;
    // The last index needs at least one row; the empty role list tells views that every role may
    // have changed.
    if (!m_selected.isEmpty())
        emit dataChanged(index(0), index(m_selected.size() - 1), {});
}
