#pragma once

#include "connection/driverinfosortmodel.h"

// The masters of the run's family that a touch panel can be paired with.
class PanelCapableDriverInfoModel : public DriverInfoSortModel
{
    Q_OBJECT

public:
    explicit PanelCapableDriverInfoModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
