/*
 * Keeps a sparse map from input number to configuration, filled on demand, and passes changes of
 * the configurations on as the module's own inputChanged. Passing on starts when the first
 * listener connects to that signal: the inputs already held are connected then, and inputs added
 * later are connected as they enter the map. Copies are deep and can be made in portions, in
 * ascending order of number.
 */
#include "model/hardware/dmxmodbusmodule.h"

#include "model/hardware/connecteach.h"
#include "model/hardware/storeifchanged.h"

#include <QMetaMethod>

#include <limits>

DMXModbusModule::DMXModbusModule(int inputsCount, QObject* parent)
    : NamedEntity(parent)
    , m_inputsCount(inputsCount)
{
}

DMXModbusModule::DMXModbusModule(const DMXModbusModule& other)
    : DMXModbusModule(other, InputsLater)
{
    copyNextInputsFrom(other, std::numeric_limits<int>::max());
}

DMXModbusModule::DMXModbusModule(const DMXModbusModule& other, CopyPace)
    : NamedEntity(other)
    , m_inputsCount(other.m_inputsCount)
    , m_address(other.m_address)
{
}

DMXModbusModule& DMXModbusModule::operator=(const DMXModbusModule& other)
{
    if (this != &other) {
        copyInputs(other);
        m_inputsCount = other.m_inputsCount;
        m_address = other.m_address;
    }
    return *this;
}

DMXModbusModule::~DMXModbusModule() = default;

void DMXModbusModule::copyInputs(const DMXModbusModule& other)
{
    // New objects take the place of the old ones, so a configuration fetched before the assignment
    // no longer belongs to the module.
    m_inputs.clear();
    copyNextInputsFrom(other, std::numeric_limits<int>::max());
}

bool DMXModbusModule::copyNextInputsFrom(const DMXModbusModule& other, int count)
{
    // The highest number held is the resume point: with 0..9 copied, the next call goes on with
    // the first stored number above 9. Adding a higher number to the target between calls would
    // make the copy skip those below it.
    auto it = m_inputs.isEmpty() ? other.m_inputs.cbegin() : other.m_inputs.upperBound(m_inputs.lastKey());
    for (; it != other.m_inputs.cend() && count > 0; ++it) {
        if (!it.value())
            continue;
        relayInput(*m_inputs.insert(it.key(), QSharedPointer<AnalogInputConfig>::create(*it.value())));
        --count;
    }
    return it == other.m_inputs.cend();
}

void DMXModbusModule::relayInput(const QSharedPointer<AnalogInputConfig>& input)
{
    if (!m_relaying)
        return;
    // The number is looked up instead of captured, so a configuration that has been replaced
    // yields -1 and not the number of its successor.
    relayChanges(
        this, input.data(), [this](const AnalogInputConfig* config) { return inputNumberOf(config); },
        [this](int number) { emit inputChanged(number); });
}

void DMXModbusModule::relayInputs()
{
    for (const QSharedPointer<AnalogInputConfig>& input : qAsConst(m_inputs))
        relayInput(input);
}

void DMXModbusModule::connectNotify(const QMetaMethod& signal)
{
    NamedEntity::connectNotify(signal);
    static const QMetaMethod announced = QMetaMethod::fromSignal(&DMXModbusModule::inputChanged);
    if (m_relaying || signal != announced)
        return;
    // Must be set before relayInputs(), since relayInput() does nothing while it is false. It
    // stays set, so a second listener does not connect the inputs twice.
    m_relaying = true;
    relayInputs();
}
int DMXModbusModule::inputNumberOf(const AnalogInputConfig* input) const
{
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        if (it.value().data() == input)
            return it.key();
    }
    return -1;
}

void DMXModbusModule::copyModuleSettings(const DMXModbusModule& other)
{
    m_defaultConfig = other.m_defaultConfig;
    m_inputsCount = other.m_inputsCount;
    m_address = other.m_address;
}

QSharedPointer<AnalogInputConfig> DMXModbusModule::getInputConfig(int inputNo)
{
    auto it = m_inputs.find(inputNo);
    if (it == m_inputs.end() || !it.value()) {
        // Creating emits no inputChanged: the values are those of the default that already stood
        // for this input.
        it = m_inputs.insert(inputNo, QSharedPointer<AnalogInputConfig>::create(m_defaultConfig));
        relayInput(it.value());
    }
    return it.value();
}

void DMXModbusModule::setInput(int inputNo, QSharedPointer<AnalogInputConfig> config)
{
    // Pointers are compared, not contents: an equal configuration in another object still replaces
    // the old one and is announced.
    if (m_inputs.value(inputNo) == config)
        return;
    m_inputs.insert(inputNo, config);
    relayInput(config);
    emit inputChanged(inputNo);
}

void DMXModbusModule::setAddress(int address)
{
    if (storeIfChanged(m_address, address))
        emit addressChanged(address);
}

void DMXModbusModule::setInputsCount(int analogInputsCount)
{
    if (storeIfChanged(m_inputsCount, analogInputsCount))
        emit inputsCountChanged(m_inputsCount);
}
