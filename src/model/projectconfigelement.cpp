/*
 * Gives configuration elements their link to a project and a default zone rule: a kind that does
 * not override getProjectZone has no zone, and channelInZone then lets every channel through.
 */
#include "model/projectconfigelement.h"

#include "model/hardware/projectzone.h"

ProjectConfigElement::ProjectConfigElement(QObject* parent)
    : NamedEntity(parent)
{
}

// The copy belongs to the same project as the original; the pointer is set directly, so no
// projectChanged is emitted for it.
ProjectConfigElement::ProjectConfigElement(const ProjectConfigElement& other)
    : NamedEntity(other)
    , m_project(other.m_project)
{
}

QSharedPointer<ProjectZone> ProjectConfigElement::getProjectZone() const
{
    return QSharedPointer<ProjectZone>();
}

bool ProjectConfigElement::channelInZone(int universe, int channel) const
{
    const QSharedPointer<ProjectZone> zone = getProjectZone();
    if (!zone)
        return true;
    return zone->containsChannel(universe, channel);
}

void ProjectConfigElement::setProject(Project* newProject)
{
    if (m_project == newProject)
        return;
    m_project = newProject;
    emit projectChanged(newProject);
}

// The property of type Project* needs the complete class in the generated code.
#include "model/project.h"
#include "moc_projectconfigelement.cpp"
