#pragma once

#include "controller/connection/addremotedevicedialog.h"

// Changes a remote controller's row and moves its stored entry when the serial changes.
class EditRemoteDeviceDialog : public AddRemoteDeviceDialog
{
    Q_OBJECT

public:
    EditRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    bool serialOfAnotherRow(quint32 serial) const;

    quint32 m_originalSerial;
};
