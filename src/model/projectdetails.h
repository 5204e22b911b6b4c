#pragma once

#include <QString>

// Capability limits of the controller families, keyed by the family's type string, as
// the family table (ControllerFamily) gives them. An unknown type string gets 512 DMX
// channels and no elements at all.
class ProjectDetails
{
public:
    ProjectDetails() = delete;

    static const QString sNV515;
    static const QString sNV517;
    static const QString sNV296;

    // The slaves the controllers page offers in the present mode (developer mode offers more).
    static int getMaxSlavesCount(const QString& type);
    // The most slaves any mode offers: what a project of the family may hold.
    static int getMaxSlavesCountInAnyMode(const QString& type);
    static int getMinDMXoutCount(const QString& type);
    static int getMaxDMXoutCount(const QString& type);
    static int getAnalogOutputsCount(const QString& type);
    static int getMinDMXinCount(const QString& type);
    static int getMaxDMXinCount(const QString& type);
    static int getBuildinDigitalInputsCount(const QString& type);
    static int getBuildinAnalogInputsCount(const QString& type);
    static int getMaxAnalogModulesCount(const QString& type);
    static int getMaxDigitalModulesCount(const QString& type);
    static bool hasAnalogDMXMultirangeInputs(const QString& type);
    static bool hasAnalogDMXHysteresisInputs(const QString& type);
    static bool hasDMXHysteresisOutputs(const QString& type);
    static bool hasAnalogInputFilter(const QString& type);
    static bool hasSequenceLooped(const QString& type);
    static bool hasAdvancedDigitalInputs(const QString& type);
    static bool hasAdvancedTimeEvents(const QString& type);
    static int getMaxScenesCount(const QString& type);
    static int getMaxEditableScenesCount(const QString& type);
    static int getMaxMasksCount(const QString& type);
    static int getMaxProgramsCount(const QString& type);
    static int getMaxSequencesCount(const QString& type);
    static int getMaxDelaysCount(const QString& type);
    static int getMaxMoviesCount(const QString& type);
    static int getStatusesCount(const QString& type);
    static int getMaxZonesCount(const QString& type);
    static int getMaxUsersCount(const QString& type);
    static int getMaxPIDControllerCount(const QString& type);
    static int getMaxExternalDigitalInputsCount(const QString& type);
    static int getMaxExternalAnalogInputsCount(const QString& type);
    static int getModbusInputRegistersCount(const QString& type);
    static bool haveProgramStepsEvents(const QString& type);
    static bool isSceneMasterable(const QString& type);
    static bool hasSelfProgrammingEventAction(const QString& type);
    static int getMinTimeResolutionMs(const QString& type);
    static bool hasSmartphone(const QString& type);
    static bool hasModbus(const QString& type);
    static bool hasPidControllers(const QString& type);
};
