#include "model/projectdetails.h"

#include "app/preferences.h"

const QString ProjectDetails::sNV515 = QStringLiteral("NV515");
const QString ProjectDetails::sNV517 = QStringLiteral("NV517");
const QString ProjectDetails::sNV296 = QStringLiteral("NV296");

namespace {

struct FamilyLimits
{
    int minDMXout, maxDMXout, analogOutputs, minDMXin, maxDMXin, buildinDigital, buildinAnalog;
    bool multirange, hysteresisInputs, inputFilter, sequenceLooped, advancedDigital, advancedTime;
    int scenes, editableScenes, masks, programs, sequences, delays, movies, statuses, zones, users, pids,
        externalDigital, externalAnalog, modbusRegisters;
    bool sceneMasterable, selfProgramming, smartphone, modbus, pid;
};

//                         minO maxO  aO mI  maxI dig an  multi hyst filt loop advD advT  scn   ed  msk  prg  seq  del   mov  st   zn us pid  exD   exA  mod  master self  phone modb pid
const FamilyLimits kNV515 {24, 512,  2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 15, 7, 16, 256,  64,  512, true, true, true, true, true};
const FamilyLimits kNV517 {24, 128,  0, 1, 0,   16, 0, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 0,   256, 15, 3, 0,  0,    0,   512, true, true, true, true, false};
const FamilyLimits kNV296 {24, 1024, 2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 31, 15, 16, 1024, 256, 512, true, true, true, true, true};
const FamilyLimits kOther {24, 512,  0, 24, 512, 16, 0, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, false};

const FamilyLimits& limitsOf(const QString& type)
{
    if (type == ProjectDetails::sNV515)
        return kNV515;
    if (type == ProjectDetails::sNV517)
        return kNV517;
    if (type == ProjectDetails::sNV296)
        return kNV296;
    return kOther;
}

} // namespace

int ProjectDetails::getMaxSlavesCount(const QString& type)
{
    if (type != sNV296)
        return 0;
    return Preferences::getInstance()->isDeveloper() ? 63 : 7;
}

int ProjectDetails::getMinDMXoutCount(const QString& type) { return limitsOf(type).minDMXout; }
int ProjectDetails::getMaxDMXoutCount(const QString& type) { return limitsOf(type).maxDMXout; }
int ProjectDetails::getAnalogOutputsCount(const QString& type) { return limitsOf(type).analogOutputs; }
int ProjectDetails::getMinDMXinCount(const QString& type) { return limitsOf(type).minDMXin; }
int ProjectDetails::getMaxDMXinCount(const QString& type) { return limitsOf(type).maxDMXin; }
int ProjectDetails::getBuildinDigitalInputsCount(const QString& type) { return limitsOf(type).buildinDigital; }
int ProjectDetails::getBuildinAnalogInputsCount(const QString& type) { return limitsOf(type).buildinAnalog; }
int ProjectDetails::getMaxAnalogModulesCount(const QString&) { return 0; }
int ProjectDetails::getMaxDigitalModulesCount(const QString&) { return 0; }
bool ProjectDetails::hasAnalogDMXMultirangeInputs(const QString& type) { return limitsOf(type).multirange; }
bool ProjectDetails::hasAnalogDMXHysteresisInputs(const QString& type) { return limitsOf(type).hysteresisInputs; }
bool ProjectDetails::hasDMXHysteresisOutputs(const QString&) { return false; }
bool ProjectDetails::hasAnalogInputFilter(const QString& type) { return limitsOf(type).inputFilter; }
bool ProjectDetails::hasSequenceLooped(const QString& type) { return limitsOf(type).sequenceLooped; }
bool ProjectDetails::hasAdvancedDigitalInputs(const QString& type) { return limitsOf(type).advancedDigital; }
bool ProjectDetails::hasAdvancedTimeEvents(const QString& type) { return limitsOf(type).advancedTime; }
int ProjectDetails::getMaxScenesCount(const QString& type) { return limitsOf(type).scenes; }
int ProjectDetails::getMaxEditableScenesCount(const QString& type) { return limitsOf(type).editableScenes; }
int ProjectDetails::getMaxMasksCount(const QString& type) { return limitsOf(type).masks; }
int ProjectDetails::getMaxProgramsCount(const QString& type) { return limitsOf(type).programs; }
int ProjectDetails::getMaxSequencesCount(const QString& type) { return limitsOf(type).sequences; }
int ProjectDetails::getMaxDelaysCount(const QString& type) { return limitsOf(type).delays; }
int ProjectDetails::getMaxMoviesCount(const QString& type) { return limitsOf(type).movies; }
int ProjectDetails::getStatusesCount(const QString& type) { return limitsOf(type).statuses; }
int ProjectDetails::getMaxZonesCount(const QString& type) { return limitsOf(type).zones; }
int ProjectDetails::getMaxUsersCount(const QString& type) { return limitsOf(type).users; }
int ProjectDetails::getMaxPIDControllerCount(const QString& type) { return limitsOf(type).pids; }
int ProjectDetails::getMaxExternalDigitalInputsCount(const QString& type) { return limitsOf(type).externalDigital; }
int ProjectDetails::getMaxExternalAnalogInputsCount(const QString& type) { return limitsOf(type).externalAnalog; }
int ProjectDetails::getModbusInputRegistersCount(const QString& type) { return limitsOf(type).modbusRegisters; }
bool ProjectDetails::haveProgramStepsEvents(const QString&) { return true; }
bool ProjectDetails::isSceneMasterable(const QString& type) { return limitsOf(type).sceneMasterable; }
bool ProjectDetails::hasSelfProgrammingEventAction(const QString& type) { return limitsOf(type).selfProgramming; }
int ProjectDetails::getMinTimeResolutionMs(const QString&) { return 10; }
bool ProjectDetails::hasSmartphone(const QString& type) { return limitsOf(type).smartphone; }
bool ProjectDetails::hasModbus(const QString& type) { return limitsOf(type).modbus; }
bool ProjectDetails::hasPidControllers(const QString& type) { return limitsOf(type).pid; }
