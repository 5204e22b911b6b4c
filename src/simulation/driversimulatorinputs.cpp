// Simulated digital, analog and DMX inputs of the simulator.

#include "simulation/driversimulator.h"

#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// A period below this, or one that is not a time, would never let the sampling end.
constexpr double kShortestSamplingPeriodMs = 10.0;

// Values from these sources are only stored as raw and wait for analogInputFilter; values from
// other sources take effect at once.
bool isFilteredSource(ProjectEvent::SourceType sourceType, int sourceNumber)
{
    return (sourceType == ProjectEvent::Driver || sourceType == ProjectEvent::Keyboard) && sourceNumber == 0;
}

// The list is taken by value because it gets sorted here, while the caller's samples must stay in
// order of arrival. No samples give 0.
int filteredValue(AnalogInputConfig::FilterFunction function, QList<int> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto average = [](const QList<int>& values) {
        // The wide sum keeps many large samples from overflowing. The division drops the fraction,
        // so 1, 2, 2 averages to 1.
        long long sum = 0;
        for (int v : values)
            sum += v;
        return int(sum / values.size());
    };
    const int n = samples.size();
    switch (function) {
    case AnalogInputConfig::Average:
        return average(samples);
    case AnalogInputConfig::Average_No_Extremes:
        // One lowest and one highest sample are left out: 3, 10, 11, 90 averages 10 and 11 to 10.
        // With one or two samples nothing would remain, so they are all used.
        return n > 2 ? average(samples.mid(1, n - 2)) : average(samples);
    case AnalogInputConfig::Minimum:
        return samples.first();
    case AnalogInputConfig::Maximum:
        return samples.last();
    case AnalogInputConfig::Median:
        // An even count takes the mean of the two middle samples: 10, 12, 14, 20 gives 13.
        return n % 2 ? samples.at(n / 2) : (samples.at(n / 2 - 1) + samples.at(n / 2)) / 2;
    case AnalogInputConfig::Dominant: {
        // Sorted, so the first of equally frequent values is the smallest.
        int best = samples.first();
        int bestCount = 0;
        // Equal samples lie next to each other after the sort, so each pass measures one run from
        // i to j and then jumps to the next. For 5, 5, 7, 7, 9 the run of 7 is not longer than
        // that of 5, and 5 stays.
        for (int i = 0; i < n;) {
            int j = i;
            while (j < n && samples.at(j) == samples.at(i))
                ++j;
            if (j - i > bestCount) {
                best = samples.at(i);
                bestCount = j - i;
            }
            i = j;
        }
        return best;
    }
    case AnalogInputConfig::NoFilter:
        break;
    }
    return samples.last();
}

} // namespace

// The first access to an input creates its entry with default values. The reference points into
// the table, so it must not be kept across code that can change the table, such as an invoked
// event.
DriverSimulator::AnalogState& DriverSimulator::analog(ProjectEvent::SourceType sourceType, int sourceNumber,
                                                      int inputNumber)
{
    return m_analogInputs[qMakePair(sourceType, sourceNumber)][inputNumber];
}

// For a keyboard source the number is ignored, and the configuration comes from the external
// analog inputs of the master driver. Source types other than these two have none, and callers
// must expect null.
QSharedPointer<AnalogInputConfig> DriverSimulator::analogConfig(int inputNumber, ProjectEvent::SourceType sourceType,
                                                                int sourceNumber) const
{
    if (!m_project)
        return {};
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (sourceType == ProjectEvent::Driver) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(sourceNumber);
        return driver ? driver->getAnalogInputs()->getInputAtAddress(inputNumber) : nullptr;
    }
    if (sourceType == ProjectEvent::Keyboard) {
        const QSharedPointer<Driver> master = settings->getMasterDriver();
        const QSharedPointer<AnalogModule> external = master ? master->getExternalAnalogInputs() : nullptr;
        return external ? external->getInputAtAddress(inputNumber) : nullptr;
    }
    return {};
}

// Returns the first match in project order, so a later event with the same input and state is not
// found. A negative source number or source type leaves that field out of the comparison.
QSharedPointer<ProjectEvent> DriverSimulator::findInputEvent(ProjectEvent::EventType type, int inputNumber,
                                                             int inputState, int sourceNumber, int sourceType) const
{
    if (!m_project)
        return {};
    for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i);
        if (!event || event->getEventType() != type || event->getInputNumber() != inputNumber
            || int(event->getInputState()) != inputState)
            continue;
        if (sourceNumber >= 0 && event->getSourceNumber() != sourceNumber)
            continue;
        if (sourceType >= 0 && int(event->getSourceType()) != sourceType)
            continue;
        return event;
    }
    return {};
}

// Digital inputs

void DriverSimulator::keyPress(int key)
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    // A key at an address without a configured input is not wired to anything.
    const QSharedPointer<DigitalInputConfig> config = master ? master->getDigitalInput(key) : nullptr;
    if (!config)
        return;
    // Pressing closes a normally open contact, which reads as On, and opens a normally closed one,
    // which reads as Off. Other configurations produce no event.
    if (config->getConfig() == DigitalInputConfig::NormalOpen)
        digitalInput(key, ProjectEvent::On, ProjectEvent::Driver, 0);
    else if (config->getConfig() == DigitalInputConfig::NormalClose)
        digitalInput(key, ProjectEvent::Off, ProjectEvent::Driver, 0);
}

// Mirrors keyPress with the two states swapped.
void DriverSimulator::keyRelease(int key)
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    const QSharedPointer<DigitalInputConfig> config = master ? master->getDigitalInput(key) : nullptr;
    if (!config)
        return;
    if (config->getConfig() == DigitalInputConfig::NormalOpen)
        digitalInput(key, ProjectEvent::Off, ProjectEvent::Driver, 0);
    else if (config->getConfig() == DigitalInputConfig::NormalClose)
        digitalInput(key, ProjectEvent::On, ProjectEvent::Driver, 0);
}

void DriverSimulator::digitalInput(int inputNumber, ProjectEvent::InputState inputState,
                                   ProjectEvent::SourceType sourceType, int sourceNumber)
{
    // The source number only selects the event type. It is not compared in the search, where -1 is
    // passed in its place.
    const ProjectEvent::EventType type =
        sourceNumber != 0 ? ProjectEvent::ExternalDigitalInput : ProjectEvent::DigitalInput;
    if (const QSharedPointer<ProjectEvent> event = findInputEvent(type, inputNumber, inputState, -1, sourceType))
        invokeProjectEvent(event);
}

// Analog inputs

void DriverSimulator::masterAnalogInput(int inputNumber, int value)
{
    // Only the raw value changes here; events follow when analogInputFilter next runs for this
    // input.
    analog(ProjectEvent::Driver, 0, inputNumber).raw = value;
}

void DriverSimulator::analogInput(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, int value)
{
    if (isFilteredSource(sourceType, sourceNumber))
        analog(sourceType, 0, inputNumber).raw = value;
    else
        analogInputPrivate(inputNumber, sourceType, sourceNumber, value);
}

// Advances the sampling of one input by elapsedMs, filters the kept samples and hands on a result
// that differs from the last one. A time step may cover none, one or many sampling periods.
void DriverSimulator::analogInputFilter(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber,
                                        double elapsedMs)
{
    const QSharedPointer<AnalogInputConfig> config = analogConfig(inputNumber, sourceType, sourceNumber);
    if (!config)
        return;
    AnalogState& state = analog(sourceType, sourceNumber, inputNumber);
    const QTime period = config->getFilterSamplingPeriod();
    // An invalid or zero period becomes 10 ms, which also keeps the division below away from zero.
    const double periodMs =
        std::max(kShortestSamplingPeriodMs, period.isValid() ? double(period.msecsSinceStartOfDay()) : 0.0);
    double t = state.filterTime + elapsedMs;
    // Whole periods become samples; with a huge step only the samples the window keeps
    // are taken, all of the same raw value.
    const int keep = std::max(1, config->getFilterSamplesCount());
    long long periods = 0;
    // The remainder stays above 0 and at most one period, so a time exactly on the boundary waits
    // for the next call. With a period of 100, t = 325 gives ceil(2.25) = 3 periods and leaves 25.
    if (t - periodMs > 0) {
        periods = (long long)std::ceil((t - periodMs) / periodMs);
        t -= double(periods) * periodMs;
    }
    for (long long i = 0; i < std::min<long long>(periods, keep); ++i)
        state.samples.append(state.raw);
    state.filterTime = t;
    // The oldest samples go first. This also shortens the window when the configured count has
    // become smaller.
    while (state.samples.size() > keep)
        state.samples.removeFirst();

    // Without a filter the raw value counts immediately, whether or not a period has ended. With a
    // filter the result is 0 until the first sample is taken.
    const int value = config->getFilterFunction() == AnalogInputConfig::NoFilter
        ? state.raw
        : filteredValue(config->getFilterFunction(), state.samples);
    // A steady input causes no repeated events, since analogInputPrivate stores the value compared
    // here.
    if (value != state.value)
        analogInputPrivate(inputNumber, sourceType, sourceNumber, value);
}

// Lets doAnamogDMXinput judge the new value, stores the outcome and then invokes the matching
// event, if there is one. An input without configuration is left untouched.
void DriverSimulator::analogInputPrivate(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber,
                                         int value)
{
    const QSharedPointer<AnalogInputConfig> config = analogConfig(inputNumber, sourceType, sourceNumber);
    if (!config)
        return;
    AnalogState& state = analog(sourceType, sourceNumber, inputNumber);
    const int previous = state.value;
    // A local copy is handed over, because the reference into the table may no longer hold once
    // events have run.
    bool on = state.on;
    const int result = doAnamogDMXinput(config, previous, value, on, &on);
    // The state machine may have invoked events that changed the tables: look up again.
    AnalogState& current = analog(sourceType, sourceNumber, inputNumber);
    // State and value are stored before the event below is invoked, so if it feeds this input
    // again, the comparison starts from the new value.
    current.on = on;
    current.value = value;
    if (result < 0)
        return;
    // Keyboard inputs are told apart by the event type alone; the search below uses the Driver
    // source type for both.
    const ProjectEvent::EventType type =
        sourceType == ProjectEvent::Keyboard ? ProjectEvent::ExternalAnalogInput : ProjectEvent::AnalogInput;
    if (const QSharedPointer<ProjectEvent> event =
            findInputEvent(type, inputNumber, result, sourceNumber, ProjectEvent::Driver))
        invokeProjectEvent(event, value);
}

// DMX input

void DriverSimulator::dmxInput(int inputNumber, int value)
{
    const QSharedPointer<Driver> master = m_project ? m_project->getSystemSettings()->getMasterDriver() : nullptr;
    // Valid input numbers run from 0 to one below the count of DMX inputs.
    if (!master || !master->isDMXinputUsed() || inputNumber < 0 || inputNumber >= master->getDMXinputsCount())
        return;
    const QSharedPointer<AnalogInputConfig> config = master->getDMXinputs()->storedInputConfig(inputNumber);
    // An input not seen before starts as off with a previous value of 0.
    bool state = m_dmxInputStates.value(inputNumber);
    const int previous = m_dmxInputValues.value(inputNumber);
    const int result = doAnamogDMXinput(config, previous, value, state, &state);
    // Both are stored before the event found below runs; multirange events have already run inside
    // the call above.
    m_dmxInputStates.insert(inputNumber, state);
    m_dmxInputValues.insert(inputNumber, value);
    if (result < 0)
        return;
    if (const QSharedPointer<ProjectEvent> event = findInputEvent(ProjectEvent::DMXinput, inputNumber, result, 0, -1))
        invokeProjectEvent(event, value);
}

// Returns the input state whose event the caller should look up, or -1 when there is nothing to
// look up. The new state is written only when an on/off input really switches, so the caller must
// set it beforehand.
int DriverSimulator::doAnamogDMXinput(QSharedPointer<AnalogInputConfig> config, int previous, int value, bool state,
                                      bool* newState)
{
    if (!config)
        return -1;
    switch (config->getMode()) {
    case AnalogInputConfig::Value:
    case AnalogInputConfig::Control:
        // Each call reports a change, even for an equal value; analogInputFilter drops repeats
        // before they get here.
        return ProjectEvent::ValueChange;
    case AnalogInputConfig::OnOff: {
        const int low = config->hystLvlLo();
        const int high = config->hystLvlHi();
        // Between the two levels the state is kept, which stops a wavering value from switching
        // back and forth. With levels 300 and 700, 750 switches on, 500 does nothing, 250 switches
        // off and a second 250 is ignored.
        if (value <= low) {
            if (!state)
                return -1;
            *newState = false;
            return ProjectEvent::Off;
        }
        if (value >= high) {
            if (state)
                return -1;
            *newState = true;
            return ProjectEvent::On;
        }
        return -1;
    }
    case AnalogInputConfig::Multirange:
        // The configuration picks the events from the previous and the new value, and they are
        // invoked right here. The -1 that follows keeps the caller from searching for another one.
        for (const QSharedPointer<ProjectEvent>& event : config->getMultizoneEvents(previous, value))
            invokeProjectEvent(event);
        return -1;
    case AnalogInputConfig::Ignore:
        break;
    }
    return -1;
}
