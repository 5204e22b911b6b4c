/*
 * Serves a flat list of channel values to a view and turns each new list into row changes the view
 * can follow.
 */
#include "controller/monitoring/dmxvaluelistmodel.h"

DmxValueListModel::DmxValueListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DmxValueListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_values.size();
}

QVariant DmxValueListModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case ChannelRole:
        return index.row() + 1;
    case ValueRole:
        return m_values.value(index.row(), 0);
    default:
        return QVariant();
    }
}

void DmxValueListModel::setValues(QList<int> values)
{
    const int oldCount = m_values.size();
    const int newCount = values.size();
    // Rows are added or removed at the end only: going from 3 to 5 values inserts rows 3 and 4.
    // The dataChanged after it covers the rows that stayed, whose values may differ.
    if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_values = values;
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_values = values;
        endRemoveRows();
    } else {
        m_values = values;
    }
    if (newCount > 0)
        emit dataChanged(index(0), index(newCount - 1));
}
