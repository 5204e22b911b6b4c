#pragma once

#include "core/devicetypes.h"
#include "model/hardware/multidriverinfo.h"

#include <QObject>
#include <QString>

class Upgrader;
class Upgrader_515_517_296;

// Makes the device session that fits a device type, a controller model name or one
// target of a multi-device send. The caller owns the result; null when nothing fits.
class UpgraderFactory : public QObject
{
    Q_OBJECT

public:
    static Upgrader* createUpgrader(device_type_e type, QObject* parent);
    // "NV515", "NV517" or "NV296", compared exactly.
    static Upgrader* createUpgrader(const QString& type, QObject* parent);
    // A controller session set up for the target: address, login, configuration index,
    // name and ports. Touch panels are not controller targets: null for them.
    static Upgrader_515_517_296* createUpgrader(const MultiDriverInfo& info);
};
