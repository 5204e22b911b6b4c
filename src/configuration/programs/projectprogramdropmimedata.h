#pragma once

#include <QList>
#include <QSharedPointer>

class ProgramStep;
class Project;
class ProjectProgram;
class ProjectScene;
class QMimeData;
class QUndoStack;

// Turn dropped or pasted scenes, steps or one other program into new steps of a program,
// inserted from row on, as one entry of the undo stack. The user is asked first whether
// the scenes behind the new steps are duplicated. Each returns the number of steps
// inserted, or -1 when nothing was inserted (bad input, or the question cancelled).
int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program,
                               QList<QSharedPointer<ProjectScene>> scenes, QList<QSharedPointer<ProgramStep>> steps,
                               int row, QUndoStack* stack);
int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program,
                               QList<QSharedPointer<ProjectScene>> scenes,
                               QList<QSharedPointer<ProjectProgram>> programs, int row, QUndoStack* stack);
// Reads the program's own drag data only; steps carried by it are not inserted.
int projectProgramDropMimeData(Project* project, QSharedPointer<ProjectProgram> program, const QMimeData* data,
                               int row, QUndoStack* stack);
