#pragma once

#include "link/upgrader_515_517_296.h"
#include "core/controllerfamily.h"

// Session with an NV296 master (the slave session derives from it).
class Upgrader_NV296 : public Upgrader_515_517_296
{
    Q_OBJECT

public:
    explicit Upgrader_NV296(QObject* parent = nullptr);

    bool isDeviceTypeAccepted(device_type_e type) const override
    {
        return type == DEVICE_NV296_MASTER || type == DEVICE_NV296_SLAVE || type == DEVICE_NV296_MASTER_PLUS
            || type == DEVICE_NV296_SLAVE_PLUS;
    }
    UpgraderType type() const override { return Device_NV296; }
    QString getDriverType() const override { return ControllerFamily::find(PROJECT_NV296)->name; }

    int dmxInputChannelsNum() const override { return 512; }
    int dmxOutputChannelsNum() const override { return 1024; }
    int modbusInputRegistersNum() const override { return 512; }
    int deviceDigitalInputsNum() const override { return 16; }
    int deviceAnalogInputsNum() const override { return 4; }
    int keyboardsNum() const override { return 64; }
    int keyboardDigitalInputsNum() const override { return 16; }
    int keyboardAnalogInputsNum() const override { return 4; }
    int analogInputsNum() const override { return 260; }
    int analogOutputsNum() const override { return 2; }
    int adcChannelsNum() const override { return 4; }
    int driverMovieCount() const override { return 256; }
    int userRecordSize() const override { return 73; }
    int userTableRecords() const override { return 19; }

public slots:
    int requestDriverNumber() override;
};
