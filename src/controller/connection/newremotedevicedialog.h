#pragma once

#include "controller/connection/addremotedevicedialog.h"

// Adds a remote controller to the known-controller table and the settings store.
class NewRemoteDeviceDialog : public AddRemoteDeviceDialog
{
    Q_OBJECT

public:
    NewRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent = nullptr);

public slots:
    void accept() override;
};
