#include "lists/projectzonesmartphonewidget.h"

#include "lists/projectsmartphonezonedelegate.h"
#include "lists/smartphonezonelistview.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"

#include <QAction>

ProjectZoneSmartphoneWidget::ProjectZoneSmartphoneWidget(QWidget* parent)
    : AbstractProjectZoneWidget(new SmartphoneZoneListView, parent)
{
    m_zoneView->setItemDelegate(new ProjectSmartphoneZoneDelegate(this));
    prepareActions();
}

void ProjectZoneSmartphoneWidget::prepareActions()
{
    for (QAction* hidden : {m_newAction, m_deleteAction, m_duplicateAction, m_copyAction, m_pasteAction,
                            m_moveAction, m_importAction, m_scriptAction})
        hidden->setVisible(false);
    selectionChanged();
}

void ProjectZoneSmartphoneWidget::selectionChanged()
{
    const int selected = selectedRowCount();
    m_editAction->setEnabled(selected == 1);
    m_duplicateAction->setEnabled(selected > 0);
    m_checkDependencyAction->setEnabled(selected > 0);
}

void ProjectZoneSmartphoneWidget::editActionTriggered()
{
    if (Project* project = getProject())
        project->setSelectedConfigElements(QVariant::fromValue(m_zoneView->selectedZones()));
}

void ProjectZoneSmartphoneWidget::slotActivated(QModelIndex index)
{
    Project* project = getProject();
    const QSharedPointer<ProjectZone> zone = m_zoneView->zoneAt(index);
    if (project && zone)
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectZone>>{zone}));
}
