#pragma once

#include "connection/driverinfosortmodel.h"

// The controllers of the run's family; a remote row hides while the same controller is found
// on the network.
class CurrentDriverInfoModel : public DriverInfoSortModel
{
    Q_OBJECT

public:
    explicit CurrentDriverInfoModel(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    // Re-runs the filter: a remote row's place depends on the other rows.
    void updateFilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
