#pragma once

#include "model/hardware/dmxchannelconfig.h"
#include "model/namedentity.h"

#include <QPointer>
#include <QString>
#include <QSharedPointer>

#include <vector>

class Driver;

// One DMX line (universe) of a controller. The channel settings list never shrinks:
// lowering the channel count keeps the settings of the channels above it.
class DMXoutConfig : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(int dmxChannelCount READ dmxChannelCount WRITE setDmxChannelCount NOTIFY dmxChannelCountChanged)
    Q_PROPERTY(int mtbf READ mtbf WRITE setMtbf NOTIFY mtbfChanged)
    Q_PROPERTY(QPointer<Driver> driver READ driver WRITE setDriver NOTIFY driverChanged)

public:
    static constexpr int kChannelsPerLine = 512;
    // The most channels a line of a controller of `family` (its ControllerFamily name)
    // sends: 512, 128 on an NV517.
    static int maxChannelCount(const QString& family);

    explicit DMXoutConfig(int dmxChannelCount, QObject* parent = nullptr);
    // Deep copy of the channel settings; the copy refers to the same controller.
    DMXoutConfig(const DMXoutConfig& other);
    DMXoutConfig& operator=(const DMXoutConfig&) = delete;
    ~DMXoutConfig() override;

    int dmxChannelCount() const { return m_dmxChannelCount; }
    int mtbf() const { return m_mtbf; }
    QPointer<Driver> driver() const { return m_driver; }

    // Bounded by the settings list, not by the channel count. The object is made on the
    // first request; until then the channel's settings are held as a value.
    QSharedPointer<DMXchannelConfig> getOutputConfig(int index) const;
    int outputConfigCount() const { return int(m_settings.size()); }
    // The settings of a channel without making its object; the defaults outside the list.
    DMXchannelConfig::Settings outputSettings(int index) const;
    // Through the channel's object when it has one (announcing the changes); false
    // outside the list.
    bool setOutputSettings(int index, const DMXchannelConfig::Settings& settings);

    // Frames per second of a line of `channelCount` channels (capped at 512) with
    // `mtbf` microseconds per slot: each slot takes 44 µs, break and mark-after-break 96 µs.
    static int frameRate(int channelCount, int mtbf);

public slots:
    void setDmxChannelCount(int newDmxChannelCount);
    void setMtbf(int newMtbf);
    void setDriver(QPointer<Driver> newDriver);
    // Shares the given setting; indexes outside the list are ignored. A null setting
    // gives the channel back the settings it held before its object was made.
    void setOutput(int outputNo, QSharedPointer<DMXchannelConfig> config);

signals:
    void dmxChannelCountChanged(int dmxChannelCount);
    void mtbfChanged(int mtbf);
    void driverChanged(QPointer<Driver> driver);
    // A setting of the channel at `index`.
    void outputChanged(int index);

private:
    // Announces the changes of a channel's object as changes of the line.
    void relayOutput(int index) const;

    // A line holds 512 channel settings and every autosave copies them all, while few
    // are ever looked at: each is a value until its object is asked for.
    std::vector<DMXchannelConfig::Settings> m_settings;
    mutable std::vector<QSharedPointer<DMXchannelConfig>> m_outputs;
    // Channels below this came from a copied line: their objects are made as copies.
    int m_copiedOutputs = 0;
    int m_dmxChannelCount;
    int m_mtbf = 20;
    QPointer<Driver> m_driver;
};
