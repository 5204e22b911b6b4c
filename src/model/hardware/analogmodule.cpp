/*
 * Keeps analog inputs in a list keyed by address and announces its changes. Inputs that come in by
 * construction, copying or insertion also go through relayInput. The maximum count is checked here
 * before an insertion, while signals carry positions in the list, not addresses.
 */
#include "model/hardware/analogmodule.h"

AnalogModule::AnalogModule(int count, int maxCount, QObject* parent)
    : DMXModbusModule(count, parent)
    , m_list(maxCount)
    , m_maxInputsCount(maxCount)
{
    for (int i = 0; i < count; ++i)
        m_list.addInput(QSharedPointer<AnalogInputConfig>::create());
    relayInputs();
}

AnalogModule::AnalogModule(const AnalogModule& other)
    : DMXModbusModule(other)
    , m_maxInputsCount(other.m_maxInputsCount)
{
    copyModuleSettings(other);
    m_list.copyFrom(other.m_list);
    relayInputs();
}

AnalogModule& AnalogModule::operator=(const AnalogModule& other)
{
    if (this == &other)
        return *this;
    // Both modules end up under the same QObject parent, which deletes its children.
    setParent(other.parent());
    setName(other.getName());
    setDescription(other.getDescription());
    m_maxInputsCount = other.m_maxInputsCount;
    copyModuleSettings(other);
    m_list.copyFrom(other.m_list);
    // Walks the list as it stands, so it has to follow copyFrom.
    relayInputs();
    return *this;
}

AnalogModule::~AnalogModule() = default;

QSharedPointer<AnalogInputConfig> AnalogModule::getInputConfig(int address)
{
    return m_list.atAddress(address);
}

void AnalogModule::relayInputs()
{
    for (int i = 0; i < m_list.count(); ++i)
        relayInput(m_list.atIndex(i));
}

// Matches by pointer, not by settings, and gives the address: an input at index 0 with address 5
// yields 5.
int AnalogModule::inputNumberOf(const AnalogInputConfig* input) const
{
    for (int i = 0; i < m_list.count(); ++i) {
        if (m_list.atIndex(i).data() == input)
            return m_list.addressAtIndex(i);
    }
    return -1;
}

// Expects the input to be in the list already, so the count sent last includes it.
void AnalogModule::inserted(int index)
{
    relayInput(m_list.atIndex(index));
    emit inputInserted(index);
    emit inputsCountChanged(m_list.count());
}

void AnalogModule::addInput()
{
    if (m_list.count() >= m_maxInputsCount)
        return;
    const int index = m_list.addInput(QSharedPointer<AnalogInputConfig>::create(m_defaultConfig));
    if (index >= 0)
        inserted(index);
}

void AnalogModule::addInput(int address, QSharedPointer<AnalogInputConfig> input)
{
    if (m_list.count() >= m_maxInputsCount)
        return;
    inserted(m_list.addInput(input, address));
}

void AnalogModule::removeInput()
{
    if (m_list.count() == 0)
        return;
    // Taken before the removal because the signal names the old position: with 4 inputs, index 3
    // goes out, then count 3.
    const int index = m_list.count() - 1;
    m_list.removeLast();
    emit inputRemoved(index);
    emit inputsCountChanged(m_list.count());
}

int AnalogModule::setInputAddress(QSharedPointer<AnalogInputConfig> input, int address)
{
    // An input of another module must not move whatever input here shares its address.
    const int result = m_list.indexOf(input) < 0 ? -1 : m_list.setAddress(m_list.addressOf(input), address);
    emit inputAddressChanged();
    return result;
}

void AnalogModule::setInput(int inputNo, QSharedPointer<AnalogInputConfig> config)
{
    setInputAddress(config, inputNo);
}
