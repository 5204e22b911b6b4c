#include "controller/connection/newremotedevicedialog.h"

#include "connection/driverinfomodel.h"
#include "link/driverdatabase.h"

NewRemoteDeviceDialog::NewRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent)
    : AddRemoteDeviceDialog(item, model, parent)
{
}

void NewRemoteDeviceDialog::accept()
{
    if (!basicChecking())
        return;
    const DriverInfo info = driver();
    // A serial the table already lists as remote updates that row and its entry.
    m_model->addDriver(info, true);
    DriverDatabase::getInstance()->setRemoteDriver(info.getSerialNumber(), info.getName(), info.address(),
                                                   info.getRemotePorts(), info.getDeviceType());
    QDialog::accept();
}
