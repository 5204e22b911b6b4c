#include "controller/monitoring/pidcontrollertablemodel.h"

PIDControllerTableModel::PIDControllerTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < 16; ++i)
        m_controllers.append(PidControllerInfo());
}

// A cell has no children: a table model that counted rows under every cell would
// describe an endless tree to any view that asks.
int PIDControllerTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowsFor(m_controllers.size());
}

int PIDControllerTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PIDControllerTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return QStringLiteral("Controller");
    if (role != ControllerRole)
        return QVariant();
    const int entry = index.row() * 2 + index.column();
    if (index.row() >= rowCount() || index.column() >= 2 || entry >= m_controllers.size())
        return QVariant();
    return QVariant::fromValue(m_controllers.at(entry));
}

Qt::ItemFlags PIDControllerTableModel::flags(const QModelIndex& index) const
{
    const QVariant value = data(index, ControllerRole);
    if (value.isValid() && value.value<PidControllerInfo>().active)
        return Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

void PIDControllerTableModel::setControllers(QList<PidControllerInfo> controllers)
{
    // An empty answer (no reply) drops every row: a reset, never changes of rows that are gone.
    const bool rowsChange = rowsFor(controllers.size()) != rowsFor(m_controllers.size());
    if (rowsChange)
        beginResetModel();
    m_controllers = controllers;
    if (rowsChange)
        endResetModel();
    emit controllersChanged(m_controllers);
    if (!rowsChange && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
}
