#include "model/projectdetails.h"

#include "core/preferences.h"

const QString ProjectDetails::sNV515 = QStringLiteral("NV515");
const QString ProjectDetails::sNV517 = QStringLiteral("NV517");
const QString ProjectDetails::sNV296 = QStringLiteral("NV296");

namespace {

struct ProjectDetailsLimits
{
    int minDMXout, maxDMXout, analogOutputs, minDMXin, maxDMXin, buildinDigital, buildinAnalog;
    bool multirange, hysteresisInputs, inputFilter, sequenceLooped, advancedDigital, advancedTime;
    int scenes, editableScenes, masks, programs, sequences, delays, movies, statuses, zones, users, pids,
        externalDigital, externalAnalog, modbusRegisters;
    bool sceneMasterable, selfProgramming, smartphone, modbus, pid;
};

//                         minO maxO  aO mI  maxI dig an  multi hyst filt loop advD advT  scn   ed  msk  prg  seq  del   mov  st   zn us pid  exD   exA  mod  master self  phone modb pid
const ProjectDetailsLimits kProjectDetailsNV515 {24, 512,  2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 15, 7, 16, 256,  64,  512, true, true, true, true, true};
const ProjectDetailsLimits kProjectDetailsNV517 {24, 128,  0, 1, 0,   16, 0, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 0,   256, 15, 3, 0,  0,    0,   512, true, true, true, true, false};
const ProjectDetailsLimits kProjectDetailsNV296 {24, 1024, 2, 1, 512, 16, 4, true, true, true, true, true, true, 1024, 64, 200, 512, 128, 1024, 256, 256, 31, 15, 16, 1024, 256, 512, true, true, true, true, true};
const ProjectDetailsLimits kProjectDetailsOther {24, 512,  0, 24, 512, 16, 0, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, false};

const ProjectDetailsLimits& projectDetailsLimitsOf(const QString& type)
{
    if (type == ProjectDetails::sNV515)
        return kProjectDetailsNV515;
    if (type == ProjectDetails::sNV517)
        return kProjectDetailsNV517;
    if (type == ProjectDetails::sNV296)
        return kProjectDetailsNV296;
    return kProjectDetailsOther;
}

} // namespace

int ProjectDetails::getMaxSlavesCount(const QString& type)
{
    if (type != sNV296)
        return 0;
    return Preferences::getInstance()->isDeveloper() ? 63 : 7;
}

int ProjectDetails::getMinDMXoutCount(const QString& type) { return projectDetailsLimitsOf(type).minDMXout; }
int ProjectDetails::getMaxDMXoutCount(const QString& type) { return projectDetailsLimitsOf(type).maxDMXout; }
int ProjectDetails::getAnalogOutputsCount(const QString& type) { return projectDetailsLimitsOf(type).analogOutputs; }
int ProjectDetails::getMinDMXinCount(const QString& type) { return projectDetailsLimitsOf(type).minDMXin; }
int ProjectDetails::getMaxDMXinCount(const QString& type) { return projectDetailsLimitsOf(type).maxDMXin; }
int ProjectDetails::getBuildinDigitalInputsCount(const QString& type) { return projectDetailsLimitsOf(type).buildinDigital; }
int ProjectDetails::getBuildinAnalogInputsCount(const QString& type) { return projectDetailsLimitsOf(type).buildinAnalog; }
int ProjectDetails::getMaxAnalogModulesCount(const QString&) { return 0; }
int ProjectDetails::getMaxDigitalModulesCount(const QString&) { return 0; }
bool ProjectDetails::hasAnalogDMXMultirangeInputs(const QString& type) { return projectDetailsLimitsOf(type).multirange; }
bool ProjectDetails::hasAnalogDMXHysteresisInputs(const QString& type) { return projectDetailsLimitsOf(type).hysteresisInputs; }
bool ProjectDetails::hasDMXHysteresisOutputs(const QString&) { return false; }
bool ProjectDetails::hasAnalogInputFilter(const QString& type) { return projectDetailsLimitsOf(type).inputFilter; }
bool ProjectDetails::hasSequenceLooped(const QString& type) { return projectDetailsLimitsOf(type).sequenceLooped; }
bool ProjectDetails::hasAdvancedDigitalInputs(const QString& type) { return projectDetailsLimitsOf(type).advancedDigital; }
bool ProjectDetails::hasAdvancedTimeEvents(const QString& type) { return projectDetailsLimitsOf(type).advancedTime; }
int ProjectDetails::getMaxScenesCount(const QString& type) { return projectDetailsLimitsOf(type).scenes; }
int ProjectDetails::getMaxEditableScenesCount(const QString& type) { return projectDetailsLimitsOf(type).editableScenes; }
int ProjectDetails::getMaxMasksCount(const QString& type) { return projectDetailsLimitsOf(type).masks; }
int ProjectDetails::getMaxProgramsCount(const QString& type) { return projectDetailsLimitsOf(type).programs; }
int ProjectDetails::getMaxSequencesCount(const QString& type) { return projectDetailsLimitsOf(type).sequences; }
int ProjectDetails::getMaxDelaysCount(const QString& type) { return projectDetailsLimitsOf(type).delays; }
int ProjectDetails::getMaxMoviesCount(const QString& type) { return projectDetailsLimitsOf(type).movies; }
int ProjectDetails::getStatusesCount(const QString& type) { return projectDetailsLimitsOf(type).statuses; }
int ProjectDetails::getMaxZonesCount(const QString& type) { return projectDetailsLimitsOf(type).zones; }
int ProjectDetails::getMaxUsersCount(const QString& type) { return projectDetailsLimitsOf(type).users; }
int ProjectDetails::getMaxPIDControllerCount(const QString& type) { return projectDetailsLimitsOf(type).pids; }
int ProjectDetails::getMaxExternalDigitalInputsCount(const QString& type) { return projectDetailsLimitsOf(type).externalDigital; }
int ProjectDetails::getMaxExternalAnalogInputsCount(const QString& type) { return projectDetailsLimitsOf(type).externalAnalog; }
int ProjectDetails::getModbusInputRegistersCount(const QString& type) { return projectDetailsLimitsOf(type).modbusRegisters; }
bool ProjectDetails::haveProgramStepsEvents(const QString&) { return true; }
bool ProjectDetails::isSceneMasterable(const QString& type) { return projectDetailsLimitsOf(type).sceneMasterable; }
bool ProjectDetails::hasSelfProgrammingEventAction(const QString& type) { return projectDetailsLimitsOf(type).selfProgramming; }
int ProjectDetails::getMinTimeResolutionMs(const QString&) { return 10; }
bool ProjectDetails::hasSmartphone(const QString& type) { return projectDetailsLimitsOf(type).smartphone; }
bool ProjectDetails::hasModbus(const QString& type) { return projectDetailsLimitsOf(type).modbus; }
bool ProjectDetails::hasPidControllers(const QString& type) { return projectDetailsLimitsOf(type).pid; }
