#pragma once

#include "link/upgrader_515_517_296.h"
#include "core/controllerfamily.h"

// Session with an NV517 controller.
class Upgrader_NV517 : public Upgrader_515_517_296
{
    Q_OBJECT

public:
    explicit Upgrader_NV517(QObject* parent = nullptr);

    bool isDeviceTypeAccepted(device_type_e type) const override { return type == DEVICE_NV517 || type == DEVICE_NV517_PLUS; }
    UpgraderType type() const override { return Device_NV517; }
    QString getDriverType() const override { return ControllerFamily::find(PROJECT_NV517)->name; }

    int dmxInputChannelsNum() const override { return 0; }
    int dmxOutputChannelsNum() const override { return 128; }
    int modbusInputRegistersNum() const override { return 512; }
    int deviceDigitalInputsNum() const override { return 16; }
    int deviceAnalogInputsNum() const override { return 0; }
    int keyboardsNum() const override { return 0; }
    int keyboardDigitalInputsNum() const override { return 0; }
    int keyboardAnalogInputsNum() const override { return 0; }
    int analogInputsNum() const override { return 0; }
    int analogOutputsNum() const override { return 0; }
    int adcChannelsNum() const override { return 0; }
    int driverMovieCount() const override { return 0; }
    int userRecordSize() const override { return 57; }
    int userTableRecords() const override { return 7; }
};
