#include "connection/driverinfosortmodel.h"

#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"

DriverInfoSortModel::DriverInfoSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

QVariant DriverInfoSortModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return uint(section + 1);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

DriverInfoModel* DriverInfoSortModel::driverModel() const
{
    return qobject_cast<DriverInfoModel*>(sourceModel());
}

DriverInfoTableItem* DriverInfoSortModel::driverAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return index(row, 0).data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>();
}

QList<DriverInfoTableItem*> DriverInfoSortModel::drivers() const
{
    QList<DriverInfoTableItem*> items;
    for (int row = 0; row < rowCount(); ++row)
        items.append(driverAt(row));
    return items;
}

bool DriverInfoSortModel::hasEmptyUsernameOrPassword() const
{
    return !emptyFieldDrivers().isEmpty();
}

QList<DriverInfoTableItem*> DriverInfoSortModel::emptyFieldDrivers() const
{
    QList<DriverInfoTableItem*> items;
    for (int row = 0; row < rowCount(); ++row) {
        if (index(row, DriverInfoModel::UsernameColumn).data().toString().isEmpty()
            || index(row, DriverInfoModel::PasswordColumn).data().toString().isEmpty())
            items.append(driverAt(row));
    }
    return items;
}

QList<MultiDriverInfo> DriverInfoSortModel::getMultiDrivers() const
{
    return DriverInfoTableItem::sendTargets(drivers());
}

QList<int> DriverInfoSortModel::indexes() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.append(mapToSource(index(row, 0)).row());
    return rows;
}

QMap<QString, int> DriverInfoSortModel::configMap() const
{
    QMap<QString, int> map;
    for (const DriverInfoTableItem* item : drivers()) {
        if (item)
            map.insert(item->getInfo().getSerialNumberStr(), item->getConfigIndex());
    }
    return map;
}

void DriverInfoSortModel::updateConfigIndexFromConfigMap(const QMap<QString, int>& map)
{
    for (DriverInfoTableItem* item : drivers()) {
        if (item && map.contains(item->getInfo().getSerialNumberStr()))
            item->setConfigIndex(map.value(item->getInfo().getSerialNumberStr()));
    }
    updateUniqueConfigIndex();
    announceConfigColumn();
}

void DriverInfoSortModel::updateConfigIndex(int limit)
{
    for (DriverInfoTableItem* item : drivers()) {
        if (item && item->getConfigIndex() > limit)
            item->setConfigIndex(-1);
    }
    updateUniqueConfigIndex();
    announceConfigColumn();
}

void DriverInfoSortModel::updateUniqueConfigIndex()
{
    int previous = -1;
    for (DriverInfoTableItem* item : drivers()) {
        if (!item)
            continue;
        const int current = item->getConfigIndex();
        if (current != -1 && current == previous)
            item->setConfigIndex(-1);
        else
            previous = current;
    }
    announceConfigColumn();
}

void DriverInfoSortModel::announceConfigColumn()
{
    if (rowCount() == 0)
        return;
    emit dataChanged(index(0, DriverInfoModel::ConfigColumn), index(rowCount() - 1, DriverInfoModel::ConfigColumn),
                     {DriverInfoModel::ConfigComboIndexRole});
}

bool DriverInfoSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceRow)
    Q_UNUSED(sourceParent)
    return true;
}

DriverInfoTableItem* DriverInfoSortModel::sourceItem(int sourceRow) const
{
    if (!sourceModel())
        return nullptr;
    return sourceModel()->index(sourceRow, 0).data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>();
}

bool DriverInfoSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const DriverInfoTableItem* a = sourceItem(left.row());
    const DriverInfoTableItem* b = sourceItem(right.row());
    if (!a || !b)
        return a == nullptr && b != nullptr;
    const int typeA = a->getInfo().getDeviceType();
    const int typeB = b->getInfo().getDeviceType();
    if (typeA != typeB)
        return typeA < typeB;
    return a->getInfo().getName() < b->getInfo().getName();
}
