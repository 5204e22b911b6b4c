/*
 * Answers what a controller family can do or hold. Most functions look the type string up through
 * ControllerFamily::limitsOf on every call and return one field of the result; a few give the same
 * fixed answer for every type. Only the slave count is worked out here, and getMaxSlavesCount also
 * depends on the developer setting in the preferences, so its answer can change while the program
 * runs.
 */
#include "model/projectdetails.h"

#include "core/controllerfamily.h"
#include "core/preferences.h"

// Read from the family table during static initialisation: each of these three families must have
// an entry, and the table must be usable by then. Static initialisers in other source files must
// not rely on these strings, because the order between files is not fixed.
const QString ProjectDetails::sNV515 = ControllerFamily::find(PROJECT_NV515)->name;
const QString ProjectDetails::sNV517 = ControllerFamily::find(PROJECT_NV517)->name;
const QString ProjectDetails::sNV296 = ControllerFamily::find(PROJECT_NV296)->name;

int ProjectDetails::getMaxSlavesCount(const QString& type)
{
    // Outside developer mode the count is capped at 7: for sNV296 a developer gets 63 and others
    // qMin(63, 7) = 7. A type without slaves gives 0 in both modes.
    const int most = getMaxSlavesCountInAnyMode(type);
    return Preferences::getInstance()->isDeveloper() ? most : qMin(most, 7);
}

int ProjectDetails::getMaxSlavesCountInAnyMode(const QString& type)
{
    // Does not look at the mode, so a project with 20 slaves made in developer mode still counts
    // as within its limit of 63 when the mode is off, though only 7 are offered then.
    return type == sNV296 ? 63 : 0;
}

// A limit that is looked up is changed in the family table, not here; each of these functions
// passes on a single field.
int ProjectDetails::getMinDMXoutCount(const QString& type) { return ControllerFamily::limitsOf(type).minDMXout; }
int ProjectDetails::getMaxDMXoutCount(const QString& type) { return ControllerFamily::limitsOf(type).maxDMXout; }
int ProjectDetails::getAnalogOutputsCount(const QString& type) { return ControllerFamily::limitsOf(type).analogOutputs; }
int ProjectDetails::getMinDMXinCount(const QString& type) { return ControllerFamily::limitsOf(type).minDMXin; }
int ProjectDetails::getMaxDMXinCount(const QString& type) { return ControllerFamily::limitsOf(type).maxDMXin; }
int ProjectDetails::getBuildinDigitalInputsCount(const QString& type) { return ControllerFamily::limitsOf(type).buildinDigital; }
int ProjectDetails::getBuildinAnalogInputsCount(const QString& type) { return ControllerFamily::limitsOf(type).buildinAnalog; }
// The parameter is unnamed because the answer does not depend on it: no type gets analog or
// digital modules.
int ProjectDetails::getMaxAnalogModulesCount(const QString&) { return 0; }
int ProjectDetails::getMaxDigitalModulesCount(const QString&) { return 0; }
bool ProjectDetails::hasAnalogDMXMultirangeInputs(const QString& type) { return ControllerFamily::limitsOf(type).multirange; }
bool ProjectDetails::hasAnalogDMXHysteresisInputs(const QString& type) { return ControllerFamily::limitsOf(type).hysteresisInputs; }
// Fixed for every type, unlike the hysteresis of the inputs, which is looked up.
bool ProjectDetails::hasDMXHysteresisOutputs(const QString&) { return false; }
bool ProjectDetails::hasAnalogInputFilter(const QString& type) { return ControllerFamily::limitsOf(type).inputFilter; }
bool ProjectDetails::hasSequenceLooped(const QString& type) { return ControllerFamily::limitsOf(type).sequenceLooped; }
bool ProjectDetails::hasAdvancedDigitalInputs(const QString& type) { return ControllerFamily::limitsOf(type).advancedDigital; }
bool ProjectDetails::hasAdvancedTimeEvents(const QString& type) { return ControllerFamily::limitsOf(type).advancedTime; }
int ProjectDetails::getMaxScenesCount(const QString& type) { return ControllerFamily::limitsOf(type).scenes; }
// Has its own field beside the total from getMaxScenesCount, so neither number can be derived from
// the other.
int ProjectDetails::getMaxEditableScenesCount(const QString& type) { return ControllerFamily::limitsOf(type).editableScenes; }
int ProjectDetails::getMaxMasksCount(const QString& type) { return ControllerFamily::limitsOf(type).masks; }
int ProjectDetails::getMaxProgramsCount(const QString& type) { return ControllerFamily::limitsOf(type).programs; }
int ProjectDetails::getMaxSequencesCount(const QString& type) { return ControllerFamily::limitsOf(type).sequences; }
int ProjectDetails::getMaxDelaysCount(const QString& type) { return ControllerFamily::limitsOf(type).delays; }
int ProjectDetails::getMaxMoviesCount(const QString& type) { return ControllerFamily::limitsOf(type).movies; }
int ProjectDetails::getStatusesCount(const QString& type) { return ControllerFamily::limitsOf(type).statuses; }
int ProjectDetails::getMaxZonesCount(const QString& type) { return ControllerFamily::limitsOf(type).zones; }
int ProjectDetails::getMaxUsersCount(const QString& type) { return ControllerFamily::limitsOf(type).users; }
int ProjectDetails::getMaxPIDControllerCount(const QString& type) { return ControllerFamily::limitsOf(type).pids; }
// External inputs are counted apart from the built-in ones of getBuildinDigitalInputsCount and
// getBuildinAnalogInputsCount; nothing here adds them up.
int ProjectDetails::getMaxExternalDigitalInputsCount(const QString& type) { return ControllerFamily::limitsOf(type).externalDigital; }
int ProjectDetails::getMaxExternalAnalogInputsCount(const QString& type) { return ControllerFamily::limitsOf(type).externalAnalog; }
int ProjectDetails::getModbusInputRegistersCount(const QString& type) { return ControllerFamily::limitsOf(type).modbusRegisters; }
// True even for a type that may hold no programs; getMaxProgramsCount answers that question.
bool ProjectDetails::haveProgramStepsEvents(const QString&) { return true; }
bool ProjectDetails::isSceneMasterable(const QString& type) { return ControllerFamily::limitsOf(type).sceneMasterable; }
bool ProjectDetails::hasSelfProgrammingEventAction(const QString& type) { return ControllerFamily::limitsOf(type).selfProgramming; }
// In milliseconds and equal for all types: one second divides into 100 such units.
int ProjectDetails::getMinTimeResolutionMs(const QString&) { return 10; }
bool ProjectDetails::hasSmartphone(const QString& type) { return ControllerFamily::limitsOf(type).smartphone; }
bool ProjectDetails::hasModbus(const QString& type) { return ControllerFamily::limitsOf(type).modbus; }
// The flag and the number from getMaxPIDControllerCount are separate fields, so a change to one in
// the table does not bring the other along.
bool ProjectDetails::hasPidControllers(const QString& type) { return ControllerFamily::limitsOf(type).pid; }
