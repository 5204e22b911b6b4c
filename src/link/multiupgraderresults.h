#pragma once

#include "link/upgrader.h"
#include "core/devicetypes.h"

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// What a report of a multi-device send says about one device.
struct DriverResultBase
{
    QString name;
    QString serialNumber; // the eight-digit text
    QString address;
    QList<int> ports;     // login port, command port; -1 for a missing one
    device_type_e deviceType = DEVICE_NV515;
    brandId_e brand = BRAND_NOLVEX;
};

struct DeviceCheckingResult : DriverResultBase
{
    Upgrader::CheckSendEnum result = Upgrader::CS_OK;
    // Why, where the result has more to say (the configuration that could not be built).
    QString detail;
};

// The end of a send to several devices as the progress window reports it.
struct MultiUpgraderSendingResult
{
    using Device = QPair<QString, QHostAddress>;
    bool success = false;
    QList<Device> wrongLogin;
    QList<Device> noPermission;
    QList<Device> uploaded;
    QList<Device> failed;
};

Q_DECLARE_METATYPE(MultiUpgraderSendingResult)
