/*
 * Manages a module's inputs and turns changes to them into the module's own signals. Listed inputs
 * come from a constructor, an addInput overload or a copy, and relayInput has to run for each so
 * that its later changes are announced by address. The by-number table is separate: getInput
 * neither relays the inputs it creates nor counts them against the maximum.
 */
#include "model/hardware/digitalmodule.h"

#include "model/hardware/connecteach.h"
#include "model/hardware/storeifchanged.h"

DigitalModule::DigitalModule(int count, int maxCount, QObject* parent)
    : NamedEntity(parent)
    , m_declaredCount(count)
    , m_defaultConfig(QSharedPointer<DigitalInputConfig>::create())
    , m_list(maxCount)
    , m_maxInputsCount(maxCount)
{
    m_defaultConfig->setConfig(DigitalInputConfig::NormalOpen);
    for (int i = 0; i < count; ++i)
        m_list.addInput(QSharedPointer<DigitalInputConfig>::create());
    relayInputs();
}

DigitalModule::DigitalModule(const DigitalModule& other)
    : NamedEntity(other)
    , m_declaredCount(other.m_declaredCount)
    , m_address(other.m_address)
    , m_defaultConfig(QSharedPointer<DigitalInputConfig>::create(*other.m_defaultConfig))
    , m_maxInputsCount(other.m_maxInputsCount)
{
    m_list.copyFrom(other.m_list);
    // The list now holds its own copies, and their changes go unannounced until this runs.
    relayInputs();
}

DigitalModule& DigitalModule::operator=(const DigitalModule& other)
{
    if (this == &other)
        return *this;
    setParent(other.parent());
    setName(other.getName());
    setDescription(other.getDescription());
    m_maxInputsCount = other.m_maxInputsCount;
    *m_defaultConfig = *other.m_defaultConfig;
    m_declaredCount = other.m_declaredCount;
    m_address = other.m_address;
    m_list.copyFrom(other.m_list);
    relayInputs();
    return *this;
}

QSharedPointer<DigitalInputConfig> DigitalModule::getInput(int number)
{
    auto it = m_byNumber.find(number);
    // A null stored through setInput counts as absent and is replaced by a copy of the default.
    if (it == m_byNumber.end() || !it.value())
        it = m_byNumber.insert(number, QSharedPointer<DigitalInputConfig>::create(*m_defaultConfig));
    return it.value();
}

void DigitalModule::setInputsCount(int count)
{
    if (storeIfChanged(m_declaredCount, count))
        emit inputsCountChanged(count);
}

void DigitalModule::relayInput(const QSharedPointer<DigitalInputConfig>& input)
{
    relayChanges(
        this, input.data(),
        [this](DigitalInputConfig* config) {
            // The address is looked up when a change arrives, so an input moved from 3 to 7 is
            // announced as 7; -1 means the list no longer holds it.
            for (int i = 0; i < m_list.count(); ++i) {
                if (m_list.atIndex(i).data() == config)
                    return m_list.addressAtIndex(i);
            }
            return -1;
        },
        [this](int address) { emit inputChanged(address); });
}

void DigitalModule::relayInputs()
{
    for (int i = 0; i < m_list.count(); ++i)
        relayInput(m_list.atIndex(i));
}

void DigitalModule::inserted(int index)
{
    // Relaying starts before the signals go out, so an edit made by a slot of inputInserted is
    // already announced.
    relayInput(m_list.atIndex(index));
    emit inputInserted(index);
    emit inputsCountChanged(m_list.count());
}

void DigitalModule::addInput()
{
    if (m_list.count() >= m_maxInputsCount)
        return;
    const int index = m_list.addInput(QSharedPointer<DigitalInputConfig>::create(*m_defaultConfig));
    if (index >= 0)
        inserted(index);
}

void DigitalModule::addInput(int address, QSharedPointer<DigitalInputConfig> input)
{
    if (m_list.count() >= m_maxInputsCount)
        return;
    inserted(m_list.addInput(input, address));
}

void DigitalModule::removeInput()
{
    if (m_list.count() == 0)
        return;
    // Taken before the removal, so inputRemoved reports the position the input had; both signals
    // go out once the list is shorter.
    const int index = m_list.count() - 1;
    m_list.removeLast();
    emit inputRemoved(index);
    emit inputsCountChanged(m_list.count());
}

void DigitalModule::setInputAddress(QSharedPointer<DigitalInputConfig> input, int address)
{
    // A null or unlisted input gives -1 and leaves the list untouched.
    const int index = input ? m_list.indexOf(input) : -1;
    if (index >= 0)
        m_list.setAddress(m_list.addressAtIndex(index), address);
    emit inputAddressChanged(index);
}

void DigitalModule::sortByAddress(Qt::SortOrder order)
{
    const QList<int> before = m_list.addresses();
    m_list.sortByAddress(order);
    // The stored order is the project's; sorting a list already in order changes nothing.
    if (m_list.addresses() != before)
        emit sorted();
}

void DigitalModule::setDefaultConfig(QSharedPointer<DigitalInputConfig> config)
{
    // Shares the caller's object: later edits to it shape the inputs that addInput() and getInput
    // create from then on.
    if (config)
        m_defaultConfig = config;
}
