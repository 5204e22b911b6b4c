#pragma once

#include "core/devicetypes.h"
#include "model/hardware/multidriverinfo.h"

#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
#include "connection/linktypes.h"

namespace Ui {
class DriverSelectionWidget;
}

// The controller chooser of the send dialog: the known controllers and, for the chosen
// one, the login fields, or "Logged as" with a logout button when the program's session
// is logged in to exactly that controller (its address and ports), which the send then
// uses. Turns the choice into the send's target.
class DriverSelectionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(DriverState driverState READ driverState WRITE setDriverState NOTIFY driverStateChanged)
    Q_PROPERTY(Upgrader* upgrader READ upgrader WRITE setUpgrader NOTIFY upgraderChanged)

public:
    enum DriverState { UnknownState = 0, LoggedInState = 1, LoggedOutState = 2 };
    Q_ENUM(DriverState)

    explicit DriverSelectionWidget(QWidget* parent = nullptr);
    ~DriverSelectionWidget() override;

    void setModel(QAbstractItemModel* model);
    // The chosen row's target with the typed login.
    MultiDriverInfo currentDriver() const;
    MultiDriverInfo driverAt(int row) const;
    // The chosen row's device type (device_type_e), -1 for a row without one.
    int currentDeviceType() const;
    uint32_t currentSerialNumber() const;
    void setControllerComboToSerial(uint32_t serial);
    bool remember() const;
    void setRemember(bool remember);

    int deviceType() const { return m_deviceType; }
    DriverState driverState() const { return m_driverState; }
    Upgrader* upgrader() const { return m_upgrader; }

public slots:
    void setDeviceType(int deviceType);
    void setDriverState(DriverState driverState);
    void setUpgrader(Upgrader* upgrader);
    void writeDefaultParameters();
    void onLogoutClicked();

signals:
    void deviceTypeChanged(int deviceType);
    void driverStateChanged(DriverSelectionWidget::DriverState driverState);
    void upgraderChanged(Upgrader* upgrader);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onIndexChanged(int index);
    void onLoginChanged(bool state);

private:
    QVariant currentData(int role) const;
    // Whether the session is logged in to the controller of `row`, the one a send to it uses.
    bool isSessionsRow(int row) const;

    Ui::DriverSelectionWidget* m_ui;
    int m_deviceType = -1;
    DriverState m_driverState = UnknownState;
    QPointer<Upgrader> m_upgrader;
};
