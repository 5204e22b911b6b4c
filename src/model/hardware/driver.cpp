/*
 * Builds a controller from its type name: the limits that ProjectDetails gives for the type decide
 * the input modules, the DMX lines and the analog outputs. DMX outputs are numbered through all
 * lines, 512 to a line, and a call for an output goes to the line its number falls on. Copies are
 * deep, and each copied line is pointed at its new controller. The DMX inputs can follow in
 * portions: construct with DmxInputsLater, then call copyNextDmxInputsFrom() until it returns
 * true.
 */
#include "model/hardware/driver.h"

#include "core/controllerfamily.h"

#include "model/hardware/storeifchanged.h"

#include "model/projectdetails.h"

#include <QtGlobal>

#include <limits>

namespace {
constexpr int kDriverLineChannels = DMXoutConfig::kChannelsPerLine;
}

Driver::Driver(const QString& type, bool master, QObject* parent)
    : NamedEntity(parent)
    , m_master(master)
    , m_useDMXinput(master)
    , m_type(type)
    , m_timingSynchronisation(master ? SynchroNone : SynchroSlave)
{
    // A slave gets no built-in inputs and no DMX inputs, whatever its type allows. The limits for
    // external inputs and the outputs come from the type in both roles.
    const int builtinAnalog = master ? ProjectDetails::getBuildinAnalogInputsCount(type) : 0;
    const int builtinDigital = master ? ProjectDetails::getBuildinDigitalInputsCount(type) : 0;
    const int dmxInputs = master ? ProjectDetails::getMaxDMXinCount(type) : 0;
    const int maxOutputs = ProjectDetails::getMaxDMXoutCount(type);
    m_maxExternalDigitalInputs = ProjectDetails::getMaxExternalDigitalInputsCount(type);
    m_maxExternalAnalogInputs = ProjectDetails::getMaxExternalAnalogInputsCount(type);

    m_digitalInputs = QSharedPointer<DigitalModule>::create(builtinDigital, builtinDigital);
    m_analogInputs = QSharedPointer<AnalogModule>::create(builtinAnalog, 256);
    m_externalDigitalInputs = QSharedPointer<DigitalModule>::create(0, m_maxExternalDigitalInputs);
    m_externalDigitalInputs->setName(tr("External digital inputs"));
    m_externalAnalogInputs = QSharedPointer<AnalogModule>::create(0, m_maxExternalAnalogInputs);
    m_externalAnalogInputs->setName(tr("External analog inputs"));

    m_dmxInputs = QSharedPointer<DMXModbusModule>::create(dmxInputs);
    m_dmxInputs->setInputsCount(dmxInputs);
    // Input k starts out with output address k. Asking for a configuration creates it, so the DMX
    // inputs of a new master are all stored from the start, and a copy has to copy each of them.
    for (int k = 0; k < dmxInputs; ++k)
        m_dmxInputs->getInputConfig(k)->setOutAddress(k);

    // A new line already holds a default setting for each of its 512 channels.
    const int lines = lineCountOfType();
    for (int i = 0; i < lines; ++i) {
        auto line = QSharedPointer<DMXoutConfig>::create(qMin(maxOutputs, kDriverLineChannels));
        line->setDriver(this);
        m_lines.append(line);
    }
    // Needs the lines to exist, because it spreads the count over those present. It replaces the
    // size each line was created with: a type with 600 outputs ends up with lines of 512 and 88
    // channels.
    setDMXoutputsCount(maxOutputs);

    if (master) {
        setAnalogOutputsCount(ProjectDetails::getAnalogOutputsCount(type));
        // The names go by whether the type can have slaves, not by whether any are present.
        if (ProjectDetails::getMaxSlavesCount(type) > 0) {
            m_analogInputs->setName(tr("Master built-in analog inputs"));
            m_digitalInputs->setName(tr("Master built-in digital inputs"));
        } else {
            m_analogInputs->setName(tr("Driver built-in analog inputs"));
            m_digitalInputs->setName(tr("Driver built-in digital inputs"));
        }
        m_dmxInputs->setName(tr("DMX input"));
    }
    connectDmxInputs();
}

Driver::Driver(const Driver& other)
    : Driver(other, DmxInputsLater)
{
    // The largest int as the count makes this one call copy all the inputs.
    copyNextDmxInputsFrom(other, std::numeric_limits<int>::max());
}

// Complete except for the configurations of the DMX inputs; their count and the module's address
// are already copied. The source must live until the last portion has been taken.
Driver::Driver(const Driver& other, CopyPace)
    : NamedEntity(other)
    , m_master(other.m_master)
    , m_slaveNo(other.m_slaveNo)
    , m_analogOutputUsed(other.m_analogOutputUsed)
    , m_analogOutputChannel(other.m_analogOutputChannel)
    , m_dmxInputs(QSharedPointer<DMXModbusModule>::create(*other.m_dmxInputs, DMXModbusModule::InputsLater))
    , m_analogInputs(QSharedPointer<AnalogModule>::create(*other.m_analogInputs))
    , m_externalAnalogInputs(QSharedPointer<AnalogModule>::create(*other.m_externalAnalogInputs))
    , m_digitalInputs(QSharedPointer<DigitalModule>::create(*other.m_digitalInputs))
    , m_externalDigitalInputs(QSharedPointer<DigitalModule>::create(*other.m_externalDigitalInputs))
    , m_maxExternalDigitalInputs(other.m_maxExternalDigitalInputs)
    , m_maxExternalAnalogInputs(other.m_maxExternalAnalogInputs)
    , m_useDMXinput(other.m_useDMXinput)
    , m_address(other.m_address)
    , m_type(other.m_type)
    , m_timingSynchronisation(other.m_timingSynchronisation)
{
    copyLinesFrom(other);
    connectDmxInputs();
}

// The input modules are assigned into, so pointers to them stay valid, while the lines are
// replaced by new objects. None of the controller's own change signals is emitted.
Driver& Driver::operator=(const Driver& other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_master = other.m_master;
    m_slaveNo = other.m_slaveNo;
    m_address = other.m_address;
    m_maxExternalDigitalInputs = other.m_maxExternalDigitalInputs;
    m_maxExternalAnalogInputs = other.m_maxExternalAnalogInputs;
    m_useDMXinput = other.m_useDMXinput;
    m_timingSynchronisation = other.m_timingSynchronisation;
    *m_digitalInputs = *other.m_digitalInputs;
    *m_analogInputs = *other.m_analogInputs;
    *m_externalDigitalInputs = *other.m_externalDigitalInputs;
    *m_externalAnalogInputs = *other.m_externalAnalogInputs;
    *m_dmxInputs = *other.m_dmxInputs;
    copyLinesFrom(other);
    return *this;
}

Driver::~Driver() = default;

bool Driver::copyNextDmxInputsFrom(const Driver& other, int count)
{
    return m_dmxInputs->copyNextInputsFrom(*other.m_dmxInputs, count);
}

int Driver::lineCountOfType() const
{
    const int maxOutputs = ProjectDetails::getMaxDMXoutCount(m_type);
    // Rounds up: 512 outputs need one line, 513 need two. At least one line is made even for a
    // type without DMX outputs, which gives getDmxLine() a line to fall back on.
    return qMax(1, (maxOutputs + kDriverLineChannels - 1) / kDriverLineChannels);
}

void Driver::copyLinesFrom(const Driver& other)
{
    m_lines.clear();
    for (const auto& line : other.m_lines) {
        auto copy = QSharedPointer<DMXoutConfig>::create(*line);
        // A copied line still refers to the source's controller until this call.
        copy->setDriver(this);
        m_lines.append(copy);
    }
}

void Driver::connectDmxInputs()
{
    // Assignment between controllers keeps the module object, so the connection made at
    // construction goes on working afterwards.
    connect(m_dmxInputs.data(), &DMXModbusModule::inputsCountChanged, this, &Driver::DmxInputCountChanged);
}

void Driver::setMasterDriver(bool master)
{
    if (storeIfChanged(m_master, master))
        emit roleChanged();
}

void Driver::setSlaveDriverNo(int number)
{
    // True when the role really changed, since storeIfChanged() reports whether it stored
    // something new.
    const bool wasMaster = storeIfChanged(m_master, false);
    // The number must be stored on the left of the ||: with wasMaster first, a former master would
    // skip the store and keep its old number. Role and number together give one signal.
    if (storeIfChanged(m_slaveNo, number) || wasMaster)
        emit roleChanged();
}

void Driver::setAddress(int address)
{
    if (storeIfChanged(m_address, address))
        emit addressChanged(address);
}

void Driver::setTimingSynchronisation(TimingSynchronisation synchronisation)
{
    if (storeIfChanged(m_timingSynchronisation, synchronisation))
        emit timingSynchronisationChanged(synchronisation);
}

QSharedPointer<DMXoutConfig> Driver::getDmxLine(int index) const
{
    // An index outside the list gives the first line, not null, so a caller cannot recognise a bad
    // index by the result.
    if (index < 0 || index >= m_lines.size())
        return m_lines.value(0);
    return m_lines.at(index);
}

int Driver::getDMXoutputsCount() const
{
    int total = 0;
    for (const auto& line : m_lines)
        total += line->dmxChannelCount();
    return total;
}

void Driver::setDMXoutputsCount(int n)
{
    if (n < 0)
        return;
    const int lines = m_lines.size();
    // Caps the count at what the lines can hold, in 64 bits so that the product cannot overflow.
    // With two lines, 2000 becomes 1024 and fills both; 600 gives full = 1 and counts of 512 and
    // 88; 512 leaves the second line with 0.
    const int m = qMin<qint64>(n, qint64(kDriverLineChannels) * lines);
    const int full = m / kDriverLineChannels;
    for (int i = 0; i < lines; ++i) {
        // Lines past the remainder are emptied so that the lines add up to the count.
        const int count = i < full ? kDriverLineChannels : (i == full ? m % kDriverLineChannels : 0);
        m_lines.at(i)->setDmxChannelCount(count);
    }
    emit DMXoutputsCountChanged(n);
}

QSharedPointer<DMXchannelConfig> Driver::getDMXoutput(int channel) const
{
    // The limit is 512 for each line, not the current channel count, so the settings of outputs
    // above the count can be reached too.
    if (channel < 0 || channel >= kDriverLineChannels * m_lines.size())
        return {};
    return m_lines.at(channel / kDriverLineChannels)->getOutputConfig(channel % kDriverLineChannels);
}

void Driver::setDMXoutput(int channel, QSharedPointer<DMXchannelConfig> config)
{
    if (channel < 0 || channel >= kDriverLineChannels * m_lines.size())
        return;
    m_lines.at(channel / kDriverLineChannels)->setOutput(channel % kDriverLineChannels, config);
}

void Driver::setUseDMXinput(bool use)
{
    if (storeIfChanged(m_useDMXinput, use))
        emit useDMXinputChanged(use);
}

bool Driver::isAnalogOutputUsed(int i) const
{
    // An index outside the list reads as an unused output, so callers need no check of their own.
    return i >= 0 && i < m_analogOutputUsed.size() && m_analogOutputUsed.at(i);
}

int Driver::getAnalogOutput(int i) const
{
    // The result -1 means either that the output still has its initial value or that the index is
    // outside the list.
    return (i >= 0 && i < m_analogOutputChannel.size()) ? m_analogOutputChannel.at(i) : -1;
}

QPair<int, int> Driver::analogOutputChannelRange(const QString& family)
{
    // Zero-based with both ends included: a limit of 512 gives 0..511.
    return qMakePair(0, ControllerFamily::limitsOf(family).maxDMXout - 1);
}

void Driver::setUseAnalogOutput(int i, bool used)
{
    // The bounds come first because operator[] must not be called with an index outside the list,
    // and storeIfChanged() needs the element itself to write to.
    if (i >= 0 && i < m_analogOutputUsed.size() && storeIfChanged(m_analogOutputUsed[i], used))
        emit analogOutputChanged(i);
}

void Driver::setAnalogOutput(int i, int channel)
{
    if (i >= 0 && i < m_analogOutputChannel.size() && storeIfChanged(m_analogOutputChannel[i], channel))
        emit analogOutputChanged(i);
}

void Driver::setAnalogOutputsCount(int n)
{
    // Worked out before the lists are cleared. The call resets every output, so it counts as a
    // change when the size differs, an output was in use or one had a channel other than -1;
    // repeating the same count on untouched outputs is silent.
    const bool changed = m_analogOutputUsed.size() != qMax(0, n) || m_analogOutputUsed.contains(true)
                         || m_analogOutputChannel.count(-1) != m_analogOutputChannel.size();
    m_analogOutputUsed.clear();
    m_analogOutputChannel.clear();
    // The two lists are filled in step, so an index valid in one is valid in the other. A negative
    // count is taken as zero and leaves both empty.
    for (int i = 0; i < qMax(0, n); ++i) {
        m_analogOutputUsed.append(false);
        m_analogOutputChannel.append(-1);
    }
    if (changed)
        emit analogOutputsCountChanged(n);
}
