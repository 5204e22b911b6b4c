#pragma once

#include "connection/driverinfosortmodel.h"

// The NV296 slaves of the known-controller table, plain or plus.
class DriverInfoSlaveTableModel : public DriverInfoSortModel
{
    Q_OBJECT

public:
    explicit DriverInfoSlaveTableModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
