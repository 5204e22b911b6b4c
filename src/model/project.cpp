#include "model/project.h"

Project::Project(const QString& driverType, QObject* parent)
    : NamedEntity(parent)
    , m_driverType(driverType)
{
}

Project::~Project() = default;

void Project::setDriverType(const QString& driverType)
{
    m_driverType = driverType;
}
