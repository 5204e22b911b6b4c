#include "model/hardware/dmxoutconfig.h"

#include "model/hardware/storeifchanged.h"

#include <QtGlobal>

DMXoutConfig::DMXoutConfig(int dmxChannelCount, QObject* parent)
    : NamedEntity(parent)
    , m_dmxChannelCount(dmxChannelCount)
{
    m_outputs.reserve(kChannelsPerLine);
    for (int i = 0; i < kChannelsPerLine; ++i)
        m_outputs.append(QSharedPointer<DMXchannelConfig>::create());
}

DMXoutConfig::DMXoutConfig(const DMXoutConfig& other)
    : NamedEntity(other)
    , m_dmxChannelCount(other.m_dmxChannelCount)
    , m_mtbf(other.m_mtbf)
    , m_driver(other.m_driver)
{
    m_outputs.reserve(other.m_outputs.size());
    for (const auto& output : other.m_outputs)
        m_outputs.append(output ? QSharedPointer<DMXchannelConfig>::create(*output)
                                : QSharedPointer<DMXchannelConfig>::create());
}

DMXoutConfig::~DMXoutConfig() = default;

QSharedPointer<DMXchannelConfig> DMXoutConfig::getOutputConfig(int index) const
{
    if (index < 0 || index >= m_outputs.size())
        return {};
    return m_outputs.at(index);
}

int DMXoutConfig::frameRate(int channelCount, int mtbf)
{
    const qint64 n = qBound(0, channelCount, kChannelsPerLine);
    const qint64 frameMicroseconds = n * mtbf + (n + 1) * 44 + 96;
    if (frameMicroseconds <= 0)
        return 0;
    return int(1000000 / frameMicroseconds);
}

void DMXoutConfig::setDmxChannelCount(int newDmxChannelCount)
{
    if (m_dmxChannelCount == newDmxChannelCount)
        return;
    m_dmxChannelCount = newDmxChannelCount;
    while (m_outputs.size() < m_dmxChannelCount)
        m_outputs.append(QSharedPointer<DMXchannelConfig>::create());
    emit dmxChannelCountChanged(m_dmxChannelCount);
}

void DMXoutConfig::setMtbf(int newMtbf)
{
    if (storeIfChanged(m_mtbf, newMtbf))
        emit mtbfChanged(m_mtbf);
}

void DMXoutConfig::setDriver(QPointer<Driver> newDriver)
{
    if (m_driver.data() == newDriver.data())
        return;
    m_driver = newDriver;
    emit driverChanged(m_driver);
}

void DMXoutConfig::setOutput(int outputNo, QSharedPointer<DMXchannelConfig> config)
{
    if (outputNo < 0 || outputNo >= m_outputs.size())
        return;
    m_outputs[outputNo] = config;
}

// The property of type QPointer<Driver> needs the complete class in the generated code.
#include "model/hardware/driver.h"
#include "moc_dmxoutconfig.cpp"
