#pragma once

#include "link/upgrader_515_517_296.h"
#include "core/controllerfamily.h"

// Session with an NV515 controller.
class Upgrader_NV515 : public Upgrader_515_517_296
{
    Q_OBJECT

public:
    explicit Upgrader_NV515(QObject* parent = nullptr);

    bool isDeviceTypeAccepted(device_type_e type) const override { return type == DEVICE_NV515 || type == DEVICE_NV515_PLUS; }
    UpgraderType type() const override { return Device_NV515; }
    QString getDriverType() const override { return ControllerFamily::find(PROJECT_NV515)->name; }

    int dmxInputChannelsNum() const override { return 512; }
    int dmxOutputChannelsNum() const override { return 512; }
    int modbusInputRegistersNum() const override { return 512; }
    int deviceDigitalInputsNum() const override { return 16; }
    int deviceAnalogInputsNum() const override { return 4; }
    int keyboardsNum() const override { return 16; }
    int keyboardDigitalInputsNum() const override { return 16; }
    int keyboardAnalogInputsNum() const override { return 4; }
    int analogInputsNum() const override { return 68; }
    int analogOutputsNum() const override { return 2; }
    int adcChannelsNum() const override { return 4; }
    int driverMovieCount() const override { return 256; }
    int userRecordSize() const override { return 57; }
    int userTableRecords() const override { return 11; }
};
