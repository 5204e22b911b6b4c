#include "connection/driverinfomastermodel.h"

DriverInfoMasterModel::DriverInfoMasterModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DriverInfoMasterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant DriverInfoMasterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() < 0 || index.row() > 1)
        return QVariant();
    return index.row() == 0 ? noneText() : tr("Master");
}
