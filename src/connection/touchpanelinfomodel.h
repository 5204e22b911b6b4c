#pragma once

#include "connection/driverinfosortmodel.h"

// The touch panels of the known-controller table.
class TouchpanelInfoModel : public DriverInfoSortModel
{
    Q_OBJECT

public:
    explicit TouchpanelInfoModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
