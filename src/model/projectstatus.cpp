#include "model/projectstatus.h"

ProjectStatus::ProjectStatus(int number)
    : ProjectConfigElement(nullptr)
    , m_number(number)
{
}

ProjectStatus::ProjectStatus(const ProjectStatus& other)
    : ProjectConfigElement(other)
    , m_number(other.m_number)
    , m_group(other.m_group)
{
}

QString ProjectStatus::getDefaultName(int number)
{
    return tr("S%1").arg(number + 1);
}

void ProjectStatus::setName(const QString& name)
{
    storeName(name);
    emit nameChanged(name);
}

void ProjectStatus::setDescription(const QString& description)
{
    storeDescription(description);
    emit descriptionChanged(description);
}

void ProjectStatus::setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> sceneGroup)
{
    if (m_group == sceneGroup)
        return;
    m_group = sceneGroup;
    emit ProjectSceneProgramGroupChanged(sceneGroup);
}
