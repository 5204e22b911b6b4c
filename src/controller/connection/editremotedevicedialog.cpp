#include "controller/connection/editremotedevicedialog.h"

#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"
#include "link/driverdatabase.h"
#include "core/userprompts.h"

EditRemoteDeviceDialog::EditRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent)
    : AddRemoteDeviceDialog(item, model, parent), m_originalSerial(item->getInfo().getSerialNumber())
{
}

bool EditRemoteDeviceDialog::serialOfAnotherRow(quint32 serial) const
{
    if (serial == m_originalSerial)
        return false;
    for (const QSharedPointer<DriverInfoTableItem>& row : m_model->drivers()) {
        if (row.data() != m_item && row->isRemote() && row->getInfo().getSerialNumber() == serial)
            return true;
    }
    // A stored entry not listed in this run would be overwritten just the same.
    return DriverDatabase::getInstance()->containsRemote(serial);
}

void EditRemoteDeviceDialog::accept()
{
    if (!basicChecking())
        return;
    const DriverInfo info = driver();
    if (serialOfAnotherRow(info.getSerialNumber())) {
        UserPrompts::instance()->critical(this, tr("Error"),
                                          tr("Another remote driver already has this serial number."));
        return;
    }
    *m_item = info;
    m_model->notifyDriverEdited(m_item);
    DriverDatabase* database = DriverDatabase::getInstance();
    if (m_originalSerial != info.getSerialNumber())
        database->removeRemoteDriver(m_originalSerial);
    database->setRemoteDriver(info.getSerialNumber(), info.getName(), info.address(), info.getRemotePorts(),
                              info.getDeviceType());
    QDialog::accept();
}
