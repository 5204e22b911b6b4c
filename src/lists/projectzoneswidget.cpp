#include "lists/projectzoneswidget.h"

#include "core/userprompts.h"
#include "editing/dependencyelements.h"
#include "editing/projectclipboard.h"
#include "editing/projectdependencychecker.h"
#include "editing/projectzonecommands.h"
#include "lists/newprojectzonedialog.h"
#include "lists/projectzonedelegate.h"
#include "lists/projectzonelistview.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectdetails.h"
#include "model/projectzonemodel.h"
#include "model/undostack.h"

#include <QAction>
#include <QKeyEvent>
#include <QUndoStack>

ProjectZonesWidget::ProjectZonesWidget(QWidget* parent)
    : AbstractProjectZoneWidget(new ProjectZoneListView, parent)
{
    m_zoneView->setItemDelegate(new ProjectZoneDelegate(this));
    prepareActions();
    m_editAction->setCheckable(true);
    connect(m_editAction, &QAction::toggled, this, &ProjectZonesWidget::slotEditActionToggled);
    connect(m_zoneView, &AbstractZoneListView::activeZoneChanged, this, &ProjectZonesWidget::zoneActivated);
    connect(m_zoneView, &AbstractZoneListView::selectionZoneChanged, this,
            &AbstractProjectZoneWidget::ProjectZonesSelectionChanged);
    m_selectAction->setVisible(true);
}

void ProjectZonesWidget::prepareActions()
{
    for (QAction* hidden : {m_duplicateAction, m_copyAction, m_pasteAction, m_moveAction, m_importAction,
                            m_scriptAction})
        hidden->setVisible(false);
    selectionChanged();
}

QStringList ProjectZonesWidget::askForItemDeletionTexts() const
{
    return {tr("Delete zones"), tr("Some of selected zones have dependencies."),
            tr("Are you sure you want to remove selected zones?")};
}

void ProjectZonesWidget::selectionChanged()
{
    const bool any = selectedRowCount() > 0;
    for (QAction* action : {m_editAction, m_deleteAction, m_duplicateAction, m_checkDependencyAction})
        action->setEnabled(any);
}

void ProjectZonesWidget::slotEditActionToggled(bool checked)
{
    if (!m_scene)
        return;
    if (checked) {
        m_savedMode = m_scene->getSceneMode();
        m_savedVariant = m_scene->getSceneModeVariant();
        m_scene->setMode(CustomGraphicsScene::EditZoneMode, CustomGraphicsScene::NoVariant);
    } else {
        m_scene->setMode(m_savedMode, m_savedVariant);
    }
}

void ProjectZonesWidget::newActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    if (project->getProjectZonesCount() >= ProjectDetails::getMaxZonesCount(project->getDriverType())) {
        UserPrompts::instance()->warning(
            this, tr("Maximum zones number"),
            tr("Project has reached maximum number of zones. Remove existing zones before adding a new one."),
            UserPrompts::Ok);
        return;
    }
    NewProjectZoneDialog dialog(project, this);
    dialog.setWindowTitle(tr("New zone"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QSharedPointer<ProjectZone> zone(new ProjectZone);
    zone->setName(dialog.getName());
    zone->setDescription(dialog.getDescription());
    zone->setColor(dialog.getColor());
    zone->setMasterValue(dialog.getMasterValue());
    zone->smartphoneZone()->setName(dialog.getName());
    UndoStack::getUndoStack()->push(new AddProjectZone(project, zone, true, nullptr));

    // The new zone by identity: with a filter text the last row may be another zone.
    m_zoneView->selectionModel()->clearSelection();
    const QModelIndex source = project->zoneModel()->index(project->zoneModel()->indexOf(zone), 0);
    const QModelIndex row = m_filterModel->mapFromSource(source);
    if (row.isValid())
        m_zoneView->setCurrentIndex(row);
    if (!m_scene)
        return;
    if (!m_editAction->isChecked())
        m_editAction->activate(QAction::Trigger);
    m_scene->setMode(CustomGraphicsScene::AddZoneMode, CustomGraphicsScene::NoVariant);
}

void ProjectZonesWidget::zoneActivated(QSharedPointer<ProjectZone> zone)
{
    if (!zone)
        return;
    NewProjectZoneDialog dialog(getProject(), this);
    dialog.setWindowTitle(tr("Edit zone"));
    dialog.initData(zone);
    if (dialog.exec() != QDialog::Accepted)
        return;
    zone->setName(dialog.getName());
    zone->setDescription(dialog.getDescription());
    zone->setColor(dialog.getColor());
    zone->setMasterValue(dialog.getMasterValue());
}

void ProjectZonesWidget::deleteActionTriggered()
{
    Project* project = getProject();
    const QList<QSharedPointer<ProjectZone>> selected = m_zoneView->selectedZones();
    if (!project || selected.isEmpty())
        return;
    // The zones open in the phone-page editor.
    QList<QSharedPointer<ProjectZone>> open;
    for (const QSharedPointer<ProjectConfigElement>& element :
         Project::selectionElements(project->selectedConfigElements()))
        open.append(element.objectCast<ProjectZone>());
    QList<QSharedPointer<ProjectZone>> closed;
    bool anyOpen = false;
    for (const QSharedPointer<ProjectZone>& zone : selected) {
        if (open.contains(zone))
            anyOpen = true;
        else
            closed.append(zone);
    }
    QList<QSharedPointer<ProjectZone>> zones = selected;
    if (anyOpen) {
        const int choice = UserPrompts::instance()->choose(
            nullptr, UserPrompts::Icon::Warning, tr("Warning"), tr("Some zones are opened to edit. Continue without them?"),
            {tr("Deselect items"), tr("Continue without them"), tr("Cancel")}, 2, 2);
        if (choice == 1)
            zones = closed;
        else if (choice != 0)
            return;
        if (zones.isEmpty())
            return;
    }

    DependencyElements dependencies;
    QList<QSharedPointer<ProjectZone>> removed;
    switch (askForItemDeletion(zones)) {
    case DeleteDependencies:
        for (const QSharedPointer<ProjectZone>& zone : qAsConst(zones))
            dependencies.append(ProjectDependencyChecker::ProjectDependence(zone, project));
        removed = zones;
        break;
    case DeleteUnused:
        for (const QSharedPointer<ProjectZone>& zone : qAsConst(zones)) {
            if (!ProjectDependencyChecker::ProjectDependence(zone, project).isUsed())
                removed.append(zone);
        }
        break;
    case CancelDelete:
        return;
    }
    if (removed.isEmpty())
        return;
    QUndoStack* stack = UndoStack::getUndoStack();
    stack->beginMacro(QStringLiteral("removing zones with dependencies"));
    dependencies.removeElements(stack, false, true);
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(removed))
        stack->push(new RemoveProjectZone(project, zone, nullptr));
    stack->endMacro();
}

void ProjectZonesWidget::slotCopyActionTriggered()
{
    const QList<QSharedPointer<ProjectZone>> zones = m_zoneView->selectedZones();
    if (!zones.isEmpty())
        ProjectClipboard::getInstance()->setZones(zones);
}

void ProjectZonesWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        deleteActionTriggered();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
