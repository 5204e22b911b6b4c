/*
 * Holds the channels of a DMX line in two parallel lists, one of plain settings and one of channel
 * objects made on demand. Once a channel has an object, that object holds the current settings and
 * the plain value stays as it was, so the code looks for an object first. Changes in either form
 * end in outputChanged() with the channel's index. Copying a line turns objects back into plain
 * values where the name and description hold nothing of their own.
 */
#include "model/hardware/dmxoutconfig.h"

#include "core/controllerfamily.h"

#include "model/hardware/storeifchanged.h"

#include <QtGlobal>

DMXoutConfig::DMXoutConfig(int dmxChannelCount, QObject* parent)
    : NamedEntity(parent)
    , m_settings(kChannelsPerLine)
    , m_outputs(kChannelsPerLine)
    , m_dmxChannelCount(dmxChannelCount)
{
}

DMXoutConfig::DMXoutConfig(const DMXoutConfig& other)
    : NamedEntity(other)
    , m_settings(other.m_settings)
    , m_outputs(other.m_settings.size())
    , m_copiedOutputs(int(other.m_settings.size()))
    , m_dmxChannelCount(other.m_dmxChannelCount)
    , m_mtbf(other.m_mtbf)
    , m_driver(other.m_driver)
{
    // The name NamedEntity gives a new channel.
    const QString defaultName = NamedEntity::tr("unnamed");
    for (size_t i = 0; i < other.m_outputs.size(); ++i) {
        const QSharedPointer<DMXchannelConfig>& output = other.m_outputs[i];
        if (!output)
            continue;
        // Only a name (older files gave channels one) needs an object of its own.
        if (output->getName() != defaultName || !output->getDescription().isEmpty()) {
            // The plain value copied with the list stays beside the new object, so setOutput()
            // with null brings back the same settings as in the source line.
            m_outputs[i] = QSharedPointer<DMXchannelConfig>::create(*output);
            relayOutput(int(i));
        } else
            m_settings[i] = output->settings();
    }
}

DMXoutConfig::~DMXoutConfig() = default;

QSharedPointer<DMXchannelConfig> DMXoutConfig::getOutputConfig(int index) const
{
    if (index < 0 || index >= outputConfigCount())
        return {};
    // A reference into the mutable list, so the assignment below stores the new object and the
    // next request returns the same one.
    QSharedPointer<DMXchannelConfig>& output = m_outputs[size_t(index)];
    if (!output) {
        output = QSharedPointer<DMXchannelConfig>::create();
        // A copy never keeps the mark of a name given by its constructor.
        if (index < m_copiedOutputs)
            output->setName(output->getName());
        // Applied before relayOutput() connects, so making the object is not announced as a change
        // of the line.
        output->setSettings(m_settings[size_t(index)]);
        relayOutput(index);
    }
    return output;
}

void DMXoutConfig::relayOutput(int index) const
{
    // Made on demand, also from const readers: the line announces its channels all the same.
    auto* self = const_cast<DMXoutConfig*>(this);
    // The raw pointer is captured just for comparison. A shared pointer held by a connection of
    // the object itself would keep that object alive after its replacement.
    DMXchannelConfig* output = m_outputs[size_t(index)].data();
    output->connectChanges(self, [self, output, index] {
        // A channel object replaced at its index no longer speaks for the line.
        if (self->m_outputs[size_t(index)].data() == output)
            emit self->outputChanged(index);
    });
}

DMXchannelConfig::Settings DMXoutConfig::outputSettings(int index) const
{
    if (index < 0 || index >= outputConfigCount())
        return {};
    const QSharedPointer<DMXchannelConfig>& output = m_outputs[size_t(index)];
    return output ? output->settings() : m_settings[size_t(index)];
}

bool DMXoutConfig::setOutputSettings(int index, const DMXchannelConfig::Settings& settings)
{
    if (index < 0 || index >= outputConfigCount())
        return false;
    // With an object the line hears of each signal through relayOutput(), so a new mode and a new
    // range give outputChanged twice; a plain value gives it once for the whole change.
    if (const QSharedPointer<DMXchannelConfig>& output = m_outputs[size_t(index)])
        output->setSettings(settings);
    else if (storeIfChanged(m_settings[size_t(index)], settings))
        emit outputChanged(index);
    return true;
}

int DMXoutConfig::frameRate(int channelCount, int mtbf)
{
    const qint64 n = qBound(0, channelCount, kChannelsPerLine);
    // The slot added to n is the start code sent ahead of the channels. For 512 channels and an
    // mtbf of 20: 10240 + 22572 + 96 = 32908 µs, which gives 30 frames per second after rounding
    // down. The 64-bit n keeps the product from overflowing.
    const qint64 frameMicroseconds = n * mtbf + (n + 1) * 44 + 96;
    // A negative mtbf can bring the sum to zero or below, where the division would fail or give a
    // negative rate.
    if (frameMicroseconds <= 0)
        return 0;
    return int(1000000 / frameMicroseconds);
}

void DMXoutConfig::setDmxChannelCount(int newDmxChannelCount)
{
    if (m_dmxChannelCount == newDmxChannelCount)
        return;
    m_dmxChannelCount = newDmxChannelCount;
    // Both lists grow together and before the signal, so a listener can already ask for the new
    // channels. The added ones have default settings.
    if (outputConfigCount() < m_dmxChannelCount) {
        m_settings.resize(size_t(m_dmxChannelCount));
        m_outputs.resize(size_t(m_dmxChannelCount));
    }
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
    if (outputNo < 0 || outputNo >= outputConfigCount() || m_outputs[size_t(outputNo)] == config)
        return;
    m_outputs[size_t(outputNo)] = config;
    // Null leaves nothing to connect, and relayOutput() would dereference it. The change is still
    // announced, as the channel falls back to its plain value.
    if (config)
        relayOutput(outputNo);
    emit outputChanged(outputNo);
}

int DMXoutConfig::maxChannelCount(const QString& family)
{
    return qMin(ControllerFamily::limitsOf(family).maxDMXout, int(kChannelsPerLine));
}

// The property of type QPointer<Driver> needs the complete class in the generated code.
#include "model/hardware/driver.h"
#include "moc_dmxoutconfig.cpp"
