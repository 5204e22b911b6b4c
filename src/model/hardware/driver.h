#pragma once

#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/namedentity.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

// One controller of the installation, the master or a slave: its DMX lines, inputs and
// analog outputs, sized by the capabilities of its family.
class Driver : public NamedEntity
{
    Q_OBJECT

public:
    enum TimingSynchronisation { SynchroNone = 0, SynchroMaster = 1, SynchroSlave = 2 };
    Q_ENUM(TimingSynchronisation)

    Driver(const QString& type, bool master, QObject* parent = nullptr);
    // Deep copy: new lines and modules, the lines pointing back at the copy.
    Driver(const Driver& other);
    // The same copy without the DMX input configurations, which copyNextDmxInputsFrom()
    // adds a few at a time.
    enum CopyPace { DmxInputsLater };
    Driver(const Driver& other, CopyPace pace);
    // Replaces the hardware configuration; name, description and analog outputs stay.
    Driver& operator=(const Driver& other);
    ~Driver() override;
    // Adds copies of up to `count` DMX input configurations of `other` that follow those
    // held; true once they are all there.
    bool copyNextDmxInputsFrom(const Driver& other, int count);

    QString getDriverType() const { return m_type; }
    bool isMasterDriver() const { return m_master; }
    int getAddress() const { return m_address; }
    TimingSynchronisation getTimingSynchronisation() const { return m_timingSynchronisation; }
    int getSlaveDriverNo() const { return m_slaveNo; }

    // DMX outputs.
    int getDmxLineCount() const { return m_lines.size(); }
    // The first line when the index is out of range.
    QSharedPointer<DMXoutConfig> getDmxLine(int index) const;
    QList<QSharedPointer<DMXoutConfig>> getDmxLines() const { return m_lines; }
    int getDmxLineIndex(const QSharedPointer<DMXoutConfig>& line) const { return m_lines.indexOf(line); }
    int getDMXoutputsCount() const;
    // Output number n is channel n mod 512 of line n / 512.
    QSharedPointer<DMXchannelConfig> getDMXoutput(int channel) const;

    // DMX input.
    bool isDMXinputUsed() const { return m_useDMXinput; }
    int getDMXinputsCount() const { return m_dmxInputs->getInputsCount(); }
    QSharedPointer<AnalogInputConfig> getDMXinput(int n) { return m_dmxInputs->getInputConfig(n); }
    QSharedPointer<DMXModbusModule> getDMXinputs() const { return m_dmxInputs; }

    // Analog inputs.
    int getAnalogInputsCount() const { return m_analogInputs->inputsCount(); }
    QSharedPointer<AnalogInputConfig> getAnalogInput(int address) { return m_analogInputs->getInputConfig(address); }
    int getExternalAnalogInputCount() const { return m_externalAnalogInputs->inputsCount(); }
    QSharedPointer<AnalogInputConfig> getExternalAnalogInput(int address)
    {
        return m_externalAnalogInputs->getInputConfig(address);
    }
    QSharedPointer<AnalogModule> getAnalogInputs() const { return m_analogInputs; }
    QSharedPointer<AnalogModule> getExternalAnalogInputs() const { return m_externalAnalogInputs; }
    int getMaxExternalAnalogInputsCount() const { return m_maxExternalAnalogInputs; }

    // Digital inputs.
    QSharedPointer<DigitalInputConfig> getDigitalInput(int address) const
    {
        return m_digitalInputs->getInputAtAddress(address);
    }
    QSharedPointer<DigitalInputConfig> getExternalDigitalInput(int address) const
    {
        return m_externalDigitalInputs->getInputAtAddress(address);
    }
    int getDigitalInputsCount() const { return m_digitalInputs->getInputsCount(); }
    int getExternalDigitalInputCount() const { return m_externalDigitalInputs->getInputsCount(); }
    QSharedPointer<DigitalModule> getDigitalInputs() const { return m_digitalInputs; }
    QSharedPointer<DigitalModule> getExternalDigitalInputs() const { return m_externalDigitalInputs; }
    int getMaxExternalDigitalInputsCount() const { return m_maxExternalDigitalInputs; }

    // Analog outputs.
    int getAnalogOutputsCount() const { return m_analogOutputUsed.size(); }
    bool isAnalogOutputUsed(int i) const;
    int getAnalogOutput(int i) const;
    // The DMX output channels an analog output of a controller of `family` (its
    // ControllerFamily name) may copy, first and last, counted from 0; -1 is none.
    static QPair<int, int> analogOutputChannelRange(const QString& family);

public slots:
    void setMasterDriver(bool master);
    void setAddress(int address);
    void setTimingSynchronisation(Driver::TimingSynchronisation synchronisation);
    // Also makes the controller a slave.
    void setSlaveDriverNo(int number);

    void setDMXoutputsCount(int n);
    void setDMXoutput(int channel, QSharedPointer<DMXchannelConfig> config);

    void setUseDMXinput(bool use);
    void setDMXinputsCount(int count) { m_dmxInputs->setInputsCount(count); }
    void setDMXinput(int n, QSharedPointer<AnalogInputConfig> config) { m_dmxInputs->setInput(n, config); }

    void setAnalogInputsCount(int count) { m_analogInputs->DMXModbusModule::setInputsCount(count); }
    void setAnalogInput(int address, QSharedPointer<AnalogInputConfig> config)
    {
        m_analogInputs->setInput(address, config);
    }

    void setDigitalInputsCount(int count) { m_digitalInputs->setInputsCount(count); }
    void setDigitalInput(int number, QSharedPointer<DigitalInputConfig> config)
    {
        m_digitalInputs->setInput(number, config);
    }

    void setUseAnalogOutput(int i, bool used);
    void setAnalogOutput(int i, int channel);
    void setAnalogOutputsCount(int n);

signals:
    void DmxInputCountChanged(int count);
    void DMXoutputsCountChanged(int count);
    void useDMXinputChanged(bool used);
    // Master or slave, and the slave's number.
    void roleChanged();
    void addressChanged(int address);
    void timingSynchronisationChanged(Driver::TimingSynchronisation synchronisation);
    // Whether analog output `index` is used, or the channel it copies.
    void analogOutputChanged(int index);
    void analogOutputsCountChanged(int count);

private:
    int lineCountOfType() const;
    void copyLinesFrom(const Driver& other);
    void connectDmxInputs();

    bool m_master;
    int m_slaveNo = 0;
    QList<bool> m_analogOutputUsed;
    QList<int> m_analogOutputChannel;
    QSharedPointer<DMXModbusModule> m_dmxInputs;
    QSharedPointer<AnalogModule> m_analogInputs;
    QSharedPointer<AnalogModule> m_externalAnalogInputs;
    QSharedPointer<DigitalModule> m_digitalInputs;
    QSharedPointer<DigitalModule> m_externalDigitalInputs;
    int m_maxExternalDigitalInputs = 0;
    int m_maxExternalAnalogInputs = 0;
    bool m_useDMXinput;
    QList<QSharedPointer<DMXoutConfig>> m_lines;
    int m_address = 0;
    QString m_type;
    TimingSynchronisation m_timingSynchronisation;
};
