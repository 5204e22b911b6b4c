#pragma once

#include "model/hardware/driverinfo.h"

#include <QDialog>

namespace Ui {
class DriverNetConfigDialog;
}

// Edits a controller's network settings: IP, mask, gateway, DNS and DHCP, the MAC shown
// read-only. Sending them to the controller is the caller's business.
class DriverNetConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DriverNetConfigDialog(QWidget* parent = nullptr);
    ~DriverNetConfigDialog() override;

    void setDriverInfo(const DriverInfo& info);
    DriverInfo getDriverInfo() const;

    // Four dotted decimal numbers up to 255; the short forms ("10.1") are typing mistakes here.
    static bool isIpv4(const QString& text);

public slots:
    void dhcpToggled(bool checked);
    // Without DHCP the controller takes the typed address and mask as they are: an
    // invalid one would cut it off the network, so OK waits until both are valid.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::DriverNetConfigDialog* m_ui;
};
