/*
 * Narrows the controller table to its remote rows through the filter override, while infoModel()
 * hands back the unfiltered model behind it.
 */
#pragma once

#include "connection/driverinfosortmodel.h"

// The remote controllers of the known-controller table.
class RemoteDriverInfoModel : public DriverInfoSortModel
{
    Q_OBJECT

public:
    explicit RemoteDriverInfoModel(QObject* parent = nullptr);

    QAbstractItemModel* infoModel() const { return sourceModel(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
