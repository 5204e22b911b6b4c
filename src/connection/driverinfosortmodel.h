#pragma once

#include "model/hardware/multidriverinfo.h"

#include <QList>
#include <QMap>
#include <QSortFilterProxyModel>

class DriverInfoModel;
class DriverInfoTableItem;

// The known-controller table as the dialogs show it: ordered by device type and name,
// rows numbered from 1. Subclasses pick the rows a table is about.
class DriverInfoSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DriverInfoSortModel(QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    DriverInfoModel* driverModel() const;
    DriverInfoTableItem* driverAt(int row) const;
    QList<DriverInfoTableItem*> drivers() const;
    bool hasEmptyUsernameOrPassword() const;
    QList<DriverInfoTableItem*> emptyFieldDrivers() const;
    // The NV296 send targets of the visible rows, passwords as typed.
    QList<MultiDriverInfo> getMultiDrivers() const;
    QList<int> indexes() const;
    // Serial-number text to configuration index of every visible row.
    QMap<QString, int> configMap() const;
    void updateConfigIndexFromConfigMap(const QMap<QString, int>& map);
    // Rows whose index is above the limit lose their configuration.
    void updateConfigIndex(int limit);
    // Within a run of neighbours sharing an index, all but the first lose it.
    void updateUniqueConfigIndex();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

    // The row item of a source row, through the source's device role.
    DriverInfoTableItem* sourceItem(int sourceRow) const;

private:
    void announceConfigColumn();
};
