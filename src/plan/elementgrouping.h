#pragma once

#include <QList>
#include <QSharedPointer>

class Project;
class ProjectElement;
class QUndoStack;
class QWidget;

// "Group fixtures" of the plan and of the elements panel: refuses elements that already
// belong to a group, asks for the new group's name and description, and groups the
// elements in one undo step. Nothing happens without a project or a stack, or when
// either is gone once the dialog closes.
void groupElementsAskingName(QWidget* parent, Project* project, QUndoStack* undoStack,
                             const QList<QSharedPointer<ProjectElement>>& elements);
