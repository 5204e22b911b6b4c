/*
 * Validates the selection, runs a modal name dialog and hands the result to the undo stack as one
 * ProjectElementGroupCommand.
 */
#include "plan/elementgrouping.h"

#include "core/userprompts.h"
#include "editing/planelementcommands.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "widgets/newnamedentitydialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUndoStack>

void groupElementsAskingName(QWidget* parent, Project* project, QUndoStack* undoStack,
                             const QList<QSharedPointer<ProjectElement>>& elements)
{
    if (!project || !undoStack)
        return;
    const auto tr = [](const char* text) { return QCoreApplication::translate("GraphicProjectWidget", text); };
    // One grouped element refuses the whole list; an empty list passes this loop and still opens
    // the dialog.
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (element->isInGroup()) {
            UserPrompts::instance()->information(parent, tr("New group"), tr("Elements cannot be grouped"),
                                                 UserPrompts::Ok);
            return;
        }
    }
    // exec() runs a nested event loop in which either object can be deleted; the QPointers then
    // turn null, while the raw parameters would dangle.
    const QPointer<Project> projectGuard(project);
    const QPointer<QUndoStack> stackGuard(undoStack);
    NewNamedEntityDialog dialog(parent);
    dialog.setWindowTitle(tr("New Group"));
    if (dialog.exec() != QDialog::Accepted || !projectGuard || !stackGuard)
        return;
    QSharedPointer<ProjectElementGroup> group(new ProjectElementGroup);
    group->setName(dialog.getName());
    group->setDescription(dialog.getDescription());
    // push() takes ownership of the command and runs its redo() at once.
    undoStack->push(new ProjectElementGroupCommand(project, group, elements));
}
