#include "lists/projectstatuscombobox.h"

#include "model/project.h"
#include "model/projectstatus.h"

ProjectStatusComboBox::ProjectStatusComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ProjectStatusComboBox::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    clear();
    if (!project)
        return;
    for (int i = 0; i < project->getProjectStatusCount(); ++i) {
        if (const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i))
            addItem(status->getName(), QVariant::fromValue(status));
    }
}

void ProjectStatusComboBox::setCurrentStatus(QSharedPointer<ProjectStatus> status)
{
    for (int row = 0; row < count(); ++row) {
        if (status && itemData(row).value<QSharedPointer<ProjectStatus>>() == status) {
            setCurrentIndex(row);
            return;
        }
    }
    setCurrentIndex(-1);
}

QSharedPointer<ProjectStatus> ProjectStatusComboBox::currentStatus() const
{
    return currentData().value<QSharedPointer<ProjectStatus>>();
}
