#include "configuration/events/projectstatuseswidget.h"

#include "configuration/events/elementdeletion.h"
#include "configuration/events/projectstatusconfigwidget.h"
#include "configuration/events/projectstatuslistview.h"
#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "core/userprompts.h"
#include "editing/elementpropertycommands.h"
#include "editing/projectstatuscommands.h"
#include "lists/projectconfigelementdelegate.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectdetails.h"
#include "model/projectstatus.h"
#include "model/projectstatuslistmodel.h"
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
    : ProjectConfigElementWidget(new ProjectStatusListView, parent)
{
    m_statusView = static_cast<ProjectStatusListView*>(view());
    m_filterModel = new ProjectConfigElementFilterModel(this);
    m_statusView->setModel(m_filterModel);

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
    connect(m_statusView, &QAbstractItemView::activated, this, &ProjectStatusesWidget::slotActivated);
    connect(m_statusView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectStatusesWidget::selectionChanged);
}

ProjectStatusesWidget::~ProjectStatusesWidget() = default;

void ProjectStatusesWidget::setProject(Project* project)
{
    if (m_connectedProject && m_connectedProject != project) {
        disconnect(m_connectedProject, nullptr, this, nullptr);
        disconnect(this, nullptr, m_connectedProject, nullptr);
    }
    m_connectedProject = project;
    ProjectConfigElementWidget::setProject(project);
    m_filterModel->setSourceModel(project ? project->statusModel() : nullptr);
}

void ProjectStatusesWidget::setFilterText(QString text)
{
    m_filterModel->setFilterText(text);
}

QStringList ProjectStatusesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete statuses"), tr("Some of selected statuses have dependencies."),
            tr("Are you sure you want to remove selected statuses?")};
}

void ProjectStatusesWidget::selectionChanged()
{
    const int selected = m_statusView->selectionModel()->selectedIndexes().size();
    for (QAction* action : {deleteAction(), duplicateAction(), copyAction(), checkDependencyAction(), moveAction()})
        action->setEnabled(selected > 0);
    editAction()->setEnabled(selected == 1);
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
    const QList<QSharedPointer<ProjectStatus>> selected = m_statusView->selectedStatuses();
    if (selected.size() == 1)
        editStatus(selected.constFirst());
}

void ProjectStatusesWidget::slotActivated(const QModelIndex& index)
{
    Project* project = getProject();
    if (!project || !index.isValid())
        return;
    editStatus(project->getProjectStatusAt(m_filterModel->mapToSource(index).row()));
}

void ProjectStatusesWidget::slotDuplicateActionTriggered()
{
    Project* project = getProject();
    const QList<QSharedPointer<ProjectStatus>> selected = m_statusView->selectedStatuses();
    if (!project || selected.isEmpty())
        return;
    QUndoStack* stack = UndoStack::getUndoStack();
    stack->beginMacro(tr("Duplicating statuses"));
    for (const QSharedPointer<ProjectStatus>& status : selected)
        stack->push(new DuplicateProjectStatusCommand(project, status));
    stack->endMacro();
}

void ProjectStatusesWidget::slotCheckDependency()
{
    ElementDeletion::showDependencies(getProject(), m_statusView->selectedStatuses());
}

void ProjectStatusesWidget::deleteActionTriggered()
{
    Project* project = getProject();
    const QList<QSharedPointer<ProjectStatus>> selected = m_statusView->selectedStatuses();
    if (!project || selected.isEmpty())
        return;
    const QList<QSharedPointer<ProjectStatus>> candidates = ElementDeletion::withoutOpenedItems(
        project, selected, tr("Some statuses are opened to edit. Continue without them?"));
    if (candidates.isEmpty())
        return;
    DependencyElements dependants;
    bool withDependencies = false;
    const QList<QSharedPointer<ProjectStatus>> removed =
        ElementDeletion::chooseDeletion(this, project, candidates, &dependants, &withDependencies);
    if (removed.isEmpty())
        return;

    QUndoStack* stack = UndoStack::getUndoStack();
    stack->beginMacro(QStringLiteral("Removing statuses with dependencies"));
    if (withDependencies) {
        // No action keeps testing a status that is gone.
        const auto resetConditions = [&](const QSharedPointer<EventAction>& action) {
            if (!action)
                return;
            QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> conditions = action->getStatuses();
            for (const QSharedPointer<ProjectStatus>& status : removed)
                conditions[status] = EventAction::Ignore;
            stack->push(new SetEventActionStatusLimitsCommand(action, conditions));
        };
        for (const auto& pair : qAsConst(dependants.eventActions))
            resetConditions(pair.second);
        for (const auto& pair : qAsConst(dependants.delayActions))
            resetConditions(pair.second);
        for (const auto& pair : qAsConst(dependants.sequenceStepActions))
            resetConditions(pair.second.second);
        // What remains to remove are the actions that switch the statuses.
        dependants.eventActions = statusActions(dependants.eventActions, [](const auto& pair) { return pair.second; });
        dependants.delayActions = statusActions(dependants.delayActions, [](const auto& pair) { return pair.second; });
        dependants.sequenceStepActions =
            statusActions(dependants.sequenceStepActions, [](const auto& pair) { return pair.second.second; });
        dependants.removeElements(stack, false, false);
    }
    project->removeFromSelectedConfigElements(removed);
    for (const QSharedPointer<ProjectStatus>& status : removed)
        stack->push(new RemoveProjectStatusCommand(project, status));
    stack->endMacro();
}
