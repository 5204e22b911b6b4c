#pragma once

#include "model/hardware/analoginputconfig.h"
#include "model/namedentity.h"

#include <QMap>
#include <QSharedPointer>

// Level inputs numbered 0..count-1 (a DMX input line, the Modbus registers). An input's
// configuration is created the first time it is asked for, from the default one.
class DMXModbusModule : public NamedEntity
{
    Q_OBJECT

public:
    enum InputType { DMX_ModbusInputType = 0, AnalogInputType = 1 };
    Q_ENUM(InputType)

    explicit DMXModbusModule(int inputsCount, QObject* parent = nullptr);
    // Deep copy of the configurations.
    DMXModbusModule(const DMXModbusModule& other);
    // The same copy made a few inputs at a time (a controller's hundreds of inputs take
    // longer than a turn of the event loop): this starts without the configurations, and
    // copyNextInputsFrom() adds them in order.
    enum CopyPace { InputsLater };
    DMXModbusModule(const DMXModbusModule& other, CopyPace pace);
    // Replaces the configurations by copies; name, description and default stay.
    DMXModbusModule& operator=(const DMXModbusModule& other);
    ~DMXModbusModule() override;
    // Adds copies of up to `count` configurations of `other` that follow those held; true
    // once the copy is whole.
    bool copyNextInputsFrom(const DMXModbusModule& other, int count);

    virtual InputType type() const { return DMX_ModbusInputType; }
    virtual int getInputsCount() const { return m_inputsCount; }
    // Never null: any number gets a configuration on first use.
    virtual QSharedPointer<AnalogInputConfig> getInputConfig(int inputNo);
    // The configuration stored for an input, without creating one: null when none is.
    QSharedPointer<AnalogInputConfig> storedInputConfig(int inputNo) const { return m_inputs.value(inputNo); }
    // The numbers of the stored configurations, in ascending order, whatever the count.
    QList<int> storedInputNumbers() const { return m_inputs.keys(); }
    // The stored configurations by number, to walk without a search for each.
    const QMap<int, QSharedPointer<AnalogInputConfig>>& storedInputs() const { return m_inputs; }
    // What an input not stored yet would be created as.
    const AnalogInputConfig& defaultInputConfig() const { return m_defaultConfig; }

    int getAddress() const { return m_address; }

public slots:
    virtual void setInput(int inputNo, QSharedPointer<AnalogInputConfig> config);
    void setInputsCount(int analogInputsCount);
    void setAddress(int address);

signals:
    void inputsCountChanged(int inputsCount);
    void addressChanged(int address);
    // A setting of the input with that number (address, in the analog module).
    void inputChanged(int inputNo);

protected:
    // For the analog module, whose inputs live in its own list.
    void copyModuleSettings(const DMXModbusModule& other);
    // Announces the input's changes as the module's while the module holds it, once
    // something listens to the module's inputChanged (most modules are never heard: a
    // controller's hundreds of inputs spare their connections).
    void relayInput(const QSharedPointer<AnalogInputConfig>& input);
    // Relays every input held; called when the first listener connects.
    virtual void relayInputs();
    void connectNotify(const QMetaMethod& signal) override;
    // The number the module holds the input under; -1 when it does not hold it.
    virtual int inputNumberOf(const AnalogInputConfig* input) const;
    AnalogInputConfig m_defaultConfig;

private:
    void copyInputs(const DMXModbusModule& other);

    QMap<int, QSharedPointer<AnalogInputConfig>> m_inputs;
    bool m_relaying = false;
    int m_inputsCount;
    int m_address = 0;
};
