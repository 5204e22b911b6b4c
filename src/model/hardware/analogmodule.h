#pragma once

#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/inputsconfiglist.h"

// Analog inputs held by address, up to a maximum count.
class AnalogModule : public DMXModbusModule
{
    Q_OBJECT

public:
    // `count` default inputs at addresses 0..count-1.
    AnalogModule(int count, int maxCount, QObject* parent = nullptr);
    AnalogModule(const AnalogModule& other);
    AnalogModule& operator=(const AnalogModule& other);
    ~AnalogModule() override;

    InputType type() const override { return AnalogInputType; }
    int getInputsCount() const override { return m_list.count(); }
    int inputsCount() const { return m_list.count(); }
    // By address; null when no input has it.
    QSharedPointer<AnalogInputConfig> getInputConfig(int address) override;
    QSharedPointer<AnalogInputConfig> getInputAtAddress(int address) const { return m_list.atAddress(address); }
    QSharedPointer<AnalogInputConfig> getInputAtIndex(int index) const { return m_list.atIndex(index); }
    int getAddressAtIndex(int index) const { return m_list.addressAtIndex(index); }
    QList<int> addresses() const { return m_list.addresses(); }

    int getMaxInputsCount() const { return m_maxInputsCount; }
    // The module's own limit only; the list keeps its inputs.
    void setMaxInputsCount(int maxInputsCount) { m_maxInputsCount = maxInputsCount; }

public slots:
    int getInputAddress(QSharedPointer<AnalogInputConfig> input) const { return m_list.addressOf(input); }
    void addInput();
    void addInput(int address, QSharedPointer<AnalogInputConfig> input);
    // Removes the input added last, whatever its address.
    void removeInput();
    int setInputAddress(QSharedPointer<AnalogInputConfig> input, int address);
    // Moves a configuration already in the module; adds nothing.
    void setInput(int inputNo, QSharedPointer<AnalogInputConfig> config) override;

signals:
    void inputInserted(int index);
    void inputRemoved(int index);
    void inputAddressChanged();

protected:
    int inputNumberOf(const AnalogInputConfig* input) const override;
    void relayInputs() override;

private:
    void inserted(int index);

    InputsConfigList<AnalogInputConfig> m_list;
    int m_maxInputsCount;
};
