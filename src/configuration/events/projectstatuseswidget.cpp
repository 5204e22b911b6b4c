#include "configuration/events/projectstatuseswidget.h"

#include "configuration/events/projectstatusconfigwidget.h"
#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "core/userprompts.h"
#include "editing/elementpropertycommands.h"
#include "editing/projectstatuscommands.h"
#include "lists/projectconfigelementdelegate.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "widgets/newnamedentitydialog.h"

#include <QAction>
#include <QUndoStack>

namespace {
bool changesAStatus(const QSharedPointer<EventAction>& action)
{
    switch (action ? action->getAction() : EventAction::NoAction) {
    case EventAction::STATUS_ON:
    case EventAction::STATUS_OFF:
    case EventAction::STATUS_TOGGLE:
    case EventAction::STATUS_SOLO:
        return true;
    default:
        return false;
    }
}

// Keeps the entries whose action changes a status.
template <typename Pair, typename ActionOf>
QList<Pair> statusActions(const QList<Pair>& pairs, ActionOf actionOf)
{
    QList<Pair> kept;
    for (const Pair& pair : pairs) {
        if (changesAStatus(actionOf(pair)))
            kept.append(pair);
    }
    return kept;
}
} // namespace

ProjectStatusesWidget::ProjectStatusesWidget(QWidget* parent)
    : ConfigElementListPage(parent, true)
{
    // Statuses show whether they are active, not whether they are being edited.
    if (auto* delegate = qobject_cast<ProjectConfigElementDelegate*>(m_listView->itemDelegate()))
        delegate->setIgnoreEdited(true);

    for (QAction* action : {deleteAction(), editAction(), duplicateAction(), checkDependencyAction(), copyAction(),
                            pasteAction(), moveAction(), scriptAction()})
        action->setEnabled(false);
    for (QAction* action : {copyAction(), moveAction(), selectAction(), importAction(), scriptAction()})
        action->setVisible(false);

    connect(newAction(), &QAction::triggered, this, [this] { slotNewActionTriggered(); });
    connect(deleteAction(), &QAction::triggered, this, [this] { deleteActionTriggered(); });
    connect(editAction(), &QAction::triggered, this, [this] { slotEditActionTriggered(); });
    connect(duplicateAction(), &QAction::triggered, this, &ProjectStatusesWidget::slotDuplicateActionTriggered);
    connect(checkDependencyAction(), &QAction::triggered, this, [this] { slotCheckDependency(); });
    connect(m_listView, &QAbstractItemView::activated, this, &ProjectStatusesWidget::slotActivated);
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectStatusesWidget::selectionChanged);
}

ProjectStatusesWidget::~ProjectStatusesWidget() = default;

QStringList ProjectStatusesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete statuses"), tr("Some of selected statuses have dependencies."),
            tr("Are you sure you want to remove selected statuses?")};
}

void ProjectStatusesWidget::selectionChanged()
{
    enableActionsBySelection();
}

void ProjectStatusesWidget::slotNewActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    const int maximum = ProjectDetails::getStatusesCount(project->getDriverType());
    if (project->getProjectStatusCount() >= maximum) {
        UserPrompts::instance()->warning(this, tr("Number of statuses"),
                                         tr("Maximum number of %1 statuses reached.").arg(maximum), UserPrompts::Ok);
        return;
    }
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(tr("New status"));
    auto* config = new ProjectStatusConfigWidget(project);
    dialog.setWidget(config);
    dialog.setName(project->defaultNewElementName(ProjectConfigElement::Status));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QSharedPointer<ProjectStatus> status(new ProjectStatus(project->findFreeStatusNumber()));
    status->setProjectSceneProgramGroup(config->groupComboBox()->getCurrentSceneProgramGroup());
    UndoStack::getUndoStack()->push(
        new SetProjectStatusCommand(project, status, dialog.getName(), dialog.getDescription()));
}

void ProjectStatusesWidget::editStatus(QSharedPointer<ProjectStatus> status)
{
    Project* project = getProject();
    if (!project || !status)
        return;
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(tr("Edit status"));
    auto* config = new ProjectStatusConfigWidget(project);
    config->groupComboBox()->setSceneProgramGroup(status->getProjectSceneProgramGroup());
    dialog.setWidget(config);
    dialog.setName(status->getName());
    dialog.setDescription(status->getDescription());
    if (dialog.exec() != QDialog::Accepted)
        return;
    status->setName(dialog.getName());
    status->setDescription(dialog.getDescription());
    status->setProjectSceneProgramGroup(config->groupComboBox()->getCurrentSceneProgramGroup());
}

void ProjectStatusesWidget::slotEditActionTriggered()
{
    const QList<QSharedPointer<ProjectStatus>> selected = selectedItems();
    if (selected.size() == 1)
        editStatus(selected.constFirst());
}

void ProjectStatusesWidget::slotActivated(const QModelIndex& index)
{
    if (getProject())
        editStatus(itemAtRow(index));
}

void ProjectStatusesWidget::slotDuplicateActionTriggered()
{
    duplicateSelected(tr("Duplicating statuses"), [](Project* project, const QSharedPointer<ProjectStatus>& status) {
        return new DuplicateProjectStatusCommand(project, status);
    });
}

void ProjectStatusesWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectStatusesWidget::deleteActionTriggered()
{
    deleteSelected<RemoveProjectStatusCommand>(
        tr("Some statuses are opened to edit. Continue without them?"),
        QStringLiteral("Removing statuses with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack, const QList<QSharedPointer<ProjectStatus>>& removed) {
            // No action keeps testing a status that is gone.
            const auto resetConditions = [&](const QSharedPointer<EventAction>& action) {
                if (!action)
                    return;
                QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> conditions = action->getStatuses();
                for (const QSharedPointer<ProjectStatus>& status : removed)
                    conditions[status] = EventAction::Ignore;
                stack->push(new SetEventActionStatusLimitsCommand(action, conditions));
            };
            for (const auto& pair : qAsConst(users.eventActions))
                resetConditions(pair.second);
            for (const auto& pair : qAsConst(users.delayActions))
                resetConditions(pair.second);
            for (const auto& pair : qAsConst(users.sequenceStepActions))
                resetConditions(pair.second.second);
            // What remains to remove are the actions that switch the statuses.
            DependencyElements switching = users;
            switching.eventActions = statusActions(users.eventActions, [](const auto& pair) { return pair.second; });
            switching.delayActions = statusActions(users.delayActions, [](const auto& pair) { return pair.second; });
            switching.sequenceStepActions =
                statusActions(users.sequenceStepActions, [](const auto& pair) { return pair.second.second; });
            switching.removeElements(stack, false, false);
        });
}
