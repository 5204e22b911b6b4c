#pragma once

#include "controller/connection/driversearchnamedelegate.h"

// The name cell of the touch-panel pairing table: the panel's name and the remote marker.
class ConfigParingPanelNameDelegate : public DriverSearchNameDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingPanelNameDelegate(QObject* parent = nullptr);

protected:
    QString displayText(const QModelIndex& index) const override;
    int remoteRole() const override;
};
