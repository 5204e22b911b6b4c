#include "model/project.h"

#include "model/hardware/devicelibrary.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

#include <algorithm>

Project::Project(const QString& driverType, QObject* parent)
    : NamedEntity(parent)
    , m_driverType(driverType)
    , m_systemSettings(QSharedPointer<SystemSettings>::create(driverType, nullptr))
    , m_deviceLibrary(new DeviceLibrary)
{
}

Project::~Project() = default;

void Project::setDriverType(const QString& driverType)
{
    m_driverType = driverType;
}

bool Project::containsProjectScene(const QString& name) const
{
    return std::any_of(m_scenes.cbegin(), m_scenes.cend(),
                       [&name](const QSharedPointer<ProjectScene>& scene) { return scene && scene->getName() == name; });
}

void Project::addProjectScene(QSharedPointer<ProjectScene> scene)
{
    insertProjectScene(m_scenes.size(), scene);
}

void Project::insertProjectScene(int index, QSharedPointer<ProjectScene> scene)
{
    if (index < 0 || index > m_scenes.size())
        return;
    if (scene)
        scene->setProject(this);
    m_scenes.insert(index, scene);
    emit ProjectSceneAdded(index);
}

void Project::removeProjectSceneAt(int index)
{
    if (index < 0 || index >= m_scenes.size())
        return;
    const QSharedPointer<ProjectScene> scene = m_scenes.takeAt(index);
    if (scene)
        scene->setProject(nullptr);
    emit ProjectSceneRemoved(index, scene);
}

void Project::addProjectStatus(QSharedPointer<ProjectStatus> status)
{
    insertProjectStatus(m_statuses.size(), status);
}

void Project::insertProjectStatus(int index, QSharedPointer<ProjectStatus> status)
{
    if (index < 0 || index > m_statuses.size())
        return;
    m_statuses.insert(index, status);
    emit projectStatusAdded(index);
}

void Project::removeProjectStatusAt(int index)
{
    if (index < 0 || index >= m_statuses.size())
        return;
    const QSharedPointer<ProjectStatus> status = m_statuses.takeAt(index);
    emit projectStatusRemoved(index, status);
}

void Project::addProjectElement(QSharedPointer<ProjectElement> element)
{
    if (!element)
        return;
    if (!m_deviceLibrary->containsFixture(*element->getFixture()))
        m_deviceLibrary->addFixture(*element->getFixture());
    m_elements.append(element);
    emit ProjectElementAdded(m_elements.size() - 1);
}

// Signal and slot types name classes only declared in the header.
#include "moc_project.cpp"
