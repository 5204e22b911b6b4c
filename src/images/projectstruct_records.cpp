// Settings records of the configuration image: zones, statuses, controller and DMX line
// settings, inputs, analog outputs, program steps and PID loops.

#include "images/projectstruct.h"

#include "images/projectstructbuild.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

// Fills the fixed tables of a controller image from the project's model, one write method for each
// kind of record. The methods share the Build object, which holds the image bytes, the master and
// work drivers, the collected program steps and a running count of value ranges. Values that do
// not fit their field are reported under a readable name instead of being cut down, and too many
// zones or ranges are noted as overflow. Program steps go to a byte array of their own, and
// program steps and value ranges also write event actions through the shared Build. The offsets
// and record counts come from m_layout, and a negative offset marks a table to be skipped.
Q_LOGGING_CATEGORY(lcProjectStruct, "projectStruct")

namespace {

// An input's configuration as the module holds it, without creating one on the way:
// building an image must not change the project.
QSharedPointer<AnalogInputConfig> projectStructModuleInput(const QSharedPointer<DMXModbusModule>& module, int channel)
{
    // No module means no input, which encodeInput turns into a record with mode 0.
    if (!module)
        return {};
    if (module->type() == DMXModbusModule::AnalogInputType)
        return module->getInputConfig(channel);
    return module->storedInputConfig(channel);
}

// The codes are spelled out case by case, so that reordering the enumeration cannot change what
// the image holds.
quint8 projectStructFilterCode(AnalogInputConfig::FilterFunction function)
{
    switch (function) {
    case AnalogInputConfig::NoFilter:
        return 0;
    case AnalogInputConfig::Average:
        return 1;
    case AnalogInputConfig::Average_No_Extremes:
        return 2;
    case AnalogInputConfig::Median:
        return 3;
    case AnalogInputConfig::Maximum:
        return 4;
    case AnalogInputConfig::Minimum:
        return 5;
    case AnalogInputConfig::Dominant:
        return 6;
    }
    // Reached only by a value outside the enumeration, which is then treated as no filter.
    return 0;
}

// These codes do not follow the order of the cases: LastWins is 0 and NoMerge is 3. A plain cast
// of the enumerator must not replace the switch.
quint8 projectStructMergeCode(AnalogInputConfig::MergeMode mode)
{
    switch (mode) {
    case AnalogInputConfig::NoMerge:
        return 3;
    case AnalogInputConfig::BigWins:
        return 1;
    case AnalogInputConfig::LastWins:
        return 0;
    case AnalogInputConfig::Multiply:
        return 2;
    case AnalogInputConfig::AverageMerge:
        return 4;
    }
    // An unknown mode counts as NoMerge. Returning 0 here would select LastWins instead.
    return 3;
}

float projectStructFloat(double value)
{
    // Call this only for a value already known to lie within float's range, as C++ leaves the
    // conversion of a larger one undefined. The caller below tests that first.
    return float(value);
}

} // namespace

namespace ProjectStructRecords {

// Fills one PID record from a control loop. The numbers and gains go through two local helpers
// that test a value, report a misfit in problems and return 0 for it, so one bad field does not
// stop the others. The problems list may be null, in which case misfits are zeroed without a
// report.
void genControllerConfig(controllerConfig_t* record, QSharedPointer<PIDController> controller, const Project* project,
                         QStringList* problems)
{
    // The record is later copied into the image as raw bytes, so each byte needs a defined value,
    // including those not assigned below. A missing controller leaves it all zero.
    std::memset(record, 0, sizeof(controllerConfig_t));
    if (!controller)
        return;
    const QString family = project ? project->getDriverType() : QString();
    // A number the loop names into a 16-bit field: only a number the family has (`range`,
    // counted as the loop counts; none for a level, which only its field bounds), then the
    // field's value worked out wide, so no stored number wraps on its way. 0, and the
    // number named, when either does not fit.
    const auto number = [problems, &family](qint64 value, const std::optional<QPair<int, int>>& range, qint64 field,
                                            const char* name, const QString& kind, qint64 max = 0xFFFF) {
        // The range is tested against the number as the loop counts it, not against the stored
        // one. With a range of 1 to 4, a value of 5 is reported and stored as 0.
        if (range && (value < range->first || value > range->second)) {
            if (problems)
                problems->append(projectStructFamilyProblem(QLatin1String(name), value, kind, family, *range));
            return quint16(0);
        }
        // The limit is tested in 64 bits before the number is narrowed, then the bytes are put in
        // little-endian order.
        if (field >= 0 && field <= max)
            return qToLittleEndian(quint16(field));
        if (problems)
            problems->append(QCoreApplication::translate("ProjectStruct", "%1 %2 does not fit its field of the "
                                                                          "configuration image (0 to %3)")
                                 .arg(QLatin1String(name))
                                 .arg(field)
                                 .arg(max));
        return quint16(0);
    };
    // Gains and limits as 32-bit floats: a double beyond their range has no float.
    const auto real = [problems](double value, const char* field) {
        // The first test rejects NaN and the infinities, the second a finite double such as 1e39,
        // as the largest float is about 3.4e38. A tiny value passes and may round to 0.
        if (std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max()))
            return qToLittleEndian(projectStructFloat(value));
        if (problems)
            problems->append(QCoreApplication::translate("ProjectStruct", "%1 %2 does not fit its field of the "
                                                                          "configuration image (a 32-bit float)")
                                 .arg(QLatin1String(field))
                                 .arg(value));
        return 0.0f;
    };
    const qint64 builtIn = ProjectDetails::getBuildinAnalogInputsCount(family);

    const PIDController::InputType inputType = controller->inputType();
    const qint64 inputValue = controller->inputValue();
    // Loops count inputs from 1 and the image counts from 0.
    qint64 input = inputValue - 1;
    switch (inputType) {
    case PIDController::Analog_Input:
        record->inputType = 1;
        break;
    case PIDController::ExternalAnalog_Input:
        record->inputType = 1;
        // Built-in and external analog inputs share one numbering in the image, the external ones
        // coming after. With 4 built-in inputs, external input 1 becomes 1 - 1 + 4 = 4.
        input += builtIn;
        break;
    case PIDController::Modbus_Input:
        record->inputType = 2;
        break;
    default:
        record->inputType = 0;
        break;
    }
    // Both forms are passed on: the loop's own number for the range test and the message, and the
    // shifted one for the field.
    record->inputNumber = number(inputValue, PIDController::inputNumberRange(family, inputType), input, "input number",
                                 PIDController::inputKind(inputType));

    const PIDController::InputType setpointType = controller->setpointType();
    const qint64 setpointValue = controller->setpointValue();
    qint64 setpoint = setpointValue - 1;
    qint64 setpointMax = 0xFFFF;
    // The type codes here differ from those of the input above: an analog input is 2 here and 1
    // there. The two switches cannot share a mapping. A type without a case keeps the 0 from the
    // memset.
    switch (setpointType) {
    case PIDController::DMX_In_Input:
        record->setpointType = 0;
        break;
    case PIDController::DMX_Out_Input:
        record->setpointType = 1;
        break;
    case PIDController::Analog_Input:
        record->setpointType = 2;
        break;
    case PIDController::ExternalAnalog_Input:
        record->setpointType = 2;
        setpoint += builtIn;
        break;
    case PIDController::Modbus_Input:
        record->setpointType = 3;
        break;
    case PIDController::Constant:
        record->setpointType = 4;
        // A DMX level, in the low byte of the field.
        setpoint = setpointValue;
        // A constant is a level and not a position, so it is not reduced by one. A level of 200 is
        // stored as 200, while 300 exceeds this limit and is reported.
        setpointMax = 0xFF;
        break;
    }
    // An empty range makes the helper skip the range test, leaving a constant bounded only by
    // setpointMax.
    const std::optional<QPair<int, int>> setpointRange =
        setpointType == PIDController::Constant
            ? std::nullopt
            : std::make_optional(PIDController::inputNumberRange(family, setpointType));
    record->setpoint = number(setpointValue, setpointRange, setpoint, "setpoint", PIDController::inputKind(setpointType),
                              setpointMax);

    // The range also tells whether the output type has a number at all. Without one the record
    // gets type 2 and number 0, and the loop's output value is not looked at.
    const std::optional<QPair<int, int>> output = PIDController::outputNumberRange(family, controller->outputType());
    if (output) {
        record->outputType = controller->directValue() ? 0 : 1;
        const qint64 outputValue = controller->outputValue();
        record->outputNumber = number(outputValue, *output, outputValue - 1, "output number",
                                      PIDController::inputKind(PIDController::DMX_Out_Input));
    } else {
        record->outputType = 2;
        record->outputNumber = 0;
    }

    record->active = controller->active() ? 1 : 0;
    // Each gain and limit is checked on its own, so a bad one becomes 0 while the others keep
    // their values.
    record->kp = real(controller->kp(), "kp");
    record->ki = real(controller->ki(), "ki");
    record->kd = real(controller->kd(), "kd");
    record->antiWindupHi = real(controller->antiWindupHi(), "upper anti-windup limit");
    record->antiWindupLow = real(controller->antiWindupLow(), "lower anti-windup limit");
}

} // namespace ProjectStructRecords

// Writes the zone table in two passes. The first gives each record a defined state, the second
// overwrites those that belong to a project zone. A record holds the zone number, the master
// value, the first and last channel and then one membership byte per channel.
void ProjectStruct::writeZoneRecords(Build& b)
{
    const int channels = m_layout.channels();
    for (int k = 0; k < m_layout.zoneRecordCount; ++k) {
        const int at = m_layout.zones + m_layout.zoneRecordSize * k;
        // Record 0 stands for all channels: its span runs from 0 to the last channel and all its
        // membership bytes are 1. The others start out empty, with first 1 and last 0, a span that
        // holds no channel.
        const bool global = k == 0;
        b.putU8(at, 0);
        b.putU8(at + 1, 255);
        b.putU16(at + 2, global ? 0 : 1);
        b.putU16(at + 4, global ? quint16(channels - 1) : 0);
        std::memset(b.at(at + 6), global ? 1 : 0, size_t(channels));
    }
    // Record 0 is taken, so one zone fewer than the number of records can be stored. Zones beyond
    // that are noted as overflow and left out, while those before them are still written.
    const int withRecord = m_layout.zoneRecordCount - 1;
    const int zoneCount = m_project->getProjectZonesCount();
    if (zoneCount > withRecord)
        noteOverflow(TooManyZones, withRecord);
    for (int i = 0; i < std::min(zoneCount, withRecord); ++i) {
        const QSharedPointer<ProjectZone> zone = m_project->getProjectZoneAt(i);
        if (!zone)
            continue;
        const int at = m_layout.zones + m_layout.zoneRecordSize * (i + 1);
        // Project zone 0 goes to record 1 with number 1, and so on. A null zone leaves its record
        // in the empty state and does not move the later ones.
        b.putU8(at, i + 1, ProjectStructField{"zone", zone->getName(), -1, "zone number"});
        int first = -1;
        int last = -1;
        uchar* members = b.at(at + 6);
        for (int ch = 0; ch < channels; ++ch) {
            // Turns the image's flat channel into a universe and a channel within it. For driver 1
            // with 2 lines of 512, channel 700 is universe 1 * 2 + 1 = 3, channel 188.
            const bool member = zone->containsChannel(m_workDriver * m_layout.lines + ch / m_layout.block, ch % m_layout.block);
            members[ch] = member ? 1 : 0;
            if (member) {
                // The span covers gaps too: members 3, 4 and 9 give first 3 and last 9, and the
                // bytes of 5 to 8 stay 0.
                if (first < 0)
                    first = ch;
                last = ch;
            }
        }
        // A zone without channels on this driver gets the same empty span, 1 to 0, as an unused
        // record.
        b.putU16(at + 2, first < 0 ? 1 : quint16(first));
        b.putU16(at + 4, first < 0 ? 0 : quint16(last));
        b.putU8(at + 1, zone->getMasterValue(), ProjectStructField{"zone", zone->getName(), -1, "master value"});
    }
}

void ProjectStruct::writeStatusRecords(Build& b)
{
    // By number: a duplicate or an unnumbered status cannot push the others out of place.
    QMap<int, QSharedPointer<ProjectStatus>> byNumber;
    // The first status with a given number keeps it. Statuses with a number outside the table get
    // no record.
    for (const QSharedPointer<ProjectStatus>& status : m_project->getStatusList()) {
        if (status && status->getNumber() >= 0 && status->getNumber() < ProjectStructLayout::kStatusRecords
            && !byNumber.contains(status->getNumber()))
            byNumber.insert(status->getNumber(), status);
    }
    for (int n = 0; n < ProjectStructLayout::kStatusRecords; ++n) {
        const int at = m_layout.statuses + 3 * n;
        const QSharedPointer<ProjectStatus> status = byNumber.value(n);
        // The group is -1 if no status has this number, if the status has no group, or if the
        // project does not give the group a valid index.
        const int group = (status && status->getProjectSceneProgramGroup())
                              ? m_project->getProjectSceneProgramGroupIndex(status->getProjectSceneProgramGroup())
                              : -1;
        // The flag tells group 0 apart from no group, as the number field holds 0 in both cases.
        b.putU8(at, group >= 0 ? 1 : 0);
        if (group >= 0)
            b.putU16(at + 1, group, ProjectStructField{"status", status->getName(), -1, "group number"});
        else
            b.putU16(at + 1, 0);
    }
}

// Writes the settings that tell a controller its place in an installation. Time synchronisation is
// written for any family that has a work driver, the rest only for NV296. One field, slaveField,
// has two meanings: a master stores its number of slaves there, a slave its own position.
void ProjectStruct::writeControllerTrailer(Build& b, int configurationId, const QList<MultiDriverInfo>& targets)
{
    if (b.workDriver)
        b.putU8(m_layout.timeSync, int(b.workDriver->getTimingSynchronisation()),
                ProjectStructField{"controller", QString(), m_workDriver, "timing synchronisation"});
    if (!m_layout.isNV296)
        return;
    // A negative configuration id is stored as 0.
    b.putU32(m_layout.configId, configurationId >= 0 ? quint32(configurationId) : 0);
    if (m_layout.isNV296Master) {
        // The master's image must be built for driver 0. For any other number the mismatch is
        // logged and neither the slave count nor the serial numbers are written.
        if (m_driverNumber != 0) {
            qCCritical(lcProjectStruct) << "NV296 master with slave driver number!";
            return;
        }
        const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
        b.putU8(m_layout.slaveField, settings ? settings->getSlaveDriverCount() : 0,
                ProjectStructField{"the controllers", QString(), -1, "slave count"});
        for (const MultiDriverInfo& target : targets) {
            // Slaves count from 1, so index 1 takes the first serial slot. A target with index 0
            // or one past the last slot is passed over.
            const int index = target.getConfigIndex();
            if (index >= 1 && index <= ProjectStructLayout::kSlaveSerials)
                b.putU32(m_layout.slaveSerials + 4 * (index - 1), target.getSerialNumber());
        }
    } else {
        // Slave 1 is stored as 0. When a configuration is read back, the 1 is added again to find
        // the slave's first universe.
        b.putU8(m_layout.slaveField, quint8(m_driverNumber - 1));
        if (m_driverNumber == 0)
            qCCritical(lcProjectStruct) << "NV296 slave with driver number 0!";
    }
}

// Writes four bytes per input: the wiring, the press-repeat flag and a 16-bit repeat time. The
// inputs are always those of the master driver, not of the driver being worked on.
void ProjectStruct::writeDigitalInputs(Build& b)
{
    const QSharedPointer<Driver> driver = b.masterDriver;
    for (int i = 0; i < m_layout.digitalInputCount; ++i) {
        QSharedPointer<DigitalInputConfig> input;
        // The first 16 entries are the driver's own inputs and the rest are external ones, counted
        // from 0 again: entry 18 is external input 2.
        if (driver)
            input = i < 16 ? driver->getDigitalInput(i) : driver->getExternalDigitalInput(i - 16);
        const int at = m_layout.digitalInputs + 4 * i;
        if (!input) {
            // For a missing input only the wiring byte is written. The other three keep what the
            // image already holds.
            b.putU8(at, 2);
            continue;
        }
        // Code 2 stays for any configuration that is neither normally closed nor normally open.
        quint8 wiring = 2;
        if (input->getConfig() == DigitalInputConfig::NormalClose)
            wiring = 0;
        else if (input->getConfig() == DigitalInputConfig::NormalOpen)
            wiring = 1;
        b.putU8(at, wiring);
        b.putU8(at + 1, input->isPressRepeat() ? 1 : 0);
        // Messages count from 1 within each group, so entry 18 is named external digital input 3.
        b.putU16(at + 2, input->getPressRepeatTime(),
                 ProjectStructField{i < 16 ? "digital input" : "external digital input", QString(), (i < 16 ? i : i - 16) + 1,
                                    "press-repeat time"});
    }
}

void ProjectStruct::writeDmxOutputs(Build& b)
{
    const int channels = m_layout.channels();
    for (int ch = 0; ch < channels; ++ch) {
        const int at = m_layout.dmxOutputs + 4 * ch;
        // The settings as values: asking for each channel's object would make thousands.
        const QSharedPointer<DMXoutConfig> line =
            b.workDriver && ch / 512 < b.workDriver->getDmxLineCount() ? b.workDriver->getDmxLine(ch / 512) : nullptr;
        // Covers both a line the driver does not have and a channel beyond the line's settings.
        // Such a channel gets the full range 0 to 255, the linear mode and plain master control.
        if (!line || ch % 512 >= line->outputConfigCount()) {
            b.putU8(at, 0x00);
            b.putU8(at + 1, 0xFF);
            b.putU8(at + 2, 0x01);
            b.putU8(at + 3, 0x01);
            continue;
        }
        const DMXchannelConfig::Settings config = line->outputSettings(ch % 512);
        // The name given in a message counts channels from 1 across the whole driver, so the first
        // channel of the second line is 513.
        const auto field = [ch](const char* name) { return ProjectStructField{"DMX output channel", QString(), ch + 1, name}; };
        b.putU8(at, config.minValue, field("minimum"));
        b.putU8(at + 1, config.maxValue, field("maximum"));
        b.putU8(at + 2, config.mode == DMXchannelConfig::Linear ? 1 : 0);
        // Masterability is asked for by universe, and each driver has two of them: channel 700 of
        // driver 1 is universe 3, channel 188.
        const bool masterable = isChannelMasterable(2 * m_workDriver + ch / 512, ch % 512);
        // 0 is no master control, 1 direct and 2 smoothed control. The smoothing setting has no
        // effect on a channel that is not masterable.
        b.putU8(at + 3, !masterable ? 0 : (config.useMasterSmooth ? 2 : 1));
    }
}

void ProjectStruct::writeTransitionTimes(Build& b)
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const QSharedPointer<DriverTransitionTimes> times = settings ? settings->driverTransitionTimes() : nullptr;
    // Without settings or times nothing is written and these bytes keep what the image already
    // holds.
    if (!times)
        return;
    // Milliseconds in 16-bit fields: a longer time is refused, never stored as another.
    const int values[7] = {times->sceneMasterSmoothMs(),   times->maskMasterSmoothMs(),
                           times->programMasterSmoothMs(), times->showMasterSmoothMs(),
                           times->zoneMasterSmoothMs(),    times->programSpeedSmoothMs(),
                           times->showSpeedSmoothMs()};
    // Names and values are matched by position, and the position also decides the place in the
    // image: entry 4, the zone master, goes to byte 8 of the table. A change of order in one array
    // must be made in the other, and it moves the fields.
    static const char* const names[7] = {"scene master smoothing", "mask master smoothing", "program master smoothing",
                                         "show master smoothing",  "zone master smoothing", "program speed smoothing",
                                         "show speed smoothing"};
    for (int i = 0; i < 7; ++i)
        b.putU16(m_layout.transitions + 2 * i, values[i],
                 ProjectStructField{"the transition times", QString(), -1, names[i]});
}

void ProjectStruct::writeDmxLines(Build& b)
{
    if (!b.workDriver)
        return;
    // The driver may have more or fewer lines than the image has room for. Lines the driver lacks
    // are not written here.
    const int lines = std::min(m_layout.lines, b.workDriver->getDmxLineCount());
    for (int k = 0; k < lines; ++k) {
        const QSharedPointer<DMXoutConfig> line = b.workDriver->getDmxLine(k);
        if (!line)
            continue;
        const auto field = [this, k](const char* name) {
            return ProjectStructField{"DMX line", QString(), m_workDriver * m_layout.lines + k + 1, name};
        };
        // The line sends at most the family's channels, which its block holds.
        b.putU16(m_layout.dmxLines + 4 * k, line->dmxChannelCount(), field("channel count"),
                 std::min(m_layout.block, DMXoutConfig::maxChannelCount(m_project->getDriverType())));
        b.putU16(m_layout.dmxLines + 4 * k + 2, line->mtbf(), field("mtbf"));
    }
}

// Builds the step table outside the main image, one record per entry of b.steps, which must
// therefore be complete before this runs. A record holds the channel values and then 18 more
// bytes: the switch-in time, the step time, two zero bytes, the two halves of the event reference
// and four zero bytes.
void ProjectStruct::writeProgramSteps(Build& b)
{
    const int size = m_layout.stepRecordSize();
    const int values = m_layout.channels();
    m_stepCount = b.steps.size();
    // The table starts out zeroed. A null step thus leaves a zero record in its place and the
    // steps after it keep their positions.
    m_programSteps = QByteArray(m_stepCount * size, char(0));
    std::vector<unsigned char> record(size_t(size), 0);
    for (int i = 0; i < m_stepCount; ++i) {
        const QSharedPointer<ProgramStep>& step = b.steps.at(i);
        if (!step)
            continue;
        // The buffer is shared by all steps, so without this a step with no scene would send the
        // levels of the step before it.
        std::fill(record.begin(), record.end(), 0);
        if (const QSharedPointer<ProjectScene> scene = step->getProjectScene()) {
            // Each pass fills one block with the scene's values for one universe of the work
            // driver. Driver 1 with 2 lines reads universes 2 and 3.
            for (int line = 0; line < m_layout.lines; ++line)
                scene->copyValues(record.data() + line * m_layout.block, m_layout.block,
                                  m_workDriver * m_layout.lines + line, false);
        }
        qToLittleEndian<quint32>(quint32(step->getSwitchInTime().msecsSinceStartOfDay()), record.data() + values);
        // All bits set means no end. No real duration can collide with it, as a day has only
        // 86400000 milliseconds.
        qToLittleEndian<quint32>(step->getInfiniteTime() ? 0xFFFFFFFFu : quint32(step->getStepTime().msecsSinceStartOfDay()),
                                 record.data() + values + 4);
        qToLittleEndian<quint16>(0, record.data() + values + 8);
        // The actions themselves are written through the shared Build, and the step keeps only the
        // pair of numbers that refers to them.
        const QPair<int, int> ref = writeEventActions(b, step->getProjectEvent());
        qToLittleEndian<quint16>(quint16(ref.first), record.data() + values + 10);
        qToLittleEndian<quint16>(quint16(ref.second), record.data() + values + 12);
        qToLittleEndian<quint32>(0, record.data() + values + 14);
        std::memcpy(m_programSteps.data() + qsizetype(i) * size, record.data(), size_t(size));
    }
}

// Bytes that a mode leaves undefined keep the image's fill.
QByteArray ProjectStruct::encodeInput(Build& b, const QSharedPointer<AnalogInputConfig>& input)
{
    // Byte 0 is the mode and decides how the rest is laid out. A value that b.fits refuses is not
    // stored, so its bytes keep this 0xFF.
    QByteArray record(ProjectStructLayout::kInputRecordSize, char(0xFF));
    auto* r = reinterpret_cast<uchar*>(record.data());
    // A missing input is encoded just like one in the Ignore mode.
    if (!input) {
        r[0] = 0;
        return record;
    }
    const auto field = [&input](const char* name) { return ProjectStructField{"input", input->getName(), -1, name}; };
    switch (input->getMode()) {
    case AnalogInputConfig::Ignore:
        r[0] = 0;
        break;
    case AnalogInputConfig::OnOff:
        r[0] = 1;
        if (b.fits(input->hystLvlLo(), 0, 0xFF, field("lower hysteresis level")))
            r[1] = quint8(input->hystLvlLo());
        if (b.fits(input->hystLvlHi(), 0, 0xFF, field("upper hysteresis level")))
            r[2] = quint8(input->hystLvlHi());
        r[3] = input->getStartValue() ? 1 : 0;
        r[4] = input->isInverted() ? 1 : 0;
        break;
    case AnalogInputConfig::Value:
        r[0] = input->getDirectValue() ? 5 : 4;
        if (b.fits(input->getOutAddress(), 0, 511, field("output channel"))
            && b.fits(qint64(input->outDmxLine()) * 512 + input->getOutAddress(), 0, 0xFFFF, field("output line")))
            qToLittleEndian<quint16>(quint16(input->outDmxLine() * 512 + input->getOutAddress()), r + 1);
        r[3] = projectStructMergeCode(input->getMergeMode());
        break;
    case AnalogInputConfig::Control:
        r[0] = 3;
        if (b.fits(input->minValue(), 0, 0xFF, field("minimum")))
            r[1] = quint8(input->minValue());
        if (b.fits(input->maxValue(), 0, 0xFF, field("maximum")))
            r[2] = quint8(input->maxValue());
        r[3] = input->isInverted() ? 1 : 0;
        r[4] = input->isLinear() ? 1 : 0;
        break;
    case AnalogInputConfig::Multirange: {
        r[0] = 2;
        // The value ranges of all inputs share one table, and the counter in Build runs on from
        // input to input. If it stands at 4 and this input has three ranges, they get the places
        // 5, 6 and 7, and the record stores first 5 and count 3. The order in which inputs are
        // encoded thus decides the places.
        const int first = b.multizoneCounter + 1;
        int count = 0;
        for (int j = 0; j < input->getMultizonesCount(); ++j) {
            const QSharedPointer<AnalogInputZoneConfig> range = input->getMultizone(j);
            // A null range takes no place in the table and is not counted, so the places of one
            // input stay consecutive.
            if (!range)
                continue;
            ++count;
            const int k = ++b.multizoneCounter;
            // Past the end of the table nothing more is written, but the counter and the count
            // still rise and the overflow is noted.
            if (k >= ProjectStructLayout::kMultizoneRanges) {
                noteOverflow(TooManyMultizoneRanges, ProjectStructLayout::kMultizoneRanges);
                continue;
            }
            // The entering and leaving events of a range are both mapped to its place in the
            // table.
            if (range->getInEvent())
                m_multizoneEventMap.insert(range->getInEvent(), k);
            if (range->getOutEvent())
                m_multizoneEventMap.insert(range->getOutEvent(), k);
            b.putU8(m_layout.multizoneRanges + 2 * k, range->getFrom(),
                    ProjectStructField{"value range", range->getName(), -1, "lower bound"});
            b.putU8(m_layout.multizoneRanges + 2 * k + 1, range->getTo(),
                    ProjectStructField{"value range", range->getName(), -1, "upper bound"});
            // Each range has 16 bytes of event references, the first 8 for entering it and the
            // last 8 for leaving it.
            b.putEventRef(m_layout.multizoneEvents + 16 * k, writeEventActions(b, range->getInEvent()));
            b.putEventRef(m_layout.multizoneEvents + 16 * k + 8, writeEventActions(b, range->getOutEvent()));
        }
        // First and count are stored only if both fit a byte, so a record never holds one without
        // the other. Byte 3 starts out equal to byte 1.
        if (b.fits(first, 0, 0xFF, field("first value range")) && b.fits(count, 0, 0xFF, field("value range count"))) {
            r[1] = r[3] = quint8(first);
            r[2] = quint8(count);
        }
        break;
    }
    }
    return record;
}

void ProjectStruct::writeAnalogInputs(Build& b)
{
    // A negative offset means that this layout has no analog input table.
    if (m_layout.analogInputs < 0)
        return;
    const QSharedPointer<Driver> driver = b.masterDriver;
    // The first four inputs are the driver's own and have a filter record besides the input
    // record. The external ones after them have no filter record.
    for (int i = 0; i < 4; ++i) {
        const QSharedPointer<AnalogInputConfig> input = driver ? driver->getAnalogInput(i) : nullptr;
        // A filter record takes 9 bytes: the sampling period in milliseconds, the sample count,
        // the function code, a byte not written here, and the flag for an input in use.
        const int filter = m_layout.analogFilters + 9 * i;
        if (input) {
            b.putU32(filter, quint32(input->getFilterSamplingPeriod().msecsSinceStartOfDay()));
            b.putU16(filter + 4, input->getFilterSamplesCount(),
                     ProjectStructField{"analog input", input->getName(), -1, "filter sample count"});
            b.putU8(filter + 6, projectStructFilterCode(input->getFilterFunction()));
            b.putU8(filter + 8, input->getMode() != AnalogInputConfig::Ignore ? 1 : 0);
        } else {
            // With the flag at 0 the other filter bytes are left as they are.
            b.putU8(filter + 8, 0);
        }
        // This runs for a missing input too, so that its record gets mode 0. Encoding may also add
        // value ranges to the shared table, so the order of these calls matters.
        std::memcpy(b.at(m_layout.analogInputs + ProjectStructLayout::kInputRecordSize * i), encodeInput(b, input).constData(),
                    ProjectStructLayout::kInputRecordSize);
    }
    for (int i = 4; i < m_layout.analogInputCount; ++i) {
        // External inputs count from 0 again: record 4 holds external input 0.
        const QSharedPointer<AnalogInputConfig> input = driver ? driver->getExternalAnalogInput(i - 4) : nullptr;
        std::memcpy(b.at(m_layout.analogInputs + ProjectStructLayout::kInputRecordSize * i), encodeInput(b, input).constData(),
                    ProjectStructLayout::kInputRecordSize);
    }
}

void ProjectStruct::writeModuleInputs(Build& b, const QSharedPointer<DMXModbusModule>& module, int offset)
{
    // The full set of records is written whatever the module holds. A channel without a
    // configuration, or a null module, gives records with mode 0.
    for (int ch = 0; ch < ProjectStructLayout::kModuleChannels; ++ch)
        std::memcpy(b.at(offset + ProjectStructLayout::kInputRecordSize * ch),
                    encodeInput(b, projectStructModuleInput(module, ch)).constData(), ProjectStructLayout::kInputRecordSize);
}

void ProjectStruct::writeDmxAndModbusInputs(Build& b)
{
    if (m_layout.dmxInputs >= 0) {
        // When the DMX input is not in use, its stored configuration is not encoded and so takes
        // no places in the value range table. Only the mode byte of each record is then set to 0.
        if (b.masterDriver && b.masterDriver->isDMXinputUsed()) {
            writeModuleInputs(b, b.masterDriver->getDMXinputs(), m_layout.dmxInputs);
        } else {
            for (int ch = 0; ch < ProjectStructLayout::kModuleChannels; ++ch)
                b.putU8(m_layout.dmxInputs + ProjectStructLayout::kInputRecordSize * ch, 0);
        }
    }
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    // The Modbus records are written even if Modbus is switched off. The separate flag below tells
    // whether it is used.
    writeModuleInputs(b, settings ? settings->getModbusConfig() : nullptr, m_layout.modbusRegisters);
    b.putU8(m_layout.modbusUsed, settings && settings->isModbusUsed() ? 1 : 0);
}

void ProjectStruct::writeAnalogOutputs(Build& b)
{
    if (m_layout.analogOutputs < 0)
        return;
    const QSharedPointer<Driver> driver = b.masterDriver;
    for (int i = 0; i < 2; ++i) {
        const int at = m_layout.analogOutputs + 3 * i;
        // An output the driver does not have is written as unused, with 0xFFFF for no channel.
        if (!driver || i >= driver->getAnalogOutputsCount()) {
            b.putU8(at, 0);
            b.putU16(at + 1, 0xFFFF);
            continue;
        }
        // The used flag and the channel are independent, so an unused output still keeps its
        // channel.
        b.putU8(at, driver->isAnalogOutputUsed(i) ? 1 : 0);
        // -1 is no channel, the field's last value; another is one of the family's channels.
        const int channel = driver->getAnalogOutput(i);
        // -1 is handled before the family check, which would otherwise judge it as a channel
        // number. A channel the check refuses is not written, and the field keeps its bytes.
        if (channel == -1)
            b.putU16(at + 1, quint16(0xFFFF));
        else if (b.ofFamily(channel, Driver::analogOutputChannelRange(m_project->getDriverType()),
                            ProjectStructField{"analog output", QString(), i + 1, "channel"},
                            QStringLiteral("DMX output channel"), 1))
            b.putU16(at + 1, quint16(channel));
    }
}

void ProjectStruct::writePidRecords(Build& b)
{
    // Loops beyond the table's size are left out.
    const int count = std::min(m_project->getPIDControllerCount(), int(ProjectStructLayout::kPidRecords));
    for (int p = 0; p < count; ++p) {
        const QSharedPointer<PIDController> controller = m_project->getPIDControllerAt(p);
        // A missing loop leaves its record as it is, and the later ones keep their places.
        if (!controller)
            continue;
        controllerConfig_t record;
        QStringList problems;
        ProjectStructRecords::genControllerConfig(&record, controller, m_project, &problems);
        // Problems are reported with the loop's number counted from 1. The record is still copied,
        // with 0 in the fields that did not fit.
        for (const QString& problem : qAsConst(problems))
            noteFieldProblem(QStringLiteral("PID controller %1: %2").arg(p + 1).arg(problem));
        // The structure is copied byte for byte, so its layout is the image's format. It must not
        // be larger than kPidRecordSize, or it would run into the next record.
        std::memcpy(b.at(m_layout.pidRecords + ProjectStructLayout::kPidRecordSize * p), &record, sizeof(record));
    }
}
