#pragma once

#include "model/hardware/dmxchannelconfig.h"
#include "model/namedentity.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>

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

    explicit DMXoutConfig(int dmxChannelCount, QObject* parent = nullptr);
    // Deep copy of the channel settings; the copy refers to the same controller.
    DMXoutConfig(const DMXoutConfig& other);
    DMXoutConfig& operator=(const DMXoutConfig&) = delete;
    ~DMXoutConfig() override;

    int dmxChannelCount() const { return m_dmxChannelCount; }
    int mtbf() const { return m_mtbf; }
    QPointer<Driver> driver() const { return m_driver; }

    // Bounded by the settings list, not by the channel count.
    QSharedPointer<DMXchannelConfig> getOutputConfig(int index) const;
    int outputConfigCount() const { return m_outputs.size(); }

    // Frames per second of a line of `channelCount` channels (capped at 512) with
    // `mtbf` microseconds per slot: each slot takes 44 µs, break and mark-after-break 96 µs.
    static int frameRate(int channelCount, int mtbf);

public slots:
    void setDmxChannelCount(int newDmxChannelCount);
    void setMtbf(int newMtbf);
    void setDriver(QPointer<Driver> newDriver);
    // Shares the given setting; indexes outside the list are ignored.
    void setOutput(int outputNo, QSharedPointer<DMXchannelConfig> config);

signals:
    void dmxChannelCountChanged(int dmxChannelCount);
    void mtbfChanged(int mtbf);
    void driverChanged(QPointer<Driver> driver);

private:
    QList<QSharedPointer<DMXchannelConfig>> m_outputs;
    int m_dmxChannelCount;
    int m_mtbf = 20;
    QPointer<Driver> m_driver;
};
