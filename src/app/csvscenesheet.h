#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Project;
class ProjectScene;

// The transposed scene sheet: one column per scene, one row per property and per DMX
// channel of the master and each slave, ";" separated. A controller's channel n is value
// (n - 1) % 512 of its line (n - 1) / 512, the lines counted in the controller's order.
class CsvSceneSheet
{
public:
    static QString toText(const Project& project, ProjectType family);
    // The scenes the sheet describes, new and not yet in the project. Rows naming a
    // channel the controller has no line for, a channel past the family's count or a
    // slave the project lacks are skipped; a row with too few fields leaves the
    // remaining scenes as they are. A number a row cannot hold (a time past a day, a
    // value beyond an int) gives no scenes, and `error` names its line.
    static QList<QSharedPointer<ProjectScene>> fromText(const QString& text, const Project& project,
                                                         ProjectType family, QString* error = nullptr);

    // A field as written: in double quotes, inner quotes doubled, when it holds ";", a
    // quote or a line break; otherwise as it is.
    static QString quoted(const QString& field);
};
