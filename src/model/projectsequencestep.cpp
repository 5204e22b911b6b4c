#include "model/projectsequencestep.h"

#include "model/hardware/projectzone.h"

ProjectSequenceStep::ProjectSequenceStep(QObject* parent)
    : ProjectDelay(parent)
{
}

ProjectSequenceStep::ProjectSequenceStep(const ProjectDelay& other)
    : ProjectDelay(other)
{
}

ProjectSequenceStep::ProjectSequenceStep(const ProjectSequenceStep& other)
    : ProjectDelay(other)
{
}

QSharedPointer<ProjectZone> ProjectSequenceStep::getProjectZone() const
{
    return QSharedPointer<ProjectZone>();
}
