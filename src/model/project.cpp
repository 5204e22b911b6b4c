#include "model/project.h"

#include "model/hardware/devicelibrary.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"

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

void Project::addProjectElement(QSharedPointer<ProjectElement> element)
{
    if (!element)
        return;
    if (!m_deviceLibrary->containsFixture(*element->getFixture()))
        m_deviceLibrary->addFixture(*element->getFixture());
    m_elements.append(element);
    emit ProjectElementAdded(m_elements.size() - 1);
}

// Slot argument types name classes only declared in the header.
#include "moc_project.cpp"
