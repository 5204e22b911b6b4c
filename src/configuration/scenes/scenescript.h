#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class Project;
class ProjectScene;
class QUndoStack;

// Applies a script function "function (driver, channel, value)" to every DMX output
// channel of every controller in the given scenes, as one undo step. The function gets
// the controller's number and the channel's number within that controller's outputs; the
// value read and written is that of the channel's own DMX line.
class SceneScript
{
public:
    static QString defaultScript();

    // The scenes the script works on: the scenes opened for editing, and the active mask.
    static QList<QSharedPointer<ProjectScene>> targetScenes(Project* project);

    // Empty on success; otherwise the message of the "Script error" box, and nothing
    // changed.
    static QString run(Project* project, const QList<QSharedPointer<ProjectScene>>& scenes, const QString& script,
                       QUndoStack* stack);

    // The stored value of a script result: ToInt32, then the low 8 bits.
    static int storedValue(int result) { return result & 0xFF; }
};
