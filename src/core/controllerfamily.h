#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// What each controller family is. One table for the whole program: every layer asks
// here instead of spelling the families out again.
class ControllerFamily
{
public:
    // "NV515", "NV517", "NV296": the type string of settings, project files and sessions.
    QString name;
    ProjectType projectType;

    static const QList<ControllerFamily>& all();
    static QStringList names();
    // Null for a name of no family; compared exactly.
    static const ControllerFamily* find(const QString& name);
    // The family of a project file suffix ("cfg515", "yk296"); null for any other text.
    static const ControllerFamily* fromSuffix(const QString& suffix);
};
