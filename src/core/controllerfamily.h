#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// What each controller family is: its names, its devices, the suffixes of its project
// files and what its controllers hold. One table for the whole program: every layer
// asks here instead of spelling the families out again.
class ControllerFamily
{
public:
    // The keys and the sliders of one keyboard.
    static constexpr int kKeyboardKeys = 16;
    static constexpr int kKeyboardSliders = 4;

    // What a controller of the family holds and offers.
    struct Limits
    {
        int minDMXout, maxDMXout, analogOutputs, minDMXin, maxDMXin, buildinDigital, buildinAnalog;
        bool multirange, hysteresisInputs, inputFilter, sequenceLooped, advancedDigital, advancedTime;
        int scenes, editableScenes, masks, programs, sequences, delays, movies, statuses, zones, users, pids,
            externalDigital, externalAnalog, modbusRegisters;
        bool sceneMasterable, selfProgramming, smartphone, modbus, pid;

        // The keyboards behind the hub: their keys are the external digital inputs, their
        // sliders the external analog inputs, keyboard after keyboard.
        int keyboards() const { return externalDigital / kKeyboardKeys; }
    };

    // "NV515", "NV517", "NV296": the type string of settings, project files and sessions.
    QString name;
    // "515": the model in file suffixes and device names.
    QString model;
    ProjectType projectType;
    // The controllers of the family; the first is the one a session for the family name
    // talks to (the master of NV296).
    QList<device_type_e> deviceTypes;
    // The controller a new project of the family is made for.
    device_type_e projectDeviceType;
    // Channels of one DMX line.
    int dmxChannels;
    Limits limits;

    // The project file suffix under a brand (brandId_e: "cfg515", "yk515"); empty for
    // an unknown brand.
    QString suffix(int brand) const;
    // Every suffix of the family's project files, the maker's first.
    QStringList suffixes() const;

    static const QList<ControllerFamily>& all();
    static QStringList names();
    // Null for a name of no family; compared exactly.
    static const ControllerFamily* find(const QString& name);
    static const ControllerFamily* find(ProjectType type);
    // Null for a device of no family (the touch panel).
    static const ControllerFamily* ofDevice(device_type_e type);
    // The family of a project file suffix ("cfg515", "yk296"); null for any other text.
    static const ControllerFamily* fromSuffix(const QString& suffix);
    // The part of a suffix before the model under a brand (brandId_e, as controllers
    // report it): "cfg" (the maker's and TB's brands), "yk"; empty for an unknown brand.
    static QString suffixPrefix(int brand);
    static QStringList suffixPrefixes();
    // The limits of a family name; an unknown name gets 512 DMX channels and no
    // elements at all.
    static const Limits& limitsOf(const QString& name);
};
